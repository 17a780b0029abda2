#pragma once
// Reference computations of the wheel statistics (capogioco, isochronous numbers,
// synchronous delays, repetitions, board of extracts), written as the windows describe
// them step by step: one counter per number, pair or wheel, moved draw by draw, and the
// backward walks repeated for every reference draw. The fast engines are checked against
// them in the tests and timed against them in the benchmarks. Also the real archive as
// a snapshot, built once.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ArchivioReale.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

namespace qntest::rif {

using qn::Istantanea;
using qn::NumeriPerRuota;
using qn::NumeroRuote;
using qn::RecordEstrazione;

// The whole real archive (10,913 draws), built once in memory from the text data.
inline const Istantanea& ArchivioReale() { return ::qntest::IstantaneaReale(); }

inline bool Estratta(const RecordEstrazione& r, int w) { return r.Numeri[w - 1][0] != 0; }

// ---------------------------------------------------------------- capogioco

// Fields of the text before "    S", each number once, then the capogioco unless present.
inline std::vector<int> Elementi(const std::string& voce, int capo) {
    std::istringstream in(voce.substr(0, voce.find("    S")));
    std::vector<int> e;
    std::string campo;
    while (in >> campo) {
        const int v = std::atoi(campo.c_str());
        if (v >= 1 && v <= 90 && std::find(e.begin(), e.end(), v) == e.end()) e.push_back(v);
    }
    if (std::find(e.begin(), e.end(), capo) == e.end()) e.push_back(capo);
    return e;
}

// Every element against every position of a drawn wheel.
inline bool Ambo(const RecordEstrazione& r, int w, const std::vector<int>& el, int capo, bool singolo) {
    if (!Estratta(r, w)) return false;
    int conta = 0;
    bool capoUscito = false;
    for (int e : el)
        for (int p = 0; p < NumeriPerRuota; ++p)
            if (e == r.Numeri[w - 1][p]) {
                ++conta;
                capoUscito |= e == capo;
            }
    return conta >= 2 && (!singolo || capoUscito);
}

struct Capogioco {
    std::array<int32_t, NumeroRuote> ruote{};
    int32_t tutte = 0;
    int64_t somma = 0;
};

// Each wheel scanned back from `fine`, counting drawn draws up to the first ambo.
inline Capogioco CapogiocoCorrente(const Istantanea& s, int32_t inizio, int32_t fine, const std::string& voce, int capo,
                                   bool singolo) {
    const auto el = Elementi(voce, capo);
    Capogioco c;
    for (int w = 1; w <= NumeroRuote; ++w) {
        for (int32_t k = fine; k >= inizio; --k) {
            const auto& r = s.estrazione(k);
            if (!Estratta(r, w)) continue;
            if (Ambo(r, w, el, capo, singolo)) break;
            ++c.ruote[w - 1];
        }
        c.somma += c.ruote[w - 1];
    }
    c.tutte = *std::min_element(c.ruote.begin(), c.ruote.end());
    return c;
}

// One forward pass: R per wheel in drawn draws, A in every draw, H raised every draw.
inline Capogioco CapogiocoStorico(const Istantanea& s, int32_t inizio, int32_t fine, const std::string& voce, int capo,
                                  bool singolo) {
    const auto el = Elementi(voce, capo);
    std::array<int32_t, NumeroRuote + 1> R{}, H{};
    int32_t A = 0;
    for (int32_t k = inizio; k <= fine; ++k) {
        const auto& r = s.estrazione(k);
        ++A;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!Estratta(r, w)) continue;
            if (Ambo(r, w, el, capo, singolo)) {
                H[w] = std::max(H[w], R[w]);
                R[w] = 0;
                A = 0;
            } else {
                ++R[w];
                H[w] = std::max(H[w], R[w]);
            }
        }
        H[0] = std::max(H[0], A);
    }
    Capogioco c;
    for (int w = 1; w <= NumeroRuote; ++w) c.ruote[w - 1] = H[w];
    c.tutte = H[0];
    return c;
}

struct AmboRif {
    int a = 0, b = 0;
    int32_t ritardo = 0, storico = 0;
};

// One forward pass per pair; the counter moves every draw, before the wheels.
inline std::vector<AmboRif> CapogiocoAmbi(const Istantanea& s, int32_t inizio, int32_t fine, const std::string& voce,
                                          int capo, bool singolo) {
    const auto e = Elementi(voce, capo);
    std::vector<AmboRif> v;
    for (std::size_t a = 0; a + 1 < e.size(); ++a)
        for (std::size_t b = a + 1; b < e.size(); ++b) {
            if (singolo && e[a] != capo && e[b] != capo) continue;
            AmboRif x{e[a], e[b], 0, 0};
            for (int32_t k = inizio; k <= fine; ++k) {
                const auto& r = s.estrazione(k);
                ++x.ritardo;
                for (int w = 1; w <= NumeroRuote; ++w) {
                    int conta = 0;
                    for (int p = 0; p < NumeriPerRuota; ++p)
                        conta += r.Numeri[w - 1][p] == x.a || r.Numeri[w - 1][p] == x.b;
                    if (conta == 2) {
                        x.storico = std::max(x.storico, x.ritardo);
                        x.ritardo = 0;
                    }
                }
            }
            v.push_back(x);
        }
    return v;
}

