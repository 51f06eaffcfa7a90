// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: the least a Qt Widgets program does to
// put one 600 x 153 window with a line of text on the screen. The program's
// splash is timed against this (scripts/startup-figures.sh).
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Periodic Table"));
    label.setFixedSize(600, 153);
    label.show();
    return QApplication::exec();
}
