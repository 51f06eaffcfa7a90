#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test, each where it
# proves something:
#  1. the core alone (PT_GUI off, with Qt Gui and Widgets out of reach): the
#     rules build and their tests pass without any widget; the checks of the
#     laid-out data folder (scripts that read files only) run here;
#  2. a clang build with AddressSanitizer + UndefinedBehaviorSanitizer: the
#     core's and the windows' tests under the sanitizers, and each libFuzzer
#     target for a bounded time;
#  3. the Release build (gcc) with the benchmarks, without the core's tests
#     (already passed twice above): the windows' tests as users run them;
#     its ctest summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== core-only build (no widgets) =="
cmake -S . -B build/core -DCMAKE_BUILD_TYPE=Release -DPT_GUI=OFF -DPT_BENCH=OFF -DPT_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Gui=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=ON >/dev/null
cmake --build build/core -j"$jobs"
ctest --test-dir build/core --output-on-failure -j"$jobs"

echo "== sanitizer and fuzz build (clang, ASan + UBSan) =="
CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPT_SANITIZE=ON -DPT_FUZZ=ON -DPT_WERROR=ON \
  -DPT_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE script

echo "== release build (gcc) =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPT_BENCH=ON -DPT_WERROR=ON -DPT_CORE_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs" -LE "fuzz|script"
