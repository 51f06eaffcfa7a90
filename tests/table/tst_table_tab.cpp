// SPDX-License-Identifier: GPL-3.0-or-later
// The table tab as a user meets it: pointing, pressing, buttons, the
// temperature panel, display modes and what ends up on the screen.
#include "NamedControl.h"
#include "TableFixture.h"
#include "widgets/ErrorBox.h"
#include "widgets/TClickLabel.h"
#include "widgets/Colours.h"
#include "table/TablePicture.h"
#include "table/TTableSurface.h"
#include "table/TTableTab.h"
#include "table/TableColours.h"
#include "table/TableLayout.h"
#include "table/DisplayModes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QAccessible>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace pt;

using TableLayout::TileRect;

namespace {
// The tables and the gradient hold TRgb values while QImage and the tab report QColor, so the
// expected colours pass through here before QCOMPARE.
QColor toColor(TRgb c) { return QColor(c.r, c.g, c.b); }

// A point on the tile's background that no label covers.
QPoint backgroundPoint(int n) { return TileRect(n).topLeft() + QPoint(2, 33); }

// Each value stands for one state of the tab: pixels() brings the tab into it and expected() says
// what colour each tile must then have. A new value needs a case in both switches and a row in
// pixels_data().
enum class View { Default, MeltingPoint, Dynamic1500, FlashLight, FlashDark };
} // namespace

// Lets View travel through QVariant, which addColumn<View> and QFETCH rely on. It specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(View)

class TestTableTab : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once, then init() and cleanup() around every data row, not
    // merely around every function. Each row therefore meets a new tab, while m_db and the default
    // locale live on from row to row.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a function with its rows by name: pointing_data() fills the table for
    // pointing(). The _data function runs before init(), so it must not touch m_tab.
    void pointing_data();
    void pointing();
    void pressing_data();
    void pressing();
    void pixels_data();
    void pixels();
    void repaintedAsDrawnAfresh_data();
    void repaintedAsDrawnAfresh();
    void drawnAfreshAfterLocaleChange_data();
    void drawnAfreshAfterLocaleChange();
    void symbolTooltip();
    void stateButtons();
    void foundElements();
    void timeline_data();
    void timeline();
    void timelinePlays();
    void trendArrows_data();
    void trendArrows();
    void dynamicView();
    void temperatureClamps_data();
    void temperatureClamps();
    void displayModeControls();
    void keyCaptionInsideTheKeyTile_data();
    void keyCaptionInsideTheKeyTile();
    void flashWithTimer();
    void helpAndChartButtons();
    void keyboard_data();
    void keyboard();
    void enterOpensThePage();
    void typeToFind_data();
    void typeToFind();
    void typingEnds();
    void accessibleTiles();

private:
    // These helpers stay out of the slots section because Qt Test would otherwise take the private
    // slots for tests.
    std::unique_ptr<TTableTab> makeTab() const;
    QPoint labelPoint(int n, TilePart part) const;
    void pressAt(QPoint p, Qt::MouseButton button);
    QColor expected(View view, int n) const;
    // Looks the control up by its object name in the current m_tab, so a pointer obtained here is
    // good only until cleanup() destroys that tab.
    template <typename W> W *child(const char *name) const { return namedControl<W>(m_tab.get(), name); }

    // Declared before m_tab so that it is destroyed after it. The tab follows later edits: tests
    // change ElementNames here and then call RefreshElementNames() to make the tab show them.
    TElementDatabase m_db;
    std::unique_ptr<TTableTab> m_tab;
    // Filled by the hook set in initTestCase() and checked in cleanup(), so an error box raised
    // anywhere in a row makes that row fail even if its own checks pass.
    QStringList m_errors;
};

void TestTableTab::initTestCase()
{
    // Pins the decimal separator to a point. Expected texts such as "55.8" and "1241.3 F" would
    // otherwise depend on the machine's settings.
    QLocale::setDefault(QLocale::c());
    ErrorBox::SetTestHook([this](const QString &text) { m_errors << text; });
    // Tests that edit the names put this same fixture back through a scope guard, because m_db is
    // not rebuilt between rows.
    m_db = TableFixture();
}

// Builds a tab ready for use. Two callers need it: init() for the tab under test, and
// drawnAfreshAfterLocaleChange() for a second tab to compare with the first.
std::unique_ptr<TTableTab> TestTableTab::makeTab() const
{
    auto tab = std::make_unique<TTableTab>(m_db);
    // Colours, tile tables, names and the current display mode are all put in place before show(),
    // so the first painting already has its data.
    tab->GenerateGradient();
    tab->BuildTileTables();
    tab->RefreshElementNames();
    tab->cbDisplayModeChange();
    // A fixed size, since several tests use literal points such as (340, 50) or (517, 600). All of
    // them lie within 639 by 680.
    tab->resize(639, 680);
    tab->show();
    return tab;
}

// The new tab is in the default view with nothing found, no flash running and the temperature at 0
// K, and the tests take that as their starting point.
void TestTableTab::init()
{
    m_tab = makeTab();
    // Tests that read pixels back from the screen need a window that has really appeared, so no
    // row starts before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestTableTab::cleanup()
{
    // The tab goes first, so that an error reported while it is being destroyed is still counted
    // by the check below.
    m_tab.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
}

// Gives the centre of a label's box on the current board, in the coordinates childAt() of the tab
// expects. Any part other than Number and Symbol yields the value label.
QPoint TestTableTab::labelPoint(int n, TilePart part) const
{
    const TTile &t = m_tab->Board().Tile(n);
    const TTileLabel &l = part == TilePart::Number ? t.number : part == TilePart::Symbol ? t.symbol : t.value;
    return l.box.center();
}

// Sends a press and its release to one and the same widget at one and the same point, so that
// together they make a complete click.
void TestTableTab::pressAt(QPoint p, Qt::MouseButton button)
{
    // Deliver the press where Qt would: to the topmost control under p.
    QWidget *target = m_tab->childAt(p);
    // childAt() returns null where no child covers p; the tab itself then takes the press.
    if (!target)
        target = m_tab.get();
    // QTest takes positions relative to the widget it is given, so p has to be moved from the
    // tab's coordinates into the target's.
    const QPoint local = target->mapFrom(m_tab.get(), p);
    QTest::mousePress(target, button, {}, local);
    QTest::mouseRelease(target, button, {}, local);
}

// Three outcomes are told apart: a tile sets its own caption, bare background empties it, and
// decorations such as separators or legend swatches leave the previous caption alone. For that
// last group the expected text is iron's, the caption set before each move.
void TestTableTab::pointing_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("caption");
    const QString iron = QStringLiteral("Iron (Fe)");
    const QRect key = TableLayout::KeyTileRect();
    QTest::newRow("tile background") << backgroundPoint(26) << iron;
    // The point lies on the line between iron and cobalt, and the right-hand tile wins. The next
    // row checks cobalt's own background for comparison.
    QTest::newRow("shared outline goes to the next tile") << QPoint(280, 190) << "Cobalt (Co)";
    QTest::newRow("next tile directly") << backgroundPoint(27) << "Cobalt (Co)";
    QTest::newRow("connector strip unchanged") << QPoint(116, 280) << iron;
    QTest::newRow("legend swatch unchanged") << QPoint(180, 20) << iron;
    QTest::newRow("legend caption unchanged") << QPoint(102, 13) << iron;
    QTest::newRow("key tile caption unchanged") << QPoint(305, 30) << iron;
    QTest::newRow("group number unchanged") << QPoint(32, 5) << iron;
    // Two pixels decide here: x = 364 is on the separator and keeps iron's caption, while x = 366
    // at the same height is bare and clears it.
    QTest::newRow("state row separator unchanged") << QPoint(364, 610) << iron;
    QTest::newRow("second separator, light line") << QPoint(517, 600) << iron;
    QTest::newRow("bare beside the separator clears") << QPoint(366, 610) << "";
    // The key tile is a sample of boron and behaves as element 5, both here and in pressing().
    QTest::newRow("key tile is boron") << key.topLeft() + QPoint(5, 60) << "Boron (B)";
    QTest::newRow("bare background clears") << QPoint(60, 30) << "";
    QTest::newRow("element 118") << backgroundPoint(118) << "Oganesson (Og)";
}

