// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the keyword index: line ends, and the skip to a letter's lines.
#include "search/KeywordIndexReader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestIndexReader : public QObject
{
    Q_OBJECT
private slots:
    void linesFrom_data();
    void linesFrom();
    void longFileSkipsToTheLetter();
};

void TestIndexReader::linesFrom_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("initial");
    QTest::addColumn<QByteArrayList>("lines");
    const QByteArray mixed = "a:1\r\nb:2\nB:3\rc:4\r\n\r\nd:5";
    QTest::newRow("whole file") << mixed << 0 << QByteArrayList{"a:1", "b:2", "B:3", "c:4", "", "d:5"};
    QTest::newRow("from b") << mixed << int('B') << QByteArrayList{"b:2", "B:3", "c:4", "", "d:5"};
    QTest::newRow("empty line passed over") << mixed << int('D') << QByteArrayList{"d:5"};
    QTest::newRow("beyond the last") << mixed << int('E') << QByteArrayList{};
    QTest::newRow("empty file") << QByteArray() << int('A') << QByteArrayList{};
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n\n") << int('A') << QByteArrayList{};
    QTest::newRow("digits before letters") << QByteArray("1:x\n2:y\na:z\n") << int('2') << QByteArrayList{"2:y", "a:z"};
    // Lines longer than the bisection's window: whole earlier lines may be
    // read, never a piece of one.
    QTest::newRow("after a long line") << QByteArray(70000, 'a') + "\nb:1\n"
                                       << int('B') << QByteArrayList{QByteArray(70000, 'a'), "b:1"};
    QTest::newRow("line longer than a block") << "a:1\n" + QByteArray(100000, 'b') + "\nc:1" << int('C')
                                              << QByteArrayList{"a:1", QByteArray(100000, 'b'), "c:1"};
    QTest::newRow("one long line") << QByteArray(100000, 'q') << int('Q') << QByteArrayList{QByteArray(100000, 'q')};
    // A line no index has is passed over, unkept, whatever its length.
    const qsizetype over = TKeywordIndexReader::MaxLineLength + 1;
    QTest::newRow("over-long line passed over") << "a:1\r\n" + QByteArray(over, 'b') + "\r\nc:1" << 0
                                                << QByteArrayList{"a:1", "c:1"};
    QTest::newRow("10 MB line passed over") << "b:0\n" + QByteArray(10 << 20, 'b') + "\nb:1\n" << int('B')
                                            << QByteArrayList{"b:0", "b:1"};
    QTest::newRow("over-long last line") << "a:1\n" + QByteArray(over, 'z') << int('A') << QByteArrayList{"a:1"};
    QTest::newRow("at the limit") << QByteArray(TKeywordIndexReader::MaxLineLength, 'x') + "\ny:1" << int('X')
                                  << QByteArrayList{QByteArray(TKeywordIndexReader::MaxLineLength, 'x'), "y:1"};
}

void TestIndexReader::linesFrom()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, initial);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("idx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    TKeywordIndexReader reader(file.fileName());
    reader.SkipBelowInitial(initial);
    QByteArrayList read;
    QByteArrayView line;
    while (reader.NextLine(line))
        read.append(line.toByteArray());
    QTEST(read, "lines");
}

void TestIndexReader::longFileSkipsToTheLetter()
{
    // Many blocks of lines per letter: the first line read is the first of
    // the letter, wherever the blocks happen to end.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray bytes;
    for (char c = 'a'; c <= 'z'; ++c)
        for (int i = 0; i < 1000; ++i)
            bytes += QByteArray(1, c) + "word" + QByteArray::number(i) + ":elements\\26.htm\r\n";
    QFile file(dir.filePath(QStringLiteral("idx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    for (char c = 'A'; c <= 'Z'; ++c) {
        TKeywordIndexReader reader(file.fileName());
        reader.SkipBelowInitial(c);
        QByteArrayView line;
        QVERIFY(reader.NextLine(line));
        QCOMPARE(line.toByteArray(), QByteArray(1, char(c + 32)) + "word0:elements\\26.htm");
        QCOMPARE(reader.Position(), bytes.indexOf(line.toByteArray()) + line.size() + 1);
    }
}

QTEST_GUILESS_MAIN(TestIndexReader)
#include "tst_indexreader.moc"
