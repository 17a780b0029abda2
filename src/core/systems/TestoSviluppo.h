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
// A line is a column when it reads: an optional column number (digits; blanks and tabs
// around it), ">", then exactly as many numbers as a column holds, joined by "-", each
// 1 to 90 with blanks allowed around it, no number twice. The column number is not
// checked against the line's place: the columns are taken in the order of the lines.
// A line of blanks alone (an empty line) is no column and is passed over. A carriage
// return at the end of a line belongs to the line end.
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
