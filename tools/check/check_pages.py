#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every link of the HTML pages in a laid-out data folder.

Each href and src in every .htm page below the data folder must be either

  * a relative path to a file that exists (relative to the page), inside the
    data folder, optionally with a #fragment naming an anchor of that page, or
  * a page command the program understands, with a number in range:
    electron:N, atomicradius:N, ion:N, flash:N, nuclide:N (N 1..118), temp:T (0..6000),
    dm:NN (two digits, one of the program's display modes), graph:AA,BB (AA 00..10, BB 00..11),
    year:Y (the timeline: 0 for antiquity or a year from 1600 to 2100), and
    check: (the version check, which takes no number), mass:FORMULA (the molar-mass page).
    The element count, the temperature range, the display modes and the
    chart's lists are the program's own, read from the tables its
    pttablefacts tool exports.

Prints how many pages and links were checked and every bad link, and exits
with status 1 if any link is bad or no page was found.
"""
import argparse
import html.parser
import os
import re
import sys
import urllib.parse

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gen"))

from tablefacts import TableFacts  # noqa: E402
from tsvtable import TableError  # noqa: E402


def page_commands(facts):
    """(pattern, check of the match) of every page command the program understands."""
    return [
        (re.compile(r"^(electron|atomicradius|ion|flash|nuclide):([0-9]{1,3})$"),
         lambda m: 1 <= int(m.group(2)) <= facts.element_count and not m.group(2).startswith("0")),
        (re.compile(r"^temp:([0-9]{1,4})$"),
         lambda m: facts.temperature_minimum <= int(m.group(1)) <= facts.temperature_maximum
         and (m.group(1) == "0" or not m.group(1).startswith("0"))),
        (re.compile(r"^dm:([0-9]{2})$"), lambda m: int(m.group(1)) < facts.mode_count),
        (re.compile(r"^graph:([0-9]{2}),([0-9]{2})$"),
         lambda m: int(m.group(1)) < len(facts.chart_properties) and int(m.group(2)) < len(facts.chart_ranges)),
        (re.compile(r"^year:(0|[12][0-9]{3})$"), lambda m: m.group(1) == "0" or 1600 <= int(m.group(1)) <= 2100),
        (re.compile(r"^check:$"), lambda m: True),
        # A formula for the molar-mass page, brackets and non-ASCII letters
        # percent-encoded.
        (re.compile(r"^mass:[A-Za-z0-9()%*.+^-]{1,500}$"), lambda m: True),
    ]


SCHEME_RE = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


class PageParser(html.parser.HTMLParser):
    """Collects the links of a page and the anchors it defines."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links = []  # (line, attribute, value)
        self.anchors = set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("href", "src"):
                self.links.append((self.getpos()[0], name, value if value is not None else ""))
            elif name == "id" or (name == "name" and tag == "a"):
                if value:
                    self.anchors.add(value)

    handle_startendtag = handle_starttag


def command_ok(commands, link):
    for pattern, valid in commands:
        m = pattern.match(link)
        if m:
            return valid(m)
    return False


class Checker:
    def __init__(self, root, commands):
        self.root = os.path.realpath(root)
        self.commands = commands
        self.parsed = {}

    def parse(self, path):
        if path not in self.parsed:
            parser = PageParser()
            with open(path, encoding="utf-8") as f:
                parser.feed(f.read())
            parser.close()
            self.parsed[path] = parser
        return self.parsed[path]

    def problem(self, page, link):
        """None if link (found on page) is good, else what is wrong with it."""
        if link == "":
            return "empty link"
        if SCHEME_RE.match(link):
            if command_ok(self.commands, link):
                return None
            return "not a known page command, or a number out of range"
        if "\\" in link:
            return "backslash in a path"
        path, _sep, fragment = link.partition("#")
        path = urllib.parse.unquote(path)
        if path.startswith("/"):
            return "absolute path"
        target = page if path == "" else os.path.normpath(os.path.join(os.path.dirname(page), path))
        real = os.path.realpath(target)
        if real != self.root and not real.startswith(self.root + os.sep):
            return "points outside the data folder"
        if not os.path.isfile(target):
            return "no such file"
        if fragment:
            if not target.lower().endswith((".htm", ".html")):
                return "fragment on a file that is not a page"
            if urllib.parse.unquote(fragment) not in self.parse(target).anchors:
                return "no anchor #%s in %s" % (fragment, os.path.relpath(target, self.root))
        return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", required=True, help="the data folder (holds idx_main.htm)")
    ap.add_argument("--table-facts", required=True, help="the folder of the tables pttablefacts wrote")
    a = ap.parse_args()
    if not os.path.isdir(a.data):
        sys.exit("check_pages: %s is not a folder" % a.data)
    try:
        facts = TableFacts(a.table_facts)
    except TableError as e:
        sys.exit("check_pages: %s" % e)
    checker = Checker(a.data, page_commands(facts))
    pages = []
    for folder, dirs, files in os.walk(a.data):
        dirs.sort()
        pages.extend(os.path.join(folder, f) for f in sorted(files) if f.lower().endswith((".htm", ".html")))
    bad = 0
    links = 0
    for page in pages:
        try:
            parsed = checker.parse(page)
        except UnicodeDecodeError as e:
            print("%s: not valid UTF-8 (%s)" % (os.path.relpath(page, a.data), e))
            bad += 1
            continue
        for line, attribute, link in parsed.links:
            links += 1
            why = checker.problem(page, link)
            if why:
                bad += 1
                print("%s:%d: bad %s %r: %s" % (os.path.relpath(page, a.data), line, attribute, link, why))
    print("check_pages: %d pages, %d links checked, %d bad" % (len(pages), links, bad))
    if not pages:
        print("check_pages: no pages found below %s" % a.data)
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
