// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordIndexBuilder.h"

#include "AsciiFold.h"
#include "HtmlWords.h"
#include "IndexWordCount.h"
#include "i18n/Languages.h"
#include "model/CodePages.h"
#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace pt {

namespace {
constexpr int kElementCount = 118;
const QLatin1String kPageSuffix(".htm");

bool isPageNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
}
} // namespace

const QStringList &KeywordIndexBuilder::Folders()
{
    static const QStringList folders = {
        QStringLiteral("glossary"), QStringLiteral("biography"), QStringLiteral("isotope"),
        QStringLiteral("compound"), QStringLiteral("allotrope"), QStringLiteral("elements"),
        QStringLiteral("document"),
    };
    return folders;
}

bool KeywordIndexBuilder::IsElementFolder(const QString &folder)
{
    return folder == QLatin1String("isotope") || folder == QLatin1String("compound") ||
           folder == QLatin1String("allotrope") || folder == QLatin1String("elements");
}

bool KeywordIndexBuilder::IsIndexablePage(const QString &folder, const QString &fileName)
{
    if (!fileName.endsWith(kPageSuffix))
        return false;
    const QStringView stem = QStringView(fileName).chopped(kPageSuffix.size());
    if (stem.isEmpty() || !std::all_of(stem.begin(), stem.end(), isPageNameChar))
        return false;
    if (!IsElementFolder(folder))
        return true;
    if (stem.size() > 3 || stem.front() == QLatin1Char('0'))
        return false;
    bool ok = false;
    const int number = stem.toInt(&ok);
    return ok && number >= 1 && number <= kElementCount;
}

QList<QByteArray> KeywordIndexBuilder::PageLines(const QString &folder, const QString &fileName,
                                                 const QByteArray &html)
{
    const QByteArray target = ':' + folder.toLatin1() + '\\' + fileName.toLatin1();
    QList<QByteArray> lines;
    for (const QByteArray &word : HtmlWords(html))
        lines.append(word + target);
    return lines;
}

QList<QByteArray> KeywordIndexBuilder::NameWords(const QString &name)
{
    constexpr qsizetype kMinWord = 2;
    constexpr qsizetype kMaxWord = 40;
    QList<QByteArray> words;
    QByteArray word;
    const auto finish = [&] {
        if (word.size() >= kMinWord && word.size() <= kMaxWord && !words.contains(word))
            words.append(word);
        word.clear();
    };
    for (const char32_t c : name.toUcs4()) {
        if (AsciiFold::Fold(c, word) == AsciiFold::Kind::Break)
            finish();
    }
    finish();
    return words;
}

QString KeywordIndexBuilder::IndexPath(const QString &dataFolder)
{
    return DataPath(dataFolder, DataFiles::KeywordIndex());
}

KeywordIndexBuilder::KeywordIndexBuilder(QString dataFolder) : m_dataFolder(std::move(dataFolder))
{
    if (!m_dataFolder.endsWith(QLatin1Char('/')) && !m_dataFolder.endsWith(QLatin1Char('\\')))
        m_dataFolder += QLatin1Char('/');
}

void KeywordIndexBuilder::Scan()
{
    m_lines.clear();
    m_skipped.clear();
    m_pageCount = 0;
    const QString data = DataPath(m_dataFolder, QStringLiteral("data"));
    if (!QFileInfo(data).isDir())
        throw IoError(QCoreApplication::translate("RunError", "Path not found"), data);
    QList<int> elementPages;
    for (const QString &folder : Folders()) {
        const QDir dir(DataPath(m_dataFolder, DataFiles::InData(folder)));
        if (!dir.exists())
            continue;
        const QStringList names =
            dir.entryList({QStringLiteral("*.htm")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
        for (const QString &name : names) {
            if (!IsIndexablePage(folder, name)) {
                m_skipped.append(folder + QLatin1Char('\\') + name);
                continue;
            }
            m_lines.append(PageLines(folder, name, TextFile::ReadAll(dir.filePath(name), FileLimit::Page)));
            ++m_pageCount;
            if (folder == QLatin1String("elements"))
                elementPages.append(QStringView(name).chopped(kPageSuffix.size()).toInt());
        }
    }
    addElementNames(elementPages);
    std::sort(m_lines.begin(), m_lines.end());
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
}

void KeywordIndexBuilder::addElementNames(const QList<int> &elementPages)
{
    for (int language = 0; language < LanguageCount; ++language) {
        const QString path = DataPath(m_dataFolder, DataFiles::LanguageFile(QStringLiteral("language_") +
                                                                           LanguageCode(language) + QStringLiteral(".txt")));
        if (!QFileInfo(path).isFile())
            continue;
        const QStringList names =
            ParseElementNames(DecodeCodePage(TextFile::ReadAll(path, FileLimit::SmallText), LanguageCodePage(language)));
        for (const int n : elementPages) {
            if (n > names.size())
                continue;
            const QByteArray target = ":elements\\" + QByteArray::number(n) + ".htm";
            for (const QByteArray &word : NameWords(names[n - 1]))
                m_lines.append(word + target);
        }
    }
}

void KeywordIndexBuilder::Write() const
{
    const QString path = IndexPath(m_dataFolder);
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw IoError(QCoreApplication::translate("RunError", "Path not found"), path);
    TextFile::WriteLines(path, m_lines);
    IndexWordCount::Write(m_dataFolder, KeywordCount());
}

int KeywordIndexBuilder::KeywordCount() const { return IndexWordCount::Count(m_lines); }

} // namespace pt
