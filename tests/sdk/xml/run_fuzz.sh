#!/bin/sh
# Builds the XML store's fuzz target with clang and runs it for a bounded
# time over the seed files. Exits 77 (skipped) when clang is missing.
#   run_fuzz.sh <fuzz source dir> <build dir> <seed dir> <seconds>
set -eu
source_dir=$1 build_dir=$2 seeds=$3 seconds=$4
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the XML store fuzz run is skipped"
  exit 77
fi
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "${TAVRIN_JOBS:-2}" -- --no-print-directory >/dev/null
corpus="$build_dir/corpus"
mkdir -p "$corpus"
exec "$build_dir/xml_store_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -dict="$source_dir/xml_store.dict" -print_final_stats=1 "$corpus" "$seeds"
