#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as `make install` does and
# checks what a user gets: the files in their places, stripped binaries, a
# valid desktop entry and metainfo, the licence and changelog, icons of the
# right sizes, the project's version everywhere, and an installed program that
# runs without a display, from another folder, and finds its own copy of the
# sample data, not the source tree's.
# Usage: destdir_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
root=$temp/root
prefix=/usr/local
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The Makefile's install step, on the build that exists (a make run from
# within make, such as `make test`, must not take the outer one's job slots).
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -C "$source" install-built BUILD="$build" \
  DESTDIR="$root" PREFIX="$prefix" >/dev/null
installed=$root$prefix
id=org.quorvane.Quorvane

for file in bin/quorvane bin/quorvane-calc share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/quorvane.1.gz share/man/man1/quorvane-calc.1.gz \
    share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
  [ -f "$installed/$file" ] || fail "$file is not installed"
done
for program in quorvane quorvane-calc; do
  [ -x "$installed/bin/$program" ] || fail "bin/$program is not executable"
  kind=$(file -b "$installed/bin/$program")
  grep -q ', stripped' <<<"$kind" || fail "bin/$program is not stripped: $kind"
done

# The licence and the changelog, as Debian has them.
copyright=$installed/share/doc/quorvane/copyright
[ "$(head -n 1 "$copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+ licence"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file's licence text"
zcat "$installed/share/doc/quorvane/changelog.gz" >"$temp/changelog" || fail "changelog.gz is no gzip file"
[ "$(dpkg-parsechangelog -l "$temp/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's first entry is not version $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$installed/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's licence"
grep -q "<release version=\"$version\"" "$installed/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"
for page in quorvane quorvane-calc; do
  zcat "$installed/share/man/man1/$page.1.gz" | head -n 1 | grep -q "\"quorvane $version\"" ||
    fail "the manual page $page.1 is not of version $version"
done
man -l "$installed/share/man/man1/quorvane.1.gz" 2>/dev/null | grep -q -- "--tool" ||
  fail "the manual page does not read"
for file in "$source"/data/*; do
  cmp -s "$file" "$installed/share/quorvane/data/$(basename "$file")" ||
    fail "share/quorvane/data/$(basename "$file") differs from data/$(basename "$file")"
done
extra=$(find "$installed/share/quorvane/data" -type f | wc -l)
[ "$extra" -eq "$(ls "$source"/data | wc -l)" ] || fail "share/quorvane/data holds $extra files"
for size in 16 24 32 48 64 128 256; do
  png=$installed/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ -f "$png" ]; then
    got=$(identify -format '%wx%h' "$png")
    [ "$got" = "${size}x${size}" ] || fail "$png is $got"
  else
    fail "the ${size} px icon is not installed"
  fi
done

desktop-file-validate "$installed/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$installed/share/metainfo/$id.metainfo.xml" >"$temp/appstream" 2>&1 ||
  { cat "$temp/appstream" >&2; fail "appstreamcli validate"; }
grep -qx "Icon=$id" "$installed/share/applications/$id.desktop" || fail "the desktop entry's icon"
grep -qx "Exec=quorvane" "$installed/share/applications/$id.desktop" || fail "the desktop entry's Exec"

# The installed program, from an empty folder, with no display, no Qt platform
# and no standard data folders of the user's: only its own layout can lead it
# to the data.
mkdir -p "$temp/elsewhere" "$temp/home"
run() {
  (cd "$temp/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$temp/home" \
    XDG_DATA_DIRS="$temp/nowhere" XDG_DATA_HOME="$temp/nowhere" "$installed/bin/quorvane" "$@")
}
status=0
out=$(run --version 2>"$temp/err") || status=$?
[ "$status" -eq 0 ] && [ "$out" = "quorvane $version" ] ||
  fail "--version printed '$out' and ended with $status: $(cat "$temp/err")"
out=$(cd "$temp/elsewhere" && env -i PATH=/usr/bin:/bin "$installed/bin/quorvane-calc" --version) ||
  fail "quorvane-calc --version failed"
[ "$out" = "quorvane-calc $version" ] || fail "quorvane-calc --version printed '$out'"
status=0
out=$(run --help 2>/dev/null) || status=$?
[ "$status" -eq 0 ] && grep -q -- "--tool <NAME>" <<<"$out" || fail "--help ended with $status"

status=0
folders=$(run --list-data-folders 2>"$temp/err") || status=$?
[ "$status" -eq 0 ] || fail "--list-data-folders ended with $status: $(cat "$temp/err")"
first=$(head -n 1 <<<"$folders")
[ "$first" = "$installed/share/quorvane/data/" ] ||
  fail "the first data folder is '$first', not the installed one"
grep -qF -e "$source" -e "$build" <<<"$folders" && fail "data folders outside the install: $folders"
[ -f "$first/I.CSV" ] || fail "no I.CSV in $first"

status=0
run --tool nonsense >/dev/null 2>"$temp/err" || status=$?
[ "$status" -eq 2 ] && grep -q "shapes, section" "$temp/err" || fail "--tool nonsense ended with $status"
status=0
run --data "$temp/missing" >/dev/null 2>"$temp/err" || status=$?
[ "$status" -eq 2 ] && grep -q "does not exist" "$temp/err" || fail "--data missing ended with $status"

# A relocated copy finds the data beside it.
mv "$root$prefix" "$temp/moved"
first=$(cd "$temp/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$temp/home" \
  XDG_DATA_DIRS="$temp/nowhere" "$temp/moved/bin/quorvane" --list-data-folders | head -n 1)
[ "$first" = "$temp/moved/share/quorvane/data/" ] || fail "the moved copy looks in '$first'"

[ "$failures" -eq 0 ] && echo "installed files and program: all checks passed"
exit $((failures > 0))
