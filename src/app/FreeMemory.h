// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pt {

/// Hands memory that the program has freed back to the system. A tab that
/// is put away lets go of its pictures and chart, but the allocator keeps
/// such pages for itself unless asked; this asks. It walks the heap once
/// (well under a millisecond here) and does nothing where the C library
/// offers no way to do it.
void ReturnFreeMemory();

} // namespace pt
