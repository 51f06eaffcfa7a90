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

// Three primitive hexagonal cells make the familiar six-sided prism: its corners and the
// middles of its ends are the lattice points of one close-packed layer.
struct HexagonalPrism
{
    std::array<QVector3D, 6> ring;
    // The middles of the six triangles between the prism's axis and two neighbouring corners: even
    // ones are the B sites of close packing, odd ones the C sites.
    std::array<QVector3D, 6> hollow;
};

HexagonalPrism hexagonalPrism()
{
    HexagonalPrism prism;
    for (int k = 0; k < 6; ++k)
        prism.ring[k] = QVector3D(float(qCos(k * M_PI / 3)), float(qSin(k * M_PI / 3)), 0);
    for (int k = 0; k < 6; ++k)
        prism.hollow[k] = (prism.ring[k] + prism.ring[(k + 1) % 6]) / 3.0f;
    return prism;
}

Lattice hexagonalCell(const QString &type, const QString &points, float c)
{
    Lattice l{type, QStringLiteral("a = b, c different"), QStringLiteral("90, 90 and 120 degrees"), points,
              {}, {}, {}, false};
    const HexagonalPrism prism = hexagonalPrism();
    const QVector3D up(0, 0, c);
    for (int k = 0; k < 6; ++k) {
        const QVector3D &p = prism.ring[k], &q = prism.ring[(k + 1) % 6];
        l.cellEdges.push_back({p, q});
        l.cellEdges.push_back({p + up, q + up});
        l.cellEdges.push_back({p, p + up});
    }
    l.viewTurn = -15;
    return l;
}

// One close-packed layer of the prism at height z: the six corners and the axis (A), or three
// atoms over the B or C hollows.
void addLayer(Lattice &l, const HexagonalPrism &prism, char site, float z)
{
    const QVector3D up(0, 0, z);
    if (site == 'A') {
        for (const QVector3D &p : prism.ring)
            l.atoms.push_back(p + up);
        l.atoms.push_back(up);
        return;
    }
    for (int k = site == 'B' ? 0 : 1; k < 6; k += 2)
        l.atoms.push_back(prism.hollow[k] + up);
}

// Layers stacked in the given order (ABA for hexagonal close packing, ABACA for the double form).
Lattice closePacked(const QString &type, const QString &points, const char *stacking)
{
    const int layers = int(qstrlen(stacking)) - 1;
    const float layerHeight = 0.8165f; // half the ideal c/a of close packing, 1.633
    Lattice l = hexagonalCell(type, points, layerHeight * float(layers));
    const HexagonalPrism prism = hexagonalPrism();
    for (int i = 0; i <= layers; ++i)
        addLayer(l, prism, stacking[i], layerHeight * float(i));
    return l;
}

// Graphite: flat honeycomb sheets, each atom bonded to three in its sheet, the sheets stacked
// ABA so every other sheet is shifted.
Lattice graphite()
{
    const float c = 2.73f; // c/a of graphite
    Lattice l = hexagonalCell(QStringLiteral("hexagonal (graphite)"),
                              QStringLiteral("in flat sheets of six-membered rings, every other sheet shifted"), c);
    const HexagonalPrism prism = hexagonalPrism();
    const QVector3D axis(0, 0, 0);
    for (const auto &[z, first] : {std::pair{0.0f, 0}, std::pair{c / 2, 1}, std::pair{c, 0}}) {
        const QVector3D up(0, 0, z);
        addLayer(l, prism, 'A', z);
        for (int k = first; k < 6; k += 2) {
            const QVector3D h = prism.hollow[k] + up;
            l.atoms.push_back(h);
            l.bonds.push_back({h, axis + up});
            l.bonds.push_back({h, prism.ring[k] + up});
            l.bonds.push_back({h, prism.ring[(k + 1) % 6] + up});
        }
    }
    return l;
}

// Grey selenium and tellurium: spiral chains along c, three atoms to a turn, one chain about each
// corner and about the axis of the prism.
Lattice helicalChains()
{
    const float c = 1.6f, radius = 0.2f;
    Lattice l = hexagonalCell(QStringLiteral("trigonal"),
                              QStringLiteral("in spiral chains along c, three atoms to a turn"), c);
    const HexagonalPrism prism = hexagonalPrism();
    std::vector<QVector3D> axes(prism.ring.begin(), prism.ring.end());
    axes.emplace_back(0, 0, 0);
    for (const QVector3D &axis : axes) {
        QVector3D previous;
        for (int j = 0; j <= 3; ++j) {
            const double turn = qDegreesToRadians(90.0 + 120.0 * j);
            const QVector3D atom = axis + QVector3D(float(radius * qCos(turn)), float(radius * qSin(turn)), c * j / 3);
            l.atoms.push_back(atom);
            if (j > 0)
                l.bonds.push_back({previous, atom});
            previous = atom;
        }
    }
    return l;
}

} // namespace

std::optional<Lattice> LatticeFor(const QString &type, const QString &structure)
{
    if (structure == QLatin1String("hexagonal close-packed"))
        return closePacked(structure, QStringLiteral("at the corners and end middles, and three in the middle layer"),
                           "ABA");
    if (structure == QLatin1String("double hexagonal close-packed"))
        return closePacked(structure,
                           QStringLiteral("in close-packed layers stacked A, B, A, C"),
                           "ABACA");
    if (structure == QLatin1String("graphite"))
        return graphite();
    if (structure == QLatin1String("helical chains"))
        return helicalChains();
    if (!structure.isEmpty())
        return std::nullopt;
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
    if (type == QLatin1String("hexagonal")) {
        Lattice l = hexagonalCell(type, QStringLiteral("at the corners and in the middle of both ends"), 1.633f);
        const HexagonalPrism prism = hexagonalPrism();
        addLayer(l, prism, 'A', 0);
        addLayer(l, prism, 'A', 1.633f);
        return l;
    }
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
