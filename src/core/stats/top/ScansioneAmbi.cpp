/*
 * Walks the draws from the newest backwards, so the first time a pair turns up is its latest
 * outing and fixes its delay. Each table has its own count of pairs still missing and its own met
 * flags; the walk stops when no table has a pair left to find or the span runs out. Only then are
 * the rings of last meetings unrolled into order and the never-met pairs filled in.
 */
#include "stats/top/ScansioneAmbi.h"

#include <algorithm>

namespace qn {

ScansioneAmbi ScandisciAmbi(const Istantanea& s, const ParametriScansioneAmbi& p) {
    ScansioneAmbi esito;
    const int32_t fine = p.fine <= 0 ? s.ultimo : std::min(p.fine, s.ultimo);
    const int32_t inizio = std::max(p.inizio, s.primo);
    const int numeroTabelle = p.perRuota ? NumeroRuote + 1 : 1;
    // Eleven tables with perRuota, so that a wheel's number is its index; table 0 then stays
    // unused.
    if (p.conTabelle) esito.tabelle.resize(static_cast<std::size_t>(numeroTabelle));
    // The last pairs met, in a ring per table.
    const auto anello = static_cast<std::size_t>(std::max(p.ultimiIncontri, 0));
    std::vector<std::vector<IncontroAmbo>> ultimi(anello ? static_cast<std::size_t>(numeroTabelle) : 0,
                                                  std::vector<IncontroAmbo>(anello));
    std::array<std::size_t, NumeroRuote + 1> posto{};  // next place of each ring

    // Pairs still to meet per table, and the tables in use. Without perRuota every chosen wheel
    // maps to table 0, which must be counted in `aperte` once only, or the scan could not stop
    // early.
    std::array<int, NumeroRuote + 1> mancano{};
    std::array<bool, NumeroRuote + 1> attiva{};
    int aperte = 0;
    for (int w = 1; w <= NumeroRuote; ++w) {
        if (!(p.ruote & (1u << w))) continue;
        const int t = p.perRuota ? w : 0;
        if (!attiva[static_cast<std::size_t>(t)]) {
            attiva[static_cast<std::size_t>(t)] = true;
            mancano[t] = CoppieDiNumeri;
            ++aperte;
        }
    }

    std::array<int32_t, NumeroRuote + 1> ordinale{};  // drawn draws of each wheel read so far
    // visti[t][91 a + b]: the pair already met in table t (small enough to stay in cache).
    // Flags of bool, not of a character type, which the compiler must assume may alias
    // every other variable of the loop.
    std::vector<std::array<bool, 91 * 91>> visti(static_cast<std::size_t>(numeroTabelle));
    for (auto& v : visti) v.fill(false);
    const RuoteScelte ruote = p.ruote;
    const bool perRuota = p.perRuota;
    const bool soloEstratte = p.soloEstratte && p.perRuota;
    const bool conTabelle = p.conTabelle;
    int32_t x = fine;
    for (; x >= inizio && aperte > 0; --x) {
        const RecordEstrazione& r = s.estrazione(x);
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!(ruote & (1u << w)) || r.Numeri[w - 1][0] == 0) continue;
            const int t = perRuota ? w : 0;
            const int32_t conto = ++ordinale[w];
            if (mancano[t] == 0) continue;
            // The newest counted draw gives 0. With fine = 5000 and an outing in 4990 the delay is
            // 10, but 8 with soloEstratte if the wheel was drawn in only 8 of the draws 4991 to
            // 5000.
            const int32_t ritardo = soloEstratte ? conto - 1 : fine - x;
            bool* visto = visti[static_cast<std::size_t>(t)].data();
            const auto& numeri = r.Numeri[w - 1];
            for (int i = 0; i < NumeriPerRuota - 1; ++i) {
                const int a = numeri[i];
                if (a < 1 || a > 90) continue;
                for (int j = i + 1; j < NumeriPerRuota; ++j) {
                    const int b = numeri[j];
                    if (b < 1 || b > 90 || a == b || visto[91 * a + b]) continue;
                    // Both orders are flagged, since a later meeting may bring the two numbers in
                    // reverse.
                    visto[91 * a + b] = visto[91 * b + a] = true;
                    if (conTabelle) {
                        auto& tab = esito.tabelle[static_cast<std::size_t>(t)];
                        tab[a][b] = tab[b][a] = ritardo;
                    }
                    // Must be read before `mancano` drops: the first pair gets 1, the last
                    // possible one 4005.
                    const int32_t ordine = CoppieDiNumeri - mancano[t] + 1;
                    if (anello) {
                        std::size_t& q = posto[static_cast<std::size_t>(t)];
                        ultimi[static_cast<std::size_t>(t)][q] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), ritardo,
                                                                  ordine};
                        if (++q == anello) q = 0;
                    }
                    if (--mancano[t] == 0) --aperte;
                }
            }
        }
    }
    esito.estrazioneCorrente = x;

    if (anello) {
        esito.incontri.resize(static_cast<std::size_t>(numeroTabelle));
        for (int t = 0; t < numeroTabelle; ++t) {
            if (!attiva[static_cast<std::size_t>(t)]) continue;
            const int32_t incontrati = CoppieDiNumeri - mancano[t];
            auto& elenco = esito.incontri[static_cast<std::size_t>(t)];
            // Meeting o lies in slot (o - 1) % anello. With a ring of 10 and all 4005 met, o runs
            // from 3996 (slot 5) to 4005 (slot 4); with 7 met it starts at 1.
            for (int32_t o = std::max<int32_t>(1, incontrati - static_cast<int32_t>(anello) + 1); o <= incontrati; ++o)
                elenco.push_back(ultimi[static_cast<std::size_t>(t)][static_cast<std::size_t>(o - 1) % anello]);
        }
    }
    if (!p.conTabelle) return esito;
    // Pairs never met: the whole span, as if they came out just before it.
    for (int t = 0; t < numeroTabelle; ++t) {
        auto& tab = esito.tabelle[static_cast<std::size_t>(t)];
        // `ordinale` is complete here, because a table with missing pairs keeps the scan going
        // down to `inizio`.
        const int32_t mai = p.soloEstratte && p.perRuota ? ordinale[t] : std::max(fine - inizio + 1, 0);
        const auto& visto = visti[static_cast<std::size_t>(t)];
        for (int a = 0; a <= 90; ++a)
            for (int b = 0; b <= 90; ++b)
                if (a == b || a == 0 || b == 0) tab[a][b] = 0;
                else if (!visto[static_cast<std::size_t>(91 * a + b)]) tab[a][b] = mai;
    }
    return esito;
}

}  // namespace qn
