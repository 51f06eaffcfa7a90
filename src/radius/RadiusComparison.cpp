// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadiusComparison.h"

#include "model/ElementDatabase.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace pt {

namespace RadiusComparison {

QString KindCaption(int kind)
{
    static const char *const captions[RadiusKindCount] = {
        QT_TRANSLATE_NOOP("RadiusComparison", "Atomic Radius"),
        QT_TRANSLATE_NOOP("RadiusComparison", "Atomic Radius (Bohr)"),
        QT_TRANSLATE_NOOP("RadiusComparison", "Covalent Radius"),
        QT_TRANSLATE_NOOP("RadiusComparison", "Van De Waals"),
    };
    return kind >= 0 && kind < RadiusKindCount ? QCoreApplication::translate("RadiusComparison", captions[kind])
                                               : QString();
}

QString FormatRadius(int r)
{
    return r != 0 ? QString::number(r) + QStringLiteral(" pm") : QCoreApplication::translate("RadiusComparison", "unknown");
}

QString Caption(const QString &name, int r)
{
    return name + QStringLiteral(" (") + FormatRadius(r) + QLatin1Char(')');
}

int Radius(const TElementDatabase &db, int kind, int n)
{
    if (kind < 0 || kind >= RadiusKindCount || !IsElement(n))
        return 0;
    return db.RadiusTable[kind][n];
}

TCircle Circle(int n, int r, TRgb colour)
{
    // The bounding square reaches r on every side of the centre; a radius
    // that is unknown (0) or nonsensical (negative) gives no circle.
    const int h = r > 0 ? r : 0;
    return TCircle{n, r, colour, Centre - h, Centre - h, 2 * h};
}

std::array<TCircle, 2> Drawing(const TElementDatabase &db, int kind, int a, int b)
{
    const TCircle circleA = Circle(a, Radius(db, kind, a), ColourA);
    const TCircle circleB = Circle(b, Radius(db, kind, b), ColourB);
    if (circleA.radius > circleB.radius)
        return {circleA, circleB};
    return {circleB, circleA};
}

std::array<TCircle, 2> FitToPicture(const std::array<TCircle, 2> &drawing)
{
    const int largest = std::max(drawing[0].side, drawing[1].side) / 2;
    if (largest <= Centre)
        return drawing;
    constexpr int middle = PictureSize / 2;
    constexpr int filling = middle + 1;
    std::array<TCircle, 2> fitted = drawing;
    for (TCircle &c : fitted) {
        const int h = int(std::lround(double(c.side / 2) * filling / largest));
        c.left = middle - h;
        c.top = middle - h;
        c.side = 2 * h;
    }
    return fitted;
}

int LeftmostCovered(const std::array<TCircle, 2> &drawing, int top, int bottom)
{
    int leftmost = PictureSize;
    for (const TCircle &c : drawing) {
        if (!c.visible())
            continue;
        const double r = c.side / 2.0;
        const double cy = c.top + r;
        // The row of the band nearest the centre is the widest.
        const double dy = cy < top ? top - cy : (cy > bottom + 1 ? cy - (bottom + 1) : 0);
        if (dy >= r)
            continue;
        const double half = std::sqrt(r * r - dy * dy);
        leftmost = std::min(leftmost, int(std::floor(c.left + r - half)));
    }
    return leftmost;
}

} // namespace RadiusComparison

} // namespace pt
