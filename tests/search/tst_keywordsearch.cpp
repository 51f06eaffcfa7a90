// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword search over a small index: query splitting, the scan between
// the query's initials, grouping, grading and the bad lines.
#include "SearchFixture.h"
#include "model/RunError.h"
#include "search/IndexLine.h"
#include "search/KeywordSearch.h"
#include "search/QueryHistory.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pt;

namespace {

// "Group#icon: Item#icon, Item#icon; Group#icon" in tree order.
QString render(const TKeywordSearchResult &result)
{
    QStringList roots;
    for (const TSearchGroup &group : result.Roots) {
        QString text = group.Caption + QLatin1Char('#') + QString::number(group.Icon);
        QStringList items;
        for (const TSearchItem &item : group.Items)
            items.append(item.Caption + QLatin1Char('#') + QString::number(item.Icon));
        if (!items.isEmpty())
            text += QStringLiteral(": ") + items.join(QStringLiteral(", "));
        roots.append(text);
    }
    return roots.join(QStringLiteral("; "));
}

} // namespace

class TestKeywordSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void splitQuery_data();
    void splitQuery();
    void processOutput_data();
    void processOutput();
    void search_data();
    void search();
    void scanReadsOnlyTheQuerysLetters_data();
    void scanReadsOnlyTheQuerysLetters();
    void entriesOpenPagesBelowData();
    void badElementKeyEndsTheSearch();
    void missingIndex();
    void history_data();
    void history();

private:
    TKeywordSearchResult run(const QString &query, bool all, const SearchProgress &progress = {});

    QTemporaryDir m_dir;
    QString m_index;
    TTitleCatalogues m_titles = SearchFixture::Titles();
    TElementDatabase m_db = SearchFixture::Database();
};

void TestKeywordSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SearchFixture::WriteIndex(m_dir.path() + QLatin1Char('/')));
    m_index = m_dir.filePath(QStringLiteral("data/index/idx001.idx"));
}

TKeywordSearchResult TestKeywordSearch::run(const QString &query, bool all, const SearchProgress &progress)
{
    return RunKeywordSearch(m_index, SplitSearchQuery(query), all, m_titles, m_db, progress);
}

void TestKeywordSearch::splitQuery_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("words");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("one word") << "Iron" << QByteArrayList{"iron"} << int('I') << int('I');
    QTest::newRow("two initials") << "iron OXIDE" << QByteArrayList{"iron", "oxide"} << int('I') << int('O');
    QTest::newRow("blanks") << "  oxide   iron " << QByteArrayList{"oxide", "iron"} << int('I') << int('O');
    QTest::newRow("repeat kept") << "iron iron" << QByteArrayList{"iron", "iron"} << int('I') << int('I');
    QTest::newRow("digits") << "1923 acid" << QByteArrayList{"1923", "acid"} << int('1') << int('A');
    QTest::newRow("accents folded") << QStringLiteral("Br\u00F8nsted \u00C9ther") << QByteArrayList{"bronsted", "ether"}
                                    << int('B') << int('E');
    QTest::newRow("tab is no blank") << "a\tb" << QByteArrayList{"a\tb"} << int('A') << int('A');
    QTest::newRow("only blanks") << "   " << QByteArrayList{} << 255 << 0;
    QTest::newRow("empty") << "" << QByteArrayList{} << 255 << 0;
}

void TestKeywordSearch::splitQuery()
{
    QFETCH(QString, text);
    QFETCH(QByteArrayList, words);
    const TSearchQuery query = SplitSearchQuery(text);
    QCOMPARE(query.Keywords, words);
    QTEST(query.LowBound, "low");
    QTEST(query.HighBound, "high");
}

void TestKeywordSearch::processOutput_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("element") << QByteArray("iron:elements\\26.htm") << "26";
    QTest::newRow("named page") << QByteArray("acid:glossary\\acid.htm") << "Acid";
    QTest::newRow("two dots") << QByteArray("x:document\\a.b.htm") << "A";
    QTest::newRow("no backslash") << QByteArray("x:glossary.htm") << "Glossary";
    QTest::newRow("no colon or backslash") << QByteArray("plain") << "Plain";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestKeywordSearch::processOutput()
{
    QFETCH(QByteArray, line);
    QTEST(ProcessOutput(line), "key");
}

