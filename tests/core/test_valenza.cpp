#include <gtest/gtest.h>

#include "Sintetico.h"
#include "SinteticoRuote.h"
#include "stats/Valenza.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

void Confronta(const RisultatoIsocroni& r, const qntest::rif::Isocroni& atteso, bool conBlu) {
    EXPECT_EQ(r.estrazioniLette, atteso.letti);
    ASSERT_EQ(r.righe.size(), atteso.righe.size());
    auto it = atteso.righe.begin();
    for (const auto& riga : r.righe) {
        ASSERT_EQ(riga.ritardo, it->first);
        EXPECT_EQ(riga.numeri, it->second.numeri) << "ritardo " << riga.ritardo;
        if (conBlu) EXPECT_EQ(riga.valenzaAlta, it->second.blu) << "ritardo " << riga.ritardo;
        else EXPECT_TRUE(riga.valenzaAlta.none());
        const int pieni = static_cast<int>(std::count_if(riga.numeri.begin(), riga.numeri.end(), [](uint8_t v) { return v; }));
        EXPECT_EQ(riga.conta, pieni);
        EXPECT_GT(riga.conta, 0);
        ++it;
    }
}

void ConfrontaTutte(const Istantanea& s, int32_t inizio, int32_t fine) {
    qn::Avanzamento av;
    SCOPED_TRACE("da " + std::to_string(inizio) + " a " + std::to_string(fine));
    Confronta(IsocroniEstratti(s, inizio, fine, av), qntest::rif::IsoEstratti(s, inizio, fine), true);
    Confronta(IsocroniAmbiPerEstratto(s, inizio, fine, av), qntest::rif::IsoAmbiPerEstratto(s, inizio, fine), false);
    Confronta(IsocroniAmbi(s, inizio, fine, av), qntest::rif::IsoAmbi(s, inizio, fine), false);
}

int Cella(const RigaIsocroni& r, int ruota, int posizione) { return r.numeri[ColonnaIsocroni(ruota, posizione) - 1]; }

}  // namespace

// The whole real archive, whose last draw is far beyond 10,000: "Ambi" too gives its
// grid, one row per draw read.
TEST(Isocroni, ArchivioRealeComeIlCalcoloPassoPasso) {
    qn::Avanzamento av;
    const auto& s = qntest::rif::ArchivioReale();
    ConfrontaTutte(s, 1, s.ultimo);
    ConfrontaTutte(s, 10500, 10800);
    ConfrontaTutte(s, 1, 600);      // early archive: wheels never drawn, the scan reaches the start
    ConfrontaTutte(s, 4321, 4321);
    const auto ambi = IsocroniAmbi(s, 1, s.ultimo, av);
    EXPECT_EQ(ambi.estrazioniLette, s.ultimo);
    EXPECT_EQ(ambi.titolo, "Ambi a valenza multipla...");
    EXPECT_FALSE(ambi.righe.empty());
}

TEST(Isocroni, ArchiviSinteticiConRuoteNonEstratte) {
    for (uint32_t seme = 1; seme <= 5; ++seme) {
        const auto s = IstantaneaDa(qntest::EstrazioniCasuali(300, seme, 20, 0.3));
        ConfrontaTutte(s, 1, 300);
        ConfrontaTutte(s, 50, 120);
    }
}

// A wheel never drawn keeps the scan going to the start of the range, past 299 draws
// and past delay 1000: every draw read has its row, and a number not found on a wheel
// never stands there.
TEST(Isocroni, RuotaMaiEstrattaOltreTrecentoEstrazioni) {
    qn::Avanzamento av;
    for (int quante : {299, 400, 1100}) {
        auto v = qntest::EstrazioniCasuali(quante, 11, 90, 0.0);
        for (auto& r : v) ImpostaRuota(r, 3, {0, 0, 0, 0, 0});
        const auto s = IstantaneaDa(v);
        const auto r = IsocroniEstratti(s, 1, quante, av);
        EXPECT_EQ(r.estrazioniLette, quante);
        for (const auto& riga : r.righe)
            for (int p = 1; p <= 5; ++p) EXPECT_EQ(Cella(riga, 3, p), 0);
        Confronta(r, qntest::rif::IsoEstratti(s, 1, quante), true);
        Confronta(IsocroniAmbiPerEstratto(s, 1, quante, av), qntest::rif::IsoAmbiPerEstratto(s, 1, quante), false);
    }
}

