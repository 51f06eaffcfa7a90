// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword index builder on a small data folder, and the format rules
// on the index the build generates from the real pages.
#include "model/RunError.h"
#include "model/TextFile.h"
#include "search/IndexWordCount.h"
#include "search/KeywordIndexBuilder.h"
#include "search/KeywordScan.h"
#include "search/SearchQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestKeywordIndex : public QObject
{
    Q_OBJECT
private slots:
    void indexablePage_data();
    void indexablePage();
    void scanFixture();
    void missingDataFolder();
    void elementNamesInEveryLanguage();
    void nameSearch_data();
    void nameSearch();
    void wordCountCaption_data();
    void wordCountCaption();
    void realIndexKeepsTheRules();

private:
    static void writeFile(const QString &path, const QByteArray &bytes);
};

void TestKeywordIndex::writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestKeywordIndex::indexablePage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("indexable");
    const auto row = [](const char *name, const char *folder, const char *file, bool indexable) {
        QTest::newRow(name) << QString::fromLatin1(folder) << QString::fromLatin1(file) << indexable;
    };
    row("element page", "elements", "26.htm", true);
    row("first element", "isotope", "1.htm", true);
    row("last element", "compound", "118.htm", true);
    row("zero", "elements", "0.htm", false);
    row("beyond 118", "allotrope", "119.htm", false);
    row("leading zero", "elements", "026.htm", false);
    row("named page in element folder", "elements", "index.htm", false);
    row("glossary page", "glossary", "acid.htm", true);
    row("digits, '_' and '-'", "document", "history_1-a.htm", true);
    row("upper case", "glossary", "Acid.htm", false);
    row("blank", "biography", "van der.htm", false);
    row("two dots", "glossary", "acid.old.htm", false);
    row("no stem", "glossary", ".htm", false);
    row("html ending", "glossary", "acid.html", false);
}

void TestKeywordIndex::indexablePage()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, indexable);
    QCOMPARE(KeywordIndexBuilder::IsIndexablePage(folder, file), indexable);
}

void TestKeywordIndex::scanFixture()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString data = tmp.path() + QStringLiteral("/data/");
    writeFile(data + "glossary/acid.htm",
              "<html><head><title>Acid</title></head><body><h1>Acid</h1><p>An acid gives H<sup>+</sup> ions "
              "to water; see <a href=\"../biography/bronsted.htm\">Br&oslash;nsted</a>.</p></body></html>");
    writeFile(data + "biography/bronsted.htm", "<p>Johannes Br\xC3\xB8nsted, 1923: acid theory.</p>");
    writeFile(data + "elements/26.htm", "<h1>Iron</h1><p>Iron rusts in water.</p>");
    writeFile(data + "isotope/26.htm", "<p>Iron-56</p>");
    writeFile(data + "elements/index.htm", "<p>skipped</p>");
    writeFile(data + "elements/more/27.htm", "<p>cobalt</p>");
    writeFile(data + "glossary/notes.txt", "ignored");
    writeFile(data + "help/uk.htm", "<p>help pages are not indexed</p>");
    QVERIFY(QDir().mkpath(data + "document/empty.htm")); // a folder, not a page

    KeywordIndexBuilder builder(tmp.path());
    builder.Scan();
    const QByteArrayList expected = {
        "1923:biography\\bronsted.htm",
        "56:isotope\\26.htm",
        "acid:biography\\bronsted.htm",
        "acid:glossary\\acid.htm",
        "bronsted:biography\\bronsted.htm",
        "bronsted:glossary\\acid.htm",
        "gives:glossary\\acid.htm",
        "ions:glossary\\acid.htm",
        "iron:elements\\26.htm",
        "iron:isotope\\26.htm",
        "johannes:biography\\bronsted.htm",
        "rusts:elements\\26.htm",
        "see:glossary\\acid.htm",
        "theory:biography\\bronsted.htm",
        "water:elements\\26.htm",
        "water:glossary\\acid.htm",
    };
    QCOMPARE(builder.Lines(), expected);
    QCOMPARE(builder.PageCount(), 4);
    QCOMPARE(builder.KeywordCount(), 12);
    QCOMPARE(builder.SkippedFiles(), QStringList{"elements\\index.htm"});

    builder.Write();
    QByteArray file = expected.join("\r\n") + "\r\n";
    QCOMPARE(TextFile::ReadAll(tmp.path() + "/data/index/idx001.idx"), file);
    QCOMPARE(KeywordIndexBuilder::IndexPath(tmp.path() + "/"), tmp.path() + "/data/index/idx001.idx");
    QCOMPARE(IndexWordCount::Read(tmp.path() + "/"), 12);
}

