# SPDX-License-Identifier: GPL-3.0-or-later
"""Escaping and the small formatting rules shared by every kind of page."""
import html
import re
import unicodedata
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal, InvalidOperation

from tsvtable import TableError

from .tables import HALF_LIFE_RE, INLINE_TAGS


def esc(text):
    """Escapes text for element content (apostrophes and quotes stay as they are)."""
    return html.escape(text, quote=False)


def attr(text):
    """Escapes text for an attribute value in double quotes."""
    return html.escape(text, quote=True)


def rich(text):
    """Escapes prose but keeps the allowed inline tags."""
    out = esc(text)
    for tag in INLINE_TAGS:
        out = out.replace("&lt;%s&gt;" % tag, "<%s>" % tag).replace("&lt;/%s&gt;" % tag, "</%s>" % tag)
    return out


def sort_text(text):
    """A key that sorts names alphabetically, letters with accents among the plain ones."""
    special = {"ø": "o", "æ": "ae", "œ": "oe", "ß": "ss", "ł": "l", "đ": "d"}
    folded = "".join(special.get(c, c) for c in text.casefold())
    folded = unicodedata.normalize("NFKD", folded)
    return "".join(c for c in folded if not unicodedata.combining(c)), text


def decimal(text):
    try:
        return Decimal(text)
    except InvalidOperation:
        raise TableError("not a number: %r" % text)


def kelvin_to_celsius(text):
    """Degrees Celsius with as many decimals as the kelvin figure has: 1811 K is 1538 °C."""
    value = decimal(text) - Decimal("273.15")
    places = max(0, -decimal(text).as_tuple().exponent)
    return format(value.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP), "f")


def rounded_kelvin(text):
    """A temperature as the program stores it: whole kelvin, halves to the even neighbour."""
    return int(decimal(text).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def shells_text(shells):
    return ", ".join(shells.split(","))


def scientific(text):
    """Writes 2.62e6 as 2.62 × 10⁶ in HTML; plain numbers are left alone."""
    if "e" not in text:
        return text
    mantissa, exponent = text.split("e")
    exponent = int(exponent)
    return "%s × 10<sup>%s</sup>" % (mantissa, ("−%d" % -exponent) if exponent < 0 else str(exponent))


def formula_html(formula):
    """Subscripts the counts in a formula; a leading coefficient stays normal."""
    out = []
    previous = ""
    i = 0
    while i < len(formula):
        c = formula[i]
        if c.isdigit():
            j = i
            while j < len(formula) and formula[j].isdigit():
                j += 1
            digits = formula[i:j]
            if previous and (previous.isalpha() or previous in ")]"):
                out.append("<sub>%s</sub>" % digits)
            else:
                out.append(digits)
            previous = digits[-1]
            i = j
            continue
        out.append(esc(c))
        previous = c
        i += 1
    return "".join(out)


def year_text(e):
    year = e["discovery_year"]
    if year == "":
        return "unknown"
    if year == "0":
        return "known since antiquity"
    return year


def count_word(n):
    words = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
    return words[n] if n < len(words) else str(n)


def lower_name(e):
    return e["name"].lower()


def person_key(name):
    words = [w for w in name.split() if not re.fullmatch(r"[A-Z]\.", w)]
    return sort_text(" ".join(words))[0]


def discoverer_anchor(name):
    folded = sort_text(name)[0]
    return "d_" + re.sub(r"[^a-z0-9]+", "_", folded).strip("_")


def half_life_html(text):
    m = HALF_LIFE_RE.match(text)
    number = m.group(1) + ("e" + m.group(2) if m.group(2) else "")
    return "%s %s" % (scientific(number), m.group(3))
