#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the page generator and of the link checker.

Run with the source tree and the folder of the exported table facts as
arguments; the generator reads the real tables from them and writes into
temporary folders.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = None
FACTS = None
GEN = None
BUILD = None
CHECK = None
CHECK_FACTS = None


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
            r = run(GEN, "--repo", REPO, "--table-facts", FACTS, "--out", out)
            self.assertEqual(r.returncode, 0, r.stderr)
        a, b = read_tree(first), read_tree(second)
        self.assertIn(os.path.join("data", "elements", "118.htm"), a)
        self.assertIn(os.path.join("data", "idx_main.htm"), a)
        self.assertEqual(sorted(a), sorted(b))
        for name in a:
            self.assertEqual(a[name], b[name], name)
        iron = a[os.path.join("data", "elements", "26.htm")].decode("utf-8")
        # The melting point itself shows the solid, so the link goes one kelvin above it.
        self.assertIn('<a href="temp:1812">', iron)
        self.assertNotIn('<a href="temp:1811">', iron)
        self.assertIn("1811 K (1538 °C)", iron)
        self.assertIn("[Ar] 3d<sup>6</sup> 4s<sup>2</sup>", iron)
        self.assertIn('href="../sources.htm#melting_K"', iron)
        self.assertIn("[98]", a[os.path.join("data", "elements", "43.htm")].decode("utf-8"))
        self.assertIn('<a href="../glossary/tm.htm">', iron)
        # Facts never measured are named once, not shown as rows of "unknown".
        oganesson = a[os.path.join("data", "elements", "118.htm")].decode("utf-8")
        self.assertNotIn("unknown", oganesson)
        self.assertIn("Not known", oganesson)
        technetium = a[os.path.join("data", "elements", "43.htm")].decode("utf-8")
        self.assertIn("technetium-98 (4.2 × 10<sup>6</sup> y)", technetium)

    def test_help_pages_lead_on_in_their_own_language(self):
        sys.path.insert(0, os.path.join(REPO, "tools", "gen"))
        from build_data_folder import copy_page
        bars = {"uk": "Start page", "nl": "Startpagina", "fr": "Accueil", "de": "Startseite", "it": "Pagina iniziale",
                "pt": "Página inicial", "es": "Inicio", "sw": "Startsida", "cz": "Úvodní stránka"}
        static = os.path.join(REPO, "data", "static")
        for code, start in bars.items():
            for folder, page in (("help", "temp.htm"), ("xhelp", "helpindex.htm")):
                out = os.path.join(self.tmp, folder + code + page)
                copy_page(os.path.join(static, folder, code, page), out, "../../")
                with open(out, encoding="utf-8") as f:
                    bar = f.read().split("<body>", 1)[1].split("</p>", 1)[0]
                self.assertIn('<a href="../../idx_main.htm">%s</a>' % start, bar, (folder, code))
                if code != "uk":
                    self.assertNotIn("Start page", bar, (folder, code))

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
        r = run(GEN, "--repo", repo, "--table-facts", FACTS, "--out", out)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("elements.tsv:27", r.stderr)
        self.assertFalse(os.path.exists(os.path.join(out, "data", "elements")))


    def test_note_that_disagrees_with_its_table_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        shutil.copytree(os.path.join(REPO, "data", "facts"), os.path.join(repo, "data", "facts"))
        shutil.copytree(os.path.join(REPO, "data", "text"), os.path.join(repo, "data", "text"))
        path = os.path.join(repo, "data", "text", "element-notes.tsv")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for right, wrong in (("Wollaston discovered it in 1802", "Wollaston discovered it in 1803"),
                             ("melts at just 29.8 °C", "melts at just 35 °C"),
                             ("dubnium-268, has a half-life of about 29 hours",
                              "dubnium-268, has a half-life of about 16 hours"),
                             ("oganesson-294", "oganesson-293")):
            self.assertIn(right, text)
            text = text.replace(right, wrong)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        r = run(GEN, "--repo", repo, "--table-facts", FACTS, "--out", os.path.join(self.tmp, "out"))
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("element 46: the note says discovered in 1803, the table 1802", r.stderr)
        self.assertIn("element 31: the note gives melts 35 °C", r.stderr)
        self.assertIn("element 105: the note gives dubnium-268 a half-life of 16 hours, the table 29 h", r.stderr)
        self.assertIn("element 118: the note names oganesson-293, which the isotope table does not have", r.stderr)


    def test_note_that_disagrees_on_years_states_isotopes_or_symbols_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        shutil.copytree(os.path.join(REPO, "data", "facts"), os.path.join(repo, "data", "facts"))
        shutil.copytree(os.path.join(REPO, "data", "text"), os.path.join(repo, "data", "text"))
        path = os.path.join(repo, "data", "text", "element-notes.tsv")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for right, wrong in (("reported making it around 1968-1970", "reported making it around 1970-1972"),
                             ("first made it in 2003", "first reported it in 2004"),
                             ("in its +6 oxidation state", "in its +5 oxidation state"),
                             ("most stable in water in the +2 oxidation state",
                              "most stable in water in the +3 oxidation state"),
                             ("its longest-lived isotope, fermium-257", "its longest-lived isotope, fermium-253"),
                             ("Its longest-lived isotope has a half-life of about 52 days",
                              "Its longest-lived isotope has a half-life of about 27 days"),
                             ("Our nerves rely on sodium ions", "The symbol Na comes from natrium. Our nerves rely on "
                                                                "sodium ions")):
            self.assertIn(right, text)
            text = text.replace(right, wrong)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        r = run(GEN, "--repo", repo, "--table-facts", FACTS, "--out", os.path.join(self.tmp, "out"))
        self.assertNotEqual(r.returncode, 0)
        for report in ("element 105: the note says discovered 1970-1972, the table 1968",
                       "element 115: the note says discovered in 2004, the table 2003",
                       "element 24: the note names the +5 oxidation state, which the table does not list (3,6)",
                       "element 102: the note calls +3 the most stable oxidation state, the table lists 2 first",
                       "element 100: the note calls fermium-253 the longest-lived isotope, the table fermium-257",
                       "element 101: the note gives the longest-lived isotope a half-life of 27 days, "
                       "the table mendelevium-258 51.59 d",
                       "element 11: the note explains the symbol Na, which the name line explains already"):
            self.assertIn(report, r.stderr)

    def test_unmarked_prediction_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        shutil.copytree(os.path.join(REPO, "data", "facts"), os.path.join(repo, "data", "facts"))
        shutil.copytree(os.path.join(REPO, "data", "text"), os.path.join(repo, "data", "text"))
        path = os.path.join(repo, "data", "facts", "predicted.tsv")
        for old, new, report in (("118\telectron_affinity_kJ_mol\tcalculation\n", "",
                                  "element 118's electron_affinity_kJ_mol (5.4) was never measured"),
                                 ("118\telectron_affinity_kJ_mol\tcalculation", "1\tmelting_K\tcalculation\n"
                                  "118\telectron_affinity_kJ_mol\tcalculation", None),
                                 ("", "2\telectron_affinity_kJ_mol\tguess\n", "basis must be one of")):
            shutil.copyfile(os.path.join(REPO, "data", "facts", "predicted.tsv"), path)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            text = text.replace(old, new, 1) if old else text + new
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            r = run(GEN, "--repo", repo, "--table-facts", FACTS, "--out", os.path.join(self.tmp, "out"))
            if report:
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(report, r.stderr)
            else:
                self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.tmp, "out", "data", "elements", "1.htm"), encoding="utf-8") as f:
            self.assertIn("(predicted by calculation, never measured)", f.read())

    def test_english_sentence_starting_in_small_letters_stops_the_layout(self):
        repo = os.path.join(self.tmp, "repo")
        for part in ("facts", "text", "static"):
            shutil.copytree(os.path.join(REPO, "data", part), os.path.join(repo, "data", part))
        path = os.path.join(repo, "data", "static", "glossary", "malleable.htm")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('<p><a href="../elements/79.htm">Gold</a> is', text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace('<a href="../elements/79.htm">Gold</a>', '<a href="../elements/79.htm">gold</a>'))
        r = run(os.path.join(REPO, "tools", "gen", "build_data_folder.py"), "--repo", repo, "--table-facts", FACTS,
                "--out", os.path.join(self.tmp, "out"))
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("malleable.htm: a sentence starts with a small letter: gold", r.stderr)

    def test_side_page_without_catalogue_entry_or_biography_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        for part in ("facts", "text", "static"):
            shutil.copytree(os.path.join(REPO, "data", part), os.path.join(repo, "data", part))
        os.remove(os.path.join(repo, "data", "static", "biography", "winkler.htm"))
        shutil.copyfile(os.path.join(repo, "data", "static", "document", "history.htm"),
                        os.path.join(repo, "data", "static", "document", "extra.htm"))
        r = run(GEN, "--repo", repo, "--table-facts", FACTS, "--out", os.path.join(self.tmp, "out"))
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("discoverer 'Clemens Winkler' has no biography", r.stderr)
        self.assertIn("document/extra.htm has no entry in documenttext.txt", r.stderr)
        self.assertIn("biographytext.txt lists winkler, which has no page in biography/", r.stderr)