TEST(Isocroni, EstrattiCasiDellaFinestra) {
    qn::Avanzamento av;
    // Draw 1: 23 on BA (pos 2), CA (pos 4) and FI (pos 1); 7 on GE and MI.
    // Draw 2: 23 again on FI only, 7 nowhere; 50 on NA and PA.
    auto d1 = EstrazioneVuota(1), d2 = EstrazioneVuota(2);
    ImpostaRuota(d1, 1, {1, 23, 2, 3, 4});
    ImpostaRuota(d1, 2, {5, 6, 8, 23, 9});
    ImpostaRuota(d1, 3, {23, 10, 12, 13, 14});
    ImpostaRuota(d1, 4, {7, 15, 16, 17, 18});
    ImpostaRuota(d1, 5, {19, 20, 21, 22, 7});
    ImpostaRuota(d2, 3, {40, 41, 42, 43, 23});
    ImpostaRuota(d2, 6, {50, 51, 52, 53, 54});
    ImpostaRuota(d2, 7, {55, 56, 57, 58, 50});
    const auto s = IstantaneaDa({d1, d2});

    // One draw: every number drawn on two or more wheels of it.
    auto r = IsocroniEstratti(s, 1, 1, av);
    ASSERT_EQ(r.righe.size(), 1u);
    const auto& a = r.righe[0];
    EXPECT_EQ(a.ritardo, 0);
    EXPECT_EQ(Cella(a, 1, 2), 23);
    EXPECT_EQ(Cella(a, 2, 4), 23);
    EXPECT_EQ(Cella(a, 3, 1), 23);
    EXPECT_EQ(Cella(a, 4, 1), 7);
    EXPECT_EQ(Cella(a, 5, 5), 7);
    EXPECT_EQ(a.conta, 5);
    EXPECT_TRUE(a.valenzaAlta.test(ColonnaIsocroni(1, 2) - 1));   // valence 3
    EXPECT_FALSE(a.valenzaAlta.test(ColonnaIsocroni(4, 1) - 1));  // valence 2
    EXPECT_EQ(r.titolo, "Estratti a valenza multipla...");

    // Two draws: 23 came out again on FI, so it stands on BA and CA only; 50 at delay 0.
    r = IsocroniEstratti(s, 1, 2, av);
    ASSERT_EQ(r.righe.size(), 2u);
    EXPECT_EQ(r.righe[0].ritardo, 0);
    EXPECT_EQ(Cella(r.righe[0], 6, 1), 50);
    EXPECT_EQ(Cella(r.righe[0], 7, 5), 50);
    const auto& b = r.righe[1];
    EXPECT_EQ(b.ritardo, 1);
    EXPECT_EQ(Cella(b, 1, 2), 23);
    EXPECT_EQ(Cella(b, 2, 4), 23);
    EXPECT_EQ(Cella(b, 3, 1), 0);
    EXPECT_FALSE(b.valenzaAlta.test(ColonnaIsocroni(1, 2) - 1));
    EXPECT_EQ(b.conta, 4);
}

