// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DisplayModes.h"
#include "TableColours.h"
#include "model/ElementTables.h"
#include "model/Rgb.h"

#include <QHash>
#include <QLocale>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace pt {

struct TElementDatabase;

/// The parts of a tile a point can fall on.
enum class TilePart { None, Background, Number, Symbol, Value };

/// One text of a tile: its caption, its box on the tab (width = text
/// width, height = font height), whether it is shown and its colour.
struct TTileLabel
{
    QString text;
    QRect box;
    bool visible = true;
    TRgb colour = TableColours::Black;
};

/// One element tile: background rectangle and fill, the category colour it
/// returns to, and its number, symbol and value labels.
struct TTile
{
    QRect rect;
    TRgb background;
    TRgb categoryColour;
    TTileLabel number;
    TTileLabel symbol;
    TTileLabel value;
    /// Dimmed: not among the elements found, or not yet discovered in the
    /// timeline's year. The fill then shown is DimmedFill(background).
    bool dimmed = false;
};

/// The elements lit on the table, by atomic number (index 0 unused).
using TLitSet = std::array<bool, ElementCount + 1>;

/// Metrics of the two label fonts.
struct TTileFonts
{
    TextWidthFn smallWidth; ///< number and value labels, key-tile caption
    int smallHeight = 13;
    TextWidthFn symbolWidth;
    int symbolHeight = 16;
};

/// Result of hit-testing a point: the element (0 for none) and the part.
struct TTileHit
{
    int element = 0;
    TilePart part = TilePart::None;
};

/// The tile tables of the periodic-table tab and every rule that changes
/// them. The widget only paints what this holds.
class TTileBoard
{
public:
    /// Lays out all 118 tiles in their category colours with black labels
    /// and empty value lines.
    void Build(TTileFonts fonts);
    bool IsBuilt() const { return m_built; }

    /// Tile n (1..118).
    const TTile &Tile(int n) const { return m_tiles[n]; }
    TRgb Background(int n) const { return m_tiles[n].background; }
    /// Sets tile n's fill; ignores numbers outside 1..118.
    void SetBackground(int n, TRgb colour);

    /// Applies display mode m (0..16) to all tiles; returns false and changes
    /// nothing for any other m.
    bool ApplyDisplayMode(const TElementDatabase &db, int m, const TGradient &ramp, const QLocale &locale);

    /// Shows the three labels of the tiles whose standard state is `state`
    /// and hides the others; colours stay.
    void ToggleStateDisplay(int state);
    /// Shows the labels of all tiles.
    void ShowAllLabels();
    /// Paints the tiles the temperature view has no state for in grey.
    void PaintNoStateGrey();
    /// Recolours tiles 1..96 by their state at temperature t.
    void RefreshPT(const TElementDatabase &db, int t);
    /// Every tile back to its category colour.
    void RestoreCategoryColours();

    /// Dims every tile not in lit; with no set, no tile is dimmed. Fills
    /// stay as they are, under the dimming.
    void SetLit(const std::optional<TLitSet> &lit);
    bool LitActive() const { return m_litActive; }
    /// Whether any tile is dimmed now.
    bool AnyDimmed() const { return m_anyDimmed; }
    /// Whether tile n is lit: in the set, or every tile when none is set.
    bool IsLit(int n) const { return IsElement(n) && !m_tiles[n].dimmed; }
    /// The fill tile n is drawn in: its background, dimmed or not.
    TRgb ShownFill(int n) const;

    const QString &KeyCaption() const { return m_keyCaption; }
    /// Makes the next mode applied translate its key caption again (after
    /// a language change).
    void ForgetKeyCaption() { m_keyCaptionSource = nullptr; }
    int KeyCaptionLeft() const { return m_keyCaptionLeft; }

    /// Which tile part lies under p: labels on top of backgrounds, hidden or
    /// empty labels never; the key tile counts as element 5's background.
    TTileHit HitTest(QPoint p) const;

private:
    /// Sets t's fill and gives its texts a colour readable on it.
    void setFill(TTile &t, TRgb colour);
    /// The value line for a full value text (cut to the tile, see
    /// DisplayModes::ShownValueText); remembered, as the same texts come
    /// back with every change of display mode.
    struct TShownText
    {
        QString text;
        int width = 0;
    };
    const TShownText &shownValueText(const QString &text, const QLocale &locale);
    /// Writes tile n's value line and the key caption of mode m.
    void setValueLine(int n, int m, const TShownText &shown);
    /// The value line of element n in mode m, worked out once for each
    /// value of the database field: switching modes back and forth then
    /// formats and measures nothing again.
    struct TModeValue
    {
        double source = 0;
        bool known = false;
        TShownText shown;
    };
    /// Clears every remembered text when the locale changes.
    void useLocale(const QLocale &locale);

    std::array<TTile, ElementCount + 1> m_tiles{};
    TTileFonts m_fonts;
    QHash<QString, TShownText> m_shownTexts;
    std::array<std::array<TModeValue, ElementCount + 1>, DisplayModes::Count> m_modeValues{};
    QLocale m_shownLocale;
    TRgb m_modeInk = TableColours::Black; ///< the texts' colour in the current mode, where readable
    QString m_keyCaption;
    const char *m_keyCaptionSource = nullptr;
    int m_keyCaptionLeft = 0;
    bool m_built = false;
    bool m_litActive = false;
    bool m_anyDimmed = false;
};

} // namespace pt
