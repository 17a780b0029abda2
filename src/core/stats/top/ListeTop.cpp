#include "stats/top/ListeTop.h"

#include <algorithm>
#include <stdexcept>

#include "common/File.h"
#include "common/Testo.h"
#include "stats/top/ScansioneAmbi.h"

namespace qn {

namespace {

// The ten best of candidates offered in tie order (an earlier candidate wins a tie): the
// largest values, equal values in their order of offer.
class Primi {
public:
    explicit Primi(int quanti = VociTop) : quanti_(static_cast<std::size_t>(quanti)) { v_.reserve(quanti_ + 1); }
    void offri(const VoceTop& c) {
        if (v_.size() == quanti_ && c.valore <= v_.back().valore) return;
        auto dove = std::upper_bound(v_.begin(), v_.end(), c.valore,
                                     [](int32_t valore, const VoceTop& x) { return valore > x.valore; });
        v_.insert(dove, c);
        if (v_.size() > quanti_) v_.pop_back();
    }
    std::vector<VoceTop> prendi() { return std::move(v_); }

private:
    std::size_t quanti_;
    std::vector<VoceTop> v_;
};

// Larger value first.
bool Prima(const VoceTop& a, const VoceTop& b) { return a.valore > b.valore; }

std::vector<VoceTop> Migliori(const std::vector<VoceTop>& candidati) {
    Primi p;
    for (const VoceTop& c : candidati) p.offri(c);
    return p.prendi();
}

// Numbers 1..90 with their values, in number order.
std::vector<VoceTop> Numeri(const std::array<int32_t, 91>& valori) {
    std::vector<VoceTop> v;
    v.reserve(90);
    for (int n = 1; n <= 90; ++n) v.push_back({valori[n], n, 0, 0, false});
    return v;
}

// The Top Ten of the hundred wheel entries, in wheel then rank order on ties.
std::vector<VoceTop> TopTenRuote(const ElenchiTop& l) {
    std::vector<VoceTop> tutte;
    for (int w = 1; w <= NumeroRuote; ++w)
        for (VoceTop v : l.gruppi[w]) {
            v.ruota = w;
            tutte.push_back(v);
        }
    return Migliori(tutte);
}

void ControllaRuotaTop(int ruota) {
    if (ruota < 1 || ruota > RuotaTutte) throw std::invalid_argument("Ruota non valida: " + std::to_string(ruota));
}

}  // namespace

std::string TestoVoce(const VoceTop& v, std::string_view separatore) {
    if (v.vuota) return {};
    std::string t = std::to_string(v.primo);
    if (v.secondo != 0) {
        t += separatore;
        t += std::to_string(v.secondo);
    }
    return t;
}

ElenchiTop TopEstratti(const Istantanea& s, int32_t inizio, int32_t fine) {
    ElenchiTop l;
    fine = std::min(fine, s.ultimo);
    const TabellaRitardiAttuali r = CalcolaRitardiAttuali(s, fine, inizio);
    std::array<int32_t, 91> tutte{};
    tutte.fill(INT32_MAX);
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::array<int32_t, 91> v{};
        for (int n = 1; n <= 90; ++n) {
            v[n] = r(n, w);
            tutte[n] = std::min(tutte[n], v[n]);
        }
        l.gruppi[w] = Migliori(Numeri(v));
    }
    tutte[0] = 0;
    l.gruppi[GruppoTutte] = Migliori(Numeri(tutte));
    return l;
}

ElenchiTop TopEstrattiSortiti(const Istantanea& s, int32_t inizio, int32_t fine) {
    ElenchiTop l;
    std::array<std::array<int32_t, 91>, GruppoTutte + 1> sortite{};
    for (int32_t x = std::max(inizio, s.primo); x <= std::min(fine, s.ultimo); ++x) {
        const RecordEstrazione& r = s.estrazione(x);
        for (int w = 1; w <= NumeroRuote; ++w) {
            const auto& numeri = r.Numeri[w - 1];
            if (numeri[0] == 0) continue;
            for (int16_t n : numeri)
                if (n >= 1 && n <= 90) ++sortite[w][n];
        }
    }
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int n = 1; n <= 90; ++n) sortite[GruppoTutte][n] += sortite[w][n];
    for (int k = 1; k <= GruppoTutte; ++k) l.gruppi[k] = Migliori(Numeri(sortite[k]));
    return l;
}

std::vector<GruppoRitardo> AmbiDelFileTop(std::string_view testo) {
    std::vector<GruppoRitardo> esito;
    for (const std::string& riga : DividiRighe(testo)) {
        // A line whose first number is 0 ends the list.
        if (!riga.empty() && riga[0] >= '0' && riga[0] <= '9' && ValoreNumerico(std::string_view(riga).substr(0, 2)) == 0)
            break;
        if (auto g = LeggiRigaTop(riga, 2)) esito.push_back(*g);
    }
    return esito;
}

