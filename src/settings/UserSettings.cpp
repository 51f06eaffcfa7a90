// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "IniFile.h"
#include "model/CodePages.h"
#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

namespace pt {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kHistory = DataFiles::SearchHistory();
} // namespace

QString SettingsFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/quenlor-periodic-table/zorv.ini");
}

TUserSettings ReadUserSettings(const QString &path, TUserSettings current)
{
    const TIniFile ini(path);
    current.Language = ini.ReadInteger(kMain, QStringLiteral("Language"), 0);
    current.Top = ini.ReadInteger(kMain, QStringLiteral("Top"), current.Top);
    current.Left = ini.ReadInteger(kMain, QStringLiteral("Left"), current.Left);
    current.Width = ini.ReadInteger(kMain, QStringLiteral("Width"), current.Width);
    return current;
}

bool HasSavedLanguage(const QString &path)
{
    constexpr int kNone = std::numeric_limits<int>::min();
    return TIniFile(path).ReadInteger(kMain, QStringLiteral("Language"), kNone) != kNone;
}

bool HasSavedPosition(const QString &path)
{
    const TIniFile ini(path);
    constexpr int kNone = std::numeric_limits<int>::min();
    return ini.ReadInteger(kMain, QStringLiteral("Top"), kNone) != kNone &&
           ini.ReadInteger(kMain, QStringLiteral("Left"), kNone) != kNone;
}

bool WriteUserSettings(const QString &path, const TUserSettings &settings)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TIniFile ini(path);
    return ini.WriteInteger(kMain, QStringLiteral("Language"), settings.Language) &&
           ini.WriteInteger(kMain, QStringLiteral("Top"), settings.Top) &&
           ini.WriteInteger(kMain, QStringLiteral("Left"), settings.Left) &&
           ini.WriteInteger(kMain, QStringLiteral("Width"), settings.Width);
}

void SaveUserSettings(const QString &path, const TUserSettings &settings)
{
    if (!WriteUserSettings(path, settings))
        throw IoError(QCoreApplication::translate("RunError", "Disk write error"), path);
}

QPoint VisibleWindowPosition(const QRect &frame, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return frame.topLeft();
    // The screen the window belongs on: the first on which the strip along
    // its top edge (by which it is moved) shows, else the one it overlaps
    // most. The whole window is then kept inside that screen, so that a
    // position saved on a larger screen leaves no control out of reach.
    constexpr int kGrip = 30;
    const QRect grip(frame.topLeft(), QSize(frame.width(), qMin(kGrip, frame.height())));
    const QRect *home = nullptr;
    const QRect *best = &screens.first();
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect shown = grip.intersected(screen);
        if (shown.width() >= qMin(kGrip * 3, frame.width()) && shown.height() >= qMin(kGrip, frame.height()) / 2) {
            home = &screen;
            break;
        }
        const QRect overlap = frame.intersected(screen);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    if (!home)
        home = best;
    const auto place = [](int at, int size, int start, int length) {
        return size >= length ? start : qBound(start, at, start + length - size);
    };
    return {place(frame.x(), frame.width(), home->x(), home->width()),
            place(frame.y(), frame.height(), home->y(), home->height())};
}

QString UserDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/quenlor-periodic-table/");
}

namespace {
QString userHistoryPath(const QString &userFolder)
{
    return userFolder.isEmpty() ? QString() : userFolder + QStringLiteral("searchhistory.dat");
}
} // namespace

QStringList ReadSearchHistory(const QString &dataFolder, const QString &userFolder)
{
    QString path = userHistoryPath(userFolder);
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = DataPath(dataFolder, kHistory);
    if (!QFileInfo::exists(path))
        return {};
    // Written as UTF-8; a file that is not valid UTF-8 comes from an older
    // version, which wrote the 8-bit code page.
    return TextFile::SplitLines(DecodeUtf8OrCodePage(TextFile::ReadAll(path, FileLimit::SmallText), CodePage::Windows1252));
}

void WriteSearchHistory(const QString &dataFolder, const QStringList &entries, const QString &userFolder)
{
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines.append(entry.toUtf8());
    const QString userPath = userHistoryPath(userFolder);
    try {
        TextFile::WriteLines(DataPath(dataFolder, kHistory), lines);
    } catch (const IoError &) {
        if (userPath.isEmpty())
            throw;
        try {
            QDir().mkpath(userFolder);
            TextFile::WriteLines(userPath, lines);
            return;
        } catch (const IoError &) {
        }
        throw; // the data folder's error, as it was before the second try
    }
    if (!userPath.isEmpty())
        QFile::remove(userPath);
}

} // namespace pt
