// SPDX-License-Identifier: GPL-3.0-or-later
// Names and captions files on arbitrary bytes, in both code pages.
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const CodePage page : {CodePage::Windows1252, CodePage::Windows1250}) {
        const QString text = DecodeCodePage(bytes, page);
        if (text.size() != bytes.size())
            std::abort();
        const QStringList names = ParseElementNames(text);
        if (names.size() > 118)
            std::abort();
        for (const QString &name : names)
            if (name.size() > ElementNameLimit)
                std::abort();
        const QStringList lines = SplitCaptionLines(text);
        TLanguageText language(page == CodePage::Windows1250 ? LanguageCzech : LanguageEnglish);
        language.SetCaptionLines(lines);
        for (int i = -1; i <= CaptionLineCount; ++i) {
            const auto line = CaptionLine(i);
            const bool present = i >= 0 && i < qMin<qsizetype>(lines.size(), CaptionLineCount);
            if (language.HasCaption(line) != present || (present && language.Caption(line) != lines[i]))
                std::abort();
        }
        (void)EncodeCodePage(text, page);
    }
    return 0;
}
