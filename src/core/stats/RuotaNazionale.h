#pragma once
// The national wheel as its statistics window reads it: the records of Nazionale.dat
// (record r belongs to Lotto draw r + 7439), the four group tables and the series of a
// user table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/Maschera90.h"
#include "archive/Record.h"
#include "boards/IndiceAnni.h"
#include "boards/TabelloneAnalitico.h"
#include "common/TabellaCelle.h"
#include "usertables/Formazioni.h"

namespace qn {

struct ArchivioNazionale {
    std::vector<std::array<int16_t, NumeriPerRuota>> numeri;  // record r at r - 1
    std::vector<Maschera90> maschere;
    std::vector<Data> date;
    int32_t quante() const { return static_cast<int32_t>(numeri.size()); }
};

// The outcome of reading the national file. `errore` (shown, and no table is built)
// names the first record holding a number outside 1..90, or says the file is missing or
// empty; `avviso` (shown once, the tables use the records present) says the file's
// count differs from the one the Lotto archive implies.
struct LetturaNazionale {
    ArchivioNazionale archivio;
    std::string errore;
    std::string avviso;
    bool valido() const { return errore.empty(); }
};

inline constexpr std::string_view TestoNazionaleMancante =
    "L'archivio della Ruota Nazionale è mancante o vuoto: nessuna tabella può essere calcolata";

// Reads the whole records of `dati` (a short last record is left out); `estrazioniLotto`
// is the number of Lotto draws, for the count check.
LetturaNazionale LeggiNazionale(std::string_view dati, int32_t estrazioniLotto);

// ---- group tables

enum class TipoGruppi { Decine, Figure, Cadenze, Controfigure };
struct TabellaGruppi {
    std::string titolo;                  // "DECINE", "FIGURE", "Cadenze", "Controfigure"
    std::vector<std::string> etichette;  // "Decina 0", ..., "Controfig.1", ...
    std::vector<std::vector<int>> gruppi;
};
const TabellaGruppi& GruppiNazionale(TipoGruppi t);

// ---- user tables on the "Personali" tab

// The table names of the file in file order: one per slot before the first empty name
// (two slots of one name give the name twice; either lists the series of both).
std::vector<std::string> NomiTabelleFormazioni(const std::vector<FormazioneUtente>& slot);

struct SerieElencata {
    std::string voce;         // the list item: the series text, "    S." and its number
    std::vector<int> numeri;  // its numbers, each once, at most 20
};
// The series of every slot named exactly `nome`, in slot order, empty places skipped,
// numbered on from one slot to the next.
std::vector<SerieElencata> SerieDellaTabella(const std::vector<FormazioneUtente>& slot, std::string_view nome);

// The list item that a row of the formation grid selects: row - 3, or -1 above row 3 or
// past the list.
int VoceDaRiga(int riga, int voci);

}  // namespace qn

namespace qn {

// ---- board and year view of the national wheel

// The board as of record `da` (1-based): each number in the row of its delay (row d for
// the d-th record read backwards, from 0) and the column of its place in that record.
struct TabelloneNazionale {
    std::vector<std::array<int16_t, NumeriPerRuota>> righe;  // 0 = no number in that place
    std::vector<int> conteggi;                               // numbers placed in each row
};
// Reads back from `da` until 90 numbers are placed or record 1 has been read (the
// boards' engine over the national stream).
TabelloneNazionale CalcolaTabelloneNazionale(const ArchivioNazionale& a, int32_t da);
// The rows of a board the boards' engine built over the national stream (the backward
// scan above).
TabelloneNazionale RigheTabelloneNazionale(const TabelloneRuota& t);

// The board's grid: two fixed heading rows ("Tabellone Analitico" over the numbers,
// joined along row 0; the positions "I".."V" in row 1; a blank in the corners), one fixed
// column; row d + 2 the delay d, the numbers in their places and, when it holds any, the
// row's count cyan on grey. Columns 0 and 6 join equal neighbours.
TabellaCelle CelleTabelloneNazionale(const TabelloneNazionale& t);

// The year view of records `prima`..`ultima` (1-based): two fixed heading rows ("Archivio
// Esteso" over the numbers, joined along row 0; the positions in row 1; the year of
// record `prima` in column 0 of both, which joins equal neighbours), then one row per
// record: "d-m" cyan on grey, the five numbers, "--" for a place without one.
TabellaCelle CelleAnnoNazionale(const ArchivioNazionale& a, int32_t prima, int32_t ultima);

// The year index of the national archive (records 1-based), built as the boards build
// the Lotto one: a new year wherever the year changes between consecutive records.
IndiceAnni IndiceAnniNazionale(const ArchivioNazionale& a);

// "d-m" of the year view and "Sab 21-8-2026" of the board label.
std::string GiornoMese(const Data& d);
std::string DataConSettimana(const Data& d);

}  // namespace qn
