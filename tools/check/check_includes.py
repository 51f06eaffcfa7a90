#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include rules between the source folders.

The core folders build on each other from the bottom up (model, then chem,
i18n and settings); widgets/ builds on the core, export/ on the core and
widgets/; each view folder uses the core, the shared folders (widgets/,
export/) and itself, never app/ or another view; only app/ sees
everything. Prints each broken rule and exits 1 when there is one.
"""
import re
import sys
from pathlib import Path

CORE = {"model": set(), "chem": {"model"}, "i18n": {"model"}, "settings": {"model", "i18n"}}
VIEWS = {"table", "charts", "search", "radius", "shells", "media", "pages", "about"}
SHARED = {"widgets": set(CORE), "export": set(CORE) | {"widgets"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def allowed(folder):
    """The folders a file in folder may include from (besides its own)."""
    if folder in CORE:
        return CORE[folder]
    if folder in SHARED:
        return SHARED[folder]
    if folder in VIEWS:
        return set(CORE) | set(SHARED)
    return None  # app/ and anything new: no rule


def problems(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[0]
        rule = allowed(folder)
        if rule is None:
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if "/" not in target:
                continue  # a file of the same folder
            other = target.split("/", 1)[0]
            if other != folder and other not in rule:
                found.append(f"{path.relative_to(src)}: includes {target}")
    return found


def main():
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src"
    found = problems(src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
