// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up, language switching and settings, driven
// in-process on a small fixture data folder.
#include "FixtureTree.h"
#include "NamedControl.h"
#include "TestProgram.h"
#include "i18n/Languages.h"
#include "app/WindowPlacement.h"
#include "model/ElementDatabase.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"
#include "widgets/TViewTab.h"
#include "about/TfrmAbout.h"
#include "about/TfrmCheckVersion.h"
#include "about/UpdateServer.h"
#include "app/TfrmMain.h"
#include "model/RunError.h"
#include "pages/TPageView.h"
#include "shells/TShellTab.h"
#include "table/TTableSurface.h"
#include "table/TTableTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace pt;
using pt::testing::CopyTree;
using pt::testing::TTestProgram;

namespace {

// Drives the main window in-process and checks what it shows, saves and reports. Before each test
// init makes fresh program, settings and user-data folders, so tests can change or delete files
// without affecting each other. Input arrives as clicks, keys or signals emitted on the page views
// as if a link had been followed, and results are read from controls found by object name. Error
// texts go to m_boxes through a hook instead of opening modal boxes. main chooses an offscreen
// platform with a known screen size before the application object exists.
template <typename T> T *control(const QWidget &w, const char *name) { return namedControl<T>(&w, name); }
QTabWidget *pcMain(const QWidget &w) { return control<QTabWidget>(w, "pcMain"); }
TPageView *wbMain(const QWidget &w) { return control<TPageView>(w, "wbMain"); }
TPageView *wbTable(const QWidget &w) { return control<TPageView>(w, "wbTable"); }
TTableTab *tableTab(const QWidget &w) { return control<TTableTab>(w, "tsMain"); }

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsOnItsDataFolder();
    void missingDataFolderStillOpens();
    void customIni_data();
    void customIni();
    void customIniWithoutDataFolder();
    void languageSwitch();
    void namesFollowTheLanguage();
    void outOfRangeLanguageShowsEnglish();
    void settingsSurviveRestart();
    void historyKeptAcrossRuns();
    void unwritableHistoryStillCloses();
    void readOnlyInstallKeepsHistory();
    void widthLimits();
    void pageCommandsDriveTheTable();
    void pageCommandsDriveTheAtomViews();
    void documentsTab();
    void checkCommandAndAboutButton();
    void servicesLiveWithTheWindow();
    void editedGeometryStaysSane_data();
    void editedGeometryStaysSane();
    void positionRoundTrip();
    void unwritableSettingsAreReported();
    void everyLabelIsPlainText();
    void failedSetupKeepsTheFiles();
    void energyLevelsReadWhileShown();
    void damagedEnergyLevelsStopSetup();
    void commandsFromTheTablePage();
    void dataFolderNamedLikeACommand();
    void historyStepsAskFirst();
    void helpPages_data();
    void helpPages();
    void f1OpensTheHelpOfTheTabInFront_data();
    void f1OpensTheHelpOfTheTabInFront();
    void pageCommandTable_data();
    void pageCommandTable();
    void ordinaryPagesPass();
    void helpWithoutADesktopBrowser();
    void elementPageFromTheCommandLine();
    void elementNamesOfEveryLanguage_data();
    void elementNamesOfEveryLanguage();
    void firstStartSpeaksTheDesktopsLanguage();
    void languageAndHelpWithThePanelOpen();
    void popupMenusInTheAccessibilityTree();

private:
    // The trailing separator matters, because file names are appended to this folder as they are.
    QString programFolder() const { return m_program->path() + QLatin1Char('/'); }
    // Held by pointer so that init can replace it, which deletes the previous test's folder along
    // with whatever was changed in it.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_config;
    // This outlives a single test, so init sets the settings path again each time. One test points
    // it at a place that cannot be written.
    TMainServices m_services;
    std::unique_ptr<QTemporaryDir> m_userData;
    QStringList m_boxes;
};

void TestMainWindow::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
    // Tests overwrite and delete these files, so they work on a copy of the fixture.
    CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), m_program->path());
    m_services.settingsPath = m_config->filePath(QStringLiteral("zorv.ini"));
    m_userData = std::make_unique<QTemporaryDir>();
    // The search history falls back to the per-user data folder when the program's own cannot be
    // written. This keeps that fallback inside the test's temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData->path()));
    m_boxes.clear();
    // Messages are collected here and not shown, since a modal box would wait for a click that
    // never comes.
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
}

void TestMainWindow::cleanup()
{
    // The hook captures this object and must not stay installed once the test is over.
    ErrorBox::SetTestHook(nullptr);
    qunsetenv("XDG_DATA_HOME");
}

void TestMainWindow::startsOnItsDataFolder()
{
    TfrmMain w(programFolder(), m_services);
    QCOMPARE(m_boxes, QStringList());
    // Zero means that every set-up step ran through; any other value is the step that failed.
    QCOMPARE(w.FailedSetupStep(), 0);
    QCOMPARE(w.DataFolder(), programFolder());
    QCOMPARE(w.windowTitle(), QStringLiteral("Quenlor Periodic Table - January 20 2007 / v2.9"));
    QCOMPARE(w.Database().AtomicWeight[26], 55.845);
    // Elements count from 1 and ionisation stages from 0, so [3][2] is the third ionisation energy
    // of lithium.
    QCOMPARE(w.Database().IonisationEnergies[3][2], 11815);
    QCOMPARE(w.Database().ElementNames[1], QStringLiteral("Hydrogen"));
    // The count includes the hidden Media tab, so the tab numbers used in these tests are the same
    // with or without a media folder.
    QCOMPARE(pcMain(w)->count(), 7);
    QCOMPARE(pcMain(w)->tabText(0), QStringLiteral("Periodic Table"));
    QCOMPARE(pcMain(w)->tabText(5), QStringLiteral("Media"));
    QCOMPARE(pcMain(w)->tabText(6), QStringLiteral("Docs"));
    QVERIFY(!pcMain(w)->isTabVisible(5)); // no media folder
    QCOMPARE(pcMain(w)->currentIndex(), 0);
    QVERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("data/idx_main.htm")));
    QVERIFY(wbMain(w)->toPlainText().contains(QStringLiteral("Start page")));
    QVERIFY(wbTable(w)->currentUrl().isEmpty()); // laid out when the overlay first shows
    control<QPushButton>(w, "BitBtn1")->click();
    QVERIFY(wbTable(w)->toPlainText().contains(QStringLiteral("Table page")));
    QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cbDocTitle"))->itemText(1), QStringLiteral("How to read the table"));
    // The lookup goes from the short title of a glossary entry to its full one.
    QCOMPARE(TitleFromSmallTitle(w.Titles().GlossaryTitles, QStringLiteral("Acid")), QStringLiteral("Acids and bases"));
    QCOMPARE(w.size(), QSize(TfrmMain::DesignWidth, TfrmMain::DesignHeight));
}

