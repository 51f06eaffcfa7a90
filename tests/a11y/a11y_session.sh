#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND on a private virtual display inside a private session bus
# with the accessibility bus started, Qt's bridge to it switched on and a
# throw-away home, as a screen reader's desktop would have it.
# Usage: a11y_session.sh COMMAND [arguments...]; exits 77 when it cannot run here.
set -u
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "$tool" ]; then
    echo "SKIP: $tool is not installed"; exit 77
  fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
# The server picks a free display number and writes it to the pipe.
exec 3>"$home/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$home/display" ] && break; sleep 0.1; done
if [ ! -s "$home/display" ]; then
  echo "SKIP: the virtual display did not start"; exit 77
fi
export DISPLAY=":$(head -n1 "$home/display")" HOME=$home XDG_CONFIG_HOME=$home/config
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1; "$@"' session "$@"
