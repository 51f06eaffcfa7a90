#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the generated HTML pages of the program's data folder.

Reads the canonical tables in REPO/data/facts and REPO/data/text and writes,
below OUT/data:

  elements/<Z>.htm   one page per element
  isotope/<Z>.htm    isotope table, for elements that have isotope rows
  compound/<Z>.htm   compound list, for elements that have compound rows
  allotrope/<Z>.htm  allotrope descriptions, for elements in allotropes.tsv
  idx_*.htm          the start page, the table view and the sorted lists

The pages are shown by the program's page view (Qt rich text), so they keep to
plain HTML 4: tables with bgcolor attributes, no scripts, no floats. Links are
relative, or page commands such as "temp:1811" that the program acts on.

The output depends only on the input files: running it twice gives the same
bytes. A malformed table stops the run with a message naming file and line.
"""
import argparse
import html
import os
import re
import sys
import unicodedata
from decimal import ROUND_HALF_UP, Decimal, InvalidOperation

ELEMENT_COUNT = 118
MAX_TEMPERATURE = 6000

ELEMENT_COLUMNS = [
    "Z", "symbol", "name", "atomic_weight", "shells", "neutrons", "melting_K", "boiling_K",
    "radius_empirical_pm", "radius_calculated_pm", "radius_covalent_pm", "radius_vdw_pm",
    "density_g_cm3", "fusion_kJ_mol", "vaporisation_kJ_mol", "heat_capacity_J_mol_K",
    "thermal_conductivity_W_m_K", "thermal_expansion_um_m_K", "electronegativity",
    "crystal_structure", "discovery_year", "discoverers",
] + ["ie%d" % i for i in range(1, 11)]

NUMBER_COLUMNS = [
    "atomic_weight", "melting_K", "boiling_K", "radius_empirical_pm", "radius_calculated_pm",
    "radius_covalent_pm", "radius_vdw_pm", "density_g_cm3", "fusion_kJ_mol",
    "vaporisation_kJ_mol", "heat_capacity_J_mol_K", "thermal_conductivity_W_m_K",
    "thermal_expansion_um_m_K", "electronegativity",
] + ["ie%d" % i for i in range(1, 11)]

ISOTOPE_COLUMNS = ["Z", "mass_number", "abundance_percent", "half_life", "stable"]
COMPOUND_COLUMNS = ["Z", "formula", "name"]
NOTE_COLUMNS = ["Z", "note"]
ALLOTROPE_COLUMNS = ["Z", "allotrope", "description"]

# Category number -> (name, RGB colour, glossary page).
CATEGORIES = {
    1: ("Transition Metals", (156, 151, 255), "tm"),
    2: ("Alkali Earth Metals", (180, 155, 208), "aem"),
    3: ("Halogens", (226, 170, 95), "halogens"),
    4: ("Non Metals", (36, 159, 54), "nm"),
    5: ("Metalloids", (26, 210, 35), "metalloid"),
    6: ("Noble Gases", (239, 231, 126), "noble"),
    7: ("Alkali Metals", (150, 219, 231), "alkalimetal"),
    8: ("Metals", (214, 120, 130), "metals"),
    9: ("Lanthanides", (192, 192, 192), "lanthanides"),
    10: ("Actinides", (211, 211, 211), "actinides"),
    11: ("Transactinides", (197, 193, 255), "transactinides"),
}

# Glossary pages that are always part of the data folder.
FIXED_GLOSSARY = {
    "metalloid", "aem", "tm", "nm", "alkalimetal", "actinides", "metals", "halogens",
    "noble", "transactinides", "lanthanides", "stp",
}


def _ranges(*spans):
    out = []
    for span in spans:
        if isinstance(span, int):
            out.append(span)
        else:
            out.extend(range(span[0], span[1] + 1))
    return out


CATEGORY_MEMBERS = {
    1: _ranges((21, 30), (39, 48), (72, 80)),
    2: [4, 12, 20, 38, 56, 88],
    3: [9, 17, 35, 53, 85],
    4: [1, 6, 7, 8, 15, 16, 34],
    5: [5, 14, 32, 33, 51, 52, 84],
    6: [2, 10, 18, 36, 54, 86],
    7: [3, 11, 19, 37, 55, 87],
    8: [13, 31, 49, 50, 81, 82, 83],
    9: _ranges((57, 71)),
    10: _ranges((89, 103)),
    11: _ranges((104, 118)),
}
CATEGORY_OF = {z: cat for cat, members in CATEGORY_MEMBERS.items() for z in members}
assert sorted(CATEGORY_OF) == list(range(1, ELEMENT_COUNT + 1))

# Display modes of the table ("dm:NN") with the element field they show.
DISPLAY_MODES = [
    ("01", "melting points", "melting_K"),
    ("02", "boiling points", "boiling_K"),
    ("03", "atomic radii", "radius_empirical_pm"),
    ("04", "atomic weights", "atomic_weight"),
    ("05", "densities", "density_g_cm3"),
    ("06", "enthalpies of fusion", "fusion_kJ_mol"),
    ("07", "enthalpies of vaporisation", "vaporisation_kJ_mol"),
    ("08", "heat capacities", "heat_capacity_J_mol_K"),
    ("09", "thermal conductivities", "thermal_conductivity_W_m_K"),
    ("10", "thermal expansion", "thermal_expansion_um_m_K"),
]
DM_OF_FIELD = {field: code for code, _label, field in DISPLAY_MODES}

# Sorted lists at the data folder root, keyed by the field they sort on.
LIST_OF_FIELD = {
    "melting_K": "idx_bymp.htm",
    "boiling_K": "idx_bybp.htm",
    "radius_empirical_pm": "idx_byar.htm",
    "density_g_cm3": "idx_bydensity.htm",
    "heat_capacity_J_mol_K": "idx_bybh.htm",
}

HALF_LIFE_UNITS = ["y", "d", "h", "min", "s", "ms", "µs", "ns"]
HALF_LIFE_RE = re.compile(r"^([0-9]+(?:\.[0-9]+)?)(?:e([+-]?[0-9]+))? (%s)$" % "|".join(HALF_LIFE_UNITS))
FORMULA_RE = re.compile(r"^[A-Za-z0-9()\[\]·]+$")
SYMBOL_IN_FORMULA_RE = re.compile(r"[A-Z][a-z]?")
NUMBER_RE = re.compile(r"^-?[0-9]+(?:\.[0-9]+)?(?:e[+-]?[0-9]+)?$")

# Inline tags allowed inside prose cells of the text tables.
INLINE_TAGS = ("sub", "sup", "i", "b", "em", "strong")

ORDINALS = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"]

# Layout of the table view: (row, column) of every element in the main block;
# the lanthanides and actinides sit in their own rows below.
def _table_positions():
    pos = {}
    rows = [
        [(1, 1), (2, 18)],
        [(3, 1), (4, 2)] + [(z, z + 8) for z in range(5, 11)],
        [(11, 1), (12, 2)] + [(z, z) for z in range(13, 19)],
        [(z, z - 18) for z in range(19, 37)],
        [(z, z - 36) for z in range(37, 55)],
        [(55, 1), (56, 2), (57, 3)] + [(z, z - 68) for z in range(72, 87)],
        [(87, 1), (88, 2), (89, 3)] + [(z, z - 100) for z in range(104, 119)],
    ]
    for period, cells in enumerate(rows, start=1):
        for z, col in cells:
            pos[z] = (period, col)
    return pos


TABLE_POSITIONS = _table_positions()


class TableError(Exception):
    pass


# ---------------------------------------------------------------- reading

def read_tsv(path, columns):
    """Returns the rows of a tab-separated table as (line number, dict) pairs."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
    except UnicodeDecodeError as e:
        raise TableError("%s: not valid UTF-8 (%s)" % (path, e))
    except OSError as e:
        raise TableError("%s: cannot be read (%s)" % (path, e.strerror))
    if "\r" in text:
        raise TableError("%s: has carriage returns; use plain newlines" % path)
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise TableError("%s: empty file" % path)
    header = lines[0].split("\t")
    if header != columns:
        raise TableError("%s:1: header is %r, expected %r" % (path, header, columns))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(columns):
            raise TableError("%s:%d: %d cells, expected %d" % (path, number, len(cells), len(columns)))
        for name, cell in zip(columns, cells):
            if cell != cell.strip():
                raise TableError("%s:%d: cell %s has spaces around it" % (path, number, name))
        rows.append((number, dict(zip(columns, cells))))
    return rows


