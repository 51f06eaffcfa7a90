// SPDX-License-Identifier: GPL-3.0-or-later
// "graph:" and "ion:" links of a page driving the chart tab of the real
// main window, on the small fixture data folder.
#include "FixtureTree.h"
#include "app/TfrmMain.h"
#include "charts/TChartTab.h"
#include "pages/TPageView.h"
#include "widgets/ErrorBox.h"

#include <QComboBox>
#include <QDirIterator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

// Clicks links in a page of a real main window and checks what they do to the chart tab.
// initTestCase copies the fixture folder and hooks the error boxes, so a message lands in m_boxes
// instead of on the screen. Each data row then gets its own window, sends one link through the
// page view and compares the open tab, both combo boxes, the number of points and the errors. The
// rows also show how far a faulty link gets before it stops.
class TestChartCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void commands_data();
    void commands();

private:
    QTemporaryDir m_program;
    QTemporaryDir m_config;
    TMainServices m_services;
    QStringList m_boxes;
};

void TestChartCommands::initTestCase()
{
    QVERIFY(pt::testing::CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), m_program.path()));
    m_services.settingsPath = m_config.filePath(QStringLiteral("zorv.ini"));
    // The hook captures this, so it must be taken out again before the object goes.
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
}

void TestChartCommands::cleanupTestCase()
{
    ErrorBox::SetTestHook(nullptr);
}

void TestChartCommands::commands_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("error");
    // The start-up chart has 103 points; the fixture knows elements 1, 3, 26.
    QTest::newRow("graph:03,01") << "graph:03,01" << 1 << 3 << 1 << 29 << "";
    QTest::newRow("graph:03/11, empty list") << "graph:03/11" << 1 << 3 << 11 << 0 << "";
    QTest::newRow("graph:03 stops on the missing field")
        << "graph:03" << 1 << 3 << 0 << 103 << "'' is not a valid integer value.";
    // Two characters are read as the property, so "3," is what fails to convert. That happens
    // before anything changes: tab 2 stays open with the 103 points.
    QTest::newRow("graph:3,1 fails at once")
        << "graph:3,1" << 2 << 0 << 0 << 103 << "'3,' is not a valid integer value.";
    // The property is applied before the range is read, so a bad range leaves property 3 selected
    // over the old points.
    QTest::newRow("graph:03,xx") << "graph:03,xx" << 1 << 3 << 0 << 103 << "'xx' is not a valid integer value.";
    // An index past the list ends as -1, no selection, with an empty chart and no error.
    QTest::newRow("property beyond the list") << "graph:15,01" << 1 << -1 << 1 << 0 << "";
    QTest::newRow("range beyond the list") << "graph:02,99" << 1 << 2 << -1 << 0 << "";
    QTest::newRow("graph:07 draws ionisation") << "graph:07,00" << 1 << 7 << 0 << 1 << "";
    QTest::newRow("ion:3") << "ion:3" << 1 << 0 << 0 << 3 << "";
    QTest::newRow("ion:26, nothing on record") << "ion:26" << 1 << 0 << 0 << 0 << "";
    QTest::newRow("ion:0 draws nothing") << "ion:0" << 1 << 0 << 0 << 103 << "";
    QTest::newRow("ion:500 draws nothing") << "ion:500" << 1 << 0 << 0 << 103 << "";
    QTest::newRow("ion:x") << "ion:x" << 2 << 0 << 0 << 103 << "'x' is not a valid integer value.";
}

void TestChartCommands::commands()
{
    QFETCH(QString, url);
    QFETCH(int, tab);
    QFETCH(int, property);
    QFETCH(int, range);
    QFETCH(int, points);
    QFETCH(QString, error);
    m_boxes.clear();
    TfrmMain w(m_program.path() + QLatin1Char('/'), m_services);
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    auto *view = w.findChild<TPageView *>(QStringLiteral("wbMain"));
    auto *chart = w.findChild<TChartTab *>(QStringLiteral("tsGraph"));
    // Starting on tab 2 makes a switch to tab 1 visible, and shows when a failed link has not
    // switched.
    pages->setCurrentIndex(2);
    const QString start = view->currentUrl();

    emit view->anchorClicked(QUrl(url));
    QCOMPARE(pages->currentIndex(), tab);
    QCOMPARE(chart->findChild<QComboBox *>(QStringLiteral("cbGraphSelection"))->currentIndex(), property);
    QCOMPARE(chart->findChild<QComboBox *>(QStringLiteral("cbGraphRange"))->currentIndex(), range);
    QCOMPARE(chart->Model().Points().size(), points);
    QCOMPARE(m_boxes, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(view->currentUrl(), start); // the page stays
}

QTEST_MAIN(TestChartCommands)
#include "tst_chart_commands.moc"
