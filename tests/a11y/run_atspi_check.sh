#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private display and session bus with the accessibility bus, then
# reads the program's accessible tree (tests/a11y/atspi_check.py).
# Usage: run_atspi_check.sh PROGRAM; exits 77 when it cannot run here.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "$tool" ]; then
    echo "SKIP: $tool is not installed"; exit 77
  fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home
unset QT_QPA_PLATFORM
exec dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1; /usr/bin/python3 "$0" "$1"' \
  "$here/atspi_check.py" "$program"
