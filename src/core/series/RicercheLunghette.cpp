#include "series/RicercheLunghette.h"

#include <algorithm>
#include <array>
#include <queue>
#include <stdexcept>

#include "series/TabellaCoppie.h"
#include "series/TabellaTerne.h"

namespace qn {

namespace {

// The newest draw of each pair on the searched wheels, 0 for never, flat by number.
struct CoppieFlat {
    std::array<std::array<int32_t, 91>, 91> u{};
};

CoppieFlat TabellaCoppieNumeri(const Istantanea& s, int primaRuota, int ultimaRuota) {
    std::vector<int> tutti(90);
    for (int n = 1; n <= 90; ++n) tutti[n - 1] = n;
    const TabellaCoppie t = CalcolaTabellaCoppie(s, {1, s.ultimo}, tutti, primaRuota, ultimaRuota, nullptr);
    CoppieFlat c;
    for (int a = 1; a <= 90; ++a)
        for (int b = 1; b <= 90; ++b) c.u[a][b] = a == b ? 0 : t.Ultima(a - 1, b - 1);
    return c;
}

// The N best rows met so far: a min-heap on (delay, order met), so that of two equal
// delays the one met later goes first.
class MiglioriN {
public:
    explicit MiglioriN(int n) : n_(static_cast<std::size_t>(n)) {}
    bool pieno() const { return heap_.size() >= n_; }
    // The delay a new row must pass to enter once the heap is full.
    int32_t soglia() const { return heap_.empty() ? -1 : heap_.front().ritardo; }
    // True when a row of this delay would enter.
    bool entra(int32_t ritardo) const { return !pieno() || ritardo > soglia(); }
    template <class FNumeri>
    void offri(int32_t ritardo, FNumeri&& numeri) {
        if (!entra(ritardo)) return;
        if (pieno()) {
            std::pop_heap(heap_.begin(), heap_.end(), peggiore);
            heap_.pop_back();
        }
        heap_.push_back({numeri(), ritardo, ordine_++});
        std::push_heap(heap_.begin(), heap_.end(), peggiore);
    }
    std::vector<RigaRicerca> righe() const {
        auto v = heap_;
        std::sort(v.begin(), v.end(), [](const Voce& a, const Voce& b) {
            return a.ritardo != b.ritardo ? a.ritardo > b.ritardo : a.ordine < b.ordine;
        });
        std::vector<RigaRicerca> r;
        r.reserve(v.size());
        for (auto& x : v) r.push_back({std::move(x.numeri), x.ritardo});
        return r;
    }

private:
    struct Voce {
        std::vector<int> numeri;
        int32_t ritardo;
        int64_t ordine;
    };
    // Heap order: the top is the row to drop first (smallest delay, latest met).
    static bool peggiore(const Voce& a, const Voce& b) {
        return a.ritardo != b.ritardo ? a.ritardo > b.ritardo : a.ordine < b.ordine;
    }
    std::size_t n_;
    std::vector<Voce> heap_;
    int64_t ordine_ = 0;
};

void ControllaRuote(int primaRuota, int ultimaRuota) {
    if (primaRuota < 1 || ultimaRuota > NumeroRuote || primaRuota > ultimaRuota)
        throw std::invalid_argument("ruote non valide");
}

// The head-number search over the tables: the newest hit of a list grows as numbers are
// added, so an added number costs the look-ups of its new pairs (or triples) only. While
// it runs it keeps one row beyond the N asked for: the place the next list takes over.
class RicercaCapogioco {
public:
    RicercaCapogioco(const Istantanea& s, const RichiestaCapogioco& r, Avanzamento& av)
        : r_(r), av_(av), migliori_(r.quanti + 1), ne_(s.ultimo), h_(static_cast<int>(r.capi.size())),
          m_(r.dimensione - h_) {
        if (r.sorte == 2) coppie_ = TabellaCoppieNumeri(s, r.primaRuota, r.ultimaRuota);
        else terne_ = CalcolaTabellaTerne(s, {1, s.ultimo}, r.primaRuota, r.ultimaRuota, nullptr);
        for (int x : r.capi) capo_[x] = true;
        for (int i = 0; i < h_; ++i) numeri_[i] = r.capi[i];
    }

