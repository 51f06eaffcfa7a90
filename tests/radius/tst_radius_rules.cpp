// SPDX-License-Identifier: GPL-3.0-or-later
// The radius comparison without a screen: texts, circles and their order.
#include "model/ElementDatabase.h"
#include "radius/RadiusComparison.h"

#include <QTest>

using namespace pt;

Q_DECLARE_METATYPE(RadiusComparison::TCircle)

using namespace RadiusComparison;

class TestRadiusRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void kinds();
    void drawing_data();
    void drawing();
    void fitToPicture_data();
    void fitToPicture();
    void leftmostCovered();

private:
    TElementDatabase m_db;
};

void TestRadiusRules::initTestCase()
{
    m_db.RadiusTable[RadiusAtomic][1] = 25;
    m_db.RadiusTable[RadiusAtomic][8] = 60;
    m_db.RadiusTable[RadiusAtomic][26] = 140;
    m_db.RadiusTable[RadiusVanDerWaals][1] = 120;
    m_db.RadiusTable[RadiusVanDerWaals][55] = 343;
}

void TestRadiusRules::texts_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("unknown") << 0 << "unknown";
    QTest::newRow("small") << 25 << "25 pm";
    QTest::newRow("large") << 343 << "343 pm";
}

void TestRadiusRules::texts()
{
    QFETCH(int, radius);
    QFETCH(QString, formatted);
    QCOMPARE(FormatRadius(radius), formatted);
    QCOMPARE(Caption(QStringLiteral("Iron"), radius), QStringLiteral("Iron (") + formatted + QLatin1Char(')'));
}

void TestRadiusRules::kinds()
{
    QCOMPARE(KindCaption(0), QStringLiteral("Atomic Radius"));
    QCOMPARE(KindCaption(1), QStringLiteral("Atomic Radius (Bohr)"));
    QCOMPARE(KindCaption(2), QStringLiteral("Covalent Radius"));
    QCOMPARE(KindCaption(3), QStringLiteral("Van De Waals"));
    QCOMPARE(Radius(m_db, RadiusVanDerWaals, 1), 120);
    // Anything outside the tables is unknown.
    QCOMPARE(Radius(m_db, 4, 1), 0);
    QCOMPARE(Radius(m_db, -1, 1), 0);
    QCOMPARE(Radius(m_db, RadiusAtomic, 0), 0);
    QCOMPARE(Radius(m_db, RadiusAtomic, 119), 0);
}

void TestRadiusRules::drawing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<TCircle>("back");
    QTest::addColumn<TCircle>("front");
    const TCircle h{1, 25, ColourA, 199, 199, 50};
    const TCircle oB{8, 60, ColourB, 164, 164, 120};
    QTest::newRow("A smaller, in front") << 0 << 1 << 8 << oB << h;
    QTest::newRow("A larger, behind") << 0 << 26 << 1 << TCircle{26, 140, ColourA, 84, 84, 280}
                                      << TCircle{1, 25, ColourB, 199, 199, 50};
    QTest::newRow("equal: A covers B") << 0 << 1 << 1 << TCircle{1, 25, ColourB, 199, 199, 50} << h;
    QTest::newRow("A unknown") << 0 << 5 << 8 << oB << TCircle{5, 0, ColourA, 224, 224, 0};
    QTest::newRow("beyond the picture") << 3 << 55 << 1 << TCircle{55, 343, ColourA, -119, -119, 686}
                                        << TCircle{1, 120, ColourB, 104, 104, 240};
    QTest::newRow("no atom A yet") << 0 << 0 << 8 << oB << TCircle{0, 0, ColourA, 224, 224, 0};
}

void TestRadiusRules::drawing()
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    const std::array<TCircle, 2> d = Drawing(m_db, kind, a, b);
    QTEST(d[0], "back");
    QTEST(d[1], "front");
    for (const TCircle &c : d)
        if (c.visible())
            QCOMPARE(QPoint(c.left + c.side / 2, c.top + c.side / 2), QPoint(Centre, Centre));
}

void TestRadiusRules::fitToPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<TCircle>("back");
    QTest::addColumn<TCircle>("front");
    QTest::newRow("fits: as drawn") << 0 << 26 << 1 << TCircle{26, 140, ColourA, 84, 84, 280}
                                    << TCircle{1, 25, ColourB, 199, 199, 50};
    // 343 pm fills the picture (234 px, centred at 233); 120 pm on the
    // same scale is 82 px.
    QTest::newRow("caesium shrunk, hydrogen with it") << 3 << 55 << 1 << TCircle{55, 343, ColourA, -1, -1, 468}
                                                      << TCircle{1, 120, ColourB, 151, 151, 164};
    QTest::newRow("one unknown") << 3 << 55 << 5 << TCircle{55, 343, ColourA, -1, -1, 468}
                                 << TCircle{5, 0, ColourB, 233, 233, 0};
}

void TestRadiusRules::fitToPicture()
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    const std::array<TCircle, 2> d = FitToPicture(Drawing(m_db, kind, a, b));
    QTEST(d[0], "back");
    QTEST(d[1], "front");
    for (const TCircle &c : d)
        QVERIFY(c.side <= PictureSize + 2);
}

void TestRadiusRules::leftmostCovered()
{
    const std::array<TCircle, 2> d = FitToPicture(Drawing(m_db, 3, 55, 1));
    QCOMPARE(LeftmostCovered(d, 230, 240), -1); // through the middle
    QCOMPARE(LeftmostCovered(d, 0, 19), 136);   // near the top: only the crown
    QCOMPARE(LeftmostCovered({}, 0, 465), PictureSize);
    QCOMPARE(LeftmostCovered(d, 500, 520), PictureSize);
}

QTEST_GUILESS_MAIN(TestRadiusRules)
#include "tst_radius_rules.moc"
