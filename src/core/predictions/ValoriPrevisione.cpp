#include "predictions/ValoriPrevisione.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "common/Testo.h"
#include "stats/presence/Presenze.h"

namespace qn {

int ValoriPrevisione::ruoteConValori() const {
    int k = 0;
    for (int w = 1; w <= NumeroRuote; ++w) k += conValori[w] ? 1 : 0;
    return k;
}

namespace {

// Delays, positions and cycles by one backward pass from the base draw, which ends
// once every number of every wheel has been met or at draw 1.
void scansioneRitardi(const Istantanea& s, ValoriPrevisione& v) {
    const int32_t base = v.base;
    std::array<Maschera90, NumeroRuote + 1> visti{};
    std::array<int, NumeroRuote + 1> mancanti{};
    mancanti.fill(90);
    int ruoteAperte = NumeroRuote;
    for (int32_t d = base; d >= 1 && ruoteAperte > 0; --d) {
        const auto& estrazione = s.estrazione(d);
        const int32_t r = base - d + 1;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (mancanti[w] == 0) continue;
            const Maschera90 m = s.maschera(d, w);
            if (visti[w].include(m)) continue;
            for (int p = 0; p < NumeriPerRuota; ++p) {
                const int x = estrazione.Numeri[w - 1][p];
                if (x < 1 || x > 90 || visti[w].contiene(x)) continue;
                visti[w].aggiungi(x);
                v.R[w][x] = r;
                v.posizione[w][x] = static_cast<int8_t>(p + 1);
                --mancanti[w];
            }
            v.ciclo[w] = r;
            if (mancanti[w] == 0) --ruoteAperte;
        }
    }
    for (int w = 1; w <= NumeroRuote; ++w) {
        for (int n = 1; n <= 90; ++n)
            if (v.posizione[w][n] == 0) v.R[w][n] = base;
        v.conValori[w] = v.ciclo[w] > 0;
        v.conValori[RuotaTutte] = v.conValori[RuotaTutte] || v.conValori[w];
        v.ciclo[RuotaTutte] = std::max(v.ciclo[RuotaTutte], v.ciclo[w]);
    }
}

// Outings in each wheel's cycle; a wheel not drawn in a draw adds nothing.
void sortiteCiclo(const Istantanea& s, ValoriPrevisione& v) {
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!v.conValori[w]) continue;
        for (int32_t d = v.base - v.ciclo[w] + 1; d <= v.base; ++d) {
            const auto& numeri = s.estrazione(d).Numeri[w - 1];
            for (int p = 0; p < NumeriPerRuota; ++p) {
                const int x = numeri[p];
                if (x < 1 || x > 90) continue;
                ++v.sortite[w][x];
                ++v.sortite[RuotaTutte][x];
            }
        }
    }
}

void medie(std::array<double, NumeroParametri>& p) {
    p[9] = (p[5] + p[6] + p[7]) / 3;
    p[10] = (p[2] + p[3] + p[4]) / 3;
    p[11] = (p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7] + p[8]) / 8;
}

}  // namespace

std::unique_ptr<ValoriPrevisione> CalcolaValoriPrevisione(const Istantanea& s, int32_t base, FormaTutte forma) {
    if (base < 1 || !s.contiene(1) || !s.contiene(base))
        throw std::invalid_argument("Estrazione base fuori dall'archivio");
    auto v = std::make_unique<ValoriPrevisione>();
    v->base = base;
    v->data = s.data(base);
    v->forma = forma;
    scansioneRitardi(s, *v);
    sortiteCiclo(s, *v);

    TabellaPresenze tabella;
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int n = 1; n <= 90; ++n) {
            tabella.R[w - 1][n] = v->R[w][n];
            tabella.posizione[w - 1][n] = v->posizione[w][n];
        }
    const NucleoPresenze nucleo(tabella);

    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!v->conValori[w]) continue;
        v->livelli[w] = nucleo.Livelli(w - 1, v->ciclo[w]);
        const double ciclo = v->ciclo[w];
        for (int n = 1; n <= 90; ++n) {
            auto& p = v->valori[w][n];
            const int32_t r = v->R[w][n];
            const int32_t sortite = v->sortite[w][n];
            p[0] = static_cast<double>(r) / (r + 18);
            p[1] = 1.0 - sortite / (ciclo / 18.0 + sortite);
            if (v->trovato(w, n)) {
                p[2] = nucleo.L(w - 1, n);
                p[3] = nucleo.N(w - 1, n);
                p[4] = nucleo.P(w - 1, n);
                p[5] = nucleo.D(w - 1, n);
                p[6] = nucleo.W(w - 1, n);
                p[7] = nucleo.B(w - 1, n);
                const int g = nucleo.KL(w - 1, n);
                p[8] = g >= 1 && g <= 5 ? v->livelli[w][g] : 0.0;
            }
            if (forma == FormaTutte::Medie) medie(p);
        }
    }

    if (v->conValori[RuotaTutte]) {
        const int quante = v->ruoteConValori();
        const double c11 = static_cast<double>(10 * v->ciclo[RuotaTutte]) / 18.0;
        for (int n = 1; n <= 90; ++n) {
            auto& p = v->valori[RuotaTutte][n];
            int32_t minimo = 0;
            for (int w = 1; w <= NumeroRuote; ++w)
                if (v->conValori[w] && (minimo == 0 || v->R[w][n] < minimo)) minimo = v->R[w][n];
            v->R[RuotaTutte][n] = minimo;
            const int32_t s11 = v->sortite[RuotaTutte][n];
            p[0] = static_cast<double>(minimo) / (minimo + 1.8);
            p[1] = 1.0 - s11 / (c11 + s11);
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (!v->conValori[w]) continue;
                for (int k = 2; k < ParametriFast; ++k) p[k] += v->valori[w][n][k];
            }
            if (forma == FormaTutte::Medie) {
                for (int k = 2; k < ParametriFast; ++k) p[k] /= quante;
                medie(p);
            }
        }
    }
    return v;
}

