// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell tab brings to the main window: its picture, its start-up
// steps and the page command it answers.
#include "TShellTab.h"

#include "model/RunError.h"
#include "widgets/ArtworkShapes.h"
#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TShellTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) { Artwork::PaintAtom(p, QRectF(1, 1, 30, 30), QColor(220, 60, 60)); });
}

QList<TSetupStep> TShellTab::SetupSteps()
{
    // The pause picture (5) and the angle tables (7) come with the canvas.
    return {{4, [this] { PrepareCanvas(); }},
            {19, [this] { ConfigureElectronDisplay(1); }},
            {22, [this] { SetupView(); }}};
}

QList<TPageCommandSyntax> TShellTab::PageCommands() const
{
    return {PageCommandSyntax(PageCommandKind::Electron)};
}

void TShellTab::RunPageCommand(const TPageCommand &command)
{
    if (!command.ok())
        throw ConvertError(command.error);
    ShowElement(command.numbers.value(0));
    emit showRequested();
}

} // namespace pt
