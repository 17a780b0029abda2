/*
 * Parses top-delay lists from text, compares their rows and lays the results out as cell grids.
 * Text passes through DividiRigaTop and CaricaListaTop into ListaTop rows of n + 1 strings, which
 * ConfrontoTop keeps beside a parallel set of marks. Cells stay text, and ValoreCella turns them
 * into numbers whenever rows are compared. Confronta needs an earlier Seleziona, while
 * ConfrontaAppunti works without a selection and drops the current one. TrovaSerieMigliore reads
 * the lists directly, apart from the marks, and returns rows in the form TabellaMigliori takes.
 */
#include "series/ConfrontoLunghette.h"

#include <algorithm>
#include <stdexcept>

#include "common/File.h"
#include "series/PassaggioSerie.h"

namespace qn {

// In "12-45Rit=310" the mark is found at position 5, so the fields come from "12-45" and the delay
// from position 9 on, "310". Two dashes in a row give an empty field, and a line without dashes
// gives a single field.
RigaTopDivisa DividiRigaTop(std::string_view riga) {
    RigaTopDivisa d;
    std::size_t r = riga.find("Rit=");
    d.conRit = r != std::string_view::npos;
    if (!d.conRit) r = riga.find('R');
    d.conRitardo = r != std::string_view::npos;
    const std::string_view numeri = riga.substr(0, d.conRitardo ? r : riga.size());
    std::size_t da = 0;
    while (true) {
        const std::size_t trattino = numeri.find('-', da);
        d.campi.emplace_back(numeri.substr(da, trattino == std::string_view::npos ? std::string_view::npos : trattino - da));
        if (trattino == std::string_view::npos) break;
        da = trattino + 1;
    }
    // substr throws when its start lies past the end, so a line with fewer than three characters
    // after the "R" keeps an empty delay.
    if (d.conRitardo && r + 4 <= riga.size()) d.ritardo = std::string(riga.substr(r + 4));
    return d;
}

bool FineListaTop(std::string_view riga) { return ValoreCella(riga.substr(0, 2)) == 0; }

int ValoreCella(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    int v = 0;
    // The cap is applied at each digit, so the intermediate value never exceeds 9999999 and cannot
    // overflow an int, however long the run is.
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) v = std::min(999999, v * 10 + (testo[i] - '0'));
    return v;
}

namespace {

// An empty delay counts as 0 and so sinks towards the end. Each row must have a cell 0.
void OrdinaPerRitardo(ListaTop& l) {
    std::stable_sort(l.righe.begin(), l.righe.end(), [](const auto& a, const auto& b) {
        return ValoreCella(a[0]) > ValoreCella(b[0]);
    });
}

bool NumeroValido(int x) { return x >= 1 && x <= 90; }

}  // namespace

ListaTop CaricaListaTop(std::string_view testo, int n) {
    ListaTop l;
    l.n = n;
    for (std::string_view riga : DividiRighe(testo)) {
        if (FineListaTop(riga)) break;
        const RigaTopDivisa d = DividiRigaTop(riga);
        // One slot for the delay and n for the numbers, so rows have the same width even when a
        // line has too few fields; the missing cells stay empty and read as 0.
        std::vector<std::string> celle(static_cast<std::size_t>(n) + 1);
        celle[0] = d.ritardo;
        for (int c = 0; c < n && c < static_cast<int>(d.campi.size()); ++c) celle[c + 1] = d.campi[c];
        l.righe.push_back(std::move(celle));
    }
    OrdinaPerRitardo(l);
    return l;
}

// Walks the delays from 25 down and rescans the ninety numbers for each, so the rows come out in
// order without a sort. A number with delays 7, 3 and 12 on three wheels and at least 7 on the
// others has minimum 3 and is added when d is 3.
ListaTop ListaEstratti(const std::array<std::array<int16_t, NumeroRuote + 1>, 91>& ritardo) {
    ListaTop l;
    l.n = 1;
    for (int d = 25; d >= 0; --d)
        for (int m = 1; m <= 90; ++m) {
            int minimo = ritardo[m][1];
            for (int w = 2; w <= NumeroRuote; ++w) minimo = std::min<int>(minimo, ritardo[m][w]);
            if (minimo == d) l.righe.push_back({std::to_string(d), std::to_string(m)});
        }
    return l;
}

int NumeriListaTop(int g) { return NumeroListeTop - g; }

// The marks mirror the rows with one entry per number cell, so column c has its mark at index c -
// 1. Sizes are read from liste_ because the parameter has already been moved from.
ConfrontoTop::ConfrontoTop(std::array<ListaTop, NumeroListeTop> liste) : liste_(std::move(liste)) {
    for (int g = 0; g < NumeroListeTop; ++g)
        segni_[g].assign(liste_[g].righe.size(), std::vector<Segno>(static_cast<std::size_t>(liste_[g].n), Segno::Nessuno));
}

