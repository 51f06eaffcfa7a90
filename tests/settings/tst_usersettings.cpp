// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RunError.h"
#include "search/QueryHistory.h"
#include "settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace pt;

class TestUserSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWithoutFile();
    void roundTrip();
    void notANumberKeepsDefault();
    void historyRoundTrip();
    void historyKeepsEveryLetter_data();
    void historyKeepsEveryLetter();
    void historyMissingIsEmpty();
    void historyUnwritableThrows();
    void historyPlace_data();
    void historyPlace();
    void mergeRule_data();
    void mergeRule();
    void twoCopiesKeepEachOthersQueries();
    void unwritableSettingsAreReported_data();
    void unwritableSettingsAreReported();
    void savedPosition_data();
    void savedPosition();
    void visiblePosition_data();
    void visiblePosition();
};

namespace {
// A place no one can write to, not even the superuser: below a file.
QString blockedFolder(const QTemporaryDir &dir)
{
    QFile file(dir.filePath(QStringLiteral("a-file")));
    if (file.open(QIODevice::WriteOnly))
        file.close();
    return file.fileName() + QStringLiteral("/below/");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestUserSettings::defaultsWithoutFile()
{
    QTemporaryDir dir;
    const TUserSettings s = ReadUserSettings(dir.filePath(QStringLiteral("zorv.ini")), {5, 10, 20, 1100});
    QCOMPARE(s.Language, 0);
    QCOMPARE(s.Top, 10);
    QCOMPARE(s.Left, 20);
    QCOMPARE(s.Width, 1100);
}

void TestUserSettings::roundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/zorv.ini"));
    WriteUserSettings(path, {3, 40, 50, 1200});
    const TUserSettings s = ReadUserSettings(path, {});
    QCOMPARE(s.Language, 3);
    QCOMPARE(s.Top, 40);
    QCOMPARE(s.Left, 50);
    QCOMPARE(s.Width, 1200);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Main]\r\nLanguage=3\r\nTop=40\r\nLeft=50\r\nWidth=1200\r\n"));
}

void TestUserSettings::notANumberKeepsDefault()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorv.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Main]\nLanguage=abc\nWidth=800\n");
    f.close();
    const TUserSettings s = ReadUserSettings(path, {7, 1, 2, 1022});
    QCOMPARE(s.Language, 0);
    QCOMPARE(s.Width, 800);
}

void TestUserSettings::historyRoundTrip()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QDir(dir.path()).mkpath(QStringLiteral("data/system"));
    const QStringList entries{QStringLiteral("iron"), QString(), QStringLiteral("Wöhler urea")};
    WriteSearchHistory(folder, entries);
    QFile f(dir.filePath(QStringLiteral("data/system/searchhistory.dat")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("iron\r\n\r\nW\xc3\xb6hler urea\r\n"));
    QCOMPARE(ReadSearchHistory(folder), entries);
}

void TestUserSettings::historyKeepsEveryLetter_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    // Czech letters outside any one Western code page, and an older
    // version's 8-bit file, which must still load.
    QTest::newRow("UTF-8") << QByteArray("kyselina dusi\xc4\x8dn\xc3\xa1\r\n\xc5\x99\xc4\x9b\xc5\xaf\xc5\xbe\r\n")
                           << QStringList{QString::fromUtf8("kyselina dusičná"), QString::fromUtf8("řěůž")};
    QTest::newRow("old Windows-1252") << QByteArray("W\xf6hler\r\nfer \xe0 repasser\r\n")
                                      << QStringList{QString::fromUtf8("Wöhler"), QString::fromUtf8("fer à repasser")};
    QTest::newRow("plain ASCII, no last line end") << QByteArray("iron\r\ngold")
                                                   << QStringList{QStringLiteral("iron"), QStringLiteral("gold")};
}

