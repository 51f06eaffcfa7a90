#!/usr/bin/python3
"""Build the element fact tables from Debian-packaged data.

    /usr/bin/python3 tools/extract/extract_facts.py --out data/facts \
        [--pymatgen-root DIR] [--report]

writes elements.tsv, isotopes.tsv and compounds.tsv into --out.  Running it
again on the same packages gives byte-identical files.  The program's build
reads only the committed tables, never these packages.

Needed Debian packages: kalzium-data, libelemental-dev, g++, pkg-config,
python3-periodictable, and python3-pymatgen (fetched with `apt-get download`
and unpacked in a temporary folder when it is not installed; --pymatgen-root
may point at an already unpacked copy).

Which source is used for which column, and every place where a source was
overruled, is set out in the tables below and in data/facts/README.md.
"""

import argparse
import math
import os
import re
import sys
from decimal import Decimal

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sources  # noqa: E402
from compounds_list import COMPOUNDS  # noqa: E402
from discoverers import DISCOVERERS, DISCOVERY_YEAR_FIXES  # noqa: E402
from superheavy_isotopes import FIRST_Z as NUBASE_FIRST_Z  # noqa: E402
from superheavy_isotopes import LAST_Z as NUBASE_LAST_Z  # noqa: E402
from superheavy_isotopes import superheavy_rows  # noqa: E402
from nubase_isotopes import LAST_Z as NUBASE_LAST_Z_LIGHT  # noqa: E402
from nubase_isotopes import nubase_rows  # noqa: E402

EV_TO_KJ_MOL = 96.485332

COLUMNS = [
    "Z", "symbol", "name", "atomic_weight", "shells", "neutrons",
    "melting_K", "boiling_K", "radius_empirical_pm", "radius_calculated_pm",
    "radius_covalent_pm", "radius_vdw_pm", "density_g_cm3", "fusion_kJ_mol",
    "vaporisation_kJ_mol", "heat_capacity_J_mol_K",
    "thermal_conductivity_W_m_K", "thermal_expansion_um_m_K",
    "electronegativity", "crystal_structure", "discovery_year",
    "discoverers",
] + ["ie%d" % i for i in range(1, 11)] + [
    "configuration", "block", "oxidation_states", "electron_affinity_kJ_mol",
]

# Elements whose standard state is a diatomic molecule.  libelemental's
# enthalpies of fusion and vaporisation for them are per mole of molecules
# (H2, N2, ...); they are halved so that every element's heat figures are
# per mole of atoms, like its per-gram heat capacity times the atomic weight.
DIATOMIC = {1, 7, 8, 9, 17, 35, 53}

# ---------------------------------------------------------------------------
# Cross-check decisions.  Each entry: Z -> (value, source, reason).  The
# default source of a column is named where the column is built.

MELTING_FIXES = {
    # libelemental has no value (carbon sublimes at ordinary pressure);
    # elements.xml gives the sublimation temperature.
    6: (3825, "elements.xml", "libelemental has none; carbon sublimes"),
    # libelemental and pymatgen give 2115 K, an old figure; current
    # references give 2023 K (1750 C), nearest is elements.xml.
    90: (2028, "elements.xml", "libelemental/pymatgen 2115 K is outdated"),
}

BOILING_FIXES = {
    # libelemental 2170, elements.xml 2078, pymatgen 2143; current
    # references give about 2118 K, nearest is pymatgen.
    56: (2143, "pymatgen", "libelemental 2170 K is high"),
    # Only elements.xml has a figure; it agrees with current estimates.
    98: (1743, "elements.xml", "libelemental has none"),
}
# elements.xml's berkelium boiling point (983 K) lies below berkelium's
# melting point (1259 K) and is not used.

DENSITY_FIXES = {
    # libelemental 13.25 is the high-temperature beta form; pymatgen's 14.78
    # is the alpha form stable at room temperature.
    97: (14.78, "pymatgen", "libelemental gives the beta-form density"),
}

CONDUCTIVITY_FIXES = {
    # pymatgen is the default; where it differs from current references by
    # more than a few per cent, libelemental agrees with them.
    4: "libelemental",   # Be: 200 (pymatgen 190)
    31: "libelemental",  # Ga: 40.6 (pymatgen 29)
    61: "libelemental",  # Pm: 17.9 (pymatgen 15)
}

