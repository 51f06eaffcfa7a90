#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Extract the facts behind the media pictures from Debian-packaged data.

    /usr/bin/python3 tools/extract/extract_picture_facts.py --out data/facts

writes spectra.tsv (the emission lines of elements 1 to 57) and
configurations.tsv (the ground-state electron configuration of elements 1 to
118) into --out. Needs the Debian package kalzium-data; the program's build
reads only the committed tables. Running it again on the same package gives
byte-identical files.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sources  # noqa: E402

SPECTRA = os.path.join(sources.KALZIUM_DIR, "spectra.xml")
CML = {"c": "http://www.xml-cml.org/schema"}
SUBSHELL = re.compile(r"^([1-7])([spdf])([0-9]{1,2})$")
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}
NOBLE_CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}


def number(text):
    """Decimal text as written, without a trailing '.0'."""
    text = "%.4f" % float(text)
    return text.rstrip("0").rstrip(".")


# Lines that spectra.xml lacks, from the NIST Atomic Spectra Database (air
# wavelengths, nm; intensities put on spectra.xml's scale beside the lines it
# has): hydrogen's Balmer lines H-gamma and H-delta, so that its picture shows
# all four visible lines.
SPECTRA_ADDITIONS = {1: [(434.0472, 50), (410.1734, 40)]}


def read_spectra():
    """Return [(Z, wavelength_nm, intensity)] in file order per element,
    sorted by wavelength. spectra.xml stores the intensity as xValue and
    the wavelength in Angstrom as yValue; two intensities carry a '*'
    remark, which is dropped."""
    if not os.path.exists(SPECTRA):
        sources.fail("%s is missing: install the Debian package kalzium-data" % SPECTRA)
    root = ET.parse(SPECTRA).getroot()
    rows = []
    for spectrum in root.findall("c:spectrum", CML):
        z = int(spectrum.get("id").lstrip("e"))
        lines = []
        for peak in spectrum.iter("{%s}peak" % CML["c"]):
            if peak.get("yUnits") != "units:ang":
                sources.fail("element %d: unexpected unit %s" % (z, peak.get("yUnits")))
            intensity = int(peak.get("xValue").rstrip("*"))
            wavelength = float(peak.get("yValue")) / 10.0
            lines.append((wavelength, intensity))
        lines += SPECTRA_ADDITIONS.get(z, [])
        for wavelength, intensity in sorted(lines):
            rows.append((z, number(wavelength), str(intensity)))
    return rows


def check_configuration(z, text):
    """The electron count of a configuration such as '[Ar] 3d6 4s2' must be Z."""
    total = 0
    for part in text.split():
        if part.startswith("["):
            total += NOBLE_CORES[part.strip("[]")]
            continue
        m = SUBSHELL.match(part)
        if not m or int(m.group(3)) > CAPACITY[m.group(2)]:
            sources.fail("element %d: unreadable subshell %r in %r" % (z, part, text))
        total += int(m.group(3))
    if total != z:
        sources.fail("element %d: configuration %r holds %d electrons" % (z, text, total))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    with open(os.path.join(a.out, "spectra.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("Z\twavelength_nm\tintensity\n")
        for row in read_spectra():
            f.write("\t".join(str(c) for c in row) + "\n")

    elements = sources.read_elements_xml()
    with open(os.path.join(a.out, "configurations.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("Z\tconfiguration\n")
        for z in range(1, 119):
            text = " ".join(elements[z].get("bo:electronicConfiguration", "").split())
            if text:
                check_configuration(z, text)
            f.write("%d\t%s\n" % (z, text))


if __name__ == "__main__":
    main()