void TestUserSettings::historyKeepsEveryLetter()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/system")));
    const QString path = dir.filePath(QStringLiteral("data/system/searchhistory.dat"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QCOMPARE(ReadSearchHistory(folder), entries);
    // Saved and read again (a restart), every letter survives.
    WriteSearchHistory(folder, entries);
    QCOMPARE(ReadSearchHistory(folder), entries);
    QCOMPARE(contents(path), (entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void TestUserSettings::historyMissingIsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(ReadSearchHistory(dir.path() + QLatin1Char('/')).isEmpty());
}

void TestUserSettings::historyUnwritableThrows()
{
    QTemporaryDir dir; // no data/system folder below it
    const QString folder = dir.path() + QLatin1Char('/');
    const QString nowhere = blockedFolder(dir);
    try {
        WriteSearchHistory(folder, {QStringLiteral("x")}, nowhere);
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("Path not found"));
    }
    // A folder where the file should be cannot be written, nor read.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/system/searchhistory.dat")));
    try {
        WriteSearchHistory(folder, {QStringLiteral("x")}, nowhere);
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("Access denied"));
    }
    QVERIFY_THROWS_EXCEPTION(IoError, ReadSearchHistory(folder, nowhere));
}

void TestUserSettings::historyPlace_data()
{
    QTest::addColumn<QString>("dataFolder"); // "ok", "read-only" (mode 0555) or "blocked"
    QTest::addColumn<bool>("userFolderWritable");
    QTest::addColumn<QString>("writtenTo"); // "data", "user" or the error
    QTest::newRow("writable data folder") << "ok" << true << "data";
    QTest::newRow("read-only data folder") << "read-only" << true << "user";
    QTest::newRow("data folder that cannot hold the file") << "blocked" << true << "user";
    QTest::newRow("neither writable") << "blocked" << false << "Path not found";
}

void TestUserSettings::historyPlace()
{
    QFETCH(QString, dataFolder);
    QFETCH(bool, userFolderWritable);
    QFETCH(QString, writtenTo);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("pt")) + QLatin1Char('/');
    const QString user =
        userFolderWritable ? dir.filePath(QStringLiteral("share/quenlor-periodic-table/")) : blockedFolder(dir);
    const QString dataFile = data + QStringLiteral("data/system/searchhistory.dat");
    const QString userFile = user + QStringLiteral("searchhistory.dat");
    QVERIFY(QDir().mkpath(data + QStringLiteral("data")));
    if (dataFolder == QLatin1String("blocked")) {
        QFile block(data + QStringLiteral("data/system")); // a file where the folder should be
        QVERIFY(block.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(data + QStringLiteral("data/system")));
        QFile old(dataFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older\r\n");
    }
    if (dataFolder == QLatin1String("read-only")) {
        if (::geteuid() == 0)
            QSKIP("the superuser writes to read-only folders");
        QVERIFY(QFile::setPermissions(data + QStringLiteral("data/system"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QStringList entries{QStringLiteral("iron"), QStringLiteral("noble gas")};
    try {
        WriteSearchHistory(data, entries, user);
        QVERIFY(writtenTo == QLatin1String("data") || writtenTo == QLatin1String("user"));
    } catch (const IoError &e) {
        QCOMPARE(e.message(), writtenTo);
        QCOMPARE(e.detail(), dataFile);
        return;
    }
    const QString written = writtenTo == QLatin1String("data") ? dataFile : userFile;
    QCOMPARE(contents(written), QByteArray("iron\r\nnoble gas\r\n"));
    QCOMPARE(ReadSearchHistory(data, user), entries); // the next start finds them
    if (writtenTo == QLatin1String("user")) {
        QVERIFY(!QFileInfo(dataFile).isFile() || contents(dataFile) == "older\r\n");
        // Once the data folder can be written again, it takes the history
        // back, and the user copy no longer hides it.
        QFile::setPermissions(data + QStringLiteral("data/system"), QFile::permissions(data) | QFileDevice::WriteOwner);
        if (dataFolder == QLatin1String("blocked")) {
            QVERIFY(QFile::remove(data + QStringLiteral("data/system")));
            QVERIFY(QDir().mkpath(data + QStringLiteral("data/system")));
        }
        WriteSearchHistory(data, {QStringLiteral("copper")}, user);
        QVERIFY(!QFile::exists(userFile));
        QCOMPARE(ReadSearchHistory(data, user), QStringList{QStringLiteral("copper")});
    } else {
        QVERIFY(!QFile::exists(userFile));
    }
}

namespace {
QStringList queries(const char *prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QString::fromLatin1(prefix) + QString::number(i));
    return list;
}
} // namespace

void TestUserSettings::mergeRule_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("merged");
    const QStringList ab{"a", "b"};
    QTest::newRow("one copy") << ab << ab << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("other copy added one") << QStringList{"a", "b", "x"} << ab << QStringList{"a", "b", "c", "d"}
                                          << QStringList{"a", "b", "x", "c", "d"};
    QTest::newRow("both searched the same") << QStringList{"a", "b", "Iron"} << ab << QStringList{"a", "b", "iron"}
                                            << QStringList{"a", "b", "Iron"};
    QTest::newRow("nothing new here") << QStringList{"a", "b", "x"} << ab << ab << QStringList{"a", "b", "x"};
    QTest::newRow("at the limit") << queries("q", 2, 20) + QStringList{"x"} << queries("q", 1, 20)
                                  << queries("q", 2, 20) + QStringList{"y"}
                                  << queries("q", 3, 20) + QStringList{"x", "y"};
    QTest::newRow("long file not shortened") << queries("q", 1, 25) << queries("q", 1, 25)
                                             << queries("q", 1, 25) + QStringList{"c"}
                                             << queries("q", 1, 25) + QStringList{"c"};
    QTest::newRow("file emptied meanwhile") << QStringList{} << QStringList{"a"} << QStringList{"a", "b"}
                                            << QStringList{"b"};
}

void TestUserSettings::mergeRule()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, current);
    QTEST(MergeQueryHistory(onDisk, loaded, current), "merged");
}

// Two copies open at once, each with its own queries: whichever closes
// last, the history keeps both copies' queries.
void TestUserSettings::twoCopiesKeepEachOthersQueries()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString user = dir.filePath(QStringLiteral("user/"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/system")));
    WriteSearchHistory(folder, {QStringLiteral("iron")}, user);

    const QStringList first = ReadSearchHistory(folder, user);
    const QStringList second = ReadSearchHistory(folder, user);
    SaveSearchHistory(folder, second, second + QStringList{QStringLiteral("neon")}, user);
    SaveSearchHistory(folder, first, first + QStringList{QStringLiteral("gold"), QStringLiteral("tin")}, user);
    QCOMPARE(ReadSearchHistory(folder, user), (QStringList{"iron", "neon", "gold", "tin"}));

    // Unreadable now (a folder stands where the file was): the run's own
    // list is what there is; it cannot be written there either.
    QVERIFY(QFile::remove(folder + QStringLiteral("data/system/searchhistory.dat")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("data/system/searchhistory.dat")));
    SaveSearchHistory(folder, first, {QStringLiteral("lead")}, user);
    QCOMPARE(ReadSearchHistory(folder + QStringLiteral("elsewhere/"), user), QStringList{QStringLiteral("lead")});
}

void TestUserSettings::unwritableSettingsAreReported_data()
{
    QTest::addColumn<QString>("place"); // "blocked folder" or "read-only file"
    QTest::newRow("folder that cannot be made") << "blocked folder";
    QTest::newRow("read-only file") << "read-only file";
}

void TestUserSettings::unwritableSettingsAreReported()
{
    QFETCH(QString, place);
    QTemporaryDir dir;
    QString path = blockedFolder(dir) + QStringLiteral("zorv.ini");
    if (place == QLatin1String("read-only file")) {
        if (::geteuid() == 0)
            QSKIP("the superuser writes to read-only files");
        path = dir.filePath(QStringLiteral("zorv.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Main]\r\nLanguage=2\r\n");
        f.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QVERIFY(!WriteUserSettings(path, {3, 40, 50, 1200}));
    try {
        SaveUserSettings(path, {3, 40, 50, 1200});
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("Disk write error"));
        QCOMPARE(e.detail(), path);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (place == QLatin1String("read-only file"))
        QCOMPARE(contents(path), QByteArray("[Main]\r\nLanguage=2\r\n"));
    // Writable again: written without a word.
    const QString ok = dir.filePath(QStringLiteral("ok/zorv.ini"));
    SaveUserSettings(ok, {3, 40, 50, 1200});
    QCOMPARE(ReadUserSettings(ok, {}).Width, 1200);
}

void TestUserSettings::savedPosition_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("saved");
    QTest::newRow("both") << QByteArray("[Main]\r\nTop=-20\r\nLeft=1900\r\n") << true;
    QTest::newRow("only width") << QByteArray("[Main]\r\nWidth=1100\r\n") << false;
    QTest::newRow("top only") << QByteArray("[Main]\r\nTop=20\r\n") << false;
    QTest::newRow("not a number") << QByteArray("[Main]\r\nTop=20\r\nLeft=abc\r\n") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void TestUserSettings::savedPosition()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorv.ini"));
    if (!file.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QTEST(HasSavedPosition(path), "saved");
}

void TestUserSettings::visiblePosition_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");
    const QRect left(0, 0, 1920, 1050);
    const QRect right(1920, 0, 1280, 994);
    const QList<QRect> two{left, right};
    QTest::newRow("inside") << QRect(235, 132, 1022, 719) << two << QPoint(235, 132);
    QTest::newRow("on the second screen") << QRect(2000, 100, 1022, 719) << two << QPoint(2000, 100);
    // Whole on the screen its title bar is on: no control out of reach.
    QTest::newRow("across both: onto the first") << QRect(1500, 100, 1022, 719) << two << QPoint(898, 100);
    QTest::newRow("partly off the bottom") << QRect(300, 900, 1022, 719) << two << QPoint(300, 331);
    QTest::newRow("saved on a larger screen") << QRect(235, 132, 1022, 719) << QList<QRect>{QRect(0, 0, 1280, 720)}
                                              << QPoint(235, 1);
    QTest::newRow("title bar above the screen") << QRect(300, -200, 1022, 719) << two << QPoint(300, 0);
    QTest::newRow("screen gone") << QRect(4000, 300, 1022, 719) << two << QPoint(898, 300);
    QTest::newRow("far away") << QRect(-100000, -100000, 1022, 719) << two << QPoint(0, 0);
    QTest::newRow("only a corner shows") << QRect(-1000, 100, 1022, 719) << two << QPoint(0, 100);
    QTest::newRow("larger than the screen") << QRect(-50, 5000, 2000, 1200) << QList<QRect>{left} << QPoint(0, 0);
    QTest::newRow("no screen") << QRect(7, 8, 100, 100) << QList<QRect>{} << QPoint(7, 8);
}

void TestUserSettings::visiblePosition()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QTEST(VisibleWindowPosition(frame, screens), "placed");
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
