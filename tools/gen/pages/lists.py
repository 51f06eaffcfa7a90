# SPDX-License-Identifier: GPL-3.0-or-later
"""idx_by*.htm: the lists of all elements, sorted by number, name, date, discoverer or a property."""
from tsvtable import TableError

from .markup import attr, decimal, discoverer_anchor, esc, kelvin_to_celsius, sort_text, year_text
from .site import TABLE, page


def list_table(site, entries, value_header):
    """entries: (z, value html) in display order."""
    out = [TABLE + ">", "<tr><th>#</th><th>Element</th><th>Symbol</th><th>Atomic number</th><th>%s</th></tr>"
           % value_header]
    for rank, (z, value) in enumerate(entries, start=1):
        e = site.elements[z]
        out.append('<tr><td align="right">%d</td><td>%s</td><td bgcolor="%s" align="center"><b>%s</b></td>'
                   '<td align="right">%d</td><td align="right">%s</td></tr>'
                   % (rank, site.element_link(z, ""), site.colour(e["category"]), esc(e["symbol"]), z, value))
    out.append("</table>")
    return "\n".join(out)


def not_known(site, zs, what):
    if not zs:
        return "<p>The %s of every element is known.</p>" % what
    links = ", ".join(site.element_link(z, "") for z in zs)
    return '<h2><a name="unknown"></a>Not known</h2>\n<p>The %s of these %d elements is not known: %s.</p>' % (
        what, len(zs), links)


def numeric_list_page(site, field, title, what, unit, intro):
    known = [z for z in site.elements if site.elements[z][field]]
    unknown = [z for z in site.elements if not site.elements[z][field]]
    known.sort(key=lambda z: (decimal(site.elements[z][field]), z))
    entries = []
    for z in known:
        value = site.elements[z][field]
        if field in ("melting_K", "boiling_K"):
            entries.append((z, "%s K (%s °C)" % (esc(value), kelvin_to_celsius(value))))
        else:
            entries.append((z, "%s %s" % (esc(value), unit)))
    out = ["<h1>%s</h1>" % esc(title), "<p>%s</p>" % intro]
    try_links = []
    if field in site.mode_of_field:
        try_links.append('<a href="dm:%s">Colour the periodic table by %s</a>' % (
            site.mode_of_field[field], dict((f, l) for _c, l, f in site.display_modes)[field]))
    chart = site.chart_link(field, "Chart these values")
    if chart:
        try_links.append(chart)
    if unknown:
        try_links.append('<a href="#unknown">Elements whose %s is not known</a>' % what)
    if try_links:
        out.append('<p class="try">%s</p>' % " | ".join(try_links))
    out.append(list_table(site, entries, "%s%s" % (what[0].upper() + what[1:], " (%s)" % unit if unit else "")))
    out.append(not_known(site, unknown, what))
    return page(title, "\n".join(out), "")


def by_number_page(site):
    entries = [(z, esc(site.elements[z]["atomic_weight"]) or "unknown") for z in sorted(site.elements)]
    out = ["<h1>Elements by atomic number</h1>",
           "<p>All %d elements in order of atomic number, the number of protons in the nucleus. The colour of "
           "each symbol is the colour of its category in the periodic table; the last column gives the atomic "
           "weight.</p>" % site.table.element_count]
    out.append(list_table(site, entries, "Atomic weight"))
    return page("Elements by atomic number", "\n".join(out), "")


def by_name_page(site):
    order = sorted(site.elements, key=lambda z: sort_text(site.elements[z]["name"]))
    entries = [(z, esc(site.elements[z]["atomic_weight"]) or "unknown") for z in order]
    out = ["<h1>Elements by name</h1>",
           "<p>All %d elements in alphabetical order of their English names.</p>" % site.table.element_count]
    out.append(list_table(site, entries, "Atomic weight"))
    return page("Elements by name", "\n".join(out), "")


def by_date_page(site):
    dated = [z for z in site.elements if site.elements[z]["discovery_year"] != ""]
    unknown = [z for z in site.elements if site.elements[z]["discovery_year"] == ""]
    dated.sort(key=lambda z: (int(site.elements[z]["discovery_year"]), z))
    out = ["<h1>Elements by date of discovery</h1>",
           "<p>The elements in the order in which they were discovered. Those known since antiquity come first; "
           "nobody knows who first found them. Where several elements were found in the same year they are "
           "listed by atomic number.</p>"]
    out.append('<p class="try"><a href="year:0">Watch the discoveries on the timeline of the periodic table</a>'
               ' | a click on a year shows the table as it was known that year</p>')
    out.append(TABLE + ">")
    out.append("<tr><th>Year</th><th>Element</th><th>Symbol</th><th>Discovered by</th></tr>")
    for z in dated:
        e = site.elements[z]
        who = "; ".join('<a href="idx_bydiscoverer.htm#%s">%s</a>' % (discoverer_anchor(n), esc(n))
                        for n in e["discoverer_list"]) or "&nbsp;"
        year = e["discovery_year"]
        out.append('<tr><td><a href="year:%s">%s</a></td><td>%s</td><td bgcolor="%s" align="center"><b>%s</b></td>'
                   '<td>%s</td></tr>'
                   % (esc(year), "antiquity" if year == "0" else esc(year),
                      site.element_link(z, ""), site.colour(e["category"]), esc(e["symbol"]), who))
    out.append("</table>")
    out.append(not_known(site, unknown, "year of discovery"))
    return page("Elements by date of discovery", "\n".join(out), "")


def by_discoverer_page(site):
    groups = {}
    for z, e in site.elements.items():
        for name in e["discoverer_list"]:
            groups.setdefault(name, []).append(z)
    anchors = {}
    for name in groups:
        anchor = discoverer_anchor(name)
        if anchor in anchors and anchors[anchor] != name:
            raise TableError("discoverers %r and %r would share an anchor" % (anchors[anchor], name))
        anchors[anchor] = name
    order = sorted(groups, key=sort_text)
    out = ["<h1>Elements by discoverer</h1>",
           "<p>The people, laboratories and institutes credited with discovering elements, in alphabetical "
           "order of the name as it is usually written (first name first). An element found by a team appears "
           "under every member named. Elements known since antiquity have no discoverer and are listed at the "
           "end.</p>"]
    out.append(TABLE + ">")
    out.append("<tr><th>Discoverer</th><th>Elements</th></tr>")
    for name in order:
        zs = sorted(groups[name], key=lambda z: (int(site.elements[z]["discovery_year"] or 0), z))
        items = ", ".join("%s (%s)" % (site.element_link(z, ""), year_text(site.elements[z])) for z in zs)
        bio = site.biography(name)
        person = esc(name) + (' (<a href="%s">biography</a>)' % attr(bio) if bio else "")
        out.append('<tr><td valign="top"><a name="%s"></a>%s</td><td>%s</td></tr>'
                   % (discoverer_anchor(name), person, items))
    out.append("</table>")
    unknown = [z for z in site.elements if not site.elements[z]["discoverer_list"]]
    out.append(not_known(site, unknown, "discoverer"))
    return page("Elements by discoverer", "\n".join(out), "")
