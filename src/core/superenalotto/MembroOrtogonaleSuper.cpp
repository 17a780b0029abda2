#include "superenalotto/MembroOrtogonaleSuper.h"

#include <string>

#include "superenalotto/CatalogoSistemiSuper.h"

namespace qn {

const MembroOrtogonale& MembroOrtogonaleSuper() {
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

}  // namespace qn
