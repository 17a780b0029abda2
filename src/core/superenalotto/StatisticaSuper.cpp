#include "superenalotto/StatisticaSuper.h"

#include "stats/TabelleStatistiche.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace qn {

EstrazioniCaricateSuper CaricaEstrazioniSuper(const IstantaneaSuper& s, int32_t inizio, int32_t fine, bool jolly) {
    EstrazioniCaricateSuper e;
    e.inizio = std::max<int32_t>(inizio, 1);
    e.fine = std::min<int32_t>(fine, s.quante());
    e.jolly = jolly;
    for (int32_t i = e.inizio; i <= e.fine; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (!s.valida[k]) continue;
        const CampiSuper& c = s.campi[k];
        bool caricata = std::all_of(c.numeri.begin(), c.numeri.end(), [](uint8_t n) { return n > 0; });
        if (jolly && c.jolly == 0) caricata = false;
        if (!caricata) continue;
        e.estratti.push_back(jolly ? s.sette[k] : s.sei[k]);
        e.riga.push_back(i);
        e.star.push_back(c.superstar);
    }
    return e;
}

int32_t InizioIntervalloSuper(int32_t righe, int32_t intervallo) {
    if (intervallo <= 0 || intervallo > righe) return righe > 0 ? 1 : 0;
    return righe - intervallo + 1;
}

// ---- groups ----

namespace {

std::vector<std::vector<int>> Decine() {
    std::vector<std::vector<int>> g;
    for (int d = 0; d <= 8; ++d) {
        std::vector<int> v;
        for (int k = 0; k <= 9; ++k) v.push_back(10 * d + k == 0 ? 90 : 10 * d + k);
        g.push_back(v);
    }
    return g;
}
std::vector<std::vector<int>> Figure() {
    std::vector<std::vector<int>> g;
    for (int f = 1; f <= 9; ++f) {
        std::vector<int> v;
        for (int n = f; n <= 90; n += 9) v.push_back(n);
        g.push_back(v);
    }
    return g;
}
std::vector<std::vector<int>> Cadenze() {
    std::vector<std::vector<int>> g;
    for (int c = 1; c <= 10; ++c) {
        std::vector<int> v;
        for (int j = 0; j <= 8; ++j) v.push_back(c + 10 * j);
        g.push_back(v);
    }
    return g;
}
std::vector<std::vector<int>> Controfigure() {
    std::vector<std::vector<int>> g;
    for (int c = 1; c <= 10; ++c) {
        std::vector<int> v;
        for (int x = c; x <= 98; x += 11) {
            if (x > 90) {
                v.push_back((x - 90) * 11);
                break;
            }
            v.push_back(x);
        }
        g.push_back(v);
    }
    return g;
}

MembroGruppoSuper Membro(std::string titolo, const std::string& prefisso, int primo, std::vector<std::vector<int>> gruppi,
                         bool ultimoZero = false) {
    MembroGruppoSuper m;
    m.titolo = std::move(titolo);
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        const int g = ultimoZero && i + 1 == gruppi.size() ? 0 : primo + static_cast<int>(i);
        m.etichette.push_back(prefisso + std::to_string(g));
    }
    m.gruppi = std::move(gruppi);
    return m;
}

Maschera90 MascheraDi(const std::vector<int>& numeri) {
    Maschera90 m;
    for (int n : numeri) m.aggiungi(n);
    return m;
}

}  // namespace

const MembroGruppoSuper& GruppiSuper(GruppoSuper g) {
    static const MembroGruppoSuper decine = Membro("DECINE", "Decina ", 0, Decine());
    static const MembroGruppoSuper figure = Membro("FIGURE", "Figura ", 1, Figure());
    static const MembroGruppoSuper cadenze = Membro("Cadenze", "Cadenza ", 1, Cadenze(), true);
    static const MembroGruppoSuper controfigure = Membro("Controfigure", "Controfigura ", 1, Controfigure());
    switch (g) {
        case GruppoSuper::Decine: return decine;
        case GruppoSuper::Figure: return figure;
        case GruppoSuper::Cadenze: return cadenze;
        default: return controfigure;
    }
}

std::vector<RigaGruppo> CalcolaGruppiSuper(const EstrazioniCaricateSuper& e, const std::vector<std::vector<int>>& insiemi,
                                           const std::vector<std::string>& etichette, Avanzamento& av) {
    // The family's group engine with this member's counting rules.
    std::vector<Maschera90> gruppi;
    gruppi.reserve(insiemi.size());
    for (const auto& x : insiemi) gruppi.push_back(MascheraDi(x));
    const auto conti = ContaGruppi(e.estratti, gruppi, PoliticaSuperEnalotto(), av);
    // This member's counts never pass the draws of its archive (at most six per draw).
    auto sorte = [](const ContatoreSorte& c) {
        return SorteSuper{static_cast<int32_t>(c.attuale), static_cast<int32_t>(c.storico), static_cast<int32_t>(c.sortite)};
    };
    std::vector<RigaGruppo> out(insiemi.size());
    for (std::size_t i = 0; i < insiemi.size(); ++i) {
        out[i].etichetta = i < etichette.size() ? etichette[i] : std::string();
        out[i].ambo = sorte(conti[i][0]);
        out[i].terno = sorte(conti[i][1]);
        out[i].elemento = sorte(conti[i][2]);
    }
    return out;
}

