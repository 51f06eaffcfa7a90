// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark of a view needs: an application on the offscreen
// platform (unless another is asked for) and a way to paint now what a
// step marked dirty, as the event loop would.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace benchsupport {

inline int &offscreenByDefault(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

/// The application of a view benchmark; also hands the arguments to the
/// benchmark library.
class TGuiBenchApp : public QApplication
{
public:
    TGuiBenchApp(int &argc, char **argv) : QApplication(offscreenByDefault(argc), argv)
    {
        benchmark::Initialize(&argc, argv);
    }
};

/// Paints everything the last step marked dirty, now, in one pass.
inline void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

} // namespace benchsupport
