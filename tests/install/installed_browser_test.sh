#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and opens the installed steel
# shape browser on an X display, from an empty folder, with the source and
# build trees out of its reach; a click on "W,M,S,HP" must load the installed
# sample without asking for the data folder. The same click on a copy whose
# sample was removed must bring up the folder prompt: the click reaches the
# button, and no other copy of the sample (the source tree's, the build's)
# stands in for the installed one.
# Usage (on a display, e.g. under xvfb-run): installed_browser_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
temp=$(mktemp -d)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  rm -rf "$temp"
}
trap cleanup EXIT
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display" >&2; exit 1; }

DESTDIR=$temp/root cmake --install "$build" --prefix /opt/quorvane >/dev/null
installed=$temp/root/opt/quorvane
mkdir -p "$temp/elsewhere" "$temp/home"
mkdir -m 700 "$temp/runtime"

# Prints "loaded" or "asked" after the click on the first family button;
# the arguments are added to the command line.
open_and_press() {
  (cd "$temp/elsewhere" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$temp/home" \
    XDG_CONFIG_HOME="$temp/home/config" XDG_DATA_HOME="$temp/nowhere" XDG_DATA_DIRS="$temp/nowhere" \
    XDG_RUNTIME_DIR="$temp/runtime" QT_QPA_PLATFORM=xcb "$installed/bin/quorvane" --tool shapes "$@") &
  app=$!
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^STEEL SHAPE DATA$' | head -n 1)
  [ -n "$window" ] || { echo "FAIL: the browser did not open" >&2; exit 1; }
  sleep 0.5
  # The middle of "W,M,S,HP": below the menu bar, in the family bar.
  xdotool mousemove --window "$window" 76 95 click 1
  local answer=loaded
  for _ in $(seq 20); do
    if xdotool search --onlyvisible --name '^RESET PATH$' >/dev/null 2>&1; then
      answer=asked
      break
    fi
    sleep 0.1
  done
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null || true
  app=""
  echo "$answer"
}

failures=0
[ "$(open_and_press)" = loaded ] || { echo "FAIL: the installed browser asked for its data" >&2; failures=1; }
rm -rf "$installed/share/quorvane/data"
[ "$(open_and_press)" = asked ] || { echo "FAIL: without its data the browser did not ask" >&2; failures=1; }
# A folder given with --data is read even then.
mkdir "$temp/tables"
printf '1,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"W8X10",2.96,7.89,.170,3.94,.205,1.03,30.8,7.81,3.22,2.09,1.06,.841,8.87,1.66\n0\n0\n0\n' \
  >"$temp/tables/I.CSV"
[ "$(open_and_press --data "$temp/tables")" = loaded ] ||
  { echo "FAIL: the browser did not read the folder given with --data" >&2; failures=1; }
[ "$failures" -eq 0 ] && echo "the installed browser finds its own sample"
exit "$failures"
