#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a user gets: the
# files in their places, a valid desktop entry and metainfo, icons of the right
# sizes, and an installed program that runs without a display, from another
# folder, and finds its own copy of the sample data, not the source tree's.
# Usage: destdir_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
root=$temp/root
prefix=/usr/local
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$root$prefix
id=org.quorvane.Quorvane

for file in bin/quorvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/quorvane.1.gz; do
  [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -x "$installed/bin/quorvane" ] || fail "bin/quorvane is not executable"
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
[ "$status" -eq 0 ] && [ "$out" = "quorvane 1.0" ] ||
  fail "--version printed '$out' and ended with $status: $(cat "$temp/err")"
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
