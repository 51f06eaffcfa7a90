// SPDX-License-Identifier: GPL-3.0-or-later
// What the media tab brings to the main window: its picture and its
// start-up step.
#include "TMediaTab.h"

#include "model/DataPaths.h"
#include "widgets/TabIcon.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace pt {

QIcon TMediaTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // a picture frame with hills
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(QRectF(3, 6, 26, 20));
        QPainterPath hill;
        hill.moveTo(4, 25);
        hill.lineTo(12, 14);
        hill.lineTo(18, 21);
        hill.lineTo(22, 17);
        hill.lineTo(28, 25);
        hill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 70));
        p.drawPath(hill);
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(QRectF(21, 8, 5, 5));
    });
}

QList<TSetupStep> TMediaTab::SetupSteps()
{
    return {{14, [this] {
                 const bool shown = QFileInfo(DataPath(DataFolder(), QStringLiteral("media"))).isDir();
                 SetGalleryShown(shown);
                 emit tabShownChanged(shown);
             }}};
}

} // namespace pt
