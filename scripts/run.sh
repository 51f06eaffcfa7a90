#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program (Release) with its data
# folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPT_BENCH=OFF >/dev/null
cmake --build build/release -j"$jobs" --target periodictable ptdata
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it in a desktop session, or as: xvfb-run -a build/release/bin/periodictable" >&2
  exit 2
fi
exec build/release/bin/periodictable
