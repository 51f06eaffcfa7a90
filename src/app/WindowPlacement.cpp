// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "CommandLine.h"
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "model/ElementDatabase.h"
#include "settings/UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pt {

// Restores the window's saved width and position, and looks up an element number by name. The
// width is applied even when no position was saved; false then tells the caller that the window
// was not moved.
bool PlaceWindow(QWidget *window, const TUserSettings &saved, int designWidth, const QString &settingsPath)
{
    const QScreen *screen = window->screen();
    // Never below designWidth, since qBound needs its minimum no larger than its maximum: with
    // 1022 on a desktop 1920 wide, a saved 3000 becomes 1920 and a saved 500 becomes 1022.
    const int widest = qMax(designWidth, screen ? screen->availableVirtualGeometry().width() : designWidth);
    window->resize(qBound(designWidth, saved.Width, widest), window->height());
    if (!HasSavedPosition(settingsPath))
        return false;
    QList<QRect> screens;
    for (const QScreen *s : QGuiApplication::screens())
        screens.append(s->availableGeometry());
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screens.prepend(primary->availableGeometry());
    // Uses the size after the resize above, so the position is worked out for the clamped width.
    window->move(VisibleWindowPosition(QRect(QPoint(saved.Left, saved.Top), window->size()), screens));
    return true;
}

int ElementNamed(const QString &text, const TElementDatabase &db, int language, const QString &dataFolder)
{
    QStringList names;
    // ElementNames counts from 1, the list from 0.
    for (int element = 1; element <= ElementCount; ++element)
        names << db.ElementNames[element];
    const int n = CommandLine::ElementFromText(text, names);
    if (n != 0)
        return n;
    // The names of every other language as well, whatever the interface
    // speaks ("hierro" in a German interface): English first, then the
    // others in their order.
    for (int other = 0; other < LanguageCount; ++other) {
        if (other == language)
            continue;
        TLanguageText otherNames(other);
        // A language whose names cannot be read counts as no match, and the search goes on.
        const int found =
            otherNames.ReadElementNames(dataFolder) ? CommandLine::ElementFromText(text, otherNames.ElementNames()) : 0;
        if (found != 0)
            return found;
    }
    return 0;
}

} // namespace pt