# libelemental's enthalpy of vaporisation for iridium (231.8 kJ/mol) repeats
# indium's figure; current references give about 563 kJ/mol.  No other
# source has one, so it stays unknown.
VAPORISATION_REJECT = {77}

# pymatgen's ionisation energies for meitnerium and darmstadtium start at
# 50 and 65 eV with gaps after them: the list is misaligned, so unused.
IE_REJECT = {109, 110}

# Values where every source here is wrong or out of date, each checked
# against a second source (named in data/facts/README.md):
# (Z, column) -> (value, reason).  An empty value means "not known".
REFERENCE_FIXES = {
    (32, "atomic_weight"): ("72.63", "IUPAC standard atomic weight 72.630(8); elements.xml 72.64 is the 2007 value"),
    (34, "atomic_weight"): ("78.971", "IUPAC standard atomic weight 78.971(8); elements.xml 78.96 is the 2007 value"),
    (103, "atomic_weight"): ("266", "longest-lived isotope lawrencium-266 (22 h in NUBASE2020); elements.xml 262"),
    # NUBASE2020 gives a few atoms of Mt-277, Ds-282 and Fl-290 longer
    # half-lives than the isotopes every printed table names; the bracket
    # keeps the number readers find in the IUPAC and RSC tables, and the
    # element page lists all of them with their half-lives.
    (109, "atomic_weight"): ("278", "mass number printed in the IUPAC and RSC tables; NUBASE2020's Mt-277 "
                                    "(9 s, few atoms) outlives Mt-278 (6 s)"),
    (110, "atomic_weight"): ("281", "mass number printed in the IUPAC and RSC tables; NUBASE2020's Ds-282 "
                                    "(4.2 min, few atoms) outlives Ds-281 (14 s)"),
    (114, "atomic_weight"): ("289", "mass number printed in the IUPAC and RSC tables; NUBASE2020's Fl-290 "
                                    "(80 s, few atoms) outlives Fl-289 (2.1 s)"),
    (43, "configuration"): ("[Kr] 4d5 5s2", "NIST ground state and pymatgen; elements.xml has [Kr] 4d6 5s1"),
    (12, "thermal_expansion_um_m_K"): ("24.8", "CRC Handbook 24.8; pymatgen 8.2 is wrong"),
    (31, "thermal_expansion_um_m_K"): ("18", "CRC Handbook 18; pymatgen 120 is wrong"),
    (17, "density_g_cm3"): ("0.003214", "gas at 0 C and 1 atm (3.214 g/L, CRC), like the other gases; "
                                        "libelemental's 1.5649 is the liquid"),
    (31, "boiling_K"): ("2673", "CRC Handbook 2673 K (2400 C); libelemental 2477 K"),
    (2, "crystal_structure"): ("hexagonal", "solid helium-4 is hexagonal close-packed; libelemental fcc"),
    (25, "crystal_structure"): ("body-centred cubic", "alpha-manganese, space group I-43m; libelemental simple cubic"),
    (32, "crystal_structure"): ("diamond cubic", "space group Fd-3m like silicon; libelemental fcc"),
    (34, "crystal_structure"): ("trigonal", "grey selenium, space group P3121; libelemental monoclinic"),
    (52, "crystal_structure"): ("trigonal", "space group P3121; libelemental rhombohedral"),
    (83, "crystal_structure"): ("rhombohedral", "space group R-3m; libelemental monoclinic"),
    (84, "crystal_structure"): ("simple cubic", "alpha-polonium, the only simple cubic element; libelemental bcc"),
    (16, "density_g_cm3"): ("2.07", "alpha (orthorhombic) sulfur, CRC Handbook 2.07; libelemental 1.96 is the beta form"),
    (77, "density_g_cm3"): ("22.56", "CRC Handbook (97th ed.) 22.56; libelemental 22.65"),
    (99, "crystal_structure"): ("face-centred cubic", "einsteinium metal is fcc (Haire and Baybarz 1979, "
                                                      "J. Phys. Colloq. 40 C4-101); libelemental has none"),
    (90, "electron_affinity_kJ_mol"): ("58.6", "measured 0.607690(60) eV, Tang et al., Phys. Rev. Lett. 123, "
                                               "203002 (2019); pymatgen 1.17 eV is an old estimate"),
    (92, "electron_affinity_kJ_mol"): ("29.8", "measured 0.309(25) eV, Ciborowski et al., J. Chem. Phys. 154, "
                                               "224307 (2021); pymatgen 0.53 eV is an old estimate"),
    (29, "oxidation_states"): ("1,2", "copper(I) is as common as copper(II) (Cu2O, CuCl; Greenwood and Earnshaw); "
                                      "pymatgen gives only +2"),
    (79, "oxidation_states"): ("1,3", "gold(I) is as common as gold(III) (Greenwood and Earnshaw); pymatgen gives "
                                      "only +3"),
    (92, "oxidation_states"): ("4,6", "uranium(IV) (UO2, UF4) is as common as uranium(VI) (Greenwood and "
                                      "Earnshaw); pymatgen gives only +6"),
    (70, "oxidation_states"): ("2,3", "ytterbium(II) compounds are common and stable (YbI2, YbCl2; Greenwood and "
                                      "Earnshaw); pymatgen gives only +3"),
    (102, "oxidation_states"): ("2,3", "+2 is nobelium's most stable state in water (Silva et al. 1967); "
                                       "pymatgen gives only +3"),
    (91, "radius_vdw_pm"): ("243", "Alvarez (2013) 243 pm, between thorium 245 and uranium 241; pymatgen 210"),
    (95, "heat_capacity_J_mol_K"): ("", "libelemental's figure gives 62.69 J/(mol K), more than twice every "
                                        "neighbour's and the Dulong-Petit value; no trustworthy second source"),
}

