#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessible tree as a screen reader does
(AT-SPI) and checks that the table shows 118 named tiles and that no push
button, list or combo box lacks a name.

Run inside a private session bus with the accessibility bus started; the
program path and a display come from the arguments and the environment.
Exits 77 (skipped) when the bus or the program's tree cannot be reached.
"""
import os
import subprocess
import sys
import time

SKIP = 77


def main():
    program = sys.argv[1]
    try:
        import pyatspi
    except ImportError:
        print("SKIP: python3-pyatspi is not installed")
        return SKIP
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = None
        deadline = time.time() + 30
        while time.time() < deadline and app is None:
            time.sleep(0.5)
            try:
                desktop = pyatspi.Registry.getDesktop(0)
                for candidate in desktop:
                    if candidate is not None and candidate.name in ("quenlor-periodic-table", "periodictable"):
                        app = candidate
            except Exception:  # the bus may still be starting
                pass
        if app is None:
            print("SKIP: the program's accessible tree never appeared on the bus")
            return SKIP
        # Wait for the main window (after the splash).
        problems, tiles = [], []
        deadline = time.time() + 20
        while time.time() < deadline:
            problems, tiles = survey(pyatspi, app)
            if len(tiles) == 118:
                break
            time.sleep(0.5)
        if len(tiles) != 118:
            problems.append(f"{len(tiles)} table cells instead of 118")
        unnamed = [t for t in tiles if not t]
        if unnamed:
            problems.append(f"{len(unnamed)} tiles without a name")
        if tiles and tiles[25] != "Iron, Fe, 26":
            problems.append(f"tile 26 is named {tiles[25]!r}")
        for p in problems:
            print("FAIL:", p)
        print(f"{len(tiles)} tiles read; first {tiles[:2]}")
        return 1 if problems else 0
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def survey(pyatspi, app):
    problems, tiles = [], []
    must_name = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TOGGLE_BUTTON}

    def walk(node, depth):
        if node is None or depth > 40:
            return
        try:
            role = node.getRole()
            name = node.name
            count = node.childCount
        except Exception:
            return
        if role == pyatspi.ROLE_TABLE and name == "Periodic table":
            tiles.extend(node.getChildAtIndex(i).name for i in range(count))
            return
        # The drop-down list of a combo box is part of the box, which is named.
        in_combo = role == pyatspi.ROLE_LIST and node.parent is not None and \
            node.parent.getRole() == pyatspi.ROLE_COMBO_BOX
        if role in must_name and not name and not in_combo:
            path = node.parent.name if node.parent else "?"
            problems.append(f"a {node.getRoleName()} without a name (in {path!r})")
        for i in range(count):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(app, 0)
    return problems, tiles


if __name__ == "__main__":
    sys.exit(main())
