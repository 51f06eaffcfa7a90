// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "i18n/UiTranslation.h"

#include <QTest>

using namespace pt;

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void names_data();
    void names();
    void moreThan118NamesIgnored();
    void captionLines();
    void readLanguageFiles();
    void desktopLanguage_data();
    void desktopLanguage();
    void codePages_data();
    void codePages();
};

void TestLanguages::codes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << 0 << "uk" << "English";
    QTest::newRow("Dutch") << 1 << "nl" << "Nederlands";
    QTest::newRow("Swedish") << 7 << "sw" << "Svenska";
    // Each named in its own spelling.
    QTest::newRow("Czech") << 8 << "cz" << "\u010ce\u0161tina";
    QTest::newRow("French") << 2 << "fr" << "Fran\u00e7ais";
    QTest::newRow("Portuguese") << 5 << "pt" << "Portugu\u00eas";
    QTest::newRow("Spanish") << 6 << "es" << "Espa\u00f1ol";
    QTest::newRow("nine") << 9 << "uk" << "English";
    QTest::newRow("negative") << -1 << "uk" << "English";
    QTest::newRow("huge") << 2147483647 << "uk" << "English";
}

void TestLanguages::desktopLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    QTest::newRow("es_ES") << "es_ES" << 6;
    QTest::newRow("es_MX") << "es_MX" << 6;
    QTest::newRow("pt_BR") << "pt_BR" << 5;
    QTest::newRow("cs_CZ") << "cs_CZ" << 8;
    QTest::newRow("sv_FI") << "sv_FI" << 7;
    QTest::newRow("nl_BE") << "nl_BE" << 1;
    QTest::newRow("en_GB") << "en_GB" << 0;
    QTest::newRow("ja_JP, not spoken") << "ja_JP" << 0;
    QTest::newRow("C") << "C" << 0;
}

void TestLanguages::desktopLanguage()
{
    QFETCH(QString, locale);
    QTEST(LanguageForLocale(QLocale(locale)), "index");
}

void TestLanguages::codes()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(LanguageCode(index), code);
    QCOMPARE(LanguageName(index), name);
}

void TestLanguages::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("trailing line break ignored") << "hydrogen:helium:\r\n" << QStringList{"Hydrogen", "Helium"};
    QTest::newRow("one per line keeps the line break")
        << "hydrogen:\r\nhelium:" << QStringList{"Hydrogen", "\r\nhelium"};
    QTest::newRow("cut to 15") << "abcdefghijklmnopqrst:" << QStringList{"Abcdefghijklmno"};
    QTest::newRow("non-ASCII first letter kept") << QStringLiteral("ébène:") << QStringList{QStringLiteral("ébène")};
    QTest::newRow("empty entry") << "a::b:" << QStringList{"A", "", "B"};
    QTest::newRow("nothing after last colon") << "x:tail" << QStringList{"X"};
    QTest::newRow("empty file") << "" << QStringList{};
}

void TestLanguages::names()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(ParseElementNames(text), names);
}

void TestLanguages::moreThan118NamesIgnored()
{
    QString text;
    for (int i = 0; i < 130; ++i)
        text += QStringLiteral("n%1:").arg(i);
    const QStringList names = ParseElementNames(text);
    QCOMPARE(names.size(), 118);
    QCOMPARE(names.last(), QStringLiteral("N117"));
}

void TestLanguages::captionLines()
{
    TLanguageText text(3);
    QVERIFY(!text.HasCaption(CaptionLine::ListByName));
    QVERIFY(text.Caption(CaptionLine::SearchButton).isEmpty());

    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("line %1").arg(i);
    text.SetCaptionLines(lines);
    QCOMPARE(text.Caption(CaptionLine::ListByName), QStringLiteral("line 0"));
    QCOMPARE(text.Caption(CaptionLine::SearchButton), QStringLiteral("line 10"));
    QCOMPARE(text.Caption(CaptionLine::Solid), QStringLiteral("line 13"));
    QCOMPARE(text.Caption(CaptionLine::ListBySpecificHeat), QStringLiteral("line 34"));
    // Lines past the program's last one are not captions.
    QVERIFY(!text.HasCaption(CaptionLine::Count));
    QVERIFY(!text.HasCaption(CaptionLine(-1)));
    QVERIFY(text.Caption(CaptionLine(36)).isEmpty());

    // A short file names only the lines it has.
    text.SetCaptionLines({QStringLiteral("a"), QString()});
    QVERIFY(text.HasCaption(CaptionLine::ListByAtomicNumber));
    QCOMPARE(text.Caption(CaptionLine::ListByAtomicNumber), QString());
    QVERIFY(!text.HasCaption(CaptionLine::ListByDiscoveryDate));

    QVERIFY(!IsCaptionLineUsed(CaptionLine::Unused6));
    QVERIFY(!IsCaptionLineUsed(CaptionLine::Unused28));
    QVERIFY(!IsCaptionLineUsed(CaptionLine::Count));
    QVERIFY(IsCaptionLineUsed(CaptionLine::ListByName));
    QVERIFY(IsCaptionLineUsed(CaptionLine::ListBySpecificHeat));
    // Accessible names come from the catalogue of the language switched to.
    QVERIFY(UiTranslation::Install(3));
    QCOMPARE(text.AccessibleWord(AccessibleWords::Back), QStringLiteral("Zurück"));
    QVERIFY(UiTranslation::Install(LanguageEnglish));
    QCOMPARE(text.AccessibleWord(AccessibleWords::Back), QStringLiteral("Back"));

    QCOMPARE(SplitCaptionLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(SplitCaptionLines(" x \r\n\r\n"), (QStringList{" x ", ""}));
}

void TestLanguages::readLanguageFiles()
{
    const QString folder = QStringLiteral(PT_FIXTURES "/datafolder/");
    TLanguageText german(3);
    QVERIFY(german.ReadElementNames(folder));
    QVERIFY(german.HasElementNames());
    QCOMPARE(german.ElementNames().value(0), QStringLiteral("Wasserstoff"));
    german.ReadCaptions(folder);
    QCOMPARE(german.Caption(CaptionLine::TableTab), QStringLiteral("Periodensystem"));

    // Dutch has no files there: no names, no captions, and no error.
    TLanguageText dutch(1);
    QVERIFY(!dutch.ReadElementNames(folder));
    QVERIFY(!dutch.HasElementNames());
    dutch.ReadCaptions(folder);
    QVERIFY(!dutch.HasCaption(CaptionLine::ListByName));

    // Out of range reads English.
    TLanguageText other(42);
    QVERIFY(other.ReadElementNames(folder));
    QCOMPARE(other.ElementNames().value(1), QStringLiteral("Helium"));
}

void TestLanguages::codePages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("German umlaut") << QByteArray("W\xf6hler") << 3 << QStringLiteral("Wöhler");
    QTest::newRow("Czech t with caron") << QByteArray("Rtu\x9d") << 8 << QStringLiteral("Rtuť");
    QTest::newRow("Czech r with caron") << QByteArray("\xd8\xed") << 8 << QStringLiteral("Ří");
    QTest::newRow("same byte in 1252") << QByteArray("\x9d") << 0 << QStringLiteral("\uFFFD");
    QTest::newRow("euro") << QByteArray("\x80") << 2 << QStringLiteral("€");
}

void TestLanguages::codePages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(DecodeCodePage(bytes, LanguageCodePage(language)), text);
    if (!text.contains(QChar(0xFFFD)))
        QCOMPARE(EncodeCodePage(text, LanguageCodePage(language)), bytes);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
