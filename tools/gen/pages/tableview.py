# SPDX-License-Identifier: GPL-3.0-or-later
"""idx_tableview.htm: the periodic table as a page, laid out like the program's table."""
from tsvtable import TableError

from .markup import count_word, esc, lower_name
from .site import TABLE, page


def table_cell(site, z):
    e = site.elements[z]
    return ('<td bgcolor="%s" align="center" width="5%%" style="white-space: nowrap;"><span style="font-size: 7pt;">%d</span><br>'
            '<a href="elements/%d.htm" style="color: #000000;"><b>%s</b></a></td>'
            % (site.colour(e["category"]), z, z, esc(e["symbol"])))


EMPTY_CELL = "<td>&nbsp;</td>"


def listed(words):
    """"a", "a and b", "a, b and c"."""
    return words[0] if len(words) == 1 else "%s and %s" % (", ".join(words[:-1]), words[-1])


def series_text(site, series):
    """Where the series rows below the main block come from, in words."""
    table = site.table
    leaders = [row[0] - 1 for row in series]
    groups = {table.group[z] for z in leaders}
    if len(groups) != 1 or 0 in groups:
        raise TableError("the series rows do not all follow an element of the same group")
    names = [esc(site.elements[z]["name"]) if i == 0 else esc(lower_name(site.elements[z]))
             for i, z in enumerate(leaders)]
    spans = ["%s to %s" % (esc(lower_name(site.elements[row[0]])), esc(lower_name(site.elements[row[-1]])))
             for row in series]
    return ("%s stand in group %d, and the elements that follow each of them, %s, are shown in %s rows of "
            "their own below the table." % (listed(names), groups.pop(), listed(spans), count_word(len(series))))


def table_view_page(site):
    table = site.table
    groups = max(table.group.values())
    periods = max(table.period.values())
    series = table.series_rows()
    group = site.glossary_link("groups", ["group"], "")
    period = site.glossary_link("periods", ["period"], "")
    out = ["<h1>The periodic table</h1>",
           "<p>Each tile gives the atomic number and the symbol; click the symbol to open the element's page. "
           "The columns are the %s 1 to %d and the rows are the %s 1 to %d. %s</p>"
           % (group, groups, period, periods, series_text(site, series))]
    out.append('<table border="1" cellpadding="3" cellspacing="0" width="98%">')
    out.append("<tr><th>&nbsp;</th>%s</tr>" % "".join('<th align="center">%d</th>' % g for g in range(1, groups + 1)))
    grid = table.grid()
    where = {grid[z]: z for z in grid}
    for row in range(1, periods + 1):
        cells = ['<th align="center">%d</th>' % row]
        for col in range(1, groups + 1):
            cells.append(table_cell(site, where[(row, col)]) if (row, col) in where else EMPTY_CELL)
        out.append("<tr>%s</tr>" % "".join(cells))
    out.append('<tr><td colspan="%d">&nbsp;</td></tr>' % (groups + 1))
    for zs in series:
        first_col, last_col = grid[zs[0]][1], grid[zs[-1]][1]
        if last_col - first_col + 1 != len(zs) or last_col > groups:
            raise TableError("the series row from %d to %d does not fit the table's columns" % (zs[0], zs[-1]))
        label = table.categories[table.category[zs[0]]][0]
        cells = ['<th colspan="%d" align="right">%s</th>' % (first_col, esc(label))]
        cells += [table_cell(site, z) for z in zs]
        cells += [EMPTY_CELL] * (groups - last_col)
        out.append("<tr>%s</tr>" % "".join(cells))
    out.append("</table>")

    out.append("<h2>Categories</h2>")
    out.append(TABLE + ">")
    for c in sorted(table.categories):
        name, page_name = site.category(c)
        count = len(table.members(c))
        out.append('<tr><td bgcolor="%s" width="40">&nbsp;</td><td><a href="glossary/%s.htm">%s</a></td>'
                   '<td align="right">%d elements</td></tr>' % (site.colour(c), page_name, esc(name), count))
    out.append("</table>")
    out.append('<p class="try"><a href="dm:%s">Show the categories in the program\'s table</a></p>'
               % table.default_mode)
    return page("The periodic table", "\n".join(out), "")
