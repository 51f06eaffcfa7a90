// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

/// One element's facts as the pictures need them.
struct ElementFacts
{
    int z = 0;
    QString symbol;
    QString name;
    QString crystal;       // lattice type, e.g. "body-centred cubic"; empty when unknown
    QString structure;     // packing in a hexagonal or trigonal lattice, e.g. "hexagonal close-packed"
    QString configuration; // e.g. "[Ar] 3d6 4s2"
    QList<int> shells;     // electrons per shell
    double meltingK = 0;   // 0 when unknown
};

struct SpectralLine
{
    double nm;
    int intensity;
};

struct Isotope
{
    int mass;
    double abundance; // per cent; 0 when not found in nature
    QString halfLife; // as written in the table, e.g. "1.277e9 y"
};

/// The committed fact tables of data/facts, read once.
struct FactTables
{
    std::map<int, ElementFacts> elements;
    std::map<int, std::vector<SpectralLine>> spectra;
    std::map<int, std::vector<Isotope>> isotopes;

    /// Reads elements.tsv, structures.tsv, configurations.tsv, spectra.tsv and isotopes.tsv
    /// from folder; throws std::runtime_error naming the file and row.
    static FactTables Read(const QString &folder);
};
