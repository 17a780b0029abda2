#include "series/RitardiSerie.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "series/PassaggioSerie.h"

namespace qn {

namespace {

void controllaSerie(const std::vector<int>& numeri) {
    if (numeri.size() > 20) throw std::invalid_argument("la serie deve avere al massimo 20 numeri");
    std::array<bool, 91> visto{};
    for (int n : numeri) {
        if (n < 1 || n > 90 || visto[n]) throw std::invalid_argument("numero della serie non valido o ripetuto");
        visto[n] = true;
    }
}

// The wheel state of one sorte during the pass, kept as counts of drawn draws so that a
// draw costs no branch: `dopo` is the count of drawn draws up to and including the last
// hit (0 before any), so the delay running before a draw is `d - dopo`, d being the drawn
// draws before it.
struct Corsa {
    std::array<int32_t, 11> dopo{};
    std::array<int32_t, 11> storico{};
};

// One drawn wheel for the sorte of threshold Soglia, k series numbers out there: a hit
// may raise the historic delay with the delay it ends. Returns true on a hit.
template <int Soglia>
inline bool aggiorna(Corsa& c, int w, int k, int32_t d) {
    const bool colpo = k >= Soglia;
    c.storico[w] = std::max(c.storico[w], colpo ? d - c.dopo[w] : 0);
    c.dopo[w] = colpo ? d + 1 : c.dopo[w];
    return colpo;
}

// After the wheels of a draw: the all-wheel delay grows by one, or starts again at 0 when
// the draw had a hit on any wheel; the all-wheel historic values follow it.
inline void chiudiRecord(StatisticaSorte& s, bool colpo) {
    s.Ritardo[11] = colpo ? 0 : s.Ritardo[11] + 1;
    if (s.Ritardo[11] > s.Storico[11]) s.Storico[11] = s.Ritardo[11];
    if (s.Ritardo[11] == 0 && s.Storico[11] >= s.Storico[12]) s.Storico[12] = s.Storico[11];
}

// The wheel entries of a sorte at the end of the pass: the delay still running, the hits
// (C(k, Soglia) for every draw with k numbers out) and the historic delay.
void chiudiRuote(StatisticaSorte& s, const Corsa& c, int soglia, const std::array<int32_t, 11>& estratte,
                 const std::array<std::array<int32_t, NumeriPerRuota + 1>, 11>& conteggi) {
    for (int w = 1; w <= NumeroRuote; ++w) {
        s.Ritardo[w] = estratte[w] - c.dopo[w];
        s.Storico[w] = c.storico[w];
        int32_t h = 0;
        for (int k = soglia; k <= NumeriPerRuota; ++k) h += conteggi[w][k] * CombinazioniRuota[soglia][k];
        s.Sortite[w] = h;
        s.Sortite[11] += h;
    }
}

}  // namespace

RisultatoRitardiSerie CalcolaRitardiSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri,
                                          Avanzamento& av) {
    controllaSerie(numeri);
    RisultatoRitardiSerie r;
    r.numeri = numeri;
    r.span = span;
    // A series without numbers has nothing to count: the window shows its headings.
    if (numeri.empty()) {
        r.estrazioni = span.quante();
        return r;
    }
    const int n = static_cast<int>(numeri.size());
    const Maschera90 serie = MascheraSerie(numeri);
    std::array<int32_t, 11> estratte{};
    // conteggi[w][k]: drawn draws of wheel w with k series numbers out.
    std::array<std::array<int32_t, NumeriPerRuota + 1>, 11> conteggi{};
    Corsa ambata, ambo, terno, quaterna;

    // The sorte statistics: one pass from the oldest draw.
    av.ImpostaMassimo(span.quante());
    PassaSerie(s, span, serie, Verso::Avanti, 1, NumeroRuote, &av, [&](const EstrazioneSerie& e) {
        ++r.estrazioni;
        if (n == 1) {
            bool colpo = false;
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (!e.estratta(w)) continue;
                const int32_t d = estratte[w]++;
                ++conteggi[w][e.k[w]];
                colpo |= aggiorna<1>(ambata, w, e.k[w], d);
            }
            chiudiRecord(r.Ambata, colpo);
            return true;
        }
        bool colpoAmbo = false, colpoTerno = false, colpoQuaterna = false;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!e.estratta(w)) continue;
            const int32_t d = estratte[w]++;
            const int k = e.k[w];
            ++conteggi[w][k];
            colpoAmbo |= aggiorna<2>(ambo, w, k, d);
            colpoTerno |= aggiorna<3>(terno, w, k, d);
            colpoQuaterna |= aggiorna<4>(quaterna, w, k, d);
        }
        chiudiRecord(r.Ambo, colpoAmbo);
        chiudiRecord(r.Terno, colpoTerno);
        chiudiRecord(r.Quaterna, colpoQuaterna);
        return true;
    });
    if (n == 1) {
        chiudiRuote(r.Ambata, ambata, 1, estratte, conteggi);
    } else {
        chiudiRuote(r.Ambo, ambo, 2, estratte, conteggi);
        chiudiRuote(r.Terno, terno, 3, estratte, conteggi);
        chiudiRuote(r.Quaterna, quaterna, 4, estratte, conteggi);
    }
    r.estrazioniRuota = estratte;

    // Each number's delay: from the newest draw back, each wheel until every number has
    // been met there; a number never met counts every drawn draw of the wheel.
    std::array<std::array<int32_t, 11>, 91> ritardo;
    std::array<std::array<uint8_t, 11>, 91> uscito{};
    std::array<Maschera90, 11> mancanti;
    std::array<int32_t, 11> contate{};
    int ruoteAperte = NumeroRuote;
    for (int w = 1; w <= NumeroRuote; ++w) {
        mancanti[w] = serie;
        for (int x : numeri) ritardo[x][w] = estratte[w];
    }
    PassaSerie(s, span, serie, Verso::Indietro, 1, NumeroRuote, nullptr, [&](const EstrazioneSerie& e) {
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!e.estratta(w) || mancanti[w].vuota()) continue;
            const Maschera90 trovati = (*e.maschere)[w] & mancanti[w];
            if (!trovati.vuota()) {
                trovati.perOgni([&](int x) {
                    ritardo[x][w] = contate[w];
                    uscito[x][w] = 1;
                });
                mancanti[w] = {mancanti[w].basso & ~trovati.basso, mancanti[w].alto & ~trovati.alto};
                if (mancanti[w].vuota()) --ruoteAperte;
            }
            ++contate[w];
        }
        return ruoteAperte > 0;
    });
    r.ritardi.resize(n);
    r.usciti.resize(n);
    for (int j = 0; j < n; ++j)
        for (int w = 1; w <= NumeroRuote; ++w) {
            r.ritardi[j][w] = ritardo[numeri[j]][w];
            r.usciti[j][w] = uscito[numeri[j]][w];
        }
    return r;
}

