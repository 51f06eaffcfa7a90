// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <QTest>

using namespace pt;

class TestNumberParsing : public QObject
{
    Q_OBJECT
private slots:
    void parseDecimal_data();
    void parseDecimal();
    void quotesWindows1252();
    void strToInt_data();
    void strToInt();
    void roundHalfEven_data();
    void roundHalfEven();
    void textBeforeBlank();
    void errorBoxText_data();
    void errorBoxText();
    void longTextIsCut_data();
    void longTextIsCut();
    void quoteKeepsSurrogatePairs();
};

void TestNumberParsing::parseDecimal_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("uncertainty") << QByteArray("6.94(2)") << true << 6.94 << QString();
    QTest::newRow("brackets") << QByteArray("[209]") << true << 209.0 << QString();
    QTest::newRow("unknown") << QByteArray("unknown") << true << 0.0 << QString();
    QTest::newRow("minus dropped") << QByteArray("-5") << true << 5.0 << QString();
    QTest::newRow("unit with slash") << QByteArray("6.94 g/mol") << false << 0.0
                                     << QStringLiteral("'6.94/' is not a valid floating point value");
    QTest::newRow("capital Unknown") << QByteArray("Unknown") << false << 0.0
                                     << QStringLiteral("'' is not a valid floating point value");
    QTest::newRow("empty") << QByteArray("") << false << 0.0 << QStringLiteral("'' is not a valid floating point value");
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0
                                << QStringLiteral("'1.2.3' is not a valid floating point value");
}

void TestNumberParsing::parseDecimal()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, message);
    try {
        const double got = ParseDecimal(text);
        QVERIFY(ok);
        QCOMPARE(got, value);
    } catch (const ConvertError &e) {
        QVERIFY2(!ok, qPrintable(e.message()));
        QCOMPARE(e.message(), message);
    }
}

// The offending text is quoted as the data files are written: Windows-1252.
void TestNumberParsing::quotesWindows1252()
{
    try {
        StrToInt(QByteArray("12\x80"));
        QFAIL("converted");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'12\u20ac' is not a valid integer value"));
    }
}

void TestNumberParsing::strToInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("118") << true << 118;
    QTest::newRow("leading blanks and sign") << QByteArray("  -7") << true << -7;
    QTest::newRow("trailing blank") << QByteArray("7 ") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("sign only") << QByteArray("+") << false << 0;
    QTest::newRow("decimal") << QByteArray("2.5") << false << 0;
    QTest::newRow("int max") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("int min") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    QTest::newRow("overflow") << QByteArray("2147483648") << false << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
}

void TestNumberParsing::strToInt()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    try {
        QCOMPARE(StrToInt(text), value);
        QVERIFY(ok);
    } catch (const ConvertError &e) {
        QVERIFY(!ok);
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
    }
}

void TestNumberParsing::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("0.09") << 0.09 << 0;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("0.53") << 0.53 << 1;
    QTest::newRow("453.65") << 453.65 << 454;
}

void TestNumberParsing::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(value, QByteArray()), rounded);
}

void TestNumberParsing::textBeforeBlank()
{
    QCOMPARE(TextBeforeBlank("3 kJ/mol"), QByteArray("3"));
    QCOMPARE(TextBeforeBlank("147"), QByteArray("147"));
    QCOMPARE(TextBeforeBlank(" 5"), QByteArray(""));
    // A number too large for 32 bits is refused, not wrapped.
    QVERIFY_THROWS_EXCEPTION(ConvertError, RoundHalfEven(1e12, "1e12"));
}

void TestNumberParsing::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("exclamation") << "Cannot find language file!" << "Cannot find language file!";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("quote") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("empty") << "" << "";
}

void TestNumberParsing::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestNumberParsing::longTextIsCut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");
    const QByteArray sixty(60, '7');
    QTest::newRow("60 characters, whole") << sixty << QString::fromLatin1(sixty);
    QTest::newRow("61 characters") << sixty + "x" << QString::fromLatin1(sixty) + QChar(0x2026);
    QTest::newRow("5 MB") << QByteArray(5 * 1000 * 1000, '9') + "x" << QString(60, QLatin1Char('9')) + QChar(0x2026);
}

void TestNumberParsing::longTextIsCut()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    try {
        StrToInt(text);
        QFAIL("no error");
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(quoted));
    }
}

void TestNumberParsing::quoteKeepsSurrogatePairs()
{
    // A character outside the first plane is never split in two.
    const QString wide = QString(59, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600") + QStringLiteral("bc");
    QCOMPARE(ConvertError::QuoteForMessage(wide), QString(59, QLatin1Char('a')) + QChar(0x2026));
}

QTEST_GUILESS_MAIN(TestNumberParsing)
#include "tst_numberparsing.moc"
