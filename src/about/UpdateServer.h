// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace pt {

/// Where the version check asks for the latest release: a host name, or
/// host:port, read from [Main] updatehost in custom.ini.
namespace UpdateServer {

/// The project's own update server, used when custom.ini names none.
constexpr const char *DefaultHost = "quenlor.github.io";

/// The [Main] updatehost value of the custom.ini at iniPath, trimmed;
/// DefaultHost when the file or the key is missing or the value is empty.
QString ReadHost(const QString &iniPath);

/// host trimmed; DefaultHost when that leaves nothing.
QString HostOrDefault(const QString &host);

/// The plain-HTTP address of a file on host: "http://" host "/versions/"
/// followed by the file name (historyPrefix puts "history" directly before
/// it). Invalid (isValid() false) when host is not a host name or host:port
/// with a port of 1 to 65535, or the file name is empty or holds a '/'.
QUrl FileUrl(const QString &host, const QString &fileName, bool historyPrefix);

} // namespace UpdateServer

} // namespace pt
