// The statistics tables as cell tables: every row of the engine reaches its cell with
// the text and marks the window shows (the cyan historic delay, the grey blocks, the
// marked pair column, the head number), and the headings carry the sort markers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"
#include "superenalotto/StatisticaSuper.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using namespace qn;

constexpr ColoreRGB GrigioChiaro{224, 224, 224};
constexpr ColoreRGB Grigio{128, 128, 128};
constexpr ColoreRGB Ciano{0, 255, 255};
constexpr ColoreRGB Bianco{255, 255, 255};
constexpr ColoreRGB Blu{0, 0, 255};

// 40 draws: 1 in every draw to 35, 2 in draws 10 and 30, 77 in draw 21, 5 and 6 in the
// others so that pairs of every kind (never out, once, many times) are there.
std::vector<Maschera90> Estrazioni() {
    std::vector<Maschera90> v;
    for (int r = 1; r <= 40; ++r) {
        Maschera90 m;
        if (r <= 35) m.aggiungi(1);
        if (r == 10 || r == 30) m.aggiungi(2);
        if (r == 21) m.aggiungi(77);
        m.aggiungi(r % 2 ? 5 : 6);
        m.aggiungi(40 + r % 7);
        v.push_back(m);
    }
    return v;
}

TEST(TabelleStatisticheCelle, OgniRigaDeiRitardatariNellaSuaCella) {
    const auto d = Estrazioni();
    const auto coppie = ContaCoppie(d);
    struct Caso {
        TabellaRitardi tabella;
        std::vector<RigaRitardo> righe;
        int capo;
        int righeTabella;
        std::string titolo;
        std::vector<bool> uniteColonne;  // column 0 holds the rank of the pair tables
    };
    const Caso casi[] = {
        {TabellaRitardi::Estratti, RigheEstratti(ContaEstratti(d)), 0, 92, "Estratti Ritardatari", {false, false, false, false}},
        {TabellaRitardi::Ambi, RigheAmbi(coppie), 0, 4007, "Ambi Ritardatari", {true, true, false, true}},
        {TabellaRitardi::Capogioco, RigheCapogioco(ContaCoppie(d, 5), 5), 5, 91, "Ambi Capogioco", {true, false, false, false}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo);
        const TabellaCelle t = TabellaRitardatari(c.tabella, c.righe, OrdineColonne{});
        ASSERT_EQ(t.righe, c.righeTabella);
        ASSERT_EQ(t.colonne, 4);
        EXPECT_EQ(t.righeFisse, 2);
        EXPECT_TRUE(t.unisci);
        EXPECT_EQ(t.unisciRighe, std::vector<bool>{true});
        EXPECT_EQ(t.unisciColonne, c.uniteColonne);
        EXPECT_EQ(t.at(0, 3).testo, c.titolo);
        EXPECT_TRUE(t.at(0, 3).grassetto);
        const bool numeri = c.tabella == TabellaRitardi::Estratti;
        int ciani = 0;
        for (std::size_t k = 0; k < c.righe.size(); ++k) {
            const int r = 2 + static_cast<int>(k);
            const RigaRitardo& x = c.righe[k];
            if (numeri) {
                ASSERT_EQ(t(r, 0), std::to_string(x.a));
                ASSERT_EQ(t(r, 1), std::to_string(x.ritardo));
                ASSERT_EQ(t(r, 2), x.sortite > 0 ? std::to_string(x.storico) : "--");
                ASSERT_EQ(t.at(r, 2).sfondo == Ciano, x.evidenziaStorico());
                ciani += x.evidenziaStorico();
                ASSERT_EQ(t.at(r, 1).sfondo, GrigioChiaro);
                ASSERT_TRUE(t.at(r, 0).grassetto);
            } else {
                ASSERT_EQ(t(r, 0), std::to_string(x.rango));
                ASSERT_EQ(t(r, 1), c.tabella == TabellaRitardi::Ambi ? TestoAmboRitardo(x) : TestoCapogioco(x));
                ASSERT_EQ(t(r, 2), std::to_string(x.ritardo));
                const CellaTabella& marcata = t.at(r, c.tabella == TabellaRitardi::Ambi ? 2 : 1);
                ASSERT_EQ(marcata.sfondo, Grigio);
                ASSERT_EQ(marcata.colore, c.tabella == TabellaRitardi::Ambi ? Bianco : Ciano);
            }
            ASSERT_EQ(t(r, 3), std::to_string(x.sortite));
        }
        // Number 1 (delay 5, never a run ended before it) is cyan: the test sees the mark.
        if (numeri) {
            EXPECT_GE(ciani, 1);
        }
    }
    // The head number in column 0 of both fixed rows, which join; the cell of row 1 is large,
    // bold and dark red, the one of row 0 keeps the grid's own look.
    const TabellaCelle capo = TabellaRitardatari(TabellaRitardi::Capogioco, casi[2].righe, OrdineColonne{}, 5);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(capo(r, 0), "5");
    EXPECT_TRUE(capo.unisciColonne.at(0));
    EXPECT_EQ(capo.at(0, 0).punti, 0);
    EXPECT_FALSE(capo.at(0, 0).grassetto);
    EXPECT_EQ(capo.at(0, 0).colore, std::nullopt);
    EXPECT_EQ(capo.at(1, 0).punti, 16);
    EXPECT_TRUE(capo.at(1, 0).grassetto);
    EXPECT_EQ(capo.at(1, 0).colore, ColoriCelle::Marrone);
}

