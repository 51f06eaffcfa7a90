// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellLayout.h"

#include "model/NumberParsing.h"
#include "model/RunError.h"

namespace pt {

namespace ShellRules {

int StartAngle(int c, int j)
{
    return static_cast<int>(RoundHalfEvenDouble(360.0 / c * j));
}

std::optional<TShellLayout> ReadShells(const QString &text)
{
    TShellLayout layout;
    int from = 0;
    for (int comma = text.indexOf(QLatin1Char(',')); comma >= 0; comma = text.indexOf(QLatin1Char(','), from)) {
        int c = 0;
        try {
            c = StrToInt(text.mid(from, comma - from));
        } catch (const ConvertError &) {
            return std::nullopt;
        }
        if (c < 0 || c > MaxElectrons - int(layout.Electrons.size()))
            return std::nullopt;
        const int s = layout.ShellCount;
        for (int j = 0; j < c; ++j)
            layout.Electrons.push_back(TElectronSlot{StartAngle(c, j), OrbitRadius(s)});
        ++layout.ShellCount;
        // Empty shells cost a ring each; a text with more shells than any
        // atom has electrons is not a shell text.
        if (layout.ShellCount > MaxElectrons)
            return std::nullopt;
        from = comma + 1;
    }
    return layout;
}

QString NameCaption(const QString &name, const QString &symbol)
{
    return name + QStringLiteral(" (") + symbol + QLatin1Char(')');
}

QString ConfigCaption(const QString &shells)
{
    return QLatin1Char('(') + shells.chopped(shells.isEmpty() ? 0 : 1) + QLatin1Char(')');
}

} // namespace ShellRules

} // namespace pt
