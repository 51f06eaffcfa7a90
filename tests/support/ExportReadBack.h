// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading exported files back as a user's other programs would: the pages
// of a PDF and their size, the texts of an SVG drawing.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QXmlStreamReader>

namespace readback {

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The size, in points, of every page of a PDF, in page order.
inline QList<QSizeF> pdfPages(const QByteArray &pdf)
{
    QList<QSizeF> pages;
    static const QRegularExpression page(
        QStringLiteral(R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf);
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return pages;
}

/// Every text an SVG drawing holds, in document order.
inline QStringList svgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    return xml.hasError() ? QStringList{QStringLiteral("<broken SVG>")} : texts;
}

/// The width and height an SVG drawing declares ("297mm" and so on).
inline QStringList svgSize(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg"))
            return {xml.attributes().value(QLatin1String("width")).toString(),
                    xml.attributes().value(QLatin1String("height")).toString()};
    }
    return {};
}

} // namespace readback
