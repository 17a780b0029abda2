#include "series/SpoglioSerie.h"

#include <algorithm>
#include <stdexcept>

#include "series/PassaggioSerie.h"

namespace qn {

namespace {

void controlla(const std::vector<int>& numeri) {
    if (numeri.size() > 20) throw std::invalid_argument("la serie deve avere al massimo 20 numeri");
    std::array<bool, 91> visto{};
    for (int n : numeri) {
        if (n < 1 || n > 90 || visto[n]) throw std::invalid_argument("numero della serie non valido o ripetuto");
        visto[n] = true;
    }
}

}  // namespace

RisultatoSpoglio SpoglioSerie(const Istantanea& s, Intervallo span, const std::vector<int>& numeri, Avanzamento& av) {
    controlla(numeri);
    RisultatoSpoglio r;
    r.numeri = numeri;
    r.span = span;
    if (numeri.empty()) return r;
    const bool uno = numeri.size() == 1;
    const Maschera90 serie = MascheraSerie(numeri);

    // From the oldest draw: how many drawn draws of each wheel had h series numbers out.
    // The hits of a class follow from these counts.
    std::array<std::array<int32_t, NumeriPerRuota + 1>, 11> conteggi{};
    av.ImpostaMassimo(span.quante());
    PassaSerie(s, span, serie, Verso::Avanti, 1, NumeroRuote, &av, [&](const EstrazioneSerie& e) {
        for (int w = 1; w <= NumeroRuote; ++w)
            if (e.estratta(w)) ++conteggi[w][e.k[w]];
        return true;
    });

    struct Classe {
        ClasseSpoglio* c;
        int soglia;
    };
    std::vector<Classe> classi;
    if (uno) classi.push_back({&r.estratto, 1});
    else classi = {{&r.ambo, 2}, {&r.terno, 3}};
    for (const Classe& k : classi)
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int h = k.soglia; h <= NumeriPerRuota; ++h) k.c->sortite[w] += conteggi[w][h] * CombinazioniRuota[k.soglia][h];

    // From the newest draw back, each class on each wheel until its last hit: the delay is
    // the drawn draws passed over before it.
    std::array<std::array<bool, 11>, 2> trovato{};
    int aperti = static_cast<int>(classi.size()) * NumeroRuote;
    PassaSerie(s, span, serie, Verso::Indietro, 1, NumeroRuote, nullptr, [&](const EstrazioneSerie& e) {
        for (std::size_t i = 0; i < classi.size(); ++i) {
            ClasseSpoglio& c = *classi[i].c;
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (trovato[i][w] || !e.estratta(w)) continue;
                if (e.k[w] < classi[i].soglia) {
                    ++c.ritardo[w];
                    continue;
                }
                trovato[i][w] = true;
                c.indiceUltima[w] = e.indice;
                c.ultima[w] = e.uscite(w);
                --aperti;
            }
        }
        return aperti > 0;
    });
    return r;
}

std::string TestoSpanSpoglio(const Istantanea& s, Intervallo span, bool personale) {
    auto estremo = [&](int32_t i) {
        std::string t = TestoDataSerie(s.data(i));
        if (!personale) t += " (" + std::to_string(i) + ") ";
        return t;
    };
    return "ESTRAZIONI ELABORATE : " + std::to_string(span.quante()) + "   " + "   Inizio: " + estremo(span.inizio) +
           "   Fine: " + estremo(span.fine);
}

