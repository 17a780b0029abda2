#pragma once
// Where the 10eLotto builder's checks take their draws: the 10eLotto draws derived from
// the Lotto archive (tenlotto/Estrazione10eLotto.h), never from a file of their own.

#include <optional>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "systems/SpoglioOrtogonale.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

inline constexpr std::string_view MessaggioColonnaDieci =
    "Impossibile richiamare colonna,verificare intervallo estrazioni";

// "Colonna da Archivo": the twenty numbers of draw `indice`, in the order taken; nothing
// when the draw lies outside the archive or has no 10eLotto draw.
std::optional<std::vector<int>> ColonnaDieci(const Archivio10eLotto& archivio, int32_t indice);

// The last `n` draws of the archive (draws totale - n + 1 .. totale), oldest first,
// those without a 10eLotto draw left out: "N°" is the draw's index, the date is written
// 5/1/2009 and the column is the twenty numbers in the order taken, each followed by "-".
std::vector<EstrazioneSpoglio> UltimeEstrazioniDieci(const Archivio10eLotto& dieci, const Istantanea& archivio, int n);

}  // namespace qn
