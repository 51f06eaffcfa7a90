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
using enum ValueFormat;

// Item, the scale's low and high ends and unit, the key tile's caption.
// Units that read the same everywhere are not offered for translation.
constexpr std::array<TDisplayMode, Count> kModes = {{
    {QT_TRANSLATE_NOOP("DisplayModes", "---- Default View ----"), "", "", "", QT_TRANSLATE_NOOP("DisplayModes", "atomic weight"), General},
    {QT_TRANSLATE_NOOP("DisplayModes", "Melting Point"), "0K", "3800K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "melting point (K)"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Boiling Point"), "0K", "5890K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "boiling point (K)"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Atomic Radius"), "0pm", "280pm", QT_TRANSLATE_NOOP("DisplayModes", "picometres"), QT_TRANSLATE_NOOP("DisplayModes", "atomic radius (pm)"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Atomic Weight"), "0", "280", "g/mol^-1", QT_TRANSLATE_NOOP("DisplayModes", "atomic weight"), General},
    {QT_TRANSLATE_NOOP("DisplayModes", "Density"), "0", "28", "g / cm^3", QT_TRANSLATE_NOOP("DisplayModes", "density (g/cm^3)"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Enthalpy of Fusion"), "0", "105", "KJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of fusion"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Enthalpy of Vaporisation"), "0", "825", "KJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of vap'ion"), Integer},
    {QT_TRANSLATE_NOOP("DisplayModes", "Heat Capacity"), "0", "76", "J/mol/K", QT_TRANSLATE_NOOP("DisplayModes", "heat capacity"), General},
    {QT_TRANSLATE_NOOP("DisplayModes", "Thermal Conductivity"), "0", "430", "W/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal cond."), General},
    {QT_TRANSLATE_NOOP("DisplayModes", "Thermal Expansion"), "0", "98", "um/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal expansion"), General},
}};

// The unrounded ramp position of v in mode m.
double rampPosition(int m, double v)
{
    switch (m) {
    case 1: return v / 15;
    case 2: return v / 23;
    case 3: return v * 0.9;
    case 4: return v * 0.92;
    case 5: return v * 9;
    case 6: return v * 2.4;
    case 7: return v * 0.31;
    case 8: return v * 3.3;
    case 9: return v * 0.59;
    case 10: return v * 2.6;
    default: return 0;
    }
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

const TDisplayMode &Mode(int m) { return kModes[IsMode(m) ? m : 0]; }

QString Text(const char *caption) { return QCoreApplication::translate("DisplayModes", caption); }

double Value(const TElementDatabase &db, int m, int n)
{
    if (!IsElement(n))
        return 0;
    switch (m) {
    case 1: return db.MeltingPoint[n];
    case 2: return db.BoilingPoint[n];
    case 3: return db.AtomicRadius(n);
    case 5: return db.Density[n];
    case 6: return db.EnthalpyOfFusion[n];
    case 7: return db.EnthalpyOfVaporisation[n];
    case 8: return db.HeatCapacity[n];
    case 9: return db.ThermalConductivity[n];
    case 10: return db.ThermalExpansion[n];
    default: return db.AtomicWeight[n]; // modes 0 and 4
    }
}

int RampIndex(int m, double v)
{
    const double index = RoundHalfEvenDouble(rampPosition(m, v));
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

QString ValueText(const TElementDatabase &db, int m, int n, const QLocale &locale)
{
    const double v = Value(db, m, n);
    if (Mode(m).format == Integer)
        return QString::number(static_cast<long long>(v));
    return GeneralText(v, 15, locale);
}

QString ShownValueText(const QString &text, const QLocale &locale, const TextWidthFn &width)
{
    if (text == QLatin1String("0"))
        return {};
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
