# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that an element page's prose tells the same facts as its table.

The hand-written note of an element may name its discovery year (or a span
of years it lies in), its melting or boiling point, an oxidation state, and
its isotopes with their half-lives and which of them lives longest; each such
figure must be the table's (temperatures to the precision the sentence gives
them, half-lives to the whole number a sentence gives; an oxidation state
the note singles out must be one the table lists, and one it calls the most
stable must be listed first). Returns the disagreements as texts."""
import re
from decimal import Decimal

from .known import longest_lived

MONTHS = "January|February|March|April|May|June|July|August|September|October|November|December"
# "discovered it in 1803", "first made it in November 1994", "was first detected in 1868": the verb, then
# nothing or its object (it, the element, the element's name) and a few words, then the year.
DISCOVERY_PATTERN = (r"\b(?:discovered|identified|first (?:made|detected|produced|reported|synthesi[sz]ed))"
                     r"(?: (?:it|the element|%s)(?: [^.;,]{0,30}?)?)? in (?:(?:" + MONTHS + r") )?((?:1[0-9]|20)[0-9]{2})\b")
# "reported making it around 1968-1970": the table's year lies in the span.
DISCOVERY_SPAN_RE = re.compile(r"\b(?:discovered|reported|made|making|found)\b[^.;]{0,40}? (?:around|between) "
                               r"((?:1[0-9]|20)[0-9]{2}) ?(?:-|–|and) ?((?:1[0-9]|20)[0-9]{2})\b")
# "in the +2 oxidation state", "most stable in water in the +2 oxidation state"
OXIDATION_RE = re.compile(r"(?:^|[^0-9])([+−-][0-9]) oxidation state\b")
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
        if e["discovery_year"] not in ("", "0"):
            for first, last in DISCOVERY_SPAN_RE.findall(sentence):
                if not int(first) <= int(e["discovery_year"]) <= int(last):
                    problems.append("the note says discovered %s-%s, the table %s" % (first, last, e["discovery_year"]))
        states = e["oxidation_states"].split(",") if e["oxidation_states"] else []
        for said in OXIDATION_RE.findall(sentence):
            state = said.replace("−", "-").lstrip("+")
            if state not in states:
                problems.append("the note names the %s oxidation state, which the table does not list (%s)"
                                % (said, e["oxidation_states"] or "none"))
            elif "most stable" in sentence and states[0] != state:
                problems.append("the note calls %s the most stable oxidation state, the table lists %s first"
                                % (said, states[0]))
        for word, number, unit in TEMPERATURE_RE.findall(sentence):
            table = e[FIELD[word]]
            places = len(number.split(".")[1]) if "." in number else 0
            if not table:
                problems.append("the note gives a %s of %s %s the table does not have" % (FIELD[word], number, unit))
            elif not agrees(stated_kelvin(number, unit), places, table):
                problems.append("the note gives %s %s %s, the table %s K" % (word, number, unit, table))
    return problems


def check_isotopes(e, rows, note):
    """Each isotope of the element that the note names is in the table, with the half-life it says; an isotope
    the note calls the longest-lived is the one with the table's longest half-life."""
    problems = []
    by_a = {r["a"]: r for r in rows}
    longest = longest_lived(rows, 1)
    for sentence in sentences(note):
        if re.search(r"\blongest-lived\b", sentence) and "second" not in sentence and longest:
            best = longest[0]
            named = [int(a) for a in re.findall(r"\b%s-([0-9]{1,3})\b" % re.escape(e["name"]), sentence, re.I)]
            if named and best["a"] not in named:
                problems.append("the note calls %s-%d the longest-lived isotope, the table %s-%d (%s)"
                                % (e["name"].lower(), named[0], e["name"].lower(), best["a"], best["half_life"]))
            said = HALF_LIFE_SAID.search(sentence)
            if said and not named and not said_agrees(said, best["half_life"]):
                problems.append("the note gives the longest-lived isotope a half-life of %s %s, the table %s-%d %s"
                                % (said.group(1), said.group(2), e["name"].lower(), best["a"], best["half_life"]))
        for a in re.findall(r"\b%s-([0-9]{1,3})\b" % re.escape(e["name"]), sentence, re.I):
            row = by_a.get(int(a))
            if row is None:
                problems.append("the note names %s-%s, which the isotope table does not have" % (e["name"].lower(), a))
                continue
            said = HALF_LIFE_SAID.search(sentence)
            if said and row["half_life"]:
                if not said_agrees(said, row["half_life"]):
                    problems.append("the note gives %s-%s a half-life of %s %s, the table %s"
                                    % (e["name"].lower(), a, said.group(1), said.group(2), row["half_life"]))
    return problems


def said_agrees(said, half_life):
    """True when a "half-life of about 22 hours" match gives the table's half-life to the whole number."""
    number, unit = half_life.split(" ")
    return unit == HALF_LIFE_UNITS[said.group(2)] and round(float(number)) == int(said.group(1))


def check_symbol_origin(e, origin, note):
    """The page's "Name:" line explains where the symbol comes from; the note must not say it again."""
    if not re.search(r"\bsymbol\b", origin):
        return []
    return ["the note explains the symbol %s, which the name line explains already" % e["symbol"]
            for sentence in sentences(note) if re.search(r"\bsymbol %s\b" % re.escape(e["symbol"]), sentence)]


def check_prose(site):
    problems = []
    for z, note in sorted(site.notes.items()):
        e = site.elements[z]
        found = check_note(e, note) + check_isotopes(e, site.isotopes.get(z, []), note)
        found += check_symbol_origin(e, site.origins.get(z, ""), note)
        problems.extend("element %d: %s" % (z, p) for p in found)
    return problems
