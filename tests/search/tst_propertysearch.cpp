// SPDX-License-Identifier: GPL-3.0-or-later
// The property search: criterion rows, comparisons and the value check.
#include "SearchFixture.h"
#include "model/RunError.h"
#include "search/PropertySearch.h"

#include <QTest>

using namespace pt;

Q_DECLARE_METATYPE(TPropertyCriteria)

class TestPropertySearch : public QObject
{
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void search_data();
    void search();
    void badValue_data();
    void badValue();
    void itemsAreNamesWithPages();

private:
    TElementDatabase m_db = SearchFixture::Database();
};

void TestPropertySearch::compare_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("result");
    QTest::newRow("<= below") << 0 << 1.0 << 2.0 << true;
    QTest::newRow("<= equal") << 0 << 2.0 << 2.0 << true;
    QTest::newRow("<= above") << 0 << 3.0 << 2.0 << false;
    QTest::newRow("= exact") << 1 << 55.845 << 55.845 << true;
    QTest::newRow("= near") << 1 << 55.845 << 55.84 << false;
    QTest::newRow(">= equal") << 2 << 2.0 << 2.0 << true;
    QTest::newRow(">= below") << 2 << 1.0 << 2.0 << false;
    QTest::newRow("other index") << 3 << 1.0 << 1.0 << false;
    QTest::newRow("negative index") << -1 << 1.0 << 1.0 << false;
}

void TestPropertySearch::compare()
{
    QFETCH(int, c);
    QFETCH(double, a);
    QFETCH(double, b);
    QTEST(CompareProperty(c, a, b), "result");
}

void TestPropertySearch::search_data()
{
    // Fixture: melting point 10 n, except 300 for element 3 and unknown (0)
    // for 80; atomic radius 50 + n up to 100, unknown beyond.
    QTest::addColumn<TPropertyCriteria>("criteria");
    QTest::addColumn<QList<int>>("found");
    QList<int> all;
    for (int n = 1; n <= ElementCount; ++n)
        all.append(n);
    QTest::newRow("no row counts") << TPropertyCriteria{} << all;
    QTest::newRow("property without value") << TPropertyCriteria{{{1, 0, ""}}} << all;
    QTest::newRow("value without property") << TPropertyCriteria{{{0, 0, "abc"}}} << all;
    // An unknown value (0) is not below, at or above anything.
    QTest::newRow("melting point <= 50 without the unknown")
        << TPropertyCriteria{{{1, 0, "50"}}} << QList<int>{1, 2, 4, 5};
    QList<int> meltingKnown = all;
    meltingKnown.removeOne(80);
    QTest::newRow("melting point >= 0 without the unknown") << TPropertyCriteria{{{1, 2, "0"}}} << meltingKnown;
    QTest::newRow("radius <= 1000 without the unknown") << TPropertyCriteria{{{3, 0, "1000"}}} << all.mid(0, 100);
    QTest::newRow("range from two rows") << TPropertyCriteria{{{1, 2, "1000"}, {}, {1, 0, "1020"}}}
                                         << QList<int>{100, 101, 102};
    QTest::newRow("radius = 0 finds no unknown") << TPropertyCriteria{{{3, 1, "0"}}} << QList<int>{};
    QTest::newRow("decimal point") << TPropertyCriteria{{{4, 1, "2.5"}}} << QList<int>{1};
    QTest::newRow("blanks and sign") << TPropertyCriteria{{{4, 0, " +5.0 "}}} << QList<int>{1, 2};
    QTest::newRow("rows that contradict") << TPropertyCriteria{{{1, 0, "10"}, {1, 2, "20"}}} << QList<int>{};
    QTest::newRow("two properties") << TPropertyCriteria{{{1, 2, "1170"}, {0, 0, "x"}, {2, 0, ""}, {}, {4, 1, "295"}}}
                                    << QList<int>{118};
}

void TestPropertySearch::search()
{
    QFETCH(TPropertyCriteria, criteria);
    QTEST(PropertySearch(m_db, criteria), "found");
}

void TestPropertySearch::badValue_data()
{
    QTest::addColumn<TPropertyCriteria>("criteria");
    QTest::addColumn<QString>("message");
    QTest::newRow("comma as decimal sign")
        << TPropertyCriteria{{{4, 0, "1,5"}}} << "'1,5' is not a valid floating point value";
    QTest::newRow("first bad row decides")
        << TPropertyCriteria{{{0, 0, "x"}, {1, 0, "a"}, {2, 0, "b"}}} << "'a' is not a valid floating point value";
    QTest::newRow("letters beyond Latin-1") << TPropertyCriteria{{{1, 0, QStringLiteral("\u0661\u0662")}}}
                                            << QStringLiteral("'\u0661\u0662' is not a valid floating point value");
    QTest::newRow("only blanks") << TPropertyCriteria{{{1, 0, "  "}}} << "'  ' is not a valid floating point value";
}

void TestPropertySearch::badValue()
{
    QFETCH(TPropertyCriteria, criteria);
    try {
        PropertySearch(m_db, criteria);
        QFAIL("no conversion error");
    } catch (const ConvertError &e) {
        QTEST(e.message(), "message");
    }
}

void TestPropertySearch::itemsAreNamesWithPages()
{
    const QList<TSearchItem> items = PropertySearchItems(m_db, TPropertyCriteria{{{4, 0, "25"}}});
    QStringList names;
    for (const TSearchItem &item : items)
        names.append(item.Caption);
    // Sorted by name, not by atomic number.
    QCOMPARE(names, (QStringList{"Name001", "Name002", "Name003", "Name004", "Name005", "Name006", "Name007", "Name009",
                                 "Neon", "Oxygen"}));
    QCOMPARE(items.back().Icon, 3);
    QCOMPARE(items.back().Match.Entry, QStringLiteral("elements\\8.htm"));
    QCOMPARE(PropertyResultText(0), QStringLiteral("Found no matching elements."));
    QCOMPARE(PropertyResultText(118), QStringLiteral("Found 118 matching elements."));
}

QTEST_GUILESS_MAIN(TestPropertySearch)
#include "tst_propertysearch.moc"
