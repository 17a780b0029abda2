#pragma once
// The system builders of SuperEnalotto and 10eLotto are one builder with two sets of
// values. A member says how many numbers a column holds, how large a forecast may be,
// which catalogue it offers and how an entry of it is developed, what its condition
// lists read, and the names under which it shows itself and saves its systems.
// Nothing else of the builder (forecast, development, conditions, costs, saved files,
// windows) depends on the member. The members are defined with their games:
// MembroOrtogonaleSuper (superenalotto/MembroOrtogonaleSuper.h) and MembroOrtogonaleDieci
// (tenlotto/MembroOrtogonaleDieci.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

enum class TipoSviluppo { Integrale, Immediato, Ridotto };

struct MembroOrtogonale {
    std::string_view nome;            // the builder window's name ("OrtogonaliSuper")
    int numeriColonna = 6;            // numbers per column
    int minimoPronostico = 10;        // the smallest forecast a system is developed from
    int massimoPronostico = 55;       // the largest forecast the grid takes
    int massimoDaTabellone = 50;      // the largest forecast numbers from the board can make
    int massimoIntegrale = 35;        // the first entry is the integral up to this size
    bool usaRiduttore = true;         // reduced entries come from "Impostazioni\Riduttore"
    // The entry that names no system (10eLotto: "Nessun sistema disponibile"): it has no
    // block and develops no column. Empty when every entry is a system.
    std::string_view voceSenzaSistema;
    // The entries offered for a forecast size, in the order listed.
    std::vector<std::string> (*catalogo)(int numeri) = nullptr;
    // The items of the even/odd list (item k: k even numbers) and of the consecutive
    // list (item k: k pairs of consecutive numbers), exactly as the condition windows
    // show them: a choice is known by its text.
    std::vector<std::string> vociPariDispari;
    std::vector<std::string> vociConsecutivi;
    int punteggioMassimoGruppi = 6;   // group scores are offered up to this
    // Saved systems.
    std::string_view estensione;      // ".sup"; a name typed without extension gets it
    std::string_view filtroFile;      // the file dialog's filter
    // Identity.
    std::string_view prefissoTitolo;  // caption of a builder opened from the menu, before the slot

    // Where the members part ways.
    int colonnePerSchedina = 5;            // columns a play slip holds
    bool azzeraTutteLeCondizioni = false;  // a forecast change (and "Annulla Condizioni") clears all
                                           // five conditions and their choices, not three
    bool pronosticoPerOgniCondizione = false;  // every condition window first checks the forecast
    // "Salva" writes the system as it was developed (entry, forecast, conditions and
    // groups of the last completed run) rather than the summary and the groups held now.
    bool salvaSviluppato = false;
    // A saved file's entry is checked before use: it must be one of the catalogue for its
    // size. The forecast and the conditions are taken as written.
    bool verificaCoerenza = false;
    // An empty saved file is read as a system of no lines: the builder opens with nothing
    // loaded, and its development then asks for a forecast.
    bool fileVuotoSenzaSistema = false;
};

// The instructions of page "Sistemi" ("Selezionare col mouse almeno 11 numeri ...").
std::string TestoIstruzioni(const MembroOrtogonale& m);

// "Inserire massimo 55 elementi" and the like.
std::string MessaggioMassimoElementi(int massimo);
// "Inserire almeno 10 elementi nel pronostico".
std::string MessaggioMinimoElementi(const MembroOrtogonale& m);

inline constexpr std::string_view MessaggioInserirePronostico = "Inserire Pronostico";
inline constexpr std::string_view MessaggioQuantitaDiversa = "La quantità d'elementi inseriti non è conforme";
inline constexpr std::string_view MessaggioDatiNonConformi = "I dati non sono conformi !\nverificare elementi inseriti";
inline constexpr std::string_view MessaggioErroreSviluppo = "Errore nel carticamento sistema";
// After a run of an entry whose columns the program does not have: it completes empty.
inline constexpr std::string_view MessaggioSenzaColonne = "Le colonne di questo sistema non sono disponibili";
inline constexpr std::string_view TestoElaborazioneInterrotta = "Elaborazione Interrotta";

// How an entry is developed: the first entry is the integral up to the member's largest
// integral size; beyond it the first entry is a reduced one. Any other entry is reduced
// when its text ends in a level digit 1 to 3, immediate otherwise. A member without
// reduced systems develops every entry but the integral as an immediate block.
TipoSviluppo ScegliSviluppo(const MembroOrtogonale& m, int indiceVoce, std::string_view voce, int numeri);

// The level a reduced entry ends in (1..3), 0 for any other text.
int LivelloRidotto(std::string_view voce);

}  // namespace qn
