// SPDX-License-Identifier: GPL-3.0-or-later
// The property catalogue describes each quantity once; the table's display
// modes, the chart's property list and the property search keep their
// numbers (stored settings and page links use them) and read the same
// values through it.
#include "charts/ChartRules.h"
#include "model/ElementDatabase.h"
#include "model/PropertyCatalogue.h"
#include "search/PropertySearch.h"
#include "table/DisplayModes.h"

#include <QSet>
#include <QTest>

using namespace pt;

Q_DECLARE_METATYPE(PropertyId)

namespace {

// Every field a distinct value, so that a property read from the wrong
// field shows.
TElementDatabase distinctValues()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n) {
        db.AtomicWeight[n] = n + 0.25;
        db.MeltingPoint[n] = 1000 + n;
        db.BoilingPoint[n] = 2000 + n;
        db.RadiusTable[RadiusAtomic][n] = 3000 + n;
        db.RadiusTable[RadiusCovalent][n] = 4000 + n;
        db.Density[n] = 5000 + n;
        db.EnthalpyOfFusion[n] = 6000 + n;
        db.EnthalpyOfVaporisation[n] = 7000 + n;
        db.HeatCapacity[n] = 8000 + n;
        db.ThermalConductivity[n] = 9000 + n;
        db.ThermalExpansion[n] = 10000 + n;
        db.IonisationEnergies[n][0] = 11000 + n;
    }
    return db;
}

} // namespace

class TestPropertyCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void describedOnceEach();
    void values_data();
    void values();
    void numberings_data();
    void numberings();
    void outsideTheLists();
};

void TestPropertyCatalogue::describedOnceEach()
{
    const QList<TPropertyInfo> &all = PropertyCatalogue::All();
    QCOMPARE(all.size(), PropertyIdCount);
    QSet<QString> keys;
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(int(all[i].id), i);
        QVERIFY(all[i].value);
        QVERIFY(!QString::fromLatin1(all[i].title).isEmpty());
        keys.insert(QString::fromLatin1(all[i].key));
        QCOMPARE(PropertyCatalogue::Find(QString::fromLatin1(all[i].key)), &all[i]);
    }
    QCOMPARE(keys.size(), PropertyIdCount);
    QCOMPARE(PropertyCatalogue::Find(QStringLiteral("no-such-property")), nullptr);
}

void TestPropertyCatalogue::values_data()
{
    QTest::addColumn<PropertyId>("id");
    QTest::addColumn<double>("iron");
    QTest::newRow("atomic weight") << PropertyId::AtomicWeight << 26.25;
    QTest::newRow("melting point") << PropertyId::MeltingPoint << 1026.0;
    QTest::newRow("boiling point") << PropertyId::BoilingPoint << 2026.0;
    QTest::newRow("atomic radius") << PropertyId::AtomicRadius << 3026.0;
    QTest::newRow("covalent radius") << PropertyId::CovalentRadius << 4026.0;
    QTest::newRow("density") << PropertyId::Density << 5026.0;
    QTest::newRow("fusion") << PropertyId::EnthalpyOfFusion << 6026.0;
    QTest::newRow("vaporisation") << PropertyId::EnthalpyOfVaporisation << 7026.0;
    QTest::newRow("heat capacity") << PropertyId::HeatCapacity << 8026.0;
    QTest::newRow("conductivity") << PropertyId::ThermalConductivity << 9026.0;
    QTest::newRow("expansion") << PropertyId::ThermalExpansion << 10026.0;
    QTest::newRow("first ionisation") << PropertyId::FirstIonisationEnergy << 11026.0;
    // Known from the pages only: unknown to the program for now.
    QTest::newRow("electronegativity") << PropertyId::Electronegativity << 0.0;
    QTest::newRow("discovery year") << PropertyId::DiscoveryYear << 0.0;
}

