// SPDX-License-Identifier: GPL-3.0-or-later
// The unit cell of the element's lattice type, drawn in a turned and tilted
// view with shaded spheres at the lattice points.
#include "Lattice.h"
#include "Picture.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace {

// Turned about the vertical axis, then tilted towards the viewer.
struct View
{
    double yaw = 0, pitch = qDegreesToRadians(18.0);
    double scale = 1;
    QPointF origin;

    QVector3D turn(const QVector3D &p) const
    {
        const double x = p.x() * qCos(yaw) - p.y() * qSin(yaw);
        const double y = p.x() * qSin(yaw) + p.y() * qCos(yaw);
        const double depth = y * qCos(pitch) - p.z() * qSin(pitch);
        const double up = y * qSin(pitch) + p.z() * qCos(pitch);
        return QVector3D(float(x), float(depth), float(up));
    }
    QPointF screen(const QVector3D &p) const
    {
        const QVector3D t = turn(p);
        return origin + QPointF(t.x() * scale, -t.z() * scale);
    }
    double depth(const QVector3D &p) const { return turn(p).y(); }
};

// Fits the lattice into the square area left of the fact panel.
View fit(const Lattice &lattice, const QRectF &area)
{
    View view;
    view.yaw = qDegreesToRadians(lattice.viewTurn);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    auto include = [&](const QVector3D &p) {
        const QPointF s = view.screen(p);
        minX = std::min(minX, s.x()), maxX = std::max(maxX, s.x());
        minY = std::min(minY, s.y()), maxY = std::max(maxY, s.y());
    };
    for (const auto &edge : lattice.cellEdges) {
        include(edge.first);
        include(edge.second);
    }
    for (const QVector3D &atom : lattice.atoms) // atoms may sit outside the cell (selenium's chains)
        include(atom);
    view.scale = std::min(area.width() / (maxX - minX), area.height() / (maxY - minY));
    view.origin = area.center() - QPointF((minX + maxX) / 2 * view.scale, (minY + maxY) / 2 * view.scale);
    return view;
}

void drawFacts(QPainter &p, const Lattice &lattice, bool atoms, double left, double top)
{
    const std::pair<const char *, QString> rows[] = {{atoms ? "Structure" : "Lattice", lattice.type},
                                                     {"Cell edges", lattice.edges},
                                                     {"Angles", lattice.angles},
                                                     {atoms ? "Atoms" : "Lattice points", lattice.points}};
    double y = top;
    for (const auto &[label, value] : rows) {
        p.setPen(QColor(0x50, 0x5A, 0x66));
        p.setFont(picture::Font(11, true));
        p.drawText(QPointF(left, y), QString::fromLatin1(label));
        p.setPen(QColor(0x22, 0x2A, 0x35));
        p.setFont(picture::Font(13));
        p.drawText(QRectF(left, y + 4, 625 - left - 12, 40), Qt::TextWordWrap, value);
        y += 62;
    }
    if (!lattice.toScale) {
        p.setPen(QColor(0x7A, 0x80, 0x88));
        p.setFont(picture::Font(11));
        p.drawText(QRectF(left, y, 625 - left - 12, 60), Qt::TextWordWrap,
                   QStringLiteral("Edge lengths and angles are drawn to show the kind of cell, not to scale."));
    }
}

} // namespace

QString IndefiniteArticle(const QString &word)
{
    return !word.isEmpty() && QStringLiteral("aeiou").contains(word.front().toLower()) ? QStringLiteral("an")
                                                                                          : QStringLiteral("a");
}

std::optional<Picture> CellPicture(const ElementFacts &element)
{
    const std::optional<Lattice> lattice = LatticeFor(element.crystal, element.structure);
    if (!lattice)
        return std::nullopt;
    Picture pic;
    pic.name = picture::FileName(element, "cell");
    pic.title = QStringLiteral("Crystal structure");
    pic.image = picture::Canvas(element, QStringLiteral("Crystal structure: ") + lattice->type,
                                QStringLiteral("Crystal structure: the element fact tables"));
    QPainter p(&pic.image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(40, picture::Top + 34, 320, 320);
    const View view = fit(*lattice, area);
    const double radius = view.scale * (lattice->bonds.empty() ? 0.1 : 0.07);

    std::vector<std::pair<QVector3D, QVector3D>> edges = lattice->cellEdges;
    std::sort(edges.begin(), edges.end(), [&view](const auto &a, const auto &b) {
        return view.depth(a.first + a.second) > view.depth(b.first + b.second);
    });
    p.setPen(QPen(QColor(0x5D, 0x6D, 0x82), 1.6));
    for (const auto &[a, b] : edges)
        p.drawLine(view.screen(a), view.screen(b));
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x3A), 3.0, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : lattice->bonds)
        p.drawLine(view.screen(a), view.screen(b));

    std::vector<QVector3D> atoms = lattice->atoms;
    std::sort(atoms.begin(), atoms.end(),
              [&view](const QVector3D &a, const QVector3D &b) { return view.depth(a) > view.depth(b); });
    for (const QVector3D &atom : atoms) {
        const QPointF c = view.screen(atom);
        QRadialGradient shade(c - QPointF(radius / 3, radius / 3), radius * 1.2);
        shade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        shade.setColorAt(0.35, QColor(0x7F, 0xA8, 0xD8));
        shade.setColorAt(1, QColor(0x2A, 0x4E, 0x82));
        p.setPen(QPen(QColor(0x1F, 0x35, 0x55), 0.8));
        p.setBrush(shade);
        p.drawEllipse(c, radius, radius);
    }
    drawFacts(p, *lattice, !element.structure.isEmpty(), 400, picture::Top + 50);
    p.end();

    const bool coldSolid = element.meltingK > 0 && element.meltingK < 293;
    const QString kind = IndefiniteArticle(lattice->type) + QLatin1Char(' ') + lattice->type;
    const QString noun = element.structure.isEmpty() ? QStringLiteral("lattice") : QStringLiteral("structure");
    pic.text = coldSolid ? QStringLiteral("Solid %1 (below %2 K) crystallises in %3 %4.")
                               .arg(element.name.toLower())
                               .arg(element.meltingK)
                               .arg(kind, noun)
                         : QStringLiteral("%1 crystallises in %2 %3.").arg(element.name, kind, noun);
    pic.text += QStringLiteral(" One unit cell, the block that repeated builds the crystal; %1 sit %2.")
                    .arg(element.structure.isEmpty() ? QStringLiteral("lattice points") : QStringLiteral("atoms"),
                         lattice->points);
    if (!lattice->toScale)
        pic.text += QStringLiteral(" Shape not to scale.");
    return pic;
}
