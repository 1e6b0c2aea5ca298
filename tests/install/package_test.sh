#!/usr/bin/env bash
# Builds the Debian package from the build and checks it: its name, its
# dependencies (found from the Qt libraries the program links), and that it
# holds the program, the data, the desktop files, the icons, the copyright
# file and the changelog under /usr, of the project's version.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$temp" >"$temp/cpack.log" 2>&1 ||
  { cat "$temp/cpack.log" >&2; exit 1; }
debs=("$temp"/quorvane_"$version"_*.deb)
[ -f "${debs[0]}" ] || { ls "$temp" >&2; fail "no quorvane_${version}_*.deb"; exit 1; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = quorvane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libc6 libstdc++6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$temp/contents"
for file in ./usr/bin/quorvane ./usr/share/quorvane/data/I.CSV ./usr/share/quorvane/data/TUBE.CSV \
    ./usr/share/applications/org.quorvane.Quorvane.desktop \
    ./usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png ./usr/share/man/man1/quorvane.1.gz \
    ./usr/share/doc/quorvane/copyright ./usr/share/doc/quorvane/changelog.gz; do
  grep -qx -- "$file" "$temp/contents" || fail "the package lacks $file"
done
grep -q '^\./usr/local' "$temp/contents" && fail "the package installs under /usr/local"

dpkg-deb -x "$deb" "$temp/root"
out=$(env -i PATH=/usr/bin:/bin "$temp/root/usr/bin/quorvane" --version) || fail "--version failed"
[ "$out" = "quorvane $version" ] || fail "--version printed '$out'"
file -b "$temp/root/usr/bin/quorvane" | grep -q ', stripped' || fail "usr/bin/quorvane is not stripped"
zcat "$temp/root/usr/share/doc/quorvane/changelog.gz" >"$temp/changelog" || fail "changelog.gz"
[ "$(dpkg-parsechangelog -l "$temp/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's first entry is not version $version"

[ "$failures" -eq 0 ] && echo "$(basename "$deb"): all checks passed"
exit $((failures > 0))
