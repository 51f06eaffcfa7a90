// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupCheck.h"

#include <QtGlobal>

namespace pt {

QString DisplayProblem()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QStringLiteral("periodictable: no display found; start it in a desktop session, "
                              "or without one as: xvfb-run -a ./periodictable");
    return QString();
}

} // namespace pt
