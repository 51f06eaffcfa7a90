// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <functional>

namespace pt {

/// Hands a file or web address to the desktop, which opens it in the
/// user's chosen application outside the program. Tests install a hook
/// that receives the address instead.
namespace DesktopOpen {

/// Opens url. True when the desktop (or the test hook) took it; callers
/// that give no message on a failure may ignore the result.
bool Open(const QUrl &url);

using Hook = std::function<void(const QUrl &url)>;
/// Replaces the desktop by hook (nullptr restores it).
void SetTestHook(Hook hook);

} // namespace DesktopOpen

} // namespace pt
