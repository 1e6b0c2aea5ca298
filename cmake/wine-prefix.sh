#!/bin/sh
# Usage: wine-prefix.sh PREFIX WINEBOOT WINESERVER
# Makes the Wine prefix the Windows build's tests run in, once: headless (no
# display), quiet, without the Mono and Gecko add-ons. Its messages go to a
# log beside it, shown only when it fails.
set -eu
prefix=$1
wineboot=$2
wineserver=$3
[ -f "$prefix/system.reg" ] && exit 0
log="$prefix.log"
if ! env -u DISPLAY -u WAYLAND_DISPLAY WINEDEBUG=-all WINEPREFIX="$prefix" \
    WINEDLLOVERRIDES="mscoree,mshtml=" "$wineboot" -i >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
# wineboot may return before the prefix is written out.
WINEPREFIX="$prefix" "$wineserver" -w
test -f "$prefix/system.reg"
