// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace pt {

namespace {

constexpr const char *kBoxProperty = "captionBox";
constexpr const char *kDesignFont = "captionDesignFont";
constexpr const char *kDesignIcon = "captionDesignIcon";

// The design face is kept on first use, so a shorter caption later gets
// the full face back.
QFont designFont(QWidget *w)
{
    const QVariant saved = w->property(kDesignFont);
    if (saved.isValid())
        return saved.value<QFont>();
    w->setProperty(kDesignFont, w->font());
    return w->font();
}

QList<QFont> facesFrom(const QFont &design)
{
    const int px = design.pixelSize() > 0 ? design.pixelSize() : 11;
    QList<QFont> faces;
    for (int size = px; size >= qMax(8, px - 2); --size) {
        for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
            QFont f = design;
            f.setPixelSize(size);
            f.setStretch(stretch);
            faces.append(f);
        }
    }
    return faces;
}

int neededWidth(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->sizeHint().width();
    // A push button's own size hint never drops below the style's minimum
    // width; what matters is whether its caption fits inside its frame.
    if (auto *push = qobject_cast<QPushButton *>(w)) {
        QString text = push->text();
        text.remove(QLatin1Char('&'));
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return QFontMetrics(push->font()).horizontalAdvance(text) + icon + 8;
    }
    return w->sizeHint().width();
}

} // namespace

bool FitCaption(QWidget *w, int width)
{
    auto *tool = qobject_cast<QToolButton *>(w);
    QSize designIcon;
    if (tool) {
        if (!tool->property(kDesignIcon).isValid())
            tool->setProperty(kDesignIcon, tool->iconSize());
        designIcon = tool->property(kDesignIcon).toSize();
    }
    const QList<QFont> faces = facesFrom(designFont(w));
    QList<QSize> icons{designIcon};
    if (tool && !designIcon.isEmpty() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        icons.append(designIcon * 3 / 4);
    // With its full picture a caption gives up one pixel at most; then
    // the picture shrinks before the caption gets any smaller.
    const int designPx = faces.first().pixelSize();
    bool fits = false;
    for (const QSize &icon : std::as_const(icons)) {
        if (tool)
            tool->setIconSize(icon);
        const bool lastChance = icon == icons.last();
        for (const QFont &face : faces) {
            if (!lastChance && face.pixelSize() < designPx - 1)
                break;
            w->setFont(face);
            if (neededWidth(w) <= width) {
                fits = true;
                break;
            }
        }
        if (fits)
            break;
    }
    // A label covers just its caption (what lies beside it keeps its own
    // clicks); a button keeps the geometry it was given.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        label->adjustSize();
        label->resize(qMin(width, label->width()), label->height());
    }
    return fits;
}

void RestoreDesignFace(QWidget *w)
{
    const QVariant saved = w->property(kDesignFont);
    if (saved.isValid())
        w->setFont(saved.value<QFont>());
}

void SetCaptionBox(QWidget *w, int width) { w->setProperty(kBoxProperty, width); }

int CaptionBox(const QWidget *w) { return w->property(kBoxProperty).toInt(); }

} // namespace pt
