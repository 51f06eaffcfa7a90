// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pt {

/// Builds the keyword index data\index\idx001.idx from the HTML pages of a
/// data folder. Each line is "keyword:folder\file", all lower-case ASCII,
/// one line per (keyword, page) pair. Lines are sorted by byte value, so
/// they come grouped by first character in ascending character-code order
/// (digits, then a to z), as the keyword search expects.
class KeywordIndexBuilder
{
public:
    /// The seven indexed folders below "data\", in the order of the search
    /// tree's groups.
    static const QStringList &Folders();

    /// True for the four folders whose pages are named by atomic number.
    static bool IsElementFolder(const QString &folder);

    /// True when fileName may appear in the index for folder: a lower-case
    /// page name of letters, digits, '_' or '-' followed by ".htm"; in an
    /// element folder a whole number 1..118 without leading zeros.
    static bool IsIndexablePage(const QString &folder, const QString &fileName);

    /// The index lines of one page's contents, unsorted.
    static QList<QByteArray> PageLines(const QString &folder, const QString &fileName, const QByteArray &html);

    /// The index words of an element name: its words folded to the index's
    /// ASCII ("Železo" gives "zelezo", "IJzer" gives "ijzer"); no word is
    /// dropped as a common word, since "Or" is French gold.
    static QList<QByteArray> NameWords(const QString &name);

    /// The index file's path for dataFolder (which ends with a separator).
    static QString IndexPath(const QString &dataFolder);

    /// dataFolder is the folder that holds "data" (a trailing separator is
    /// added when missing).
    explicit KeywordIndexBuilder(QString dataFolder);

    /// Reads every *.htm page directly inside the seven folders (a missing
    /// folder holds no pages) and builds the sorted lines. Every element
    /// page also gets the element's names in the nine languages, from the
    /// names files beside the pages (a missing names file adds nothing), so
    /// that a search in the user's own language finds it. Throws IoError
    /// when "data" is missing or a page cannot be read.
    void Scan();

    /// Writes the lines with CR LF ends, creating data\index when needed,
    /// and the number of distinct keywords beside them (IndexWordCount).
    /// Throws IoError.
    void Write() const;

    const QList<QByteArray> &Lines() const { return m_lines; }
    int PageCount() const { return m_pageCount; }
    /// The number of distinct keywords among the lines.
    int KeywordCount() const;
    /// Files skipped because their names cannot be index targets, as
    /// "folder\file".
    const QStringList &SkippedFiles() const { return m_skipped; }

private:
    void addElementNames(const QList<int> &elementPages);

    QString m_dataFolder;
    QList<QByteArray> m_lines;
    QStringList m_skipped;
    int m_pageCount = 0;
};

} // namespace pt
