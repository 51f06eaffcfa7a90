// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pt {

/// What a nuclide mainly decays by; Stable for a stable one, Unknown when
/// the table names no mode.
enum class DecayMode { Stable, BetaMinus, BetaPlus, Alpha, Fission, Proton, Neutron, Other, Unknown };
constexpr int DecayModeCount = 9;

/// One decay mode as the table writes it ("β−", "EC", "β+p") and its share
/// in per cent, negative when not given.
struct TDecayShare
{
    QString mode;
    double share = -1;
};

/// One row of the isotope table.
struct TNuclide
{
    int z = 0;
    int a = 0;
    bool stable = false;
    /// Seconds; 0 when not known (and for stable nuclides).
    double halfLife = 0;
    /// As the table writes it, e.g. "12.33 y".
    QString halfLifeText;
    /// Per cent of the element's atoms in nature; negative when none.
    double abundance = -1;
    /// In u (g/mol); 0 when not known.
    double mass = 0;
    QList<TDecayShare> decays;
    DecayMode main = DecayMode::Unknown;

    int neutrons() const { return a - z; }
};

/// The class of a decay mode as the table writes it.
DecayMode ClassifyDecay(QStringView mode);

/// A half-life such as "12.33 y", "1.39e-22 s" or "4.5 Gy" in seconds; 0
/// when it does not read.
double HalfLifeSeconds(QStringView text);

/// The isotope table of the data folder (data\system\isotopes.tsv): a
/// header line naming the columns, then one nuclide per line, tab-separated,
/// UTF-8. Columns are found by name (Z, mass_number, abundance_percent,
/// half_life, stable, exact_mass_u, decay_modes); only the first two are
/// required. Rows are kept in order of Z, then mass number.
class TNuclideTable
{
public:
    /// Throws ConvertError for a missing column or a bad Z or mass number.
    static TNuclideTable Parse(const QByteArray &bytes);
    /// Reads and parses the table below dataFolder; throws IoError or
    /// ConvertError.
    static TNuclideTable Load(const QString &dataFolder);
    /// The file below the data folder.
    static QString RelativePath();

    const QList<TNuclide> &All() const { return m_all; }
    bool isEmpty() const { return m_all.isEmpty(); }
    /// Index of nuclide (z, a) in All(), or -1.
    int Find(int z, int a) const;
    /// Exact mass of (z, a), 0 when not listed.
    double Mass(int z, int a) const;
    /// Indices in All() of element z's first nuclide and one past its last.
    std::pair<int, int> RowOf(int z) const;
    int MaxZ() const { return m_maxZ; }
    int MaxNeutrons() const { return m_maxN; }

private:
    QList<TNuclide> m_all;
    int m_maxZ = 0;
    int m_maxN = 0;
};

} // namespace pt
