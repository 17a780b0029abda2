#pragma once
// The conditions of the Lotto reduced-systems builder, which drop developed columns:
// presences (a column must hold one of the chosen numbers), even/odd counts and pairs
// of consecutive numbers. Each is a flag and a table; a run applies the set ones in
// that order, each on the columns the one before left.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "systems/ColonneSistema.h"

namespace qn {

// Counts from 0 to 5: the tables of the even/odd and consecutive conditions have no
// entry above, so a column with six or more even (odd) numbers or consecutive pairs
// never passes them.
inline constexpr int ConteggiCondizione = 6;
using TabellaConteggi = std::array<bool, ConteggiCondizione>;

inline constexpr int MassimoPresenze = 90;

// The counts a table accepts, ascending.
std::vector<uint8_t> Accettati(const TabellaConteggi& tabella);

struct CondizioniLotto {
    bool PresenzeAttive = false;
    // Entries 1 to 90: the presence numbers in the order chosen, then 0 (free).
    std::array<uint8_t, MassimoPresenze + 1> TabellaPresenze{};
    bool PariDispariAttivo = false;
    TabellaConteggi TabellaPari{};     // entry k: exactly k even numbers accepted
    TabellaConteggi TabellaDispari{};  // entry k: exactly k odd numbers accepted
    bool ConsecutiviAttivo = false;
    TabellaConteggi TabellaConsecutivi{};  // entry k: exactly k consecutive pairs accepted

    // The presence numbers, entries 1 to 90 that are not 0, in entry order.
    std::vector<uint8_t> Presenze() const;

    // "Annulla Condizioni": every flag off; the tables stay, so a dialog opened again
    // shows the last values.
    void Annulla();

    // Take-over of a condition's dialog. With `attiva` the condition is set and its
    // table replaced whole by the values chosen (presences: ascending, at most 90);
    // without it the condition is cleared and its table emptied, whatever was chosen.
    void CaricaPresenze(bool attiva, std::span<const uint8_t> scelti);
    void CaricaPariDispari(bool attiva, const TabellaConteggi& pari, const TabellaConteggi& dispari);
    void CaricaConsecutivi(bool attiva, const TabellaConteggi& scelti);

    // The same conditions in force: the same flags, and for each set condition the
    // same table (the table of a condition that is off does not count).
    bool StesseCondizioni(const CondizioniLotto& altre) const;
};

// The conditions a run applied: those set that found columns left to work on.
struct CondizioniApplicate {
    bool presenze = false, pariDispari = false, consecutivi = false;
    friend bool operator==(const CondizioniApplicate&, const CondizioniApplicate&) = default;
};

// What each condition listed after a run: the values of its table, in the order the
// lists show them (presence numbers in entry order; accepted counts ascending). Index
// 0 presences, 1 even counts, 2 odd counts, 3 consecutive pairs. A list stays empty
// (and is not shown) when its condition was not applied.
using ValoriCondizioni = std::array<std::vector<uint8_t>, 4>;
ValoriCondizioni ValoriApplicati(const CondizioniLotto& c, CondizioniApplicate applicate);

// Applies the set conditions to the developed columns, in the order presences,
// even/odd, consecutive numbers; the columns kept keep their order. A condition that
// finds no column left does nothing.
CondizioniApplicate ApplicaCondizioni(const CondizioniLotto& c, ColonneSistema& colonne);

// What outlives the builder's window for as long as the program runs: the even/odd
// and consecutive tables (closing the window only clears the flags), and the memory
// of those two dialogs, the counts chosen at their last OK.
struct MemoriaCondizioniLotto {
    TabellaConteggi TabellaPari{}, TabellaDispari{}, TabellaConsecutivi{};
    TabellaConteggi SceltaPari{}, SceltaDispari{}, SceltaConsecutivi{};
};

}  // namespace qn
