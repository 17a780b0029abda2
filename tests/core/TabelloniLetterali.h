#pragma once
// Reference computations of the boards, written step by step as the windows describe
// them, for the tests and the benchmarks: the analytic board by a walk back from the
// chosen draw for every wheel and number, and the dynamic board replayed draw by draw
// with the delays recomputed from scratch for every draw and every wheel, the boxes laid
// out cell by cell and each outing found by searching the laid-out board.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "archive/Istantanea.h"
#include "boards/TabelloneAnalitico.h"
#include "boards/TabelloneDinamico.h"
#include "stats/RitardiAttuali.h"

namespace qntest::rif {

// For each number of wheel w: count the drawn draws back from `da` until one holds it.
inline qn::TabelloneRuota TabelloneForzaBruta(const qn::Istantanea& s, int32_t da, int w) {
    qn::TabelloneRuota t;
    int32_t estratte = 0;
    for (int32_t i = da; i >= s.primo; --i) estratte += s.estrazione(i).Numeri[w - 1][0] != 0;
    int32_t piuProfondo = -1;
    for (int n = 1; n <= 90; ++n) {
        int32_t k = 0;
        for (int32_t i = da; i >= s.primo; --i) {
            const auto& numeri = s.estrazione(i).Numeri[w - 1];
            if (numeri[0] == 0) continue;
            ++k;
            const auto* p = std::find(numeri.begin(), numeri.end(), n);
            if (p == numeri.end()) continue;
            t.ritardo[std::size_t(n)] = k - 1;
            t.posizione[std::size_t(n)] = static_cast<int8_t>(p - numeri.begin());
            ++t.piazzati;
            piuProfondo = std::max(piuProfondo, k - 1);
            break;
        }
    }
    t.lette = t.piazzati == 90 ? piuProfondo + 1 : estratte;
    return t;
}

// The dynamic board as its window replays it, one wheel after the other.
inline qn::TabelloneDinamico CaselleLetterali(const qn::Istantanea& s, int32_t fine, int cicli,
                                              const std::array<bool, qn::NumeroRuote + 1>& scelte) {
    if (!qn::AnalisiDinamicaAmmessa(fine, cicli)) throw qn::ErroreIntervalloDinamico();
    qn::TabelloneDinamico t;
    t.cicli = cicli;
    t.prima = qn::InizioAnalisiDinamica(fine, cicli);
    t.ultima = fine;
    for (int w = 1; w <= qn::NumeroRuote; ++w) {
        if (!scelte[std::size_t(w)]) continue;
        qn::RuotaDinamica& ruota = t.ruote[std::size_t(w)];
        ruota.analizzata = true;
        // The board's cells: numbers [box][place], and the statistics cells of each box.
        int numeri[qn::CaselleRuota][5] = {};
        int minimo[qn::CaselleRuota] = {}, massimo[qn::CaselleRuota] = {};
        int cellaSor[qn::CaselleRuota] = {}, cellaRit[qn::CaselleRuota] = {}, cellaSto[qn::CaselleRuota] = {};
        int ritC[qn::CaselleRuota] = {}, sorC[qn::CaselleRuota] = {}, stoC[qn::CaselleRuota] = {};
        int ritA = 0, sorA = 0, stoA = 0;

        auto dispone = [&](const qn::TabellaRitardiAttuali& rit) {
            int massimoRitardo = 0;
            for (int n = 1; n <= 90; ++n) massimoRitardo = std::max<int>(massimoRitardo, rit(n, w));
            int i = 0, j = 0, b = 0;
            for (int r = 0; r <= massimoRitardo && i < 90; ++r)
                for (int n = 1; n <= 90 && i < 90; ++n) {
                    if (rit(n, w) != r) continue;
                    numeri[b][j] = n;
                    ++i;
                    ++j;
                    if (j == 1) minimo[b] = r;
                    if (j == 5) {
                        massimo[b] = r;
                        if (sorC[b] - cellaSor[b] >= 2) {
                            ++sorA;
                            ritA = 0;
                        }
                        cellaSor[b] = sorC[b];
                        cellaRit[b] = ritC[b];
                        if (ritC[b] >= stoC[b]) stoC[b] = ritC[b];
                        cellaSto[b] = stoC[b];
                        j = 0;
                        ++b;
                    }
                }
        };

        dispone(qn::CalcolaRitardiAttuali(s, t.prima - 1));
        for (int32_t d = t.prima; d <= fine; ++d) {
            const qn::TabellaRitardiAttuali rit = qn::CalcolaRitardiAttuali(s, d);
            for (int b = 0; b < qn::CaselleRuota; ++b) ++ritC[b];
            ++ritA;
            int trovati = 0;
            for (int n = 1; n <= 90 && trovati < 5; ++n) {
                if (rit(n, w) != 0) continue;
                for (int b = 0; b < qn::CaselleRuota && trovati < 5; ++b)
                    for (int j = 0; j < 5 && trovati < 5; ++j)
                        if (numeri[b][j] == n) {
                            ritC[b] = 0;
                            ++sorC[b];
                            ++(b < 9 ? ruota.primaMeta : ruota.secondaMeta);
                            ++trovati;
                            if (d == fine) ruota.posizioniPrecedenti.push_back({b + 1, j + 1});
                        }
            }
            dispone(rit);
            if (ritA >= stoA) stoA = ritA;
        }
        for (int b = 0; b < qn::CaselleRuota; ++b) {
            auto& c = ruota.caselle[std::size_t(b)];
            for (int j = 0; j < 5; ++j) c.numeri[std::size_t(j)] = static_cast<uint8_t>(numeri[b][j]);
            c.minimo = minimo[b];
            c.massimo = massimo[b];
            c.ritardo = cellaRit[b];
            c.sortite = cellaSor[b];
            c.storico = cellaSto[b];
        }
        ruota.ritardoAmbo = ritA;
        ruota.sortiteAmbo = sorA;
        ruota.storicoAmbo = stoA;
    }
    int32_t m = INT32_MAX;
    for (int w = 1; w <= qn::NumeroRuote; ++w)
        if (t.ruote[std::size_t(w)].analizzata && t.ruote[std::size_t(w)].sortiteAmbo - 10 * cicli <= m) {
            m = t.ruote[std::size_t(w)].sortiteAmbo - 10 * cicli;
            t.ruotaSegnata = w;
        }
    return t;
}

}  // namespace qntest::rif
