/*
 * Turns passes over a range of draws into bar charts of a series' delays, with titles, caption and
 * extremes. Both chart functions check the numbers first, reduce them to a mask and hand
 * PassaSerie a callback that updates local counters; the bars are built once the pass is over.
 * GraficoRitardoAttuale goes backwards and keeps one counter per wheel, while GraficoCronologia
 * goes forwards with a single counter that restarts at each hit.
 */
#include "series/GraficiSerie.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "series/PassaggioSerie.h"

namespace qn {

namespace {

// Throws on an empty series, on more than twenty numbers, on a repeat or on a number outside
// 1..90. The range tests stand before visto[n] in the condition, so the array is never indexed out
// of bounds.
void controlla(const std::vector<int>& numeri, SorteGrafico sorte) {
    if (numeri.empty() || numeri.size() > 20) throw std::invalid_argument("la serie deve avere da 1 a 20 numeri");
    std::array<bool, 91> visto{};
    for (int n : numeri) {
        if (n < 1 || n > 90 || visto[n]) throw std::invalid_argument("numero della serie non valido o ripetuto");
        visto[n] = true;
    }
    // A series with fewer numbers than the threshold could never hit: two numbers cannot make a
    // terno.
    if (static_cast<int>(numeri.size()) < static_cast<int>(sorte) && sorte != SorteGrafico::Estratto)
        throw std::invalid_argument("la serie è troppo corta per la sorte");
}

// The numbers that count: the first one alone for the estratto.
Maschera90 maschera(const std::vector<int>& numeri, SorteGrafico sorte) {
    if (sorte == SorteGrafico::Estratto) return MascheraSerie({numeri.front()});
    return MascheraSerie(numeri);
}

// Both ends stay empty until the first value, so a real delay of 0 is not confused with no value
// at all.
struct Estremi {
    std::optional<int32_t> alto, basso;
    void metti(int32_t v) {
        if (!alto || v > *alto) alto = v;
        if (!basso || v < *basso) basso = v;
    }
};

}  // namespace

std::string TestoSerieGrafico(std::string_view voce) {
    // For shorter texts size() - 4 would wrap around to a huge unsigned length.
    if (voce.size() <= 4) return {};
    return std::string(voce.substr(1, voce.size() - 4));
}

std::string DidascaliaGrafico(const Istantanea& s, Intervallo span) {
    return "   Inizio " + TestoDataSerie(s.data(span.inizio)) + "   Fine " + TestoDataSerie(s.data(span.fine)) +
           "    Estrazioni elaborate: " + std::to_string(span.quante());
}

std::string TestoMedia(int64_t somma, int64_t quante) {
    if (quante <= 0) return "0,00";
    // Rounded half away from zero to two decimals, in whole numbers.
    const int64_t centesimi = (somma * 200 + quante) / (2 * quante);
    std::string c = std::to_string(centesimi % 100);
    if (c.size() < 2) c.insert(c.begin(), '0');
    return std::to_string(centesimi / 100) + "," + c;
}

Grafico GraficoRitardoAttuale(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte,
                              const std::string& testoSerie, Avanzamento& av) {
    controlla(numeri, sorte);
    const int T = static_cast<int>(sorte);
    Grafico g;
    g.didascalia = DidascaliaGrafico(s, span);
    std::array<int32_t, 11> ritardo{};
    // estratta tells a wheel with delay 0 from one that was never drawn, and chiusa freezes a
    // wheel's count at the first hit met going back.
    std::array<bool, 11> estratta{}, chiusa{};
    int aperte = NumeroRuote;
    av.ImpostaMassimo(span.quante());
    PassaSerie(s, span, maschera(numeri, sorte), Verso::Indietro, 1, NumeroRuote, &av, [&](const EstrazioneSerie& e) {
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (chiusa[w] || !e.estratta(w)) continue;
            estratta[w] = true;
            if (e.k[w] >= T) {
                chiusa[w] = true;
                --aperte;
            } else {
                ++ritardo[w];
            }
        }
        // Turns false once each wheel has met its hit, since older draws can no longer change a
        // count.
        return aperte > 0;
    });
    Estremi x;
    for (int w = 1; w <= NumeroRuote; ++w) {
        const std::string& nome = NomiRuoteStandard()[w];
        // The bar is 0, but the value is kept out of the extremes; otherwise a wheel without draws
        // would pull the minimum down to 0.
        if (!estratta[w]) {
            g.barre.push_back({0, nome + "- No Estr."});
            continue;
        }
        g.barre.push_back({ritardo[w], nome + " " + std::to_string(ritardo[w])});
        x.metti(ritardo[w]);
    }
    g.massimo = x.alto.value_or(0);
    g.minimo = x.basso.value_or(0);
    const std::string alto = std::to_string(g.massimo), basso = std::to_string(g.minimo);
    if (sorte == SorteGrafico::Estratto) {
        g.titolo = "( " + std::to_string(numeri.front()) + " )" + " Rit.Max: " + alto + " Rit.Min: " + basso;
    } else {
        g.titolo = "Serie : " + testoSerie + "   Rit. Massimo:" + alto + "  Rit. Minimo:" + basso;
        // The terno replaces the default size allowances of the Grafico structure; the other
        // charts keep them.
        if (sorte == SorteGrafico::Terno) {
            g.larghezzaExtra = 0;
            g.altezzaExtra = 450;
        }
    }
    return g;
}

