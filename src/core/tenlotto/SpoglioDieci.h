#pragma once
// The 10eLotto member of the development checks (systems/SpoglioOrtogonale.h), and
// where the checks of a 10eLotto development take their drawn columns: the 10eLotto draws
// derived once from the Lotto archive (Archivio10eLotto), never the archive file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "systems/SpoglioOrtogonale.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

// The 10eLotto member: twenty drawn numbers, no Jolly, classes "Punti 0" and "Punti 5" to
// "Punti 10" (one to four hits win nothing), one ticket per column.
const MembroSpoglio& SpoglioDieci();

inline constexpr std::string_view MessaggioRichiamareColonna =
    "Impossibile richiamare colonna,verificare intervallo estrazioni";

// "Colonna da Archivio": the twenty numbers of draw `indice` in the order taken; empty when
// the draw lies outside the view (an empty archive, a range end past it) or has no 10eLotto
// draw; the builder then shows MessaggioRichiamareColonna and marks nothing.
std::vector<int> ColonnaDaArchivioDieci(const Archivio10eLotto& archivio, int32_t indice);

// The archive check's draws: among the last `n` draws of the view (the whole Lotto
// archive), those with a 10eLotto draw, oldest first. "N°" is the draw's index in the
// archive, "Data" day/month/year without leading zeros (5/1/2009), "Colonna Vincente" the
// twenty numbers in the order taken, each followed by "-". `date` gives the dates: a
// snapshot holding those draws.
std::vector<EstrazioneSpoglio> UltimeEstrazioniDieci(const Archivio10eLotto& archivio, const Istantanea& date, int n);

// "5/1/2009".
std::string DataSpoglio(const Data& d);

}  // namespace qn
