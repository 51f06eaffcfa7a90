"""Discoverers of the elements, one entry per element not known since antiquity.

Names are taken from libelemental's and elements.xml's discoverer fields and
written in their usual modern spelling (full names, diacritics restored,
misspellings such as "Tompson", "Strohmeyer" or "Ghiors" corrected); names
are separated by "; ".  Where elements.xml's discovery year belongs to a
different event than the one usually credited, the year is corrected in
DISCOVERY_YEAR_FIXES and the names follow the credited discovery.
"""

# Z -> year, where elements.xml's discoveryDate is not the credited year.
DISCOVERY_YEAR_FIXES = {
    2: 1868,    # helium: seen in the solar spectrum 1868 (1895 is isolation)
    4: 1798,    # beryllium: Vauquelin's paper on the new earth, read 15 February 1798
    27: 1735,   # cobalt: Brandt's dissertation on the semi-metals, 1735
    46: 1802,   # palladium: found by Wollaston in 1802, announced 1803
    76: 1803,   # osmium: found by Tennant in 1803, published 1804
    77: 1803,   # iridium: found with osmium in 1803
    86: 1899,   # radon: Rutherford and Owens's thorium emanation, 1899
    90: 1829,   # thorium: Berzelius's paper of 1829 (the mineral came 1828)
    95: 1944,   # americium: made late in 1944
    100: 1952,  # fermium: in the debris of the first hydrogen-bomb test, November 1952
    102: 1966,  # nobelium: credited to Dubna's 1966 work, not the 1958 claim
    105: 1968,  # dubnium: Dubna's first report, 1968 (Berkeley 1970; credit shared)
    113: 2004,  # nihonium: RIKEN's first atom, 2004
    115: 2003,  # moscovium: first made in 2003
}

