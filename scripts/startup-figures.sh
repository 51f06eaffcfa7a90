#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and memory figures against the floor of what Qt allows.
#
#   bash scripts/startup-figures.sh [rounds]      (default 7 rounds)
#
# Builds the Release program with the benchmarks if needed, starts a private
# virtual X display and, in interleaved rounds (the order turns every round so
# that no program always runs first), starts each of
#   floor      bench/floor_label.cpp: one 600 x 153 Qt label, nothing else
#   program    our program (its first window is the splash)
#   gperiodic  GTK's periodic table, only when it is installed
# timing it from outside with bench/first_map.cpp: "map" is when its first
# top-level window was mapped, "drawn" when the first drawing reached it,
# "cpu" the processor time it had used by the map (steadier than the wall
# clock on a busy machine).
# Then it reads the resident memory (VmRSS) of the floor 5 s after it
# appeared, and of the program 5 s after each of its tabs was visited once
# (clicking the first tab, then the Right key) and then the Molar Mass and
# Nuclides pages of the "more charts" panel, closed again with Escape. It prints per-round figures,
# medians, ratios to the floor and the machine's load average.
# Not part of the tests: figures depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
bash scripts/deps.sh xdotool x11-utils libxcb1-dev pkg-config >/dev/null

build=build/release
if [ ! -x "$build/bin/first_map" ] || [ ! -x "$build/bin/floor_label" ] || [ ! -x "$build/bin/periodictable" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPT_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target periodictable floor_label first_map >/dev/null
bin=$(cd "$build/bin" && pwd)

work=$(mktemp -d)
# A private display with a black root, so that an undrawn window shows black,
# and a private configuration folder, so that no saved settings apply.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

names=(floor program)
commands=("$bin/floor_label" "$bin/periodictable")
if command -v gperiodic >/dev/null 2>&1; then
  names+=(gperiodic)
  commands+=("$(command -v gperiodic)")
fi
count=${#names[@]}

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
rss_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

echo "== first window, ms after start (map / drawn / cpu), $rounds rounds =="
printf '%-6s' round; for n in "${names[@]}"; do printf '%24s' "$n"; done; echo
for r in $(seq "$rounds"); do
  printf '%-6s' "$r"
  line=()
  for k in $(seq 0 $((count - 1))); do
    i=$(((k + r) % count))
    read -r map drawn cpu _ < <("$bin/first_map" "${commands[$i]}" 2>/dev/null || echo nan nan nan 0)
    echo "$map" >>"$work/map.$i"
    echo "$drawn" >>"$work/drawn.$i"
    echo "$cpu" >>"$work/cpu.$i"
    line[$i]="$map / $drawn / $cpu"
    sleep 0.3
  done
  for i in $(seq 0 $((count - 1))); do printf '%24s' "${line[$i]}"; done; echo
done
echo "-- medians and ratios to the floor --"
for what in map drawn cpu; do
  floor=$(median <"$work/$what.0")
  for i in $(seq 0 $((count - 1))); do
    v=$(median <"$work/$what.$i")
    awk -v w="$what" -v n="${names[$i]}" -v v="$v" -v f="$floor" \
      'BEGIN {printf "%-6s %-10s %7.1f ms  x%.2f\n", w, n, v, v / f}'
  done
done

echo "== resident memory, MiB (floor 5 s after it appeared; program 5 s after every tab and both panel pages were visited) =="
for r in 1 2 3; do
  read -r _ _ _ pid < <("$bin/first_map" --keep "$bin/floor_label")
  sleep 5
  rss_mib "$pid" >>"$work/rss.floor"; echo >>"$work/rss.floor"
  kill "$pid"; wait "$pid" 2>/dev/null || true

  read -r _ _ _ pid < <("$bin/first_map" --keep "$bin/periodictable")
  win=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Quenlor Periodic Table ' | head -n1)
  sleep 0.5
  xdotool mousemove --window "$win" 40 20 click 1
  for _ in 1 2 3 4 5 6; do sleep 0.4; xdotool key --window "$win" Right; done
  # Back to the table, then the "more charts" panel's Molar Mass and
  # Nuclides pages (places in the window's own coordinates).
  sleep 0.4; xdotool mousemove --window "$win" 40 20 click 1
  sleep 0.4; xdotool mousemove --window "$win" 236 556 click 1
  sleep 0.8; xdotool mousemove --window "$win" 225 12 click 1
  sleep 0.8; xdotool mousemove --window "$win" 305 12 click 1
  # Closed again: what a page holds only while shown must be gone.
  sleep 1; xdotool key --window "$win" Escape
  sleep 5
  rss_mib "$pid" >>"$work/rss.program"; echo >>"$work/rss.program"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
fr=$(median <"$work/rss.floor")
pr=$(median <"$work/rss.program")
awk -v f="$fr" -v p="$pr" 'BEGIN {printf "floor %.1f MiB   program %.1f MiB (x%.2f)\n", f, p, p / f}'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
