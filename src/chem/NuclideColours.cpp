// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuclideColours.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace pt::NuclideColours {

namespace {

// Stops of the half-life ramp, evenly spaced (a perceptually even ramp of
// the viridis kind, readable with the common colour-vision deficiencies).
constexpr std::array<TRgb, 6> Ramp = {{{68, 1, 84}, {65, 68, 135}, {42, 120, 142}, {34, 168, 132}, {122, 209, 81}, {253, 231, 37}}};

} // namespace

TRgb OfMode(DecayMode mode)
{
    switch (mode) {
    case DecayMode::Stable:
        return {0, 0, 0};
    case DecayMode::BetaMinus:
        return {70, 130, 230};
    case DecayMode::BetaPlus:
        return {230, 80, 90};
    case DecayMode::Alpha:
        return {250, 210, 40};
    case DecayMode::Fission:
        return {60, 170, 80};
    case DecayMode::Proton:
        return {245, 145, 40};
    case DecayMode::Neutron:
        return {160, 110, 210};
    case DecayMode::Other:
        return {150, 150, 150};
    case DecayMode::Unknown:
        break;
    }
    return {215, 215, 215};
}

QString ModeName(DecayMode mode)
{
    switch (mode) {
    case DecayMode::Stable:
        return QCoreApplication::translate("Nuclides", "stable");
    case DecayMode::BetaMinus:
        return QCoreApplication::translate("Nuclides", "β−");
    case DecayMode::BetaPlus:
        return QCoreApplication::translate("Nuclides", "β+ / EC");
    case DecayMode::Alpha:
        return QCoreApplication::translate("Nuclides", "α");
    case DecayMode::Fission:
        return QCoreApplication::translate("Nuclides", "fission");
    case DecayMode::Proton:
        return QCoreApplication::translate("Nuclides", "proton");
    case DecayMode::Neutron:
        return QCoreApplication::translate("Nuclides", "neutron");
    case DecayMode::Other:
        return QCoreApplication::translate("Nuclides", "other");
    case DecayMode::Unknown:
        break;
    }
    return QCoreApplication::translate("Nuclides", "unknown");
}

double ScalePosition(double seconds)
{
    if (!(seconds > 0))
        return 0;
    return std::clamp((std::log10(seconds) - ScaleLow) / (ScaleHigh - ScaleLow), 0.0, 1.0);
}

TRgb OfHalfLife(double seconds)
{
    const double x = ScalePosition(seconds) * (Ramp.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(x), Ramp.size() - 2);
    const double f = x - static_cast<double>(i);
    auto mix = [f](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
    };
    return {mix(Ramp[i].r, Ramp[i + 1].r), mix(Ramp[i].g, Ramp[i + 1].g), mix(Ramp[i].b, Ramp[i + 1].b)};
}

TRgb OfNuclide(const TNuclide &nuclide, NuclideColouring colouring)
{
    if (colouring == NuclideColouring::DecayMode || nuclide.stable)
        return OfMode(nuclide.main);
    return nuclide.halfLife > 0 ? OfHalfLife(nuclide.halfLife) : OfMode(DecayMode::Unknown);
}

QList<TScaleMark> ScaleMarks()
{
    constexpr double year = 365.2422 * 86400;
    return {{1e-9, QCoreApplication::translate("Nuclides", "1 ns")},  {1e-6, QCoreApplication::translate("Nuclides", "1 µs")},       {1e-3, QCoreApplication::translate("Nuclides", "1 ms")},   {1, QCoreApplication::translate("Nuclides", "1 s")},
            {3600, QCoreApplication::translate("Nuclides", "1 h")},   {year, QCoreApplication::translate("Nuclides", "1 y")},        {1e3 * year, QCoreApplication::translate("Nuclides", "1000 y")},
            {1e6 * year, QCoreApplication::translate("Nuclides", "1 million y")}, {1e9 * year, QCoreApplication::translate("Nuclides", "1 billion y")}};
}

} // namespace pt::NuclideColours
