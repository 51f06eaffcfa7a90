// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TableDrawing.h"
#include "TileBoard.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace pt {

class TPictureExport;

/// The table as it stands, taken out of the program: a title line above
/// the tiles, numbers and captions exactly as the tab draws them, with the
/// key tile's captions and the legend or colour scale the tab shows. It
/// holds its own copy of the tiles, so the tab may change meanwhile.
class TTablePicture
{
    Q_DECLARE_TR_FUNCTIONS(TTablePicture)
public:
    /// A text at its place on the tab.
    struct TText
    {
        QRect box;
        QString text;
        QFont font;
        QColor colour;
        int flags = Qt::AlignLeft | Qt::AlignTop;
    };

    TTablePicture(TTileBoard board, const QString &title);

    void AddText(const TText &text) { m_texts.push_back(text); }
    /// A filled box with a one-pixel black outline.
    void AddSwatch(const QRect &box, const QColor &colour) { m_swatches.push_back({box, colour}); }
    /// A colour scale running left to right through colours.
    void AddScale(const QRect &box, const QList<QColor> &colours) { m_scales.push_back({box, colours}); }

    const QString &Title() const { return m_title; }
    /// The tiles as the picture shows them.
    const TTileBoard &Board() const { return m_board; }
    /// Extent in the tab's pixels, title line included.
    QSizeF Size() const;
    /// Where a point of the tab lies in the picture.
    QPointF FromTab(QPointF p) const;
    /// The height of the title band: TitleHeight for one line, more for two.
    int TitleBandHeight() const;
    /// Draws the picture from (0, 0).
    void Paint(QPainter &p);

    /// An exporter of picture (which it keeps alive).
    static TPictureExport Export(std::shared_ptr<TTablePicture> picture);

    /// The title's font, and the height of its band when it takes one line.
    static QFont TitleFont();
    static constexpr int TitleHeight = 32;
    static constexpr int Margin = 8;

private:
    struct TSwatch
    {
        QRect box;
        QColor colour;
    };
    struct TScale
    {
        QRect box;
        QList<QColor> colours;
    };
    /// The part of the tab's area the picture covers.
    QRect contentBounds() const;
    /// The picture's width, in the tab's pixels.
    int width() const;
    /// The title as drawn, with a line break where it needs two lines.
    QString titleText() const;


    TTileBoard m_board;
    QString m_title;
    TTableDrawing m_drawing;
    std::vector<TText> m_texts;
    std::vector<TSwatch> m_swatches;
    std::vector<TScale> m_scales;
};

} // namespace pt
