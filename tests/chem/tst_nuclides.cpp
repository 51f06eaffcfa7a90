// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/NuclideColours.h"
#include "chem/NuclideGrid.h"
#include "chem/NuclideTable.h"
#include "chem/NuclideText.h"
#include "chem/NuclideView.h"
#include "model/RunError.h"

#include <QTest>

using namespace pt;

Q_DECLARE_METATYPE(DecayMode)

namespace {

// A few rows in the data folder's format, out of order, one twice, with an
// extra column the reader must step over.
const QByteArray Fixture = "Z\tmass_number\tabundance_percent\thalf_life\tstable\texact_mass_u\tspin\tdecay_modes\n"
                           "26\t56\t91.754\t\t1\t55.9349375\t0+\t\n"
                           "1\t1\t99.9885\t\t1\t1.007825032\t1/2+\t\n"
                           "1\t3\t\t12.33 y\t0\t3.016049278\t1/2+\tβ− 100\n"
                           "1\t4\t\t1.39e-22 s\t0\t4.02781\t2-\tn 100\n"
                           "2\t4\t99.999863\t\t1\t4.002603254\t0+\t\n"
                           "4\t5\t\t\t0\t5.04079\t\tp 100\n"
                           "26\t55\t\t2.73 y\t0\t54.9382934\t3/2-\tEC 100\n"
                           "26\t60\t\t2.62e6 y\t0\t59.934072\t0+\tβ− 100\n"
                           "26\t54\t5.845\t\t1\t53.9396105\t0+\t\n"
                           "26\t56\t1\t\t0\t1\t\t\n"
                           "19\t40\t0.0117\t1.248e9 y\t0\t39.963998\t4-\tβ− 89.28; EC 10.72\n"
                           "92\t238\t99.2742\t4.468e9 y\t0\t238.050788\t0+\tα 100; SF 0.00005\n"
                           "98\t254\t\t60.5 d\t0\t254.08732\t0+\tSF 99.69; α 0.31\n"
                           "3\t3\t\t\t0\t3.03078\t\t\n";

} // namespace

class TestNuclides : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void table();
    void badTable_data();
    void badTable();
    void halfLife_data();
    void halfLife();
    void mainMode_data();
    void mainMode();
    void colours();
    void cells_data();
    void cells();
    void zoomKeepsAnchor();
    void walk_data();
    void walk();
    void text();

private:
    TNuclideTable m_table;
};

void TestNuclides::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    m_table = TNuclideTable::Parse(Fixture);
}

// Sorted by Z and mass number, the second row of a nuclide dropped.
void TestNuclides::table()
{
    QCOMPARE(m_table.All().size(), 13);
    QCOMPARE(m_table.All().first().a, 1);
    const int fe56 = m_table.Find(26, 56);
    QVERIFY(fe56 >= 0);
    const TNuclide &n = m_table.All()[fe56];
    QVERIFY(n.stable);
    QCOMPARE(n.abundance, 91.754);
    QCOMPARE(n.mass, 55.9349375);
    QCOMPARE(m_table.Find(26, 57), -1);
    QCOMPARE(m_table.RowOf(26), std::make_pair(fe56 - 2, fe56 + 2));
    QCOMPARE(m_table.MaxZ(), 98);
    QCOMPARE(m_table.MaxNeutrons(), 156);
    QCOMPARE(m_table.Mass(1, 3), 3.016049278);
    QCOMPARE(m_table.All()[m_table.Find(19, 40)].decays.size(), 2);
}

void TestNuclides::badTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("no Z column") << QByteArray("mass_number\n1\n") << "The isotope table has no Z or mass_number column";
    QTest::newRow("bad Z") << QByteArray("Z\tmass_number\nx\t1\n") << "'x' is not a valid integer value";
}

void TestNuclides::badTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    try {
        TNuclideTable::Parse(bytes);
        QFAIL("no error");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), error);
    }
}

void TestNuclides::halfLife_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");
    QTest::newRow("years") << "12.33 y" << 12.33 * 365.2422 * 86400;
    QTest::newRow("exponent") << "1.39e-22 s" << 1.39e-22;
    QTest::newRow("minutes") << "8.51 min" << 8.51 * 60;
    QTest::newRow("micro sign") << "43 µs" << 43e-6;
    QTest::newRow("giga-years") << "4.5 Gy" << 4.5e9 * 365.2422 * 86400;
    QTest::newRow("limit sign") << "> 1.2e3 s" << 1.2e3;
    QTest::newRow("no unit") << "12" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestNuclides::halfLife()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    QCOMPARE(HalfLifeSeconds(text), seconds);
}