int64_t PunteggioFast(const ValoriPrevisione& v, int colonna, int n) {
    double somma = 0;
    for (int k = 0; k < ParametriFast; ++k) somma += v.valori[colonna][n][k];
    return ArrotondaPari(somma * 10000.0);
}

std::vector<int> CinqueMigliori(const ValoriPrevisione& v, int colonna) {
    if (!v.conValori[colonna]) return {};
    std::array<int64_t, 91> punti{};
    std::array<int, 90> numeri{};
    for (int n = 1; n <= 90; ++n) {
        punti[n] = PunteggioFast(v, colonna, n);
        numeri[n - 1] = n;
    }
    std::partial_sort(numeri.begin(), numeri.begin() + 5, numeri.end(), [&](int a, int b) {
        return punti[a] != punti[b] ? punti[a] > punti[b] : a < b;
    });
    return {numeri.begin(), numeri.begin() + 5};
}

void OrdinaPerParametro(std::array<int, 90>& numeri, const ValoriPrevisione& v, int colonna, int parametro,
                        bool decrescente) {
    const auto& valori = v.valori[colonna];
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
        return decrescente ? valori[a][parametro] > valori[b][parametro] : valori[a][parametro] < valori[b][parametro];
    });
}

PrevisioneFast CalcolaPrevisioneFast(const Istantanea& s, int32_t base, bool tutte) {
    const auto v = CalcolaValoriPrevisione(s, base, FormaTutte::Somme);
    PrevisioneFast p;
    p.tutte = tutte;
    p.indice = base;
    p.data = v->data;
    if (tutte) {
        p.numeri[RuotaTutte] = CinqueMigliori(*v, RuotaTutte);
    } else {
        for (int w = 1; w <= NumeroRuote; ++w) p.numeri[w] = CinqueMigliori(*v, w);
    }
    return p;
}

namespace {
std::string numeriFast(const std::vector<int>& numeri) {
    std::string t;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (i > 0) t += '-';
        t += std::to_string(numeri[i]);
    }
    if (!numeri.empty()) t += ' ';
    return t;
}

std::string maiuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
}  // namespace

std::string TestoPrevisioneFast(const PrevisioneFast& p) {
    const std::string data = TestoDataPrevisione(p.data);
    if (p.tutte)
        return "      Previsione del " + data + " valida per la Ruote di TUTTE : " + numeriFast(p.numeri[RuotaTutte]);
    std::string t = "Previsione del " + data + " ";
    const auto& nomi = NomiRuoteEstesi();
    for (int w = 1; w <= NumeroRuote; ++w) t += "        " + maiuscolo(nomi[w]) + "  " + numeriFast(p.numeri[w]);
    return t;
}

std::vector<RecordPrevisione> RecordPrevisioneFast(const PrevisioneFast& p) {
    std::vector<RecordPrevisione> r;
    for (int w = 1; w <= RuotaTutte; ++w) {
        if ((w == RuotaTutte) != p.tutte || p.numeri[w].empty()) continue;
        r.push_back(NuovaPrevisione(w, p.data, p.indice, p.numeri[w]));
    }
    return r;
}

std::vector<RecordSerie> SeriePrevisioneFast(const PrevisioneFast& p) {
    std::vector<RecordSerie> serie;
    for (const auto& r : RecordPrevisioneFast(p)) {
        std::vector<int> numeri(r.Numeri.begin(), r.Numeri.end());
        if (auto s = RecordDaNumeri(numeri)) serie.push_back(*s);
    }
    return serie;
}

}  // namespace qn
