// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace pt {

/// The user settings kept in "zorv.ini" between runs.
struct TUserSettings
{
    int Language = 0;
    int Top = 132;
    int Left = 235;
    int Width = 1022;
};

/// "zorv.ini" in the per-user configuration folder (XDG_CONFIG_HOME or
/// ~/.config), below a folder of the program's own.
QString SettingsFilePath();

/// Reads [Main] Language, Top, Left and Width; each missing or non-numeric
/// value keeps the value passed in. Never fails.
TUserSettings ReadUserSettings(const QString &path, TUserSettings current);
/// Whether the file holds a language (a number for Language in [Main]).
bool HasSavedLanguage(const QString &path);
/// Whether the file holds a window position: numbers for both Top and
/// Left in [Main].
bool HasSavedPosition(const QString &path);
/// Writes the four values, each through to the file at once; a write error
/// leaves the file as it was, stops the writing and returns false.
bool WriteUserSettings(const QString &path, const TUserSettings &settings);
/// The same, throwing IoError ("Disk write error", the file's path) when
/// the file cannot be written (a full disk, a read-only file or folder),
/// so that the user learns that the settings were not kept.
void SaveUserSettings(const QString &path, const TUserSettings &settings);

/// Where a window of frame's size goes when frame is where the settings
/// put it: on the first of screens (their available areas) where its top
/// edge (the title bar, by which it is moved) shows, or else on the screen
/// it overlaps most, moved as little as keeps it whole inside that screen
/// (its top-left corner at the screen's when it is larger than the
/// screen). frame's own top-left when there is no screen.
QPoint VisibleWindowPosition(const QRect &frame, const QList<QRect> &screens);

/// The per-user data folder, with a trailing separator:
/// $XDG_DATA_HOME (or ~/.local/share) + "/quenlor-periodic-table/". It
/// takes the search history when the data folder cannot be written (an
/// installed copy).
QString UserDataFolder();

/// The search history (UTF-8; an older 8-bit file still reads as
/// Windows-1252): the copy in userFolder when there is one, else the
/// one below dataFolder; empty when neither exists. An unreadable file
/// throws IoError.
QStringList ReadSearchHistory(const QString &dataFolder, const QString &userFolder = UserDataFolder());
/// Writes the entries in order to the history below dataFolder, and drops
/// a copy in userFolder that would hide it at the next start. When the
/// data folder's file cannot be written, the entries go to userFolder
/// instead; when neither can be written, the data folder's IoError is
/// thrown. A failed write always keeps the old file.
void WriteSearchHistory(const QString &dataFolder, const QStringList &entries,
                        const QString &userFolder = UserDataFolder());

} // namespace pt
