// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the about box, the link label and the version check.
#include "about/AboutCube.h"
#include "about/LinkTarget.h"
#include "about/ShadowLayout.h"
#include "about/UpdateServer.h"
#include "about/VersionFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace pt;

class TestAboutRules : public QObject
{
    Q_OBJECT
private slots:
    void cubeFirstFrame();
    void cubeKeepsTurning();
    void versionFile_data();
    void versionFile();
    void sameRelease_data();
    void sameRelease();
    void verdicts();
    void fileUrl_data();
    void fileUrl();
    void hostSetting_data();
    void hostSetting();
    void linkTarget_data();
    void linkTarget();
    void shadowOffsets_data();
    void shadowOffsets();
    void fittedBounds();
};

void TestAboutRules::cubeFirstFrame()
{
    TAboutCube cube;
    cube.Step();
    QCOMPARE(cube.ScreenPosition(1), QPoint(12, 16));
    QCOMPARE(cube.ScreenPosition(2), QPoint(85, 17));
    QCOMPARE(cube.ScreenPosition(3), QPoint(85, 90));
    QCOMPARE(cube.ScreenPosition(4), QPoint(12, 91));
    const int expected[] = {7, 6, 8, 5, 3, 2, 4, 1};
    for (int s = 1; s <= TAboutCube::CornerCount; ++s)
        QCOMPARE(cube.DrawingSlot(s), expected[s - 1]);
}

void TestAboutRules::cubeKeepsTurning()
{
    // A full turn about y takes 72 frames; the frames go on from where the
    // last one stopped, and the cube keeps its size.
    TAboutCube a;
    TAboutCube b;
    for (int i = 0; i < 10; ++i)
        a.Step();
    for (int i = 0; i < 4; ++i)
        b.Step();
    QVERIFY(a.ScreenPosition(1) != b.ScreenPosition(1));
    for (int i = 0; i < 6; ++i)
        b.Step();
    for (int k = 1; k <= TAboutCube::CornerCount; ++k)
        QCOMPARE(a.ScreenPosition(k), b.ScreenPosition(k));
    const auto &c = a.Corner(1);
    QVERIFY(qAbs(std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) - std::sqrt(120.0 * 120 + 2 * 100.0 * 100)) < 1e-9);
}

void TestAboutRules::versionFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::newRow("crlf") << QByteArray("January 20 2007\r\nv2.9\r\n") << true << "January 20 2007"
                          << "v2.9";
    QTest::newRow("lf, no end") << QByteArray("May 1 2009\nv3.0") << true << "May 1 2009"
                                << "v3.0";
    QTest::newRow("lone cr") << QByteArray("a\rb\rc") << true << "a"
                             << "b";
    QTest::newRow("trailing blank kept") << QByteArray("d\nv2.9 \n") << true << "d"
                                         << "v2.9 ";
    QTest::newRow("empty second line") << QByteArray("d\n\n") << true << "d"
                                       << "";
    QTest::newRow("one line") << QByteArray("January 20 2007\r\n") << false << ""
                              << "";
    QTest::newRow("empty") << QByteArray() << false << ""
                           << "";
    QTest::newRow("8-bit") << QByteArray("Ao\xfbt 1 2010\nv3") << true << QString::fromUtf8("Ao\u00fbt 1 2010") << "v3";
}

void TestAboutRules::versionFile()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, date);
    QFETCH(QString, version);
    TVersionFile file;
    QCOMPARE(ParseVersionFile(body, file), ok);
    QCOMPARE(file.date, date);
    QCOMPARE(file.version, version);
}

void TestAboutRules::sameRelease_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("same");
    QTest::newRow("same") << "January 20 2007"
                          << "v2.9" << true;
    QTest::newRow("older") << "March 2 2006"
                           << "v2.8" << false;
    QTest::newRow("trailing blank") << "January 20 2007"
                                    << "v2.9 " << false;
    QTest::newRow("case") << "january 20 2007"
                          << "v2.9" << false;
    QTest::newRow("date only") << "January 21 2007"
                               << "v2.9" << false;
}

void TestAboutRules::sameRelease()
{
    QFETCH(QString, date);
    QFETCH(QString, version);
    QFETCH(bool, same);
    const TVersionFile latest{date, version};
    QCOMPARE(IsSameRelease(latest, QStringLiteral("January 20 2007"), QStringLiteral("v2.9")), same);
}

void TestAboutRules::verdicts()
{
    QCOMPARE(VerdictText(TCheckVerdict::Failed, QStringLiteral("example.org")),
             QStringLiteral("Unable to connect to example.org!"));
    QCOMPARE(VerdictText(TCheckVerdict::SameRelease, {}), QStringLiteral("No new version is available!"));
    QCOMPARE(VerdictText(TCheckVerdict::NewRelease, {}), QStringLiteral("A new version is available!"));
    QCOMPARE(VerdictText(TCheckVerdict::NetworkMissing, QStringLiteral("example.org")),
             QStringLiteral("The program's network part is missing!"));
}

