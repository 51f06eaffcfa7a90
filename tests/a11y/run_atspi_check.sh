#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the program's accessible tree (tests/a11y/atspi_check.py) on a
# private display with the accessibility bus.
# Usage: run_atspi_check.sh PROGRAM; exits 77 when it cannot run here.
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/a11y_session.sh" /usr/bin/python3 "$here/atspi_check.py" "$1"
