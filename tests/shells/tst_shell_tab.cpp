// SPDX-License-Identifier: GPL-3.0-or-later
// The shell tab as a user meets it: the first picture, the list, the
// pause button, and the timer following the tab and the window.
#include "NamedControl.h"
#include "model/ElementDatabase.h"
#include "shells/TShellTab.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace pt;

namespace {
// Indexes are atomic numbers, so slot 0 stays unused. Shell texts are set for 1, 3, 5 and 26
// alone; a test that shows another element cannot expect rings from this fixture.
TElementDatabase shellFixture()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n)
        db.ElementNames[n] = QStringLiteral("Name%1").arg(n);
    db.ElementNames[1] = QStringLiteral("Hydrogen");
    db.ElementNames[26] = QStringLiteral("Iron");
    db.ElectronShells[1] = QStringLiteral("1,");
    db.ElectronShells[3] = QStringLiteral("2,1,");
    db.ElectronShells[5] = QStringLiteral("2,x,"); // damaged
    db.ElectronShells[26] = QStringLiteral("2,8,14,2,");
    db.NeutronCount[3] = 4;
    db.NeutronCount[26] = 30;
    return db;
}

// Copies the angles in electron order, so a test can compare them before and after a frame.
std::vector<int> angles(const TShellTab &tab)
{
    std::vector<int> a;
    for (const TElectronSlot &e : tab.Animation().Electrons())
        a.push_back(e.Angle);
    return a;
}

// True as soon as one pixel is brighter than mid grey. QRect's right() and bottom() are the last
// pixels inside, hence the <= in both loops.
bool lit(const QImage &img, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y).lightness() > 128)
                return true;
    return false;
}
} // namespace

// Qt Test runs initTestCase once before the tests, wherever it is declared, and init before each
// of them, so a test starts with a new tab showing hydrogen. The fixture and the error list last
// for the whole run.
class TestShellTab : public QObject
{
    Q_OBJECT
private slots:
    void oneClickShows();
    void initTestCase();
    void init();
    void hydrogenFirstFrame();
    void pauseAcrossTabChange();
    void leavingTheTabStopsTheTimer();
    void minimisedWindowStopsTheTimer();
    void showElementRunsEvenWhenPaused();
    void doubleClickShowsAndOpens();
    void doubleClickWithoutSelection();
    void damagedShellTextKeepsTheView();
    void electronsMove();
    void pageCommandScrollsTheList();

private:
    template <typename W> W *child(const char *name) const { return namedControl<W>(m_tab, name); }
    void showShells() { m_pages->setCurrentWidget(m_tab); }
    void showOther() { m_pages->setCurrentIndex(0); }

    TElementDatabase m_db;
    std::unique_ptr<QTabWidget> m_pages;
    // Owned by m_pages, which deletes it along with its other pages; init sets it anew.
    TShellTab *m_tab = nullptr;
    // Texts caught by the ErrorBox hook. The list is not cleared between tests, so comparing it
    // with an empty list covers the earlier tests too.
    QStringList m_errors;
};

void TestShellTab::initTestCase()
{
    ErrorBox::SetTestHook([this](const QString &text) { m_errors << text; });
    m_db = shellFixture();
}

void TestShellTab::init()
{
    // Replacing the window also deletes the previous test's tab.
    m_pages = std::make_unique<QTabWidget>();
    // The first page added becomes the current one, so the shell tab starts hidden and its timer
    // idle until showShells.
    m_pages->addTab(new QWidget, QStringLiteral("table"));
    m_tab = new TShellTab(m_db);
    m_pages->addTab(m_tab, QStringLiteral("shells"));
    m_tab->PrepareCanvas();
    m_tab->RefreshElementNames();
    m_tab->ConfigureElectronDisplay(1);
    m_tab->SetupView();
    m_pages->resize(639, 680);
    m_pages->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pages.get()));
}

