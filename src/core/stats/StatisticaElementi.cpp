/*
 * Computes statistics on single numbers, either for all 90 numbers on the chosen wheels or for one
 * number on each wheel, and formats them as grid cells. Delays come from counters of the draws
 * that count, not from archive indices, so draws without the wheel don't lengthen a wheel's delay.
 * Each calculation walks the range once, updating the longest gap, the last outing and the count
 * at each outing, and builds its rows afterwards. The sorting functions work on finished rows, and
 * the outing list of a number feeds its presence report.
 */
#include "stats/StatisticaElementi.h"

#include <algorithm>
#include <utility>

namespace qn {

namespace {

// A number outside 1..90 in a drawn wheel (a damaged record) is passed over.
bool Valido(int x) { return x >= 1 && x <= 90; }

}  // namespace

// Runs one of two loops that differ in what advances conta: the drawn draws of a single wheel, or
// every draw when all wheels are chosen. The rest is shared through the two lambdas.
RisultatoEstratti CalcolaStatisticaEstratti(const Istantanea& s, int32_t inizio, int32_t fine, int ruota,
                                            Avanzamento& av) {
    ControllaRuota(ruota);
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    av.ImpostaMassimo(iv.quante());

    // Delays as differences of draw counters: `conta` numbers the draws that count (the
    // drawn draws of the wheel, or every draw with all wheels); ultimo[x] is the counter
    // at the number's last outing, 0 before the range.
    std::array<int32_t, 91> ultimo{}, indice{}, sortite{}, storico{};
    int32_t conta = 0;
    // A second outing in the same draw (on another wheel) makes a gap of -1, which leaves
    // storico as it is.
    auto uscita = [&](int x, int32_t i) {
        // Counts the draws missed between two outings: at counters 4 and 9 the gap is 9 - 4 - 1 =
        // 4. For a first outing at counter 3, ultimo is still 0 and the 2 draws before it count as
        // a gap. This must come before ultimo is overwritten.
        storico[x] = std::max(storico[x], conta - ultimo[x] - 1);
        ultimo[x] = conta;
        // The archive index is kept beside the counter because the two drift apart as soon as a
        // draw is skipped or the range starts after draw 1; the date is looked up by index.
        indice[x] = i;
        ++sortite[x];
    };
    auto ruotaUscite = [&](const std::array<int16_t, NumeriPerRuota>& numeri, int32_t i) {
        for (int x : numeri)
            if (Valido(x)) uscita(x, i);
    };
    if (ruota != RuotaTutte) {
        for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
            av.Passo(i - iv.inizio + 1);
            const auto& numeri = s.estrazione(i).Numeri[ruota - 1];
            // Skipping before the increment is what keeps an undrawn wheel out of the delays.
            if (numeri[0] == 0) continue;
            ++conta;
            ruotaUscite(numeri, i);
        }
    } else {
        for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
            av.Passo(i - iv.inizio + 1);
            // With all wheels the counter advances once per draw, before its wheels are read, so
            // outings on several wheels share one counter value.
            ++conta;
            for (const auto& numeri : s.estrazione(i).Numeri)
                if (numeri[0] != 0) ruotaUscite(numeri, i);
        }
    }

    RisultatoEstratti r;
    r.ruota = ruota;
    r.inizio = iv.inizio;
    r.fine = iv.fine;
    r.righe.resize(90);
    for (int x = 1; x <= 90; ++x) {
        auto& e = r.righe[x - 1];
        e.numero = x;
        // A number never out has ultimo 0 and so gets all the counted draws as its delay. The
        // running delay does not enter storico, which holds only gaps closed by an outing: with
        // conta 20, a last outing at 9 and a longest gap of 4, the delay is 11 and storico stays
        // 4.
        e.ritardo = conta - ultimo[x];
        e.sortite = sortite[x];
        e.storico = storico[x];
        e.indiceUltimaSortita = indice[x];
        if (indice[x] > 0) e.dataUltimaSortita = s.data(indice[x]);
    }
    // Largest delay first; equal delays by number.
    std::sort(r.righe.begin(), r.righe.end(), [](const StatisticaEstratto& a, const StatisticaEstratto& b) {
        // Each number has one row, so the comparison never ties and the result doesn't depend on
        // the sort being stable.
        return a.ritardo != b.ritardo ? a.ritardo > b.ritardo : a.numero < b.numero;
    });
    // OrdinaEstratti needs this rank to break ties and to return to the order by delay.
    for (int k = 0; k < 90; ++k) r.righe[k].posizione = k + 1;
    return r;
}

std::string TestoUltimaSortita(const StatisticaEstratto& e) {
    return e.indiceUltimaSortita > 0 ? TestoDataEstrazione(e.dataUltimaSortita) : std::string(TestoMaiUscito);
}

