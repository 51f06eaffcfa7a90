# SPDX-License-Identifier: GPL-3.0-or-later
"""The ground states of NUBASE2020, as figures, in nubase2020.tsv beside this file.

F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, "The NUBASE2020
evaluation of nuclear physics properties", Chinese Physics C 45, 030001
(2021).  The evaluation is published as the fixed-width ASCII table
nubase_4.mas20 (1585a5ee...9859 is the SHA-256 of the copy used here).
nubase2020.tsv keeps, for every ground state with 1 <= Z <= 118, the table's
own figures, unchanged:

    Z, A, mass excess in keV ('#': from systematics), half-life, its unit,
    spin and parity, ENSDF evaluation year, discovery year, decay modes,
    and the mass excess's uncertainty in keV

so that extract_facts.py runs without the ASCII table.  To rewrite it from
the table:

    python3 tools/extract/nubase2020.py --table nubase_4.mas20.txt

("--check" compares instead of writing).  Isomers, levels and resonances
(the rows whose state digit is not 0) are left out.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIGURES = os.path.join(HERE, "nubase2020.tsv")
COLUMNS = ["Z", "A", "mass_excess_keV", "half_life", "unit", "spin", "ensdf_year", "discovery_year",
           "decay_modes", "mass_excess_uncertainty_keV"]


def field(line, first, last):
    """Columns first..last (counted from 1, as the table's header counts them)."""
    return line[first - 1:last].strip()


def read_ascii(path):
    """Ground-state rows of the ASCII table, as tuples in COLUMNS order."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            line = line.rstrip("\n")
            a, z, state = int(field(line, 1, 3)), int(line[4:7]), line[7]
            if state != "0" or not 1 <= z <= 118:
                continue
            rows.append((z, a, field(line, 19, 31), field(line, 70, 78), field(line, 79, 80),
                         field(line, 89, 102), field(line, 103, 104), field(line, 115, 118),
                         line[119:].strip(), field(line, 32, 42)))
    rows.sort(key=lambda r: (r[0], r[1]))
    return rows


def text_of(rows):
    lines = ["\t".join(COLUMNS)]
    for row in rows:
        if any("\t" in str(c) for c in row):
            raise ValueError("tab in the row of Z=%d, A=%d" % (row[0], row[1]))
        lines.append("\t".join(str(c) for c in row))
    return "\n".join(lines) + "\n"


def load(with_uncertainty=False):
    """The rows of nubase2020.tsv, Z and A as numbers; without the last column unless asked for."""
    rows = []
    with open(FIGURES, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header != COLUMNS:
            raise ValueError("%s: unexpected header %r" % (FIGURES, header))
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) != len(COLUMNS):
                raise ValueError("%s: row %r has %d cells" % (FIGURES, line, len(cells)))
            rows.append(tuple([int(cells[0]), int(cells[1])] + cells[2:None if with_uncertainty else -1]))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--table", required=True, help="NUBASE2020's ASCII table nubase_4.mas20")
    ap.add_argument("--check", action="store_true", help="fail if nubase2020.tsv differs, write nothing")
    a = ap.parse_args()
    text = text_of(read_ascii(a.table))
    if a.check:
        with open(FIGURES, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("nubase2020: %s differs from the table" % FIGURES)
        return
    with open(FIGURES, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
