// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableDrawing.h"
#include "widgets/Colours.h"

#include "OpaqueFill.h"
#include "TableLayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace pt {

using namespace TableLayout;

namespace {
// Connector strips between groups 3 and 4 in periods 6 and 7.
const QRect kLanthanideStrip(112, 256, 9, 49);
const QRect kActinideStrip(112, 304, 9, 49);
} // namespace

TTableDrawing::TTableDrawing(const QFont &small, const QFont &symbol, const QFont &caption)
    : m_small(small), m_caption(caption), m_texts(small, symbol), m_outlineStrips(TileOutlineStrips())
{
    buildFrame();
    Retranslate();
}

void TTableDrawing::buildFrame()
{
    const QFontMetrics fm(m_caption);
    const int h = fm.height();
    auto number = [&](int x, int y, const QString &text) {
        m_captions.push_back({QRect(x, y, fm.horizontalAdvance(text), h), text, Qt::AlignLeft | Qt::AlignTop});
    };
    for (int g = 1; g <= 18; ++g) {
        const QString text = QString::number(g);
        number(ColumnLeft(g) + (TileWidth - fm.horizontalAdvance(text)) / 2, GroupNumberTop(g), text);
    }
    for (int p = 1; p <= 7; ++p) {
        number(4, RowTop(p) + 16, QString::number(p));
        number(606, RowTop(p) + 16, QString::number(p));
    }
    number(107, 384, QStringLiteral("6"));
    number(107, 432, QStringLiteral("7"));

    const int series = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;
    m_seriesCaption = m_captions.size();
    m_captions.push_back({QRect(40, 376, 56, 26), QString(), series});
    m_captions.push_back({QRect(56, 416, 41, 26), QString(), series});

    m_strips = {kLanthanideStrip, kActinideStrip, KeyTileRect()};
}

void TTableDrawing::Retranslate()
{
    m_captions[m_seriesCaption].text = QCoreApplication::translate("TableDrawing", "Lanthanide Series");
    m_captions[m_seriesCaption + 1].text = QCoreApplication::translate("TableDrawing", "Actinide Series");
}

QRect TTableDrawing::Bounds() const
{
    QRect r;
    for (const TCaption &c : m_captions)
        r |= c.box;
    for (const QRect &strip : m_strips)
        r |= strip;
    for (int n = 1; n <= ElementCount; ++n)
        r |= TileRect(n);
    return r;
}

bool TTableDrawing::overFrame(QPoint p) const
{
    for (const TCaption &c : m_captions) {
        if (c.box.contains(p))
            return true;
    }
    for (const QRect &r : m_strips) {
        if (r.contains(p))
            return true;
    }
    return false;
}

void TTableDrawing::paintFrame(QPainter &p, const QRegion &dirty) const
{
    p.setFont(m_caption);
    p.setPen(ToQColor(TableColours::Numbering));
    for (const TCaption &c : m_captions) {
        if (!dirty.intersects(c.box))
            continue;
        if (c.flags & Qt::TextWordWrap) {
            p.save();
            p.setFont(m_small);
            p.setPen(Qt::black);
            p.drawText(c.box, c.flags, c.text);
            p.restore();
        } else {
            p.drawText(c.box, c.flags, c.text);
        }
    }

    auto shape = [&p, &dirty](const QRect &r, const QColor &fill) {
        if (!dirty.intersects(r))
            return;
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    };
    shape(kLanthanideStrip, ToQColor(CategoryColour(CatLanthanides)));
    shape(kActinideStrip, ToQColor(CategoryColour(CatActinides)));
    shape(KeyTileRect(), ToQColor(TableColours::KeyTile));
}

void TTableDrawing::paintTiles(QPainter &p, const TTileBoard &board, const QRegion &dirty)
{
    // One rectangle of the dirty region at a time: under a clip that is a
    // single rectangle the raster engine fills and blits whole lines, where
    // a clip of many rectangles costs a look-up on every line. The
    // rectangles do not overlap, so each pixel is still painted once, in
    // the same order: the fills inside the outlines, then the outlines as
    // the long strips they form together, then the texts.
    auto meet = [](const QRect &a, const QRect &b) {
        return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
    };
    const bool clipped = p.hasClipping();
    const QRegion outer = p.clipRegion();
    TOpaqueFill fills(p);
    std::array<bool, ElementCount + 1> shown{};
    for (const QRect &r : dirty) {
        fills.setClip(r);
        for (int n = 1; n <= ElementCount; ++n) {
            const TTile &t = board.Tile(n);
            shown[n] = meet(r, t.rect);
            if (shown[n])
                fills.fill(t.rect.adjusted(1, 1, -1, -1), board.ShownFill(n));
        }
        for (const QRect &strip : m_outlineStrips) {
            if (meet(strip, r))
                fills.fill(strip, TableColours::Black);
        }
        // While some tiles are lit, each lit one has a second line inside
        // its outline: it stands out from the dimmed ones even where its
        // own fill is grey (a value not known).
        if (board.AnyDimmed()) {
            for (int n = 1; n <= ElementCount; ++n) {
                if (!shown[n] || !board.IsLit(n))
                    continue;
                const QRect in = board.Tile(n).rect.adjusted(1, 1, -1, -1);
                fills.fill(QRect(in.left(), in.top(), in.width(), 1), TableColours::Black);
                fills.fill(QRect(in.left(), in.bottom(), in.width(), 1), TableColours::Black);
                fills.fill(QRect(in.left(), in.top(), 1, in.height()), TableColours::Black);
                fills.fill(QRect(in.right(), in.top(), 1, in.height()), TableColours::Black);
            }
        }
        m_texts.paint(p, board, shown);
    }
    if (clipped)
        p.setClipRegion(outer);
    else
        p.setClipping(false);
}

} // namespace pt
