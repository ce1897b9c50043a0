#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package Tarvan needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-webengine-dev
  libqt6sql6-sqlite libqt6sql6-psql libgl-dev libqt6opengl6-dev libxkbcommon-dev
  libsodium-dev libicu-dev libfreexl-dev libxlsxwriter-dev libzint-dev
  libarchive-dev libturbojpeg0-dev mdbtools-dev pxlib-dev libkainjow-mustache-dev
  libbenchmark-dev libsqlite3-dev libpq-dev poppler-utils zbar-tools python3-openpyxl openssl
  postgresql postgresql-client sqlite3
  fonts-noto-core
  qt6-translations-l10n
  xvfb openbox x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
