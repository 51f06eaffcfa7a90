// SPDX-License-Identifier: GPL-3.0-or-later
// The media tab's handlers: element chosen, picture chosen, "show".
#include "TMediaTab.h"

#include "media/JpegDecoder.h"
#include "media/MediaGallery.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>

namespace pt {

namespace {

QImage toImage(const TDecodedImage &decoded)
{
    const QImage::Format format = decoded.Channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    const QImage view(reinterpret_cast<const uchar *>(decoded.Pixels.constData()), decoded.Width, decoded.Height,
                      qsizetype(decoded.Width) * decoded.Channels, format);
    return view.copy(); // the pixels outlive the decoder's buffer
}

// The picture at path, ready to show; throws when it cannot be read.
QPixmap loadPicture(const QString &path)
{
    return QPixmap::fromImage(toImage(LoadJpegFile(path)));
}

// Entry k of list, or the list-index error when the catalogue is short.
const QString &entry(const QStringList &list, int k)
{
    if (k < 0 || k >= list.size())
        throw RunError(QCoreApplication::translate("RunError", "List index out of bounds (%1)").arg(k));
    return list[k];
}

} // namespace

void TMediaTab::cmMIBEChange()
{
    const int element = cmMIBE->currentIndex() + 1;
    const QStringList titles = MediaGallery::ImageTitleList(m_titles.Images, element);
    {
        // Refilled quietly; the first picture is shown once, below.
        const QSignalBlocker quiet(cmMAI);
        cmMAI->clear();
        cmMAI->addItems(titles);
        if (!titles.isEmpty())
            cmMAI->setCurrentRow(0);
    }
    if (!titles.isEmpty())
        cmMAIChange();
    lMAIC->setText(MediaGallery::ImageCountCaption(int(titles.size())));
}

void TMediaTab::cmMAIChange()
{
    const int element = cmMIBE->currentIndex() + 1;
    const int k = cmMAI->currentRow();
    if (element < 1 || element > ImageElementCount || k < 0)
        return;
    const QString &name = entry(m_titles.Images.ImageFileNames[element], k);
    const QString path = MediaGallery::ImagePath(DataFolder(), name);
    const QPixmap picture = loadPicture(path); // a bad picture is reported now, whether shown or not
    m_picturePath = path;
    if (isVisible()) {
        iMedia->setPixmap(picture);
        m_pictureReleased = false;
    } else {
        // Chosen while the tab is out of sight (the first element at
        // start-up, a language change): read again when the tab shows.
        iMedia->clear();
        m_pictureReleased = true;
    }
    lMText->setText(entry(m_titles.Images.ImageTexts[element], k));
    lCopyright->setText(MediaGallery::CreditLine(name));
}

void TMediaTab::hideEvent(QHideEvent *event)
{
    // A decoded picture takes about a megabyte and is read again in about
    // one millisecond, so a tab that is not on the screen lets it go.
    if (!iMedia->pixmap().isNull()) {
        iMedia->clear();
        m_pictureReleased = true;
    }
    TViewTab::hideEvent(event);
}

void TMediaTab::showEvent(QShowEvent *event)
{
    TViewTab::showEvent(event);
    if (!m_pictureReleased)
        return;
    m_pictureReleased = false;
    // It was shown before; should it have gone bad since, the picture
    // stays empty rather than reporting again what nobody just chose.
    try {
        iMedia->setPixmap(loadPicture(m_picturePath));
    } catch (const std::exception &) {
        m_picturePath.clear();
    }
}

void TMediaTab::SpeedButton6Click()
{
    if (cmMIBE->currentIndex() >= 0)
        emit openPage(MediaGallery::ElementPage(cmMIBE->currentIndex() + 1));
}

} // namespace pt
