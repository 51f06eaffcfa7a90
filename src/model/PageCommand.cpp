// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCommand.h"

#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pt {

namespace {

using S = TPageCommandSyntax;
using K = PageCommandKind;

// Numbers are read at fixed places, as if the keyword opened the link.
const QList<TPageCommandSyntax> &builtIns()
{
    static const QList<TPageCommandSyntax> commands = {
        {QStringLiteral("electron:"), K::Electron, S::Numbers, {{10, -1}}},
        {QStringLiteral("atomicradius:"), K::AtomicRadius, S::Numbers, {{14, -1}}},
        {QStringLiteral("flash:"), K::Flash, S::Numbers, {{7, -1}}},
        {QStringLiteral("dm:"), K::DisplayMode, S::Numbers, {{4, 2}}},
        {QStringLiteral("temp:"), K::Temperature, S::Numbers, {{6, -1}}},
        // character 9 separates the two numbers
        {QStringLiteral("graph:"), K::Graph, S::Numbers, {{7, 2}, {10, 2}}},
        {QStringLiteral("ion:"), K::Ionisation, S::Numbers, {{5, -1}}},
        {QStringLiteral("check:"), K::Check, S::NoArguments, {}},
        // a formula, not a number
        {QStringLiteral("mass:"), K::MolarMass, S::Text, {}},
        {QStringLiteral("nuclide:"), K::Nuclide, S::Numbers, {{9, -1}}},
    };
    return commands;
}

const TPageCommandSyntax *firstIn(const QString &url, const QList<TPageCommandSyntax> &commands)
{
    for (const TPageCommandSyntax &command : commands)
        if (!command.keyword.isEmpty() && url.contains(command.keyword))
            return &command;
    return nullptr;
}

} // namespace

TPageCommandSyntax TPageCommandSyntax::Number(const QString &keyword)
{
    return {keyword, K::Registered, Numbers, {{int(keyword.size()) + 1, -1}}};
}

TPageCommandSyntax TPageCommandSyntax::Words(const QString &keyword)
{
    return {keyword, K::Registered, Text, {}};
}

const QList<TPageCommandSyntax> &BuiltInPageCommands() { return builtIns(); }

TPageCommandSyntax PageCommandSyntax(PageCommandKind kind)
{
    for (const TPageCommandSyntax &command : builtIns())
        if (command.kind == kind)
            return command;
    return {};
}

PageCommandKind RecognisePageCommand(const QString &url)
{
    const TPageCommandSyntax *command = firstIn(url, builtIns());
    return command ? command->kind : PageCommandKind::None;
}

const TPageCommandSyntax *FindPageCommand(const QString &url, const QList<TPageCommandSyntax> &own)
{
    const TPageCommandSyntax *command = firstIn(url, builtIns());
    return command ? command : firstIn(url, own);
}

QString PageCommandText(const QString &url, int first, int count)
{
    if (first < 1 || first > url.size())
        return QString();
    return count < 0 ? url.mid(first - 1) : url.mid(first - 1, count);
}

bool IsPageBelowFolder(const QString &url, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QString path = url;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(path).toLocalFile();
        if (path.isEmpty())
            return false;
    } else {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QDir::isAbsolutePath(path))
            return false; // "electron:26" and other bare commands
    }
    QString base = QDir::cleanPath(QFileInfo(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'))).absoluteFilePath());
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(base);
}

TPageCommand ParsePageCommand(const QString &url, const QList<TPageCommandSyntax> &own)
{
    TPageCommand command;
    const TPageCommandSyntax *syntax = FindPageCommand(url, own);
    if (!syntax)
        return command;
    command.kind = syntax->kind;
    command.keyword = syntax->keyword;
    if (syntax->arguments == TPageCommandSyntax::Text) {
        // The text as written in the page: links may carry it
        // percent-encoded ("K4%5BFe(CN)6%5D", "CuSO4%C2%B75H2O").
        const int first = int(syntax->keyword.size()) + 1;
        command.text = QUrl::fromPercentEncoding(PageCommandText(url, first).toUtf8());
        return command;
    }
    for (const TPageCommandField &field : syntax->fields) {
        try {
            command.numbers.append(StrToInt(PageCommandText(url, field.first, field.count)));
        } catch (const ConvertError &e) {
            command.error = e.message();
            break;
        }
    }
    return command;
}

} // namespace pt
