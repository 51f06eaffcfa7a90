// SPDX-License-Identifier: GPL-3.0-or-later
// What the table tab brings to the main window: its picture, its start-up
// steps and the page commands it answers.
#include "TTableTab.h"

#include "model/RunError.h"
#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TTableTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // a small grid of coloured cells
        const QColor cols[] = {QColor(150, 219, 231), QColor(156, 151, 255), QColor(36, 159, 54), QColor(239, 231, 126)};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                if (r == 0 && (c == 1 || c == 2))
                    continue;
                p.setPen(Qt::black);
                p.setBrush(cols[c]);
                p.drawRect(QRectF(2 + c * 7, 6 + r * 7, 7, 7));
            }
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(9, 26, 14, 4));
    });
}

QList<TSetupStep> TTableTab::SetupSteps()
{
    return {
        {2, [this] { GenerateGradient(); }},
        {12, [this] { BuildTileTables(); }}, // also wires every tile (13)
        {24, [this] { cbDisplayModeChange(); }},
    };
}

QList<TPageCommandSyntax> TTableTab::PageCommands() const
{
    // "year:1898" opens the timeline at that year ("year:0": antiquity).
    return {PageCommandSyntax(PageCommandKind::Flash), PageCommandSyntax(PageCommandKind::DisplayMode),
            PageCommandSyntax(PageCommandKind::Temperature), TPageCommandSyntax::Number("year:")};
}

void TTableTab::RunPageCommand(const TPageCommand &command)
{
    if (!command.ok())
        throw ConvertError(command.error);
    const int n = command.numbers.value(0);
    emit showRequested();
    switch (command.kind) {
    case PageCommandKind::Flash:
        StartTileFlash(n);
        break;
    case PageCommandKind::DisplayMode:
        SelectDisplayMode(n);
        break;
    case PageCommandKind::Temperature:
        sbDynamicClick();
        SetTemperature(n);
        break;
    case PageCommandKind::Registered:
        if (command.keyword == QLatin1String("year:"))
            SetTimelineYear(n);
        break;
    default:
        break;
    }
}

} // namespace pt
