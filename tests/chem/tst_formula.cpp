// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/Formula.h"
#include "chem/MolarMass.h"
#include "model/ElementDatabase.h"

#include <QTest>
#include <cmath>

using namespace pt;

namespace {

// The atoms of a parse as "Ca1 O2 H2", isotopes as "13C1", then the charge.
QString shape(const TFormula &f)
{
    QStringList parts;
    for (const TFormulaAtom &a : f.atoms)
        parts << (a.massNumber ? QString::number(a.massNumber) : QString()) + QLatin1String(ElementSymbol(a.z)) +
                     QString::number(a.count);
    if (f.charged)
        parts << QStringLiteral("q%1").arg(f.charge);
    return parts.join(QLatin1Char(' '));
}

// The atomic weights of the data folder for the elements used below
// (IUPAC standard atomic weights as in the element table; technetium has
// none and is given the mass number 98).
TElementDatabase weights()
{
    TElementDatabase db;
    const std::pair<int, double> table[] = {{1, 1.00794},  {6, 12.0107},  {7, 14.0067}, {8, 15.9994},
                                            {11, 22.98976928}, {16, 32.065}, {17, 35.453}, {19, 39.0983},
                                            {20, 40.078},  {26, 55.845},  {29, 63.546},  {43, 98}};
    for (auto [z, w] : table)
        db.AtomicWeight[static_cast<std::size_t>(z)] = w;
    return db;
}

double isotopeMass(int z, int a)
{
    if (z == 1 && a == 2)
        return 2.014101778;
    if (z == 6 && a == 13)
        return 13.00335484;
    return 0;
}

} // namespace

class TestFormula : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void molarMass_data();
    void molarMass();
    void composition();
    void massErrors_data();
    void massErrors();
};

// Valid formulas give their atoms; faults give a message and a place.
void TestFormula::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("atoms");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::newRow("water") << "H2O" << "H2 O1" << "" << 0;
    QTest::newRow("cobalt") << "Co" << "Co1" << "" << 0;
    QTest::newRow("carbon monoxide") << "CO" << "C1 O1" << "" << 0;
    QTest::newRow("group") << "Ca(OH)2" << "Ca1 O2 H2" << "" << 0;
    QTest::newRow("nested brackets") << "K4[Fe(CN)6]" << "K4 Fe1 C6 N6" << "" << 0;
    QTest::newRow("braces") << "{[(H)2]3}4" << "H24" << "" << 0;
    QTest::newRow("repeated element sums") << "CH3COOH" << "C2 H4 O2" << "" << 0;
    QTest::newRow("hydrate dot") << "CuSO4·5H2O" << "Cu1 S1 O9 H10" << "" << 0;
    QTest::newRow("hydrate star") << "CuSO4*5H2O" << "Cu1 S1 O9 H10" << "" << 0;
    QTest::newRow("hydrate full stop, blanks") << "CuSO4 . 5 H2O" << "Cu1 S1 O9 H10" << "" << 0;
    QTest::newRow("coefficient") << "2H2O" << "H4 O2" << "" << 0;
    QTest::newRow("charge caret") << "SO4^2-" << "S1 O4 q-2" << "" << 0;
    QTest::newRow("charge plus") << "NH4+" << "N1 H4 q1" << "" << 0;
    QTest::newRow("charge signs") << "Fe+++" << "Fe1 q3" << "" << 0;
    QTest::newRow("charge sign first") << "Fe+3" << "Fe1 q3" << "" << 0;
    QTest::newRow("digits before sign count") << "Fe3+" << "Fe3 q1" << "" << 0;
    QTest::newRow("charge after blank") << "SO4 2-" << "S1 O4 q-2" << "" << 0;
    QTest::newRow("isotope") << "[13C]O2" << "13C1 O2" << "" << 0;
    QTest::newRow("isotope counted") << "[13C]2H6" << "13C2 H6" << "" << 0;
    QTest::newRow("deuterium") << "D2O" << "2H2 O1" << "" << 0;
    QTest::newRow("deuterium beside hydrogen") << "HDO" << "H1 2H1 O1" << "" << 0;
    QTest::newRow("leading zeros") << "H02" << "H2" << "" << 0;
    QTest::newRow("blank") << "   " << "" << "" << 0;
    QTest::newRow("10^9 atoms in all") << "H999999999C" << "H999999999 C1" << "" << 0;

    QTest::newRow("not an element") << "H2Xx" << "" << "Xx is not an element (at 3)" << 3;
    QTest::newRow("lower-case start") << "h2o" << "" << "h is not an element (at 1); symbols begin with a capital letter" << 1;
    QTest::newRow("three letters") << "Uuo" << "" << "Uuo is not an element (at 1)" << 1;
    QTest::newRow("unclosed") << "Ca(OH2" << "" << "( at 3 is not closed" << 3;
    QTest::newRow("unopened") << "CaOH)2" << "" << ") at 5 has no opening bracket" << 5;
    QTest::newRow("crossed") << "K4[Fe(CN]6)" << "" << "] at 9 does not close ( at 6" << 9;
    QTest::newRow("empty brackets") << "H()2" << "" << "Empty brackets (at 2)" << 2;
    QTest::newRow("count 0") << "H0" << "" << "A count of 0 (at 2)" << 2;
    QTest::newRow("coefficient 0") << "0H2O" << "" << "A count of 0 (at 1)" << 1;
    QTest::newRow("count past 10^9") << "H1000000001" << "" << "A count past 1,000,000,000 (at 2)" << 2;
    QTest::newRow("product past 10^9") << "(H100000)100000" << "" << "More than 1,000,000,000 atoms (at 10)" << 10;
    QTest::newRow("total past 10^9") << "H999999999C2" << "" << "More than 1,000,000,000 atoms (at 12)" << 12;
    QTest::newRow("bad character") << "H2O!" << "" << "! does not belong in a formula (at 4)" << 4;
    QTest::newRow("coefficient alone") << "2" << "" << "A formula is missing (at 2)" << 2;
    QTest::newRow("trailing join") << "CuSO4·" << "" << "A formula is missing (at 7)" << 7;
    QTest::newRow("charge then more") << "NH4+Cl" << "" << "Nothing may follow the charge (at 5)" << 5;
    QTest::newRow("mixed signs") << "Fe+-" << "" << "A charge has one sign (at 4)" << 4;
    QTest::newRow("count in a group after blank") << "(OH 2)" << "" << "A count follows an element or a bracket (at 5)" << 5;
    QTest::newRow("isotope without symbol") << "[13]" << "" << "An isotope is written with its mass number and symbol, as [13C] (at 1)" << 1;
    QTest::newRow("isotope lighter than Z") << "[5C]" << "" << "5 is not a possible mass number (at 2)" << 2;
    QTest::newRow("501 characters") << QString(501, QLatin1Char('H')) << "" << "A formula of at most 500 characters (at 501)" << 501;
    QTest::newRow("500 characters") << QString(500, QLatin1Char('H')) << "H500" << "" << 0;
}

