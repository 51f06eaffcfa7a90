// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileBoard.h"

#include "TableLayout.h"
#include "Temperature.h"
#include "model/ElementDatabase.h"

#include <QCoreApplication>
#include <cstring>

namespace pt {

using namespace TableLayout;

namespace {
// Left edge that centres a text of width w on a box of width span at left.
int centredLeft(int left, int span, int w)
{
    return left + (span - w) / 2;
}
} // namespace

void TTileBoard::Build(TTileFonts fonts)
{
    m_fonts = std::move(fonts);
    m_keyCaption.clear();
    m_keyCaptionSource = nullptr;
    m_shownTexts.clear();
    m_modeValues = {};
    for (int n = 1; n <= ElementCount; ++n) {
        TTile &t = m_tiles[n];
        t.rect = TileRect(n);
        t.categoryColour = CategoryColour(ElementCategory(n));
        t.background = t.categoryColour;

        t.number = {};
        t.number.text = QString::number(n);
        t.number.box = QRect(t.rect.left() + 1, t.rect.top() + NumberLabelTop, m_fonts.smallWidth(t.number.text),
                             m_fonts.smallHeight);

        t.symbol = {};
        t.symbol.text = QString::fromLatin1(ElementSymbol(n));
        const int w = m_fonts.symbolWidth(t.symbol.text);
        t.symbol.box =
            QRect(centredLeft(t.rect.left(), TileWidth, w), t.rect.top() + SymbolLabelTop, w, m_fonts.symbolHeight);

        t.value = {};
        t.value.box =
            QRect(centredLeft(t.rect.left(), TileWidth, 0), t.rect.top() + ValueLabelTop, 0, m_fonts.smallHeight);
    }
    m_built = true;
}

void TTileBoard::setFill(TTile &t, TRgb colour)
{
    t.background = colour;
    // The mode's text colour (white on the ramp, black on the categories)
    // where it stands out from the fill; on light ramp colours, the state
    // colours or a category colour kept after a mode, the other one.
    const TRgb ink = t.dimmed ? ReadableTextColour(DimmedFill(colour), TableColours::DimmedText)
                              : ReadableTextColour(colour, m_modeInk);
    t.number.colour = ink;
    t.symbol.colour = ink;
    t.value.colour = ink;
}

void TTileBoard::SetBackground(int n, TRgb colour)
{
    if (IsElement(n))
        setFill(m_tiles[n], colour);
}

bool TTileBoard::ApplyDisplayMode(const TElementDatabase &db, int m, const TGradient &ramp, const QLocale &locale)
{
    if (!DisplayModes::IsMode(m) || !m_built)
        return false;
    m_modeInk = m == DisplayModes::DefaultView ? TableColours::Black : TableColours::White;
    useLocale(locale);
    const bool marks = DisplayModes::MarksUnknown(m);
    for (int n = 1; n <= ElementCount; ++n) {
        TTile &t = m_tiles[n];
        TRgb colour = t.categoryColour;
        const double v = DisplayModes::Value(db, m, n);
        const bool unknown = marks && !DisplayModes::Known(db, m, n);
        int index = -1;
        if (unknown)
            colour = TableColours::Unknown;
        else if (m != DisplayModes::DefaultView) {
            index = DisplayModes::RampIndex(m, v);
            colour = ramp[index];
        }
        // The text follows from the value alone (bit for bit: NaN and -0
        // included), so a value seen before gives the text seen before.
        // The trend colourings say more than the number (unknown, known
        // since antiquity, marked): their texts are made each time.
        TModeValue &known = m_modeValues[m][n];
        if (marks) {
            const QString text = DisplayModes::ValueText(db, m, n, locale);
            TShownText shown;
            shown.text = m == DisplayModes::OxidationStatesMode ? DisplayModes::FitStates(text, m_fonts.smallWidth)
                                                                : shownValueText(text, locale).text;
            if (DisplayModes::Marked(db, m, n))
                shown.text += DisplayModes::MarkText();
            shown.width = m_fonts.smallWidth(shown.text);
            known.shown = shown;
            known.known = false;
        } else if (!known.known || std::memcmp(&known.source, &v, sizeof v) != 0) {
            known.shown = shownValueText(DisplayModes::ValueText(db, m, n, locale), locale);
            known.source = v;
            known.known = true;
        }
        setValueLine(n, m, known.shown);
        // From element 90 on, the bottom of the ramp means "nothing known"
        // (in the first ten colourings; the later ones have grey for it).
        if (index == 0 && n >= 90 && !marks)
            colour = TableColours::MissingValue;
        setFill(t, colour);
    }
    return true;
}

void TTileBoard::setValueLine(int n, int m, const TShownText &shown)
{
    TTile &t = m_tiles[n];
    t.value.text = shown.text;
    const int w = shown.width;
    t.value.box = QRect(centredLeft(t.rect.left(), TileWidth, w), t.rect.top() + ValueLabelTop, w, m_fonts.smallHeight);
    const char *caption = DisplayModes::Mode(m).keyCaption;
    if (m_keyCaptionSource != caption) {
        m_keyCaptionSource = caption;
        m_keyCaption = QCoreApplication::translate("DisplayModes", caption);
        m_keyCaptionLeft = centredLeft(KeyTileLeft, KeyTileWidth, m_fonts.smallWidth(m_keyCaption));
    }
}

const TTileBoard::TShownText &TTileBoard::shownValueText(const QString &text, const QLocale &locale)
{
    // Ten modes of 118 values at most; the bound only guards against a
    // caller that never repeats itself.
    constexpr qsizetype MaxKept = 4096;
    useLocale(locale);
    if (m_shownTexts.size() >= MaxKept)
        m_shownTexts.clear();
    auto it = m_shownTexts.constFind(text);
    if (it == m_shownTexts.cend()) {
        TShownText shown;
        shown.text = DisplayModes::ShownValueText(text, locale, m_fonts.smallWidth);
        shown.width = m_fonts.smallWidth(shown.text);
        it = m_shownTexts.insert(text, shown);
    }
    return *it;
}

void TTileBoard::useLocale(const QLocale &locale)
{
    if (locale == m_shownLocale)
        return;
    m_shownTexts.clear();
    m_modeValues = {};
    m_shownLocale = locale;
}

void TTileBoard::ToggleStateDisplay(int state)
{
    for (int n = 1; n <= ElementCount; ++n) {
        const bool shown = ElementState(n) == state;
        m_tiles[n].number.visible = shown;
        m_tiles[n].symbol.visible = shown;
        m_tiles[n].value.visible = shown;
    }
}

void TTileBoard::ShowAllLabels()
{
    for (int n = 1; n <= ElementCount; ++n) {
        m_tiles[n].number.visible = true;
        m_tiles[n].symbol.visible = true;
        m_tiles[n].value.visible = true;
    }
}

void TTileBoard::PaintNoStateGrey()
{
    for (int n = Temperature::LastWithState + 1; n <= ElementCount; ++n)
        setFill(m_tiles[n], TableColours::NoState);
}

void TTileBoard::RefreshPT(const TElementDatabase &db, int t)
{
    for (int n = 1; n <= Temperature::LastWithState; ++n)
        setFill(m_tiles[n], Temperature::StateColourAt(t, db.MeltingPoint[n], db.BoilingPoint[n]));
}

void TTileBoard::RestoreCategoryColours()
{
    for (int n = 1; n <= ElementCount; ++n)
        setFill(m_tiles[n], m_tiles[n].categoryColour);
}

void TTileBoard::SetLit(const std::optional<TLitSet> &lit)
{
    m_litActive = lit.has_value();
    m_anyDimmed = false;
    for (int n = 1; n <= ElementCount; ++n) {
        TTile &t = m_tiles[n];
        t.dimmed = lit && !(*lit)[n];
        m_anyDimmed = m_anyDimmed || t.dimmed;
        setFill(t, t.background);
    }
}

TRgb TTileBoard::ShownFill(int n) const
{
    if (!IsElement(n))
        return {};
    const TTile &t = m_tiles[n];
    return t.dimmed ? DimmedFill(t.background) : t.background;
}

TTileHit TTileBoard::HitTest(QPoint p) const
{
    if (!m_built)
        return {};
    // Later tiles lie on top of earlier ones where outlines are shared, and
    // every label lies on top of every background.
    for (int n = ElementCount; n >= 1; --n) {
        const TTile &t = m_tiles[n];
        if (t.value.visible && t.value.box.contains(p))
            return {n, TilePart::Value};
        if (t.symbol.visible && t.symbol.box.contains(p))
            return {n, TilePart::Symbol};
        if (t.number.visible && t.number.box.contains(p))
            return {n, TilePart::Number};
    }
    for (int n = ElementCount; n >= 1; --n) {
        if (m_tiles[n].rect.contains(p))
            return {n, TilePart::Background};
    }
    if (KeyTileRect().contains(p))
        return {KeyTileElement, TilePart::Background};
    return {};
}

} // namespace pt
