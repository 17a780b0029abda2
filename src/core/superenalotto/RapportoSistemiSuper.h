#pragma once
// Where the reduced blocks stand: the sphere-covering lower bound, the ceiling each block
// must keep, and the best sizes published for the same guarantee, in the size report
// written beside the data.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qn {

// ceil(C(n, 6) / sum over j <= k of C(6, j) C(n - 6, j)).
uint64_t LimiteInferioreRidotto(int numeri, int livello);

// The room the search hints leave: for n = 25..39 between the level-1 header and the
// level-2 one (a level-1 block of at most this many columns keeps every header just after
// its hint); for n = 25..38 between the level-2 header and the next level-1 one, for the
// level-2 and level-3 blocks together.
std::optional<uint64_t> SpazioLivello1(int numeri);
std::optional<uint64_t> SpazioLivelli23(int numeri);

// Ceiling of a block on its own: the room above for level 1 of n = 25..39; otherwise 3.0,
// 6.0 or 7.0 times the lower bound (levels 1, 2, 3). Levels 2 and 3 of n = 25..38 have no
// ceiling of their own (nullopt): they share SpazioLivelli23.
std::optional<uint64_t> TettoRidotto(int numeri, int livello);

// The best size published for the same guarantee or a stronger one, as a short text
// ("" when none is known to us).
std::string MiglioreNotoRidotto(int numeri, int livello);
std::string MiglioreNotoImmediato(const std::string& voce);

// The size report (markdown) for the blocks' column counts, by entry text.
std::string RapportoDimensioniSuper(const std::map<std::string, size_t>& colonne, uint64_t seme);

}  // namespace qn
