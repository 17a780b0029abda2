/*
 * Turns the draws of a snapshot into the analytic board and lays it out as grids. FlussoRuota
 * reads one wheel's draw, TabelloneLotto feeds such draws to ComponiTabellone, and
 * CalcolaTabelloneAnalitico gathers the chosen wheels and counts the numbers in each delay row.
 * RigheTabellone regroups that result by row, and both the styled grid and the numeric matrix are
 * filled from it. PrimiCinqueTabellone goes the other way, from a filled matrix back to the
 * snapshot.
 */
#include "boards/TabelloneAnalitico.h"

#include <cmath>
#include <numeric>

#include "archive/AccessoEstrazioni.h"
#include "archive/VerificaArchivio.h"

namespace qn {

namespace {

[[noreturn]] void NumeroNonValido(int32_t indice, int numero) {
    GuastoArchivio g;
    g.file = NomiArchivio{}.lotto;
    g.estrazione = indice;
    g.motivo = "il numero " + std::to_string(numero) + " è fuori intervallo";
    throw ErroreArchivio(g.testo());
}

}  // namespace

EstrazioneFlusso FlussoRuota(const Istantanea& s, int32_t indice, int ruota) {
    // Draw 1005 of a snapshot with primo 1000 sits at index 5. The range is not checked here: the
    // caller keeps indice between s.primo and s.ultimo.
    const std::size_t k = std::size_t(indice - s.primo);
    const Maschera90 m = s.maschere[k][std::size_t(ruota)];
    // Masks are indexed by the wheel number itself, the record's numbers from 0: wheel 3 is
    // maschere[k][3] but Numeri[2].
    const auto& numeri = s.record[k].Numeri[std::size_t(ruota - 1)];
    // Five distinct numbers 1..90 make a mask of five: the usual draw needs no more look.
    if (m.conta() != NumeriPerRuota) {
        for (int16_t n : numeri)
            if (n < 0 || n > 90) NumeroNonValido(indice, n);
    }
    // Tested after the range check, so a bad number in a later place throws even when the first
    // place is 0.
    if (numeri[0] == 0) return {};
    // The span borrows the numbers stored in s, so the result must not outlive the snapshot.
    return {m, std::span<const int16_t>(numeri.data(), numeri.size())};
}

TabelloneRuota TabelloneLotto(const Istantanea& s, int32_t estrazione, int ruota) {
    // A draw past the archive's end reads as its last one; one before s.primo leaves the board
    // empty.
    estrazione = std::min(estrazione, s.ultimo);
    return ComponiTabellone(estrazione, s.primo, [&](int32_t i) { return FlussoRuota(s, i, ruota); });
}

// Takes two passes, because conteggi can be sized only once the deepest chosen wheel is known.
TabelloneAnalitico CalcolaTabelloneAnalitico(const Istantanea& s, int32_t estrazione,
                                             const std::array<bool, NumeroRuote + 1>& scelte) {
    TabelloneAnalitico t;
    t.estrazione = estrazione;
    t.scelte = scelte;
    t.scelte[0] = false;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!t.scelte[std::size_t(w)]) continue;
        t.ruote[std::size_t(w)] = TabelloneLotto(s, estrazione, w);
        t.profondita = std::max(t.profondita, t.ruote[std::size_t(w)].lette);
    }
    t.conteggi.assign(std::size_t(t.profondita), 0);
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!t.scelte[std::size_t(w)]) continue;
        // A placed number's ritardo is below its wheel's lette, hence below profondita, so the
        // index stays inside conteggi.
        for (int n = 1; n <= 90; ++n)
            if (const int32_t d = t.ruote[std::size_t(w)].ritardo[std::size_t(n)]; d >= 0) ++t.conteggi[std::size_t(d)];
    }
    return t;
}

