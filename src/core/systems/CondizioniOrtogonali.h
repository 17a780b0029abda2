#pragma once
// The five conditions of a SuperEnalotto or 10eLotto system and their test.
//
// A developed column passes when it passes every active condition:
//   - fixed numbers: every fixed number is in the column;
//   - even/odd: the column's count of even numbers is an allowed value;
//   - consecutive: the number of pairs of the column's numbers that differ by exactly
//     1 is an allowed value (1 2 3 4 5 6 counts 5);
//   - sum: the sum of the column's numbers lies from the minimum to the maximum;
//   - groups: for every group, the count of the column's numbers found in the group
//     lies from the group's minimum to its maximum (a number written twice in a group
//     is one number of it).
//
// The test works on forecast positions: the development's columns are sets of places
// of the sorted forecast (at most 64 of them), and every condition becomes a mask of
// places, so each test is a population count: a group of any size costs the same.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

inline constexpr int MassimoGruppi = 100;
inline constexpr int MassimoFisse = 90;

// One group: its numbers as the groups window writes them, each after a "-"
// ("-3-17-25"), and the range of points a column may score in it.
struct GruppoCondizione {
    std::string testo;
    int minimo = 0;
    int massimo = 0;
    friend bool operator==(const GruppoCondizione&, const GruppoCondizione&) = default;
};

// The numbers of a group text: each "-" starts the next number; a piece that holds no
// digit reads as 0. Digits are read up to the first other character of the piece.
std::vector<int> NumeriTestoGruppo(std::string_view testo);

// The conditions a builder keeps. A table of allowed values holds one entry per value
// (0..numeri per column for even/odd, 0..numeri per column - 1 for consecutive pairs).
struct CondizioniOrtogonali {
    bool presenzeAttiva = false;
    std::vector<int> numeriFissi;  // in the order chosen
    bool pariDispariAttiva = false;
    std::vector<bool> pariDispariAmmessi;
    bool consecutiviAttiva = false;
    std::vector<bool> consecutiviAmmessi;
    bool sommaAttiva = false;
    int sommaMinimaScelta = 0;
    int sommaMassimaScelta = 0;
    bool gruppiAttiva = false;
    std::vector<GruppoCondizione> gruppi;

    explicit CondizioniOrtogonali(int numeriColonna = 6)
        : pariDispariAmmessi(static_cast<std::size_t>(numeriColonna) + 1),
          consecutiviAmmessi(static_cast<std::size_t>(numeriColonna)) {}

    bool QualcunaAttiva() const {
        return presenzeAttiva || pariDispariAttiva || consecutiviAttiva || sommaAttiva || gruppiAttiva;
    }
    friend bool operator==(const CondizioniOrtogonali&, const CondizioniOrtogonali&) = default;
};

// The active conditions compiled for one forecast (its numbers ascending and distinct).
class FiltroColonne {
public:
    FiltroColonne(const CondizioniOrtogonali& c, std::span<const uint8_t> elementi);

    // Whether a column passes; the column is the mask of its forecast places (bit p for
    // place p from 0) and `somma` the sum of its numbers.
    bool Passa(uint64_t posizioni, int somma) const {
        if (impossibile_) return false;
        if ((posizioni & fisse_) != fisse_) return false;
        if (pariDispari_ && !((pariAmmessi_ >> std::popcount(posizioni & pari_)) & 1u)) return false;
        if (consecutivi_ && !((consecutiviAmmessi_ >> std::popcount(posizioni & (posizioni >> 1) & adiacenti_)) & 1u))
            return false;
        if (somma_ && (somma < sommaMinima_ || somma > sommaMassima_)) return false;
        return PassaGruppi(posizioni);
    }
    bool Passa(uint64_t posizioni) const { return Passa(posizioni, Somma(posizioni)); }

    // The sum of the numbers at the places of the mask.
    int Somma(uint64_t posizioni) const {
        int s = 0;
        for (int b = 0; posizioni; ++b, posizioni >>= 8) s += somme_[static_cast<std::size_t>(b)][posizioni & 0xFF];
        return s;
    }

    bool Attivo() const { return attivo_; }

private:
    bool PassaGruppi(uint64_t posizioni) const {
        for (const Gruppo& g : gruppi_) {
            const int punti = std::popcount(posizioni & g.maschera);
            if (static_cast<unsigned>(punti - g.minimo) > static_cast<unsigned>(g.massimo - g.minimo)) return false;
        }
        return true;
    }

    struct Gruppo {
        uint64_t maschera = 0;  // places of the group's numbers
        int minimo = 0;
        int massimo = 0;
    };

    bool attivo_ = false;
    bool impossibile_ = false;  // a fixed number outside the forecast, or a group range no column reaches
    uint64_t fisse_ = 0;
    bool pariDispari_ = false;
    uint64_t pari_ = 0;
    uint64_t pariAmmessi_ = 0;
    bool consecutivi_ = false;
    uint64_t adiacenti_ = 0;  // bit p: the number at place p + 1 follows the one at p
    uint64_t consecutiviAmmessi_ = 0;
    bool somma_ = false;
    int sommaMinima_ = 0, sommaMassima_ = 0;
    std::vector<Gruppo> gruppi_;
    std::array<std::array<int, 256>, 8> somme_{};

};

}  // namespace qn
