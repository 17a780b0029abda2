#pragma once
// The catalogue of SuperEnalotto systems: for each forecast size from 10 to 55 numbers,
// the systems offered, by their entry text. The entry text is the only record of the
// chosen system: it names an integral development, an immediate system (a block of
// "Impostazioni\Immediati" under that very text) or a reduced system (the block of the
// size and level in "Impostazioni\Riduttore").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systems/FileRiduttore.h"
#include "systems/VoceSistema.h"

namespace qn {

constexpr int MinimoNumeriSuper = 10;
constexpr int MassimoNumeriSuper = 55;
constexpr int MassimoIntegraleSuper = 35;  // the integral entry exists up to this size

// The entries of one size, in the order the builder lists them; empty outside 10..55.
std::vector<std::string> CatalogoSistemiSuper(int numeri);

// The 18 immediate entries, in catalogue order.
const std::vector<std::string>& VociImmediateSuper();

// The 117 reduced entries (size, level): n-1 for 10..39, n-2 for 10..50, n-3 for 10..55,
// by size and level.
struct BloccoRidottoSuper {
    int numeri;
    int livello;
};
const std::vector<BloccoRidottoSuper>& BlocchiRidottiSuper();

// Entry text of a reduced system: "40 numeri ridotto n-2".
std::string TestoVoceRidotta(int numeri, int livello);

}  // namespace qn
