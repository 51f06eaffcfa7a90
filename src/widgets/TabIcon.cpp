// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabIcon.h"

#include <QPainter>
#include <QPixmap>

namespace pt {

QIcon PaintTabIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pm);
}

} // namespace pt
