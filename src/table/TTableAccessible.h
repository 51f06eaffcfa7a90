// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace pt {

class TTableSurface;

/// What assistive technology sees of the drawn table: a table whose cells
/// are the 118 tiles, each named "Iron, Fe, 26", described by what it shows
/// now, at its period and group, with press and focus actions.
namespace TableAccessible {

/// Interface factory for the table surface (install once with
/// QAccessible::installFactory).
QAccessibleInterface *Factory(const QString &className, QObject *object);

/// Tells assistive technology that what the tiles show changed (a display
/// mode, a temperature): one event, for the tile the keyboard is on, and
/// only while accessibility is on and the table has the focus.
void NotifyTilesChanged(TTableSurface *surface);

} // namespace TableAccessible

} // namespace pt
