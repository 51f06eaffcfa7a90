// SPDX-License-Identifier: GPL-3.0-or-later
// The chart and its numbers taken out of the program: PNG, SVG, CSV and
// the clipboard, read back against the chart's own points.
#include "ChartFixture.h"
#include "ExportReadBack.h"
#include "NamedControl.h"
#include "charts/ChartValues.h"
#include "charts/TChartCanvas.h"
#include "charts/TChartTab.h"
#include "export/ExportDialogs.h"
#include "export/PictureExport.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace pt;
using namespace ChartRules;

// Exports charts from a real chart tab and reads the results back to compare them with the model's
// points or the canvas size. Each test starts with a new tab and a new temporary folder from init;
// chart() picks what is drawn and save() answers the file dialog through a hook, then runs the
// tab's own save. Failures are collected in m_errors by a hook set once for the run. The quoting
// rules are tested directly on TChartValues, without the tab.
class TestChartExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void csvRowsMatchThePoints_data();
    void csvRowsMatchThePoints();
    void clipboardHoldsTabSeparatedValues();
    void csvQuoting_data();
    void csvQuoting();
    void pictures();
    void failedWriteLeavesNothing();
    void contextMenu();

private:
    void chart(int property, int element);
    QString save(const QString &name);

    TElementDatabase m_db;
    // Members are destroyed in reverse order, so the tab goes before the database it was built
    // from.
    std::unique_ptr<TChartTab> m_tab;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_errors;
};

void TestChartExport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A fixed default locale keeps number formats the same on every machine; the clipboard test
    // changes it for a moment.
    QLocale::setDefault(QLocale::c());
    ErrorBox::SetTestHook([this](const QString &text) { m_errors.append(text); });
    m_db = ChartFixture();
}

void TestChartExport::init()
{
    m_errors.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_tab = std::make_unique<TChartTab>(m_db);
    m_tab->resize(639, 680);
    m_tab->RefreshElementNames();
    m_tab->SetupView();
    m_tab->show();
    // The tab must really be on screen before canvas sizes are read or a menu is opened.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestChartExport::cleanup()
{
    m_tab.reset();
    // The hook left by save() holds a path in this test's folder, so it must not outlive the test.
    TExportDialogs::SetSaveHook(nullptr);
}

void TestChartExport::chart(int property, int element)
{
    // The ionisation chart belongs to one element and is built directly; the other properties go
    // through the selection and its change handler, and element is ignored.
    if (property == PropIonisation) {
        m_tab->BuildIonisationGraph(element);
    } else {
        m_tab->SelectGraphProperty(property);
        m_tab->cbGraphSelectionChange();
    }
}

QString TestChartExport::save(const QString &name)
{
    const QString path = m_dir->filePath(name);
    // The hook ignores the suggested name and returns the path at once, so no dialog waits for a
    // user. The path comes back to the caller even when the write failed.
    TExportDialogs::SetSaveHook([path](const QString &) { return path; });
    m_tab->SaveChart();
    return path;
}

void TestChartExport::csvRowsMatchThePoints_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("ironRow");
    QTest::newRow("melting points") << int(PropMeltingPoint) << 0 << "Atomic number,Symbol,Name,Value,Unit"
                                    << "26,Fe,Iron,265,K";
    QTest::newRow("atomic weights") << int(PropAtomicWeight) << 0 << "Atomic number,Symbol,Name,Value,Unit"
                                    << "26,Fe,Iron,56,g/mol";
    // This chart has a sixth column, Transition, between the name and the value.
    QTest::newRow("ionisation of iron") << int(PropIonisation) << 26
                                        << "Atomic number,Symbol,Name,Transition,Value,Unit"
                                        << "26,Fe,Iron,->M1+,762,kJ/mol";
}

void TestChartExport::csvRowsMatchThePoints()
{
    QFETCH(int, property);
    QFETCH(int, element);
    QFETCH(QString, heading);
    QFETCH(QString, ironRow);
    chart(property, element);
    const QString csv = QString::fromUtf8(readback::bytes(save(QStringLiteral("values.csv"))));
    QVERIFY(csv.endsWith(QStringLiteral("\r\n")));
    QStringList rows = csv.split(QStringLiteral("\r\n"));
    // The text ends in a line break, so the split leaves one empty string at the end, which is not
    // a row.
    rows.removeLast();
    const QList<TChartPoint> &points = m_tab->Model().Points();
    QCOMPARE(rows.size(), points.size() + 1);
    QCOMPARE(rows[0], heading);
    QVERIFY2(rows.contains(ironRow), qPrintable(rows.join(u'\n')));
    for (int i = 0; i < points.size(); ++i) {
        // A plain split on commas works because no cell here needs quoting. The value is the last
        // cell but one in both layouts: index 3 of five columns, index 4 of six.
        const QStringList cells = rows[i + 1].split(u',');
        QCOMPARE(cells[0].toInt(), points[i].element);
        // Unknown values stay empty; known ones read back as plotted.
        if (points[i].known)
            QCOMPARE(cells[cells.size() - 2].toDouble(), points[i].value);
        else
            QVERIFY(cells[cells.size() - 2].isEmpty());
    }
    QVERIFY(m_errors.isEmpty());
}

