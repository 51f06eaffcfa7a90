// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "CommandLine.h"
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "settings/UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pt {

void PlaceWindow(QWidget *window, const TUserSettings &saved, int designWidth, bool restorePosition)
{
    const QScreen *screen = window->screen();
    const int widest = qMax(designWidth, screen ? screen->availableVirtualGeometry().width() : designWidth);
    window->resize(qBound(designWidth, saved.Width, widest), window->height());
    if (!restorePosition)
        return;
    QList<QRect> screens;
    for (const QScreen *s : QGuiApplication::screens())
        screens.append(s->availableGeometry());
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screens.prepend(primary->availableGeometry());
    window->move(VisibleWindowPosition(QRect(QPoint(saved.Left, saved.Top), window->size()), screens));
}

int ElementNamed(const QString &text, const QStringList &names, int language, const QString &dataFolder)
{
    const int n = CommandLine::ElementFromText(text, names);
    if (n != 0 || language == LanguageEnglish)
        return n;
    // English names as well, whatever the interface speaks.
    TLanguageText english(LanguageEnglish);
    return english.ReadElementNames(dataFolder) ? CommandLine::ElementFromText(text, english.ElementNames()) : 0;
}

} // namespace pt