    void cerca() {
        av_.ImpostaMassimo(90);
        int32_t ultima = 0;
        for (int i = 0; i < h_; ++i) ultima = std::max(ultima, nuovaUscita(i, numeri_[i]));
        livello(1, 1, ultima);
    }
    const MiglioriN& migliori() const { return migliori_; }

private:
    // The newest hit added by number x placed after the first `quanti` numbers.
    int32_t nuovaUscita(int quanti, int x) const {
        int32_t u = 0;
        if (r_.sorte == 2) {
            const auto& riga = coppie_.u[x];
            for (int i = 0; i < quanti; ++i) u = std::max(u, riga[numeri_[i]]);
        } else {
            for (int i = 0; i < quanti; ++i)
                for (int j = i + 1; j < quanti; ++j) u = std::max(u, terne_.Ultima(numeri_[i], numeri_[j], x));
        }
        return u;
    }

    void livello(int k, int da, int32_t ultimaPrima) {
        const int posto = h_ + k - 1;
        for (int a = da; a <= 90; ++a) {
            if (k == 1) av_.Passo(a, 1);
            else if ((++prove_ & 4095) == 0 && av_.Fermato()) throw LavoroFermato();
            if (capo_[a]) continue;
            const int32_t ultima = std::max(ultimaPrima, nuovaUscita(posto, a));
            const int32_t ritardo = ne_ - ultima;
            // Delay 0 never enters; a list never out always goes on; otherwise a list
            // that cannot beat the N-th row is dropped with every extension of it.
            if (ultima != 0 && (ritardo < 1 || !migliori_.entra(ritardo))) continue;
            numeri_[posto] = a;
            if (k == m_) migliori_.offri(ritardo, [&] { return std::vector<int>(numeri_.begin(), numeri_.begin() + posto + 1); });
            else livello(k + 1, a + 1, ultima);
        }
    }

