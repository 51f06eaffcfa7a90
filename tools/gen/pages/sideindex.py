# SPDX-License-Identifier: GPL-3.0-or-later
"""The glossary and biography indexes, and the checks that keep the hand-written
side pages, their title catalogues and the element pages' discoverers together.

idx_glossary.htm lists every glossary entry, idx_biog.htm every biography with
what its subject is known for; both are made from the pages themselves, so a
new page is listed as soon as it is there."""
import html
import os
import re

from tsvtable import TableError, read_tsv

from .markup import esc, sort_text
from .site import page

# Catalogue file of each folder of side pages.
CATALOGUES = {"glossary": "glossarytext.txt", "biography": "biographytext.txt", "document": "documenttext.txt"}
EXCEPTION_COLUMNS = ["name", "reason"]
KNOWN_FOR_RE = re.compile(r'<td class="label"[^>]*>Known for</td><td>(.*?)</td>', re.S)
LIFE_RE = re.compile(r'<td class="label"[^>]*>(Born|Died)</td><td>([^<]*)</td>')
YEAR_RE = re.compile(r"\b[0-9]{3,4}\b")
SORT_RE = re.compile(r'<meta name="sortname" content="([^"]*)">')
PARTICLES = {"de", "von", "van", "der", "du", "jr."}


def read_catalogue(path):
    """(page name, title) of every entry of a title catalogue, in file order."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    entries = []
    for entry in text.split(":")[:-1]:
        name, _slash, title = entry.partition("/")
        entries.append((name, title))
    return entries


def check_side_pages(site):
    """Texts naming every side page without a catalogue entry, every entry without its page, and every
    discoverer on an element page who has neither a biography nor a place in the list of those left out."""
    problems = []
    if not os.path.isdir(site.static):
        return problems
    for folder, catalogue in CATALOGUES.items():
        path = os.path.join(site.repo, "data", "text", catalogue)
        listed = [name for name, _title in read_catalogue(path)]
        pages = {href.split("/")[1][:-4] for href, _title in site.static_pages(folder)}
        for name in sorted(pages - set(listed)):
            problems.append("%s/%s.htm has no entry in %s" % (folder, name, catalogue))
        for name in sorted(set(listed) - pages):
            problems.append("%s lists %s, which has no page in %s/" % (catalogue, name, folder))
        for name in sorted({n for n in listed if listed.count(n) > 1}):
            problems.append("%s lists %s twice" % (catalogue, name))
    path = os.path.join(site.repo, "data", "text", "discoverers-without-biography.tsv")
    left_out = {row["name"]: line for line, row in read_tsv(path, EXCEPTION_COLUMNS)}
    named = {d for e in site.elements.values() for d in e["discoverer_list"]}
    for person in sorted(named):
        if not site.biography(person) and person not in left_out:
            problems.append("discoverer %r has no biography and is not in %s" % (person, os.path.basename(path)))
    for person, line in sorted(left_out.items()):
        if person not in named:
            problems.append("%s:%d: %r is no element's discoverer" % (os.path.basename(path), line, person))
        elif site.biography(person):
            problems.append("%s:%d: %r has a biography now" % (os.path.basename(path), line, person))
    return problems


def read_page(site, href):
    with open(os.path.join(site.static, *href.split("/")), encoding="utf-8") as f:
        return f.read()


def two_columns(items):
    half = (len(items) + 1) // 2
    rows = []
    for i in range(half):
        cells = [items[i]] + ([items[i + half]] if i + half < len(items) else [""])
        rows.append("<tr>%s</tr>" % "".join('<td width="50%%">%s</td>' % c for c in cells))
    return '<table class="index" width="100%" border="0" cellspacing="0" cellpadding="3">\n' + "\n".join(rows) + \
        "\n</table>"


def glossary_index_page(site):
    entries = site.static_pages("glossary")
    items = ['<a href="%s">%s</a>' % (href, esc(title)) for href, title in entries]
    body = ["<h1>Glossary</h1>",
            "<p>The words used on the element pages and in the documents, each explained in a few paragraphs. "
            "Every page links the first use of a word to its entry here, and every entry ends with links to "
            "related words.</p>",
            two_columns(items),
            '<p class="small">%d entries. See also the <a href="idx_biog.htm">biographies</a>.</p>' % len(items)]
    return page("Glossary", "\n".join(body), "")


def surname_key(text, title):
    m = SORT_RE.search(text)
    if m:
        return sort_text(html.unescape(m.group(1)))
    words = [w for w in re.sub(r"\s*\(.*?\)", "", title).split() if w.lower() not in PARTICLES]
    return sort_text(" ".join(words[-1:] + words[:-1]))


def life_text(cells):
    """"1887-1915", "c. 1630-after 1692" or "born 1931" from a biography's Born and Died cells."""
    def year(cell):
        m = YEAR_RE.search(cell or "")
        if not m:
            return ""
        return ("after " if cell.startswith("after") else "c. " if cell.startswith("about") else "") + m.group(0)
    born, died = year(cells.get("Born")), year(cells.get("Died"))
    if born and not died:
        return "born " + born
    return "%s-%s" % (born or "?", died) if died else ""


def biography_index_page(site):
    rows = []
    for href, title in site.static_pages("biography"):
        text = read_page(site, href)
        known = KNOWN_FOR_RE.search(text)
        life = life_text(dict(LIFE_RE.findall(text)))
        rows.append((surname_key(text, title), href, title, life, re.sub(r"<[^>]*>", "", known.group(1)).strip() if known else ""))
    rows.sort()
    out = ["<h1>Biographies</h1>",
           "<p>The people who discovered the elements and built the periodic table, in order of their family "
           "names. Element pages link each discoverer to a biography here.</p>",
           '<table class="facts" width="100%" border="1" cellspacing="0" cellpadding="3">',
           "<tr><th>Name</th><th>Known for</th></tr>"]
    for _key, href, title, life, known in rows:
        who = '<a href="%s">%s</a>' % (href, esc(title)) + (' <span class="small">(%s)</span>' % life if life else "")
        out.append("<tr><td>%s</td><td>%s</td></tr>" % (who, known))
    out.append("</table>")
    out.append('<p class="small">%d biographies. See also the <a href="idx_glossary.htm">glossary</a> and the list '
               'of <a href="idx_bydiscoverer.htm">elements by discoverer</a>.</p>' % len(rows))
    return page("Biographies", "\n".join(out), "")


def side_index_pages(site):
    problems = check_side_pages(site)
    if problems:
        raise TableError("side pages and their catalogues disagree:\n  " + "\n  ".join(problems))
    return {"idx_glossary.htm": glossary_index_page(site), "idx_biog.htm": biography_index_page(site)}
