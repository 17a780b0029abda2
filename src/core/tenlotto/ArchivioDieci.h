#pragma once
// The grids of the 10eLotto window: the draws of one calendar year and the delay board of
// the 90 numbers as of one draw. Both read the 10eLotto view of the snapshot
// (tenlotto/Estrazione10eLotto.h); a draw without a 10eLotto draw gets no row.
//
// Year grid, 23 columns: column 0 the day and month ("5-1"; the heading cell holds the
// year), columns 1..20 the twenty numbers in ascending order, column 21 "Par - Dis" (the
// even count, " - ", the odd count) and column 22 "Cons." (how many of the sorted numbers
// follow the one before by 1). A year without a 10eLotto draw shows the heading and one
// empty row.
//
// Delay board, 22 columns: row r (from 1) stands for the r-th 10eLotto draw counted back
// from the chosen one (the chosen one itself when it has a 10eLotto draw). Column 0 holds
// r - 1, the delay of the row's numbers; column k (1..20) the number in place k of that
// draw when no newer row holds it; column 21 how many numbers the row holds, written only
// when it holds any. The board ends at the draw that brings the 90th number, or at the
// first draw of the archive.

#include <cstdint>

#include "archive/Istantanea.h"
#include "boards/Evidenzia.h"
#include "boards/TabelloneAnalitico.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

inline constexpr int ColonneAnnoDieci = 23;
inline constexpr int ColonneTabelloneDieci = 22;

// The year grid of draws [prima, ultima] (one calendar year) of the snapshot: the
// headings bold but the year's, the dates yellow on grey, the even-odd and consecutive
// columns on grey. A year without a complete draw has one empty row, unmarked.
TabellaCelle GrigliaAnnoDieci(const Istantanea& s, const Archivio10eLotto& v, int32_t prima, int32_t ultima);

// The board as of draw `estrazione` (clamped into the view): the row of each number
// (ritardo) and its place in that draw (posizione); `lette` is the number of rows.
TabelloneRuota CalcolaTabelloneDieci(const Archivio10eLotto& v, int32_t estrazione);

// The board's grid: the heading row ("Rit.", "1".."20", "Somma"; "Rit." in Verdana 10,
// the places bold) and one row per 10eLotto draw read, its delay and its count yellow
// on grey.
TabellaCelle GrigliaTabelloneDieci(const TabelloneRuota& t);

}  // namespace qn
