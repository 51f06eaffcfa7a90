// SPDX-License-Identifier: GPL-3.0-or-later
// The orbital-box diagram: one row per shell, one box per orbital, an
// arrow per electron, filled singly first as Hund's rule has it.
#include "Configuration.h"
#include "Picture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBox = 24;
constexpr int kColumnLeft[] = {92, 142, 242, 392}; // s, p, d, f
const QColor kFill[] = {QColor(0xF6, 0xB5, 0xBA), QColor(0xFB, 0xDD, 0x8E), QColor(0xA9, 0xCB, 0xF0),
                        QColor(0xB4, 0xE0, 0xB8)};
const QColor kEdge[] = {QColor(0xC0, 0x39, 0x4B), QColor(0xC2, 0x85, 0x0C), QColor(0x2A, 0x6B, 0xB8),
                        QColor(0x2E, 0x8B, 0x45)};
const char *const kShellLetters = "KLMNOPQ";

void drawArrow(QPainter &p, double x, double top, bool up)
{
    const double y1 = top + 4, y2 = top + kBox - 4;
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    const double tip = up ? y1 : y2, back = up ? y1 + 6 : y2 - 6;
    QPainterPath head;
    head.moveTo(x, tip);
    head.lineTo(x - 3.5, back);
    head.lineTo(x + 3.5, back);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void drawSubshell(QPainter &p, int n, int l, int electrons, bool core, double top)
{
    const int orbitals = 2 * l + 1;
    const double left = kColumnLeft[l];
    for (int k = 0; k < orbitals; ++k) {
        const QRectF box(left + k * kBox, top, kBox, kBox);
        if (electrons == 0) {
            p.setPen(QPen(QColor(0xC4, 0xC8, 0xCE), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(QPen(core ? QColor(0x9A, 0x9F, 0xA6) : kEdge[l], 1.2));
            p.setBrush(core ? QColor(0xE6, 0xE7, 0xE9) : kFill[l]);
        }
        p.drawRect(box);
        // Hund's rule: one electron in every orbital before any pairs up.
        const bool upArrow = electrons > k;
        const bool downArrow = electrons > orbitals + k;
        p.setPen(QPen(core ? QColor(0x6B, 0x70, 0x78) : QColor(0x1E, 0x24, 0x2C), 1.6));
        if (upArrow && downArrow) {
            drawArrow(p, box.left() + 8, top, true);
            drawArrow(p, box.right() - 8, top, false);
        } else if (upArrow) {
            drawArrow(p, box.center().x(), top, true);
        }
    }
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.setFont(picture::Font(11));
    p.drawText(QPointF(left, top - 3), QString::number(n) + SubshellLetter(l));
}

} // namespace

std::optional<Picture> OrbitalPicture(const ElementFacts &element)
{
    if (element.configuration.isEmpty())
        return std::nullopt;
    const Configuration c = Configuration::Parse(element.configuration);
    if (c.Electrons() != element.z)
        throw std::runtime_error("configuration of " + element.symbol.toStdString() + " does not add up");

    Picture pic;
    pic.name = picture::FileName(element, "orbitals");
    pic.title = QStringLiteral("Electron configuration");
    pic.image = picture::Canvas(element, QStringLiteral("Electron configuration: orbital-box diagram"),
                                QStringLiteral("Configuration: Blue Obelisk element data (kalzium-data)"));
    QPainter p(&pic.image);
    p.setRenderHint(QPainter::Antialiasing);

    const int shells = c.HighestShell();
    const double pitch = std::min(46.0, 292.0 / shells);
    const double firstTop = picture::Top + 36;
    p.setFont(picture::Font(12, true));
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.drawText(QPointF(18, picture::Top + 16), QStringLiteral("shell"));
    p.drawText(QPointF(560, picture::Top + 16), QStringLiteral("electrons"));
    for (int n = 1; n <= shells; ++n) {
        const double top = firstTop + (n - 1) * pitch;
        p.setPen(QColor(0x22, 0x2A, 0x35));
        p.setFont(picture::Font(15, true));
        p.drawText(QPointF(20, top + 18), QString::number(n));
        p.setFont(picture::Font(12));
        p.drawText(QPointF(44, top + 18), QStringLiteral("(%1)").arg(QLatin1Char(kShellLetters[n - 1])));
        int inShell = 0;
        for (int l = 0; l < std::min(n, 4); ++l) {
            drawSubshell(p, n, l, c.occupied[n][l], c.core[n][l] > 0, top);
            inShell += c.occupied[n][l];
        }
        p.setPen(QColor(0x22, 0x2A, 0x35));
        p.setFont(picture::Font(15, true));
        picture::CentredText(p, 590, top + kBox / 2.0, QString::number(inShell));
    }

    const double textTop = firstTop + shells * pitch + 8;
    p.setPen(QColor(0x22, 0x2A, 0x35));
    p.setFont(picture::Font(19, true));
    p.drawText(QPointF(20, textTop + 20), c.Text(true));
    p.setFont(picture::Font(12));
    p.setPen(QColor(0x50, 0x5A, 0x66));
    QString legend = QStringLiteral("One box per orbital, one arrow per electron. Unpaired electrons: %1.").arg(c.Unpaired());
    if (!c.coreSymbol.isEmpty())
        legend += QStringLiteral(" Grey boxes: the [%1] core.").arg(c.coreSymbol);
    p.drawText(QPointF(20, textTop + 42), legend);
    p.end();

    pic.text = QStringLiteral("%1 in its ground state, %2. A box is an orbital, holding up to two electrons of "
                              "opposite spin; boxes fill singly first (Hund's rule)%3.")
                   .arg(element.name, c.Text(false))
                   .arg(c.Unpaired() == 0 ? QStringLiteral(", and here every electron is paired")
                                          : QStringLiteral(", leaving %1 unpaired").arg(c.Unpaired()));
    const Configuration expected = Configuration::Aufbau(element.z, c.coreSymbol);
    if (expected.occupied != c.occupied)
        pic.text += QStringLiteral(" Simple filling would give %1.").arg(expected.Text(false));
    pic.text += QStringLiteral(" Blue Obelisk element data.");
    return pic;
}
