// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "StartupCheck.h"
#include "TApplication.h"
#include "TfrmMain.h"
#include "TfrmSplash.h"
#include "model/DataPaths.h"
#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

using namespace pt;

namespace {
constexpr int MaxSplashExposeWaitMs = 500;
} // namespace

int main(int argc, char *argv[])
{
    // Help and version need no display, so they are answered before Qt
    // looks for one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine early = CommandLine::Parse(arguments);
    if (early.action == TCommandLine::Action::Help || early.action == TCommandLine::Action::Version) {
        const QString text = early.action == TCommandLine::Action::Help ? CommandLine::Usage() : CommandLine::VersionLine();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // A wrong option is wrong with or without a display: said at once.
    const TCommandLine ours = CommandLine::Parse(CommandLine::WithoutToolkitOptions(arguments));
    if (ours.action == TCommandLine::Action::Error) {
        std::fputs(("periodictable: " + ours.error + QLatin1Char('\n') + CommandLine::TryHelp()).toLocal8Bit().constData(),
                   stderr);
        return 2;
    }

    const QString problem = DisplayProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 2;
    }
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenlor-periodic-table"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quenlor.PeriodicTable"));
    // What is left once Qt has taken its own options (-platform, ...).
    const TCommandLine line = CommandLine::Parse(QApplication::arguments().mid(1));
    if (line.action == TCommandLine::Action::Error) {
        std::fputs(("periodictable: " + line.error + QLatin1Char('\n') + CommandLine::TryHelp()).toLocal8Bit().constData(),
                   stderr);
        return 2;
    }

    // The splash first, on the screen and painted before anything of the
    // main window is made: until the display reports the window exposed, a
    // paint would go nowhere, so wait for that (briefly, as a display may
    // never report it) and paint then.
    auto *splash = new TfrmSplash;
    splash->show();
    QElapsedTimer waited;
    waited.start();
    QTimer::singleShot(MaxSplashExposeWaitMs, splash, [] {}); // wakes the wait below at the latest
    while (!splash->windowHandle()->isExposed() && waited.elapsed() < MaxSplashExposeWaitMs)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->repaint();
    QApplication::processEvents();

    TfrmMain mainWindow(ProgramFolder());

    // Keep the splash up until its timer has run out.
    while (splash->timerRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->hide();
    delete splash; // its picture and window buffer are not needed again

    const QScreen *screen = mainWindow.screen();
    if (screen && !mainWindow.PositionRestored())
        mainWindow.move(screen->availableGeometry().center() - mainWindow.rect().center());
    mainWindow.show();
    if (!line.element.isEmpty() && !mainWindow.OpenElementPage(line.element)) {
        // Said where the user looks, and where a script reads.
        const QString message =
            QCoreApplication::translate("pt::CommandLine", "no element is called '%1'").arg(line.element);
        std::fputs(("periodictable: " + message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        QTimer::singleShot(0, &mainWindow, [&mainWindow, message] { ErrorBox::ShowWarning(message, &mainWindow); });
    }
    return QApplication::exec();
}
