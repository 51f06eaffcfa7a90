# SPDX-License-Identifier: GPL-3.0-or-later
"""Loads and checks the fact and text tables that the pages are made from."""
import os
import re

from tsvtable import TableError, read_tsv

ELEMENT_COLUMNS = [
    "Z", "symbol", "name", "atomic_weight", "shells", "neutrons", "melting_K", "boiling_K",
    "radius_empirical_pm", "radius_calculated_pm", "radius_covalent_pm", "radius_vdw_pm",
    "density_g_cm3", "fusion_kJ_mol", "vaporisation_kJ_mol", "heat_capacity_J_mol_K",
    "thermal_conductivity_W_m_K", "thermal_expansion_um_m_K", "electronegativity",
    "crystal_structure", "discovery_year", "discoverers",
] + ["ie%d" % i for i in range(1, 11)] + [
    "configuration", "block", "oxidation_states", "electron_affinity_kJ_mol",
]

NUMBER_COLUMNS = [
    "atomic_weight", "melting_K", "boiling_K", "radius_empirical_pm", "radius_calculated_pm",
    "radius_covalent_pm", "radius_vdw_pm", "density_g_cm3", "fusion_kJ_mol",
    "vaporisation_kJ_mol", "heat_capacity_J_mol_K", "thermal_conductivity_W_m_K",
    "thermal_expansion_um_m_K", "electronegativity", "electron_affinity_kJ_mol",
] + ["ie%d" % i for i in range(1, 11)]

ISOTOPE_COLUMNS = ["Z", "mass_number", "abundance_percent", "half_life", "stable", "exact_mass_u", "spin",
                   "decay_modes"]
COMPOUND_COLUMNS = ["Z", "formula", "name"]
NOTE_COLUMNS = ["Z", "note"]
ORIGIN_COLUMNS = ["Z", "origin"]
ALLOTROPE_COLUMNS = ["Z", "allotrope", "description"]
PREDICTED_COLUMNS = ["Z", "column", "basis"]
PREDICTION_BASES = ("calculation", "estimate")
# Nothing of these columns has been measured for the elements from rutherfordium on: each value there
# must be marked as a prediction.
FIRST_NEVER_MEASURED = 104
MEASURED_ONLY_COLUMNS = ["melting_K", "boiling_K", "density_g_cm3", "electronegativity", "electron_affinity_kJ_mol",
                         "configuration", "crystal_structure"] + ["ie%d" % i for i in range(1, 11)]

HALF_LIFE_UNITS = ["y", "d", "h", "min", "s", "ms", "µs", "ns"]
HALF_LIFE_RE = re.compile(r"^([0-9]+(?:\.[0-9]+)?)(?:e([+-]?[0-9]+))? (%s)$" % "|".join(HALF_LIFE_UNITS))
FORMULA_RE = re.compile(r"^[A-Za-z0-9()\[\]·]+$")
SYMBOL_IN_FORMULA_RE = re.compile(r"[A-Z][a-z]?")
NUMBER_RE = re.compile(r"^-?[0-9]+(?:\.[0-9]+)?(?:e[+-]?[0-9]+)?$")

# Inline tags allowed inside prose cells of the text tables.
INLINE_TAGS = ("sub", "sup", "i", "b", "em", "strong")


def parse_z(path, line, text, count):
    if not re.fullmatch(r"[0-9]+", text) or not 1 <= int(text) <= count:
        raise TableError("%s:%d: bad atomic number %r" % (path, line, text))
    return int(text)


def check_number(path, line, column, text):
    if text == "":
        return
    if not NUMBER_RE.match(text):
        raise TableError("%s:%d: %s is not a number: %r" % (path, line, column, text))


