// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdateServer.h"

#include "settings/IniFile.h"

namespace pt {

namespace UpdateServer {

QString ReadHost(const QString &iniPath)
{
    const QString value =
        TIniFile(iniPath).ReadString(QStringLiteral("Main"), QStringLiteral("updatehost"), QString()).trimmed();
    return HostOrDefault(value);
}

QString HostOrDefault(const QString &host)
{
    const QString trimmed = host.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(DefaultHost) : trimmed;
}

QUrl FileUrl(const QString &host, const QString &fileName, bool historyPrefix)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return QUrl();
    // The setting is a bare authority: anything that would change the
    // scheme, add a user, a path, a query or a fragment is refused.
    static const QString kForbidden = QStringLiteral("/\\@?#");
    for (const QChar c : host)
        if (kForbidden.contains(c) || c.isSpace())
            return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    QString name = host;
    if (colon >= 0 && !host.endsWith(QLatin1Char(']'))) {
        bool ok = false;
        const int port = host.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return QUrl();
        url.setPort(port);
        name = host.left(colon);
    }
    if (name.isEmpty())
        return QUrl();
    url.setHost(name, QUrl::StrictMode);
    if (url.host().isEmpty())
        return QUrl();
    const QString prefix = historyPrefix ? QStringLiteral("history") : QString();
    url.setPath(QStringLiteral("/versions/") + prefix + fileName);
    return url.isValid() ? url : QUrl();
}

} // namespace UpdateServer

} // namespace pt
