#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer into build-fuzz/ (installing
# what they need) and runs each for SECONDS (default 60) over its seeds in
# fuzz/corpus/NAME/; new inputs it finds go to build-fuzz/corpus/NAME/.
#   scripts/fuzz.sh [SECONDS]
# An input that crashes a target is kept as build-fuzz/crashes/NAME/crash-*; rerun it with
#   build-fuzz/fuzz/fuzz_NAME build-fuzz/crashes/NAME/crash-...
# The script goes on with the other targets and exits with 1 when any target failed.
set -euo pipefail
seconds="${1:-60}"
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$scripts/../build-fuzz"
cmake_options=(-DVELTRA_FUZZ=ON -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16)
build_target=fuzz_targets
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$scripts/sanitize.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
source "$scripts/setup.sh"

targets=()
for target in "$build"/fuzz/fuzz_*; do
    [[ -f "$target" && -x "$target" ]] && targets+=("$target")
done
failed=()
for target in "${targets[@]}"; do
    name="${target##*/fuzz_}"
    mkdir -p "$build/corpus/$name" "$build/crashes/$name"
    echo "== fuzz_$name for $seconds s"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
        > "$build/crashes/$name.log" 2>&1; then
        tail -n 40 "$build/crashes/$name.log"
        failed+=("$name")
    fi
    grep -E "^(stat::number_of_executed_units|stat::new_units_added)" "$build/crashes/$name.log" || true
done

echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if ((${#failed[@]})); then
    echo "Reproducers of ${failed[*]} are in $build/crashes/"
    exit 1
fi
