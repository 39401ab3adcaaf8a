#!/bin/sh
# Makes libraries of generated cases and measures the case library on them:
# indexing 10,000 case files on one core, then, with 100,000 cases, the first
# rows, the search as you type, the filters, the check of the files and the
# size of the database. Prints figures; nothing here is a test.
#
# Usage: scripts/library_benchmark.sh [BUILD_DIR] [WORK_DIR] [CASES]
# (defaults: build, a fresh temporary folder, 100000). The work folder takes
# about 1 KB per case file and is removed at the end.
set -eu
build=${1:-build}
work=${2:-$(mktemp -d)}
cases=${3:-100000}
trap 'rm -rf "$work"' EXIT

echo "== indexing 10,000 case files on one core"
taskset -c 0 "$build/bin/library_generate" "$work/ten-thousand" 10000
rm -rf "$work/ten-thousand"

echo "== a library of $cases cases"
"$build/bin/library_generate" "$work/library" "$cases"

echo "== the library at work"
VELTRA_LIBRARY_DB="$work/library/library.sqlite" taskset -c 0 "$build/bin/library_benchmark" \
  --benchmark_min_time=0.5