void ConfrontoTop::Seleziona(int g, int riga) {
    if (g < 0 || g >= NumeroListeTop || riga < 0 || riga >= static_cast<int>(liste_[g].righe.size())) return;
    // The old row is cleared before the new one is marked, so a second click on the same row
    // leaves it selected. Without a selection riga_ is -1 and must not be used as an index.
    if (haSelezione())
        for (auto& s : segni_[griglia_][riga_]) s = Segno::Nessuno;
    for (auto& s : segni_[g][riga]) s = Segno::Selezionato;
    griglia_ = g;
    riga_ = riga;
}

std::vector<int> ConfrontoTop::NumeriSelezionati() const {
    std::vector<int> v;
    if (!haSelezione()) return v;
    const auto& celle = liste_[griglia_].righe[riga_];
    for (std::size_t c = 1; c < celle.size(); ++c)
        if (const int x = ValoreCella(celle[c]); NumeroValido(x)) v.push_back(x);
    return v;
}

void ConfrontoTop::pulisci() {
    for (auto& g : segni_)
        for (auto& r : g) std::fill(r.begin(), r.end(), Segno::Nessuno);
}

// Adds marks without clearing any, so its callers run pulisci first. Each row needs at least n + 1
// cells, as CaricaListaTop and ListaEstratti build them.
void ConfrontoTop::segna(const std::vector<int>& numeri) {
    const Maschera90 m = MascheraSerie(numeri);
    for (int g = 0; g < NumeroListeTop; ++g)
        for (std::size_t r = 0; r < liste_[g].righe.size(); ++r)
            for (int c = 1; c <= liste_[g].n; ++c)
                if (m.contiene(ValoreCella(liste_[g].righe[r][c]))) segni_[g][r][c - 1] = Segno::Comune;
}

bool ConfrontoTop::Confronta() {
    if (!haSelezione()) return false;
    pulisci();
    segna(NumeriSelezionati());
    // segna also meets the selected row's own numbers and marks them common, so this step has to
    // follow it.
    for (auto& s : segni_[griglia_][riga_]) s = Segno::Selezionato;
    return true;
}

void ConfrontoTop::ConfrontaAppunti(const std::vector<int>& numeri) {
    pulisci();
    segna(numeri);
    // This is enough to make haSelezione false; griglia_ keeps its old value until Seleziona sets
    // both again.
    riga_ = -1;
}

std::vector<int> NumeriAppunti(std::string_view testo) {
    std::vector<int> v = NumeriDaTesto(testo, "");
    // The cut comes before the range check, so invalid runs use up places: with three zeros among
    // the first twenty runs, seventeen numbers remain even if more follow.
    if (v.size() > 20) v.resize(20);
    std::erase_if(v, [](int x) { return !NumeroValido(x); });
    return v;
}

int PuntiComuni(int comuni) {
    // Entry k is k * (k - 1) / 2, the number of pairs among k numbers: four shared numbers hold 6
    // pairs.
    static constexpr int punti[] = {0, 0, 1, 3, 6, 10};
    return comuni >= 0 && comuni <= 5 ? punti[comuni] : 0;
}

std::vector<RigaMigliore> TrovaSerieMigliore(const std::array<ListaTop, NumeroListeTop>& liste, int g) {
    if (g < 0 || g > 3) throw std::invalid_argument("lista non valida");
    // Every cell as its number once (0 for a cell outside 1..90: it never matches).
    std::array<std::vector<std::vector<int>>, 4> valori;
    for (int t = 0; t < 4; ++t)
        for (const auto& riga : liste[t].righe) {
            std::vector<int> v;
            for (std::size_t c = 1; c < riga.size(); ++c) {
                const int x = ValoreCella(riga[c]);
                v.push_back(NumeroValido(x) ? x : -1);
            }
            valori[t].push_back(std::move(v));
        }
    std::vector<RigaMigliore> esito;
    const auto& lista = liste[g];
    for (std::size_t r = 0; r < lista.righe.size(); ++r) {
        const auto& gruppo = valori[g][r];
        auto comuni = [&](const std::vector<int>& altra) {
            int k = 0;
            // Cells outside 1..90 are stored as -1 in both rows, so without this test two of them
            // would count as a shared number.
            for (int x : altra)
                if (x > 0) k += static_cast<int>(std::count(gruppo.begin(), gruppo.end(), x));
            return k;
        };
        int punti = 0;
        // A group 5-12-33 scores 3 against a row holding all three numbers and 1 against a row
        // holding two of them, 4 in total. valori keeps the row order of the lists, so r2 == r
        // within list g is the group itself.
        for (int t = 0; t < 4; ++t)
            for (std::size_t r2 = 0; r2 < valori[t].size(); ++r2)
                if (t != g || r2 != r) punti += PuntiComuni(comuni(valori[t][r2]));
        if (punti <= 0) continue;
        RigaMigliore m;
        m.testo = " ";
        for (std::size_t c = 1; c < lista.righe[r].size(); ++c) m.testo += lista.righe[r][c] + " ";
        m.ritardo = lista.righe[r][0];
        m.punti = punti;
        esito.push_back(std::move(m));
    }
    std::stable_sort(esito.begin(), esito.end(), [](const RigaMigliore& a, const RigaMigliore& b) { return a.punti > b.punti; });
    return esito;
}

