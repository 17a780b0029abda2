#pragma once
// The national wheel as its statistics window reads it: the records of Nazionale.dat
// (record r belongs to Lotto draw r + 7439), the four group tables and the series of a
// user table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Maschera90.h"
#include "archive/Record.h"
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

// The table names of the file, each once, in file order (the slots before the first
// empty name; names equal as the table manager compares them are one table).
std::vector<std::string> NomiTabelle(const std::vector<FormazioneUtente>& slot);

struct SerieElencata {
    std::string voce;         // the list item: the series text, "    S." and its number
    std::vector<int> numeri;  // its numbers, each once, at most 20
};
// The series of every slot named `nome` (before the first empty name), in slot order,
// empty places skipped, numbered on from one slot to the next.
std::vector<SerieElencata> SerieDellaTabella(const std::vector<FormazioneUtente>& slot, std::string_view nome);

// The list item that a row of the formation grid selects: row - 3, or -1 above row 3 or
// past the list.
int VoceDaRiga(int riga, int voci);

}  // namespace qn
