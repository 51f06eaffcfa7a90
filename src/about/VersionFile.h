// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pt {

/// The latest release as the update server's version file names it: line 1
/// its date, line 2 its version, in the form of the installed ones.
struct TVersionFile
{
    QString date;
    QString version;
};

/// Reads a version file: lines end with CR LF, LF or CR; lines after the
/// second are ignored. False for a file of fewer than two lines.
bool ParseVersionFile(const QByteArray &body, TVersionFile &out);

/// True only when both texts equal the installed ones exactly (case and
/// blanks count): any difference means another release is out, whichever
/// side is newer.
bool IsSameRelease(const TVersionFile &latest, const QString &installedDate, const QString &installedVersion);

/// Text fetched from the update server, as the user is shown it: UTF-8
/// when valid, otherwise Windows-1252.
QString DecodeServerText(const QByteArray &body);

/// What the version check tells the user.
enum class TCheckVerdict { Pending, SameRelease, NewRelease, Failed, NetworkMissing };
/// The verdict line: "No new version is available!", "A new version is
/// available!", "Unable to connect to <host>!", "...." while pending, and
/// for a program installed without its network module, that it is missing.
QString VerdictText(TCheckVerdict verdict, const QString &host);

} // namespace pt