// ---------------------------------------------------------------- isochronous numbers

struct RigaIso {
    std::array<uint8_t, 50> numeri{};
    std::bitset<50> blu;
};
struct Isocroni {
    std::map<int32_t, RigaIso> righe;  // only the rows that received something
    int32_t letti = 0;
};

inline int Colonna(int w, int p) { return (w - 1) * 5 + p; }

// Delay 1000 until found (with its found flag), position rewritten at every outing read.
inline Isocroni IsoEstratti(const Istantanea& s, int32_t inizio, int32_t fine) {
    Isocroni out;
    std::vector<std::array<int, 11>> ritardo(91), posizione(91);
    std::vector<std::array<bool, 11>> trovato(91);
    for (int n = 0; n <= 90; ++n) {
        ritardo[n].fill(1000);
        posizione[n].fill(0);
        trovato[n].fill(false);
    }
    int trovati = 0;
    int32_t k = fine;
    do {
        const auto& r = s.estrazione(k);
        const int32_t d = fine - k;
        ++out.letti;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!Estratta(r, w)) continue;
            for (int p = 1; p <= 5; ++p) {
                const int n = r.Numeri[w - 1][p - 1];
                posizione[n][w] = p;
                if (!trovato[n][w]) {
                    ritardo[n][w] = d;
                    trovato[n][w] = true;
                    ++trovati;
                }
            }
        }
        for (int n = 1; n <= 90; ++n) {
            std::vector<int> W;
            for (int w = 1; w <= NumeroRuote; ++w)
                if (trovato[n][w] && ritardo[n][w] == d) W.push_back(w);
            if (W.size() < 2) continue;
            auto& riga = out.righe[d];
            for (int w : W) {
                riga.numeri[Colonna(w, posizione[n][w]) - 1] = static_cast<uint8_t>(n);
                if (W.size() >= 3) riga.blu.set(Colonna(w, posizione[n][w]) - 1);
            }
        }
        --k;
    } while (k >= inizio && trovati < 900);
    return out;
}

inline Isocroni IsoAmbiPerEstratto(const Istantanea& s, int32_t inizio, int32_t fine) {
    Isocroni out;
    const int32_t nr = fine - inizio + 1;
    std::vector<int32_t> ritCoppia(91 * 91 * 11, nr);
    std::vector<char> trovataCoppia(91 * 91 * 11, 0);
    auto ix = [](int a, int b, int w) { return (a * 91 + b) * 11 + w; };
    std::vector<std::array<int, 11>> ritEstr(91), posEstr(91);
    std::vector<std::array<bool, 11>> trovatoEstr(91);
    for (int n = 0; n <= 90; ++n) {
        ritEstr[n].fill(1000);
        posEstr[n].fill(0);
        trovatoEstr[n].fill(false);
    }
    int trovati = 0;
    int32_t k = fine;
    do {
        ++out.letti;
        const auto& r = s.estrazione(k);
        const int32_t d = fine - k;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!Estratta(r, w)) continue;
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    const int a = r.Numeri[w - 1][p1 - 1], b = r.Numeri[w - 1][p2 - 1];
                    if (!trovataCoppia[ix(a, b, w)]) {
                        ritCoppia[ix(a, b, w)] = ritCoppia[ix(b, a, w)] = d;
                        trovataCoppia[ix(a, b, w)] = trovataCoppia[ix(b, a, w)] = 1;
                    }
                }
            for (int p = 1; p <= 5; ++p) {
                const int n = r.Numeri[w - 1][p - 1];
                if (!trovatoEstr[n][w]) {
                    posEstr[n][w] = p;
                    ritEstr[n][w] = d;
                    trovatoEstr[n][w] = true;
                    ++trovati;
                }
            }
        }
        --k;
    } while (k >= inizio && trovati < 900);
    for (int w1 = 1; w1 <= 10; ++w1)
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                for (int w2 = 1; w2 <= 10; ++w2) {
                    if (w2 == w1) continue;
                    if (ritCoppia[ix(a, b, w1)] != ritCoppia[ix(a, b, w2)] || !trovataCoppia[ix(a, b, w1)] ||
                        !trovataCoppia[ix(a, b, w2)])
                        continue;
                    const int e = ritEstr[a][w1];
                    if (ritEstr[a][w2] != e || ritEstr[b][w1] != e || ritEstr[b][w2] != e) continue;
                    auto& riga = out.righe[ritCoppia[ix(a, b, w1)]];
                    for (int w : {w1, w2}) {
                        riga.numeri[Colonna(w, posEstr[a][w]) - 1] = static_cast<uint8_t>(a);
                        riga.numeri[Colonna(w, posEstr[b][w]) - 1] = static_cast<uint8_t>(b);
                    }
                }
    return out;
}

