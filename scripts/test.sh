#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite
# inside what the tests need (scripts/test-env.sh), then the benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"

builddir="$top/build-test"
configure_and_build "$builddir" all -- -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_BUILD_TESTS=ON -DTAVRIN_BUILD_BENCH=OFF

"$top/scripts/test-env.sh" ctest --test-dir "$builddir" --output-on-failure -j "$jobs" --timeout 300 "$@"

if [[ "${TAVRIN_SKIP_BENCH:-0}" != "1" ]]; then
  "$top/scripts/bench.sh"
fi
