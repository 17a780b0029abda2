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
        // A line whose first two characters read as the number 0 ends the list: "00", "0-",
        // an empty line or one that does not start with a number.
        std::string_view testa = std::string_view(riga).substr(0, 2);
        while (!testa.empty() && testa.front() == ' ') testa.remove_prefix(1);
        if (!testa.empty() && (testa.front() == '-' || testa.front() == '+')) testa.remove_prefix(1);
        if (ValoreNumerico(testa) == 0) break;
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

// ---- The grids of the top lists

namespace {

using namespace ColoriCelle;

void Numero(CellaTabella& x, int64_t v) {
    x.testo = std::to_string(v);
    x.valore = v;
}

const std::string& NomeGruppo(int k) { return NomiRuoteEstesi()[std::size_t(k)]; }

}  // namespace

TabellaCelle TabellaListeTop(const ElenchiTop& e, ElencoTop tipo, const TestiListeTop& testi,
                             const TabellaRitardiAttuali* attuali) {
    constexpr int righe = 3 + VociTop;
    constexpr int colonne = 2 * GruppoTutte;
    const bool ambi = tipo == ElencoTop::AmbiRitardo || tipo == ElencoTop::AmbiSortite;
    TabellaCelle t(righe, colonne);
    t.righeFisse = 3;
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne.assign(colonne, true);
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.altezze.assign(righe, 300);
    t.altezze[0] = t.altezze[1] = 500;
    for (int c = 0; c < colonne; ++c) {
        const bool valore = c % 2 == 0;
        t.larghezze.push_back(ambi ? (valore ? 550 : 600) : (valore ? 500 : 720));
        t(0, c) = testi.titolo;
        t.at(0, c).grassetto = true;
        t.at(0, c).punti = 12;
        t(1, c) = NomeGruppo(c / 2 + 1);
        t(2, c) = valore ? testi.valore : testi.voce;
        // The number lists name their groups in 12 points; only the delays' headings are small.
        if (!ambi) t.at(1, c).punti = 12;
        if (tipo == ElencoTop::EstrattiRitardo) t.at(2, c).punti = 8;
        // Bari, Firenze, Milano, Palermo, Torino and Tutte are shaded.
        if ((c / 2) % 2 == 0)
            for (int r = 3; r < righe; ++r) t.at(r, c).sfondo = GrigioChiaro;
    }
    for (int k = 1; k <= GruppoTutte; ++k) {
        const int c = 2 * (k - 1);
        const auto& voci = e.gruppi[std::size_t(k)];
        for (int i = 0; i < VociTop && std::size_t(i) < voci.size(); ++i) {
            const VoceTop& v = voci[std::size_t(i)];
            if (v.vuota) continue;  // a slot no pair reaches stays empty
            CellaTabella& valore = t.at(i + 3, c);
            CellaTabella& voce = t.at(i + 3, c + 1);
            Numero(valore, v.valore);
            voce.testo = TestoVoce(v);
            if (!ambi) voce.punti = 12;
            switch (tipo) {
                case ElencoTop::EstrattiRitardo:
                    switch (EvidenzaRitardoEstratto(v.valore)) {
                        case Evidenza::Ciano: valore.sfondo = Ciano; break;
                        case Evidenza::Rossa: valore.sfondo = ColoriCelle::Rosso; break;
                        case Evidenza::Nessuna: break;
                    }
                    break;
                case ElencoTop::EstrattiSortite:
                    valore.colore = ColoriCelle::RossoScuro;
                    if (k == GruppoTutte) valore.punti = 8;
                    break;
                case ElencoTop::AmbiRitardo: valore.colore = Blu; break;
                case ElencoTop::AmbiSortite: valore.colore = Marrone; break;
            }
        }
    }
    if (ambi && attuali != nullptr) {
        // In each wheel's pair column, the pairs of the wheel's most delayed number.
        for (int w = 1; w <= NumeroRuote; ++w) {
            const int n = NumeroPiuRitardato(*attuali, w);
            const auto& voci = e.gruppi[std::size_t(w)];
            for (int i = 0; i < VociTop && std::size_t(i) < voci.size(); ++i)
                if (VoceConNumero(voci[std::size_t(i)], n)) t.at(i + 3, 2 * w - 1).sfondo = Ciano;
        }
    }
    return t;
}

