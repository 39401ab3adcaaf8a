#!/usr/bin/env bash
# The start-up benchmark: Veltra against a bare Qt Widgets program of the same
# Qt (one QApplication, one shown QWidget), run alternately under a private
# Xvfb, and the same window holding one line of text, which pays for the font
# set-up that any window with text needs and the empty one never does. A third
# program shows a main window of the kinds of controls Veltra's shows (a menu
# bar, a tree of sections, buttons, at its size), as plain Qt makes them.
# Prints the medians of the time from the exec to the start window and to the
# main window being mapped (Options.opt says "Без задержки": 30 ms), their
# ratios to the yardsticks, and the resident memory of each once idle.
#
#     scripts/bench-startup.sh [RUNS]      (default 15 runs of each)
#
# VELTRA=/path/to/Veltra measures that build of the program instead of the
# one in build/bin, e.g. an older one to compare with.
#
# A benchmark, not a test: run it by hand on a quiet machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
runs="${1:-15}"
here="$root/scripts/bench-startup"
delay=30 # milliseconds of "Без задержки"
idle=1000 # milliseconds after the window is mapped until memory is read

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

gcc -O2 -Wall -Wextra -o "$work/mapwatch" "$here/mapwatch.c" -lxcb
g++ -O2 -Wall -Wextra -fPIC -o "$work/barewindow" "$here/barewindow.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

# Veltra's own program directory: the program, its name lists and examples,
# and Options.opt with no delay and nothing asked at the start.
program="$work/program"
mkdir "$program"
cp "${VELTRA:-$build/bin/Veltra}" "$build"/bin/*.sps "$program/"
ln -s "$build/bin/Example" "$program/Example"
printf '3\x00\x00\x00\x00\x00\x00\x00\x001\x00' >"$program/Options.opt"

# A private display, no window manager: windows map straight onto the root.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

bare() { "$work/mapwatch" "" "$idle" "$work/barewindow" >>"$work/bare"; }
text() { "$work/mapwatch" "" "$idle" "$work/barewindow" --text >>"$work/text"; }
controls() { "$work/mapwatch" "" "$idle" "$work/barewindow" --controls >>"$work/controls"; }
veltra() { "$work/mapwatch" "Veltra " "$idle" "$program/Veltra" >>"$work/veltra"; }
# One start of each to warm the caches, then the runs, the three in turns.
bare && text && controls && veltra
: >"$work/bare" && : >"$work/text" && : >"$work/controls" && : >"$work/veltra"
for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then veltra && controls && text && bare; else bare && text && controls && veltra; fi
done

# The median of column `field` ("first", "target", "rss") of a result file.
median() {
    awk -v field="$2" '{ for (i = 1; i < NF; i += 2) if ($i == field) print $(i + 1) }' "$1" |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare_ms=$(median "$work/bare" target)
text_ms=$(median "$work/text" target)
text_kb=$(median "$work/text" rss)
start_ms=$(median "$work/veltra" first)
main_ms=$(median "$work/veltra" target)
controls_ms=$(median "$work/controls" target)
controls_kb=$(median "$work/controls" rss)
bare_kb=$(median "$work/bare" rss)
veltra_kb=$(median "$work/veltra" rss)

awk -v runs="$runs" -v bare="$bare_ms" -v text="$text_ms" -v start="$start_ms" -v main="$main_ms" \
    -v delay="$delay" -v bkb="$bare_kb" -v tkb="$text_kb" -v vkb="$veltra_kb" \
    -v controls="$controls_ms" -v ckb="$controls_kb" 'BEGIN {
    printf "medians of %d runs each, from the exec to the window being mapped:\n", runs
    printf "  bare Qt window       %7.1f ms\n", bare
    printf "  with a line of text  %7.1f ms  %.2f x bare\n", text, text / bare
    printf "  plain Qt main window %7.1f ms  %.2f x bare\n", controls, controls / bare
    printf "  Veltra start window  %7.1f ms  %.2f x bare  %.2f x with text\n", start, start / bare, start / text
    printf "  Veltra main window   %7.1f ms  %.2f x bare  %.2f x with text, + the %d ms delay\n", main, (main - delay) / bare, (main - delay) / text, delay
    printf "resident memory, idle:\n"
    printf "  bare Qt window       %7.1f MB\n", bkb / 1024
    printf "  with a line of text  %7.1f MB  %.2f x bare\n", tkb / 1024, tkb / bkb
    printf "  plain Qt main window %7.1f MB  %.2f x bare\n", ckb / 1024, ckb / bkb
    printf "  Veltra               %7.1f MB  %.2f x bare  %.2f x with text  %.2f x plain main window\n", vkb / 1024, vkb / bkb, vkb / tkb, vkb / ckb
}'
