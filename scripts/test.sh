#!/usr/bin/env bash
# Installs what is missing, builds the program, its tests and the benchmarks
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole
# suite inside what the tests need (scripts/test-env.sh). The libraries are
# shared in this build, so each of the test programs links in a moment. The
# benchmarks are only built here, so none can rot unseen; `make bench` runs
# them in an optimised build, where their figures mean something.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"

builddir="$top/build-test"
configure_and_build "$builddir" all -- -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_BUILD_TESTS=ON -DTAVRIN_BUILD_BENCH=ON -DTAVRIN_SHARED_LIBS=ON

"$top/scripts/test-env.sh" ctest --test-dir "$builddir" --output-on-failure -j "$jobs" --timeout 300 "$@"