void TestMainWindow::missingDataFolderStillOpens()
{
    QDir(m_program->filePath(QStringLiteral("data"))).removeRecursively();
    TfrmMain w(programFolder(), m_services);
    // One box and not one per missing file: set-up stops at the first failure.
    QCOMPARE(m_boxes, QStringList{QStringLiteral("File not found.")});
    QCOMPARE(w.FailedSetupStep(), 15);
    // Set-up failed before any data was read, so the database still holds its empty defaults.
    QCOMPARE(w.Database().ElementNames[1], QString());
    QCOMPARE(w.Database().AtomicWeight[26], 0.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(wbMain(w)->currentUrl().isEmpty()); // start pages never reached
}

void TestMainWindow::customIni_data()
{
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("with separator") << true;
    QTest::newRow("without separator") << false;
}

void TestMainWindow::customIni()
{
    QFETCH(bool, trailingSeparator);
    QTemporaryDir elsewhere;
    CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), elsewhere.path());
    // With the program's own data gone, a successful start can only come from the folder named in
    // custom.ini.
    QDir(m_program->filePath(QStringLiteral("data"))).removeRecursively();
    // The data folder is used as a plain prefix. Without the separator, "/tmp/abc" followed by
    // "data/" becomes "/tmp/abcdata/", which does not exist, so set-up fails at step 15.
    const QString folder = elsewhere.path() + (trailingSeparator ? QStringLiteral("/") : QString());
    QFile ini(m_program->filePath(QStringLiteral("custom.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\ndatafolder=" + folder.toLocal8Bit() + "\r\n");
    ini.close();
    TfrmMain w(programFolder(), m_services);
    // The folder is kept exactly as the file gives it, with no separator added.
    QCOMPARE(w.DataFolder(), folder);
    if (trailingSeparator) {
        QCOMPARE(w.FailedSetupStep(), 0);
        QCOMPARE(w.Database().AtomicWeight[26], 55.845);
    } else {
        QCOMPARE(m_boxes, QStringList{QStringLiteral("File not found.")});
        QCOMPARE(w.FailedSetupStep(), 15);
    }
}

void TestMainWindow::customIniWithoutDataFolder()
{
    QFile ini(m_program->filePath(QStringLiteral("custom.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nupdatehost=127.0.0.1:9\r\ndatafolder=\r\n");
    ini.close();
    TfrmMain w(programFolder(), m_services);
    // An empty entry counts as no entry, and the program's own folder is used.
    QCOMPARE(w.DataFolder(), programFolder());
    QCOMPARE(w.FailedSetupStep(), 0);
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::languageSwitch()
{
    TfrmMain w(programFolder(), m_services);
    auto *shells = w.findChild<QListWidget *>(QStringLiteral("lbElectronShell"));
    auto *language = w.findChild<QToolButton *>(QStringLiteral("sbLanguage"));
    // The list has one row per element in atomic order, so row 0 is hydrogen and row n - 1 is
    // element n.
    QCOMPARE(shells->count(), 118);
    QCOMPARE(shells->item(0)->text(), QStringLiteral("Hydrogen"));
    QCOMPARE(tableTab(w)->TileHint(1), QStringLiteral("Hydrogen"));

    // Names, lists, tile hints, tab captions and menu texts all have to change in this one call,
    // and the lists must keep their length.
    w.LoadLanguageDetails(3);
    QCOMPARE(w.Database().ElementNames[1], QStringLiteral("Wasserstoff"));
    QCOMPARE(shells->count(), 118);
    QCOMPARE(shells->item(0)->text(), QStringLiteral("Wasserstoff"));
    QCOMPARE(tableTab(w)->TileHint(1), QStringLiteral("Wasserstoff"));
    QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("lbAtomicRadiusB"))->item(2)->text(), QStringLiteral("Lithium"));
    QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cmMIBE"))->count(), 96);
    QCOMPARE(pcMain(w)->tabText(0), QStringLiteral("Periodensystem"));
    QCOMPARE(pcMain(w)->tabText(2), QStringLiteral("Suche"));
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("miBH"))->text(), QStringLiteral("nach Wärmekapazität"));
    QCOMPARE(language->text(), QStringLiteral("Deutsch"));
    QCOMPARE(w.LanguageTag(), 3);

    // Dutch has no files in the fixture: warned (in Dutch, as the program's
    // own texts now are), names and captions stay.
    w.LoadLanguageDetails(1);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("Taalbestand niet gevonden!")});
    QCOMPARE(w.Database().ElementNames[1], QStringLiteral("Wasserstoff"));
    QCOMPARE(shells->item(0)->text(), QStringLiteral("Wasserstoff"));
    QCOMPARE(tableTab(w)->TileHint(1), QStringLiteral("Wasserstoff"));
    QCOMPARE(pcMain(w)->tabText(0), QStringLiteral("Periodensystem"));
    // The button follows the chosen language even though the names and captions are still German.
    QCOMPARE(language->text(), QStringLiteral("Nederlands"));

    // A names file that exists but cannot be read: an I/O error, and the
    // names stay as they were.
    QVERIFY(QDir(m_program->path()).mkpath(QStringLiteral("data/language/language_fr.txt")));
    // The call is made directly here, so the exception reaches the test. A missing file only gives
    // a warning, while one that cannot be read throws.
    QVERIFY_THROWS_EXCEPTION(IoError, w.LoadLanguageDetails(2));
    QCOMPARE(w.Database().ElementNames[1], QStringLiteral("Wasserstoff"));
    QCOMPARE(shells->item(0)->text(), QStringLiteral("Wasserstoff"));
}

// Every name on the screen takes the new language at once: the radius
// captions, the shell title and the name box of the table.
void TestMainWindow::namesFollowTheLanguage()
{
    TfrmMain w(programFolder());
    // The two commands put hydrogen into the radius caption and the shell title, and the focus
    // tile below puts it into the table's name box. All three then have a name to translate.
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("atomicradius:1")));
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("electron:1")));
    auto *surface = control<TTableSurface>(w, "tableSurface");
    surface->SetFocusTile(1);
    // The texts are read from the controls on each call, so the same lambda serves before and
    // after a switch.
    const auto names = [&w] {
        // The radius caption has the radius after the name, as in "... (140 pm)", so only its
        // first word is compared.
        return QStringList{control<QLabel>(w, "lAtomicRadiusA")->text().section(QLatin1Char(' '), 0, 0),
                           control<QLabel>(w, "lElectronShellName")->text(), tableTab(w)->ElementNameCaption()};
    };
    QCOMPARE(names(), (QStringList{"Hydrogen", "Hydrogen (H)", "Hydrogen (H)"}));
    w.LoadLanguageDetails(3);
    QCOMPARE(names(), (QStringList{"Wasserstoff", "Wasserstoff (H)", "Wasserstoff (H)"}));
    // Switching back shows that the English names are read again and not lost after the first
    // change.
    w.LoadLanguageDetails(0);
    QCOMPARE(names(), (QStringList{"Hydrogen", "Hydrogen (H)", "Hydrogen (H)"}));
}

