#pragma once
// The 10eLotto window's year table, year grid and delay board computed the slow, literal
// way over a snapshot: records read one at a time, the twenty numbers derived again from
// each record, every number looked up slot by slot. The tests and the benchmarks compare
// the engine with these.

#include <algorithm>
#include <string>
#include <vector>

#include "archive/Istantanea.h"
#include "boards/Evidenzia.h"
#include "tenlotto/Estrazione10eLotto.h"

namespace qntest::dieci {

// The first draw of every calendar year met going through the archive: a new entry at
// every change of year between consecutive records.
inline std::vector<int32_t> PrimeDegliAnni(const qn::Istantanea& s) {
    std::vector<int32_t> prime;
    int anno = 0;
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.estrazione(i).Anno != anno) {
            prime.push_back(i);
            anno = s.estrazione(i).Anno;
        }
    return prime;
}

// The year grid from draw `prima` (the year's first draw) on, while the year stays the same.
inline qn::TabellaCelle AnnoLetterale(const qn::Istantanea& s, int32_t prima) {
    qn::TabellaCelle g(2, 23);
    std::vector<std::vector<std::string>> righe;
    const int anno = s.estrazione(prima).Anno;
    for (int32_t i = prima; i <= s.ultimo && s.estrazione(i).Anno == anno; ++i) {
        const qn::RecordEstrazione& r = s.estrazione(i);
        const auto d = qn::Estrazione10eLotto(r);
        if (!d) continue;
        std::vector<int> numeri(d->begin(), d->end());
        std::sort(numeri.begin(), numeri.end());
        std::vector<std::string> riga(23);
        riga[0] = std::to_string(r.Giorno) + "-" + std::to_string(r.Mese);
        for (int k = 0; k < 20; ++k) riga[std::size_t(k) + 1] = std::to_string(numeri[std::size_t(k)]);
        int pari = 0;
        for (int n : numeri) pari += n % 2 == 0 ? 1 : 0;
        riga[21] = std::to_string(pari) + " - " + std::to_string(20 - pari);
        int cons = 0;
        for (int c = 2; c <= 20; ++c)
            if (std::stoi(riga[std::size_t(c)]) == std::stoi(riga[std::size_t(c) - 1]) + 1) ++cons;
        riga[22] = std::to_string(cons);
        righe.push_back(riga);
    }
    if (!righe.empty()) g = qn::TabellaCelle(1 + int(righe.size()), 23);
    g(0, 0) = std::to_string(anno);
    for (int k = 1; k <= 20; ++k) g(0, k) = std::to_string(k);
    g(0, 21) = "Par - Dis";
    g(0, 22) = "Cons.";
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 23; ++c) g(int(r) + 1, c) = righe[r][std::size_t(c)];
    return g;
}

// The delay board as of draw `da`: for every number a walk back from `da`, counting the
// records that have a 10eLotto draw, to the first one that holds it.
inline qn::TabellaCelle TabelloneLetterale(const qn::Istantanea& s, int32_t da) {
    std::vector<int> riga(91, -1), posto(91, -1);
    int trovati = 0, piuProfonda = -1;
    for (int n = 1; n <= 90; ++n) {
        int contate = 0;
        for (int32_t i = da; i >= s.primo && riga[std::size_t(n)] < 0; --i) {
            const auto d = qn::Estrazione10eLotto(s.estrazione(i));
            if (!d) continue;
            ++contate;
            for (int k = 0; k < 20; ++k)
                if ((*d)[std::size_t(k)] == n) {
                    riga[std::size_t(n)] = contate;
                    posto[std::size_t(n)] = k + 1;
                    break;
                }
        }
        if (riga[std::size_t(n)] > 0) {
            ++trovati;
            piuProfonda = std::max(piuProfonda, riga[std::size_t(n)]);
        }
    }
    int righe = piuProfonda;
    if (trovati < 90) {  // some number never came out: the walk reached the first draw
        righe = 0;
        for (int32_t i = da; i >= s.primo; --i) righe += qn::Estrazione10eLotto(s.estrazione(i)) ? 1 : 0;
    }
    righe = std::max(righe, 0);
    qn::TabellaCelle g(1 + righe, 22);
    g(0, 0) = "Rit.";
    for (int k = 1; k <= 20; ++k) g(0, k) = std::to_string(k);
    g(0, 21) = "Somma";
    for (int r = 1; r <= righe; ++r) g(r, 0) = std::to_string(r - 1);
    for (int n = 1; n <= 90; ++n)
        if (riga[std::size_t(n)] > 0) g(riga[std::size_t(n)], posto[std::size_t(n)]) = std::to_string(n);
    for (int r = 1; r <= righe; ++r) {
        int quanti = 0;
        for (int c = 1; c <= 20; ++c) quanti += g(r, c).empty() ? 0 : 1;
        if (quanti > 0) g(r, 21) = std::to_string(quanti);
    }
    return g;
}

}  // namespace qntest::dieci
