#pragma once
// The SuperEnalotto archive "Archivio/Super.txt" in memory: one line per draw, oldest
// first, read in one pass (one open, one read, one close) into plain arrays. The line
// number (1-based) is the draw index; every window of the SuperEnalotto archive works on
// this snapshot and never reads the file again per row, per step or per label.
//
// Line layout (34 characters, columns counted from 1):
//   1-10 date dd/mm/yyyy; 12, 15, 18, 21, 24, 27 the six numbers in stored order;
//   30 the Jolly; 33 the SuperStar; each field two digits, "00" for no value.
// Lines are written with CR LF; LF alone is read the same.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/FileSuper.h"
#include "archive/Maschera90.h"
#include "archive/Record.h"

namespace qn {

struct IstantaneaSuper {
    // Per line (index i = draw index - 1).
    std::vector<std::string> righe;        // the line as stored (without line end)
    std::vector<CampiSuper> campi;         // zeros for a damaged line
    std::vector<uint8_t> valida;           // 1 when the line is a RigaSuper
    std::vector<Maschera90> sei;           // the six numbers
    std::vector<Maschera90> sette;         // the six numbers and the Jolly
    std::vector<int32_t> annuale;          // position of the draw among the draws of its year

    int32_t primaDanneggiata = 0;          // line number of the first damaged line, 0 when none

    int32_t quante() const { return static_cast<int32_t>(righe.size()); }
    // A line that takes part in the computations: a RigaSuper whose first number is not 0.
    bool analizzabile(int32_t indice) const {
        const auto i = static_cast<std::size_t>(indice - 1);
        return valida[i] && campi[i].numeri[0] != 0;
    }
    const CampiSuper& estrazione(int32_t indice) const { return campi[static_cast<std::size_t>(indice - 1)]; }
    // The first ten characters of the line (the date as stored), or less for a short line.
    std::string testoData(int32_t indice) const { return righe[static_cast<std::size_t>(indice - 1)].substr(0, 10); }
};

// Builds the snapshot from the file's text. The annual index restarts at 1 whenever the
// year (columns 7-10, read as a number) differs from the previous line's.
IstantaneaSuper CostruisciIstantaneaSuper(std::string_view testo);
// Reads the file at `percorso`; a missing file is an empty archive (nothing is created).
IstantaneaSuper CaricaIstantaneaSuper(const std::string& percorso);

// The message of a damaged line: the board's own text, then the line number.
std::string TestoRigaDanneggiata(int32_t riga);

// "dd/mm/yyyy" of a date.
std::string TestoDataSuper(Data d);
// "ddd dd/mm/yyyy" with the Italian three-letter weekday ("sab 05/01/2013").
std::string DataConGiorno(Data d);
// "ddd d/mm/yyyy" (day without its leading zero), as the board's browse label shows it.
std::string DataConGiornoBreve(Data d);

// The date of line `riga` (1-based, within the snapshot) as the range labels show it: the
// line's first ten characters as "ddd dd/mm/yyyy" when they are a date "dd/mm/yyyy", the
// numbers of the line being read or not; anything else (a blank line, a line of garbage) as
// the characters stand, so a label still names the line it stands on.
std::string DataConGiornoRiga(const IstantaneaSuper& s, int32_t riga);

}  // namespace qn
