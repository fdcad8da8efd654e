#!/bin/sh
# Builds a fuzz target with clang and runs it for a bounded time over its
# seed files. Exits 77 (skipped) when clang is missing.
#   run_fuzz.sh <fuzz source dir> <build dir> <target> <seconds> <seed dir>...
# The target's dictionary, when there is one, is <fuzz source dir>/<target>.dict.
# The CMake project built is the fuzz source dir's (sdk/fuzz), or
# $TAVRIN_FUZZ_PROJECT configured with $TAVRIN_FUZZ_CMAKE_ARGS (the program's
# own project for the targets of tests/fuzz).
set -eu
source_dir=$1 build_dir=$2 target=$3 seconds=$4
shift 4
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the $target run is skipped"
  exit 77
fi
project=${TAVRIN_FUZZ_PROJECT:-$source_dir}
# shellcheck disable=SC2086 # the arguments are split on purpose
cmake -S "$project" -B "$build_dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TAVRIN_FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" --target "$target" -j "${TAVRIN_JOBS:-2}" -- --no-print-directory >/dev/null
program="$build_dir/$target"
[ -x "$program" ] || program="$build_dir/bin/$target"
corpus="$build_dir/corpus-$target"
mkdir -p "$corpus"
dict=""
[ -f "$source_dir/$target.dict" ] && dict="-dict=$source_dir/$target.dict"
# Allocations that system libraries keep for the process's lifetime (Qt's
# platform plugin, fontconfig) are not leaks of the code under test.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../../lsan.supp:print_suppressions=0"
exec "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 $dict -print_final_stats=1 "$corpus" "$@"