void TestMainWindow::outOfRangeLanguageShowsEnglish()
{
    QFile ini(m_config->filePath(QStringLiteral("zorv.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nLanguage=42\r\n");
    ini.close();
    TfrmMain w(programFolder(), m_services);
    QCOMPARE(m_boxes, QStringList());
    // The number is kept as it was read and only the display falls back to English.
    QCOMPARE(w.LanguageTag(), 42);
    QCOMPARE(w.findChild<QToolButton *>(QStringLiteral("sbLanguage"))->text(), QStringLiteral("English"));
    QCOMPARE(w.Database().ElementNames[2], QStringLiteral("Helium"));
}

void TestMainWindow::settingsSurviveRestart()
{
    {
        // The first window sits in a scope of its own, so it is closed and destroyed before the
        // second one reads the settings.
        TfrmMain w(programFolder(), m_services);
        // 1200 is wider than the design width and fits the 1920-pixel test screen, so no limit
        // changes it on the way out or back in.
        w.resize(1200, w.height());
        w.LoadLanguageDetails(3);
        // Closing is what writes the settings, so this has to succeed before the second window
        // starts.
        QVERIFY(w.close());
    }
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("zorv.ini"))));
    TfrmMain again(programFolder(), m_services);
    QCOMPARE(again.width(), 1200);
    QCOMPARE(again.LanguageTag(), 3);
    QCOMPARE(again.Database().ElementNames[1], QStringLiteral("Wasserstoff"));
}

void TestMainWindow::historyKeptAcrossRuns()
{
    const QString path = m_program->filePath(QStringLiteral("data/system/searchhistory.dat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The blank line in the middle is an entry of its own: the three lines load as "iron", an
    // empty text and "noble gas".
    f.write("iron\r\n\r\nnoble gas\r\n");
    f.close();
    {
        TfrmMain w(programFolder(), m_services);
        QCOMPARE(w.SearchHistoryEntries(), (QStringList{"iron", "", "noble gas"}));
        QVERIFY(w.close());
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Comparing bytes also covers the line endings and the blank line, which a comparison of the
    // entries could miss.
    QCOMPARE(f.readAll(), QByteArray("iron\r\n\r\nnoble gas\r\n"));
}

void TestMainWindow::unwritableHistoryStillCloses()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // With the folder gone, the history cannot be written to its usual place.
    QDir(m_program->filePath(QStringLiteral("data/system"))).removeRecursively();
    // Nor can the per-user data folder be made: a file stands in its way.
    QFile block(m_userData->filePath(QStringLiteral("quenlor-periodic-table")));
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    // Closing must succeed although the history is lost; otherwise the user could not leave the
    // program.
    QVERIFY(w.close());
    // Two places were tried for the history, but the user is told only once.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(!w.isVisible());
    // zorv.ini was still written first.
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("zorv.ini"))));
}

void TestMainWindow::readOnlyInstallKeepsHistory()
{
    // The history's folder cannot hold a file (as in an installed copy):
    // closing goes quietly and the next start finds the history again.
    const QString system = m_program->filePath(QStringLiteral("data/system"));
    const QString userFile = m_userData->filePath(QStringLiteral("quenlor-periodic-table/searchhistory.dat"));
    {
        TfrmMain w(programFolder(), m_services);
        // The entries of the search box are the history that gets saved on closing.
        w.findChild<QComboBox *>(QStringLiteral("eSearchQuery"))
            ->addItems({QStringLiteral("iron"), QStringLiteral("noble gas")});
        // The folder is replaced by a plain file of the same name, so it can neither be written to
        // nor created again.
        QDir(system).removeRecursively();
        QFile block(system);
        QVERIFY(block.open(QIODevice::WriteOnly));
        QVERIFY(w.close());
    }
    QCOMPARE(m_boxes, QStringList());
    QVERIFY(QFileInfo(userFile).isFile());
    // The blocking file has to go before the folder can be copied back to that path.
    QFile::remove(system);
    CopyTree(QStringLiteral(PT_FIXTURES "/datafolder/data/system"), system);
    TfrmMain again(programFolder(), m_services);
    // The folder is usable again by now, yet the entries come from the per-user file written by
    // the first window.
    QCOMPARE(again.SearchHistoryEntries(), (QStringList{"iron", "noble gas"}));
}

void TestMainWindow::widthLimits()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Both sizes are below the design size, so the window must come back to its minimum.
    w.resize(800, 500);
    // A short wait lets the event loop deliver the resize before the size is read.
    QTest::qWait(20);
    QCOMPARE(w.size(), QSize(TfrmMain::DesignWidth, TfrmMain::DesignHeight));
    w.resize(1300, 900);
    QTest::qWait(20);
    // The width may grow but the height is fixed, so 900 is cut back to the design height.
    QCOMPARE(w.size(), QSize(1300, TfrmMain::DesignHeight));
    QCOMPARE(pcMain(w)->width(), TfrmMain::PageControlWidth);
    // The page control keeps its width, so extra width goes to the page view.
    QCOMPARE(wbMain(w)->width(), 1300 - TfrmMain::PageControlWidth);
}


void TestMainWindow::pageCommandsDriveTheTable()
{
    TfrmMain w(programFolder(), m_services);
    const QString start = wbMain(w)->currentUrl();
    // Starting on another tab makes the jump to the table visible.
    pcMain(w)->setCurrentIndex(2);
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("temp:7000")));
    QCOMPARE(pcMain(w)->currentIndex(), 0);
    // A value above the range is held at its upper end: 7000 becomes 6000.
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lTemp"))->text(), QStringLiteral("6000 K"));
    QCOMPARE(wbMain(w)->currentUrl(), start); // the page stays

    // The leading zero is accepted, and "05" selects mode 5.
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("dm:05")));
    QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cbDisplayMode"))->currentIndex(), 5);

    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("electron:26")));
    QCOMPARE(pcMain(w)->currentIndex(), 4);
    // Commands carry atomic numbers and list rows count from zero, so 26 is row 25.
    QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("lbElectronShell"))->currentRow(), 25);

    // A bad number is reported and the page still stays.
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("graph:3,1")));
    QCOMPARE(m_boxes, QStringList{QStringLiteral("'3,' is not a valid integer value.")});
    QCOMPARE(wbMain(w)->currentUrl(), start);

    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("flash:119")));
    // The number out of range is tried first, because after a valid flash the timer would be
    // running anyway.
    QVERIFY(!tableTab(w)->FlashTimerActive());
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("flash:26")));
    QVERIFY(tableTab(w)->FlashTimerActive());
}

void TestMainWindow::servicesLiveWithTheWindow()
{
    // The window's own hooks and update server take over while it lives,
    // and the hooks installed before come back when it goes.
    QStringList ownBoxes;
    QList<QUrl> opened;
    // A copy, so that the window's own hooks do not end up in the services the other tests use.
    TMainServices services = m_services;
    services.errorBox = [&ownBoxes](const QString &text) { ownBoxes.append(text); };
    services.desktopOpen = [&opened](const QUrl &url) { opened.append(url); };
    // The blanks around the host must be gone from the dialog's request, which is checked below.
    services.updateHost = QStringLiteral(" 127.0.0.1:1 ");
    {
        TfrmMain w(programFolder(), services);
        // A missing language file is an easy way to make the window report something through its
        // own hook.
        w.LoadLanguageDetails(1); // no Dutch files in the fixture
        QCOMPARE(ownBoxes, QStringList{QStringLiteral("Taalbestand niet gevonden!")});
        QTest::mouseClick(control<QPushButton>(w, "bHelp"), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("check:")));
        const QList<TfrmCheckVersion *> dialogs = w.findChildren<TfrmCheckVersion *>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->Request().host, QStringLiteral("127.0.0.1:1"));
        dialogs.first()->close();
    }
    // While the window lived, the outer hook received nothing.
    QCOMPARE(m_boxes, QStringList());
    // The window is gone by now, so this message must reach the hook that init installed.
    ErrorBox::ShowWarning(QStringLiteral("after"));
    QCOMPARE(m_boxes, QStringList{QStringLiteral("after")});
    QCOMPARE(ownBoxes.size(), 1);
}

