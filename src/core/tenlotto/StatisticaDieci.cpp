/*
 * Prepares the draws that the table engines count, and recomputes the same kinds of table directly
 * from the snapshot's records. EstrazioniDieci clips the range, refuses a damaged draw and then
 * collects masks from the view. The functions ending in Letterale do not use the view: they derive
 * the twenty numbers again through Estrazione10eLotto and count them one by one. Nothing is kept
 * between calls except the reordered cadenze table.
 */
#include "tenlotto/StatisticaDieci.h"

#include <algorithm>
#include <optional>

#include "archive/ArchivioTesti.h"

namespace qn {

namespace {

// The range limited to the draws the snapshot holds; empty when they do not meet.
Intervallo Limita(const Istantanea& s, Intervallo r) {
    // Ranges that do not meet come out reversed: 150 to 200 against draws 1 to 100 gives {150,
    // 100}, and a loop from inizio to fine then does nothing.
    return {std::max(r.inizio, s.primo), std::min(r.fine, s.ultimo)};
}

// Refuses the first draw of [r.inizio, r.fine] the view found damaged.
void ControllaIntervallo(const Istantanea& s, const Archivio10eLotto& v, Intervallo r) {
    // The binary search needs guaste in ascending order. It finds the first damaged draw at or
    // after the start, and that one alone is examined.
    const auto g = std::lower_bound(v.guaste.begin(), v.guaste.end(), r.inizio);
    if (g == v.guaste.end() || *g > r.fine || !s.contiene(*g)) return;
    const RecordEstrazione& rec = s.estrazione(*g);
    for (const auto& ruota : rec.Numeri)
        for (int16_t x : ruota)
            if (x < 0 || x > 90)
                throw ErroreEstrazioneDieci("L'estrazione N° " + std::to_string(*g) + " del " + TestoData(rec.data()) +
                                            " contiene il numero " + std::to_string(x) +
                                            ", fuori dall'intervallo 1-90: la tabella non è stata calcolata");
}

// The division leaves no remainder at any step, because c times (n - i) is a multiple of i + 1
// there. For n 5 and k 2, c goes 1, 5, 10.
long long Combinazioni(int n, int k) {
    if (k < 0 || n < k) return 0;
    long long c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

}  // namespace

EstrazioniTabelle EstrazioniDieci(const Istantanea& s, const Archivio10eLotto& v, Intervallo r) {
    EstrazioniTabelle out;
    r = Limita(s, r);
    // Clipped a second time, to the view, since the loop below asks the view for every index in
    // the range.
    r = {std::max(r.inizio, v.primo), std::min(r.fine, v.ultimo)};
    if (r.quante() == 0) return out;
    out.conteggio.reserve(static_cast<std::size_t>(r.quante()));
    out.coppie.reserve(static_cast<std::size_t>(r.quante()));
    // Done before the loop, so a damaged draw raises the error before any mask is collected.
    ControllaIntervallo(s, v, r);
    for (int32_t i = r.inizio; i <= r.fine; ++i) {
        const auto& e = v.estrazione(i);
        out.coppie.push_back(e.maschera);  // empty for an incomplete draw
        if (e.completa) out.conteggio.push_back(e.maschera);
    }
    return out;
}

const TabellaGruppi& GruppiDieci(TipoGruppi t) {
    // The national tables list "Cadenza 0" last; this window shows it first.
    static const TabellaGruppi cadenze = [] {
        TabellaGruppi c = GruppiNazionale(TipoGruppi::Cadenze);
        // Rotating by one through reverse iterators moves the last entry to the front: 1 to 9, 0
        // becomes 0, 1 to 9. Groups and labels must turn together, or the rows would carry the
        // wrong names.
        std::rotate(c.gruppi.rbegin(), c.gruppi.rbegin() + 1, c.gruppi.rend());
        std::rotate(c.etichette.rbegin(), c.etichette.rbegin() + 1, c.etichette.rend());
        return c;
    }();
    return t == TipoGruppi::Cadenze ? cadenze : GruppiNazionale(t);
}

std::vector<ContatoriGruppo> GruppiDieciLetterale(const Istantanea& s, Intervallo r,
                                                  const std::vector<std::vector<int>>& gruppi) {
    r = Limita(s, r);
    std::vector<ContatoriGruppo> out;
    for (const auto& gruppo : gruppi) {
        ContatoriGruppo c(4);
        for (int32_t i = r.inizio; i <= r.fine; ++i) {
            const auto venti = Estrazione10eLotto(s.estrazione(i));
            if (!venti) continue;
            int m = 0;
            for (int x : gruppo)
                for (int16_t y : *venti)
                    if (x == y) ++m;
            // k 0 to 3 stands for 2 to 5 numbers. A group with 4 hits adds 6 ambi, 4 terni and 1
            // quaterna, while its cinquina delay grows by one.
            for (int k = 0; k < 4; ++k) {
                const int sorte = k + 2;
                if (m >= sorte) {
                    // The longest delay is updated only when a hit ends the current one, so a
                    // delay still running at the end of the range shows in attuale alone.
                    if (c[k].attuale >= c[k].storico) c[k].storico = c[k].attuale;
                    c[k].attuale = 0;
                    c[k].sortite += Combinazioni(m, sorte);
                } else {
                    ++c[k].attuale;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

std::array<RitardoNumero, 91> EstrattiDieciLetterale(const Istantanea& s, Intervallo r) {
    r = Limita(s, r);
    std::array<RitardoNumero, 91> out{};
    std::array<bool, 91> uscito{};
    for (int32_t i = r.inizio; i <= r.fine; ++i) {
        const auto venti = Estrazione10eLotto(s.estrazione(i));
        if (!venti) continue;
        for (int16_t n : *venti) {
            if (out[n].ritardo > out[n].storico) out[n].storico = out[n].ritardo;
            out[n].ritardo = 0;
            // Marks the number so that the loop below does not add this draw to its delay; that
            // loop also clears the mark for the next draw.
            uscito[n] = true;
            ++out[n].sortite;
        }
        for (int n = 1; n <= 90; ++n) {
            if (uscito[n]) uscito[n] = false;
            else ++out[n].ritardo;
        }
    }
    return out;
}

CoppieDieci CoppieDieciLetterale(const Istantanea& s, Intervallo r) {
    r = Limita(s, r);
    const int64_t n = r.quante();
    CoppieDieci t{std::vector<int64_t>(91 * 91, n), std::vector<int64_t>(91 * 91, 0)};
    int64_t c = 0;
    for (int32_t i = r.inizio; i <= r.fine; ++i) {
        // Counted before the completeness test, so an incomplete draw still lengthens the delay of
        // pairs seen earlier. A pair last held by the 7th of 10 draws gets 3; one not seen keeps
        // the initial n.
        ++c;
        const auto venti = Estrazione10eLotto(s.estrazione(i));
        if (!venti) continue;
        for (int p = 0; p < NumeriDieci; ++p)
            for (int q = p + 1; q < NumeriDieci; ++q) {
                // The smaller number goes first, so only cells with a < b are written; ritardoDi
                // and sortiteDi swap their arguments to match.
                const int a = std::min((*venti)[p], (*venti)[q]), b = std::max((*venti)[p], (*venti)[q]);
                t.ritardo[static_cast<std::size_t>(a * 91 + b)] = n - c;
                ++t.sortite[static_cast<std::size_t>(a * 91 + b)];
            }
    }
    return t;
}

std::vector<RigaRitardo> AmbiDieciLetterale(const Istantanea& s, Intervallo r) {
    r = Limita(s, r);
    const int64_t n = r.quante();
    // The twenty numbers of every draw, derived once for the whole pass (none: not complete).
    std::vector<std::optional<NumeriEstrazione10>> venti;
    // An incomplete draw keeps an empty place here, so that k below remains the draw's position in
    // the range.
    for (int32_t i = r.inizio; i <= r.fine; ++i) venti.push_back(Estrazione10eLotto(s.estrazione(i)));
    std::vector<RigaRitardo> out;
    out.reserve(4005);
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            RigaRitardo riga{static_cast<uint8_t>(a), static_cast<uint8_t>(b), n, 0, 0, 0};
            for (std::size_t k = 0; k < venti.size(); ++k) {
                if (!venti[k]) continue;
                bool ca = false, cb = false;
                for (int16_t x : *venti[k]) {
                    if (x == a) ca = true;
                    if (x == b) cb = true;
                }
                if (ca && cb) {
                    // k starts at 0, hence the extra 1: the 7th of 10 draws has k 6 and gives 3,
                    // as in CoppieDieciLetterale.
                    riga.ritardo = n - 1 - static_cast<int64_t>(k);
                    ++riga.sortite;
                }
            }
            out.push_back(riga);
        }
    std::stable_sort(out.begin(), out.end(), [](const RigaRitardo& x, const RigaRitardo& y) { return x.sortite > y.sortite; });
    // Ranks follow the sorted order, so they must be set after the sort; pairs with equal outings
    // still get different ranks.
    for (std::size_t i = 0; i < out.size(); ++i) out[i].rango = static_cast<int32_t>(i) + 1;
    return out;
}

}  // namespace qn