void TestTableTab::pointing()
{
    QFETCH(QPoint, point);
    QFETCH(QString, caption);
    // Every row starts from iron's caption.
    QTest::mouseMove(m_tab.get(), backgroundPoint(26) + QPoint(1, 0));
    // Confirms the starting caption, without which an "unchanged" row could pass for the wrong
    // reason. The start lies one pixel right of backgroundPoint(26), so the row aimed at exactly
    // that point still moves the pointer.
    QCOMPARE(m_tab->ElementNameCaption(), QStringLiteral("Iron (Fe)"));
    QTest::mouseMove(m_tab.get(), point);
    QCOMPARE(m_tab->ElementNameCaption(), caption);
}

// The first column is a name and not a point, because label positions come from m_tab, which does
// not exist yet when the rows are made. An empty page means that no page may be opened.
void TestTableTab::pressing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("page");
    const QString iron = QStringLiteral("data\\elements\\26.htm");
    QTest::newRow("left on background") << "background" << int(Qt::LeftButton) << iron;
    QTest::newRow("right on background") << "background" << int(Qt::RightButton) << "";
    // The right button opens the tile's menu (its page is an item there).
    QTest::newRow("right on symbol") << "symbol" << int(Qt::RightButton) << "";
    QTest::newRow("right on number") << "number" << int(Qt::RightButton) << "";
    QTest::newRow("right on value") << "value" << int(Qt::RightButton) << "";
    // The middle button opens the page as the left one does; only the right button is kept for the
    // menu.
    QTest::newRow("middle on symbol") << "symbol" << int(Qt::MiddleButton) << iron;
    QTest::newRow("left on key tile") << "key" << int(Qt::LeftButton) << "data\\elements\\5.htm";
    QTest::newRow("right on key tile") << "key" << int(Qt::RightButton) << "";
    // The caption on the key tile does not act as part of the tile: a left press there opens
    // nothing, while the tile around it opens boron's page.
    QTest::newRow("left on key caption") << "key caption" << int(Qt::LeftButton) << "";
    QTest::newRow("left on 118") << "118" << int(Qt::LeftButton) << "data\\elements\\118.htm";
    QTest::newRow("left on bare background") << "bare" << int(Qt::LeftButton) << "";
    QTest::newRow("legend caption") << "legend caption" << int(Qt::LeftButton) << "data\\glossary\\metals.htm";
    QTest::newRow("legend swatch") << "legend swatch" << int(Qt::LeftButton) << "";
    QTest::newRow("state caption") << "Label1" << int(Qt::LeftButton) << "data\\glossary\\stp.htm";
}

void TestTableTab::pressing()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(QString, page);
    // Turns the row's name into a point now that init() has built the tab. A name missing from
    // this map would silently give QPoint(0, 0), so the names here and in pressing_data() must
    // agree.
    const QMap<QString, QPoint> points = {
        {QStringLiteral("background"), backgroundPoint(26)},
        {QStringLiteral("symbol"), labelPoint(26, TilePart::Symbol)},
        {QStringLiteral("number"), labelPoint(26, TilePart::Number)},
        {QStringLiteral("value"), labelPoint(26, TilePart::Value)},
        {QStringLiteral("key"), QPoint(340, 50)},
        {QStringLiteral("key caption"), QPoint(305, 30)},
        {QStringLiteral("118"), backgroundPoint(118)},
        {QStringLiteral("bare"), QPoint(60, 30)},
        {QStringLiteral("legend caption"), QPoint(195, 12)},
        {QStringLiteral("legend swatch"), QPoint(270, 12)},
        {QStringLiteral("Label1"), QPoint(10, 570)},
    };
    // The "right on value" row needs a value label that really shows something; with an empty one
    // it would test a different spot than its name says.
    QVERIFY(!m_tab->TileValueText(26).isEmpty());
    QSignalSpy spy(m_tab.get(), &TTableTab::openPage);
    pressAt(points.value(where), Qt::MouseButton(button));
    // Counting the signals catches both a page opened where none should be and one opened twice.
    // The count is checked first because at(0) needs an entry to exist.
    if (page.isEmpty()) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), page);
    }
}

// Works out the background colour of tile n from the fixture and the colour tables, without asking
// the tab, so that pixels() compares two independent results.
QColor TestTableTab::expected(View view, int n) const
{
    const TRgb category = CategoryColour(ElementCategory(n));
    switch (view) {
    case View::Default:
        return toColor(category);
    case View::MeltingPoint:
        // Element 80 has no melting point to show, see displayModeControls(), and takes the colour
        // at the low end of the scale. Element 95 is expected in plain grey.
        if (n == 80)
            return QColor(127, 0, 127);
        if (n == 95)
            return QColor(102, 102, 102);
        // One gradient step covers 15 K. Iron melts at 780 K in the fixture, and 780 / 15 = 52 = 2
        // * 26; element 31 breaks the pattern with its 302 K.
        return toColor(GenerateGradient()[n == 31 ? 20 : 2 * n]); // 302 / 15 rounds to 20
    case View::Dynamic1500:
        // From 97 on there is no state data, so these tiles are grey at every temperature.
        if (n >= 97)
            return QColor(192, 192, 192);
        // Both limits are inclusive: a tile is still solid exactly at its melting point and still
        // liquid exactly at its boiling point. Iron melts at 780 K and boils at 1280 K here, so at
        // 1500 K it counts as a gas.
        if (1500 <= m_db.MeltingPoint[n])
            return toColor(TableColours::Solid);
        return toColor(1500 <= m_db.BoilingPoint[n] ? TableColours::Liquid : TableColours::Gas);
    case View::FlashLight:
        // Just the flashing tile changes colour; the other 117 keep their category colours, which
        // shows that a tick does not spill over to its neighbours.
        return n == 26 ? QColor(250, 219, 255) : toColor(category);
    case View::FlashDark:
        return n == 26 ? QColor(227, 72, 250) : toColor(category);
    }
    // No enumerator gets this far. The invalid QColor would match no pixel, so a View without a
    // case above makes the comparison fail.
    return {};
}