std::vector<RigaGruppo> CalcolaGruppiSuperLetterale(const EstrazioniCaricateSuper& e,
                                                    const std::vector<std::vector<int>>& insiemi,
                                                    const std::vector<std::string>& etichette) {
    std::vector<RigaGruppo> out;
    for (std::size_t k = 0; k < insiemi.size(); ++k) {
        RigaGruppo r;
        r.etichetta = k < etichette.size() ? etichette[k] : std::string();
        SorteSuper* sorti[3] = {&r.ambo, &r.terno, &r.elemento};
        for (const Maschera90& d : e.estratti) {
            int colpi = 0;
            for (SorteSuper* s : sorti) ++s->attuale;
            for (int x : insiemi[k]) {
                if (!d.contiene(x)) continue;
                ++r.elemento.sortite;
                r.elemento.attuale = 0;
                ++colpi;
                if (colpi == 2) {
                    ++r.ambo.sortite;
                    r.ambo.attuale = 0;
                }
                if (colpi == 3) {
                    ++r.terno.sortite;
                    r.terno.attuale = 0;
                }
            }
            for (SorteSuper* s : sorti)
                if (s->attuale >= s->storico) s->storico = s->attuale;
        }
        out.push_back(r);
    }
    return out;
}

// ---- late tables ----

namespace {

struct Conteggio {
    int32_t ultima = 0, sortite = 0;
};

RigaRitardatari Riga(uint8_t a, uint8_t b, const Conteggio& c, int32_t n, bool conMai) {
    RigaRitardatari r;
    r.a = a;
    r.b = b;
    r.ritardo = n - c.ultima;
    r.sortite = c.sortite;
    r.maiUscito = conMai && r.ritardo == n;
    return r;
}

template <class F>
void PerNumeri(Maschera90 m, F&& f) {
    uint8_t v[8];
    int k = 0;
    m.perOgni([&](int x) {
        if (k < 8) v[k++] = static_cast<uint8_t>(x);
    });
    f(v, k);
}

}  // namespace

TabelleRitardatari CalcolaRitardatariSuper(const EstrazioniCaricateSuper& e, Avanzamento& av) {
    const int32_t n = e.quante();
    av.ImpostaMassimo(n);
    static thread_local Conteggio coppie[91][91];
    for (auto& riga : coppie)
        for (auto& c : riga) c = {};
    Conteggio numeri[91]{}, stelle[91]{};
    int32_t conStar = 0;
    for (int32_t t = 1; t <= n; ++t) {
        PerNumeri(e.estratti[static_cast<std::size_t>(t - 1)], [&](const uint8_t* v, int k) {
            for (int i = 0; i < k; ++i) {
                numeri[v[i]].ultima = t;
                ++numeri[v[i]].sortite;
                for (int j = i + 1; j < k; ++j) {
                    Conteggio& c = coppie[v[i]][v[j]];
                    c.ultima = t;
                    ++c.sortite;
                }
            }
        });
        if (const uint8_t s = e.star[static_cast<std::size_t>(t - 1)]; s > 0) {
            ++conStar;
            stelle[s].ultima = conStar;
            ++stelle[s].sortite;
        }
        av.Passo(t);
    }
    TabelleRitardatari out;
    out.ambi.reserve(4005);
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b)
            out.ambi.push_back(Riga(static_cast<uint8_t>(a), static_cast<uint8_t>(b), coppie[a][b], n, true));
    for (int a = 1; a <= 90; ++a) out.estratti.push_back(Riga(static_cast<uint8_t>(a), 0, numeri[a], n, false));
    for (int a = 1; a <= 90; ++a) {
        RigaRitardatari r = Riga(static_cast<uint8_t>(a), 0, stelle[a], conStar, false);
        r.maiUscito = conStar == 0;
        out.star.push_back(r);
    }
    return out;
}

std::vector<RigaRitardatari> CalcolaAmbiCapogiocoSuper(const EstrazioniCaricateSuper& e, int capogioco) {
    std::vector<RigaRitardatari> out;
    if (capogioco < 1 || capogioco > 90) return out;
    const int32_t n = e.quante();
    Conteggio c[91]{};
    for (int32_t t = 1; t <= n; ++t) {
        const Maschera90 d = e.estratti[static_cast<std::size_t>(t - 1)];
        if (!d.contiene(capogioco)) continue;
        d.perOgni([&](int x) {
            c[x].ultima = t;
            ++c[x].sortite;
        });
    }
    for (int x = 1; x <= 90; ++x)
        if (x != capogioco) out.push_back(Riga(static_cast<uint8_t>(capogioco), static_cast<uint8_t>(x), c[x], n, true));
    return out;
}

