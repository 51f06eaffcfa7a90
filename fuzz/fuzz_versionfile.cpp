// SPDX-License-Identifier: GPL-3.0-or-later
// The update server's version file and the update-host setting on arbitrary
// bytes: a read file holds two whole lines, and an accepted host always
// gives a plain-HTTP address of a file below /versions/ on that host.
#include "about/UpdateServer.h"
#include "about/VersionFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TVersionFile file;
    if (ParseVersionFile(bytes, file)) {
        for (const QString &line : {file.date, file.version})
            if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
                std::abort();
    }

    const QString host = DecodeServerText(bytes.left(200));
    const QUrl url = UpdateServer::FileUrl(host, QStringLiteral("pt.dat"), true);
    if (url.isValid()) {
        if (url.scheme() != QLatin1String("http") || url.host().isEmpty() || !url.userInfo().isEmpty() ||
            url.path() != QLatin1String("/versions/historypt.dat") || url.hasQuery() || url.hasFragment())
            std::abort();
    }
    return 0;
}
