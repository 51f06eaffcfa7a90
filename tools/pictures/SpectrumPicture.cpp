// SPDX-License-Identifier: GPL-3.0-or-later
// The emission spectrum: the visible band as the eye would see the lines,
// and every listed line on a logarithmic wavelength axis with its strength.
#include "Picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {

constexpr double kVisibleFrom = 380, kVisibleTo = 750;
constexpr double kChartFrom = 50, kChartTo = 4000;
constexpr double kLeft = 40, kRight = 585;
constexpr double kSameLine = 0.05; // nm: components closer than this are one line

// The colour of light of a wavelength, a piecewise-linear approximation of
// the visible spectrum that fades out towards both ends.
QColor lightColour(double nm, double brightness = 1.0)
{
    double r = 0, g = 0, b = 0;
    if (nm < 440)
        r = (440 - nm) / 60, b = 1;
    else if (nm < 490)
        g = (nm - 440) / 50, b = 1;
    else if (nm < 510)
        g = 1, b = (510 - nm) / 20;
    else if (nm < 580)
        r = (nm - 510) / 70, g = 1;
    else if (nm < 645)
        r = 1, g = (645 - nm) / 65;
    else
        r = 1;
    double fade = 1;
    if (nm < 420)
        fade = 0.3 + 0.7 * (nm - kVisibleFrom) / 40;
    else if (nm > 700)
        fade = 0.3 + 0.7 * (kVisibleTo - nm) / 50;
    fade = std::clamp(fade * brightness, 0.0, 1.0);
    auto channel = [fade](double v) { return int(std::round(255 * std::pow(std::clamp(v, 0.0, 1.0) * fade, 0.8))); };
    return QColor(channel(r), channel(g), channel(b));
}

double bandX(double nm) { return kLeft + (nm - kVisibleFrom) / (kVisibleTo - kVisibleFrom) * (kRight - kLeft); }
double chartX(double nm)
{
    return kLeft + std::log(nm / kChartFrom) / std::log(kChartTo / kChartFrom) * (kRight - kLeft);
}
bool visible(double nm) { return nm >= kVisibleFrom && nm <= kVisibleTo; }
QString nmText(double nm) { return QString::number(nm, 'f', nm < 1000 ? 1 : 0); }

void drawBand(QPainter &p, const std::vector<SpectralLine> &lines, int strongest, double top)
{
    const QRectF band(kLeft, top, kRight - kLeft, 64);
    p.fillRect(band, QColor(0x08, 0x08, 0x0C));
    for (const SpectralLine &line : lines) {
        if (!visible(line.nm))
            continue;
        const double strength = std::log1p(line.intensity) / std::log1p(strongest);
        p.fillRect(QRectF(bandX(line.nm) - 1.5, top, 3, band.height()), lightColour(line.nm, 0.35 + 0.65 * strength));
    }
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.setFont(picture::Font(10));
    for (int nm = 400; nm <= 700; nm += 50) {
        p.drawLine(QPointF(bandX(nm), band.bottom()), QPointF(bandX(nm), band.bottom() + 4));
        picture::CentredText(p, bandX(nm), band.bottom() + 12, QString::number(nm));
    }
    p.setFont(picture::Font(11, true));
    p.drawText(QPointF(kLeft, top - 6), QStringLiteral("Visible lines, 380 to 750 nm"));
}