def parse_z(path, line, text):
    if not re.fullmatch(r"[0-9]+", text) or not 1 <= int(text) <= ELEMENT_COUNT:
        raise TableError("%s:%d: bad atomic number %r" % (path, line, text))
    return int(text)


def check_number(path, line, column, text):
    if text == "":
        return
    if not NUMBER_RE.match(text):
        raise TableError("%s:%d: %s is not a number: %r" % (path, line, column, text))


def load_elements(path):
    rows = read_tsv(path, ELEMENT_COLUMNS)
    if len(rows) != ELEMENT_COUNT:
        raise TableError("%s: %d element rows, expected %d" % (path, len(rows), ELEMENT_COUNT))
    elements = {}
    for index, (line, row) in enumerate(rows, start=1):
        z = parse_z(path, line, row["Z"])
        if z != index:
            raise TableError("%s:%d: atomic number %d out of order (expected %d)" % (path, line, z, index))
        if not re.fullmatch(r"[A-Z][a-z]{0,2}", row["symbol"]):
            raise TableError("%s:%d: bad symbol %r" % (path, line, row["symbol"]))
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
        if row["discovery_year"] and not re.fullmatch(r"[0-9]+", row["discovery_year"]):
            raise TableError("%s:%d: bad discovery year %r" % (path, line, row["discovery_year"]))
        discoverers = [d for d in row["discoverers"].split("; ")] if row["discoverers"] else []
        if any(not d or d != d.strip() for d in discoverers):
            raise TableError("%s:%d: bad discoverer list %r" % (path, line, row["discoverers"]))
        row = dict(row)
        row["z"] = z
        row["discoverer_list"] = discoverers
        row["category"] = CATEGORY_OF[z]
        elements[z] = row
    seen = {}
    for z, e in elements.items():
        for key in ("symbol", "name"):
            if (key, e[key]) in seen:
                raise TableError("%s: %s %r used by %d and %d" % (path, key, e[key], seen[(key, e[key])], z))
            seen[(key, e[key])] = z
    return elements


def load_isotopes(path):
    isotopes = {}
    if not os.path.exists(path):
        return isotopes
    seen = set()
    for line, row in read_tsv(path, ISOTOPE_COLUMNS):
        z = parse_z(path, line, row["Z"])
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
        isotopes.setdefault(z, []).append(
            {"a": a, "abundance": abundance, "half_life": row["half_life"], "stable": row["stable"] == "1"})
    for rows in isotopes.values():
        rows.sort(key=lambda r: r["a"])
    return isotopes


def load_compounds(path, symbols):
    compounds = {}
    if not os.path.exists(path):
        return compounds
    seen = set()
    for line, row in read_tsv(path, COMPOUND_COLUMNS):
        z = parse_z(path, line, row["Z"])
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


def load_notes(path):
    notes = {}
    if not os.path.exists(path):
        return notes
    for line, row in read_tsv(path, NOTE_COLUMNS):
        z = parse_z(path, line, row["Z"])
        if z in notes:
            raise TableError("%s:%d: second note for element %d" % (path, line, z))
        if not row["note"]:
            raise TableError("%s:%d: empty note" % (path, line))
        check_inline(path, line, row["note"])
        notes[z] = row["note"]
    return notes


def load_allotropes(path):
    allotropes = {}
    if not os.path.exists(path):
        return allotropes
    for line, row in read_tsv(path, ALLOTROPE_COLUMNS):
        z = parse_z(path, line, row["Z"])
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


# ---------------------------------------------------------------- formatting

def esc(text):
    """Escapes text for element content (apostrophes and quotes stay as they are)."""
    return html.escape(text, quote=False)


def attr(text):
    """Escapes text for an attribute value in double quotes."""
    return html.escape(text, quote=True)


def rich(text):
    """Escapes prose but keeps the allowed inline tags."""
    out = esc(text)
    for tag in INLINE_TAGS:
        out = out.replace("&lt;%s&gt;" % tag, "<%s>" % tag).replace("&lt;/%s&gt;" % tag, "</%s>" % tag)
    return out


