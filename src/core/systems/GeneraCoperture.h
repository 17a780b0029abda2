#pragma once
// Search for small coverings (see Copertura.h): the columns of the immediate and reduced
// systems shipped with the program are produced by these functions, from a seed, by the
// generator tool; the tests run them on small sizes.
//
// Everything here is deterministic for a given seed: the random numbers come from a
// fixed generator, drawn with our own bounded draw and shuffle.

#include <cstdint>
#include <random>
#include <vector>

#include "common/Avanzamento.h"
#include "systems/Copertura.h"

namespace qn {

class Casuale {
public:
    explicit Casuale(uint64_t seme) : motore_(seme) {}
    uint64_t operator()() { return motore_(); }
    uint64_t sotto(uint64_t m) { return m <= 1 ? 0 : motore_() % m; }  // 0..m-1
    double unitario() { return static_cast<double>(motore_() >> 11) * 0x1.0p-53; }  // [0, 1)
    template <class T>
    void mescola(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[sotto(i)]);
    }

private:
    std::mt19937_64 motore_;
};

// Greedy covering. When the column space is small enough to keep a gain for each column,
// it takes each time the column that covers most uncovered sets (`limiteCompleto` bounds
// the work: above it the gains are first estimated on a sample of the sets); otherwise
// it picks a random uncovered set and keeps the best of `campioni` random columns that
// cover it (all of them when there are few). Stopped: returns what it has.
struct OpzioniGreedy {
    uint64_t limiteCompleto = 3'000'000'000ULL;  // updates of the column gains; 0: never
    uint64_t limiteColonne = 40'000'000;         // columns with a gain each
    int campioni = 40;
    uint64_t limiteVicini = 4'000'000;  // candidates x ball size to try every neighbour
};
std::vector<MascheraColonna> CoperturaGreedy(const ProblemaCopertura& p, Casuale& caso, const OpzioniGreedy& o,
                                             Avanzamento& av);

// Removes columns whose every covered set is covered by another column too, in random
// order, until none is left over. The result still covers what the input covered.
std::vector<MascheraColonna> TogliRidondanti(const ProblemaCopertura& p, std::vector<MascheraColonna> colonne,
                                             Casuale& caso);

// Simulated annealing on a fixed number of columns. The cost is the number of drawn sets
// no column covers; a move takes an uncovered set and swaps one position of a column that
// misses it by one hit for one of its numbers. Returns true (with `colonne` covering
// everything) when the cost reaches 0 within `mosse` moves.
struct OpzioniRicottura {
    uint64_t mosse = 2'000'000;
    double temperatura = 0.4;
};
// `usate`, when given, grows by the moves made.
bool Ricottura(const ProblemaCopertura& p, std::vector<MascheraColonna>& colonne, Casuale& caso,
               const OpzioniRicottura& o, Avanzamento& av, uint64_t* usate = nullptr);

// Temperatures tried in turn by successive annealing attempts: the one that works best
// differs from one problem to another.
double TemperaturaTentativo(int tentativo);

// From a covering: drops one column at a time (the one covering fewest sets alone) and
// anneals back to a covering, until `tentativi` attempts in a row fail, the lower bound is
// reached or about `lavoro` steps (sets walked) are spent; each attempt gets an eighth of
// the budget, and at most 100 moves per drawn set. Returns the smallest covering found.
std::vector<MascheraColonna> RiduciConRicottura(const ProblemaCopertura& p, std::vector<MascheraColonna> colonne,
                                                Casuale& caso, int tentativi, uint64_t lavoro, Avanzamento& av);

// Adds distinct random columns up to `quante`; keeps the order of those given.
void CompletaColonne(const ProblemaCopertura& p, std::vector<MascheraColonna>& colonne, size_t quante, Casuale& caso);

// Removes repeated columns, keeping the first of each.
void TogliDoppie(std::vector<MascheraColonna>& colonne);

// The 77 columns of 6 out of 22 numbers in which every three numbers lie in exactly one
// column: the words of weight 8 of the extended binary Golay code that hold two fixed
// coordinates, with those two taken away.
std::vector<MascheraColonna> Steiner3_6_22();

// Columns for n = a + b positions built from two halves: `primi`, columns on positions
// 0..a-1 in which every three positions lie together, and `secondi`, columns on positions
// 0..b-1 in which every four positions have three together. Whenever six of the n are
// drawn, three or more fall among the first a, or four or more among the other b: some
// column holds three of them. With a below 6 the first half is one column holding all of
// it (a = 3..5) or nothing (a < 3), topped up with the first positions of the second.
std::vector<MascheraColonna> UnisciMeta(const std::vector<MascheraColonna>& primi, int a,
                                        const std::vector<MascheraColonna>& secondi, int n);

// Seed of a piece of work, from the run's seed and numbers naming the piece.
uint64_t SemeDi(uint64_t seme, uint64_t a, uint64_t b = 0, uint64_t c = 0);

// Columns sorted as the files show them: by their positions, smallest first.
void OrdinaColonne(std::vector<MascheraColonna>& colonne);

}  // namespace qn
