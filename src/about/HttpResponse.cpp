// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpResponse.h"

#include <QByteArrayList>

namespace pt {

namespace {

constexpr qsizetype kMaxChunkLine = 1024;

// The end of the head: just after the first empty line, or -1.
qsizetype headEnd(const QByteArray &head, qsizetype from)
{
    const qsizetype crlf = head.indexOf("\r\n\r\n", from);
    const qsizetype lf = head.indexOf("\n\n", from);
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

bool digitsOnly(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

THttpResponse::THttpResponse(qint64 maxBodyBytes) : m_maxBody(maxBodyBytes) {}

THttpResponse::State THttpResponse::fail()
{
    m_state = State::Failed;
    m_body.clear();
    return m_state;
}

THttpResponse::State THttpResponse::Feed(QByteArrayView bytes)
{
    while (m_state == State::Reading && !bytes.isEmpty()) {
        const bool ok = m_part == Part::Head ? readHead(bytes) : readBody(bytes);
        if (!ok)
            return fail();
    }
    return m_state;
}

THttpResponse::State THttpResponse::Finish()
{
    if (m_state != State::Reading)
        return m_state;
    if (m_part == Part::Body && m_framing == Framing::ToEnd) {
        m_state = State::Done;
        return m_state;
    }
    return fail(); // cut short
}

bool THttpResponse::readHead(QByteArrayView &bytes)
{
    const qsizetype before = m_head.size();
    const qsizetype take = qMin(bytes.size(), MaxHeadBytes + 4 - before);
    m_head.append(bytes.first(take));
    const qsizetype end = headEnd(m_head, qMax<qsizetype>(0, before - 3));
    if (end < 0) {
        if (m_head.size() > MaxHeadBytes)
            return false;
        bytes = bytes.sliced(take);
        return true;
    }
    if (end > MaxHeadBytes)
        return false;
    bytes = bytes.sliced(end - before);
    m_head.truncate(end);
    return parseHead();
}

bool THttpResponse::parseHead()
{
    QByteArrayList lines = m_head.split('\n');
    m_head.clear();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.size() > MaxHeaderLines + 1)
        return false;
    // "HTTP/1.1 200 OK"
    const QByteArray &statusLine = lines.first();
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
        return false;
    const QByteArrayView code = QByteArrayView(statusLine).sliced(9, 3);
    if (!digitsOnly(code) || (statusLine.size() > 12 && statusLine[12] != ' '))
        return false;
    m_status = code.toInt();
    if (m_status < 100)
        return false;

    qint64 length = -1;
    bool chunked = false;
    m_location.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            // At most 18 digits: a length that fits, and is then checked.
            if (!digitsOnly(value) || value.size() > 18)
                return false;
            const qint64 n = value.toLongLong();
            if ((length >= 0 && n != length) || n > m_maxBody)
                return false;
            length = n;
        } else if (name == "transfer-encoding") {
            // Only chunked, and nothing packed inside it.
            if (value.toLower() != "chunked")
                return false;
            chunked = true;
        } else if (name == "location") {
            m_location = value;
        }
    }
    if (m_status < 200) {
        // An interim answer ("100 Continue"); the real one follows.
        m_status = 0;
        return true;
    }
    if (m_status == 204 || m_status == 304 || (!chunked && length == 0)) {
        m_state = State::Done;
        return true;
    }
    if (chunked) {
        m_framing = Framing::Chunked;
        m_part = Part::ChunkSize;
    } else {
        m_framing = length >= 0 ? Framing::Length : Framing::ToEnd;
        m_remaining = length;
        m_part = Part::Body;
    }
    return true;
}

bool THttpResponse::appendBody(QByteArrayView piece)
{
    if (m_body.size() + piece.size() > m_maxBody)
        return false;
    m_body.append(piece);
    return true;
}

bool THttpResponse::takeCounted(QByteArrayView &bytes)
{
    const qsizetype take = qsizetype(qMin<qint64>(bytes.size(), m_remaining));
    if (!appendBody(bytes.first(take)))
        return false;
    bytes = bytes.sliced(take);
    m_remaining -= take;
    return true;
}

bool THttpResponse::takeLine(QByteArrayView &bytes, QByteArray &line, qsizetype limit, bool &complete)
{
    const qsizetype lf = bytes.indexOf('\n');
    const qsizetype take = lf < 0 ? bytes.size() : lf;
    if (line.size() + take > limit)
        return false;
    line.append(bytes.first(take));
    bytes = bytes.sliced(lf < 0 ? take : take + 1);
    complete = lf >= 0;
    if (complete && line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool THttpResponse::readBody(QByteArrayView &bytes)
{
    switch (m_part) {
    case Part::Head:
        return false;
    case Part::Body:
        if (m_framing == Framing::ToEnd) {
            const bool ok = appendBody(bytes);
            bytes = {};
            return ok;
        } else {
            if (!takeCounted(bytes))
                return false;
            if (m_remaining == 0)
                m_state = State::Done;
            return true;
        }
    case Part::ChunkSize: {
        bool complete = false;
        if (!takeLine(bytes, m_line, kMaxChunkLine, complete))
            return false;
        if (!complete)
            return true;
        QByteArray size = m_line;
        m_line.clear();
        const qsizetype semicolon = size.indexOf(';');
        if (semicolon >= 0)
            size.truncate(semicolon);
        size = size.trimmed();
        bool ok = false;
        const qint64 n = size.size() <= 15 ? size.toLongLong(&ok, 16) : -1;
        if (!ok || n < 0 || n > m_maxBody - m_body.size())
            return false;
        m_remaining = n;
        m_part = n == 0 ? Part::Trailer : Part::ChunkData;
        return true;
    }
    case Part::ChunkData: {
        if (!takeCounted(bytes))
            return false;
        if (m_remaining == 0)
            m_part = Part::ChunkEnd;
        return true;
    }
    case Part::ChunkEnd: {
        bool complete = false;
        if (!takeLine(bytes, m_line, 2, complete))
            return false;
        if (!complete)
            return true;
        const bool empty = m_line.isEmpty();
        m_line.clear();
        m_part = Part::ChunkSize;
        return empty;
    }
    case Part::Trailer: {
        bool complete = false;
        if (!takeLine(bytes, m_line, kMaxChunkLine, complete))
            return false;
        if (!complete)
            return true;
        const bool last = m_line.isEmpty();
        m_line.clear();
        if (last)
            m_state = State::Done;
        else if (++m_remaining > MaxHeaderLines)
            return false;
        return true;
    }
    }
    return false;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QUrl SameOriginRedirect(const QUrl &from, const QByteArray &location)
{
    const QUrl relative = QUrl::fromEncoded(location.trimmed(), QUrl::StrictMode);
    if (location.trimmed().isEmpty() || !relative.isValid())
        return QUrl();
    QUrl to = from.resolved(relative);
    to.setFragment(QString());
    const bool same = to.isValid() && to.scheme() == from.scheme() &&
                      to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
                      to.port(80) == from.port(80) && to.userInfo().isEmpty();
    return same ? to : QUrl();
}

} // namespace pt
