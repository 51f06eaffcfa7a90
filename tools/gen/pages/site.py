# SPDX-License-Identifier: GPL-3.0-or-later
"""The page frame and the Site: everything the pages are made from."""
import html
import os
import re

from tsvtable import TableError

from .glossarylinks import GlossaryTerms
from .markup import attr, discoverer_anchor, esc, person_key, sort_text
from .tables import (ORIGIN_COLUMNS, load_allotropes, load_compounds, load_elements, load_isotopes, load_notes,
                     load_predicted)

# Glossary page of each category of the program's legend, by its caption.
CATEGORY_GLOSSARY = {
    "Transition Metals": "tm",
    "Alkali Earth Metals": "aem",
    "Halogens": "halogens",
    "Non Metals": "nm",
    "Metalloids": "metalloid",
    "Noble Gases": "noble",
    "Alkali Metals": "alkalimetal",
    "Metals": "metals",
    "Lanthanides": "lanthanides",
    "Actinides": "actinides",
    "Transactinides": "transactinides",
}

# Glossary pages that are always part of the data folder.
FIXED_GLOSSARY = set(CATEGORY_GLOSSARY.values()) | {"stp"}

# How the pages name what a display mode shows, by the elements.tsv column;
# the mode numbers themselves come from the program.
MODE_WORDING = {
    "melting_K": "melting points",
    "boiling_K": "boiling points",
    "radius_empirical_pm": "atomic radii",
    "atomic_weight": "atomic weights",
    "density_g_cm3": "densities",
    "fusion_kJ_mol": "enthalpies of fusion",
    "vaporisation_kJ_mol": "enthalpies of vaporisation",
    "heat_capacity_J_mol_K": "heat capacities",
    "thermal_conductivity_W_m_K": "thermal conductivities",
    "thermal_expansion_um_m_K": "thermal expansion",
    "electronegativity": "electronegativities",
    "ie1": "first ionisation energies",
    "electron_affinity_kJ_mol": "electron affinities",
    "radius_covalent_pm": "covalent radii",
    "discovery_year": "discovery years",
    "oxidation_states": "oxidation states",
}

# Sorted lists at the data folder root, keyed by the field they sort on.
LIST_OF_FIELD = {
    "melting_K": "idx_bymp.htm",
    "boiling_K": "idx_bybp.htm",
    "radius_empirical_pm": "idx_byar.htm",
    "density_g_cm3": "idx_bydensity.htm",
    "heat_capacity_J_mol_K": "idx_bybh.htm",
}

DOCTYPE = '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">'
TABLE = '<table border="1" cellpadding="3" cellspacing="0"'


def page(title, body, prefix):
    """A whole page; prefix is "" for pages at the data folder root, "../" below it."""
    return "\n".join([
        DOCTYPE,
        "<html>",
        "<head>",
        '<meta charset="utf-8">',
        "<title>%s</title>" % esc(title),
        '<link rel="stylesheet" type="text/css" href="%sstyle.css">' % prefix,
        "</head>",
        "<body>",
        '<a name="top"></a>',
        nav_bar(prefix),
        body.rstrip("\n"),
        "</body>",
        "</html>",
        "",
    ])


NAV_PAGES = ["idx_main.htm", "idx_tableview.htm", "idx_byan.htm", "idx_byname.htm", "idx_glossary.htm"]
# The bar's captions in the language of the page (its <html lang>); the pages
# it leads to are the same for every language.
NAV_CAPTIONS = {
    "en": ["Start page", "Periodic table", "Elements by number", "Elements by name", "Glossary"],
    "nl": ["Startpagina", "Periodiek systeem", "Elementen op nummer", "Elementen op naam", "Woordenlijst"],
    "fr": ["Accueil", "Tableau périodique", "Éléments par numéro", "Éléments par nom", "Glossaire"],
    "de": ["Startseite", "Periodensystem", "Elemente nach Ordnungszahl", "Elemente nach Name", "Glossar"],
    "it": ["Pagina iniziale", "Tavola periodica", "Elementi per numero", "Elementi per nome", "Glossario"],
    "pt": ["Página inicial", "Tabela periódica", "Elementos por número", "Elementos por nome", "Glossário"],
    "es": ["Inicio", "Tabla periódica", "Elementos por número", "Elementos por nombre", "Glosario"],
    "sv": ["Startsida", "Periodiska systemet", "Grundämnen efter nummer", "Grundämnen efter namn", "Ordlista"],
    "cs": ["Úvodní stránka", "Periodická tabulka", "Prvky podle čísla", "Prvky podle názvu", "Slovníček"],
}


def nav_bar(prefix, lang="en"):
    """The navigation bar of a page, in the page's language (English for any other)."""
    captions = NAV_CAPTIONS.get(lang, NAV_CAPTIONS["en"])
    return '<p class="small">%s</p>' % " | ".join(
        '<a href="%s%s">%s</a>' % (prefix, href, text) for href, text in zip(NAV_PAGES, captions))


def load_terms(repo):
    """The glossary terms to link pages with; None when the repo has no glossary pages (a bare test tree)."""
    folder = os.path.join(repo, "data", "static", "glossary")
    if not os.path.isdir(folder):
        return None
    pages = {name[:-4] for name in os.listdir(folder) if name.endswith(".htm")}
    return GlossaryTerms(os.path.join(repo, "data", "text", "glossary-terms.tsv"), pages)