void TestAboutRules::fileUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("history");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version") << "updates.example.org"
                             << "pt.dat" << false << "http://updates.example.org/versions/pt.dat";
    QTest::newRow("history") << "updates.example.org"
                             << "pt.dat" << true << "http://updates.example.org/versions/historypt.dat";
    QTest::newRow("port") << "127.0.0.1:8080"
                          << "pt.dat" << false << "http://127.0.0.1:8080/versions/pt.dat";
    QTest::newRow("blank file name encoded") << "h.org"
                                             << "p t.dat" << false << "http://h.org/versions/p%20t.dat";
    QTest::newRow("bad port") << "h.org:99999"
                              << "pt.dat" << false << "";
    QTest::newRow("port text") << "h.org:x"
                               << "pt.dat" << false << "";
    QTest::newRow("user part") << "evil@h.org"
                               << "pt.dat" << false << "";
    QTest::newRow("path in host") << "h.org/x"
                                  << "pt.dat" << false << "";
    QTest::newRow("scheme in host") << "file://h"
                                    << "pt.dat" << false << "";
    QTest::newRow("empty host") << ":80"
                                << "pt.dat" << false << "";
    QTest::newRow("slash in file") << "h.org"
                                   << "../x" << false << "";
    QTest::newRow("empty file") << "h.org"
                                << "" << false << "";
}

void TestAboutRules::fileUrl()
{
    QFETCH(QString, host);
    QFETCH(QString, file);
    QFETCH(bool, history);
    QFETCH(QString, expected);
    const QUrl url = UpdateServer::FileUrl(host, file, history);
    QCOMPARE(url.isValid(), !expected.isEmpty());
    if (url.isValid())
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
}

void TestAboutRules::hostSetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("host");
    const QString fallback = QString::fromLatin1(UpdateServer::DefaultHost);
    QTest::newRow("set") << QByteArray("[Main]\r\nupdatehost=updates.example.org\r\n") << "updates.example.org";
    QTest::newRow("with port, any case") << QByteArray("[MAIN]\nUpdateHost= 127.0.0.1:8080 \n") << "127.0.0.1:8080";
    QTest::newRow("empty value") << QByteArray("[Main]\nupdatehost=\n") << fallback;
    QTest::newRow("missing key") << QByteArray("[Main]\ndatafolder=/x/\n") << fallback;
    QTest::newRow("no file") << QByteArray() << fallback;
}

void TestAboutRules::hostSetting()
{
    QFETCH(QByteArray, ini);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("custom.ini"));
    if (!ini.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    QFETCH(QString, host);
    QCOMPARE(UpdateServer::ReadHost(path), host);
}

void TestAboutRules::linkTarget_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("target");
    const char *prefixes[] = {"file://", "ftp://", "gopher://", "http://", "https://",
                              "mailto:", "news:",  "telnet:",   "wais:"};
    for (int t = 0; t < URLTypeCount; ++t)
        QTest::newRow(prefixes[t]) << "x.org" << t << true << QString::fromLatin1(prefixes[t]) + "x.org";
    QTest::newRow("no prefix") << "a@b.org" << int(utMailto) << false << "a@b.org";
    QTest::newRow("empty caption") << "" << int(utHttp) << true << "";
    const QString longCaption = "example.org/" + QString(100, QLatin1Char('a'));
    QTest::newRow("long target whole") << longCaption << int(utHttp) << true << "http://" + longCaption;
}

void TestAboutRules::linkTarget()
{
    QFETCH(QString, caption);
    QFETCH(int, type);
    QFETCH(bool, add);
    QFETCH(QString, target);
    QCOMPARE(LinkTarget(caption, type, add), target);
}

void TestAboutRules::shadowOffsets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("text");
    QTest::addColumn<QPoint>("shadow");
    QTest::newRow("left top") << int(spLeftTop) << QPoint(2, 2) << QPoint(0, 0);
    QTest::newRow("left bottom") << int(spLeftBottom) << QPoint(2, 0) << QPoint(0, 2);
    QTest::newRow("right bottom") << int(spRightBottom) << QPoint(0, 0) << QPoint(2, 2);
    QTest::newRow("right top") << int(spRightTop) << QPoint(0, 2) << QPoint(2, 0);
}

void TestAboutRules::shadowOffsets()
{
    QFETCH(int, position);
    QFETCH(QPoint, text);
    QFETCH(QPoint, shadow);
    const TShadowOffsets o = ShadowOffsets(TShadowPosition(position), 2);
    QCOMPARE(o.text, text);
    QCOMPARE(o.shadow, shadow);
}

void TestAboutRules::fittedBounds()
{
    const QRect old(100, 20, 65, 17);
    QCOMPARE(FittedBounds(old, QSize(40, 14), TLabelAlignment::Left), QRect(100, 20, 42, 14));
    QCOMPARE(FittedBounds(old, QSize(80, 14), TLabelAlignment::Right).right(), old.right());
    QCOMPARE(FittedBounds(old, QSize(80, 14), TLabelAlignment::Centre).left(), 100);
    const TShadowStyle engraved = EffectiveShadow(spLeftTop, 0, false);
    QCOMPARE(engraved.position, spRightBottom);
    QCOMPARE(engraved.size, 1);
    QCOMPARE(EffectiveShadow(spLeftTop, 0, true).size, 0);
    QCOMPARE(EffectiveShadow(spLeftTop, 3, false).size, 3);
}

QTEST_GUILESS_MAIN(TestAboutRules)
#include "tst_about_rules.moc"
