// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the picture of the Energy Levels tab: the atomic subshells as rows
// of orbital boxes, placed by energy, with the order in which they fill.
//   ptenergylevels <output .bmp>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
const QString kFont = QStringLiteral("DejaVu Sans");

struct Subshell
{
    int n;
    int l; // 0 s, 1 p, 2 d, 3 f
};

// Filling order (Madelung rule: by n + l, then by n), grouped into the
// periods of the table that each run of subshells completes.
const std::vector<std::vector<Subshell>> kPeriods = {
    {{1, 0}},
    {{2, 0}, {2, 1}},
    {{3, 0}, {3, 1}},
    {{4, 0}, {3, 2}, {4, 1}},
    {{5, 0}, {4, 2}, {5, 1}},
    {{6, 0}, {4, 3}, {5, 2}, {6, 1}},
    {{7, 0}, {5, 3}, {6, 2}, {7, 1}},
};

struct TypeStyle
{
    char letter;
    int orbitals;
    QColor fill;
    QColor edge;
    int columnLeft; // left edge of the boxes in this type's column
};

constexpr int kBox = 22; // orbital box side
const std::array<TypeStyle, 4> kTypes = {{
    {'s', 1, QColor(0xF6, 0xB5, 0xBA), QColor(0xC0, 0x39, 0x4B), 190},
    {'p', 3, QColor(0xFB, 0xDD, 0x8E), QColor(0xC2, 0x85, 0x0C), 320},
    {'d', 5, QColor(0xA9, 0xCB, 0xF0), QColor(0x2A, 0x6B, 0xB8), 482},
    {'f', 7, QColor(0xB4, 0xE0, 0xB8), QColor(0x2E, 0x8B, 0x45), 684},
}};

constexpr int kBottomRow = 534; // centre of the 1s row
constexpr int kRowStep = 18;    // between subshells of one period
constexpr int kPeriodGap = 16;  // extra space between periods

struct Row
{
    Subshell shell;
    int order; // 1-based filling position
    int period;
    QRect boxes;
};

QFont font(int pixels, bool bold = false)
{
    QFont f(kFont);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

std::vector<Row> layoutRows()
{
    std::vector<Row> rows;
    int y = kBottomRow;
    int order = 0;
    for (std::size_t p = 0; p < kPeriods.size(); ++p) {
        if (p > 0)
            y -= kPeriodGap;
        for (const Subshell &s : kPeriods[p]) {
            const TypeStyle &t = kTypes[std::size_t(s.l)];
            rows.push_back({s, ++order, int(p) + 1, QRect(t.columnLeft, y - kBox / 2, t.orbitals * kBox, kBox)});
            y -= kRowStep;
        }
    }
    return rows;
}

QString label(const Subshell &s)
{
    return QString::number(s.n) + QLatin1Char(kTypes[std::size_t(s.l)].letter);
}

void drawArrowHead(QPainter &p, QPointF tip, QPointF from, double size)
{
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const QPointF a = tip - QPointF(size * std::cos(angle - 0.45), size * std::sin(angle - 0.45));
    const QPointF b = tip - QPointF(size * std::cos(angle + 0.45), size * std::sin(angle + 0.45));
    p.drawPolygon(QPolygonF({tip, a, b}));
}

void drawPeriodBands(QPainter &p, const std::vector<Row> &rows)
{
    for (int period = 1; period <= 7; ++period) {
        int top = kHeight, bottom = 0;
        for (const Row &r : rows) {
            if (r.period != period)
                continue;
            top = std::min(top, r.boxes.top());
            bottom = std::max(bottom, r.boxes.bottom());
        }
        const QRect band(70, top - 5, kWidth - 90, bottom - top + 11);
        p.fillRect(band, period % 2 ? QColor(0xF3, 0xF5, 0xF8) : QColor(0xFA, 0xFB, 0xFC));
        p.setFont(font(11));
        p.setPen(QColor(0x8A, 0x93, 0x9E));
        p.drawText(QRect(76, band.top(), 80, band.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("period %1").arg(period));
    }
}

void drawEnergyAxis(QPainter &p)
{
    const QColor axis(0x44, 0x4B, 0x55);
    p.setPen(QPen(axis, 2));
    p.setBrush(axis);
    p.drawLine(QPointF(46, 560), QPointF(46, 104));
    drawArrowHead(p, QPointF(46, 96), QPointF(46, 120), 12);
    p.save();
    p.translate(30, 330);
    p.rotate(-90);
    p.setFont(font(14, true));
    p.drawText(QRect(-80, -10, 160, 20), Qt::AlignCenter, QStringLiteral("Energy"));
    p.restore();
}

/// The centre of a row's order badge, just right of its boxes.
QPointF badgeCentre(const Row &r)
{
    return QPointF(r.boxes.right() + 20, r.boxes.center().y() + 0.5);
}

void drawBadge(QPainter &p, QPointF centre, int order)
{
    p.setPen(QPen(QColor(0x37, 0x41, 0x51), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 10, 10);
    p.setFont(font(order >= 10 ? 10 : 11, true));
    p.drawText(QRectF(centre.x() - 10, centre.y() - 10, 20, 20), Qt::AlignCenter, QString::number(order));
}

/// The filling order as one strip of subshell chips joined by arrows.
void drawOrderStrip(QPainter &p, const std::vector<Row> &rows)
{
    constexpr int chipWidth = 28, chipHeight = 18, arrowGap = 14;
    const int total = int(rows.size()) * chipWidth + int(rows.size() - 1) * arrowGap;
    int x = (kWidth - total) / 2;
    constexpr int top = 64;
    const QColor arrow(0x6B, 0x72, 0x80);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TypeStyle &t = kTypes[std::size_t(rows[i].shell.l)];
        const QRectF chip(x + 0.5, top + 0.5, chipWidth - 1, chipHeight - 1);
        p.setPen(QPen(t.edge, 1));
        p.setBrush(t.fill);
        p.drawRoundedRect(chip, 4, 4);
        p.setPen(QColor(0x22, 0x28, 0x30));
        p.setFont(font(11, true));
        p.drawText(chip, Qt::AlignCenter, label(rows[i].shell));
        x += chipWidth;
        if (i + 1 < rows.size()) {
            const double mid = top + chipHeight / 2.0;
            p.setPen(QPen(arrow, 1.3));
            p.drawLine(QPointF(x + 3, mid), QPointF(x + arrowGap - 5, mid));
            p.setPen(Qt::NoPen);
            p.setBrush(arrow);
            drawArrowHead(p, QPointF(x + arrowGap - 2, mid), QPointF(x, mid), 6);
            x += arrowGap;
        }
    }
}

void drawRows(QPainter &p, const std::vector<Row> &rows)
{
    for (const Row &r : rows) {
        const TypeStyle &t = kTypes[std::size_t(r.shell.l)];
        for (int k = 0; k < t.orbitals; ++k) {
            const QRect box(r.boxes.left() + k * kBox, r.boxes.top(), kBox, kBox);
            p.setPen(QPen(t.edge, 1.5));
            p.setBrush(t.fill);
            p.drawRect(QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75));
        }
        p.setPen(QColor(0x22, 0x28, 0x30));
        p.setFont(font(14, true));
        p.drawText(QRect(r.boxes.left() - 40, r.boxes.top() - 2, 34, kBox + 4), Qt::AlignRight | Qt::AlignVCenter,
                   label(r.shell));
        drawBadge(p, badgeCentre(r), r.order);
    }
}

void drawColumnHeads(QPainter &p)
{
    static const char *const names[] = {"s  (l = 0)", "p  (l = 1)", "d  (l = 2)", "f  (l = 3)"};
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        const TypeStyle &t = kTypes[i];
        const int width = t.orbitals * kBox;
        p.setPen(t.edge);
        p.setFont(font(13, true));
        p.drawText(QRect(t.columnLeft + width / 2 - 60, 562, 120, 20), Qt::AlignCenter, QLatin1String(names[i]));
    }
}

