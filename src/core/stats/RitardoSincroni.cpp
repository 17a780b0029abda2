#include "stats/RitardoSincroni.h"

#include <algorithm>
#include <functional>

namespace qn {

std::string CellaSincroni::testoNumeri() const {
    std::string t;
    for (int n : numeri) t += std::to_string(n) + " ";
    return t;
}

namespace {

// The distinct numbers 1..90 of wheel w in draw r, in drawn order; none when the wheel
// was not drawn (first number 0).
int NumeriDistinti(const RecordEstrazione& r, int w, int (&out)[NumeriPerRuota]) {
    const auto& n = r.Numeri[w - 1];
    if (n[0] == 0) return 0;
    int q = 0;
    for (int16_t x : n) {
        if (x < 1 || x > 90) continue;
        if (std::find(out, out + q, x) == out + q) out[q++] = x;
    }
    return q;
}

}  // namespace

RisultatoSincroni CalcolaSincroni(const Istantanea& s, int32_t inizio, int32_t fine, Avanzamento& av) {
    RisultatoSincroni ris;
    inizio = std::max(inizio, s.primo);
    fine = std::min(fine, s.ultimo);
    if (fine < inizio) return ris;
    av.ImpostaMassimo(fine + 1 - inizio);

    const int32_t primo = s.primo;
    const std::size_t quante = std::size_t(fine - primo + 1);
    // Per wheel: the latest outing of each number so far, and each draw's level.
    std::vector<std::array<int32_t, 91>> ultima(NumeroRuote + 1);
    for (auto& u : ultima) u.fill(0);
    std::vector<int8_t> livello(quante * (NumeroRuote + 1), 0);
    auto lv = [&](int32_t d, int w) -> int8_t& { return livello[std::size_t(d - primo) * (NumeroRuote + 1) + w]; };
    // Per wheel and level: how many draws have that level, and a min-heap of the draws
    // that reached it (a draw's level only falls, so an entry whose draw has left the
    // level is stale for good and dropped when it comes to the top).
    int32_t quanti[NumeroRuote + 1][LivelliSincroni + 1] = {};
    std::vector<int32_t> mucchio[NumeroRuote + 1][LivelliSincroni + 1];
    auto entra = [&](int w, int k, int32_t d) {
        ++quanti[w][k];
        auto& h = mucchio[w][k];
        h.push_back(d);
        std::push_heap(h.begin(), h.end(), std::greater<>());
    };
    auto piuVecchia = [&](int w, int k) -> int32_t {
        auto& h = mucchio[w][k];
        while (!h.empty() && lv(h.front(), w) != k) {
            std::pop_heap(h.begin(), h.end(), std::greater<>());
            h.pop_back();
        }
        return h.front();
    };

    for (int32_t p = primo; p <= fine; ++p) {
        if (p >= inizio) av.Passo(p + 1 - inizio);
        const auto& r = s.estrazione(p);
        for (int w = 1; w <= NumeroRuote; ++w) {
            int numeri[NumeriPerRuota];
            const int q = NumeriDistinti(r, w, numeri);
            if (q == 0) continue;
            for (int i = 0; i < q; ++i) {
                const int x = numeri[i];
                const int32_t d = ultima[w][x];
                if (d != 0) {
                    // x no longer stands in draw d.
                    int8_t& l = lv(d, w);
                    --quanti[w][l];
                    --l;
                    if (l > 0) entra(w, l, d);
                }
                ultima[w][x] = p;
            }
            lv(p, w) = static_cast<int8_t>(q);
            entra(w, q, p);
        }
        if (p < inizio) continue;
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int k = 1; k <= LivelliSincroni; ++k) {
                auto& c = ris.celle[w - 1][k - 1];
                const int32_t q = quanti[w][k];
                c.quantitaStorica = std::max(c.quantitaStorica, q);
                if (q > 0) c.storico = std::max(c.storico, p - piuVecchia(w, k));
            }
    }

