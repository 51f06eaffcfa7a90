// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace pt {

struct TElementDatabase;
struct TUserSettings;

/// Sizes window as the settings saved it and, when the settings file at
/// settingsPath holds a position, moves it there; returns whether it did.
/// An edited file may hold anything: the window stays no narrower than
/// designWidth, no wider than the screens allow, and where a screen shows
/// it (a saved position may name a screen no longer attached).
bool PlaceWindow(QWidget *window, const TUserSettings &saved, int designWidth, const QString &settingsPath);

/// The element text names (see CommandLine::ElementFromText) among db's
/// names, the interface language's, or else among the names of every other
/// language as read from dataFolder (English first); 0 for none. An
/// unreadable names file throws.
int ElementNamed(const QString &text, const TElementDatabase &db, int language, const QString &dataFolder);

} // namespace pt
