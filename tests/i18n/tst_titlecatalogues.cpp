// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/Languages.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestTitleCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void slashes_data();
    void slashes();
    void images();
    void imagesEdgeCases();
    void loadStopsAtFirstMissingFile();
};

void TestTitleCatalogues::lookup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("found") << "acid/Acids and bases:alkali/Alkalis:" << "Acid" << "Acids and bases";
    QTest::newRow("case-sensitive") << "acid/Acids and bases:alkali/Alkalis:" << "acid" << "";
    QTest::newRow("last wins") << "Acid/First:Acid/Second:" << "Acid" << "Second";
    QTest::newRow("prefix is not a match") << "Acidity/Sour:" << "Acid" << "";
    QTest::newRow("further slash kept") << "Ph/pH/acidity:" << "Ph" << "pH/acidity";
    QTest::newRow("missing") << "Acid/First:" << "Base" << "";
    QTest::newRow("slash in the page name") << "A/b/c:" << "A/b" << "b/c";
}

void TestTitleCatalogues::lookup()
{
    QFETCH(QString, file);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QCOMPARE(TitleFromSmallTitle(SplitColonEntries(file), page), title);
}

void TestTitleCatalogues::slashes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("plain") << "History/A history" << "History" << "A history";
    QTest::newRow("no slash") << "Misc" << "" << "Misc";
    QTest::newRow("two slashes") << "Ph/pH/acidity" << "Ph" << "pH/acidity";
    QTest::newRow("empty") << "" << "" << "";
}

void TestTitleCatalogues::slashes()
{
    QFETCH(QString, entry);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(TextBeforeSlash(entry), before);
    QCOMPARE(TextAfterSlash(entry), after);
}

void TestTitleCatalogues::images()
{
    TImageCatalogue images;
    ParseImageCatalogue(QStringLiteral("1/h1:Gas tube*Hydrogen in a tube@h2:Liquid*Liquid hydrogen@\r\n2/he:"), images);
    QCOMPARE(images.ImageFileNames[1], (QStringList{"h1", "h2"}));
    QCOMPARE(images.ImageTitles[1], (QStringList{"Gas tube", "Liquid"}));
    QCOMPARE(images.ImageTexts[1], (QStringList{"Hydrogen in a tube", "Liquid hydrogen"}));
    QVERIFY(images.ImageFileNames[2].isEmpty()); // second line ignored
}

void TestTitleCatalogues::imagesEdgeCases()
{
    TImageCatalogue images;
    // Entries before any element, and groups outside 1..96, store nothing;
    // a second group for an element starts its lists again.
    ParseImageCatalogue(QStringLiteral("lost:97/x:0/y:3/a:b:3/c:Title*"), images);
    QCOMPARE(images.ImageFileNames[3], QStringList{"c"});
    QCOMPARE(images.ImageTitles[3], QStringList{"Title"});
    for (int n = 1; n <= ImageElementCount; ++n)
        if (n != 3)
            QVERIFY(images.ImageFileNames[n].isEmpty());
    try {
        ParseImageCatalogue(QStringLiteral("x1/a:"), images);
        QFAIL("no error");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'x1' is not a valid integer value"));
    }
}

void TestTitleCatalogues::loadStopsAtFirstMissingFile()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data/language"));
    QFile glossary(dir.filePath(QStringLiteral("data/language/glossarytext.txt")));
    QVERIFY(glossary.open(QIODevice::WriteOnly));
    glossary.write("acid/Acids:");
    glossary.close();
    TTitleCatalogues titles;
    try {
        LoadFullTitles(dir.path() + QLatin1Char('/'), titles);
        QFAIL("no error");
    } catch (const IoError &e) {
        QCOMPARE(e.message(), QStringLiteral("File not found"));
    }
    QCOMPARE(titles.GlossaryTitles, QStringList{"Acid/Acids"});
    QVERIFY(titles.BiographyTitles.isEmpty());
}

QTEST_GUILESS_MAIN(TestTitleCatalogues)
#include "tst_titlecatalogues.moc"
