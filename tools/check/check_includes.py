#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include rules between the source folders.

The core folders build on each other from the bottom up (model, then chem,
i18n and settings); widgets/ builds on the core, export/ on the core and
widgets/, pages/ (the page view) on those; each view folder uses the core, the shared folders (widgets/,
export/) and itself, never app/ or another view; only app/ sees
everything. Within a folder, the folder's CMakeLists.txt tells the layer of
each file: what it adds to ptcore is core and may include only core files;
what it adds to ptgui may include both. A source folder that none of these
rules names is itself a broken rule: a new folder must be given its place
here before its files are checked. Prints each broken rule and exits 1 when
there is one.
"""
import re
import sys
from pathlib import Path

CORE = {"model": set(), "chem": {"model"}, "i18n": {"model"}, "settings": {"model", "i18n"}}
VIEWS = {"table", "charts", "search", "radius", "shells", "media", "documents", "morecharts", "about"}
SHARED = {
    "widgets": set(CORE),
    "export": set(CORE) | {"widgets"},
    # the page view and its strip, which several views show pages in
    "pages": set(CORE) | {"widgets", "export"},
}
# The program entry and the main window, which build and wire every view.
TOP = {"app"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = re.compile(r"target_sources\(\s*(ptcore|ptgui)\s+PRIVATE([^)]*)\)", re.S)


def layers(src):
    """The layer ("ptcore" or "ptgui") of every file named in a folder's
    CMakeLists.txt, by its path below src ("table/TileBoard.h")."""
    found = {}
    for lists in sorted(src.glob("*/CMakeLists.txt")):
        folder = lists.parent.name
        text = re.sub(r"#[^\n]*", "", lists.read_text(encoding="utf-8"))
        for target, names in SOURCES.findall(text):
            for name in names.split():
                found[f"{folder}/{name}"] = target
    return found


def allowed(folder):
    """The folders a file in folder may include from (besides its own)."""
    if folder in CORE:
        return CORE[folder]
    if folder in SHARED:
        return SHARED[folder]
    if folder in VIEWS:
        return set(CORE) | set(SHARED)
    return None  # app/ sees everything


def problems(src):
    found = []
    known = set(CORE) | set(SHARED) | VIEWS | TOP
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in known:
            found.append(f"{folder}/: a source folder without an include rule (add it to check_includes.py)")
    layer = layers(src)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        folder = relative.split("/", 1)[0]
        if folder not in known:
            continue  # reported above
        rule = allowed(folder)
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            named = target if "/" in target else f"{folder}/{target}"
            if layer.get(relative) == "ptcore" and layer.get(named) == "ptgui":
                found.append(f"{relative}: a core file includes the widget file {named}")
            if rule is None or "/" not in target:
                continue  # app/ sees everything; a file of the same folder
            other = target.split("/", 1)[0]
            if other != folder and other not in rule:
                found.append(f"{relative}: includes {target}")
    return found


def main():
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src"
    found = problems(src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
