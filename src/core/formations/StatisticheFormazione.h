#pragma once
// Statistics of fixed number groups ("formations") per wheel: for every group and
// every wheel the current delay (Rit), the historic delay (Sto) and the hits (Sor) of
// the group as estratto, ambo or terno over a span of the archive in use, with the
// row "Tutte" (all wheels together) and the block "Per Ruota" (all groups together).
//
// Definitions. On wheel w of a record, c is how many of the group's (distinct) numbers
// are among the numbers drawn there. The record is a hit when c >= k (k = 1 estratto,
// 2 ambo, 3 terno), worth C(c, k); a smaller c is a miss. A wheel counts in a record
// only when it was drawn (its first number is not 0). Each cell advances on its own
// kind of record ("counted draws"):
//   (g, w) and ("Per Ruota", w):   the records of the span in which w was drawn;
//   (g, "Tutte"):                  the records with at least one wheel drawn;
//   ("Per Ruota", "Tutte"):        every record of the span.
// A cell's hit: (g, w) a hit of g on w; (g, "Tutte") a hit of g on any wheel;
// ("Per Ruota", w) a hit of any group on w; ("Per Ruota", "Tutte") any hit at all.
// Rit is the number of counted draws after the cell's last hit (all of them without
// a hit). Sto is the longest run of counted draws without a hit that a hit ended, the
// run from the start of the span included and the run still open at the end left out
// (0 without a hit). Sor sums the weights: (g, "Tutte") over the wheels, ("Per Ruota",
// w) over the groups and ("Per Ruota", "Tutte") over the groups' "Tutte" hits, so a
// number or combination that belongs to two groups counts once for each. Several hits
// of one record close a shared cell's run only once.
//
// The engine works on a per-archive index (IndiceFormazioni, built once per archive
// version): one bitset over the records per wheel and number, so that 64 records are
// counted per machine word, and the delays are kept as positions in each cell's own
// count of counted draws instead of being advanced record by record.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Maschera90.h"
#include "common/Avanzamento.h"

namespace qn {

// The size k of the combinations counted.
enum class SorteFormazione : int { Estratto = 1, Ambo = 2, Terno = 3 };

// Columns of the result tables: the wheels BA..VE are 0..9, "Tutte" is 10.
inline constexpr int ColonnaTutte = NumeroRuote;
inline constexpr int ColonneFormazione = NumeroRuote + 1;
// The largest table of groups a formation window holds.
inline constexpr int MassimoGruppiFormazione = 300;

// Records of an archive laid out for the formation engines.
struct IndiceFormazioni {
    int32_t primo = 1;   // first record held (1-based)
    int32_t ultimo = 0;  // last record held; ultimo < primo when empty
    int32_t parole = 0;  // 64-record words per bitset

    // Bit b of word j stands for record primo + 64 j + b.
    // presenze[((n - 1) * parole + j) * 10 + w]: number n was drawn on wheel w (0..9).
    std::vector<uint64_t> presenze;
    // estratte[j * 10 + w]: wheel w was drawn; qualsiasi[j]: some wheel was drawn.
    std::vector<uint64_t> estratte;
    std::vector<uint64_t> qualsiasi;

    int32_t quante() const { return ultimo >= primo ? ultimo - primo + 1 : 0; }
};

// Builds the index of every record of a snapshot.
IndiceFormazioni CostruisciIndiceFormazioni(const Istantanea& archivio);

// The three tables of a run, G + 1 rows by 11 columns: rows 0..G-1 the groups, row G
// "Per Ruota"; columns 0..9 the wheels, 10 "Tutte".
struct TabelleFormazione {
    int gruppi = 0;
    std::vector<std::array<int32_t, ColonneFormazione>> Rit;
    std::vector<std::array<int32_t, ColonneFormazione>> Sto;
    std::vector<std::array<int64_t, ColonneFormazione>> Sor;

    explicit TabelleFormazione(int g = 0)
        : gruppi(g), Rit(std::size_t(g) + 1, std::array<int32_t, ColonneFormazione>{}),
          Sto(std::size_t(g) + 1, std::array<int32_t, ColonneFormazione>{}),
          Sor(std::size_t(g) + 1, std::array<int64_t, ColonneFormazione>{}) {}
    friend bool operator==(const TabelleFormazione&, const TabelleFormazione&) = default;
};

// The statistics of `gruppi` (sets of numbers 1..90) for the sorte over the records
// inizio..fine (clamped to the index; an empty span gives tables of zeros). One step of
// `av` per group, each a heavy one.
TabelleFormazione CalcolaFormazione(const IndiceFormazioni& indice, int32_t inizio, int32_t fine,
                                    std::span<const Maschera90> gruppi, SorteFormazione sorte, Avanzamento& av);

}  // namespace qn
