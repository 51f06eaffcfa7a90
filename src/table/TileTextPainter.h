// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileBoard.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStaticText>
#include <array>
#include <vector>

class QPainter;

namespace pt {

/// Draws the number, symbol and value labels of the tiles. Every text is
/// shaped once into glyphs; a paint gathers the glyphs of all shown labels
/// of one face and colour and draws them in a single call, in the order the
/// labels would be drawn one by one (numbers and values tile by tile, then
/// the symbols), so the result is the same to the pixel.
class TTileTextPainter
{
public:
    TTileTextPainter(const QFont &small, const QFont &symbol);

    /// Draws the labels of the tiles marked in shown.
    void paint(QPainter &p, const TTileBoard &board, const std::array<bool, ElementCount + 1> &shown);

private:
    /// Glyphs of one face, positioned from the top left corner of their
    /// label's box.
    struct TRun
    {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    /// A text shaped once: one run, or more where a fallback face fills in.
    using TShaped = std::vector<TRun>;
    /// The glyphs of one face and colour gathered for one draw call.
    struct TBatch
    {
        QRawFont font;
        TRgb colour;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };

    /// Lays out text on one unbounded line from the top left corner, as a
    /// static text does, and keeps the glyphs that come out.
    static TShaped shape(const QString &text, const QFont &font);
    void prepare(const TTileBoard &board);
    const TShaped &shapedValue(int n, const QString &text);
    void gather(const TTileLabel &label, const TShaped &shaped);
    void flush(QPainter &p);
    /// The plain way, for painters that scale or are not raster.
    void paintOneByOne(QPainter &p, const TTileBoard &board, const std::array<bool, ElementCount + 1> &shown);
    const QStaticText &staticValue(const QString &text);

    QFont m_small;
    QFont m_symbol;
    bool m_prepared = false;
    std::array<TShaped, ElementCount + 1> m_numbers;
    std::array<TShaped, ElementCount + 1> m_symbols;
    // Value texts are kept by tile and text, so that going back to a
    // display mode seen before shapes nothing again; a tile has a text for
    // each mode and locale it was shown in, a short list to search.
    struct TKnownValue
    {
        QString text;
        TShaped shaped;
    };
    std::array<std::vector<TKnownValue>, ElementCount + 1> m_values;
    std::vector<TBatch> m_batches;
    std::size_t m_batchesUsed = 0;

    std::array<QStaticText, ElementCount + 1> m_numberTexts;
    std::array<QStaticText, ElementCount + 1> m_symbolTexts;
    QHash<QString, QStaticText> m_valueTexts;
};

} // namespace pt
