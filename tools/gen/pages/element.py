# SPDX-License-Identifier: GPL-3.0-or-later
"""elements/<Z>.htm: one page per element."""
from .markup import esc, kelvin_to_celsius, lower_name, rich, rounded_kelvin, shells_text, year_text
from .site import LIST_OF_FIELD, TABLE, page

ORDINALS = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"]

# Rows of the facts table: (field, label, unit, glossary candidates).
FACT_GROUPS = [
    ("Atom", [
        ("atomic_weight", "Atomic weight", "", ["atomicweight"]),
        ("neutrons", "Neutrons", "", ["neutron"]),
        ("electronegativity", "Electronegativity (Pauling)", "", ["electronegativity"]),
    ]),
    ("Physical properties", [
        ("melting_K", "Melting point", "K", ["meltingpoint"]),
        ("boiling_K", "Boiling point", "K", ["boilingpoint"]),
        ("density_g_cm3", "Density", "g/cm³", ["density"]),
        ("crystal_structure", "Crystal structure", "", ["crystalstructure"]),
        ("fusion_kJ_mol", "Enthalpy of fusion", "kJ/mol", ["fusion"]),
        ("vaporisation_kJ_mol", "Enthalpy of vaporisation", "kJ/mol", ["vaporisation"]),
        ("heat_capacity_J_mol_K", "Molar heat capacity", "J/(mol·K)", ["heatcapacity"]),
        ("thermal_conductivity_W_m_K", "Thermal conductivity", "W/(m·K)", ["thermalconductivity"]),
        ("thermal_expansion_um_m_K", "Thermal expansion", "µm/(m·K)", ["thermalexpansion"]),
    ]),
    ("Atomic radius", [
        ("radius_empirical_pm", "Empirical radius", "pm", ["atomicradius"]),
        ("radius_calculated_pm", "Calculated radius", "pm", []),
        ("radius_covalent_pm", "Covalent radius", "pm", ["covalentradius"]),
        ("radius_vdw_pm", "Van der Waals radius", "pm", ["vdwradius"]),
    ]),
]


def fact_value(e, field, unit):
    value = e[field]
    if value == "":
        return "unknown"
    if field in ("melting_K", "boiling_K"):
        return "%s K (%s °C)" % (value, kelvin_to_celsius(value))
    text = esc(value)
    return "%s %s" % (text, unit) if unit else text


def fact_compare(site, field):
    links = []
    if field in site.mode_of_field:
        links.append('<a href="dm:%s">colour the table</a>' % site.mode_of_field[field])
    if field in LIST_OF_FIELD:
        links.append('<a href="../%s">sorted list</a>' % LIST_OF_FIELD[field])
    return " | ".join(links) if links else "&nbsp;"