void TestChartExport::clipboardHoldsTabSeparatedValues()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chart(PropIonisation, 26);
    m_tab->CopyValues();
    // Put back before the first check, since a failing QCOMPARE leaves the function at once and
    // would carry the German locale into later tests.
    QLocale::setDefault(QLocale::c());
    const QStringList rows = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), m_tab->Model().Points().size() + 1);
    QCOMPARE(rows[0], QStringLiteral("Atomic number\tSymbol\tName\tTransition\tValue\tUnit"));
    QCOMPARE(rows[1], QStringLiteral("26\tFe\tIron\t->M1+\t762\tkJ/mol"));
    // A spreadsheet in the user's language reads its own decimal sign and
    // no thousands separator.
    for (const QString &row : rows.mid(1))
        QVERIFY2(!row.split(u'\t')[4].contains(u'.'), qPrintable(row));
}

void TestChartExport::csvQuoting_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("tabs");
    QTest::newRow("plain") << QStringList{"1", "H", "Hydrogen"} << "1,H,Hydrogen\r\n" << "1\tH\tHydrogen\n";
    QTest::newRow("comma") << QStringList{"1,5", "x"} << "\"1,5\",x\r\n" << "1,5\tx\n";
    // Inner quotes are doubled and the cell is wrapped in quotes, so a "b" becomes "a ""b""". The
    // tab-separated form leaves quotes alone.
    QTest::newRow("quote") << QStringList{"a \"b\""} << "\"a \"\"b\"\"\"\r\n" << "a \"b\"\n";
    // In CSV a line break forces quotes but a tab does not. The tab-separated form has no quoting,
    // so both turn into spaces; otherwise they would split the cell or the row.
    QTest::newRow("tab and line break") << QStringList{"a\tb", "c\nd"} << "a\tb,\"c\nd\"\r\n" << "a b\tc d\n";
}

void TestChartExport::csvQuoting()
{
    QFETCH(QStringList, row);
    QFETCH(QString, csv);
    QFETCH(QString, tabs);
    QCOMPARE(TChartValues::Csv({row}), csv);
    QCOMPARE(TChartValues::TabSeparated({row}), tabs);
}

void TestChartExport::pictures()
{
    const QSize shown = m_tab->Canvas()->size();
    const QImage png(save(QStringLiteral("chart.png")));
    // The picture has twice the canvas size in each direction, four times the pixels.
    QCOMPARE(png.size(), shown * 2);
    const QByteArray svg = readback::bytes(save(QStringLiteral("chart.svg")));
    const QStringList size = readback::svgSize(svg);
    QCOMPARE(size.size(), 2);
    QVERIFY2(size[0].endsWith(QStringLiteral("mm")), qPrintable(size[0]));
    // One unit a logical pixel, at the screen's 96 to the inch.
    QVERIFY(qAbs(size[0].chopped(2).toDouble() - shown.width() * 25.4 / 96) < 0.5);
    // 96 pixels make 25.4 mm, so the tolerance of 0.5 mm is a little under two pixels.
    QVERIFY(qAbs(size[1].chopped(2).toDouble() - shown.height() * 25.4 / 96) < 0.5);
    QVERIFY2(readback::svgTexts(svg).contains(QStringLiteral("Melting Point (K)")), "the axis title stays text");
    QVERIFY(m_errors.isEmpty());
}

void TestChartExport::failedWriteLeavesNothing()
{
    // The folder "missing" does not exist, so the file cannot be opened. Each failed save must
    // report one error, and the empty folder shows that "missing" was not created either.
    save(QStringLiteral("missing/values.csv"));
    save(QStringLiteral("missing/chart.svg"));
    QCOMPARE(m_errors.size(), 2);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestChartExport::contextMenu()
{
    QStringList shown;
    // Queued before the menu is asked for, because an open menu may run its own event loop and not
    // return until it is closed. The timer then fires inside that loop, or in processEvents below
    // if the call returns at once.
    QTimer::singleShot(0, this, [&shown] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *a : menu->actions())
                shown.append(a->objectName());
            menu->close();
        }
    });
    emit m_tab->Canvas()->customContextMenuRequested(QPoint(100, 100));
    QCoreApplication::processEvents();
    // Entries without an object name, such as separators, add empty strings; they are dropped
    // before the order is compared.
    shown.removeAll(QString());
    QCOMPARE(shown, (QStringList{"actionSaveChart", "actionPrintChart", "actionCopyValues"}));
}

QTEST_MAIN(TestChartExport)
#include "tst_chart_export.moc"
