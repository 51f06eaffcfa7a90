// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

namespace {
const QByteArray kLithium = "x3:6.94(2):2,1:4:454K:1615K:145:167:134:182:0.53:3 kJ/mol:147 kJ/mol:24.8:85:46:";

QByteArray withField(int field, const QByteArray &value)
{
    QList<QByteArray> parts = kLithium.mid(1).split(':');
    parts[field - 1] = value;
    return 'x' + parts.join(':');
}
} // namespace

class TestElementData : public QObject
{
    Q_OBJECT
private slots:
    void lithiumLine();
    void fields_data();
    void fields();
    void lineEnds_data();
    void lineEnds();
    void valuesBeforeFailureStay();
    void ionisation_data();
    void ionisation();
    void outOfRangeLinesStoreNothing();
    void loadFromFolder();
    void missingFileStopsBeforeSecond();
    void fileWithoutElementsIsAnError_data();
    void fileWithoutElementsIsAnError();
    void constantTables();
};

void TestElementData::lithiumLine()
{
    TElementDatabase db;
    ParseElementData(db, kLithium);
    QCOMPARE(db.AtomicWeight[3], 6.94);
    QCOMPARE(db.ElectronShells[3], QStringLiteral("2,1,"));
    QCOMPARE(db.NeutronCount[3], 4);
    QCOMPARE(db.MeltingPoint[3], 454);
    QCOMPARE(db.BoilingPoint[3], 1615);
    QCOMPARE(db.AtomicRadius(3), 145);
    QCOMPARE(db.AtomicRadiusBohr(3), 167);
    QCOMPARE(db.CovalentRadius(3), 134);
    QCOMPARE(db.VanDerWaalsRadius(3), 182);
    QCOMPARE(db.Density[3], 0.53);
    QCOMPARE(db.EnthalpyOfFusion[3], 3);
    QCOMPARE(db.EnthalpyOfVaporisation[3], 147);
    QCOMPARE(db.HeatCapacity[3], 24.8);
    QCOMPARE(db.ThermalConductivity[3], 85.0);
    QCOMPARE(db.ThermalExpansion[3], 46.0);
    for (int n = 1; n <= ElementCount; ++n)
        if (n != 3)
            QCOMPARE(db.AtomicWeight[n], 0.0);
}

// One field of the lithium line replaced; check what it stores or the error.
void TestElementData::fields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("melting unknown") << withField(5, "unknown") << QString() << "mp" << QVariant(0);
    QTest::newRow("melting Unknown fails") << withField(5, "Unknown") << "'Unknow' is not a valid floating point value"
                                           << "mp" << QVariant(0);
    QTest::newRow("boiling decimal rounded") << withField(6, "1603.5K") << QString() << "bp" << QVariant(1604);
    QTest::newRow("weight sign dropped") << withField(2, "-5") << QString() << "weight" << QVariant(5.0);
    // Densities are kept as written: rounded, the gases' would all be 0.
    QTest::newRow("density 2.5") << withField(11, "2.5") << QString() << "density" << QVariant(2.5);
    QTest::newRow("density 3.5") << withField(11, "3.5") << QString() << "density" << QVariant(3.5);
    QTest::newRow("density 0.09") << withField(11, "0.09") << QString() << "density" << QVariant(0.09);
    QTest::newRow("shells 17 chars") << withField(3, "2,8,18,32,32,18,8") << QString() << "shells"
                                     << QVariant(QStringLiteral("2,8,18,32,32,18,8,"));
    QTest::newRow("shells cut at 18") << withField(3, "2,8,18,32,32,18,8,1") << QString() << "shells"
                                      << QVariant(QStringLiteral("2,8,18,32,32,18,8,"));
    QTest::newRow("fusion n/a") << withField(12, "n/a") << QString() << "fusion" << QVariant(0);
    QTest::newRow("fusion N/A fails") << withField(12, "N/A") << "'N/A' is not a valid floating point value"
                                      << "fusion" << QVariant(0);
    QTest::newRow("empty radius fails") << withField(7, "") << "'' is not a valid integer value" << "radius" << QVariant(0);
    QTest::newRow("empty density fails") << withField(11, "") << "'' is not a valid floating point value" << "density"
                                         << QVariant(0);
    QTest::newRow("empty heat fails") << withField(14, "") << "'' is not a valid floating point value" << "heat"
                                      << QVariant(0.0);
    QTest::newRow("no leading char") << kLithium.mid(1) << "'' is not a valid integer value" << "weight" << QVariant(0.0);
    QTest::newRow("17th field ignored") << kLithium + "garbage:" << QString() << "expansion" << QVariant(46.0);
    QTest::newRow("text after last colon") << kLithium + "trailing" << QString() << "expansion" << QVariant(46.0);
    QTest::newRow("huge radius fails") << withField(7, "99999999999") << "'99999999999' is not a valid integer value"
                                       << "radius" << QVariant(0);
    QTest::newRow("density that is no number fails") << withField(11, "dense") << "'dense' is not a valid floating point value"
                                        << "density" << QVariant(0.0);
}

