#pragma once
// The printed listing of a development: a heading on every page, then one line per
// column. The system builders share the paging and the heading's shape (lines, a rule,
// more lines); each builder gives its own heading texts and page sizes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"

namespace qn {

// A page heading: the lines above the rule and those below it ("" is an empty line).
// The rule runs across the printable width 40 twips below the last line above it.
struct IntestazioneElenco {
    std::vector<std::string> sopra;
    std::vector<std::string> sotto;
};
inline constexpr int DistanzaRigaIntestazione = 40;  // twips

// True when body line n (counted from 1) starts a new page: the first page holds
// `primaPagina` lines, every later page `altrePagine`.
bool NuovaPaginaElenco(std::size_t n, std::size_t primaPagina, std::size_t altrePagine);

// The Lotto listing: 45 lines on the first page, 46 on the others.
inline constexpr std::size_t RighePrimaPaginaLotto = 45;
inline constexpr std::size_t RigheAltrePagineLotto = 46;

// Line n of the Lotto listing: n with a leading "0" below 10 ("01" to "09", then "10",
// ... "100"), "   ---->   " and the column's entry text.
std::string RigaElencoLotto(std::size_t n, std::string_view colonna);

// What the Lotto listing's heading names.
struct DatiIntestazioneLotto {
    Data oggi;                // the date of the printout
    std::string azienda;      // the company name of the program's version data
    std::string sitoWeb;      // the program's web address, without "<" ">"
    std::string titolo;       // the window's caption
    std::string sistema;      // the description of the developed system
    std::string elementi;     // the developed system's numbers, each after a blank
};

// The Lotto listing's heading of page `pagina`: "Pagina: " and the page number; the date
// and the banner; the rule; an empty line, the caption, three empty lines, the system,
// an empty line, "Elementi:  " and the numbers, two empty lines, "RERUDERU", two empty
// lines.
IntestazioneElenco IntestazioneElencoLotto(int pagina, const DatiIntestazioneLotto& dati);

}  // namespace qn
