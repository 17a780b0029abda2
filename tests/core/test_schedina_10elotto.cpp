// The 10eLotto payout table and the 10eLotto ticket: the multipliers and how the table
// is drawn, the places of the numbers on the ticket, the mark limit, the marks that
// print and the settings the ticket starts from.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "systems/Schedina.h"
#include "tenlotto/Prontuario10eLotto.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

TEST(Prontuario10eLotto, MoltiplicatoriEVuoti) {
    struct Caso {
        int giocati, presi;
        std::string_view testo;
    };
    for (const Caso& c : {
             Caso{1, 1, "3"}, Caso{1, 2, "---"},  // more hits than numbers played
             Caso{2, 1, "1"}, Caso{2, 2, "7"}, Caso{3, 3, "50"}, Caso{5, 5, "200"}, Caso{6, 6, "2.000"},
             // The row of the example under the table.
             Caso{7, 0, "1"}, Caso{7, 1, "---"}, Caso{7, 3, "---"}, Caso{7, 4, "4"}, Caso{7, 5, "40"},
             Caso{7, 6, "400"}, Caso{7, 7, "4.000"}, Caso{7, 8, "---"},
             Caso{8, 8, "20.000"}, Caso{9, 9, "100.000"}, Caso{10, 10, "1.000.000"}, Caso{10, 4, "---"},
             Caso{10, 5, "5"},
             // Out of the table.
             Caso{0, 0, "---"}, Caso{11, 5, "---"}, Caso{3, -1, "---"}, Caso{3, 11, "---"},
         })
        EXPECT_EQ(Moltiplicatore10eLotto(c.giocati, c.presi), c.testo) << c.giocati << "/" << c.presi;

    // No hit pays only with 7 to 10 numbers played.
    const std::vector<std::string_view> zero{"---", "---", "---", "---", "---", "---", "1", "1", "2", "2"};
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(Moltiplicatore10eLotto(g, 0), zero[std::size_t(g - 1)]) << g;

    // Every cell above the diagonal is "---"; each row pays its top hit.
    int pagate = 0;
    for (int g = 1; g <= 10; ++g) {
        EXPECT_NE(Moltiplicatore10eLotto(g, g), "---") << g;
        for (int p = g + 1; p <= 10; ++p) EXPECT_EQ(Moltiplicatore10eLotto(g, p), "---") << g << "/" << p;
        for (int p = 0; p <= 10; ++p) pagate += Moltiplicatore10eLotto(g, p) != "---";
    }
    EXPECT_EQ(pagate, 39);
}

TEST(Prontuario10eLotto, CelleDellaTabella) {
    const TabellaCelle t = TabellaProntuario10eLotto(11775, 4815);
    ASSERT_EQ(t.righe, RigheProntuario10eLotto);
    ASSERT_EQ(t.colonne, ColonneProntuario10eLotto);
    constexpr ColoreRGB Rosso{0xFF, 0, 0}, BluScuro{0, 0, 0xC0};
    // The title fills row 0 and merges into one band; the headings are one text each
    // over their span.
    for (int c = 0; c < ColonneProntuario10eLotto; ++c) {
        const CellaTabella& h0 = t.at(0, c);
        EXPECT_EQ(h0.testo, "TABELLA DEI MOLTIPLICATORI DELL'IMPORTO GIOCATO ( al netto delle ritenute previste )");
        EXPECT_EQ(h0.punti, 12);
    }
    for (int c = 1; c <= 11; ++c) {
        const CellaTabella& h = t.at(1, c);
        EXPECT_EQ(h.testo, "CATEGORIE DI VINCITA");
        EXPECT_EQ(h.colore, BluScuro);
        EXPECT_TRUE(h.grassetto);
        const CellaTabella& n = t.at(2, c);
        EXPECT_EQ(n.testo, std::to_string(c - 1));
        EXPECT_EQ(n.colore, BluScuro);
        EXPECT_TRUE(n.grassetto);
        EXPECT_EQ(n.punti, 14);
    }
    const CellaTabella &p1 = t.at(1, 0), &p2 = t.at(2, 0);
    EXPECT_EQ(p1.testo, "Numeri pronosticati");
    EXPECT_EQ(p2.testo, "Numeri pronosticati");
    EXPECT_EQ(p1.colore, Rosso);
    EXPECT_FALSE(p1.grassetto);
    EXPECT_TRUE(p2.grassetto);
    EXPECT_EQ(p1.punti, 8);
    EXPECT_EQ(p2.punti, 8);
    for (int r = 3; r <= 12; ++r) {
        const CellaTabella& g = t.at(r, 0);
        EXPECT_EQ(g.testo, std::to_string(r - 2));
        EXPECT_EQ(g.colore, Rosso);
        EXPECT_TRUE(g.grassetto);
        for (int c = 1; c <= 11; ++c) {
            const CellaTabella& m = t.at(r, c);
            EXPECT_EQ(m.testo, Moltiplicatore10eLotto(r - 2, c - 1));
            EXPECT_EQ(m.colore, std::nullopt);
            EXPECT_FALSE(m.grassetto);
            EXPECT_EQ(m.punti, 0);
        }
    }
    // The grid: title row fixed, centred columns, the sizes of the window, the merges.
    EXPECT_EQ(t.righeFisse, 1);
    EXPECT_EQ(t.colonneFisse, 0);
    EXPECT_EQ(t.larghezze, std::vector<int>(12, 975));
    EXPECT_EQ(t.altezze, std::vector<int>(13, 370));
    EXPECT_EQ(t.allineamenti, std::vector<AllineamentoColonna>(12, AllineamentoColonna::Centro));
    EXPECT_TRUE(t.unisci);
    EXPECT_EQ(t.unisciRighe, (std::vector<bool>{true, true}));
    EXPECT_EQ(t.unisciColonne, std::vector<bool>{true});
}

