#pragma once
// The entry texts of the system catalogues, read back into what they promise.

#include <optional>
#include <string_view>

namespace qn {

enum class TipoVoceSistema { Integrale, Immediato, Ridotto };

// What an entry text says. Integral: "10 numeri sistema Integrale". Immediate:
// "12 numeri in 6 sestine a garanzia tre con 4 estratti" (whenever `estratti` forecast
// numbers are drawn, one of the `colonne` columns holds `garanzia` of them; the guarantee
// is an Italian word or digits, columns are "sestine" of 6 or "decine" of 10 numbers).
// Reduced: "40 numeri ridotto n-2" (whenever all six drawn numbers are among the forecast,
// some column holds 6 - `livello` of them).
struct VoceSistema {
    TipoVoceSistema tipo = TipoVoceSistema::Integrale;
    int numeri = 0;          // forecast size
    int numeriColonna = 6;   // numbers per column
    int colonne = 0;         // immediate: the columns the block holds
    int garanzia = 0;        // immediate: hits guaranteed
    int estratti = 0;        // immediate: forecast numbers drawn
    int livello = 0;         // reduced: 1, 2 or 3
};

// Reads an entry text; nullopt when it is not one of the three forms.
std::optional<VoceSistema> LeggiVoceSistema(std::string_view testo);

}  // namespace qn
