// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of data file is read only when it is a regular file of a
// sensible size: a FIFO must not block, a device must not be read forever,
// and a runaway file is refused with a clear message naming it.
#include "model/ElementDataLoader.h"
#include "model/RunError.h"
#include "model/TextFile.h"
#include "model/TitleCatalogues.h"
#include "pages/PageFiles.h"
#include "settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pt;

namespace {

enum class Kind { ElementTable, Catalogue, History, Settings, Page };
enum class Fault { Missing, Fifo, DevZero, OverLimit };

struct Loader
{
    const char *file;
    qint64 limit;
};

Loader loaderOf(Kind kind)
{
    switch (kind) {
    case Kind::ElementTable:
        return {"data/system/elementdata.data", FileLimit::ElementTable};
    case Kind::Catalogue:
        return {"data/language/glossarytext.txt", FileLimit::SmallText};
    case Kind::History:
        return {"data/system/searchhistory.dat", FileLimit::SmallText};
    case Kind::Settings:
        return {"zorv.ini", FileLimit::SmallText};
    case Kind::Page:
        return {"data/elements/26.htm", FileLimit::Page};
    }
    return {};
}

// Runs the loader of kind on folder; throws what it throws.
void load(Kind kind, const QString &folder)
{
    switch (kind) {
    case Kind::ElementTable: {
        TElementDatabase db;
        LoadElementData(db, folder);
        break;
    }
    case Kind::Catalogue: {
        TTitleCatalogues titles;
        LoadFullTitles(folder, titles);
        break;
    }
    case Kind::History:
        ReadSearchHistory(folder, folder + QStringLiteral("no-user-folder/"));
        break;
    case Kind::Settings: {
        // Settings never fail: a bad file leaves every value as it was.
        const TUserSettings s = ReadUserSettings(folder + QStringLiteral("zorv.ini"), {5, 10, 20, 1100});
        if (s.Language != 0 || s.Top != 10 || s.Left != 20 || s.Width != 1100)
            throw RunError(QStringLiteral("settings changed"));
        break;
    }
    case Kind::Page:
        PageFiles::Read(folder + QLatin1String(loaderOf(kind).file), folder, FileLimit::Page);
        break;
    }
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT
private slots:
    void refusedFiles_data();
    void refusedFiles();
    void readsUpToTheLimit();
};

void TestDataFiles::refusedFiles_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message"); // empty: no error expected

    const struct
    {
        const char *name;
        Kind kind;
        const char *overLimit;
    } kinds[] = {
        {"element table", Kind::ElementTable, "File is larger than 4 MiB"},
        {"catalogue", Kind::Catalogue, "File is larger than 1 MiB"},
        {"history", Kind::History, "File is larger than 1 MiB"},
        {"settings", Kind::Settings, ""},
        {"page", Kind::Page, "File is larger than 8 MiB"},
    };
    for (const auto &k : kinds) {
        const bool quiet = k.kind == Kind::Settings;
        const QString notRegular = quiet ? QString() : QStringLiteral("Not a regular file");
        QTest::addRow("%s: FIFO", k.name) << k.kind << Fault::Fifo << notRegular;
        // A page view refuses the link before the file kind matters: it leads out of the data folder.
        const QString zero = k.kind == Kind::Page ? QStringLiteral("Access denied") : notRegular;
        QTest::addRow("%s: link to /dev/zero", k.name) << k.kind << Fault::DevZero << zero;
        QTest::addRow("%s: over the limit", k.name) << k.kind << Fault::OverLimit << QString::fromLatin1(k.overLimit);
    }
    QTest::newRow("element table: missing") << Kind::ElementTable << Fault::Missing << "File not found";
}

void TestDataFiles::refusedFiles()
{
    QFETCH(Kind, kind);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const Loader loader = loaderOf(kind);
    const QString path = folder + QLatin1String(loader.file);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    switch (fault) {
    case Fault::Missing:
        break;
    case Fault::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Fault::DevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Fault::OverLimit: {
        QFile big(path); // sparse: takes no room on the disk
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(loader.limit + 1));
        break;
    }
    }
    try {
        load(kind, folder);
        QVERIFY2(message.isEmpty(), "no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), message);
        QCOMPARE(e.detail(), path); // the box names the file
    }
}

void TestDataFiles::readsUpToTheLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exact.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(100));
    file.close();
    QCOMPARE(TextFile::ReadAll(path, 100).size(), 100);
    QVERIFY_THROWS_EXCEPTION(IoError, TextFile::ReadAll(path, 99));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
