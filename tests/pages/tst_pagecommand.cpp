// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "pages/PageCommand.h"

#include <QTest>

Q_DECLARE_METATYPE(PageCommandKind)

class TestPageCommand : public QObject
{
    Q_OBJECT
private slots:
    void recognise_data();
    void recognise();
    void parameters_data();
    void parameters();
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

QTEST_GUILESS_MAIN(TestPageCommand)
#include "tst_pagecommand.moc"
