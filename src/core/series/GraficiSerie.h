#pragma once
// The series charts: the current delay of a series on each of the ten wheels, or the
// history of its delays (one bar per hit) on one chosen wheel or on every wheel, for the
// estratto (one number), the ambo (two of the series' numbers on one wheel) or the terno
// (three of them).
//
// Current delay, wheel by wheel from the newest draw of the range: draws in which the
// wheel was not drawn are passed over; the delay counts the drawn draws without a hit up
// to the latest hit (all the drawn draws when there is none). A wheel never drawn in the
// range shows 0, labelled with its name and "- No Estr.".
//
// Delay history, from the oldest draw: with one wheel chosen, a draw in which that wheel
// was not drawn is skipped (it neither lengthens nor ends a delay). A hit draw holds at
// least T series numbers on one chosen wheel. Each hit ends the delay running so far
// (one bar); the delay still running at the end is the last bar. With one wheel chosen
// and the range ending in skipped draws right after a hit, the last bar is 0 with an
// empty label. When only one bar results, it shows the final delay.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/IntervalloRicerca.h"

namespace qn {

inline constexpr std::string_view MessaggioErroreGrafico = "Errore nella visualizzazione: riprova";
inline constexpr std::string_view DidascaliaGraficoInCostruzione = "Grafico in Costruzione: Attendere";
inline constexpr std::string_view DidascaliaGraficoErrore = "Grafico Ritardo Elemento";

// The hit threshold T.
enum class SorteGrafico { Estratto = 1, Ambo = 2, Terno = 3 };

struct BarraGrafico {
    int32_t valore = 0;
    std::string etichetta;
    friend bool operator==(const BarraGrafico&, const BarraGrafico&) = default;
};

struct Grafico {
    std::vector<BarraGrafico> barre;
    std::string titolo;
    std::string didascalia;       // the window's caption once the chart is drawn
    int32_t massimo = 0;          // highest delay shown
    int32_t minimo = 0;           // lowest delay shown (the real smallest)
    int32_t sortite = 0;          // estratto history: hits over the chosen wheels
    std::string medio;            // history: mean delay, two decimals ("12,50")
    int larghezzaExtra = 80;      // twips the window adds to the chart's width
    int altezzaExtra = 480;       // and to its height
};

// The series text of the titles: the archive list item without its first character and
// its last three. The blanks before the mark stay, and a record number of two digits or
// more leaves part of its mark: "-5 -12-90    S_3" gives "5 -12-90    ", "-5 -12-90    S_13"
// gives "5 -12-90    S".
std::string TestoSerieGrafico(std::string_view voce);

// "   Inizio d - m - yyyy   Fine d - m - yyyy    Estrazioni elaborate: N".
std::string DidascaliaGrafico(const Istantanea& s, Intervallo span);

// The current-delay chart of the ten wheels. For the estratto only the first number
// counts. `testoSerie` is the text of TestoSerieGrafico.
Grafico GraficoRitardoAttuale(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte,
                              const std::string& testoSerie, Avanzamento& av);

// The delay-history chart on `ruota` (1..10, or 11 for every wheel).
Grafico GraficoCronologia(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte,
                          int ruota, const std::string& testoSerie, Avanzamento& av);

// "0,00": two decimals with a decimal comma.
std::string TestoMedia(int64_t somma, int64_t quante);

}  // namespace qn
