#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Release step: builds the Debian package from the Release build, checks the
# desktop entry and the AppStream metadata it carries, runs lintian on it
# (any error fails) and lists what it installs. Installs what is missing first,
# its own tools included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh lintian desktop-file-utils appstream dpkg-dev

jobs=$(nproc 2>/dev/null || echo 2)
outdir="$PWD/build/package"
echo "== Release build =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$jobs"

echo "== Debian package =="
rm -f "$outdir"/*.deb
(cd build/release && cpack -G DEB -B "$outdir")
deb=$(ls "$outdir"/*.deb)
dpkg-deb --field "$deb"

echo "== desktop entry and AppStream metadata (as packaged) =="
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml

echo "== lintian =="
lintian --fail-on error --display-info "$deb"

echo "== files =="
data=usr/share/quenlor-periodic-table/data
dpkg-deb --contents "$deb" | awk -v data="./$data/" '
  { path = $6; for (i = 7; i <= NF; i++) path = path " " $i }
  index(path, data) == 1 { files++; next }
  { print $1, path }
  END { printf "... and %d entries below %s\n", files, data }'
echo "Package: $deb"