SHELL_ORDER = "spdfghi"


def fail(msg):
    sys.stderr.write("extract_facts: " + msg + "\n")
    sys.exit(1)


def num(x, places=None):
    """Plain decimal text for a number: no exponent, no trailing zeros."""
    if x is None:
        return ""
    x = float(x)
    if places is not None:
        x = round(x, places)
    d = Decimal(repr(x)).normalize()
    s = format(d, "f")
    if s == "-0":
        s = "0"
    return s


def to_float(text):
    if text is None or text == "":
        return None
    try:
        v = float(text)
    except ValueError:
        return None
    return v if math.isfinite(v) else None


# ---------------------------------------------------------------------------
# shells


NOBLE_CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}


def expand_config(cfg, configs_by_symbol):
    out = []
    for part in cfg.split():
        m = re.fullmatch(r"\[([A-Z][a-z]?)\]", part)
        if m:
            out.extend(expand_config(configs_by_symbol[m.group(1)],
                                     configs_by_symbol))
            continue
        m = re.fullmatch(r"(\d)([spdf])(\d+)", part)
        if not m:
            fail("cannot read configuration part %r in %r" % (part, cfg))
        out.append((int(m.group(1)), m.group(2), int(m.group(3))))
    return out


def configuration_of(z, ex):
    fix = REFERENCE_FIXES.get((z, "configuration"))
    return fix[0] if fix else ex[z]["bo:electronicConfiguration"]


def shells_of(z, ex):
    by_symbol = {ex[k]["bo:symbol"]: configuration_of(k, ex) for k in ex}
    orbitals = expand_config(configuration_of(z, ex), by_symbol)
    counts = {}
    for n, _l, e in orbitals:
        counts[n] = counts.get(n, 0) + e
    top = max(counts)
    shells = [counts.get(n, 0) for n in range(1, top + 1)]
    if sum(shells) != z:
        fail("shells of Z=%d add up to %d" % (z, sum(shells)))
    return ",".join(str(s) for s in shells)


# ---------------------------------------------------------------------------
# isotopes