void TestMainWindow::checkCommandAndAboutButton()
{
    // custom.ini names the update server: here a closed port on this machine.
    QFile ini(m_program->filePath(QStringLiteral("custom.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\ndatafolder=" + programFolder().toLocal8Bit() + "\r\nupdatehost=127.0.0.1:1\r\n");
    ini.close();
    TfrmMain w(programFolder(), m_services);
    const QString start = wbMain(w)->currentUrl();
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("check:")));
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("check:anything")));
    const QList<TfrmCheckVersion *> dialogs = w.findChildren<TfrmCheckVersion *>();
    // Each command opens a dialog of its own, and whatever follows the colon makes no difference.
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(wbMain(w)->currentUrl(), start);
    // The guarded pointer turns null when the dialog is deleted, which is how the test sees that
    // closing also destroys it.
    QPointer<TfrmCheckVersion> first = dialogs.first();
    QCOMPARE(namedControl<QLabel>(first, "lIVVersion")->text(), QStringLiteral("v2.9"));
    QCOMPARE(namedControl<QLabel>(first, "lIVDate")->text(), QStringLiteral("January 20 2007"));
    QCOMPARE(first->Request().fileName, QStringLiteral("pt.dat"));
    // The connection attempt ends some time later in the event loop, so the text is polled for.
    QTRY_COMPARE(namedControl<QLabel>(first, "lWhat")->text(), QStringLiteral("Unable to connect to 127.0.0.1:1!"));
    first->close();
    // The dialog is deleted after close has returned, so this waits as well.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(w.findChildren<TfrmCheckVersion *>().size(), 1);

    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("bAbout")), Qt::LeftButton);
    auto *about = w.findChild<TfrmAbout *>();
    // The animation runs only while the about box is open: it is on here and off after the close
    // below.
    QVERIFY(about && about->isVisible() && about->isAnimating());
    about->close();
    QVERIFY(!about->isAnimating());
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::pageCommandsDriveTheAtomViews()
{
    TfrmMain w(programFolder(), m_services);
    auto *listA = control<QListWidget>(w, "lbAtomicRadiusA");
    auto *listB = control<QListWidget>(w, "lbAtomicRadiusB");
    auto *shells = control<QListWidget>(w, "lbElectronShell");
    // Noted now to prove that the command, which acts on the first atom, leaves the second one
    // alone.
    const QString captionB = control<QLabel>(w, "lAtomicRadiusB")->text();
    QCOMPARE(listB->currentRow(), 7);

    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("atomicradius:26")));
    QCOMPARE(pcMain(w)->currentIndex(), 3);
    QCOMPARE(listA->currentRow(), 25);
    // The command also updates the caption, which ends with the radius of the chosen atom.
    QVERIFY(control<QLabel>(w, "lAtomicRadiusA")->text().endsWith(QStringLiteral(" (140 pm)")));
    QCOMPARE(listB->currentRow(), 7);
    QCOMPARE(control<QLabel>(w, "lAtomicRadiusB")->text(), captionB);

    // Atomic numbers outside the table change nothing.
    for (const char *url : {"atomicradius:0", "atomicradius:119", "electron:0", "electron:119"})
        emit wbMain(w)->anchorClicked(QUrl(QString::fromLatin1(url)));
    QCOMPARE(listA->currentRow(), 25);
    QCOMPARE(shells->currentRow(), 0);
    QCOMPARE(control<QLabel>(w, "lElectronShellName")->text(), QStringLiteral("Hydrogen (H)"));

    // "electron:" starts the timer even on a paused view.
    pcMain(w)->setCurrentIndex(4);
    QTest::mouseClick(control<QToolButton>(w, "sbPause"), Qt::LeftButton);
    pcMain(w)->setCurrentIndex(0);
    emit wbMain(w)->anchorClicked(QUrl(QStringLiteral("electron:3")));
    QCOMPARE(pcMain(w)->currentIndex(), 4);
    QCOMPARE(shells->currentRow(), 2);
    // Lithium has three electrons, two in the inner shell and one in the outer.
    QCOMPARE(control<QLabel>(w, "lElectronShellConfig")->text(), QStringLiteral("(2,1)"));
    // The view was paused by hand above, so a running timer can only come from the command.
    QVERIFY(control<TShellTab>(w, "tsAtomicStructure")->TimerEnabled());
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::documentsTab()
{
    QDir(m_program->path()).mkpath(QStringLiteral("data/document"));
    QFile doc(m_program->filePath(QStringLiteral("data/document/history.htm")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("<html><body><h1>History</h1><a href=\"../elements/26.htm\">iron</a></body></html>");
    doc.close();
    // The window is made after the document is written, so its start-up finds the file.
    TfrmMain w(programFolder(), m_services);
    auto *docs = w.findChild<TPageView *>(QStringLiteral("wbDocuments"));
    // The catalogue says "History"; the file is "history.htm".
    QVERIFY(docs->toPlainText().contains(QStringLiteral("History")));
    // A link out of the documents opens in the main page view.
    emit docs->anchorClicked(QUrl::fromLocalFile(m_program->filePath(QStringLiteral("data/elements/26.htm"))));
    // The link was followed in the documents view, but the page appears in the main one and the
    // document stays where it was.
    QTRY_VERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("elements/26.htm")));
    QVERIFY(docs->toPlainText().contains(QStringLiteral("History")));
}

void TestMainWindow::editedGeometryStaysSane_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("width");
    // The width is held at 1920, the width of the test screen. Left and Top are the largest and
    // smallest 32-bit integers, so adding a width to such a position without care would overflow.
    QTest::newRow("huge width") << QByteArray("Width=2000000000\r\nLeft=2147483647\r\nTop=-2147483648") << 1920;
    QTest::newRow("narrow width") << QByteArray("Width=800") << int(TfrmMain::DesignWidth);
    // A negative width is treated like one that is too small and gives the design width.
    QTest::newRow("negative width") << QByteArray("Width=-5") << int(TfrmMain::DesignWidth);
}