TabellaCelle TabellaTopTenAmbi(const ElenchiTop& e) {
    TabellaCelle t(4, VociTop);
    t.righeFisse = 1;
    t.unisci = true;
    t.unisciRighe = {true};
    t.allineamenti.assign(VociTop, AllineamentoColonna::Centro);
    t.larghezze.assign(VociTop, 990);
    t.altezze.assign(4, 300);
    for (int c = 0; c < VociTop; ++c) {
        t(0, c) = "Top Ten";
        t.at(0, c).grassetto = true;
        t.at(1, c).sfondo = Grigio;
        t.at(1, c).colore = Ciano;
    }
    for (int j = 0; j < VociTop && std::size_t(j) < e.topTen.size(); ++j) {
        const VoceTop& v = e.topTen[std::size_t(j)];
        if (v.vuota) continue;
        Numero(t.at(1, j), v.valore);
        t(2, j) = TestoVoce(v);
        t.at(2, j).punti = 12;
        t(3, j) = NomeGruppo(v.ruota);
        t.at(3, j).punti = 8;
    }
    return t;
}

TabellaCelle TabellaTopTenEstratti(const TabellaTopTen& tabella) {
    constexpr int righe = 2 * GruppoTopTen + 1;
    TabellaCelle t(righe, 11);
    t.colonneFisse = 1;
    t.allineamenti.assign(11, AllineamentoColonna::Centro);
    t.larghezze.assign(11, 450);
    t.larghezze[0] = 1500;
    // A group's name sits at the bottom left of its block, "Ritardo" and "Ruota" at the top
    // of their row.
    constexpr AllineamentoCella nome{AllineamentoColonna::Sinistra, AllineamentoCella::Verticale::Basso};
    constexpr AllineamentoCella sopra{AllineamentoColonna::Centro, AllineamentoCella::Verticale::Alto};
    for (int r = 0; r < righe; ++r) {
        t.altezze.push_back(r % 2 == 0 ? 280 : 250);
        if (r % 2 == 1) {
            t(r, 0) = "Ritardo";
            t.at(r, 0).allineamento = sopra;
            continue;
        }
        for (int c = 1; c <= 10; ++c) {
            t.at(r, c).sfondo = Argento;
            t.at(r, c).punti = 12;
        }
        const int k = r / 2 + 1;
        t.at(r, 0).grassetto = true;
        t.at(r, 0).punti = k == GruppoTopTen ? 12 : 10;
        t(r, 0) = k <= GruppoTutte ? NomeGruppo(k) : k == GruppoTopTen ? "Top Ten" : "Ruota";
        t.at(r, 0).allineamento = k <= GruppoTopTen ? nome : sopra;
    }
    t.at(2 * GruppoTopTen - 1, 0).punti = 10;
    // The blocks: numbers in the even row, delays below them; the "Top Ten" wheel last.
    for (int k = 1; k <= GruppoTopTen; ++k) {
        const int r = 2 * (k - 1);
        const auto& voci = tabella.gruppi[std::size_t(k)];
        for (std::size_t i = 0; i < voci.size() && i < 10; ++i) {
            const int c = static_cast<int>(i) + 1;
            Numero(t.at(r, c), voci[i].primo);
            Numero(t.at(r + 1, c), voci[i].valore);
            if (k == GruppoTopTen) {
                t(righe - 1, c) = NomeGruppo(voci[i].ruota).substr(0, 2);
                t.at(righe - 1, c).grassetto = true;
            }
        }
    }
    return t;
}

