#pragma once
// The 10eLotto statistics tables: the draws of a search range as the tables count them,
// the four group tables in the order the window shows them, and the literal twins that
// the tests and the benchmarks hold the engines to.
//
// The tables count the 10eLotto draws of the search range of the whole Lotto archive,
// oldest first. A draw without a 10eLotto draw (not complete) changes no group,
// formation or number counter, but it is one more draw after the last outing of every
// pair. The engines are the family's (stats/TabelleStatistiche.h) with PoliticaDieci().

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"
#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qn {

// A draw of the range holds a number no table can count; the message names the draw.
class ErroreEstrazioneDieci : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The draws of [r.inizio, r.fine], limited to the view, for one table run: the masks of
// the complete draws, and every draw of the range for the pair tables. Throws
// ErroreEstrazioneDieci, naming the first draw of the range whose record holds a number
// outside 0..90 (0 being a place not drawn; the view lists such draws).
EstrazioniTabelle EstrazioniDieci(const Istantanea& s, const Archivio10eLotto& v, Intervallo r);

// The group tables of the 10eLotto window: the groups of the fixed formation list, rows
// "Decina 0".."Decina 8", "Figura 1".."Figura 9", "Cadenza 0".."Cadenza 9" (the first row
// is the group 10, 20 .. 90) and "Controfig.1".."Controfig.10".
const TabellaGruppi& GruppiDieci(TipoGruppi t);

// ---- literal twins: the tables as a player computes them, over the snapshot's records,
// one pass per group (or per series) with the twenty numbers derived again and
// compared one by one.

// Per group the counters of ambo, terno, quaterna and cinquina.
std::vector<ContatoriGruppo> GruppiDieciLetterale(const Istantanea& s, Intervallo r,
                                                  const std::vector<std::vector<int>>& gruppi);
// Per number 1..90: current delay, longest ended delay, outings, complete draws only.
std::array<RitardoNumero, 91> EstrattiDieciLetterale(const Istantanea& s, Intervallo r);

// Per pair a < b: the draws of the range after the last draw holding both (the range's
// count when none did), and the complete draws that held both.
struct CoppieDieci {
    std::vector<int64_t> ritardo, sortite;  // 91 x 91, a * 91 + b
    int64_t ritardoDi(int a, int b) const { return a < b ? ritardo[static_cast<std::size_t>(a * 91 + b)] : ritardo[static_cast<std::size_t>(b * 91 + a)]; }
    int64_t sortiteDi(int a, int b) const { return a < b ? sortite[static_cast<std::size_t>(a * 91 + b)] : sortite[static_cast<std::size_t>(b * 91 + a)]; }
};
// The range read once, each complete draw's 190 pairs updated (delay := N - c).
CoppieDieci CoppieDieciLetterale(const Istantanea& s, Intervallo r);
// The "Ambi" table the long way: for each of the 4005 pairs, every draw of the range read
// again and its twenty numbers compared one by one; then sorted by outings, descending
// (equal outings keep the pair order), and ranked.
std::vector<RigaRitardo> AmbiDieciLetterale(const Istantanea& s, Intervallo r);

}  // namespace qn
