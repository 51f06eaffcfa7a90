// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include "ExportFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>

namespace pt {

namespace {
// SVG sheets are measured in points, as PDF pages are: 72 to the inch.
constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;

QSizeF orientedPoints(const QPageSize &page, QPageLayout::Orientation orientation)
{
    // Whole points would miss the ISO sheets by a fraction of a millimetre.
    const QSizeF size = page.size(QPageSize::Millimeter) / kMmPerInch * kPointsPerInch;
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}
} // namespace

TPictureExport::TPictureExport(QSizeF size, PaintFn paint, QString title, QColor background)
    : m_size(size), m_paint(std::move(paint)), m_title(std::move(title)), m_background(background)
{
}

QPageLayout::Orientation TPictureExport::BestOrientation(QSizeF size)
{
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void TPictureExport::paintInto(QPainter &p, const QRectF &target) const
{
    if (m_size.isEmpty() || target.isEmpty())
        return;
    const double scale = std::min(target.width() / m_size.width(), target.height() / m_size.height());
    const QSizeF drawn = m_size * scale;
    p.save();
    p.translate(target.left() + (target.width() - drawn.width()) / 2,
                target.top() + (target.height() - drawn.height()) / 2);
    p.scale(scale, scale);
    p.setClipRect(QRectF(QPointF(0, 0), m_size));
    m_paint(p);
    p.restore();
}

QSize TPictureExport::PixelsForWidth(int width) const
{
    if (m_size.isEmpty() || width <= 0)
        return {};
    return QSize(width, std::max(1, int(std::lround(width * m_size.height() / m_size.width()))));
}

QImage TPictureExport::Render(QSize pixels) const
{
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(m_background);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintInto(p, QRectF(image.rect()));
    return image;
}

bool TPictureExport::WritePng(const QString &path, QSize pixels, QString *error) const
{
    const QImage image = Render(pixels);
    if (image.isNull()) {
        if (error)
            *error = tr("The picture of %1 x %2 pixels is too large to be made.").arg(pixels.width()).arg(pixels.height());
        return false;
    }
    return TExportFile::Write(path, [&image](QIODevice &device) { return image.save(&device, "PNG"); }, error);
}

bool TPictureExport::WriteSvg(const QString &path, const QPageSize &page, QPageLayout::Orientation orientation,
                              QString *error) const
{
    const QSizeF sheet = orientedPoints(page, orientation);
    const double margin = MarginMm / kMmPerInch * kPointsPerInch;
    return TExportFile::Write(
        path,
        [&](QIODevice &device) {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setTitle(m_title);
            // One unit of the drawing is one point; the sheet's size in
            // millimetres follows from the size and resolution, both fine
            // enough that whole numbers of them meet the sheet exactly.
            constexpr int fine = 100;
            svg.setResolution(int(kPointsPerInch) * fine);
            svg.setSize((sheet * fine).toSize());
            svg.setViewBox(QRectF(QPointF(0, 0), sheet));
            QPainter p;
            if (!p.begin(&svg))
                return false;
            p.fillRect(QRectF(QPointF(0, 0), sheet), m_background);
            paintInto(p, QRectF(QPointF(0, 0), sheet).adjusted(margin, margin, -margin, -margin));
            return p.end();
        },
        error);
}

bool TPictureExport::WriteSvg(const QString &path, QString *error) const
{
    return TExportFile::Write(
        path,
        [&](QIODevice &device) {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setTitle(m_title);
            svg.setResolution(96); // a logical pixel, as on a screen
            svg.setSize(m_size.toSize());
            svg.setViewBox(QRectF(QPointF(0, 0), m_size));
            QPainter p;
            if (!p.begin(&svg))
                return false;
            p.fillRect(QRectF(QPointF(0, 0), m_size), m_background);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            paintInto(p, QRectF(QPointF(0, 0), m_size));
            return p.end();
        },
        error);
}

bool TPictureExport::paintOnPages(QPagedPaintDevice &device) const
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The painter starts at the top left corner inside the margins.
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    paintInto(p, QRectF(QPointF(0, 0), QSizeF(area.size())));
    return p.end();
}

bool TPictureExport::WritePdf(const QString &path, const QPageSize &page, QPageLayout::Orientation orientation,
                              QString *error) const
{
    return TExportFile::Write(
        path,
        [&](QIODevice &device) {
            QPdfWriter pdf(&device);
            pdf.setTitle(m_title);
            pdf.setCreator(QCoreApplication::applicationName());
            pdf.setResolution(int(kPointsPerInch) * 4);
            pdf.setPageLayout(QPageLayout(page, orientation, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                          QPageLayout::Millimeter));
            return paintOnPages(pdf);
        },
        error);
}

bool TPictureExport::Print(QPrinter &printer) const
{
    printer.setDocName(m_title);
    return paintOnPages(printer);
}

} // namespace pt
