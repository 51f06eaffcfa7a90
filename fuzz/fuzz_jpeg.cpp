// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's JPEG decoder on arbitrary bytes: a picture or a RunError,
// never a crash, an exit or a read outside the input.
#include "media/JpegDecoder.h"
#include "model/RunError.h"

#include <cstddef>
#include <cstdint>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const TDecodedImage image = DecodeJpeg(bytes);
        if (image.Pixels.size() != qsizetype(image.Width) * image.Height * image.Channels)
            __builtin_trap();
    } catch (const RunError &) {
    }
    return 0;
}
