#pragma once
// The current series: up to twenty Lotto numbers handed from window to window as text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "series/ArchivioSerie.h"

namespace qn {

// NumeriSerie[0..19]; a 0 ends the list.
using NumeriSerie = std::array<uint8_t, MassimoNumeriSerie>;

// Each run of decimal digits is one number, any other character separates; an
// upper-case "S" or "R" ends the text; at most twenty numbers. A run above 255 keeps
// its longest leading part that fits a byte ("300" gives 30).
NumeriSerie caricaSerie(std::string_view serieCorrente);

}  // namespace qn
