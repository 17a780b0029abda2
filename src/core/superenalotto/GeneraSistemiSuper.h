#pragma once
// How the columns of the SuperEnalotto immediate and reduced systems are searched (the
// generator tool runs these on every entry; the tests on the small ones).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Avanzamento.h"
#include "systems/GeneraCoperture.h"

namespace qn {

struct OpzioniGeneraSistemi {
    uint64_t seme = 1;
    OpzioniGreedy greedy;
    // Immediate entries: annealing attempts from random columns, the i-th with
    // mosseImmediati * 2^(i / 4) moves at the next of the temperatures: the hard entries
    // need long runs at the right one.
    uint64_t mosseImmediati = 1'000'000;
    int tentativiImmediati = 32;
    std::vector<double> temperatureImmediati = {0.5, 0.3, 0.8, 0.2};  // taken in turn
    int fallimentiRifinitura = 3;                   // failed removals before a polish stops
    uint64_t lavoroRifinitura = 4'000'000'000ULL;  // steps of a whole polish
    // A covering is polished (a column dropped and annealed back, again and again) when
    // C(n, e) times the sets around a column is at most `limiteRifinitura` and it has at
    // most `colonneRifinitura` columns.
    uint64_t limiteRifinitura = 200'000'000;
    size_t colonneRifinitura = 1000;
};

// Small budgets, for a quick run of the whole search (the tests, --rapido).
OpzioniGeneraSistemi OpzioniRapide(uint64_t seme);

// The run's plan: the sizes of the halves worth searching for blocks of at most `fino`
// numbers, and whether a block is also searched directly.
struct MisureMetaLivello3 {
    std::vector<int> tre;
    std::vector<int> quattro;
};
MisureMetaLivello3 MisureMeta(int fino);
bool CercaDiretto(int numeri, int livello);

// Exactly the columns an immediate entry states, keeping its guarantee, in file order;
// empty when the search did not find them. The 22-number entry with 77 columns is the
// Steiner system, built.
std::vector<MascheraColonna> GeneraImmediato(const std::string& voce, const OpzioniGeneraSistemi& o, Avanzamento& av);

// A small covering: greedy, columns left over removed, then polished when small enough.
std::vector<MascheraColonna> CoperturaPiccola(const ProblemaCopertura& p, uint64_t seme, const OpzioniGeneraSistemi& o,
                                              Avanzamento& av);

// The halves a level-3 block can be made of (UnisciMeta): by size a, columns on a
// positions holding every three of them; by size b, columns on b positions in which every
// four have three together.
struct MetaLivello3 {
    std::map<int, std::vector<MascheraColonna>> tre;
    std::map<int, std::vector<MascheraColonna>> quattro;
};
ProblemaCopertura ProblemaMetaTre(int a);
ProblemaCopertura ProblemaMetaQuattro(int b);

// Searches every half worth having for blocks of at most `fino` numbers (MisureMeta) on
// `fili` threads; `avviso` hears of each one found (problem, columns, seconds).
MetaLivello3 CercaMetaLivello3(int fino, const OpzioniGeneraSistemi& o, unsigned fili, Avanzamento& av,
                               const std::function<void(const ProblemaCopertura&, size_t, double)>& avviso);

// Offers a covering as a half: kept when it is a covering of that kind (every three
// together, or three of every four together) smaller than the one at hand.
void OffriMeta(MetaLivello3& meta, const ProblemaCopertura& p, std::vector<MascheraColonna> colonne);

// The smallest two-halves block for n from the halves at hand; empty when none fits.
std::vector<MascheraColonna> MiglioreUnione(int n, const MetaLivello3& meta);

// The reduced problem: every six of the n lie in a column with 6 - level hits.
ProblemaCopertura ProblemaRidotto(int numeri, int livello);

// A reduced block: the covering searched directly (when `diretto`), or for level 3 the best
// two-halves block, whichever is smaller; in file order.
std::vector<MascheraColonna> GeneraRidotto(int numeri, int livello, bool diretto, const MetaLivello3* meta,
                                           const OpzioniGeneraSistemi& o, Avanzamento& av);

}  // namespace qn
