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

int TTablePicture::width() const
{
    // As wide as the tiles and captions; only a single word of the title
    // wider than that could widen it.
    const QFontMetricsF fm(TitleFont());
    qreal widestWord = 0;
    for (const QString &word : m_title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fm.horizontalAdvance(word));
    return std::max(contentBounds().width(), qCeil(widestWord) + 2 * Margin + 2);
}

QString TTablePicture::titleText() const
{
    // On one line when it fits above the tiles. A longer one (a temperature
    // with its three scales, or a translation) goes on after its colon on a
    // second line, and between words beyond that, rather than widen the
    // picture or lose its end.
    if (QFontMetricsF(TitleFont()).horizontalAdvance(m_title) <= width() - 2 * Margin)
        return m_title;
    QString text = m_title;
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    if (colon >= 0)
        text[colon + 1] = QLatin1Char('\n');
    return text;
}

int TTablePicture::TitleBandHeight() const
{
    const QFontMetrics fm(TitleFont());
    const QRect area(0, 0, width() - 2 * Margin, 1 << 20);
    const int extra = fm.boundingRect(area, Qt::TextWordWrap, titleText()).height()
                      - fm.boundingRect(area, Qt::TextWordWrap, QStringLiteral("X")).height();
    return TitleHeight + std::max(0, extra);
}

QSizeF TTablePicture::Size() const
{
    return QSizeF(width(), contentBounds().height() + TitleBandHeight());
}

QPointF TTablePicture::FromTab(QPointF p) const
{
    const QRect bounds = contentBounds();
    return p - QPointF(bounds.left(), bounds.top() - TitleBandHeight());
}

void TTablePicture::Paint(QPainter &p)
{
    const QRect bounds = contentBounds();
    p.save();
    p.setFont(TitleFont());
    p.setPen(Qt::black);
    const int band = TitleBandHeight();
    p.drawText(QRectF(Margin, 0, width() - 2 * Margin, band + Margin), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               titleText());
    // Everything else where the tab has it.
    p.translate(-bounds.left(), band - bounds.top());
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
