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
/// Replaces the desktop by hook (nullptr restores it); returns the hook
/// that was installed before.
Hook SetTestHook(Hook hook);
/// With a hook installed: whether Open reports the address as opened
/// (true, the default) or as refused, as a desktop without a program for
/// it does.
void SetTestOutcome(bool opened);

} // namespace DesktopOpen

} // namespace pt
