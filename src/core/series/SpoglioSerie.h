#pragma once
// The scan of a stored series wheel by wheel: for each of the ten wheels its current
// delay, its hits, the date of its last hit and the series numbers of that hit, as
// estratto for one number, as ambo for two, as ambo and terno for more.
//
// Definitions, over the span from the oldest draw: a wheel not drawn (first number 0) is
// passed over entirely. In a drawn wheel h is the count of series numbers among its five.
// An estratto hit is h = 1 (one-number series), an ambo hit h >= 2 adding C(h,2), a terno
// hit h >= 3 adding C(h,3). A class's delay counts the drawn draws without a hit of that
// class since its last hit (or since the start of the span).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"
#include "common/TabellaCelle.h"

namespace qn {

struct ClasseSpoglio {
    std::array<int32_t, 11> ritardo{};       // [w], 1..10
    std::array<int32_t, 11> sortite{};
    std::array<int32_t, 11> indiceUltima{};  // draw of the last hit; 0 before the first
    std::array<Maschera90, 11> ultima{};     // series numbers out in the last hit
    friend bool operator==(const ClasseSpoglio&, const ClasseSpoglio&) = default;
};

struct RisultatoSpoglio {
    std::vector<int> numeri;
    Intervallo span;
    ClasseSpoglio estratto, ambo, terno;
};

// One pass over the span. `numeri`: up to 20 distinct numbers 1..90 (std::invalid_argument
// otherwise); a series without numbers scans nothing.
RisultatoSpoglio SpoglioSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, Avanzamento& av);

// What the result window shows: up to two grids of five columns, each column centred
// and 1800 twips wide (column 3: 2000), no fixed column, row 0 and column 0 merging equal
// neighbours. The class label ("Estratto", "Ambo", "Terno") in column 0 of the last two
// heading rows is 14 points; the span band of the first grid is 8 points. The wheel rows
// keep in columns 1 to 4 (delay, hits, draw of the last hit, first number of the last
// hit) their value: -1 where the cell shows "-", 0 for an empty last hit.
struct TabellaSpoglio {
    std::string titolo;   // " Serie :   5 - 12 - 90 - "
    TabellaCelle prima;   // 13 rows: span, titles, markers (3 fixed), BA..VE
    TabellaCelle seconda; // 12 rows (terno: titles, markers, BA..VE) or no rows
};
// A series without numbers shows only the headings: the span and the column titles with
// their markers, no class label, the wheel rows empty.

// The wheel rows of one grid of the table (the rows after the fixed ones) sorted by the
// values of column 1 to 4, increasing or decreasing; equal values keep the order they
// had. Other columns leave the rows as they are.
void OrdinaRigheSpoglio(TabellaCelle& t, int colonna, bool crescente);

// "ESTRAZIONI ELABORATE : N      Inizio: d - m - yyyy (i)    Fine: ...": on the complete
// archive each end text carries its draw index in parentheses and a trailing blank.
std::string TestoSpanSpoglio(const Istantanea& s, Intervallo span, bool personale);

// The two grids of a finished scan.
TabellaSpoglio TabellaDelloSpoglio(const Istantanea& s, const RisultatoSpoglio& r, bool personale);

}  // namespace qn