TEST(Isocroni, AmbiCasiDellaFinestra) {
    qn::Avanzamento av;
    // Draw 1: 10-20-30 on BA and on RO. Draw 2: 10 alone on BA.
    auto d1 = EstrazioneVuota(1), d2 = EstrazioneVuota(2);
    ImpostaRuota(d1, 1, {10, 20, 30, 1, 2});
    ImpostaRuota(d1, 8, {3, 30, 4, 20, 10});
    ImpostaRuota(d2, 1, {10, 5, 6, 7, 8});
    const auto s = IstantaneaDa({d1, d2});

    // In the last draw both elaborations show the three pairs on the two wheels.
    for (const auto& r : {IsocroniAmbi(s, 1, 1, av), IsocroniAmbiPerEstratto(s, 1, 1, av)}) {
        ASSERT_EQ(r.righe.size(), 1u);
        const auto& x = r.righe[0];
        EXPECT_EQ(x.ritardo, 0);
        EXPECT_EQ(x.conta, 6);
        EXPECT_EQ(Cella(x, 1, 1), 10);
        EXPECT_EQ(Cella(x, 1, 2), 20);
        EXPECT_EQ(Cella(x, 1, 3), 30);
        EXPECT_EQ(Cella(x, 8, 2), 30);
        EXPECT_EQ(Cella(x, 8, 4), 20);
        EXPECT_EQ(Cella(x, 8, 5), 10);
    }
    // 10 out alone on BA since: "Ambi" keeps every pair, "per Estratto" only 20-30.
    auto r = IsocroniAmbi(s, 1, 2, av);
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0].ritardo, 1);
    EXPECT_EQ(r.righe[0].conta, 6);
    r = IsocroniAmbiPerEstratto(s, 1, 2, av);
    EXPECT_EQ(r.titolo, "Ambi a valenza multipla per estratto...");
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0].conta, 4);
    EXPECT_EQ(Cella(r.righe[0], 1, 1), 0);
    EXPECT_EQ(Cella(r.righe[0], 8, 4), 20);
}

TEST(Isocroni, EvidenziaNumeroEIsotopi) {
    // 23 at position 2 of BA and RO, and at position 4 of NA.
    RigaIsocroni r;
    r.numeri[ColonnaIsocroni(1, 2) - 1] = 23;
    r.numeri[ColonnaIsocroni(8, 2) - 1] = 23;
    r.numeri[ColonnaIsocroni(6, 4) - 1] = 23;
    r.numeri[ColonnaIsocroni(2, 2) - 1] = 41;
    const auto iso = CelleIsotopi(r);
    EXPECT_EQ(iso.count(), 2u);
    EXPECT_TRUE(iso.test(ColonnaIsocroni(1, 2) - 1));
    EXPECT_TRUE(iso.test(ColonnaIsocroni(8, 2) - 1));
    EXPECT_EQ(CelleConNumero(r, 23).count(), 3u);
    EXPECT_EQ(CelleConNumero(r, 41).count(), 1u);
    EXPECT_EQ(CelleConNumero(r, 0).count(), 0u);
}