# isotopes.xml's decay names, written the usual way (EC is electron capture,
# SF spontaneous fission, n a neutron, p a proton).  The file's 258
# "2betaplus" entries are alpha decays under the wrong name (californium-252:
# 96.9 %, lead-210: 1.9e-6 %, platinum-172: 94 %, all alpha branches in
# NUBASE), so they are read as alpha.  Seven isotopes list both; there the
# "2betaplus" share is the current one (bismuth-210: alpha 1.32e-4 %, where
# the "alpha" entry's 100 % belongs to the isomer 210mBi) and is kept.
DECAY_NAMES = {
    "alpha": "α", "betaminus": "β−", "betaplus": "β+", "ec": "EC",
    "2betaminus": "2β−", "2betaplus": "α", "neutron": "n", "2neutron": "2n",
    "proton": "p", "2proton": "2p", "betaminusneutron": "β−n",
    "betaminus2neutron": "β−2n", "betaminus3neutron": "β−3n",
    "betaminusalpha": "β−α", "betaminusalphaneutron": "β−αn",
    "betaminusfission": "β−SF", "betaminus3alpha": "β−3α",
    "alphabetaminus": "αβ−", "betaplus2alpha": "β+2α", "betaplus2proton": "β+2p",
    "betaplusalpha": "β+α", "betaplusproton": "β+p", "ec2proton": "EC2p",
    "ec3proton": "EC3p", "ecalpha": "ECα", "ecproton": "ECp",
}


def decay_text(decays, notes, iso):
    """"mode share" pairs, largest share first, joined by "; "; the share
    (per cent) is the leading number of isotopes.xml's likeliness text and
    is left out where the file has none."""
    parts = []
    if any(mode == "2betaplus" for mode, _l in decays):
        decays = [(mode, l) for mode, l in decays if mode != "alpha"]
    for mode, likeliness in decays:
        if mode not in DECAY_NAMES:
            fail("unknown decay mode %r of %s-%d" % (mode, iso["symbol"], iso["A"]))
        m = re.match(r"([0-9]+(?:\.[0-9]+)?)(?:·10−([0-9]+))?", likeliness or "")
        share = None
        if m:
            share = to_float(m.group(1)) * (10.0 ** -int(m.group(2)) if m.group(2) else 1)
            share = float("%.4g" % share)
        if likeliness and (share is None or m.group(0) != likeliness) and not m.group(2):
            notes.append("decay %s of %s-%d: likeliness %r read as %s"
                         % (mode, iso["symbol"], iso["A"], likeliness, share))
        parts.append((-(share or 0), DECAY_NAMES[mode], share))
    parts.sort()
    if len({name for _key, name, _share in parts}) != len(parts):
        fail("%s-%d has a decay mode twice" % (iso["symbol"], iso["A"]))
    return "; ".join(name if share is None else "%s %s" % (name, num(share))
                     for _key, name, share in parts)


def build_isotopes(raw, notes):
    """The isotope rows: NUBASE2020 for every element (nubase_isotopes.py and
    superheavy_isotopes.py), with isotopes.xml's natural abundances."""
    abundance, old_modes = {}, {}
    for iso in raw:
        key = (iso["Z"], iso["A"])
        if key in abundance:
            fail("isotope %r listed twice" % (key,))
        value = iso["abundance"]
        if value is not None and to_float(value) is None:
            notes.append("abundance %r of %s-%d unreadable, left empty" % (value, iso["symbol"], iso["A"]))
            value = None
        abundance[key] = num(to_float(value)) if value else ""
        modes = decay_text(iso["decays"], notes, iso) if iso["decays"] else ""
        old_modes[key] = [(part.split(" ")[0], to_float(part.split(" ")[1]) if " " in part else None)
                          for part in modes.split("; ") if part]
    natural = {key: value for key, value in abundance.items() if value}
    try:
        rows = nubase_rows({k: v for k, v in natural.items() if k[0] <= NUBASE_LAST_Z_LIGHT}, old_modes)
    except ValueError as e:
        fail(str(e))
    notes.append("isotopes: %d rows of isotopes.xml, %d from NUBASE2020" % (len(raw), len(rows)))
    rows += superheavy_rows()
    rows.sort(key=lambda r: (r["Z"], r["A"]))
    return rows