// ---------------------------------------------------------------- the table

int ColonneTabellaSerie(int n) {
    if (n <= 0) return 1;
    if (n == 1) return 4;
    if (n == 2) return 7;
    if (n == 3) return 11;
    return n + 11;
}

namespace {

using namespace ColoriSerie;

// The largest value the "Minimo" column of a wheel shows.
constexpr int64_t MassimoMinimoSerie = 240;

struct Minimo {
    std::optional<int64_t> v;
    void metti(int64_t x) {
        if (!v || x < *v) v = x;
    }
    std::string testo() const { return v ? std::to_string(*v) : "--"; }
};

void stile(CellaTabella& c, ColoreRGB sfondo, ColoreRGB colore, bool grassetto = false, int punti = 0) {
    c.sfondo = sfondo;
    c.colore = colore;
    c.grassetto = grassetto;
    c.punti = punti;
}

// Above-historic and last-draw marks.
void segnaSopraStorico(CellaTabella& c) {
    c.sfondo = Ciano;
    c.colore = Blu;
}

}  // namespace

TabellaCelle TabellaRitardiSerie(const RisultatoRitardiSerie& r, std::optional<int32_t> estrazioniRicerca) {
    const int n = static_cast<int>(r.numeri.size());
    TabellaCelle t(14, ColonneTabellaSerie(n));
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.altezze.assign(14, 400);
    t.allineamenti.assign(std::size_t(t.colonne), AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {true};
    for (CellaTabella& c : t.celle) c.sfondo = c.colore = ColoreRGB{};
    const int C = t.colonne;

    // Widths.
    t.larghezze.assign(C, 600);
    if (n == 1) {
        t.larghezze[0] = 850;
        t.larghezze[1] = 850;
    } else {
        for (int j = 1; j <= n; ++j) t.larghezze[j] = 380;
    }

    auto estratta = [&](int w) { return r.estrazioniRuota[w] > 0; };
    const std::string conteggio = "Elabor. " + std::to_string(estrazioniRicerca.value_or(r.estrazioni)) + " Estraz.";

    // Fixed column and corner.
    for (int row : {0, 1}) {
        t.at(row, 0).testo = conteggio;
        stile(t.at(row, 0), Grigio, Ciano);
    }
    for (int w = 1; w <= NumeroRuote; ++w) {
        t.at(w + 1, 0).testo = NomiRuoteStandard()[w];
        stile(t.at(w + 1, 0), GrigioScuro, Ciano, true);
    }
    t.at(12, 0).testo = "Tutte";
    stile(t.at(12, 0), GrigioScuro, Ciano);
    t.at(13, 0).testo = "Somma";
    stile(t.at(13, 0), GrigioScuro, GialloChiaro);
    if (n == 0) return t;

    // Number columns: delays per wheel, their smallest over the wheels with draws, their sum.
    for (int j = 1; j <= n; ++j) {
        Minimo m;
        int64_t somma = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const int32_t d = r.ritardi[j - 1][w];
            t.at(w + 1, j).testo = std::to_string(d);
            stile(t.at(w + 1, j), Grigio, Bianco);
            if (estratta(w)) m.metti(d);
            somma += d;
        }
        t.at(12, j).testo = m.testo();
        stile(t.at(12, j), Blu, Giallo);
        if (n >= 2) {
            t.at(13, j).testo = std::to_string(somma);
            stile(t.at(13, j), Grigio, GialloChiaro);
        }
    }

    if (n == 1) {
        const StatisticaSorte& a = r.Ambata;
        t.at(0, 1).testo = t.at(0, 2).testo = t.at(0, 3).testo = "ESTRATTO - " + std::to_string(r.numeri[0]);
        const char* titoli[] = {"Ritardo", "Sortite", "Storico"};
        for (int c = 1; c <= 3; ++c) {
            stile(t.at(0, c), Grigio, Ciano, true, 10);
            t.at(1, c).testo = titoli[c - 1];
            stile(t.at(1, c), Argento, Blu, false, 8);
        }
        int64_t somma = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            t.at(w + 1, 1).testo = std::to_string(a.Ritardo[w]);
            t.at(w + 1, 2).testo = std::to_string(a.Sortite[w]);
            stile(t.at(w + 1, 2), GrigioChiaro, Marrone);
            auto& sto = t.at(w + 1, 3);
            stile(sto, Bianco, Blu);
            if (a.Sortite[w] >= 1) {
                sto.testo = std::to_string(a.Storico[w]);
                if (a.Ritardo[w] > a.Storico[w]) segnaSopraStorico(sto);
            } else {
                sto.testo = "--";
            }
            somma += a.Ritardo[w];
        }
        t.at(13, 1).testo = std::to_string(somma);
        t.at(13, 2).testo = std::to_string(a.Sortite[11]);
        auto& sto = t.at(12, 3);
        sto.testo = a.Sortite[11] >= 1 ? std::to_string(a.Storico[12]) : "--";
        stile(t.at(12, 2), GrigioScuro, Giallo);
        stile(sto, GrigioScuro, Giallo);
        for (int c = 1; c <= 3; ++c) stile(t.at(13, c), GrigioScuro, Bianco);
        if (a.Sortite[11] >= 1 && a.Ritardo[11] > a.Storico[12]) segnaSopraStorico(sto);
        return t;
    }

    // "Minimo": the smallest delay among the numbers on each wheel, from 0 up to 240; the
    // cell stays empty when every delay there is above. "Tutte" and "Somma" take the
    // smallest delay all the same.
    const int cm = n + 1;
    t.at(1, cm).testo = "Minimo";
    stile(t.at(1, cm), Argento, Marrone);
    {
        Minimo tutte;
        int64_t somma = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            Minimo m;
            for (int j = 0; j < n; ++j) m.metti(r.ritardi[j][w]);
            const int64_t v = *m.v;
            t.at(w + 1, cm).testo = v <= MassimoMinimoSerie ? std::to_string(v) : std::string();
            stile(t.at(w + 1, cm), GrigioChiaro, Marrone);
            somma += v;
            if (estratta(w)) tutte.metti(v);
        }
        t.at(12, cm).testo = tutte.testo();
        stile(t.at(12, cm), Grigio, Rosso);
        t.at(13, cm).testo = std::to_string(somma);
        stile(t.at(13, cm), Grigio, GialloChiaro);
    }
    for (int c = 1; c <= cm; ++c) {
        t.at(0, c).testo = "ESTRATTO";
        stile(t.at(0, c), Grigio, Ciano, true, 10);
    }
    for (int j = 1; j <= n; ++j) {
        t.at(1, j).testo = std::to_string(r.numeri[j - 1]);
        stile(t.at(1, j), Blu, Ciano, true, 12);
    }

    // Sorte blocks.
    struct Blocco {
        const char* titolo;
        const StatisticaSorte* s;
        ColoreRGB sfondo, colore;
    };
    const Blocco blocchi[] = {{"AMBO", &r.Ambo, Bianco, Blu},
                              {"TERNO", &r.Terno, GrigioChiaro, Marrone},
                              {"QUATERNA", &r.Quaterna, Bianco, Blu}};
    const int numeroBlocchi = std::min(3, n - 1);
    for (int b = 0; b < numeroBlocchi; ++b) {
        const Blocco& bl = blocchi[b];
        const StatisticaSorte& s = *bl.s;
        const int c0 = n + 2 + 3 * b;
        const char* titoli[] = {"Ritardo", "Sortite", "Storico"};
        for (int i = 0; i < 3; ++i) {
            t.at(0, c0 + i).testo = bl.titolo;
            stile(t.at(0, c0 + i), Grigio, Ciano, true, 10);
            t.at(1, c0 + i).testo = titoli[i];
            stile(t.at(1, c0 + i), Argento, Blu);
        }
        Minimo m;
        for (int w = 1; w <= NumeroRuote; ++w) {
            for (int i = 0; i < 3; ++i) stile(t.at(w + 1, c0 + i), bl.sfondo, bl.colore);
            t.at(w + 1, c0).testo = std::to_string(s.Ritardo[w]);
            t.at(w + 1, c0 + 1).testo = std::to_string(s.Sortite[w]);
            auto& sto = t.at(w + 1, c0 + 2);
            if (s.Storico[w] > 0) {
                sto.testo = std::to_string(s.Storico[w]);
                if (s.Ritardo[w] > s.Storico[w]) segnaSopraStorico(sto);
            } else {
                sto.testo = "--";
            }
            if (estratta(w)) m.metti(s.Ritardo[w]);
        }
        t.at(12, c0).testo = m.testo();
        stile(t.at(12, c0), Blu, Bianco);
        stile(t.at(12, c0 + 1), bl.sfondo, bl.colore);
        auto& sto = t.at(12, c0 + 2);
        stile(sto, Grigio, Giallo);
        if (s.Sortite[11] > 0) {
            sto.testo = std::to_string(s.Storico[12]);
            if (s.Ritardo[11] > s.Storico[12]) segnaSopraStorico(sto);
        } else {
            sto.testo = "--";
        }
        stile(t.at(13, c0), bl.sfondo, bl.colore);
        t.at(13, c0 + 1).testo = std::to_string(s.Sortite[11]);
        stile(t.at(13, c0 + 1), Grigio, Bianco);
        stile(t.at(13, c0 + 2), bl.sfondo, bl.colore);
    }

    // A wheel without draws in the span shows "--" across its row.
    for (int w = 1; w <= NumeroRuote; ++w)
        if (!estratta(w))
            for (int c = 1; c < C; ++c) t.at(w + 1, c).testo = "--";

    // Last-draw mark: an ambo out on the wheel in the last draw marks its numbers at 0.
    const int cAmbo = n + 2;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (t.at(w + 1, cAmbo).testo != "0") continue;
        for (int j = 1; j <= n; ++j)
            if (t.at(w + 1, j).testo == "0") {
                t.at(w + 1, j).sfondo = Arancio;
                t.at(w + 1, j).colore = Blu;
            }
    }
    return t;
}