void TestMainWindow::editedGeometryStaysSane()
{
    QFETCH(QByteArray, values);
    QFETCH(int, width);
    QFile ini(m_config->filePath(QStringLiteral("zorv.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\n" + values + "\r\n");
    ini.close();
    TfrmMain w(programFolder(), m_services);
    QCOMPARE(w.width(), width);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Grabbing the window forces a full paint at the restored size.
    QVERIFY(!w.grab().isNull());
}

// The window opens where it was closed; a position no screen shows any
// more (an edited file, a screen unplugged) is brought back onto one.
void TestMainWindow::positionRoundTrip()
{
    {
        TfrmMain w(programFolder(), m_services);
        QVERIFY(!w.PositionRestored()); // the first start is centred
        // The point lies well inside the test screen, so nothing moves it when it is restored.
        w.move(40, 60);
        QVERIFY(w.close());
    }
    {
        TfrmMain again(programFolder(), m_services);
        QVERIFY(again.PositionRestored());
        QCOMPARE(again.pos(), QPoint(40, 60));
        // Far off to the left and below. The position is saved as it is and corrected only on the
        // next start.
        again.move(-30000, 90000);
        QVERIFY(again.close());
    }
    TfrmMain offScreen(programFolder(), m_services);
    QVERIFY(offScreen.PositionRestored());
    const QRect screen = offScreen.screen()->availableGeometry();
    // Only the top left corner is required to lie on the screen.
    QVERIFY2(screen.contains(offScreen.pos()), qPrintable(QStringLiteral("%1,%2").arg(offScreen.x()).arg(offScreen.y())));
    // The window was too far left, so it comes back at the left edge and not in the middle.
    QCOMPARE(offScreen.x(), screen.left());
}

// Settings that cannot be kept are reported as the history is; the history
// is still written.
void TestMainWindow::unwritableSettingsAreReported()
{
    QFile block(m_config->filePath(QStringLiteral("a-file")));
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    // The settings path runs through a plain file as if it were a folder, so it can be neither
    // created nor written.
    m_services.settingsPath = block.fileName() + QStringLiteral("/zorv.ini");
    TfrmMain w(programFolder(), m_services);
    w.findChild<QComboBox *>(QStringLiteral("eSearchQuery"))->addItem(QStringLiteral("argon"));
    QVERIFY(w.close());
    // One message only: the failed settings do not stop the history from being written after them.
    QCOMPARE(m_boxes, QStringList{QStringLiteral("Disk write error.")});
    QFile history(m_program->filePath(QStringLiteral("data/system/searchhistory.dat")));
    QVERIFY(history.open(QIODevice::ReadOnly));
    QVERIFY(history.readAll().endsWith("argon\r\n"));
}

// Labels show what the data files, the settings and the update server
// say; none may render it as markup (an <img> would load any file).
void TestMainWindow::everyLabelIsPlainText()
{
    TfrmMain w(programFolder(), m_services);
    // Switching the language sets many captions again, so the check covers texts that were
    // replaced as well as those set at creation.
    w.LoadLanguageDetails(3);
    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    // Guards the loop below, which would pass without checking anything if no labels were found.
    QVERIFY(labels.size() > 20);
    for (const QLabel *label : labels)
        if (label->pixmap().isNull())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + label->text()));
}

void TestMainWindow::failedSetupKeepsTheFiles()
{
    // The comment, the second section and the order of the keys would not all survive a rewrite
    // with default values, so an exact comparison shows whether the file was touched.
    const QByteArray settings = "; mine\r\n[Main]\r\nLanguage=3\r\nWidth=1200\r\n[Other]\r\nKey=1\r\n";
    QFile ini(m_config->filePath(QStringLiteral("zorv.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(settings);
    ini.close();
    const QString historyPath = m_program->filePath(QStringLiteral("data/system/searchhistory.dat"));
    QFile history(historyPath);
    QVERIFY(history.open(QIODevice::WriteOnly));
    history.write("iron\r\ncopper\r\n");
    history.close();
    // A missing title catalogue stops set-up before the settings are read.
    QFile::remove(m_program->filePath(QStringLiteral("data/language/glossarytext.txt")));
    {
        TfrmMain w(programFolder(), m_services);
        // Set-up stopped before the settings and the history were read. The window holds only
        // defaults at this point, and saving those on closing would replace what the user had.
        QCOMPARE(w.FailedSetupStep(), 15);
        QVERIFY(w.close());
    }
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), settings);
    ini.close();
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray("iron\r\ncopper\r\n"));
}

void TestMainWindow::energyLevelsReadWhileShown()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *levels = control<QLabel>(w, "iEnergyLevels");
    // The picture is not held while the panel is closed.
    QVERIFY(levels->pixmap().isNull());
    // The second round proves that the picture is loaded again after it was dropped.
    for (int round = 0; round < 2; ++round) {
        control<QPushButton>(w, "BitBtn1")->click(); // more charts
        // The size of the fixture's small bitmap, so it is the file itself that is shown.
        QCOMPARE(levels->pixmap().size(), QSize(4, 2));
        control<QPushButton>(w, "BitBtn2")->click(); // close
        // Closing the panel releases the picture again.
        QVERIFY(levels->pixmap().isNull());
    }
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::damagedEnergyLevelsStopSetup()
{
    QFile picture(m_program->filePath(QStringLiteral("data/displays/energylevels.bmp")));
    QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text begins with the two letters that mark a bitmap file, but no valid header follows,
    // so it is the decoding that fails.
    picture.write("BM not a bitmap");
    picture.close();
    TfrmMain w(programFolder(), m_services);
    // Set-up already checks the picture, although it is shown only later in the panel.
    QCOMPARE(w.FailedSetupStep(), 26);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().contains(QStringLiteral("Bitmap image is not valid")), qPrintable(m_boxes.first()));
}

void TestMainWindow::commandsFromTheTablePage()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *overlay = control<QWidget>(w, "pExtraCharts");
    control<QPushButton>(w, "BitBtn1")->click(); // more charts
    QVERIFY(overlay->isVisible());
    auto *tabs = control<QTabWidget>(w, "pcExtraCharts");
    tabs->setCurrentIndex(1);
    // Noted so that the test can tell later that the view came back to this page.
    const QString tablePage = wbTable(w)->currentUrl();
    // A page opens in the table page itself...
    emit wbTable(w)->anchorClicked(QUrl::fromLocalFile(m_program->filePath(QStringLiteral("data/elements/26.htm"))));
    QVERIFY(wbTable(w)->currentUrl().endsWith(QStringLiteral("elements/26.htm")));
    // ...back leads to the table page...
    control<QPushButton>(w, "bTableBack")->click();
    QCOMPARE(wbTable(w)->currentUrl(), tablePage);
    // ...and a command drives the view it names, which the overlay then shows.
    emit wbTable(w)->anchorClicked(QUrl(QStringLiteral("electron:26")));
    QVERIFY(!overlay->isVisible());
    // The shell view lies beneath the panel, so the command has to close the panel for its result
    // to be seen.
    QCOMPARE(pcMain(w)->currentIndex(), 4);
    QCOMPARE(control<QListWidget>(w, "lbElectronShell")->currentRow(), 25);
    // The command drives another view, and the table page stays where it was.
    QCOMPARE(wbTable(w)->currentUrl(), tablePage);
    QCOMPARE(m_boxes, QStringList());
    // Escape closes the overlay from either of its tabs.
    for (int tab : {0, 1}) {
        control<QPushButton>(w, "BitBtn1")->click();
        tabs->setCurrentIndex(tab);
        QVERIFY(overlay->isVisible());
        // The key goes to the page inside the panel, where the keyboard focus would be, and still
        // has to close the whole panel.
        QTest::keyClick(tabs->currentWidget(), Qt::Key_Escape);
        QVERIFY2(!overlay->isVisible(), qPrintable(QString::number(tab)));
    }
}

