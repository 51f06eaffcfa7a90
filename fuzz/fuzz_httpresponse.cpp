// SPDX-License-Identifier: GPL-3.0-or-later
// The update server's answer on arbitrary bytes, whole and in pieces: the
// outcome does not depend on how the bytes arrive, and a body never passes
// its limit.
#include "about/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the piece size and whether the connection ends.
    const qsizetype piece = 1 + (data[0] & 0x3f);
    const bool closed = (data[0] & 0x80) != 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    constexpr qint64 kLimit = 4096;

    THttpResponse whole(kLimit);
    whole.Feed(bytes);
    THttpResponse pieces(kLimit);
    for (qsizetype at = 0; at < bytes.size() && pieces.state() == THttpResponse::State::Reading; at += piece)
        pieces.Feed(bytes.sliced(at, qMin(piece, bytes.size() - at)));
    if (closed) {
        whole.Finish();
        pieces.Finish();
    }
    if (whole.state() != pieces.state() || whole.Body() != pieces.Body() || whole.Body().size() > kLimit)
        std::abort();
    if (whole.state() == THttpResponse::State::Done && (whole.Status() < 200 || whole.Status() > 999))
        std::abort();
    if (IsRedirect(whole.Status())) {
        const QUrl from(QStringLiteral("http://updates.example.org:8080/versions/pt.dat"));
        const QUrl to = SameOriginRedirect(from, whole.Location());
        if (to.isValid() && (to.host() != from.host() || to.port() != 8080 || to.scheme() != from.scheme()))
            std::abort();
    }
    return 0;
}