def load_elements(path, facts):
    """The element rows by atomic number; symbols must be the program's own."""
    rows = read_tsv(path, ELEMENT_COLUMNS)
    count = facts.element_count
    if len(rows) != count:
        raise TableError("%s: %d element rows, expected %d" % (path, len(rows), count))
    elements = {}
    for index, (line, row) in enumerate(rows, start=1):
        z = parse_z(path, line, row["Z"], count)
        if z != index:
            raise TableError("%s:%d: atomic number %d out of order (expected %d)" % (path, line, z, index))
        if not re.fullmatch(r"[A-Z][a-z]{0,2}", row["symbol"]):
            raise TableError("%s:%d: bad symbol %r" % (path, line, row["symbol"]))
        if row["symbol"] != facts.symbol[z]:
            raise TableError("%s:%d: symbol %r, but the program's table has %r"
                             % (path, line, row["symbol"], facts.symbol[z]))
        if not row["name"]:
            raise TableError("%s:%d: empty name" % (path, line))
        for column in NUMBER_COLUMNS:
            check_number(path, line, column, row[column])
        if row["neutrons"] and not re.fullmatch(r"[0-9]+", row["neutrons"]):
            raise TableError("%s:%d: bad neutron count %r" % (path, line, row["neutrons"]))
        if row["shells"]:
            if not re.fullmatch(r"[0-9]+(,[0-9]+)*", row["shells"]):
                raise TableError("%s:%d: bad shells %r" % (path, line, row["shells"]))
            if sum(int(n) for n in row["shells"].split(",")) != z:
                raise TableError("%s:%d: shells %s do not add up to %d" % (path, line, row["shells"], z))
        if not re.fullmatch(r"(\[[A-Z][a-z]\] )?([1-7][spdf][0-9]{1,2}( |$))+", row["configuration"] + " ") \
                and row["configuration"]:
            raise TableError("%s:%d: bad configuration %r" % (path, line, row["configuration"]))
        if row["block"] not in ("", "s", "p", "d", "f"):
            raise TableError("%s:%d: bad block %r" % (path, line, row["block"]))
        if row["oxidation_states"] and not re.fullmatch(r"-?[0-9](,-?[0-9])*", row["oxidation_states"]):
            raise TableError("%s:%d: bad oxidation states %r" % (path, line, row["oxidation_states"]))
        if row["discovery_year"] and not re.fullmatch(r"[0-9]+", row["discovery_year"]):
            raise TableError("%s:%d: bad discovery year %r" % (path, line, row["discovery_year"]))
        discoverers = [d for d in row["discoverers"].split("; ")] if row["discoverers"] else []
        if any(not d or d != d.strip() for d in discoverers):
            raise TableError("%s:%d: bad discoverer list %r" % (path, line, row["discoverers"]))
        row = dict(row)
        row["z"] = z
        row["discoverer_list"] = discoverers
        row["category"] = facts.category[z]
        elements[z] = row
    seen = {}
    for z, e in elements.items():
        for key in ("symbol", "name"):
            if (key, e[key]) in seen:
                raise TableError("%s: %s %r used by %d and %d" % (path, key, e[key], seen[(key, e[key])], z))
            seen[(key, e[key])] = z
    return elements


def load_isotopes(path, count):
    isotopes = {}
    if not os.path.exists(path):
        return isotopes
    seen = set()
    for line, row in read_tsv(path, ISOTOPE_COLUMNS):
        z = parse_z(path, line, row["Z"], count)
        if not re.fullmatch(r"[0-9]+", row["mass_number"]) or int(row["mass_number"]) < z:
            raise TableError("%s:%d: bad mass number %r" % (path, line, row["mass_number"]))
        a = int(row["mass_number"])
        if (z, a) in seen:
            raise TableError("%s:%d: isotope %d-%d listed twice" % (path, line, z, a))
        seen.add((z, a))
        abundance = row["abundance_percent"]
        check_number(path, line, "abundance_percent", abundance)
        if abundance and not 0 <= float(abundance) <= 100:
            raise TableError("%s:%d: abundance %s outside 0..100" % (path, line, abundance))
        if row["stable"] not in ("0", "1"):
            raise TableError("%s:%d: stable must be 0 or 1, not %r" % (path, line, row["stable"]))
        if row["half_life"] and not HALF_LIFE_RE.match(row["half_life"]):
            raise TableError("%s:%d: bad half-life %r" % (path, line, row["half_life"]))
        check_number(path, line, "exact_mass_u", row["exact_mass_u"])
        if row["spin"] and not re.fullmatch(r"[0-9/(),+-]+", row["spin"]):
            raise TableError("%s:%d: bad spin %r" % (path, line, row["spin"]))
        modes = row["decay_modes"].split("; ") if row["decay_modes"] else []
        if any(not re.fullmatch(r"[^ ;]+( [0-9.]+)?", m) for m in modes):
            raise TableError("%s:%d: bad decay modes %r" % (path, line, row["decay_modes"]))
        isotopes.setdefault(z, []).append(
            {"a": a, "abundance": abundance, "half_life": row["half_life"], "stable": row["stable"] == "1",
             "mass": row["exact_mass_u"], "spin": row["spin"], "decays": [m.split(" ") for m in modes]})
    for rows in isotopes.values():
        rows.sort(key=lambda r: r["a"])
    return isotopes


