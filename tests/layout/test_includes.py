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
]
for where, target, bad in cases:
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / where
        path.parent.mkdir(parents=True)
        path.write_text(f'#include "{target}"\n', encoding="utf-8")
        reported = bool(check_includes.problems(Path(tmp)))
        if reported != bad:
            failures.append(f"{where} including {target}: reported={reported}, expected {bad}")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
