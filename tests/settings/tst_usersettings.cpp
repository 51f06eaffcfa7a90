// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RunError.h"
#include "settings/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
};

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
    try {
        WriteSearchHistory(folder, {QStringLiteral("x")});
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("Path not found"));
    }
    // A folder where the file should be cannot be written, nor read.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/system/searchhistory.dat")));
    try {
        WriteSearchHistory(folder, {QStringLiteral("x")});
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("Access denied"));
    }
    QVERIFY_THROWS_EXCEPTION(IoError, ReadSearchHistory(folder));
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
