// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayModes.h"

#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace pt {

namespace DisplayModes {

namespace {

// The list's modes by number: the default view, then ten properties.
constexpr std::array<PropertyId, Count> kModeProperties = {
    PropertyId::AtomicWeight,        PropertyId::MeltingPoint,           PropertyId::BoilingPoint,
    PropertyId::AtomicRadius,        PropertyId::AtomicWeight,           PropertyId::Density,
    PropertyId::EnthalpyOfFusion,    PropertyId::EnthalpyOfVaporisation, PropertyId::HeatCapacity,
    PropertyId::ThermalConductivity, PropertyId::ThermalExpansion,
    // The trend colourings, added after the first eleven modes, whose
    // numbers stored settings and "dm:" links keep.
    PropertyId::Electronegativity,   PropertyId::FirstIonisationEnergy,  PropertyId::ElectronAffinity,
    PropertyId::CovalentRadius,      PropertyId::DiscoveryYear,          PropertyId::OxidationStates,
};

// What a tile shows for an element known since antiquity.
constexpr const char *kAntiquity = QT_TRANSLATE_NOOP("DisplayModes", "anc.");
constexpr const char *kPredicted = QT_TRANSLATE_NOOP("DisplayModes", "predicted");
constexpr const char *kEstimated = QT_TRANSLATE_NOOP("DisplayModes", "estimated");
constexpr const char *kUnknown = QT_TRANSLATE_NOOP("DisplayModes", "unknown");
constexpr const char *kAncientTimes = QT_TRANSLATE_NOOP("DisplayModes", "known since antiquity");

constexpr const char *kDefaultViewItem = QT_TRANSLATE_NOOP("DisplayModes", "---- Default View ----");

// Each mode as the catalogue describes its property; the default view
// shows no scale.
std::array<TDisplayMode, Count> buildModes()
{
    std::array<TDisplayMode, Count> modes{};
    for (int m = 0; m < Count; ++m) {
        const TPropertyInfo &info = PropertyCatalogue::Info(kModeProperties[m]);
        const TTableScale &s = info.scale;
        modes[m] = m == DefaultView ? TDisplayMode{kDefaultViewItem, "", "", "", s.keyCaption, NumberFormat::General}
                                    : TDisplayMode{info.title, s.lowCaption, s.highCaption, s.unitCaption,
                                                   s.keyCaption, info.format};
    }
    return modes;
}

// "1e+20" -> "1E20", "5e-05" -> "5E-5": the exponent without padding.
QString tidyExponent(QString text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    QString sign;
    if (exponent.startsWith(QLatin1Char('+')) || exponent.startsWith(QLatin1Char('-'))) {
        if (exponent.startsWith(QLatin1Char('-')))
            sign = QStringLiteral("-");
        exponent.remove(0, 1);
    }
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + sign + exponent;
}
} // namespace

const TDisplayMode &Mode(int m)
{
    static const std::array<TDisplayMode, Count> modes = buildModes();
    return modes[IsMode(m) ? m : 0];
}

PropertyId ModeProperty(int m) { return kModeProperties[IsMode(m) ? m : 0]; }

QString Text(const char *caption) { return QCoreApplication::translate("DisplayModes", caption); }

QString ItemText(int m)
{
    return IsMode(m) && m != DefaultView ? PropertyCatalogue::Title(ModeProperty(m)) : Text(kDefaultViewItem);
}

double Value(const TElementDatabase &db, int m, int n) { return PropertyCatalogue::Value(db, ModeProperty(m), n); }

int RampIndex(int m, double v)
{
    // The default view has no scale.
    const double position =
        IsMode(m) && m != DefaultView ? PropertyCatalogue::Info(ModeProperty(m)).scale.Position(v) : 0;
    const double index = RoundHalfEvenDouble(position);
    if (!(index > 0)) // also catches NaN
        return 0;
    return index >= 255 ? 255 : static_cast<int>(index);
}

QString GeneralText(double v, int digits, const QLocale &locale)
{
    QString text = tidyExponent(QString::number(v, 'g', digits));
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

bool MarksUnknown(int m)
{
    return IsMode(m) && m != DefaultView && PropertyCatalogue::Info(ModeProperty(m)).scale.marksUnknown;
}

bool Known(const TElementDatabase &db, int m, int n)
{
    return m == DefaultView || !IsMode(m) || PropertyCatalogue::Known(db, ModeProperty(m), n);
}

bool Marked(const TElementDatabase &db, int m, int n)
{
    return MarksUnknown(m) && Known(db, m, n)
           && PropertyCatalogue::Status(db, ModeProperty(m), n) != ValueStatus::Measured;
}

QString SpokenValue(const TElementDatabase &db, int m, int n, const QLocale &locale)
{
    if (!MarksUnknown(m)) {
        const QString value = ValueText(db, m, n, locale);
        return value == QLatin1String("0") || value.isEmpty() ? Text(kUnknown) : value;
    }
    if (!Known(db, m, n))
        return Text(kUnknown);
    QString value;
    if (m == OxidationStatesMode)
        value = PropertyCatalogue::OxidationStatesText(db, n);
    else if (m == DiscoveryYearMode && Value(db, m, n) == 0)
        value = Text(kAncientTimes);
    else
        value = ValueText(db, m, n, locale);
    const char *unit = PropertyCatalogue::Info(ModeProperty(m)).unit;
    if (*unit)
        value += QLatin1Char(' ') + QString::fromUtf8(unit);
    switch (PropertyCatalogue::Status(db, ModeProperty(m), n)) {
    case ValueStatus::Predicted: return value + QStringLiteral(" (") + Text(kPredicted) + QLatin1Char(')');
    case ValueStatus::Estimated: return value + QStringLiteral(" (") + Text(kEstimated) + QLatin1Char(')');
    case ValueStatus::Measured: break;
    }
    return value;
}

QString FitStates(const QString &compact, const TextWidthFn &width)
{
    if (width(compact) <= MaxValueWidth)
        return compact;
    QStringList states = compact.split(QLatin1Char(','));
    const QString more = QStringLiteral("\u2026");
    while (states.size() > 1) {
        states.removeLast();
        const QString text = states.join(QLatin1Char(',')) + more;
        if (width(text) <= MaxValueWidth || states.size() == 1)
            return text;
    }
    return compact;
}

QString ValueText(const TElementDatabase &db, int m, int n, const QLocale &locale)
{
    if (MarksUnknown(m)) {
        if (!Known(db, m, n))
            return {};
        if (m == OxidationStatesMode)
            return PropertyCatalogue::OxidationStatesText(db, n, true).remove(QLatin1Char('+'));
        if (m == DiscoveryYearMode && Value(db, m, n) == 0)
            return Text(kAntiquity);
    }
    const double v = Value(db, m, n);
    if (Mode(m).format == NumberFormat::Integer)
        return QString::number(static_cast<long long>(v));
    return GeneralText(v, 15, locale);
}

QString ShownValueText(const QString &text, const QLocale &locale, const TextWidthFn &width)
{
    if (text == QLatin1String("0"))
        return {};
    // A value in powers of ten ("8.988E-5", a gas's density) keeps its
    // power: the mantissa gives up decimals instead.
    const qsizetype power = text.indexOf(QLatin1Char('E'));
    if (power > 0 && width(text) > MaxValueWidth) {
        bool ok = false;
        const double mantissa = locale.toDouble(text.left(power), &ok);
        if (ok) {
            const QString exponent = text.mid(power);
            const qsizetype point = text.left(power).indexOf(locale.decimalPoint());
            QString shorter;
            for (int d = point < 0 ? 0 : int(power - point - 1); d >= 0; --d) {
                const double scale = std::pow(10.0, d);
                shorter = GeneralText(RoundHalfEvenDouble(mantissa * scale) / scale, 15, locale) + exponent;
                if (width(shorter) <= MaxValueWidth)
                    break;
            }
            return shorter;
        }
    }
    // Drop characters from the end until the text fits. Widths grow with
    // every character added, so the longest fitting start is found by
    // bisection rather than one character at a time.
    qsizetype fits = 0;
    qsizetype tooWide = text.size() + 1;
    if (width(text) <= MaxValueWidth)
        fits = text.size();
    else
        tooWide = text.size();
    while (tooWide - fits > 1) {
        const qsizetype mid = (fits + tooWide) / 2;
        if (width(text.left(mid)) <= MaxValueWidth)
            fits = mid;
        else
            tooWide = mid;
    }
    const QString s = text.left(fits);
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0)
        return s;
    bool ok = false;
    const double v = locale.toDouble(text, &ok);
    if (!ok)
        return s;
    const int decimals = static_cast<int>(s.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    return GeneralText(RoundHalfEvenDouble(v * scale) / scale, 15, locale);
}

} // namespace DisplayModes

} // namespace pt
