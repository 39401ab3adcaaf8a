#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test.
#   scripts/test.sh [CTEST_OPTION...]
#   scripts/test.sh --sanitize [CTEST_OPTION...]
# With --sanitize the whole suite is built into build-sanitize/ with the address and
# undefined-behaviour sanitizers (gcc) and run there; the leaks of system libraries that
# are known and not ours are listed in scripts/sanitize.supp.
set -euo pipefail
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [[ "${1:-}" == "--sanitize" ]]; then
    shift
    build="$scripts/../build-sanitize"
    cmake_options=(-DVELTRA_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$scripts/sanitize.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
source "$scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
