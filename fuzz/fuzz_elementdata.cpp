// SPDX-License-Identifier: GPL-3.0-or-later
// Both data-file parsers on arbitrary bytes: they may reject the input with
// a conversion error but must never read or write outside the tables.
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <cstddef>
#include <cstdint>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static TElementDatabase db;
    try {
        ParseElementData(db, bytes);
    } catch (const ConvertError &) {
    }
    try {
        ParseIonisationData(db, bytes);
    } catch (const ConvertError &) {
    }
    return 0;
}