void TestTableTab::pixels_data()
{
    QTest::addColumn<View>("view");
    QTest::newRow("default view") << View::Default;
    QTest::newRow("melting point") << View::MeltingPoint;
    QTest::newRow("dynamic at 1500 K") << View::Dynamic1500;
    QTest::newRow("flash, light phase") << View::FlashLight;
    QTest::newRow("flash, dark phase") << View::FlashDark;
}

// Checks the drawn image and not the stored colours, so it covers painting as well as the board
// behind it.
void TestTableTab::pixels()
{
    QFETCH(View, view);
    switch (view) {
    case View::Default:
        break;
    case View::MeltingPoint:
        m_tab->SelectDisplayMode(1);
        break;
    case View::Dynamic1500:
        // The temperature view has to be open before the temperature is set, since it is this view
        // that colours tiles by state.
        child<QAbstractButton>("sbDynamic")->click();
        m_tab->SetTemperature(1500);
        break;
    case View::FlashDark:
    case View::FlashLight:
        // Starting the flash leaves the colour as it was. The first tick brings the light phase
        // and the second the dark one, so the ticks are called by hand and the image does not
        // depend on the clock.
        m_tab->StartTileFlash(26);
        m_tab->TimerFlashTimer();
        if (view == View::FlashDark)
            m_tab->TimerFlashTimer();
        break;
    }
    const QImage image = m_tab->grab().toImage();
    for (int n = 1; n <= ElementCount; ++n) {
        // Two pixels in from the left edge and 33 down there is only fill. At the same height the
        // edge itself must be the black outline, which also proves that the tile stands where
        // TileRect() puts it.
        const QPoint p = backgroundPoint(n);
        QCOMPARE(image.pixelColor(p), expected(view, n));
        QCOMPARE(image.pixelColor(TileRect(n).left(), p.y()), QColor(Qt::black)); // outline
    }
    // The key tile keeps its own colour in all five views, whatever happens to the tiles.
    QCOMPARE(image.pixelColor(300, 100), QColor(235, 232, 231)); // key tile
}

// Each row is a sequence of modes. Returning to a mode matters as much as reaching it, since
// anything kept from the first visit is used again on the second.
void TestTableTab::repaintedAsDrawnAfresh_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("one mode") << QList<int>{3};
    QTest::newRow("modes in a row") << QList<int>{1, 5, 8, 10};
    QTest::newRow("back to a mode seen before") << QList<int>{4, 9, 4};
    QTest::newRow("back to the default view") << QList<int>{2, 0};
}

void TestTableTab::repaintedAsDrawnAfresh()
{
    // What the screen shows after the partial repaints of mode changes is
    // exactly what painting the whole tab afresh gives.
    QFETCH(QList<int>, modes);
    for (int m : modes) {
        m_tab->SelectDisplayMode(m);
        // Lets each mode paint before the next is chosen. Without it the pending updates would
        // merge, and the partial repaints between the modes would not be tested.
        QCoreApplication::processEvents();
    }
    // grabWindow() reads what is on the screen, the sum of the repaints so far, while grab() makes
    // the widget paint itself anew. Both are brought to one pixel format so that they can be
    // compared directly.
    const QImage shown = m_tab->screen()->grabWindow(m_tab->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = m_tab->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Checked separately so that a difference in size is reported with its numbers; the comparison
    // after it can only say yes or no.
    QCOMPARE(shown.size(), fresh.size());
    QVERIFY(shown == fresh);
}

// One row for each display mode, and two more that lay the temperature view over modes 0 and 4,
// whose tile texts contain a decimal separator.
void TestTableTab::drawnAfreshAfterLocaleChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dynamic");
    for (int m = 0; m < DisplayModes::Count; ++m)
        QTest::addRow("mode %d", m) << m << false;
    QTest::newRow("temperature view over mode 4") << 4 << true;
    QTest::newRow("temperature view over mode 0") << 0 << true;
}

