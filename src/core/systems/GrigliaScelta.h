#pragma once
// The 90-number pick grid of the system builders and the chosen-numbers list it keeps.
// The grid has 10 rows and 11 columns: row 0 and column 0 are headings, cell (r, c)
// with r 1..9 and c 1..10 holds the number 10 * (r - 1) + c. A click on the corner
// toggles the diagonal 1, 12, 23, ..., 89, on a column heading that column, on a row
// heading that row, on a number that number. The largest count of marked numbers and
// the text that refuses one more are the builder's own.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "systems/ListaElementi.h"

namespace qn {

class GrigliaScelta {
public:
    GrigliaScelta(int massimo, std::string messaggioMassimo);

    // The numbers a click at (riga, colonna) toggles, in the order they are toggled;
    // none outside the grid.
    static std::vector<int> NumeriDelClic(int riga, int colonna);
    static int NumeroCella(int riga, int colonna) { return 10 * (riga - 1) + colonna; }

    // Toggles the cells of a click. Marking beyond the maximum stops the click at that
    // number: it returns the refusal text, the count stays at the maximum, the cells not
    // yet toggled stay as they were and the list is not put back in order. Otherwise
    // it returns an empty text and the list is in ascending order.
    std::string Clic(int riga, int colonna);
    // Unmarks every number and empties the list.
    void Deseleziona();

    // Checks the list for a development (ListaElementi.h). When it is valid the list is
    // rewritten in ascending order and the count follows it; otherwise nothing changes.
    VerificaLista Verifica();
    // Takes a list text as stored elsewhere (a saved system): the list is kept as given
    // and the numbers of it within 1..90 are marked.
    void ImpostaLista(std::string testo);

    bool Scelto(int n) const { return n >= 1 && n <= 90 && scelto_[std::size_t(n)]; }
    int InGioco() const { return inGioco_; }           // shown under "In Gioco"
    const std::string& Lista() const { return lista_; }
    int Massimo() const { return massimo_; }

private:
    int massimo_;
    std::string messaggioMassimo_;
    std::array<bool, 91> scelto_{};
    int inGioco_ = 0;
    std::string lista_;
};

}  // namespace qn
