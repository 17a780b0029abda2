#pragma once
// The line of the SuperEnalotto archive "Archivio/Super.txt" (34 characters, columns
// counted from 1): 1-10 date dd/mm/yyyy; 12, 15, 18, 21, 24, 27 the six numbers in stored
// order; 30 the Jolly; 33 the SuperStar; each field two digits, "00" for no value.
// Read by the SuperEnalotto archive (superenalotto/IstantaneaSuper.h) and by the
// archive's update, which checks the file before replacing it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Data.h"

namespace qn {

inline constexpr int LunghezzaRigaSuper = 34;

// The eight fields of one draw: six numbers in stored order, Jolly, SuperStar.
struct CampiSuper {
    Data data;
    std::array<uint8_t, 6> numeri{};
    uint8_t jolly = 0;
    uint8_t superstar = 0;
};

// Reads one line (without its line end). nullopt when it is not a RigaSuper: shorter than
// 34 characters, a field that is not two digits, a number above 90, or a date that is not
// "dd/mm/yyyy" with digits. A line may carry trailing blanks.
std::optional<CampiSuper> LeggiRigaSuper(std::string_view riga);

// The `quante` characters of `s` from `da` (all within `s`) read as a decimal number;
// false when one of them is not a digit.
bool CifreRiga(std::string_view s, std::size_t da, std::size_t quante, int& v);

// The text of a Super.txt without its blank lines at the end (empty, or blanks only),
// which are no draw and no damage: the last line that holds anything keeps its line end.
// A blank line between two draws stays in, and is damage. The one rule of every reader of
// the file, and every writer drops them.
std::string_view TestoEstrazioniSuper(std::string_view testo);

// Composes the 34-character line of a draw; every value is written as two digits.
std::string ComponiRigaSuper(const CampiSuper& c);

// A whole Super.txt by its format: every line a RigaSuper with a real date, dates strictly
// ascending, six distinct numbers 1..90, a Jolly 1..90 outside the six, a SuperStar 0..90.
// Stops at the first fault; `motivo` names its line. An empty text is sound (no draws).
struct EsitoVerificaSuper {
    bool valido = false;
    std::string motivo;
    int32_t estrazioni = 0;
    int32_t riga = 0;  // the line at fault in the format, 0 when none
};
EsitoVerificaSuper VerificaTestoSuper(std::string_view testo);

// A downloaded Super.txt that is to replace the local one, checked for damage: sound by
// VerificaTestoSuper and not empty. What it would take from the local file is
// ConfrontaCopiaSuper's (archive/ArchivioAggiornamento.h): a sound copy is never refused
// for it. The one check of every download of Super.txt.
EsitoVerificaSuper VerificaSuperScaricato(std::string_view testo);

}  // namespace qn