void TestFormula::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, atoms);
    QFETCH(QString, error);
    QFETCH(int, position);
    const TFormula f = ParseFormula(text);
    QCOMPARE(f.error, error);
    QCOMPARE(f.errorPosition, position);
    QCOMPARE(shape(f), atoms);
}

// The molar masses of the usual examples, within the rounding shown.
void TestFormula::molarMass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("H2O") << "H2O" << 18.0145 << 18.0155;
    QTest::newRow("H2SO4") << "H2SO4" << 98.07 << 98.08;
    QTest::newRow("Ca(OH)2") << "Ca(OH)2" << 74.085 << 74.095;
    QTest::newRow("CuSO4·5H2O") << "CuSO4·5H2O" << 249.68 << 249.69;
    // 368.34 with the table's carbon and nitrogen (12.0107, 14.0067),
    // 368.35 with today's conventional 12.011 and 14.007.
    QTest::newRow("K4[Fe(CN)6]") << "K4[Fe(CN)6]" << 368.335 << 368.355;
    QTest::newRow("charge has no mass") << "SO4^2-" << 96.062 << 96.063;
    QTest::newRow("coefficient") << "2H2O" << 36.029 << 36.031;
    QTest::newRow("heavy water") << "D2O" << 20.0276 << 20.0278;
    QTest::newRow("labelled CO2") << "[13C]O2" << 45.0021 << 45.0022;
}

void TestFormula::molarMass()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    const TMolarMass m = ComputeMolarMass(ParseFormula(text), weights(), isotopeMass);
    QVERIFY2(m.ok(), qPrintable(m.error));
    QVERIFY2(m.total >= low && m.total <= high, qPrintable(QString::number(m.total, 'f', 5)));
    QVERIFY(!m.estimated);
}

// Each row's mass is its atoms times their weight; the shares add to 100.
void TestFormula::composition()
{
    const TMolarMass m = ComputeMolarMass(ParseFormula(QStringLiteral("NaTcO4")), weights(), isotopeMass);
    QVERIFY(m.ok());
    QCOMPARE(m.rows.size(), 3);
    QCOMPARE(m.rows[1].z, 43);
    QVERIFY(m.rows[1].massNumberOnly);
    QVERIFY(!m.rows[0].massNumberOnly);
    QVERIFY(m.estimated);
    QCOMPARE(m.rows[2].count, qint64(4));
    QCOMPARE(m.rows[2].mass, 4 * 15.9994);
    double percent = 0;
    double mass = 0;
    for (const TCompositionRow &row : m.rows) {
        percent += row.percent;
        mass += row.mass;
    }
    QVERIFY(std::abs(percent - 100) < 1e-9);
    QCOMPARE(mass, m.total);
    QVERIFY(std::abs(m.rows[1].percent - 100 * 98 / m.total) < 1e-9);
}

void TestFormula::massErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::newRow("parse error passed on") << "H2Xx" << "Xx is not an element (at 3)" << 3;
    QTest::newRow("no weight") << "HOs" << "Os has no known atomic weight (at 2)" << 2;
    QTest::newRow("unknown isotope") << "H[14C]" << "C-14 is not a known isotope (at 2)" << 2;
}

void TestFormula::massErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(int, position);
    const TMolarMass m = ComputeMolarMass(ParseFormula(text), weights(), isotopeMass);
    QCOMPARE(m.error, error);
    QCOMPARE(m.errorPosition, position);
    QVERIFY(m.rows.isEmpty());
    QCOMPARE(m.total, 0.0);
}

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
