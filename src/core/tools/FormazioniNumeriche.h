#pragma once
// The reference card of the classic number formations: thirteen fixed texts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

// The formations in list order: "Decine", "Figure", ..., "Terzine Simmetriche".
extern const std::array<std::string_view, 13> NomiFormazioniNumeriche;

// The lines of formation `indice` (list order); blank lines hold one blank (two in the
// third line of the first four texts). Out of range gives no lines.
std::vector<std::string> TestoFormazioneNumerica(int indice);

// The numbers of a group joined by "-" ("10-11-12").
std::string UnisciNumeri(const std::vector<int>& numeri);

}  // namespace qn
