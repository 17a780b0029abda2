/*
 * Reads the draws backwards from `fine`, keeps the latest outing of each number or pair on each
 * wheel, and puts those that share a draw on several wheels into one grid row per delay. The three
 * scans clip the range to the snapshot and hand their cells to a row collector that drops empty
 * rows at the end. The single-number scan compares wheels draw by draw, while the two pair scans
 * fill their tables first and compare wheels afterwards. The finished rows can be re-sorted, and
 * the table builder turns them into coloured cells in the order it finds them.
 */
#include "stats/Valenza.h"

#include <algorithm>
#include <optional>

namespace qn {

namespace {

// Must be negative, because 0 is a real delay: the number came out in draw `fine` itself.
constexpr int NonTrovato = -1;

// Guards the indices into the tables of 91 entries; the scans skip a drawn value outside 1..90.
bool NumeroValido(int x) { return x >= 1 && x <= 90; }

// Index of the pair a < b among the 4005 pairs of 1..90 (a table 91 x 91 is simpler
// and small enough).
constexpr int IndiceCoppia(int a, int b) { return a * 91 + b; }
// With a < b the indices run from 1 * 91 + 2 = 93 to 89 * 91 + 90 = 8189, inside the 8281 slots.
constexpr int Coppie = 91 * 91;

// Rows of the grid, one per delay read, kept until the end and then reduced to the
// rows holding something.
class Righe {
public:
    // The vector index is the delay itself, so d must not be negative. Growing can move the rows,
    // so a returned reference holds only until a call with a larger delay. Gap rows made by the
    // resize stay empty and are dropped by chiudi.
    RigaIsocroni& riga(int32_t d) {
        if (d >= static_cast<int32_t>(righe_.size())) righe_.resize(std::size_t(d) + 1);
        auto& r = righe_[d];
        r.ritardo = d;
        return r;
    }
    // Columns count from 1 and the array from 0: wheel 3, position 2 is column 12, stored at index
    // 11. Repeating a write leaves the cell as it was, which the pair scans rely on when several
    // pairs or wheel couples share a number.
    void metti(int32_t d, int ruota, int posizione, int numero) {
        riga(d).numeri[ColonnaIsocroni(ruota, posizione) - 1] = static_cast<uint8_t>(numero);
    }
    // Index order is delay order, so the rows come out increasing without a sort. The count is
    // taken from the filled cells, not from the writes, so repeated writes do not inflate it.
    RisultatoIsocroni chiudi(int32_t letti, std::string titolo) {
        RisultatoIsocroni r;
        r.estrazioniLette = letti;
        r.titolo = std::move(titolo);
        for (auto& riga : righe_) {
            riga.conta = static_cast<int>(std::count_if(riga.numeri.begin(), riga.numeri.end(), [](uint8_t v) { return v > 0; }));
            if (riga.conta > 0) r.righe.push_back(riga);
        }
        return r;
    }

private:
    std::vector<RigaIsocroni> righe_;
};

// Delay and position of each number on each wheel at its latest outing read so far.
struct UltimeUscite {
    int32_t ritardo[91][NumeroRuote + 1];
    int8_t posizione[91][NumeroRuote + 1];
    int trovati = 0;  // (number, wheel) cells whose delay is known, 0..900
    UltimeUscite() {
        for (auto& r : ritardo) std::fill(std::begin(r), std::end(r), NonTrovato);
        for (auto& r : posizione) std::fill(std::begin(r), std::end(r), 0);
    }
};

}  // namespace

RisultatoIsocroni IsocroniEstratti(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av) {
    // A range wholly outside the snapshot leaves `fine` below `inizio`: the progress maximum is 0,
    // no draw is read and the result has no rows.
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    av.ImpostaMassimo(std::max(0, fine + 1 - inizio));
    UltimeUscite u;
    Righe righe;
    int32_t letti = 0;
    // 900 is 90 numbers on ten wheels. Once every cell has its delay, an older draw cannot be the
    // latest outing of anything, so the scan may stop.
    for (int32_t k = fine; k >= inizio && u.trovati < 900; --k) {
        const int32_t d = fine - k;
        ++letti;
        av.Passo(letti);
        const auto& r = s.estrazione(k);
        int nuovi[NumeroRuote * NumeriPerRuota];
        int quantiNuovi = 0;
        for (int w = 1; w <= NumeroRuote; ++w) {
            // A wheel whose first number is 0 is passed over, but d comes from the draw index, so
            // equal delays on two wheels still mean the same draw.
            if (r.Numeri[w - 1][0] == 0) continue;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = r.Numeri[w - 1][p - 1];
                if (!NumeroValido(x)) continue;
                // Older outings overwrite the position while the delay stays. That does no harm
                // here, since positions are read below only for cells whose delay is d, the ones
                // first met in this draw.
                u.posizione[x][w] = static_cast<int8_t>(p);
                if (u.ritardo[x][w] == NonTrovato) {
                    u.ritardo[x][w] = d;
                    ++u.trovati;
                    nuovi[quantiNuovi++] = x;
                }
            }
        }
        // Only a number found in this draw can stand at delay d; each one once.
        std::sort(nuovi, nuovi + quantiNuovi);
        quantiNuovi = static_cast<int>(std::unique(nuovi, nuovi + quantiNuovi) - nuovi);
        for (int i = 0; i < quantiNuovi; ++i) {
            const int x = nuovi[i];
            int valenza = 0;
            // If 45 is first met at delay 7 on wheels 2, 5 and 9, the sum is 3 and its three cells
            // are also marked as high valence. A wheel where 45 came out at delay 3 keeps that 3
            // and is not counted.
            for (int w = 1; w <= NumeroRuote; ++w) valenza += u.ritardo[x][w] == d;
            if (valenza < 2) continue;
            auto& riga = righe.riga(d);
            for (int w = 1; w <= NumeroRuote; ++w) {
                if (u.ritardo[x][w] != d) continue;
                const int c = ColonnaIsocroni(w, u.posizione[x][w]) - 1;
                riga.numeri[c] = static_cast<uint8_t>(x);
                if (valenza >= 3) riga.valenzaAlta.set(c);
            }
        }
    }
    return righe.chiudi(letti, "Estratti a valenza multipla...");
}

