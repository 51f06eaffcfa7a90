// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuclideTable.h"

#include "model/DataPaths.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace pt {

namespace {

constexpr int MaxMassNumber = 400;

bool startsWith(QStringView text, const char16_t *prefix) { return text.startsWith(QStringView(prefix)); }

// A number at the start of text, after any "~", "<", ">" or "≈"; NaN when
// there is none. end receives where the number stops.
double leadingNumber(QStringView text, qsizetype &end)
{
    qsizetype i = 0;
    while (i < text.size() && QStringView(u"~<>≈≥≤ ").contains(text[i]))
        ++i;
    const qsizetype start = i;
    while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.') ||
                               ((text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')) && i > start) ||
                               ((text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')) && i > start &&
                                (text[i - 1] == QLatin1Char('e') || text[i - 1] == QLatin1Char('E')))))
        ++i;
    end = i;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::nan("");
}

double unitSeconds(QStringView unit)
{
    constexpr double year = 365.2422 * 86400;
    struct Unit
    {
        const char16_t *name;
        double seconds;
    };
    static const Unit units[] = {
        {u"ys", 1e-24}, {u"zs", 1e-21}, {u"as", 1e-18}, {u"fs", 1e-15}, {u"ps", 1e-12}, {u"ns", 1e-9},
        {u"µs", 1e-6},  {u"μs", 1e-6},  {u"us", 1e-6},  {u"ms", 1e-3},  {u"s", 1},      {u"min", 60},
        {u"m", 60},     {u"h", 3600},   {u"d", 86400},  {u"y", year},   {u"ky", 1e3 * year}, {u"My", 1e6 * year},
        {u"Gy", 1e9 * year}, {u"Ty", 1e12 * year}, {u"Py", 1e15 * year}, {u"Ey", 1e18 * year},
        {u"Zy", 1e21 * year}, {u"Yy", 1e24 * year},
    };
    for (const Unit &u : units)
        if (unit == QStringView(u.name))
            return u.seconds;
    return 0;
}

int column(const QStringList &header, const char *name) { return static_cast<int>(header.indexOf(QLatin1String(name))); }

QString cell(const QStringList &cells, int index) { return index >= 0 && index < cells.size() ? cells[index].trimmed() : QString(); }

QList<TDecayShare> decaysOf(const QString &text)
{
    QList<TDecayShare> out;
    for (QStringView part : QStringView(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        TDecayShare d;
        const qsizetype blank = part.indexOf(QLatin1Char(' '));
        d.mode = (blank < 0 ? part : part.left(blank)).toString();
        if (blank >= 0) {
            qsizetype end = 0;
            const double share = leadingNumber(part.mid(blank + 1).trimmed(), end);
            d.share = std::isnan(share) ? -1 : share;
        }
        out.append(d);
    }
    return out;
}

DecayMode mainMode(const TNuclide &n)
{
    if (n.stable)
        return DecayMode::Stable;
    const TDecayShare *best = nullptr;
    for (const TDecayShare &d : n.decays)
        if (!best || d.share > best->share)
            best = &d;
    return best ? ClassifyDecay(best->mode) : DecayMode::Unknown;
}

} // namespace

DecayMode ClassifyDecay(QStringView mode)
{
    mode = mode.trimmed();
    // Double beta decay reads like single beta decay.
    if (mode.size() > 1 && mode[0] == QLatin1Char('2') && (mode[1] == u'β' || mode[1] == QLatin1Char('B')))
        mode = mode.mid(1);
    if (startsWith(mode, u"β−") || startsWith(mode, u"β-") || startsWith(mode, u"B-"))
        return DecayMode::BetaMinus;
    if (startsWith(mode, u"β+") || startsWith(mode, u"B+") || startsWith(mode, u"EC") || startsWith(mode, u"ε") ||
        startsWith(mode, u"2EC"))
        return DecayMode::BetaPlus;
    if (startsWith(mode, u"α") || mode == QLatin1String("A"))
        return DecayMode::Alpha;
    if (startsWith(mode, u"SF"))
        return DecayMode::Fission;
    if (mode == QLatin1String("p") || mode == QLatin1String("2p") || mode == QLatin1String("3p"))
        return DecayMode::Proton;
    if (mode == QLatin1String("n") || mode == QLatin1String("2n") || mode == QLatin1String("3n") ||
        mode == QLatin1String("4n"))
        return DecayMode::Neutron;
    return mode.isEmpty() ? DecayMode::Unknown : DecayMode::Other;
}

double HalfLifeSeconds(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    const double value = leadingNumber(text, end);
    if (std::isnan(value) || value <= 0)
        return 0;
    const double seconds = value * unitSeconds(text.mid(end).trimmed());
    return std::isfinite(seconds) ? seconds : 0;
}

QString TNuclideTable::RelativePath() { return DataFiles::IsotopeTable(); }

TNuclideTable TNuclideTable::Parse(const QByteArray &bytes)
{
    const QStringList lines = TextFile::SplitLines(QString::fromUtf8(bytes));
    TNuclideTable table;
    if (lines.isEmpty())
        return table;
    const QStringList header = lines.first().split(QLatin1Char('\t'));
    const int cz = column(header, "Z");
    const int ca = column(header, "mass_number");
    if (cz < 0 || ca < 0)
        throw ConvertError(QCoreApplication::translate("Nuclides", "The isotope table has no Z or mass_number column"));
    const int cabundance = column(header, "abundance_percent");
    const int chalf = column(header, "half_life");
    const int cstable = column(header, "stable");
    const int cmass = column(header, "exact_mass_u");
    const int cdecay = column(header, "decay_modes");

    table.m_all.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        TNuclide n;
        n.z = StrToInt(cell(cells, cz));
        n.a = StrToInt(cell(cells, ca));
        if (n.z < 0 || n.z > 200 || n.a < qMax(1, n.z) || n.a > MaxMassNumber)
            continue; // not a nuclide the chart can place
        n.stable = cell(cells, cstable) == QLatin1String("1");
        n.halfLifeText = cell(cells, chalf);
        n.halfLife = n.stable ? 0 : HalfLifeSeconds(n.halfLifeText);
        qsizetype end = 0;
        const QString abundance = cell(cells, cabundance);
        const double share = abundance.isEmpty() ? -1 : leadingNumber(abundance, end);
        n.abundance = std::isnan(share) ? -1 : share;
        const double mass = leadingNumber(cell(cells, cmass), end);
        n.mass = std::isnan(mass) || mass < 0 ? 0 : mass;
        n.decays = decaysOf(cell(cells, cdecay));
        n.main = mainMode(n);
        table.m_all.append(std::move(n));
    }
    std::stable_sort(table.m_all.begin(), table.m_all.end(),
                     [](const TNuclide &l, const TNuclide &r) { return l.z != r.z ? l.z < r.z : l.a < r.a; });
    // A nuclide listed twice keeps its first row.
    table.m_all.erase(std::unique(table.m_all.begin(), table.m_all.end(),
                                  [](const TNuclide &l, const TNuclide &r) { return l.z == r.z && l.a == r.a; }),
                      table.m_all.end());
    for (const TNuclide &n : table.m_all) {
        table.m_maxZ = qMax(table.m_maxZ, n.z);
        table.m_maxN = qMax(table.m_maxN, n.neutrons());
    }
    return table;
}

TNuclideTable TNuclideTable::Load(const QString &dataFolder)
{
    return Parse(TextFile::ReadAll(DataPath(dataFolder, RelativePath()), FileLimit::ElementTable));
}

int TNuclideTable::Find(int z, int a) const
{
    const auto it = std::lower_bound(m_all.begin(), m_all.end(), std::pair(z, a), [](const TNuclide &n, std::pair<int, int> key) {
        return n.z != key.first ? n.z < key.first : n.a < key.second;
    });
    return it != m_all.end() && it->z == z && it->a == a ? static_cast<int>(it - m_all.begin()) : -1;
}

double TNuclideTable::Mass(int z, int a) const
{
    const int i = Find(z, a);
    return i < 0 ? 0 : m_all[i].mass;
}

std::pair<int, int> TNuclideTable::RowOf(int z) const
{
    const auto first = std::lower_bound(m_all.begin(), m_all.end(), z, [](const TNuclide &n, int key) { return n.z < key; });
    const auto last = std::upper_bound(first, m_all.end(), z, [](int key, const TNuclide &n) { return key < n.z; });
    return {static_cast<int>(first - m_all.begin()), static_cast<int>(last - m_all.begin())};
}

} // namespace pt
