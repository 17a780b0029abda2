#pragma once
// The SuperEnalotto member of the development checks (systems/SpoglioOrtogonale.h), and
// where its checks take their drawn columns: the SuperEnalotto archive.

#include <cstdint>
#include <vector>

#include "superenalotto/IstantaneaSuper.h"
#include "systems/SpoglioOrtogonale.h"

namespace qn {

// Six numbers and the Jolly, classes "Punti 3" to "Punti 6", five columns a slip.
const MembroSpoglio& SpoglioSuper();

// The last draw of the archive as drawn numbers: the six numbers in stored order, then
// the Jolly; a field "00" is left out. Empty when the archive holds no draw.
std::vector<int> UltimaColonnaSuper(const IstantaneaSuper& archivio);

// The last `n` non-empty lines of the SuperEnalotto archive, oldest first; "N°" counts the
// non-empty lines from 1. A damaged line takes part with the fields it has (none: it
// matches nothing).
std::vector<EstrazioneSpoglio> UltimeEstrazioniSuper(const IstantaneaSuper& archivio, int n);
// The non-empty lines of the archive.
int32_t RigheNonVuote(const IstantaneaSuper& archivio);

}  // namespace qn
