// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopOpen.h"

#include <QDesktopServices>

namespace pt {

namespace DesktopOpen {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}
} // namespace

bool Open(const QUrl &url)
{
    if (hook()) {
        hook()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void SetTestHook(Hook h) { hook() = std::move(h); }

} // namespace DesktopOpen

} // namespace pt
