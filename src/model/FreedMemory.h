// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pt {

/// Hands the memory freed so far back to the system. The C library keeps
/// freed blocks for reuse, so the pictures and tables a hidden page let go
/// of would otherwise go on counting against the program. Call it after
/// letting go of something large.
void ReturnFreedMemory();

} // namespace pt
