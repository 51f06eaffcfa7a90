#!/usr/bin/python3
"""Generate the program's element data files from the committed fact table.

    python3 tools/gen/gen_system_data.py --facts data/facts/elements.tsv \
        --out OUTDIR

writes OUTDIR/data/system/elementdata.data,
OUTDIR/data/system/ionenergies.data and OUTDIR/data/system/trends.data:
ASCII, CR LF line ends, one line per element Z = 1..118.

elementdata.data line: 'x', then 16 fields each ended by ':'
   Z : atomic weight : shells : neutrons : melting : boiling :
   empirical radius : calculated radius : covalent radius :
   van der Waals radius : density : enthalpy of fusion :
   enthalpy of vaporisation : heat capacity : thermal conductivity :
   thermal expansion :
ionenergies.data line: 'x', Z, then ie1..ie10, each ended by ':'
(an unknown energy is an empty field).
trends.data line: 'x', then 6 fields each ended by ':'
   Z : electronegativity (Pauling) : electron affinity (kJ/mol, may be
   negative) : discovery year (0 = known since antiquity) : common
   oxidation states (signed, ',' between) : how sure the values are
   (blank-separated "property=P" for predicted by calculation, "=E" for
   estimated; properties by the program's catalogue keys)
(an unknown value is an empty field).

The table is checked strictly; any wrong row count, column or malformed cell
stops the script with a message naming the row and column, and nothing is
written.
"""

import argparse
import os
import re
import sys
from decimal import Decimal, ROUND_HALF_EVEN

from tsvtable import TableError, read_tsv

from pages.tables import ELEMENT_COLUMNS as COLUMNS

ELEMENT_COUNT = 118
DECIMAL = re.compile(r"^[0-9]+(\.[0-9]+)?$")
INTEGER = re.compile(r"^[0-9]+$")
SHELLS = re.compile(r"^[0-9]+(,[0-9]+)*$")


def read_table(path):
    rows = read_tsv(path, COLUMNS)
    if len(rows) != ELEMENT_COUNT:
        raise TableError("%s: %d element rows, expected %d"
                         % (path, len(rows), ELEMENT_COUNT))
    return rows


def check(cond, lineno, column, value, what):
    if not cond:
        raise TableError("line %d, column %s: %r is not %s"
                         % (lineno, column, value, what))


def decimal_cell(row, lineno, column):
    """The cell as text if it is a plain decimal; None if empty."""
    v = row[column]
    if v == "":
        return None
    check(DECIMAL.match(v), lineno, column, v, "a plain decimal number")
    return v