def colour(category):
    r, g, b = CATEGORIES[category][1]
    return "#%02x%02x%02x" % (r, g, b)


def sort_text(text):
    """A key that sorts names alphabetically, letters with accents among the plain ones."""
    special = {"ø": "o", "æ": "ae", "œ": "oe", "ß": "ss", "ł": "l", "đ": "d"}
    folded = "".join(special.get(c, c) for c in text.casefold())
    folded = unicodedata.normalize("NFKD", folded)
    return "".join(c for c in folded if not unicodedata.combining(c)), text


def decimal(text):
    try:
        return Decimal(text)
    except InvalidOperation:
        raise TableError("not a number: %r" % text)


def kelvin_to_celsius(text):
    value = decimal(text) - Decimal("273.15")
    places = max(2, -decimal(text).as_tuple().exponent)
    return format(value.quantize(Decimal(1).scaleb(-places)), "f")


def rounded_kelvin(text):
    return int(decimal(text).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def shells_text(shells):
    return ", ".join(shells.split(","))


def scientific(text):
    """Writes 2.62e6 as 2.62 × 10⁶ in HTML; plain numbers are left alone."""
    if "e" not in text:
        return text
    mantissa, exponent = text.split("e")
    exponent = int(exponent)
    return "%s × 10<sup>%s</sup>" % (mantissa, ("−%d" % -exponent) if exponent < 0 else str(exponent))


def formula_html(formula):
    """Subscripts the counts in a formula; a leading coefficient stays normal."""
    out = []
    previous = ""
    i = 0
    while i < len(formula):
        c = formula[i]
        if c.isdigit():
            j = i
            while j < len(formula) and formula[j].isdigit():
                j += 1
            digits = formula[i:j]
            if previous and (previous.isalpha() or previous in ")]"):
                out.append("<sub>%s</sub>" % digits)
            else:
                out.append(digits)
            previous = digits[-1]
            i = j
            continue
        out.append(esc(c))
        previous = c
        i += 1
    return "".join(out)


def year_text(e):
    year = e["discovery_year"]
    if year == "":
        return "unknown"
    if year == "0":
        return "known since antiquity"
    return year


def count_word(n):
    words = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
    return words[n] if n < len(words) else str(n)


def lower_name(e):
    return e["name"].lower()


# ---------------------------------------------------------------- page frame

DOCTYPE = '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">'
TABLE = '<table border="1" cellpadding="3" cellspacing="0"'


def page(title, body, prefix):
    """A whole page; prefix is "" for pages at the data folder root, "../" below it."""
    return "\n".join([
        DOCTYPE,
        "<html>",
        "<head>",
        '<meta charset="utf-8">',
        "<title>%s</title>" % esc(title),
        '<link rel="stylesheet" type="text/css" href="%sstyle.css">' % prefix,
        "</head>",
        "<body>",
        '<a name="top"></a>',
        nav_bar(prefix),
        body.rstrip("\n"),
        "</body>",
        "</html>",
        "",
    ])


def nav_bar(prefix):
    links = [
        ("idx_main.htm", "Start page"),
        ("idx_tableview.htm", "Periodic table"),
        ("idx_byan.htm", "Elements by number"),
        ("idx_byname.htm", "Elements by name"),
        ("idx_glossary.htm", "Glossary"),
    ]
    return '<p class="small">%s</p>' % " | ".join(
        '<a href="%s%s">%s</a>' % (prefix, href, text) for href, text in links)


class Site:
    """Everything the pages are made from, plus what the static part of the folder holds."""

    def __init__(self, repo):
        facts = os.path.join(repo, "data", "facts")
        text = os.path.join(repo, "data", "text")
        self.static = os.path.join(repo, "data", "static")
        self.elements = load_elements(os.path.join(facts, "elements.tsv"))
        self.symbols = {e["symbol"]: z for z, e in self.elements.items()}
        self.isotopes = load_isotopes(os.path.join(facts, "isotopes.tsv"))
        self.compounds = load_compounds(os.path.join(facts, "compounds.tsv"), self.symbols)
        self.notes = load_notes(os.path.join(text, "element-notes.tsv"))
        self.allotropes = load_allotropes(os.path.join(text, "allotropes.tsv"))
        self._biographies = None

    def glossary(self, name):
        """The glossary page name if the page is there, else None."""
        if name in FIXED_GLOSSARY or os.path.exists(os.path.join(self.static, "glossary", name + ".htm")):
            return name
        return None

    def glossary_link(self, text, names, prefix):
        """Links text to the first glossary page of names that exists; plain text otherwise."""
        for name in names:
            if self.glossary(name):
                return '<a href="%sglossary/%s.htm">%s</a>' % (prefix, name, text)
        return text

    def static_pages(self, folder):
        """(path from the data folder root, title) of the static pages in folder, by title."""
        found = []
        where = os.path.join(self.static, folder)
        if not os.path.isdir(where):
            return found
        for name in sorted(os.listdir(where)):
            if not name.endswith(".htm"):
                continue
            with open(os.path.join(where, name), encoding="utf-8") as f:
                m = re.search(r"<title>(.*?)</title>", f.read(), re.S | re.I)
            title = html.unescape(re.sub(r"\s+", " ", m.group(1)).strip()) if m else ""
            found.append(("%s/%s" % (folder, name), title or name[:-4]))
        found.sort(key=lambda item: (sort_text(item[1]), item[0]))
        return found

    def biography(self, person):
        """The biography page of a discoverer, matched by the page's title, or None.

        Middle initials are left out on both sides, so "Glenn T. Seaborg" finds "Glenn Seaborg"."""
        if self._biographies is None:
            self._biographies = {}
            for href, title in self.static_pages("biography"):
                self._biographies.setdefault(person_key(title), href)
        return self._biographies.get(person_key(person))

    def person_link(self, person, prefix):
        """A discoverer's name, linked to a biography if there is one, else to the list by discoverer."""
        bio = self.biography(person)
        if bio:
            return '<a href="%s%s">%s</a>' % (prefix, attr(bio), esc(person))
        return '<a href="%sidx_bydiscoverer.htm#%s">%s</a>' % (prefix, discoverer_anchor(person), esc(person))

    def element_link(self, z, prefix, text=None):
        return '<a href="%selements/%d.htm">%s</a>' % (prefix, z, esc(text or self.elements[z]["name"]))


# ---------------------------------------------------------------- element pages

# Rows of the facts table: (field, label, unit, glossary candidates).
FACT_GROUPS = [
    ("Atom", [
        ("atomic_weight", "Atomic weight", "", ["atomicweight"]),
        ("neutrons", "Neutrons", "", ["neutron"]),
        ("electronegativity", "Electronegativity (Pauling)", "", ["electronegativity"]),
    ]),
    ("Physical properties", [
        ("melting_K", "Melting point", "K", ["meltingpoint"]),
        ("boiling_K", "Boiling point", "K", ["boilingpoint"]),
        ("density_g_cm3", "Density", "g/cm³", ["density"]),
        ("crystal_structure", "Crystal structure", "", ["crystalstructure"]),
        ("fusion_kJ_mol", "Enthalpy of fusion", "kJ/mol", ["fusion"]),
        ("vaporisation_kJ_mol", "Enthalpy of vaporisation", "kJ/mol", ["vaporisation"]),
        ("heat_capacity_J_mol_K", "Molar heat capacity", "J/(mol·K)", ["heatcapacity"]),
        ("thermal_conductivity_W_m_K", "Thermal conductivity", "W/(m·K)", ["thermalconductivity"]),
        ("thermal_expansion_um_m_K", "Thermal expansion", "µm/(m·K)", ["thermalexpansion"]),
    ]),
    ("Atomic radius", [
        ("radius_empirical_pm", "Empirical radius", "pm", ["atomicradius"]),
        ("radius_calculated_pm", "Calculated radius", "pm", []),
        ("radius_covalent_pm", "Covalent radius", "pm", ["covalentradius"]),
        ("radius_vdw_pm", "Van der Waals radius", "pm", ["vdwradius"]),
    ]),
]


def fact_value(e, field, unit):
    value = e[field]
    if value == "":
        return "unknown"
    if field in ("melting_K", "boiling_K"):
        return "%s K (%s °C)" % (value, kelvin_to_celsius(value))
    text = esc(value)
    return "%s %s" % (text, unit) if unit else text


def fact_compare(field):
    links = []
    if field in DM_OF_FIELD:
        links.append('<a href="dm:%s">colour the table</a>' % DM_OF_FIELD[field])
    if field in LIST_OF_FIELD:
        links.append('<a href="../%s">sorted list</a>' % LIST_OF_FIELD[field])
    return " | ".join(links) if links else "&nbsp;"


def element_page(site, z):
    e = site.elements[z]
    p = "../"
    cat = e["category"]
    cat_name, _rgb, cat_page = CATEGORIES[cat]
    out = []
    out.append("<h1>%s</h1>" % esc(e["name"]))

    # The tile and the short facts beside it.
    out.append(TABLE + ">")
    out.append("<tr>")
    out.append('<td bgcolor="%s" align="center" valign="middle" width="90">'
               '<span style="font-size: 9pt;">%d</span><br>'
               '<span style="font-size: 24pt; font-weight: bold;">%s</span><br>%s</td>'
               % (colour(cat), z, esc(e["symbol"]), esc(e["name"])))
    quick = [
        ("Atomic number", str(z), ["atomicnumber"]),
        ("Symbol", esc(e["symbol"]), ["symbol"]),
        ("Category", '<a href="../glossary/%s.htm">%s</a>' % (cat_page, cat_name), ["category"]),
        ("Atomic weight", esc(e["atomic_weight"]) or "unknown", ["atomicweight"]),
        ("Electron shells", shells_text(e["shells"]) if e["shells"] else "unknown",
         ["shell", "electronconfig"]),
    ]
    out.append('<td valign="top"><table border="0" cellpadding="2" cellspacing="0">')
    for label, value, names in quick:
        out.append('<tr><td class="label">%s</td><td>%s</td></tr>' % (site.glossary_link(label, names, p), value))
    out.append("</table></td>")
    out.append("</tr>")
    out.append("</table>")

    if z in site.notes:
        out.append("<p>%s</p>" % rich(site.notes[z]))

    # Pages about this element's isotopes, compounds and allotropes.
    more = []
    if z in site.isotopes:
        more.append('<a href="../isotope/%d.htm">Isotopes</a> (%d)' % (z, len(site.isotopes[z])))
    if z in site.compounds:
        more.append('<a href="../compound/%d.htm">Compounds</a> (%d)' % (z, len(site.compounds[z])))
    if z in site.allotropes:
        more.append('<a href="../allotrope/%d.htm">Allotropes</a> (%d)' % (z, len(site.allotropes[z])))
    if more:
        out.append('<p><b>More about %s:</b> %s</p>' % (esc(lower_name(e)), " | ".join(more)))

    out.append(show_in_program(e))

    # Every fact the tables hold.
    out.append("<h2>Facts</h2>")
    out.append(TABLE + ' class="facts">')
    for group, rows in FACT_GROUPS:
        out.append('<tr><th colspan="3">%s</th></tr>' % group)
        for field, label, unit, names in rows:
            out.append('<tr><td class="label">%s</td><td>%s</td><td class="small">%s</td></tr>'
                       % (site.glossary_link(label, names, p), fact_value(e, field, unit), fact_compare(field)))
    out.append("</table>")
    out.append('<p class="small">%s: 0 K is absolute zero and 0 °C is 273.15 K.</p>'
               % site.glossary_link("Temperatures in kelvin", ["kelvin"], p))

    # Ionisation energies.
    out.append("<h2>%s</h2>" % site.glossary_link("Ionisation energies", ["ionisation"], p))
    ies = [e["ie%d" % i] for i in range(1, 11)]
    known = [i for i, v in enumerate(ies) if v]
    if not known:
        out.append("<p>No ionisation energies of %s are known.</p>" % esc(lower_name(e)))
    else:
        last = known[-1]
        out.append(TABLE + ">")
        out.append("<tr><th>Electron removed</th><th>Energy (kJ/mol)</th></tr>")
        for i in range(last + 1):
            out.append('<tr><td>%s</td><td align="right">%s</td></tr>' % (ORDINALS[i], esc(ies[i]) or "unknown"))
        out.append("</table>")
        if last < 9:
            out.append('<p class="small">Higher ionisation energies are unknown.</p>')

    # Discovery.
    out.append("<h2>Discovery</h2>")
    year = e["discovery_year"]
    names = e["discoverer_list"]
    who = ", ".join(site.person_link(n, p) for n in names)
    if not who:
        who = "Nobody is credited with its discovery" if year == "0" else "unknown"
    out.append(TABLE + ' class="facts">')
    when = year_text(e)
    out.append('<tr><td class="label">Discovered</td><td>%s</td></tr>' % esc(when[:1].upper() + when[1:]))
    out.append('<tr><td class="label">Discovered by</td><td>%s</td></tr>' % who)
    out.append("</table>")
    out.append('<p class="small">See also the lists <a href="../idx_bydate.htm">by date of discovery</a> and '
               '<a href="../idx_bydiscoverer.htm">by discoverer</a>.</p>')

    out.append(prev_next(site, z, p))
    return page("%s (%s)" % (e["name"], e["symbol"]), "\n".join(out), p)


def show_in_program(e):
    z = e["z"]
    items = [
        '<a href="electron:%d">Shell model</a> of the %s atom' % (z, esc(lower_name(e))),
        '<a href="atomicradius:%d">Compare its radius</a> with other atoms' % z,
    ]
    if any(e["ie%d" % i] for i in range(1, 11)):
        items.append('<a href="ion:%d">Chart of its ionisation energies</a>' % z)
    items.append('<a href="flash:%d">Make its tile blink</a> in the periodic table' % z)
    for field, what in (("melting_K", "melts"), ("boiling_K", "boils")):
        if e[field]:
            t = rounded_kelvin(e[field])
            if 0 <= t <= MAX_TEMPERATURE:
                items.append('<a href="temp:%d">The table at %d K</a>, where %s %s'
                             % (t, t, esc(lower_name(e)), what))
    modes = " | ".join('<a href="dm:%s">%s</a>' % (code, label) for code, label, _f in DISPLAY_MODES)
    items.append("Colour the table by %s | <a href=\"dm:00\">categories</a>" % modes)
    rows = "\n".join('<tr><td class="seealso">%s</td></tr>' % item for item in items)
    return ('<table class="seealso" border="1" cellpadding="3" cellspacing="0" width="98%%">\n'
            '<tr><th>Show in the program</th></tr>\n%s\n</table>' % rows)


def prev_next(site, z, prefix):
    cells = []
    if z > 1:
        cells.append("&lt;&lt; %s" % site.element_link(z - 1, prefix, "%d %s" % (z - 1, site.elements[z - 1]["name"])))
    cells.append('<a href="%sidx_tableview.htm">Periodic table</a>' % prefix)
    if z < ELEMENT_COUNT:
        cells.append("%s &gt;&gt;" % site.element_link(z + 1, prefix, "%d %s" % (z + 1, site.elements[z + 1]["name"])))
    return '<p class="small">%s</p>' % " | ".join(cells)


def person_key(name):
    words = [w for w in name.split() if not re.fullmatch(r"[A-Z]\.", w)]
    return sort_text(" ".join(words))[0]


def discoverer_anchor(name):
    folded = sort_text(name)[0]
    return "d_" + re.sub(r"[^a-z0-9]+", "_", folded).strip("_")


def element_heading(site, z, what):
    e = site.elements[z]
    return ("<h1>%s of %s</h1>\n" % (what, esc(lower_name(e))) +
            '<p class="small">Back to %s (%s, atomic number %d)</p>'
            % (site.element_link(z, "../"), esc(e["symbol"]), z))


# ---------------------------------------------------------------- isotopes, compounds, allotropes

HALF_LIFE_NOTE = ("Units of half-life: y year, d day, h hour, min minute, s second, "
                  "ms millisecond, µs microsecond, ns nanosecond.")
STABLE_COLOUR = "#e2f2d8"
ABUNDANT_COLOUR = "#b9e0a5"


def half_life_html(text):
    m = HALF_LIFE_RE.match(text)
    number = m.group(1) + ("e" + m.group(2) if m.group(2) else "")
    return "%s %s" % (scientific(number), m.group(3))


def isotope_page(site, z):
    e = site.elements[z]
    rows = site.isotopes[z]
    stable = sum(1 for r in rows if r["stable"])
    abundances = [decimal(r["abundance"]) for r in rows if r["abundance"]]
    top = max(abundances) if abundances else None
    name = esc(lower_name(e))
    out = [element_heading(site, z, "Isotopes")]
    intro = "The program lists %d %s of %s" % (
        len(rows), site.glossary_link("isotope" if len(rows) == 1 else "isotopes", ["isotope"], "../"), name)
    if stable == 0:
        intro += ", and none of them is stable."
    elif stable == len(rows):
        intro += ", all of them stable."
    else:
        intro += ", %d of them stable." % stable
    out.append("<p>%s The abundance is the share of each isotope among the %s atoms found in nature, in "
               "percent of atoms; a blank cell means that the table gives no natural abundance for it.</p>"
               % (intro, name))
    out.append(TABLE + ">")
    out.append("<tr><th>Mass number</th><th>Nuclide</th><th>Neutrons</th><th>Abundance (%%)</th><th>%s</th></tr>"
               % site.glossary_link("Half-life", ["halflife"], "../"))
    for r in rows:
        most = top is not None and r["abundance"] and decimal(r["abundance"]) == top and top > 0
        if r["stable"]:
            life = "stable"
        elif r["half_life"]:
            life = half_life_html(r["half_life"])
        else:
            life = "unknown"
        abundance = esc(r["abundance"])
        if most:
            abundance = "<b>%s</b> (most abundant)" % abundance
        bg = ' bgcolor="%s"' % ABUNDANT_COLOUR if most else (' bgcolor="%s"' % STABLE_COLOUR if r["stable"] else "")
        out.append('<tr%s><td align="right">%d</td><td><sup>%d</sup>%s</td><td align="right">%d</td>'
                   '<td align="right">%s</td><td>%s</td></tr>'
                   % (bg, r["a"], r["a"], esc(e["symbol"]), r["a"] - z, abundance or "&nbsp;", life))
    out.append("</table>")
    out.append('<p class="small"><span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> stable isotope '
               '&nbsp; <span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> most abundant isotope. %s</p>'
               % (STABLE_COLOUR, ABUNDANT_COLOUR, HALF_LIFE_NOTE))
    return page("Isotopes of %s" % lower_name(e), "\n".join(out), "../")


def compound_page(site, z):
    e = site.elements[z]
    rows = site.compounds[z]
    out = [element_heading(site, z, "Compounds")]
    out.append("<p>Some %s that contain %s, with their formulas. The last column links to the "
               "pages of the other elements in each compound.</p>"
               % (site.glossary_link("compounds", ["compound"], "../"), esc(lower_name(e))))
    out.append(TABLE + ">")
    out.append("<tr><th>Formula</th><th>Name</th><th>Other elements</th></tr>")
    for r in rows:
        others = [site.symbols[s] for s in formula_symbols(r["formula"]) if site.symbols[s] != z]
        links = ", ".join(site.element_link(o, "../") for o in others) or "&nbsp;"
        out.append("<tr><td>%s</td><td>%s</td><td>%s</td></tr>" % (formula_html(r["formula"]), esc(r["name"]), links))
    out.append("</table>")
    return page("Compounds of %s" % lower_name(e), "\n".join(out), "../")


def allotrope_page(site, z):
    e = site.elements[z]
    rows = site.allotropes[z]
    names = [esc(r["name"]) for r in rows]
    listed = names[0] if len(names) == 1 else "%s and %s" % (", ".join(names[:-1]), names[-1])
    out = [element_heading(site, z, "Allotropes")]
    word = site.glossary_link("allotropes", ["allotrope"], "../")
    if len(rows) == 1:
        intro = ("The atoms of %s can be arranged in more than one way; the form described here is %s."
                 % (esc(lower_name(e)), listed))
    else:
        intro = ("The atoms of %s can be arranged in more than one way, and each arrangement is a distinct form "
                 "of the element with properties of its own. This page describes %s of these %s: %s."
                 % (esc(lower_name(e)), count_word(len(rows)), word, listed))
    out.append("<p>%s</p>" % intro)
    for i, r in enumerate(rows, start=1):
        heading = r["name"][:1].upper() + r["name"][1:] if r["name"][:1].isascii() else r["name"]
        out.append('<h2><a name="a%d"></a>%s</h2>' % (i, esc(heading)))
        out.append("<p>%s</p>" % rich(r["description"]))
    return page("Allotropes of %s" % lower_name(e), "\n".join(out), "../")


# ---------------------------------------------------------------- sorted lists

def list_table(site, entries, value_header):
    """entries: (z, value html) in display order."""
    out = [TABLE + ">", "<tr><th>#</th><th>Element</th><th>Symbol</th><th>Atomic number</th><th>%s</th></tr>"
           % value_header]
    for rank, (z, value) in enumerate(entries, start=1):
        e = site.elements[z]
        out.append('<tr><td align="right">%d</td><td>%s</td><td bgcolor="%s" align="center"><b>%s</b></td>'
                   '<td align="right">%d</td><td align="right">%s</td></tr>'
                   % (rank, site.element_link(z, ""), colour(e["category"]), esc(e["symbol"]), z, value))
    out.append("</table>")
    return "\n".join(out)


def not_known(site, zs, what):
    if not zs:
        return "<p>The %s of every element is known.</p>" % what
    links = ", ".join(site.element_link(z, "") for z in zs)
    return '<h2><a name="unknown"></a>Not known</h2>\n<p>The %s of these %d elements is not known: %s.</p>' % (
        what, len(zs), links)


def numeric_list_page(site, field, title, what, unit, intro):
    known = [z for z in site.elements if site.elements[z][field]]
    unknown = [z for z in site.elements if not site.elements[z][field]]
    known.sort(key=lambda z: (decimal(site.elements[z][field]), z))
    entries = []
    for z in known:
        value = site.elements[z][field]
        if field in ("melting_K", "boiling_K"):
            entries.append((z, "%s K (%s °C)" % (esc(value), kelvin_to_celsius(value))))
        else:
            entries.append((z, "%s %s" % (esc(value), unit)))
    out = ["<h1>%s</h1>" % esc(title), "<p>%s</p>" % intro]
    try_links = []
    if field in DM_OF_FIELD:
        try_links.append('<a href="dm:%s">Colour the periodic table by %s</a>' % (
            DM_OF_FIELD[field], dict((f, l) for _c, l, f in DISPLAY_MODES)[field]))
    if unknown:
        try_links.append('<a href="#unknown">Elements whose %s is not known</a>' % what)
    if try_links:
        out.append('<p class="try">%s</p>' % " | ".join(try_links))
    out.append(list_table(site, entries, "%s%s" % (what[0].upper() + what[1:], " (%s)" % unit if unit else "")))
    out.append(not_known(site, unknown, what))
    return page(title, "\n".join(out), "")


def by_number_page(site):
    entries = [(z, esc(site.elements[z]["atomic_weight"]) or "unknown") for z in sorted(site.elements)]
    out = ["<h1>Elements by atomic number</h1>",
           "<p>All %d elements in order of atomic number, the number of protons in the nucleus. The colour of "
           "each symbol is the colour of its category in the periodic table; the last column gives the atomic "
           "weight.</p>" % ELEMENT_COUNT]
    out.append(list_table(site, entries, "Atomic weight"))
    return page("Elements by atomic number", "\n".join(out), "")


def by_name_page(site):
    order = sorted(site.elements, key=lambda z: sort_text(site.elements[z]["name"]))
    entries = [(z, esc(site.elements[z]["atomic_weight"]) or "unknown") for z in order]
    out = ["<h1>Elements by name</h1>",
           "<p>All %d elements in alphabetical order of their English names.</p>" % ELEMENT_COUNT]
    out.append(list_table(site, entries, "Atomic weight"))
    return page("Elements by name", "\n".join(out), "")


def by_date_page(site):
    dated = [z for z in site.elements if site.elements[z]["discovery_year"] != ""]
    unknown = [z for z in site.elements if site.elements[z]["discovery_year"] == ""]
    dated.sort(key=lambda z: (int(site.elements[z]["discovery_year"]), z))
    out = ["<h1>Elements by date of discovery</h1>",
           "<p>The elements in the order in which they were discovered. Those known since antiquity come first; "
           "nobody knows who first found them. Where several elements were found in the same year they are "
           "listed by atomic number.</p>"]
    out.append(TABLE + ">")
    out.append("<tr><th>Year</th><th>Element</th><th>Symbol</th><th>Discovered by</th></tr>")
    for z in dated:
        e = site.elements[z]
        who = "; ".join('<a href="idx_bydiscoverer.htm#%s">%s</a>' % (discoverer_anchor(n), esc(n))
                        for n in e["discoverer_list"]) or "&nbsp;"
        out.append('<tr><td>%s</td><td>%s</td><td bgcolor="%s" align="center"><b>%s</b></td><td>%s</td></tr>'
                   % ("antiquity" if e["discovery_year"] == "0" else esc(e["discovery_year"]),
                      site.element_link(z, ""), colour(e["category"]), esc(e["symbol"]), who))
    out.append("</table>")
    out.append(not_known(site, unknown, "year of discovery"))
    return page("Elements by date of discovery", "\n".join(out), "")


def by_discoverer_page(site):
    groups = {}
    for z, e in site.elements.items():
        for name in e["discoverer_list"]:
            groups.setdefault(name, []).append(z)
    anchors = {}
    for name in groups:
        anchor = discoverer_anchor(name)
        if anchor in anchors and anchors[anchor] != name:
            raise TableError("discoverers %r and %r would share an anchor" % (anchors[anchor], name))
        anchors[anchor] = name
    order = sorted(groups, key=sort_text)
    out = ["<h1>Elements by discoverer</h1>",
           "<p>The people, laboratories and institutes credited with discovering elements, in alphabetical "
           "order of the name as it is usually written (first name first). An element found by a team appears "
           "under every member named. Elements known since antiquity have no discoverer and are listed at the "
           "end.</p>"]
    out.append(TABLE + ">")
    out.append("<tr><th>Discoverer</th><th>Elements</th></tr>")
    for name in order:
        zs = sorted(groups[name], key=lambda z: (int(site.elements[z]["discovery_year"] or 0), z))
        items = ", ".join("%s (%s)" % (site.element_link(z, ""), year_text(site.elements[z])) for z in zs)
        bio = site.biography(name)
        person = esc(name) + (' (<a href="%s">biography</a>)' % attr(bio) if bio else "")
        out.append('<tr><td valign="top"><a name="%s"></a>%s</td><td>%s</td></tr>'
                   % (discoverer_anchor(name), person, items))
    out.append("</table>")
    unknown = [z for z in site.elements if not site.elements[z]["discoverer_list"]]
    out.append(not_known(site, unknown, "discoverer"))
    return page("Elements by discoverer", "\n".join(out), "")


# ---------------------------------------------------------------- start page and table view

FAVOURITES = [
    (1, "the lightest element and the most common one in the universe"),
    (6, "the element that all known life is built on"),
    (26, "the metal of steel and of the Earth's core"),
    (79, "a soft yellow metal that hardly ever tarnishes"),
    (80, "a metal that is liquid at room temperature"),
    (92, "the heaviest element found in nature in quantity"),
]


def main_page(site):
    out = ["<h1>Periodic Table</h1>"]
    out.append("<p>Welcome to the periodic table of the elements. The table of all %d known elements fills "
               "the left of the window, and this side shows pages about them. Click an element's tile to read "
               "its page: its facts and figures, how and when it was found, and links to its isotopes and "
               "compounds.</p>" % ELEMENT_COUNT)
    out.append("<p>The table can be coloured by a property such as melting point or density, so that the trends "
               "along the periods and down the groups stand out. A temperature view shows which elements are "
               "solid, liquid or gas at any temperature from absolute zero up to %d K, and charts set a "
               "property of many elements side by side.</p>" % MAX_TEMPERATURE)
    out.append("<p>For a single element the program draws the electrons in their shells, compares the size of "
               "its atom with other atoms, and charts the energy needed to remove its electrons one after "
               "another. Every element page has a box called \"Show in the program\" with links that open "
               "these views.</p>")
    out.append('<p class="try">Try it: <a href="temp:298">show the table at room temperature (298 K)</a> | '
               '<a href="dm:01">colour the table by melting point</a> | '
               '<a href="dm:05">colour it by density</a> | '
               '<a href="dm:00">back to the usual colours</a></p>')

    out.append("<h2>Favourite elements</h2>")
    out.append("<ul>")
    for z, why in FAVOURITES:
        out.append('<li>%s (%s): %s <span class="small">(<a href="flash:%d">find it in the table</a>)</span></li>'
                   % (site.element_link(z, ""), esc(site.elements[z]["symbol"]), why, z))
    out.append("</ul>")

    out.append("<h2>Lists of the elements</h2>")
    lists = [
        ("idx_tableview.htm", "The periodic table as a page"),
        ("idx_byan.htm", "by atomic number"),
        ("idx_byname.htm", "by name"),
        ("idx_bydate.htm", "by date of discovery"),
        ("idx_bydiscoverer.htm", "by discoverer"),
        ("idx_bymp.htm", "by melting point"),
        ("idx_bybp.htm", "by boiling point"),
        ("idx_bydensity.htm", "by density"),
        ("idx_byar.htm", "by atomic radius"),
        ("idx_bybh.htm", "by molar heat capacity"),
    ]
    out.append(TABLE + ' width="98%">')
    for i in range(0, len(lists), 2):
        cells = "".join('<td width="50%%"><a href="%s">%s</a></td>' % (href, esc(
            text if href == "idx_tableview.htm" else "Elements " + text))
            for href, text in lists[i:i + 2])
        out.append("<tr>%s</tr>" % cells)
    out.append("</table>")

    out.append("<h2>Reference</h2>")
    out.append("<ul>")
    out.append('<li><a href="idx_glossary.htm">Glossary</a>: short explanations of the terms used on these '
               'pages, from alkali metals to transactinides.</li>')
    out.append('<li><a href="idx_biog.htm">Biographies</a> of scientists who discovered elements or shaped '
               'the periodic table.</li>')
    out.append("</ul>")
    documents = site.static_pages("document")
    if documents:
        out.append("<h2>Documents</h2>")
        out.append("<ul>")
        for href, title in documents:
            out.append('<li><a href="%s">%s</a></li>' % (attr(href), esc(title)))
        out.append("</ul>")
    out.append('<p class="small">The categories of the table: %s.</p>' % ", ".join(
        '<a href="glossary/%s.htm">%s</a>' % (page_name, esc(name))
        for name, _rgb, page_name in (CATEGORIES[c] for c in sorted(CATEGORIES))))
    return page("Periodic Table", "\n".join(out), "")


def table_cell(site, z):
    e = site.elements[z]
    return ('<td bgcolor="%s" align="center" width="5%%" style="white-space: nowrap;"><span style="font-size: 7pt;">%d</span><br>'
            '<a href="elements/%d.htm" style="color: #000000;"><b>%s</b></a></td>'
            % (colour(e["category"]), z, z, esc(e["symbol"])))


EMPTY_CELL = "<td>&nbsp;</td>"


def table_view_page(site):
    group = site.glossary_link("groups", ["group"], "")
    period = site.glossary_link("periods", ["period"], "")
    out = ["<h1>The periodic table</h1>",
           "<p>Each tile gives the atomic number and the symbol; click the symbol to open the element's page. "
           "The columns are the %s 1 to 18 and the rows are the %s 1 to 7. Lanthanum and actinium stand in "
           "group 3, and the elements that follow each of them, cerium to lutetium and thorium to lawrencium, "
           "are shown in two rows of their own below the table.</p>" % (group, period)]
    out.append('<table border="1" cellpadding="3" cellspacing="0" width="98%">')
    out.append("<tr><th>&nbsp;</th>%s</tr>" % "".join('<th align="center">%d</th>' % g for g in range(1, 19)))
    where = {pos: z for z, pos in TABLE_POSITIONS.items()}
    for row in range(1, 8):
        cells = ['<th align="center">%d</th>' % row]
        for col in range(1, 19):
            cells.append(table_cell(site, where[(row, col)]) if (row, col) in where else EMPTY_CELL)
        out.append("<tr>%s</tr>" % "".join(cells))
    out.append('<tr><td colspan="19">&nbsp;</td></tr>')
    for label, first in (("Lanthanides", 58), ("Actinides", 90)):
        cells = ['<th colspan="4" align="right">%s</th>' % label]
        cells += [table_cell(site, z) for z in range(first, first + 14)]
        cells.append(EMPTY_CELL)
        out.append("<tr>%s</tr>" % "".join(cells))
    out.append("</table>")

    out.append("<h2>Categories</h2>")
    out.append(TABLE + ">")
    for c in sorted(CATEGORIES):
        name, _rgb, page_name = CATEGORIES[c]
        count = len(CATEGORY_MEMBERS[c])
        out.append('<tr><td bgcolor="%s" width="40">&nbsp;</td><td><a href="glossary/%s.htm">%s</a></td>'
                   '<td align="right">%d elements</td></tr>' % (colour(c), page_name, esc(name), count))
    out.append("</table>")
    out.append('<p class="try"><a href="dm:00">Show the categories in the program\'s table</a></p>')
    return page("The periodic table", "\n".join(out), "")


# ---------------------------------------------------------------- writing

GENERATED_DIRS = ("elements", "isotope", "compound", "allotrope")


def build(site):
    """Returns {relative path: page text} for every generated page."""
    pages = {}
    for z in sorted(site.elements):
        pages["elements/%d.htm" % z] = element_page(site, z)
    for z in sorted(site.isotopes):
        pages["isotope/%d.htm" % z] = isotope_page(site, z)
    for z in sorted(site.compounds):
        pages["compound/%d.htm" % z] = compound_page(site, z)
    for z in sorted(site.allotropes):
        pages["allotrope/%d.htm" % z] = allotrope_page(site, z)
    pages["idx_byan.htm"] = by_number_page(site)
    pages["idx_byname.htm"] = by_name_page(site)
    pages["idx_bydate.htm"] = by_date_page(site)
    pages["idx_bydiscoverer.htm"] = by_discoverer_page(site)
    pages["idx_bymp.htm"] = numeric_list_page(
        site, "melting_K", "Elements by melting point", "melting point", "",
        "The elements from the lowest melting point to the highest, in kelvin and in degrees Celsius.")
    pages["idx_bybp.htm"] = numeric_list_page(
        site, "boiling_K", "Elements by boiling point", "boiling point", "",
        "The elements from the lowest boiling point to the highest, in kelvin and in degrees Celsius.")
    pages["idx_byar.htm"] = numeric_list_page(
        site, "radius_empirical_pm", "Elements by atomic radius", "atomic radius", "pm",
        "The elements from the smallest atom to the largest, by empirical atomic radius in picometres "
        "(1 pm is a millionth of a millionth of a metre).")
    pages["idx_bydensity.htm"] = numeric_list_page(
        site, "density_g_cm3", "Elements by density", "density", "g/cm³",
        "The elements from the lightest to the densest, in grams per cubic centimetre. Gases are far less "
        "dense than solids, so they gather at the top of the list.")
    pages["idx_bybh.htm"] = numeric_list_page(
        site, "heat_capacity_J_mol_K", "Elements by molar heat capacity", "molar heat capacity", "J/(mol·K)",
        "The elements by the heat needed to warm one mole of them by one kelvin, from the least to the most.")
    pages["idx_main.htm"] = main_page(site)
    pages["idx_tableview.htm"] = table_view_page(site)
    return pages


def write_pages(pages, data_out):
    for rel in sorted(pages):
        path = os.path.join(data_out, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = pages[rel].encode("utf-8")
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "wb") as f:
            f.write(data)
    # Drop numbered pages left over from an earlier run with other tables.
    for d in GENERATED_DIRS:
        folder = os.path.join(data_out, d)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if re.fullmatch(r"[0-9]+\.htm", name) and "%s/%s" % (d, name) not in pages:
                os.remove(os.path.join(folder, name))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--repo", required=True, help="the source tree (holds data/facts and data/text)")
    ap.add_argument("--out", required=True, help="the folder that holds the data folder")
    a = ap.parse_args()
    try:
        site = Site(a.repo)
        pages = build(site)
    except TableError as e:
        sys.exit("gen_pages: %s" % e)
    write_pages(pages, os.path.join(a.out, "data"))
    print("gen_pages: wrote %d pages" % len(pages))


if __name__ == "__main__":
    main()
