// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuclideText.h"

#include <QCoreApplication>
#include <QStringList>

namespace pt::NuclideText {

namespace {

QString superscript(QStringView digits)
{
    static const char16_t sup[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out;
    for (QChar c : digits) {
        if (c.isDigit())
            out += QChar(sup[c.unicode() - '0']);
        else if (c == QLatin1Char('-'))
            out += QChar(0x207B);
    }
    return out;
}

QString decays(const TNuclide &n, const QLocale &locale)
{
    QStringList parts;
    for (const TDecayShare &d : n.decays)
        parts << (d.share >= 0 ? QStringLiteral("%1 %2 %").arg(d.mode, locale.toString(d.share, 'g', 6)) : d.mode);
    return parts.join(QStringLiteral("; "));
}

QString halfLifeOf(const TNuclide &n, const QLocale &locale)
{
    if (n.stable)
        return QCoreApplication::translate("Nuclides", "stable");
    if (n.halfLifeText.isEmpty())
        return QCoreApplication::translate("Nuclides", "half-life unknown");
    return QCoreApplication::translate("Nuclides", "half-life %1").arg(HalfLife(n.halfLifeText, locale));
}

} // namespace

QString Name(const TNuclide &nuclide, const QString &elementName)
{
    return QStringLiteral("%1 %2").arg(elementName).arg(nuclide.a);
}

QString HalfLife(const QString &tableText, const QLocale &locale)
{
    // "<mantissa>e<exponent> <unit>", or a plain number and unit.
    const qsizetype blank = tableText.indexOf(QLatin1Char(' '));
    const QString number = blank < 0 ? tableText : tableText.left(blank);
    const QString unit = blank < 0 ? QString() : tableText.mid(blank);
    qsizetype e = number.indexOf(QLatin1Char('e'));
    if (e < 0)
        e = number.indexOf(QLatin1Char('E'));
    bool ok = false;
    const double mantissa = number.left(e < 0 ? number.size() : e).toDouble(&ok);
    if (!ok)
        return tableText;
    QString out = locale.toString(mantissa, 'g', 12);
    if (e >= 0) {
        QStringView exponent = QStringView(number).mid(e + 1);
        if (exponent.startsWith(QLatin1Char('+')))
            exponent = exponent.mid(1);
        out += QStringLiteral(" × 10") + superscript(exponent);
    }
    return out + unit;
}

QString Percent(double value, const QLocale &locale) { return locale.toString(value, 'g', 4) + QStringLiteral(" %"); }

QString Summary(const TNuclide &nuclide, const QString &elementName, const QLocale &locale)
{
    QStringList parts{Name(nuclide, elementName), halfLifeOf(nuclide, locale)};
    const QString modes = decays(nuclide, locale);
    if (!modes.isEmpty())
        parts << modes;
    if (nuclide.abundance >= 0)
        parts << Percent(nuclide.abundance, locale);
    return parts.join(QStringLiteral(", "));
}

QString Tooltip(const TNuclide &nuclide, const QString &elementName, const QString &symbol, const QLocale &locale)
{
    QStringList lines;
    lines << QStringLiteral("<b><sup>%1</sup>%2</b> &nbsp;%3")
                 .arg(QString::number(nuclide.a), symbol.toHtmlEscaped(), Name(nuclide, elementName).toHtmlEscaped());
    lines << QCoreApplication::translate("Nuclides", "%1 protons, %2 neutrons").arg(nuclide.z).arg(nuclide.neutrons());
    QString life = halfLifeOf(nuclide, locale);
    life[0] = life[0].toUpper();
    lines << life.toHtmlEscaped();
    const QString modes = decays(nuclide, locale);
    if (!modes.isEmpty())
        lines << QCoreApplication::translate("Nuclides", "Decay: %1").arg(modes).toHtmlEscaped();
    if (nuclide.abundance >= 0)
        lines << QCoreApplication::translate("Nuclides", "Abundance: %1").arg(Percent(nuclide.abundance, locale)).toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace pt::NuclideText
