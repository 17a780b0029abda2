/*
 * Replays a window of draws wheel by wheel, keeping the 90 numbers ranked by delay and cut into
 * eighteen boxes of five, and counts the outings and pairs each box yields.
 * ElaboraTabelloneDinamico does the replay; ConservaBlocchi can then carry over the wheels it left
 * out, and must run before the lists if these are to include them. ElencoCaselle ranks one wheel's
 * boxes, MiglioriCinquine chooses among wheels from those lists, and the Tabella functions lay
 * results out as grids. CelleLampeggianti relies on the row and column layout of
 * TabellaTabelloneDinamico, so the two must change together.
 */
#include "boards/TabelloneDinamico.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <string>


namespace qn {

namespace {

// The rankings are rebuilt by copying blocks of 16 places: a block may write past the
// end of its run, into places the next run (or the spare room) overwrites.
constexpr int Blocco = 16;
constexpr std::size_t Spazio = 90 + 2 * Blocco;
// Rounds the length up to whole blocks: 17 places copy 32, 0 copy none. Reads and writes can thus
// run 15 places too far, which the spare room of Spazio absorbs. The two ranges must lie in
// different buffers, as memcpy allows no overlap.
inline void CopiaBlocchi(uint8_t* a, const uint8_t* da, int quanti) {
    for (int i = 0; i < quanti; i += Blocco) std::memcpy(a + i, da + i, Blocco);
}

// One wheel's replay. The boxes' delays are kept as the draw of their last outing: a
// box's delay at draw d is d - uscitaCasella, and its historic delay is the largest
// delay it showed after a draw, which a new outing can only close (at d - 1).
struct Replay {
    // The numbers by rank (ascending delay, then number), and the buffer the next ranking
    // is built in; both with room for a block copy past the ninetieth place.
    std::array<uint8_t, Spazio> ordine{};
    std::array<uint8_t, Spazio> appoggio{};
    std::array<uint8_t, 91> rango{};     // rank (0..89) of each number
    std::array<int32_t, 91> uscita{};    // draw of each number's latest outing
    // A box is a stretch of ranks, not a fixed set of numbers: box b covers whatever numbers hold
    // ranks 5b to 5b + 4 when a draw comes.
    std::array<int32_t, CaselleRuota> uscitaCasella{}, sortite{}, storico{};
    int32_t uscitaAmbo = 0;
};

}  // namespace

TabelloneDinamico ElaboraTabelloneDinamico(const Istantanea& s, int32_t fine, int cicli,
                                           const std::array<bool, NumeroRuote + 1>& scelte) {
    cicli = std::clamp(cicli, 1, MassimoCicli);
    if (!AnalisiDinamicaAmmessa(fine, cicli)) throw ErroreIntervalloDinamico();
    if (fine > s.ultimo)
        throw std::out_of_range("estrazione " + std::to_string(fine) + " oltre l'ultima dell'archivio (" +
                                std::to_string(s.ultimo) + ")");
    TabelloneDinamico t;
    t.cicli = cicli;
    t.prima = InizioAnalisiDinamica(fine, cicli);
    t.ultima = fine;
    const int32_t prima = t.prima;

    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!scelte[std::size_t(w)]) continue;
        RuotaDinamica& ruota = t.ruote[std::size_t(w)];
        ruota.analizzata = true;
        Replay x;
        // The board before the first draw, by the current-delay rule as of the draw before
        // it: back from that draw, the numbers in the order they are met (a draw's own
        // numbers ascending), those never met last, ascending.
        {
            Maschera90 visti;
            int messi = 0;
            for (int32_t i = prima - 1; i >= s.primo && messi < 90; --i) {
                const Maschera90 m = s.maschere[std::size_t(i - s.primo)][std::size_t(w)];
                const Maschera90 nuovi{m.basso & ~visti.basso, m.alto & ~visti.alto};
                if (nuovi.vuota()) continue;
                nuovi.perOgni([&](int n) {
                    x.ordine[std::size_t(messi++)] = uint8_t(n);
                    x.uscita[std::size_t(n)] = i;
                });
                visti |= nuovi;
            }
            for (int n = 1; n <= 90 && messi < 90; ++n)
                if (!visti.contiene(n)) {
                    x.ordine[std::size_t(messi++)] = uint8_t(n);
                    // Dated just before the archive begins, so a number never met has a larger
                    // delay than one that was.
                    x.uscita[std::size_t(n)] = s.primo - 1;
                }
        }
        // Box and pair delays start at the window's edge, while uscita looks back through the
        // archive. A box with no outing ends with delay fine - prima + 1.
        x.uscitaCasella.fill(prima - 1);
        x.uscitaAmbo = prima - 1;

