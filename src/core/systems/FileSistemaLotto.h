#pragma once
// A saved Lotto system (".zqv"): the count, the catalogue description and the chosen
// numbers, then the conditions in force, as these lines:
//   Numeri=7
//   Sistema=7 numeri in 7 terzine a garanzia ambo con 2 estratti
//   Lista= 5 12 23 34 45 67 89        (the list as shown, so its value begins with a blank)
//   Presenze=5-17-                    (only with the presence condition set)
//   Pari=1-2-                         (these two only with the even/odd condition set,
//   Dispari=                           either list possibly empty)
//   Consecutivi=0-1-                  (only with the consecutive-numbers condition set)
//
// Reading follows the rules files already saved rely on: lines take effect in file order;
// a later "Numeri=", "Sistema=" or "Lista=" replaces an earlier one, and a "Numeri=" line
// chooses the first system of its count; a later "Presenze=" line fills the table again
// from its first entry; "Pari=", "Dispari=" and "Consecutivi=" lines only set entries, so
// several add up. Unknown lines are passed over. A file is checked whole before anything
// of it is used.

#include <string>
#include <string_view>

#include "systems/CondizioniLotto.h"

namespace qn {

inline constexpr std::string_view EstensioneSistemaLotto = ".zqv";

struct SistemaLotto {
    std::string quanti;       // "7" ... "34", as the count list shows it
    std::string descrizione;  // as the catalogue writes it
    std::string lista;        // the chosen-numbers list, ascending (" 5 12 23")
    CondizioniLotto condizioni;
};

// The file's text.
std::string TestoSistemaLotto(const SistemaLotto& s);

struct LetturaSistemaLotto {
    bool valido = false;
    SistemaLotto sistema;  // when valid: the list rewritten in ascending order
    std::string errore;    // otherwise: why the file cannot be taken back
};

// Reads and checks a file's text: the three lines "Numeri=", "Sistema=" and "Lista="
// present; a count and a description of the catalogue; a list of different numbers of
// 1..90, as many as the count; presences of 1..90, at most 90 a line; even, odd and
// consecutive counts of 0..5.
LetturaSistemaLotto DecodificaSistemaLotto(std::string_view testo);

// Reads the file at `percorso` and checks it; a missing or unreadable file is an error.
LetturaSistemaLotto CaricaSistemaLotto(const std::string& percorso);

// Writes the file whole through the safe replace (ErroreFile on failure, the old file
// left whole); `avviso` as for SalvaFileSistema.
void SalvaSistemaLotto(const std::string& percorso, const SistemaLotto& s, std::string* avviso = nullptr);

}  // namespace qn