void TestMainWindow::dataFolderNamedLikeACommand()
{
    // "temp:" and "ion:" are legal in folder names; pages below such a
    // data folder still load as pages.
    QTemporaryDir base;
    // Commands are recognised even in the middle of an address, so this path contains two command
    // words. The slash at the end makes it usable as a prefix.
    const QString folder = base.filePath(QStringLiteral("temp:1 ion:2/"));
    QVERIFY(QDir().mkpath(folder));
    CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), folder);
    TfrmMain w(folder, m_services);
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(w.FailedSetupStep(), 0);
    QVERIFY(wbMain(w)->toPlainText().contains(QStringLiteral("Start page")));
    QVERIFY(wbTable(w)->currentUrl().isEmpty()); // laid out when the overlay first shows
    control<QPushButton>(w, "BitBtn1")->click();
    QVERIFY(wbTable(w)->toPlainText().contains(QStringLiteral("Table page")));
    // A file address below this folder contains "temp:" as well, and it must load as a page.
    emit wbMain(w)->anchorClicked(QUrl::fromLocalFile(folder + QStringLiteral("data/elements/26.htm")));
    QVERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("elements/26.htm")));
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::historyStepsAskFirst()
{
    TfrmMain w(programFolder(), m_services);
    // A second page is opened first, so that there is something to go back to.
    emit wbMain(w)->anchorClicked(QUrl::fromLocalFile(m_program->filePath(QStringLiteral("data/elements/26.htm"))));
    QStringList asked;
    bool veto = false;
    // This listener is connected after the window's own and captures the flag by reference, so
    // changing the flag changes the answer for the next step.
    connect(wbMain(w), &TPageView::beforeNavigate, &w, [&](TNavigationRequest &request) {
        asked.append(request.Url());
        request.SetCancelled(veto);
    });
    veto = true;
    wbMain(w)->GoBack();
    QCOMPARE(asked.size(), 1);
    // The listener is asked about the page the step leads to, not the one being left.
    QVERIFY(asked[0].endsWith(QStringLiteral("idx_main.htm")));
    QVERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("elements/26.htm"))); // vetoed: it stays
    veto = false;
    wbMain(w)->GoBack();
    QVERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("idx_main.htm")));
    wbMain(w)->GoForward();
    // The refused step counts too: back, back again and forward make three.
    QCOMPARE(asked.size(), 3);
    QVERIFY(wbMain(w)->currentUrl().endsWith(QStringLiteral("elements/26.htm")));
}

void TestMainWindow::helpPages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("index");
    QTest::newRow("German, translated") << 3 << true << "data/help/de/search.htm" << "data/xhelp/de/helpindex.htm";
    // Without German pages both the topic and the index fall back to the English ones, which are
    // kept under "uk".
    QTest::newRow("German, English fallback") << 3 << false << "data/help/uk/search.htm" << "data/xhelp/uk/helpindex.htm";
    QTest::newRow("English") << 0 << true << "data/help/uk/search.htm" << "data/xhelp/uk/helpindex.htm";
}

void TestMainWindow::helpPages()
{
    QFETCH(int, language);
    QFETCH(bool, translated);
    QFETCH(QString, page);
    QFETCH(QString, index);
    const QString code = language == 3 ? QStringLiteral("de") : QStringLiteral("uk");
    for (const QString &folder : {QStringLiteral("help/uk"), QStringLiteral("xhelp/uk")})
        QDir(m_program->filePath(QStringLiteral("data"))).mkpath(folder);
    // Opening for writing creates an empty file, and that is enough, since only the address of the
    // page is checked.
    QFile(m_program->filePath(QStringLiteral("data/help/uk/search.htm"))).open(QIODevice::WriteOnly);
    if (translated) {
        QDir(m_program->filePath(QStringLiteral("data"))).mkpath(QStringLiteral("help/") + code);
        QDir(m_program->filePath(QStringLiteral("data"))).mkpath(QStringLiteral("xhelp/") + code);
        QFile(m_program->filePath(QStringLiteral("data/help/") + code + QStringLiteral("/search.htm"))).open(QIODevice::WriteOnly);
        QFile(m_program->filePath(QStringLiteral("data/xhelp/") + code + QStringLiteral("/helpindex.htm"))).open(QIODevice::WriteOnly);
    }
    QList<QUrl> opened;
    // Without the hook, the help button would start a real browser.
    pt::DesktopOpen::SetTestHook([&](const QUrl &url) { opened.append(url); });
    TfrmMain w(programFolder(), m_services);
    w.LoadLanguageDetails(language);
    // The search tab's help button: tag 2.
    emit w.findChild<TViewTab *>(QStringLiteral("tsSearch"))->helpRequested(2);
    // Separators are made uniform first, so that the comparison does not depend on how the path
    // was put together.
    QVERIFY2(wbMain(w)->currentUrl().replace(QLatin1Char('\\'), QLatin1Char('/')).endsWith(page),
             qPrintable(wbMain(w)->currentUrl()));
    // The two buttons take different ways: help on a tab opens in the page view, while the general
    // help goes to the desktop.
    control<QPushButton>(w, "bHelp")->click();
    pt::DesktopOpen::SetTestHook(nullptr);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].isLocalFile());
    QVERIFY2(opened[0].toLocalFile().endsWith(index), qPrintable(opened[0].toString()));
    QCOMPARE(m_boxes, QStringList());
}

// Every command as the main page view reports it: the tab it shows (-1:
// unchanged), the control it sets, the error it reports; the page stays.
void TestMainWindow::f1OpensTheHelpOfTheTabInFront_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page"); // empty: the guide, handed to the desktop
    QTest::newRow("table") << 0 << "data/help/uk/temp.htm";
    QTest::newRow("chart") << 1 << "data/help/uk/graph.htm";
    QTest::newRow("search") << 2 << "data/help/uk/search.htm";
    QTest::newRow("radius") << 3 << "data/help/uk/atomicradius.htm";
    QTest::newRow("shells") << 4 << "data/help/uk/electronshell.htm";
    // The documents tab has no help topic of its own, so the general guide is opened. The Media
    // tab is left out because it is hidden without a media folder.
    QTest::newRow("docs") << 6 << QString();
}

