// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "model/PageCommand.h"

#include <QTest>

using namespace pt;

Q_DECLARE_METATYPE(PageCommandKind)

class TestPageCommand : public QObject
{
    Q_OBJECT
private slots:
    void recognise_data();
    void recognise();
    void parameters_data();
    void parameters();
    void parse_data();
    void parse();
    void massFormula_data();
    void massFormula();
};

void TestPageCommand::recognise_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<PageCommandKind>("kind");
    QTest::newRow("electron") << "electron:26" << PageCommandKind::Electron;
    QTest::newRow("radius") << "atomicradius:8" << PageCommandKind::AtomicRadius;
    QTest::newRow("dm") << "dm:05" << PageCommandKind::DisplayMode;
    QTest::newRow("graph") << "graph:03,01" << PageCommandKind::Graph;
    QTest::newRow("check with text") << "check:now" << PageCommandKind::Check;
    QTest::newRow("anywhere in the text") << "/pages/temp:300" << PageCommandKind::Temperature;
    QTest::newRow("first in test order wins") << "ion:flash:3" << PageCommandKind::Flash;
    QTest::newRow("case-sensitive") << "Temp:300" << PageCommandKind::None;
    QTest::newRow("page path") << "/opt/pt/data/elements/26.htm" << PageCommandKind::None;
    QTest::newRow("mass") << "mass:H2O" << PageCommandKind::MolarMass;
    QTest::newRow("nuclide") << "nuclide:26" << PageCommandKind::Nuclide;
}

void TestPageCommand::recognise()
{
    QFETCH(QString, url);
    QFETCH(PageCommandKind, kind);
    QCOMPARE(RecognisePageCommand(url), kind);
}

// Parameters read at fixed places, then strictly converted.
void TestPageCommand::parameters_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::newRow("dm:5") << "dm:5" << 4 << 2 << "5" << true;
    QTest::newRow("dm:05") << "dm:05" << 4 << 2 << "05" << true;
    QTest::newRow("dm:10") << "dm:10" << 4 << 2 << "10" << true;
    QTest::newRow("graph first field") << "graph:03,01" << 7 << 2 << "03" << true;
    QTest::newRow("graph second field") << "graph:03/11" << 10 << 2 << "11" << true;
    QTest::newRow("graph:3,1 fails") << "graph:3,1" << 7 << 2 << "3," << false;
    QTest::newRow("graph missing second") << "graph:03" << 10 << 2 << "" << false;
    QTest::newRow("electron rest") << "electron:26" << 10 << -1 << "26" << true;
    QTest::newRow("temp blank-led") << "temp: 300" << 6 << -1 << " 300" << true;
    QTest::newRow("keyword not at start") << "x/temp:300" << 6 << -1 << "p:300" << false;
}

void TestPageCommand::parameters()
{
    QFETCH(QString, url);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QCOMPARE(PageCommandText(url, first, count), text);
    bool ok = true;
    try {
        StrToInt(text);
    } catch (const ConvertError &e) {
        ok = false;
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    QCOMPARE(ok, converts);
}

// The whole link read as one command: kind, numbers, or the error text.
void TestPageCommand::parse_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<PageCommandKind>("kind");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("error");
    using K = PageCommandKind;
    QTest::newRow("page") << "/opt/pt/data/elements/26.htm" << K::None << QList<int>{} << "";
    QTest::newRow("electron") << "electron:26" << K::Electron << QList<int>{26} << "";
    QTest::newRow("atomicradius") << "atomicradius:8" << K::AtomicRadius << QList<int>{8} << "";
    QTest::newRow("flash out of range kept") << "flash:119" << K::Flash << QList<int>{119} << "";
    QTest::newRow("dm one digit at end") << "dm:5" << K::DisplayMode << QList<int>{5} << "";
    QTest::newRow("dm two fields only") << "dm:105" << K::DisplayMode << QList<int>{10} << "";
    QTest::newRow("temp signed") << "temp:-5" << K::Temperature << QList<int>{-5} << "";
    QTest::newRow("graph") << "graph:03,01" << K::Graph << QList<int>{3, 1} << "";
    QTest::newRow("graph bad first") << "graph:3,1" << K::Graph << QList<int>{} << "'3,' is not a valid integer value";
    QTest::newRow("graph missing second") << "graph:03" << K::Graph << QList<int>{3} << "'' is not a valid integer value";
    QTest::newRow("ion") << "ion:26" << K::Ionisation << QList<int>{26} << "";
    QTest::newRow("check ignores the rest") << "check:now" << K::Check << QList<int>{} << "";
    QTest::newRow("empty number") << "electron:" << K::Electron << QList<int>{} << "'' is not a valid integer value";
    QTest::newRow("keyword inside") << "file:///x/temp:300" << K::Temperature << QList<int>{}
                                    << "'///x/temp:300' is not a valid integer value";
    QTest::newRow("too large") << "temp:99999999999" << K::Temperature << QList<int>{}
                               << "'99999999999' is not a valid integer value";
    QTest::newRow("nuclide") << "nuclide:26" << K::Nuclide << QList<int>{26} << "";
    QTest::newRow("nuclide bad") << "nuclide:Fe" << K::Nuclide << QList<int>{} << "'Fe' is not a valid integer value";
    QTest::newRow("mass reads no number") << "mass:H2O" << K::MolarMass << QList<int>{} << "";
}

// "mass:" carries a formula, percent-encoded or not.
void TestPageCommand::massFormula_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("formula");
    QTest::newRow("plain") << "mass:Ca(OH)2" << "Ca(OH)2";
    QTest::newRow("encoded brackets") << "mass:K4%5BFe(CN)6%5D" << "K4[Fe(CN)6]";
    QTest::newRow("encoded middle dot") << "mass:CuSO4%C2%B75H2O" << "CuSO4·5H2O";
    QTest::newRow("middle dot as is") << "mass:CuSO4·5H2O" << "CuSO4·5H2O";
    QTest::newRow("charge") << "mass:SO4^2-" << "SO4^2-";
    QTest::newRow("empty") << "mass:" << "";
}

void TestPageCommand::massFormula()
{
    QFETCH(QString, url);
    QFETCH(QString, formula);
    const TPageCommand command = ParsePageCommand(url);
    QCOMPARE(command.kind, PageCommandKind::MolarMass);
    QCOMPARE(command.text, formula);
    QVERIFY(command.ok());
}

void TestPageCommand::parse()
{
    QFETCH(QString, url);
    QFETCH(PageCommandKind, kind);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, error);
    const TPageCommand command = ParsePageCommand(url);
    QCOMPARE(command.kind, kind);
    QCOMPARE(command.numbers, numbers);
    QCOMPARE(command.error, error);
    QCOMPARE(command.ok(), error.isEmpty());
}

QTEST_GUILESS_MAIN(TestPageCommand)
#include "tst_pagecommand.moc"
