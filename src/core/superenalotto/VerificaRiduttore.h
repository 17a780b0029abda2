#pragma once
// Checks of "Impostazioni\Riduttore" (see FileRiduttore.h and VerificaSistemi.h).

#include <string_view>
#include <vector>

#include "superenalotto/CatalogoSistemiSuper.h"
#include "systems/VerificaSistemi.h"

namespace qn {

// For each of `attesi`: its header is found by the builders' search (after its hint) and
// is the only header of that size and level in the file; the header states the number of
// column records; a record with byte 1 above 100 follows them; every column holds six
// positions 1..n in ascending order, no two columns alike; and whenever all six drawn
// numbers are among the n, some column holds 6 - level of them. The file holds whole
// records and no header of a block not expected. With `soloLivello` (1..3) only the blocks
// of that level are checked one by one.
EsitoVerificaSistemi VerificaRiduttore(std::string_view file, const std::vector<BloccoRidottoSuper>& attesi,
                                       unsigned fili = 0, int soloLivello = 0);

}  // namespace qn
