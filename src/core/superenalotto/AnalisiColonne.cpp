#include "superenalotto/AnalisiColonne.h"

#include <algorithm>
#include <limits>

namespace qn {

MisureColonna MisuraColonna(const std::array<uint8_t, 6>& numeri) {
    MisureColonna m;
    int precedente = 0;
    for (uint8_t n : numeri) {
        m.somma += n;
        if (n % 2 == 0) ++m.pari;
        if (precedente > 0 && precedente == n - 1) ++m.consecutivi;
        precedente = n;
    }
    return m;
}

std::string TestoPariDispari(int pari) { return std::to_string(pari) + " - " + std::to_string(6 - pari); }

namespace {

// Last hit (position among the analysed draws, 0 = none) and longest gap so far of one
// class: the historic delay is the longest gap, the open run at the end included.
struct Traccia {
    int32_t ultima = 0;
    int32_t gapMassimo = 0;
    int32_t sortite = 0;
    void colpita(int32_t t) {
        gapMassimo = std::max(gapMassimo, t - 1 - ultima);
        ultima = t;
        ++sortite;
    }
    ClasseAnalisi chiudi(int32_t n) const {
        ClasseAnalisi c;
        c.ritardo = n - ultima;
        c.sortite = sortite;
        c.storico = std::max(gapMassimo, c.ritardo);
        return c;
    }
};

}  // namespace

AnalisiColonne AnalizzaColonne(const IstantaneaSuper& s, int32_t primaRiga) {
    AnalisiColonne a;
    const int32_t n = s.quante();
    primaRiga = std::clamp<int32_t>(primaRiga, 1, std::max<int32_t>(n, 1));
    std::array<Traccia, 7> pd{};
    std::array<Traccia, 6> cons{};
    std::array<Traccia, SommaMassima - SommaMinima + 1> somme{};
    if (n > 0) a.misure.resize(static_cast<std::size_t>(n - primaRiga + 1));
    int32_t t = 0;
    for (int32_t i = primaRiga; i <= n; ++i) {
        if (!s.analizzabile(i)) continue;
        const MisureColonna m = MisuraColonna(s.estrazione(i).numeri);
        a.misure[static_cast<std::size_t>(i - primaRiga)] = m;
        ++t;
        pd[static_cast<std::size_t>(m.pari)].colpita(t);
        cons[static_cast<std::size_t>(m.consecutivi)].colpita(t);
        // A sum outside 21..525 comes only from a line with a repeated number: it is shown
        // in the list but has no class.
        if (m.somma >= SommaMinima && m.somma <= SommaMassima)
            somme[static_cast<std::size_t>(m.somma - SommaMinima)].colpita(t);
    }
    a.analizzate = t;
    for (std::size_t k = 0; k < pd.size(); ++k) a.pariDispari[k] = pd[k].chiudi(t);
    for (std::size_t k = 0; k < cons.size(); ++k) a.consecutivi[k] = cons[k].chiudi(t);
    for (std::size_t k = 0; k < somme.size(); ++k) a.somme[k] = somme[k].chiudi(t);
    return a;
}

std::vector<RigaSomma> RigheSomme(const AnalisiColonne& a) {
    std::vector<RigaSomma> r;
    r.reserve(a.somme.size());
    for (std::size_t k = 0; k < a.somme.size(); ++k) r.push_back({SommaMinima + static_cast<int>(k), a.somme[k]});
    return r;
}

void OrdinaSomme(std::vector<RigaSomma>& righe, int colonna, bool crescente) {
    auto chiave = [colonna](const RigaSomma& r) -> int64_t {
        switch (colonna) {
            case 0: return r.somma;
            case 1: return r.c.ritardo;
            case 2: return r.c.sortite > 0 ? r.c.storico : std::numeric_limits<int64_t>::max();
            default: return r.c.sortite;
        }
    };
    if (crescente)
        std::stable_sort(righe.begin(), righe.end(), [&](const RigaSomma& x, const RigaSomma& y) { return chiave(x) < chiave(y); });
    else
        std::stable_sort(righe.begin(), righe.end(), [&](const RigaSomma& x, const RigaSomma& y) { return chiave(x) > chiave(y); });
}

namespace {

using ColoriCelle::Azzurro;
using ColoriCelle::Lilla;

// A grid of figures per class: a heading row, the class names down the fixed column.
TabellaCelle IntestazioneClassi(int classi, int larghezzaNomi, std::string (*nome)(int)) {
    TabellaCelle t(classi + 1, 4);
    t.righeFisse = 1;
    t.colonneFisse = 1;
    t.larghezze = {larghezzaNomi, 700, 700, 700};
    t.allineamenti.assign(4, AllineamentoColonna::Centro);
    t(0, 1) = "Ritardo";
    t(0, 2) = "Storico";
    t(0, 3) = "Sortite";
    for (int i = 0; i < classi; ++i) t(i + 1, 0) = nome(i);
    return t;
}

std::string Storico(const ClasseAnalisi& c) { return c.sortite > 0 ? std::to_string(c.storico) : "--"; }

}  // namespace

TabellaCelle IntestazioneElencoSuper() {
    static const char* const Titoli[] = {"N°", "Annuale", "Data", "I", "II", "III", "IV", "V", "VI",
                                         "Jolly", "Star", "Som.", "Par/Dis", "Cons."};
    TabellaCelle t(1, 14);
    t.righeFisse = 1;
    t.larghezze = {600, 745, 1100, 450, 450, 450, 450, 450, 450, 450, 450, 700, 700, 700};
    t.altezze = {315};
    t.allineamenti.assign(14, AllineamentoColonna::Centro);
    for (int c = 0; c < 14; ++c) t(0, c) = Titoli[c];
    return t;
}

TabellaCelle TabellaElencoSuper(const IstantaneaSuper& s, int32_t primaRiga, const AnalisiColonne& a) {
    TabellaCelle t = IntestazioneElencoSuper();
    t.larghezze.clear();
    const int32_t n = s.quante();
    primaRiga = std::clamp<int32_t>(primaRiga, 1, std::max<int32_t>(n, 1));
    const int righe = n > 0 ? n - primaRiga + 1 : 0;
    t.altezze.resize(std::size_t(righe) + 1, 315 / 2 + 50);
    t.celle.reserve((std::size_t(righe) + 1) * 14);
    for (int32_t i = n; i >= primaRiga; --i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const std::string& riga = s.righe[k];
        std::vector<CellaTabella> r(14);
        r[0].testo = std::to_string(i);
        r[1].testo = std::to_string(s.annuale[k]);
        r[2].testo = riga.substr(0, 10);
        for (std::size_t c = 0; c < 8; ++c)
            if (const std::size_t pos = 11 + 3 * c; pos < riga.size()) r[3 + c].testo = riga.substr(pos, 2);
        if (const auto j = static_cast<std::size_t>(i - primaRiga); j < a.misure.size() && a.misure[j]) {
            const MisureColonna* m = &*a.misure[j];
            r[11].testo = std::to_string(m->somma);
            r[12].testo = TestoPariDispari(m->pari);
            r[13].testo = std::to_string(m->consecutivi);
        }
        r[0].sfondo = ColoriCelle::GialloChiaro;
        r[2].sfondo = Azzurro;
        r[9].sfondo = Azzurro;
        r[10].sfondo = Lilla;
        t.aggiungiRiga(std::move(r));
    }
    return t;
}

TabellaCelle IntestazionePariDispari() { return IntestazioneClassi(7, 500, TestoPariDispari); }

TabellaCelle IntestazioneConsecutivi() {
    return IntestazioneClassi(6, 500, [](int i) { return std::to_string(i); });
}

TabellaCelle CelleClassi(std::span<const ClasseAnalisi> classi) {
    TabellaCelle t(static_cast<int>(classi.size()), 3);
    for (int r = 0; r < t.righe; ++r) {
        const ClasseAnalisi& c = classi[std::size_t(r)];
        t(r, 0) = std::to_string(c.ritardo);
        t(r, 1) = Storico(c);
        t(r, 2) = std::to_string(c.sortite);
    }
    return t;
}

TabellaCelle IntestazioneSomme() {
    TabellaCelle t(SommaMassima - SommaMinima + 2, 4);
    t.righeFisse = 1;
    t.larghezze.assign(4, 800);
    t.allineamenti.assign(4, AllineamentoColonna::Centro);
    const TabellaCelle titoli = TitoliSomme(1, true);
    for (int c = 0; c < 4; ++c) t.at(0, c) = titoli.at(0, c);
    return t;
}

TabellaCelle TitoliSomme(int colonna, bool crescente) {
    static const char* const Nomi[] = {"Som.", "Rit.", "Sto.", "Sor."};
    TabellaCelle t(1, 4);
    for (int c = 0; c < 4; ++c) t(0, c) = std::string(Nomi[c]) + (c != colonna ? " =" : crescente ? " »" : " «");
    return t;
}

TabellaCelle CelleSomme(const std::vector<RigaSomma>& righe) {
    TabellaCelle t(static_cast<int>(righe.size()), 4);
    for (int r = 0; r < t.righe; ++r) {
        const RigaSomma& x = righe[std::size_t(r)];
        t(r, 0) = std::to_string(x.somma);
        t.at(r, 0).sfondo = ColoriCelle::GrigioChiaro;
        t(r, 1) = std::to_string(x.c.ritardo);
        t(r, 2) = Storico(x.c);
        t(r, 3) = std::to_string(x.c.sortite);
    }
    return t;
}

}  // namespace qn
