// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

namespace pt {

/// Reads the keyword index line by line in large blocks, never holding the
/// whole file. Lines end with CR LF, LF or a lone CR; the views handed out
/// stay valid until the next call.
class TKeywordIndexReader
{
public:
    /// Opens path for reading; throws IoError ("File not found", ...).
    explicit TKeywordIndexReader(const QString &path);

    /// Moves to the start of the first line whose upper-cased initial is
    /// at least initial, by bisecting the file: its lines are grouped by
    /// upper-cased initial in ascending order, so everything before that
    /// line can be passed over unread. Empty lines are passed over. Where
    /// lines are longer than half a block, whole lines before that line may
    /// still be read (never a piece of a line).
    void SkipBelowInitial(int initial);

    /// Longer lines are passed over: an index line names one keyword and
    /// one page, a few dozen bytes.
    static constexpr qsizetype MaxLineLength = 1024 * 1024;

    /// The next line without its line end; false at the end of the file.
    /// A line longer than MaxLineLength is passed over unkept. Throws
    /// IoError ("Disk read error") when reading fails.
    bool NextLine(QByteArrayView &line);

    /// The file offset of the next line to be read.
    qint64 Position() const { return m_blockStart + m_pos; }

private:
    bool fill(qsizetype size);
    void seek(qint64 offset);
    int initialAfter(qint64 offset);
    qsizetype firstLineInBlock(qsizetype from, int initial) const;

    QFile m_file;
    QByteArray m_block;
    qint64 m_blockStart = 0;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_skipLf = false;
    qsizetype m_readSize = 0;
    qsizetype m_scanned = 0; // bytes from m_pos up to here hold no line end
    bool m_skippingLongLine = false;
};

} // namespace pt
