"""Readers for the Debian-packaged element data used by extract_facts.py.

Every reader returns plain Python values; nothing here decides which source
wins.  That is done, with the reasons written down, in extract_facts.py.

Sources (Debian packages):
  kalzium-data       /usr/share/libkdeedu/data/elements.xml, isotopes.xml
  libelemental-dev   read through the small C++ dumper dump_libelemental.cpp
  python3-periodictable   covalent radii (Cordero et al. 2008)
  python3-pymatgen   pymatgen/core/periodic_table.json and
                     pymatgen/entries/exp_compounds.json.gz (the package is
                     only unpacked, never installed)
"""

import atexit
import csv
import glob
import gzip
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

KALZIUM_DIR = "/usr/share/libkdeedu/data"
CML = {"c": "http://www.xml-cml.org/schema"}
HERE = os.path.dirname(os.path.abspath(__file__))


def fail(msg):
    sys.stderr.write("extract: " + msg + "\n")
    sys.exit(1)


# --------------------------------------------------------------------------
# kalzium-data: elements.xml


def read_elements_xml(path=os.path.join(KALZIUM_DIR, "elements.xml")):
    """Return {Z: {dictRef: text}} for Z = 1..118."""
    if not os.path.exists(path):
        fail("%s is missing: install the Debian package kalzium-data" % path)
    root = ET.parse(path).getroot()
    out = {}
    for atom in root.findall("c:atom", CML):
        d = {}
        for child in atom:
            key = child.get("dictRef")
            if child.tag.endswith("label"):
                d[key] = child.get("value")
            else:
                d[key] = (child.text or "").strip()
        z = int(d["bo:atomicNumber"])
        if z > 0:
            out[z] = d
    return out


# --------------------------------------------------------------------------
# kalzium-data: isotopes.xml


def read_isotopes_xml(path=os.path.join(KALZIUM_DIR, "isotopes.xml")):
    """Return a list of dicts (Z, A, symbol, abundance, half_life, exact_mass,
    spin, decays: [(mode, likeliness text)]).

    The file is meant to be UTF-8 but a few lines carry Latin-1 bytes
    (a contributor's name, some decay likeliness values); such lines are
    decoded as Latin-1 so that the rest of the file still parses.
    """
    if not os.path.exists(path):
        fail("%s is missing: install the Debian package kalzium-data" % path)
    with open(path, "rb") as fh:
        raw = fh.read()
    lines = []
    for line in raw.split(b"\n"):
        try:
            lines.append(line.decode("utf-8"))
        except UnicodeDecodeError:
            lines.append(line.decode("latin-1"))
    root = ET.fromstring("\n".join(lines).encode("utf-8"))
    out = []
    for iso in root.iter("{%s}isotope" % CML["c"]):
        if iso.get("id") is None:  # empty <isotope/> placeholders
            continue
        d = {}
        for s in iso.findall("c:scalar", CML):
            d[s.get("dictRef")] = (s.text or "").strip()
        out.append({
            "Z": int(d["bo:atomicNumber"]),
            "A": int(iso.get("number")),
            "symbol": iso.get("elementType"),
            "abundance": d.get("bo:relativeAbundance"),
            "half_life": d.get("bo:halfLife"),
            "exact_mass": d.get("bo:exactMass"),
            "spin": d.get("bo:spin"),
            "decays": [(key[3:-len("Decay")], d.get(key + "Likeliness"))
                       for key in sorted(d) if key.endswith("Decay")],
        })
    return out


# --------------------------------------------------------------------------
# libelemental