    for (int w = 1; w <= NumeroRuote; ++w)
        for (int k = 1; k <= LivelliSincroni; ++k) {
            auto& c = ris.celle[w - 1][k - 1];
            c.quantita = quanti[w][k];
            if (c.quantita == 0) {
                // A level no draw of the range's walks ever had keeps its delay of 0 (a wheel
                // not drawn yet, for one); one that some earlier draw of the range had shows
                // no delay rather than that draw's stale one.
                if (c.quantitaStorica == 0) c.ritardo = 0;
                continue;
            }
            const int32_t d = piuVecchia(w, k);
            c.ritardo = fine - d;
            int numeri[NumeriPerRuota];
            const int q = NumeriDistinti(s.estrazione(d), w, numeri);
            for (int i = 0; i < q; ++i)
                if (ultima[w][numeri[i]] == d) c.numeri.push_back(numeri[i]);
        }
    return ris;
}

TabellaCelle TabellaSincroni(const RisultatoSincroni& r) {
    TabellaCelle t(2 * NumeroRuote, 4 * LivelliSincroni);
    const auto numero = [](CellaTabella& c, int64_t v) {
        c.testo = std::to_string(v);
        c.valore = v;
    };
    for (int k = 1; k <= LivelliSincroni; ++k) {
        const int c0 = 4 * k - 4;
        for (int w = 1; w <= NumeroRuote; ++w) {
            const int riga = 2 * w - 2;
            const CellaSincroni& s = r.cella(w, k);
            CellaTabella& rit = t.at(riga, c0);
            if (s.ritardo) numero(rit, *s.ritardo);
            rit.colore = ColoriCelle::Marrone;
            rit.grassetto = true;
            numero(t.at(riga, c0 + 1), s.storico);
            numero(t.at(riga, c0 + 2), s.quantita);
            numero(t.at(riga, c0 + 3), s.quantitaStorica);
            const std::string numeri = s.testoNumeri();
            for (int c = c0; c < c0 + 4; ++c) {
                t.at(riga + 1, c).testo = numeri;
                t.at(riga + 1, c).grassetto = true;
            }
            if (k % 2 == 0)
                for (int c = c0; c < c0 + 4; ++c) t.at(riga, c).sfondo = t.at(riga + 1, c).sfondo = ColoriCelle::GrigioChiaro;
        }
    }
    return t;
}

TabellaCelle IntestazioneSincroni() {
    constexpr int righe = 3 + 2 * NumeroRuote, colonne = 1 + 4 * LivelliSincroni;
    TabellaCelle t(righe, colonne);
    t.righeFisse = 3;
    t.colonneFisse = 1;
    t.larghezze.assign(colonne, 500);
    t.larghezze[0] = 1300;
    t.altezze.assign(righe, 250);
    for (int r = 0; r < 3; ++r) t.altezze[std::size_t(r)] = 400;
    t.allineamenti.assign(colonne, AllineamentoColonna::Centro);
    t.unisci = true;
    t.unisciRighe.assign(righe, false);
    t.unisciRighe[0] = t.unisciRighe[1] = true;
    t.unisciColonne = {true};
    static const char* const Campi[] = {"Rit.", "Sto.", "Qt.", "Qt/S"};
    for (int c = 1; c < colonne; ++c) {
        const int livello = (c - 1) / 4 + 1;
        CellaTabella& titolo = t.at(0, c);
        titolo.testo = "Sincroni per Ritardo/Ritardo Storico/Quantit\u00e0/Storico Quantit\u00e0";
        titolo.grassetto = true;
        titolo.punti = 12;
        t(1, c) = "Livello " + std::to_string(livello);
        t(2, c) = Campi[(c - 1) % 4];
        t.at(2, c).punti = 8;
        if (livello % 2 == 0)
            for (int r = 3; r < righe; ++r) t.at(r, c).sfondo = ColoriCelle::GrigioChiaro;
    }
    for (int r = 0; r < 3; ++r) t(r, 0) = " ";
    for (int w = 1; w <= NumeroRuote; ++w) {
        for (int r : {2 * w + 1, 2 * w + 2}) {
            t(r, 0) = NomiRuoteEstesi()[std::size_t(w)];
            t.at(r, 0).punti = 12;
        }
        t.unisciRighe[std::size_t(2 * w + 2)] = true;
    }
    return t;
}

}  // namespace qn
