#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Quorvane; with
# --windows (or QRV_SETUP_WINDOWS set) also those of the Windows build.
# Only packages that are missing are installed; safe to run repeatedly.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  desktop-file-utils appstream
  librsvg2-bin dpkg-dev file
  clang libclang-rt-14-dev clang-format clang-tidy
  locales
  poppler-utils xvfb xauth xdotool imagemagick
  fonts-dejavu-core
  libcgal-dev libboost-dev libeigen3-dev libdxflib-dev
  cups cups-client cups-bsd printer-driver-cups-pdf
)

# The Windows build of the command line (make windows-cli): the MinGW-w64
# cross compiler, GoogleTest's sources and Wine, only when asked for.
if [ "${1:-}" = "--windows" ] || [ -n "${QRV_SETUP_WINDOWS:-}" ]; then
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the test runs after the first (make test): German writes
# decimals with a comma, Turkish folds "I" to a dotless i.
for name in de_DE tr_TR; do
  if ! locale -a 2>/dev/null | grep -qx "$name\.utf8"; then
    echo "Generating the $name.UTF-8 locale"
    $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
