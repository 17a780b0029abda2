/*
 * Describes the 10eLotto variant of the system builder as a filled-in MembroOrtogonale: limits,
 * catalogue function, condition entries, file type and behaviour switches.
 */
#include "tenlotto/MembroOrtogonaleDieci.h"

#include <string>

#include "tenlotto/CatalogoSistemiDieci.h"

namespace qn {

const MembroOrtogonale& MembroOrtogonaleDieci() {
    // Filled in on the first call and then shared: each caller gets a reference to the same
    // constant object.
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
        // Eleven entries, from "0 - 10" to "10 - 0"; the two parts add up to the column size.
        for (int k = 0; k <= NumeriColonnaDieci; ++k)
            d.vociPariDispari.push_back(std::to_string(k) + " - " + std::to_string(NumeriColonnaDieci - k));
        // Stops at 9: among ten numbers at most nine can follow another by 1.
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
        d.fileVuotoSenzaSistema = true;
        return d;
    }();
    return m;
}

}  // namespace qn