void OrdinaEstratti(std::vector<StatisticaEstratto>& righe, OrdineEstratti ordine) {
    // Shared by two of the orders: alone it restores the ranking by delay, and after the outings
    // it settles ties.
    auto perPosizione = [](const StatisticaEstratto& a, const StatisticaEstratto& b) { return a.posizione < b.posizione; };
    switch (ordine) {
        case OrdineEstratti::Sortite:
            std::stable_sort(righe.begin(), righe.end(), [&](const StatisticaEstratto& a, const StatisticaEstratto& b) {
                return a.sortite != b.sortite ? a.sortite > b.sortite : perPosizione(a, b);
            });
            break;
        case OrdineEstratti::Ritardo:
            std::stable_sort(righe.begin(), righe.end(), perPosizione);
            break;
        case OrdineEstratti::Estratto:
            std::stable_sort(righe.begin(), righe.end(),
                      [](const StatisticaEstratto& a, const StatisticaEstratto& b) { return a.numero < b.numero; });
            break;
    }
}

// Keeps a separate set of counters for each wheel, because wheels may be missing from different
// draws. The gap is measured as in CalcolaStatisticaEstratti, but the outing is read from the
// wheel's mask, so a number counts at most once per wheel and draw.
RisultatoEstrattoSuRuote CalcolaEstrattoSuRuote(const Istantanea& s, int32_t inizio, int32_t fine, int numero,
                                                Avanzamento& av) {
    ControllaNumero(numero);
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    av.ImpostaMassimo(iv.quante());

    // Per wheel: `conta` numbers its drawn draws, ultimo is the counter at the last outing.
    std::array<int32_t, NumeroRuote + 1> conta{}, ultimo{}, storico{}, sortite{};
    for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
        av.Passo(i - iv.inizio + 1);
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!RuotaEstratta(s, i, w)) continue;
            // Advanced whether or not the number is out; the gap and the delay are both
            // differences of this counter.
            ++conta[w];
            if (s.maschera(i, w).contiene(numero)) {
                storico[w] = std::max(storico[w], conta[w] - ultimo[w] - 1);
                ultimo[w] = conta[w];
                ++sortite[w];
            }
        }
    }

    RisultatoEstrattoSuRuote r;
    r.numero = numero;
    r.inizio = iv.inizio;
    r.fine = iv.fine;
    r.titolo = "Estratto " + std::to_string(numero);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto& e = r.righe[w - 1];
        e.ruota = w;
        e.ritardo = conta[w] - ultimo[w];
        e.storico = storico[w];
        e.sortite = sortite[w];
        e.estrazioni = conta[w];
        // The divisor is at least 1, so a number never out gets the count of drawn draws as its
        // average instead of a division by zero. With 600 draws and 33 outings the value is
        // 18.18...
        e.ritardoMedio = static_cast<double>(conta[w]) / std::max(sortite[w], int32_t{1});
    }
    return r;
}

std::string TestoRitardoMedio(const EstrattoSuRuota& e, char separatore) {
    // Starts again from the two whole numbers, with the same minimum divisor of 1, so that text
    // and ritardoMedio describe the same ratio while the rounding stays exact.
    return TestoCentesimi(e.estrazioni, std::max(e.sortite, int32_t{1}), separatore);
}

void OrdinaEstrattoSuRuote(std::array<EstrattoSuRuota, NumeroRuote>& righe, OrdineEstrattoSuRuote ordine) {
    // One numeric key serves all orders, largest first; double holds the 32-bit counts exactly, so
    // ties between them are true ties.
    auto chiave = [ordine](const EstrattoSuRuota& e) -> double {
        switch (ordine) {
            case OrdineEstrattoSuRuote::Sortite: return e.sortite;
            case OrdineEstrattoSuRuote::Ritardo: return e.ritardo;
            case OrdineEstrattoSuRuote::RitardoMedio: return e.ritardoMedio;
        }
        return 0;
    };
    std::stable_sort(righe.begin(), righe.end(), [&](const EstrattoSuRuota& a, const EstrattoSuRuota& b) {
        const double ka = chiave(a), kb = chiave(b);
        // Equal keys fall back to the wheel number, which makes the result independent of the
        // order in which the rows arrive.
        return ka != kb ? ka > kb : a.ruota < b.ruota;
    });
}

