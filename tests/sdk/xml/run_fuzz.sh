#!/bin/sh
# Builds a fuzz target of sdk/fuzz with clang and runs it for a bounded time
# over its seed files. Exits 77 (skipped) when clang is missing.
#   run_fuzz.sh <fuzz source dir> <build dir> <target> <seconds> <seed dir>...
# The target's dictionary, when there is one, is <fuzz source dir>/<target>.dict.
set -eu
source_dir=$1 build_dir=$2 target=$3 seconds=$4
shift 4
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the $target run is skipped"
  exit 77
fi
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target "$target" -j "${TAVRIN_JOBS:-2}" -- --no-print-directory >/dev/null
corpus="$build_dir/corpus-$target"
mkdir -p "$corpus"
dict=""
[ -f "$source_dir/$target.dict" ] && dict="-dict=$source_dir/$target.dict"
# Allocations that system libraries keep for the process's lifetime (Qt's
# platform plugin, fontconfig) are not leaks of the code under test.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../../lsan.supp:print_suppressions=0"
exec "$build_dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 $dict -print_final_stats=1 "$corpus" "$@"
