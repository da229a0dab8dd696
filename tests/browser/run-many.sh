#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares runivo-tool play with Chromium, Firefox and WebKit on any number of random
# scripts: tests/browser/run-many.sh N [SET [more options of differential.mjs]].
# Needs the build in build/ and the npm packages (scripts/setup.sh installs both).
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:?usage: run-many.sh N [SET]}
set_number=${2:-1}
shift $(($# < 2 ? $# : 2))
exec node tests/browser/harness/differential.mjs --bin build/bin \
  --maker build/tests-bin/make_random_scripts --template data/testsrc.txt \
  --count "$count" --set "$set_number" "$@"
