#include <gtest/gtest.h>

#include "Sintetico.h"
#include "SinteticoRuote.h"
#include "stats/Ripetizioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

void ConfrontaConIlConteggio(const Istantanea& s, int32_t inizio, int32_t fine) {
    qn::Avanzamento av;
    SCOPED_TRACE("da " + std::to_string(inizio) + " a " + std::to_string(fine));
    for (auto tipo : {TipoRipetizione::Estratto, TipoRipetizione::Ambo}) {
        const auto r = CalcolaRipetizioni(s, inizio, fine, tipo, av);
        const auto atteso = tipo == TipoRipetizione::Estratto ? qntest::rif::RipetizioniEstratto(s, inizio, fine)
                                                               : qntest::rif::RipetizioniAmbo(s, inizio, fine);
        for (int w = 1; w <= NumeroRuote; ++w) {
            SCOPED_TRACE("ruota " + std::to_string(w) + (tipo == TipoRipetizione::Estratto ? " estratto" : " ambo"));
            EXPECT_EQ(r.ruote[w - 1].ritardo, atteso[w].ritardo);
            EXPECT_EQ(r.ruote[w - 1].storico, atteso[w].storico);
            EXPECT_EQ(r.ruote[w - 1].sortite, atteso[w].sortite);
        }
    }
}

// Five draws: CA repeats in draw 2, then never again for three draws.
std::vector<RecordEstrazione> VarcoAperto() {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 5; ++i) {
        auto r = EstrazioneVuota(i);
        const int b = i * 10;
        ImpostaRuota(r, 2, i <= 2 ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{b, b + 1, b + 2, b + 3, b + 4});
        v.push_back(r);
    }
    return v;
}

}  // namespace

TEST(Ripetizioni, ArchivioRealeComeIlConteggio) {
    const auto& s = qntest::rif::ArchivioReale();
    ConfrontaConIlConteggio(s, 1, s.ultimo);
    ConfrontaConIlConteggio(s, 3000, 5000);
    ConfrontaConIlConteggio(s, 10900, s.ultimo);
}

TEST(Ripetizioni, ArchiviSinteticiConRuoteNonEstratte) {
    for (uint32_t seme = 1; seme <= 6; ++seme) {
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(300, seme, 15, 0.35));
        ConfrontaConIlConteggio(s, 1, 300);
        ConfrontaConIlConteggio(s, 77, 91);
    }
}

TEST(Ripetizioni, CasiPiccoli) {
    qn::Avanzamento av;
    // BA: 1 2 3 4 5 | 1 2 6 7 8 | not drawn | 1 2 9 10 11 | 9 10 1 12 13
    // CA: drawn only in the first draw.
    std::vector<RecordEstrazione> v(5);
    for (int i = 0; i < 5; ++i) v[i] = EstrazioneVuota(i + 1);
    ImpostaRuota(v[0], 1, {1, 2, 3, 4, 5});
    ImpostaRuota(v[1], 1, {1, 2, 6, 7, 8});
    ImpostaRuota(v[3], 1, {1, 2, 9, 10, 11});
    ImpostaRuota(v[4], 1, {9, 10, 1, 12, 13});
    ImpostaRuota(v[0], 2, {1, 2, 3, 4, 5});
    const auto s = IstantaneaDa(v);

    // One draw: nothing moves.
    for (auto tipo : {TipoRipetizione::Estratto, TipoRipetizione::Ambo}) {
        const auto r = CalcolaRipetizioni(s, 1, 1, tipo, av);
        for (const auto& x : r.ruote) EXPECT_EQ(std::tie(x.ritardo, x.storico, x.sortite), std::tuple(0, 0, 0));
    }

    // Extracts: draws 2 and 5 repeat (several numbers in common count once); draw 4
    // follows an undrawn draw and cannot.
    auto r = CalcolaRipetizioni(s, 1, 5, TipoRipetizione::Estratto, av);
    EXPECT_EQ(r.ruote[0].sortite, 2);
    EXPECT_EQ(r.ruote[0].ritardo, 0);
    EXPECT_EQ(r.ruote[0].storico, 2);   // draws 4 and 5, the repeating one included
    EXPECT_EQ(r.ruote[1].sortite, 0);
    // Ambi: the wheel's previous drawn draw counts however far back, so draw 4 repeats
    // 1-2 across the gap; draw 5 repeats 9-10.
    r = CalcolaRipetizioni(s, 1, 5, TipoRipetizione::Ambo, av);
    EXPECT_EQ(r.ruote[0].sortite, 3);
    EXPECT_EQ(r.ruote[0].storico, 1);
    EXPECT_EQ(r.ruote[0].ritardo, 0);
    // From draw 2 on: draw 4 still meets draw 2, however the range starts.
    r = CalcolaRipetizioni(s, 2, 4, TipoRipetizione::Ambo, av);
    EXPECT_EQ(r.ruote[0].sortite, 1);
}

