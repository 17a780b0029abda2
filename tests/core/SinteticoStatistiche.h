#pragma once
// Helpers of the extract and pair statistics tests (and benchmarks): small archives
// built in memory, the real archive as a snapshot, and plain reference computations
// that follow the windows' definitions step by step (one counter per number, pair or
// wheel, bumped draw by draw), against which the fast engines are checked.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ArchivioReale.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"
#include "Sintetico.h"

// Snapshots of synthetic draws come from qntest::IstantaneaDa (Sintetico.h).
namespace qntest::stat {

using Cinquina = std::array<int16_t, qn::NumeriPerRuota>;

// One draw: its date and the wheels drawn (1..10) with their five numbers; every other
// wheel is left undrawn (zeros).
inline qn::RecordEstrazione Estrazione(qn::Data d, std::initializer_list<std::pair<int, Cinquina>> ruote) {
    qn::RecordEstrazione r;
    r.Giorno = d.Giorno;
    r.Mese = d.Mese;
    r.Anno = d.Anno;
    for (const auto& [w, numeri] : ruote) r.Numeri[w - 1] = numeri;
    return r;
}

// Consecutive dates from Saturday 7 January 1871, one week apart (days 1..28 only).
inline qn::Data DataProgressiva(int k) {
    int giorno = 7 + 7 * k, mese = 1, anno = 1871;
    while (giorno > 28) {
        giorno -= 28;
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    return {static_cast<int16_t>(giorno), static_cast<int16_t>(mese), static_cast<int16_t>(anno)};
}

// `n` random draws: each wheel drawn with probability `pEstratta`, five distinct numbers
// from 1..`massimo` (a small `massimo` makes numbers and pairs recur often, also on two
// wheels of one draw).
inline std::vector<qn::RecordEstrazione> ArchivioCasuale(uint32_t seme, int n, double pEstratta, int massimo) {
    std::mt19937 gen(seme);
    std::bernoulli_distribution estratta(pEstratta);
    std::vector<int16_t> urna(massimo);
    std::iota(urna.begin(), urna.end(), int16_t{1});
    std::vector<qn::RecordEstrazione> v;
    for (int k = 0; k < n; ++k) {
        qn::RecordEstrazione r;
        const auto d = DataProgressiva(k);
        r.Giorno = d.Giorno;
        r.Mese = d.Mese;
        r.Anno = d.Anno;
        for (int w = 0; w < qn::NumeroRuote; ++w) {
            if (!estratta(gen)) continue;
            std::shuffle(urna.begin(), urna.end(), gen);
            for (int p = 0; p < qn::NumeriPerRuota; ++p) r.Numeri[w][p] = urna[p];
        }
        v.push_back(r);
    }
    return v;
}

// The whole real archive, built once in memory from the text data.
using ::qntest::IstantaneaReale;

// Index of the draw of a date; 0 when there is none.
inline int32_t IndiceDiData(const qn::Istantanea& s, qn::Data d) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == d) return i;
    return 0;
}

// ---- Reference computations --------------------------------------------------------

inline bool Estratta(const qn::RecordEstrazione& r, int w) { return r.Numeri[w - 1][0] != 0; }

// Extract grid. One wheel: at each draw where the wheel was drawn, every delay + 1, then
// for each of its five numbers: storico := max(storico, delay - 1), delay := 0, outings + 1.
// All wheels (w = 11): every delay + 1 at every draw, then the same for every drawn wheel.
// The last outing index is found by a separate backward search per number.
struct EstrattiDiRiferimento {
    std::array<int32_t, 91> ritardo{}, sortite{}, storico{}, ultima{};
};
inline EstrattiDiRiferimento RiferimentoEstratti(const qn::Istantanea& s, int32_t inizio, int32_t fine, int ruota) {
    EstrattiDiRiferimento r;
    for (int32_t i = inizio; i <= fine; ++i) {
        const auto& rec = s.estrazione(i);
        if (ruota != 11 && !Estratta(rec, ruota)) continue;
        for (int x = 1; x <= 90; ++x) ++r.ritardo[x];
        for (int w = 1; w <= 10; ++w) {
            if ((ruota != 11 && w != ruota) || !Estratta(rec, w)) continue;
            for (int p = 0; p < 5; ++p) {
                const int x = rec.Numeri[w - 1][p];
                if (r.storico[x] < r.ritardo[x] - 1) r.storico[x] = r.ritardo[x] - 1;
                r.ritardo[x] = 0;
                ++r.sortite[x];
            }
        }
    }
    for (int x = 1; x <= 90; ++x)
        for (int32_t i = fine; i >= inizio && r.ultima[x] == 0; --i)
            for (int w = 1; w <= 10; ++w)
                if ((ruota == 11 || w == ruota) && Estratta(s.estrazione(i), w))
                    for (int p = 0; p < 5; ++p)
                        if (s.estrazione(i).Numeri[w - 1][p] == x) r.ultima[x] = i;
    return r;
}

