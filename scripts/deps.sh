#!/usr/bin/env bash
# Installs the Debian packages Corvane needs to build, test and run (only the missing ones).
set -euo pipefail
# The fonts the windows are laid out in (src/ui/Fonts.cpp): DejaVu, the program's own font, and
# Liberation, which has the widths of Arial, Times New Roman and Courier New. The tests see these
# fonts and no others (tests/CMakeLists.txt reads this line).
font_packages=(fonts-dejavu-core fonts-liberation2)
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
      libqt6sql6-psql libpq-dev postgresql
      libsodium-dev ccache xvfb xauth libbenchmark-dev "${font_packages[@]}")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