RisultatoIsocroni IsocroniAmbiPerEstratto(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av) {
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    av.ImpostaMassimo(std::max(0, fine + 1 - inizio));
    UltimeUscite u;
    // Delay of each pair on each wheel at its latest outing read so far.
    std::vector<int32_t> ritardoCoppia(std::size_t(Coppie) * (NumeroRuote + 1), NonTrovato);
    // One flat table, the wheels of a pair side by side: pair 12-45 has index 1137, so its cell
    // for wheel 3 is 1137 * 11 + 3 = 12510.
    auto rc = [&](int a, int b, int w) -> int32_t& { return ritardoCoppia[std::size_t(IndiceCoppia(a, b)) * (NumeroRuote + 1) + w]; };
    int32_t letti = 0;
    for (int32_t k = fine; k >= inizio && u.trovati < 900; --k) {
        const int32_t d = fine - k;
        ++letti;
        av.Passo(letti);
        const auto& r = s.estrazione(k);
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (r.Numeri[w - 1][0] == 0) continue;
            const auto& n = r.Numeri[w - 1];
            for (int p1 = 0; p1 < NumeriPerRuota - 1; ++p1)
                for (int p2 = p1 + 1; p2 < NumeriPerRuota; ++p2) {
                    const int a = std::min(n[p1], n[p2]), b = std::max(n[p1], n[p2]);
                    if (!NumeroValido(a) || !NumeroValido(b) || a == b) continue;
                    // The scan runs from new to old, so the first meeting is the latest outing and
                    // later ones must not replace it.
                    if (rc(a, b, w) == NonTrovato) rc(a, b, w) = d;
                }
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = n[p - 1];
                // Unlike in IsocroniEstratti, the position is frozen with the delay, because it is
                // read only after the whole scan.
                if (!NumeroValido(x) || u.ritardo[x][w] != NonTrovato) continue;
                u.ritardo[x][w] = d;
                u.posizione[x][w] = static_cast<int8_t>(p);
                ++u.trovati;
            }
        }
    }
    Righe righe;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b)
            for (int w1 = 1; w1 <= NumeroRuote; ++w1) {
                const int32_t P = rc(a, b, w1);
                // Equal latest delays of a and b on a wheel mean they came out there in the same
                // draw, so P equals that delay and the stored positions belong to row P. If 12
                // came out at delay 4 and 45 at delay 9, the pair is rejected on that wheel.
                if (P == NonTrovato || u.ritardo[a][w1] != u.ritardo[b][w1]) continue;
                // Each couple of wheels is met in both orders; the second meeting writes the same
                // cells again.
                for (int w2 = 1; w2 <= NumeroRuote; ++w2) {
                    if (w2 == w1 || rc(a, b, w2) != P) continue;
                    const int32_t e = u.ritardo[a][w1];
                    if (u.ritardo[a][w2] != e || u.ritardo[b][w2] != e) continue;
                    for (int w : {w1, w2}) {
                        righe.metti(P, w, u.posizione[a][w], a);
                        righe.metti(P, w, u.posizione[b][w], b);
                    }
                }
            }
    return righe.chiudi(letti, "Ambi a valenza multipla per estratto...");
}

