// SPDX-License-Identifier: GPL-3.0-or-later
// Word extraction from HTML pages for the keyword index.
#include "search/HtmlWords.h"

#include <QTest>

using namespace pt;

class TestIndexWords : public QObject
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void everyWordIsAscii();
};

void TestIndexWords::words_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("block tags split words")
        << QByteArray("<p>iron</p><p>oxide</p><br>rust<td>ore")
        << QByteArrayList{"iron", "oxide", "rust", "ore"};
    QTest::newRow("inline tags join words")
        << QByteArray("H<sub>2</sub>SO<sub>4</sub> and <b>Fe</b>rrous <a href=\"x.htm\">li</a>nk")
        << QByteArrayList{"h2so4", "ferrous", "link"};
    QTest::newRow("named references")
        << QByteArray("Br&oslash;nsted &amp; Lowry&nbsp;acid &AElig;ther &Uuml;ber")
        << QByteArrayList{"bronsted", "lowry", "acid", "aether", "uber"};
    QTest::newRow("numeric references")
        << QByteArray("caf&#233; &#x4E;ickel &#X6b;rypton &#150;dash &#0; &#99999999;")
        << QByteArrayList{"cafe", "nickel", "krypton", "dash"};
    QTest::newRow("unknown references are text")
        << QByteArray("salt &bogus; sea&amp water &#; end")
        << QByteArrayList{"salt", "bogus", "sea", "amp", "water", "end"};
    QTest::newRow("utf-8 accents")
        << QByteArray("Curie\xE2\x80\x99s \xC3\x85ngstr\xC3\xB6m M\xC3\xBCller Gado\xC2\xADlin co\xC3\xB6perate")
        << QByteArrayList{"curie", "angstrom", "muller", "gadolin", "cooperate"};
    QTest::newRow("decomposed accent")
        << QByteArray("Ne\xCC\x81" "el")
        << QByteArrayList{"neel"};
    QTest::newRow("windows-1252 bytes")
        << QByteArray("\xC5ngstr\xF6m na\xEFve \x93quoted\x94")
        << QByteArrayList{"angstrom", "naive", "quoted"};
    QTest::newRow("letters spelled out")
        << QByteArray("Stra\xC3\x9F" "e \xC5\x81\xC3\xB3" "d\xC5\xBA \xC3\x98rsted \xC5\x93uvre")
        << QByteArrayList{"strasse", "lodz", "orsted", "oeuvre"};
    QTest::newRow("greek letters")
        << QByteArray("&alpha;-decay \xCE\xB2 rays, &Omega; and \xC2\xB5 meson")
        << QByteArrayList{"alpha", "decay", "beta", "rays", "omega", "mu", "meson"};
    QTest::newRow("letters without ascii spelling split")
        << QByteArray("iron\xE9\x89\x84steel \xD0\xB6\xD0\xB5\xD0\xBB\xD0\xB5\xD0\xB7\xD0\xBE")
        << QByteArrayList{"iron", "steel"};
    QTest::newRow("stop words and short words")
        << QByteArray("The iron OF a magnet is in the core, which also has He and No")
        << QByteArrayList{"iron", "magnet", "core", "he", "no"};
    QTest::newRow("numbers")
        << QByteArray("1808 1234567 26 isotopes 3d 12345 0.5")
        << QByteArrayList{"1808", "26", "isotopes", "3d"};
    QTest::newRow("each word once, first order kept")
        << QByteArray("Iron iron IRON steel Iron")
        << QByteArrayList{"iron", "steel"};
    QTest::newRow("head, style, script and comments ignored")
        << QByteArray("<!DOCTYPE html><html><head><title>Secret</title><style>p { color: red }</style></head>"
                      "<body><!-- hidden words --><script>var hidden = \"</p>\";</script><p>visible</p>"
                      "<SCRIPT type=x>upper</SCRIPT><Style>gone</style >shown</body></html>")
        << QByteArrayList{"visible", "shown"};
    QTest::newRow("head without end tag stops at body")
        << QByteArray("<head><title>caption</title><body>text")
        << QByteArrayList{"text"};
    QTest::newRow("tag-like names are not script")
        << QByteArray("<scripture>kept</scripture><headline>news</headline>")
        << QByteArrayList{"kept", "news"};
    QTest::newRow("quoted attribute may hold >")
        << QByteArray("<a title=\"x > yy\" class='a>b'>link</a>")
        << QByteArrayList{"link"};
    QTest::newRow("stray < and & are text")
        << QByteArray("xx &lt; yy & zz < 5 ww")
        << QByteArrayList{"xx", "yy", "zz", "ww"};
    QTest::newRow("unclosed comment swallows the rest")
        << QByteArray("iron <!-- after")
        << QByteArrayList{"iron"};
    QTest::newRow("overlong word dropped")
        << QByteArray("iron " + QByteArray(41, 'a') + " " + QByteArray(40, 'b'))
        << QByteArrayList{"iron", QByteArray(40, 'b')};
    QTest::newRow("empty") << QByteArray() << QByteArrayList{};
}

void TestIndexWords::words()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArrayList, expected);
    QCOMPARE(HtmlWords(html), expected);
}

void TestIndexWords::everyWordIsAscii()
{
    // Every byte value, in every position, yields only index-safe words.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    for (const QByteArray &html : {all, all + all, QByteArray("&#") + all}) {
        for (const QByteArray &w : HtmlWords(html)) {
            QVERIFY(w.size() >= 2);
            for (const char c : w)
                QVERIFY2((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'), w.constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestIndexWords)
#include "tst_indexwords.moc"