void drawLegend(QPainter &p)
{
    const QRect frame(634, 296, 250, 152);
    p.setPen(QPen(QColor(0xC5, 0xCB, 0xD3), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QColor(0x22, 0x28, 0x30));
    p.setFont(font(12, true));
    p.drawText(frame.left() + 12, frame.top() + 20, QStringLiteral("Key"));
    p.setFont(font(12));
    int y = frame.top() + 30;
    for (const TypeStyle &t : kTypes) {
        p.setPen(QPen(t.edge, 1.5));
        p.setBrush(t.fill);
        p.drawRect(QRectF(frame.left() + 12.75, y + 0.75, 14.5, 14.5));
        p.setPen(QColor(0x22, 0x28, 0x30));
        p.drawText(QRect(frame.left() + 36, y - 2, 230, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1: %2 orbital%3, up to %4 electrons")
                       .arg(QLatin1Char(t.letter))
                       .arg(t.orbitals)
                       .arg(t.orbitals > 1 ? QStringLiteral("s") : QString())
                       .arg(2 * t.orbitals));
        y += 20;
    }
    drawBadge(p, QPointF(frame.left() + 20, y + 11), 7);
    p.setPen(QColor(0x22, 0x28, 0x30));
    p.setFont(font(12));
    p.drawText(QRect(frame.left() + 36, y + 1, 210, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("place in the filling order"));
    p.setFont(font(11));
    p.setPen(QColor(0x5B, 0x63, 0x6E));
    p.drawText(QRect(frame.left() + 12, y + 26, 230, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Each box is one orbital (two electrons)."));
}

void drawTitle(QPainter &p)
{
    p.setPen(QColor(0x1F, 0x29, 0x37));
    p.setFont(font(22, true));
    p.drawText(QRect(0, 8, kWidth, 30), Qt::AlignCenter, QStringLiteral("Orbital energy levels and filling order"));
    p.setFont(font(12));
    p.setPen(QColor(0x5B, 0x63, 0x6E));
    p.drawText(QRect(0, 38, kWidth, 20), Qt::AlignCenter,
               QStringLiteral("Subshells fill in order of rising n + l, and for equal n + l the lower n first"));
}

QImage draw()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const std::vector<Row> rows = layoutRows();
    drawTitle(p);
    drawPeriodBands(p, rows);
    drawEnergyAxis(p);
    drawColumnHeads(p);
    drawOrderStrip(p, rows);
    drawRows(p, rows);
    drawLegend(p);
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ptenergylevels <output.bmp>\n");
        return 2;
    }
    const QString out = args[1];
    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !draw().save(out, "BMP")) {
        std::fprintf(stderr, "ptenergylevels: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
