#pragma once
// Literal twins of the SuperEnalotto / 10eLotto system engines, for the tests and the
// benchmarks: the conditions tested one by one on the column's numbers with every group
// text read again for each column, the integral as six nested loops writing each
// column's text line, and a plain enumeration of combinations.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "systems/CondizioniOrtogonali.h"

namespace qntest {

// The value of the text read so far: its leading digits.
inline int ValoreTesto(const std::string& t) {
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Every active condition in order (fixed, even/odd, consecutive, sum, groups), the
// first failure deciding.
inline bool FiltraCondizioniLetterale(std::span<const uint8_t> c, const qn::CondizioniOrtogonali& k) {
    if (k.presenzeAttiva) {
        for (int f : k.numeriFissi) {
            if (f == 0) continue;
            bool trovato = false;
            for (uint8_t x : c) trovato = trovato || x == f;
            if (!trovato) return false;
        }
    }
    if (k.pariDispariAttiva) {
        std::size_t pari = 0;
        for (uint8_t x : c) pari += x % 2 == 0;
        if (pari >= k.pariDispariAmmessi.size() || !k.pariDispariAmmessi[pari]) return false;
    }
    if (k.consecutiviAttiva) {
        std::size_t coppie = 0;
        for (uint8_t a : c)
            for (uint8_t b : c) coppie += a == b + 1;
        if (coppie >= k.consecutiviAmmessi.size() || !k.consecutiviAmmessi[coppie]) return false;
    }
    if (k.sommaAttiva) {
        int s = 0;
        for (uint8_t x : c) s += x;
        if (s < k.sommaMinimaScelta || s > k.sommaMassimaScelta) return false;
    }
    if (k.gruppiAttiva) {
        for (const auto& g : k.gruppi) {
            // The group's numbers read again from its text: each "-" opens the next entry.
            std::vector<int> tabella(1, 0);
            std::string pezzo;
            for (char ch : g.testo) {
                if (ch == '-') {
                    tabella.push_back(0);
                    pezzo.clear();
                } else {
                    pezzo += ch;
                    tabella.back() = ValoreTesto(pezzo);
                }
            }
            // How many of the column's numbers are in the group.
            int punti = 0;
            for (uint8_t x : c)
                punti += std::find(tabella.begin() + 1, tabella.end(), x) != tabella.end();
            if (punti < g.minimo || punti > g.massimo) return false;
        }
    }
    return true;
}

// The integral of six-number columns in six nested loops over places, each accepted
// column written as its development line; returns how many were written.
inline std::size_t IntegraleLetterale(const std::vector<uint8_t>& e, const qn::CondizioniOrtogonali& k, std::string& testo) {
    testo.clear();
    const int n = static_cast<int>(e.size());
    std::size_t scritte = 0;
    uint8_t col[6];
    for (int a = 0; a < n - 5; ++a)
        for (int b = a + 1; b < n - 4; ++b)
            for (int c = b + 1; c < n - 3; ++c)
                for (int d = c + 1; d < n - 2; ++d)
                    for (int f = d + 1; f < n - 1; ++f)
                        for (int g = f + 1; g < n; ++g) {
                            col[0] = e[a], col[1] = e[b], col[2] = e[c], col[3] = e[d], col[4] = e[f], col[5] = e[g];
                            if (!FiltraCondizioniLetterale(col, k)) continue;
                            ++scritte;
                            testo += std::to_string(scritte) + "\t>   " + std::to_string(col[0]);
                            for (int i = 1; i < 6; ++i) testo += "-" + std::to_string(col[i]);
                            testo += "\r\n";
                        }
    return scritte;
}

// Every k-set of `e` in lexicographic order of places.
inline std::vector<std::vector<uint8_t>> CombinazioniForzaBruta(const std::vector<uint8_t>& e, int k) {
    std::vector<std::vector<uint8_t>> tutte;
    const int n = static_cast<int>(e.size());
    if (k > n) return tutte;
    for (uint64_t m = 0; m < (uint64_t{1} << n); ++m) {
        if (__builtin_popcountll(m) != k) continue;
        std::vector<uint8_t> c;
        for (int i = 0; i < n; ++i)
            if ((m >> i) & 1) c.push_back(e[static_cast<std::size_t>(i)]);
        tutte.push_back(c);
    }
    // An explicit comparison: GCC 12 warns falsely on the memcmp of vector<uint8_t>'s <=>.
    std::sort(tutte.begin(), tutte.end(), [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    });
    return tutte;
}

}  // namespace qntest