        // rango is the inverse of ordine and must match it before each draw, since the drawn
        // numbers' places are read from it.
        for (int i = 0; i < 90; ++i) x.rango[x.ordine[std::size_t(i)]] = uint8_t(i);
        // The two pointers trade roles after each drawn draw, so inside the loop the current
        // ranking is ordine, not x.ordine.
        uint8_t* ordine = x.ordine.data();
        uint8_t* appoggio = x.appoggio.data();

        // Each draw is scored against the ranking left by the draws before it, and only then moves
        // its numbers to the front.
        for (int32_t d = prima; d <= fine; ++d) {
            const Maschera90 m = s.maschere[std::size_t(d - s.primo)][std::size_t(w)];
            // The ranking stays as it is, yet d has moved on, so a draw without this wheel still
            // adds one to its delays.
            if (m.vuota()) continue;
            // The drawn numbers (ascending) and the places they held before the draw.
            std::array<uint8_t, 8> numeri{};
            std::array<int, 5> posti{};
            int k = 0;
            m.perOgni([&](int n) {
                if (k == 5) return;
                numeri[std::size_t(k)] = uint8_t(n);
                posti[std::size_t(k++)] = x.rango[std::size_t(n)];
            });
            // Must come before the sort below, while posti[j] still belongs to numeri[j]. Place 12
            // is recorded as box 12 / 5 + 1 = 3, position 12 % 5 + 1 = 3.
            if (d == fine)
                for (int j = 0; j < k; ++j)
                    ruota.posizioniPrecedenti.push_back({posti[std::size_t(j)] / 5 + 1, posti[std::size_t(j)] % 5 + 1});
            // The places in rank order, so the outings of one box stand side by side.
            for (int i = 1; i < k; ++i)
                for (int j = i; j > 0 && posti[std::size_t(j)] < posti[std::size_t(j - 1)]; --j)
                    std::swap(posti[std::size_t(j)], posti[std::size_t(j - 1)]);
            for (int j = 0; j < k; ++j) {
                const std::size_t b = std::size_t(posti[std::size_t(j)] / 5);
                if (j == 0 || posti[std::size_t(j - 1)] / 5 != int(b)) {
                    // Only a box's first outing in the draw closes its delay. Last out at draw 100
                    // and now at 107, it had reached 6 after draw 106.
                    x.storico[b] = std::max(x.storico[b], d - 1 - x.uscitaCasella[b]);
                    x.uscitaCasella[b] = d;
                }
                ++x.sortite[b];
                // Ranks 0 to 44 form the first half. Outings count per number, so two numbers from
                // one box add 2.
                ++(b < CaselleRuota / 2 ? ruota.primaMeta : ruota.secondaMeta);
            }
            // A box pair counts once per box: at the box's second outing in the draw.
            for (int j = 1; j < k; ++j)
                if (posti[std::size_t(j)] / 5 == posti[std::size_t(j - 1)] / 5 &&
                    (j == 1 || posti[std::size_t(j - 2)] / 5 != posti[std::size_t(j)] / 5)) {
                    // Places 10, 11, 13 share a box and give one pair; 10, 11, 40, 42 give two,
                    // but the pair delay closes once for the draw.
                    ++ruota.sortiteAmbo;
                    if (x.uscitaAmbo != d) {
                        ruota.storicoAmbo = std::max(ruota.storicoAmbo, d - 1 - x.uscitaAmbo);
                        x.uscitaAmbo = d;
                    }
                }
            // The drawn numbers go first, in ascending order; the others keep their order.
            // Only the numbers up to the last place a drawn number left change rank.
            std::memcpy(appoggio, numeri.data(), numeri.size());
            // The copy above takes all eight bytes, unused zeros included; the runs that follow
            // start at place k and overwrite them.
            int scritti = k, da = 0;
            // Each run between vacated places shifts right by the count of vacated places not yet
            // passed. With 2 and 5 vacated, ranks 0-1 go to 2-3 and 3-4 to 4-5. The runs must go
            // left to right, so that what one copy spills is overwritten by the next.
            for (int j = 0; j < k; ++j) {
                const int a = posti[std::size_t(j)];
                CopiaBlocchi(appoggio + scritti, ordine + da, a - da);
                scritti += a - da;
                da = a + 1;
            }
            // By now scritti equals da, so the tail keeps its ranks and rango needs refreshing
            // only below da.
            CopiaBlocchi(appoggio + scritti, ordine + da, 90 - da);
            std::swap(ordine, appoggio);
            for (int i = 0; i < da; ++i) x.rango[ordine[i]] = uint8_t(i);
            for (int j = 0; j < k; ++j) x.uscita[numeri[std::size_t(j)]] = d;
        }

