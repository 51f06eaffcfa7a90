# SPDX-License-Identifier: GPL-3.0-or-later
"""isotope/<Z>.htm: the isotope table of an element that has isotope rows."""
from .element import element_heading
from .markup import decimal, esc, half_life_html, lower_name
from .site import TABLE, page

HALF_LIFE_NOTE = ("Units of half-life: y year, d day, h hour, min minute, s second, "
                  "ms millisecond, µs microsecond, ns nanosecond.")
STABLE_COLOUR = "#e2f2d8"
ABUNDANT_COLOUR = "#b9e0a5"


def isotope_page(site, z):
    e = site.elements[z]
    rows = site.isotopes[z]
    stable = sum(1 for r in rows if r["stable"])
    abundances = [decimal(r["abundance"]) for r in rows if r["abundance"]]
    top = max(abundances) if abundances else None
    name = esc(lower_name(e))
    out = [element_heading(site, z, "Isotopes")]
    intro = "The program lists %d %s of %s" % (
        len(rows), site.glossary_link("isotope" if len(rows) == 1 else "isotopes", ["isotope"], "../"), name)
    if stable == 0:
        intro += ", and none of them is stable."
    elif stable == len(rows):
        intro += ", all of them stable."
    else:
        intro += ", %d of them stable." % stable
    out.append("<p>%s The abundance is the share of each isotope among the %s atoms found in nature, in "
               "percent of atoms; a blank cell means that the table gives no natural abundance for it.</p>"
               % (intro, name))
    out.append(TABLE + ">")
    out.append("<tr><th>Mass number</th><th>Nuclide</th><th>Neutrons</th><th>Abundance (%%)</th><th>%s</th></tr>"
               % site.glossary_link("Half-life", ["halflife"], "../"))
    for r in rows:
        most = top is not None and r["abundance"] and decimal(r["abundance"]) == top and top > 0
        if r["stable"]:
            life = "stable"
        elif r["half_life"]:
            life = half_life_html(r["half_life"])
        else:
            life = "unknown"
        abundance = esc(r["abundance"])
        if most:
            abundance = "<b>%s</b> (most abundant)" % abundance
        bg = ' bgcolor="%s"' % ABUNDANT_COLOUR if most else (' bgcolor="%s"' % STABLE_COLOUR if r["stable"] else "")
        out.append('<tr%s><td align="right">%d</td><td><sup>%d</sup>%s</td><td align="right">%d</td>'
                   '<td align="right">%s</td><td>%s</td></tr>'
                   % (bg, r["a"], r["a"], esc(e["symbol"]), r["a"] - z, abundance or "&nbsp;", life))
    out.append("</table>")
    out.append('<p class="small"><span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> stable isotope '
               '&nbsp; <span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> most abundant isotope. %s</p>'
               % (STABLE_COLOUR, ABUNDANT_COLOUR, HALF_LIFE_NOTE))
    return page("Isotopes of %s" % lower_name(e), "\n".join(out), "../")