void TestKeywordIndex::missingDataFolder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    KeywordIndexBuilder builder(tmp.path());
    QVERIFY_THROWS_EXCEPTION(IoError, builder.Scan());
}

void TestKeywordIndex::elementNamesInEveryLanguage()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString data = tmp.path() + QStringLiteral("/data/");
    writeFile(data + "elements/1.htm", "<h1>Hydrogen</h1>");
    writeFile(data + "elements/26.htm", "<h1>Iron</h1>");
    writeFile(data + "glossary/ore.htm", "<p>iron ore</p>");
    // Czech is written in Windows-1250 (0x8E is Z with caron there), the
    // others in Windows-1252; a name may hold two words; French "Or" is
    // kept although "or" is a common English word; element 79 has no page.
    writeFile(data + "language/language_cz.txt", "vod\xed" "k:helium:" + QByteArray(23, ':') + "\x8e" "elezo:");
    writeFile(data + "language/language_fr.txt", "hydrog\xe8" "ne:h\xe9" "lium:" + QByteArray(23, ':') + "fer:" +
                                                     QByteArray(52, ':') + "or:");
    writeFile(data + "language/language_nl.txt", "waterstof:" + QByteArray(24, ':') + "IJzer:");
    writeFile(data + "language/language_de.txt", "Wasser stoff:");

    KeywordIndexBuilder builder(tmp.path());
    builder.Scan();
    const QByteArrayList expected = {
        "fer:elements\\26.htm",     "hydrogen:elements\\1.htm", "hydrogene:elements\\1.htm",
        "ijzer:elements\\26.htm",   "iron:elements\\26.htm",    "iron:glossary\\ore.htm",
        "ore:glossary\\ore.htm",    "stoff:elements\\1.htm",    "vodik:elements\\1.htm",
        "wasser:elements\\1.htm",   "waterstof:elements\\1.htm", "zelezo:elements\\26.htm",
    };
    QCOMPARE(builder.Lines(), expected);
    QCOMPARE(builder.KeywordCount(), 11); // the word count follows the names
    QCOMPARE(KeywordIndexBuilder::NameWords(QStringLiteral("Or")), QByteArrayList{"or"});
    QCOMPARE(KeywordIndexBuilder::NameWords(QString::fromUtf8("\r\nJärn")), QByteArrayList{"jarn"});
}

void TestKeywordIndex::nameSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("page");
    // Each language's name of an element, typed with or without accents
    // and in any case, finds its page in the index the build generates.
    QTest::newRow("English") << "iron" << QByteArray("elements\\26.htm");
    QTest::newRow("Dutch") << "ijzer" << QByteArray("elements\\26.htm");
    QTest::newRow("French") << "fer" << QByteArray("elements\\26.htm");
    QTest::newRow("German") << "Eisen" << QByteArray("elements\\26.htm");
    QTest::newRow("Italian") << "FERRO" << QByteArray("elements\\26.htm");
    QTest::newRow("Portuguese") << QString::fromUtf8("hidrogénio") << QByteArray("elements\\1.htm");
    QTest::newRow("Spanish") << "hierro" << QByteArray("elements\\26.htm");
    QTest::newRow("Swedish") << QString::fromUtf8("järn") << QByteArray("elements\\26.htm");
    QTest::newRow("Swedish without accent") << "jarn" << QByteArray("elements\\26.htm");
    QTest::newRow("Czech") << QString::fromUtf8("Železo") << QByteArray("elements\\26.htm");
    QTest::newRow("Czech without accent") << "zelezo" << QByteArray("elements\\26.htm");
    QTest::newRow("Czech, copper") << QString::fromUtf8("měď") << QByteArray("elements\\29.htm");
    QTest::newRow("French, gold") << "Or" << QByteArray("elements\\79.htm");
    QTest::newRow("German, oxygen") << "sauerstoff" << QByteArray("elements\\8.htm");
}

