// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/PropertyCatalogue.h"

#include <QLocale>
#include <QString>
#include <functional>

namespace pt {

struct TElementDatabase;

/// Pixel width of a text in a label's font; handed in so the rules can be
/// tested with a fixed-width fake.
using TextWidthFn = std::function<int(const QString &)>;

/// How a mode writes its value into the tile.
using ValueFormat = NumberFormat;

/// One entry of the display-mode list, as the property catalogue describes
/// the mode's property. Mode 0 is the default view.
struct TDisplayMode
{
    const char *itemText;
    const char *lowCaption;
    const char *highCaption;
    const char *unitCaption;
    const char *keyCaption;
    ValueFormat format;
};

namespace DisplayModes {

constexpr int Count = 17;
constexpr int DefaultView = 0;
/// The first of the colourings that show trends (electronegativity on);
/// they draw unknown values grey and mark values never measured.
constexpr int FirstTrendMode = 11;
constexpr int DiscoveryYearMode = 15;
constexpr int OxidationStatesMode = 16;
/// Widest value text, in pixels, that a tile shows uncut.
constexpr int MaxValueWidth = 30;

constexpr bool IsMode(int m) { return m >= 0 && m < Count; }
/// Mode m (0..16); mode 0 for anything else.
const TDisplayMode &Mode(int m);
/// The catalogue's property that mode m shows (the atomic weight in the
/// default view and for anything outside the list). The mode numbers are
/// kept by stored settings and "dm:" page links.
PropertyId ModeProperty(int m);
/// One of a mode's captions in the interface language ("Kelvin" and the
/// like stay as they are).
QString Text(const char *caption);
/// Mode m's item in the mode list, in the interface language.
QString ItemText(int m);

/// The property that mode m shows for element n (the atomic weight in
/// mode 0); 0 for a number outside the tables.
double Value(const TElementDatabase &db, int m, int n);
/// Position of value v on the 256-step ramp in mode m (1..16): the mode's
/// product or quotient, rounded half to even, clamped to 0..255.
int RampIndex(int m, double v);
/// Whether mode m draws unknown values grey and marks values that were
/// predicted or estimated (the trend colourings).
bool MarksUnknown(int m);
/// Whether element n has a value in mode m (the default view: always).
bool Known(const TElementDatabase &db, int m, int n);
/// Whether mode m marks element n's value as never measured.
bool Marked(const TElementDatabase &db, int m, int n);
/// The value's words for a reader: "2.2", "1.3 (predicted)", "unknown";
/// the oxidation states in full ("−1, +1").
QString SpokenValue(const TElementDatabase &db, int m, int n, const QLocale &locale);
/// The mark a tile puts after a value that was never measured.
inline QString MarkText() { return QStringLiteral("*"); }
/// What a tile shows of a list of oxidation states ("2,4,7", "−1,1"):
/// whole states from the first while they fit in MaxValueWidth, then "…".
QString FitStates(const QString &compact, const TextWidthFn &width);

/// v in the shortest general form with at most `digits` significant
/// digits, the locale's decimal separator and no thousands separator.
QString GeneralText(double v, int digits, const QLocale &locale);
/// The full value text of element n in mode m (before any cutting). In
/// the trend colourings an unknown value is empty, a discovery in
/// antiquity is a short word, and the oxidation states are written
/// compactly, positive states without their "+" ("−3,3,5").
QString ValueText(const TElementDatabase &db, int m, int n, const QLocale &locale);
/// What a tile shows for a full value text: empty for "0"; otherwise the
/// text cut below 31 px, and when a '.' survives the cut, the value
/// re-rounded (half to even) to the decimals that are left.
QString ShownValueText(const QString &text, const QLocale &locale, const TextWidthFn &width);

} // namespace DisplayModes

} // namespace pt
