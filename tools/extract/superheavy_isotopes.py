# SPDX-License-Identifier: GPL-3.0-or-later
"""Isotope rows of the elements Rf-Og (Z = 104..118) from NUBASE2020.

isotopes.xml's rows for these elements come from an old evaluation (some
half-lives are decades out of date, and Nh, Mc, Lv, Ts and Og have none),
so extract_facts.py replaces them with the rows made here from the NUBASE2020
ground states in nubase_superheavy.py.

A nuclide is listed when NUBASE gives it a discovery year, a measured
half-life and the year of the ENSDF evaluation its data come from: nuclides
that have never been made, whose half-life is only an estimate from
systematics ("#"), or that NUBASE has from the literature alone (seaborgium-267,
hassium-268, oganesson-295) are left out.  The rows keep the isotope
table's format:

* half-life: NUBASE's figure and unit, moved to the next unit where the
  figure is below 1 or reaches 1000 (0.7 ms is written 700 µs);
* exact mass: mass number plus the mass excess (1 u = 931494.10242 keV, the
  AME2020 constant), five decimals; most of these masses are NUBASE's
  estimates from systematics;
* spin: only where NUBASE has one that is not an estimate;
* decay modes: alpha, SF and NUBASE's beta-plus (electron capture and
  positron emission together), written EC; shares given as "=x" or "~x"
  are kept, bounds ("<x", ">x") and "?" give the mode without a share.
"""

from decimal import Decimal

from nubase_superheavy import NUBASE

FIRST_Z, LAST_Z = 104, 118
KEV_PER_U = Decimal("931494.10242")

UNITS = ["ns", "µs", "ms", "s", "min", "h"]
NUBASE_UNITS = {"us": "µs", "ms": "ms", "s": "s", "m": "min", "h": "h"}
SECONDS = {"ns": Decimal("1e-9"), "µs": Decimal("1e-6"), "ms": Decimal("1e-3"), "s": Decimal(1),
           "min": Decimal(60), "h": Decimal(3600)}
MODE_NAMES = {"A": "α", "SF": "SF", "B+": "EC"}


def half_life(value, unit):
    """("0.7", "ms") -> ("700 µs", seconds)."""
    number, unit = Decimal(value), NUBASE_UNITS[unit]
    while number < 1 and UNITS.index(unit) > 0 and unit in ("µs", "ms", "s"):
        unit = UNITS[UNITS.index(unit) - 1]
        number *= 1000
    while number >= 1000 and unit in ("ns", "µs", "ms"):
        unit = UNITS[UNITS.index(unit) + 1]
        number /= 1000
    text = format(number.normalize(), "f")
    return "%s %s" % (text, unit), float(number * SECONDS[unit])


def exact_mass(a, mass_excess):
    mass = Decimal(a) + Decimal(mass_excess.rstrip("#")) / KEV_PER_U
    return format(mass.quantize(Decimal("0.00001")).normalize(), "f")


def decay_modes(text):
    parts = []
    for item in text.replace(" ?", "?").split(";"):
        item = item.strip()
        mode = item.rstrip("?=~<>0123456789. ")
        if mode not in MODE_NAMES:
            raise ValueError("unknown decay mode in %r" % text)
        rest = item[len(mode):]
        share = None
        if rest[:1] in ("=", "~") and rest[1:2].isdigit():
            share = Decimal(rest[1:].split()[0])
        parts.append((-(share or 0), MODE_NAMES[mode], share))
    parts.sort(key=lambda p: p[0])  # largest share first; unshared modes in NUBASE's order
    if len({name for _key, name, _share in parts}) != len(parts):
        raise ValueError("a decay mode twice in %r" % text)
    return "; ".join(name if share is None else "%s %s" % (name, format(share.normalize(), "f"))
                     for _key, name, share in parts)


def measured(value):
    return value and not any(c in value for c in "#<>~")


def superheavy_rows():
    """Isotope rows in extract_facts.py's form, sorted by Z and A."""
    rows = []
    for z, a, excess, value, unit, spin, ensdf, year, decays in NUBASE:
        if not FIRST_Z <= z <= LAST_Z or not year or not ensdf or not measured(value):
            continue
        text, seconds = half_life(value, unit)
        rows.append({
            "Z": z, "A": a, "abundance": "", "seconds": seconds, "half_life": text, "stable": 0,
            "exact_mass": exact_mass(a, excess), "spin": "" if "#" in spin else spin,
            "decay_modes": decay_modes(decays),
        })
    rows.sort(key=lambda r: (r["Z"], r["A"]))
    return rows
