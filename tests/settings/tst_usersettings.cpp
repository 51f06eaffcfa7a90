// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RunError.h"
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
    void historyMissingIsEmpty();
    void historyUnwritableThrows();
    void historyPlace_data();
    void historyPlace();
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
    QCOMPARE(f.readAll(), QByteArray("iron\r\n\r\nW\xf6hler urea\r\n"));
    QCOMPARE(ReadSearchHistory(folder), entries);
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

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
