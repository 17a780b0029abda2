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
    // Whatever stands before the first ">" is passed over.
    std::size_t i = r.find('>');
    if (i == std::string_view::npos) return false;
    ++i;
    const std::size_t n = r.size();
    std::array<bool, 91> visto{};
    for (int p = 0;; ++p) {
        // One more place than the column holds: a number too many.
        if (p == k) return false;
        // The place runs to the next "-": its digits from its start, blanks left out, up to
        // the first other character; the rest of it is passed over.
        int valore = 0;
        bool fermo = false;
        for (; i < n && r[i] != '-'; ++i) {
            if (fermo || Vuoto(r[i])) continue;
            if (!Cifra(r[i])) {
                fermo = true;
                continue;
            }
            // Leading zeros are allowed ("07"); past a byte the line is no column.
            valore = valore * 10 + (r[i] - '0');
            if (valore > 255) return false;
        }
        if (valore >= 1 && valore <= 90) {
            if (visto[static_cast<std::size_t>(valore)]) return false;
            visto[static_cast<std::size_t>(valore)] = true;
        }
        numeri[p] = static_cast<uint8_t>(valore);
        if (i == n) return p + 1 == k;
        ++i;  // the "-"
    }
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