std::vector<RigaTabellone> RigheTabellone(const TabelloneAnalitico& t) {
    std::vector<RigaTabellone> righe(std::size_t(t.profondita));
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!t.scelte[std::size_t(w)]) continue;
        const TabelloneRuota& r = t.ruote[std::size_t(w)];
        for (int n = 1; n <= 90; ++n) {
            const int32_t d = r.ritardo[std::size_t(n)];
            if (d < 0) continue;
            // A number of wheel 3 last out in second place (posizione 1) lands in element 5 * 2 +
            // 1 = 11, grid column 12. Two numbers cannot meet there, since a delay row holds a
            // single draw of each wheel.
            righe[std::size_t(d)].numeri[std::size_t(5 * (w - 1) + r.posizione[std::size_t(n)])] = uint8_t(n);
        }
    }
    for (std::size_t d = 0; d < righe.size(); ++d) righe[d].conteggio = t.conteggi[d];
    return righe;
}

TabellaCelle CelleTabelloneAnalitico(const TabelloneAnalitico& t, double larghezzaColonna) {
    static const char* const Posizioni[] = {"I", "II", "III", "IV", "V"};
    constexpr int Conteggio = ColonneTabelloneAnalitico - 1;
    using namespace ColoriCelle;
    constexpr ColoreRGB grigioChiaro = GrigioChiaro, rossoScuro = Marrone, grigio = Grigio, ciano = Ciano,
                        grigioScuro = GrigioScuro, verde = Verde;
    const int colonna = static_cast<int>(std::nearbyint(larghezzaColonna));

    TabellaCelle g(t.righe(), ColonneTabelloneAnalitico);
    g.righeFisse = 2;
    g.unisci = true;
    g.unisciRighe = {true};
    g.allineamenti.assign(std::size_t(ColonneTabelloneAnalitico), AllineamentoColonna::Centro);
    g.larghezze.assign(std::size_t(ColonneTabelloneAnalitico), colonna);
    // Rounded from the original width, not from colonna: 10.4 gives colonna 10 but a delay column
    // of 16 (15.6), not 15.
    g.larghezze[0] = static_cast<int>(std::nearbyint(1.5 * larghezzaColonna));
    for (int c = 1; c < Conteggio; ++c) {
        const int w = (c - 1) / 5 + 1;
        g(0, c) = NomiRuoteEstesi()[std::size_t(w)];
        g.at(0, c).grassetto = true;
        g(1, c) = Posizioni[(c - 1) % 5];
        // Zero width instead of fewer columns, so the other wheels keep their column numbers.
        if (!t.scelte[std::size_t(w)]) g.larghezze[std::size_t(c)] = 0;
    }
    g(1, 0) = "»";
    g.at(1, 0).punti = 10;

    int dispari = 0;
    for (int w = 1; w <= NumeroRuote; ++w) {
        // The test stops at a wheel not chosen before dispari is raised, so shading alternates
        // among the chosen ones: of 2, 5 and 9, wheels 2 and 9 are shaded.
        if (!t.scelte[std::size_t(w)] || ++dispari % 2 == 0) continue;
        for (int r = 2; r < g.righe; ++r)
            for (int p = 1; p <= 5; ++p) {
                CellaTabella& x = g.at(r, 5 * (w - 1) + p);
                x.sfondo = grigioChiaro;
                x.colore = rossoScuro;
            }
    }
    const auto righe = RigheTabellone(t);
    for (std::size_t d = 0; d < righe.size(); ++d) {
        const int r = int(d) + 2;
        for (std::size_t c = 0; c < righe[d].numeri.size(); ++c)
            if (const int n = righe[d].numeri[c]) g(r, int(c) + 1) = std::to_string(n);
        if (righe[d].conteggio > 0) {
            g(r, Conteggio) = std::to_string(righe[d].conteggio);
            g.at(r, Conteggio).colore = verde;
        }
    }
    // Runs over the grid's rows, not over righe: a board of depth 0 still has row 2, which then
    // shows delay 0.
    for (int r = 2; r < g.righe; ++r) {
        g(r, 0) = std::to_string(r - 2);
        g.at(r, 0).sfondo = grigio;
        g.at(r, 0).colore = ciano;
        g.at(r, Conteggio).sfondo = grigioScuro;
    }
    return g;
}

