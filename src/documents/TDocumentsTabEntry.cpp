// SPDX-License-Identifier: GPL-3.0-or-later
// The documents tab's picture in the main page control.
#include "TDocumentsTab.h"

#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TDocumentsTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // a document page
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 19, 26));
        p.setPen(QPen(QColor(120, 120, 160), 1.2));
        for (int y = 9; y <= 24; y += 4)
            p.drawLine(10, y, 23, y);
    });
}

} // namespace pt
