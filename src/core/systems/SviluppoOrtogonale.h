#pragma once
// The development of a SuperEnalotto or 10eLotto system: the forecast numbers turned
// into columns by the generator of the chosen catalogue entry (the integral, an
// immediate block of "Impostazioni\Immediati" or a reduced block of
// "Impostazioni\Riduttore"), keeping the columns that pass the active conditions.
//
// The run works on its own copy of the forecast and the conditions, so it can run on a
// worker thread while the window waits; it reports its progress, and when asked to stop
// it ends by throwing LavoroFermato (a stopped run gives no development). An entry whose
// block the data file does not hold completes with no column, and says so (`senzaBlocco`).
// Any fault of the data (a missing file, a line that is not a column of forecast places)
// fails the run as a whole: no columns, and the fault named.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Avanzamento.h"
#include "systems/ColonneOrtogonali.h"
#include "systems/CondizioniOrtogonali.h"
#include "systems/MembroOrtogonale.h"

namespace qn {

class DatiSviluppo;

struct RichiestaSviluppo {
    const MembroOrtogonale* membro = nullptr;
    std::vector<uint8_t> elementi;  // the forecast, ascending and distinct
    int indiceVoce = 0;             // the catalogue entry chosen, and its text
    std::string voce;
    CondizioniOrtogonali condizioni;
    std::shared_ptr<DatiSviluppo> dati;  // where immediate and reduced blocks come from
    // When set, the columns kept so far, for a running count on screen.
    std::shared_ptr<std::atomic<int64_t>> sviluppate;
};

// A run that ends is completed or failed; a stopped one throws (its window records it
// as stopped).
enum class StatoSviluppo { Completato, Interrotto, Fallito };

struct EsitoSviluppo {
    StatoSviluppo stato = StatoSviluppo::Fallito;
    TipoSviluppo tipo = TipoSviluppo::Integrale;
    ColonneOrtogonali colonne;  // empty unless completed
    std::string errore;         // what failed
    // Completed with no column because the entry's block is not in the data file (the
    // entry that names no system has none and is not counted here).
    bool senzaBlocco = false;
};

EsitoSviluppo Sviluppa(const RichiestaSviluppo& r, Avanzamento& av);

// The generators, for the run above and for the benchmarks. Each appends the columns
// that pass `filtro` to `colonne` and throws LavoroFermato when asked to stop;
// `sviluppate`, when given, follows how many columns were kept.
//
// The integral: every set of k places of the forecast, in lexicographic order of places,
// each column ascending. Progress: the candidates examined, out of C(n, k).
void SviluppaIntegrale(std::span<const uint8_t> elementi, int k, const FiltroColonne& filtro, ColonneOrtogonali& colonne,
                       Avanzamento& av, std::atomic<int64_t>* sviluppate = nullptr);
// A block of columns given as forecast places (1 = the smallest forecast number), k
// places a column, each column in the block's order of places. A place outside the
// forecast or named twice in one column throws ErroreDatiSistema. Progress: columns
// read, never beyond the maximum already set.
void SviluppaBlocco(std::span<const uint8_t> elementi, int k, std::span<const uint8_t> posizioni,
                    const FiltroColonne& filtro, ColonneOrtogonali& colonne, Avanzamento& av,
                    std::atomic<int64_t>* sviluppate = nullptr);

}  // namespace qn
