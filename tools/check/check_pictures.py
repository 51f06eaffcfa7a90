#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the media pictures' catalogue against the fact tables it was drawn from.

Reads data/language/imagetext.txt of a laid-out data folder (one line:
"Z/name:title*text@name:title*text@...", Windows-1252) and the tables of
data/facts:

  * a caption that quotes half-lives quotes the table's: the radioactive
    isotopes found in nature, in order of mass number, or the longest-lived
    isotope of an element without a stable one;
  * a spectrum caption counts the visible lines of spectra.tsv (components
    closer than 0.05 nm are one line), and hydrogen's count is the one the
    spectra document gives;
  * every element of the gallery with a lattice type has a cell picture;
  * no caption writes "a" before a vowel ("a orthorhombic").

Prints every disagreement and exits with status 1 if there is any.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gen"))

from tsvtable import TableError, read_tsv  # noqa: E402

UNIT_WORDS = {"y": "years", "d": "days", "h": "hours", "min": "minutes", "s": "seconds", "ms": "milliseconds",
              "µs": "microseconds", "ns": "nanoseconds"}
SECONDS = {"y": 365.25 * 86400, "d": 86400, "h": 3600, "min": 60, "s": 1, "ms": 1e-3, "µs": 1e-6, "ns": 1e-9}
HALF_LIFE_WORDS_RE = re.compile(r"[0-9][0-9.e+-]* (?:billion |million )?(?:%s)\b" % "|".join(UNIT_WORDS.values()))
NUMBER_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8}
VISIBLE = (380, 750)
SAME_LINE_NM = 0.05


def g4(value):
    """A number as C++'s QString::number(value, 'g', 4) writes it for the values here."""
    text = "%.4g" % value
    return text


def half_life_words(half_life):
    number, unit = half_life.split(" ")
    if unit == "y":
        years = float(number)
        if 1e6 <= years < 1e12:
            billions = years >= 1e9
            return "%s %s years" % (g4(years / (1e9 if billions else 1e6)), "billion" if billions else "million")
    return "%s %s" % (number, UNIT_WORDS[unit])


def seconds(half_life):
    number, unit = half_life.split(" ")
    return float(number) * SECONDS[unit]


def read_catalogue(path):
    """{Z: {picture name: text}}."""
    with open(path, "rb") as f:
        text = f.read().decode("cp1252").rstrip("\r\n")
    pictures = {}
    z = None
    for entry in text.split("@"):
        if not entry:
            continue
        m = re.match(r"^([0-9]+)/(.*)$", entry)
        if m:
            z, entry = int(m.group(1)), m.group(2)
        name, rest = entry.split(":", 1)
        pictures.setdefault(z, {})[name] = rest.split("*", 1)[1]
    return pictures


def distinct_lines(wavelengths):
    lines, previous = [], None
    for nm in sorted(wavelengths):
        if previous is None or nm - previous > SAME_LINE_NM:
            lines.append(nm)
        previous = nm
    return lines


class PictureCheck:
    def __init__(self, catalogue, facts, static):
        self.pictures = read_catalogue(catalogue)
        self.elements = {int(r["Z"]): r for _line, r in read_tsv(os.path.join(facts, "elements.tsv"),
                                                                 self.header(os.path.join(facts, "elements.tsv")))}
        self.isotopes = {}
        path = os.path.join(facts, "isotopes.tsv")
        for _line, r in read_tsv(path, self.header(path)):
            self.isotopes.setdefault(int(r["Z"]), []).append(r)
        self.spectra = {}
        path = os.path.join(facts, "spectra.tsv")
        for _line, r in read_tsv(path, self.header(path)):
            self.spectra.setdefault(int(r["Z"]), []).append(float(r["wavelength_nm"]))
        self.static = static
        self.problems = []

    @staticmethod
    def header(path):
        with open(path, encoding="utf-8") as f:
            return f.readline().rstrip("\n").split("\t")

    def problem(self, z, text):
        self.problems.append("element %d: %s" % (z, text))

    def isotope_caption(self, z, text):
        rows = self.isotopes.get(z, [])
        name = self.elements[z]["name"].lower()
        quoted = HALF_LIFE_WORDS_RE.findall(text)
        natural = [r for r in rows if r["abundance_percent"]]
        if natural:
            radioactive = sorted((r for r in natural if r["half_life"]), key=lambda r: int(r["mass_number"]))
            want = [half_life_words(r["half_life"]) for r in radioactive]
            named = [int(a) for a in re.findall(r"\b%s-([0-9]+) (?:is|are|and|,)" % re.escape(name), text, re.I)]
            if named and named != [int(r["mass_number"]) for r in radioactive]:
                self.problem(z, "the isotope caption names %s-%s as radioactive, the table %s"
                             % (name, named, [int(r["mass_number"]) for r in radioactive]))
        else:
            timed = [r for r in rows if r["half_life"]]
            best = max(timed, key=lambda r: (seconds(r["half_life"]), -int(r["mass_number"]))) if timed else None
            want = [half_life_words(best["half_life"])] if best else []
            m = re.search(r"the longest, %s-([0-9]+)," % re.escape(name), text)
            if best and (not m or int(m.group(1)) != int(best["mass_number"])):
                self.problem(z, "the isotope caption does not name %s-%s as the longest-lived"
                             % (name, best["mass_number"]))
        if quoted != want:
            self.problem(z, "the isotope caption quotes half-lives %s, the table gives %s" % (quoted, want))

    def spectrum_caption(self, z, text):
        visible = [nm for nm in distinct_lines(self.spectra.get(z, [])) if VISIBLE[0] <= nm <= VISIBLE[1]]
        m = re.search(r"\b([0-9]+) (?:is|are) visible", text)
        said = int(m.group(1)) if m else 0
        if said != len(visible):
            self.problem(z, "the spectrum caption counts %d visible lines, spectra.tsv has %d" % (said, len(visible)))
        if z == 1:
            with open(os.path.join(self.static, "document", "spectra.htm"), encoding="utf-8") as f:
                doc = re.search(r"hydrogen atom gives (\w+) visible lines", f.read())
            if not doc or NUMBER_WORDS.get(doc.group(1), -1) != said:
                self.problem(z, "the spectra document's count of hydrogen's visible lines is not the caption's %d"
                             % said)

    def run(self):
        for z, pictures in sorted(self.pictures.items()):
            symbol = self.elements[z]["symbol"].lower()
            for name, text in pictures.items():
                for m in re.finditer(r"\ba [aeiou]\w*", text):
                    self.problem(z, "%s says %r" % (name, m.group(0)))
            if self.elements[z]["crystal_structure"] and symbol + "_cell" not in pictures:
                self.problem(z, "no cell picture of its %s lattice" % self.elements[z]["crystal_structure"])
            if symbol + "_isotopes" in pictures:
                self.isotope_caption(z, pictures[symbol + "_isotopes"])
            if symbol + "_spectrum" in pictures:
                self.spectrum_caption(z, pictures[symbol + "_spectrum"])
        if not self.pictures:
            self.problems.append("the catalogue has no pictures")
        return self.problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", required=True, help="the data folder root (holds data/language/imagetext.txt)")
    ap.add_argument("--facts", required=True, help="the folder of the fact tables")
    ap.add_argument("--static", required=True, help="the folder of the hand-written pages")
    a = ap.parse_args()
    try:
        problems = PictureCheck(os.path.join(a.data, "data", "language", "imagetext.txt"), a.facts, a.static).run()
    except (TableError, OSError, ValueError) as e:
        print("check_pictures: %s" % e)
        return 1
    for p in problems:
        print(p)
    print("check_pictures: %d disagreements" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
