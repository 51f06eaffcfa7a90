# SPDX-License-Identifier: GPL-3.0-or-later
"""Isotope rows of the elements H-Lr (Z = 1..103) from NUBASE2020.

Every nuclide's half-life, decay modes, spin and mass come from the NUBASE2020
ground states in nubase2020.tsv; isotopes.xml gives only the natural
abundances (they agree with the current IUPAC figures) and, where NUBASE
joins positron emission and electron capture in one branch, the name of the
one that dominates.

A nuclide is listed on the same terms as the superheavy ones
(superheavy_isotopes.py): NUBASE gives it a discovery year and the year of
the ENSDF evaluation its data come from, and it is stable ("stbl") or has a
measured half-life.  Half-lives NUBASE estimates from systematics ("#") or
gives only as a bound ("<", ">") or roughly ("~") are not figures the pages
can quote.

* half-life: NUBASE's figure to at most four significant digits; years keep
  NUBASE's figure in years (1.248 Gy is written 1.248e9 y, 717 ky 717000 y,
  exponents from a million years on); minutes are "min"; below a nanosecond
  the figure is in seconds with an exponent (86 ys is 8.6e-23 s); a figure
  below 1 s, ms or µs moves to the next smaller unit, one of 1000 ns, µs or
  ms to the next larger one;
* spin: NUBASE's, without its "*" (measured directly) and isospin marks;
  none where NUBASE's is an estimate ("#");
* exact mass: mass number plus the mass excess (1 u = 931494.10242 keV), to
  the digit the mass excess's uncertainty allows (at least five decimals);
* decay modes: NUBASE's branches, largest share first.  "B+" (positron
  emission and electron capture together) is written as the one of the two
  that isotopes.xml names for the nuclide (β+ where it gives that half or
  more, else EC);
  for a nuclide isotopes.xml does not decay that way, EC where the decay
  energy is below the 1022 keV that positron emission needs, else β+.
"""

import math
from decimal import Decimal

import nubase2020

LAST_Z = 103
KEV_PER_U = Decimal("931494.10242")
POSITRON_THRESHOLD_KEV = Decimal(1022)

YEAR_POWERS = {"y": 0, "ky": 3, "My": 6, "Gy": 9, "Ty": 12, "Py": 15, "Ey": 18, "Zy": 21, "Yy": 24}
SUBNANO_POWERS = {"ps": -12, "fs": -15, "as": -18, "zs": -21, "ys": -24}
SMALL_UNITS = ["ns", "µs", "ms", "s"]
NUBASE_UNITS = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s", "m": "min", "h": "h", "d": "d"}
SECONDS = {"ns": Decimal("1e-9"), "µs": Decimal("1e-6"), "ms": Decimal("1e-3"), "s": Decimal(1),
           "min": Decimal(60), "h": Decimal(3600), "d": Decimal(86400),
           "y": Decimal("31556926")}  # NUBASE's year: 365.2422 days

# NUBASE's decay codes, written as the isotope table writes them.  "B+"
# is decided per nuclide (see above); the clusters (14C, 24Ne ...) keep
# their names.
MODE_NAMES = {
    "A": "α", "B-": "β−", "EC": "EC", "e+": "β+", "2B-": "2β−", "2B+": "2EC", "IT": "IT", "SF": "SF",
    "p": "p", "2p": "2p", "3p": "3p", "n": "n", "2n": "2n", "3n": "3n", "d": "d", "3H": "t", "3He": "³He",
    "B-n": "β−n", "B-2n": "β−2n", "B-3n": "β−3n", "B-4n": "β−4n", "B-A": "β−α", "B-d": "β−d", "B-t": "β−t",
    "B-p": "β−p", "B-SF": "β−SF", "B+p": "β+p", "B+2p": "β+2p", "B+3p": "β+3p", "B+A": "β+α",
    "B+pA": "β+pα", "B+SF": "β+SF",
}


def measured(value):
    return bool(value) and value != "stbl" and value[0].isdigit() and not any(c in value for c in "#<>~")


def significant(text, digits=4):
    """The figure to at most `digits` significant digits, as a Decimal."""
    value = Decimal(text)
    if value == 0:
        return value
    exponent = value.adjusted() - digits + 1
    return value.quantize(Decimal(1).scaleb(exponent)) if exponent > Decimal(text).as_tuple().exponent \
        else value


def plain(value):
    text = format(value.normalize(), "f")
    return text


def with_exponent(value):
    mantissa, exponent = ("%E" % value).split("E")
    digits = Decimal(mantissa).normalize()
    return "%se%d" % (format(digits, "f"), int(exponent))


def half_life(value, unit):
    """(text, seconds) of a measured NUBASE half-life."""
    number = significant(value)
    if unit in YEAR_POWERS:
        years = number.scaleb(YEAR_POWERS[unit])
        text = (with_exponent(years) if years >= Decimal("1e6") else plain(years)) + " y"
        return text, float(years * SECONDS["y"])
    if unit in SUBNANO_POWERS:
        seconds = number.scaleb(SUBNANO_POWERS[unit])
        return with_exponent(seconds) + " s", float(seconds)
    unit = NUBASE_UNITS[unit]
    while unit in SMALL_UNITS and number < 1 and unit != "ns":
        unit = SMALL_UNITS[SMALL_UNITS.index(unit) - 1]
        number = number.scaleb(3)
    while unit in SMALL_UNITS[:3] and number >= 1000:
        unit = SMALL_UNITS[SMALL_UNITS.index(unit) + 1]
        number = number.scaleb(-3)
    seconds = number * SECONDS[unit]
    if unit == "ns" and number < 1:
        return with_exponent(seconds) + " s", float(seconds)
    return plain(number) + " " + unit, float(seconds)


