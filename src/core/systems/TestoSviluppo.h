#pragma once
// The development of a SuperEnalotto or 10eLotto builder as text: one line per column,
// "7", a tab, ">   " and the numbers joined by "-" (ColonneOrtogonali::RigaReruderu).
//
// A development of up to MassimoRigheModificabili columns is shown as a text the user
// may edit: correct a line, delete it or add one. Every job that reads the development
// (the checks, the slips, the listing, "Salva") first reads that text back into columns,
// strictly: a line that is not a column stops the reading there. A larger development is
// shown read-only and the jobs take its columns as developed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "systems/ColonneOrtogonali.h"

namespace qn {

// The largest development shown as an editable text.
inline constexpr std::size_t MassimoRigheModificabili = 100000;
inline bool SviluppoModificabile(std::size_t colonne) { return colonne <= MassimoRigheModificabili; }

// The text of a development: its lines joined by a line feed (none after the last).
std::string TestoSviluppo(const ColonneOrtogonali& colonne);

// A development text read back.
//
// What stands before the first ">" of a line is passed over (the column number as
// written; it is not checked against the line's place: the columns are taken in the
// order of the lines). After it the line holds one place per number of a column, the
// places separated by "-": a place takes the value of its digits read from its start,
// blanks and tabs left out, up to the first other character ("5a" is 5, "7 8" is 78, a
// place without a leading digit is 0). A place of 0 or of 91 to 255 is kept: no drawn
// number matches it. The line is no column when it has no ">", more or fewer places than
// the column's numbers, a value above 255, or a number of 1 to 90 twice (it would count
// twice). A line of blanks alone (an empty line) is no column and is passed over. A
// carriage return at the end of a line belongs to the line end.
struct LetturaSviluppo {
    ColonneOrtogonali colonne;       // the columns read, up to the first line that is not one
    std::vector<std::string> righe;  // the lines they were read from, as written
    // The first line that is not a column (from 1, counting every line of the text,
    // empty ones included); 0 when every line is read.
    std::size_t rigaErrata = 0;
    bool Valida() const { return rigaErrata == 0; }
};

LetturaSviluppo LeggiTestoSviluppo(std::string_view testo, int numeriColonna);

}  // namespace qn
