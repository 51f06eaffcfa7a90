// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace pt {

/// A picture drawn in its own logical pixels (a view draws itself the way
/// it does on screen) and handed out as a PNG of any pixel size, as SVG or
/// PDF on a sheet of paper (text stays text, lines stay lines), or to a
/// printer. The picture is scaled to fill the target, keeping its shape,
/// centred, inside a margin on paper.
class TPictureExport
{
    Q_DECLARE_TR_FUNCTIONS(TPictureExport)
public:
    using PaintFn = std::function<void(QPainter &p)>;

    /// size: the picture's extent in logical pixels; paint draws it from
    /// (0, 0); title names the document in PDF and SVG files.
    TPictureExport(QSizeF size, PaintFn paint, QString title = {}, QColor background = Qt::white);

    QSizeF Size() const { return m_size; }

    /// The picture at pixels (its shape kept, centred, the rest filled).
    QImage Render(QSize pixels) const;
    /// pixels wide and as high as the picture's shape asks.
    QSize PixelsForWidth(int width) const;

    bool WritePng(const QString &path, QSize pixels, QString *error) const;
    bool WriteSvg(const QString &path, const QPageSize &page, QPageLayout::Orientation orientation,
                  QString *error) const;
    /// SVG at the picture's own size, one unit a logical pixel.
    bool WriteSvg(const QString &path, QString *error) const;
    bool WritePdf(const QString &path, const QPageSize &page, QPageLayout::Orientation orientation,
                  QString *error) const;
    /// Draws the picture on one page of printer (already set up).
    bool Print(QPrinter &printer) const;

    /// The margin on every edge of a sheet, in millimetres.
    static constexpr double MarginMm = 10;
    /// The orientation that fits a picture of size best.
    static QPageLayout::Orientation BestOrientation(QSizeF size);

private:
    /// Paints the picture scaled to fit target (device coordinates).
    void paintInto(QPainter &p, const QRectF &target) const;
    bool paintOnPages(QPagedPaintDevice &device) const;

    QSizeF m_size;
    PaintFn m_paint;
    QString m_title;
    QColor m_background;
};

} // namespace pt
