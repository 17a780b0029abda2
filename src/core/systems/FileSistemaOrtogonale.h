#pragma once
// Saved SuperEnalotto (".sup") and 10eLotto (".ten") systems: single-byte text, one
// item a line, every line ended by CR LF, in this order:
//   Sistema=<catalogue entry>
//   Lista=<each forecast number followed by a blank>
//   Presenze=<each fixed number followed by "-">              when fixed numbers were active
//   PariDispari=<first two characters of each item, "-">      when even/odd was active
//   Consecutivi=<each count followed by "-">                  when consecutive was active
//   Somma=<minimum - maximum>                                 when the sum was active
//   Gruppi                                                    when groups were active
//   <one line per group: its numbers text, "Punti", minimum, "-", maximum>
// The group block is always last: every line after "Gruppi" is a group line.
//
// A file is read whole and checked before anything of it is used: a file that fails
// any check is refused with the reason and changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systems/CondizioniOrtogonali.h"
#include "systems/MembroOrtogonale.h"

namespace qn {

// What a builder writes: the lines of the table above, the optional ones present only
// when set.
struct SistemaDaSalvare {
    std::string sistema;                                  // the entry text
    std::vector<uint8_t> lista;                           // the forecast numbers
    std::optional<std::vector<std::string>> presenze;     // the fixed numbers' summary items
    std::optional<std::vector<std::string>> pariDispari;  // the even/odd summary items ("3 - 3")
    std::optional<std::vector<std::string>> consecutivi;  // the consecutive summary items ("0")
    std::optional<std::string> somma;                     // the sum summary item ("120 - 300")
    bool gruppi = false;                                  // the "Gruppi" line
    std::vector<GruppoCondizione> elencoGruppi;           // the group lines after it
};

// The text of the file (UTF-8; the writer stores it single-byte).
std::string TestoSistema(const SistemaDaSalvare& s);

// Writes the file whole through the safe replace: the old file, if any, is replaced in
// one step or left as it was. Throws on failure; `avviso` as for SalvaFileSistema.
void ScriviSistema(const std::string& percorso, const SistemaDaSalvare& s, std::string* avviso = nullptr);

// One line of a saved system, in file order.
struct RigaSistemaSalvato {
    enum class Chiave { Sistema, Lista, Presenze, PariDispari, Consecutivi, Somma, Gruppi, Gruppo };
    Chiave chiave = Chiave::Sistema;
    std::string testo;        // Sistema: the entry text; Gruppo: the numbers text
    int quanti = 0;           // Sistema: the size its first two characters give
    std::vector<int> valori;  // Lista, Presenze: numbers; PariDispari, Consecutivi: counts
    int minimo = 0;           // Somma, Gruppo
    int massimo = 0;
};

struct LetturaSistema {
    bool valido = false;
    std::string errore;  // why the file was refused
    std::vector<RigaSistemaSalvato> righe;
};

// Reads a saved system's text (UTF-8) for member `m`. Lines matching no key before the
// "Gruppi" line, and empty lines, are passed over. Checks, for the whole file: a size
// within the member's forecast sizes; at most the member's largest forecast, each number
// 1..90 (a number given twice is left to the forecast's own check); even counts up to
// the numbers per column and consecutive counts below it; at most 90 fixed numbers,
// 1..90; a sum written as two numbers around a "-"; at most 100 groups, each written as
// numbers 1..90 each after a "-", then "Punti", the minimum, "-" and the maximum, with
// the minimum not above the maximum. A file of no line but blank ones is a system of no
// lines for a member that reads it so (10eLotto), and refused by the others.
LetturaSistema LeggiSistema(std::string_view testo, const MembroOrtogonale& m);
// The same from a file (single-byte text). A file that cannot be read is refused.
LetturaSistema CaricaSistemaDaFile(const std::string& percorso, const MembroOrtogonale& m);

}  // namespace qn