TEST(TabelleStatisticheCelle, IntestazioniConIMarcatoriDellOrdine) {
    const auto d = Estrazioni();
    std::vector<RigaRitardo> righe = RigheEstratti(ContaEstratti(d));
    const OrdineColonne o = ClicSuColonna(OrdineColonne{}, 1);
    OrdinaRitardi(righe, TabellaRitardi::Estratti, 1, o.crescente);
    const TabellaCelle t = TabellaRitardatari(TabellaRitardi::Estratti, righe, o);
    for (int c = 0; c < 4; ++c) {
        static const char* const etichette[] = {"Estratto ", "Ritardo  ", "Storico  ", "Sortite  "};
        EXPECT_EQ(t(1, c), Intestazione(etichette[c], o, c));
    }
    // The rows follow the order they were given in.
    EXPECT_EQ(t(2, 0), std::to_string(righe.front().a));
    EXPECT_EQ(t(91, 0), std::to_string(righe.back().a));
}

TEST(TabelleStatisticheCelle, GruppiContatoriEBlocchiGrigi) {
    const auto d = Estrazioni();
    GruppiMostrati g;
    g.titolo = "Prova";
    g.etichette = {"G1", "G2", "G3"};
    g.gruppi = {{1, 2, 3}, {5, 77}, {88, 89, 90}};
    std::vector<Maschera90> maschere;
    for (const auto& x : g.gruppi) maschere.push_back(MascheraNumeri(x));
    for (const PoliticaGruppi* p : {&PoliticaNazionale(), &PoliticaDieci()}) {
        Avanzamento av;
        const auto righe = ContaGruppi(d, maschere, *p, av);
        const TabellaCelle t = TabellaContatori(g, *p, {500, 500, 300}, righe);
        const int colonne = 1 + 3 * static_cast<int>(p->sorti.size());
        ASSERT_EQ(t.colonne, colonne);
        ASSERT_EQ(t.righe, 6);
        EXPECT_EQ(t(1, 1), "Ritardo " + std::string(p->sorti[0].soglia == 1 ? "Elemento" : "Ambo"));
        EXPECT_EQ(t(2, 2), "Storico");
        EXPECT_EQ(t(4, 0), "G2");
        // The field-name row keeps the grid's height.
        EXPECT_LT(t.altezze[2], 0);
        for (int r = 3; r < 6; ++r)
            for (int b = 0; b < static_cast<int>(p->sorti.size()); ++b) {
                const ContatoreSorte& s = righe[static_cast<std::size_t>(r - 3)][static_cast<std::size_t>(b)];
                const int c = 1 + 3 * b;
                ASSERT_EQ(t(r, c), std::to_string(s.attuale));
                ASSERT_EQ(t(r, c + 1), s.uscita() ? std::to_string(s.storico) : "--");
                ASSERT_EQ(t(r, c + 2), std::to_string(s.sortite));
                const std::optional<ColoreRGB> grigio =
                    b % 2 == 1 ? std::optional<ColoreRGB>(GrigioChiaro) : std::nullopt;
                ASSERT_EQ(t.at(r, c).sfondo, grigio);
                ASSERT_EQ(t.at(r, c + 1).sfondo, s.evidenziaStorico() ? std::optional<ColoreRGB>(Ciano) : grigio);
            }
        // The body alone is the same cells, for a grid that keeps its headings.
        const TabellaCelle corpo = CelleContatori(righe);
        for (int r = 0; r < corpo.righe; ++r)
            for (int c = 0; c < corpo.colonne; ++c) ASSERT_EQ(corpo.at(r, c), t.at(3 + r, 1 + c));
    }
}

