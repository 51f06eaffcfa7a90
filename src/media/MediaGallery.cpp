// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaGallery.h"

#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

namespace pt {

namespace {

struct Credit
{
    const char *prefix;
    const char *line;
};

// Tested in this order; the first prefix that begins the name wins.
constexpr Credit kCredits[] = {
    {"orv_", "Image copyright Orvane Inc."}, {"kst_", "Image copyright Kesterby"},
    {"tlm_", "Image copyright Talmoor"},     {"brd_", "Image copyright Brindal"},
    {"ash_", "Image copyright Ashcombe"},
};

} // namespace

namespace MediaGallery {

QString CreditLine(const QString &fileName)
{
    for (const Credit &credit : kCredits)
        if (fileName.startsWith(QLatin1String(credit.prefix), Qt::CaseSensitive))
            return QString::fromLatin1(credit.line);
    return {};
}

QString ImageCountCaption(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" image available.") : QStringLiteral(" images available."));
}

QStringList ImageTitleList(const TImageCatalogue &catalogue, int element)
{
    if (element < 1 || element > ImageElementCount)
        return {};
    const QStringList &names = catalogue.ImageFileNames[element];
    const QStringList &titles = catalogue.ImageTitles[element];
    if (titles.size() < names.size())
        throw RunError(QStringLiteral("List index out of bounds (%1)").arg(titles.size()));
    return titles.mid(0, names.size());
}

QString ImagePath(const QString &dataFolder, const QString &fileName)
{
    return DataPath(dataFolder, QStringLiteral("media\\i\\") + fileName + QStringLiteral(".jpg"));
}

QString ElementPage(int element)
{
    return QStringLiteral("data\\elements\\") + QString::number(element) + QStringLiteral(".htm");
}

QString PictureDataCredit()
{
    return QStringLiteral("Pictures of the media gallery drawn by this program's build from the Blue Obelisk Data "
                          "Repository (element, isotope and spectral line data, as packaged in kalzium-data) and "
                          "the libelemental element data (lattice types).");
}

} // namespace MediaGallery

} // namespace pt