void TestNuclides::mainMode_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("a");
    QTest::addColumn<DecayMode>("mode");
    QTest::newRow("iron 56") << 26 << 56 << DecayMode::Stable;
    QTest::newRow("tritium") << 1 << 3 << DecayMode::BetaMinus;
    QTest::newRow("iron 55") << 26 << 55 << DecayMode::BetaPlus;
    QTest::newRow("potassium 40, larger share") << 19 << 40 << DecayMode::BetaMinus;
    QTest::newRow("uranium 238") << 92 << 238 << DecayMode::Alpha;
    QTest::newRow("californium 254") << 98 << 254 << DecayMode::Fission;
    QTest::newRow("beryllium 5") << 4 << 5 << DecayMode::Proton;
    QTest::newRow("hydrogen 4") << 1 << 4 << DecayMode::Neutron;
    QTest::newRow("lithium 3, nothing known") << 3 << 3 << DecayMode::Unknown;
}

void TestNuclides::mainMode()
{
    QFETCH(int, z);
    QFETCH(int, a);
    QFETCH(DecayMode, mode);
    QCOMPARE(m_table.All()[m_table.Find(z, a)].main, mode);
}

// By mode each class has its own colour; by half-life the colour follows
// the scale, stable nuclides stay black.
void TestNuclides::colours()
{
    const TNuclide &fe56 = m_table.All()[m_table.Find(26, 56)];
    const TNuclide &fe60 = m_table.All()[m_table.Find(26, 60)];
    const TNuclide &h4 = m_table.All()[m_table.Find(1, 4)];
    const TNuclide &li3 = m_table.All()[m_table.Find(3, 3)];
    QCOMPARE(NuclideColours::OfNuclide(fe56, NuclideColouring::DecayMode), (TRgb{0, 0, 0}));
    QCOMPARE(NuclideColours::OfNuclide(fe60, NuclideColouring::DecayMode), NuclideColours::OfMode(DecayMode::BetaMinus));
    QCOMPARE(NuclideColours::OfNuclide(fe56, NuclideColouring::HalfLife), (TRgb{0, 0, 0}));
    QCOMPARE(NuclideColours::OfNuclide(li3, NuclideColouring::HalfLife), NuclideColours::OfMode(DecayMode::Unknown));
    QSet<quint32> seen;
    for (int m = 0; m < DecayModeCount; ++m) {
        const TRgb c = NuclideColours::OfMode(static_cast<DecayMode>(m));
        seen.insert(quint32(c.r) << 16 | quint32(c.g) << 8 | c.b);
    }
    QCOMPARE(seen.size(), DecayModeCount);
    // The scale's ends and its clamping.
    QCOMPARE(NuclideColours::OfHalfLife(1e-30), NuclideColours::OfHalfLife(1e-9));
    QCOMPARE(NuclideColours::OfHalfLife(1e30), NuclideColours::OfHalfLife(1e18));
    QVERIFY(NuclideColours::OfNuclide(h4, NuclideColouring::HalfLife) == NuclideColours::OfHalfLife(1e-9));
    QVERIFY(NuclideColours::ScalePosition(fe60.halfLife) > NuclideColours::ScalePosition(1));
    QVERIFY(NuclideColours::OfHalfLife(fe60.halfLife) != NuclideColours::OfHalfLife(1));
}

// Nuclides at their cells: neutrons across, protons up, and back.
void TestNuclides::cells_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("a");
    QTest::newRow("hydrogen 1") << 1 << 1;
    QTest::newRow("iron 56") << 26 << 56;
    QTest::newRow("uranium 238") << 92 << 238;
}

void TestNuclides::cells()
{
    QFETCH(int, z);
    QFETCH(int, a);
    const TNuclideGrid grid(m_table);
    QCOMPARE(grid.At(a - z, z), m_table.Find(z, a));
    QCOMPARE(grid.At(a - z + 1, z + 200), -1);
    TNuclideView view;
    view.SetChart(grid.Columns(), grid.Rows());
    view.SetViewport(QSizeF(800, 600));
    view.Fit();
    const QRectF cell = view.CellRect(a - z, z);
    QCOMPARE(cell.width(), view.Cell());
    QCOMPARE(view.CellAt(cell.center()), QPoint(a - z, z));
    // Higher Z lies higher on screen, more neutrons further right.
    QVERIFY(view.CellRect(a - z, z + 1).bottom() <= cell.top() + 1e-9);
    QVERIFY(view.CellRect(a - z + 1, z).left() >= cell.right() - 1e-9);
    // The whole chart fits.
    QVERIFY(view.CellRect(0, 0).bottom() <= 600 && view.CellRect(grid.Columns() - 1, grid.Rows() - 1).right() <= 800);
}

