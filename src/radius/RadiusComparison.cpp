// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadiusComparison.h"

#include "model/ElementDatabase.h"

namespace pt {

namespace RadiusComparison {

QString KindCaption(int kind)
{
    static const char *const captions[RadiusKindCount] = {"Atomic Radius", "Atomic Radius (Bohr)", "Covalent Radius",
                                                          "Van De Waals"};
    return kind >= 0 && kind < RadiusKindCount ? QString::fromLatin1(captions[kind]) : QString();
}

QString FormatRadius(int r)
{
    return r != 0 ? QString::number(r) + QStringLiteral(" pm") : QStringLiteral("unknown");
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

} // namespace RadiusComparison

} // namespace pt