    const RichiestaCapogioco& r_;
    Avanzamento& av_;
    MiglioriN migliori_;
    int32_t ne_;
    int h_, m_;
    CoppieFlat coppie_;
    TabellaTerne terne_;
    std::array<bool, 91> capo_{};
    std::array<int, MassimoCapigioco + MassimoAggiunti> numeri_{};
    int64_t prove_ = 0;
};

}  // namespace

std::string ControllaCapogioco(const RichiestaCapogioco& r) {
    const int h = static_cast<int>(r.capi.size());
    if (h >= 2 && r.dimensione <= h) return "Attenzione: elaborare per una serie maggiore";
    if (r.sorte == 3 && r.dimensione < 3) return "Per la sorte di terno elaborare almeno una terzina";
    return {};
}

EsitoCapogioco CercaCapogioco(const Istantanea& s, const RichiestaCapogioco& r, Avanzamento& av) {
    const int h = static_cast<int>(r.capi.size());
    if (h < 1 || h > MassimoCapigioco) throw std::invalid_argument("numero di capigioco non valido");
    std::array<bool, 91> visto{};
    for (int x : r.capi) {
        if (x < 1 || x > 90 || visto[x]) throw std::invalid_argument("capogioco non valido");
        visto[x] = true;
    }
    if (!ControllaCapogioco(r).empty() || r.dimensione <= h || r.dimensione - h > MassimoAggiunti)
        throw std::invalid_argument("dimensione non valida");
    if (r.sorte != 2 && r.sorte != 3) throw std::invalid_argument("sorte non valida");
    if (r.quanti < 1) throw std::invalid_argument("numero di righe non valido");
    ControllaRuote(r.primaRuota, r.ultimaRuota);

    EsitoCapogioco esito;
    if (s.ultimo < 1 || s.quante() == 0) {
        av.ImpostaMassimo(1);
        return esito;
    }
    RicercaCapogioco c(s, r, av);
    try {
        c.cerca();
    } catch (const LavoroFermato&) {
        esito.interrotta = true;
    }
    esito.righe = c.migliori().righe();
    // A completed search drops the spare row; a stopped one shows every row it held.
    if (!esito.interrotta && esito.righe.size() > std::size_t(r.quanti)) esito.righe.resize(std::size_t(r.quanti));
    return esito;
}

std::string TestoSerieCapogioco(const std::vector<int>& numeri) {
    std::string t;
    for (int x : numeri) t += std::to_string(x) + " ";
    return t;
}

std::string ControllaLunghette(int sorte) {
    if (sorte != 0) return "Ricerca disponibile solo per la sorte di ambo";
    return {};
}

std::vector<RigaRicerca> CercaLunghette(const Istantanea& s, int k, int quanti, int primaRuota, int ultimaRuota,
                                        Avanzamento& av) {
    if (k != 3 && k != 4) throw std::invalid_argument("lunghezza non valida");
    if (quanti < 1) throw std::invalid_argument("numero di righe non valido");
    ControllaRuote(primaRuota, ultimaRuota);
    av.ImpostaMassimo(90);
    if (s.ultimo < 1 || s.quante() == 0) return {};
    const CoppieFlat c = TabellaCoppieNumeri(s, primaRuota, ultimaRuota);
    const int32_t ne = s.ultimo;
    MiglioriN migliori(quanti);
    // Branch and bound: a list's newest hit is the largest of its pairs', so a partial
    // list whose delay cannot beat the N-th row ends the branch.
    auto vivo = [&](int32_t ultima) { return migliori.entra(ne - ultima); };
    for (int a = 1; a <= 90; ++a) {
        av.Passo(a, 1);
        const auto& ua = c.u[a];
        for (int b = a + 1; b <= 90; ++b) {
            const int32_t u2 = ua[b];
            if (!vivo(u2)) continue;
            const auto& ub = c.u[b];
            for (int x = b + 1; x <= 90; ++x) {
                const int32_t u3 = std::max({u2, ua[x], ub[x]});
                if (!vivo(u3)) continue;
                if (k == 3) {
                    migliori.offri(ne - u3, [&] { return std::vector<int>{a, b, x}; });
                    continue;
                }
                const auto& ux = c.u[x];
                for (int y = x + 1; y <= 90; ++y) {
                    const int32_t u4 = std::max({u3, ua[y], ub[y], ux[y]});
                    if (vivo(u4)) migliori.offri(ne - u4, [&] { return std::vector<int>{a, b, x, y}; });
                }
            }
        }
    }
    return migliori.righe();
}

std::string TestoLunghetta(const std::vector<int>& numeri) {
    std::string t;
    for (std::size_t i = 0; i < numeri.size(); ++i) t += (i ? " " : "") + std::to_string(numeri[i]);
    return t;
}

TabellaCelle CelleRicercaLunghette(const std::vector<RigaRicerca>& risultati, bool capogioco, bool classifica, int righe) {
    TabellaCelle t(std::max(righe, 0), 3);
    for (int r = 0; r < t.righe; ++r) {
        if (classifica) t.testo(r, 0) = std::to_string(r + 1);
        if (std::size_t(r) >= risultati.size()) continue;
        const RigaRicerca& x = risultati[std::size_t(r)];
        t.testo(r, 1) = std::to_string(x.ritardo);
        if (capogioco) t.at(r, 1).colore = ColoriCelle::Blu;
        t.testo(r, 2) = capogioco ? TestoSerieCapogioco(x.numeri) : TestoLunghetta(x.numeri);
    }
    return t;
}

}  // namespace qn
