// SPDX-License-Identifier: GPL-3.0-or-later
// What the radius tab brings to the main window: its picture, its start-up
// steps and the page command it answers.
#include "TRadiusTab.h"

#include "model/RunError.h"
#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TRadiusTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // two atoms of different size
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(120, 170, 240));
        p.drawEllipse(QRectF(1, 6, 20, 20));
        p.setBrush(QColor(240, 130, 110));
        p.drawEllipse(QRectF(20, 12, 11, 11));
    });
}

QList<TSetupStep> TRadiusTab::SetupSteps()
{
    return {{6, [this] { PrepareCanvas(); }}, {21, [this] { SetupView(); }}};
}

QList<TPageCommandSyntax> TRadiusTab::PageCommands() const
{
    return {PageCommandSyntax(PageCommandKind::AtomicRadius)};
}

void TRadiusTab::RunPageCommand(const TPageCommand &command)
{
    if (!command.ok())
        throw ConvertError(command.error);
    ShowElementA(command.numbers.value(0));
    emit showRequested();
}

} // namespace pt
