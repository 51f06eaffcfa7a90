// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNuclideLegend.h"

#include "widgets/Colours.h"

#include <QLinearGradient>
#include <QPainter>

namespace pt {

namespace {
// Paints the key and keeps its spoken description in step with it. SetColouring() stores the
// choice in m_colouring, rebuilds the accessible text through describe() and asks for a repaint;
// describe() and paintEvent() then branch on that same field, so a new colouring needs a branch in
// both. Colours, mode names and scale marks come from NuclideColours.
constexpr int Swatch = 14;
constexpr int Line = 20;
constexpr int Width = 150;
// The order here is both the order of the rows from the top and the order in which they are read
// out. Its nine entries match the 9 in sizeHint().
constexpr DecayMode Modes[] = {DecayMode::Stable,  DecayMode::BetaMinus, DecayMode::BetaPlus,
                               DecayMode::Alpha,   DecayMode::Fission,   DecayMode::Proton,
                               DecayMode::Neutron, DecayMode::Other,     DecayMode::Unknown};
} // namespace

TNuclideLegend::TNuclideLegend(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbNuclideLegend"));
    setFixedSize(sizeHint());
    describe();
}

void TNuclideLegend::SetColouring(NuclideColouring colouring)
{
    m_colouring = colouring;
    describe();
    update();
}

// 9 * 20 + 80 = 260 pixels, fixed by the constructor whichever colouring is chosen. The mode rows
// end at 184; the half-life key ends at 62 + 20 per mark, so up to nine marks fit.
QSize TNuclideLegend::sizeHint() const { return QSize(Width, 9 * Line + 80); }

void TNuclideLegend::describe()
{
    // Read out in full, since the key is drawn.
    QStringList entries;
    if (m_colouring == NuclideColouring::DecayMode) {
        for (DecayMode m : Modes)
            entries << NuclideColours::ModeName(m);
    } else {
        for (const auto &mark : NuclideColours::ScaleMarks())
            entries << mark.caption;
        entries << NuclideColours::ModeName(DecayMode::Stable) << NuclideColours::ModeName(DecayMode::Unknown);
    }
    setAccessibleName(tr("Legend"));
    setAccessibleDescription(entries.join(QStringLiteral(", ")));
}

void TNuclideLegend::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor text = palette().color(QPalette::WindowText);
    auto swatch = [&](int y, const QColor &fill, const QString &caption) {
        p.fillRect(4, y + 3, Swatch, Swatch, fill);
        p.setPen(text);
        p.drawRect(4, y + 3, Swatch, Swatch);
        p.drawText(QRect(4 + Swatch + 6, y, Width - Swatch - 12, Line), Qt::AlignVCenter | Qt::AlignLeft, caption);
    };
    int y = 4;
    if (m_colouring == NuclideColouring::DecayMode) {
        for (DecayMode m : Modes) {
            swatch(y, ToQColor(NuclideColours::OfMode(m)), NuclideColours::ModeName(m));
            y += Line;
        }
        return;
    }
    // The scale runs downwards from short to long half-lives.
    const auto marks = NuclideColours::ScaleMarks();
    // With top at 10, a caption centred on the start of the ramp begins at y = 0 and is not cut
    // off.
    const int top = y + 6;
    const int height = static_cast<int>(marks.size()) * Line;
    QLinearGradient ramp(0, top, 0, top + height);
    // 21 stops at even steps of the exponent, not of the seconds: position 0.5 takes the power of
    // ten midway between ScaleLow and ScaleHigh. The gradient blends between neighbouring stops.
    for (int i = 0; i <= 20; ++i) {
        const double position = i / 20.0;
        const double seconds = std::pow(10.0, NuclideColours::ScaleLow +
                                                  position * (NuclideColours::ScaleHigh - NuclideColours::ScaleLow));
        ramp.setColorAt(position, ToQColor(NuclideColours::OfHalfLife(seconds)));
    }
    p.fillRect(QRect(4, top, Swatch, height), ramp);
    p.setPen(text);
    for (const auto &mark : marks) {
        // The fraction of the scale becomes pixels down the ramp: 0.5 on a ramp 100 high gives 10
        // + 50 = 60.
        const int at = top + static_cast<int>(NuclideColours::ScalePosition(mark.seconds) * height);
        p.drawLine(4 + Swatch, at, 4 + Swatch + 4, at);
        p.drawText(QRect(4 + Swatch + 8, at - Line / 2, Width - Swatch - 12, Line), Qt::AlignVCenter | Qt::AlignLeft,
                   mark.caption);
    }
    // A caption at the very end of the ramp hangs 10 pixels below it; 12 keeps the next row clear.
    y = top + height + 12;
    swatch(y, ToQColor(NuclideColours::OfMode(DecayMode::Stable)), NuclideColours::ModeName(DecayMode::Stable));
    swatch(y + Line, ToQColor(NuclideColours::OfMode(DecayMode::Unknown)), tr("half-life unknown"));
}

} // namespace pt
