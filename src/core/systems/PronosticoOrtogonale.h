#pragma once
// The forecast of a SuperEnalotto or 10eLotto builder: the numbers from which its
// system is developed, picked on the 90-number grid (cells, rows, columns, the
// diagonal) or handed over one at a time from the board.
//
// The forecast is kept as its list of numbers in ascending order. A list read from a
// saved file may hold a number twice: it is kept as read until the check before a
// development refuses it. Everything the window shows of the forecast (the list text,
// the count, the even/odd split, the number of integral columns, the smallest and
// largest column sums) is computed from the list.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "systems/MembroOrtogonale.h"

namespace qn {

// The check of the list before a development or a condition: the numbers ascending,
// or the message that refuses a number given twice.
struct VerificaPronostico {
    bool valida = false;
    std::vector<uint8_t> elementi;  // the list's entries (ascending; as read when not valid)
    std::string messaggio;          // "I dati non sono conformi !\nverificare elementi inseriti"
};

class PronosticoOrtogonale {
public:
    explicit PronosticoOrtogonale(const MembroOrtogonale& m);

    // A click on the grid at (riga, colonna), selectors included. A number beyond the
    // grid's maximum is refused: the click stops there, the numbers toggled before it
    // keep their new state and the refusal text is returned; otherwise "".
    std::string Clic(int riga, int colonna);
    // Toggles one number handed over from the board; a new number beyond the board's
    // maximum is refused (returned text) and the forecast stays as it was.
    std::string PrelevaElemento(int numero);
    // Empties the forecast.
    void Deseleziona();
    // Takes a list as stored in a saved system; numbers outside 1..90 are dropped.
    void Disegna(const std::vector<uint8_t>& lista);
    // Checks the list for a number given twice.
    VerificaPronostico Verifica() const;

    const std::vector<uint8_t>& Elenco() const { return lista_; }
    bool Scelto(int n) const { return n >= 1 && n <= 90 && scelto_[static_cast<std::size_t>(n)]; }
    int Quanti() const { return static_cast<int>(lista_.size()); }
    bool Vuoto() const { return lista_.empty(); }

    // The list as the window shows it: each number followed by one blank ("3 17 45 ").
    std::string Testo() const;
    // The even and odd counts: "4 - 6"; "0 - 0" for an empty forecast.
    std::string PariDispari() const;
    // The number of integral columns as shown: C(n, k) with grouped digits, "1" for
    // exactly k numbers, "0" below.
    std::string Integrali() const;
    // The sums of the k smallest and of the k largest numbers (of all of them when the
    // forecast holds fewer than k).
    int SommaMinima() const;
    int SommaMassima() const;

    const MembroOrtogonale& Membro() const { return *membro_; }

private:
    // Toggles n; false when a new number would go beyond `massimo`.
    bool commuta(int n, int massimo);
    void ordina();

    const MembroOrtogonale* membro_;
    std::vector<uint8_t> lista_;
    std::array<bool, 91> scelto_{};
};

}  // namespace qn