// The grid of a result: each row's delay, numbers and count in their columns as the row
// holds them, in the row order given; a cell's fill from the strongest of its marks
// (isotope over chosen number over high valence), empty cells keeping the column shading;
// the delay heading telling the order.
TEST(Isocroni, GrigliaDelRisultato) {
    RisultatoIsocroni r;
    RigaIsocroni a;
    a.ritardo = 4;
    const int baSecondo = ColonnaIsocroni(1, 2), caSecondo = ColonnaIsocroni(2, 2), roSecondo = ColonnaIsocroni(8, 2),
              naQuarto = ColonnaIsocroni(6, 4);
    a.numeri[baSecondo - 1] = 23;  // isotope of RO, the chosen number, high valence
    a.numeri[roSecondo - 1] = 23;  // isotope of BA, the chosen number
    a.numeri[naQuarto - 1] = 23;   // the chosen number, high valence
    a.numeri[caSecondo - 1] = 41;  // high valence only
    a.valenzaAlta.set(std::size_t(baSecondo - 1));
    a.valenzaAlta.set(std::size_t(naQuarto - 1));
    a.valenzaAlta.set(std::size_t(caSecondo - 1));
    a.conta = 4;
    RigaIsocroni b;
    b.ritardo = 9;
    b.numeri[0] = 7;
    b.conta = 1;
    r.righe = {a, b};
    const ColoreRGB bianco{255, 255, 255}, blu{0, 0, 255}, grigio{128, 128, 128}, arancio{255, 128, 0},
        ritardo{250, 250, 250}, ombra{224, 224, 224};

    struct Caso {
        int numero;
        bool isotopi;
        std::vector<std::pair<int, ColoreRGB>> sfondi;  // column -> fill in row 1
    };
    for (const Caso& c : {Caso{0, false, {{baSecondo, blu}, {roSecondo, ombra}, {naQuarto, blu}, {caSecondo, blu}}},
                          Caso{23, false, {{baSecondo, grigio}, {roSecondo, grigio}, {naQuarto, grigio}, {caSecondo, blu}}},
                          Caso{0, true, {{baSecondo, arancio}, {roSecondo, arancio}, {naQuarto, blu}, {caSecondo, blu}}},
                          Caso{23, true, {{baSecondo, arancio}, {roSecondo, arancio}, {naQuarto, grigio}, {caSecondo, blu}}}}) {
        SCOPED_TRACE(std::to_string(c.numero) + (c.isotopi ? " isotopi" : ""));
        const TabellaCelle t = TabellaIsocroni(r, c.numero, c.isotopi, false, ritardo);
        ASSERT_EQ(t.righe, 3);
        ASSERT_EQ(t.colonne, 52);
        for (std::size_t i = 0; i < r.righe.size(); ++i) {
            const RigaIsocroni& riga = r.righe[i];
            const int k = static_cast<int>(i) + 1;
            EXPECT_EQ(t(k, 0), std::to_string(riga.ritardo));
            EXPECT_EQ(t.at(k, 0).valore, riga.ritardo);
            EXPECT_EQ(t.at(k, 0).sfondo, ritardo);
            EXPECT_EQ(t(k, 51), std::to_string(riga.conta));
            EXPECT_EQ(t.at(k, 51).sfondo, bianco);
            for (int col = 1; col <= ColonneIsocroni; ++col) {
                const int x = riga.numeri[std::size_t(col - 1)];
                EXPECT_EQ(t(k, col), x ? std::to_string(x) : "") << col;
                EXPECT_EQ(t.at(k, col).colore, riga.valenzaAlta.test(std::size_t(col - 1)) ? std::optional(bianco) : std::nullopt);
            }
        }
        for (auto [col, sfondo] : c.sfondi) EXPECT_EQ(t.at(1, col).sfondo, sfondo) << col;
    }
    const TabellaCelle t = TabellaIsocroni(r, 0, false, false, ritardo);
    // Empty cells: silver heading columns, Cagliari's (the second wheel) light grey, Bari's none.
    EXPECT_EQ(t.at(2, ColonnaIsocroni(2, 1)).sfondo, ombra);
    EXPECT_FALSE(t.at(2, ColonnaIsocroni(1, 3)).sfondo);
    EXPECT_EQ(t.at(0, 51).sfondo, (ColoreRGB{192, 192, 192}));
    EXPECT_EQ(t(0, 0), "Rit.>>");
    EXPECT_EQ(t(0, 51), "Somma");
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int p = 1; p <= NumeriPerRuota; ++p) EXPECT_EQ(t(0, ColonnaIsocroni(w, p)), NomiRuoteEstesi()[std::size_t(w)]);
    EXPECT_EQ(TabellaIsocroni(r, 0, false, true, ritardo)(0, 0), "Rit.<<");
    // No result: the heading alone.
    EXPECT_EQ(TabellaIsocroni({}, 0, false, false, ritardo).righe, 1);
}

}  // namespace QN_FILE_PROVA