ElenchiTop TopAmbi(const Istantanea& s, const std::optional<std::string>& fileAmbi) {
    ElenchiTop l;
    ParametriScansioneAmbi p;
    p.inizio = s.primo;
    p.fine = s.ultimo;
    p.perRuota = true;
    p.soloEstratte = true;
    p.conTabelle = false;
    p.ultimiIncontri = VociTop;
    const ScansioneAmbi scansione = ScandisciAmbi(s, p);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto& gruppo = l.gruppi[w];
        gruppo.assign(VociTop, VoceTop{0, 0, 0, 0, true});
        // Rank 1 is the 4,005th pair met, rank 10 the 3,996th; a rank no pair reaches stays empty.
        for (const IncontroAmbo& a : scansione.incontri[static_cast<std::size_t>(w)]) {
            const int rango = CoppieDiNumeri + 1 - a.ordine;
            if (rango >= 1 && rango <= VociTop)
                gruppo[static_cast<std::size_t>(rango - 1)] = {a.ritardo, a.secondo, a.primo, 0, false};
        }
    }
    l.topTen = TopTenRuote(l);

    std::vector<VoceTop> tutte;
    if (fileAmbi)
        for (const GruppoRitardo& g : AmbiDelFileTop(*fileAmbi))
            tutte.push_back({g.ritardo, g.numeri[0], g.numeri[1], 0, false});
    l.fileTutte = !tutte.empty();
    std::stable_sort(tutte.begin(), tutte.end(), [](const VoceTop& a, const VoceTop& b) {
        if (a.primo != b.primo) return a.primo < b.primo;
        return a.secondo < b.secondo;
    });
    l.gruppi[GruppoTutte] = Migliori(tutte);
    return l;
}

ElenchiTop TopAmbiSortiti(const Istantanea& s) {
    ElenchiTop l;
    // The drawn numbers of each wheel, read once into a compact list; then each wheel is
    // counted on its own, pair a < b in a compact table small enough for the processor's
    // cache. "Tutte" sums the wheels' counts.
    std::vector<std::vector<std::array<uint8_t, NumeriPerRuota>>> estratti(NumeroRuote + 1);
    for (auto& e : estratti) e.reserve(static_cast<std::size_t>(s.quante()));
    for (int32_t x = s.primo; x <= s.ultimo; ++x) {
        const RecordEstrazione& r = s.estrazione(x);
        for (int w = 1; w <= NumeroRuote; ++w) {
            const auto& numeri = r.Numeri[w - 1];
            if (numeri[0] == 0 || std::any_of(numeri.begin(), numeri.end(), [](int16_t n) { return n < 1 || n > 90; }))
                continue;
            std::array<uint8_t, NumeriPerRuota> v{};
            for (int i = 0; i < NumeriPerRuota; ++i) v[static_cast<std::size_t>(i)] = static_cast<uint8_t>(numeri[i]);
            estratti[static_cast<std::size_t>(w)].push_back(v);
        }
    }
    // conteggi[w][91 a + b], a < b; [11] the sum over the wheels.
    std::vector<std::vector<int32_t>> conteggi(GruppoTutte + 1, std::vector<int32_t>(91 * 91, 0));
    for (int w = 1; w <= NumeroRuote; ++w) {
        int32_t* tab = conteggi[static_cast<std::size_t>(w)].data();
        for (const auto& numeri : estratti[static_cast<std::size_t>(w)])
            for (int i = 0; i < NumeriPerRuota - 1; ++i)
                for (int j = i + 1; j < NumeriPerRuota; ++j) {
                    const int a = numeri[static_cast<std::size_t>(i)], b = numeri[static_cast<std::size_t>(j)];
                    // The smaller and the larger without a branch (drawn order is random).
                    const int d = (a - b) & ((a - b) >> 31);
                    if (a != b) ++tab[91 * (b + d) + (a - d)];
                }
    }
    for (int w = 1; w <= NumeroRuote; ++w)
        for (std::size_t k = 0; k < 91 * 91; ++k) conteggi[GruppoTutte][k] += conteggi[static_cast<std::size_t>(w)][k];
    for (int g = 1; g <= GruppoTutte; ++g) {
        Primi primi;
        const auto& tab = conteggi[static_cast<std::size_t>(g)];
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) primi.offri({tab[static_cast<std::size_t>(91 * a + b)], a, b, 0, false});
        l.gruppi[g] = primi.prendi();
    }
    l.topTen = TopTenRuote(l);
    return l;
}