Grafico GraficoCronologia(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, SorteGrafico sorte,
                          int ruota, const std::string& testoSerie, Avanzamento& av) {
    controlla(numeri, sorte);
    if (ruota < 1 || ruota > NumeroRuote + 1) throw std::invalid_argument("ruota non valida");
    const int T = static_cast<int>(sorte);
    const bool una = ruota <= NumeroRuote;
    // A single wheel becomes a range of one, so the same loop serves both cases.
    const int prima = una ? ruota : 1, ultima = una ? ruota : NumeroRuote;
    Grafico g;
    g.didascalia = DidascaliaGrafico(s, span);

    std::vector<int32_t> colpi;  // the delay each hit ended
    int32_t ritardo = 0;
    // ultimaSaltata describes the latest draw seen and contata whether any draw has counted;
    // together they decide the last bar and its label.
    bool ultimaSaltata = false, contata = false;
    av.ImpostaMassimo(span.quante());
    PassaSerie(s, span, maschera(numeri, sorte), Verso::Avanti, prima, ultima, &av, [&](const EstrazioneSerie& e) {
        if (una && !e.estratta(ruota)) {
            ultimaSaltata = true;
            return true;
        }
        ultimaSaltata = false;
        contata = true;
        // A draw ends the delay once, however many wheels hit, while uscite counts each wheel. An
        // estratto found on three wheels in one draw gives one bar but adds 3 to sortite.
        bool colpo = false;
        int uscite = 0;
        for (int w = prima; w <= ultima; ++w) {
            colpo |= e.k[w] >= T;
            uscite += e.k[w] >= 1;
        }
        if (sorte == SorteGrafico::Estratto) g.sortite += uscite;
        if (colpo) {
            colpi.push_back(ritardo);
            ritardo = 0;
        } else {
            ++ritardo;
        }
        return true;
    });

    int64_t somma = 0;
    for (int32_t c : colpi) somma += c;
    int64_t barre = static_cast<int64_t>(colpi.size());
    // With the draws miss, miss, hit, hit, miss, colpi holds 2 and 0 and the running delay is 1:
    // three bars, sum 3, mean "1,00".
    if (ritardo > 0) {
        ++barre;
        somma += ritardo;
    }
    const bool codaVuota = una && ultimaSaltata && ritardo == 0;
    // The empty bar counts in the mean too: one hit after 4 misses, followed by skipped draws,
    // gives 4 over 2, "2,00".
    if (codaVuota) ++barre;
    g.medio = TestoMedia(somma, barre);

    Estremi x;
    if (barre == 1) {
        // One bar: the final delay (0 with no label when no draw counted at all).
        g.barre.push_back({ritardo, contata ? std::to_string(ritardo) : std::string()});
        x.metti(ritardo);
    } else {
        for (int32_t c : colpi) {
            g.barre.push_back({c, std::to_string(c)});
            x.metti(c);
        }
        // This 0 marks skipped draws and is no measured delay, so it does not go into the
        // extremes.
        if (codaVuota) {
            g.barre.push_back({0, std::string()});
        } else if (ritardo > 0) {
            // The delay still running is labelled for the estratto alone, but it counts in the
            // extremes for each type of chart.
            g.barre.push_back({ritardo, sorte == SorteGrafico::Estratto ? std::to_string(ritardo) : std::string()});
            x.metti(ritardo);
        }
    }
    g.massimo = x.alto.value_or(0);
    g.minimo = x.basso.value_or(0);

    const std::string nomeRuota = NomiRuoteEstesi()[una ? ruota : NumeroRuote + 1];
    const std::string estremi = " Rit. Max:" + std::to_string(g.massimo) + "  Rit. Min:" + std::to_string(g.minimo) +
                                "  Rit. Medio:" + g.medio;
    if (sorte == SorteGrafico::Estratto) {
        g.titolo = "Ruota: " + nomeRuota + "     Estratto : " + testoSerie + estremi + " Sortite: " + std::to_string(g.sortite);
        // Replaces the caption set at the start, so the estratto history shows no count of draws.
        g.didascalia = "   Inizio elaborazione: " + TestoDataSerie(s.data(span.inizio)) +
                       "   Fine elaborazione: " + TestoDataSerie(s.data(span.fine));
    } else {
        g.titolo = "Ruota: " + nomeRuota + "     Serie : " + testoSerie + estremi;
        if (sorte == SorteGrafico::Terno) {
            g.larghezzaExtra = 0;
            g.altezzaExtra = 450;
        }
    }
    return g;
}

}  // namespace qn