class Site:
    """Everything the pages are made from, plus what the static part of the folder holds."""

    def __init__(self, repo, table):
        """repo holds data/facts and data/text; table is the program's TableFacts."""
        facts = os.path.join(repo, "data", "facts")
        text = os.path.join(repo, "data", "text")
        count = table.element_count
        self.table = table
        self.repo = repo
        self.static = os.path.join(repo, "data", "static")
        self.elements = load_elements(os.path.join(facts, "elements.tsv"), table)
        self.symbols = {e["symbol"]: z for z, e in self.elements.items()}
        self.isotopes = load_isotopes(os.path.join(facts, "isotopes.tsv"), count)
        self.compounds = load_compounds(os.path.join(facts, "compounds.tsv"), self.symbols, count)
        self.notes = load_notes(os.path.join(text, "element-notes.tsv"), count)
        self.origins = load_notes(os.path.join(text, "name-origins.tsv"), count, ORIGIN_COLUMNS)
        self.allotropes = load_allotropes(os.path.join(text, "allotropes.tsv"), count)
        self.predicted = load_predicted(os.path.join(facts, "predicted.tsv"), self.elements)
        self._biographies = None
        self.terms = load_terms(repo)
        for code, (caption, _colour) in table.categories.items():
            if caption not in CATEGORY_GLOSSARY:
                raise TableError("category %d %r of the program has no glossary page" % (code, caption))
        for code, column in table.modes:
            if column not in MODE_WORDING:
                raise TableError("display mode %s shows %r, which the pages have no words for" % (code, column))
        # (mode code, wording, field) of every display mode but the default one.
        self.display_modes = [(code, MODE_WORDING[column], column) for code, column in table.modes]
        self.mode_of_field = {field: code for code, _wording, field in self.display_modes}
        # The chart's range of all elements heads its list.
        self.chart_all = table.chart_ranges[0][0]

    def chart_link(self, field, text, chart_range=None):
        """A link that charts the column field over chart_range (all elements if None); "" if the chart lacks it."""
        prop = self.table.chart_property_of_column.get(field)
        if prop is None:
            return ""
        return '<a href="graph:%s,%s">%s</a>' % (prop, chart_range or self.chart_all, text)

    def colour(self, category):
        """The tile colour of a category, as #rrggbb."""
        return self.table.categories[category][1]

    def category(self, code):
        """(caption, glossary page name) of a category."""
        caption = self.table.categories[code][0]
        return caption, CATEGORY_GLOSSARY[caption]

    def glossary(self, name):
        """The glossary page name if the page is there, else None."""
        if name in FIXED_GLOSSARY or os.path.exists(os.path.join(self.static, "glossary", name + ".htm")):
            return name
        return None

    def glossary_link(self, text, names, prefix):
        """Links text to the first glossary page of names that exists; plain text otherwise."""
        for name in names:
            if self.glossary(name):
                return '<a href="%sglossary/%s.htm">%s</a>' % (prefix, name, text)
        return text

    def link_terms(self, body, glossary_prefix):
        """body with the first use of each glossary term linked to its entry."""
        return self.terms.link(body, glossary_prefix) if self.terms else body

    def static_pages(self, folder):
        """(path from the data folder root, title) of the static pages in folder, by title."""
        found = []
        where = os.path.join(self.static, folder)
        if not os.path.isdir(where):
            return found
        for name in sorted(os.listdir(where)):
            if not name.endswith(".htm"):
                continue
            with open(os.path.join(where, name), encoding="utf-8") as f:
                m = re.search(r"<title>(.*?)</title>", f.read(), re.S | re.I)
            title = html.unescape(re.sub(r"\s+", " ", m.group(1)).strip()) if m else ""
            found.append(("%s/%s" % (folder, name), title or name[:-4]))
        found.sort(key=lambda item: (sort_text(item[1]), item[0]))
        return found

    def biography(self, person):
        """The biography page of a discoverer, matched by the page's title, or None.

        Middle initials are left out on both sides, so "Glenn T. Seaborg" finds "Glenn Seaborg", and so is
        a bracketed part of the title, so "Lord Rayleigh" finds "Lord Rayleigh (John William Strutt)"."""
        if self._biographies is None:
            self._biographies = {}
            for href, title in self.static_pages("biography"):
                self._biographies.setdefault(person_key(re.sub(r"\s*\(.*?\)", "", title)), href)
        return self._biographies.get(person_key(person))

    def person_link(self, person, prefix):
        """A discoverer's name, linked to a biography if there is one, else to the list by discoverer."""
        bio = self.biography(person)
        if bio:
            return '<a href="%s%s">%s</a>' % (prefix, attr(bio), esc(person))
        return '<a href="%sidx_bydiscoverer.htm#%s">%s</a>' % (prefix, discoverer_anchor(person), esc(person))

    def element_link(self, z, prefix, text=None):
        return '<a href="%selements/%d.htm">%s</a>' % (prefix, z, esc(text or self.elements[z]["name"]))
