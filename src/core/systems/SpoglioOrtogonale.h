#pragma once
// The checks of a SuperEnalotto or 10eLotto development: against the drawn numbers the
// user enters (or takes from the archive, or draws at random), and against the last
// draws of the archive. Both builders share this code; what tells them apart is the
// member's row of data (MembroSpoglio): how many numbers are drawn and whether the last
// one is the Jolly, the classes of a column, the texts of the counters and of the
// winning-slips list, and the classes and grid of the archive check. The members live
// with their games: SpoglioSuper (superenalotto/SpoglioSuper.h) and SpoglioDieci
// (tenlotto/SpoglioDieci.h).
//
// Columns are read from the development in memory (ColonneOrtogonali), never from its
// text, so what is counted is what was developed.

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Maschera90.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"
#include "systems/ColonneOrtogonali.h"

namespace qn {

// A class of the archive check: a column (or the system's numbers as a whole) is in it
// when (peso & maschera) == valore, where peso = the drawn numbers it holds, plus
// `pesoJolly` when it holds the Jolly.
struct ClasseArchivio {
    std::string_view intestazione;  // the grid's column header ("Punti 6")
    uint8_t maschera = 0xFF;
    uint8_t valore = 0;
    int larghezza = 700;            // twips
};

struct MembroSpoglio {
    int numeriColonna = 6;
    int massimoSortiti = 7;         // drawn numbers the user may enter
    bool conJolly = true;           // the last of massimoSortiti is the Jolly
    // The counters of the check, in their index order ("DUE" ... "SEI").
    std::vector<std::string_view> contatori;
    // Counter of a column holding p drawn numbers (the Jolly included), j = it holds the
    // Jolly: an index of `contatori`, or -1.
    int (*classe)(int p, bool j) = nullptr;
    // The class text of the winning-slips list by counter ("" = not listed).
    std::vector<std::string_view> testiLista;
    // Columns printed on one slip: the winning-slips list names the slip of a column
    // (SuperEnalotto: five columns a slip; 10eLotto: one ticket per column).
    int colonnePerSchedina = 5;
    int casuali = 6;  // numbers "Colonna Casuale" draws
    // Archive check.
    std::string_view finestraArchivio = "SpoglioArchivio";  // the check window's name
    std::string_view titoloArchivio;  // " colonne vincenti superenalotto"
    std::array<int, 3> larghezzeArchivio{600, 1000, 2500};  // "N°", "Data", "Colonna Vincente"
    uint8_t pesoJolly = 8;
    std::vector<ClasseArchivio> classiArchivio;
};


inline constexpr int ColonnePerSchedina = 5;
// How many slips a development of `colonne` columns fills, `perSchedina` columns a slip.
inline int64_t QuanteSchedine(int64_t colonne, int perSchedina = ColonnePerSchedina) {
    return (colonne + perSchedina - 1) / perSchedina;
}

inline constexpr std::string_view MessaggioNonConformi = "Le colonne visualizzate dello reruderu non sono conformi";
inline constexpr std::string_view MessaggioVariareSpoglio = "Variare la quantità d'estrazioni per lo spoglio archivio";
inline constexpr std::string_view MessaggioCaricareColonna = "Impossibile caricare colonna";

// ---- the drawn numbers as the user enters them

enum class ColoreSortito : uint8_t { Bianco, Rosso, Ciano };

// The list of drawn numbers ("Lista Elementi Sortiti"): at most massimoSortiti numbers in
// the order marked; with the member's Jolly the last place is the Jolly. Removing a
// number rewrites the rest in ascending order, so the former last one is no longer the
// Jolly.
class ElementiSortiti {
public:
    explicit ElementiSortiti(const MembroSpoglio& m) : membro_(&m) {}
    // A click on number n: marks it, or unmarks it when marked. The refusal message when
    // the list is full ("Inserire massimo 7 elementi"), "" otherwise.
    std::string Clic(int n);
    // "Deseleziona".
    void Deseleziona() { lista_.clear(); }
    // Replaces the list with `numeri` in that order, as if marked by hand; numbers outside
    // 1..90 and repeats are left out, and at most massimoSortiti are kept.
    void Imposta(std::span<const int> numeri);

