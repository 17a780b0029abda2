#include "systems/MembroOrtogonale.h"

namespace qn {

std::string MessaggioMassimoElementi(int massimo) { return "Inserire massimo " + std::to_string(massimo) + " elementi"; }

std::string TestoIstruzioni(const MembroOrtogonale& m) {
    return "Selezionare col mouse almeno " + std::to_string(m.minimoPronostico) +
           " numeri dal pronostico. Selezionando il pronostico  vengono  automaticamente  visualizzati i sistemi "
           "disponibili per la quantità di numeri scelti.   Dopo aver impostato prima il sistema disponibile e "
           "successivamente le condizioni preferite  cliccare sul tasto <Elabora> per visualizzarne lo reruderu.";
}

std::string MessaggioMinimoElementi(const MembroOrtogonale& m) {
    return "Inserire almeno " + std::to_string(m.minimoPronostico) + " elementi nel pronostico";
}

int LivelloRidotto(std::string_view voce) {
    if (voce.empty()) return 0;
    const char c = voce.back();
    return c >= '1' && c <= '3' ? c - '0' : 0;
}

TipoSviluppo ScegliSviluppo(const MembroOrtogonale& m, int indiceVoce, std::string_view voce, int numeri) {
    if (indiceVoce == 0 && numeri <= m.massimoIntegrale) return TipoSviluppo::Integrale;
    if (!m.usaRiduttore) return TipoSviluppo::Immediato;
    if (indiceVoce == 0) return TipoSviluppo::Ridotto;
    return LivelloRidotto(voce) > 0 ? TipoSviluppo::Ridotto : TipoSviluppo::Immediato;
}

}  // namespace qn
