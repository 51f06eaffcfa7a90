// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the media gallery from the committed fact tables and
// writes them with their catalogue:
//   ptpictures <facts folder> <data folder root>
// gives <root>/media/i/<name>.jpg and <root>/data/language/imagetext.txt.
#include "JpegWriter.h"
#include "Picture.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kLastElement = 96; // the gallery offers hydrogen to curium
constexpr int kQuality = 82;

// The catalogue is one line of 8-bit text in which '/', ':', '*' and '@'
// separate the fields, so no field may hold them.
void checkField(const QString &field, const QString &picture)
{
    for (QChar c : field)
        if (c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('@') ||
            c.unicode() < 0x20 || c.unicode() > 0x7E)
            throw std::runtime_error(picture.toStdString() + ": the catalogue text holds '" +
                                     QString(c).toStdString() + "'");
}

// The gallery shows the text in a 377 x 129 label in a 16-pixel font.
void checkTextFits(const Picture &pic)
{
    const QRect room(0, 0, 377, 129);
    const QRect needed = QFontMetrics(picture::Font(16)).boundingRect(QRect(0, 0, room.width(), 10000),
                                                                       Qt::TextWordWrap, pic.text);
    if (needed.height() > room.height() || needed.width() > room.width())
        throw std::runtime_error(pic.name.toStdString() + ": the text needs " + std::to_string(needed.height()) +
                                 " pixels of height: " + pic.text.toStdString());
}

std::vector<Picture> picturesOf(const FactTables &facts, const ElementFacts &element)
{
    std::vector<Picture> pictures;
    auto add = [&pictures](std::optional<Picture> pic) {
        if (pic)
            pictures.push_back(std::move(*pic));
    };
    const auto spectrum = facts.spectra.find(element.z);
    if (spectrum != facts.spectra.end())
        add(SpectrumPicture(element, spectrum->second));
    add(CellPicture(element));
    add(OrbitalPicture(element));
    const auto isotopes = facts.isotopes.find(element.z);
    if (isotopes != facts.isotopes.end())
        add(IsotopePicture(element, isotopes->second));
    return pictures;
}

void run(const QString &factsFolder, const QString &root)
{
    const FactTables facts = FactTables::Read(factsFolder);
    QDir folder(root + QStringLiteral("/media/i"));
    if (!folder.mkpath(QStringLiteral(".")) || !QDir(root).mkpath(QStringLiteral("data/language")))
        throw std::runtime_error("cannot make the folders below " + root.toStdString());
    for (const QString &stale : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        folder.remove(stale);

    QByteArray catalogue;
    int count = 0;
    for (int z = 1; z <= kLastElement; ++z) {
        const auto element = facts.elements.find(z);
        if (element == facts.elements.end())
            throw std::runtime_error("no facts for element " + std::to_string(z));
        const std::vector<Picture> pictures = picturesOf(facts, element->second);
        if (pictures.empty())
            throw std::runtime_error("no picture for element " + std::to_string(z));
        catalogue += QByteArray::number(z) + '/';
        for (const Picture &pic : pictures) {
            for (const QString &field : {pic.name, pic.title, pic.text})
                checkField(field, pic.name);
            checkTextFits(pic);
            WriteJpeg(pic.image, folder.filePath(pic.name + QStringLiteral(".jpg")), kQuality);
            catalogue += pic.name.toLatin1() + ':' + pic.title.toLatin1() + '*' + pic.text.toLatin1() + '@';
            ++count;
        }
    }
    QFile file(root + QStringLiteral("/data/language/imagetext.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(catalogue + "\r\n") != catalogue.size() + 2)
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    std::printf("ptpictures: %d pictures of %d elements\n", count, kLastElement);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts for QPainter's text
    if (argc != 3) {
        std::fprintf(stderr, "usage: ptpictures <facts folder> <data folder root>\n");
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "ptpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