void TestElementData::fields()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QFETCH(QString, what);
    QFETCH(QVariant, expected);
    TElementDatabase db;
    QString got;
    try {
        ParseElementData(db, line);
    } catch (const ConvertError &e) {
        got = e.message();
    }
    QCOMPARE(got, error);
    const QMap<QString, QVariant> value = {
        {"mp", db.MeltingPoint[3]},   {"bp", db.BoilingPoint[3]},   {"weight", db.AtomicWeight[3]},
        {"density", db.Density[3]},   {"shells", db.ElectronShells[3]}, {"fusion", db.EnthalpyOfFusion[3]},
        {"radius", db.AtomicRadius(3)}, {"heat", db.HeatCapacity[3]}, {"expansion", db.ThermalExpansion[3]},
    };
    QCOMPARE(value.value(what), expected);
}

void TestElementData::lineEnds_data()
{
    QTest::addColumn<QByteArray>("sep");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestElementData::lineEnds()
{
    QFETCH(QByteArray, sep);
    TElementDatabase db;
    const QByteArray bytes = "x1:1.008:1:0:14K:20K:25:53:31:120:0:0.1 kJ/mol:0.9 kJ/mol:28.8:0.18:0:" + sep + sep
                             + "y" + sep + kLithium + sep;
    ParseElementData(db, bytes);
    QCOMPARE(db.AtomicWeight[1], 1.008);
    QCOMPARE(db.MeltingPoint[1], 14);
    QCOMPARE(db.AtomicWeight[3], 6.94);
    QCOMPARE(db.ThermalExpansion[3], 46.0);
}

void TestElementData::valuesBeforeFailureStay()
{
    TElementDatabase db;
    const QByteArray bytes = kLithium + "\r\nx11:22.99:2,8,1:12:abcK:1156K:180:190:166:227:0.97:\r\n"
                             + "x12:24.305:2,8,2:12:923K:\r\n";
    QVERIFY_THROWS_EXCEPTION(ConvertError, ParseElementData(db, bytes));
    QCOMPARE(db.AtomicWeight[3], 6.94);
    QCOMPARE(db.AtomicWeight[11], 22.99);
    QCOMPARE(db.NeutronCount[11], 12);
    QCOMPARE(db.BoilingPoint[11], 0); // after the failing field
    QCOMPARE(db.AtomicWeight[12], 0.0); // later lines are never read
}

void TestElementData::ionisation_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("energies");
    QTest::newRow("empty field is zero") << QByteArray("x3:520::118:") << QList<int>{520, 0, 118, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("text after blank") << QByteArray("x3:520.2 kJ/mol:7298.5:") << QList<int>{520, 7298, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("eleventh energy ignored") << QByteArray("x3:1:2:3:4:5:6:7:8:9:10:11:12:")
                                             << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void TestElementData::ionisation()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, energies);
    TElementDatabase db;
    ParseIonisationData(db, line);
    for (int k = 0; k < IonisationCount; ++k)
        QCOMPARE(db.IonisationEnergies[3][k], energies[k]);
    QCOMPARE(db.IonisationEnergies[4][0], 0);
}

void TestElementData::outOfRangeLinesStoreNothing()
{
    TElementDatabase db;
    ParseElementData(db, "x0:1:1:1:1K:1K:1:1:1:1:1:1:1:1:1:1:\r\nx119:5:\r\nx-4:abc:\r\nx3:6.94:");
    ParseIonisationData(db, "x119:1:2:\r\nx0:1:");
    TElementDatabase empty;
    empty.AtomicWeight[3] = 6.94;
    QCOMPARE(db.AtomicWeight, empty.AtomicWeight);
    QCOMPARE(db.NeutronCount, empty.NeutronCount);
    QCOMPARE(db.IonisationEnergies, empty.IonisationEnergies);
}

void TestElementData::loadFromFolder()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data/system"));
    QFile e(dir.filePath(QStringLiteral("data/system/elementdata.data")));
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write(kLithium + "\r\n");
    e.close();
    QFile i(dir.filePath(QStringLiteral("data/system/ionenergies.data")));
    QVERIFY(i.open(QIODevice::WriteOnly));
    i.write("x3:520:7298:11815:\r\n");
    i.close();
    TElementDatabase db;
    LoadElementData(db, dir.path() + QLatin1Char('/'));
    QCOMPARE(db.AtomicWeight[3], 6.94);
    QCOMPARE(db.IonisationEnergies[3][2], 11815);
}