        // After an odd number of swaps the current ranking sits in x.appoggio, while the boxes
        // below are read from x.ordine.
        if (ordine != x.ordine.data()) std::copy(ordine, ordine + 90, x.ordine.begin());
        ruota.ritardoAmbo = fine - x.uscitaAmbo;
        // The delay still running at fine was not closed by an outing, so it enters the maximum
        // here; the boxes do the same below.
        ruota.storicoAmbo = std::max(ruota.storicoAmbo, ruota.ritardoAmbo);
        for (int b = 0; b < CaselleRuota; ++b) {
            CasellaDinamica& c = ruota.caselle[std::size_t(b)];
            for (int j = 0; j < 5; ++j) c.numeri[std::size_t(j)] = x.ordine[std::size_t(5 * b + j)];
            // Ranks ascend by delay, so a box's first number has its smallest delay and its fifth
            // the largest.
            c.minimo = fine - x.uscita[c.numeri[0]];
            c.massimo = fine - x.uscita[c.numeri[4]];
            c.ritardo = fine - x.uscitaCasella[std::size_t(b)];
            c.sortite = x.sortite[std::size_t(b)];
            c.storico = std::max(x.storico[std::size_t(b)], c.ritardo);
        }
    }

    // The wheel furthest below the theoretical box pairs; the later wheel on a tie.
    int32_t minimo = INT32_MAX;
    for (int w = 1; w <= NumeroRuote; ++w) {
        const RuotaDinamica& r = t.ruote[std::size_t(w)];
        if (!r.analizzata) continue;
        // The theoretical value is the same for each wheel, so this picks the one with the fewest
        // box pairs.
        if (const int32_t v = r.sortiteAmbo - t.teoricoAmbi(); v <= minimo) {
            minimo = v;
            t.ruotaSegnata = w;
        }
    }
    return t;
}

// Gives the wheels not analysed in nuovo their figures from precedente but leaves them marked as
// not analysed: ElencoCaselle then lists the carried boxes, while TabellaTabelloneDinamico skips
// the wheel. ruotaSegnata is not touched, so it reflects the new run alone.
void ConservaBlocchi(TabelloneDinamico& nuovo, const TabelloneDinamico& precedente) {
    for (int w = 1; w <= NumeroRuote; ++w) {
        RuotaDinamica& r = nuovo.ruote[std::size_t(w)];
        if (r.analizzata) continue;
        r = precedente.ruote[std::size_t(w)];
        r.analizzata = false;
        // These places refer to the final draw of the earlier run, not of this one.
        r.posizioniPrecedenti.clear();
    }
}

std::vector<VoceCasella> ElencoCaselle(const TabelloneDinamico& t, int ruota) {
    std::vector<VoceCasella> v;
    if (ruota < 1 || ruota > NumeroRuote) return v;
    const RuotaDinamica& r = t.ruote[std::size_t(ruota)];
    v.reserve(CaselleRuota);
    for (int b = 0; b < CaselleRuota; ++b) {
        const CasellaDinamica& c = r.caselle[std::size_t(b)];
        VoceCasella x;
        // Five numbers of a space and at most two digits take 15 characters. No terminator is
        // written, hence the explicit length in assign.
        char testo[16];
        std::size_t lunghezza = 0;
        for (uint8_t n : c.numeri) {
            testo[lunghezza++] = ' ';
            if (n == 0) continue;  // an empty place of an empty block
            if (n >= 10) testo[lunghezza++] = char('0' + n / 10);
            testo[lunghezza++] = char('0' + n % 10);
        }
        x.cinquina.assign(testo, lunghezza);
        x.sortite = c.sortite;
        x.ritardo = c.ritardo;
        x.casella = b + 1;
        // 12 outings against a delay of 20 give -8. The list is sorted by this value, lowest
        // first.
        x.arr = c.sortite - c.ritardo;
        x.ruota = ruota;
        v.push_back(std::move(x));
    }
    // Insertion sort: stable, and no buffer to allocate for eighteen boxes.
    for (std::size_t i = 1; i < v.size(); ++i)
        for (std::size_t j = i; j > 0 && v[j].arr < v[j - 1].arr; --j) std::swap(v[j], v[j - 1]);
    return v;
}

