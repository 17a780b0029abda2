#include "stats/CapogiocoCon.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace qn {

namespace {

constexpr std::string_view Marcatore = "    S";

// The outings of the range as bit sets over its draws: bit i of uscite(x, w) is set
// when number x came out on wheel w in draw inizio + i (a wheel counts as drawn when its
// first number is not 0). estratte[w][i] is the number of draws among the first i of
// the range in which wheel w was drawn.
class IndiceUscite {
public:
    IndiceUscite(const Istantanea& s, int32_t inizio, int32_t fine) {
        n_ = fine >= inizio ? fine - inizio + 1 : 0;
        parole_ = (n_ + 63) / 64;
        bit_.assign(std::size_t(91) * (NumeroRuote + 1) * parole_, 0);
        for (auto& e : estratte_) e.assign(std::size_t(n_) + 1, 0);
        for (int32_t i = 0; i < n_; ++i) {
            const auto& r = s.estrazione(inizio + i);
            for (int w = 1; w <= NumeroRuote; ++w) {
                const bool estratta = r.Numeri[w - 1][0] != 0;
                estratte_[w][i + 1] = estratte_[w][i] + (estratta ? 1 : 0);
                if (!estratta) continue;
                for (int16_t x : r.Numeri[w - 1])
                    if (x >= 1 && x <= 90) riga(x, w)[i / 64] |= uint64_t{1} << (i % 64);
            }
        }
    }
    int32_t quante() const { return n_; }
    int32_t parole() const { return parole_; }
    const uint64_t* uscite(int x, int w) const { return bit_.data() + (std::size_t(x) * (NumeroRuote + 1) + w) * parole_; }
    // Draws of the first i of the range in which wheel w was drawn.
    int32_t estratte(int w, int32_t i) const { return estratte_[w][i]; }

private:
    uint64_t* riga(int x, int w) { return bit_.data() + (std::size_t(x) * (NumeroRuote + 1) + w) * parole_; }
    int32_t n_ = 0;
    int32_t parole_ = 0;
    std::vector<uint64_t> bit_;
    std::array<std::vector<int32_t>, NumeroRuote + 1> estratte_;
};

// Highest set bit of a set of `parole` words, -1 when empty.
int32_t UltimoBit(const uint64_t* b, int32_t parole) {
    for (int32_t k = parole - 1; k >= 0; --k)
        if (b[k]) return k * 64 + 63 - std::countl_zero(b[k]);
    return -1;
}

template <class F>
void PerOgniBit(const uint64_t* b, int32_t parole, F&& f) {
    for (int32_t k = 0; k < parole; ++k)
        for (uint64_t v = b[k]; v; v &= v - 1) f(k * 64 + std::countr_zero(v));
}

// The draws of the range in which the series makes an ambo on wheel w.
void AmbiSuRuota(const IndiceUscite& ind, const std::vector<int>& elementi, int capogioco, OpzioneCapogioco opzione,
                 int w, std::vector<uint64_t>& esito, std::vector<uint64_t>& lavoro) {
    const int32_t P = ind.parole();
    std::fill(esito.begin(), esito.end(), 0);
    std::fill(lavoro.begin(), lavoro.end(), 0);
    if (opzione == OpzioneCapogioco::ElementoSingolo) {
        // The capogioco together with at least one other element.
        for (int e : elementi) {
            if (e == capogioco) continue;
            const uint64_t* u = ind.uscite(e, w);
            for (int32_t k = 0; k < P; ++k) lavoro[k] |= u[k];
        }
        const uint64_t* c = ind.uscite(capogioco, w);
        for (int32_t k = 0; k < P; ++k) esito[k] = c[k] & lavoro[k];
    } else {
        // At least two elements: `lavoro` holds "one or more", `esito` "two or more".
        for (int e : elementi) {
            const uint64_t* u = ind.uscite(e, w);
            for (int32_t k = 0; k < P; ++k) {
                esito[k] |= lavoro[k] & u[k];
                lavoro[k] |= u[k];
            }
        }
    }
}

// Two or more numbers in the set.
bool AlmenoDue(Maschera90 m) {
    return (m.basso & (m.basso - 1)) != 0 || (m.alto & (m.alto - 1)) != 0 || (m.basso != 0 && m.alto != 0);
}

void LimitaAllIstantanea(const Istantanea& s, int32_t& inizio, int32_t& fine) {
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
}

}  // namespace

