/*
 * Produces the 10eLotto prize table as a cell grid, with its explanatory note and its column and
 * row sizes. TabellaProntuario10eLotto sets the layout and fills the grid through CellaProntuario,
 * which picks headings by position and takes the remaining cells from Moltiplicatore10eLotto.
 */
#include "tenlotto/Prontuario10eLotto.h"

#include <array>
#include <optional>
#include <string>

#include "common/Testo.h"

namespace qn {

namespace {

using ColoriCelle::BluScuro;
using ColoriCelle::Rosso;

// Rows: numbers played 1..10; columns: hits 0..10. Empty: nothing paid.
constexpr std::array<std::array<std::string_view, 11>, 10> Moltiplicatori{{
    {"", "3"},
    {"", "1", "7"},
    {"", "", "2", "50"},
    {"", "", "1", "10", "100"},
    {"", "", "1", "4", "15", "200"},
    {"", "", "", "2", "10", "100", "2.000"},
    {"1", "", "", "", "4", "40", "400", "4.000"},
    {"1", "", "", "", "", "20", "200", "1.000", "20.000"},
    {"2", "", "", "", "", "10", "40", "400", "4.000", "100.000"},
    {"2", "", "", "", "", "5", "15", "150", "1.500", "30.000", "1.000.000"},
}};

// Serves both the row and the column headings; the index equals the number shown.
constexpr std::array<std::string_view, 11> Cifre{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

std::string_view Moltiplicatore10eLotto(int giocati, int presi) {
    // Checked first because both arguments become array indexes below.
    if (giocati < 1 || giocati > 10 || presi < 0 || presi > 10) return NessunaVincita;
    // Places a row does not list are empty views, so more hits than numbers played also ends as
    // NessunaVincita. With 7 played and 4 hit the entry is "4"; with 3 played and 5 hit it is
    // empty.
    const std::string_view m = Moltiplicatori[std::size_t(giocati - 1)][std::size_t(presi)];
    return m.empty() ? NessunaVincita : m;
}

namespace {

CellaTabella Cella(std::string_view testo, std::optional<ColoreRGB> colore = std::nullopt, bool grassetto = false,
                   double punti = 0) {
    CellaTabella c;
    c.testo = std::string(testo);
    c.colore = colore;
    c.grassetto = grassetto;
    c.punti = punti;
    return c;
}

// The order of the tests matters: row 0 is the title across the full width, then column 0 holds
// the row headings, and what is left of rows 1 and 2 holds the column headings.
CellaTabella CellaProntuario(int riga, int colonna) {
    if (riga == 0) return Cella(TitoloProntuario10eLotto, std::nullopt, false, 12);
    if (colonna == 0) {
        if (riga == 1) return Cella(NumeriPronosticati, Rosso, false, 8);
        if (riga == 2) return Cella(NumeriPronosticati, Rosso, true, 8);
        return Cella(Cifre[std::size_t(riga - 2)], Rosso, true);
    }
    if (riga == 1) return Cella(CategorieDiVincita, BluScuro, true);
    if (riga == 2) return Cella(Cifre[std::size_t(colonna - 1)], BluScuro, true, 14);
    // Two heading rows and a first column that starts at 0 hits give the offsets: row 9, column 5
    // is 7 played and 4 hit.
    return Cella(Moltiplicatore10eLotto(riga - 2, colonna - 1));
}

}  // namespace

TabellaCelle TabellaProntuario10eLotto(int larghezzaFinestra, int altezzaGriglia) {
    TabellaCelle t(RigheProntuario10eLotto, ColonneProntuario10eLotto);
    t.righeFisse = 1;
    // The sizes depend on the window, so the table has to be built again for other dimensions.
    t.larghezze.assign(std::size_t(t.colonne), LarghezzaColonnaProntuario(larghezzaFinestra));
    t.altezze.assign(std::size_t(t.righe), AltezzaRigaProntuario(altezzaGriglia));
    t.allineamenti.assign(std::size_t(t.colonne), AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne = {true};
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c) t.at(r, c) = CellaProntuario(r, c);
    return t;
}

// The figures are written out by hand and match the row for 7 numbers in Moltiplicatori (0, 4, 5,
// 6 and 7 hits pay 1, 4, 40, 400 and 4.000); a change to that row must be repeated here.
std::string NotaProntuario10eLotto() {
    return std::string(
               "Es. Pronosticando 7 numeri si vince in caso di corrispondenza di 0, 4, 5, 6 o 7 numeri con quelli "
               "estratti. ") +
           "La vincita è desumibile moltiplicando rispettivamente per 1-4-40-400 o 4.000 la posta di gioco." +
           "              N.B. Viene erogato solo l'importo massimo conseguito.";
}

int LarghezzaColonnaProntuario(int larghezzaFinestra) {
    // Dividing by 12.0 keeps the fraction for the rounding; a width of 1040 gives 960 / 12 = 80.
    return static_cast<int>(ArrotondaPari((larghezzaFinestra - 80) / 12.0));
}

int AltezzaRigaProntuario(int altezzaGriglia) {
    // The cast to double avoids an integer division, which would drop the fraction before it could
    // be rounded.
    return static_cast<int>(ArrotondaPari(altezzaGriglia / double(RigheProntuario10eLotto)));
}

}  // namespace qn
