#!/usr/bin/python3
"""Generate the program's 8-bit language files from the UTF-8 tables in the repo.

Reads  REPO/data/facts/names.tsv     (element names, Z 1..118)
       REPO/data/text/captions.tsv   (main-window captions, lines 0..34)
Writes OUTDIR/data/language/language_<code>.txt   element names
       OUTDIR/data/language/text_<code>.txt       captions
for every language code.

File formats, as the program's loader expects them:
  * language_<code>.txt: the 118 names in order of atomic number, each followed
    by ':', with nothing between them (the loader keeps every byte up to a ':'
    as part of the name, line breaks included), then one CR LF at the end.
  * text_<code>.txt: 35 lines, line 0 first, each ending in CR LF; an unused
    line is empty.
  * Encoding Windows-1252, except Czech (cz), which is Windows-1250.

Any text that cannot be encoded, a table of the wrong shape, or a name or
caption holding a character the formats cannot carry stops the run with a
non-zero exit status before any file is written.

Usage: python3 tools/gen/gen_language.py --repo REPO_ROOT --out OUTDIR
"""

import argparse
import pathlib
import sys

from tsvtable import TableError, read_tsv

LANGUAGES = ["uk", "nl", "fr", "de", "it", "pt", "es", "sw", "cz"]
ENCODING = {code: ("cp1250" if code == "cz" else "cp1252") for code in LANGUAGES}
ELEMENT_COUNT = 118
CAPTION_LINES = 35
DISPLAY_LIMIT = 15  # the program shows at most this many characters of a name

NAMES_TABLE = "data/facts/names.tsv"
CAPTIONS_TABLE = "data/text/captions.tsv"
CRLF = b"\r\n"


def load_names(repo):
    path = repo / NAMES_TABLE
    rows = read_tsv(path, ["Z"] + LANGUAGES)
    if len(rows) != ELEMENT_COUNT:
        raise TableError(f"{path}: {len(rows)} element rows, expected {ELEMENT_COUNT}")
    names = {code: [] for code in LANGUAGES}
    for expected_z, (number, row) in enumerate(rows, start=1):
        if row["Z"] != str(expected_z):
            raise TableError(f"{path}:{number}: Z is {row['Z']!r}, expected {expected_z}")
        for code in LANGUAGES:
            name = row[code]
            if not name.strip():
                raise TableError(f"{path}:{number}: empty {code} name for Z {expected_z}")
            if name != name.strip() or any(c in name for c in ":\r\n"):
                raise TableError(f"{path}:{number}: {code} name {name!r} has a ':', a line "
                                 "break or surrounding blanks, which the names file cannot hold")
            names[code].append(name)
    return names


def load_captions(repo):
    path = repo / CAPTIONS_TABLE
    rows = read_tsv(path, ["line", "control"] + LANGUAGES)
    if len(rows) != CAPTION_LINES:
        raise TableError(f"{path}: {len(rows)} caption rows, expected {CAPTION_LINES}")
    captions = {code: [] for code in LANGUAGES}
    for expected_line, (number, row) in enumerate(rows):
        if row["line"] != str(expected_line):
            raise TableError(f"{path}:{number}: line is {row['line']!r}, expected {expected_line}")
        english = row["uk"]
        for code in LANGUAGES:
            text = row[code]
            if "\r" in text or "\n" in text:
                raise TableError(f"{path}:{number}: {code} caption contains a line break")
            if english and not text:
                raise TableError(f"{path}:{number}: {code} caption missing for line {expected_line}")
            if "&" in english and text.count("&") != 1:
                raise TableError(f"{path}:{number}: {code} caption {text!r} must hold exactly "
                                 "one '&' (accelerator)")
            captions[code].append(text)
    return captions


def encode(text, code, what):
    try:
        return text.encode(ENCODING[code])
    except UnicodeEncodeError as error:
        bad = text[error.start:error.end]
        raise TableError(f"{what} {text!r} ({code}): {bad!r} is not representable "
                         f"in {ENCODING[code]}")


def build_files(names, captions):
    """Map relative output path -> bytes, for every language."""
    files = {}
    for code in LANGUAGES:
        names_bytes = b"".join(encode(name, code, "element name") + b":" for name in names[code])
        text_bytes = b"".join(encode(line, code, "caption") + CRLF for line in captions[code])
        files[f"data/language/language_{code}.txt"] = names_bytes + CRLF
        files[f"data/language/text_{code}.txt"] = text_bytes
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", required=True, type=pathlib.Path,
                        help="root of the source tree (holds data/facts and data/text)")
    parser.add_argument("--out", required=True, type=pathlib.Path,
                        help="directory under which data/language/ is written")
    args = parser.parse_args()

    try:
        names = load_names(args.repo)
        captions = load_captions(args.repo)
        files = build_files(names, captions)  # everything is checked before writing
    except TableError as error:
        print(f"gen_language: error: {error}", file=sys.stderr)
        return 1

    for code in LANGUAGES:
        for z, name in enumerate(names[code], start=1):
            if len(name) > DISPLAY_LIMIT:
                print(f"gen_language: note: {code} name of element {z} ({name}) is longer "
                      f"than {DISPLAY_LIMIT} characters and will be cut", file=sys.stderr)

    for relative, content in sorted(files.items()):
        target = args.out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        temporary = target.with_name(target.name + ".tmp")
        temporary.write_bytes(content)
        temporary.replace(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
