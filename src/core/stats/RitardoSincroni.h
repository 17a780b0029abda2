#pragma once
// Synchronous delays of levels 1 to 5, per wheel.
//
// As of a reference draw p, a draw d <= p in which wheel w was drawn has level k when
// exactly k of its numbers on w have not come out on w in any draw after d up to p (a
// number twice in one draw counts once); its delay is p - d. For every wheel and level:
//   "Rit."  the delay of the oldest level-k draw, as of `fine`;
//   "Sto."  the largest "Rit." over every reference draw from `inizio` to `fine`;
//   "Qt."   how many draws have level k, as of `fine`;
//   "Qt/S"  the largest "Qt." over every reference draw of the range;
//   the standing numbers of the draw that gives "Rit.", in their drawn order.
// Levels look back before `inizio`, down to the first draw the snapshot holds: the
// window passes a snapshot of the whole archive.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"

namespace qn {

inline constexpr int LivelliSincroni = 5;

struct CellaSincroni {
    // "Rit.": 0 when no draw had the level as of any reference draw of the range ("Qt/S" 0,
    // a wheel not drawn yet for one); empty when some did but none has it as of `fine`
    // ("Qt." 0).
    std::optional<int32_t> ritardo;
    int32_t storico = 0;            // "Sto."
    int32_t quantita = 0;           // "Qt."
    int32_t quantitaStorica = 0;    // "Qt/S"
    std::vector<int> numeri;        // standing numbers of the draw of "Rit."
    std::string testoNumeri() const;  // each number followed by one blank: "5 17 "
};

struct RisultatoSincroni {
    // celle[w - 1][k - 1]: wheel w (1..10, BA..VE), level k (1..5).
    std::array<std::array<CellaSincroni, LivelliSincroni>, NumeroRuote> celle{};
    const CellaSincroni& cella(int ruota, int livello) const { return celle[ruota - 1][livello - 1]; }
};

// One pass over the snapshot up to `fine`, keeping for each wheel and level the draws
// currently at that level; one step of `av` per draw of the range.
RisultatoSincroni CalcolaSincroni(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av);

// The grid of the window before any figure: 23 rows (three heading rows, then two per
// wheel BA..VE) by 21 columns (the wheel, then four per level), three rows and one column
// fixed, centred; the wheel column 1300 twips wide, the others 500; heading rows 400
// twips high, the others 250. Row 0 carries "Sincroni per Ritardo/Ritardo Storico/
// Quantità/Storico Quantità" bold at 12 points over every level, row 1 "Livello k" over
// the level's four columns (both rows join equal neighbours), row 2 the field names at
// 8 points. Each wheel's name (12 points) stands on both its rows, which join down the
// wheel column, and its second row joins across too; even levels are light grey below
// the headings, as in TabellaSincroni.
TabellaCelle IntestazioneSincroni();

// The figures as the window shows them below its three heading rows and beside its
// wheel column: 20 rows (for each wheel BA..VE a row of figures, then a row of standing
// numbers) by 20 columns (four per level: "Rit.", "Sto.", "Qt.", "Qt/S"). Even levels
// have the light grey fill (224, 224, 224); "Rit." is bold dark red (128, 0, 0) and blank
// where CellaSincroni::ritardo is; the numbers row repeats testoNumeri() in bold over the
// level's four columns. Figures keep their number as the cell's value.
TabellaCelle TabellaSincroni(const RisultatoSincroni& r);

}  // namespace qn
