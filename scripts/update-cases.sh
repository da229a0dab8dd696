#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# After a deliberate change to what the programs make of a script, rewrites the expected
# files of every case in tests/cases/ from what they make now. Read the diff it shows before
# committing it: every line of it is a change a user will see.
#   scripts/update-cases.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target cases_tests
RUNIVO_UPDATE_CASES=1 "$build/tests-bin/cases_tests"
git status --short -- tests/cases
git diff --stat -- tests/cases
