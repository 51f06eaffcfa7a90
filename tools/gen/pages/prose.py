# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that an element page's prose tells the same facts as its table.

The hand-written note of an element may name its discovery year, its melting
or boiling point, and its isotopes with their half-lives; each such figure
must be the table's (temperatures to the precision the sentence gives them,
half-lives to the whole number a sentence gives). Returns the disagreements
as texts."""
import re
from decimal import Decimal

MONTHS = "January|February|March|April|May|June|July|August|September|October|November|December"
# "discovered it in 1803", "first made it in November 1994", "was first detected in 1868": the verb, then
# nothing or its object (it, the element, the element's name) and a few words, then the year.
DISCOVERY_PATTERN = (r"\b(?:discovered|identified|first (?:made|detected|produced|synthesi[sz]ed))"
                     r"(?: (?:it|the element|%s)(?: [^.;,]{0,30}?)?)? in (?:(?:" + MONTHS + r") )?((?:1[0-9]|20)[0-9]{2})\b")
TEMPERATURE_RE = re.compile(r"\b(melts|boils|melting point|boiling point)(?: is| of| at| only at)*"
                            r"(?: about| just| only| roughly)* (−?[0-9]+(?:\.[0-9]+)?) ?(K|°C)\b")
FIELD = {"melts": "melting_K", "melting point": "melting_K", "boils": "boiling_K", "boiling point": "boiling_K"}
# "dubnium-268, has a half-life of about 29 hours": the isotope, then its half-life in figures if given.
HALF_LIFE_UNITS = {"hours": "h", "hour": "h", "minutes": "min", "minute": "min", "seconds": "s", "second": "s",
                   "days": "d", "years": "y"}
HALF_LIFE_SAID = re.compile(r"half-life of (?:about |roughly )?([0-9]+) (%s)\b" % "|".join(HALF_LIFE_UNITS))


def sentences(text):
    return re.split(r"(?<=[.!?])\s+", re.sub(r"<[^>]*>", "", text))


def stated_kelvin(number, unit):
    value = Decimal(number.replace("−", "-"))
    return value + Decimal("273.15") if unit == "°C" else value


def agrees(stated, places, table):
    """True when the table's kelvin figure, given to the sentence's precision, is the stated one."""
    step = Decimal(1).scaleb(-places)
    return abs(Decimal(table) - stated) <= step / 2 + Decimal("0.01")


def check_note(e, note):
    problems = []
    for sentence in sentences(note):
        if e["discovery_year"] not in ("", "0") and "predicted" not in sentence:
            for year in re.findall(DISCOVERY_PATTERN % re.escape(e["name"]), sentence, re.I):
                if year != e["discovery_year"]:
                    problems.append("the note says discovered in %s, the table %s" % (year, e["discovery_year"]))
        for word, number, unit in TEMPERATURE_RE.findall(sentence):
            table = e[FIELD[word]]
            places = len(number.split(".")[1]) if "." in number else 0
            if not table:
                problems.append("the note gives a %s of %s %s the table does not have" % (FIELD[word], number, unit))
            elif not agrees(stated_kelvin(number, unit), places, table):
                problems.append("the note gives %s %s %s, the table %s K" % (word, number, unit, table))
    return problems


def check_isotopes(e, rows, note):
    """Each isotope of the element that the note names is in the table, with the half-life it says."""
    problems = []
    by_a = {r["a"]: r for r in rows}
    for sentence in sentences(note):
        for a in re.findall(r"\b%s-([0-9]{1,3})\b" % re.escape(e["name"]), sentence, re.I):
            row = by_a.get(int(a))
            if row is None:
                problems.append("the note names %s-%s, which the isotope table does not have" % (e["name"].lower(), a))
                continue
            said = HALF_LIFE_SAID.search(sentence)
            if said and row["half_life"]:
                number, unit = row["half_life"].split(" ")
                if unit != HALF_LIFE_UNITS[said.group(2)] or round(float(number)) != int(said.group(1)):
                    problems.append("the note gives %s-%s a half-life of %s %s, the table %s"
                                    % (e["name"].lower(), a, said.group(1), said.group(2), row["half_life"]))
    return problems


def check_prose(site):
    problems = []
    for z, note in sorted(site.notes.items()):
        e = site.elements[z]
        found = check_note(e, note) + check_isotopes(e, site.isotopes.get(z, []), note)
        problems.extend("element %d: %s" % (z, p) for p in found)
    return problems
