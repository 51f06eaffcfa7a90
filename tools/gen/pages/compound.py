# SPDX-License-Identifier: GPL-3.0-or-later
"""compound/<Z>.htm: the compounds of an element that has compound rows."""
from urllib.parse import quote

from .element import element_heading
from .markup import esc, formula_html, lower_name
from .site import TABLE, page
from .tables import formula_symbols


def compound_page(site, z):
    e = site.elements[z]
    rows = site.compounds[z]
    out = [element_heading(site, z, "Compounds")]
    out.append("<p>Some %s that contain %s, with their formulas. The third column links to the "
               "pages of the other elements in each compound; \u201cmolar mass\u201d works out the compound's molar "
               "mass and composition.</p>"
               % (site.glossary_link("compounds", ["compound"], "../"), esc(lower_name(e))))
    out.append(TABLE + ">")
    out.append("<tr><th>Formula</th><th>Name</th><th>Other elements</th><th>&nbsp;</th></tr>")
    for r in rows:
        others = [site.symbols[s] for s in formula_symbols(r["formula"]) if site.symbols[s] != z]
        links = ", ".join(site.element_link(o, "../") for o in others) or "&nbsp;"
        mass = '<a href="mass:%s">molar mass</a>' % esc(quote(r["formula"], safe="()"))
        out.append("<tr><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>"
                   % (formula_html(r["formula"]), esc(r["name"]), links, mass))
    out.append("</table>")
    return page("Compounds of %s" % lower_name(e), "\n".join(out), "../")