def load_compounds(path, symbols, count):
    compounds = {}
    if not os.path.exists(path):
        return compounds
    seen = set()
    for line, row in read_tsv(path, COMPOUND_COLUMNS):
        z = parse_z(path, line, row["Z"], count)
        formula, name = row["formula"], row["name"]
        if not FORMULA_RE.match(formula) or not formula[0].isupper() and formula[0] not in "([":
            raise TableError("%s:%d: bad formula %r" % (path, line, formula))
        if not name:
            raise TableError("%s:%d: compound without a name" % (path, line))
        parts = formula_symbols(formula)
        unknown = [s for s in parts if s not in symbols]
        if unknown:
            raise TableError("%s:%d: formula %r has unknown symbols %s" % (path, line, formula, unknown))
        if symbols_by_z(symbols)[z] not in parts:
            raise TableError("%s:%d: formula %r does not contain element %d" % (path, line, formula, z))
        if (z, formula, name) in seen:
            raise TableError("%s:%d: compound %s listed twice for element %d" % (path, line, formula, z))
        seen.add((z, formula, name))
        compounds.setdefault(z, []).append({"formula": formula, "name": name})
    return compounds


def symbols_by_z(symbols):
    return {z: s for s, z in symbols.items()}


def formula_symbols(formula):
    """Element symbols of a formula, in order of first appearance."""
    out = []
    for s in SYMBOL_IN_FORMULA_RE.findall(formula):
        if s not in out:
            out.append(s)
    return out


def load_notes(path, count, columns=NOTE_COLUMNS):
    """{Z: text} of a two-column table of per-element prose (notes, name origins)."""
    notes = {}
    if not os.path.exists(path):
        return notes
    key = columns[1]
    for line, row in read_tsv(path, columns):
        z = parse_z(path, line, row["Z"], count)
        if z in notes:
            raise TableError("%s:%d: second %s for element %d" % (path, line, key, z))
        if not row[key]:
            raise TableError("%s:%d: empty %s" % (path, line, key))
        check_inline(path, line, row[key])
        notes[z] = row[key]
    return notes


def load_allotropes(path, count):
    allotropes = {}
    if not os.path.exists(path):
        return allotropes
    for line, row in read_tsv(path, ALLOTROPE_COLUMNS):
        z = parse_z(path, line, row["Z"], count)
        if not row["allotrope"] or not row["description"]:
            raise TableError("%s:%d: allotrope name and description must both be given" % (path, line))
        if any(a["name"] == row["allotrope"] for a in allotropes.get(z, [])):
            raise TableError("%s:%d: allotrope %r listed twice" % (path, line, row["allotrope"]))
        check_inline(path, line, row["description"])
        allotropes.setdefault(z, []).append({"name": row["allotrope"], "description": row["description"]})
    return allotropes


def check_inline(path, line, text):
    """Prose cells may hold a few inline tags, properly paired, and nothing else."""
    stack = []
    for m in re.finditer(r"<(/?)([A-Za-z0-9]+)>", text):
        closing, tag = m.group(1) == "/", m.group(2).lower()
        if tag not in INLINE_TAGS:
            raise TableError("%s:%d: tag <%s> is not allowed in text" % (path, line, tag))
        if not closing:
            stack.append(tag)
        elif not stack or stack.pop() != tag:
            raise TableError("%s:%d: unbalanced </%s>" % (path, line, tag))
    if stack:
        raise TableError("%s:%d: <%s> is never closed" % (path, line, stack[-1]))


def load_predicted(path, elements):
    """{(Z, column): basis} of the values that were calculated or estimated, never measured. Each must be a value
    the element table has, and every value of the superheavy elements that only a measurement could give must be
    among them."""
    predicted = {}
    for line, row in read_tsv(path, PREDICTED_COLUMNS):
        z = parse_z(path, line, row["Z"], len(elements))
        column = row["column"]
        if column not in ELEMENT_COLUMNS or column in ("Z", "symbol", "name"):
            raise TableError("%s:%d: no column %r" % (path, line, column))
        if not elements[z][column]:
            raise TableError("%s:%d: element %d has no %s to call predicted" % (path, line, z, column))
        if row["basis"] not in PREDICTION_BASES:
            raise TableError("%s:%d: basis must be one of %s, not %r" % (path, line, PREDICTION_BASES, row["basis"]))
        if (z, column) in predicted:
            raise TableError("%s:%d: element %d's %s listed twice" % (path, line, z, column))
        predicted[(z, column)] = row["basis"]
    for z, e in sorted(elements.items()):
        if z < FIRST_NEVER_MEASURED:
            continue
        for column in MEASURED_ONLY_COLUMNS:
            if e[column] and (z, column) not in predicted:
                raise TableError("%s: element %d's %s (%s) was never measured and must be marked as predicted"
                                 % (path, z, column, e[column]))
    return predicted
