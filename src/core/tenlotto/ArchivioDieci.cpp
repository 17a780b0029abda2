/*
 * Builds the cell grids for the 10eLotto draws of a span and for the delay board. The year grid
 * takes the dates from the snapshot and the numbers from the view, using the same draw index for
 * both. The board goes in two steps: CalcolaTabelloneDieci feeds the draws to ComponiTabellone,
 * and GrigliaTabelloneDieci lays out the delays and places it returns.
 */
#include "tenlotto/ArchivioDieci.h"

#include <algorithm>
#include <bit>

namespace qn {

namespace {

// The even numbers 1..90 as a mask.
constexpr Maschera90 Pari() {
    Maschera90 m;
    for (int n = 2; n <= 90; n += 2) m.aggiungi(n);
    return m;
}

// How many numbers n of the set have n - 1 in the set too.
int Consecutivi(const Maschera90& m) {
    // The left shift moves each number n to the place of n + 1, so the AND keeps the numbers whose
    // predecessor is present: 5, 6, 7 gives 2. Number 64 is the top bit of `basso` and has to be
    // carried into `alto` for 65 to be counted.
    const uint64_t basso = m.basso & (m.basso << 1);
    const uint64_t alto = m.alto & ((m.alto << 1) | (m.basso >> 63));
    return std::popcount(basso) + std::popcount(alto);
}

const std::string& Intestazione(int c) {
    static const std::array<std::string, ColonneAnnoDieci> t = [] {
        std::array<std::string, ColonneAnnoDieci> a;
        a[0] = "Data";
        for (int k = 1; k <= NumeriDieci; ++k) a[std::size_t(k)] = std::to_string(k);
        a[21] = "Par - Dis";
        a[22] = "Cons.";
        return a;
    }();
    return t[std::size_t(c)];
}

}  // namespace

TabellaCelle GrigliaAnnoDieci(const Istantanea& s, const Archivio10eLotto& v, int32_t prima, int32_t ultima) {
    // Both `s` and `v` are read with the same index, so the span is cut to what the two have in
    // common. If nothing is left, prima exceeds ultima and the loops do not run.
    prima = std::max({prima, s.primo, v.primo});
    ultima = std::min({ultima, s.ultimo, v.ultimo});
    int righe = 0;
    for (int32_t i = prima; i <= ultima; ++i) righe += v.completa(i) ? 1 : 0;
    // The rows are counted beforehand because the grid is created at its final size; the maximum
    // keeps one empty row when no draw is complete.
    TabellaCelle g(1 + std::max(righe, 1), ColonneAnnoDieci);
    for (int c = 1; c < ColonneAnnoDieci; ++c) g(0, c) = Intestazione(c);
    g(0, 0) = prima <= ultima ? std::to_string(s.estrazione(prima).Anno) : Intestazione(0);
    constexpr Maschera90 pari = Pari();
    int r = 0;
    for (int32_t i = prima; i <= ultima; ++i) {
        const Archivio10eLotto::Estrazione& e = v.estrazione(i);
        if (!e.completa) continue;
        ++r;
        const RecordEstrazione& rec = s.estrazione(i);
        g(r, 0) = std::to_string(rec.Giorno) + "-" + std::to_string(rec.Mese);
        int c = 0;
        // Goes through the mask because e.numeri is in derivation order, while this grid shows the
        // numbers ascending.
        e.maschera.perOgni([&](int n) { g(r, ++c) = TestoNumero(n); });
        const int nPari = (e.maschera & pari).conta();
        // A complete draw has twenty distinct numbers, so the odd count is the remainder: 9 even
        // gives "9 - 11".
        g(r, 21) = std::to_string(nPari) + " - " + std::to_string(NumeriDieci - nPari);
        g(r, 22) = std::to_string(Consecutivi(e.maschera));
        g.at(r, 0).sfondo = ColoriCelle::Grigio;
        g.at(r, 0).colore = ColoriCelle::Giallo;
        g.at(r, 21).sfondo = ColoriCelle::Grigio;
        g.at(r, 22).sfondo = ColoriCelle::Grigio;
    }
    for (int c = 1; c < ColonneAnnoDieci; ++c) g.at(0, c).grassetto = true;
    return g;
}

TabelloneRuota CalcolaTabelloneDieci(const Archivio10eLotto& v, int32_t estrazione) {
    // Has to come before the clamp, which requires primo not to exceed ultimo.
    if (v.quante() == 0) return {};
    estrazione = std::clamp(estrazione, v.primo, v.ultimo);
    // Declared outside the lambda because the returned span points into it. Each complete draw
    // overwrites it, so a span is good until the next call.
    std::array<int16_t, NumeriDieci> numeri{};
    return ComponiTabellone(estrazione, v.primo, [&](int32_t i) {
        const Archivio10eLotto::Estrazione& e = v.estrazione(i);
        if (!e.completa) return EstrazioneFlusso{};
        std::copy(e.numeri.begin(), e.numeri.end(), numeri.begin());
        return EstrazioneFlusso{e.maschera, std::span<const int16_t>(numeri)};
    });
}

TabellaCelle GrigliaTabelloneDieci(const TabelloneRuota& t) {
    TabellaCelle g(1 + t.lette, ColonneTabelloneDieci);
    g(0, 0) = "Rit.";
    for (int k = 1; k <= NumeriDieci; ++k) g(0, k) = Intestazione(k);
    g(0, 21) = "Somma";
    std::vector<int> conteggi(std::size_t(t.lette), 0);
    for (int n = 1; n <= 90; ++n) {
        const int32_t riga = t.ritardo[std::size_t(n)];
        // A negative delay marks a number without a row on the board.
        if (riga < 0) continue;
        // The heading row and the delay column shift both indexes by one: delay 0 and place 4 go
        // to row 1, column 5.
        g(riga + 1, t.posizione[std::size_t(n)] + 1) = TestoNumero(n);
        ++conteggi[std::size_t(riga)];
    }
    for (int32_t r = 0; r < t.lette; ++r) {
        g(r + 1, 0) = std::to_string(r);
        if (conteggi[std::size_t(r)] > 0) g(r + 1, 21) = std::to_string(conteggi[std::size_t(r)]);
        for (const int c : {0, 21}) {
            g.at(r + 1, c).sfondo = ColoriCelle::Grigio;
            g.at(r + 1, c).colore = ColoriCelle::Giallo;
        }
    }
    for (int k = 1; k <= NumeriDieci; ++k) g.at(0, k).grassetto = true;
    g.at(0, 0).carattere = "Verdana";
    g.at(0, 0).punti = 10;
    return g;
}

}  // namespace qn