// Ranks wheels by the sum of their lowest arr values and joins the boxes of the first quanteRuote.
// It does not look at analizzata, so wheels carried over by ConservaBlocchi compete too.
std::vector<VoceCasella> MiglioriCinquine(const TabelloneDinamico& t, int quanteRuote, int quanteCaselle) {
    quanteCaselle = std::clamp(quanteCaselle, 1, CaselleRuota);
    struct Punteggio {
        int32_t somma;
        std::vector<VoceCasella> migliori;
    };
    std::vector<Punteggio> ruote;
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::vector<VoceCasella> elenco = ElencoCaselle(t, w);
        // The count is clamped to the list's length, so this only cuts. With arr -12, -9, -3 and
        // two boxes wanted, somma becomes -21.
        elenco.resize(std::size_t(quanteCaselle));
        int32_t somma = 0;
        for (const auto& x : elenco) somma += x.arr;
        if (somma < PunteggioMinimoCinquine || somma > PunteggioMassimoCinquine) continue;
        ruote.push_back({somma, std::move(elenco)});
    }
    std::stable_sort(ruote.begin(), ruote.end(), [](const Punteggio& a, const Punteggio& b) { return a.somma < b.somma; });
    std::vector<VoceCasella> v;
    for (std::size_t i = 0; i < ruote.size() && int(i) < quanteRuote; ++i)
        v.insert(v.end(), ruote[i].migliori.begin(), ruote[i].migliori.end());
    return v;
}

// Box b takes two rows, its numbers in 2b and its figures in 2b + 1; wheel w takes columns 5(w -
// 1) + 1 to 5w.
TabellaCelle TabellaTabelloneDinamico(const TabelloneDinamico& t) {
    TabellaCelle g(RigheTabelloneDinamico, ColonneTabelloneDinamico);
    g.righeFisse = 2;
    g.allineamenti.assign(ColonneTabelloneDinamico, AllineamentoColonna::Centro);
    g.unisci = true;
    g.unisciRighe = {true};
    g.altezze.assign(RigheTabelloneDinamico, -1);
    static constexpr const char* Intestazioni[] = {"Min", "Rit", "Sor", "Sto", "Max"};
    for (int c = 1; c <= 5 * NumeroRuote; ++c) {
        CellaTabella& ruota = g.at(0, c);
        ruota.testo = NomiRuoteEstesi()[std::size_t((c - 1) / 5 + 1)];
        ruota.punti = 10;
        CellaTabella& titolo = g.at(1, c);
        titolo.testo = Intestazioni[(c - 1) % 5];
        titolo.colore = ColoriCelle::Blu;
    }
    // Steps over the number rows, labelled r / 2, and reaches the pair row "A" only if
    // RigaAmbiDinamica is even.
    for (int r = 2; r <= RigaAmbiDinamica; r += 2) {
        CellaTabella& x = g.at(r, 0);
        x.testo = r == RigaAmbiDinamica ? std::string("A") : TestoNumero(r / 2);
        x.sfondo = ColoriCelle::Grigio;
        x.colore = ColoriCelle::Ciano;
        x.carattere = "Arial";
        x.punti = 10;
    }
    for (int b = 1; b <= CaselleRuota; ++b) g.altezze[std::size_t(2 * b + 1)] = 270;
    g.altezze[std::size_t(RigaAmbiDinamica)] = 250;

    int posto = 0;
    for (int w = 1; w <= NumeroRuote; ++w) {
        const RuotaDinamica& r = t.ruote[std::size_t(w)];
        if (!r.analizzata) continue;
        const int c0 = 5 * (w - 1);
        // posto counts analysed wheels only, so the colours alternate among the wheels shown,
        // whatever their numbers.
        const bool dispari = ++posto % 2 == 1;
        const ColoreRGB sfondoNumeri = dispari ? ColoriCelle::Rosa : ColoriCelle::Glicine;
        const ColoreRGB testoNumeri = dispari ? ColoriCelle::Marrone : ColoriCelle::Bianco;
        const ColoreRGB sfondoStatistiche = dispari ? ColoriCelle::Grigio : ColoriCelle::BluNotte;
        static constexpr ColoreRGB TestiStatistiche[] = {ColoriCelle::Bianco, ColoriCelle::Ciano, ColoriCelle::Rosso,
                                                         ColoriCelle::Giallo, ColoriCelle::Bianco};
        for (int b = 1; b <= CaselleRuota; ++b) {
            const CasellaDinamica& c = r.caselle[std::size_t(b - 1)];
            // Same order as Intestazioni and TestiStatistiche: the three must change together.
            const int32_t valori[] = {c.minimo, c.ritardo, c.sortite, c.storico, c.massimo};
            for (int j = 1; j <= 5; ++j) {
                CellaTabella& numero = g.at(2 * b, c0 + j);
                numero.testo = TestoNumero(c.numeri[std::size_t(j - 1)]);
                numero.sfondo = sfondoNumeri;
                numero.colore = testoNumeri;
                numero.punti = 10;
                CellaTabella& figura = g.at(2 * b + 1, c0 + j);
                figura.testo = TestoNumero(valori[j - 1]);
                figura.sfondo = sfondoStatistiche;
                figura.colore = TestiStatistiche[j - 1];
                figura.punti = 8;
            }
        }
        const int32_t ambi[] = {r.ritardoAmbo, r.sortiteAmbo, r.storicoAmbo};
        for (int j = 0; j < 3; ++j) {
            // Starts at the wheel's second column, so the pairs' delay, outings and historic delay
            // stand under "Rit", "Sor" and "Sto".
            CellaTabella& x = g.at(RigaAmbiDinamica, c0 + 2 + j);
            x.testo = TestoNumero(ambi[j]);
            x.carattere = "Verdana";
            x.punti = j == 1 ? 8 : 10;
            x.sfondo = j == 1 ? ColoriCelle::Ciano : ColoriCelle::Glicine;
            if (j != 1) x.colore = ColoriCelle::Bianco;
        }
    }
    return g;
}