    const std::vector<int>& Lista() const { return lista_; }
    bool Vuota() const { return lista_.empty(); }
    bool Segnato(int n) const;
    // The Jolly (the last place when the list is full), 0 when none.
    int Jolly() const;
    ColoreSortito Colore(int n) const;
    // "5 12 33 " (each number followed by one blank).
    std::string Testo() const;

private:
    const MembroSpoglio* membro_;
    std::vector<int> lista_;
};

// `quanti` different numbers 1..90 drawn at random, in the order drawn: any repeat draws
// them all again.
std::vector<int> ColonnaCasuale(std::mt19937& generatore, int quanti = 6);
// The program's generator, seeded once when first used.
std::mt19937& GeneratoreProgramma();

// ---- the check against the drawn numbers

struct VincitaColonna {
    uint32_t colonna = 0;  // from 0
    uint8_t contatore = 0;
};

struct EsitoVerifica {
    std::vector<int64_t> contatori;        // by the member's counter index
    std::vector<int> indovinati;           // drawn numbers that are system numbers, in list order
    std::vector<VincitaColonna> vincenti;  // with the list only: columns with a list text
    int64_t lette = 0;                     // columns gone through
};

// Checks every column against `sortiti` (list order; with the Jolly the last place of a
// full list). `esito` keeps what was counted when a stop ends the run (LavoroFermato).
void VerificaColonne(const MembroSpoglio& m, const ColonneOrtogonali& colonne, std::span<const int> sortiti,
                     std::span<const uint8_t> sistema, bool elenca, EsitoVerifica& esito, Avanzamento& av);

// A line of the winning-slips list: TAB, the class text, "      Schedina N° " and the slip.
std::string RigaVincente(const MembroSpoglio& m, const VincitaColonna& v);

// ---- the check against the last draws of the archive

struct EstrazioneSpoglio {
    int32_t numero = 0;          // "N°"
    std::string data;            // "Data"
    std::string vincente;        // "Colonna Vincente"
    std::vector<uint8_t> numeri; // the drawn numbers (the Jolly apart)
    int jolly = 0;               // 0: none
};


struct RigaSpoglioArchivio {
    std::array<int64_t, 8> pronostico{};  // by class: the system's numbers as a whole (0 or 1)
    std::array<int64_t, 8> sviluppo{};    // by class: columns
};

// The classes reached by the system's numbers and by every column on each draw of
// `estrazioni`; one row per draw, in the same order. Runs on several threads in blocks of
// columns against all draws.
std::vector<RigaSpoglioArchivio> SpoglioArchivio(const MembroSpoglio& m, const ColonneOrtogonali& colonne,
                                                 std::span<const uint8_t> sistema,
                                                 const std::vector<EstrazioneSpoglio>& estrazioni, Avanzamento& av);

// The class of the archive check for `peso` (see ClasseArchivio), -1 for none.
int ClasseDelPeso(const MembroSpoglio& m, int peso);

// "Spoglio da Archivio" is refused when the archive of `righe` draws does not hold more
// than `n` + 1 of them.
inline bool SpoglioArchivioAmmesso(int64_t righe, int64_t n) { return righe - n - 1 > 0; }

// "Spoglio ultime 14 colonne vincenti superenalotto".
std::string TitoloSpoglioArchivio(const MembroSpoglio& m, int n);

// The grid of the check against the last `n` draws, for the system's numbers as a whole
// (`sviluppo` false) or for its columns: a heading row ("N°", "Data", "Colonna Vincente",
// then the classes) in light grey text over the fill the window gives it, the member's
// widths, every column centred; then n rows, the oldest draw of `estrazioni` (paired
// with `righe`) in row n, the newer ones above. The number of a row is white on blue; a
// class reached shows its count red in 10 point, and the winning column of a draw that
// reached any class is green.
TabellaCelle CelleSpoglioArchivio(const MembroSpoglio& m, int n, const std::vector<EstrazioneSpoglio>& estrazioni,
                                  const std::vector<RigaSpoglioArchivio>& righe, bool sviluppo);

}  // namespace qn
