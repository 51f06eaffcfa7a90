// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

/// The search history below dataFolder: empty when the file does not
/// exist; an unreadable file throws IoError.
QStringList ReadSearchHistory(const QString &dataFolder);
/// Creates or empties the history file and writes the entries in order.
/// Throws IoError when it cannot be written.
void WriteSearchHistory(const QString &dataFolder, const QStringList &entries);
