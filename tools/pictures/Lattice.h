// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector3D>
#include <optional>
#include <utility>
#include <vector>

/// The drawable model of a crystal structure: cell edges, atoms and (for the
/// diamond structure, graphite and chains) bonds, in units of the cell edge a.
struct Lattice
{
    QString type;
    QString edges;  // e.g. "a = b = c"
    QString angles; // e.g. "all 90 degrees"
    QString points; // where the atoms of the cell sit, in words
    std::vector<std::pair<QVector3D, QVector3D>> cellEdges;
    std::vector<QVector3D> atoms;
    std::vector<std::pair<QVector3D, QVector3D>> bonds;
    bool toScale = true; // false when edges and angles are illustrative
    double viewTurn = -28; // degrees about the vertical axis, chosen so no two edges overlap
};

/// The lattice for a crystal_structure text of the fact table, or nothing
/// for a type this drawing does not know. structure, from structures.tsv,
/// names the packing within a hexagonal or trigonal lattice ("hexagonal
/// close-packed", "double hexagonal close-packed", "graphite", "helical
/// chains"); it is drawn in place of the bare lattice.
std::optional<Lattice> LatticeFor(const QString &type, const QString &structure = {});
