// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace pt {

/// Number of elements; every per-element table is indexed 1..ElementCount.
constexpr int ElementCount = 118;

/// True for a valid atomic number.
constexpr bool IsElement(int n) { return n >= 1 && n <= ElementCount; }

/// State of matter under standard conditions.
enum ElementStateCode : std::uint8_t { StateGas = 1, StateSolid = 2, StateLiquid = 3, StateSynthetic = 4 };

/// Chemical category codes; also the order of the category legend.
enum ElementCategoryCode : std::int32_t {
    CatTransitionMetals = 1,
    CatAlkaliEarthMetals = 2,
    CatHalogens = 3,
    CatNonMetals = 4,
    CatMetalloids = 5,
    CatNobleGases = 6,
    CatAlkaliMetals = 7,
    CatMetals = 8,
    CatLanthanides = 9,
    CatActinides = 10,
    CatTransactinides = 11,
};
constexpr int CategoryCount = 11;

/// Symbol of element n (1..118); nullptr-free, "" for anything else.
const char *ElementSymbol(int n);
/// ElementStateCode of element n; 0 outside 1..118.
std::uint8_t ElementState(int n);
/// ElementCategoryCode of element n; 0 outside 1..118.
std::int32_t ElementCategory(int n);
/// Legend caption of category code 1..11; "" otherwise.
const char *CategoryCaption(int code);
/// The caption of a category in the interface language.
QString CategoryText(int code);

} // namespace pt
