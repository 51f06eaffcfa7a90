# SPDX-License-Identifier: GPL-3.0-or-later
"""sources.htm: where each figure of the element pages comes from.

Made from data/facts/README.md, so the page and the notes beside the tables
never differ: the column-by-column table gives one section per column (its
anchor is the column name, which the pages' source marks link to), and the
source table names the data sets."""
import os
import re

from tsvtable import TableError

from .markup import esc
from .site import TABLE, page

COLUMN_HEADING = "## elements.tsv, column by column"
SOURCES_HEADING = "## Sources and licences"
ISOTOPES_HEADING = "## isotopes.tsv"


def inline(text):
    """Markdown code spans to <code>; everything else escaped."""
    parts = text.split("`")
    return "".join(("<code>%s</code>" if i % 2 else "%s") % esc(part) for i, part in enumerate(parts))


def section(lines, heading):
    try:
        start = lines.index(heading)
    except ValueError:
        raise TableError("facts README: no section %r" % heading)
    out = []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        out.append(line)
    return out


def table_rows(lines):
    rows = [[c.strip() for c in line.strip().strip("|").split("|")] for line in lines if line.startswith("|")]
    return [r for r in rows[1:] if not re.fullmatch(r"-+", r[0])]


def column_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    columns = table_rows(section(lines, COLUMN_HEADING))
    sources = table_rows(section(lines, SOURCES_HEADING))
    isotopes = " ".join(line for line in section(lines, ISOTOPES_HEADING) if line and not line.startswith("*"))
    return columns, sources, isotopes


def sources_page(repo, fields):
    """fields: the elements.tsv columns the pages link to; each must have a README row."""
    columns, sources, isotopes = column_rows(os.path.join(repo, "data", "facts", "README.md"))
    out = ["<h1>Where the figures come from</h1>",
           "<p>Every figure on the element pages is taken from public data sets, checked against each other and "
           "against current reference values. This page names the source of each one. Where the sources disagreed, "
           "or a figure was plainly wrong, the corrected value and the reason are recorded in the notes kept with "
           "the program's fact tables.</p>"]
    anchored = set()
    out.append("<h2>Element facts</h2>")
    for name, unit, source, coverage, unknown in columns:
        names = re.findall(r"`([^`]+)`", name)
        anchors = "".join('<a name="%s"></a>' % n for n in names if n not in anchored)
        anchored.update(names)
        out.append('<h3>%s%s</h3>' % (anchors, inline(name)))
        out.append(TABLE + ' class="facts" width="100%">')
        for label, value in (("Unit", unit), ("Source", source), ("Elements with a value", coverage),
                             ("Not known for", unknown)):
            if value:
                out.append('<tr><td class="label">%s</td><td>%s</td></tr>' % (label, inline(value)))
        out.append("</table>")
    missing = sorted(set(fields) - anchored)
    if missing:
        raise TableError("facts README: no row for the columns %s" % ", ".join(missing))
    out.append('<h2><a name="isotopes"></a>Isotopes</h2>')
    out.append("<p>%s</p>" % inline(isotopes))
    out.append("<h2>The data sets</h2>")
    out.append(TABLE + ' class="facts" width="100%">')
    for short, where, licence in sources:
        out.append('<tr><td class="label">%s</td><td>%s<br><span class="small">%s</span></td></tr>'
                   % (inline(short), inline(where), inline(licence)))
    out.append("</table>")
    return page("Where the figures come from", "\n".join(out), "")
