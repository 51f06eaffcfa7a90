// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lattice.h"

#include <QtMath>
#include <array>

namespace {

// Cell vectors from edge lengths and angles (degrees), a along x.
std::array<QVector3D, 3> cellVectors(double a, double b, double c, double alpha, double beta, double gamma)
{
    const double ca = qCos(qDegreesToRadians(alpha)), cb = qCos(qDegreesToRadians(beta));
    const double cg = qCos(qDegreesToRadians(gamma)), sg = qSin(qDegreesToRadians(gamma));
    const QVector3D va(float(a), 0, 0);
    const QVector3D vb(float(b * cg), float(b * sg), 0);
    const double cx = c * cb, cy = c * (ca - cb * cg) / sg;
    const QVector3D vc(float(cx), float(cy), float(qSqrt(c * c - cx * cx - cy * cy)));
    return {va, vb, vc};
}

void addParallelepiped(Lattice &lattice, const std::array<QVector3D, 3> &v)
{
    auto at = [&v](int i, int j, int k) { return float(i) * v[0] + float(j) * v[1] + float(k) * v[2]; };
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j) {
            lattice.cellEdges.push_back({at(0, i, j), at(1, i, j)});
            lattice.cellEdges.push_back({at(i, 0, j), at(i, 1, j)});
            lattice.cellEdges.push_back({at(i, j, 0), at(i, j, 1)});
        }
}

void addFractional(Lattice &lattice, const std::array<QVector3D, 3> &v, const std::vector<QVector3D> &fractions)
{
    for (const QVector3D &f : fractions)
        lattice.atoms.push_back(f.x() * v[0] + f.y() * v[1] + f.z() * v[2]);
}

std::vector<QVector3D> corners()
{
    std::vector<QVector3D> all;
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j)
            for (int k = 0; k <= 1; ++k)
                all.emplace_back(float(i), float(j), float(k));
    return all;
}

std::vector<QVector3D> faceCentres()
{
    return {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}};
}

Lattice cubic(const QString &type, const QString &points)
{
    Lattice l{type, QStringLiteral("a = b = c"), QStringLiteral("all 90 degrees"), points, {}, {}, {}, true};
    const auto v = cellVectors(1, 1, 1, 90, 90, 90);
    addParallelepiped(l, v);
    addFractional(l, v, corners());
    return l;
}

Lattice primitive(const QString &type, const QString &edges, const QString &angles, double b, double c,
                  double alpha, double beta, double gamma)
{
    Lattice l{type, edges, angles, QStringLiteral("at each corner"), {}, {}, {}, false};
    const auto v = cellVectors(1, b, c, alpha, beta, gamma);
    addParallelepiped(l, v);
    addFractional(l, v, corners());
    return l;
}

// Three primitive hexagonal cells make the familiar six-sided prism.
Lattice hexagonal()
{
    Lattice l{QStringLiteral("hexagonal"), QStringLiteral("a = b, c different"),
              QStringLiteral("90, 90 and 120 degrees"), QStringLiteral("at the corners and in the middle of both ends"),
              {}, {}, {}, false};
    const float c = 1.633f; // the ideal ratio c/a of close packing
    std::array<QVector3D, 6> ring;
    for (int k = 0; k < 6; ++k)
        ring[k] = QVector3D(float(qCos(k * M_PI / 3)), float(qSin(k * M_PI / 3)), 0);
    const QVector3D up(0, 0, c);
    for (int k = 0; k < 6; ++k) {
        const QVector3D &p = ring[k], &q = ring[(k + 1) % 6];
        l.cellEdges.push_back({p, q});
        l.cellEdges.push_back({p + up, q + up});
        l.cellEdges.push_back({p, p + up});
        l.atoms.push_back(p);
        l.atoms.push_back(p + up);
    }
    l.atoms.push_back(QVector3D(0, 0, 0));
    l.atoms.push_back(up);
    l.viewTurn = -15;
    return l;
}

} // namespace

std::optional<Lattice> LatticeFor(const QString &type)
{
    if (type == QLatin1String("simple cubic"))
        return cubic(type, QStringLiteral("at each corner"));
    if (type == QLatin1String("body-centred cubic")) {
        Lattice l = cubic(type, QStringLiteral("at the corners and one in the centre"));
        l.atoms.emplace_back(0.5f, 0.5f, 0.5f);
        return l;
    }
    if (type == QLatin1String("face-centred cubic") || type == QLatin1String("diamond cubic")) {
        Lattice l = cubic(type, QStringLiteral("at the corners and in the middle of every face"));
        const auto v = cellVectors(1, 1, 1, 90, 90, 90);
        addFractional(l, v, faceCentres());
        if (type == QLatin1String("diamond cubic")) {
            l.points = QStringLiteral("at the corners and face middles, with four more atoms inside");
            const std::vector<QVector3D> inner = {
                {0.25f, 0.25f, 0.25f}, {0.75f, 0.75f, 0.25f}, {0.75f, 0.25f, 0.75f}, {0.25f, 0.75f, 0.75f}};
            const std::vector<QVector3D> outer = l.atoms;
            for (const QVector3D &a : inner)
                for (const QVector3D &b : outer)
                    if (qAbs((a - b).length() - 0.4330f) < 0.01f) // a quarter of the cube's diagonal
                        l.bonds.push_back({a, b});
            addFractional(l, v, inner);
        }
        return l;
    }
    if (type == QLatin1String("hexagonal"))
        return hexagonal();
    if (type == QLatin1String("tetragonal"))
        return primitive(type, QStringLiteral("a = b, c different"), QStringLiteral("all 90 degrees"), 1, 1.45, 90,
                         90, 90);
    if (type == QLatin1String("orthorhombic"))
        return primitive(type, QStringLiteral("a, b and c all different"), QStringLiteral("all 90 degrees"), 1.3,
                         0.8, 90, 90, 90);
    if (type == QLatin1String("monoclinic"))
        return primitive(type, QStringLiteral("a, b and c all different"),
                         QStringLiteral("two of 90 degrees, one not"), 1.25, 0.85, 90, 112, 90);
    if (type == QLatin1String("triclinic"))
        return primitive(type, QStringLiteral("a, b and c all different"), QStringLiteral("none of 90 degrees"),
                         1.15, 0.9, 78, 106, 96);
    if (type == QLatin1String("rhombohedral"))
        return primitive(type, QStringLiteral("a = b = c"), QStringLiteral("all equal, not 90 degrees"), 1, 1, 72,
                         72, 72);
    return std::nullopt;
}
