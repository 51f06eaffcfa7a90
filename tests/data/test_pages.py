#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the page generator and of the link checker.

Run with the source tree as the only argument; the generator reads the real
tables from it and writes into temporary folders.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = None
GEN = None
CHECK = None


def run(*args):
    return subprocess.run([sys.executable, *args], capture_output=True, text=True)


def read_tree(root):
    out = {}
    for folder, _dirs, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                out[os.path.relpath(path, root)] = f.read()
    return out


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="pt-pages-")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_output_is_the_same_every_run(self):
        first, second = os.path.join(self.tmp, "a"), os.path.join(self.tmp, "b")
        for out in (first, second):
            r = run(GEN, "--repo", REPO, "--out", out)
            self.assertEqual(r.returncode, 0, r.stderr)
        a, b = read_tree(first), read_tree(second)
        self.assertIn(os.path.join("data", "elements", "118.htm"), a)
        self.assertIn(os.path.join("data", "idx_main.htm"), a)
        self.assertEqual(sorted(a), sorted(b))
        for name in a:
            self.assertEqual(a[name], b[name], name)
        iron = a[os.path.join("data", "elements", "26.htm")].decode("utf-8")
        self.assertIn('<a href="temp:1811">', iron)
        self.assertIn('<a href="../glossary/tm.htm">', iron)

    def test_malformed_table_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        shutil.copytree(os.path.join(REPO, "data", "facts"), os.path.join(repo, "data", "facts"))
        shutil.copytree(os.path.join(REPO, "data", "text"), os.path.join(repo, "data", "text"))
        path = os.path.join(repo, "data", "facts", "elements.tsv")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        cells = lines[26].split("\t")
        self.assertEqual(cells[0], "26")
        cells[6] = "18l1"  # melting point with a letter in it
        lines[26] = "\t".join(cells)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        out = os.path.join(self.tmp, "out")
        r = run(GEN, "--repo", repo, "--out", out)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("elements.tsv:27", r.stderr)
        self.assertFalse(os.path.exists(os.path.join(out, "data", "elements")))


class CheckerTest(unittest.TestCase):
    def test_bad_links_are_found_and_good_ones_pass(self):
        with tempfile.TemporaryDirectory(prefix="pt-check-") as tmp:
            data = os.path.join(tmp, "data")
            os.makedirs(os.path.join(data, "elements"))
            good = ['href="../idx_main.htm"', 'href="../idx_main.htm#top"', 'href="#here"',
                    'href="electron:1"', 'href="flash:118"', 'href="temp:0"', 'href="temp:6000"',
                    'href="dm:00"', 'href="dm:10"', 'href="graph:10,11"', 'src="../style.css"']
            bad = ['href="../missing.htm"', 'href="../idx_main.htm#nowhere"', 'href="ion:119"',
                   'href="electron:0"', 'href="temp:6001"', 'href="dm:1"', 'href="dm:11"',
                   'href="graph:11,00"', 'href="http://example.org/"', 'href="../../outside.htm"']
            files = {
                "data/idx_main.htm": '<html><body><a name="top"></a></body></html>\n',
                "data/style.css": "body { }\n",
                "outside.htm": "<html></html>\n",
                "data/elements/1.htm": '<html><body><a name="here"></a>\n%s</body></html>\n'
                % "".join("<a %s>x</a>\n" % link for link in good + bad),
            }
            for rel, text in files.items():
                with open(os.path.join(tmp, rel), "w", encoding="utf-8") as f:
                    f.write(text)
            r = run(CHECK, "--data", data)
            self.assertEqual(r.returncode, 1, r.stdout)
            reported = [line for line in r.stdout.splitlines() if ": bad " in line]
            for link in bad:
                value = link.split('"')[1]
                self.assertTrue(any(repr(value) in line for line in reported), "not reported: " + value)
            self.assertEqual(len(reported), len(bad), r.stdout)
            self.assertIn("2 pages, %d links checked, %d bad" % (len(good) + len(bad), len(bad)), r.stdout)


if __name__ == "__main__":
    REPO = os.path.abspath(sys.argv.pop(1))
    GEN = os.path.join(REPO, "tools", "gen", "gen_pages.py")
    CHECK = os.path.join(REPO, "tools", "check", "check_pages.py")
    unittest.main()