RisultatoIsocroni IsocroniAmbi(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av) {
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    av.ImpostaMassimo(std::max(0, fine + 1 - inizio));
    // Per pair and wheel: the delay of its latest outing and the positions of its two
    // numbers in that draw, kept when the pair is first met (the scan runs back).
    struct Uscita {
        // Positions are kept per pair, not per number: either number may have come out alone
        // since, at another position, without ending the pair's delay.
        int32_t ritardo = NonTrovato;
        int8_t posA = 0, posB = 0;
    };
    std::vector<Uscita> uscite(std::size_t(Coppie) * (NumeroRuote + 1));
    auto u = [&](int a, int b, int w) -> Uscita& { return uscite[std::size_t(IndiceCoppia(a, b)) * (NumeroRuote + 1) + w]; };
    int32_t letti = 0;
    // No early stop here: a pair may still be unmet on some wheel long after all single numbers
    // have been found.
    for (int32_t k = fine; k >= inizio; --k) {
        const int32_t d = fine - k;
        ++letti;
        av.Passo(letti);
        const auto& r = s.estrazione(k);
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (r.Numeri[w - 1][0] == 0) continue;
            const auto& n = r.Numeri[w - 1];
            for (int p1 = 0; p1 < NumeriPerRuota - 1; ++p1)
                for (int p2 = p1 + 1; p2 < NumeriPerRuota; ++p2) {
                    int a = n[p1], b = n[p2], pa = p1 + 1, pb = p2 + 1;
                    if (!NumeroValido(a) || !NumeroValido(b) || a == b) continue;
                    // The table is addressed with a < b, so the positions are swapped along with
                    // the numbers: 45 at position 1 and 12 at position 4 become a = 12 with 4, b =
                    // 45 with 1.
                    if (a > b) {
                        std::swap(a, b);
                        std::swap(pa, pb);
                    }
                    auto& x = u(a, b, w);
                    if (x.ritardo != NonTrovato) continue;
                    x.ritardo = d;
                    x.posA = static_cast<int8_t>(pa);
                    x.posB = static_cast<int8_t>(pb);
                }
        }
    }
    Righe righe;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b)
            for (int w1 = 1; w1 <= NumeroRuote; ++w1) {
                const auto& x1 = u(a, b, w1);
                if (x1.ritardo == NonTrovato) continue;
                // Starting above w1 visits each couple of wheels once. A pair at the same delay on
                // three wheels is still complete, through its three couples.
                for (int w2 = w1 + 1; w2 <= NumeroRuote; ++w2) {
                    const auto& x2 = u(a, b, w2);
                    if (x2.ritardo != x1.ritardo) continue;
                    righe.metti(x1.ritardo, w1, x1.posA, a);
                    righe.metti(x1.ritardo, w1, x1.posB, b);
                    righe.metti(x1.ritardo, w2, x2.posA, a);
                    righe.metti(x1.ritardo, w2, x2.posB, b);
                }
            }
    return righe.chiudi(letti, "Ambi a valenza multipla...");
}

// TabellaIsocroni uses its own `decrescente` only for the heading, so the caller must sort with
// the same value for heading and rows to agree.
void OrdinaIsocroni(std::vector<RigaIsocroni>& righe, bool decrescente) {
    std::stable_sort(righe.begin(), righe.end(), [decrescente](const RigaIsocroni& a, const RigaIsocroni& b) {
        return decrescente ? a.ritardo > b.ritardo : a.ritardo < b.ritardo;
    });
}

