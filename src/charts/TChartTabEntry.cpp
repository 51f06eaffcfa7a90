// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart tab brings to the main window: its picture and the page
// commands it answers (its start-up step is SetupView).
#include "TChartTab.h"

#include "model/RunError.h"
#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TChartTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // bars on an axis
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(4, 28, 29, 28);
        p.drawLine(4, 28, 4, 3);
        const int h[] = {10, 18, 13, 22};
        const QColor c[] = {QColor(220, 60, 60), QColor(60, 120, 220), QColor(60, 180, 80), QColor(230, 170, 40)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(c[i]);
            p.drawRect(QRectF(7 + i * 6, 28 - h[i], 5, h[i]));
        }
    });
}

QList<TSetupStep> TChartTab::SetupSteps()
{
    return {{20, [this] { SetupView(); }}};
}

QList<TPageCommandSyntax> TChartTab::PageCommands() const
{
    return {PageCommandSyntax(PageCommandKind::Graph), PageCommandSyntax(PageCommandKind::Ionisation)};
}

void TChartTab::RunPageCommand(const TPageCommand &command)
{
    const QList<int> &n = command.numbers;
    // "graph:" reads its second number after it has already chosen the
    // property and shown the tab, so a bad second number leaves those done.
    if (command.kind == PageCommandKind::Graph && !n.isEmpty()) {
        SelectGraphProperty(n[0]);
        emit showRequested();
        if (n.size() == 2) {
            SelectGraphRange(n[1]);
            cbGraphSelectionChange();
        }
    }
    if (!command.ok())
        throw ConvertError(command.error);
    if (command.kind == PageCommandKind::Ionisation) {
        BuildIonisationGraph(n[0]);
        emit showRequested();
    }
}

} // namespace pt