class DataFolderBuildTest(unittest.TestCase):
    """Laying out the data folder stops, without a stamp, when a part is missing."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="pt-build-")
        self.stamp = os.path.join(self.tmp, "data.stamp")
        with open(self.stamp, "w", encoding="ascii") as f:
            f.write("ok\n")  # left from an earlier run

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def build(self, script, repo):
        return run(script, "--repo", repo, "--table-facts", FACTS, "--out", os.path.join(self.tmp, "out"),
                   "--stamp", self.stamp)

    def test_missing_input_table_stops_the_run(self):
        repo = os.path.join(self.tmp, "repo")
        for part in ("facts", "text", "static"):
            shutil.copytree(os.path.join(REPO, "data", part), os.path.join(repo, "data", part))
        os.remove(os.path.join(repo, "data", "text", "documenttext.txt"))
        r = self.build(BUILD, repo)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("documenttext.txt", r.stderr)
        self.assertFalse(os.path.exists(self.stamp))

    def test_missing_generator_stops_the_run(self):
        gen = os.path.join(self.tmp, "gen")
        shutil.copytree(os.path.dirname(BUILD), gen, ignore=shutil.ignore_patterns("__pycache__"))
        os.remove(os.path.join(gen, "gen_language.py"))
        r = self.build(os.path.join(gen, "build_data_folder.py"), REPO)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("gen_language.py", r.stderr)
        self.assertFalse(os.path.exists(self.stamp))


class PersonLinkTest(unittest.TestCase):
    """The first mention of a person's full name links to their biography, once per page."""

    def setUp(self):
        sys.path.insert(0, os.path.join(REPO, "tools", "gen"))
        from pages.personlinks import PersonNames
        self.tmp = tempfile.mkdtemp(prefix="pt-people-")
        for name, title in (("brand", "Hennig Brand"), ("rayleigh", "Lord Rayleigh (John William Strutt)")):
            with open(os.path.join(self.tmp, name + ".htm"), "w", encoding="utf-8") as f:
                f.write("<html><head><title>%s</title></head><body></body></html>" % title)
        self.people = PersonNames(self.tmp)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_links(self):
        cases = [
            ("<p>Hennig Brand found it; Hennig Brand kept it.</p>",
             '<p><a href="../biography/brand.htm">Hennig Brand</a> found it; Hennig Brand kept it.</p>'),
            ("<h1>Hennig Brand</h1><p>Lord Rayleigh and Brand.</p>",
             '<h1>Hennig Brand</h1><p><a href="../biography/rayleigh.htm">Lord Rayleigh</a> and Brand.</p>'),
            ('<p><a href="../biography/brand.htm">Brand</a> and Hennig Brand.</p>',
             '<p><a href="../biography/brand.htm">Brand</a> and Hennig Brand.</p>'),
            ("<p>hennig brand, Hennig Brandt</p>", "<p>hennig brand, Hennig Brandt</p>"),
        ]
        for text, want in cases:
            self.assertEqual(self.people.link(text, "../biography/"), want)

    def test_a_biography_does_not_link_itself(self):
        self.assertEqual(self.people.link("<p>Hennig Brand met Lord Rayleigh.</p>", "", own="brand"),
                         '<p>Hennig Brand met <a href="rayleigh.htm">Lord Rayleigh</a>.</p>')


