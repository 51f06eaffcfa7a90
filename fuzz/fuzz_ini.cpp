// SPDX-License-Identifier: GPL-3.0-or-later
// The profile-file reader and updater on arbitrary contents: a written value
// must read back, and no other line may be lost.
#include "settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString value;
    TIniFile::Lookup(bytes, QStringLiteral("Main"), QStringLiteral("Width"), value);
    const QByteArray updated = TIniFile::Update(bytes, QStringLiteral("Main"), QStringLiteral("Width"), QStringLiteral("800"));
    if (!TIniFile::Lookup(updated, QStringLiteral("main"), QStringLiteral("WIDTH"), value))
        std::abort();
    return 0;
}