void TestTableTab::drawnAfreshAfterLocaleChange()
{
    // Every mode seen once, so that whatever is kept of their texts is
    // kept; then the decimal separator changes. The screen must show what a
    // tab built in the new locale shows, to the pixel.
    QFETCH(int, mode);
    QFETCH(bool, dynamic);
    // The same steps for the old tab and the new one, so that a difference between the images can
    // come only from what the old tab kept.
    auto enter = [&](TTableTab &tab) {
        tab.SelectDisplayMode(mode);
        if (dynamic) {
            tab.sbDynamicClick();
            tab.SetTemperature(1500);
        }
        QCoreApplication::processEvents();
    };
    // Visits all the modes while the locale is still C, so every text has been made once with a
    // decimal point before the comma comes in.
    for (int m = 0; m < DisplayModes::Count; ++m) {
        m_tab->SelectDisplayMode(m);
        QCoreApplication::processEvents();
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QVERIFY and QCOMPARE return from the function on failure. The guard restores the C locale on
    // that way out too; otherwise later tests would find "55,8" where they expect "55.8".
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    enter(*m_tab);
    // Taken before the second tab is shown, because its window could cover this one on the screen.
    const QImage shown = m_tab->screen()->grabWindow(m_tab->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // Built after the locale change, so it has never held a text in the old format.
    const std::unique_ptr<TTableTab> fresh = makeTab();
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    enter(*fresh);
    QVERIFY(shown == fresh->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The atomic weight is the fixture's one value with decimals.
    if (mode == 0 || mode == 4)
        QCOMPARE(m_tab->TileValueText(26), QStringLiteral("55,8"));
}

// Sends the tooltip request straight to the widget under the symbol, as Qt does after the pointer
// has rested, so the test need not wait for that delay.
void TestTableTab::symbolTooltip()
{
    QWidget *surface = m_tab->childAt(labelPoint(26, TilePart::Symbol));
    QVERIFY(surface);
    const QPoint local = surface->mapFrom(m_tab.get(), labelPoint(26, TilePart::Symbol));
    // A help event carries the position twice, in the widget's own coordinates for finding the
    // tile and in global ones for placing the tip.
    QHelpEvent help(QEvent::ToolTip, local, surface->mapToGlobal(local));
    QApplication::sendEvent(surface, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Iron"));
    // The tooltip request alone must not change the cursor. It becomes a hand only once the
    // pointer really moves onto the symbol.
    QCOMPARE(surface->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(m_tab.get(), labelPoint(26, TilePart::Symbol));
    QCOMPARE(surface->cursor().shape(), Qt::PointingHandCursor);
}

void TestTableTab::stateButtons()
{
    // Collects the lit tiles in ascending order, so the result can be compared with a literal
    // list.
    auto lit = [this] {
        QList<int> list;
        for (int n = 1; n <= ElementCount; ++n)
            if (m_tab->Board().IsLit(n))
                list << n;
        return list;
    };
    child<QAbstractButton>("sbStateLiquid")->click();
    QCOMPARE(lit(), (QList<int>{35, 80}));
    QVERIFY(!child<QAbstractButton>("sbDisplayAll")->isChecked());
    QCOMPARE(m_tab->FoundText(), QStringLiteral("liquid: 2 elements"));
    // Pressing a second state button replaces the first choice and does not add to it: 28 tiles
    // are lit, not 30, and the liquid button is no longer checked.
    child<QAbstractButton>("sbStateSynthetic")->click();
    QCOMPARE(lit().size(), 28);
    QVERIFY(child<QAbstractButton>("sbStateSynthetic")->isChecked());
    QVERIFY(!child<QAbstractButton>("sbStateLiquid")->isChecked());
    // A dimmed tile keeps its labels and still opens its page.
    QVERIFY(m_tab->TileLabelsVisible(26));
    QSignalSpy spy(m_tab.get(), &TTableTab::openPage);
    pressAt(labelPoint(26, TilePart::Symbol), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);

    // The states at standard conditions go out in the temperature view.
    child<QAbstractButton>("sbDynamic")->click();
    // Opening the temperature view clears the selection, so all 118 tiles are lit again. A state
    // button pressed inside that view makes a new selection, which sbDisplayAll then clears.
    QCOMPARE(lit().size(), 118);
    QVERIFY(!m_tab->FoundActive());
    child<QAbstractButton>("sbStateGas")->click();
    QVERIFY(m_tab->FoundActive());
    child<QAbstractButton>("sbDisplayAll")->click();
    QCOMPARE(lit().size(), 118);
    QVERIFY(!m_tab->FoundActive());
    // Clearing the selection does not leave the temperature view: iron keeps the solid colour and
    // does not return to its category colour.
    QCOMPARE(m_tab->TileBackground(26), QColor(219, 152, 119)); // still solid at 0 K
}

// Follows one found set through everything that depends on it: board, caption, accessible names,
// exported picture and pixels. Then it tries the ways to clear it.
void TestTableTab::foundElements()
{
    m_tab->SelectDisplayMode(1);
    // Remembered before the light goes on, so that the comparisons below show whether the mode's
    // colour survives.
    const QColor iron = m_tab->TileBackground(26);
    m_tab->SetFoundElements({26, 27}, QStringLiteral("melting point \u2264 900"));
    QVERIFY(m_tab->Board().IsLit(26));
    QVERIFY(!m_tab->Board().IsLit(5));
    // The colouring stays under the light: only the drawn fill is dimmed.
    QCOMPARE(m_tab->TileBackground(26), iron);
    QCOMPARE(ToQColor(m_tab->Board().ShownFill(26)), iron);
    QCOMPARE(m_tab->Board().ShownFill(5), DimmedFill(m_tab->Board().Background(5)));
    QCOMPARE(m_tab->FoundText(), QStringLiteral("melting point \u2264 900: 2 elements"));
    QVERIFY(child<QLabel>("lFound")->isVisible());
    auto *surface = child<QWidget>("tableSurface");
    auto *table = qobject_cast<TTableSurface *>(surface);
    // The accessible name tells found from not found in words, since the dimming is visible to the
    // eye only.
    QCOMPARE(table->AccessibleTileName(26), QStringLiteral("Iron, Fe, 26, found"));
    QCOMPARE(table->AccessibleTileName(5), QStringLiteral("Boron, B, 5, not found"));
    // The export shows what the screen shows.
    QCOMPARE(m_tab->Picture()->Board().ShownFill(5), m_tab->Board().ShownFill(5));
    // A lit tile has a second line inside its outline; a dimmed one not.
    const QImage shot = surface->grab().toImage();
    // One pixel in from the left edge and 20 down: on a lit tile this hits the second black line,
    // on a dimmed one already the fill.
    const QPoint inside(1, 20);
    QCOMPARE(QColor(shot.pixel(TableLayout::TileRect(26).topLeft() + inside)), QColor(Qt::black));
    QCOMPARE(QColor(shot.pixel(TableLayout::TileRect(5).topLeft() + inside)),
             ToQColor(DimmedFill(m_tab->Board().Background(5))));

    // Escape puts the light out.
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_Escape);
    QVERIFY(!m_tab->FoundActive());
    QVERIFY(m_tab->Board().IsLit(5));
    // The suffix belongs to the selection. Once that is gone, the name is back to element, symbol
    // and number.
    QCOMPARE(table->AccessibleTileName(26), QStringLiteral("Iron, Fe, 26"));
    QVERIFY(!child<QLabel>("lFound")->isVisible());

    // A legend caption lights its category; a second click, nothing.
    QSignalSpy pages(m_tab.get(), &TTableTab::openPage);
    // This label is the caption of iron's category. The first click does two things, lighting the
    // category and opening its glossary page, hence the single signal counted below.
    auto *transition = child<TClickLabel>("Label297");
    QTest::mouseClick(transition, Qt::LeftButton);
    QVERIFY(m_tab->Board().IsLit(26));
    QVERIFY(!m_tab->Board().IsLit(5));
    QCOMPARE(pages.count(), 1);
    QTest::mouseClick(transition, Qt::LeftButton);
    QVERIFY(!m_tab->FoundActive());

    // The visible button clears too.
    m_tab->ShowFoundElements({5}, QStringLiteral("x"));
    child<QAbstractButton>("sbClearFound")->click();
    QVERIFY(!m_tab->FoundActive());
}

void TestTableTab::timeline_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("news");
    // The fixture's years: element n found in 1660 + 3 n, iron in
    // antiquity, boron and cobalt in 1800, oganesson unknown.
    QTest::newRow("antiquity") << 0 << 1 << "Known since antiquity: Iron";
    // 1660 + 3 * 46 = 1798 and element 47 would follow in 1801, so elements 1 to 46 are known.
    // Iron, boron and cobalt have dates of their own but lie within that range, so the count stays
    // 46.
    QTest::newRow("1800") << 1800 << 46 << "Discovered in 1800: Boron, Cobalt";
    // 1660 + 3 * 80 = 1900 falls exactly on the year, which shows that a discovery counts from its
    // own year on. The row for 1901 has the same 80 elements but no news of its own, so its text
    // names the last discovery.
    QTest::newRow("1900") << 1900 << 80 << "Discovered in 1900: Name80";
    QTest::newRow("1901") << 1901 << 80 << "No element was discovered in 1901. The last before it: Name80 (1900).";
    // The last year is asked of the tab and not written down, so the expected text stays right
    // whatever that year is. 117 of the 118 are known, because oganesson has no date.
    QTest::newRow("today") << TTableTab::TimelineEnd() << 117
                           << "No element was discovered in " + QString::number(TTableTab::TimelineEnd())
                                  + ". The last before it: Name117 (2011).";
}

void TestTableTab::timeline()
{
    QFETCH(int, year);
    QFETCH(int, known);
    QFETCH(QString, news);
    // Setting a year is enough to open the timeline; it also moves the mode box to the discovery
    // year, which is checked next.
    m_tab->SetTimelineYear(year);
    QVERIFY(m_tab->TimelineShown());
    QCOMPARE(child<QComboBox>("cbDisplayMode")->currentIndex(), DisplayModes::DiscoveryYearMode);
    int lit = 0;
    for (int n = 1; n <= ElementCount; ++n)
        lit += m_tab->Board().IsLit(n) ? 1 : 0;
    QCOMPARE(lit, known);
    // Iron has been known since antiquity, so it is lit in every row, whatever the year.
    QVERIFY(m_tab->Board().IsLit(26));
    QVERIFY(!m_tab->Board().IsLit(118)); // no year known: never lit
    QCOMPARE(m_tab->TimelineNews(), news);
    auto *table = child<TTableSurface>("tableSurface");
    // Element 100 dates from 1660 + 300 = 1960 in the fixture, so it is still dark in the rows for
    // antiquity and 1800.
    if (year < 1900)
        QVERIFY(table->AccessibleTileName(100).endsWith(QStringLiteral(", not yet discovered")));
    // Back to the default view: every tile lit again.
    child<QAbstractButton>("sbTimelineBack")->click();
    QVERIFY(!m_tab->TimelineShown());
    QVERIFY(m_tab->Board().IsLit(100));
}

void TestTableTab::timelinePlays()
{
    m_tab->SetTimelineYear(1890);
    // One call both starts and stops the playing. The ticks are then made by hand, so the test
    // does not wait for the timer.
    m_tab->ToggleTimelinePlay();
    QVERIFY(m_tab->TimelinePlaying());
    m_tab->TimelineTick();
    QCOMPARE(m_tab->TimelineYear(), 1891);
    // At the end it stops; played again, it starts over.
    m_tab->SetTimelineYear(TTableTab::TimelineEnd());
    // The tick that finds the last year already reached does not move on but stops the playing.
    m_tab->TimelineTick();
    QVERIFY(!m_tab->TimelinePlaying());
    m_tab->ToggleTimelinePlay();
    QCOMPARE(m_tab->TimelineYear(), TTableTab::TimelineStart);
    m_tab->TimelineTick();
    QCOMPARE(m_tab->TimelineYear(), 1669); // the first dated discovery
    // Escape on the year slider stops the playing too, so the keyboard is enough to end it.
    QTest::keyClick(child<QWidget>("tbYear"), Qt::Key_Escape);
    QVERIFY(!m_tab->TimelinePlaying());
}

// The text is compared by its beginning only. An empty page means that the mode has no simple
// trend and must not offer the link to more.
void TestTableTab::trendArrows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("page");
    QTest::newRow("electronegativity") << 11 << "Across a period it rises" << "electronegativity.htm";
    QTest::newRow("atomic radius") << 3 << "Across a period the atoms get smaller" << "atomicradius.htm";
    QTest::newRow("melting point") << 1 << "This property has no simple trend" << "";
}

void TestTableTab::trendArrows()
{
    QFETCH(int, mode);
    QFETCH(QString, starts);
    QFETCH(QString, page);
    m_tab->SelectDisplayMode(mode);
    // Choosing a mode does not bring the explanation by itself; it appears once the trends button
    // is pressed.
    QVERIFY(m_tab->TrendText().isEmpty());
    child<QAbstractButton>("cbTrends")->click();
    QVERIFY(m_tab->TrendArrowsShown());
    QVERIFY2(m_tab->TrendText().startsWith(starts), qPrintable(m_tab->TrendText()));
    auto *more = child<TClickLabel>("lTrendMore");
    QCOMPARE(more->isVisible(), !page.isEmpty());
    if (!page.isEmpty()) {
        QSignalSpy pages(m_tab.get(), &TTableTab::openPage);
        QTest::mouseClick(more, Qt::LeftButton);
        // value(0) returns an empty entry when no signal came, so a dead link shows up as a failed
        // comparison and not as an index out of range.
        QCOMPARE(pages.value(0).value(0).toString(), QStringLiteral("data\\glossary\\") + page);
    }
    // The default view keeps its category legend.
    m_tab->SelectDisplayMode(0);
    QVERIFY(!m_tab->TrendArrowsShown());
}

void TestTableTab::dynamicView()
{
    auto *panel = child<QWidget>("pTemp");
    QVERIFY(!panel->isVisible());
    QCOMPARE(child<QLabel>("lTemp")->text(), QStringLiteral("0K"));
    // A mode other than the default is chosen before the temperature view opens, so that "back"
    // can be checked further down for keeping this mode's texts.
    m_tab->SelectDisplayMode(1);
    child<QAbstractButton>("sbDynamic")->click();
    QVERIFY(panel->isVisible());
    // At 0 K every element up to 96 is solid, also those without a melting point.
    for (int n : {1, 80, 95, 96})
        QCOMPARE(m_tab->TileBackground(n), QColor(219, 152, 119));
    QCOMPARE(m_tab->TileBackground(97), QColor(192, 192, 192));
    const QImage first = m_tab->grab().toImage();
    // Pressing the button again inside the view must change nothing at all, so the whole image is
    // compared.
    child<QAbstractButton>("sbDynamic")->click();
    QCOMPARE(m_tab->grab().toImage(), first);

    // The fixture's element 31 melts at 302 K and boils at 944 K. Each pair of steps stands on
    // either side of one limit, so a comparison off by one kelvin would show.
    const struct { int t; QColor colour; } edges[] = {
        {302, QColor(219, 152, 119)}, {303, QColor(184, 226, 190)}, {944, QColor(184, 226, 190)},
        {945, QColor(214, 217, 168)}};
    for (const auto &e : edges) {
        m_tab->SetTemperature(e.t);
        QCOMPARE(m_tab->TileBackground(31), e.colour);
    }
    QCOMPARE(child<QLabel>("lTemp")->text(), QStringLiteral("945 K"));
    // 945 K is 671.85 C, shown rounded as 672. The Fahrenheit figure starts from the exact value,
    // 671.85 * 1.8 + 32 = 1241.33; from the rounded 672 it would read 1241.6.
    QCOMPARE(child<QLabel>("lTempC")->text(), QStringLiteral("672 C"));
    QCOMPARE(child<QLabel>("lTempF")->text(), QStringLiteral("1241.3 F"));

    // A mode chosen meanwhile recolours everything; the next slider step
    // recolours 1..96 only.
    m_tab->SelectDisplayMode(1);
    QCOMPARE(m_tab->TileBackground(100), toColor(GenerateGradient()[200]));
    // Moves the slider itself, the way a user would, and not through SetTemperature(). Element 100
    // keeps its gradient colour through the step, while element 31 turns to gas.
    child<QSlider>("tbTemperature")->setValue(946);
    QCOMPARE(m_tab->TileBackground(100), toColor(GenerateGradient()[200]));
    QCOMPARE(m_tab->TileBackground(31), QColor(214, 217, 168));

    // "back" restores category colours but keeps the mode's texts and fonts.
    child<QAbstractButton>("sbBack")->click();
    QVERIFY(!panel->isVisible());
    QVERIFY(child<QAbstractButton>("sbDisplayAll")->isChecked());
    for (int n = 1; n <= ElementCount; ++n)
        QCOMPARE(m_tab->TileBackground(n), toColor(CategoryColour(ElementCategory(n))));
    // Iron still shows its melting point of 780: the way back resets the colours and not the
    // display mode.
    QCOMPARE(m_tab->TileValueText(26), QStringLiteral("780"));
    // ...in a colour that stays readable on the category colour.
    QVERIFY(ContrastRatio(m_tab->Board().Tile(26).symbol.colour, m_tab->Board().Background(26)) >= 4.5);
    // The slider keeps its place for the next "dynamic".
    child<QAbstractButton>("sbDynamic")->click();
    // At the kept 946 K element 31 is a gas. Had the slider gone back to 0 K, it would have the
    // solid colour.
    QCOMPARE(m_tab->TileBackground(31), QColor(214, 217, 168));
}

// The allowed range is 0 to 6000 K, and requests outside it are moved to the nearer end.
void TestTableTab::temperatureClamps_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("kelvin");
    QTest::newRow("above") << 7000 << "6000 K";
    QTest::newRow("below") << -40 << "0 K";
    QTest::newRow("inside") << 298 << "298 K";
    // The slider already stands at 0, and QSlider sends no valueChanged() when the value stays the
    // same. The label must still go from its initial "0K" to "0 K".
    QTest::newRow("unchanged position") << 0 << "0 K";
}

void TestTableTab::temperatureClamps()
{
    QFETCH(int, asked);
    QFETCH(QString, kelvin);
    m_tab->sbDynamicClick();
    m_tab->SetTemperature(asked);
    QCOMPARE(child<QLabel>("lTemp")->text(), kelvin);
    // Takes the number before the space, so "6000 K" gives 6000, and the slider has to agree with
    // the label.
    QCOMPARE(child<QSlider>("tbTemperature")->value(), kelvin.section(QLatin1Char(' '), 0, 0).toInt());
}

void TestTableTab::displayModeControls()
{
    auto *combo = child<QComboBox>("cbDisplayMode");
    auto *scale = child<QLabel>("iScale");
    auto *key = child<QLabel>("lLegendProperty");
    QCOMPARE(combo->count(), DisplayModes::Count);
    QVERIFY(!scale->isVisible());
    QCOMPARE(key->text(), QStringLiteral("atomic weight"));
    QCOMPARE(m_tab->TileValueText(26), QStringLiteral("55.8"));

    // The user steps to "Melting Point" with the keyboard.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(scale->isVisible());
    QCOMPARE(child<QLabel>("lSpectraLow")->text(), QStringLiteral("0K"));
    QCOMPARE(child<QLabel>("lSpectraHigh")->text(), QStringLiteral("3800K"));
    QCOMPARE(child<QLabel>("lDisplayModeThing")->text(), QStringLiteral("Kelvin"));
    QCOMPARE(key->text(), QStringLiteral("melting point (K)"));
    // The caption is centred in the key tile, 89 pixels wide from x = 296. A text 79 pixels wide
    // would start at 296 + (89 - 79) / 2 = 301.
    QCOMPARE(key->x(), 296 + (89 - QFontMetrics(key->font()).horizontalAdvance(key->text())) / 2);
    QCOMPARE(m_tab->TileValueText(26), QStringLiteral("780"));
    // Without a melting point the tile shows no text, rather than a zero that could be taken for a
    // value.
    QCOMPARE(m_tab->TileValueText(80), QString());
    QCOMPARE(scale->pixmap().toImage().pixelColor(0, 10), QColor(127, 0, 127));
    QCOMPARE(scale->pixmap().toImage().pixelColor(255, 19), QColor(255, 1, 0));

    // Out-of-range modes change nothing.
    const QImage before = m_tab->grab().toImage();
    // Count is the first index past the end and -1 the last one before the start. Neither may move
    // the box or alter a single pixel.
    m_tab->SelectDisplayMode(DisplayModes::Count);
    m_tab->SelectDisplayMode(-1);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(m_tab->grab().toImage(), before);

    m_tab->SelectDisplayMode(0);
    QVERIFY(!scale->isVisible());
    QVERIFY(!child<QLabel>("lSpectraHigh")->isVisible());
    // The value's colour must return to black along with the category colours; the melting point
    // mode may have chosen another to stay readable.
    QCOMPARE(m_tab->Board().Tile(26).value.colour, TableColours::Black);
    QCOMPARE(m_tab->TileBackground(26), QColor(156, 151, 255));
}

void TestTableTab::keyCaptionInsideTheKeyTile_data()
{
    QTest::addColumn<int>("mode");
    for (int m = 0; m < DisplayModes::Count; ++m)
        QTest::addRow("mode %d", m) << m;
}

// Every mode's caption stands whole inside the key tile, the density's
// ("density (g/cm³)") too, and a short caption after it gets the full
// face back.
void TestTableTab::keyCaptionInsideTheKeyTile()
{
    QFETCH(int, mode);
    auto *key = child<QLabel>("lLegendProperty");
    // Taken before any change of mode, so it is the face the label was designed with.
    const QFont design = key->font();
    // Every row goes through mode 5 first. If a face reduced for that caption were left behind,
    // the comparison with the design face at the end would show it.
    m_tab->SelectDisplayMode(5);
    m_tab->SelectDisplayMode(mode);
    const QRect tile = TableLayout::KeyTileRect();
    // QRect::right() is left + width - 1, the last column still inside, so <= is right for both
    // rectangles.
    QVERIFY2(key->x() >= tile.left() && key->geometry().right() <= tile.right(),
             qPrintable(key->text() + QStringLiteral(" at %1..%2").arg(key->x()).arg(key->geometry().right())));
    QVERIFY(QFontMetrics(key->font()).horizontalAdvance(key->text()) <= key->width());
    // U+2026 is the ellipsis: a caption that is too long has to get a smaller face and must not be
    // cut short.
    QVERIFY(!key->text().contains(QChar(0x2026)));
    // A caption that fits in the design face keeps it.
    if (QFontMetrics(design).horizontalAdvance(key->text()) <= tile.width())
        QCOMPARE(key->font(), design);
    else
        QVERIFY(key->font() != design);
}

void TestTableTab::flashWithTimer()
{
    // 0 and 119 lie just outside the valid 1 to 118 and must not even start the timer.
    m_tab->StartTileFlash(0);
    m_tab->StartTileFlash(119);
    QVERIFY(!m_tab->FlashTimerActive());
    m_tab->StartTileFlash(26);
    QVERIFY(m_tab->FlashTimerActive());
    QCOMPARE(m_tab->TileBackground(26), QColor(156, 151, 255));
    // Here the real timer has to do the work: the light phase and then the dark one must each
    // arrive within a second.
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->TileBackground(26), QColor(250, 219, 255), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->TileBackground(26), QColor(227, 72, 250), 1000);
    // Drive the remaining ticks by hand; the eleventh restores the colour.
    while (m_tab->Flash().TicksLeft() > 1)
        m_tab->TimerFlashTimer();
    // The phases alternate, odd ticks light and even ticks dark. After the tenth tick one is left
    // and the tile is dark; the eleventh gives the category colour back and stops the timer.
    QCOMPARE(m_tab->TileBackground(26), QColor(227, 72, 250));
    m_tab->TimerFlashTimer();
    QVERIFY(!m_tab->FlashTimerActive());
    QCOMPARE(m_tab->TileBackground(26), QColor(156, 151, 255));
}