void TestKeywordSearch::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("label");
    const QString iron = "Allotrope#6: Iron#3; Compounds#9: Iron#3; Element#6: Iron#3; "
                         "Glossary#5: Metals and alloys#3; Isotopes#7: Iron#3";
    const QString ironOxide = "Allotrope#6: Iron#3; Compounds#9: Iron#3; Element#6: Iron#3, Oxygen#8; "
                              "Glossary#5: Metals and alloys#8, Oxide#8; Isotopes#7: Iron#3";
    const QString none = "No matches found#0";
    QTest::newRow("one word") << "iron" << false << iron << "Found 5 matching items.";
    QTest::newRow("query in capitals") << "IRON" << false << iron << "Found 5 matching items.";
    // Items of one element rise together: Isotopes/Iron is green with iron's
    // element and compound pages hit by oxide.
    QTest::newRow("two initials") << "iron oxide" << false << ironOxide << "Found 7 matching items.";
    QTest::newRow("blanks around and between") << "  iron   oxide " << false << ironOxide << "Found 7 matching items.";
    QTest::newRow("all keywords drops groups")
        << "iron oxide" << true << "Allotrope#6: Iron#3; Compounds#9: Iron#3; Element#6: Iron#3; Isotopes#7: Iron#3"
        << "Found 4 matching items.";
    QTest::newRow("same word twice") << "iron iron" << true << iron << "Found 5 matching items.";
    QTest::newRow("no hits") << "nothing" << false << none << "No matches found.";
    QTest::newRow("none left after filter") << "zinc oxide" << true << none << "No matches found.";
    QTest::newRow("one hit keeps the plural") << "zinc" << false << "Element#6: Zinc#3"
                                              << "Found 1 matching items.";
    QTest::newRow("digit initial") << "26" << false << "Element#6: Iron#3"
                                   << "Found 1 matching items.";
    QTest::newRow("line in capitals") << "noble" << false << "Element#6: Neon#3"
                                      << "Found 1 matching items.";
    QTest::newRow("no catalogue entry") << "lone" << false << "Glossary#5: #3"
                                        << "Found 1 matching items.";
    QTest::newRow("same page name in two folders")
        << "acid" << false << "Documents#11: Acids in daily life#3; Glossary#5: Acid#3"
        << "Found 2 matching items.";
    QTest::newRow("element beyond 118") << "big" << false << none << "No matches found.";
    QTest::newRow("lines naming no page") << "broken" << false << none << "No matches found.";
    QTest::newRow("folder of no group") << "odd" << false << none << "No matches found.";
    QTest::newRow("last line without line end") << "zinc rust" << false << "Element#6: Iron#8, Zinc#8"
                                                << "Found 2 matching items.";
}

void TestKeywordSearch::search()
{
    QFETCH(QString, query);
    QFETCH(bool, all);
    const TKeywordSearchResult result = run(query, all);
    QTEST(render(result), "tree");
    QTEST(KeywordResultText(result), "label");
}

void TestKeywordSearch::scanReadsOnlyTheQuerysLetters_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("initials");
    // The scan starts at the lowest initial and ends with the first line
    // after the highest; progress moves once per initial letter.
    QTest::newRow("one word") << "iron" << QList<int>{9, 12};
    QTest::newRow("two initials") << "oxide iron" << QList<int>{9, 12, 13, 14, 15, 18};
    QTest::newRow("last letter") << "zinc" << QList<int>{26};
    QTest::newRow("digits first") << "26" << QList<int>{'2' - 64, 'A' - 64};
}

void TestKeywordSearch::scanReadsOnlyTheQuerysLetters()
{
    QFETCH(QString, query);
    QList<int> seen;
    run(query, false, [&seen](int initial) { seen.append(initial); });
    QTEST(seen, "initials");
}

void TestKeywordSearch::entriesOpenPagesBelowData()
{
    const TKeywordSearchResult result = run(QStringLiteral("noble"), false);
    const TSearchMatch &match = result.Roots.front().Items.front().Match;
    QCOMPARE(match.Entry, QStringLiteral("noble:elements\\10.htm"));
    QCOMPARE(match.MatchCount, 1);
    QCOMPARE(EntryPage(match.Entry), QStringLiteral("data\\elements\\10.htm"));
    QCOMPARE(EntryPage(QStringLiteral("elements\\3.htm")), QStringLiteral("data\\elements\\3.htm"));
}

void TestKeywordSearch::badElementKeyEndsTheSearch()
{
    try {
        run(QStringLiteral("iron bad"), false);
        QFAIL("no conversion error");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'Abc' is not a valid integer value"));
    }
}

void TestKeywordSearch::missingIndex()
{
    try {
        RunKeywordSearch(m_dir.filePath(QStringLiteral("none.idx")), SplitSearchQuery(QStringLiteral("iron")), false,
                         m_titles, m_db);
        QFAIL("no I/O error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("File not found"));
    }
}

void TestKeywordSearch::history_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("after");
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QStringLiteral("q%1").arg(i));
    QTest::newRow("new query at the end") << QStringList{"iron"} << "oxide" << QStringList{"iron", "oxide"};
    QTest::newRow("repeat in other case") << QStringList{"iron", "oxide"} << "IRON" << QStringList{"iron", "oxide"};
    QTest::newRow("21st drops the oldest") << twenty << "new" << (twenty.mid(1) << "new");
    QTest::newRow("repeat of a full history") << twenty << "Q7" << twenty;
    const QStringList long22 = twenty + QStringList{"q21", "q22"};
    QTest::newRow("longer file history kept") << long22 << "new" << (long22 + QStringList{"new"});
}

void TestKeywordSearch::history()
{
    QFETCH(QStringList, before);
    QFETCH(QString, query);
    QFETCH(QStringList, after);
    const bool changes = before != after;
    QCOMPARE(RememberQuery(before, query), changes);
    QCOMPARE(before, after);
}

QTEST_GUILESS_MAIN(TestKeywordSearch)
#include "tst_keywordsearch.moc"
