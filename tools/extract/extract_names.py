#!/usr/bin/python3
"""Build data/facts/names.tsv: element names 1..118 in the nine interface languages.

Sources (Debian packages, read from their installed files):
  * English names: kalzium-data, /usr/share/libkdeedu/data/elements.xml
    (label dictRef="bo:name" xml:lang="en").
  * Translations: the kalzium translation catalogues
    /usr/share/locale/<lang>/LC_MESSAGES/kalzium.mo (package kalzium-data),
    where the msgid of each name is the English name above.
  * Cross-check only: gelemental.mo (package gelemental) and gperiodic.mo
    (package gperiodic) in the same locale directories.  Their values are never
    copied; the number of names on which they disagree with the result is
    printed on stderr (--verbose lists them).

The kalzium value is taken, its first letter is put in upper case, and the
small table HAND_CORRECTIONS below is applied.  Each correction states the
catalogue value it expects, so a changed catalogue is noticed instead of being
silently overridden.

Usage:
  python3 tools/extract/extract_names.py            # writes data/facts/names.tsv
  python3 tools/extract/extract_names.py --check    # compares, exit 1 on difference
  python3 tools/extract/extract_names.py --out FILE
"""

import argparse
import gettext
import pathlib
import re
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
ELEMENTS_XML = pathlib.Path("/usr/share/libkdeedu/data/elements.xml")
LOCALE_DIR = pathlib.Path("/usr/share/locale")

# (column code in names.tsv, locale directory of the catalogues)
LANGUAGES = [
    ("nl", "nl"),
    ("fr", "fr"),
    ("de", "de"),
    ("it", "it"),
    ("pt", "pt"),
    ("es", "es"),
    ("sw", "sv"),  # Swedish
    ("cz", "cs"),  # Czech
]
COLUMNS = ["uk"] + [code for code, _ in LANGUAGES]

# Spellings that gelemental/gperiodic use as msgid instead of the English
# names in elements.xml; used only for the cross-check.
MSGID_ALIASES = {"Aluminium": ["Aluminum"], "Caesium": ["Cesium"]}

# Hand corrections: (column, Z) -> (value in kalzium.mo after capitalising,
# corrected value).  None as the expected value means "missing in kalzium.mo".
HAND_CORRECTIONS = {
    # Dutch: chemical nomenclature uses arseen and seleen ("arsenicum" is the
    # old pharmacy name, "selenium" the Latin/English form).
    ("nl", 33): ("Arsenicum", "Arseen"),
    ("nl", 34): ("Selenium", "Seleen"),
    # French: the element is "prométhium"; element 117 is "tennesse" in French.
    ("fr", 61): ("Prométhéum", "Prométhium"),
    ("fr", 117): ("Tennessine", "Tennesse"),
    # German: chemical nomenclature spellings (Silicium, Calcium, Cobalt),
    # "Bismuth" is the old spelling of Bismut, element 117 is "Tenness".
    ("de", 14): ("Silizium", "Silicium"),
    ("de", 20): ("Kalzium", "Calcium"),
    ("de", 27): ("Kobalt", "Cobalt"),
    ("de", 83): ("Bismuth", "Bismut"),
    ("de", 117): ("Tennessine", "Tenness"),
    # Italian: usual forms kripton, xeno, berkelio; "borio" is a wrong
    # rendering of bohrium (and is too close to boro).
    ("it", 36): ("Cripton", "Kripton"),
    ("it", 54): ("Xenon", "Xeno"),
    ("it", 97): ("Berchelio", "Berkelio"),
    ("it", 107): ("Borio", "Bohrio"),
    # Portuguese: manganês; fix the misplaced accent of mendelévio; give
    # darmstádio, fleróvio and livermório their Portuguese forms (kalzium has
    # them untranslated).
    ("pt", 25): ("Manganésio", "Manganês"),
    ("pt", 101): ("Mendélevio", "Mendelévio"),
    ("pt", 110): ("Darmstadtio", "Darmstádio"),
    ("pt", 114): ("Flerovium", "Fleróvio"),
    ("pt", 116): ("Livermorium", "Livermório"),
    # The Portuguese names of 113, 117 and 118 recommended by the Sociedade
    # Portuguesa de Química (2017): nipónio, tenesso (a halogen, like cloro,
    # bromo, iodo) and oganésson (a noble gas); kalzium's forms are loose
    # adaptations of the English names.
    ("pt", 113): ("Nihónio", "Nipónio"),
    ("pt", 117): ("Tennessino", "Tenesso"),
    ("pt", 118): ("Oganessono", "Oganésson"),
    # Swedish: "volfram"; "Wolfram" is the German spelling.
    ("sw", 74): ("Wolfram", "Volfram"),
    # Czech, checked name by name: kalzium's catalogue has Slovak forms (bór,
    # chlór, jód), single letters where Czech doubles them, two wrong names
    # (oxygen, mercury), an old name for mendelevium, and lacks livermorium.
    ("cz", 4): ("Berylium", "Beryllium"),
    ("cz", 5): ("Bór", "Bor"),
    ("cz", 8): ("Oxygen", "Kyslík"),
    ("cz", 17): ("Chlór", "Chlor"),
    ("cz", 31): ("Galium", "Gallium"),
    ("cz", 39): ("Ytrium", "Yttrium"),
    ("cz", 40): ("Zirkon", "Zirkonium"),  # zirkon is the mineral
    ("cz", 52): ("Telur", "Tellur"),
    ("cz", 53): ("Jód", "Jod"),
    ("cz", 56): ("Barium", "Baryum"),
    ("cz", 70): ("Yterbium", "Ytterbium"),
    ("cz", 80): ("Merkur", "Rtuť"),  # Merkur is the planet
    ("cz", 81): ("Thalium", "Thallium"),
    ("cz", 101): ("Mendělejevium", "Mendelevium"),
    ("cz", 116): (None, "Livermorium"),
    ("cz", 117): ("Tennesin", "Tennessin"),
}

