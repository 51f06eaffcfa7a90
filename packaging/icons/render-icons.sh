#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed hicolor PNGs from the scalable icon. Run by hand after
# changing the SVG (needs rsvg-convert, Debian package librsvg2-bin); the build
# only installs the files.
set -euo pipefail
cd "$(dirname "$0")"
name=io.github.quenlor.PeriodicTable
for size in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$name.svg" -o "hicolor/${size}x${size}/apps/$name.png"
done
