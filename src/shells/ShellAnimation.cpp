// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellAnimation.h"

#include "model/ElementTables.h"

#include <cmath>

namespace pt {

namespace {
// Rings centre on 227; marker corners on 220, so a marker's middle sits on
// its ring. Text lines start at these rows.
constexpr double RingCentre = 227;
constexpr double MarkerCorner = 220;
constexpr int NeutronRow = 215;
constexpr int ProtonRow = 227;
constexpr int TextSpan = 455;

// Nearest whole number, halves to the even neighbour (the default rounding
// mode, which nothing in the program changes).
int nearest(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

QPoint onCircle(const TAngleTables &t, int r, int angle, double origin)
{
    return {nearest(r * t.Sin[angle] + origin), nearest(r * t.Cos[angle] + origin)};
}
} // namespace

bool TShellAnimation::Configure(int n, const QString &shells, int neutrons, const TAngleTables &tables)
{
    if (!IsElement(n))
        return false;
    std::optional<TShellLayout> layout = ShellRules::ReadShells(shells);
    if (!layout)
        return false;
    m_element = n;
    m_neutrons = neutrons;
    m_shellCount = layout->ShellCount;
    m_electrons = std::move(layout->Electrons);
    m_ringDots.clear();
    m_ringDots.reserve(360 * m_shellCount);
    for (int a = 0; a < 360; ++a)
        for (int s = 0; s < m_shellCount; ++s)
            m_ringDots.append(onCircle(tables, ShellRules::OrbitRadius(s), a, RingCentre));
    return true;
}

TShellFrame TShellAnimation::Frame(const TAngleTables &tables, const TextWidth &width) const
{
    TShellFrame f;
    if (!IsElement(m_element))
        return f; // no atom yet: a black picture
    const QString neutrons = QString::number(m_neutrons) + QLatin1Char('N');
    const QString protons = QString::number(m_element) + QLatin1Char('P');
    f.Nucleus[0] = {neutrons, QPoint(nearest((TextSpan - width(neutrons)) / 2.0), NeutronRow)};
    f.Nucleus[1] = {protons, QPoint(nearest((TextSpan - width(protons)) / 2.0), ProtonRow)};
    f.RingDots = m_ringDots;
    f.Electrons.reserve(qsizetype(m_electrons.size()));
    for (const TElectronSlot &e : m_electrons)
        f.Electrons.append(onCircle(tables, e.OrbitRadius, e.Angle, MarkerCorner));
    return f;
}

void TShellAnimation::Step()
{
    if (!m_running)
        return;
    for (TElectronSlot &e : m_electrons)
        e.Angle = (e.Angle + 1) % 360;
}

} // namespace pt