void TestNuclides::zoomKeepsAnchor()
{
    const TNuclideGrid grid(m_table);
    TNuclideView view;
    view.SetChart(grid.Columns(), grid.Rows());
    view.SetViewport(QSizeF(800, 600));
    view.Fit();
    const QPointF anchor = view.CellRect(30, 26).center();
    view.ZoomAt(anchor, 4);
    QCOMPARE(view.CellAt(anchor), QPoint(30, 26));
    QVERIFY(view.CellRect(30, 26).contains(anchor));
    view.ZoomAt(anchor, 1000);
    QCOMPARE(view.Cell(), TNuclideView::MaxCell);
    // Panning far away stops with the chart still on screen.
    view.Pan(1e6, -1e6);
    QVERIFY(view.LastColumn() >= view.FirstColumn());
    QVERIFY(view.CellRect(0, 0).left() <= 800);
    view.CentreOn(30, 26);
    QCOMPARE(view.CellAt(QPointF(400, 300)), QPoint(30, 26));
}

// Arrow keys: along the row of the element, or to the nearest nuclide of
// the next element that has any; edges hold.
void TestNuclides::walk_data()
{
    QTest::addColumn<int>("fromZ");
    QTest::addColumn<int>("fromA");
    QTest::addColumn<int>("dn");
    QTest::addColumn<int>("dz");
    QTest::addColumn<int>("toZ");
    QTest::addColumn<int>("toA");
    QTest::newRow("right") << 26 << 55 << 1 << 0 << 26 << 56;
    QTest::newRow("right over a gap") << 26 << 56 << 1 << 0 << 26 << 60;
    QTest::newRow("left at the row's start") << 26 << 54 << -1 << 0 << 26 << 54;
    QTest::newRow("up to the nearest neutron number") << 1 << 3 << 0 << 1 << 2 << 4;
    QTest::newRow("up over empty rows") << 19 << 40 << 0 << 1 << 26 << 54;
    QTest::newRow("down") << 26 << 56 << 0 << -1 << 19 << 40;
    QTest::newRow("down at the bottom") << 1 << 1 << 0 << -1 << 1 << 1;
    QTest::newRow("page up past the top") << 92 << 238 << 0 << 10 << 98 << 254;
}

void TestNuclides::walk()
{
    QFETCH(int, fromZ);
    QFETCH(int, fromA);
    QFETCH(int, dn);
    QFETCH(int, dz);
    QFETCH(int, toZ);
    QFETCH(int, toA);
    const TNuclideGrid grid(m_table);
    QCOMPARE(grid.Step(m_table.Find(fromZ, fromA), dn, dz), m_table.Find(toZ, toA));
}

void TestNuclides::text()
{
    const auto &all = m_table.All();
    QCOMPARE(NuclideText::Summary(all[m_table.Find(26, 56)], QStringLiteral("Iron")), QStringLiteral("Iron 56, stable, 91.75 %"));
    QCOMPARE(NuclideText::Summary(all[m_table.Find(26, 60)], QStringLiteral("Iron")),
             QStringLiteral("Iron 60, half-life 2.62 × 10⁶ y, β− 100 %"));
    QCOMPARE(NuclideText::Summary(all[m_table.Find(19, 40)], QStringLiteral("Potassium")),
             QStringLiteral("Potassium 40, half-life 1.248 × 10⁹ y, β− 89.28 %; EC 10.72 %, 0.0117 %"));
    QCOMPARE(NuclideText::Summary(all[m_table.Find(3, 3)], QStringLiteral("Lithium")),
             QStringLiteral("Lithium 3, half-life unknown"));
    QCOMPARE(NuclideText::HalfLife(QStringLiteral("1.39e-22 s")), QStringLiteral("1.39 × 10⁻²² s"));
    const TNuclideGrid grid(m_table);
    QCOMPARE(grid.Representative(26), m_table.Find(26, 56));
    QCOMPARE(grid.Representative(98), m_table.Find(98, 254));
    QCOMPARE(grid.Representative(50), -1);
    QVERIFY(TNuclideGrid::IsMagic(82) && !TNuclideGrid::IsMagic(40));
}

QTEST_GUILESS_MAIN(TestNuclides)
#include "tst_nuclides.moc"