void TestShellTab::hydrogenFirstFrame()
{
    QCOMPARE(child<QLabel>("lElectronShellName")->text(), QStringLiteral("Hydrogen (H)"));
    QCOMPARE(child<QLabel>("lElectronShellConfig")->text(), QStringLiteral("(1)"));
    QCOMPARE(child<QListWidget>("lbElectronShell")->currentRow(), 0);
    // Drawn by hand, because the tab is not on show. Even one degree on, the marker would shift by
    // 24 * sin(1) = 0.42 pixels and round to the same place.
    m_tab->ElectronShellDrawFrame();
    const QImage img = child<QWidget>("iAtomicStructure")->grab().toImage();
    QCOMPARE(img.size(), QSize(449, 449));
    const QColor grey(238, 238, 238);
    QCOMPARE(img.pixelColor(251, 227), grey);                   // 90 degrees
    QCOMPARE(img.pixelColor(203, 227), grey);                   // 270
    QCOMPARE(img.pixelColor(227, 203), grey);                   // 180
    QCOMPARE(img.pixelColor(227 + 40, 227), QColor(Qt::black)); // off the ring
    QCOMPARE(img.pixelColor(227 + 23, 227), QColor(Qt::black)); // a dot, not a line
    // The electron marker, straight below the nucleus.
    const QImage marker = Artwork::SmallIcon(Artwork::IconOrangeBall).toImage();
    // The marker's corner is at (220, 244), so its pixel (8, 8) must reappear at (228, 252).
    QCOMPARE(img.pixelColor(220 + 8, 244 + 8), marker.pixelColor(8, 8));
    // "0N" over "1P", around the middle.
    QVERIFY(lit(img, QRect(212, 215, 30, 12)));
    // The text boxes span x from 212 to 241. The dark strips checked next, 208 to 216 and 239 to
    // 244, narrow that down: the text has to lie between them, and the ring outside them.
    QVERIFY(lit(img, QRect(212, 227, 30, 12)));
    QVERIFY(!lit(img, QRect(208, 215, 9, 24))); // inside the ring, beside the text
    QVERIFY(!lit(img, QRect(239, 215, 6, 24)));
}

// A pause must survive leaving the tab and coming back: the model stays stopped, the timer stays
// off and the angles stay put. The button's tag mirrors the state, 0 for paused and 1 for running.
void TestShellTab::pauseAcrossTabChange()
{
    showShells();
    QVERIFY(m_tab->TimerActive());
    auto *pause = child<QToolButton>("sbPause");
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(!m_tab->Animation().Running());
    QCOMPARE(pause->property("tag").toInt(), 0);
    QVERIFY(!m_tab->TimerActive());
    // A frame can still be drawn while paused; the angles noted after it are the reference for the
    // rest of the test.
    m_tab->ElectronShellDrawFrame();
    const std::vector<int> stopped = angles(*m_tab);

    showOther();
    showShells();
    QVERIFY(!m_tab->TimerActive());
    QCOMPARE(angles(*m_tab), stopped);

    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(m_tab->Animation().Running());
    QCOMPARE(pause->property("tag").toInt(), 1);
    QVERIFY(m_tab->TimerActive());
    // Timer ticks arrive through the event loop, so this one frame accounts for exactly one
    // degree. Hydrogen has a single electron, hence the single angle.
    m_tab->ElectronShellDrawFrame();
    QCOMPARE(angles(*m_tab), std::vector<int>{stopped[0] + 1});
}

void TestShellTab::leavingTheTabStopsTheTimer()
{
    QVERIFY(!m_tab->TimerActive()); // never shown yet
    showShells();
    QVERIFY(m_tab->TimerActive());
    showOther();
    QVERIFY(!m_tab->TimerActive());
    // Leaving the tab takes back the enabled state as well, whereas minimising the window leaves
    // it set and stops just the ticking.
    QVERIFY(!m_tab->TimerEnabled());
    showShells();
    QVERIFY(m_tab->TimerActive());
}

void TestShellTab::minimisedWindowStopsTheTimer()
{
    showShells();
    // The checks follow without waiting for events, so the timer has to react within the call that
    // changes the window.
    m_pages->setWindowState(Qt::WindowMinimized);
    QVERIFY(!m_tab->TimerActive());
    // The enabled state is kept while minimised, so restoring the window can start the timer again
    // without a tab change.
    QVERIFY(m_tab->TimerEnabled());
    m_pages->setWindowState(Qt::WindowNoState);
    QVERIFY(m_tab->TimerActive());
    m_pages->hide();
    QVERIFY(!m_tab->TimerActive());
    m_pages->show();
    QVERIFY(m_tab->TimerActive());
}

// Choosing an element starts the timer again but does not lift the pause. Timer and model then
// disagree on purpose: frames are drawn, while the electrons keep their angles.
void TestShellTab::showElementRunsEvenWhenPaused()
{
    showShells();
    QTest::mouseClick(child<QToolButton>("sbPause"), Qt::LeftButton);
    showOther();
    m_tab->ShowElement(26);
    showShells(); // as the page command does after it
    // Rows count from 0 and elements from 1, so element 26 is row 25.
    QCOMPARE(child<QListWidget>("lbElectronShell")->currentRow(), 25);
    QCOMPARE(child<QLabel>("lElectronShellName")->text(), QStringLiteral("Iron (Fe)"));
    QCOMPARE(child<QLabel>("lElectronShellConfig")->text(), QStringLiteral("(2,8,14,2)"));
    QVERIFY(m_tab->TimerActive());
    QVERIFY(!m_tab->Animation().Running());
    const std::vector<int> before = angles(*m_tab);
    m_tab->ElectronShellDrawFrame();
    QCOMPARE(angles(*m_tab), before);

    // The numbers just outside 1 to 118 are ignored, and both the model and the list keep iron.
    for (int n : {0, 119}) {
        m_tab->ShowElement(n);
        QCOMPARE(m_tab->Animation().Element(), 26);
        QCOMPARE(child<QListWidget>("lbElectronShell")->currentRow(), 25);
    }
}