def neutrons_by_z(isotopes):
    """Most abundant isotope, else the longest-lived one with a half-life."""
    out = {}
    by_z = {}
    for r in isotopes:
        by_z.setdefault(r["Z"], []).append(r)
    for z, rows in by_z.items():
        natural = [r for r in rows if r["abundance"]]
        if natural:
            best = max(natural, key=lambda r: (float(r["abundance"]), -r["A"]))
        else:
            best = longest_lived(rows)
            if best is None:
                continue
        out[z] = best["A"] - z
    return out


def longest_lived(rows):
    """The isotope with the longest known half-life (the lighter one on a tie)."""
    timed = [r for r in rows if r["seconds"]]
    return max(timed, key=lambda r: (r["seconds"], -r["A"])) if timed else None


# ---------------------------------------------------------------------------
# elements


LATTICE_NAMES = {
    "0": "triclinic", "1": "monoclinic", "2": "orthorhombic",
    "3": "tetragonal", "4": "rhombohedral", "5": "hexagonal",
    "6": "simple cubic", "7": "body-centred cubic", "8": "face-centred cubic",
}


def build_elements(ex, le, pm, cov, isotopes, decisions):
    neutrons = neutrons_by_z(isotopes)
    by_z = {}
    for r in isotopes:
        by_z.setdefault(r["Z"], []).append(r)
    rows = []
    for z in range(1, 119):
        e, l, p = ex[z], le.get(z, {}), pm[z]
        lf = lambda k: to_float(l.get(k))  # noqa: E731
        row = {"Z": str(z), "symbol": e["bo:symbol"], "name": e["bo:name"]}

        # atomic weight: elements.xml; pymatgen where it is current (the
        # mass numbers of the superheavy elements), or fills a gap.
        w = to_float(e.get("bo:mass"))
        pw = sources.pmg_number(p, "Atomic mass")
        if z >= 104 and pw and z != 118 and w != pw:
            decisions.append("atomic_weight Z=%d: pymatgen %s over "
                             "elements.xml %s" % (z, num(pw), num(w)))
            w = pw
        if w is None and pw:
            decisions.append("atomic_weight Z=%d: pymatgen %s (elements.xml "
                             "has none)" % (z, num(pw)))
            w = pw
        # Rf-Og: the mass number of the longest-lived isotope of the
        # NUBASE2020 rows, so that the element and its isotopes agree.
        if NUBASE_FIRST_Z <= z <= NUBASE_LAST_Z:
            a = longest_lived(by_z[z])["A"]
            if a != w:
                decisions.append("atomic_weight Z=%d: %d, the longest-lived isotope in NUBASE2020 "
                                 "(pymatgen/elements.xml %s)" % (z, a, num(w)))
            w = a
        row["atomic_weight"] = num(w)

        row["shells"] = shells_of(z, ex)

        # neutrons: the isotope rows.  For an element without a standard
        # atomic weight, atomic_weight holds the mass number the reference
        # tables print for it; where the longest half-life of the rows
        # belongs to another isotope (technetium-97, 4.21e6 y, against
        # technetium-98's 4.2e6 y), that mass number wins, so the two
        # columns agree.
        n = neutrons.get(z)
        if w is not None and float(w).is_integer():
            if n is not None and n != int(w) - z:
                decisions.append("neutrons Z=%d: %d from mass number %d "
                                 "(the isotope rows' longest-lived gives %d)"
                                 % (z, int(w) - z, int(w), n))
            n = int(w) - z
        row["neutrons"] = "" if n is None else str(n)

        # melting and boiling points: libelemental
        m = lf("melting_K")
        if z in MELTING_FIXES:
            m = MELTING_FIXES[z][0]
        row["melting_K"] = num(m)
        b = lf("boiling_K")
        if z in BOILING_FIXES:
            b = BOILING_FIXES[z][0]
        row["boiling_K"] = num(b)

        # empirical radius: libelemental (Slater); its values for the noble
        # gases are marked as estimates (copies of calculated radii): unused.
        r = lf("atomic_radius_pm")
        if l.get("atomic_radius_q") == "3":
            r = None
        row["radius_empirical_pm"] = num(r)
        rc = sources.pmg_number(p, "Atomic radius calculated")
        row["radius_calculated_pm"] = num(rc * 100, 1) if rc else ""
        row["radius_covalent_pm"] = num(cov.get(z), 1) if cov.get(z) else ""

        # van der Waals radius: pymatgen (Bondi 1964 / Mantina 2009 values),
        # except hydrogen where Bondi's 120 pm (elements.xml) is the usual
        # figure; elements.xml's 2.00 A entries are placeholders.
        v = sources.pmg_number(p, "Van der waals radius")
        v = v * 100 if v else None
        xv = to_float(e.get("bo:radiusVDW"))
        xv = xv * 100 if xv else None
        if z == 1:
            v = xv
        if v is None and xv is not None and round(xv) != 200:
            v = xv
        row["radius_vdw_pm"] = num(v, 1) if v else ""

        # density: libelemental, solid else liquid else gas (g/L -> g/cm3)
        d = lf("density_solid") or lf("density_liquid")
        if d is None and lf("density_gas"):
            d = lf("density_gas") / 1000.0
        if z in DENSITY_FIXES:
            d = DENSITY_FIXES[z][0]
        row["density_g_cm3"] = num(d, 8) if d else ""

        per_atom = 2 if z in DIATOMIC else 1
        f = lf("fusion_kJ_mol")
        row["fusion_kJ_mol"] = num(f / per_atom, 5) if f else ""
        v = None if z in VAPORISATION_REJECT else lf("vaporization_kJ_mol")
        row["vaporisation_kJ_mol"] = num(v / per_atom, 5) if v else ""

        c = lf("specific_heat_J_g_K")
        row["heat_capacity_J_mol_K"] = num(c * w, 2) if c and w else ""

        k = sources.pmg_number(p, "Thermal conductivity")
        if z in CONDUCTIVITY_FIXES or k is None:
            k = lf("thermal_conductivity_W_m_K") or k
        row["thermal_conductivity_W_m_K"] = num(k)

        row["thermal_expansion_um_m_K"] = num(
            sources.pmg_number(p, "Coefficient of linear thermal expansion"))

        x = p.get("X")
        row["electronegativity"] = num(x) if isinstance(x, (int, float)) \
            and math.isfinite(x) else ""

        lat = l.get("lattice", "")
        cs = LATTICE_NAMES.get(lat, "")
        if lat == "8" and l.get("space_group") == "227":
            cs = "diamond cubic"
        row["crystal_structure"] = cs

        year = to_float(e.get("bo:discoveryDate"))
        if z in DISCOVERY_YEAR_FIXES:
            year = DISCOVERY_YEAR_FIXES[z]
        row["discovery_year"] = str(int(year)) if year is not None else ""
        row["discoverers"] = DISCOVERERS.get(z, "")
        if row["discovery_year"] != "0" and not row["discoverers"]:
            fail("no discoverers for Z=%d" % z)

        ies = [] if z in IE_REJECT else p.get("Ionization energies") or []
        for i in range(10):
            val = ies[i] if i < len(ies) else None
            ok = isinstance(val, (int, float)) and math.isfinite(val)
            row["ie%d" % (i + 1)] = num(val * EV_TO_KJ_MOL, 1) if ok else ""

        # configuration (noble-gas core) and block: elements.xml.
        row["configuration"] = configuration_of(z, ex)
        row["block"] = e.get("bo:periodTableBlock", "")

        # common oxidation states: pymatgen; elements.xml for the noble
        # gases that form compounds (pymatgen lists none for them).
        ox = p.get("Common oxidation states") or []
        if not ox and e.get("bo:oxidation"):
            ox = [int(t) for t in e["bo:oxidation"].replace(" ", "").split(",")]
            decisions.append("oxidation_states Z=%d: elements.xml %s (pymatgen has none)"
                             % (z, ",".join(str(o) for o in ox)))
        row["oxidation_states"] = ",".join(str(o) for o in sorted(ox))

        # electron affinity: pymatgen, eV -> kJ/mol.  Negative values are
        # estimates for atoms that do not bind an extra electron.
        ea = p.get("Electron affinity")
        ok = isinstance(ea, (int, float)) and math.isfinite(ea)
        row["electron_affinity_kJ_mol"] = num(ea * EV_TO_KJ_MOL, 1) if ok else ""

        for (fz, col), (val, why) in sorted(REFERENCE_FIXES.items()):
            if fz == z and col != "configuration":
                decisions.append("%s Z=%d: %s, not %s (%s)" % (col, z, val or "unknown", row[col] or "unknown", why))
                row[col] = val
        if (z, "atomic_weight") in REFERENCE_FIXES and z > 83:
            row["neutrons"] = str(int(row["atomic_weight"]) - z)
        rows.append(row)

    for table, col in ((MELTING_FIXES, "melting_K"),
                       (BOILING_FIXES, "boiling_K"),
                       (DENSITY_FIXES, "density_g_cm3")):
        for z, (val, src, why) in sorted(table.items()):
            decisions.append("%s Z=%d: %s from %s (%s)" % (col, z, num(val),
                                                            src, why))
    return rows


