// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CustomSettings.h"
#include "settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void update_data();
    void update();
    void readInteger_data();
    void readInteger();
    void customSettings();
    void unwritableFileIsLeftAlone();
};

void TestIniFile::lookup_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("backslash kept") << QByteArray("[Main]\r\ndatafolder=D:\\pt\\\r\nnext=1\r\n") << true << "D:\\pt\\";
    QTest::newRow("case-insensitive names") << QByteArray("[MAIN]\ndataFolder=/opt/pt/\n") << true << "/opt/pt/";
    QTest::newRow("comma and semicolon kept") << QByteArray("[Main]\ndatafolder=a,b;c\n") << true << "a,b;c";
    QTest::newRow("blanks trimmed") << QByteArray("[ Main ]\n  datafolder =  /x/ \n") << true << "/x/";
    QTest::newRow("other section") << QByteArray("[Other]\ndatafolder=/x/\n") << false << "";
    QTest::newRow("first of two wins") << QByteArray("[Main]\ndatafolder=/a/\ndatafolder=/b/\n") << true << "/a/";
    QTest::newRow("comment line") << QByteArray("[Main]\n;datafolder=/a/\n") << false << "";
    QTest::newRow("empty value") << QByteArray("[Main]\ndatafolder=\n") << true << "";
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("enclosing quotes dropped") << QByteArray("[Main]\ndatafolder=\"/opt/my pt/\"\n") << true << "/opt/my pt/";
    QTest::newRow("UTF-8 folder name") << QByteArray("[Main]\ndatafolder=/home/z\xc3\xbc/\n") << true
                                       << QStringLiteral("/home/zü/");
    QTest::newRow("longest value") << "[Main]\ndatafolder=" + QByteArray(TIniFile::MaxValueLength, 'v') + "\n"
                                   << true << QString(TIniFile::MaxValueLength, QLatin1Char('v'));
    QTest::newRow("over-long value passed over")
        << "[Main]\ndatafolder=" + QByteArray(TIniFile::MaxValueLength + 1, 'v') + "\ndatafolder=/b/\n" << true << "/b/";
    QTest::newRow("1 MB value") << "[Main]\ndatafolder=" + QByteArray(1 << 20, '/') + "\n" << false << "";
    QTest::newRow("other 8-bit bytes") << QByteArray("[Main]\ndatafolder=/home/z\xfc/\n") << true
                                       << QStringLiteral("/home/zü/");
}

void TestIniFile::lookup()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, found);
    QFETCH(QString, value);
    QString got;
    QCOMPARE(TIniFile::Lookup(contents, QStringLiteral("Main"), QStringLiteral("datafolder"), got), found);
    QCOMPARE(got, value);
}

void TestIniFile::update_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << QByteArray("[Main]\r\nWidth=800\r\n");
    QTest::newRow("replace, keep the rest")
        << QByteArray("; mine\r\n[Main]\r\nLanguage=3\r\nwidth=1022\r\n[Other]\r\nWidth=5\r\n")
        << QByteArray("; mine\r\n[Main]\r\nLanguage=3\r\nWidth=800\r\n[Other]\r\nWidth=5\r\n");
    QTest::newRow("append to section before blank line")
        << QByteArray("[Main]\nLanguage=3\n\n[Other]\nx=1\n")
        << QByteArray("[Main]\nLanguage=3\nWidth=800\n\n[Other]\nx=1\n");
    QTest::newRow("new section at end") << QByteArray("[Other]\r\nx=1\r\n")
                                        << QByteArray("[Other]\r\nx=1\r\n\r\n[Main]\r\nWidth=800\r\n");
}

void TestIniFile::update()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QCOMPARE(TIniFile::Update(before, QStringLiteral("Main"), QStringLiteral("Width"), QStringLiteral("800")), after);
}

void TestIniFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << QByteArray("[Main]\nWidth=800\n") << 800;
    QTest::newRow("not a number") << QByteArray("[Main]\nWidth=abc\n") << 1022;
    QTest::newRow("trailing text") << QByteArray("[Main]\nWidth=80px\n") << 1022;
    QTest::newRow("negative") << QByteArray("[Main]\nWidth=-5\n") << -5;
    QTest::newRow("missing") << QByteArray("[Main]\n") << 1022;
    QTest::newRow("overflow") << QByteArray("[Main]\nWidth=99999999999\n") << 1022;
}

void TestIniFile::readInteger()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorv.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    QCOMPARE(TIniFile(path).ReadInteger(QStringLiteral("Main"), QStringLiteral("Width"), 1022), value);
}

void TestIniFile::customSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("custom.ini"));
    QCOMPARE(LoadCustomSettings(path), QString()); // no file: empty folder
    QCOMPARE(DataFolderSetting(path, QStringLiteral("/prog/")), QStringLiteral("/prog/"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Main]\r\nupdatehost=example.org\r\n");
    f.close();
    QCOMPARE(DataFolderSetting(path, QStringLiteral("/prog/")), QStringLiteral("/prog/")); // other settings only
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Main]\r\ndatafolder=D:\\pt\\\r\n");
    f.close();
    QCOMPARE(LoadCustomSettings(path), QStringLiteral("D:\\pt\\"));
    QCOMPARE(DataFolderSetting(path, QStringLiteral("/prog/")), QStringLiteral("D:\\pt\\"));
}

void TestIniFile::unwritableFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/zorv.ini"));
    TIniFile ini(path);
    QVERIFY(!ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("Width"), 5));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Width"), 7), 7);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