void TestElementData::missingFileStopsBeforeSecond()
{
    QTemporaryDir dir;
    TElementDatabase db;
    try {
        LoadElementData(db, dir.path() + QLatin1Char('/'));
        QFAIL("no error raised");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("File not found"));
    }
    // Without a trailing separator the folder name is glued to "data".
    QVERIFY_THROWS_EXCEPTION(IoError, LoadElementData(db, dir.path()));
}

void TestElementData::fileWithoutElementsIsAnError_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QByteArray>("ionisation");
    QTest::addColumn<QString>("faulty"); // the file named in the error
    const QByteArray ions = "x3:520:7298:11815:\r\n";
    QTest::newRow("empty element data") << QByteArray() << ions << "elementdata.data";
    QTest::newRow("empty ionisation") << kLithium + "\r\n" << QByteArray() << "ionenergies.data";
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << ions << "elementdata.data";
    QTest::newRow("no known element") << QByteArray("x0:1:\r\nx119:2:\r\n") << ions << "elementdata.data";
    QTest::newRow("ionisation of no element") << kLithium + "\r\n" << QByteArray("x200:1:\r\n") << "ionenergies.data";
}

void TestElementData::fileWithoutElementsIsAnError()
{
    QFETCH(QByteArray, elements);
    QFETCH(QByteArray, ionisation);
    QFETCH(QString, faulty);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data/system"));
    for (const auto &[name, bytes] : {std::pair{"elementdata.data", elements}, std::pair{"ionenergies.data", ionisation}}) {
        QFile f(dir.filePath(QStringLiteral("data/system/") + QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TElementDatabase db;
    try {
        LoadElementData(db, dir.path() + QLatin1Char('/'));
        QFAIL("no error raised");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("File holds no element data"));
        QCOMPARE(e.detail(), dir.filePath(QStringLiteral("data/system/") + faulty));
    }
}

void TestElementData::constantTables()
{
    QCOMPARE(QString::fromLatin1(ElementSymbol(26)), QStringLiteral("Fe"));
    QCOMPARE(QString::fromLatin1(ElementSymbol(112)), QStringLiteral("Cn"));
    QCOMPARE(QString::fromLatin1(ElementSymbol(118)), QStringLiteral("Og"));
    QCOMPARE(QString::fromLatin1(ElementSymbol(0)), QString());
    QCOMPARE(QString::fromLatin1(ElementSymbol(119)), QString());
    QCOMPARE(int(ElementState(80)), int(StateLiquid));
    QCOMPARE(int(ElementState(43)), int(StateSynthetic));
    QCOMPARE(int(ElementState(92)), int(StateSolid));
    QCOMPARE(int(ElementState(86)), int(StateGas));
    QCOMPARE(ElementCategory(57), int(CatLanthanides));
    QCOMPARE(ElementCategory(104), int(CatTransactinides));
    QCOMPARE(QString::fromLatin1(CategoryCaption(ElementCategory(84))), QStringLiteral("Metalloids"));
    // Every element has a category and a state.
    for (int n = 1; n <= ElementCount; ++n) {
        QVERIFY(ElementCategory(n) >= 1 && ElementCategory(n) <= CategoryCount);
        QVERIFY(ElementState(n) >= 1 && ElementState(n) <= 4);
    }
}

QTEST_GUILESS_MAIN(TestElementData)
#include "tst_elementdata.moc"
