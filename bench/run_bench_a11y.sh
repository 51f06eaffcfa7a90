#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a benchmark with accessibility on: a private display and session bus
# with the accessibility bus, and Qt's bridge to it switched on.
# Usage: run_bench_a11y.sh BENCHMARK [benchmark options...]
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/../tests/a11y/a11y_session.sh" "$@"
