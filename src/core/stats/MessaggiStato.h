#pragma once
// The status bar of the main window: the last-draw and count panels and the ticker
// lines, computed from the archives.

#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"
#include "stats/RitardiAttuali.h"

namespace qn {

// Panel 3: " Ultima Estrazione : sab 7/1/1871  ", ending in `spazi` blanks (two as the
// status-bar refresh writes it, one as the screen layout does).
std::string PannelloUltimaEstrazione(const Data& d, int spazi = 2);
// Panel 4: " Estrazioni in Archivio : 10913  ", ending in `spazi` blanks as above.
std::string PannelloNumeroEstrazioni(int32_t numeroEstrazioni, int spazi = 2);

// The last line of a text (empty for an empty text), without its line end.
std::string UltimaRiga(std::string_view testo);

// The top-delay line with the largest "Rit=" value (the first such line in file
// order); empty when the text has no "Rit=".
std::string RigaTopPiuRitardata(std::string_view testo);

struct FontiTicker {
    std::string versione;           // "Quendrixnova   Versione 1.0"
    std::string sitoWeb;            // the program's web address
    std::string testoSuper;         // content of Archivio/Super.txt
    std::string ambi, terni, quartine, cinquine;  // content of the four top-delay files
    const TabellaRitardiAttuali* ritardi = nullptr;
};

// The ticker lines, from position 0: version, web site, last SuperEnalotto draw,
// the most delayed number on every wheel (counted up to 20), the four top-delay
// lines, then one line per number absent for 100 draws or more on a wheel, by wheel
// then number (" Nessun Centenario " when there is none). Missing files give empty
// lines. Every absent number gets its line: the table grows as needed.
std::vector<std::string> MessaggiStato(const FontiTicker& f);

// The ticker position after `posizione`: the next one, or 0 past the end or at an
// empty line.
std::size_t ProssimaPosizioneTicker(const std::vector<std::string>& righe, std::size_t posizione);

}  // namespace qn