TEST(Prontuario10eLotto, MisureENota) {
    // (11775 - 80) / 12 = 974.58 and 4815 / 13 = 370.38; halves go to the even twip.
    EXPECT_EQ(LarghezzaColonnaProntuario(11775), 975);
    EXPECT_EQ(AltezzaRigaProntuario(4815), 370);
    EXPECT_EQ(LarghezzaColonnaProntuario(80 + 12 * 974 + 6), 974);  // 974.5
    EXPECT_EQ(LarghezzaColonnaProntuario(80 + 12 * 975 + 6), 976);  // 975.5
    EXPECT_EQ(AltezzaRigaProntuario(13 * 370 + 6), 370);            // 370.46
    EXPECT_EQ(AltezzaRigaProntuario(13 * 371 - 6), 371);            // 370.54

    const std::string nota = NotaProntuario10eLotto();
    EXPECT_EQ(nota.find("Es. Pronosticando 7 numeri"), 0u);
    EXPECT_NE(nota.find("numeri con quelli estratti. La vincita è desumibile moltiplicando rispettivamente per "
                        "1-4-40-400 o 4.000 la posta di gioco.              N.B. Viene erogato"),
              std::string::npos);
    EXPECT_NE(nota.find(std::string(14, ' ') + "N.B."), std::string::npos);
    EXPECT_EQ(nota.find(std::string(15, ' ') + "N.B."), std::string::npos);
    EXPECT_TRUE(nota.ends_with("N.B. Viene erogato solo l'importo massimo conseguito."));
}

TEST(Schedina10eLotto, NumeriInNoveRigheDiDieci) {
    const MembroSchedina& m = Schedina10eLotto();
    EXPECT_EQ(MembroSchedinaPerNome("Schedina10eLotto"), &m);
    EXPECT_EQ(m.larghezza, 10);
    EXPECT_DOUBLE_EQ(m.altezza, 13.2);
    EXPECT_EQ(m.finestraMenu, "SchedinaE");
    const auto p = [&](int n) { return *PosizioneNumero(m.griglia, n); };
    // 1 to 10 along the first row, 11 under 1, 90 at the end of the ninth row.
    for (int n = 2; n <= 10; ++n) {
        EXPECT_DOUBLE_EQ(p(n).y, p(1).y);
        EXPECT_GT(p(n).x, p(n - 1).x);
    }
    EXPECT_DOUBLE_EQ(p(11).x, p(1).x);
    EXPECT_GT(p(11).y, p(1).y);
    EXPECT_DOUBLE_EQ(p(90).x, p(10).x);
    EXPECT_DOUBLE_EQ(p(90).y, p(81).y);
    EXPECT_FALSE(PosizioneNumero(m.griglia, 91));
    // Every box inside the ticket, clear of its neighbours, and below the top edge.
    std::vector<SegnoSchedina> posti;
    for (int n = 1; n <= 90; ++n) {
        const SegnoSchedina q = p(n);
        EXPECT_GT(q.x, 0.3) << n;
        EXPECT_LT(q.x, m.larghezza - 0.3) << n;
        EXPECT_GT(q.y, 0.3) << n;
        EXPECT_LT(q.y, m.altezza - 0.3) << n;
        for (const SegnoSchedina& o : posti) EXPECT_FALSE(std::abs(q.x - o.x) < 0.5 && std::abs(q.y - o.y) < 0.5) << n;
        posti.push_back(q);
    }
}

