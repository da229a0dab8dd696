#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes every sample's script and pictures from samples/maker/ into samples/, with the
# build in build/ (made by scripts/setup.sh). Commit what changes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target make_samples
build/tests-bin/make_samples samples
