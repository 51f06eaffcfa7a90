// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
/// Writes the four values, each through to the file at once; write errors
/// are ignored and leave the file as it was.
void WriteUserSettings(const QString &path, const TUserSettings &settings);

/// The per-user data folder, with a trailing separator:
/// $XDG_DATA_HOME (or ~/.local/share) + "/quenlor-periodic-table/". It
/// takes the search history when the data folder cannot be written (an
/// installed copy).
QString UserDataFolder();

/// The search history: the copy in userFolder when there is one, else the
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