void TestMainWindow::f1OpensTheHelpOfTheTabInFront()
{
    QFETCH(int, tab);
    QFETCH(QString, page);
    QDir data(m_program->filePath(QStringLiteral("data")));
    QVERIFY(data.mkpath(QStringLiteral("help/uk")) && data.mkpath(QStringLiteral("xhelp/uk")));
    // Empty files will do: the test looks at which page is opened, not at its contents.
    for (const char *name : {"temp.htm", "graph.htm", "search.htm", "atomicradius.htm", "electronshell.htm"})
        QFile(data.filePath(QStringLiteral("help/uk/") + QLatin1String(name))).open(QIODevice::WriteOnly);
    QFile(data.filePath(QStringLiteral("xhelp/uk/helpindex.htm"))).open(QIODevice::WriteOnly);
    QList<QUrl> opened;
    TMainServices services = m_services;
    services.desktopOpen = [&opened](const QUrl &url) { opened.append(url); };
    TfrmMain w(programFolder(), services);
    w.show();
    w.activateWindow();
    // A key press needs an active window to reach the shortcut, so being visible is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    pcMain(w)->setCurrentIndex(tab);
    const QString before = wbMain(w)->currentUrl();
    QTest::keyClick(&w, Qt::Key_F1);
    const QString now = wbMain(w)->currentUrl().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (page.isEmpty()) {
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0].toLocalFile().endsWith(QLatin1String("data/xhelp/uk/helpindex.htm")),
                 qPrintable(opened[0].toString()));
        // When the guide goes to the desktop, the page view must not move as well.
        QCOMPARE(wbMain(w)->currentUrl(), before);
    } else {
        QVERIFY2(now.endsWith(page), qPrintable(now));
        QCOMPARE(opened.size(), 0);
    }
    QCOMPARE(m_boxes, QStringList());
}

void TestMainWindow::pageCommandTable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("electron") << "electron:26" << 4 << "lbElectronShell" << "25" << "";
    QTest::newRow("atomicradius") << "atomicradius:8" << 3 << "lbAtomicRadiusA" << "7" << "";
    QTest::newRow("flash") << "flash:26" << 0 << "" << "" << "";
    QTest::newRow("flash out of range") << "flash:119" << 0 << "" << "" << "";
    QTest::newRow("dm:5") << "dm:5" << 0 << "cbDisplayMode" << "5" << "";
    QTest::newRow("dm:05") << "dm:05" << 0 << "cbDisplayMode" << "5" << "";
    QTest::newRow("dm:10") << "dm:10" << 0 << "cbDisplayMode" << "10" << "";
    QTest::newRow("dm:16") << "dm:16" << 0 << "cbDisplayMode" << "16" << "";
    QTest::newRow("year:1898") << "year:1898" << 0 << "tbYear" << "1898" << "";
    // Values below the slider's range end at its lowest position, here 1660.
    QTest::newRow("year:0 is antiquity") << "year:0" << 0 << "tbYear" << "1660" << "";
    QTest::newRow("year:x") << "year:x" << -1 << "" << "" << "'x' is not a valid integer value.";
    QTest::newRow("temp:7000") << "temp:7000" << 0 << "tbTemperature" << "6000" << "";
    QTest::newRow("temp:300") << "temp:300" << 0 << "tbTemperature" << "300" << "";
    QTest::newRow("graph:03,01") << "graph:03,01" << 1 << "" << "" << "";
    // The first field is valid and already brings the chart to the front. Only then is the missing
    // second field noticed, so the tab has changed although an error is reported.
    QTest::newRow("graph:03 fails on its second field") << "graph:03" << 1 << "" << "" << "'' is not a valid integer value.";
    // The first field is two characters wide, so "3,1" is cut to "3,", which is not a number.
    // Nothing has been switched yet at that point.
    QTest::newRow("graph:3,1 fails at once") << "graph:3,1" << -1 << "" << "" << "'3,' is not a valid integer value.";
    QTest::newRow("ion") << "ion:26" << 1 << "" << "" << "";
    // The word "temp:" is found anywhere in the address, but the value is taken from after the
    // first colon. That leaves "//x/temp:300", which is not a number.
    QTest::newRow("keyword in the middle") << "http://x/temp:300" << -1 << "" << ""
                                           << "'//x/temp:300' is not a valid integer value.";
    // An atomic number outside the table still brings up the tab but selects nothing, and it is
    // not reported.
    QTest::newRow("electron 0") << "electron:0" << 4 << "" << "" << "";
    QTest::newRow("atomicradius 200") << "atomicradius:200" << 3 << "" << "" << "";
}

void TestMainWindow::pageCommandTable()
{
    QFETCH(QString, url);
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, error);
    TfrmMain w(programFolder(), m_services);
    const QString start = wbMain(w)->currentUrl();
    // No command in the table leads to tab 2, so a tab that changed can be told from one that
    // stayed.
    pcMain(w)->setCurrentIndex(2);
    // Connected after the tab was set above, so only changes made by the command are counted.
    QSignalSpy tabChanges(pcMain(w), &QTabWidget::currentChanged);
    TNavigationRequest request(url);
    // Emitted directly to see the handler's verdict, which comes back in the request itself.
    emit wbMain(w)->beforeNavigate(request);
    QVERIFY(request.Cancelled()); // a command never loads as a page
    QCOMPARE(pcMain(w)->currentIndex(), tab < 0 ? 2 : tab);
    QCOMPARE(tabChanges.count(), 0); // chosen without the tab's change event
    QCOMPARE(m_boxes, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(wbMain(w)->currentUrl(), start);
    if (!control.isEmpty()) {
        QObject *c = w.findChild<QObject *>(control);
        QVERIFY(c);
        // One check serves three kinds of control: a list has currentRow, a combo box has
        // currentIndex and a slider has value. An unknown property gives an invalid variant, and
        // the next one is tried.
        const QVariant shown = c->property("currentRow").isValid()   ? c->property("currentRow")
                               : c->property("currentIndex").isValid() ? c->property("currentIndex")
                                                                       : c->property("value");
        QCOMPARE(shown.toString(), value);
    }
}

void TestMainWindow::ordinaryPagesPass()
{
    TfrmMain w(programFolder(), m_services);
    TNavigationRequest page(m_program->filePath(QStringLiteral("data/elements/26.htm")));
    emit wbMain(w)->beforeNavigate(page);
    // The handler leaves an ordinary page uncancelled, so the view goes on to load it.
    QVERIFY(!page.Cancelled());
    TNavigationRequest check(QStringLiteral("check:"));
    emit wbMain(w)->beforeNavigate(check);
    QVERIFY(check.Cancelled());
}