void TestShellTab::doubleClickShowsAndOpens()
{
    showShells();
    QTest::mouseClick(child<QToolButton>("sbPause"), Qt::LeftButton);
    QSignalSpy pages(m_tab, &TViewTab::openPage);
    auto *list = child<QListWidget>("lbElectronShell");
    // The row has to be scrolled into view first, because the clicks below go to its place in the
    // viewport.
    list->scrollToItem(list->item(25));
    const QPoint at = list->visualItemRect(list->item(25)).center();
    // A single click precedes the double click, as with a real mouse; the page must still be asked
    // for just once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0][0].toString(), QStringLiteral("data\\elements\\26.htm"));
    QCOMPARE(m_tab->Animation().Element(), 26);
    // Drawn at once, although paused.
    auto *picture = child<QWidget>("iAtomicStructure");
    const QImage img = picture->grab().toImage();
    // Iron's third ring has radius 24 + 2 * 30 = 84. Hydrogen has one ring, so a grey dot here
    // proves that the new element was drawn.
    QCOMPARE(img.pixelColor(227 + 84, 227), QColor(238, 238, 238)); // third ring
}

void TestShellTab::doubleClickWithoutSelection()
{
    QSignalSpy pages(m_tab, &TViewTab::openPage);
    // With no current row there is nothing to double-click, so the handler is called directly. It
    // must open no page, report no error and leave hydrogen in place.
    child<QListWidget>("lbElectronShell")->setCurrentRow(-1);
    QCOMPARE(child<QListWidget>("lbElectronShell")->currentRow(), -1);
    m_tab->lbElectronShellDblClick();
    QCOMPARE(pages.size(), 0);
    QCOMPARE(m_tab->Animation().Element(), 1);
    QCOMPARE(m_errors, QStringList());
    QSignalSpy help(m_tab, &TViewTab::helpRequested);
    QTest::mouseClick(child<QToolButton>("SpeedButton4"), Qt::LeftButton);
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toInt(), 4);
}

// One click shows an element's shells without opening its page, as the
// radius view's lists do; a language change keeps it.
void TestShellTab::oneClickShows()
{
    showShells();
    QSignalSpy pages(m_tab, &TViewTab::openPage);
    auto *list = child<QListWidget>("lbElectronShell");
    list->scrollToItem(list->item(10));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(10)).center());
    QCOMPARE(m_tab->Animation().Element(), 11);
    QCOMPARE(pages.size(), 0);
    // Refreshing the names must not lose the chosen row or fall back to another element.
    m_tab->RefreshElementNames();
    QCOMPARE(list->currentRow(), 10);
    QCOMPARE(m_tab->Animation().Element(), 11);
}

void TestShellTab::damagedShellTextKeepsTheView()
{
    // Lithium is shown first, so the refused text of element 5 has something to leave standing.
    // Captions and model are both checked, since they must go on describing the same element.
    m_tab->ConfigureElectronDisplay(3);
    m_tab->ConfigureElectronDisplay(5);
    QCOMPARE(m_tab->Animation().Element(), 3);
    QCOMPARE(m_tab->Animation().ShellCount(), 2);
    QCOMPARE(child<QLabel>("lElectronShellName")->text(), QStringLiteral("Name3 (Li)"));
    QCOMPARE(child<QLabel>("lElectronShellConfig")->text(), QStringLiteral("(2,1)"));
    QCOMPARE(m_errors, QStringList());
}

void TestShellTab::electronsMove()
{
    showShells();
    // No frame is drawn by hand here. QTRY_VERIFY runs the event loop until the timer has moved
    // the electron past 2 degrees, or fails after its timeout.
    QTRY_VERIFY(angles(*m_tab).front() > 2);
    QVERIFY(angles(*m_tab).front() < 360);
}

// "electron:100" chooses fermium while another tab is shown: the list
// shows fermium when its tab comes up, and follows later choices.
void TestShellTab::pageCommandScrollsTheList()
{
    auto *list = child<QListWidget>("lbElectronShell");
    const auto inView = [list] {
        // The row's whole rectangle must lie inside the viewport; a partly visible row does not
        // count.
        return list->viewport()->rect().contains(list->visualItemRect(list->currentItem()));
    };
    showOther();
    m_tab->ShowElement(100);
    showShells();
    QCOMPARE(list->currentRow(), 99);
    QVERIFY(inView());
    // With the tab now on show, the list has to scroll up to row 25 and then down to the last row,
    // 117.
    m_tab->ShowElement(26);
    QVERIFY(inView());
    m_tab->ShowElement(118);
    QVERIFY(inView());
}

// Widgets need a full QApplication, unlike the model's own test.
QTEST_MAIN(TestShellTab)
#include "tst_shell_tab.moc"