// With the position of every number on every wheel in every draw of the range.
inline Isocroni IsoAmbi(const Istantanea& s, int32_t inizio, int32_t fine) {
    Isocroni out;
    const int32_t nr = fine - inizio + 1;
    std::vector<int32_t> ritCoppia(91 * 91 * 11, nr);
    std::vector<char> trovataCoppia(91 * 91 * 11, 0);
    auto ix = [](int a, int b, int w) { return (a * 91 + b) * 11 + w; };
    std::vector<int8_t> posizione(std::size_t(nr) * 11 * 91, 0);
    auto pos = [&](int n, int w, int32_t k) -> int8_t& { return posizione[(std::size_t(k - inizio) * 11 + w) * 91 + n]; };
    for (int32_t k = fine; k >= inizio; --k) {
        ++out.letti;
        const auto& r = s.estrazione(k);
        const int32_t d = fine - k;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!Estratta(r, w)) continue;
            for (int p = 1; p <= 5; ++p) pos(r.Numeri[w - 1][p - 1], w, k) = static_cast<int8_t>(p);
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    const int a = r.Numeri[w - 1][p1 - 1], b = r.Numeri[w - 1][p2 - 1];
                    if (!trovataCoppia[ix(a, b, w)]) {
                        ritCoppia[ix(a, b, w)] = ritCoppia[ix(b, a, w)] = d;
                        trovataCoppia[ix(a, b, w)] = trovataCoppia[ix(b, a, w)] = 1;
                    }
                }
        }
    }
    for (int w1 = 1; w1 <= 10; ++w1)
        for (int w2 = 1; w2 <= 10; ++w2) {
            if (w2 == w1) continue;
            for (int a = 1; a <= 90; ++a)
                for (int b = 1; b <= 90; ++b) {
                    if (b == a) continue;
                    const int32_t P = ritCoppia[ix(a, b, w1)];
                    if (P != ritCoppia[ix(a, b, w2)] || !trovataCoppia[ix(a, b, w1)] || !trovataCoppia[ix(a, b, w2)])
                        continue;
                    const int32_t D = fine - P;
                    auto& riga = out.righe[P];
                    riga.numeri[Colonna(w1, pos(a, w1, D)) - 1] = static_cast<uint8_t>(a);
                    riga.numeri[Colonna(w1, pos(b, w1, D)) - 1] = static_cast<uint8_t>(b);
                    riga.numeri[Colonna(w2, pos(a, w2, D)) - 1] = static_cast<uint8_t>(a);
                    riga.numeri[Colonna(w2, pos(b, w2, D)) - 1] = static_cast<uint8_t>(b);
                }
        }
    return out;
}

// ---------------------------------------------------------------- synchronous delays

struct CellaSinc {
    int32_t ritardo = 0;       // as the walk leaves it: never cleared between walks
    int32_t storico = 0;
    double quantita = 0, quantitaStorica = 0;
    std::string numeri;        // written only in the walk of `fine`
};
using Sincroni = std::array<std::array<CellaSinc, 6>, 11>;  // [w][k]

// For every reference draw a fresh walk back to draw 1 (or to the 900th combination).
inline Sincroni SincroniCamminando(const Istantanea& s, int32_t inizio, int32_t fine) {
    Sincroni t{};
    for (int32_t p = inizio; p <= fine; ++p) {
        for (int w = 1; w <= 10; ++w)
            for (int k = 1; k <= 5; ++k) t[w][k].quantita = 0;
        std::vector<std::array<int, 11>> visto(91);
        for (auto& v : visto) v.fill(0);
        int letti = 0, combinazioni = 0;
        for (int32_t d = p; d >= s.primo; --d) {
            const auto& r = s.estrazione(d);
            ++letti;
            const int32_t tt = letti - 1;
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (!Estratta(r, w)) continue;
                int livello = 0;
                std::string testo;
                for (int q = 0; q < 5; ++q) {
                    const int n = r.Numeri[w - 1][q];
                    if (visto[n][w] == 0) {
                        ++livello;
                        visto[n][w] = letti;
                        ++combinazioni;
                        if (p == fine) testo += std::to_string(n) + " ";
                    }
                }
                if (livello >= 1 && livello <= 5) {
                    auto& c = t[w][livello];
                    c.ritardo = tt;
                    if (p == fine) c.numeri = testo;
                    c.storico = std::max(c.storico, tt);
                    c.quantita += 1;
                    c.quantitaStorica = std::max(c.quantitaStorica, c.quantita);
                }
            }
            if (combinazioni >= 900) break;
        }
    }
    return t;
}

