// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageText.h"

#include "Languages.h"
#include "model/DataPaths.h"
#include "model/TextFile.h"

#include <QFileInfo>

namespace pt {

namespace {

QString languageFile(const QString &dataFolder, const char *stem, int language)
{
    return DataPath(dataFolder, DataFiles::LanguageFile(QLatin1String(stem) + LanguageCode(language)
                                                             + QStringLiteral(".txt")));
}

} // namespace

bool IsCaptionLineUsed(CaptionLine line)
{
    switch (line) {
    case CaptionLine::Unused6:
    case CaptionLine::Unused8:
    case CaptionLine::Unused19:
    case CaptionLine::Unused27:
    case CaptionLine::Unused28:
    case CaptionLine::Count:
        return false;
    default:
        return int(line) >= 0 && int(line) < CaptionLineCount;
    }
}

TLanguageText::TLanguageText(int language) : m_language(language) {}

bool TLanguageText::ReadElementNames(const QString &dataFolder)
{
    const QString path = languageFile(dataFolder, "language_", m_language);
    if (!QFileInfo::exists(path))
        return false;
    SetElementNames(ParseElementNames(DecodeCodePage(TextFile::ReadAll(path), LanguageCodePage(m_language))));
    return true;
}

void TLanguageText::ReadCaptions(const QString &dataFolder)
{
    const QString path = languageFile(dataFolder, "text_", m_language);
    if (QFileInfo::exists(path))
        SetCaptionLines(SplitCaptionLines(DecodeCodePage(TextFile::ReadAll(path), LanguageCodePage(m_language))));
}

void TLanguageText::SetElementNames(const QStringList &names)
{
    m_names = names;
    m_hasNames = true;
}

void TLanguageText::SetCaptionLines(const QStringList &lines)
{
    m_captions = lines.mid(0, CaptionLineCount);
}

bool TLanguageText::HasCaption(CaptionLine line) const
{
    return int(line) >= 0 && int(line) < m_captions.size();
}

QString TLanguageText::Caption(CaptionLine line) const
{
    return HasCaption(line) ? m_captions[int(line)] : QString();
}

QString TLanguageText::AccessibleWord(AccessibleWords::Word w) const
{
    return AccessibleWords::Text(w);
}

} // namespace pt