def check_elements(rows):
    """Sanity checks that catch extraction mistakes."""
    for r in rows:
        z = int(r["Z"])
        m, b = to_float(r["melting_K"]), to_float(r["boiling_K"])
        # helium melts only under pressure; arsenic sublimes (887 K) and
        # melts only under pressure (1090 K at 28 atm).
        if m and b and b <= m and z not in (2, 33):
            fail("Z=%d boils (%s) below its melting point (%s)" % (z, b, m))
        ies = [to_float(r["ie%d" % i]) for i in range(1, 11)]
        known = [v for v in ies if v is not None]
        if known != sorted(known):
            fail("ionisation energies of Z=%d do not increase" % z)
        if len(r["shells"]) > 17:
            fail("shell text of Z=%d too long" % z)
        for col in COLUMNS:
            if "\t" in r[col] or "\n" in r[col]:
                fail("tab or newline in %s of Z=%d" % (col, z))


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\t".join(header) + "\n")
        for r in rows:
            fh.write("\t".join(str(c) for c in r) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", required=True, help="folder for the tables")
    ap.add_argument("--pymatgen-root", help="unpacked pymatgen package")
    ap.add_argument("--report", action="store_true",
                    help="print the cross-check decisions and notes")
    args = ap.parse_args()

    ex = sources.read_elements_xml()
    le = sources.read_libelemental()
    root = sources.pymatgen_root(args.pymatgen_root)
    pm = sources.read_pymatgen(root)
    pm_compounds = sources.read_pymatgen_compounds(root)
    cov = sources.read_periodictable_covalent()
    notes, decisions = [], []

    isotopes = build_isotopes(sources.read_isotopes_xml(), notes)
    elements = build_elements(ex, le, pm, cov, isotopes, decisions)
    check_elements(elements)

    os.makedirs(args.out, exist_ok=True)
    write_tsv(os.path.join(args.out, "elements.tsv"), COLUMNS,
              [[r[c] for c in COLUMNS] for r in elements])
    write_tsv(os.path.join(args.out, "isotopes.tsv"),
              ["Z", "mass_number", "abundance_percent", "half_life",
               "stable", "exact_mass_u", "spin", "decay_modes"],
              [[r["Z"], r["A"], r["abundance"], r["half_life"], r["stable"],
                r["exact_mass"], r["spin"], r["decay_modes"]]
               for r in isotopes])

    symbols = {int(r["Z"]): r["symbol"] for r in elements}
    comp_rows = []
    for z in sorted(COMPOUNDS):
        if not 1 <= z <= 118:
            fail("compound list has Z=%d" % z)
        items = COMPOUNDS[z]
        if len(items) > 8:
            fail("more than 8 compounds for Z=%d" % z)
        for formula, name in items:
            if not re.search(symbols[z] + r"(?![a-z])", formula):
                fail("%s does not contain %s" % (formula, symbols[z]))
            comp_rows.append([z, formula, name])
            if formula not in pm_compounds:
                notes.append("compound %s (%s) not in pymatgen's "
                             "experimental list" % (formula, name))
    write_tsv(os.path.join(args.out, "compounds.tsv"),
              ["Z", "formula", "name"], comp_rows)

    if args.report:
        for d in decisions:
            print("decision: " + d)
        for n in notes:
            print("note: " + n)
        for col in COLUMNS[3:]:
            have = sum(1 for r in elements if r[col] != "")
            print("coverage %-28s %3d/118" % (col, have))


if __name__ == "__main__":
    main()
