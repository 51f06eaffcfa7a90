# SPDX-License-Identifier: GPL-3.0-or-later
"""isotope/<Z>.htm: the isotope table of an element that has isotope rows."""
from .element import element_heading, source_mark
from .markup import decimal, esc, half_life_html, lower_name
from .site import TABLE, page

HALF_LIFE_NOTE = ("Units of half-life: y year, d day, h hour, min minute, s second, "
                  "ms millisecond, µs microsecond, ns nanosecond. Mass in unified atomic mass units (u). "
                  "Spin with parity; brackets mark a tentative value. Decay: α alpha, β− beta minus, β+ positron, "
                  "EC electron capture, n neutron and p proton emission, each with its share in per cent "
                  "where known; \u201cothers not listed\u201d where the listed shares add up to less than 99 %.")


def decay_html(r):
    parts, total = [], 0.0
    for mode_share in r["decays"]:
        parts.append(esc(" ".join(mode_share)))
        total += float(mode_share[1]) if len(mode_share) > 1 else 100.0
    if total < 99:
        parts.append("others not listed")
    return "; ".join(parts)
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
        intro += ", and it is not stable." if len(rows) == 1 else ", and none of them is stable."
    elif stable == len(rows):
        intro += ", all of them stable."
    else:
        intro += ", %d of them stable." % stable
    out.append("<p>%s The abundance is the share of each isotope among the %s atoms found in nature, in "
               "percent of atoms; an isotope without one does not occur in nature in measurable amounts.</p>"
               % (intro, name))
    # Two columns, the nuclide and what is known of it, so that nothing needs
    # to be squeezed into a narrow column.
    out.append(TABLE + ' width="100%">')
    out.append('<tr><th>Nuclide</th><th>Mass, spin, %s and decay%s</th></tr>'
               % (site.glossary_link("half-life", ["halflife"], "../"), source_mark("isotopes", "../")))
    for r in rows:
        most = top is not None and r["abundance"] and decimal(r["abundance"]) == top and top > 0
        facts = []
        if r["mass"]:
            facts.append("mass %s u" % esc(r["mass"]))
        if r["spin"]:
            facts.append("spin %s" % esc(r["spin"]))
        if r["abundance"]:
            facts.append(("<b>%s %% of natural %s</b> (most abundant)" if most else "%s %% of natural %s")
                         % (esc(r["abundance"]), name))
        if r["stable"]:
            facts.append("stable")
        elif r["half_life"]:
            facts.append("half-life %s" % half_life_html(r["half_life"]))
        else:
            facts.append("half-life unknown")
        if r["decays"]:
            facts.append("decay: %s" % decay_html(r))
        bg = ' bgcolor="%s"' % ABUNDANT_COLOUR if most else (' bgcolor="%s"' % STABLE_COLOUR if r["stable"] else "")
        # Each row is an anchor ("#a56"): the chart of the nuclides opens the
        # page at the nuclide clicked.
        out.append('<tr%s><td><a name="a%d"></a><sup>%d</sup>%s<br><span class="small">%d neutrons</span></td>'
                   '<td>%s</td></tr>'
                   % (bg, r["a"], r["a"], esc(e["symbol"]), r["a"] - z, "<br>".join(facts)))
    out.append("</table>")
    out.append('<p class="small"><span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> stable isotope '
               '&nbsp; <span style="background-color: %s;">&nbsp;&nbsp;&nbsp;&nbsp;</span> most abundant isotope. %s</p>'
               % (STABLE_COLOUR, ABUNDANT_COLOUR, HALF_LIFE_NOTE))
    out.append('<p><a href="nuclide:%d">Show the isotopes of %s on the chart of the nuclides</a></p>' % (z, name))
    return page("Isotopes of %s" % lower_name(e), "\n".join(out), "../")