MatriceCelle MatriceTabellone(const TabelloneAnalitico& t) {
    MatriceCelle m(t.righe(), ColonneTabelloneAnalitico);
    const auto righe = RigheTabellone(t);
    for (std::size_t d = 0; d < righe.size(); ++d) {
        const int r = int(d) + 2;
        m.impostaNumero(r, 0, int32_t(d));
        for (std::size_t c = 0; c < righe[d].numeri.size(); ++c)
            if (righe[d].numeri[c]) m.impostaNumero(r, int(c) + 1, righe[d].numeri[c]);
        if (righe[d].conteggio > 0) m.impostaNumero(r, ColonneTabelloneAnalitico - 1, righe[d].conteggio);
    }
    return m;
}

std::vector<ScritturaCella> PrimiCinqueTabellone(const Istantanea& s, int32_t estrazione, const MatriceCelle& m) {
    std::vector<ScritturaCella> scritte;
    // There must be a row 3 to write into and wheel columns up to 50; the count column is not
    // read.
    if (m.righe() < 4 || m.colonne() < 51) return scritte;
    estrazione = std::min(estrazione, s.ultimo);
    for (int w = 1; w <= NumeroRuote; ++w) {
        const int prima = 5 * (w - 1) + 1;
        std::array<int32_t, 5> cinque{};
        int daTrovare = 0;
        for (int p = 0; p < 5; ++p) {
            const int32_t v = m.valore(2, prima + p);
            // Anything outside 1..90 becomes 0, the mark that the search below skips.
            cinque[std::size_t(p)] = v >= 1 && v <= 90 ? v : 0;
            daTrovare += cinque[std::size_t(p)] != 0;
        }
        if (daTrovare == 0) continue;
        // Row 2 is the wheel's latest drawn draw at or before `estrazione`; each later row
        // one drawn draw further back.
        int riga = 1;
        for (int32_t i = estrazione; i >= s.primo && daTrovare > 0; --i) {
            const EstrazioneFlusso e = FlussoRuota(s, i, w);
            if (!e.estratta()) continue;
            // The first drawn draw is row 2 itself, where the numbers come from, so it only raises
            // riga to 2. The second is row 3, the first that can be written.
            if (++riga < 3) continue;
            if (riga >= m.righe()) break;
            for (auto& n : cinque) {
                if (n == 0) continue;
                for (std::size_t p = 0; p < e.numeri.size(); ++p)
                    if (e.numeri[p] == n) {
                        scritte.push_back({riga, prima + int(p), n});
                        // n refers into cinque, so zeroing it drops the number after its newest
                        // earlier outing; when daTrovare reaches 0 the wheel's scan ends.
                        n = 0;
                        --daTrovare;
                        break;
                    }
            }
        }
    }
    return scritte;
}

std::vector<int> OrdinaRighe(std::span<const int32_t> chiavi, bool decrescente) {
    std::vector<int> ordine(chiavi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        // Both comparisons are strict, so ties keep their order in either direction: keys 5, 9, 5
        // decreasing give 1, 0, 2.
        return decrescente ? chiavi[std::size_t(a)] > chiavi[std::size_t(b)] : chiavi[std::size_t(a)] < chiavi[std::size_t(b)];
    });
    return ordine;
}

int PuntiCarattereTabellone(bool caratteriPiccoli, int larghezzaSchermo, bool zoom) {
    // Below this width zoom matters only with caratteriPiccoli, 7 instead of 5; otherwise the size
    // is 4 either way.
    if (larghezzaSchermo >= 1024) return 7;
    if (zoom) return caratteriPiccoli ? 7 : 4;
    return caratteriPiccoli ? 5 : 4;
}

}  // namespace qn
