// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileBoard.h"
#include "TileTextPainter.h"

#include <QFont>
#include <QRegion>
#include <vector>

class QPainter;

namespace pt {

/// The periodic table as drawn, for any painter: the group and period
/// numbers, the series captions, the connector strips, the key tile's
/// frame and the 118 tiles with their labels, in the tab's coordinates.
/// The tab's surface draws it on screen; the exports draw it on paper, in
/// SVG or in a picture of any size, from the same code.
class TTableDrawing
{
public:
    TTableDrawing(const QFont &small, const QFont &symbol, const QFont &caption);

    /// The numbers, captions, strips and key tile where they meet dirty.
    void paintFrame(QPainter &p, const QRegion &dirty) const;
    /// The tiles of board where they meet dirty (a built board only).
    void paintTiles(QPainter &p, const TTileBoard &board, const QRegion &dirty);
    /// Sets the series captions in the interface language.
    void Retranslate();
    /// Whether p falls on a number, a caption, a strip or the key tile.
    bool overFrame(QPoint p) const;

    /// The smallest rectangle that holds everything drawn.
    QRect Bounds() const;

private:
    struct TCaption
    {
        QRect box;
        QString text;
        int flags;
    };
    void buildFrame();

    QFont m_small;
    QFont m_caption;
    std::vector<TCaption> m_captions;
    std::size_t m_seriesCaption = 0;
    std::vector<QRect> m_strips;
    TTileTextPainter m_texts;
    std::vector<QRect> m_outlineStrips;
};

} // namespace pt
