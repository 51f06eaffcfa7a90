// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordIndexReader.h"

#include "SearchQuery.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <cstring>

#include <QCoreApplication>

namespace pt {

namespace {
constexpr qsizetype kBlockSize = 64 * 1024;
constexpr qsizetype kProbeSize = 512;
} // namespace

TKeywordIndexReader::TKeywordIndexReader(const QString &path) : m_file(path), m_readSize(kBlockSize)
{
    TextFile::OpenForReading(m_file, true);
}

bool TKeywordIndexReader::fill(qsizetype size)
{
    // Keep the unread tail (a line cut by the block end) and append the
    // next block to it.
    m_block.remove(0, m_pos);
    m_blockStart += m_pos;
    m_scanned = qMax<qsizetype>(0, m_scanned - m_pos);
    m_pos = 0;
    const qsizetype kept = m_block.size();
    m_block.resize(kept + size);
    const qint64 got = m_file.read(m_block.data() + kept, size);
    if (got < 0)
        throw IoError(QCoreApplication::translate("RunError", "Disk read error"), m_file.fileName());
    m_block.resize(kept + got);
    m_eof = got == 0;
    return got > 0;
}

void TKeywordIndexReader::seek(qint64 offset)
{
    if (!m_file.seek(offset))
        throw IoError(QCoreApplication::translate("RunError", "Disk read error"), m_file.fileName());
    m_block.clear();
    m_blockStart = offset;
    m_pos = 0;
    m_eof = false;
    m_skipLf = false;
    m_scanned = 0;
    m_skippingLongLine = false;
}

bool TKeywordIndexReader::NextLine(QByteArrayView &line)
{
    for (;;) {
        if (m_skipLf && m_pos < m_block.size()) {
            if (m_block[m_pos] == '\n')
                ++m_pos;
            m_skipLf = false;
        }
        // The line ends at the first CR or LF. Bytes already looked at
        // (before m_scanned) hold neither, so a long line is scanned once.
        const char *const base = m_block.constData();
        const qsizetype from = qMax(m_pos, m_scanned);
        const qsizetype n = m_block.size();
        const auto *lf = static_cast<const char *>(std::memchr(base + from, '\n', size_t(n - from)));
        const char *stop = lf ? lf : base + n;
        const auto *cr = static_cast<const char *>(std::memchr(base + from, '\r', size_t(stop - (base + from))));
        const char *p = cr ? cr : stop;
        if (p < base + n) {
            const qsizetype at = p - base;
            line = QByteArrayView(base + m_pos, at - m_pos);
            m_pos = at + 1;
            m_scanned = m_pos;
            m_skipLf = *p == '\r';
            if (m_skippingLongLine || line.size() > MaxLineLength) {
                m_skippingLongLine = false; // the end of a line passed over
                continue;
            }
            return true;
        }
        m_scanned = n;
        if (n - m_pos > MaxLineLength) {
            // No index line is anywhere near this long: pass over the rest
            // of it without keeping it.
            m_skippingLongLine = true;
            m_pos = n;
        }
        // A line longer than the read size is read on in larger pieces.
        if (m_eof || !fill(qMax(m_readSize, n - m_pos))) {
            if (m_pos >= m_block.size() || m_skippingLongLine || m_block.size() - m_pos > MaxLineLength)
                return false;
            // A last line without a line end.
            line = QByteArrayView(m_block.constData() + m_pos, m_block.size() - m_pos);
            m_pos = m_block.size();
            return true;
        }
    }
}

int TKeywordIndexReader::initialAfter(qint64 offset)
{
    // The initial of the first non-empty line that starts at or after
    // offset; 256 (above every initial) when there is none.
    // Probes read small pieces; index lines are short.
    seek(offset > 0 ? offset - 1 : 0);
    m_readSize = kProbeSize;
    int initial = 256;
    QByteArrayView line;
    if (offset == 0 || NextLine(line)) { // the rest of the line offset falls in
        while (NextLine(line)) {
            if (!line.isEmpty()) {
                initial = UpperInitial(line.front());
                break;
            }
        }
    }
    m_readSize = kBlockSize;
    return initial;
}

qsizetype TKeywordIndexReader::firstLineInBlock(qsizetype from, int initial) const
{
    // In memory now: the same bisection over the block's bytes, from the
    // line start from. Returns the start of the first non-empty line with a
    // large enough initial, or -1 when no such line starts in the block.
    const char *b = m_block.constData();
    const qsizetype n = m_block.size();
    const auto isEnd = [](char c) { return c == '\n' || c == '\r'; };
    const auto lineStartAfter = [&](qsizetype i) {
        if (i > from) {
            i -= 1;
            while (i < n && !isEnd(b[i]))
                ++i;
        }
        while (i < n && isEnd(b[i]))
            ++i;
        return i;
    };
    qsizetype low = from;
    qsizetype high = n;
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        const qsizetype start = lineStartAfter(mid);
        if (start >= n || UpperInitial(b[start]) >= initial)
            high = mid;
        else
            low = mid + 1;
    }
    const qsizetype start = lineStartAfter(low);
    return start < n ? start : -1;
}

void TKeywordIndexReader::SkipBelowInitial(int initial)
{
    qint64 low = 0;
    qint64 high = m_file.size();
    // Bisect on byte offsets for the smallest offset whose following line
    // already has a large enough initial, probing the file until the
    // window fits well inside one block.
    while (high - low > kBlockSize / 2) {
        const qint64 mid = low + (high - low) / 2;
        if (initialAfter(mid) >= initial)
            high = mid;
        else
            low = mid + 1;
    }
    seek(low > 0 ? low - 1 : 0);
    QByteArrayView line;
    if (low > 0)
        NextLine(line); // the end of the line before
    if (m_pos >= m_block.size() && !m_eof)
        fill(m_readSize);
    qsizetype start = firstLineInBlock(m_pos, initial);
    if (start < 0) {
        if (m_blockStart + m_block.size() < m_file.size())
            return;             // lines longer than the window: read on from here
        start = m_block.size(); // no such line up to the end of the file
    }
    m_pos = start;
    m_skipLf = false;
    m_scanned = start;
}

} // namespace pt