TEST(TabelleStatisticheCelle, RitardatariAffiancati) {
    const std::vector<RigaRitardatari> righe{{7, 0, 4, 2, false}, {3, 45, 120, 0, true}, {1, 90, 0, 9, false}};
    struct Caso {
        bool coppie;
        int capo;
        std::vector<int> larghezze;
        std::string campo, primaTesta;
    };
    const Caso casi[] = {
        {true, 0, {1200, 900, 900}, "Ambo", "Titolo"},
        {false, 0, {950, 950, 950}, "Estratto", "Titolo"},
        {true, 12, {1200, 900, 900}, "Ambo", "12"},
    };
    for (const auto& c : casi) {
        const TabellaCelle t = TabellaAffiancata("Titolo", righe, c.coppie, c.capo);
        ASSERT_EQ(t.righe, 6);
        EXPECT_EQ(t.larghezze, c.larghezze);
        EXPECT_EQ(t(1, 1), c.campo);
        EXPECT_EQ(t(0, 0), c.primaTesta);
        EXPECT_EQ(t(0, 2), "Titolo");
        EXPECT_EQ((std::vector<std::string>{t(2, 0), t(2, 1), t(2, 2)}), (std::vector<std::string>{"<<", "==", "=="}));
        const std::vector<std::string> ritardi{"4", "Mai Uscito", "0"}, insiemi{"7", "03-45", "01-90"};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(t(3 + r, 0), ritardi[r]);
            EXPECT_EQ(t(3 + r, 1), insiemi[r]);
            EXPECT_EQ(t(3 + r, 2), std::to_string(righe[r].sortite));
            EXPECT_EQ(t.at(3 + r, 1).sfondo, Blu);
            EXPECT_EQ(t.at(3 + r, 1).colore, Bianco);
            // A number is bold and larger; a pair is plain.
            EXPECT_EQ(t.at(3 + r, 1).grassetto, r == 0);
            EXPECT_EQ(t.at(3 + r, 1).punti, r == 0 ? 10 : 0);
        }
    }
}

// The heading table of a user table's series: its blocks follow the member's sortes and
// the delay columns narrow when four blocks must fit; the series rows wait for the
// counters with their grey blocks, the same cells CelleContatori marks.
TEST(TabelleStatisticheCelle, SerieDiUnaTabellaUtente) {
    struct Caso {
        const PoliticaGruppi* politica;
        int colonne;
        int stretta;
        std::string ultimoBlocco;
    };
    const Caso casi[] = {
        {&PoliticaNazionale(), 10, 750, "Ritardo Elemento"},
        {&PoliticaDieci(), 13, 700, "Ritardo Cinquina"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ultimoBlocco);
        const TabellaCelle t = TabellaSerieFormazione("Mia", 4, *c.politica);
        ASSERT_EQ(t.righe, 7);
        ASSERT_EQ(t.colonne, c.colonne);
        EXPECT_EQ(t.larghezze[1], c.stretta);
        EXPECT_EQ(t.larghezze[3], 750);
        EXPECT_EQ(t(0, c.colonne - 1), "Mia");
        EXPECT_EQ(t.at(0, 1).colore, (ColoreRGB{128, 0, 0}));
        EXPECT_EQ(t(1, c.colonne - 1), c.ultimoBlocco);
        EXPECT_EQ(t(2, 3), "Sortite");
        EXPECT_EQ(t(6, 0), "S. 4");
        std::vector<ContatoriGruppo> vuoti(4, ContatoriGruppo(c.politica->sorti.size()));
        const TabellaCelle corpo = CelleContatori(vuoti);
        for (int r = 0; r < corpo.righe; ++r)
            for (int col = 0; col < corpo.colonne; ++col)
                ASSERT_EQ(t.at(3 + r, 1 + col).sfondo, corpo.at(r, col).sfondo);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