DISCOVERERS = {
    1: "Henry Cavendish",
    2: "Pierre Janssen; Norman Lockyer",
    3: "Johan August Arfwedson",
    4: "Louis Nicolas Vauquelin",
    5: "Joseph Louis Gay-Lussac; Louis Jacques Thénard; Humphry Davy",
    7: "Daniel Rutherford",
    8: "Joseph Priestley; Carl Wilhelm Scheele",
    9: "Henri Moissan",
    10: "William Ramsay; Morris Travers",
    11: "Humphry Davy",
    12: "Humphry Davy",
    13: "Hans Christian Ørsted",
    14: "Jöns Jacob Berzelius",
    15: "Hennig Brand",
    17: "Carl Wilhelm Scheele",
    18: "Lord Rayleigh; William Ramsay",
    19: "Humphry Davy",
    20: "Humphry Davy",
    21: "Lars Fredrik Nilson",
    22: "William Gregor",
    23: "Nils Gabriel Sefström",
    24: "Louis Nicolas Vauquelin",
    25: "Carl Wilhelm Scheele; Johan Gottlieb Gahn",
    27: "Georg Brandt",
    28: "Axel Fredrik Cronstedt",
    30: "Andreas Sigismund Marggraf",
    31: "Paul-Émile Lecoq de Boisbaudran",
    32: "Clemens Winkler",
    34: "Jöns Jacob Berzelius; Johan Gottlieb Gahn",
    35: "Antoine Jérôme Balard; Carl Jacob Löwig",
    36: "William Ramsay; Morris Travers",
    37: "Robert Bunsen; Gustav Kirchhoff",
    38: "Adair Crawford",
    39: "Johan Gadolin",
    40: "Martin Heinrich Klaproth",
    41: "Charles Hatchett",
    42: "Carl Wilhelm Scheele",
    43: "Carlo Perrier; Emilio Segrè",
    44: "Karl Ernst Claus",
    45: "William Hyde Wollaston",
    46: "William Hyde Wollaston",
    48: "Friedrich Stromeyer; Karl Samuel Leberecht Hermann",
    49: "Ferdinand Reich; Hieronymus Theodor Richter",
    52: "Franz-Joseph Müller von Reichenstein",
    53: "Bernard Courtois",
    54: "William Ramsay; Morris Travers",
    55: "Robert Bunsen; Gustav Kirchhoff",
    56: "Humphry Davy",
    57: "Carl Gustaf Mosander",
    58: "Martin Heinrich Klaproth; Jöns Jacob Berzelius; Wilhelm Hisinger",
    59: "Carl Auer von Welsbach",
    60: "Carl Auer von Welsbach",
    61: "Jacob A. Marinsky; Lawrence E. Glendenin; Charles D. Coryell",
    62: "Paul-Émile Lecoq de Boisbaudran",
    63: "Eugène-Anatole Demarçay",
    64: "Jean Charles Galissard de Marignac",
    65: "Carl Gustaf Mosander",
    66: "Paul-Émile Lecoq de Boisbaudran",
    67: "Marc Delafontaine; Jacques-Louis Soret; Per Teodor Cleve",
    68: "Carl Gustaf Mosander",
    69: "Per Teodor Cleve",
    70: "Jean Charles Galissard de Marignac",
    71: "Georges Urbain; Carl Auer von Welsbach; Charles James",
    72: "Dirk Coster; George de Hevesy",
    73: "Anders Gustaf Ekeberg",
    74: "Juan José Elhuyar; Fausto Elhuyar",
    75: "Walter Noddack; Ida Noddack; Otto Berg",
    76: "Smithson Tennant",
    77: "Smithson Tennant",
    78: "Antonio de Ulloa",
    81: "William Crookes",
    84: "Marie Curie; Pierre Curie",
    85: "Dale R. Corson; Kenneth Ross MacKenzie; Emilio Segrè",
    86: "Ernest Rutherford; Robert B. Owens; Friedrich Ernst Dorn",
    87: "Marguerite Perey",
    88: "Marie Curie; Pierre Curie; Gustave Bémont",
    89: "André-Louis Debierne",
    90: "Jöns Jacob Berzelius",
    91: "Otto Hahn; Lise Meitner; Frederick Soddy; John Arnold Cranston",
    92: "Martin Heinrich Klaproth",
    93: "Edwin McMillan; Philip H. Abelson",
    94: "Glenn T. Seaborg; Edwin McMillan; Joseph W. Kennedy; Arthur C. Wahl",
    95: "Glenn T. Seaborg; Ralph A. James; Leon O. Morgan; Albert Ghiorso",
    96: "Glenn T. Seaborg; Ralph A. James; Albert Ghiorso",
    97: "Stanley G. Thompson; Albert Ghiorso; Glenn T. Seaborg",
    98: "Stanley G. Thompson; Kenneth Street Jr.; Albert Ghiorso; "
        "Glenn T. Seaborg",
    99: "Albert Ghiorso; Lawrence Berkeley National Laboratory; "
        "Argonne National Laboratory; Los Alamos National Laboratory",
    100: "Albert Ghiorso; Lawrence Berkeley National Laboratory; "
         "Argonne National Laboratory; Los Alamos National Laboratory",
    101: "Albert Ghiorso; Glenn T. Seaborg; Bernard G. Harvey; "
         "Gregory R. Choppin; Stanley G. Thompson",
    102: "Joint Institute for Nuclear Research",
    103: "Albert Ghiorso; Torbjørn Sikkeland; Almon Larsh; Robert M. Latimer",
    104: "Joint Institute for Nuclear Research; "
         "Lawrence Berkeley National Laboratory",
    105: "Joint Institute for Nuclear Research; "
         "Lawrence Berkeley National Laboratory",
    106: "Lawrence Berkeley National Laboratory; Albert Ghiorso",
    107: "Peter Armbruster; Gottfried Münzenberg",
    108: "Peter Armbruster; Gottfried Münzenberg",
    109: "Peter Armbruster; Gottfried Münzenberg",
    110: "Sigurd Hofmann; Victor Ninov; Fritz Peter Heßberger; "
         "Peter Armbruster; Helmut Folger; Gottfried Münzenberg; "
         "Hans Joachim Schött",
    111: "Sigurd Hofmann; Victor Ninov; Fritz Peter Heßberger; "
         "Peter Armbruster; Helmut Folger; Gottfried Münzenberg",
    112: "Sigurd Hofmann; Victor Ninov; Gesellschaft für Schwerionenforschung",
    113: "Kosuke Morita; RIKEN",
    114: "Joint Institute for Nuclear Research; "
         "Lawrence Livermore National Laboratory",
    115: "Joint Institute for Nuclear Research; "
         "Lawrence Livermore National Laboratory",
    116: "Joint Institute for Nuclear Research; "
         "Lawrence Livermore National Laboratory",
    117: "Joint Institute for Nuclear Research; "
         "Lawrence Livermore National Laboratory; Vanderbilt University; "
         "Oak Ridge National Laboratory",
    118: "Joint Institute for Nuclear Research; "
         "Lawrence Livermore National Laboratory",
}
