// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

namespace pt {

/// Reads the update server's answer to one GET, fed piece by piece as it
/// arrives, within fixed bounds: the status line and headers together at
/// most MaxHeadBytes, the body at most the limit given. An answer beyond a
/// bound, or one that does not read as HTTP/1.x, is a failure at once, so
/// a hostile server can neither hold the check nor fill the memory.
/// Bodies come with a Content-Length, chunked, or run to the connection's
/// end.
class THttpResponse
{
public:
    enum class State { Reading, Done, Failed };

    static constexpr qsizetype MaxHeadBytes = 16 * 1024;
    static constexpr int MaxHeaderLines = 100;

    explicit THttpResponse(qint64 maxBodyBytes);

    /// Takes the next bytes of the answer. Bytes after a complete answer
    /// are ignored.
    State Feed(QByteArrayView bytes);
    /// The connection ended: a body that runs to the end is complete now,
    /// anything cut short is a failure.
    State Finish();

    State state() const { return m_state; }
    int Status() const { return m_status; }
    /// The Location header as sent (empty when there is none).
    QByteArray Location() const { return m_location; }
    const QByteArray &Body() const { return m_body; }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };
    enum class Framing { Length, Chunked, ToEnd };

    bool readHead(QByteArrayView &bytes);
    bool parseHead();
    bool readBody(QByteArrayView &bytes);
    bool takeLine(QByteArrayView &bytes, QByteArray &line, qsizetype limit, bool &complete);
    State fail();
    bool appendBody(QByteArrayView piece);
    /// Moves up to m_remaining bytes from bytes into the body.
    bool takeCounted(QByteArrayView &bytes);

    qint64 m_maxBody;
    State m_state = State::Reading;
    Part m_part = Part::Head;
    Framing m_framing = Framing::ToEnd;
    QByteArray m_head;
    QByteArray m_line;
    qint64 m_remaining = 0;
    int m_status = 0;
    QByteArray m_location;
    QByteArray m_body;
};

/// Where a redirect from from to location leads, when it may be followed:
/// only to the same scheme, host and port (the update server named in the
/// settings, never another). An invalid URL otherwise.
QUrl SameOriginRedirect(const QUrl &from, const QByteArray &location);

/// Whether status asks the client to fetch another address (301, 302,
/// 303, 307, 308).
bool IsRedirect(int status);

} // namespace pt