ENCODINGS = {code: ("cp1250" if code == "cz" else "cp1252") for code in COLUMNS}


def fail(message):
    sys.exit("extract_names: error: " + message)


def english_names():
    text = ELEMENTS_XML.read_text(encoding="utf-8", errors="replace")
    names = {}
    for body in re.findall(r"<atom id=\"[^\"]*\">(.*?)</atom>", text, re.S):
        number = re.search(r"dictRef=\"bo:atomicNumber\">\s*(\d+)\s*<", body)
        name = re.search(r"dictRef=\"bo:name\" xml:lang=\"en\" value=\"([^\"]+)\"", body)
        if number and name and 1 <= int(number.group(1)) <= 118:
            names[int(number.group(1))] = name.group(1)
    if sorted(names) != list(range(1, 119)):
        fail(f"{ELEMENTS_XML}: expected English names for 1..118, found {len(names)}")
    return names


def catalogue(domain, locale):
    """msgid -> msgstr of an installed .mo file ({} if not installed)."""
    path = LOCALE_DIR / locale / "LC_MESSAGES" / f"{domain}.mo"
    if not path.exists():
        return {}
    with path.open("rb") as handle:
        raw = gettext.GNUTranslations(handle)._catalog
    result = {}
    for key, value in raw.items():
        if isinstance(key, tuple) or "\x04" in key or not key:
            continue  # plural forms, entries with a context, header
        result.setdefault(key, value)
    return result


def capitalise(name):
    name = name.strip()
    return name[:1].upper() + name[1:]


def build():
    english = english_names()
    table = {z: {"uk": english[z]} for z in range(1, 119)}
    used = set()
    disagreements = []
    for code, locale in LANGUAGES:
        kalzium = catalogue("kalzium", locale)
        if not kalzium:
            fail(f"kalzium.mo for locale {locale} is not installed (package kalzium-data)")
        others = {d: catalogue(d, locale) for d in ("gelemental", "gperiodic")}
        for z in range(1, 119):
            found = kalzium.get(english[z])
            value = capitalise(found) if found else None
            if (code, z) in HAND_CORRECTIONS:
                expected, corrected = HAND_CORRECTIONS[(code, z)]
                if value != expected:
                    fail(f"{code} {z}: correction expects {expected!r} in kalzium.mo, found {value!r}")
                value = corrected
                used.add((code, z))
            if not value:
                fail(f"{code} {z} ({english[z]}): no name in kalzium.mo and no hand correction")
            table[z][code] = value
            for domain, other in others.items():
                for msgid in [english[z]] + MSGID_ALIASES.get(english[z], []):
                    if msgid in other:
                        if capitalise(other[msgid]) != value:
                            disagreements.append(f"{code} {z:3d} {value} / {domain}: {other[msgid]}")
                        break
    unused = set(HAND_CORRECTIONS) - used
    if unused:
        fail(f"hand corrections not applied: {sorted(unused)}")
    for z, row in table.items():
        for code, name in row.items():
            if any(c in name for c in ":\t\r\n"):
                fail(f"{code} {z}: name {name!r} contains a separator character")
            try:
                name.encode(ENCODINGS[code])
            except UnicodeEncodeError:
                fail(f"{code} {z}: name {name!r} cannot be encoded in {ENCODINGS[code]}")
    return table, disagreements


def render(table):
    lines = ["\t".join(["Z"] + COLUMNS)]
    for z in range(1, 119):
        lines.append("\t".join([str(z)] + [table[z][code] for code in COLUMNS]))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=REPO / "data/facts/names.tsv")
    parser.add_argument("--check", action="store_true",
                        help="compare with --out instead of writing it")
    parser.add_argument("--verbose", action="store_true",
                        help="list every disagreement with gelemental/gperiodic")
    args = parser.parse_args()
    table, disagreements = build()
    counts = {code: sum(1 for d in disagreements if d.startswith(code + " ")) for code, _ in LANGUAGES}
    print("cross-check disagreements with gelemental/gperiodic: "
          + ", ".join(f"{code} {n}" for code, n in counts.items()), file=sys.stderr)
    if args.verbose:
        for line in disagreements:
            print("  " + line, file=sys.stderr)
    text = render(table)
    if args.check:
        current = args.out.read_text(encoding="utf-8") if args.out.exists() else ""
        if current != text:
            fail(f"{args.out} differs from what the catalogues and corrections give")
        print(f"{args.out}: up to date")
        return
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(text.encode("utf-8"))
    print(f"wrote {args.out}")
    for z in range(1, 119):
        for code in COLUMNS:
            if len(table[z][code]) > 15:
                print(f"longer than 15 characters: {code} {z} {table[z][code]}")


if __name__ == "__main__":
    main()
