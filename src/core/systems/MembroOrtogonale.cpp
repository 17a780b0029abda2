#include "systems/MembroOrtogonale.h"

#include "superenalotto/CatalogoSistemiSuper.h"
#include "tenlotto/CatalogoSistemiDieci.h"

namespace qn {

const MembroOrtogonale& MembroSuper() {
    static const MembroOrtogonale m = [] {
        MembroOrtogonale s;
        s.nome = "OrtogonaliSuper";
        s.numeriColonna = 6;
        s.minimoPronostico = MinimoNumeriSuper;
        s.massimoPronostico = MassimoNumeriSuper;
        s.massimoDaTabellone = 50;
        s.massimoIntegrale = MassimoIntegraleSuper;
        s.usaRiduttore = true;
        s.catalogo = &CatalogoSistemiSuper;
        s.vociPariDispari = {"0 - 6", "1 - 5", "2 - 4", "3 - 3", "4 - 2", "5 - 1", "6 - 0"};
        // Item 4 has no trailing blank: a stored choice is matched by its exact text.
        s.vociConsecutivi = {"0 ", "1 ", "2 ", "3 ", "4", "5 "};
        s.punteggioMassimoGruppi = 6;
        s.estensione = ".sup";
        s.filtroFile = "Sistemi Files (*.sup)|*.sup";
        s.prefissoTitolo = "Sistema Superenalotto ";
        return s;
    }();
    return m;
}

const MembroOrtogonale& MembroDieci() {
    static const MembroOrtogonale m = [] {
        MembroOrtogonale d;
        d.nome = "Ortogonali10elotto";
        d.numeriColonna = NumeriColonnaDieci;
        d.minimoPronostico = MinimoNumeriDieci;
        d.massimoPronostico = MassimoNumeriDieci;
        d.massimoDaTabellone = MassimoNumeriDieci;
        d.massimoIntegrale = MassimoIntegraleDieci;
        d.usaRiduttore = false;
        d.voceSenzaSistema = VoceNessunSistema;
        d.catalogo = &CatalogoSistemiDieci;
        for (int k = 0; k <= NumeriColonnaDieci; ++k)
            d.vociPariDispari.push_back(std::to_string(k) + " - " + std::to_string(NumeriColonnaDieci - k));
        for (int k = 0; k < NumeriColonnaDieci; ++k) d.vociConsecutivi.push_back(std::to_string(k));
        d.punteggioMassimoGruppi = 6;
        d.estensione = ".ten";
        d.filtroFile = "Sistemi Files (*.ten)|*.ten";
        d.prefissoTitolo = "Sistema 10eLotto ";
        d.colonnePerSchedina = 1;
        d.azzeraTutteLeCondizioni = true;
        d.pronosticoPerOgniCondizione = true;
        d.salvaSviluppato = true;
        d.verificaCoerenza = true;
        return d;
    }();
    return m;
}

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
