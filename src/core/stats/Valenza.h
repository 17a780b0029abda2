#pragma once
// Isochronous numbers at multiple valence: the same number (or pair) standing at the
// same delay on two or more wheels. The delay of a number on a wheel is `fine` minus the
// index of its latest outing there in the range (every draw counts); the scan runs back
// from `fine`.
//
// The result is one row per delay at which something was found; a row has five cells
// per wheel (column (w - 1) * 5 + p for position p of wheel w, 1..50), each holding the
// number that stood at that position in the draw of the row, or 0.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int ColonneIsocroni = NumeroRuote * NumeriPerRuota;  // 50

// Grid column of position p (1..5) of wheel w (1..10).
constexpr int ColonnaIsocroni(int ruota, int posizione) { return (ruota - 1) * NumeriPerRuota + posizione; }

struct RigaIsocroni {
    int32_t ritardo = 0;                         // column 0 ("Rit.>>")
    std::array<uint8_t, ColonneIsocroni> numeri{};  // columns 1..50 at index column - 1; 0 = empty
    // Cells of a number standing on three or more wheels ("Estratti" only).
    std::bitset<ColonneIsocroni> valenzaAlta;
    int conta = 0;                               // column 51 ("Somma"): cells filled
};

struct RisultatoIsocroni {
    std::vector<RigaIsocroni> righe;  // the rows holding something, by increasing delay
    int32_t estrazioniLette = 0;      // the scan produced delays 0 .. estrazioniLette - 1
    std::string titolo;               // the caption of the result panel
};

// Each scan takes one step of `av` per draw read.

// "Estratti": numbers whose latest outing on two or more wheels is the same draw. The
// scan stops when every number has been found on every wheel, or at `inizio`.
RisultatoIsocroni IsocroniEstratti(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av);

// "Ambi per Estratto": pairs drawn together in one draw on two or more wheels, neither
// number having come out since on those wheels. Same scan limit as "Estratti".
RisultatoIsocroni IsocroniAmbiPerEstratto(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av);

// "Ambi": pairs drawn together in one draw on two or more wheels that have not come out
// again as a pair on those wheels. The scan reads the whole range.
RisultatoIsocroni IsocroniAmbi(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av);

// The rows by delay, increasing or (decrescente) decreasing; the delay of a row is its own.
void OrdinaIsocroni(std::vector<RigaIsocroni>& righe, bool decrescente);

// Highlights of a row: the cells holding `numero` ("Evidenzia Estratto"), and the
// isotopes, cells holding the same number at the same position on different wheels
// ("Evidenzia Isotopi").
std::bitset<ColonneIsocroni> CelleConNumero(const RigaIsocroni& riga, int numero);
std::bitset<ColonneIsocroni> CelleIsotopi(const RigaIsocroni& riga);

// The grid of a result, rows in the order they stand: a fixed heading row ("Rit.>>", or
// "Rit.<<" when sorted by decreasing delay, in 10 points; the wheel names over their five
// columns, joined; "Somma"), then one row per delay, 250 twips high. Column shading: the
// delay and count columns silver, every second wheel light grey. In a row the delay on
// `sfondoRitardo`, the count on white; a number of high valence white on blue, then over
// it grey for the cells holding `numero` (0: none) and orange for the isotopes (when
// `isotopi`). Column widths are left to the window, which spreads them over its width.
TabellaCelle TabellaIsocroni(const RisultatoIsocroni& r, int numero, bool isotopi, bool decrescente,
                             ColoreRGB sfondoRitardo);

}  // namespace qn
