# SPDX-License-Identifier: GPL-3.0-or-later
"""The periodic table's own facts, as the program exports them.

The build runs the program's pttablefacts tool, which writes small tables
from the program's core; the page generators and the page checks read them
here, so that tile places, category members, names and colours, the display
modes, the chart's lists and the temperature range are written down only once:

  tiles.tsv          Z, symbol, category, period, group, tile_left, tile_top
  categories.tsv     category, caption, colour (#rrggbb)
  display-modes.tsv  mode (two digits), item_text, column of elements.tsv
  limits.tsv         name, value
  chart-properties.tsv  property (two digits), item_text, column of elements.tsv
  chart-ranges.tsv   range (two digits), item_text, category (0: not one category)
"""
import os
import re

from tsvtable import TableError, read_tsv

TILE_COLUMNS = ["Z", "symbol", "category", "period", "group", "tile_left", "tile_top"]
CATEGORY_COLUMNS = ["category", "caption", "colour"]
MODE_COLUMNS = ["mode", "item_text", "column"]
LIMIT_COLUMNS = ["name", "value"]
CHART_PROPERTY_COLUMNS = ["property", "item_text", "column"]
CHART_RANGE_COLUMNS = ["range", "item_text", "category"]
LIMIT_NAMES = ["element_count", "temperature_minimum", "temperature_maximum", "default_display_mode",
               "chart_last_element"]


def _int(path, line, text, what):
    if not re.fullmatch(r"-?[0-9]+", text):
        raise TableError("%s:%d: %s is not a whole number: %r" % (path, line, what, text))
    return int(text)


class TableFacts:
    """Reads and checks the exported tables in folder."""

    def __init__(self, folder):
        self._read_limits(os.path.join(folder, "limits.tsv"))
        self._read_categories(os.path.join(folder, "categories.tsv"))
        self._read_tiles(os.path.join(folder, "tiles.tsv"))
        self._read_modes(os.path.join(folder, "display-modes.tsv"))
        self._read_chart(os.path.join(folder, "chart-properties.tsv"), os.path.join(folder, "chart-ranges.tsv"))

    def _read_limits(self, path):
        values = {}
        for line, row in read_tsv(path, LIMIT_COLUMNS):
            values[row["name"]] = row["value"]
            if row["name"] != "default_display_mode":
                _int(path, line, row["value"], row["name"])
        if sorted(values) != sorted(LIMIT_NAMES):
            raise TableError("%s: names are %s, expected %s" % (path, sorted(values), sorted(LIMIT_NAMES)))
        self.element_count = int(values["element_count"])
        self.temperature_minimum = int(values["temperature_minimum"])
        self.temperature_maximum = int(values["temperature_maximum"])
        self.default_mode = values["default_display_mode"]
        self.chart_last_element = int(values["chart_last_element"])

    def _read_categories(self, path):
        # code -> (caption, "#rrggbb"), in the order of the legend.
        self.categories = {}
        for line, row in read_tsv(path, CATEGORY_COLUMNS):
            code = _int(path, line, row["category"], "category")
            if not row["caption"] or not re.fullmatch(r"#[0-9a-f]{6}", row["colour"]):
                raise TableError("%s:%d: bad caption or colour" % (path, line))
            self.categories[code] = (row["caption"], row["colour"])

    def _read_tiles(self, path):
        self.symbol, self.category, self.period, self.group, self.tile = {}, {}, {}, {}, {}
        for line, row in read_tsv(path, TILE_COLUMNS):
            z = _int(path, line, row["Z"], "Z")
            if z != len(self.symbol) + 1:
                raise TableError("%s:%d: atomic number %d out of order" % (path, line, z))
            category = _int(path, line, row["category"], "category")
            if category not in self.categories:
                raise TableError("%s:%d: unknown category %d" % (path, line, category))
            self.symbol[z] = row["symbol"]
            self.category[z] = category
            self.period[z] = _int(path, line, row["period"], "period")
            self.group[z] = _int(path, line, row["group"], "group")
            self.tile[z] = (_int(path, line, row["tile_left"], "tile_left"),
                            _int(path, line, row["tile_top"], "tile_top"))
        if len(self.symbol) != self.element_count:
            raise TableError("%s: %d tiles, expected %d" % (path, len(self.symbol), self.element_count))

    def _read_modes(self, path):
        # [(mode code, elements.tsv column)] of every mode but the default one.
        self.modes = []
        for line, row in read_tsv(path, MODE_COLUMNS):
            if not re.fullmatch(r"[0-9]{2}", row["mode"]):
                raise TableError("%s:%d: bad mode %r" % (path, line, row["mode"]))
            if row["mode"] != self.default_mode:
                self.modes.append((row["mode"], row["column"]))
        self.mode_count = len(self.modes) + 1

    def _read_chart(self, properties, ranges):
        # chart_properties: [(two-digit number, item text, elements.tsv column or "")] in list order;
        # chart_ranges: [(two-digit number, item text, category or 0)] in list order.
        self.chart_properties = []
        for line, row in read_tsv(properties, CHART_PROPERTY_COLUMNS):
            if row["property"] != "%02d" % len(self.chart_properties):
                raise TableError("%s:%d: property %r out of order" % (properties, line, row["property"]))
            self.chart_properties.append((row["property"], row["item_text"], row["column"]))
        self.chart_ranges = []
        for line, row in read_tsv(ranges, CHART_RANGE_COLUMNS):
            if row["range"] != "%02d" % len(self.chart_ranges):
                raise TableError("%s:%d: range %r out of order" % (ranges, line, row["range"]))
            category = _int(ranges, line, row["category"], "category")
            if category and category not in self.categories:
                raise TableError("%s:%d: unknown category %d" % (ranges, line, category))
            self.chart_ranges.append((row["range"], row["item_text"], category))
        self.chart_property_of_column = {column: number for number, _text, column in self.chart_properties if column}
        self.chart_range_of_category = {category: number for number, _text, category in self.chart_ranges if category}

    def members(self, code):
        return [z for z in sorted(self.category) if self.category[z] == code]

    def grid(self):
        """{z: (row, column)} of the program's tile grid, both counted from 1.

        Rows and columns are the distinct tile edges in order; the main block
        fills rows 1 to 7 (the periods) and columns 1 to 18 (the groups), and
        the series rows follow below."""
        lefts = sorted({left for left, _top in self.tile.values()})
        tops = sorted({top for _left, top in self.tile.values()})
        return {z: (tops.index(top) + 1, lefts.index(left) + 1) for z, (left, top) in self.tile.items()}

    def series_rows(self):
        """The rows below the main block, each a list of atomic numbers from left to right."""
        grid = self.grid()
        main = max(self.period.values())
        rows = {}
        for z, (row, col) in grid.items():
            if row > main:
                rows.setdefault(row, []).append((col, z))
        return [[z for _col, z in sorted(rows[r])] for r in sorted(rows)]