TabellaCelle TabellaAmbiCapogioco(const std::optional<Capogioco>& capo, const std::vector<VoceTop>* ambi) {
    constexpr int righe = 91;
    TabellaCelle t(righe, 2);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.unisci = true;
    // Equal delays one under another show as one cell.
    t.unisciColonne = {ambi != nullptr};
    t.allineamenti.assign(2, AllineamentoColonna::Centro);
    t.larghezze = {1000, 1800};
    t.altezze.assign(righe, 250);
    t.altezze[0] = 400;
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < 2; ++c)
            if (r < 2 || c == 0) {
                t.at(r, c).sfondo = Grigio;
                t.at(r, c).colore = Bianco;
            }
    for (int c = 0; c < 2; ++c) {
        CellaTabella& x = t.at(0, c);
        x.sfondo = ColoriCelle::BluScuro;
        x.colore = ColoriCelle::Verde;
        x.grassetto = true;
        x.punti = 14;
        t.at(1, c).colore = Ciano;
    }
    if (capo) {
        t(0, 0) = std::to_string(capo->numero);
        t(0, 1) = NomeGruppo(capo->ruota);
    }
    t(1, 0) = "Ritardo";
    t(1, 1) = "Ambi";
    if (ambi != nullptr)
        for (std::size_t i = 0; i < ambi->size() && i + 2 < std::size_t(righe); ++i) {
            const int r = static_cast<int>(i) + 2;
            Numero(t.at(r, 0), (*ambi)[i].valore);
            t(r, 1) = TestoVoce((*ambi)[i], "  ");
        }
    return t;
}

TabellaCelle TabellaProspettoCentenari(const ProspettoCentenari& p, ColoreRGB faccia) {
    constexpr int colonne = 2 * 90 + 1;
    const int righe = p.righe;
    TabellaCelle t(righe, colonne);
    t.righeFisse = 3;
    t.colonneFisse = 1;
    t.unisci = true;
    t.unisciRighe = {true, true};
    t.unisciColonne.assign(colonne, true);
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.larghezze.push_back(400);
    for (int i = 1; i < colonne; ++i) {
        const bool ritardo = i % 2 == 1;
        t.larghezze.push_back(ritardo ? 400 : 580);
        t(0, i) = "Ambi ritardatari centenari per Tutte";
        t.at(0, i).grassetto = true;
        t.at(0, i).punti = 12;
        t(1, i) = std::to_string((i + 1) / 2);
        t.at(1, i).grassetto = true;
        t.at(1, i).punti = 14;
        t(2, i) = ritardo ? "Rit." : "Ambo";
        t.at(2, i).punti = 8;
    }
    // Rows past the twentieth, added for a long list, keep the grid's own height.
    for (int r = 0; r < righe; ++r) t.altezze.push_back(r < 3 ? 300 : r < 20 ? 250 : -1);
    for (int e = 1; e <= 90; ++e) {
        const auto& elenco = p.elenchi[std::size_t(e)];
        for (std::size_t i = 0; i < elenco.size() && i + 3 < std::size_t(righe); ++i) {
            const int r = static_cast<int>(i) + 3;
            Numero(t.at(r, 2 * e - 1), elenco[i].valore);
            t.at(r, 2 * e - 1).colore = Blu;
            t(r, 2 * e) = TestoVoce(elenco[i], "-");
            t.at(r, 2 * e).colore = Marrone;
        }
        if (e % 2 == 0)
            for (int r = 3; r < righe; ++r) t.at(r, 2 * e - 1).sfondo = t.at(r, 2 * e).sfondo = GrigioChiaro;
    }
    for (int r = 0; r < righe; ++r) {
        CellaTabella& x = t.at(r, 0);
        x.testo = r == 0 || r == 1 ? " " : r == 2 ? "Pos" : std::to_string(r - 2);
        x.punti = 8;
        x.sfondo = faccia;
        x.colore = ColoriCelle::Nero;
    }
    return t;
}

}  // namespace qn