namespace {
const std::string Seleziona = "Selezionare una serie dall'elenco ";
}

// Rows 0 and 1 are headings, so a click there asks for a selection. For an empty row further down,
// the text of row 2 tells whether there are results to choose from or the search must be run
// first.
RigaDaSalvare RigaRicercaDaSalvare(const std::vector<std::string>& testi, int riga) {
    const int righe = static_cast<int>(testi.size());
    if (riga <= 1 || riga >= righe) return {Seleziona, {}};
    if (!testi[riga].empty()) return {{}, testi[riga]};
    if (riga == 2) return {"Elaborare Ricerca", {}};
    return {righe > 2 && !testi[2].empty() ? Seleziona : std::string("Elaborare Ricerca"), {}};
}

RigaDaSalvare RigaMiglioreDaSalvare(const std::vector<std::string>& testi, int riga) {
    const int righe = static_cast<int>(testi.size());
    // A grid with nothing but its heading has no results, so this is tested before the clicked row
    // is looked at.
    if (righe <= 1) return {"Elaborare Ricerca ", {}};
    if (riga < 1 || riga >= righe || testi[riga].empty()) return {Seleziona, {}};
    return {{}, testi[riga]};
}

TabellaCelle TabellaListaTop(const ConfrontoTop& t, int g) {
    static constexpr std::array<const char*, NumeroListeTop> titoli = {"Cinquine", "Quartine", "Terzine", "Ambi", "Est"};
    constexpr ColoreRGB rossoTitolo = ColoriCelle::Marrone, rosso = ColoriCelle::Rosso, ciano = ColoriCelle::Ciano,
                        bianco = ColoriCelle::Bianco;
    const ListaTop& l = t.lista(g);
    // The width comes from the position g, whereas the marks were sized by the list's own n. The
    // lists must therefore be passed in order of group size, 5 down to 1, or the mark lookup below
    // would leave its row.
    const int n = NumeriListaTop(g);
    TabellaCelle c(1 + static_cast<int>(l.righe.size()), n + 1);
    c.righeFisse = 1;
    c.colonneFisse = 1;
    c.unisci = true;
    c.unisciRighe = {true};
    c.unisciColonne = {true};
    c.allineamenti.assign(std::size_t(n + 1), AllineamentoColonna::Centro);
    c.larghezze.assign(std::size_t(n + 1), 330);
    c.larghezze[0] = 580;
    c(0, 0) = "Rit";
    for (int k = 1; k <= n; ++k) {
        // The same title goes in each number column so that the joining set up above can merge
        // them into one heading.
        c(0, k) = titoli[std::size_t(g)];
        c.at(0, k).colore = rossoTitolo;
    }
    for (std::size_t r = 0; r < l.righe.size(); ++r) {
        const int riga = static_cast<int>(r) + 1;
        const auto& celle = l.righe[r];
        for (int k = 0; k <= n && std::size_t(k) < celle.size(); ++k) c(riga, k) = celle[std::size_t(k)];
        for (int k = 1; k <= n; ++k) {
            const Segno s = t.segno(g, static_cast<int>(r), k);
            c.at(riga, k).sfondo = s == Segno::Selezionato ? rosso : s == Segno::Comune ? ciano : bianco;
        }
    }
    return c;
}

TabellaCelle TabellaMigliori(const std::vector<RigaMigliore>& righe, const std::string& titolo, int scelta) {
    constexpr ColoreRGB rosso = ColoriCelle::Rosso, blu = ColoriCelle::Blu, grigioChiaro = ColoriCelle::GrigioChiaro;
    TabellaCelle t(1 + static_cast<int>(righe.size()), 3);
    t.righeFisse = 1;
    t.allineamenti.assign(3, AllineamentoColonna::Centro);
    t.larghezze.assign(3, (4695 - 100 + 1) / 3);  // 4595 / 3, rounded
    t(0, 0) = titolo;
    t(0, 1) = "Ritardo";
    t(0, 2) = "Ambi Trovati";
    for (int c = 0; c < 3; ++c) t.at(0, c).colore = rosso;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t(r, 0) = righe[i].testo;
        t(r, 1) = righe[i].ritardo;
        t(r, 2) = std::to_string(righe[i].punti);
        for (int c = 0; c < 3; ++c) {
            t.at(r, c).colore = blu;
            // r starts at 1, so a scelta of 0 matches no row.
            t.at(r, c).sfondo = r == scelta ? rosso : grigioChiaro;
        }
    }
    return t;
}

}  // namespace qn
