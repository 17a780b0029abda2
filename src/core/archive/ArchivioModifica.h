#pragma once
// Entering, correcting, inserting and deleting Lotto draws.
//
// The checks read the texts of the entry exactly as the window holds them: the three
// date lists, the fifty number cells and the five national cells; the value of a text is
// its leading number (0 when it begins with no digit, so an empty cell or "-" reads 0).
//
// A rewrite produces the new bytes of both archives from the old ones and replaces the
// two files, and the files that follow them, together (SalvaArchivio: all old or all
// new). National slot r always belongs to draw r + 7439; the field IndiceEstrazione of
// the national records is copied unchanged, and the national record of an inserted draw
// takes the one of the draw before it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/AccessoEstrazioni.h"  // FileDerivati
#include "archive/ImportaTesto.h"      // FileArchivio
#include "archive/Istantanea.h"
#include "archive/Record.h"

namespace qn {

struct EstrazioneDigitata {
    std::string giorno, mese, anno;
    std::array<std::array<std::string, NumeriPerRuota>, NumeroRuote> ruote;  // BA..VE, positions I..V
    std::array<std::string, NumeriPerRuota> nazionale;
};

// ---- A new draw --------------------------------------------------------------------

// Why a new draw was refused.
enum class RifiutoNuovaEstrazione {
    Nessuno,            // accepted
    DataNonValida,      // not a real date, or before 1871
    DataInArchivio,     // the date of a stored draw (`esistente`)
    DatiNonConformi,    // a number outside 1..90, or twice within a wheel
};

struct EsitoNuovaEstrazione {
    // Until checked an entry holds no real date.
    RifiutoNuovaEstrazione rifiuto = RifiutoNuovaEstrazione::DataNonValida;
    int32_t esistente = 0;       // DataInArchivio: the stored draw of that date
    Data data;                   // the date the refusal speaks of
    RecordEstrazione estrazione;
    RecordNazionale nazionale;   // IndiceEstrazione = the new draw's index

    bool valido() const { return rifiuto == RifiutoNuovaEstrazione::Nessuno; }
    // The user's message for the refusal (empty when accepted).
    std::string messaggio() const;
};

// Checks a new draw against the whole archive `s` (draws 1..N), in this order:
// - the date must be a real date and must not be the date of a stored draw (its order
//   against the last draw's date is not checked);
// - every number 1..90 with no repeat within a wheel (the same number on two wheels is
//   fine): DatiNonConformi, "I dati non sono conformi";
// - the national wheel likewise (it may repeat regional numbers), for draw 7440 on.
// The fifty numbers may be those of the last draw.
EsitoNuovaEstrazione ControllaNuovaEstrazione(const Istantanea& s, const EstrazioneDigitata& voce);

// ---- Correction, insertion, deletion -----------------------------------------------

enum class TipoModifica { Correzione, Inserimento, Eliminazione };

struct Modifica {
    TipoModifica tipo = TipoModifica::Correzione;
    int32_t estrazione = 0;  // the draw shown: corrected, inserted after, or deleted
    RecordEstrazione dati;   // the corrected or inserted draw (not used by a deletion)
    std::array<int16_t, NumeriPerRuota> nazionale{};  // its national wheel (from draw 7440 on)
};

// An insertion goes after a draw from 7440 on, a deletion removes a draw from 7440 on:
// before that a shift would move Lotto draws against national slots that stay put.
bool InserimentoPermesso(int32_t mostrata);
bool EliminazionePermessa(int32_t mostrata);

struct EsitoModifica {
    bool valido = false;
    std::string messaggio;
    Modifica modifica;   // ready for SalvaModifica when valido
};

// Checks a correction of draw `mostrata` or an insertion after it (`tipo` is Correzione
// or Inserimento) against the whole archive `s`:
// - a real date, not the date of any draw but the draw shown (TestoDataEsistente); the
//   order of the dates is not checked: a date earlier than the draw before or later than
//   the draw after is taken, and the draw keeps its slot;
// - every number 1..90 with no repeat within a wheel; in a correction a wheel left wholly
//   empty (or "-") is kept as not drawn when the stored draw did not draw it;
// - the national wheel likewise when the draw is 7440 or later.
// Number faults give TestoDatiNonConformi. An insertion after a draw up to 7439 gives
// TestoNoInserimento.
EsitoModifica ControllaModifica(const Istantanea& s, TipoModifica tipo, int32_t mostrata,
                                const EstrazioneDigitata& voce);

// The new bytes of both archives; `lotto` and `nazionale` are the old ones. The result
// holds exactly N' whole Lotto records and max(0, N' - 7439) national records; a partial
// record at the end of either old file is dropped. Throws ErroreArchivio for a draw
// outside the archive, an insertion/deletion that is not permitted, or old files that do
// not hold one national record per draw from 7440 on (RichiediNazionaleAllineato).
FileArchivio ApplicaModifica(std::string_view lotto, std::string_view nazionale, const Modifica& m);

// Reads both archives, applies the change and replaces both files together with the
// files `derivati` of the new pair (SalvaArchivio: all old or all new). Returns, once the
// change is in place, what was left to tidy up.
ModificaEseguita SalvaModifica(const std::string& percorsoLotto, const std::string& percorsoNazionale, const Modifica& m,
                   const FileDerivati& derivati);

}  // namespace qn
