# Shared by the scripts behind `make run`, `make test` and `make bench`.
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${TAVRIN_JOBS:-$(nproc)}"

configure_and_build() {
  # configure_and_build <build dir> <target...> -- <cmake options...>
  local dir="$1"; shift
  local targets=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do targets+=("$1"); shift; done
  [[ "${1:-}" == "--" ]] && shift
  cmake -S "$top" -B "$dir" -G "Unix Makefiles" "$@" >/dev/null
  local t
  for t in "${targets[@]}"; do
    cmake --build "$dir" --target "$t" -j "$jobs" -- --no-print-directory
  done
}