TEST(Schedina10eLotto, MilleSegniENessunoSulBordoSuperiore) {
    const MembroSchedina& m = Schedina10eLotto();
    SegniSchedina s(m.massimoSegni);
    for (int i = 0; i < 999; ++i) EXPECT_TRUE(s.Aggiungi({1.0 + i % 8, 1.0}));
    EXPECT_FALSE(s.Piena());
    EXPECT_TRUE(s.AggiungiNumero(m.griglia, 5));
    EXPECT_TRUE(s.Piena());
    // The 1001st mark is ignored, by click or by number.
    EXPECT_FALSE(s.Aggiungi({4, 4}));
    EXPECT_FALSE(s.AggiungiNumero(m.griglia, 6));
    EXPECT_EQ(s.Quanti(), 1000u);
    EXPECT_EQ(s.Segni().back(), *PosizioneNumero(m.griglia, 5));
    s.Cancella();
    EXPECT_TRUE(s.Aggiungi({4, 4}));

    // The 10eLotto ticket takes a mark on its top edge (y = 0) like anywhere else (only
    // printing leaves it out); the Lotto ticket takes none there. The left edge and the
    // bottom corner take one on both.
    struct Caso {
        const MembroSchedina* membro;
        std::vector<SegnoSchedina> presi;
    };
    const Caso casi[] = {
        {&m, {{2, 0}, {2, 3}, {0, 5}, {7, 0}, {9, 13.2}}},
        {&SchedinaLotto(), {{2, 3}, {0, 5}, {9, 13.2}}},
    };
    for (const Caso& c : casi) {
        SegniSchedina t(c.membro->massimoSegni, c.membro->segnoSulBordo);
        for (SegnoSchedina q : {SegnoSchedina{2, 0}, SegnoSchedina{2, 3}, SegnoSchedina{0, 5}, SegnoSchedina{7, 0},
                                SegnoSchedina{9, 13.2}})
            t.Aggiungi(q);
        EXPECT_EQ(std::vector<SegnoSchedina>(t.Segni().begin(), t.Segni().end()), c.presi) << c.membro->nome;
    }

    // A mark at (2, 3), margins 0, marker 10: a dot 30 printer pixels wide at 1134, 1701.
    const PuntoStampa q = PosizioneStampa({2, 3}, 0, 0);
    EXPECT_DOUBLE_EQ(q.x, 1134);
    EXPECT_DOUBLE_EQ(q.y, 1701);
    EXPECT_EQ(LarghezzaPuntoStampa(10), 30);
    // A margin of -20 cm puts it off the page; nothing checks that.
    EXPECT_LT(PosizioneStampa({2, 3}, -2000, -2000).x, 0);
}

TEST(Schedina10eLotto, ParteDalleImpostazioniDellaSchedinaLotto) {
    struct Caso {
        int punto;
        double superiore, sinistro;
        ValoriSchedina atteso;
    };
    for (const Caso& c : {Caso{10, 0, 0, {10, 0, 0}}, Caso{3, 2500, -2500, {5, 2000, -2000}},
                          Caso{21, 12.5, -0.5, {20, 12, 0}}}) {
        Impostazioni imp;
        imp.PuntoSchedina = static_cast<uint8_t>(c.punto);
        imp.MargineSuperioreSchedina = c.superiore;
        imp.MargineSinistroSchedina = c.sinistro;
        // The 10eLotto keys are the builder's slips': the ticket ignores them.
        imp.PuntoSchedinaDieci = "7";
        imp.MargineSuperioreDieci = "300";
        imp.MargineSinistroDieci = 300;
        const ValoriSchedina v = Schedina10eLotto().valori(imp);
        EXPECT_EQ(v.dimensione, c.atteso.dimensione) << c.punto;
        EXPECT_EQ(v.margineSuperiore, c.atteso.margineSuperiore) << c.superiore;
        EXPECT_EQ(v.margineSinistro, c.atteso.margineSinistro) << c.sinistro;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
