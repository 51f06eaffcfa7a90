#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the generated HTML pages of the program's data folder.

Reads the canonical tables in REPO/data/facts and REPO/data/text, and the
table facts that the program's pttablefacts tool exports (tile places,
categories, display modes, temperature range), and writes the element,
isotope, compound and allotrope pages and the idx_*.htm lists below OUT/data.
The pages package beside this script holds one module per kind of page.

The output depends only on the input files: running it twice gives the same
bytes. A malformed table stops the run with a message naming file and line.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from pages import Site, build, write_pages  # noqa: E402
from tablefacts import TableFacts  # noqa: E402
from tsvtable import TableError  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--repo", required=True, help="the source tree (holds data/facts and data/text)")
    ap.add_argument("--table-facts", required=True, help="the folder of the tables pttablefacts wrote")
    ap.add_argument("--out", required=True, help="the folder that holds the data folder")
    a = ap.parse_args()
    try:
        site = Site(a.repo, TableFacts(a.table_facts))
        pages = build(site)
    except TableError as e:
        sys.exit("gen_pages: %s" % e)
    write_pages(pages, os.path.join(a.out, "data"))
    print("gen_pages: wrote %d pages" % len(pages))


if __name__ == "__main__":
    main()
