// SPDX-License-Identifier: GPL-3.0-or-later
#include "Configuration.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace {

int coreElectrons(const QString &symbol)
{
    static const QStringList symbols = {QStringLiteral("He"), QStringLiteral("Ne"), QStringLiteral("Ar"),
                                        QStringLiteral("Kr"), QStringLiteral("Xe"), QStringLiteral("Rn")};
    static const int counts[] = {2, 10, 18, 36, 54, 86};
    const qsizetype i = symbols.indexOf(symbol);
    if (i < 0)
        throw std::runtime_error("unknown core [" + symbol.toStdString() + "]");
    return counts[i];
}

void fill(int electrons, std::array<std::array<int, 4>, 8> &target)
{
    for (const Subshell &s : FillingOrder()) {
        if (electrons == 0)
            break;
        const int take = std::min(electrons, 2 * (2 * s.l + 1));
        target[s.n][s.l] = take;
        electrons -= take;
    }
}

QString superscript(int value)
{
    static const char16_t digits[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString text;
    for (QChar c : QString::number(value))
        text += QChar(digits[c.digitValue()]);
    return text;
}

} // namespace

QChar SubshellLetter(int l) { return QLatin1Char("spdf"[l]); }

const std::vector<Subshell> &FillingOrder()
{
    static const std::vector<Subshell> order = [] {
        std::vector<Subshell> all;
        for (int n = 1; n <= 7; ++n)
            for (int l = 0; l < std::min(n, 4); ++l)
                all.push_back({n, l, 0});
        std::stable_sort(all.begin(), all.end(), [](const Subshell &a, const Subshell &b) {
            return a.n + a.l != b.n + b.l ? a.n + a.l < b.n + b.l : a.n < b.n;
        });
        return all;
    }();
    return order;
}

Configuration Configuration::Parse(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("^([1-7])([spdf])([0-9]{1,2})$"));
    Configuration c;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('['))) {
            c.coreSymbol = item.mid(1, item.size() - 2);
            fill(coreElectrons(c.coreSymbol), c.core);
            c.occupied = c.core;
            continue;
        }
        const QRegularExpressionMatch m = part.match(item);
        if (!m.hasMatch())
            throw std::runtime_error("unreadable subshell " + item.toStdString());
        const int l = int(QStringLiteral("spdf").indexOf(m.captured(2)));
        c.occupied[m.captured(1).toInt()][l] = m.captured(3).toInt();
    }
    return c;
}

Configuration Configuration::Aufbau(int z, const QString &coreSymbol)
{
    Configuration c;
    fill(z, c.occupied);
    if (!coreSymbol.isEmpty()) {
        c.coreSymbol = coreSymbol;
        fill(coreElectrons(coreSymbol), c.core);
    }
    return c;
}

int Configuration::Electrons() const
{
    int total = 0;
    for (const auto &shell : occupied)
        for (int e : shell)
            total += e;
    return total;
}

int Configuration::HighestShell() const
{
    for (int n = 7; n >= 1; --n)
        for (int e : occupied[n])
            if (e > 0)
                return n;
    return 0;
}

int Configuration::Unpaired() const
{
    int unpaired = 0;
    for (const auto &shell : occupied)
        for (int l = 0; l < 4; ++l) {
            const int orbitals = 2 * l + 1;
            unpaired += shell[l] <= orbitals ? shell[l] : 2 * orbitals - shell[l];
        }
    return unpaired;
}

QString Configuration::Text(bool pretty) const
{
    QStringList parts;
    if (!coreSymbol.isEmpty())
        parts << QLatin1Char('[') + coreSymbol + QLatin1Char(']');
    for (int n = 1; n <= 7; ++n)
        for (int l = 0; l < 4; ++l) {
            const int outside = occupied[n][l] - core[n][l];
            if (outside > 0)
                parts << QString::number(n) + SubshellLetter(l) +
                             (pretty ? superscript(occupied[n][l]) : QString::number(occupied[n][l]));
        }
    return parts.join(QLatin1Char(' '));
}
