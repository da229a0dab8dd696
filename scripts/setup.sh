#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the editor needs (only those missing) and builds it in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-translations-l10n qt6-l10n-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev
  libwebp-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libimagequant-dev
  ffmpeg webp
  fonts-noto-cjk chromium desktop-file-utils shared-mime-info
  dpkg-dev file lintian appstream man-db
  nodejs firefox-esr webkit2gtk-driver xvfb xauth
  openbox xdotool x11-utils libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm comes with some builds of nodejs and is Debian's own package otherwise.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages, from the committed lock file; puppeteer-core drives the
# Debian browsers and downloads none.
harness=tests/browser/harness
if [ ! -f "$harness/node_modules/.package-lock.json" ] ||
  [ "$harness/package-lock.json" -nt "$harness/node_modules/.package-lock.json" ]; then
  (cd "$harness" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"
