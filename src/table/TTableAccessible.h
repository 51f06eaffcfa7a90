// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace pt {

/// What assistive technology sees of the drawn table: a table whose cells
/// are the 118 tiles, each named "Iron, Fe, 26", described by what it shows
/// now, at its period and group, with press and focus actions.
namespace TableAccessible {

/// Interface factory for the table surface (install once with
/// QAccessible::installFactory).
QAccessibleInterface *Factory(const QString &className, QObject *object);

} // namespace TableAccessible

} // namespace pt