TabelleRitardatari CalcolaRitardatariSuperLetterale(const EstrazioniCaricateSuper& e) {
    const int32_t n = e.quante();
    auto conta = [&](const std::vector<int>& insieme, bool star) {
        Conteggio c;
        int32_t t = 0;
        for (int32_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (star && e.star[k] == 0) continue;
            ++t;
            bool esce = true;
            for (int x : insieme) esce = esce && (star ? e.star[k] == x : e.estratti[k].contiene(x));
            if (esce) {
                c.ultima = t;
                ++c.sortite;
            }
        }
        return std::pair{c, t};
    };
    TabelleRitardatari out;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b)
            out.ambi.push_back(Riga(static_cast<uint8_t>(a), static_cast<uint8_t>(b), conta({a, b}, false).first, n, true));
    for (int a = 1; a <= 90; ++a) out.estratti.push_back(Riga(static_cast<uint8_t>(a), 0, conta({a}, false).first, n, false));
    for (int a = 1; a <= 90; ++a) {
        const auto [c, t] = conta({a}, true);
        RigaRitardatari r = Riga(static_cast<uint8_t>(a), 0, c, t, false);
        r.maiUscito = t == 0;
        out.star.push_back(r);
    }
    return out;
}

std::string TestoRitardatario(const RigaRitardatari& r) {
    if (r.b == 0) return std::to_string(r.a);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d", r.a, r.b);
    return buf;
}

void OrdinaRitardatari(std::vector<RigaRitardatari>& righe, int colonna, bool crescente) {
    auto chiave = [colonna](const RigaRitardatari& r) -> int64_t {
        switch (colonna) {
            case 0: return r.ritardo;
            case 1: return int64_t{r.a} * 100 + r.b;
            default: return r.sortite;
        }
    };
    if (crescente)
        std::stable_sort(righe.begin(), righe.end(), [&](const auto& x, const auto& y) { return chiave(x) < chiave(y); });
    else
        std::stable_sort(righe.begin(), righe.end(), [&](const auto& x, const auto& y) { return chiave(x) > chiave(y); });
}

TabellaCelle CelleRitardatari(const std::vector<RigaRitardatari>& righe) {
    TabellaCelle t(static_cast<int>(righe.size()), 3);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = static_cast<int>(k);
        const RigaRitardatari& x = righe[k];
        t(r, 0) = x.maiUscito ? "Mai Uscito" : std::to_string(x.ritardo);
        CellaTabella& insieme = t.at(r, 1);
        insieme.testo = TestoRitardatario(x);
        insieme.sfondo = ColoriCelle::Blu;
        insieme.colore = ColoriCelle::Bianco;
        if (x.b == 0) {
            insieme.punti = 10;
            insieme.grassetto = true;
        }
        t(r, 2) = std::to_string(x.sortite);
    }
    return t;
}

TabellaCelle TabellaAffiancata(const std::string& titolo, const std::vector<RigaRitardatari>& righe, bool coppie,
                               int capo) {
    const int n = static_cast<int>(righe.size());
    TabellaCelle t(3 + n, 3);
    t.righeFisse = 3;
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {true, false, true};
    t.allineamenti.assign(3, AllineamentoColonna::Centro);
    t.larghezze = coppie ? std::vector<int>{1200, 900, 900} : std::vector<int>{950, 950, 950};
    t.altezze = {800, 500, 300};
    const char* const campi[3] = {"Ritardo", coppie ? "Ambo" : "Estratto", "Sortite"};
    const char* const marcatori[3] = {"<<", "==", "=="};
    for (int c = 0; c < 3; ++c) {
        CellaTabella& testa = t.at(0, c);
        testa.testo = titolo;
        testa.punti = 12;
        testa.grassetto = true;
        CellaTabella& campo = t.at(1, c);
        campo.testo = campi[c];
        campo.punti = 10;
        campo.grassetto = true;
        t(2, c) = marcatori[c];
    }
    if (capo > 0) {
        t(0, 0) = std::to_string(capo);
        t.at(0, 0).punti = 14;
    }
    const TabellaCelle corpo = CelleRitardatari(righe);
    std::copy(corpo.celle.begin(), corpo.celle.end(), t.celle.begin() + 9);
    return t;
}

}  // namespace qn

namespace qn {

ClicRitardatari ClicSuRitardatari(std::string_view marcatore) {
    ClicRitardatari c;
    const std::string_view due = marcatore.substr(0, std::min<std::size_t>(2, marcatore.size()));
    if (due == "==" || due == "<<") {
        c.ordina = true;
        c.marcatore = ">>";
    } else if (due == ">>") {
        c.ordina = true;
        c.crescente = true;
        c.marcatore = "<<";
    }
    return c;
}

}  // namespace qn