def spin_text(raw):
    text = raw.split("T=")[0].strip().replace("*", "")
    return "" if "#" in text else text.replace(" ", "")


def exact_mass(a, excess, uncertainty_kev=None):
    mass = Decimal(a) + Decimal(excess.rstrip("#")) / KEV_PER_U
    places = 5
    if uncertainty_kev:
        u = Decimal(uncertainty_kev.rstrip("#")) / KEV_PER_U
        if u > 0:
            places = max(5, min(11, -int(math.floor(u.log10()))))
    return format(mass.quantize(Decimal(1).scaleb(-places)).normalize(), "f")


def mode_and_rest(item):
    for i, c in enumerate(item):
        if c in "=~<> ?":
            return item[:i], item[i:]
    return item, ""


def beta_plus_name(z, a, old_modes, excess, excess_by_za):
    """β+ or EC for NUBASE's joint "B+" branch of nuclide (z, a)."""
    shares = {name: share for name, share in old_modes if name in ("β+", "EC")}
    if (shares.get("β+") or 0) >= 50:
        return "β+"  # isotopes.xml's EC share is at times the total (aluminium-26: EC 100, β+ 82)
    if shares:
        return "EC" if "EC" in shares else "β+"
    daughter = excess_by_za.get((z - 1, a))
    if daughter is not None:
        q = Decimal(excess.rstrip("#")) - Decimal(daughter.rstrip("#"))
        return "EC" if q < POSITRON_THRESHOLD_KEV else "β+"
    return "β+"


def decay_modes(text, name_of_beta_plus):
    parts = []
    items = [item.strip() for item in text.split(";") if item.strip() and not item.strip().startswith("IS=")]
    modes = [mode_and_rest(item)[0] for item in items]
    split_given = "e+" in modes or "EC" in modes
    for item in items:
        mode, rest = mode_and_rest(item)
        if mode in ("B+", "EC+B+") and split_given:
            continue  # the total of the positron and electron-capture branches given beside it
        if mode in ("B+", "EC+B+"):
            name = name_of_beta_plus()
        elif mode in MODE_NAMES:
            name = MODE_NAMES[mode]
        elif all(part[:2].isdigit() for part in mode.split("+")):
            name = mode  # a cluster: 14C, 24Ne, or either of two (24Ne+26Ne)
        else:
            raise ValueError("unknown decay mode %r in %r" % (mode, text))
        share = None
        rest = rest.strip()
        figure = rest[1:].split()[0].split("[")[0] if rest[:1] in ("=", "~") and rest[1:2].isdigit() else ""
        if figure and "#" not in figure:  # "#": a share estimated from systematics, left out
            share = significant(figure).normalize()
            if share == 0:
                continue  # a branch NUBASE gives as 0 % (technetium-98's β+) is not a decay of the nuclide
        parts.append((-(share or 0), name, share))
    parts.sort(key=lambda p: p[0])  # largest share first; unshared modes in NUBASE's order
    merged = []
    for key, name, share in parts:
        if any(name == n for _k, n, _s in merged):
            raise ValueError("decay mode %s twice in %r" % (name, text))
        merged.append((key, name, share))
    return "; ".join(name if share is None else "%s %s" % (name, plain(share))
                     for _key, name, share in merged)


def nubase_rows(abundance_by_za, old_modes_by_za):
    """Isotope rows in extract_facts.py's form for Z = 1..LAST_Z, sorted by Z and A.

    abundance_by_za: (Z, A) -> natural abundance text (isotopes.xml);
    old_modes_by_za: (Z, A) -> [(mode name, share or None)] of isotopes.xml."""
    table = [r for r in nubase2020.load(with_uncertainty=True) if r[0] <= LAST_Z]
    excess_by_za = {(r[0], r[1]): r[2] for r in table}
    rows = []
    for z, a, excess, value, unit, spin, ensdf, year, decays, uncertainty in table:
        stable = value == "stbl"
        if not year or not ensdf or not (stable or measured(value)):
            continue
        text, seconds = ("", None) if stable else half_life(value, unit)
        old = old_modes_by_za.get((z, a), [])
        rows.append({
            "Z": z, "A": a, "abundance": abundance_by_za.get((z, a), ""), "seconds": seconds,
            "half_life": text, "stable": 1 if stable else 0,
            "exact_mass": exact_mass(a, excess, uncertainty),
            "spin": spin_text(spin),
            "decay_modes": "" if stable else decay_modes(
                decays, lambda z=z, a=a, old=old, excess=excess: beta_plus_name(z, a, old, excess, excess_by_za)),
        })
    missing = set(abundance_by_za) - {(r["Z"], r["A"]) for r in rows}
    if missing:
        raise ValueError("natural isotopes missing from the NUBASE rows: %s" % sorted(missing))
    return rows