namespace {

// The series numbers of a hit in series order, each followed by a blank.
std::string testoColpo(const std::vector<int>& numeri, Maschera90 m) {
    std::string t;
    for (int n : numeri)
        if (m.contiene(n)) t += std::to_string(n) + " ";
    return t;
}

void righeRuote(const Istantanea& s, const std::vector<int>& numeri, const ClasseSpoglio& c, int modo,
                std::vector<std::vector<std::string>>& righe, std::vector<std::array<int64_t, 5>>& valori) {
    // modo 0: estratto (values as they are); 1: ambo of two numbers; 2: ambo or terno of more.
    for (int w = 1; w <= NumeroRuote; ++w) {
        const int32_t rit = c.ritardo[w], sor = c.sortite[w];
        const bool entrambiZero = rit == 0 && sor == 0;
        std::array<int64_t, 5> v{};
        std::vector<std::string> riga(5);
        riga[0] = NomiRuoteEstesi()[w];
        const bool ritardoVuoto = modo == 1 ? sor == 0 : (modo == 2 && entrambiZero);
        const bool sortiteVuote = modo != 0 && entrambiZero;
        riga[1] = ritardoVuoto ? "-" : std::to_string(rit);
        riga[2] = sortiteVuote ? "-" : std::to_string(sor);
        v[1] = ritardoVuoto ? -1 : rit;
        v[2] = sortiteVuote ? -1 : sor;
        if (c.indiceUltima[w] > 0) {
            riga[3] = TestoDataBarre(s.data(c.indiceUltima[w]));
            riga[4] = testoColpo(numeri, c.ultima[w]);
            v[3] = c.indiceUltima[w];
            for (int x : numeri)
                if (c.ultima[w].contiene(x)) {
                    v[4] = x;
                    break;
                }
        } else {
            v[3] = -1;
        }
        righe.push_back(std::move(riga));
        valori.push_back(v);
    }
}

}  // namespace

namespace {

// One grid: its rows of text, `fisse` of them fixed, the values of the wheel rows below.
TabellaCelle Griglia(const std::vector<std::vector<std::string>>& righe, const std::vector<std::array<int64_t, 5>>& valori,
                     int fisse) {
    TabellaCelle t(static_cast<int>(righe.size()), 5);
    t.righeFisse = fisse;
    t.larghezze = {1800, 1800, 1800, 2000, 1800};
    t.allineamenti.assign(5, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {true};
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < 5; ++c) t.testo(r, c) = righe[std::size_t(r)][std::size_t(c)];
    for (std::size_t i = 0; i < valori.size(); ++i)
        for (int c = 1; c <= 4; ++c) t.at(fisse + int(i), c).valore = valori[i][std::size_t(c)];
    for (int r = fisse - 2; r < fisse; ++r) t.at(r, 0).punti = 14;
    if (fisse == 3)
        for (int c = 0; c < 5; ++c) t.at(0, c).punti = 8;
    return t;
}

}  // namespace

TabellaSpoglio TabellaDelloSpoglio(const Istantanea& s, const RisultatoSpoglio& r, bool personale) {
    TabellaSpoglio t;
    t.titolo = " Serie :   ";
    for (int n : r.numeri) t.titolo += std::to_string(n) + " - ";
    const std::vector<std::string> titoli = {"", "Ritardo", "Sortite", "Data Ultima Sortita", "Ultima Sortita"};
    const std::vector<std::string> segni = {"", "=", "=", "=", "="};
    const bool uno = r.numeri.size() == 1;
    const std::string etichetta = uno ? "Estratto" : "Ambo";
    const std::string span = TestoSpanSpoglio(s, r.span, personale);

    std::vector<std::vector<std::string>> righe;
    std::vector<std::array<int64_t, 5>> valori;
    righe.push_back(std::vector<std::string>(5, span));
    righe.push_back(titoli);
    righe.push_back(segni);
    if (r.numeri.empty()) {
        // The headings only.
        righe.resize(3 + NumeroRuote, std::vector<std::string>(5));
        t.prima = Griglia(righe, valori, 3);
        return t;
    }
    righe[1][0] = righe[2][0] = etichetta;
    const int modo = uno ? 0 : (r.numeri.size() == 2 ? 1 : 2);
    righeRuote(s, r.numeri, uno ? r.estratto : r.ambo, modo, righe, valori);
    t.prima = Griglia(righe, valori, 3);

    if (r.numeri.size() >= 3) {
        righe = {titoli, segni};
        valori.clear();
        righe[0][0] = righe[1][0] = "Terno";
        righeRuote(s, r.numeri, r.terno, 2, righe, valori);
        t.seconda = Griglia(righe, valori, 2);
    }
    return t;
}

void OrdinaRigheSpoglio(TabellaCelle& t, int colonna, bool crescente) {
    if (colonna < 1 || colonna > 4 || t.righeFisse > t.righe) return;
    const int fisse = t.righeFisse;
    std::vector<int> ordine(std::size_t(t.righe - fisse));
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = int(i);
    const auto valore = [&](int i) { return t.at(fisse + i, colonna).valore.value_or(0); };
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int64_t va = valore(a), vb = valore(b);
        return crescente ? va < vb : va > vb;
    });
    t.permutaRighe(fisse, ordine);
}

}  // namespace qn
