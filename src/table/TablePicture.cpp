// SPDX-License-Identifier: GPL-3.0-or-later
#include "TablePicture.h"

#include "TTableSurface.h"
#include "export/PictureExport.h"
#include "widgets/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace pt {

TTablePicture::TTablePicture(TTileBoard board, const QString &title)
    : m_board(std::move(board)), m_title(title),
      m_drawing(TTableSurface::SmallFont(), TTableSurface::SymbolFont(), TTableSurface::CaptionFont())
{
}

QFont TTablePicture::TitleFont() { return pt::UiFont(19, true); }

QRect TTablePicture::contentBounds() const
{
    QRect r = m_drawing.Bounds();
    for (const TText &t : m_texts)
        r |= t.box;
    for (const TSwatch &s : m_swatches)
        r |= s.box;
    for (const TScale &scale : m_scales)
        r |= scale.box;
    return r.adjusted(-Margin, -Margin, Margin, Margin);
}

int TTablePicture::titleWidth() const
{
    // A long title (a temperature with its three scales, or a translation)
    // widens the picture rather than lose its end.
    return qCeil(QFontMetricsF(TitleFont()).horizontalAdvance(m_title)) + 2 * Margin + 2;
}

QSizeF TTablePicture::Size() const
{
    const QRect r = contentBounds();
    return QSizeF(std::max(r.width(), titleWidth()), r.height() + TitleHeight);
}

QPointF TTablePicture::FromTab(QPointF p) const
{
    const QRect bounds = contentBounds();
    return p - QPointF(bounds.left(), bounds.top() - TitleHeight);
}

void TTablePicture::Paint(QPainter &p)
{
    const QRect bounds = contentBounds();
    p.save();
    p.setFont(TitleFont());
    p.setPen(Qt::black);
    p.drawText(QRectF(Margin, 0, Size().width() - 2 * Margin, TitleHeight + Margin),
               Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, m_title);
    // Everything else where the tab has it.
    p.translate(-bounds.left(), TitleHeight - bounds.top());
    const QRegion all(bounds);
    m_drawing.paintFrame(p, all);
    for (const TSwatch &s : m_swatches) {
        p.fillRect(s.box, Qt::black);
        p.fillRect(s.box.adjusted(1, 1, -1, -1), s.colour);
    }
    for (const TScale &scale : m_scales) {
        // A gradient rather than a picture of one, so it stays smooth on
        // any sheet.
        QLinearGradient ramp(scale.box.left(), 0, scale.box.right() + 1, 0);
        const qsizetype last = std::max<qsizetype>(1, scale.colours.size() - 1);
        for (qsizetype i = 0; i < scale.colours.size(); ++i)
            ramp.setColorAt(double(i) / double(last), scale.colours[i]);
        p.fillRect(scale.box, ramp);
    }
    for (const TText &t : m_texts) {
        p.setFont(t.font);
        p.setPen(t.colour);
        p.drawText(t.box, t.flags | Qt::TextDontClip, t.text);
    }
    if (m_board.IsBuilt())
        m_drawing.paintTiles(p, m_board, all);
    p.restore();
}

TPictureExport TTablePicture::Export(std::shared_ptr<TTablePicture> picture)
{
    const QSizeF size = picture->Size();
    const QString title = picture->Title();
    return TPictureExport(size, [picture](QPainter &p) { picture->Paint(p); }, title);
}

} // namespace pt
