#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes every screenshot in docs/: the editor's windows and dialogs from the real program
# (the main window, the event dialog and the preview in English too, as *-en.png)
# on an X server of its own with a window manager (Xvfb and openbox, as the window-manager
# tests use), with the walkthrough's scripts and a picture the program draws in the
# walkthrough's folder /tmp/walk-demo; the walkthrough's test page in headless Chromium; the
# README's sample animation; the browsers' pages of one random script, played by the browser
# harness.
# Run it after scripts/setup.sh; it builds what it needs in build/.
# Usage: take-screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

walk=/tmp/walk-demo
cmake --build build --target docs_screenshots runivo-tool make_random_scripts --parallel 6
rm -rf "$walk"
trap 'rm -rf "$walk"' EXIT
export QT_QPA_FONTDIR=/usr/share/fonts LANG=C.UTF-8
bash tests/app/run_under_window_manager.sh build/bin/docs_screenshots docs "$walk"

# The walkthrough's test page after three seconds, as its text shows the command.
build/bin/runivo-tool testpage --template data/testsrc.txt "$walk/cat.rnv" >/dev/null
profile=$(mktemp -d)
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium --headless --disable-gpu "${sandbox[@]}" --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --virtual-time-budget=3000 \
  --screenshot=docs/walkthrough/25-browser.png --window-size=800,600 \
  "file://$walk/testpage.htm" 2>/dev/null
rm -rf "$profile"

# The README's animation at its top: a sample as the preview's export writes it.
build/bin/runivo-tool gif "samples/ねこ/ねこ.rnv" --out docs/samples/cat.gif --frames 226 \
  --size 640x260 >/dev/null

# The browsers' pages of the README's table: the test page, the current page and a page with
# the program pasted in, of random script set 8, in every engine.
if [ -d tests/browser/harness/node_modules ]; then
  bash tests/browser/run-many.sh 1 8 --frames 40 --screenshots docs/browsers
else
  echo "the browser harness is not installed (scripts/setup.sh): docs/browsers left as it is" >&2
fi
