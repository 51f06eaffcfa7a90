// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the periodic-table tab; the controls are built in
// TTableTabControls.cpp.
#include "TTableTab.h"

#include "DisplayModes.h"
#include "widgets/TClickLabel.h"
#include "TTableAccessible.h"
#include "TTableSurface.h"
#include "TableLayout.h"
#include "Temperature.h"
#include "widgets/CaptionFit.h"
#include "widgets/ErrorBox.h"
#include "model/ElementDatabase.h"
#include "model/DataPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace pt {

TTableTab::TTableTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsMain"));
    setFont(TTableSurface::SmallFont());
    m_timerFlash = new QTimer(this);
    m_timerFlash->setObjectName(QStringLiteral("TimerFlash"));
    m_timerFlash->setInterval(TFlashState::IntervalMs);
    ConnectGuarded(m_timerFlash, &QTimer::timeout, this, [this] { TimerFlashTimer(); });
    buildControls();
    SetTabOrder();
    connect(this, &TTableTab::moreChartsClicked, this, &TViewTab::moreChartsRequested);
}

TTableTab::~TTableTab() = default;

void TTableTab::GenerateGradient()
{
    m_gradient = pt::GenerateGradient();
    QPixmap scale(256, 20);
    QPainter p(&scale);
    for (int x = 0; x < 256; ++x) {
        p.setPen(QColor(m_gradient[x].r, m_gradient[x].g, m_gradient[x].b));
        p.drawLine(x, 0, x, 19);
    }
    p.end();
    iScale->setPixmap(scale);
}

void TTableTab::BuildTileTables()
{
    m_board.Build(TTableSurface::TileFonts());
    m_surface->updateTiles();
}

void TTableTab::RefreshElementNames()
{
    std::array<QString, ElementCount + 1> hints;
    for (int n = 1; n <= ElementCount; ++n)
        hints[n] = m_db.ElementNames[n];
    m_surface->setHints(hints);
    // The name on show follows the language at once.
    if (IsElement(m_namedElement))
        s1MouseMove(m_namedElement);
}

void TTableTab::cbDisplayModeChange()
{
    const int m = cbDisplayMode->currentIndex();
    if (!m_board.ApplyDisplayMode(m_db, m, m_gradient, QLocale()))
        return;
    m_categoryColoursOverMode = false;
    showScale(m);
    showKeyCaption();
    showTimeline(m == DisplayModes::DiscoveryYearMode);
    updateTrendBox();
    applyLit();
}

void TTableTab::showKeyCaption()
{
    using namespace TableLayout;
    // A caption wider than the key tile ("density (g/cm³)") is set in a
    // narrower face; every other caption keeps the design face.
    pt::RestoreDesignFace(lLegendProperty);
    m_fitted.setText(lLegendProperty, m_board.KeyCaption());
    int left = m_board.KeyCaptionLeft();
    if (lLegendProperty->width() > KeyTileWidth) {
        pt::FitCaption(lLegendProperty, KeyTileWidth);
        left = KeyTileLeft +
               (KeyTileWidth - QFontMetrics(lLegendProperty->font()).horizontalAdvance(lLegendProperty->text())) / 2;
    }
    lLegendProperty->move(left, KeyCaptionTop);
}

void TTableTab::showScale(int m)
{
    const bool shown = m != DisplayModes::DefaultView;
    if (shown) {
        const TDisplayMode &mode = DisplayModes::Mode(m);
        const std::pair<QLabel *, const char *> captions[] = {
            {lSpectraLow, mode.lowCaption}, {lSpectraHigh, mode.highCaption}, {lDisplayModeThing, mode.unitCaption}};
        for (const auto &[label, text] : captions)
            m_fitted.setText(label, DisplayModes::Text(text));
    }
    for (QWidget *w : {static_cast<QWidget *>(iScale), static_cast<QWidget *>(lSpectraLow),
                       static_cast<QWidget *>(lSpectraHigh), static_cast<QWidget *>(lDisplayModeThing)})
        w->setVisible(shown);
    // The trend colourings say what grey and the mark stand for.
    const bool note = DisplayModes::MarksUnknown(m);
    lScaleNote->setVisible(note);
    if (note)
        m_fitted.setText(lScaleNote, tr("grey: no value    * estimated or predicted"));
}

void TTableTab::SelectDisplayMode(int m)
{
    Guarded(
        [this, m] {
            if (!DisplayModes::IsMode(m))
                return;
            cbDisplayMode->setCurrentIndex(m);
            cbDisplayModeChange();
        },
        this);
}

void TTableTab::s1MouseMove(int n)
{
    m_namedElement = n;
    lElementName->setText(m_db.ElementNames[n] + QStringLiteral(" (") + QString::fromLatin1(ElementSymbol(n))
                          + QStringLiteral(")"));
    pt::FitCaption(lElementName, pt::CaptionBox(lElementName));
}

