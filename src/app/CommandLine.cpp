// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "model/ElementTables.h"
#include "model/Version.h"

#include <QCoreApplication>

namespace pt {

namespace CommandLine {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("pt::CommandLine", text);
}

// Lower case without accents, so that "Caesium", "caesium" and "Cäsium"
// typed without its umlaut compare as a reader would.
QString folded(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out.trimmed();
}

} // namespace

TCommandLine Parse(const QStringList &arguments)
{
    TCommandLine line;
    bool optionsEnded = false;
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.action = TCommandLine::Action::Help;
            return line;
        }
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            line.action = TCommandLine::Action::Version;
            return line;
        }
    }
    for (const QString &arg : arguments) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            line.action = TCommandLine::Action::Error;
            line.error = tr("unknown option '%1'").arg(arg);
            return line;
        }
        if (!line.element.isEmpty()) {
            line.action = TCommandLine::Action::Error;
            line.error = tr("one element at a time: '%1' and '%2'").arg(line.element, arg);
            return line;
        }
        line.element = arg;
    }
    return line;
}

QStringList WithoutToolkitOptions(const QStringList &arguments)
{
    // The options of Qt's GUI and widget applications on Linux.
    static const QStringList withValue{
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),   QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),          QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),     QStringLiteral("session"),            QStringLiteral("display"),
        QStringLiteral("name"),     QStringLiteral("style"),              QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger")};
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("sync")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() < 2) {
            kept << arg;
            continue;
        }
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString key = name.section(QLatin1Char('='), 0, 0);
        if (withValue.contains(key)) {
            if (!name.contains(QLatin1Char('=')))
                ++i; // its value follows
            continue;
        }
        if (!flags.contains(key))
            kept << arg;
    }
    return kept;
}

QString Usage()
{
    return tr("Usage: periodictable [ELEMENT]\n"
              "An interactive periodic table of the elements.\n"
              "\n"
              "ELEMENT opens that element's page at start: its name, its symbol\n"
              "or its atomic number (iron, Fe or 26).\n"
              "\n"
              "  -h, --help     show this help and exit\n"
              "  -v, --version  show the version and exit\n");
}

QString VersionLine()
{
    return QStringLiteral("periodictable %1 (%2)\n").arg(Version::Text(), Version::Date());
}

QString TryHelp()
{
    return tr("Try 'periodictable --help' for more information.\n");
}

int ElementFromText(const QString &text, const QStringList &names)
{
    const QString t = text.trimmed();
    bool isNumber = false;
    const int n = t.toInt(&isNumber, 10);
    if (isNumber)
        return IsElement(n) ? n : 0;
    if (t.isEmpty())
        return 0;
    for (int e = 1; e <= ElementCount; ++e) {
        if (t.compare(QLatin1String(ElementSymbol(e)), Qt::CaseInsensitive) == 0)
            return e;
    }
    const QString wanted = folded(t);
    for (int e = 1; e <= ElementCount && e <= names.size(); ++e) {
        if (!names[e - 1].isEmpty() && folded(names[e - 1]) == wanted)
            return e;
    }
    return 0;
}

} // namespace CommandLine

} // namespace pt
