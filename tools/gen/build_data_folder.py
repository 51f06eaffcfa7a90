#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays out the program's data folder below OUT from the sources in the repo.

Static pages are copied with the navigation bar of the generated pages put
at the top of each, and the glossary, biography and document pages with the
first use of each glossary term linked to its entry and the first mention of
each person who has a biography linked to it; the title catalogues are written in the program's 8-bit
code page; everything else is generated from the
canonical tables in data/facts and data/text, and from the table facts that
the program's pttablefacts tool exports, by the gen_*.py scripts beside this
file. The build calls this once; it can also be run by hand after building
pttablefacts and running it on a folder. A missing generator, source folder
or input table stops it with a message naming what is missing, and then no
stamp is written.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, HERE)

from pages.personlinks import load_people  # noqa: E402
from pages.site import load_terms, nav_bar  # noqa: E402
from tsvtable import TableError  # noqa: E402

# Folders of hand-written pages whose prose gets its glossary terms and people linked. The terms are
# English, so of the help pages only the English ones are linked.
LINKED_FOLDERS = ("glossary", "biography", "document", "help/uk", "xhelp/uk")


# The catalogues of data/text that are copied as they are.
CATALOGUES = ("glossarytext.txt", "biographytext.txt", "documenttext.txt", "imagetext.txt")


def fail(message):
    sys.exit("build_data_folder: " + message)


def require(path, what):
    """Stops the build when path, a needed input, does not exist."""
    if not os.path.exists(path):
        fail("%s is missing: %s" % (what, path))
    return path


def run(script, *args):
    path = require(os.path.join(HERE, script), "generator")
    result = subprocess.run([sys.executable, "-B", path, *args])
    if result.returncode != 0:
        fail("%s failed (exit status %d)" % (script, result.returncode))


def copy_tree(src, dst, terms, people=None):
    for root, _dirs, files in os.walk(src):
        rel = os.path.relpath(root, src)
        target = os.path.join(dst, rel) if rel != "." else dst
        os.makedirs(target, exist_ok=True)
        depth = 0 if rel == "." else len(rel.split(os.sep))  # help/de/ is two folders down
        for name in files:
            if name.endswith(".htm"):
                link = None
                if terms and rel.replace(os.sep, "/") in LINKED_FOLDERS:
                    own = name[:-4] if rel == "glossary" else None
                    prefix = "" if rel == "glossary" else "../" * depth + "glossary/"
                    bio_own = name[:-4] if rel == "biography" else None
                    bio_prefix = "" if rel == "biography" else "../" * depth + "biography/"

                    def link(text, own=own, prefix=prefix, bio_own=bio_own, bio_prefix=bio_prefix):
                        if people:
                            text = people.link(text, bio_prefix, bio_own)
                        return terms.link(text, prefix, own)
                copy_page(os.path.join(root, name), os.path.join(target, name), "../" * depth, link)
            else:
                shutil.copyfile(os.path.join(root, name), os.path.join(target, name))


# A paragraph or a sentence of running text that starts with a small letter, a link's or not ("<p><a
# href=...>gold</a> is ..."); list items and table cells may, and an ellipsis ("third ... electron") ends no sentence.
LOWER_CASE_START_RE = re.compile(r"(?:<p>|(?<!\.)[.!?] )((?:<a [^>]*>)?[a-z][a-z-]*)")


def sentence_starts(text):
    """The small-letter words that start a paragraph or a sentence of the page's body."""
    body = text.split("<body>", 1)[-1]
    return [re.sub(r"<[^>]*>", "", m.group(1)) for m in LOWER_CASE_START_RE.finditer(body)]


def copy_page(src, dst, prefix, link=None):
    """Copies a static page with the site's navigation bar right after <body>, its glossary terms linked by
    link when given. An English page's sentences must start with a capital letter."""
    with open(src, encoding="utf-8") as f:
        text = f.read()
    if "<body>" not in text:
        sys.exit("%s: no <body> tag to put the navigation bar after" % src)
    if link:
        starts = sentence_starts(text)
        if starts:
            sys.exit("%s: a sentence starts with a small letter: %s" % (src, ", ".join(starts)))
    if link:
        head, body = text.split("<body>", 1)
        text = head + "<body>" + link(body)
    lang = re.search(r'<html[^>]*\blang="([a-zA-Z]+)', text)
    text = text.replace("<body>", "<body>\n" + nav_bar(prefix, lang.group(1).lower() if lang else "en"), 1)
    with open(dst, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def copy_catalogue(src, dst):
    """A title catalogue, kept as UTF-8 here, in the code page the program reads it with. Its letters must mean
    the same in Windows-1252 and Windows-1250 (the Czech code page), since every language reads the same file."""
    with open(src, encoding="utf-8") as f:
        text = f.read()
    data = text.encode("cp1252")
    if data.decode("cp1250") != text:
        sys.exit("%s: has letters that Windows-1250 reads differently" % src)
    with open(dst, "wb") as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--repo", required=True)
    ap.add_argument("--table-facts", required=True, help="the folder of the tables pttablefacts wrote")
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    a = ap.parse_args()
    # A stamp left from an earlier run must not outlive a run that fails.
    if a.stamp and os.path.exists(a.stamp):
        os.remove(a.stamp)
    data_out = os.path.join(a.out, "data")
    os.makedirs(os.path.join(data_out, "system"), exist_ok=True)
    os.makedirs(os.path.join(data_out, "language"), exist_ok=True)

    static = require(os.path.join(a.repo, "data", "static"), "static pages folder")
    require(a.table_facts, "table facts folder")
    try:
        terms = load_terms(a.repo)
    except TableError as e:
        fail(str(e))
    copy_tree(static, data_out, terms, load_people(a.repo))
    for name in CATALOGUES:
        src = require(os.path.join(a.repo, "data", "text", name), "catalogue")
        copy_catalogue(src, os.path.join(data_out, "language", name))

    facts = require(os.path.join(a.repo, "data", "facts", "elements.tsv"), "element table")
    predicted = require(os.path.join(a.repo, "data", "facts", "predicted.tsv"), "prediction table")
    run("gen_system_data.py", "--facts", facts, "--predicted", predicted, "--out", a.out)
    # The chart of the nuclides and the molar masses of isotopes read the
    # isotope table itself.
    isotopes = require(os.path.join(a.repo, "data", "facts", "isotopes.tsv"), "isotope table")
    shutil.copyfile(isotopes, os.path.join(data_out, "system", "isotopes.tsv"))
    run("gen_language.py", "--repo", a.repo, "--out", a.out)
    run("gen_pages.py", "--repo", a.repo, "--table-facts", a.table_facts, "--out", a.out)

    if a.stamp:
        with open(a.stamp, "w", encoding="ascii") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
