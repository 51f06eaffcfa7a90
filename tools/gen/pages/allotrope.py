# SPDX-License-Identifier: GPL-3.0-or-later
"""allotrope/<Z>.htm: the forms of an element listed in allotropes.tsv."""
from .element import element_heading
from .markup import count_word, esc, lower_name, rich
from .site import page


def allotrope_page(site, z):
    e = site.elements[z]
    rows = site.allotropes[z]
    names = [esc(r["name"]) for r in rows]
    listed = names[0] if len(names) == 1 else "%s and %s" % (", ".join(names[:-1]), names[-1])
    out = [element_heading(site, z, "Allotropes")]
    word = site.glossary_link("allotropes", ["allotrope"], "../")
    if len(rows) == 1:
        intro = ("The atoms of %s can be arranged in more than one way; the form described here is %s."
                 % (esc(lower_name(e)), listed))
    else:
        intro = ("The atoms of %s can be arranged in more than one way, and each arrangement is a distinct form "
                 "of the element with properties of its own. This page describes %s of these %s: %s."
                 % (esc(lower_name(e)), count_word(len(rows)), word, listed))
    out.append("<p>%s</p>" % intro)
    for i, r in enumerate(rows, start=1):
        heading = r["name"][:1].upper() + r["name"][1:] if r["name"][:1].isascii() else r["name"]
        out.append('<h2><a name="a%d"></a>%s</h2>' % (i, esc(heading)))
        out.append("<p>%s</p>" % rich(r["description"]))
    return page("Allotropes of %s" % lower_name(e), "\n".join(out), "../")
