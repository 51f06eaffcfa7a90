// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// One line telling how to start the program when no display can be
/// reached; empty when a display (or an explicit Qt platform) is set.
QString DisplayProblem();

} // namespace pt
