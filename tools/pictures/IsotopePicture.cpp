// SPDX-License-Identifier: GPL-3.0-or-later
// The isotopes: the natural abundance of each isotope found in nature, or,
// for an element with none, its longest-lived isotopes by half-life.
#include "Picture.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {

constexpr double kYear = 365.25 * 86400;

// Seconds of a half-life such as "1.277e9 y"; 0 when none is known.
double seconds(const QString &halfLife)
{
    const QStringList parts = halfLife.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return 0;
    const double value = parts[0].toDouble();
    const QString &unit = parts[1];
    if (unit == QLatin1String("y"))
        return value * kYear;
    if (unit == QLatin1String("d"))
        return value * 86400;
    if (unit == QLatin1String("h"))
        return value * 3600;
    if (unit == QLatin1String("min"))
        return value * 60;
    if (unit == QLatin1String("s"))
        return value;
    if (unit == QLatin1String("ms"))
        return value * 1e-3;
    if (unit == QStringLiteral("\u00B5s"))
        return value * 1e-6;
    if (unit == QLatin1String("ns"))
        return value * 1e-9;
    return 0;
}

// The half-life in plain ASCII words, for the catalogue text: "4.463 billion years", "245500 years",
// "8.025 days"; from a trillion years on the table's exponent stays ("2.25e24 years").
QString halfLifeWords(const QString &halfLife)
{
    if (halfLife.endsWith(QLatin1String(" y"))) {
        const double years = halfLife.chopped(2).toDouble();
        if (years >= 1e6 && years < 1e12) {
            const bool billions = years >= 1e9;
            return QString::number(years / (billions ? 1e9 : 1e6), 'g', 4)
                   + (billions ? QLatin1String(" billion years") : QLatin1String(" million years"));
        }
    }
    QString text = halfLife;
    text.replace(QStringLiteral("\u00B5s"), QStringLiteral("microseconds"));
    const QStringList parts = text.split(QLatin1Char(' '));
    static const QHash<QString, QString> words = {{QStringLiteral("y"), QStringLiteral("years")},
                                                  {QStringLiteral("d"), QStringLiteral("days")},
                                                  {QStringLiteral("h"), QStringLiteral("hours")},
                                                  {QStringLiteral("min"), QStringLiteral("minutes")},
                                                  {QStringLiteral("s"), QStringLiteral("seconds")},
                                                  {QStringLiteral("ms"), QStringLiteral("milliseconds")},
                                                  {QStringLiteral("ns"), QStringLiteral("nanoseconds")}};
    return parts.size() == 2 ? parts[0] + QLatin1Char(' ') + words.value(parts[1], parts[1]) : text;
}

// The isotope's symbol with its mass number raised before it, e.g. 56Fe.
void drawIsotopeSymbol(QPainter &p, double x, double baseline, int mass, const QString &symbol, bool alignRight)
{
    const QFont small = picture::Font(9, true), big = picture::Font(14, true);
    const QString massText = QString::number(mass);
    const double width = QFontMetricsF(small).horizontalAdvance(massText) + QFontMetricsF(big).horizontalAdvance(symbol);
    const double left = alignRight ? x - width : x - width / 2;
    p.setFont(small);
    p.drawText(QPointF(left, baseline - 6), massText);
    p.setFont(big);
    p.drawText(QPointF(left + QFontMetricsF(small).horizontalAdvance(massText), baseline), symbol);
}

QString isotopeName(const ElementFacts &element, int mass)
{
    return element.name.toLower() + QLatin1Char('-') + QString::number(mass);
}

