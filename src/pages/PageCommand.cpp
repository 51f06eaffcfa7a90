// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCommand.h"

#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <array>
#include <utility>

namespace pt {

namespace {

// Where each number of a command is read: 1-based first character and
// length (-1: to the end).
struct Field
{
    int first;
    int count;
};

QList<Field> fieldsOf(PageCommandKind kind)
{
    switch (kind) {
    case PageCommandKind::Electron:
        return {{10, -1}};
    case PageCommandKind::AtomicRadius:
        return {{14, -1}};
    case PageCommandKind::Flash:
        return {{7, -1}};
    case PageCommandKind::DisplayMode:
        return {{4, 2}};
    case PageCommandKind::Temperature:
        return {{6, -1}};
    case PageCommandKind::Graph:
        return {{7, 2}, {10, 2}}; // character 9 separates the two
    case PageCommandKind::Ionisation:
        return {{5, -1}};
    case PageCommandKind::Nuclide:
        return {{9, -1}};
    case PageCommandKind::MolarMass: // a formula, not a number
    case PageCommandKind::Check:
    case PageCommandKind::None:
        break;
    }
    return {};
}

} // namespace

PageCommandKind RecognisePageCommand(const QString &url)
{
    static const std::array<std::pair<const char *, PageCommandKind>, 10> keywords = {{
        {"electron:", PageCommandKind::Electron},
        {"atomicradius:", PageCommandKind::AtomicRadius},
        {"flash:", PageCommandKind::Flash},
        {"dm:", PageCommandKind::DisplayMode},
        {"temp:", PageCommandKind::Temperature},
        {"graph:", PageCommandKind::Graph},
        {"ion:", PageCommandKind::Ionisation},
        {"check:", PageCommandKind::Check},
        {"mass:", PageCommandKind::MolarMass},
        {"nuclide:", PageCommandKind::Nuclide},
    }};
    for (const auto &[keyword, kind] : keywords)
        if (url.contains(QLatin1String(keyword)))
            return kind;
    return PageCommandKind::None;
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

TPageCommand ParsePageCommand(const QString &url)
{
    TPageCommand command;
    command.kind = RecognisePageCommand(url);
    if (command.kind == PageCommandKind::MolarMass) {
        // The formula as written in the page: links may carry it
        // percent-encoded ("K4%5BFe(CN)6%5D", "CuSO4%C2%B75H2O").
        command.text = QUrl::fromPercentEncoding(PageCommandText(url, 6).toUtf8());
        return command;
    }
    for (const Field &field : fieldsOf(command.kind)) {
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