void TestKeywordIndex::nameSearch()
{
    QFETCH(QString, query);
    QFETCH(QByteArray, page);
    const QString path = QStringLiteral(PT_DATA_ROOT "/data/index/idx001.idx");
    if (!QFileInfo::exists(path))
        QSKIP("the build has not generated the keyword index");
    QByteArrayList pages;
    for (const TIndexHit &hit : ScanKeywordIndex(path, SplitSearchQuery(query)))
        pages.append(hit.Line.mid(hit.Line.indexOf(':') + 1));
    QVERIFY2(pages.contains(page), qPrintable(pages.join(' ')));
}

void TestKeywordIndex::wordCountCaption_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    // The label never claims as many words as the index holds, or more.
    QTest::newRow("real index") << 9499 << "Searching over 9000 words!";
    QTest::newRow("whole thousands") << 9000 << "Searching over 8000 words!";
    QTest::newRow("just over") << 1001 << "Searching over 1000 words!";
    QTest::newRow("small") << 1000 << "Searching over 999 words!";
    QTest::newRow("one word") << 1 << "";
    QTest::newRow("no count") << -1 << "";
}

void TestKeywordIndex::wordCountCaption()
{
    QFETCH(int, count);
    QTEST(IndexWordCount::Caption(count), "caption");
}

void TestKeywordIndex::realIndexKeepsTheRules()
{
    const QString path = QStringLiteral(PT_DATA_ROOT "/data/index/idx001.idx");
    if (!QFileInfo::exists(path))
        QSKIP("the build has not generated the keyword index");
    const QByteArray bytes = TextFile::ReadAll(path, FileLimit::KeywordIndex);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    const QByteArrayList folders = {"glossary", "biography", "isotope", "compound", "allotrope", "elements", "document"};
    const QByteArrayList elementFolders = {"isotope", "compound", "allotrope", "elements"};
    char previousFirst = 0;
    QByteArray previous;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        const QByteArray where = QByteArray::number(i + 1) + ": " + line;
        QVERIFY2(line.endsWith('\r'), where.constData());
        line.chop(1);
        QVERIFY2(!line.contains('\r'), where.constData());
        QVERIFY2(line == line.toLower(), where.constData());
        for (const char c : line)
            QVERIFY2(c > 32 && c < 127, where.constData());

        const qsizetype colon = line.indexOf(':');
        QVERIFY2(colon > 0, where.constData());
        const QByteArray keyword = line.left(colon);
        for (const char c : keyword)
            QVERIFY2((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'), where.constData());

        const qsizetype slash = line.indexOf('\\', colon);
        QVERIFY2(slash > colon && line.count('\\') == 1, where.constData());
        const QByteArray folder = line.mid(colon + 1, slash - colon - 1);
        QVERIFY2(folders.contains(folder), where.constData());
        const QByteArray file = line.mid(slash + 1);
        QVERIFY2(file.indexOf('.') > 0, where.constData());
        if (elementFolders.contains(folder)) {
            QVERIFY2(file.endsWith(".htm"), where.constData());
            bool ok = false;
            const int n = file.chopped(4).toInt(&ok);
            QVERIFY2(ok && n >= 1 && n <= 118, where.constData());
        }

        QVERIFY2(uchar(line[0]) >= uchar(previousFirst), where.constData());
        QVERIFY2(line != previous, where.constData());
        previousFirst = line[0];
        previous = line;
    }
    qInfo("%lld index lines checked", static_cast<long long>(lines.size()));
}

QTEST_GUILESS_MAIN(TestKeywordIndex)
#include "tst_keywordindex.moc"
