// SPDX-License-Identifier: GPL-3.0-or-later
// Title and image catalogues on arbitrary bytes.
#include "model/CodePages.h"
#include "i18n/Languages.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

#include <cstddef>
#include <cstdint>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = DecodeCodePage(bytes, CodePage::Windows1252);
    const QStringList entries = SplitColonEntries(text);
    for (const QString &entry : entries) {
        (void)TitleFromSmallTitle(entries, TextBeforeSlash(entry));
        (void)TextAfterSlash(entry);
    }
    static TImageCatalogue images;
    try {
        ParseImageCatalogue(text, images);
    } catch (const ConvertError &) {
    }
    return 0;
}
