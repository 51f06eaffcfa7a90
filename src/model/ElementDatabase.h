// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementTables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pt {

/// Radius kinds, in the order of the radius-type list of the radius view.
enum RadiusKind { RadiusAtomic = 0, RadiusBohr = 1, RadiusCovalent = 2, RadiusVanDerWaals = 3 };
constexpr int RadiusKindCount = 4;
constexpr int IonisationCount = 10;

/// Everything the program knows about the elements, indexed by atomic
/// number 1..118 (index 0 is never used). 0 or an empty text means "not
/// known". Filled once by LoadElementData; only ElementNames changes later.
struct TElementDatabase
{
    template <typename T> using PerElement = std::array<T, ElementCount + 1>;

    PerElement<double> AtomicWeight{};
    PerElement<QString> ElectronShells{};
    PerElement<std::int32_t> NeutronCount{};
    PerElement<std::int32_t> MeltingPoint{};
    PerElement<std::int32_t> BoilingPoint{};
    /// RadiusTable[kind][n] in picometres; see RadiusKind.
    std::array<PerElement<std::int32_t>, RadiusKindCount> RadiusTable{};
    /// g/cm³, as the data file gives it (the gases' densities are small).
    PerElement<double> Density{};
    PerElement<std::int32_t> EnthalpyOfFusion{};
    PerElement<std::int32_t> EnthalpyOfVaporisation{};
    PerElement<double> HeatCapacity{};
    PerElement<double> ThermalConductivity{};
    PerElement<double> ThermalExpansion{};
    /// IonisationEnergies[n][k] holds ionisation k+1 in kJ/mol.
    PerElement<std::array<std::int32_t, IonisationCount>> IonisationEnergies{};
    /// Pauling electronegativity; 0 when not known.
    PerElement<double> Electronegativity{};
    /// Electron affinity in kJ/mol; negative for an atom that binds no
    /// extra electron, so only ElectronAffinityKnown tells a 0 apart.
    PerElement<double> ElectronAffinity{};
    PerElement<bool> ElectronAffinityKnown{};
    /// Year of discovery; 0 for the elements known since antiquity, so
    /// only DiscoveryYearKnown tells that apart from "not known".
    PerElement<std::int32_t> DiscoveryYear{};
    PerElement<bool> DiscoveryYearKnown{};
    /// The common oxidation states, most negative first; empty when none
    /// is listed.
    PerElement<std::vector<std::int8_t>> OxidationStates{};
    /// Values that were never measured: bit i set when the value of the
    /// catalogue's property number i was predicted by calculation
    /// (PredictedMarks) or estimated (EstimatedMarks).
    PerElement<std::uint32_t> PredictedMarks{};
    PerElement<std::uint32_t> EstimatedMarks{};
    /// Names in the current language, at most 15 characters.
    PerElement<QString> ElementNames{};

    std::int32_t AtomicRadius(int n) const { return RadiusTable[RadiusAtomic][n]; }
    std::int32_t AtomicRadiusBohr(int n) const { return RadiusTable[RadiusBohr][n]; }
    std::int32_t CovalentRadius(int n) const { return RadiusTable[RadiusCovalent][n]; }
    std::int32_t VanDerWaalsRadius(int n) const { return RadiusTable[RadiusVanDerWaals][n]; }

    /// Back to the state before loading: every value 0, every text empty.
    void Clear() { *this = TElementDatabase{}; }
};

} // namespace pt
