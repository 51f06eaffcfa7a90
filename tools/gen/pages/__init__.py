# SPDX-License-Identifier: GPL-3.0-or-later
"""The generated HTML pages of the program's data folder, one module per kind of page.

  element     elements/<Z>.htm   one page per element
  isotope     isotope/<Z>.htm    isotope table, for elements that have isotope rows
  compound    compound/<Z>.htm   compound list, for elements that have compound rows
  allotrope   allotrope/<Z>.htm  allotrope descriptions, for elements in allotropes.tsv
  lists       idx_by*.htm        the sorted lists
  start       idx_main.htm       the start page
  tableview   idx_tableview.htm  the periodic table as a page
  sources     sources.htm        where each figure comes from (from the facts README)
  sideindex   idx_glossary.htm, idx_biog.htm: the indexes of the hand-written side pages

site holds the page frame and everything the pages are made from, tables
loads and checks the input tables, markup the shared formatting rules.

The pages are shown by the program's page view (Qt rich text), so they keep to
plain HTML 4: tables with bgcolor attributes, no scripts, no floats. Links are
relative, or page commands such as "temp:1811" that the program acts on.
"""
import os
import re

from tsvtable import TableError

from .allotrope import allotrope_page
from .compound import compound_page
from .element import FACT_GROUPS, element_page
from .isotope import isotope_page
from .lists import by_date_page, by_discoverer_page, by_name_page, by_number_page, numeric_list_page
from .site import Site
from .prose import check_prose
from .sideindex import side_index_pages
from .sources import sources_page
from .start import main_page
from .tableview import table_view_page

__all__ = ["Site", "build", "write_pages"]

# The columns whose values carry a source mark.
SOURCE_FIELDS = [field for _group, rows in FACT_GROUPS for field, *_rest in rows] + [
    "configuration", "discovery_year", "ie1"]

GENERATED_DIRS = ("elements", "isotope", "compound", "allotrope")


def build(site):
    """Returns {relative path: page text} for every generated page.

    Stops with a TableError when an element's note names another discovery
    year, melting or boiling point than the element's table."""
    problems = check_prose(site)
    if problems:
        raise TableError("element notes disagree with the facts:\n  " + "\n  ".join(problems))
    pages = {}
    for z in sorted(site.elements):
        pages["elements/%d.htm" % z] = element_page(site, z)
    for z in sorted(site.isotopes):
        pages["isotope/%d.htm" % z] = isotope_page(site, z)
    for z in sorted(site.compounds):
        pages["compound/%d.htm" % z] = compound_page(site, z)
    for z in sorted(site.allotropes):
        pages["allotrope/%d.htm" % z] = allotrope_page(site, z)
    pages["idx_byan.htm"] = by_number_page(site)
    pages["idx_byname.htm"] = by_name_page(site)
    pages["idx_bydate.htm"] = by_date_page(site)
    pages["idx_bydiscoverer.htm"] = by_discoverer_page(site)
    pages["idx_bymp.htm"] = numeric_list_page(
        site, "melting_K", "Elements by melting point", "melting point", "",
        "The elements from the lowest melting point to the highest, in kelvin and in degrees Celsius.")
    pages["idx_bybp.htm"] = numeric_list_page(
        site, "boiling_K", "Elements by boiling point", "boiling point", "",
        "The elements from the lowest boiling point to the highest, in kelvin and in degrees Celsius.")
    pages["idx_byar.htm"] = numeric_list_page(
        site, "radius_empirical_pm", "Elements by atomic radius", "atomic radius", "pm",
        "The elements from the smallest atom to the largest, by empirical atomic radius in picometres "
        "(1 pm is a millionth of a millionth of a metre).")
    pages["idx_bydensity.htm"] = numeric_list_page(
        site, "density_g_cm3", "Elements by density", "density", "g/cm³",
        "The elements from the lightest to the densest, in grams per cubic centimetre. Gases are far less "
        "dense than solids, so they gather at the top of the list.")
    pages["idx_bybh.htm"] = numeric_list_page(
        site, "heat_capacity_J_mol_K", "Elements by molar heat capacity", "molar heat capacity", "J/(mol·K)",
        "The elements by the heat needed to warm one mole of them by one kelvin, from the least to the most.")
    pages["idx_main.htm"] = main_page(site)
    pages["idx_tableview.htm"] = table_view_page(site)
    pages["sources.htm"] = sources_page(site.repo, SOURCE_FIELDS)
    pages.update(side_index_pages(site))
    return pages


def write_pages(pages, data_out):
    for rel in sorted(pages):
        path = os.path.join(data_out, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = pages[rel].encode("utf-8")
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "wb") as f:
            f.write(data)
    # Drop numbered pages left over from an earlier run with other tables.
    for d in GENERATED_DIRS:
        folder = os.path.join(data_out, d)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if re.fullmatch(r"[0-9]+\.htm", name) and "%s/%s" % (d, name) not in pages:
                os.remove(os.path.join(folder, name))