void TestPropertyCatalogue::values()
{
    QFETCH(PropertyId, id);
    QFETCH(double, iron);
    const TElementDatabase db = distinctValues();
    QCOMPARE(PropertyCatalogue::Value(db, id, 26), iron);
    for (const int outside : {0, -1, ElementCount + 1})
        QCOMPARE(PropertyCatalogue::Value(db, id, outside), 0.0);
    QCOMPARE(PropertyCatalogue::Status(db, id, 26), ValueStatus::Measured);
}

// The lists' numbers, as users' settings and the pages' links know them.
void TestPropertyCatalogue::numberings_data()
{
    QTest::addColumn<int>("mode");   // display mode, -1: none
    QTest::addColumn<int>("chart");  // chart property item, -1: none
    QTest::addColumn<int>("search"); // property search item, -1: none
    QTest::addColumn<PropertyId>("id");
    QTest::newRow("melting point") << 1 << 0 << 1 << PropertyId::MeltingPoint;
    QTest::newRow("boiling point") << 2 << 1 << 2 << PropertyId::BoilingPoint;
    QTest::newRow("atomic radius") << 3 << 2 << 3 << PropertyId::AtomicRadius;
    QTest::newRow("atomic weight") << 4 << 3 << 4 << PropertyId::AtomicWeight;
    QTest::newRow("density") << 5 << 4 << 5 << PropertyId::Density;
    QTest::newRow("fusion") << 6 << 5 << 6 << PropertyId::EnthalpyOfFusion;
    QTest::newRow("vaporisation") << 7 << 6 << 7 << PropertyId::EnthalpyOfVaporisation;
    QTest::newRow("ionisation chart") << -1 << 7 << -1 << PropertyId::FirstIonisationEnergy;
    QTest::newRow("heat capacity") << 8 << 8 << 8 << PropertyId::HeatCapacity;
    QTest::newRow("conductivity") << 9 << 9 << 9 << PropertyId::ThermalConductivity;
    QTest::newRow("expansion") << 10 << 10 << 10 << PropertyId::ThermalExpansion;
    QTest::newRow("default view") << 0 << -1 << -1 << PropertyId::AtomicWeight;
}

void TestPropertyCatalogue::numberings()
{
    QFETCH(int, mode);
    QFETCH(int, chart);
    QFETCH(int, search);
    QFETCH(PropertyId, id);
    const TElementDatabase db = distinctValues();
    const double iron = PropertyCatalogue::Value(db, id, 26);
    if (mode >= 0) {
        QCOMPARE(DisplayModes::ModeProperty(mode), id);
        QCOMPARE(DisplayModes::Value(db, mode, 26), iron);
    }
    if (chart >= 0) {
        QCOMPARE(ChartRules::ListProperty(chart), id);
        // The ionisation item charts one element's series, not a value.
        QCOMPARE(ChartRules::StoredValue(db, chart, 26), chart == ChartRules::PropIonisation ? 0.0 : iron);
    }
    if (search >= 0) {
        QCOMPARE(PropertyValue(db, search, 26), iron);
        QCOMPARE(PropertySearchCaptions().value(search), PropertyCatalogue::Title(id));
    }
}

void TestPropertyCatalogue::outsideTheLists()
{
    const TElementDatabase db = distinctValues();
    QCOMPARE(DisplayModes::ModeProperty(DisplayModes::Count), PropertyId::AtomicWeight);
    QCOMPARE(DisplayModes::ModeProperty(-1), PropertyId::AtomicWeight);
    QCOMPARE(DisplayModes::RampIndex(0, 500), 0); // the default view has no scale
    QCOMPARE(ChartRules::StoredValue(db, 11, 26), 0.0);
    QCOMPARE(ChartRules::StoredValue(db, -1, 26), 0.0);
    QCOMPARE(PropertyValue(db, 0, 26), 0.0);
    QCOMPARE(PropertyValue(db, 11, 26), 0.0);
    QCOMPARE(PropertyCatalogue::Info(PropertyId(99)).id, PropertyId::MeltingPoint);
}

QTEST_GUILESS_MAIN(TestPropertyCatalogue)
#include "tst_propertycatalogue.moc"
