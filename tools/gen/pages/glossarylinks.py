# SPDX-License-Identifier: GPL-3.0-or-later
"""Links the first use of each glossary term on a page to the term's glossary entry.

The words that name a term are listed in data/text/glossary-terms.tsv, one row
per glossary page: the page name and a regular expression matched as whole
words, case-blind. A page gets at most one link per term, at the term's first
use in running text: headings, the title, existing links and superscripts are
left alone, a glossary entry never links to itself, and a term the page
already links to somewhere is not linked again.
"""
import re

from tsvtable import TableError, read_tsv

TERM_COLUMNS = ["page", "words"]
# Text inside these elements is never linked.
SKIP_TAGS = {"a", "h1", "h2", "h3", "h4", "title", "head", "sup", "sub", "th", "style", "script"}
TAG_RE = re.compile(r"<(/?)([a-zA-Z0-9]+)[^>]*>")
GLOSSARY_HREF_RE = re.compile(r'href="(?:[./]*glossary/)?([a-z0-9_]+)\.htm[#"]')


def link_first_uses(text, link_part):
    """text with link_part applied to every stretch of running text outside SKIP_TAGS, in page order."""
    out = []
    skipping = []
    pos = 0
    for m in TAG_RE.finditer(text):
        out.append(link_part(text[pos:m.start()]) if not skipping else text[pos:m.start()])
        out.append(m.group(0))
        closing, tag = m.group(1), m.group(2).lower()
        if tag in SKIP_TAGS:
            if closing:
                if tag in skipping:
                    del skipping[len(skipping) - 1 - skipping[::-1].index(tag):]
            else:
                skipping.append(tag)
        pos = m.end()
    out.append(link_part(text[pos:]) if not skipping else text[pos:])
    return "".join(out)


class GlossaryTerms:
    """The words of every glossary term, ready to link pages with."""

    FOLDER = "glossary"
    HREF_RE = GLOSSARY_HREF_RE

    def __init__(self, path, pages):
        """path is the terms table; pages the names of the glossary pages that exist."""
        self.patterns = {}
        for line, row in read_tsv(path, TERM_COLUMNS):
            page = row["page"]
            if page not in pages:
                raise TableError("%s:%d: no glossary page %r" % (path, line, page))
            if page in self.patterns:
                raise TableError("%s:%d: glossary page %r listed twice" % (path, line, page))
            try:
                self.patterns[page] = re.compile(r"\b(?:%s)\b" % row["words"], re.I)
            except re.error as e:
                raise TableError("%s:%d: bad pattern %r (%s)" % (path, line, row["words"], e))
        missing = sorted(set(pages) - set(self.patterns))
        if missing:
            raise TableError("%s: no words for the glossary pages %s" % (path, ", ".join(missing)))

    def link(self, text, glossary_prefix, own=None):
        """text with the first use of each term linked; glossary_prefix leads from the page to the glossary
        folder ("../glossary/", "glossary/" or "" for a glossary page), own is the page's own term."""
        done = {own} if own else set()
        for m in self.HREF_RE.finditer(text):
            # From a glossary page a bare file name is another entry; from elsewhere only glossary/ paths are.
            if (self.FOLDER + "/" in m.group(0)) == bool(glossary_prefix):
                done.add(m.group(1))
        return link_first_uses(text, lambda part: self._link_text(part, glossary_prefix, done))

    def _link_text(self, text, prefix, done):
        while True:
            best = None
            for page, pattern in self.patterns.items():
                if page in done:
                    continue
                m = pattern.search(text)
                if m and (best is None or (m.start(), -len(m.group(0))) < (best[1].start(), -len(best[1].group(0)))):
                    best = (page, m)
            if best is None:
                return text
            page, m = best
            done.add(page)
            # Link the earliest term, then go on after it with the rest.
            head = text[:m.start()] + '<a href="%s%s.htm">%s</a>' % (prefix, page, m.group(0))
            return head + self._link_text(text[m.end():], prefix, done)
