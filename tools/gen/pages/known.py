# SPDX-License-Identifier: GPL-3.0-or-later
"""What an element page says about facts that were never measured, and about the
isotopes of elements that have no stable one."""
from decimal import Decimal

from .markup import esc, half_life_html, lower_name
from .tables import HALF_LIFE_RE

SECONDS = {"y": Decimal("31556952"), "d": Decimal(86400), "h": Decimal(3600), "min": Decimal(60), "s": Decimal(1),
           "ms": Decimal("1e-3"), "µs": Decimal("1e-6"), "ns": Decimal("1e-9")}

DECAY_WORDS = {"α": "alpha decay", "β−": "beta decay", "β+": "positron emission", "EC": "electron capture",
               "SF": "spontaneous fission", "p": "proton emission", "n": "neutron emission"}

# From this atomic number on, no sample large enough to see or weigh has ever been made.
FIRST_UNWEIGHABLE = 100


def half_life_seconds(text):
    m = HALF_LIFE_RE.match(text)
    number = Decimal(m.group(1)) * (Decimal(10) ** int(m.group(2)) if m.group(2) else 1)
    return number * SECONDS[m.group(3)]


def decay_words(r):
    words = []
    for mode_share in r["decays"]:
        word = DECAY_WORDS.get(mode_share[0])
        if word and word not in words:
            words.append(word)
    return words


def longest_lived(rows, count=3):
    timed = [r for r in rows if not r["stable"] and r["half_life"]]
    timed.sort(key=lambda r: (-half_life_seconds(r["half_life"]), r["a"]))
    return timed[:count]


def isotope_summary(site, z, link):
    """A paragraph on the longest-lived isotopes of an element without a stable one; empty otherwise."""
    rows = site.isotopes.get(z, [])
    if not rows or any(r["stable"] for r in rows):
        return ""
    e = site.elements[z]
    name = lower_name(e)
    best = longest_lived(rows)
    if not best:
        return ""
    parts = []
    for r in best:
        text = "%s-%d (%s)" % (esc(name), r["a"], half_life_html(r["half_life"]))
        words = decay_words(r)
        if words:
            text += ", which decays by %s" % " or ".join(words)
        parts.append(text)
    if len(rows) == 1:
        lead = "The only known %s of %s is not stable; its %s: " % (
            link("isotope", ["isotope"]), esc(name), link("half-life", ["halflife"]))
    else:
        lead = ("None of the %d known %s of %s is stable. The longest-lived, with their %s: "
                % (len(rows), link("isotopes", ["isotope"]), esc(name), link("half-lives", ["halflife"])))
    return "<p>%s%s.</p>" % (lead, "; ".join(parts))


def not_known_row(e, labels):
    """The one row that names the facts of a group that are not known."""
    if not labels:
        return ""
    listed = ", ".join(label[:1].lower() + label[1:] if not label.startswith("Van") else label
                       for label in labels)
    why = ""
    if e["z"] >= FIRST_UNWEIGHABLE:
        why = ('<br><span class="small">never measured: only a few atoms of this element have ever been made, '
               'each lasting a short time</span>')
    return '<tr><td class="label">Not known</td><td>%s%s</td></tr>' % (listed, why)
