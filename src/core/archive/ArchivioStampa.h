#pragma once
// Printouts of a range of draws, and the texts of the compact draw viewer.
//
// A printout is laid out here as pages of texts and lines at positions in twips from
// the top-left corner of the printable area; the window hands them to the printer.
// The layout follows the printer's own rules: a printed text moves the current
// position to the start of the next line (x 0, y one line lower), a line moves it to
// the line's end point. The line height and the page width are the printer's, so the
// caller measures them with the printout's font ("Courier New", 8 points) and
// orientation set.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Record.h"

namespace qn {

// ---- Draw range printing ---------------------------------------------------------

inline constexpr std::string_view DescrizioneSingola =
    "Singola : stampa ogni estrazione completa delle dieci ruote"
    " distribuendole sul foglio in un massimo di tre colonne per"
    " cinque righe, ovvero riportando al massimo quindici"
    " estrazioni per ogni foglio nel formato A4";
inline constexpr std::string_view DescrizioneColonnare =
    "Colonnare: stampa le estrazioni riportando le ruote sulle"
    " colonne e tutti gli estratti su ogni riga."
    " Ogni foglio e pertanto composto da dieci colonne ed"
    " un massimo di quarantacinque righe.Ogni foglio nel formato A4"
    " stampa quindi quarantacinque estrazioni per volta";

inline constexpr std::string_view CarattereStampaEstrazioni = "Courier New";
inline constexpr int PuntiStampaEstrazioni = 8;
inline constexpr int OrientamentoSingola = 1;    // portrait
inline constexpr int OrientamentoColonnare = 2;  // landscape
inline constexpr int EstrazioniPerPaginaSingola = 15;
inline constexpr int EstrazioniPerPaginaColonnare = 45;

// The first draw the window offers: the last twelve draws, or the whole archive when
// it holds fewer.
int32_t PrimaEstrazioneStampa(int32_t numeroEstrazioni);

// A number in two characters: " 5", "12"; 0 (wheel not drawn) gives " 0".
std::string TestoNumeroStampa(int numero);
// The short date "dd/mm/yyyy".
std::string TestoDataBreve(Data d);
// The range labels of the window: short date, a blank, Italian three-letter weekday
// ("07/01/1871 sab").
std::string TestoDataStampa(Data d);

struct ElementoStampa {
    bool linea = false;
    int32_t x = 0, y = 0;    // text: where it starts (top of its line); line: first end
    int32_t x2 = 0, y2 = 0;  // line: second end
    std::string testo;
    double punti = 0;  // text: its font size; 0: the printout's own
    friend bool operator==(const ElementoStampa&, const ElementoStampa&) = default;
};

struct PaginaStampa {
    std::vector<ElementoStampa> elementi;  // in printing order
};

struct DocumentoStampa {
    int orientamento = OrientamentoSingola;  // 1 portrait, 2 landscape
    std::vector<PaginaStampa> pagine;        // page k + 1 is pagine[k]
};

struct ParametriStampa {
    int32_t altezzaRiga = 0;      // height of a text line of the printout's font, twips
    int32_t larghezzaPagina = 0;  // printable width in the printout's orientation, twips
    Data oggi;                    // today, for the page heading
    std::string azienda;          // company name of the page heading
    std::string sitoWeb;          // web address of the page heading (without "<" ">")
    // "Colonnare": the font size and line height of the wheel header and the draw rows (0:
    // those of the printout), and where the date and the ten wheels start (empty: the
    // places of ColonneColonnare).
    double puntiRighe = 0;
    int32_t altezzaRigaRighe = 0;
    std::vector<int32_t> colonne;
};

// Where the date and the ten wheels of a "Colonnare" row start: 50, then 900 + 1520 (w - 1).
std::vector<int32_t> ColonneColonnare();
// The texts of a "Colonnare" row: the short date, then each wheel's five numbers followed
// by a blank each and a closing "|".
std::vector<std::string> RigaColonnare(const RecordEstrazione& e);

// "Colonnare": one draw a line, the wheels as columns, 45 draws a page, landscape.
// "Singola": each draw with its ten wheels, three side by side, 15 draws a page,
// portrait. The range [primo, ultimo] must lie within the snapshot (std::out_of_range
// otherwise).
DocumentoStampa StampaColonnare(const Istantanea& s, int32_t primo, int32_t ultimo, const ParametriStampa& p);
DocumentoStampa StampaSingola(const Istantanea& s, int32_t primo, int32_t ultimo, const ParametriStampa& p);

// ---- Compact draw viewer --------------------------------------------------------

// The draw line: "  12/345  sab  7/1/1871" (index, "/", number of draws, weekday,
// date without leading zeros).
std::string RigaVisoreEstrazione(int32_t indice, int32_t totale, Data d);
// A number cell: the number, or " -- " below 1.
std::string CellaVisore(int numero);
// The text copied to the clipboard: "Estrazione del d/m/y", an empty line, one line
// per wheel ("BA     n  n  n  n  n  ") and, from draw 7440, the national wheel
// ("NAZ     ..."); every line ends with CR LF. Undrawn wheels copy as zeros.
std::string TestoAppuntiEstrazione(const Istantanea& s, int32_t indice);

}  // namespace qn
