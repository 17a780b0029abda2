#include "series/AnalisiSerie.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "common/File.h"
#include "series/ConfrontoLunghette.h"
#include "series/PassaggioSerie.h"

namespace qn {

std::vector<std::string> VociAnalisiDaArchivio(const ArchivioSerie& a) {
    std::vector<std::string> v;
    for (const RecordSerie& r : a.record) {
        std::string t;
        for (int16_t x : r)
            if (x > 0) t += std::to_string(x) + " ";
        v.push_back(std::move(t));
    }
    return v;
}

std::vector<std::string> VociAnalisiDaTop(std::string_view testo) {
    std::vector<std::pair<int, std::string>> voci;
    for (std::string_view riga : DividiRighe(testo)) {
        const RigaTopDivisa d = DividiRigaTop(riga);
        if (!d.conRit) continue;
        std::string numeri;
        for (std::size_t i = 0; i < d.campi.size(); ++i) numeri += (i ? "-" : "") + d.campi[i];
        while (!numeri.empty() && (numeri.back() == ' ' || numeri.back() == '-')) numeri.pop_back();
        const int ritardo = ValoreCella(d.ritardo);
        voci.emplace_back(ritardo, numeri + "      Rit= " + std::to_string(ritardo));
    }
    std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> v;
    for (auto& x : voci) v.push_back(std::move(x.second));
    return v;
}

VociFileSerie VociAnalisiDaFile(std::string_view contenuto, const std::string& percorso) {
    VociFileSerie esito;
    const std::vector<std::string> righe = contenuto.empty() ? std::vector<std::string>{""} : DividiRighe(contenuto);
    for (std::string_view riga : righe) {
        const std::vector<int> numeri = NumeriDaTesto(riga, "R");
        if (numeri.size() > 20 || std::any_of(numeri.begin(), numeri.end(), [](int x) { return x > 90; })) {
            esito.messaggio = std::string(MessaggioFileSerieIlleggibile) + percorso;
            return esito;
        }
        std::string t;
        for (int x : numeri) t += std::to_string(x) + "-";
        esito.voci.push_back(std::move(t));
    }
    return esito;
}

std::vector<int> PrelevaElementi(std::string_view voce) {
    std::vector<int> v;
    for (int x : NumeriDaTesto(voce, "R"))
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
    return v;
}

std::string ControllaAnalisi(bool listaVuota, bool qualcheRuota, bool voceScelta, const std::vector<int>& elementi,
                             AnalisiSortite sortite, AnalisiRitardi ritardi) {
    if (listaVuota) return "Caricare Serie";
    if (!qualcheRuota) return "Selezionare almeno una Ruota";
    if (!voceScelta) return "Selezionare una Serie dal listato";
    const std::size_t n = elementi.size();
    if (n <= 1) return "Selezionare Serie che sia composta\nda almeno due elementi";
    if (n >= 11) return "Selezionare Serie che non sia composta\nda piu di dieci elementi";
    if (n == 2 && sortite == AnalisiSortite::Terni)
        return "Impossibile calcolare sortite terni\nLa serie è composta da soli due elementi";
    if (n == 2 && ritardi == AnalisiRitardi::Terni)
        return "Impossibile calcolare ritardo terni\nLa serie è composta da soli due elementi";
    return {};
}

namespace {

constexpr const char* Uguale = "   =";
constexpr const char* Ordinata = "   \xC2\xBB";  // "   »"

// The groups of positions of a series: masks of positions and their labels; for every
// mask of positions out on a wheel, the first group within it and every group within it.
struct Gruppi {
    int k = 0;
    std::vector<uint16_t> maschere;
    std::vector<std::string> etichette;
    std::array<int16_t, 1024> primo{};
    std::array<uint16_t, 1025> da{};     // groups within mask m: inclusi[da[m] .. da[m + 1])
    std::vector<uint16_t> inclusi;
};

Gruppi CostruisciGruppi(const std::vector<int>& el, int k) {
    Gruppi g;
    g.k = k;
    const int n = static_cast<int>(el.size());
    auto etichetta = [&](std::initializer_list<int> pos) {
        std::string t;
        for (int p : pos) t += (t.empty() ? "" : " - ") + std::to_string(el[p]);
        return t;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (k == 2) {
                g.maschere.push_back(static_cast<uint16_t>(1u << i | 1u << j));
                g.etichette.push_back(etichetta({i, j}));
                continue;
            }
            for (int l = j + 1; l < n; ++l) {
                g.maschere.push_back(static_cast<uint16_t>(1u << i | 1u << j | 1u << l));
                g.etichette.push_back(etichetta({i, j, l}));
            }
        }
    // Each number once: at most five positions come out on a wheel.
    for (unsigned m = 0; m < 1024; ++m) {
        g.primo[m] = -1;
        g.da[m] = static_cast<uint16_t>(g.inclusi.size());
        if (m >> n || std::popcount(m) < k || std::popcount(m) > NumeriPerRuota) continue;
        for (std::size_t x = 0; x < g.maschere.size(); ++x)
            if ((g.maschere[x] & m) == g.maschere[x]) {
                if (g.primo[m] < 0) g.primo[m] = static_cast<int16_t>(x);
                g.inclusi.push_back(static_cast<uint16_t>(x));
            }
    }
    g.da[1024] = static_cast<uint16_t>(g.inclusi.size());
    return g;
}

// Per draw and drawn wheel, the mask of the series positions out there.
struct Posizioni {
    std::array<int8_t, 91> pos;
    explicit Posizioni(const std::vector<int>& el) {
        pos.fill(-1);
        for (std::size_t j = 0; j < el.size(); ++j)
            if (el[j] >= 1 && el[j] <= 90) pos[el[j]] = static_cast<int8_t>(j);
    }
    unsigned bits(const EstrazioneSerie& e, int w) const {
        unsigned b = 0;
        e.uscite(w).perOgni([&](int x) { b |= 1u << pos[x]; });
        return b;
    }
};

// Writes v in decimal at p and moves p past it.
void Scrivi(char*& p, int64_t v) {
    char cifre[24];
    int n = 0;
    const bool meno = v < 0;
    uint64_t u = meno ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        cifre[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (meno) *p++ = '-';
    while (n) *p++ = cifre[--n];
}

// The marks of the analysis grids.
enum class StileCella : uint8_t {
    Normale,
    Grigio,        // grey fill (192), blue text
    GrigioChiaro,  // lighter grey fill (224), blue text
    Rosso,         // red text
};

CellaTabella Testo(std::string t, StileCella stile = StileCella::Normale) {
    CellaTabella c;
    c.testo = std::move(t);
    switch (stile) {
        case StileCella::Grigio: c.sfondo = ColoriCelle::Argento; c.colore = ColoriCelle::Blu; break;
        case StileCella::GrigioChiaro: c.sfondo = ColoriCelle::GrigioChiaro; c.colore = ColoriCelle::Blu; break;
        case StileCella::Rosso: c.colore = ColoriCelle::Rosso; break;
        case StileCella::Normale: break;
    }
    return c;
}

CellaTabella Numero(int64_t v, StileCella stile = StileCella::Normale) {
    char b[24];
    char* p = b;
    Scrivi(p, v);
    CellaTabella c = Testo(std::string(b, p), stile);
    c.valore = v;
    return c;
}

// Room for the vertical scroll bar beside the columns.
constexpr int MargineGriglia = 380;

// A grid with its widths, one heading row and one fixed column, every column centred.
GrigliaAnalisi NuovaGriglia(int colonne, int larghezza) {
    GrigliaAnalisi gr;
    gr.larghezza = colonne * larghezza + MargineGriglia;
    gr.tabella.colonne = colonne;
    gr.tabella.righeFisse = 1;
    gr.tabella.colonneFisse = 1;
    gr.tabella.larghezze.assign(std::size_t(colonne), larghezza);
    gr.tabella.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    return gr;
}

std::string NomeRuota(int w) { return NomiRuoteStandard()[w]; }

// What the pass gathers for the two analyses of a run.
struct Raccolta {
    // Hits of the groups (first group per wheel and draw): [group][wheel].
    std::vector<std::array<int64_t, NumeroRuote + 1>> uscite;
    // Winning outings per wheel: the series positions out.
    std::array<std::vector<uint16_t>, NumeroRuote + 1> vincenti;
    // Group delays: the wheel's drawn count at the group's last hit.
    std::array<int64_t, NumeroRuote + 1> estratte{};
    std::vector<std::array<int64_t, NumeroRuote + 1>> ultima;
    // Winning-outing delays: each outing's draw and the delay before it, the running delay and
    // the sum per wheel.
    struct Vincita {
        int32_t indice;
        int32_t ritardo;
    };
    std::array<std::vector<Vincita>, NumeroRuote + 1> ritardiVincenti;
    std::array<int64_t, NumeroRuote + 1> ritardo{}, somma{};
};

// "Sortite Ambi" / "Sortite Terni".
GrigliaAnalisi GrigliaSortiteGruppi(const RichiestaAnalisi& r, const Gruppi& g, const Raccolta& x) {
    const int R = static_cast<int>(g.maschere.size());
    GrigliaAnalisi gr = NuovaGriglia(13, 1000);
    gr.ordinabile = true;
    std::vector<CellaTabella> testa(13);
    for (int w = 1; w <= NumeroRuote; ++w) testa[w + 1] = Testo(NomeRuota(w) + Uguale);
    testa[12] = Testo(std::string("TUTTE") + Uguale);
    gr.tabella.aggiungiRiga(std::move(testa));
    for (int w = 1; w <= NumeroRuote; ++w)
        if (!r.ruote[w - 1]) gr.tabella.larghezze[w + 1] = 0;
    std::array<int64_t, 13> somme{};
    for (int i = 0; i < R; ++i) {
        std::vector<CellaTabella> riga(13);
        riga[0] = Numero(i + 1);
        riga[1] = Testo(g.etichette[i], StileCella::Grigio);
        int64_t tutte = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            riga[w + 1] = Numero(x.uscite[i][w]);
            somme[w + 1] += x.uscite[i][w];
            if (r.ruote[w - 1]) tutte += x.uscite[i][w];
        }
        riga[12] = Numero(tutte);
        somme[12] += tutte;
        gr.tabella.aggiungiRiga(std::move(riga));
    }
    std::vector<CellaTabella> totali(13);
    totali[0] = Testo("Somma");
    for (int c = 2; c <= 12; ++c) totali[c] = Numero(somme[c], StileCella::Grigio);
    gr.tabella.aggiungiRiga(std::move(totali));
    return gr;
}

// "Sortite Vincenti".
GrigliaAnalisi GrigliaSortiteVincenti(const RichiestaAnalisi& r, const Raccolta& x) {
    std::size_t H = 0;
    for (int w = 1; w <= NumeroRuote; ++w) H = std::max(H, x.vincenti[w].size());
    GrigliaAnalisi gr = NuovaGriglia(11, 1000);
    std::vector<CellaTabella> testa(11);
    for (int w = 1; w <= NumeroRuote; ++w) {
        testa[w] = Testo(NomeRuota(w));
        if (!r.ruote[w - 1]) gr.tabella.larghezze[w] = 0;
    }
    gr.tabella.celle.reserve(std::size_t(H + 1) * std::size_t(gr.tabella.colonne));
    gr.tabella.aggiungiRiga(std::move(testa));
    for (std::size_t i = 0; i < H; ++i) {
        std::vector<CellaTabella> riga(11);
        riga[0] = Numero(static_cast<int64_t>(i + 1));
        for (int w = 1; w <= NumeroRuote; ++w)
            if (i < x.vincenti[w].size()) {
                const unsigned bits = x.vincenti[w][i];
                char testo[64];
                char* q = testo;
                for (std::size_t j = 0; j < r.elementi.size(); ++j)
                    if (bits >> j & 1u) {
                        Scrivi(q, r.elementi[j]);
                        *q++ = '-';
                    }
                riga[w].testo.assign(testo, q);
            }
        gr.tabella.aggiungiRiga(std::move(riga));
    }
    return gr;
}

// "Ritardo Ambi" / "Ritardo Terni".
GrigliaAnalisi GrigliaRitardiGruppi(const RichiestaAnalisi& r, const Gruppi& g, const Raccolta& x) {
    const int G = static_cast<int>(g.maschere.size());
    GrigliaAnalisi gr = NuovaGriglia(14, 1000);
    gr.ordinabile = true;
    std::vector<CellaTabella> testa(14);
    for (int w = 1; w <= NumeroRuote; ++w) {
        testa[w + 1] = Testo(NomeRuota(w) + Uguale);
        if (!r.ruote[w - 1]) gr.tabella.larghezze[w + 1] = 0;
    }
    testa[12] = Testo(std::string("Minimo") + Uguale);
    testa[13] = Testo(std::string("Somma") + Uguale);
    gr.tabella.aggiungiRiga(std::move(testa));

    constexpr int64_t Nessuno = std::numeric_limits<int64_t>::max();
    std::array<int64_t, 14> minimo;
    minimo.fill(Nessuno);
    std::array<int64_t, 14> somme{};
    for (int i = 0; i < G; ++i) {
        std::vector<CellaTabella> riga(14);
        riga[0] = Numero(i + 1);
        riga[1] = Testo(g.etichette[i], StileCella::Grigio);
        int64_t min = Nessuno, somma = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const int64_t d = x.estratte[w] - x.ultima[i][w];
            riga[w + 1] = Numero(d);
            minimo[w + 1] = std::min(minimo[w + 1], d);
            somme[w + 1] += d;
            if (r.ruote[w - 1]) {
                min = std::min(min, d);
                somma += d;
            }
        }
        riga[12] = min == Nessuno ? Testo("", StileCella::GrigioChiaro) : Numero(min, StileCella::GrigioChiaro);
        riga[13] = Numero(somma, StileCella::Grigio);
        somme[13] += somma;
        gr.tabella.aggiungiRiga(std::move(riga));
    }
    std::vector<CellaTabella> rigaMinimo(14), rigaSomma(14);
    rigaMinimo[0] = Testo("Minimo");
    rigaSomma[0] = Testo("Somma");
    int64_t minimoMostrate = Nessuno;
    for (int w = 1; w <= NumeroRuote; ++w) {
        rigaMinimo[w + 1] = Numero(minimo[w + 1], StileCella::GrigioChiaro);
        rigaSomma[w + 1] = Numero(somme[w + 1], StileCella::Grigio);
        if (r.ruote[w - 1]) minimoMostrate = std::min(minimoMostrate, minimo[w + 1]);
    }
    rigaMinimo[12] = minimoMostrate == Nessuno ? Testo("", StileCella::GrigioChiaro)
                                                : Numero(minimoMostrate, StileCella::GrigioChiaro);
    rigaMinimo[13] = Testo("", StileCella::Grigio);
    rigaSomma[12] = Testo("", StileCella::GrigioChiaro);
    rigaSomma[13] = Numero(somme[13], StileCella::Grigio);
    gr.tabella.aggiungiRiga(std::move(rigaMinimo));
    gr.tabella.aggiungiRiga(std::move(rigaSomma));
    return gr;
}

// "Ritardo Sortite Vincenti".
GrigliaAnalisi GrigliaRitardiVincenti(const Istantanea& s, const RichiestaAnalisi& r, const Raccolta& x) {
    std::size_t H = 0;
    for (int w = 1; w <= NumeroRuote; ++w) H = std::max(H, x.ritardiVincenti[w].size());
    GrigliaAnalisi gr = NuovaGriglia(11, 1300);
    gr.tabella.larghezze[0] = 600;
    gr.larghezza = 10 * 1300 + 600 + MargineGriglia;
    std::vector<CellaTabella> testa(11);
    for (int w = 1; w <= NumeroRuote; ++w) {
        testa[w] = Testo(NomeRuota(w));
        if (!r.ruote[w - 1]) gr.tabella.larghezze[w] = 0;
    }
    gr.tabella.celle.reserve(std::size_t(H + 3) * std::size_t(gr.tabella.colonne));
    gr.tabella.aggiungiRiga(std::move(testa));
    for (std::size_t i = 0; i <= H; ++i) {
        std::vector<CellaTabella> riga(11);
        riga[0] = Numero(static_cast<int64_t>(i + 1));
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (i < x.ritardiVincenti[w].size()) {
                const Raccolta::Vincita v = x.ritardiVincenti[w][i];
                const Data d = s.data(v.indice);
                char testo[64];
                char* q = testo;
                Scrivi(q, v.ritardo);
                *q++ = '>';
                *q++ = ' ';
                Scrivi(q, d.Giorno);
                *q++ = '-';
                Scrivi(q, d.Mese);
                *q++ = '-';
                Scrivi(q, d.Anno);
                riga[w].testo.assign(testo, q);
            }
            else if (i == x.ritardiVincenti[w].size())
                riga[w] = Testo("Attuale: <" + std::to_string(x.ritardo[w]) + ">", StileCella::Rosso);
        }
        gr.tabella.aggiungiRiga(std::move(riga));
    }
    std::vector<CellaTabella> totali(11);
    totali[0] = Testo("Som");
    for (int w = 1; w <= NumeroRuote; ++w) totali[w] = Numero(x.somma[w] + x.ritardo[w], StileCella::Grigio);
    gr.tabella.aggiungiRiga(std::move(totali));
    return gr;
}

