// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

class QWidget;

namespace pt {

class TViewTab;
struct TElementDatabase;
struct TTitleCatalogues;

/// What the main window hands a view it makes: the read-only element data
/// and the title catalogues (filled during the start-up).
struct TViewContext
{
    const TElementDatabase &db;
    const TTitleCatalogues &titles;
};

/// Makes one tab of the main page control, with parent as its parent.
using TViewFactory = std::function<TViewTab *(const TViewContext &context, QWidget *parent)>;

/// The program's tabs in tab order. A tab brings its own icon, start-up
/// steps, help topic and page commands (see TViewTab), so adding one is
/// its folder and one line here.
QList<TViewFactory> MainViews();

} // namespace pt