TEST(Ripetizioni, VarcoApertoEvidenziato) {
    qn::Avanzamento av;
    const auto r = CalcolaRipetizioni(IstantaneaDa(VarcoAperto()), 1, 5, TipoRipetizione::Estratto, av);
    EXPECT_EQ(r.ruote[1].ritardo, 3);
    EXPECT_EQ(r.ruote[1].storico, 1);
    EXPECT_TRUE(r.ruote[1].evidenziato());
    EXPECT_FALSE((RipetizioniRuota{2, 2, 1}.evidenziato()));
}

// The window's grid: each wheel's row carries that wheel's figures in the order the sort
// left the wheels, the open gap's "Storico =" in cyan, and row 1 the sort's markers.
TEST(Ripetizioni, TabellaDellaFinestra) {
    qn::Avanzamento av;
    std::vector<RecordEstrazione> v = VarcoAperto();
    for (auto& r : v) ImpostaRuota(r, 7, {1, 2, 3, 4, 5});  // PA repeats in every draw
    const auto ris = CalcolaRipetizioni(IstantaneaDa(v), 1, 5, TipoRipetizione::Estratto, av);
    std::array<int, NumeroRuote> ruote{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    OrdinaRipetizioni(ruote, ris, ColonnaRipetizioni::Sortite, false);
    ASSERT_EQ(ruote[0], 7);  // PA repeats in every draw
    ASSERT_EQ(ruote[1], 2);

    constexpr ColoreRGB Marrone{128, 0, 0};
    const TabellaCelle t = TabellaRipetizioni(ris, ruote, Marrone, {3, false});
    ASSERT_EQ(t.righe, 12);
    ASSERT_EQ(t.colonne, 4);
    for (int k = 0; k < NumeroRuote; ++k) {
        const int riga = k + 2, ruota = ruote[std::size_t(k)];
        const RipetizioniRuota& x = ris.ruote[std::size_t(ruota - 1)];
        SCOPED_TRACE("riga " + std::to_string(riga));
        EXPECT_EQ(t(riga, 0), NomiRuoteEstesi()[std::size_t(ruota)]);
        EXPECT_EQ(t.at(riga, 0).punti, 14);
        const int32_t cifre[] = {x.ritardo, x.storico, x.sortite};
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(t(riga, c), std::to_string(cifre[c - 1]));
            EXPECT_EQ(t.at(riga, c).valore, cifre[c - 1]);
            EXPECT_EQ(t.at(riga, c).colore, Marrone);
            const ColoreRGB fondo = c == 2 && ruota == 2 ? ColoreRGB{0, 255, 255} : ColoreRGB{224, 224, 224};
            EXPECT_EQ(t.at(riga, c).sfondo, fondo);
        }
    }
    EXPECT_EQ(t(2, 3), "4");  // PA first, by its outings

    // Row 1 as the sort marks it; the grid before any figure has no marker at all.
    struct Caso {
        OrdineColonne ordine;
        std::array<const char*, 4> titoli;
    };
    const Caso casi[] = {
        {{-1, false}, {" ", "Ritardo =", "Storico =", "Sortite ="}},
        {{3, false}, {"=", "Ritardo =", "Storico =", "Sortite \u00bb"}},
        {{1, true}, {"=", "Ritardo \u00ab", "Storico =", "Sortite ="}},
        {{0, true}, {"\u00ab", "Ritardo =", "Storico =", "Sortite ="}},
    };
    for (const Caso& c : casi) {
        const TabellaCelle s = TabellaRipetizioni(ris, ruote, Marrone, c.ordine);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(s(1, col), c.titoli[std::size_t(col)]) << c.ordine.colonna;
    }
    const TabellaCelle vuota = TabellaRipetizioni();
    for (int col = 0; col < 4; ++col) EXPECT_EQ(vuota(1, col), casi[0].titoli[std::size_t(col)]);
    for (int w = 1; w <= NumeroRuote; ++w) {
        EXPECT_EQ(vuota(w + 1, 0), NomiRuoteEstesi()[std::size_t(w)]);
        EXPECT_EQ(vuota(w + 1, 1), "");
        EXPECT_EQ(vuota.at(w + 1, 2).sfondo, (ColoreRGB{224, 224, 224}));
    }
}

// A stopped run hands back nothing to show, so no old figure can end up beside the
// wrong wheel.
TEST(Ripetizioni, FermataNonRestituisceDati) {
    const auto& s = qntest::rif::ArchivioReale();
    qn::Avanzamento stop;
    stop.Ferma();
    EXPECT_THROW(CalcolaRipetizioni(s, 1, s.ultimo, TipoRipetizione::Ambo, stop), LavoroFermato);
}

}  // namespace QN_FILE_PROVA
