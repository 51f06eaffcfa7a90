// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaGallery.h"

#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

#include <QCoreApplication>

namespace pt {

namespace {

struct Credit
{
    const char *prefix;
    const char *line;
};

// Tested in this order; the first prefix that begins the name wins.
constexpr Credit kCredits[] = {
    {"orv_", QT_TRANSLATE_NOOP("MediaGallery", "Image copyright Orvane Inc.")},
    {"kst_", QT_TRANSLATE_NOOP("MediaGallery", "Image copyright Kesterby")},
    {"tlm_", QT_TRANSLATE_NOOP("MediaGallery", "Image copyright Talmoor")},
    {"brd_", QT_TRANSLATE_NOOP("MediaGallery", "Image copyright Brindal")},
    {"ash_", QT_TRANSLATE_NOOP("MediaGallery", "Image copyright Ashcombe")},
};

} // namespace

namespace MediaGallery {

QString CreditLine(const QString &fileName)
{
    for (const Credit &credit : kCredits)
        if (fileName.startsWith(QLatin1String(credit.prefix), Qt::CaseSensitive))
            return QCoreApplication::translate("MediaGallery", credit.line);
    return {};
}

QString ImageCountCaption(int count)
{
    // Two messages keep the English texts as they are; each language gives
    // its plural forms for the numbers it meets.
    if (count == 1)
        return QCoreApplication::translate("MediaGallery", "%n image available.", nullptr, count);
    return QCoreApplication::translate("MediaGallery", "%n images available.", nullptr, count);
}

QStringList ImageTitleList(const TImageCatalogue &catalogue, int element)
{
    if (element < 1 || element > ImageElementCount)
        return {};
    const QStringList &names = catalogue.ImageFileNames[element];
    const QStringList &titles = catalogue.ImageTitles[element];
    if (titles.size() < names.size())
        throw RunError(QCoreApplication::translate("RunError", "List index out of bounds (%1)").arg(titles.size()));
    return titles.mid(0, names.size());
}

QString ImagePath(const QString &dataFolder, const QString &fileName)
{
    return DataPath(dataFolder, QStringLiteral("media\\i\\") + fileName + QStringLiteral(".jpg"));
}

QString ElementPage(int element)
{
    return DataFiles::ElementPage(element);
}

QString PictureDataCredit()
{
    return QCoreApplication::translate("MediaGallery",
                                       "Pictures of the media gallery drawn by this program's build from the Blue "
                                       "Obelisk Data Repository (element, isotope and spectral line data, as packaged "
                                       "in kalzium-data) and the libelemental element data (lattice types).");
}

} // namespace MediaGallery

} // namespace pt
