// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileTextPainter.h"
#include "widgets/Colours.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <limits>

namespace pt {

namespace {
// Ten modes of 118 values at most; the bounds only guard against a table
// that never repeats itself.
constexpr qsizetype MaxKeptValues = 4096;
constexpr std::size_t MaxKeptPerTile = 64;

// Texts that share their characters are equal without a look at them: the
// board hands the same text back each time a mode returns.
bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() || a.isEmpty() || (a.front() == b.front() && a == b));
}

QStaticText staticText(const QString &text, const QFont &font)
{
    QStaticText s(text);
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), font);
    return s;
}

bool drawn(const TTileLabel &label)
{
    return label.visible && !label.text.isEmpty();
}

// Hands the shown labels to `label` in the order they are painted: number
// and value tile by tile in the small face, then every symbol; `faceDone`
// follows each face.
template <typename Label, typename FaceDone>
void inPaintOrder(const TTileBoard &board, const std::array<bool, ElementCount + 1> &shown, Label label,
                  FaceDone faceDone)
{
    for (int n = 1; n <= ElementCount; ++n) {
        if (!shown[n])
            continue;
        const TTile &t = board.Tile(n);
        if (drawn(t.number))
            label(n, t.number, TilePart::Number);
        if (drawn(t.value))
            label(n, t.value, TilePart::Value);
    }
    faceDone();
    for (int n = 1; n <= ElementCount; ++n) {
        if (shown[n] && drawn(board.Tile(n).symbol))
            label(n, board.Tile(n).symbol, TilePart::Symbol);
    }
    faceDone();
}
} // namespace

TTileTextPainter::TTileTextPainter(const QFont &small, const QFont &symbol) : m_small(small), m_symbol(symbol) {}

TTileTextPainter::TShaped TTileTextPainter::shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    TShaped runs;
    for (const QGlyphRun &run : layout.glyphRuns())
        runs.push_back({run.rawFont(), run.glyphIndexes(), run.positions()});
    return runs;
}

void TTileTextPainter::prepare(const TTileBoard &board)
{
    for (int n = 1; n <= ElementCount; ++n) {
        m_numbers[n] = shape(board.Tile(n).number.text, m_small);
        m_symbols[n] = shape(board.Tile(n).symbol.text, m_symbol);
    }
    m_prepared = true;
}

const TTileTextPainter::TShaped &TTileTextPainter::shapedValue(int n, const QString &text)
{
    std::vector<TKnownValue> &known = m_values[n];
    for (const TKnownValue &k : known) {
        if (sameText(k.text, text))
            return k.shaped;
    }
    if (known.size() >= MaxKeptPerTile)
        known.clear();
    known.push_back({text, shape(text, m_small)});
    return known.back().shaped;
}

void TTileTextPainter::gather(const TTileLabel &label, const TShaped &shaped)
{
    const QPointF origin = label.box.topLeft();
    for (const TRun &run : shaped) {
        // A new batch starts whenever the face or colour changes, so the
        // glyphs keep the order in which they would be drawn one by one.
        TBatch *batch = m_batchesUsed > 0 ? &m_batches[m_batchesUsed - 1] : nullptr;
        if (!batch || batch->colour != label.colour || batch->font != run.font) {
            if (m_batchesUsed == m_batches.size())
                m_batches.emplace_back();
            batch = &m_batches[m_batchesUsed++];
            batch->font = run.font;
            batch->colour = label.colour;
            batch->glyphs.clear();
            batch->positions.clear();
        }
        batch->glyphs.insert(batch->glyphs.end(), run.glyphs.cbegin(), run.glyphs.cend());
        for (const QPointF &at : run.positions)
            batch->positions.push_back(origin + at);
    }
}

void TTileTextPainter::flush(QPainter &p)
{
    QGlyphRun run;
    for (std::size_t i = 0; i < m_batchesUsed; ++i) {
        const TBatch &b = m_batches[i];
        run.setRawFont(b.font);
        run.setRawData(b.glyphs.data(), b.positions.data(), int(b.glyphs.size()));
        p.setPen(ToQColor(b.colour));
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    m_batchesUsed = 0;
}

void TTileTextPainter::paint(QPainter &p, const TTileBoard &board, const std::array<bool, ElementCount + 1> &shown)
{
    // Glyphs gathered into one run land where each label's own text would
    // only while the painter merely shifts, on the raster engine.
    const QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.deviceTransform().type() > QTransform::TxTranslate) {
        paintOneByOne(p, board, shown);
        return;
    }
    if (!m_prepared)
        prepare(board);
    inPaintOrder(
        board, shown,
        [this](int n, const TTileLabel &label, TilePart part) {
            gather(label, part == TilePart::Number  ? m_numbers[n]
                          : part == TilePart::Value ? shapedValue(n, label.text)
                                                    : m_symbols[n]);
        },
        [this, &p] { flush(p); });
}

const QStaticText &TTileTextPainter::staticValue(const QString &text)
{
    auto it = m_valueTexts.find(text);
    if (it == m_valueTexts.end()) {
        if (m_valueTexts.size() >= MaxKeptValues)
            m_valueTexts.clear();
        it = m_valueTexts.insert(text, staticText(text, m_small));
    }
    return *it;
}

void TTileTextPainter::paintOneByOne(QPainter &p, const TTileBoard &board,
                                     const std::array<bool, ElementCount + 1> &shown)
{
    if (m_numberTexts[1].text().isEmpty()) {
        for (int n = 1; n <= ElementCount; ++n) {
            m_numberTexts[n] = staticText(board.Tile(n).number.text, m_small);
            m_symbolTexts[n] = staticText(board.Tile(n).symbol.text, m_symbol);
        }
    }
    p.setFont(m_small);
    inPaintOrder(
        board, shown,
        [this, &p](int n, const TTileLabel &label, TilePart part) {
            p.setPen(ToQColor(label.colour));
            p.drawStaticText(label.box.topLeft(), part == TilePart::Number  ? m_numberTexts[n]
                                                  : part == TilePart::Value ? staticValue(label.text)
                                                                            : m_symbolTexts[n]);
        },
        [this, &p] { p.setFont(m_symbol); });
}

} // namespace pt
