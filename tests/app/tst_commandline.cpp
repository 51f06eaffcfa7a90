// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help and version, the element to open, and mistakes.
#include "app/CommandLine.h"

#include <QTest>

using namespace pt;

using Action = TCommandLine::Action;
// Checks how command-line arguments become an action, an element and an error text. Each data
// function fills a table, and the slot it is named after runs once per row, passing the input to
// one static CommandLine function and comparing the result with the row. Parse keeps the element
// as it was typed, and ElementFromText turns such a text into an atomic number. The enum is
// declared as a metatype because Action values travel through the table as variants.
Q_DECLARE_METATYPE(TCommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void elementFromText_data();
    void elementFromText();
    void texts();
    void withoutToolkitOptions_data();
    void withoutToolkitOptions();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{} << Action::Run << "" << "";
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << "" << "";
    QTest::newRow("short help") << QStringList{"-h"} << Action::Help << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << "" << "";
    QTest::newRow("short version") << QStringList{"-v"} << Action::Version << "" << "";
    // The mistake comes first and the expected error is still empty, so parsing cannot stop at the
    // first unknown option.
    QTest::newRow("help wins over a mistake") << QStringList{"--bogus", "--help"} << Action::Help << "" << "";
    QTest::newRow("element") << QStringList{"iron"} << Action::Run << "iron" << "";
    QTest::newRow("number") << QStringList{"26"} << Action::Run << "26" << "";
    QTest::newRow("after --") << QStringList{"--", "-x"} << Action::Run << "-x" << "";
    QTest::newRow("help after --") << QStringList{"--", "--help"} << Action::Run << "--help" << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << Action::Error << ""
                                    << "unknown option '--colour'";
    // The first element stays in the result beside the error, so a caller has to look at the
    // action before it uses the element.
    QTest::newRow("two elements") << QStringList{"Fe", "Cu"} << Action::Error << "Fe"
                                  << "one element at a time: 'Fe' and 'Cu'";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    const TCommandLine line = CommandLine::Parse(arguments);
    QTEST(line.action, "action");
    QTEST(line.element, "element");
    QTEST(line.error, "error");
}

void TestCommandLine::elementFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("element");
    QTest::newRow("number") << "26" << 26;
    QTest::newRow("first") << "1" << 1;
    QTest::newRow("last") << "118" << 118;
    // Atomic numbers start at 1, which leaves 0 free to mean that no element was found.
    QTest::newRow("beyond") << "119" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("symbol") << "Fe" << 26;
    QTest::newRow("symbol in small letters") << "fe" << 26;
    QTest::newRow("one-letter symbol") << "C" << 6;
    QTest::newRow("name") << "iron" << 26;
    QTest::newRow("name as written") << "Iron" << 26;
    QTest::newRow("name in capitals") << "CAESIUM" << 55;
    QTest::newRow("name without its accent") << "Cesium" << 0;
    // The name list holds this one with an umlaut, so the lookup must treat "ü" and "u" as the
    // same letter.
    QTest::newRow("accent typed plainly") << "Kupfer" << 29;
    // "Ti" is the symbol of element 22, so matching only the start of the text would give titanium
    // instead of 50.
    QTest::newRow("tin is not titanium") << "tin" << 50;
    QTest::newRow("nothing like it") << "unobtainium" << 0;
    QTest::newRow("blank") << "  " << 0;
}

void TestCommandLine::elementFromText()
{
    QFETCH(QString, text);
    QStringList names;
    // Element n sits at index n - 1. Invented names fill the list, so a row that looks up a name
    // can only hit one of the four set below.
    for (int n = 1; n <= 118; ++n)
        names << QStringLiteral("Name%1").arg(n);
    names[26 - 1] = QStringLiteral("Iron");
    names[55 - 1] = QStringLiteral("Caesium");
    names[29 - 1] = QStringLiteral("K\u00fcpfer");
    names[50 - 1] = QStringLiteral("Tin");
    QTEST(CommandLine::ElementFromText(text, names), "element");
}

void TestCommandLine::texts()
{
    QVERIFY(CommandLine::Usage().startsWith(QStringLiteral("Usage: periodictable [ELEMENT]\n")));
    QVERIFY(CommandLine::Usage().contains(QStringLiteral("--version")));
    QCOMPARE(CommandLine::VersionLine(), QStringLiteral("periodictable v2.9 (January 20 2007)\n"));
}

void TestCommandLine::withoutToolkitOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("platform and its value") << QStringList{"-platform", "offscreen", "--bogus"} << QStringList{"--bogus"};
    QTest::newRow("value after =") << QStringList{"-style=fusion", "iron"} << QStringList{"iron"};
    // A flag takes no value: if "--reverse" swallowed the next argument, "x" would be left over
    // and read as an element.
    QTest::newRow("two dashes and a flag") << QStringList{"--reverse", "--qwindowtitle", "x", "Fe"} << QStringList{"Fe"};
    QTest::newRow("ours kept") << QStringList{"--colour", "-h"} << QStringList{"--colour", "-h"};
    // The "--" itself is kept too, because Parse needs it to read what follows as plain text.
    QTest::newRow("after -- as it is") << QStringList{"--", "-platform", "x"} << QStringList{"--", "-platform", "x"};
}

void TestCommandLine::withoutToolkitOptions()
{
    QFETCH(QStringList, arguments);
    QTEST(CommandLine::WithoutToolkitOptions(arguments), "kept");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
