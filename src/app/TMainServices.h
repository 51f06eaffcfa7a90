// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainViews.h"
#include "morecharts/TExtraChartsPage.h"
#include "MainViews.h"
#include "morecharts/TExtraChartsPage.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"

#include <QString>

namespace pt {

/// What the main window takes from outside. A default-made one is the
/// program's own: settings in the per-user configuration folder, real
/// error boxes and desktop, and the update server of custom.ini. Tests put
/// in their own.
struct TMainServices
{
    /// Where zorv.ini is kept; empty for the per-user configuration folder.
    QString settingsPath;
    /// Receives the texts of the error and warning boxes instead of them.
    ErrorBox::Hook errorBox;
    /// Receives the addresses the desktop would open instead of it.
    DesktopOpen::Hook desktopOpen;
    /// The server the version check asks; empty for [Main] updatehost of
    /// custom.ini (or the project's own).
    QString updateHost;
    /// The tabs of the main page control; empty for the program's own
    /// (MainViews()).
    QList<TViewFactory> views;
    /// The pages of the "more charts" panel; empty for the program's own
    /// (ExtraChartsPages()).
    QList<TExtraChartsPageFactory> chartPages;
};

} // namespace pt