const char* TitoloSortite(AnalisiSortite a) {
    switch (a) {
        case AnalisiSortite::Vincenti: return "Sortite Vincenti";
        case AnalisiSortite::Ambi: return "Sortite Ambi";
        case AnalisiSortite::Terni: return "Sortite Terni";
    }
    return "";
}
const char* TitoloRitardi(AnalisiRitardi a) {
    switch (a) {
        case AnalisiRitardi::Vincenti: return "Ritardo Sortite Vincenti";
        case AnalisiRitardi::Ambi: return "Ritardo Ambi";
        case AnalisiRitardi::Terni: return "Ritardo Terni";
    }
    return "";
}

}  // namespace

RisultatoAnalisi AnalizzaSerie(const Istantanea& s, Intervallo span, const RichiestaAnalisi& r, Avanzamento& av) {
    const bool ruota = std::any_of(r.ruote.begin(), r.ruote.end(), [](bool b) { return b; });
    if (!ControllaAnalisi(false, ruota, true, r.elementi, r.sortite, r.ritardi).empty())
        throw std::invalid_argument("richiesta di analisi non valida");
    for (std::size_t i = 0; i < r.elementi.size(); ++i)
        if (r.elementi[i] < 0 || r.elementi[i] > 90 ||
            std::find(r.elementi.begin(), r.elementi.begin() + static_cast<long>(i), r.elementi[i]) !=
                r.elementi.begin() + static_cast<long>(i))
            throw std::invalid_argument("serie non valida");
    const Intervallo dentro{std::max(span.inizio, s.primo), std::min(span.fine, s.ultimo)};
    av.ImpostaMassimo(std::max(dentro.quante(), 1));
    av.ImpostaPosizione(0);

    const Posizioni p(r.elementi);
    const Maschera90 serie = MascheraSerie(r.elementi);
    const int kSortite = r.sortite == AnalisiSortite::Ambi ? 2 : r.sortite == AnalisiSortite::Terni ? 3 : 0;
    const int kRitardi = r.ritardi == AnalisiRitardi::Ambi ? 2 : r.ritardi == AnalisiRitardi::Terni ? 3 : 0;
    const Gruppi gs = kSortite ? CostruisciGruppi(r.elementi, kSortite) : Gruppi{};
    const Gruppi gr = kRitardi == kSortite ? Gruppi{} : kRitardi ? CostruisciGruppi(r.elementi, kRitardi) : Gruppi{};
    const Gruppi& gRitardi = kRitardi == kSortite ? gs : gr;

    Raccolta x;
    // About one drawn wheel in eight holds two of ten numbers.
    const std::size_t attese = static_cast<std::size_t>(dentro.quante()) / 8 + 16;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!kSortite) x.vincenti[w].reserve(attese);
        if (!kRitardi) x.ritardiVincenti[w].reserve(attese);
    }
    x.uscite.assign(gs.maschere.size(), {});
    x.ultima.assign(gRitardi.maschere.size(), {});
    // Both analyses on one pass over the span: per drawn wheel, the positions out.
    PassaSerie(s, dentro, serie, Verso::Avanti, 1, NumeroRuote, &av, [&](const EstrazioneSerie& e) {
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!e.estratta(w)) continue;
            const int k = e.k[w];
            const unsigned bits = k >= 2 ? p.bits(e, w) : 0u;
            // Hits.
            if (kSortite) {
                if (k >= kSortite)
                    if (const int g = gs.primo[bits]; g >= 0) ++x.uscite[g][w];
            } else if (k >= 2) {
                x.vincenti[w].push_back(static_cast<uint16_t>(bits));
            }
            // Delays.
            if (kRitardi) {
                const int64_t n = ++x.estratte[w];
                if (k >= kRitardi)
                    for (int i = gRitardi.da[bits]; i < gRitardi.da[bits + 1]; ++i) x.ultima[gRitardi.inclusi[i]][w] = n;
            } else if (k >= 2) {
                x.ritardiVincenti[w].push_back({e.indice, static_cast<int32_t>(x.ritardo[w])});
                x.somma[w] += x.ritardo[w];
                x.ritardo[w] = 0;
            } else {
                ++x.ritardo[w];
            }
        }
        return true;
    });

    RisultatoAnalisi esito;
    esito.titoloSortite = TitoloSortite(r.sortite);
    esito.titoloRitardi = TitoloRitardi(r.ritardi);
    esito.estrazioni = dentro.quante();
    esito.sortite = kSortite ? GrigliaSortiteGruppi(r, gs, x) : GrigliaSortiteVincenti(r, x);
    esito.ritardi = kRitardi ? GrigliaRitardiGruppi(r, gRitardi, x) : GrigliaRitardiVincenti(s, r, x);
    return esito;
}

bool OrdinaGrigliaAnalisi(GrigliaAnalisi& g, int colonna) {
    TabellaCelle& t = g.tabella;
    const int colonne = t.colonne;
    if (!g.ordinabile || colonna < 2 || colonna >= colonne || t.righe < 2) return false;
    std::vector<int> ordine(std::size_t(t.righe - 1));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&t, colonna](int a, int b) {
        return t.at(a + 1, colonna).valore.value_or(0) > t.at(b + 1, colonna).valore.value_or(0);
    });
    t.permutaRighe(1, ordine);
    for (int c = 2; c < colonne; ++c) {
        std::string& testo = t.testo(0, c);
        const std::size_t marca = testo.rfind("   ");
        if (marca != std::string::npos) testo.resize(marca);
        testo += c == colonna ? Ordinata : Uguale;
    }
    return true;
}

}  // namespace qn
