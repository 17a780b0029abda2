#pragma once
// Literal twins of the 10eLotto system engines, for the tests and the benchmarks: the
// integral as ten nested loops, every condition tested per column with the group texts
// read again, each kept column's development line written out; the checks reading the
// development text again line by line (and once more for every draw of the archive).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GemelliOrtogonali.h"
#include "GemelliSpoglio.h"
#include "systems/SpoglioOrtogonale.h"

namespace qntest {

// The ten-number integral in ten nested loops over places; returns the columns written.
inline std::size_t IntegraleDieciLetterale(const std::vector<uint8_t>& e, const qn::CondizioniOrtogonali& k,
                                           std::string& testo) {
    testo.clear();
    const int n = static_cast<int>(e.size());
    std::size_t scritte = 0;
    uint8_t c[10];
    auto scrivi = [&] {
        if (!FiltraCondizioniLetterale(c, k)) return;
        ++scritte;
        testo += std::to_string(scritte) + "\t>   " + std::to_string(c[0]);
        for (int i = 1; i < 10; ++i) testo += "-" + std::to_string(c[i]);
        testo += "\r\n";
    };
    for (int a = 0; a < n - 9; ++a) {
        c[0] = e[a];
        for (int b = a + 1; b < n - 8; ++b) {
            c[1] = e[b];
            for (int d = b + 1; d < n - 7; ++d) {
                c[2] = e[d];
                for (int f = d + 1; f < n - 6; ++f) {
                    c[3] = e[f];
                    for (int g = f + 1; g < n - 5; ++g) {
                        c[4] = e[g];
                        for (int h = g + 1; h < n - 4; ++h) {
                            c[5] = e[h];
                            for (int i = h + 1; i < n - 3; ++i) {
                                c[6] = e[i];
                                for (int j = i + 1; j < n - 2; ++j) {
                                    c[7] = e[j];
                                    for (int l = j + 1; l < n - 1; ++l) {
                                        c[8] = e[l];
                                        for (int m = l + 1; m < n; ++m) {
                                            c[9] = e[m];
                                            scrivi();
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return scritte;
}

// The class of a column's hits: 0 "Punti 0", 1..6 "Punti 5".."Punti 10", -1 none.
inline int ClasseDieciLetterale(int colpiti) {
    if (colpiti == 0) return 0;
    if (colpiti >= 5 && colpiti <= 10) return colpiti - 4;
    return -1;
}

struct VerificaDieciLetterale {
    std::array<int64_t, 7> contatori{};  // ZERO, CINQUE .. DIECI
    std::vector<std::string> lista;
};

inline VerificaDieciLetterale VerificaTestoDieci(const std::vector<std::string>& righe, const std::vector<int>& sortiti) {
    static const char* testi[] = {"Punti 0 ", "Punti 5 ", "Punti 6 ", "Punti 7 ", "Punti 8 ", "Punti 9 ", "Punti 10 "};
    VerificaDieciLetterale r;
    std::array<int, 20> e{};
    for (std::size_t i = 0; i < sortiti.size() && i < 20; ++i) e[i] = sortiti[i];
    int n = 0;
    for (const auto& riga : righe) {
        ++n;
        const auto c = NumeriRiga<10>(riga);
        int colpiti = 0;
        for (int x : c)
            for (int d : e)
                if (d > 0 && x == d) ++colpiti;
        const int cl = ClasseDieciLetterale(colpiti);
        if (cl < 0) continue;
        ++r.contatori[static_cast<std::size_t>(cl)];
        r.lista.push_back("\t" + std::string(testi[cl]) + "      Schedina N° " + std::to_string(n));
    }
    return r;
}

// The archive check: for every draw the whole development text read again. Counts by
// the grid's class columns: "Punti 10" .. "Punti 5", "Punti 0".
inline std::vector<std::array<int64_t, 7>> SpoglioArchivioTestoDieci(const std::vector<std::string>& righe,
                                                                   const std::vector<qn::EstrazioneSpoglio>& estrazioni) {
    std::vector<std::array<int64_t, 7>> r;
    for (const auto& e : estrazioni) {
        std::array<int64_t, 7> conta{};
        for (const auto& riga : righe) {
            const auto c = NumeriRiga<10>(riga);
            int colpiti = 0;
            for (int x : c) {
                if (x == 0) continue;
                for (uint8_t d : e.numeri)
                    if (x == d) ++colpiti;
            }
            if (colpiti == 0) ++conta[6];
            else if (colpiti >= 5 && colpiti <= 10) ++conta[static_cast<std::size_t>(10 - colpiti)];
        }
        r.push_back(conta);
    }
    return r;
}

}  // namespace qntest