namespace {

// Common layout of both lists: conRuota adds the wheel column, and without it arr is highlighted.
// Entries beyond righe are dropped; rows without an entry stay blank.
TabellaCelle TabellaVoci(const std::vector<VoceCasella>& voci, const std::string& titolo, bool conRuota, int righe) {
    const int colonne = conRuota ? 6 : 5;
    TabellaCelle g(std::max(righe, 2), colonne);
    g.righeFisse = 2;
    g.unisci = true;
    g.unisciRighe = {true};
    g.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    g.larghezze.assign(std::size_t(colonne), 580);
    g.larghezze[0] = 1500;
    static constexpr const char* Titoli[] = {"Cinquina", "Sort", "Rit.", "Cas.", "Arr", "Ruota"};
    for (int c = 0; c < colonne; ++c) {
        g(0, c) = titolo;
        g(1, c) = Titoli[c];
    }
    for (std::size_t i = 0; i < voci.size() && int(i) + 2 < g.righe; ++i) {
        const VoceCasella& v = voci[i];
        const int r = int(i) + 2;
        g(r, 0) = v.cinquina;
        g(r, 1) = TestoNumero(v.sortite);
        g(r, 2) = TestoNumero(v.ritardo);
        g(r, 3) = TestoNumero(v.casella);
        g(r, 4) = TestoNumero(v.arr);
        if (conRuota) {
            g(r, 5) = NomiRuoteStandard()[std::size_t(v.ruota)];
        } else {
            g.at(r, 4).sfondo = ColoriCelle::GrigioChiaro;
            g.at(r, 4).colore = ColoriCelle::Rosso;
        }
    }
    return g;
}

}  // namespace

TabellaCelle TabellaElencoCaselle(const TabelloneDinamico& t, int ruota) {
    const std::vector<VoceCasella> voci = ElencoCaselle(t, ruota);
    // An invalid wheel also gives an empty list, so the grid is then just the two heading rows.
    const std::string titolo = ruota >= 1 && ruota <= NumeroRuote ? NomiRuoteStandard()[std::size_t(ruota)] : std::string();
    return TabellaVoci(voci, titolo, false, 2 + int(voci.size()));
}

TabellaCelle TabellaMiglioriCinquine(const TabelloneDinamico& t, int quanteRuote, int quanteCaselle) {
    // Sized from the request, not the result: when fewer wheels pass the score limits, the last
    // rows stay empty.
    return TabellaVoci(MiglioriCinquine(t, quanteRuote, quanteCaselle), "Migliori Cinquine", true,
                       quanteRuote * quanteCaselle + 2);
}

// Compares "Rit" with "Sto" in each figure row, columns 2 and 4 for wheel 1, 47 and 49 for wheel
// 10. The replay keeps storico at or above ritardo, so on its figures a hit means the box stands
// at its longest delay.
std::vector<Cella> CelleLampeggianti(const MatriceCelle& m) {
    std::vector<Cella> celle;
    for (int r = 3; r <= 37 && r < m.righe(); r += 2)
        for (int c = 2; c <= 47 && c + 2 < m.colonne(); c += 5)
            if (m.valore(r, c) >= m.valore(r, c + 2)) celle.push_back({r, c});
    return celle;
}

FaseLampeggio Lampeggio(int secondi, bool attiva) {
    FaseLampeggio f;
    f.pari = secondi % 2 == 0;
    // While attiva holds, continua stays true in both phases and only pari alternates.
    f.continua = f.pari || attiva;
    return f;
}

}  // namespace qn
