// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupCheck.h"
#include "TApplication.h"
#include "TfrmMain.h"
#include "TfrmSplash.h"
#include "model/DataPaths.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

int main(int argc, char *argv[])
{
    const QString problem = DisplayProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 2;
    }
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenlor-periodic-table"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quenlor.PeriodicTable"));

    auto *splash = new TfrmSplash;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    TfrmMain mainWindow(ProgramFolder());

    // Keep the splash up until its timer has run out.
    while (splash->timerRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->hide();

    if (const QScreen *screen = mainWindow.screen())
        mainWindow.move(screen->availableGeometry().center() - mainWindow.rect().center());
    mainWindow.show();
    const int rc = QApplication::exec();
    delete splash;
    return rc;
}
