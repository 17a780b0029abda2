/*
 * Derives the displays of a single draw: pair tables, repeated numbers and pairs, cell marks,
 * number classes and list entries. The functions keep no shared state and return fresh values, so
 * they can be called in any order. Repetitions, marks and classes test a number with Valido before
 * it reaches a counter, a mark or a class, while CalcolaTabella relies on ruotaEstratta to skip a
 * wheel. VoceGruppo and NumeriGruppo are a pair: the "S" that one writes is where the other stops
 * reading.
 */
#include "archive/ArchivioAnalisi.h"

#include <algorithm>
#include <cstdlib>

#include "common/Testo.h"

namespace qn {

namespace {
bool Valido(int n) { return n >= 1 && n <= 90; }
}  // namespace

// ---- Pair tables -------------------------------------------------------------------

int SommaCoppia(int a, int b, bool fuori90) {
    // One subtraction is enough, since two numbers of 1..90 add up to at most 180.
    const int s = a + b;
    return fuori90 && s > 90 ? s - 90 : s;
}

// The direction matters: for two different numbers of 1..90 the distances a to b and b to a add up
// to 90, and equal numbers give 0.
int DistanzaCiclometrica(int a, int b) { return b >= a ? b - a : 90 - a + b; }

int DifferenzaCoppia(int a, int b) { return std::abs(a - b); }

TabellaAnalisi CalcolaTabella(const RecordEstrazione& e, TipoTabella tipo, bool fuori90) {
    TabellaAnalisi t{};
    for (int w = 0; w < NumeroRuote; ++w) {
        // The row keeps the zeros of the initialisation, so a skipped wheel still has its place in
        // the table.
        if (!e.ruotaEstratta(w)) continue;
        const auto& r = e.Numeri[w];
        for (std::size_t k = 0; k < CoppiePosizioni.size(); ++k) {
            // The first position of a pair is always the lower one, so a cyclometric distance runs
            // from the number in the earlier position to the one in the later.
            const int a = r[CoppiePosizioni[k].first], b = r[CoppiePosizioni[k].second];
            int v = 0;
            switch (tipo) {
                case TipoTabella::Somme: v = SommaCoppia(a, b, fuori90); break;
                case TipoTabella::Distanze: v = DistanzaCiclometrica(a, b); break;
                case TipoTabella::Differenze: v = DifferenzaCoppia(a, b); break;
            }
            t[w][k] = static_cast<int16_t>(v);
        }
    }
    return t;
}

std::vector<std::string> VociEvidenzia(TipoTabella tipo, bool fuori90) {
    std::vector<std::string> voci;
    // 1..89 is the range of distances and differences between two different numbers; only sums
    // change it.
    int da = 1, a = 89;
    switch (tipo) {
        case TipoTabella::Somme:
            voci.emplace_back("Somma");
            // Without the reduction the limits are the smallest and largest sums of two different
            // numbers, 1 + 2 = 3 and 89 + 90 = 179. The caption takes place 0, so an entry's place
            // equals its value, except in this 3..179 list, where the value is the place plus 2.
            if (fuori90) a = 90;
            else da = 3, a = 179;
            break;
        case TipoTabella::Distanze: voci.emplace_back("Distanze"); break;
        case TipoTabella::Differenze: voci.emplace_back("Differenze"); break;
    }
    for (int v = da; v <= a; ++v) voci.push_back(std::to_string(v));
    return voci;
}

// ---- Repetitions -------------------------------------------------------------------

RipetizioniEstrazione TrovaRipetizioni(const RecordEstrazione& e, const TabellaNomiRuote& nomi) {
    RipetizioniEstrazione out;

    // Numbers: one count per position holding the number.
    std::array<uint8_t, 91> conta{};
    for (const auto& r : e.Numeri)
        for (int16_t n : r)
            if (Valido(n)) ++conta[n];
    for (int n = 1; n <= 90; ++n) {
        if (conta[n] < 2) continue;
        EstrattoRipetuto x;
        x.numero = n;
        x.voce = std::to_string(n) + "  ";
        for (int w = 0; w < NumeroRuote; ++w)
            for (int16_t v : e.Numeri[w])
                if (v == n) {
                    // Wheels are numbered from 1 in the results and in `nomi`, but from 0 in the
                    // record.
                    x.ruote.push_back(w + 1);
                    x.voce += "  " + nomi[w + 1];
                }
        out.estratti.push_back(std::move(x));
    }

    // Pairs: ordered counters (later-drawn, earlier-drawn). When the two orders of a pair
    // meet at the same count, the order just seen takes the count 2 and the other 0, so
    // a pair on two to four wheels ends with one counter above 1. With five or more
    // wheels both orders can stay above 1: the pair is still listed once, in the order
    // with the higher count.
    std::array<std::array<uint8_t, 91>, 91> c{};
    std::vector<std::pair<int, int>> toccate;
    for (const auto& r : e.Numeri) {
        for (const auto& [i, j] : CoppiePosizioni) {
            const int a = r[i], b = r[j];
            if (!Valido(a) || !Valido(b)) continue;
            // Example: 12 then 34 on one wheel makes c[34][12] 1; 34 then 12 on the next brings
            // c[12][34] to 1 as well, so it becomes 2 and c[34][12] 0, and the pair is listed as
            // 12-34.
            if (++c[b][a] == c[a][b]) {
                c[b][a] = 2;
                c[a][b] = 0;
            }
            // The smaller number goes first here, so that both orders of a pair become one entry
            // once duplicates are removed.
            toccate.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::vector<std::pair<int, int>> elenco;
    // The sort must come first: std::unique drops only adjacent duplicates.
    std::sort(toccate.begin(), toccate.end());
    toccate.erase(std::unique(toccate.begin(), toccate.end()), toccate.end());
    for (const auto& [x, y] : toccate) {
        const int xy = c[x][y], yx = c[y][x];
        if (xy < 2 && yx < 2) continue;
        // For two different numbers the counters are never equal at this point, because the loop
        // above turns equal counts into 2 and 0.
        if (xy >= yx) elenco.emplace_back(x, y);
        else elenco.emplace_back(y, x);
    }
    // A second sort is needed because the chosen order may put the larger number first: 34-12 was
    // found under 12 but belongs under 34.
    std::sort(elenco.begin(), elenco.end());
    for (const auto& [p, s] : elenco) {
        AmboRipetuto a;
        a.primo = p;
        a.secondo = s;
        a.voce = std::to_string(p) + "-" + std::to_string(s);
        for (int w = 0; w < NumeroRuote; ++w) {
            const auto& r = e.Numeri[w];
            // The wheels are searched again without regard to order, so the entry names every
            // wheel with both numbers, including those that drew them the other way round.
            if (std::find(r.begin(), r.end(), p) != r.end() && std::find(r.begin(), r.end(), s) != r.end()) {
                a.ruote.push_back(w + 1);
                a.voce += "   " + nomi[w + 1];
            }
        }
        out.ambi.push_back(std::move(a));
    }
    return out;
}

// ---- Marks -------------------------------------------------------------------------

MarcheGriglia MarcaNumeri(const RecordEstrazione& e, const std::vector<int>& numeri) {
    MarcheGriglia m{};
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int v = e.Numeri[w][p];
            // Testing the cell first keeps a 0 in `numeri` from marking the cells of a wheel not
            // drawn.
            m[w][p] = Valido(v) && std::find(numeri.begin(), numeri.end(), v) != numeri.end();
        }
    return m;
}

MarcheGriglia MarcaAmbo(const RecordEstrazione& e, int a, int b) {
    MarcheGriglia m{};
    for (int w = 0; w < NumeroRuote; ++w) {
        const auto& r = e.Numeri[w];
        const auto pa = std::find(r.begin(), r.end(), a), pb = std::find(r.begin(), r.end(), b);
        // A wheel with only one of the two numbers gets no mark. This test must precede the marks,
        // since an end iterator would give a position outside the row.
        if (!Valido(a) || !Valido(b) || pa == r.end() || pb == r.end()) continue;
        m[w][pa - r.begin()] = true;
        m[w][pb - r.begin()] = true;
    }
    return m;
}

// ---- Classes -----------------------------------------------------------------------

int Decina(int n) { return !Valido(n) ? -1 : n == 90 ? 0 : n / 10; }
int Cadenza(int n) { return Valido(n) ? n % 10 : -1; }
// Shifting by one before and after the remainder keeps multiples of 9 at 9 instead of 0: 18 gives
// 17 % 9 + 1 = 9, and 19 gives 1.
int Figura(int n) { return Valido(n) ? (n - 1) % 9 + 1 : -1; }

ClassiEstrazione CalcolaClassi(const RecordEstrazione& e) {
    ClassiEstrazione c;
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int n = e.Numeri[w][p];
            c.decina[w][p] = static_cast<int8_t>(Decina(n));
            c.cadenza[w][p] = static_cast<int8_t>(Cadenza(n));
            c.figura[w][p] = static_cast<int8_t>(Figura(n));
        }
    return c;
}

// ---- Series and groups -------------------------------------------------------------

std::string VoceSerie(const std::array<int16_t, 20>& serie) {
    std::string s;
    for (int16_t n : serie) {
        // The first 0 ends the series, and a full one ends with the array; a series that starts
        // with 0 gives an empty text.
        if (n == 0) break;
        s += "-" + std::to_string(n);
    }
    return s;
}

std::string VoceGruppo(std::string_view testo, int ordinale) {
    return std::string(testo) + "    S." + std::to_string(ordinale);
}

std::vector<int> NumeriGruppo(std::string_view voce) {
    std::vector<int> numeri;
    for (std::size_t i = 0; i < voce.size() && voce[i] != 'S' && numeri.size() < 20; ++i) {
        if (voce[i] == ' ') continue;
        // At the last character substr gives just that one, so a single final digit is still read.
        // In "5 12 33" the reads are "5 ", "12" and "33", starting at 0, 2 and 5.
        const long long v = ValoreNumerico(voce.substr(i, 2));
        // A value below 1 is left out, yet its two characters are skipped all the same.
        if (v >= 1) numeri.push_back(static_cast<int>(v));
        ++i;  // the second character of the number
    }
    return numeri;
}

}  // namespace qn
