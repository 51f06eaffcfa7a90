// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopOpen.h"

#include <QDesktopServices>
#include <utility>

namespace pt {

namespace DesktopOpen {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}

bool &testOutcome()
{
    static bool opened = true;
    return opened;
}
} // namespace

bool Open(const QUrl &url)
{
    if (hook()) {
        hook()(url);
        return testOutcome();
    }
    return QDesktopServices::openUrl(url);
}

Hook SetTestHook(Hook h)
{
    return std::exchange(hook(), std::move(h));
}

void SetTestOutcome(bool opened) { testOutcome() = opened; }

} // namespace DesktopOpen

} // namespace pt
