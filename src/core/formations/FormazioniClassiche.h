#pragma once
// The fixed number groups offered by every formation selector, 53 entries in this
// order: "Combinazioni" (no group), "Radicale 1".."Radicale 8", "Gemelli",
// "Decina 0".."Decina 8", "Figura 1".."Figura 9", "Cadenza 1".."Cadenza 9",
// "Cadenza 0", "Controfigura 1".."Controfigura 10", "Pari", "Dispari", "da 1 a 30",
// "da 31 a 60", "da 61 a 90".

#include <string>
#include <vector>

namespace qn {

inline constexpr int NumeroFormazioniClassiche = 53;

// The names of the 53 entries.
const std::vector<std::string>& FormazioniClassiche();

// The numbers of entry i (0-based; entry 0 "Combinazioni" holds none), in the order of
// their rule: radicale k = k, 10k, 11k, 10k + 9; decina 0 = 1..9 and 90, decina k =
// 10k..10k + 9; figura k = k, k + 9, ... up to 90; controfigura k = k + 11j for
// j = 0..8, a value v above 90 replaced by v * 11 - 990. An index out of range gives none.
std::vector<int> NumeriFormazioneClassica(int i);

}  // namespace qn
