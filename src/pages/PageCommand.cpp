// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCommand.h"

#include <array>
#include <utility>

PageCommandKind RecognisePageCommand(const QString &url)
{
    static const std::array<std::pair<const char *, PageCommandKind>, 8> keywords = {{
        {"electron:", PageCommandKind::Electron},
        {"atomicradius:", PageCommandKind::AtomicRadius},
        {"flash:", PageCommandKind::Flash},
        {"dm:", PageCommandKind::DisplayMode},
        {"temp:", PageCommandKind::Temperature},
        {"graph:", PageCommandKind::Graph},
        {"ion:", PageCommandKind::Ionisation},
        {"check:", PageCommandKind::Check},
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
