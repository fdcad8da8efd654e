#!/usr/bin/env bash
# Builds the benchmarks in an optimised build and runs each one; they print
# their own figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"
builddir="$top/build"
configure_and_build "$builddir" tavrin_benchmarks -- -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for exe in "$builddir"/bin/bench_*; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  "$exe"
done