def read_libelemental():
    """Build and run dump_libelemental.cpp; return {Z: row dict}."""
    src = os.path.join(HERE, "dump_libelemental.cpp")
    tmp = tempfile.mkdtemp(prefix="dump-libelemental-")
    try:
        exe = os.path.join(tmp, "dump_libelemental")
        flags = subprocess.run(
            ["pkg-config", "--cflags", "--libs", "libelemental"],
            check=False, capture_output=True, text=True)
        if flags.returncode != 0:
            fail("pkg-config does not know libelemental: install the Debian "
                 "package libelemental-dev")
        cmd = ["g++", "-std=c++17", "-w", src, "-o", exe] + flags.stdout.split()
        res = subprocess.run(cmd, capture_output=True, text=True)
        if res.returncode != 0:
            fail("building the libelemental dumper failed:\n" + res.stderr)
        res = subprocess.run([exe], capture_output=True, text=True,
                             check=True)
        text = res.stdout
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    rows = list(csv.DictReader(io.StringIO(text), delimiter="\t"))
    return {int(r["Z"]): r for r in rows}


# --------------------------------------------------------------------------
# python3-periodictable


def read_periodictable_covalent():
    """Return {Z: covalent radius in pm} (Cordero et al. 2008)."""
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    try:
        import periodictable  # noqa: E402
    except ImportError:
        fail("install the Debian package python3-periodictable")
    out = {}
    for el in periodictable.elements:
        if el.number == 0:
            continue
        r = getattr(el, "covalent_radius", None)
        if r:
            out[el.number] = round(r * 100, 1)
    return out


def read_periodictable_crystal():
    """Return {Z: symmetry name} from periodictable (Ashcroft and Mermin)."""
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    import periodictable  # noqa: E402
    out = {}
    for el in periodictable.elements:
        cs = getattr(el, "crystal_structure", None)
        if el.number and cs:
            out[el.number] = cs["symmetry"]
    return out


# --------------------------------------------------------------------------
# pymatgen (unpacked from the Debian package python3-pymatgen)

PMG_SUBDIR = "usr/lib/python3/dist-packages/pymatgen"


def pymatgen_root(given=None):
    """Directory holding pymatgen/core/periodic_table.json.

    Order: the --pymatgen-root argument, an installed python3-pymatgen,
    otherwise the package is fetched with `apt-get download` and unpacked
    with `dpkg-deb -x` into a temporary folder (it is not installed).
    """
    if given:
        for cand in (given, os.path.join(given, PMG_SUBDIR)):
            if os.path.exists(os.path.join(cand, "core", "periodic_table.json")):
                return cand
        fail("no pymatgen/core/periodic_table.json under %s" % given)
    installed = "/" + PMG_SUBDIR
    if os.path.exists(os.path.join(installed, "core", "periodic_table.json")):
        return installed
    tmp = tempfile.mkdtemp(prefix="pymatgen-deb-")
    atexit.register(shutil.rmtree, tmp, True)
    res = subprocess.run(["apt-get", "download", "python3-pymatgen"],
                         cwd=tmp, capture_output=True, text=True)
    debs = glob.glob(os.path.join(tmp, "python3-pymatgen_*.deb"))
    if res.returncode != 0 or not debs:
        fail("could not fetch python3-pymatgen with apt-get download:\n"
             + res.stderr)
    subprocess.run(["dpkg-deb", "-x", debs[0], os.path.join(tmp, "x")],
                   check=True)
    return os.path.join(tmp, "x", PMG_SUBDIR)


def read_pymatgen(root):
    with open(os.path.join(root, "core", "periodic_table.json")) as fh:
        data = json.load(fh)
    return {v["Atomic no"]: v for v in data.values()}


def read_pymatgen_compounds(root):
    """Return the set of formulas in pymatgen's experimental compound list."""
    path = os.path.join(root, "entries", "exp_compounds.json.gz")
    if not os.path.exists(path):
        return set()
    with gzip.open(path, "rt") as fh:
        data = json.load(fh)
    return {entry["formula"] for entry in data}


_NUM = re.compile(r"\s*([0-9]+(?:\.[0-9]+)?)")


def pmg_number(entry, key):
    """A number from a pymatgen field such as '453.69 K' or 1.45."""
    v = entry.get(key)
    if v is None or isinstance(v, bool):
        return None
    if isinstance(v, (int, float)):
        return float(v) if v == v else None  # drop NaN
    m = _NUM.match(v)
    return float(m.group(1)) if m else None
