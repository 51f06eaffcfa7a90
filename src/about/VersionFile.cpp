// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersionFile.h"

#include "model/CodePages.h"
#include "model/TextFile.h"

#include <QCoreApplication>

namespace pt {

bool ParseVersionFile(const QByteArray &body, TVersionFile &out)
{
    const QStringList lines = TextFile::SplitLines(DecodeServerText(body));
    if (lines.size() < 2)
        return false;
    out.date = lines.at(0);
    out.version = lines.at(1);
    return true;
}

bool IsSameRelease(const TVersionFile &latest, const QString &installedDate, const QString &installedVersion)
{
    return latest.date == installedDate && latest.version == installedVersion;
}

QString DecodeServerText(const QByteArray &body)
{
    return DecodeUtf8OrCodePage(body, CodePage::Windows1252);
}

QString VerdictText(TCheckVerdict verdict, const QString &host)
{
    switch (verdict) {
    case TCheckVerdict::SameRelease:
        return QCoreApplication::translate("VersionFile", "No new version is available!");
    case TCheckVerdict::NewRelease:
        return QCoreApplication::translate("VersionFile", "A new version is available!");
    case TCheckVerdict::Failed:
        return QCoreApplication::translate("VersionFile", "Unable to connect to %1!").arg(host);
    case TCheckVerdict::NetworkMissing:
        return QCoreApplication::translate("pt::TfrmCheckVersion", "The program's network part is missing!");
    case TCheckVerdict::Pending:
        break;
    }
    return QStringLiteral("....");
}

} // namespace pt