// ---------------------------------------------------------------- repetitions

struct Ripetizione {
    int32_t ritardo = 0, storico = 0, sortite = 0;
};
using Ripetizioni = std::array<Ripetizione, 11>;  // [w], w = 1..10

inline Ripetizioni RipetizioniEstratto(const Istantanea& s, int32_t inizio, int32_t fine) {
    Ripetizioni t{};
    std::vector<std::array<int, 11>> ritNumero(91);
    for (auto& v : ritNumero) v.fill(1);
    for (int32_t p = inizio; p <= fine; ++p) {
        const auto& r = s.estrazione(p);
        if (p > inizio)
            for (int w = 1; w <= 10; ++w) {
                if (!Estratta(r, w)) continue;
                ++t[w].ritardo;
                for (int q = 0; q < 5; ++q)
                    if (ritNumero[r.Numeri[w - 1][q]][w] == 0) {
                        ++t[w].sortite;
                        if (t[w].ritardo >= t[w].storico) t[w].storico = t[w].ritardo;
                        t[w].ritardo = 0;
                        break;
                    }
            }
        for (auto& v : ritNumero)
            for (auto& x : v) ++x;
        for (int w = 1; w <= 10; ++w)
            if (Estratta(r, w))
                for (int q = 0; q < 5; ++q) ritNumero[r.Numeri[w - 1][q]][w] = 0;
    }
    return t;
}

// The twenty pair texts "a-b" and "b-a" of a wheel, compared with those of the wheel's
// last drawn draw.
inline Ripetizioni RipetizioniAmbo(const Istantanea& s, int32_t inizio, int32_t fine) {
    Ripetizioni t{};
    auto testi = [](const RecordEstrazione& r, int w) {
        std::array<std::string, 20> v;
        int m = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j, ++m) {
                const auto a = std::to_string(r.Numeri[w - 1][i]), b = std::to_string(r.Numeri[w - 1][j]);
                v[m] = a + "-" + b;
                v[m + 10] = b + "-" + a;
            }
        return v;
    };
    std::array<std::array<std::string, 20>, 11> precedenti{};
    for (int w = 1; w <= 10; ++w)
        if (Estratta(s.estrazione(inizio), w)) precedenti[w] = testi(s.estrazione(inizio), w);
    for (int32_t p = inizio + 1; p <= fine; ++p) {
        const auto& r = s.estrazione(p);
        for (int w = 1; w <= 10; ++w) {
            if (!Estratta(r, w)) continue;
            ++t[w].ritardo;
            const auto correnti = testi(r, w);
            bool ripete = false;
            for (const auto& x : correnti)
                for (const auto& y : precedenti[w]) ripete |= !y.empty() && x == y;
            if (ripete) {
                if (t[w].ritardo >= t[w].storico) t[w].storico = t[w].ritardo;
                t[w].ritardo = 0;
                ++t[w].sortite;
            }
            precedenti[w] = correnti;
        }
    }
    return t;
}

// ---------------------------------------------------------------- board of extracts

struct CasellaTab {
    int32_t ritardo = 0, storico = 0, sortite = 0;
};
using Tabellone = std::vector<std::array<CasellaTab, 12>>;  // [n][w], w 11 = all wheels

inline Tabellone TabelloneContando(const Istantanea& s, int32_t inizio, int32_t fine) {
    Tabellone t(91);
    for (int32_t k = inizio; k <= fine; ++k) {
        const auto& r = s.estrazione(k);
        if (!Estratta(r, 1) && !Estratta(r, 10)) continue;
        for (int n = 1; n <= 90; ++n) ++t[n][11].ritardo;
        for (int w = 1; w <= 10; ++w) {
            if (!Estratta(r, w)) continue;
            for (int n = 1; n <= 90; ++n) ++t[n][w].ritardo;
            for (int q = 0; q < 5; ++q) {
                const int x = r.Numeri[w - 1][q];
                for (int c : {w, 11}) {
                    if (t[x][c].storico < t[x][c].ritardo - 1) t[x][c].storico = t[x][c].ritardo - 1;
                }
                t[x][w].ritardo = 0;
                t[x][11].ritardo = 0;
                ++t[x][w].sortite;
                ++t[x][11].sortite;
            }
        }
    }
    return t;
}

}  // namespace qntest::rif