void drawChart(QPainter &p, const std::vector<SpectralLine> &lines, int strongest, double top, double height)
{
    const double bottom = top + height;
    auto region = [&](double from, double to, const QBrush &brush) {
        p.fillRect(QRectF(chartX(from), top, chartX(to) - chartX(from), height), brush);
    };
    region(kChartFrom, kVisibleFrom, QColor(0xEE, 0xEA, 0xF6));
    QLinearGradient rainbow(chartX(kVisibleFrom), 0, chartX(kVisibleTo), 0);
    for (double nm = kVisibleFrom; nm <= kVisibleTo; nm += 10) {
        const QColor c = lightColour(nm);
        rainbow.setColorAt((chartX(nm) - chartX(kVisibleFrom)) / (chartX(kVisibleTo) - chartX(kVisibleFrom)),
                           QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4));
    }
    region(kVisibleFrom, kVisibleTo, rainbow);
    region(kVisibleTo, kChartTo, QColor(0xF6, 0xEA, 0xE8));

    p.setFont(picture::Font(10));
    p.setPen(QColor(0x7A, 0x80, 0x88));
    p.drawText(QPointF(chartX(kChartFrom) + 4, top + 13), QStringLiteral("ultraviolet"));
    p.drawText(QPointF(chartX(kVisibleFrom) + 4, top + 13), QStringLiteral("visible"));
    p.drawText(QPointF(chartX(kVisibleTo) + 4, top + 13), QStringLiteral("infrared"));

    for (const SpectralLine &line : lines) {
        const QColor colour = visible(line.nm)   ? lightColour(line.nm, 0.9)
                              : line.nm < 380 ? QColor(0x5A, 0x2D, 0x8C)
                                              : QColor(0x8C, 0x2D, 0x2D);
        const double h = (height - 22) * line.intensity / strongest;
        p.fillRect(QRectF(chartX(line.nm) - 1, bottom - h, 2.2, h), colour);
    }
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.drawLine(QPointF(kLeft, bottom), QPointF(kRight, bottom));
    for (int nm : {50, 100, 200, 500, 1000, 2000, 4000}) {
        p.drawLine(QPointF(chartX(nm), bottom), QPointF(chartX(nm), bottom + 4));
        picture::CentredText(p, chartX(nm), bottom + 12, QString::number(nm));
    }
    p.drawText(QPointF(kRight - 100, bottom + 30), QStringLiteral("wavelength in nm"));
    p.setFont(picture::Font(11, true));
    p.drawText(QPointF(kLeft, top - 6), QStringLiteral("All listed lines by wavelength and relative intensity"));

    // The three strongest lines named by their wavelength.
    std::vector<SpectralLine> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto &a, auto &b) { return a.intensity > b.intensity; });
    p.setFont(picture::Font(10));
    p.setPen(QColor(0x22, 0x2A, 0x35));
    std::vector<double> labelled;
    for (size_t i = 0; i < sorted.size() && labelled.size() < 3; ++i) {
        const double x = chartX(sorted[i].nm);
        if (std::any_of(labelled.begin(), labelled.end(), [x](double other) { return qAbs(x - other) < 40; }))
            continue;
        const double h = (height - 22) * sorted[i].intensity / strongest;
        picture::CentredText(p, std::clamp(x, kLeft + 20, kRight - 20), bottom - h - 8, nmText(sorted[i].nm));
        labelled.push_back(x);
    }
}

} // namespace

std::optional<Picture> SpectrumPicture(const ElementFacts &element, const std::vector<SpectralLine> &lines)
{
    if (lines.empty())
        return std::nullopt;
    int strongest = 1;
    double lowest = 1e9, highest = 0;
    for (const SpectralLine &line : lines) {
        if (line.intensity > strongest)
            strongest = line.intensity;
        lowest = std::min(lowest, line.nm), highest = std::max(highest, line.nm);
    }
    // The table lists the fine-structure components of a line apart (hydrogen's red line as 656.2711
    // and 656.2725 nm); the text counts lines as the eye and a spectroscope see them.
    int lineCount = 0, visibleCount = 0;
    double previous = -1;
    std::vector<double> wavelengths;
    for (const SpectralLine &line : lines)
        wavelengths.push_back(line.nm);
    std::sort(wavelengths.begin(), wavelengths.end());
    for (double nm : wavelengths) {
        if (previous < 0 || nm - previous > kSameLine) {
            ++lineCount;
            if (visible(nm))
                ++visibleCount;
        }
        previous = nm;
    }

    Picture pic;
    pic.name = picture::FileName(element, "spectrum");
    pic.title = QStringLiteral("Emission spectrum");
    pic.image = picture::Canvas(element, QStringLiteral("Emission spectrum: the strongest lines of its atoms and ions"),
                                QStringLiteral("Line list: Blue Obelisk spectral data, NIST"));
    QPainter p(&pic.image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBand(p, lines, strongest, picture::Top + 30);
    drawChart(p, lines, strongest, picture::Top + 150, 210);
    p.end();

    pic.text = QStringLiteral("The %2 strongest listed lines of %1 atoms and ions, from %3 to %4 nm. ")
                   .arg(element.name.toLower())
                   .arg(lineCount)
                   .arg(nmText(lowest), nmText(highest));
    if (visibleCount == 0)
        pic.text += QStringLiteral("None is visible, so the top band stays dark. ");
    else
        pic.text += QStringLiteral("%1 %2 visible and glow%3 in the top band in %4 own colour. ")
                        .arg(visibleCount)
                        .arg(visibleCount == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                        .arg(visibleCount == 1 ? QStringLiteral("s") : QString())
                        .arg(visibleCount == 1 ? QStringLiteral("its") : QStringLiteral("their"));
    pic.text += QStringLiteral("Below, every line by wavelength and strength. Blue Obelisk spectral data%1.")
                    .arg(element.z == 1 ? QStringLiteral(" and NIST") : QString());
    return pic;
}