QString TTableTab::tileDescription(int n) const
{
    // What the tile shows now: its state in the temperature view, else the
    // value of the display mode with its unit.
    if (!pTemp->isHidden()) {
        if (n > Temperature::LastWithState)
            return tr("no state data");
        const int t = tbTemperature->value();
        const char *legend = t <= m_db.MeltingPoint[n] ? "lLegend3" : t <= m_db.BoilingPoint[n] ? "lLegend2" : "lLegend1";
        const auto *state = findChild<QLabel *>(QLatin1String(legend));
        return tr("%1 at %2").arg(state ? state->text() : QString(), lTemp->text());
    }
    const int m = cbDisplayMode->currentIndex();
    if (DisplayModes::MarksUnknown(m))
        return tr("%1: %2").arg(DisplayModes::Text(DisplayModes::Mode(m).keyCaption),
                                DisplayModes::SpokenValue(m_db, m, n, QLocale()));
    const QString value = DisplayModes::ValueText(m_db, m, n, QLocale());
    const QString shown = value == QLatin1String("0") || value.isEmpty() ? tr("unknown") : value;
    if (m == DisplayModes::DefaultView)
        return tr("%1, atomic weight %2").arg(CategoryText(ElementCategory(n)), shown);
    return tr("%1: %2").arg(DisplayModes::Text(DisplayModes::Mode(m).keyCaption), shown);
}

void TTableTab::tsMainMouseMove()
{
    m_namedElement = 0;
    lElementName->clear();
}

void TTableTab::tileMouseDown(int n, TilePart part, Qt::MouseButtons held)
{
    // The coloured background answers the left button only; the labels
    // answer any button but the right one, which opens the tile's menu.
    if (held & Qt::LeftButton)
        openElementPage(n);
    else if (part != TilePart::Background && !(held & Qt::RightButton))
        openElementPage(n);
}

void TTableTab::openElementPage(int n)
{
    emit openPage(DataFiles::ElementPage(n));
}

void TTableTab::ToggleStateDisplay(int state)
{
    // The elements in that state at standard conditions are lit, the
    // others dimmed, whatever colouring is on.
    QList<int> members;
    for (int n = 1; n <= ElementCount; ++n) {
        if (ElementState(n) == state)
            members.append(n);
    }
    QString caption;
    QAbstractButton *pressed = nullptr;
    for (QAbstractButton *b : m_stateGroup->buttons()) {
        if (b->property("state").toInt() == state) {
            pressed = b;
            caption = b->text();
        }
    }
    SetFoundElements(members, caption);
    m_foundState = state;
    if (pressed)
        pressed->setChecked(true);
}

void TTableTab::sbDisplayAllClick()
{
    m_board.ShowAllLabels();
    ClearFound();
}

void TTableTab::sbDynamicClick()
{
    Guarded(
        [this] {
            // The states at standard conditions mean nothing at another
            // temperature; a search's elements stay lit.
            if (m_foundState != 0)
                ClearFound();
            pTemp->show();
            setStateRowCovered(true);
            m_board.PaintNoStateGrey();
            RefreshPT(tbTemperature->value());
        },
        this);
}

void TTableTab::tbTemperatureChange()
{
    showTemperatureTexts();
    RefreshPT(tbTemperature->value());
}

void TTableTab::showTemperatureTexts()
{
    const int t = tbTemperature->value();
    lTemp->setText(Temperature::KelvinText(t));
    lTempC->setText(Temperature::CelsiusText(t));
    lTempF->setText(Temperature::FahrenheitText(t, QLocale()));
    for (QLabel *label : {lTemp, lTempC, lTempF})
        label->adjustSize();
}

void TTableTab::RefreshPT(int t)
{
    m_board.RefreshPT(m_db, t);
    m_surface->updateTiles();
    TableAccessible::NotifyTilesChanged(m_surface);
}

void TTableTab::SetTemperature(int kelvin)
{
    Guarded(
        [this, kelvin] {
            tbTemperature->setValue(std::clamp(kelvin, Temperature::Minimum, Temperature::Maximum));
            tbTemperatureChange();
        },
        this);
}

void TTableTab::sbBackClick()
{
    // Leaving by keyboard goes back to the button that opened the panel.
    const bool focused = pTemp->isAncestorOf(QApplication::focusWidget());
    setStateRowCovered(false);
    pTemp->hide();
    if (focused)
        sbDynamic->setFocus(Qt::OtherFocusReason);
    m_board.RestoreCategoryColours();
    sbDisplayAll->setChecked(true);
    // The tiles are in their category colours, the mode's values on them:
    // an export says so, with the category legend.
    m_categoryColoursOverMode = cbDisplayMode->currentIndex() != DisplayModes::DefaultView;
    m_surface->updateTiles();
}

void TTableTab::StartTileFlash(int n)
{
    Guarded(
        [this, n] {
            if (!m_flash.Start(m_board, n))
                return;
            if (!m_timerFlash->isActive())
                m_timerFlash->start();
            m_surface->updateTiles();
        },
        this);
}

void TTableTab::TimerFlashTimer()
{
    const int n = m_flash.Element();
    if (!m_flash.Tick(m_board))
        m_timerFlash->stop();
    if (IsElement(n))
        m_surface->update(m_board.Tile(n).rect);
}

bool TTableTab::FlashTimerActive() const { return m_timerFlash->isActive(); }

QColor TTableTab::TileBackground(int n) const
{
    if (!IsElement(n))
        return {};
    const TRgb c = m_board.Background(n);
    return QColor(c.r, c.g, c.b);
}

bool TTableTab::TileLabelsVisible(int n) const
{
    if (!IsElement(n))
        return false;
    const TTile &t = m_board.Tile(n);
    return t.number.visible && t.symbol.visible && t.value.visible;
}

QString TTableTab::TileValueText(int n) const { return IsElement(n) ? m_board.Tile(n).value.text : QString(); }

QString TTableTab::ElementNameCaption() const { return lElementName->text(); }

QString TTableTab::TileHint(int n) const { return m_surface->hint(n); }

} // namespace pt
