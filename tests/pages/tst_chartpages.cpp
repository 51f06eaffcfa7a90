// SPDX-License-Identifier: GPL-3.0-or-later
// The Molar Mass and Nuclides pages of the more-charts panel: typing a
// formula, walking the chart by keyboard as a screen reader hears it, and
// both page commands through the main window's dispatcher.
#include "NamedControl.h"
#include "app/TfrmMain.h"
#include "model/DataPaths.h"
#include "model/ElementDatabase.h"
#include "morecharts/TMolarMassPage.h"
#include "morecharts/TNuclideChart.h"
#include "morecharts/TNuclidePage.h"
#include "pages/TPageView.h"
#include "widgets/ErrorBox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace pt;

namespace {

const QByteArray Isotopes = "Z\tmass_number\tabundance_percent\thalf_life\tstable\texact_mass_u\tspin\tdecay_modes\n"
                            "19\t39\t93.2581\t\t1\t38.9637\t\t\n"
                            "19\t40\t0.0117\t1.248e9 y\t0\t39.964\t\tβ− 89.28; EC 10.72\n"
                            "26\t54\t5.845\t\t1\t53.9396\t\t\n"
                            "26\t56\t91.754\t\t1\t55.9349\t\t\n"
                            "26\t60\t\t2.62e6 y\t0\t59.934\t\tβ− 100\n"
                            "27\t59\t100\t\t1\t58.9332\t\t\n";

TElementDatabase database()
{
    TElementDatabase db;
    const std::tuple<int, double, const char *> rows[] = {
        {1, 1.00794, "Hydrogen"}, {8, 15.9994, "Oxygen"}, {19, 39.0983, "Potassium"},
        {20, 40.078, "Calcium"},  {26, 55.845, "Iron"},   {27, 58.933195, "Cobalt"}};
    for (auto [z, weight, name] : rows) {
        db.AtomicWeight[static_cast<std::size_t>(z)] = weight;
        db.ElementNames[static_cast<std::size_t>(z)] = QString::fromLatin1(name);
    }
    return db;
}

} // namespace

class TestChartPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void molarMassAsTyped();
    void nuclideKeyboardWalk();
    void pageCommands();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_boxes;
};

