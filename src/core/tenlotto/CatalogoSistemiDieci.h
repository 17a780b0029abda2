#pragma once
// The catalogue of 10eLotto systems: for each forecast size from 11 to 30 numbers, the
// systems offered, by their entry text. Up to 24 numbers the first entry is the integral;
// every other entry is an immediate system, developed from the block of
// "Impostazioni\Immediati" under that very text (ten forecast positions a line). Sizes
// 26, 28 and 29 offer only "Nessun sistema disponibile": no block carries that name, so
// it develops no column.

#include <string>
#include <string_view>
#include <vector>

namespace qn {

constexpr int MinimoNumeriDieci = 11;
constexpr int MassimoNumeriDieci = 30;
constexpr int MassimoIntegraleDieci = 24;  // the integral entry exists up to this size
constexpr int NumeriColonnaDieci = 10;

inline constexpr std::string_view VoceNessunSistema = "Nessun sistema disponibile";

// The entries of one size, in the order the builder lists them; empty outside 11..30.
std::vector<std::string> CatalogoSistemiDieci(int numeri);

// The 23 immediate entries, in catalogue order.
const std::vector<std::string>& VociImmediateDieci();

}  // namespace qn