// One number on each wheel: drawn(w) starts at the range length and loses 1 per undrawn
// draw; delay and storico as in the one-wheel extract grid.
struct RuotaDiRiferimento {
    int32_t ritardo = 0, storico = 0, sortite = 0, estratte = 0;
};
inline std::array<RuotaDiRiferimento, 11> RiferimentoEstrattoSuRuote(const qn::Istantanea& s, int32_t inizio,
                                                                     int32_t fine, int numero) {
    std::array<RuotaDiRiferimento, 11> r{};
    for (int w = 1; w <= 10; ++w) r[w].estratte = fine + 1 - inizio;
    for (int32_t i = inizio; i <= fine; ++i) {
        const auto& rec = s.estrazione(i);
        for (int w = 1; w <= 10; ++w) {
            if (!Estratta(rec, w)) {
                --r[w].estratte;
                continue;
            }
            ++r[w].ritardo;
            for (int p = 0; p < 5; ++p)
                if (rec.Numeri[w - 1][p] == numero) {
                    if (r[w].storico < r[w].ritardo - 1) r[w].storico = r[w].ritardo - 1;
                    r[w].ritardo = 0;
                    ++r[w].sortite;
                }
        }
    }
    return r;
}

// Pair tables: 91 x 91, written in both orders. delay starts at the range length and
// becomes fine - index at each outing; the last outing index starts at 0.
struct AmbiDiRiferimento {
    std::vector<std::vector<int32_t>> ritardo, sortite, ultima;
};
inline AmbiDiRiferimento RiferimentoAmbi(const qn::Istantanea& s, int32_t inizio, int32_t fine, int ruota) {
    const int32_t n = fine + 1 - inizio;
    AmbiDiRiferimento r{std::vector(91, std::vector<int32_t>(91, n)), std::vector(91, std::vector<int32_t>(91, 0)),
                        std::vector(91, std::vector<int32_t>(91, 0))};
    for (int32_t i = inizio; i <= fine; ++i) {
        const auto& rec = s.estrazione(i);
        for (int w = 1; w <= 10; ++w) {
            if ((ruota != 11 && w != ruota) || !Estratta(rec, w)) continue;
            for (int p = 0; p < 5; ++p)
                for (int q = p + 1; q < 5; ++q) {
                    const int a = rec.Numeri[w - 1][p], b = rec.Numeri[w - 1][q];
                    r.ritardo[a][b] = r.ritardo[b][a] = fine - i;
                    ++r.sortite[a][b];
                    ++r.sortite[b][a];
                    r.ultima[a][b] = r.ultima[b][a] = i;
                }
        }
    }
    return r;
}

// Outing list: every (draw, chosen drawn wheel, position) holding all the given numbers.
inline std::vector<std::pair<int32_t, int>> RiferimentoUscite(const qn::Istantanea& s, int32_t inizio, int32_t fine,
                                                              int ruota, std::vector<int> numeri) {
    std::vector<std::pair<int32_t, int>> v;
    for (int32_t i = inizio; i <= fine; ++i)
        for (int w = 1; w <= 10; ++w) {
            const auto& rec = s.estrazione(i);
            if ((ruota != 11 && w != ruota) || !Estratta(rec, w)) continue;
            bool tutti = true;
            for (int x : numeri) tutti = tutti && std::count(rec.Numeri[w - 1].begin(), rec.Numeri[w - 1].end(), x) > 0;
            if (tutti) v.emplace_back(i, w);
        }
    return v;
}

// Presence report from the text of outing lines: the numbers are the runs of digits from
// the 15th character on; counted per line, then listed from the largest count down to 0,
// numbers ascending within a count, leaving out `esclusi`.
inline std::vector<std::pair<int, int>> RiferimentoPresenze(const std::vector<std::string>& righe,
                                                            std::vector<int> esclusi) {
    std::array<int, 91> conta{};
    int massimo = 0;
    for (const auto& riga : righe) {
        int valore = -1;
        for (char c : riga.substr(14) + "R") {
            if (c >= '0' && c <= '9') {
                valore = (valore < 0 ? 0 : valore * 10) + (c - '0');
            } else if (valore >= 0) {
                massimo = std::max(massimo, ++conta[valore]);
                valore = -1;
            }
        }
    }
    std::vector<std::pair<int, int>> v;
    for (int p = massimo; p >= 0; --p)
        for (int x = 1; x <= 90; ++x)
            if (conta[x] == p && std::find(esclusi.begin(), esclusi.end(), x) == esclusi.end()) v.emplace_back(x, p);
    return v;
}

}  // namespace qntest::stat
