#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the pages of a laid-out data folder tell what the program shows.

Compares the pages with the table facts that the program's pttablefacts tool
exports:

  * idx_tableview.htm: every tile in the program's row and column, in its
    category's colour; the category legend with the program's captions,
    colours and member counts;
  * elements/<Z>.htm: the tile colour and the category caption; every display
    mode link (dm:NN) names what the program's mode NN shows;
  * idx_main.htm: the temperature range is the program's.

Prints every disagreement and exits with status 1 if there is any.
"""
import argparse
import html
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gen"))

from pages.element import FACT_GROUPS  # noqa: E402
from pages.site import MODE_WORDING  # noqa: E402
from tablefacts import TableFacts  # noqa: E402
from tsvtable import TableError  # noqa: E402

ROW_RE = re.compile(r"<tr>(.*?)</tr>")
CELL_RE = re.compile(r"<(td|th)([^>]*)>(.*?)</\1>")
TILE_RE = re.compile(r'<a href="elements/([0-9]+)\.htm"')
BGCOLOR_RE = re.compile(r'bgcolor="([^"]*)"')
COLSPAN_RE = re.compile(r'colspan="([0-9]+)"')
MODE_LINK_RE = re.compile(r'<a href="dm:([0-9]{2})">([^<]*)</a>')
LABEL_RE = re.compile(r'<td class="label">(?:<a [^>]*>)?([^<]*)(?:</a>)?</td>')


def text_of(cell):
    return html.unescape(re.sub(r"<[^>]*>", "", cell)).strip()


class FactsCheck:
    def __init__(self, data, facts):
        self.data = data
        self.facts = facts
        self.problems = []
        self.column_mode = {}
        for code, column in facts.modes:
            self.column_mode.setdefault(column, code)
        self.label_column = {label: field for _group, rows in FACT_GROUPS for field, label, _unit, _g in rows}

    def problem(self, page, text):
        self.problems.append("%s: %s" % (page, text))

    def read(self, rel):
        with open(os.path.join(self.data, rel), encoding="utf-8") as f:
            return f.read()

    def table_view(self):
        rel = "idx_tableview.htm"
        text = self.read(rel)
        grid = self.facts.grid()
        seen = {}
        legend = []
        for row_number, row in enumerate(ROW_RE.findall(text)):
            column = 0
            cells = CELL_RE.findall(row)
            for _tag, attrs, content in cells:
                span = COLSPAN_RE.search(attrs)
                tile = TILE_RE.search(content)
                colour = BGCOLOR_RE.search(attrs)
                if tile:
                    seen[int(tile.group(1))] = (row_number, column, colour.group(1) if colour else "")
                column += int(span.group(1)) if span else 1
            if len(cells) == 3 and BGCOLOR_RE.search(cells[0][1]) and not TILE_RE.search(row):
                legend.append((text_of(cells[1][2]), BGCOLOR_RE.search(cells[0][1]).group(1), text_of(cells[2][2])))
        if sorted(seen) != sorted(grid):
            self.problem(rel, "tiles of %s missing" % sorted(set(grid) - set(seen)))
        # The page's first row holds the group numbers and every row starts
        # with a heading cell, so page rows and columns count from 1 like
        # the program's; one spacer row sits above the series rows.
        main_rows = max(self.facts.period.values())
        for z, (row, column, colour) in sorted(seen.items()):
            want_row, want_column = grid.get(z, (0, 0))
            if want_row > main_rows:
                want_row += 1
            if (row, column) != (want_row, want_column):
                self.problem(rel, "element %d in row %d, column %d; the program has row %d, column %d"
                             % (z, row, column, want_row, want_column))
            self.check_colour(rel, z, colour)
        want = [(caption, colour, "%d elements" % len(self.facts.members(code)))
                for code, (caption, colour) in sorted(self.facts.categories.items())]
        if legend != want:
            self.problem(rel, "category legend %r; the program has %r" % (legend, want))

    def check_colour(self, rel, z, colour):
        want = self.facts.categories[self.facts.category[z]][1]
        if colour != want:
            self.problem(rel, "element %d in %s; the program colours it %s" % (z, colour, want))

    def element_page(self, z):
        rel = "elements/%d.htm" % z
        text = self.read(rel)
        tile = re.search(r'<td bgcolor="([^"]*)" align="center" valign="middle"', text)
        self.check_colour(rel, z, tile.group(1) if tile else "")
        caption = self.facts.categories[self.facts.category[z]][0]
        if not re.search(r'<td class="label">(<a [^>]*>)?Category(</a>)?</td><td><a [^>]*>%s</a>'
                         % re.escape(caption), text):
            self.problem(rel, "category is not given as %r" % caption)
        codes = []
        for code, words in MODE_LINK_RE.findall(text):
            if words == "categories":
                if code != self.facts.default_mode:
                    self.problem(rel, "dm:%s for the categories; the program's default view is %s"
                                 % (code, self.facts.default_mode))
            elif words != "colour the table":
                codes.append(code)
                self.check_mode(rel, code, words)
        if sorted(codes) != sorted(code for code, _column in self.facts.modes):
            self.problem(rel, "display modes %s; the program has %s"
                         % (codes, [code for code, _column in self.facts.modes]))
        for line in text.split("\n"):
            label, link = LABEL_RE.search(line), MODE_LINK_RE.search(line)
            if label and link and label.group(1) in self.label_column:
                want = self.column_mode.get(self.label_column[label.group(1)])
                if link.group(1) != want:
                    self.problem(rel, "%s coloured by dm:%s; the program's mode is %s"
                                 % (label.group(1), link.group(1), want))

    def check_mode(self, rel, code, words):
        columns = dict(self.facts.modes)
        if code not in columns:
            self.problem(rel, "dm:%s is not a display mode of the program" % code)
        elif MODE_WORDING.get(columns[code]) != words:
            self.problem(rel, "dm:%s is called %r; the program's mode %s shows %s"
                         % (code, words, code, columns[code]))

    def start_page(self):
        rel = "idx_main.htm"
        m = re.search(r"from absolute zero up to ([0-9]+) K", self.read(rel))
        if not m or int(m.group(1)) != self.facts.temperature_maximum or self.facts.temperature_minimum != 0:
            self.problem(rel, "temperature range is not 0 to %d K" % self.facts.temperature_maximum)

    def run(self):
        self.table_view()
        for z in sorted(self.facts.symbol):
            self.element_page(z)
        self.start_page()
        return self.problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", required=True, help="the data folder (holds idx_main.htm)")
    ap.add_argument("--table-facts", required=True, help="the folder of the tables pttablefacts wrote")
    a = ap.parse_args()
    try:
        problems = FactsCheck(a.data, TableFacts(a.table_facts)).run()
    except (TableError, OSError) as e:
        print("check_facts: %s" % e)
        return 1
    for p in problems:
        print(p)
    print("check_facts: %d disagreements" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