ElencoUscite ElencoSortiteEstratto(const Istantanea& s, int32_t inizio, int32_t fine, int ruota, int numero) {
    ControllaRuota(ruota);
    ControllaNumero(numero);
    const Intervallo iv = LimitaIntervallo(s, inizio, fine);
    const int primaRuota = ruota == RuotaTutte ? 1 : ruota;
    const int ultimaRuota = ruota == RuotaTutte ? NumeroRuote : ruota;

    ElencoUscite r;
    r.titolo = "Dettaglio Sortite " + std::to_string(numero);
    for (int32_t i = iv.inizio; i <= iv.fine; ++i) {
        // Passes over draws without the number at once; the wheels are read only when mask 0 holds
        // it.
        if (!s.maschera(i, 0).contiene(numero)) continue;
        const auto& rec = s.estrazione(i);
        for (int w = primaRuota; w <= ultimaRuota; ++w) {
            if (!RuotaEstratta(s, i, w)) continue;
            // Reads the drawn numbers rather than the mask and adds an entry per match, in step
            // with how CalcolaStatisticaEstratti counts sortite.
            for (int x : rec.Numeri[w - 1])
                if (x == numero) r.uscite.push_back({i, rec.data(), w, rec.Numeri[w - 1]});
        }
    }
    r.righe.reserve(r.uscite.size());
    for (const auto& u : r.uscite) r.righe.push_back(RigaUscita(u));
    return r;
}

// Expects the outings of the same number. It is excluded from the ranking, where it would
// otherwise stand with a presence in each outing.
ReportPresenze PresenzeEstratto(const ElencoUscite& elenco, int numero) {
    ControllaNumero(numero);
    Maschera90 esclusi;
    esclusi.aggiungi(numero);
    ReportPresenze r = ContaPresenze(elenco.uscite, esclusi);
    r.titolo = "Analisi Presenze Estratto " + std::to_string(numero);
    r.sottotitolo = "Sortito " + std::to_string(r.volte) + " volte";
    return r;
}

TabellaCelle CelleEstratti(const std::vector<StatisticaEstratto>& righe) {
    TabellaCelle t(static_cast<int>(righe.size()), 6);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = static_cast<int>(k);
        const StatisticaEstratto& e = righe[k];
        const auto numero = [&](int c, int64_t v, bool marcata) {
            CellaTabella& x = t.at(r, c);
            x.testo = std::to_string(v);
            x.valore = v;
            if (marcata) {
                x.sfondo = ColoriCelle::Grigio;
                x.colore = ColoriCelle::Bianco;
            }
        };
        numero(0, e.posizione, false);
        numero(1, e.ritardo, true);
        t(r, 2) = DueCifre(e.numero);
        // The text is padded to two digits, while the value stays the plain number: "07" and 7.
        t.at(r, 2).valore = e.numero;
        numero(3, e.sortite, true);
        numero(4, e.storico, true);
        t(r, 5) = TestoUltimaSortita(e);
        t.at(r, 5).punti = 9;
    }
    return t;
}

TabellaCelle TabellaEstrattoSuRuote(int numero) {
    TabellaCelle t(2 + NumeroRuote, 5);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.larghezze.assign(5, 1300);
    t.allineamenti.assign(5, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne = {true};
    const auto scrivi = [&t](int r, int c, std::string testo, double punti) {
        CellaTabella& x = t.at(r, c);
        x.testo = std::move(testo);
        x.grassetto = true;
        x.punti = punti;
    };
    // The order of these headings must match the columns filled by CelleEstrattoSuRuote: delay,
    // average, longest gap, outings.
    static const char* const Titoli[] = {"Ritardo", "Rit.Medio", "Rit.Storico", "Sortite"};
    for (int c = 1; c <= 4; ++c) {
        scrivi(0, c, "Estratto " + std::to_string(numero), 16);
        scrivi(1, c, Titoli[c - 1], 10);
    }
    // The names are indexed by wheel number, so row 2 takes entry 1 and the last row entry
    // NumeroRuote. The two heading rows get the same blank text, which lets them join in column 0.
    for (int r = 0; r < t.righe; ++r) scrivi(r, 0, r < 2 ? " " : NomiRuoteEstesi()[std::size_t(r - 1)], 12);
    return t;
}

TabellaCelle CelleEstrattoSuRuote(const std::array<EstrattoSuRuota, NumeroRuote>& righe, char separatore) {
    TabellaCelle t(NumeroRuote, 5);
    for (int r = 0; r < NumeroRuote; ++r) {
        const EstrattoSuRuota& e = righe[std::size_t(r)];
        CellaTabella& ruota = t.at(r, 0);
        // The name follows the wheel stored in the row, not the row's place, so it stays right
        // after OrdinaEstrattoSuRuote has moved the rows.
        ruota.testo = NomiRuoteEstesi()[std::size_t(e.ruota)];
        ruota.grassetto = true;
        ruota.punti = 12;
        const auto numero = [&](int c, int64_t v) {
            t(r, c) = std::to_string(v);
            t.at(r, c).valore = v;
        };
        numero(1, e.ritardo);
        t(r, 2) = TestoRitardoMedio(e, separatore);
        // Holds the unrounded average, so two wheels whose texts look alike can still differ here.
        t.at(r, 2).decimale = e.ritardoMedio;
        numero(3, e.storico);
        numero(4, e.sortite);
    }
    return t;
}

}  // namespace qn