void TestTableTab::helpAndChartButtons()
{
    QSignalSpy help(m_tab.get(), &TTableTab::helpRequested);
    QSignalSpy charts(m_tab.get(), &TTableTab::moreChartsClicked);
    m_tab->sbDynamicClick();
    QTest::mouseClick(child<QAbstractButton>("SpeedButton5"), Qt::LeftButton);
    QTest::mouseClick(child<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    // The help signal carries the number of the topic, 5 for this button.
    QCOMPARE(help.at(0).at(0).toInt(), 5);
    QCOMPARE(charts.count(), 1);
    // These controls are looked up by object name, so renaming one would break the lookup. The
    // name is passed as the failure message, to tell which one is absent.
    for (const char *name : {"Label1", "sbStateSolid", "sbStateLiquid", "sbStateGas", "sbStateSynthetic", "lLegend1",
                             "lLegend2", "lLegend3", "sbDynamic", "sbDisplayAll", "sbBack", "gbDM", "cbDisplayMode",
                             "tbTemperature", "lTemp", "lTempC", "lTempF", "pTemp", "lElementName",
                             "lLegendProperty", "iScale", "lSpectraLow", "lSpectraHigh", "lDisplayModeThing"})
        QVERIFY2(m_tab->findChild<QWidget *>(QString::fromLatin1(name)), name);
}

// Arrow keys move the focus over the table's shape; the caption follows.
void TestTableTab::keyboard_data()
{
    // Each row gives the tile with the focus, the key, and the tile expected afterwards. Where
    // there is nowhere to go, the last is the same as the first.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right along a row") << 26 << int(Qt::Key_Right) << 27;
    QTest::newRow("right over the gap of period 1") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("left over the gap of period 2") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("right at the row end stays") << 18 << int(Qt::Key_Right) << 18;
    QTest::newRow("down a column") << 26 << int(Qt::Key_Down) << 44;
    QTest::newRow("down over the gap") << 2 << int(Qt::Key_Down) << 10;
    QTest::newRow("down from group 3 into the series") << 39 << int(Qt::Key_Down) << 57;
    // The two series stand below the main table, so the column of 104 continues with 58. The way
    // back up from 58 leads to 104 again.
    QTest::newRow("down out of period 7 into the lanthanides") << 104 << int(Qt::Key_Down) << 58;
    // Nothing stands directly below actinium, so the focus goes to 58, the same tile that is
    // reached from 104.
    QTest::newRow("down from actinium into the lanthanides") << 89 << int(Qt::Key_Down) << 58;
    // The two series lie one above the other, so down adds 32 to the atomic number and up takes it
    // away: 60 to 92 and back.
    QTest::newRow("lanthanides down to actinides") << 60 << int(Qt::Key_Down) << 92;
    QTest::newRow("actinides up to lanthanides") << 92 << int(Qt::Key_Up) << 60;
    QTest::newRow("lanthanides up into period 7") << 58 << int(Qt::Key_Up) << 104;
    QTest::newRow("up with nothing above stays") << 4 << int(Qt::Key_Up) << 4;
    QTest::newRow("down at the bottom stays") << 103 << int(Qt::Key_Down) << 103;
    QTest::newRow("right along the actinides") << 90 << int(Qt::Key_Right) << 91;
}

void TestTableTab::keyboard()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    auto *surface = child<TTableSurface>("tableSurface");
    surface->setFocus(Qt::TabFocusReason);
    surface->SetFocusTile(from);
    QTest::keyClick(surface, Qt::Key(key));
    QCOMPARE(surface->FocusTile(), to);
    // The caption is put together from the database name and the symbol on the board, so it must
    // follow the focus just as it follows the pointer.
    const QString symbol = m_tab->Board().Tile(to).symbol.text;
    QCOMPARE(m_tab->ElementNameCaption(), m_db.ElementNames[to] + QStringLiteral(" (") + symbol + QStringLiteral(")"));
}