void TestChartPages::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QAccessible::setActive(true);
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
    m_folder = std::make_unique<QTemporaryDir>();
    QDir(m_folder->path()).mkpath(QStringLiteral("data/system"));
    QFile file(m_folder->filePath(QStringLiteral("data/system/isotopes.tsv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Isotopes);
}

void TestChartPages::cleanupTestCase() { ErrorBox::SetTestHook(nullptr); }

// The result follows every keystroke; an element row opens its page; a
// fault is named at its place and clears the result.
void TestChartPages::molarMassAsTyped()
{
    const TElementDatabase db = database();
    TMolarMassPage page(db);
    page.SetDataFolder(m_folder->path() + QLatin1Char('/'));
    page.resize(900, 600);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *box = namedControl<QLineEdit>(&page, "eFormula");
    auto *total = namedControl<QLabel>(&page, "lMolarMass");
    auto *table = namedControl<QTableWidget>(&page, "tvComposition");
    auto *message = namedControl<QLabel>(&page, "lMessage");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Ca(OH)"));
    QCOMPARE(total->text(), QStringLiteral("57.085 g/mol"));
    QTest::keyClicks(box, QStringLiteral("2"));
    QCOMPARE(total->text(), QStringLiteral("74.093 g/mol"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Calcium (Ca)"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("2"));

    QSignalSpy links(&page, &TExtraChartsPage::commandLink);
    const QRect cell = table->visualItemRect(table->item(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(links.size(), 1);
    QCOMPARE(links[0][0].toString(), DataPath(page.DataFolder(), QStringLiteral("data\\elements\\20.htm")));
    table->setFocus();
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(links.size(), 2);
    QVERIFY(links[1][0].toString().endsWith(QStringLiteral("elements/1.htm")));

    box->clear();
    QTest::keyClicks(box, QStringLiteral("H2Xx"));
    QCOMPARE(message->accessibleName(), QStringLiteral("Xx is not an element (at 3)"));
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Xx is not an element (at 3)"));
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!total->text().contains(QStringLiteral("g/mol")));

    // An isotope's mass comes from the data folder's isotope table.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("[56Fe]O"));
    QCOMPARE(total->text(), QStringLiteral("71.934 g/mol"));
}

// Arrow keys walk from nuclide to nuclide; each focus cell is read out
// whole; Enter opens the isotopes of its element; hiding lets go of all.
void TestChartPages::nuclideKeyboardWalk()
{
    const TElementDatabase db = database();
    TNuclidePage page(db);
    page.SetDataFolder(m_folder->path() + QLatin1Char('/'));
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    TNuclideChart *chart = page.Chart();
    QVERIFY(chart->Table());
    page.ShowElement(26);
    chart->setFocus();
    QVERIFY(chart->hasFocus());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(iface);
    auto heard = [&] { return iface->child(0) ? iface->child(0)->text(QAccessible::Name) : QString(); };
    QCOMPARE(heard(), QStringLiteral("Iron 56, stable, 91.75 %"));
    QCOMPARE(iface->focusChild(), iface->child(0));

    const std::pair<Qt::Key, QString> walk[] = {
        {Qt::Key_Right, QStringLiteral("Iron 60, half-life 2.62 × 10⁶ y, β− 100 %")},
        {Qt::Key_Right, QStringLiteral("Iron 60, half-life 2.62 × 10⁶ y, β− 100 %")}, // end of the row
        {Qt::Key_Home, QStringLiteral("Iron 54, stable, 5.845 %")},
        {Qt::Key_Up, QStringLiteral("Cobalt 59, stable, 100 %")},
        {Qt::Key_Down, QStringLiteral("Iron 56, stable, 91.75 %")},
        {Qt::Key_Down, QStringLiteral("Potassium 40, half-life 1.248 × 10⁹ y, β− 89.28 %; EC 10.72 %, 0.0117 %")},
    };
    for (const auto &[key, text] : walk) {
        QTest::keyClick(chart, key);
        QCOMPARE(heard(), text);
    }
    QSignalSpy links(&page, &TExtraChartsPage::commandLink);
    QTest::keyClick(chart, Qt::Key_Return);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links[0][0].toString(), DataPath(page.DataFolder(), QStringLiteral("data\\isotope\\19.htm")) + "#a40");

    // A click on a cell opens its element's isotopes too.
    const TNuclide &cobalt = chart->Table()->All()[chart->Table()->Find(27, 59)];
    const QPoint at = chart->View().CellRect(cobalt.neutrons(), cobalt.z).center().toPoint();
    QTest::mouseClick(chart, Qt::LeftButton, {}, at);
    QCOMPARE(links.size(), 2);
    QVERIFY(links[1][0].toString().endsWith(QStringLiteral("isotope/27.htm#a59")));

    page.hide();
    QVERIFY(!chart->Table());
}

// "mass:" and "nuclide:" links open the panel on their page.
void TestChartPages::pageCommands()
{
    auto program = std::make_unique<QTemporaryDir>();
    QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), program->filePath(QStringLiteral("data")));
    auto config = std::make_unique<QTemporaryDir>();
    TMainServices services;
    services.settingsPath = config->filePath(QStringLiteral("zorv.ini"));
    TfrmMain w(program->path() + QLatin1Char('/'), services);
    w.show();
    auto *wbMain = namedControl<TPageView>(&w, "wbMain");
    auto *panel = namedControl<QWidget>(&w, "pExtraCharts");
    auto *tabs = namedControl<QTabWidget>(&w, "pcExtraCharts");
    const QString page = wbMain->currentUrl();

    wbMain->Navigate(QStringLiteral("mass:CuSO4%C2%B75H2O"));
    QVERIFY(panel->isVisible());
    auto *mass = namedControl<TMolarMassPage>(&w, "tsMolarMass");
    QCOMPARE(tabs->currentWidget(), mass);
    QCOMPARE(mass->Formula(), QStringLiteral("CuSO4·5H2O"));
    QVERIFY(mass->Result().total > 249.68 && mass->Result().total < 249.69);
    QCOMPARE(wbMain->currentUrl(), page);

    wbMain->Navigate(QStringLiteral("nuclide:26"));
    auto *nuclides = namedControl<TNuclidePage>(&w, "tsNuclides");
    QCOMPARE(tabs->currentWidget(), nuclides);
    QVERIFY(nuclides->Chart()->Table());
    QVERIFY(nuclides->Chart()->Describe(nuclides->Chart()->FocusNuclide()).startsWith(QStringLiteral("Iron 56, stable")));

    // An element link of the molar-mass page opens the page in the main view.
    namedControl<QLineEdit>(&w, "eFormula")->clear();
    wbMain->Navigate(QStringLiteral("mass:Fe"));
    auto *table = namedControl<QTableWidget>(&w, "tvComposition");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    QVERIFY(!panel->isVisible());
    QVERIFY(wbMain->currentUrl().endsWith(QStringLiteral("elements/26.htm")));
    QVERIFY(m_boxes.isEmpty());
}

QTEST_MAIN(TestChartPages)
#include "tst_chartpages.moc"
