#!/usr/bin/env bash
# Builds the Debian package and checks its contents and its dependencies,
# which come from the shared libraries the program and the module use.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$tmp"/veltra_*.deb)

failed=0
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/Veltra ./usr/bin/veltra-report ./usr/share/applications/org.veltra.Veltra.desktop \
    ./usr/share/metainfo/org.veltra.Veltra.metainfo.xml ./usr/share/veltra/Example/0101.bmp \
    ./usr/share/veltra/NameW.sps ./usr/share/icons/hicolor/scalable/apps/org.veltra.Veltra.svg \
    ./usr/share/mime/packages/org.veltra.Veltra.xml; do
    if ! grep -qF " $file" <<<"$contents"; then
        echo "FAILED: the package holds $file"
        failed=1
    fi
done
if ! grep -q '/libveltan.so$' <<<"$contents"; then
    echo "FAILED: the package holds libveltan.so"
    failed=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    if ! grep -qxF "$package" <<<"$names"; then
        echo "FAILED: the package depends on $package (Depends: $depends)"
        failed=1
    fi
done
exit $failed
