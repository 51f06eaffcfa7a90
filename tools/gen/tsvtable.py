# SPDX-License-Identifier: GPL-3.0-or-later
"""The one reader of the tab-separated tables that the generators work from.

A table is UTF-8 text with plain newlines, one header row naming the columns
and one row per line; every row has exactly the header's number of cells and
no cell has spaces around it. Anything else stops the run with a TableError
that names the file and the line.
"""


class TableError(Exception):
    pass


def read_tsv(path, columns):
    """Returns the rows of a table as (line number, {column: cell}) pairs.

    The header must be exactly columns, in that order."""
    path = str(path)
    try:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
    except UnicodeDecodeError as e:
        raise TableError("%s: not valid UTF-8 (%s)" % (path, e))
    except OSError as e:
        raise TableError("%s: cannot be read (%s)" % (path, e.strerror))
    if "\r" in text:
        raise TableError("%s: has carriage returns; use plain newlines" % path)
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise TableError("%s: empty file" % path)
    header = lines[0].split("\t")
    if header != list(columns):
        raise TableError("%s:1: header is %r, expected %r" % (path, header, list(columns)))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            raise TableError("%s:%d: %d cells, expected %d" % (path, number, len(cells), len(header)))
        for name, cell in zip(header, cells):
            if cell != cell.strip():
                raise TableError("%s:%d: cell %s has spaces around it" % (path, number, name))
        rows.append((number, dict(zip(header, cells))))
    return rows