std::bitset<ColonneIsocroni> CelleConNumero(const RigaIsocroni& riga, int numero) {
    std::bitset<ColonneIsocroni> b;
    // Empty cells hold 0, so looking for 0 would mark every one of them.
    if (numero <= 0) return b;
    for (int c = 0; c < ColonneIsocroni; ++c)
        if (riga.numeri[c] == numero) b.set(c);
    return b;
}

std::bitset<ColonneIsocroni> CelleIsotopi(const RigaIsocroni& riga) {
    std::bitset<ColonneIsocroni> b;
    for (int c = 0; c < ColonneIsocroni; ++c) {
        if (riga.numeri[c] == 0) continue;
        // The remainder is the position, and steps of 5 visit it on each wheel: c = 7 is position
        // 3 of wheel 2 and is compared with 2, 12, 17 up to 47.
        for (int c2 = c % NumeriPerRuota; c2 < ColonneIsocroni; c2 += NumeriPerRuota)
            if (c2 != c && riga.numeri[c2] == riga.numeri[c]) {
                b.set(c);
                b.set(c2);
            }
    }
    return b;
}

TabellaCelle TabellaIsocroni(const RisultatoIsocroni& r, int numero, bool isotopi, bool decrescente,
                             ColoreRGB sfondoRitardo) {
    constexpr int colonne = ColonneIsocroni + 2;
    constexpr int somma = ColonneIsocroni + 1;
    using namespace ColoriCelle;
    constexpr ColoreRGB argento = Argento, grigioChiaro = GrigioChiaro, grigio = Grigio, blu = Blu, bianco = Bianco,
                        arancio = Arancio;
    const auto sfondoColonna = [&](int c) -> std::optional<ColoreRGB> {
        if (c == 0 || c == somma) return argento;
        // Columns 1..5 give 0 and stay plain, columns 6..10 give 1 and are shaded, and so on by
        // wheel.
        if (((c - 1) / NumeriPerRuota) % 2 == 1) return grigioChiaro;
        return std::nullopt;
    };
    const auto numeroIn = [](CellaTabella& x, int64_t v) {
        x.testo = std::to_string(v);
        x.valore = v;
    };
    TabellaCelle t(1 + static_cast<int>(r.righe.size()), colonne);
    t.righeFisse = 1;
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne.assign(colonne, false);
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.altezze.assign(std::size_t(t.righe), 250);
    t.altezze[0] = -1;
    for (int c = 0; c < colonne; ++c) {
        // The wheel names are indexed from 1: columns 6..10 all give 2, so the name stands in each
        // of its wheel's five columns.
        t(0, c) = c == 0 ? (decrescente ? "Rit.<<" : "Rit.>>")
                  : c == somma ? "Somma"
                               : NomiRuoteEstesi()[std::size_t((c - 1) / NumeriPerRuota + 1)];
        t.at(0, c).sfondo = sfondoColonna(c);
    }
    t.at(0, 0).punti = 10;
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const RigaIsocroni& riga = r.righe[i];
        const int k = static_cast<int>(i) + 1;
        for (int c = 0; c < colonne; ++c) t.at(k, c).sfondo = sfondoColonna(c);
        numeroIn(t.at(k, 0), riga.ritardo);
        t.at(k, 0).sfondo = sfondoRitardo;
        const auto evidenziati = numero > 0 ? CelleConNumero(riga, numero) : std::bitset<ColonneIsocroni>();
        const auto isotopo = isotopi ? CelleIsotopi(riga) : std::bitset<ColonneIsocroni>();
        for (int c = 1; c <= ColonneIsocroni; ++c) {
            const std::size_t b = std::size_t(c - 1);
            if (riga.numeri[b] == 0) continue;
            CellaTabella& x = t.at(k, c);
            numeroIn(x, riga.numeri[b]);
            // The order of these tests sets the priority of the backgrounds: orange over grey over
            // blue. The white text of a high-valence number stays even when its background is
            // replaced.
            if (riga.valenzaAlta.test(b)) {
                x.sfondo = blu;
                x.colore = bianco;
            }
            if (evidenziati.test(b)) x.sfondo = grigio;
            if (isotopo.test(b)) x.sfondo = arancio;
        }
        numeroIn(t.at(k, somma), riga.conta);
        t.at(k, somma).sfondo = bianco;
    }
    return t;
}

}  // namespace qn
