/*
 * Splits the archive into years and builds the grid of one year's draws. CostruisciIndiceAnni
 * records where the year changes, and the ranges its result gives through primaDi and ultimaDi can
 * serve as the bounds of GrigliaAnnoLotto. The grid is made in two passes, headings and wheel
 * colours first, then the draws.
 */
#include "boards/IndiceAnni.h"

#include <algorithm>

namespace qn {

IndiceAnni CostruisciIndiceAnni(const Istantanea& s) {
    IndiceAnni a;
    a.ultima = s.ultimo;
    int16_t precedente = 0;
    for (int32_t i = s.primo; i <= s.ultimo; ++i) {
        const int16_t anno = s.record[std::size_t(i - s.primo)].Anno;
        // The test on empty lets the first draw open an entry even if its year is 0, the starting
        // value of precedente.
        if (anno == precedente && !a.inizio.empty()) continue;
        a.inizio.push_back(i);
        a.anno.push_back(anno);
        precedente = anno;
    }
    return a;
}

std::string DataTrattini(const Data& d) {
    return std::to_string(d.Giorno) + "-" + std::to_string(d.Mese) + "-" + std::to_string(d.Anno);
}

TabellaCelle GrigliaAnnoLotto(const Istantanea& s, int32_t prima, int32_t ultima,
                              const std::array<bool, NumeroRuote + 1>& scelte) {
    prima = std::max(prima, s.primo);
    ultima = std::min(ultima, s.ultimo);
    // A range wholly outside the snapshot gives 0 draws and a grid of just the two heading rows.
    const int quante = std::max(0, ultima - prima + 1);
    TabellaCelle g(quante + 2, ColonneAnnoLotto);
    static const char* const Posizioni[] = {"I", "II", "III", "IV", "V"};
    for (int c = 1; c < ColonneAnnoLotto; ++c) {
        g(1, c) = Posizioni[(c - 1) % 5];
        g.at(0, c).grassetto = true;
    }
    int posto = 0;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!scelte[std::size_t(w)]) continue;
        for (int p = 1; p <= 5; ++p) g(0, 5 * (w - 1) + p) = NomiRuoteEstesi()[std::size_t(w)];
        // posto counts chosen wheels, not wheel numbers: with 2, 5 and 7 chosen, 2 and 7 are
        // coloured and 5 is not.
        if (++posto % 2 == 0) continue;
        for (int k = 0; k < quante; ++k)
            for (int p = 1; p <= 5; ++p) {
                CellaTabella& x = g.at(k + 2, 5 * (w - 1) + p);
                x.sfondo = ColoriCelle::Bianco;
                x.colore = ColoriCelle::Blu;
            }
    }
    for (int k = 0; k < quante; ++k) {
        const RecordEstrazione& r = s.estrazione(prima + k);
        g(k + 2, 0) = std::to_string(r.Giorno) + "-" + std::to_string(r.Mese);
        g.at(k + 2, 0).sfondo = ColoriCelle::Grigio;
        g.at(k + 2, 0).colore = ColoriCelle::GialloChiaro;
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!scelte[std::size_t(w)]) continue;
            for (int p = 0; p < 5; ++p) {
                const int n = r.Numeri[std::size_t(w - 1)][std::size_t(p)];
                g(k + 2, 5 * (w - 1) + p + 1) = n < 1 ? std::string("--") : TestoNumero(n);
            }
        }
    }
    return g;
}

}  // namespace qn