class GlossaryLinkTest(unittest.TestCase):
    """The first use of a term in running text links to its entry, once per page."""

    def setUp(self):
        sys.path.insert(0, os.path.join(REPO, "tools", "gen"))
        from pages.glossarylinks import GlossaryTerms
        self.tmp = tempfile.mkdtemp(prefix="pt-terms-")
        path = os.path.join(self.tmp, "terms.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("page\twords\nisotope\tisotopes?\nhalflife\thalf-li(?:fe|ves)\nion\tions?\n")
        self.terms = GlossaryTerms(path, {"isotope", "halflife", "ion"})

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_links(self):
        cases = [
            ("<p>An isotope and another isotope.</p>",
             '<p>An <a href="../glossary/isotope.htm">isotope</a> and another isotope.</p>'),
            ("<h1>Isotopes</h1><p>Isotopes decay.</p>",
             '<h1>Isotopes</h1><p><a href="../glossary/isotope.htm">Isotopes</a> decay.</p>'),
            ('<p><a href="x.htm">isotope</a> ions</p>', '<p><a href="x.htm">isotope</a> '
             '<a href="../glossary/ion.htm">ions</a></p>'),
            ('<p>Half-lives of <a href="../glossary/isotope.htm">nuclides</a>: isotopes, ionisation.</p>',
             '<p><a href="../glossary/halflife.htm">Half-lives</a> of <a href="../glossary/isotope.htm">nuclides</a>: '
             'isotopes, ionisation.</p>'),
        ]
        for text, want in cases:
            self.assertEqual(self.terms.link(text, "../glossary/"), want)

    def test_a_glossary_entry_does_not_link_itself(self):
        self.assertEqual(self.terms.link("<p>An isotope has ions.</p>", "", own="isotope"),
                         '<p>An isotope has <a href="ion.htm">ions</a>.</p>')

    def test_words_of_a_missing_page_are_refused(self):
        from tsvtable import TableError
        from pages.glossarylinks import GlossaryTerms
        path = os.path.join(self.tmp, "bad.tsv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("page\twords\nisotope\tisotopes?\n")
        with self.assertRaises(TableError):
            GlossaryTerms(path, {"isotope", "ion"})


class CheckerTest(unittest.TestCase):
    def test_bad_links_are_found_and_good_ones_pass(self):
        with tempfile.TemporaryDirectory(prefix="pt-check-") as tmp:
            data = os.path.join(tmp, "data")
            os.makedirs(os.path.join(data, "elements"))
            good = ['href="../idx_main.htm"', 'href="../idx_main.htm#top"', 'href="#here"',
                    'href="electron:1"', 'href="flash:118"', 'href="temp:0"', 'href="temp:6000"',
                    'href="dm:00"', 'href="dm:16"', 'href="graph:10,11"', 'href="check:"', 'src="../style.css"',
                    'href="year:0"', 'href="year:1898"']
            bad = ['href="../missing.htm"', 'href="../idx_main.htm#nowhere"', 'href="ion:119"',
                   'href="electron:0"', 'href="temp:6001"', 'href="dm:1"', 'href="dm:17"',
                   'href="year:1066x"', 'href="year:99"', 'href="year:2200"',
                   'href="graph:11,00"', 'href="graph:00,12"', 'href="check:now"', 'href="http://example.org/"',
                   'href="../../outside.htm"']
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
            r = run(CHECK, "--data", data, "--table-facts", FACTS)
            self.assertEqual(r.returncode, 1, r.stdout)
            reported = [line for line in r.stdout.splitlines() if ": bad " in line]
            for link in bad:
                value = link.split('"')[1]
                self.assertTrue(any(repr(value) in line for line in reported), "not reported: " + value)
            self.assertEqual(len(reported), len(bad), r.stdout)
            self.assertIn("2 pages, %d links checked, %d bad" % (len(good) + len(bad), len(bad)), r.stdout)


class FactsCheckTest(unittest.TestCase):
    """The pages made from the program's facts pass; facts the pages do not show are reported."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="pt-facts-")
        r = run(GEN, "--repo", REPO, "--table-facts", FACTS, "--out", cls.tmp)
        assert r.returncode == 0, r.stderr
        cls.data = os.path.join(cls.tmp, "data")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def check(self, facts):
        return run(CHECK_FACTS, "--data", self.data, "--table-facts", facts)

    def test_pages_agree_with_the_program(self):
        r = self.check(FACTS)
        self.assertEqual(r.returncode, 0, r.stdout)
        self.assertIn("0 disagreements", r.stdout)

    def test_chart_links_follow_the_chart_lists(self):
        # (page, chart link it must hold, or None for no group chart)
        cases = [
            ("idx_bymp.htm", '<a href="graph:00,00">Chart these values</a>'),
            ("idx_byar.htm", '<a href="graph:02,00">Chart these values</a>'),
            ("elements/11.htm",
             '<a href="graph:00,07">Compare with its group</a>: melting points of the alkali metals'),
            ("elements/14.htm", '<a href="graph:00,08">Compare with its group</a>: melting points of the metalloids'),
            ("elements/103.htm", '<a href="graph:00,10">Compare with its group</a>'),
            ("elements/105.htm", None),
        ]
        for page, want in cases:
            with self.subTest(page=page), open(os.path.join(self.data, page), encoding="utf-8") as f:
                text = f.read()
                if want:
                    self.assertIn(want, text)
                else:
                    self.assertNotIn("Compare with its group", text)
                self.assertNotIn("graph:07,", text)  # the ionisation item charts no column

    def test_a_changed_fact_is_reported(self):
        # (table, text in the program's export, changed text, expected report)
        cases = [
            ("categories.tsv", "#9c97ff", "#9c97fe", "element 21 in #9c97ff; the program colours it #9c97fe"),
            ("categories.tsv", "Metalloids", "Semimetals", "category is not given as 'Semimetals'"),
            ("tiles.tsv", "\n57\tLa\t9\t6\t3\t80\t256\n", "\n57\tLa\t9\t0\t0\t88\t368\n",
             "element 57 in row 6, column 3"),
            ("limits.tsv", "temperature_maximum\t6000", "temperature_maximum\t5000",
             "temperature range is not 0 to 5000 K"),
            ("display-modes.tsv", "\tmelting_K\n", "\tdensity_g_cm3\n",
             "dm:01 is called 'melting points'; the program's mode 01 shows density_g_cm3"),
        ]
        for table, old, new, report in cases:
            with self.subTest(table=table, new=new), tempfile.TemporaryDirectory(prefix="pt-facts-") as facts:
                for name in os.listdir(FACTS):
                    shutil.copyfile(os.path.join(FACTS, name), os.path.join(facts, name))
                path = os.path.join(facts, table)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                self.assertIn(old, text)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(old, new, 1))
                r = self.check(facts)
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn(report, r.stdout)


if __name__ == "__main__":
    REPO = os.path.abspath(sys.argv.pop(1))
    FACTS = os.path.abspath(sys.argv.pop(1))
    GEN = os.path.join(REPO, "tools", "gen", "gen_pages.py")
    BUILD = os.path.join(REPO, "tools", "gen", "build_data_folder.py")
    CHECK = os.path.join(REPO, "tools", "check", "check_pages.py")
    CHECK_FACTS = os.path.join(REPO, "tools", "check", "check_facts.py")
    unittest.main()