Evidenza EvidenzaRitardoEstratto(int32_t ritardo) {
    if (ritardo >= 100) return Evidenza::Ciano;
    if (ritardo >= 80) return Evidenza::Rossa;
    return Evidenza::Nessuna;
}

int NumeroPiuRitardato(const TabellaRitardiAttuali& r, int ruota) {
    int migliore = 0;
    for (int n = 1; n <= 90; ++n)
        if (migliore == 0 || r(n, ruota) > r(migliore, ruota)) migliore = n;
    return migliore;
}

bool VoceConNumero(const VoceTop& v, int numero) {
    return !v.vuota && numero != 0 && (v.primo == numero || v.secondo == numero);
}

TabellaTopTen CalcolaTabellaTopTen(const TabellaRitardiAttuali& r) {
    TabellaTopTen t;
    std::array<int32_t, 91> tutte{};
    tutte.fill(INT32_MAX);
    std::vector<VoceTop> celle;
    celle.reserve(900);
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::array<int32_t, 91> v{};
        for (int n = 1; n <= 90; ++n) {
            v[n] = r(n, w);
            tutte[n] = std::min(tutte[n], v[n]);
            celle.push_back({v[n], n, 0, w, false});
        }
        t.gruppi[w] = Migliori(Numeri(v));
    }
    tutte[0] = 0;
    t.gruppi[GruppoTutte] = Migliori(Numeri(tutte));
    t.gruppi[GruppoTopTen] = Migliori(celle);
    return t;
}

std::vector<VoceTop> AmbiDelCapogioco(const Istantanea& s, int32_t inizio, int32_t fine, int capo, int ruota) {
    if (capo < 1 || capo > 90) throw std::invalid_argument("Numero non valido: " + std::to_string(capo));
    ControllaRuotaTop(ruota);
    ParametriScansioneAmbi p;
    p.inizio = inizio;
    p.fine = fine;
    p.ruote = RuoteDi(ruota);
    const ScansioneAmbi scansione = ScandisciAmbi(s, p);
    std::vector<VoceTop> v;
    v.reserve(89);
    for (int j = 1; j <= 90; ++j)
        if (j != capo) v.push_back({scansione(0, capo, j), capo, j, 0, false});
    std::stable_sort(v.begin(), v.end(), Prima);
    return v;
}

std::optional<SceltaTopTen> SceltaDaClic(int riga, int colonna) {
    if (colonna < 1 || colonna > VociTop || riga < 0 || riga > 24) return std::nullopt;
    if (riga <= 19) return SceltaTopTen{riga / 2 + 1, colonna};
    if (riga <= 21) return SceltaTopTen{GruppoTutte, colonna};
    return SceltaTopTen{GruppoTopTen, colonna};
}

std::optional<Capogioco> CapogiocoScelto(const TabellaTopTen& t, SceltaTopTen scelta) {
    if (scelta.gruppo < 1 || scelta.gruppo > GruppoTopTen || scelta.rango < 1) return std::nullopt;
    const auto& g = t.gruppi[static_cast<std::size_t>(scelta.gruppo)];
    if (static_cast<std::size_t>(scelta.rango) > g.size()) return std::nullopt;
    const VoceTop& v = g[static_cast<std::size_t>(scelta.rango - 1)];
    if (scelta.gruppo == GruppoTopTen) return Capogioco{v.primo, v.ruota};
    return Capogioco{v.primo, scelta.gruppo};
}

ProspettoCentenari CalcolaProspettoCentenari(const Istantanea& s) {
    ProspettoCentenari p;
    ParametriScansioneAmbi q;
    q.inizio = s.primo;
    q.fine = s.ultimo;
    const ScansioneAmbi scansione = ScandisciAmbi(s, q);
    std::size_t piuLungo = 0;
    p.minimo = 90;
    for (int e = 1; e <= 90; ++e) {
        auto& elenco = p.elenchi[static_cast<std::size_t>(e)];
        for (int j = 1; j <= 90; ++j)
            if (j != e && scansione(0, e, j) >= SogliaCentenari) elenco.push_back({scansione(0, e, j), e, j, 0, false});
        std::stable_sort(elenco.begin(), elenco.end(), Prima);
        piuLungo = std::max(piuLungo, elenco.size());
        p.coppie += static_cast<int>(elenco.size());
        p.massimo = std::max(p.massimo, static_cast<int>(elenco.size()));
        p.minimo = std::min(p.minimo, static_cast<int>(elenco.size()));
    }
    p.coppie /= 2;
    p.righe = std::max(20, static_cast<int>(piuLungo) + 3);
    return p;
}

std::string TitoloGraficoCentenari(const ProspettoCentenari& p) {
    return ".Ritardo Max: " + std::to_string(p.massimo) + " Min.: " + std::to_string(p.minimo);
}

}  // namespace qn
