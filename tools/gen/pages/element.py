# SPDX-License-Identifier: GPL-3.0-or-later
"""elements/<Z>.htm: one page per element."""
import re

from .known import isotope_summary, not_known_row
from .markup import decimal, esc, kelvin_to_celsius, lower_name, rich, rounded_kelvin, shells_text, year_text
from .site import LIST_OF_FIELD, TABLE, page

ORDINALS = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"]

# Rows of the facts table: (field, label, unit, glossary candidates).
FACT_GROUPS = [
    ("Atom", [
        ("atomic_weight", "Atomic weight", "", ["atomicweight"]),
        ("neutrons", "Neutrons", "", ["neutron"]),
        ("electronegativity", "Electronegativity (Pauling)", "", ["electronegativity"]),
        ("electron_affinity_kJ_mol", "Electron affinity", "kJ/mol", ["electronaffinity"]),
        ("oxidation_states", "Common oxidation states", "", ["oxidationstate"]),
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

# Elements whose standard state is made of two-atom molecules: their heat
# figures (per mole of atoms, like every element's) are also given per mole
# of molecules.
DIATOMIC = {1: "H<sub>2</sub>", 7: "N<sub>2</sub>", 8: "O<sub>2</sub>", 9: "F<sub>2</sub>",
            17: "Cl<sub>2</sub>", 35: "Br<sub>2</sub>", 53: "I<sub>2</sub>"}
HEAT_FIELDS = ("fusion_kJ_mol", "vaporisation_kJ_mol", "heat_capacity_J_mol_K")

# Elements that go straight from solid to gas at normal pressure; the
# program's temperature view knows only a melting and a boiling point.
SUBLIMES = {
    6: ("At normal pressure carbon does not melt: at about 3825 K it turns straight from solid to gas "
        "(it sublimes). Liquid carbon exists only under high pressure, and the boiling point is an estimate."),
    33: ("At normal pressure arsenic does not melt: at 887 K it turns straight from solid to gas "
         "(it sublimes). It melts, at 1090 K, only under about 36 atmospheres."),
}
FACT_NOTES = {
    (2, "melting_K"): "only under pressure (about 25 atm); at normal pressure helium stays liquid down to absolute zero",
}

SOURCE_PAGE = "sources.htm"


def source_mark(field, prefix):
    """A small link to the section of the sources page that names where a column comes from."""
    return ' <a href="%s%s#%s" class="src"><sup>src</sup></a>' % (prefix, SOURCE_PAGE, field)


def signed(text):
    return text.replace("-", "−") if text.startswith("-") else "+" + text if text != "0" else text


def atomic_weight_text(e):
    """The standard atomic weight; an element without one shows its longest-lived isotope's mass number in brackets."""
    w = e["atomic_weight"]
    if not w:
        return "unknown"
    return "[%s]" % esc(w) if "." not in w else esc(w)


# What a value that was calculated or estimated, never measured, says after it.
PREDICTED = {"calculation": "predicted by calculation, never measured", "estimate": "estimated, never measured"}


def predicted_mark(site, z, field):
    basis = site.predicted.get((z, field))
    return ' <span class="small">(%s)</span>' % PREDICTED[basis] if basis else ""


def fact_value(e, field, unit):
    value = e[field]
    if value == "":
        return "unknown"
    if field in ("melting_K", "boiling_K"):
        return "%s K (%s °C)" % (value, kelvin_to_celsius(value))
    if field == "atomic_weight":
        return atomic_weight_text(e)
    if field == "oxidation_states":
        return ", ".join(signed(v) for v in value.split(","))
    if field == "electron_affinity_kJ_mol" and value.startswith("-"):
        return ("%s %s (estimate; negative: the atom does not hold an extra electron)"
                % (value.replace("-", "−"), unit))
    text = esc(value)
    return "%s %s" % (text, unit) if unit else text


def fact_notes(e, field, unit):
    """Small print under a value: per-molecule heat figures, sublimation."""
    z = e["z"]
    notes = []
    if field in HEAT_FIELDS and e[field]:
        if z in DIATOMIC:
            twice = format((decimal(e[field]) * 2).normalize(), "f")
            notes.append("per mole of atoms; per mole of %s molecules: %s %s" % (DIATOMIC[z], twice, unit))
        else:
            notes.append("per mole of atoms")
    if (z, field) in FACT_NOTES:
        notes.append(FACT_NOTES[(z, field)])
    if z in SUBLIMES and field == "melting_K":
        notes.append("sublimes at normal pressure, see below")
    return notes


def fact_compare(site, field):
    links = []
    if field in site.mode_of_field:
        links.append('<a href="dm:%s">colour the table</a>' % site.mode_of_field[field])
    if field in LIST_OF_FIELD:
        links.append('<a href="../%s">sorted list</a>' % LIST_OF_FIELD[field])
    return " | ".join(links)


def fact_row(site, e, field, label, unit, names, p):
    value = fact_value(e, field, unit)
    if not (field == "electron_affinity_kJ_mol" and e[field].startswith("-")):  # marked as an estimate already
        value += predicted_mark(site, e["z"], field)
    value += source_mark(field, p)
    extra = fact_notes(e, field, unit)
    compare = fact_compare(site, field)
    if compare:
        extra.append(compare)
    small = "".join('<br><span class="small">%s</span>' % x for x in extra)
    return ('<tr><td class="label">%s</td><td>%s%s</td></tr>' % (site.glossary_link(label, names, p), value, small))


def place_text(site, e):
    z = e["z"]
    group = site.table.group[z]
    period = site.table.period[z]
    block = ("%s-block" % e["block"]) if e["block"] else "block unknown"
    where = "group %d" % group if group else "no group (%s)" % ("lanthanides" if period == 6 else "actinides")
    return "%s, %s, period %d" % (block, where, period)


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
               '<span style="font-size: 24pt; font-weight: bold;">%s</span></td>'
               % (site.colour(cat), z, esc(e["symbol"])))
    config = esc(e["configuration"]) if e["configuration"] else "unknown"
    if config != "unknown":
        config = (re.sub(r"([spdf])([0-9]+)", r"\1<sup>\2</sup>", config) + predicted_mark(site, z, "configuration")
                  + source_mark("configuration", p))
    quick = [
        ("Atomic number", str(z), ["atomicnumber"]),
        ("Symbol", esc(e["symbol"]), ["symbol"]),
        ("Category", '<a href="../glossary/%s.htm">%s</a>' % (cat_page, cat_name), ["category"]),
        ("Atomic weight", atomic_weight_text(e) + (source_mark("atomic_weight", p) if e["atomic_weight"] else ""),
         ["atomicweight"]),
        ("Electron shells", shells_text(e["shells"]) if e["shells"] else "unknown", ["shell", "electronconfig"]),
        ("Configuration", config, ["electronconfig"]),
        ("Place", place_text(site, e), ["block", "group", "period"]),
    ]
    out.append('<td valign="top"><table border="0" cellpadding="2" cellspacing="0">')
    for label, value, names in quick:
        out.append('<tr><td class="label">%s</td><td>%s</td></tr>' % (site.glossary_link(label, names, p), value))
    out.append("</table></td>")
    out.append("</tr>")
    out.append("</table>")

    if z in site.origins:
        out.append('<p><b>Name:</b> %s</p>' % rich(site.origins[z]))
    if z in site.notes:
        out.append("<p>%s</p>" % rich(site.notes[z]))
    if z in SUBLIMES:
        out.append("<p>%s</p>" % esc(SUBLIMES[z]))
    out.append(isotope_summary(site, z, lambda text, names: site.glossary_link(text, names, p)))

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

    # Every fact the tables hold, one label and one value per row so that
    # the table reads well in a narrow page view.
    out.append("<h2>Facts</h2>")
    out.append(TABLE + ' class="facts" width="100%">')
    for group, rows in FACT_GROUPS:
        out.append('<tr><th colspan="2">%s</th></tr>' % group)
        unknown = []
        for field, label, unit, names in rows:
            if e[field] == "":
                unknown.append(label)
            else:
                out.append(fact_row(site, e, field, label, unit, names, p))
        out.append(not_known_row(e, unknown))
    out.append("</table>")
    out.append('<p class="small">%s: 0 K is absolute zero and 0 °C is 273.15 K. Heat capacities and enthalpies '
               'are per mole of atoms for every element. <a href="../%s">Where each figure comes from</a>.</p>'
               % (site.glossary_link("Temperatures in kelvin", ["kelvin"], p), SOURCE_PAGE))

    # Ionisation energies.
    out.append("<h2>%s</h2>" % site.glossary_link("Ionisation energies", ["ionisation"], p))
    ies = [e["ie%d" % i] for i in range(1, 11)]
    known = [i for i, v in enumerate(ies) if v]
    if not known:
        out.append("<p>No ionisation energies of %s are known.</p>" % esc(lower_name(e)))
    else:
        last = known[-1]
        out.append(TABLE + ">")
        out.append('<tr><th>Electron removed</th><th>Energy (kJ/mol)%s</th></tr>' % source_mark("ie1", p))
        for i in range(last + 1):
            value = ("%s kJ/mol%s" % (esc(ies[i]), predicted_mark(site, z, "ie%d" % (i + 1)))) if ies[i] else "unknown"
            out.append('<tr><td>%s</td><td align="right">%s</td></tr>' % (ORDINALS[i], value))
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
    timeline = ('<br><span class="small"><a href="year:%s">show on the timeline</a></span>' % esc(year)
                if year != "" else "")
    out.append('<tr><td class="label">Discovered</td><td>%s%s%s</td></tr>'
               % (esc(when[:1].upper() + when[1:]), source_mark("discovery_year", p), timeline))
    out.append('<tr><td class="label">Discovered by</td><td>%s</td></tr>' % who)
    out.append("</table>")
    out.append('<p class="small">See also the lists <a href="../idx_bydate.htm">by date of discovery</a> and '
               '<a href="../idx_bydiscoverer.htm">by discoverer</a>.</p>')

    out.append(prev_next(site, z, p))
    body = site.link_terms("\n".join(x for x in out if x), p + "glossary/")
    return page("%s (%s)" % (e["name"], e["symbol"]), body, p)


def state_at(t, melting, boiling):
    """The state the program's temperature view shows at t kelvin (the melting and boiling points count as the
    lower state)."""
    if t <= melting:
        return "solid"
    return "liquid" if t <= boiling else "gas"


def temperature_links(site, e):
    """Links to the temperature view that show what they promise: a kelvin above each change of state."""
    z = e["z"]
    name = esc(lower_name(e))
    if not e["melting_K"]:
        return []
    melting = rounded_kelvin(e["melting_K"])
    boiling = rounded_kelvin(e["boiling_K"]) if e["boiling_K"] else None
    in_range = lambda t: site.table.temperature_minimum <= t <= site.table.temperature_maximum  # noqa: E731
    if z in SUBLIMES and boiling is not None:
        t = max(melting, boiling) + 1
        return ['<a href="temp:%d">The table at %d K</a>, the first temperature where the program shows %s as a gas; '
                'at normal pressure it sublimes (see above)' % (t, t, name)] if in_range(t) else []
    items = []
    t = melting + 1
    if in_range(t) and (boiling is None or state_at(t, melting, boiling) == "liquid"):
        items.append('<a href="temp:%d">The table at %d K</a>, just above the melting point of %s, '
                     'where it is liquid' % (t, t, name))
    if boiling is not None:
        t = boiling + 1
        if in_range(t) and state_at(t, melting, boiling) == "gas":
            items.append('<a href="temp:%d">The table at %d K</a>, just above the boiling point of %s, '
                         'where it is a gas' % (t, t, name))
    return items


def beside(link):
    return " (%s)" % link if link else ""


def group_chart_link(site, e):
    """The melting points of the element's category in the chart; "" where no range of the chart plots it."""
    chart_range = site.table.chart_range_of_category.get(e["category"])
    if chart_range is None or e["z"] > site.table.chart_last_element:
        return ""
    text = dict((number, item) for number, item, _c in site.table.chart_ranges)[chart_range]
    link = site.chart_link("melting_K", "Compare with its group", chart_range)
    return "%s: melting points of the %s" % (link, esc(text.lower())) if link else ""


def show_in_program(site, e):
    z = e["z"]
    items = [
        '<a href="electron:%d">Shell model</a> of the %s atom' % (z, esc(lower_name(e))),
        '<a href="atomicradius:%d">Compare its radius</a> with other atoms' % z,
    ]
    if any(e["ie%d" % i] for i in range(1, 11)):
        items.append('<a href="ion:%d">Chart of its ionisation energies</a>' % z)
    items.append('<a href="flash:%d">Make its tile blink</a> in the periodic table' % z)
    items.extend(temperature_links(site, e))
    group = group_chart_link(site, e)
    if group:
        items.append(group)
    modes = " | ".join('<a href="dm:%s">%s</a>%s' % (code, label, beside(site.chart_link(field, "chart")))
                       for code, label, field in site.display_modes)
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
