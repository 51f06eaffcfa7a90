// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pt {

/// Sends a language change at once to window and to every widget below it,
/// so that each view and dialog of the window sets its own texts from the
/// catalogue installed now (each does so in changeEvent). Installing a
/// catalogue makes Qt post the same event to every window for later: the
/// copies meant for window and its dialogs are dropped, so that no text is
/// set twice.
void SendLanguageChange(QWidget *window);

} // namespace pt
