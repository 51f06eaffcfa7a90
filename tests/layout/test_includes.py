#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include rules hold for the real sources, and the checker catches a
view that reaches into the program or into another view."""
import sys
import tempfile
from pathlib import Path

root = Path(sys.argv[1])
sys.path.insert(0, str(root / "tools" / "check"))
import check_includes  # noqa: E402

failures = []

real = check_includes.problems(root / "src")
if real:
    failures.append("the sources break the include rules:\n  " + "\n  ".join(real))

cases = [
    # folder/file, included file, should it be reported
    ("charts/A.cpp", "app/TfrmMain.h", True),
    ("charts/A.cpp", "table/TTableTab.h", True),
    ("widgets/A.cpp", "table/TileBoard.h", True),
    ("model/A.cpp", "i18n/Languages.h", True),
    ("i18n/A.cpp", "settings/IniFile.h", True),
    ("charts/A.cpp", "widgets/ErrorBox.h", False),
    ("charts/A.cpp", "charts/B.h", False),
    ("charts/A.cpp", "model/ElementDatabase.h", False),
    ("settings/A.cpp", "i18n/Languages.h", False),
    ("app/A.cpp", "charts/TChartTab.h", False),
    # a folder no rule names is reported, whatever it includes
    ("trends/A.cpp", "model/ElementDatabase.h", True),
    ("trends/A.cpp", "trends/B.h", True),
]
for where, target, bad in cases:
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / where
        path.parent.mkdir(parents=True)
        path.write_text(f'#include "{target}"\n', encoding="utf-8")
        reported = bool(check_includes.problems(Path(tmp)))
        if reported != bad:
            failures.append(f"{where} including {target}: reported={reported}, expected {bad}")

# The layer of a file is what its folder's CMakeLists.txt adds it to: a core
# file may not include a widget file, even from its own folder.
LISTS = """target_sources(ptcore PRIVATE Rule.cpp Rule.h)
if(PT_GUI)
  target_sources(ptgui PRIVATE
    View.cpp View.h  # the view
  )
endif()
"""
layer_cases = [
    # file, what it includes, should it be reported
    ("table/Rule.cpp", "View.h", True),
    ("table/Rule.cpp", "table/View.h", True),
    ("table/Rule.cpp", "Rule.h", False),
    ("table/View.cpp", "Rule.h", False),
    ("table/View.cpp", "View.h", False),
]
for where, target, bad in layer_cases:
    with tempfile.TemporaryDirectory() as tmp:
        folder = Path(tmp) / "table"
        folder.mkdir()
        (folder / "CMakeLists.txt").write_text(LISTS, encoding="utf-8")
        (Path(tmp) / where).write_text(f'#include "{target}"\n', encoding="utf-8")
        reported = bool(check_includes.problems(Path(tmp)))
        if reported != bad:
            failures.append(f"{where} including {target}: reported={reported}, expected {bad}")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