std::string TitoloVistaCapogioco(OpzioneCapogioco opzione, bool storico) {
    std::string t = storico ? "Ritardo Storico Ambo con " : "Ritardo Ambo con ";
    t += opzione == OpzioneCapogioco::ElementoSingolo ? "Elemento singolo" : "Intera Formazione";
    return t;
}

std::string TitoloFormazioneCapogioco(std::string_view nomeFormazione, int capogioco) {
    return std::string(nomeFormazione) + " con Capogioco " + std::to_string(capogioco);
}

std::string VoceSerieCapogioco(std::string_view testoSerie, int k) {
    return std::string(testoSerie) + "    S." + std::to_string(k);
}

std::vector<std::string> VociSerieCapogioco(const std::vector<std::string>& testiSerie) {
    std::vector<std::string> voci;
    for (const auto& t : testiSerie)
        if (!t.empty()) voci.push_back(VoceSerieCapogioco(t, static_cast<int>(voci.size()) + 1));
    return voci;
}

std::vector<int> NumeriVoceCapogioco(std::string_view voce) {
    const auto m = voce.find(Marcatore);
    if (m != std::string_view::npos) voce = voce.substr(0, m);
    std::vector<int> numeri;
    std::size_t i = 0;
    while (i < voce.size()) {
        if (voce[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t j = std::min(voce.find(' ', i), voce.size());
        // The leading digits of the field, as a number; anything else reads as 0.
        long v = 0;
        for (std::size_t k = i; k < j && voce[k] >= '0' && voce[k] <= '9' && v <= 90; ++k) v = v * 10 + (voce[k] - '0');
        if (v >= 1 && v <= 90 && std::find(numeri.begin(), numeri.end(), int(v)) == numeri.end())
            numeri.push_back(static_cast<int>(v));
        i = j;
    }
    return numeri;
}

std::vector<int> ElementiSerieCapogioco(std::string_view voce, int capogioco) {
    auto e = NumeriVoceCapogioco(voce);
    if (std::find(e.begin(), e.end(), capogioco) == e.end()) e.push_back(capogioco);
    return e;
}

namespace {
// Where the search of the "Tut." value of a series column starts.
constexpr int32_t MassimoTutteCapogioco = 10000;
}  // namespace

std::string RisultatoCapogioco::testo(int riga, int colonna) const {
    static constexpr const char* Sigle[NumeroRuote] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE"};
    const int n = static_cast<int>(serie.size());
    if (riga < 0 || riga >= Righe || colonna < 0 || colonna > n + 1) return {};
    if (riga == 0) return titoloVista;
    if (riga == 1) return titoloFormazione;
    if (riga == 2) {
        if (colonna == 0) return {};
        return colonna <= n ? "S." + std::to_string(colonna) : "Min";
    }
    if (colonna == 0) return riga <= 12 ? Sigle[riga - 3] : riga == 13 ? "Tut." : "Som.";
    const bool storico = opzioni.storico;
    if (colonna <= n) {
        const auto& c = serie[colonna - 1];
        if (riga <= 12) return std::to_string(c.ruote[riga - 3]);
        // The current view's smallest wheel delay is sought from 10000 down: a series whose
        // every wheel delay is 10000 or more leaves the cell empty.
        if (riga == 13) return !storico && c.tutte >= MassimoTutteCapogioco ? std::string() : std::to_string(c.tutte);
        return storico ? "--" : std::to_string(c.somma);
    }
    // Column "Min".
    if (riga <= 12) return storico ? "--" : std::to_string(minimoRuote[riga - 3]);
    if (riga == 13) return storico ? std::string() : std::to_string(minimoTutte);
    return {};
}

bool RisultatoCapogioco::evidenziata(int riga, int colonna) const {
    if (opzioni.storico || riga < 3 || riga > 12 || colonna < 1 || colonna > static_cast<int>(serie.size()))
        return false;
    return serie[colonna - 1].ruote[riga - 3] == 0;
}

TabellaCelle TabellaCapogioco(const RisultatoCapogioco& r) {
    constexpr ColoreRGB bluScuro = ColoriCelle::BluScuro;
    const int n = static_cast<int>(r.serie.size());
    const int colonne = r.colonne();
    TabellaCelle t(RisultatoCapogioco::Righe, colonne);
    t.righeFisse = 3;
    t.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    t.larghezze.assign(std::size_t(colonne), 550);
    if (n < 6)
        for (int c = 1; c <= n; ++c) t.larghezze[std::size_t(c)] = 3300 / n;
    t.altezze = {400, 400};
    t.unisci = true;
    t.unisciRighe = {true, true};
    for (int riga = 0; riga < t.righe; ++riga)
        for (int c = 0; c < colonne; ++c) t(riga, c) = r.testo(riga, c);
    for (int c = 0; c < colonne; ++c) {
        t.at(0, c).punti = colonne <= 10 ? 9 : 12;
        t.at(1, c).punti = 10;
        t.at(1, c).colore = ColoriCelle::Marrone;
    }
    const auto colora = [&t](int riga, int c, ColoreRGB sfondo, ColoreRGB colore) {
        t.at(riga, c).sfondo = sfondo;
        t.at(riga, c).colore = colore;
    };
    for (int c = 1; c <= n; ++c) {
        colora(13, c, ColoriCelle::Argento, bluScuro);
        colora(14, c, ColoriCelle::Grigio, ColoriCelle::GialloChiaro);
    }
    for (int riga = 3; riga < RisultatoCapogioco::Righe; ++riga) {
        colora(riga, 0, ColoriCelle::Grigio, ColoriCelle::Ciano);
        colora(riga, n + 1, ColoriCelle::Grigio, ColoriCelle::GrigioChiaro);
        for (int c = 1; c <= n; ++c)
            if (r.evidenziata(riga, c)) colora(riga, c, ColoriCelle::Ciano, ColoriCelle::Blu);
    }
    return t;
}

RisultatoCapogioco ElaboraCapogioco(const Istantanea& s, int32_t inizio, int32_t fine,
                                    const std::vector<std::string>& voci, const OpzioniCapogioco& opzioni,
                                    Avanzamento& av) {
    RisultatoCapogioco r;
    r.opzioni = opzioni;
    r.titoloVista = TitoloVistaCapogioco(opzioni.opzione, opzioni.storico);
    r.titoloFormazione = TitoloFormazioneCapogioco(opzioni.nomeFormazione, opzioni.capogioco);
    r.serie.resize(voci.size());
    LimitaAllIstantanea(s, inizio, fine);

    const int capo = std::clamp(opzioni.capogioco, 1, 90);
    // The bit-set index costs a pass over the range; the current view builds it only
    // when a backward scan runs long (a series that seldom makes its ambo).
    std::optional<IndiceUscite> indice;
    std::vector<uint64_t> ambi, lavoro, tutte;
    auto preparaIndice = [&] {
        if (indice) return;
        indice.emplace(s, inizio, fine);
        ambi.assign(indice->parole(), 0);
        lavoro.assign(indice->parole(), 0);
        tutte.assign(indice->parole(), 0);
    };
    if (opzioni.storico) preparaIndice();
    constexpr int32_t PassiSenzaIndice = 160;

    av.ImpostaMassimo(static_cast<int64_t>(voci.size()));
    for (std::size_t si = 0; si < voci.size(); ++si) {
        av.Passo(static_cast<int64_t>(si), 1);
        const auto elementi = ElementiSerieCapogioco(voci[si], capo);
        auto& col = r.serie[si];
        if (!opzioni.storico) {
            Maschera90 serie;
            for (int e : elementi) serie.aggiungi(e);
            for (int w = 1; w <= NumeroRuote; ++w) {
                // Drawn draws of the wheel after the last ambo.
                int32_t ritardo = 0;
                int32_t k = fine;
                for (; k >= inizio && fine - k < PassiSenzaIndice; --k) {
                    if (s.estrazione(k).Numeri[w - 1][0] == 0) continue;
                    const Maschera90 m = s.maschera(k, w);
                    if (AlmenoDue(m & serie) &&
                        (opzioni.opzione == OpzioneCapogioco::InteraFormazione || m.contiene(capo)))
                        break;
                    ++ritardo;
                }
                if (k >= inizio && fine - k >= PassiSenzaIndice) {
                    preparaIndice();
                    AmbiSuRuota(*indice, elementi, capo, opzioni.opzione, w, ambi, lavoro);
                    const int32_t ultimo = UltimoBit(ambi.data(), indice->parole());
                    const int32_t totali = indice->estratte(w, indice->quante());
                    ritardo = ultimo < 0 ? totali : totali - indice->estratte(w, ultimo + 1);
                }
                col.ruote[w - 1] = ritardo;
            }
        } else {
            const auto& ind = *indice;
            const int32_t P = ind.parole();
            std::fill(tutte.begin(), tutte.end(), 0);
            for (int w = 1; w <= NumeroRuote; ++w) {
                AmbiSuRuota(ind, elementi, capo, opzioni.opzione, w, ambi, lavoro);
                // Longest run of drawn draws between ambi, the leading and open runs included.
                int32_t massimo = 0;
                int32_t dopoPrecedente = 0;  // drawn draws up to and including the previous ambo
                PerOgniBit(ambi.data(), P, [&](int32_t i) {
                    massimo = std::max(massimo, ind.estratte(w, i) - dopoPrecedente);
                    dopoPrecedente = ind.estratte(w, i + 1);
                });
                col.ruote[w - 1] = std::max(massimo, ind.estratte(w, ind.quante()) - dopoPrecedente);
                for (int32_t k = 0; k < P; ++k) tutte[k] |= ambi[k];
            }
        }
        if (!opzioni.storico) {
            col.tutte = *std::min_element(col.ruote.begin(), col.ruote.end());
            col.somma = 0;
            for (int32_t v : col.ruote) col.somma += v;
        } else {
            // Longest run of draws without an ambo on any wheel, in every draw of the range.
            int32_t massimo = 0;
            int32_t precedente = -1;
            PerOgniBit(tutte.data(), indice->parole(), [&](int32_t i) {
                massimo = std::max(massimo, i - precedente - 1);
                precedente = i;
            });
            col.tutte = std::max(massimo, indice->quante() - 1 - precedente);
        }
    }

    if (!opzioni.storico && !r.serie.empty()) {
        for (int w = 0; w < NumeroRuote; ++w) {
            int32_t m = std::numeric_limits<int32_t>::max();
            for (const auto& c : r.serie) m = std::min(m, c.ruote[w]);
            r.minimoRuote[w] = m;
        }
        int32_t m = std::numeric_limits<int32_t>::max();
        for (const auto& c : r.serie) m = std::min(m, c.tutte);
        r.minimoTutte = m;
    }
    return r;
}

std::string AmboCapogioco::testo() const { return std::to_string(primo) + "-" + std::to_string(secondo); }

TabellaCelle TabellaAmbiCapogioco(const SviluppoAmbiCapogioco* s, ColoreRGB sfondo) {
    constexpr int colonne = 4;
    const int coppie = s ? static_cast<int>(s->ambi.size()) : 43;
    TabellaCelle t(coppie + 2, colonne);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.larghezze = {500, 800, 800, 800};
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true};
    static constexpr const char* Titoli[colonne] = {"Pos.", "Ambo", "Ritardo", "Storico"};
    for (int c = 0; c < colonne; ++c) {
        if (c > 0) t(0, c) = "Reruderu Ambi per Tutte";
        t(1, c) = Titoli[c];
    }
    if (!s) return t;
    for (int i = 0; i < coppie; ++i) {
        const AmboCapogioco& ambo = s->ambi[static_cast<std::size_t>(i)];
        const int r = i + 2;
        t(r, 0) = std::to_string(i + 1);
        t(r, 1) = ambo.testo();
        t(r, 2) = std::to_string(ambo.ritardo);
        t(r, 3) = std::to_string(ambo.storico);
        t.at(r, 3).sfondo = ambo.evidenziato() ? ColoriCelle::Ciano : sfondo;
    }
    return t;
}

SviluppoAmbiCapogioco SviluppaAmbiCapogioco(const Istantanea& s, int32_t inizio, int32_t fine,
                                            std::string_view voce, int capogioco, OpzioneCapogioco opzione,
                                            Avanzamento& av) {
    SviluppoAmbiCapogioco r;
    LimitaAllIstantanea(s, inizio, fine);
    const auto e = ElementiSerieCapogioco(voce, capogioco);
    const IndiceUscite ind(s, inizio, fine);
    const int32_t n = ind.quante();
    const int32_t P = ind.parole();
    std::vector<uint64_t> esce(P);
    const int m = static_cast<int>(e.size());
    // One step per pair developed: the capogioco (always an element) with each other
    // element, or every pair of elements.
    av.ImpostaMassimo(opzione == OpzioneCapogioco::ElementoSingolo ? int64_t(m) - 1 : int64_t(m) * (m - 1) / 2);
    int64_t fatti = 0;
    for (int a = 0; a + 1 < m; ++a) {
        for (int b = a + 1; b < m; ++b) {
            if (opzione == OpzioneCapogioco::ElementoSingolo && e[a] != capogioco && e[b] != capogioco) continue;
            av.Passo(fatti++, 1);
            // The draws in which the two numbers came out together on some wheel.
            std::fill(esce.begin(), esce.end(), 0);
            for (int w = 1; w <= NumeroRuote; ++w) {
                const uint64_t* x = ind.uscite(e[a], w);
                const uint64_t* y = ind.uscite(e[b], w);
                for (int32_t k = 0; k < P; ++k) esce[k] |= x[k] & y[k];
            }
            AmboCapogioco ambo;
            ambo.primo = e[a];
            ambo.secondo = e[b];
            int32_t precedente = -1;
            PerOgniBit(esce.data(), P, [&](int32_t i) {
                ambo.storico = std::max(ambo.storico, i - precedente);
                precedente = i;
            });
            ambo.ritardo = n - 1 - precedente;
            r.ambi.push_back(ambo);
        }
    }
    std::stable_sort(r.ambi.begin(), r.ambi.end(),
                     [](const AmboCapogioco& x, const AmboCapogioco& y) { return x.ritardo > y.ritardo; });
    return r;
}

SerieCapogiocoDaElaborare SerieDaElaborareCapogioco(std::string_view voce, int capogioco) {
    SerieCapogiocoDaElaborare r;
    const auto numeri = NumeriVoceCapogioco(voce);
    if (std::find(numeri.begin(), numeri.end(), capogioco) != numeri.end()) {
        r.serieCorrente = std::string(voce);
    } else {
        if (numeri.size() + 1 > MassimoNumeriSerie) return r;
        r.serieCorrente = std::to_string(capogioco) + " " + std::string(voce);
    }
    r.accettata = true;
    r.numeri = caricaSerie(r.serieCorrente);
    return r;
}

}  // namespace qn