void TestTableTab::enterOpensThePage()
{
    auto *surface = child<TTableSurface>("tableSurface");
    surface->setFocus(Qt::TabFocusReason);
    surface->SetFocusTile(26);
    QSignalSpy spy(m_tab.get(), &TTableTab::openPage);
    // Return and Space each open the page, so two signals are expected from the two keys.
    QTest::keyClick(surface, Qt::Key_Return);
    QTest::keyClick(surface, Qt::Key_Space);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("data\\elements\\26.htm"));
}

// Typing on the table finds tiles by the name in the current language or
// by the symbol: names are "n=Name" entries set over the fixture's.
void TestTableTab::typeToFind_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("keys");
    // The tiles found come in order of atomic number, and the first of them takes the focus. A 0
    // in the last column means that the focus stays where it was.
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<int>("focused");
    const QStringList french{"26=Fer", "100=Fermium", "9=Fluor", "79=Or", "13=Aluminium"};
    QTest::newRow("French, fe") << french << "fe" << QList<int>{26, 100} << 26;
    QTest::newRow("French, FE") << french << "FE" << QList<int>{26, 100} << 26;
    QTest::newRow("French, ferm") << french << "ferm" << QList<int>{100} << 100;
    QTest::newRow("French, f") << french << "f" << QList<int>{9, 26, 87, 100, 114} << 9; // Fr and Fl by symbol
    // No name in this list begins with "au", so tile 79 is found by its symbol alone.
    QTest::newRow("French, au: the symbol of Or") << french << "au" << QList<int>{79} << 79;
    // The x would leave nothing, so it is dropped and the tiles found for "fe" stay marked.
    QTest::newRow("French, a letter that finds nothing more") << french << "fex" << QList<int>{26, 100} << 26;
    QTest::newRow("German, ei") << QStringList{"26=Eisen", "99=Einsteinium", "3=Lithium"} << "ei" << QList<int>{26, 99}
                                << 26;
    // A plain z finds the accented letter as well, and the next row shows that typing the accent
    // works too.
    QTest::newRow("Czech, typed without accent") << QStringList{QString::fromUtf8("26=Železo")} << "zel" << QList<int>{26}
                                                 << 26;
    QTest::newRow("Czech, typed with accent") << QStringList{QString::fromUtf8("26=Železo")} << QString::fromUtf8("žel")
                                              << QList<int>{26} << 26;
    QTest::newRow("a digit finds nothing") << french << "2" << QList<int>{} << 0;
}

