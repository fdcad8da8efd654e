#!/usr/bin/env bash
# Builds the benchmarks in an optimised build and runs each one; they print
# their own figures. A benchmark that cannot measure (a peer not installed,
# no sound server, a busy machine) says so and the others still run: a
# benchmark never fails `make bench`; a build that fails does. TAVRIN_BENCH_PROGRAM_ARGS is passed to
# bench_program (e.g. "--runs 5 --window-seconds 10" for steadier figures).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"
"$top/scripts/install-deps.sh" --optional "$top/scripts/bench-packages.txt"
builddir="$top/build"
configure_and_build "$builddir" tavrin_benchmarks -- -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for exe in "$builddir"/bin/bench_*; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  start=$SECONDS
  status=0
  args=()
  if [[ "$(basename "$exe")" == bench_program ]]; then
    read -r -a args <<<"${TAVRIN_BENCH_PROGRAM_ARGS:-}"
  fi
  "$exe" "${args[@]}" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "$(basename "$exe") ended with status $status: its figures above are incomplete"
  fi
  echo "($(( SECONDS - start )) s)"
done
