# SPDX-License-Identifier: GPL-3.0-or-later
"""idx_main.htm: the start page."""
from .markup import attr, esc
from .site import TABLE, page

FAVOURITES = [
    (1, "the lightest element and the most common one in the universe"),
    (6, "the element that all known life is built on"),
    (26, "the metal of steel and of the Earth's core"),
    (79, "a soft yellow metal that hardly ever tarnishes"),
    (80, "a metal that is liquid at room temperature"),
    (92, "the heaviest element found in nature in quantity"),
]


def main_page(site):
    out = ["<h1>Periodic Table</h1>"]
    out.append("<p>Welcome to the periodic table of the elements. The table of all %d known elements fills "
               "the left of the window, and this side shows pages about them. Click an element's tile to read "
               "its page: its facts and figures, how and when it was found, and links to its isotopes and "
               "compounds.</p>" % site.table.element_count)
    out.append("<p>The table can be coloured by a property such as melting point or density, so that the trends "
               "along the periods and down the groups stand out. A temperature view shows which elements are "
               "solid, liquid or gas at any temperature from absolute zero up to %d K, and charts set a "
               "property of many elements side by side.</p>" % site.table.temperature_maximum)
    out.append("<p>For a single element the program draws the electrons in their shells, compares the size of "
               "its atom with other atoms, and charts the energy needed to remove its electrons one after "
               "another. Every element page has a box called \"Show in the program\" with links that open "
               "these views.</p>")
    out.append('<p class="try">Try it: <a href="temp:298">show the table at room temperature (298 K)</a> | '
               '<a href="dm:%s">colour the table by melting point</a> | '
               '<a href="dm:%s">colour it by density</a> | '
               '<a href="dm:%s">back to the usual colours</a></p>'
               % (site.mode_of_field["melting_K"], site.mode_of_field["density_g_cm3"], site.table.default_mode))

    out.append("<h2>Favourite elements</h2>")
    out.append("<ul>")
    for z, why in FAVOURITES:
        out.append('<li>%s (%s): %s <span class="small">(<a href="flash:%d">find it in the table</a>)</span></li>'
                   % (site.element_link(z, ""), esc(site.elements[z]["symbol"]), why, z))
    out.append("</ul>")

    out.append("<h2>Lists of the elements</h2>")
    lists = [
        ("idx_tableview.htm", "The periodic table as a page"),
        ("idx_byan.htm", "by atomic number"),
        ("idx_byname.htm", "by name"),
        ("idx_bydate.htm", "by date of discovery"),
        ("idx_bydiscoverer.htm", "by discoverer"),
        ("idx_bymp.htm", "by melting point"),
        ("idx_bybp.htm", "by boiling point"),
        ("idx_bydensity.htm", "by density"),
        ("idx_byar.htm", "by atomic radius"),
        ("idx_bybh.htm", "by molar heat capacity"),
    ]
    out.append(TABLE + ' width="98%">')
    for i in range(0, len(lists), 2):
        cells = "".join('<td width="50%%"><a href="%s">%s</a></td>' % (href, esc(
            text if href == "idx_tableview.htm" else "Elements " + text))
            for href, text in lists[i:i + 2])
        out.append("<tr>%s</tr>" % cells)
    out.append("</table>")

    out.append("<h2>Reference</h2>")
    out.append("<ul>")
    out.append('<li><a href="idx_glossary.htm">Glossary</a>: short explanations of the terms used on these '
               'pages, from alkali metals to transactinides.</li>')
    out.append('<li><a href="idx_biog.htm">Biographies</a> of scientists who discovered elements or shaped '
               'the periodic table.</li>')
    out.append('<li><a href="xhelp/uk/helpindex.htm">User guide</a>: how to use every part of this program.</li>')
    out.append('<li><a href="check:">Check for a newer version</a> of this program (asks the update server '
               'over the internet).</li>')
    out.append("</ul>")
    documents = site.static_pages("document")
    if documents:
        out.append("<h2>Documents</h2>")
        out.append("<ul>")
        for href, title in documents:
            out.append('<li><a href="%s">%s</a></li>' % (attr(href), esc(title)))
        out.append("</ul>")
    out.append('<p class="small">The categories of the table: %s.</p>' % ", ".join(
        '<a href="glossary/%s.htm">%s</a>' % (page_name, esc(name))
        for name, page_name in (site.category(c) for c in sorted(site.table.categories))))
    return page("Periodic Table", "\n".join(out), "")