void TestTableTab::typeToFind()
{
    QFETCH(QStringList, names);
    QFETCH(QString, keys);
    QFETCH(QList<int>, marked);
    QFETCH(int, focused);
    // The guard also runs when a check fails, so the next row starts again from the fixture's
    // names.
    const auto restore = qScopeGuard([this] { m_db = TableFixture(); });
    for (const QString &entry : names)
        m_db.ElementNames[entry.section(QLatin1Char('='), 0, 0).toInt()] = entry.section(QLatin1Char('='), 1);
    // Writing to the database is not enough; the tab takes the new names when it is told to
    // refresh.
    m_tab->RefreshElementNames();
    auto *surface = child<TTableSurface>("tableSurface");
    surface->setFocus(Qt::TabFocusReason);
    const int before = surface->FocusTile();
    for (const QChar c : keys) {
        // Sent as the text a keyboard layout makes, accented letters too.
        const int key = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(surface, &press);
    }
    QCOMPARE(surface->MarkedTiles(), marked);
    QCOMPARE(surface->FocusTile(), focused ? focused : before);
    if (marked.isEmpty())
        return;
    // The mark is drawn along the tile's outline; the fill in the middle
    // keeps its colour, and the first tile found names itself.
    const QImage shot = m_tab->grab().toImage();
    const QRect tile = TileRect(marked.front());
    // One pixel in from the edge is the mark in the highlight colour; five pixels in, the tile's
    // own fill begins again.
    QCOMPARE(shot.pixelColor(tile.left() + 1, tile.center().y()), surface->palette().color(QPalette::Highlight));
    QCOMPARE(shot.pixelColor(tile.left() + 5, tile.center().y()), m_tab->TileBackground(marked.front()));
    QVERIFY(m_tab->ElementNameCaption().startsWith(m_db.ElementNames[focused]));
}