def element_page(site, z):
    e = site.elements[z]
    p = "../"
    cat = e["category"]
    cat_name, cat_page = site.category(cat)
    out = []
    out.append("<h1>%s</h1>" % esc(e["name"]))

    # The tile and the short facts beside it.
    out.append(TABLE + ">")
    out.append("<tr>")
    out.append('<td bgcolor="%s" align="center" valign="middle" width="90">'
               '<span style="font-size: 9pt;">%d</span><br>'
               '<span style="font-size: 24pt; font-weight: bold;">%s</span><br>%s</td>'
               % (site.colour(cat), z, esc(e["symbol"]), esc(e["name"])))
    quick = [
        ("Atomic number", str(z), ["atomicnumber"]),
        ("Symbol", esc(e["symbol"]), ["symbol"]),
        ("Category", '<a href="../glossary/%s.htm">%s</a>' % (cat_page, cat_name), ["category"]),
        ("Atomic weight", esc(e["atomic_weight"]) or "unknown", ["atomicweight"]),
        ("Electron shells", shells_text(e["shells"]) if e["shells"] else "unknown",
         ["shell", "electronconfig"]),
    ]
    out.append('<td valign="top"><table border="0" cellpadding="2" cellspacing="0">')
    for label, value, names in quick:
        out.append('<tr><td class="label">%s</td><td>%s</td></tr>' % (site.glossary_link(label, names, p), value))
    out.append("</table></td>")
    out.append("</tr>")
    out.append("</table>")

    if z in site.notes:
        out.append("<p>%s</p>" % rich(site.notes[z]))

    # Pages about this element's isotopes, compounds and allotropes.
    more = []
    if z in site.isotopes:
        more.append('<a href="../isotope/%d.htm">Isotopes</a> (%d)' % (z, len(site.isotopes[z])))
    if z in site.compounds:
        more.append('<a href="../compound/%d.htm">Compounds</a> (%d)' % (z, len(site.compounds[z])))
    if z in site.allotropes:
        more.append('<a href="../allotrope/%d.htm">Allotropes</a> (%d)' % (z, len(site.allotropes[z])))
    if more:
        out.append('<p><b>More about %s:</b> %s</p>' % (esc(lower_name(e)), " | ".join(more)))

    out.append(show_in_program(site, e))

    # Every fact the tables hold.
    out.append("<h2>Facts</h2>")
    out.append(TABLE + ' class="facts">')
    for group, rows in FACT_GROUPS:
        out.append('<tr><th colspan="3">%s</th></tr>' % group)
        for field, label, unit, names in rows:
            out.append('<tr><td class="label">%s</td><td>%s</td><td class="small">%s</td></tr>'
                       % (site.glossary_link(label, names, p), fact_value(e, field, unit), fact_compare(site, field)))
    out.append("</table>")
    out.append('<p class="small">%s: 0 K is absolute zero and 0 °C is 273.15 K.</p>'
               % site.glossary_link("Temperatures in kelvin", ["kelvin"], p))

    # Ionisation energies.
    out.append("<h2>%s</h2>" % site.glossary_link("Ionisation energies", ["ionisation"], p))
    ies = [e["ie%d" % i] for i in range(1, 11)]
    known = [i for i, v in enumerate(ies) if v]
    if not known:
        out.append("<p>No ionisation energies of %s are known.</p>" % esc(lower_name(e)))
    else:
        last = known[-1]
        out.append(TABLE + ">")
        out.append("<tr><th>Electron removed</th><th>Energy (kJ/mol)</th></tr>")
        for i in range(last + 1):
            out.append('<tr><td>%s</td><td align="right">%s</td></tr>' % (ORDINALS[i], esc(ies[i]) or "unknown"))
        out.append("</table>")
        if last < 9:
            out.append('<p class="small">Higher ionisation energies are unknown.</p>')

    # Discovery.
    out.append("<h2>Discovery</h2>")
    year = e["discovery_year"]
    names = e["discoverer_list"]
    who = ", ".join(site.person_link(n, p) for n in names)
    if not who:
        who = "Nobody is credited with its discovery" if year == "0" else "unknown"
    out.append(TABLE + ' class="facts">')
    when = year_text(e)
    out.append('<tr><td class="label">Discovered</td><td>%s</td></tr>' % esc(when[:1].upper() + when[1:]))
    out.append('<tr><td class="label">Discovered by</td><td>%s</td></tr>' % who)
    out.append("</table>")
    out.append('<p class="small">See also the lists <a href="../idx_bydate.htm">by date of discovery</a> and '
               '<a href="../idx_bydiscoverer.htm">by discoverer</a>.</p>')

    out.append(prev_next(site, z, p))
    return page("%s (%s)" % (e["name"], e["symbol"]), "\n".join(out), p)


def show_in_program(site, e):
    z = e["z"]
    items = [
        '<a href="electron:%d">Shell model</a> of the %s atom' % (z, esc(lower_name(e))),
        '<a href="atomicradius:%d">Compare its radius</a> with other atoms' % z,
    ]
    if any(e["ie%d" % i] for i in range(1, 11)):
        items.append('<a href="ion:%d">Chart of its ionisation energies</a>' % z)
    items.append('<a href="flash:%d">Make its tile blink</a> in the periodic table' % z)
    for field, what in (("melting_K", "melts"), ("boiling_K", "boils")):
        if e[field]:
            t = rounded_kelvin(e[field])
            if site.table.temperature_minimum <= t <= site.table.temperature_maximum:
                items.append('<a href="temp:%d">The table at %d K</a>, where %s %s'
                             % (t, t, esc(lower_name(e)), what))
    modes = " | ".join('<a href="dm:%s">%s</a>' % (code, label) for code, label, _f in site.display_modes)
    items.append("Colour the table by %s | <a href=\"dm:%s\">categories</a>" % (modes, site.table.default_mode))
    rows = "\n".join('<tr><td class="seealso">%s</td></tr>' % item for item in items)
    return ('<table class="seealso" border="1" cellpadding="3" cellspacing="0" width="98%%">\n'
            '<tr><th>Show in the program</th></tr>\n%s\n</table>' % rows)


def prev_next(site, z, prefix):
    cells = []
    if z > 1:
        cells.append("&lt;&lt; %s" % site.element_link(z - 1, prefix, "%d %s" % (z - 1, site.elements[z - 1]["name"])))
    cells.append('<a href="%sidx_tableview.htm">Periodic table</a>' % prefix)
    if z < site.table.element_count:
        cells.append("%s &gt;&gt;" % site.element_link(z + 1, prefix, "%d %s" % (z + 1, site.elements[z + 1]["name"])))
    return '<p class="small">%s</p>' % " | ".join(cells)


def element_heading(site, z, what):
    e = site.elements[z]
    return ("<h1>%s of %s</h1>\n" % (what, esc(lower_name(e))) +
            '<p class="small">Back to %s (%s, atomic number %d)</p>'
            % (site.element_link(z, "../"), esc(e["symbol"]), z))
