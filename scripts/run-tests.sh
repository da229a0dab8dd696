#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds everything, then runs every test: the formatting of every tracked C++
# file, the normal build, a sanitizer build of the core and the command-line tool, and a
# short fuzzing run of the file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== formatting (clang-format, the project's .clang-format) =="
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600

echo "== sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRUNIVO_SANITIZE=ON \
  -DRUNIVO_GUI=OFF -DRUNIVO_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

if command -v clang++ >/dev/null; then
  echo "== fuzzing the script file reader =="
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DRUNIVO_FUZZ=ON -DRUNIVO_GUI=OFF -DRUNIVO_BENCH=OFF
  cmake --build build-fuzz --parallel "$jobs"
  ctest --test-dir build-fuzz --output-on-failure -R '^fuzz_' --timeout 600
fi
