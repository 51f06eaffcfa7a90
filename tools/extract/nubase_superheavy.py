# SPDX-License-Identifier: GPL-3.0-or-later
"""Ground states of the elements Rf-Og (Z = 104..118) from NUBASE2020.

F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, "The NUBASE2020
evaluation of nuclear physics properties", Chinese Physics C 45, 030001
(2021); the rows of nubase2020.tsv (figures copied from its ASCII table
nubase_4.mas20, ground states only) for these elements.  Each row holds the
table's own figures, unchanged:

    (Z, A, mass excess in keV, half-life, unit, spin and parity,
     ENSDF evaluation year, discovery year, decay modes)

A "#" marks a value NUBASE estimates from systematics rather than measures.
Units: us microsecond, ms, s, m minute, h.  Decay modes: A alpha, SF
spontaneous fission, B+ beta-plus decay and electron capture together;
"=x y" is a branch of x per cent (uncertainty y), "~x" about x per cent,
"<x" and ">x" bounds, "?" a mode seen or expected without a measured share.

extract_facts.py turns these rows into isotopes.tsv; which rows it keeps
is set out there and in data/facts/README.md.
"""

import nubase2020

FIRST_Z = 104
NUBASE = [row for row in nubase2020.load() if row[0] >= FIRST_Z]