def integer_pm(text):
    """Whole picometres, rounding half to even."""
    return str(Decimal(text).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def element_line(lineno, row, z):
    check(INTEGER.match(row["Z"]) and int(row["Z"]) == z, lineno, "Z",
          row["Z"], "atomic number %d (rows must run 1..118 in order)" % z)

    fields = [str(z)]

    weight = decimal_cell(row, lineno, "atomic_weight")
    fields.append(weight if weight is not None else "unknown")

    shells = row["shells"]
    check(SHELLS.match(shells), lineno, "shells", shells,
          "a comma-separated list of electron counts")
    check(len(shells) <= 17, lineno, "shells", shells,
          "at most 17 characters long")
    check(sum(int(s) for s in shells.split(",")) == z, lineno, "shells",
          shells, "a list adding up to Z")
    fields.append(shells)

    neutrons = row["neutrons"]
    check(neutrons == "" or INTEGER.match(neutrons), lineno, "neutrons",
          neutrons, "a whole number")
    fields.append(str(int(neutrons)) if neutrons else "0")

    for col in ("melting_K", "boiling_K"):
        v = decimal_cell(row, lineno, col)
        fields.append(v + "K" if v is not None else "unknown")

    for col in ("radius_empirical_pm", "radius_calculated_pm",
                "radius_covalent_pm", "radius_vdw_pm"):
        v = decimal_cell(row, lineno, col)
        fields.append(integer_pm(v) if v is not None else "0")

    v = decimal_cell(row, lineno, "density_g_cm3")
    fields.append(v if v is not None else "0")

    for col in ("fusion_kJ_mol", "vaporisation_kJ_mol"):
        v = decimal_cell(row, lineno, col)
        fields.append(v + " kJ/mol" if v is not None else "n/a")

    for col in ("heat_capacity_J_mol_K", "thermal_conductivity_W_m_K",
                "thermal_expansion_um_m_K"):
        v = decimal_cell(row, lineno, col)
        fields.append(v if v is not None else "unknown")

    # Cells that this file does not carry are still checked, so that a
    # broken table never passes unnoticed.
    for col in ("electronegativity",):
        decimal_cell(row, lineno, col)
    year = row["discovery_year"]
    check(year == "" or INTEGER.match(year), lineno, "discovery_year", year,
          "a whole number")

    return "x" + "".join(f + ":" for f in fields)


def ion_line(lineno, row, z):
    fields = [str(z)]
    for i in range(1, 11):
        v = decimal_cell(row, lineno, "ie%d" % i)
        fields.append(v if v is not None else "")
    return "x" + "".join(f + ":" for f in fields)


# Columns of the fact table whose predictions the program marks, by the
# key the program's property catalogue gives them.
MARKED_COLUMNS = {
    "melting_K": "melting-point",
    "boiling_K": "boiling-point",
    "ie1": "first-ionisation-energy",
    "electron_affinity_kJ_mol": "electron-affinity",
    "electronegativity": "electronegativity",
    "density_g_cm3": "density",
}
BASIS_LETTER = {"calculation": "P", "estimate": "E"}
SIGNED = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")
STATES = re.compile(r"^-?[0-9]+(,-?[0-9]+)*$")


def read_predicted(path):
    """{(Z, column): basis} from predicted.tsv; {} when path is None."""
    if path is None:
        return {}
    marks = {}
    for lineno, row in read_tsv(path, ["Z", "column", "basis"]):
        if row["basis"] not in BASIS_LETTER:
            raise TableError("%s: line %d: unknown basis %r" % (path, lineno, row["basis"]))
        marks[(int(row["Z"]), row["column"])] = row["basis"]
    return marks


def trend_line(lineno, row, z, predicted):
    fields = [str(z)]
    fields.append(decimal_cell(row, lineno, "electronegativity") or "")
    affinity = row["electron_affinity_kJ_mol"]
    check(affinity == "" or SIGNED.match(affinity), lineno,
          "electron_affinity_kJ_mol", affinity, "a signed decimal number")
    fields.append(affinity)
    year = row["discovery_year"]
    check(INTEGER.match(year), lineno, "discovery_year", year, "a whole number")
    fields.append(str(int(year)))
    states = row["oxidation_states"]
    check(states == "" or STATES.match(states), lineno, "oxidation_states",
          states, "a comma-separated list of whole numbers")
    fields.append(states)
    marks = []
    for column, key in MARKED_COLUMNS.items():
        basis = predicted.get((z, column))
        # A negative affinity is an estimate: the atom binds no extra
        # electron, so nothing could be measured.
        if basis is None and column == "electron_affinity_kJ_mol" and affinity.startswith("-"):
            basis = "estimate"
        if basis is not None and row[column] != "":
            marks.append("%s=%s" % (key, BASIS_LETTER[basis]))
    fields.append(" ".join(marks))
    return "x" + "".join(f + ":" for f in fields)


def generate(rows, predicted=None):
    predicted = predicted or {}
    elements, ions, trends = [], [], []
    for z, (lineno, row) in enumerate(rows, start=1):
        elements.append(element_line(lineno, row, z))
        ions.append(ion_line(lineno, row, z))
        trends.append(trend_line(lineno, row, z, predicted))
    for line in elements + ions + trends:
        try:
            line.encode("ascii")
        except UnicodeEncodeError:
            raise TableError("non-ASCII text in generated line %r" % line)
    return ("".join(l + "\r\n" for l in elements),
            "".join(l + "\r\n" for l in ions),
            "".join(l + "\r\n" for l in trends))


def write_file(path, text):
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(text.encode("ascii"))
    os.replace(tmp, path)


def main(argv=None):
    ap = argparse.ArgumentParser(
        description="Generate elementdata.data, ionenergies.data and trends.data.")
    ap.add_argument("--facts", required=True, help="path of elements.tsv")
    ap.add_argument("--predicted", help="path of predicted.tsv (which values are predictions)")
    ap.add_argument("--out", required=True,
                    help="output root; files go to OUT/data/system/")
    args = ap.parse_args(argv)
    try:
        rows = read_table(args.facts)
        element_text, ion_text, trend_text = generate(rows, read_predicted(args.predicted))
    except TableError as err:
        sys.stderr.write("gen_system_data: error: %s\n" % err)
        return 1
    outdir = os.path.join(args.out, "data", "system")
    os.makedirs(outdir, exist_ok=True)
    write_file(os.path.join(outdir, "elementdata.data"), element_text)
    write_file(os.path.join(outdir, "ionenergies.data"), ion_text)
    write_file(os.path.join(outdir, "trends.data"), trend_text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
