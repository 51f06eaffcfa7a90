// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactTables.h"

#include <QFile>
#include <stdexcept>

namespace {

// A tab-separated table with one header row, as rows of cells by column name.
class Table
{
public:
    explicit Table(const QString &path) : m_path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty())
            throw std::runtime_error(path.toStdString() + " is empty");
        m_header = lines.first().split(QLatin1Char('\t'));
        for (qsizetype i = 1; i < lines.size(); ++i)
            m_rows.append(lines[i].split(QLatin1Char('\t')));
    }

    qsizetype rows() const { return m_rows.size(); }

    QString cell(qsizetype row, const char *column) const
    {
        const qsizetype c = m_header.indexOf(QLatin1String(column));
        if (c < 0)
            throw std::runtime_error(m_path.toStdString() + " has no column " + column);
        return m_rows[row].value(c).trimmed();
    }

    double number(qsizetype row, const char *column) const
    {
        const QString text = cell(row, column);
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            throw std::runtime_error(m_path.toStdString() + " row " + std::to_string(row + 2) + ": " + column +
                                     " is not a number");
        return value;
    }

private:
    QString m_path;
    QStringList m_header;
    QList<QStringList> m_rows;
};

} // namespace

FactTables FactTables::Read(const QString &folder)
{
    FactTables facts;
    const Table elements(folder + QStringLiteral("/elements.tsv"));
    for (qsizetype r = 0; r < elements.rows(); ++r) {
        ElementFacts e;
        e.z = int(elements.number(r, "Z"));
        e.symbol = elements.cell(r, "symbol");
        e.name = elements.cell(r, "name");
        e.crystal = elements.cell(r, "crystal_structure");
        e.meltingK = elements.number(r, "melting_K");
        for (const QString &count : elements.cell(r, "shells").split(QLatin1Char(','), Qt::SkipEmptyParts))
            e.shells.append(count.toInt());
        facts.elements[e.z] = e;
    }
    const Table structures(folder + QStringLiteral("/structures.tsv"));
    for (qsizetype r = 0; r < structures.rows(); ++r) {
        const int z = int(structures.number(r, "Z"));
        if (facts.elements.count(z) == 0 || facts.elements[z].crystal.isEmpty())
            throw std::runtime_error("structures.tsv: element " + std::to_string(z) + " has no lattice type");
        facts.elements[z].structure = structures.cell(r, "structure");
    }
    // A hexagonal or trigonal lattice says little about where the atoms sit (close packing, graphite's
    // sheets, selenium's chains); the picture needs to know.
    for (const auto &[z, e] : facts.elements)
        if ((e.crystal == QLatin1String("hexagonal") || e.crystal == QLatin1String("trigonal")) && e.structure.isEmpty())
            throw std::runtime_error("structures.tsv: no row for element " + std::to_string(z) + ", whose lattice is " +
                                     e.crystal.toStdString());
    const Table configurations(folder + QStringLiteral("/configurations.tsv"));
    for (qsizetype r = 0; r < configurations.rows(); ++r)
        facts.elements[int(configurations.number(r, "Z"))].configuration = configurations.cell(r, "configuration");

    const Table spectra(folder + QStringLiteral("/spectra.tsv"));
    for (qsizetype r = 0; r < spectra.rows(); ++r)
        facts.spectra[int(spectra.number(r, "Z"))].push_back(
            {spectra.number(r, "wavelength_nm"), int(spectra.number(r, "intensity"))});

    const Table isotopes(folder + QStringLiteral("/isotopes.tsv"));
    for (qsizetype r = 0; r < isotopes.rows(); ++r)
        facts.isotopes[int(isotopes.number(r, "Z"))].push_back({int(isotopes.number(r, "mass_number")),
                                                                isotopes.number(r, "abundance_percent"),
                                                                isotopes.cell(r, "half_life")});
    return facts;
}