// A desktop that cannot open the help index: the program shows it itself.
void TestMainWindow::helpWithoutADesktopBrowser()
{
    QDir(m_program->filePath(QStringLiteral("data"))).mkpath(QStringLiteral("xhelp/uk"));
    QFile index(m_program->filePath(QStringLiteral("data/xhelp/uk/helpindex.htm")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<html><body>Help index</body></html>");
    index.close();
    QList<QUrl> opened;
    pt::DesktopOpen::SetTestHook([&](const QUrl &url) { opened.append(url); });
    // The hook records the request as before, but the desktop now answers that it could not open
    // the page.
    pt::DesktopOpen::SetTestOutcome(false);
    // A failing check returns from the function at once, so the shared settings are restored by a
    // guard and not by lines at the end.
    const auto restore = qScopeGuard([] {
        pt::DesktopOpen::SetTestHook(nullptr);
        pt::DesktopOpen::SetTestOutcome(true);
    });
    TfrmMain w(programFolder(), m_services);
    control<QPushButton>(w, "bHelp")->click();
    // The desktop is asked first, and once only, before the program shows the page itself.
    QCOMPARE(opened.size(), 1);
    QVERIFY2(wbMain(w)->currentUrl().endsWith(QStringLiteral("data/xhelp/uk/helpindex.htm")),
             qPrintable(wbMain(w)->currentUrl()));
    QVERIFY(wbMain(w)->toPlainText().contains(QStringLiteral("Help index")));
    QCOMPARE(m_boxes, QStringList());
}

// "periodictable Fe", "26" or a name starts on that element's page.
void TestMainWindow::elementPageFromTheCommandLine()
{
    TfrmMain w(programFolder(), m_services);
    // The current address tells which element is shown, as each page is named after its atomic
    // number.
    const auto shows = [&w](int n) {
        return wbMain(w)->currentUrl().endsWith(QStringLiteral("data/elements/%1.htm").arg(n));
    };
    QVERIFY(w.OpenElementPage(QStringLiteral("Fe")));
    QVERIFY(shows(26));
    QVERIFY(w.OpenElementPage(QStringLiteral("3")));
    QVERIFY(shows(3));
    QVERIFY(w.OpenElementPage(QStringLiteral("Hydrogen")));
    QVERIFY(shows(1));
    // An unknown text is answered with false and leaves the page alone, so the caller can report
    // it.
    QVERIFY(!w.OpenElementPage(QStringLiteral("unobtainium")));
    QVERIFY(!w.OpenElementPage(QStringLiteral("119")));
    QVERIFY(shows(1)); // the page stays
    // In German, German names and the English ones.
    w.LoadLanguageDetails(3);
    // Iron is opened in between, so that the hydrogen page checked next must have been opened by
    // the German name and was not simply still there.
    QVERIFY(w.OpenElementPage(QStringLiteral("fe")));
    QVERIFY(w.OpenElementPage(QStringLiteral("wasserstoff")));
    QVERIFY(shows(1));
    QVERIFY(w.OpenElementPage(QStringLiteral("fe")));
    QVERIFY(w.OpenElementPage(QStringLiteral("helium")));
    QVERIFY(shows(2));
    m_boxes.clear(); // whatever the page view said of the fixture's missing pages
}

void TestMainWindow::elementNamesOfEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("element");
    QTest::newRow("Spanish in English") << 0 << "hierro" << 26;
    // The escape is the letter "ž", so names beyond the Latin-1 range have to be found as well.
    QTest::newRow("Czech in English") << 0 << "\u017eelezo" << 26;
    QTest::newRow("French in German") << 3 << "fer" << 26;
    QTest::newRow("English in Swedish") << 7 << "oxygen" << 8;
    // The counterexample: a word that is an element in none of the languages gives 0.
    QTest::newRow("no language's") << 0 << "unobtainium" << 0;
}

// The "more charts" panel covers the language button: it has its own, and
// F1 still opens the help.
void TestMainWindow::languageAndHelpWithThePanelOpen()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    auto *panel = w.findChild<QWidget *>(QStringLiteral("pExtraCharts"));
    QVERIFY(panel->isVisible());
    auto *language = w.findChild<QToolButton *>(QStringLiteral("sbPanelLanguage"));
    QVERIFY(language && language->isVisible());
    QCOMPARE(language->text(), QStringLiteral("English"));
    QAction *german = nullptr;
    // The entry is found by its caption and not by its position, so the order of the menu does not
    // matter here.
    for (QAction *a : w.findChild<QMenu *>(QStringLiteral("puLanguage"))->actions())
        german = a->text() == QLatin1String("Deutsch") ? a : german;
    QVERIFY(german);
    // Triggering the action does what choosing it from the open menu would do.
    german->trigger();
    QCOMPARE(w.LanguageTag(), 3);
    QCOMPARE(language->text(), QStringLiteral("Deutsch"));
    // Changing the language leaves the panel open, since its button exists for use from there.
    QVERIFY(panel->isVisible());
    QTest::keyClick(&w, Qt::Key_F1);
    // The help page appears in the main window, so the panel that covers it has to close.
    QVERIFY(!panel->isVisible());
    // Its Nuclides page gives the chart the keyboard as it opens.
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pcExtraCharts"));
    auto *nuclides = w.findChild<QWidget *>(QStringLiteral("pbNuclides"));
    QVERIFY(nuclides);
    pages->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("tsNuclides")));
    // The focus may arrive only after the page change has been processed, so it is polled for.
    QTRY_VERIFY(nuclides->hasFocus());
    m_boxes.clear(); // the fixture has no help pages
}

// With no language saved, the desktop's; run again under LANG=es_ES.
void TestMainWindow::firstStartSpeaksTheDesktopsLanguage()
{
    // init made a new, empty settings folder, so this really is a first start.
    QVERIFY(!QFile::exists(m_services.settingsPath));
    // The expected value comes from the same system locale the window meets, so the test works on
    // any desktop. The fixed number 6 is checked only when the locale is known to be Spanish.
    const int desktop = LanguageForLocale(QLocale::system());
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("es_ES")))
        QCOMPARE(desktop, 6);
    {
        TfrmMain w(programFolder(), m_services);
        QCOMPARE(w.LanguageTag(), desktop);
    }
    // A language saved wins over the desktop's.
    QFile settings(m_services.settingsPath);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Written after the first window is gone, so that nothing overwrites it before the second one
    // reads it.
    settings.write("[Main]\r\nLanguage=3\r\n");
    settings.close();
    TfrmMain w(programFolder(), m_services);
    QCOMPARE(w.LanguageTag(), 3);
    m_boxes.clear();
}

// "periodictable hierro" whatever the interface speaks.
void TestMainWindow::elementNamesOfEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    TTestProgram program(TTestProgram::BuiltData);
    TElementDatabase db; // the interface's names: none here
    // The database is empty, so a hit can only come from the language files in the program folder.
    // For the same reason the English name has to be found there too.
    QTEST(ElementNamed(text, db, language, program.Folder()), "element");
}

// The language and element-list menus can be found and walked by a
// screen reader while they are open.
void TestMainWindow::popupMenusInTheAccessibilityTree()
{
    TfrmMain w(programFolder(), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const char *name : {"bElementLists", "sbLanguage"}) {
        auto *button = control<QAbstractButton>(w, name);
        QAccessibleInterface *b = QAccessible::queryAccessibleInterface(button);
        // The role tells a screen reader that the button opens a menu.
        QCOMPARE(b->role(), QAccessible::ButtonMenu);
        // The menu is a child of the button only while it is open: none before the click and one
        // after it.
        QCOMPARE(b->childCount(), 0);
        button->click();
        QCOMPARE(b->childCount(), 1);
        QAccessibleInterface *menu = b->child(0);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        // Both menus happen to have nine entries, one for each language and one for each way of
        // listing the elements.
        QCOMPARE(menu->childCount(), 9);
        // The popup is closed by hand, so that it does not stay open over the second button's
        // turn.
        static_cast<QWidget *>(menu->object())->hide();
    }
}

// The tests run on an offscreen desktop of a common size.
int main(int argc, char *argv[])
{
    // The platform is chosen when the application object is created, so this has to be set before
    // it. The screen file gives the 1920-pixel width that the geometry tests expect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PT_FIXTURES "/screen-1920x1080.json");
    QApplication app(argc, argv);
    TestMainWindow test;
    // The number of failed tests becomes the exit code, so zero means that all of them passed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