int SegnaIsocroni(TabellaCelle& t, int numeroNumeri) {
    int segnate = 0;
    auto valore = [&](int r, int c) -> std::optional<int64_t> {
        const std::string& s = t.at(r, c).testo;
        if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(s);
    };
    for (int c = 1; c <= numeroNumeri && c < t.colonne; ++c) {
        std::array<bool, 12> segna{};
        for (int a = 2; a <= 10; ++a)
            for (int b = a + 1; b <= 11; ++b) {
                const auto va = valore(a, c), vb = valore(b, c);
                if (va && vb && *va == *vb && *va != 0) segna[a] = segna[b] = true;
            }
        for (int rr = 2; rr <= 11; ++rr)
            if (segna[rr]) {
                t.at(rr, c).sfondo = VerdeAcqua;
                ++segnate;
            }
    }
    return segnate;
}

std::string TitoloFinestraSerie(int numeroFinestra, const Data& prima, const Data& ultima) {
    return "Serie_" + std::to_string(numeroFinestra) + "   Inizio: " + TestoDataSerie(prima) +
           "   Fine: " + TestoDataSerie(ultima);
}

std::string TestoElementiSerie(const std::vector<int>& numeri) {
    std::string t;
    for (int n : numeri) t += std::to_string(n) + " - ";
    return t;
}

}  // namespace qn