void TestTableTab::typingEnds()
{
    const auto restore = qScopeGuard([this] { m_db = TableFixture(); });
    m_db.ElementNames[26] = QStringLiteral("Fer");
    m_db.ElementNames[100] = QStringLiteral("Fermium");
    m_tab->RefreshElementNames();
    auto *surface = child<TTableSurface>("tableSurface");
    surface->setFocus(Qt::TabFocusReason);
    QSignalSpy opened(m_tab.get(), &TTableTab::openPage);

    // Escape ends the typing; the next letters start afresh.
    QTest::keyClicks(surface, QStringLiteral("fer"));
    QCOMPARE(surface->MarkedTiles(), (QList<int>{26, 100}));
    QTest::keyClick(surface, Qt::Key_Escape);
    QVERIFY(surface->MarkedTiles().isEmpty());
    QVERIFY(surface->TypedText().isEmpty());
    QTest::keyClicks(surface, QStringLiteral("ferm"));
    QCOMPARE(surface->FocusTile(), 100);

    // A pause of about a second ends it too.
    QTRY_VERIFY_WITH_TIMEOUT(surface->MarkedTiles().isEmpty(), 3000);
    QTest::keyClicks(surface, QStringLiteral("fe"));
    // The focus goes back from 100 to 26, which shows that the earlier "ferm" is forgotten and the
    // search has begun anew.
    QCOMPARE(surface->FocusTile(), 26);

    // Enter opens the page of the tile found.
    QTest::keyClick(surface, Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("data\\elements\\26.htm"));
    // Opening the page ends the typing as well, so the marks go out.
    QVERIFY(surface->MarkedTiles().isEmpty());
}

// What assistive technology reads: a table of 118 named cells, each
// described by what the tile shows in the current view.
void TestTableTab::accessibleTiles()
{
    auto *surface = child<TTableSurface>("tableSurface");
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(surface);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->childCount(), ElementCount);
    // Children count from 0 and elements from 1, so element n is child n - 1 and iron is child 25.
    QAccessibleInterface *iron = table->child(25);
    QCOMPARE(iron->role(), QAccessible::Cell);
    QCOMPARE(iron->text(QAccessible::Name), QStringLiteral("Iron, Fe, 26"));
    // The description gives the atomic weight in full, while the tile has room only for "55.8".
    QCOMPARE(iron->text(QAccessible::Description), QStringLiteral("Transition Metals, atomic weight 55.845"));
    auto *cell = iron->tableCellInterface();
    QVERIFY(cell);
    // Rows and columns count from 0 here, so period 4 and group 8 become 3 and 7.
    QCOMPARE(cell->rowIndex(), 3);    // period 4
    QCOMPARE(cell->columnIndex(), 7); // group 8
    QCOMPARE(table->indexOfChild(iron), 25);
    // The table's extent is that of its tiles, hydrogen to lawrencium.
    const QRect extent = table->rect();
    QVERIFY(extent.contains(iron->rect()));
    QVERIFY(extent.contains(table->child(0)->rect()));
    QVERIFY(extent.contains(table->child(ElementCount - 1)->rect()));
    QVERIFY(extent.contains(table->child(102)->rect()));
    QVERIFY(extent.width() <= m_tab->width() && extent.height() <= m_tab->height());
    // Accessible rectangles are in screen coordinates, so hydrogen's corner has to be mapped to
    // the screen before the two are compared.
    QCOMPARE(extent.topLeft(), surface->mapToGlobal(TableLayout::TileRect(1).topLeft()));
    QCOMPARE(table->tableInterface()->cellAt(3, 7), iron);

    // The interface fetched at the start is used on through changes of view and name, and it has
    // to describe the current state each time.
    m_tab->SelectDisplayMode(1);
    QCOMPARE(iron->text(QAccessible::Description), QStringLiteral("melting point (K): 780"));
    m_tab->sbDynamicClick();
    m_tab->SetTemperature(1000); // iron of the fixture melts at 780 K and boils at 1280 K
    QCOMPARE(iron->text(QAccessible::Description), QStringLiteral("liquid at 1000 K"));
    // Child 99 is element 100, beyond the 96 that have state data.
    QCOMPARE(table->child(99)->text(QAccessible::Description), QStringLiteral("no state data"));

    // The press action opens the page, as a click does.
    QSignalSpy spy(m_tab.get(), &TTableTab::openPage);
    iron->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);
    // Names follow the language of the element names.
    m_db.ElementNames[26] = QStringLiteral("Eisen");
    m_tab->RefreshElementNames();
    QCOMPARE(iron->text(QAccessible::Name), QStringLiteral("Eisen, Fe, 26"));
}

// Creates the QApplication the widgets need and runs the slots. The include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTableTab)
#include "tst_table_tab.moc"
