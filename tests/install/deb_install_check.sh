#!/usr/bin/env bash
# On a throwaway machine (CI): installs the Debian package with apt as a user
# would, runs the installed program, then removes the package and checks that
# nothing of it is left.
# Usage: deb_install_check.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
id=org.quorvane.Quorvane

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"
[ "$(command -v quorvane)" = /usr/bin/quorvane ]
expected="quorvane $(dpkg-deb -f "$deb" Version)"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM quorvane --version)
[ "$version" = "$expected" ] || { echo "FAIL: --version printed '$version'" >&2; exit 1; }
for doc in copyright changelog.gz; do
  [ -f /usr/share/doc/quorvane/$doc ] || { echo "FAIL: no /usr/share/doc/quorvane/$doc" >&2; exit 1; }
done
first=$(cd / && quorvane --list-data-folders | head -n 1)
[ "$first" = /usr/share/quorvane/data/ ] || { echo "FAIL: data folder '$first'" >&2; exit 1; }
desktop-file-validate /usr/share/applications/$id.desktop
[ -f /usr/share/icons/hicolor/scalable/apps/$id.svg ]

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quorvane
if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: quorvane is still installed" >&2; exit 1
fi
for path in /usr/bin/quorvane /usr/share/quorvane /usr/share/doc/quorvane /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man1/quorvane.1.gz; do
  [ ! -e "$path" ] || { echo "FAIL: $path is left after removal" >&2; exit 1; }
done
echo "$(basename "$deb"): installed, ran and removed"