void drawAbundance(QPainter &p, const ElementFacts &element, const std::vector<Isotope> &natural)
{
    const double left = 70, right = 600, top = picture::Top + 40, bottom = 400;
    p.setFont(picture::Font(10));
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = bottom - (bottom - top) * percent / 100;
        p.setPen(QPen(QColor(0xD8, 0xDB, 0xE0), 1));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        p.setPen(QColor(0x50, 0x5A, 0x66));
        p.drawText(QRectF(10, y - 8, left - 16, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
    const double slot = (right - left) / double(natural.size());
    const double width = std::min(56.0, slot * 0.7);
    for (size_t i = 0; i < natural.size(); ++i) {
        const Isotope &iso = natural[i];
        const double x = left + slot * (double(i) + 0.5);
        const double h = (bottom - top) * iso.abundance / 100;
        const bool radioactive = !iso.halfLife.isEmpty();
        p.fillRect(QRectF(x - width / 2, bottom - std::max(h, 1.0), width, std::max(h, 1.0)),
                   radioactive ? QColor(0xE0, 0x8A, 0x2E) : QColor(0x3E, 0x6F, 0xB0));
        p.setPen(QColor(0x22, 0x2A, 0x35));
        p.setFont(picture::Font(natural.size() > 7 ? 9 : 11));
        picture::CentredText(p, x, bottom - h - 9, QString::number(iso.abundance, 'g', 4));
        drawIsotopeSymbol(p, x, bottom + 20, iso.mass, element.symbol, false);
    }
    p.setFont(picture::Font(11));
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.drawText(QPointF(left, bottom + 36), QStringLiteral("Natural abundance in per cent of the atoms"));
    p.fillRect(QRectF(right - 190, bottom + 27, 10, 10), QColor(0x3E, 0x6F, 0xB0));
    p.drawText(QPointF(right - 176, bottom + 36), QStringLiteral("stable"));
    p.fillRect(QRectF(right - 120, bottom + 27, 10, 10), QColor(0xE0, 0x8A, 0x2E));
    p.drawText(QPointF(right - 106, bottom + 36), QStringLiteral("radioactive"));
}

void drawHalfLives(QPainter &p, const ElementFacts &element, const std::vector<Isotope> &longest)
{
    const double left = 90, right = 600, top = picture::Top + 44;
    const double lowLog = 0, highLog = 18; // 1 s to 10^18 s (about 30 billion years)
    auto x = [&](double s) { return left + (std::clamp(std::log10(s), lowLog, highLog) - lowLog) / (highLog - lowLog) * (right - left); };
    const double rowHeight = 38, bottom = top + rowHeight * double(longest.size());
    const std::pair<double, const char *> ticks[] = {{1, "1 s"},           {3600, "1 h"},           {kYear, "1 year"},
                                                     {1e3 * kYear, "1000 y"}, {1e6 * kYear, "1 million y"},
                                                     {1e9 * kYear, "1 billion y"}};
    p.setFont(picture::Font(10));
    for (const auto &[s, label] : ticks) {
        p.setPen(QPen(QColor(0xD8, 0xDB, 0xE0), 1));
        p.drawLine(QPointF(x(s), top - 8), QPointF(x(s), bottom));
        p.setPen(QColor(0x50, 0x5A, 0x66));
        picture::CentredText(p, x(s), bottom + 12, QString::fromLatin1(label));
    }
    for (size_t i = 0; i < longest.size(); ++i) {
        const double y = top + rowHeight * double(i);
        p.fillRect(QRectF(left, y, std::max(2.0, x(seconds(longest[i].halfLife)) - left), rowHeight - 12),
                   QColor(0xE0, 0x8A, 0x2E));
        p.setPen(QColor(0x22, 0x2A, 0x35));
        drawIsotopeSymbol(p, left - 8, y + rowHeight - 18, longest[i].mass, element.symbol, true);
        p.setFont(picture::Font(11));
        p.drawText(QPointF(left + 6, y + rowHeight - 17), longest[i].halfLife);
    }
    p.setFont(picture::Font(11));
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.drawText(QPointF(left, bottom + 34), QStringLiteral("Half-life, logarithmic scale"));
}

} // namespace

std::optional<Picture> IsotopePicture(const ElementFacts &element, const std::vector<Isotope> &isotopes)
{
    std::vector<Isotope> natural, timed;
    for (const Isotope &iso : isotopes) {
        if (iso.abundance > 0)
            natural.push_back(iso);
        if (seconds(iso.halfLife) > 0)
            timed.push_back(iso);
    }
    const QString source = QStringLiteral("Isotope data: NUBASE2020; abundances: Blue Obelisk Data Repository");
    Picture pic;
    pic.name = picture::FileName(element, "isotopes");
    if (!natural.empty()) {
        pic.title = QStringLiteral("Natural isotopes");
        pic.image = picture::Canvas(element, QStringLiteral("Isotopes found in nature"), source);
        QPainter p(&pic.image);
        p.setRenderHint(QPainter::Antialiasing);
        drawAbundance(p, element, natural);
        const Isotope &common = *std::max_element(natural.begin(), natural.end(), [](auto &a, auto &b) {
            return a.abundance < b.abundance;
        });
        pic.text = natural.size() == 1
                       ? QStringLiteral("%1 found in nature is all %2.").arg(element.name, isotopeName(element, common.mass))
                       : QStringLiteral("The %1 isotopes of %2 found in nature, by share of its atoms; the most "
                                        "common is %3 (%4 per cent).")
                             .arg(natural.size())
                             .arg(element.name.toLower(), isotopeName(element, common.mass))
                             .arg(common.abundance);
        // Every radioactive isotope the picture shows, each with its half-life.
        QStringList names, halfLives;
        for (const Isotope &iso : natural)
            if (!iso.halfLife.isEmpty()) {
                names.append(isotopeName(element, iso.mass));
                halfLives.append(halfLifeWords(iso.halfLife));
            }
        auto listed = [](const QStringList &items) {
            return items.size() == 1 ? items.front()
                                     : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
                                           QStringLiteral(" and ") + items.back();
        };
        if (names.size() == 1) {
            QString name = names.front();
            name[0] = name[0].toUpper();
            pic.text += QStringLiteral(" %1 is radioactive (half-life %2).").arg(name, halfLives.front());
        } else if (size_t(names.size()) == natural.size()) {
            pic.text += QStringLiteral(" All are radioactive (half-lives %1, by mass number).")
                            .arg(listed(halfLives));
        } else if (names.size() > 1) {
            QString list = listed(names);
            list[0] = list[0].toUpper();
            pic.text += QStringLiteral(" %1 are radioactive (half-lives %2).").arg(list, listed(halfLives));
        }
    } else if (!timed.empty()) {
        std::stable_sort(timed.begin(), timed.end(),
                         [](const Isotope &a, const Isotope &b) { return seconds(a.halfLife) > seconds(b.halfLife); });
        timed.resize(std::min<size_t>(timed.size(), 6));
        pic.title = QStringLiteral("Longest-lived isotopes");
        pic.image = picture::Canvas(element, QStringLiteral("No stable isotope: the longest-lived ones"), source);
        QPainter p(&pic.image);
        p.setRenderHint(QPainter::Antialiasing);
        drawHalfLives(p, element, timed);
        pic.text = QStringLiteral("%1 has no stable isotope. The bars compare the half-lives of its %2 longest-lived "
                                  "isotopes; the longest, %3, lasts %4.")
                       .arg(element.name)
                       .arg(timed.size())
                       .arg(isotopeName(element, timed.front().mass), halfLifeWords(timed.front().halfLife));
    } else {
        return std::nullopt;
    }
    return pic;
}
