# SPDX-License-Identifier: GPL-3.0-or-later
"""Links the first mention of each person who has a biography to it.

The hand-written documents, glossary entries and biographies name people
in running text; the first time a page gives a person's full name, as the
title of their biography has it ("Hennig Brand"), it becomes a link to the
biography, under the same rules as the glossary terms: never in headings,
titles or existing links, never from a biography to itself, and not at all
when the page already links to that biography.
"""
import html
import os
import re

from .glossarylinks import GlossaryTerms

BIOGRAPHY_HREF_RE = re.compile(r'href="(?:[./]*biography/)?([a-z0-9_]+)\.htm[#"]')


class PersonNames(GlossaryTerms):
    """The full names of the people who have a biography, ready to link pages with."""

    FOLDER = "biography"
    HREF_RE = BIOGRAPHY_HREF_RE

    def __init__(self, folder):
        """folder holds the biography pages; each page's title, less a bracketed part, is the name."""
        self.patterns = {}
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".htm"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                m = re.search(r"<title>(.*?)</title>", f.read(), re.S | re.I)
            person = html.unescape(re.sub(r"\s*\(.*?\)", "", m.group(1))).strip() if m else ""
            if person:
                self.patterns[name[:-4]] = re.compile(r"(?<![\w-])%s(?![\w-])" % re.escape(html.escape(person)))


def load_people(repo):
    """The people to link pages with; None when the repo has no biography pages."""
    folder = os.path.join(repo, "data", "static", "biography")
    return PersonNames(folder) if os.path.isdir(folder) else None
