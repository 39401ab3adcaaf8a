#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user of the
# installation gets: every file in its place, a valid desktop entry and
# metainfo, tools that run from there, and a program that keeps the user's
# files in the user's folders.
set -euo pipefail
build="$1"
lib="$2"  # the module's folder below the prefix
source="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"

cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() {  # expect DESCRIPTION COMMAND...
    local what="$1"
    shift
    if ! "$@" >/dev/null 2>&1; then
        echo "FAILED: $what"
        failed=1
    fi
}

for file in bin/Veltra bin/veltra-report bin/veltra-measure "$lib/libveltan.so" "$lib/libparsek.so" \
    "$lib/libstrimo.so" "$lib/libbstr.so" "$lib/veltan-host" include/veltan.h \
    share/veltra/Example/0432.bmp share/veltra/NameM.sps share/veltra/NameW.sps \
    share/veltra/SurNameM.sps share/veltra/SurNameW.sps \
    share/applications/org.veltra.Veltra.desktop share/metainfo/org.veltra.Veltra.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.veltra.Veltra.svg share/mime/packages/org.veltra.Veltra.xml; do
    expect "installed $file" test -f "$prefix/$file"
done

expect "the desktop's icon is the program's own" cmp \
    "$prefix/share/icons/hicolor/scalable/apps/org.veltra.Veltra.svg" "$source/icons/veltra.svg"
expect "desktop entry is valid" desktop-file-validate "$prefix/share/applications/org.veltra.Veltra.desktop"
# A case file is of the program's type and opens with the program.
mime="$tmp/mime"
cp -r "$prefix/share/mime" "$mime"
expect "the case type is read by the desktop" update-mime-database "$mime"
expect "a .veltra file is a case" grep -qx 'application/x-veltra-case:\*\.veltra' "$mime/globs"
expect "the desktop entry opens cases" grep -qx 'MimeType=application/x-veltra-case;' \
    "$prefix/share/applications/org.veltra.Veltra.desktop"
expect "metainfo is valid" appstreamcli validate --no-net "$prefix/share/metainfo/org.veltra.Veltra.metainfo.xml"

# The tools run from the installation, the example host with the module
# beside it.
expect "veltra-report runs installed" bash -c "'$prefix/bin/veltra-report' RB1_1 | grep -q ."
expect "veltra-measure runs installed" bash -c "'$prefix/bin/veltra-measure' --help | grep -q usage"
expect "veltan-host loads the installed module" bash -c "QT_QPA_PLATFORM=offscreen '$prefix/$lib/veltan-host' </dev/null | grep -q ."

# The installed program starts and stays up (the time-out ends it), and
# writes nothing into its own folders.
home="$tmp/home"
before=$(find "$prefix" -type f | sort | md5sum)
status=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    timeout -s TERM 5 "$prefix/bin/Veltra" >/dev/null 2>&1 || status=$?
after=$(find "$prefix" -type f | sort | md5sum)
expect "the installed program runs until it is ended" test "$status" -eq 124
expect "nothing written into the installation" test "$before" = "$after"

exit $failed
