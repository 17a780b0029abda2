#include "systems/TestoSviluppo.h"

#include <array>
#include <cstdint>

namespace qn {

std::string TestoSviluppo(const ColonneOrtogonali& colonne) {
    std::string t;
    // About 40 characters a line of ten numbers: one allocation for the whole text.
    t.reserve(colonne.Quante() * static_cast<std::size_t>(4 * colonne.NumeriColonna() + 12));
    for (std::size_t i = 0; i < colonne.Quante(); ++i) {
        if (i > 0) t += '\n';
        t += colonne.RigaReruderu(i);
    }
    return t;
}

namespace {

constexpr bool Vuoto(char c) { return c == ' ' || c == '\t'; }
constexpr bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool SoloVuoti(std::string_view r) {
    for (char c : r)
        if (!Vuoto(c)) return false;
    return true;
}

// The numbers of one line into `numeri` (k of them); false when the line is not a column.
bool LeggiRiga(std::string_view r, int k, uint8_t* numeri) {
    std::size_t i = 0;
    const std::size_t n = r.size();
    // The column number: blanks, digits, blanks, then ">".
    while (i < n && Vuoto(r[i])) ++i;
    while (i < n && Cifra(r[i])) ++i;
    while (i < n && Vuoto(r[i])) ++i;
    if (i >= n || r[i] != '>') return false;
    ++i;
    std::array<bool, 91> visto{};
    for (int p = 0; p < k; ++p) {
        if (p > 0) {
            if (i >= n || r[i] != '-') return false;
            ++i;
        }
        while (i < n && Vuoto(r[i])) ++i;
        int valore = 0, cifre = 0;
        for (; i < n && Cifra(r[i]); ++i) {
            // Leading zeros are allowed ("07"); three significant digits are already too many.
            valore = valore * 10 + (r[i] - '0');
            if (valore > 90) return false;
            ++cifre;
        }
        if (cifre == 0 || valore < 1 || visto[static_cast<std::size_t>(valore)]) return false;
        visto[static_cast<std::size_t>(valore)] = true;
        numeri[p] = static_cast<uint8_t>(valore);
        while (i < n && Vuoto(r[i])) ++i;
    }
    // Nothing after the last number: a further "-" is an eleventh number, anything else garbage.
    return i == n;
}

}  // namespace

LetturaSviluppo LeggiTestoSviluppo(std::string_view testo, int numeriColonna) {
    LetturaSviluppo l{ColonneOrtogonali(numeriColonna), {}, 0};
    std::size_t riga = 0;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view r = testo.substr(inizio, fine - inizio);
        ++riga;
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (!SoloVuoti(r)) {
            uint8_t* posto = l.colonne.Riserva(1);
            if (!LeggiRiga(r, numeriColonna, posto)) {
                l.rigaErrata = riga;
                return l;
            }
            l.colonne.Conferma(1);
            l.righe.emplace_back(r);
        }
        if (fine == testo.size()) break;
        inizio = fine + 1;
    }
    return l;
}

}  // namespace qn
