// SPDX-License-Identifier: GPL-3.0-or-later
// A small keyword index with its catalogues and names, for the search tests.
#pragma once

#include "model/ElementDatabase.h"
#include "model/TitleCatalogues.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

using namespace pt;

namespace SearchFixture {

/// Grouped by upper-cased initial as the format asks; mixed line ends,
/// mixed letter case, an empty line and lines that name no page.
inline QByteArray IndexBytes()
{
    return "26:elements\\26.htm\r\n"
           "acid:glossary\\acid.htm\r\n"
           "acid:document\\acid.htm\r\n"
           "bad:elements\\abc.htm\r\n"
           "big:elements\\200.htm\r\n"
           "broken:glossary-acid.htm\r\n"
           "broken\r\n"
           "broken:glossary\\..\\..\\secret.htm\r\n"
           "broken:glossary\\noext\r\n"
           "\r\n"
           "iron:elements\\26.htm\r\n"
           "iron:isotope\\26.htm\n"
           "Iron:Allotrope\\26.htm\r\n"
           "iron:glossary\\metals.htm\r"
           "iron:compound\\26.htm\r\n"
           "lone:glossary\\unknown.htm\r\n"
           "metal:glossary\\metals.htm\r\n"
           "Noble:Elements\\10.htm\r\n"
           "odd:weird\\1.htm\r\n"
           "oxide:compound\\26.htm\r\n"
           "oxide:elements\\8.htm\r\n"
           "oxide:glossary\\oxide.htm\r\n"
           "rust:elements\\26.htm\r\n"
           "zinc:elements\\30.htm"; // no line end after the last line
}

/// Writes the index below folder (which ends with a separator).
inline bool WriteIndex(const QString &folder, const QByteArray &bytes = IndexBytes())
{
    if (!QDir().mkpath(folder + QStringLiteral("data/index")))
        return false;
    QFile file(folder + QStringLiteral("data/index/idx001.idx"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline TTitleCatalogues Titles()
{
    TTitleCatalogues titles;
    titles.GlossaryTitles = {QStringLiteral("Acid/Acid"), QStringLiteral("Metals/Metals and alloys"),
                             QStringLiteral("Oxide/Oxide")};
    titles.DocumentTitles = {QStringLiteral("Acid/Acids in daily life")};
    return titles;
}

/// Names "Name<n>", with a few real ones; melting points for the property
/// search: n * 10 K, unknown (0) for 80, 300 for 3.
inline TElementDatabase Database()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n) {
        db.ElementNames[n] = QStringLiteral("Name%1").arg(n, 3, 10, QLatin1Char('0'));
        db.MeltingPoint[n] = 10 * n;
        db.AtomicWeight[n] = 2.5 * n;
        db.RadiusTable[RadiusAtomic][n] = n <= 100 ? 50 + n : 0;
    }
    db.MeltingPoint[80] = 0;
    db.MeltingPoint[3] = 300;
    db.ElementNames[8] = QStringLiteral("Oxygen");
    db.ElementNames[10] = QStringLiteral("Neon");
    db.ElementNames[26] = QStringLiteral("Iron");
    db.ElementNames[30] = QStringLiteral("Zinc");
    return db;
}

} // namespace SearchFixture
