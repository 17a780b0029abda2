// The series analysis: its list sources, its checks, and its analyses against the scans
// as written (every draw, wheel and group compared number by number).

#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "GemelliRicerche.h"
#include "GemelliSerie.h"
#include "Sintetico.h"
#include "series/AnalisiSerie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

RisultatoAnalisi Analizza(const Istantanea& s, Intervallo span, std::vector<int> el, AnalisiSortite so,
                          AnalisiRitardi ri, std::array<bool, 10> ruote = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) {
    Avanzamento av;
    RichiestaAnalisi r{std::move(el), so, ri, ruote};
    auto esito = AnalizzaSerie(s, span, r, av);
    EXPECT_EQ(av.posizione.load(), av.massimo.load());
    return esito;
}

int32_t PrimaDellAnno(const Istantanea& s, int anno) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i).Anno >= anno) return i;
    return s.ultimo;
}

// Every figure of the four grid kinds against the literal scans.
void Confronta(const Istantanea& s, Intervallo span, const std::vector<int>& el) {
    SCOPED_TRACE(testing::Message() << "serie di " << el.size() << " da " << span.inizio << " a " << span.fine);
    for (int k : {2, 3}) {
        if (static_cast<int>(el.size()) < k) continue;
        const auto gemello = qntest::AnalisiLetterale(s, span, el, k);
        const auto so = k == 2 ? AnalisiSortite::Ambi : AnalisiSortite::Terni;
        const auto ri = k == 2 ? AnalisiRitardi::Ambi : AnalisiRitardi::Terni;
        const auto esito = Analizza(s, span, el, so, ri);
        const auto& u = esito.sortite.tabella;
        const auto& d = esito.ritardi.tabella;
        const std::size_t G = gemello.uscite.size();
        ASSERT_EQ(std::size_t(u.righe), G + 2);
        ASSERT_EQ(std::size_t(d.righe), G + 3);
        for (std::size_t x = 0; x < G; ++x)
            for (int w = 1; w <= 10; ++w) {
                EXPECT_EQ(u.at(x + 1, w + 1).valore, gemello.uscite[x][w]) << x << " " << w;
                EXPECT_EQ(d.at(x + 1, w + 1).valore, gemello.ritardi[x][w]) << x << " " << w;
            }
        for (int w = 1; w <= 10; ++w) {
            int64_t minimo = INT64_MAX;
            for (std::size_t x = 0; x < G; ++x) minimo = std::min(minimo, gemello.ritardi[x][w]);
            EXPECT_EQ(d.at(G + 1, w + 1).valore, minimo);
        }
    }
    const auto esito = Analizza(s, span, el, AnalisiSortite::Vincenti, AnalisiRitardi::Vincenti);
    const auto gemello = qntest::AnalisiLetterale(s, span, el, 2);
    std::size_t H = 0;
    for (int w = 1; w <= 10; ++w) H = std::max(H, gemello.vincenti[w].size());
    ASSERT_EQ(std::size_t(esito.sortite.tabella.righe), H + 1);
    ASSERT_EQ(std::size_t(esito.ritardi.tabella.righe), H + 3);
    for (int w = 1; w <= 10; ++w) {
        for (std::size_t i = 0; i < gemello.vincenti[w].size(); ++i) {
            EXPECT_EQ(esito.sortite.tabella.at(i + 1, w).testo, gemello.vincenti[w][i]);
            EXPECT_EQ(esito.ritardi.tabella.at(i + 1, w).testo, gemello.ritardiVincenti[w][i]);
        }
        const std::size_t h = gemello.vincenti[w].size();
        EXPECT_EQ(esito.ritardi.tabella.at(h + 1, w).testo, "Attuale: <" + std::to_string(gemello.attuale[w]) + ">");
        // "Som": drawn draws minus winning outings.
        EXPECT_EQ(esito.ritardi.tabella.at(esito.ritardi.tabella.righe - 1, w).valore,
                  gemello.estratte[w] - static_cast<int64_t>(h));
    }
}

}  // namespace

TEST(AnalisiSerie, ComeLeScansioniLetterali) {
    const Istantanea& s = qntest::IstantaneaReale();
    std::mt19937 gen(77);
    const Intervallo tutto{s.primo, s.ultimo};
    const Intervallo inizio{PrimaDellAnno(s, 1871), PrimaDellAnno(s, 1876) - 1};
    for (int n : {2, 3, 6, 10}) Confronta(s, n == 10 ? tutto : inizio, qntest::SerieCasuale(n, gen));
    Confronta(s, {s.ultimo - 400, s.ultimo}, qntest::SerieCasuale(5, gen));
    // A personal archive: random draws over few numbers, wheels often not drawn.
    const Istantanea personale = qntest::IstantaneaDa(qntest::EstrazioniCasuali(300, 5, 15, 0.3));
    for (const std::vector<int>& el : {std::vector<int>{3, 14, 9}, std::vector<int>{1, 2, 4, 8, 11, 13, 15}})
        Confronta(personale, {1, personale.ultimo}, el);
}

// With three series numbers out together the first pair alone is credited, so a wheel's
// total counts draws; the delay grid's footer and hidden wheels follow the rules of the
// grid; a never-out triple's minimum is its real delay, not 0.
TEST(AnalisiSerie, TotaliMinimiERuoteNascoste) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 4; ++i) v.push_back(qntest::EstrazioneVuota(i));
    qntest::ImpostaRuota(v[0], 1, {5, 6, 7, 40, 41});  // BA: 5 6 7 together
    qntest::ImpostaRuota(v[1], 1, {6, 7, 42, 43, 44});  // BA: 6 7
    qntest::ImpostaRuota(v[2], 6, {1, 2, 3, 4, 8});     // NA drawn, nothing of the series
    qntest::ImpostaRuota(v[3], 1, {50, 51, 52, 53, 54});
    const Istantanea s = qntest::IstantaneaDa(v);
    std::array<bool, 10> ruote{};
    ruote[0] = ruote[5] = true;  // BA and NA
    const auto esito = Analizza(s, {1, 4}, {5, 6, 7}, AnalisiSortite::Ambi, AnalisiRitardi::Terni, ruote);
    const auto& u = esito.sortite.tabella;  // pairs 5-6, 5-7, 6-7, then "Somma"
    EXPECT_EQ(u.at(1, 2).valore, 1);
    EXPECT_EQ(u.at(2, 2).valore, 0);
    EXPECT_EQ(u.at(3, 2).valore, 1);
    EXPECT_EQ(u.at(4, 0).testo, "Somma");
    EXPECT_EQ(u.at(4, 2).valore, 2);
    EXPECT_EQ(esito.sortite.tabella.larghezze[3], 0);  // CA hidden
    EXPECT_EQ(esito.sortite.tabella.larghezze[2], 1000);

    const auto& d = esito.ritardi.tabella;  // one triple, then "Minimo" and "Somma"
    ASSERT_EQ(d.righe, 4);
    EXPECT_EQ(d.at(1, 1).testo, "5 - 6 - 7");
    EXPECT_EQ(d.at(1, 2).valore, 2);   // BA drawn in draws 2 and 4 since the triple
    EXPECT_EQ(d.at(1, 7).valore, 1);   // NA drawn once, never the triple
    EXPECT_EQ(d.at(1, 3).valore, 0);   // CA never drawn
    EXPECT_EQ(d.at(1, 12).valore, 1);  // smallest of BA and NA only
    EXPECT_EQ(d.at(1, 13).valore, 3);
    EXPECT_EQ(d.at(2, 0).testo, "Minimo");
    EXPECT_EQ(d.at(2, 13).testo, "");
    EXPECT_EQ(d.at(3, 12).testo, "");
    EXPECT_EQ(d.at(0, 12).testo, "Minimo   =");

    // A wheel whose delays all pass 10000: the minimum is the delay itself.
    const Istantanea& reale = qntest::IstantaneaReale();
    const auto lungo = Analizza(reale, {reale.primo, reale.ultimo}, {1, 2, 3}, AnalisiSortite::Vincenti,
                                AnalisiRitardi::Terni);
    const auto gemello = qntest::AnalisiLetterale(reale, {reale.primo, reale.ultimo}, {1, 2, 3}, 3);
    for (int w = 1; w <= 10; ++w) EXPECT_EQ(lungo.ritardi.tabella.at(2, w + 1).valore, gemello.ritardi[0][w]);
}

// The click sort moves every row, totals included, by the column's values and moves the
// marker; the winning-outing grids never sort.
TEST(AnalisiSerie, OrdinamentoAlClic) {
    const Istantanea& s = qntest::IstantaneaReale();
    auto esito = Analizza(s, {s.ultimo - 2000, s.ultimo}, {5, 12, 47, 80}, AnalisiSortite::Ambi, AnalisiRitardi::Ambi);
    auto& g = esito.sortite;
    EXPECT_FALSE(OrdinaGrigliaAnalisi(g, 1));
    ASSERT_TRUE(OrdinaGrigliaAnalisi(g, 2));
    EXPECT_EQ(g.tabella.at(1, 0).testo, "Somma");
    for (int r = 2; r < g.tabella.righe; ++r) EXPECT_GE(g.tabella.at(r - 1, 2).valore, g.tabella.at(r, 2).valore);
    EXPECT_EQ(g.tabella.at(0, 2).testo, "BA   \xC2\xBB");
    EXPECT_EQ(g.tabella.at(0, 3).testo, "CA   =");
    EXPECT_EQ(g.tabella.at(0, 12).testo, "TUTTE   =");
    ASSERT_TRUE(OrdinaGrigliaAnalisi(g, 12));
    EXPECT_EQ(g.tabella.at(0, 2).testo, "BA   =");
    EXPECT_EQ(g.tabella.at(0, 12).testo, "TUTTE   \xC2\xBB");
    ASSERT_TRUE(OrdinaGrigliaAnalisi(esito.ritardi, 13));
    EXPECT_EQ(esito.ritardi.tabella.at(0, 13).testo, "Somma   \xC2\xBB");

    auto vincenti = Analizza(s, {s.ultimo - 2000, s.ultimo}, {5, 12, 47, 80}, AnalisiSortite::Vincenti,
                             AnalisiRitardi::Vincenti);
    const auto prima = vincenti.sortite.tabella;
    EXPECT_FALSE(OrdinaGrigliaAnalisi(vincenti.sortite, 3));
    EXPECT_FALSE(OrdinaGrigliaAnalisi(vincenti.ritardi, 3));
    EXPECT_EQ(vincenti.sortite.tabella.righe, prima.righe);
}

TEST(AnalisiSerie, Controlli) {
    using S = AnalisiSortite;
    using R = AnalisiRitardi;
    struct Caso {
        bool vuota, ruota, voce;
        std::vector<int> el;
        S so;
        R ri;
        std::string atteso;
    };
    const std::vector<Caso> casi = {
        {true, false, false, {}, S::Ambi, R::Ambi, "Caricare Serie"},
        {false, false, false, {}, S::Ambi, R::Ambi, "Selezionare almeno una Ruota"},
        {false, true, false, {}, S::Ambi, R::Ambi, "Selezionare una Serie dal listato"},
        {false, true, true, {7}, S::Ambi, R::Ambi, "Selezionare Serie che sia composta\nda almeno due elementi"},
        {false, true, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, S::Ambi, R::Ambi,
         "Selezionare Serie che non sia composta\nda piu di dieci elementi"},
        {false, true, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, S::Terni, R::Terni, ""},
        {false, true, true, {1, 2}, S::Terni, R::Ambi, "Impossibile calcolare sortite terni\nLa serie è composta da soli due elementi"},
        {false, true, true, {1, 2}, S::Vincenti, R::Terni, "Impossibile calcolare ritardo terni\nLa serie è composta da soli due elementi"},
        {false, true, true, {1, 2}, S::Ambi, R::Vincenti, ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(ControllaAnalisi(c.vuota, c.ruota, c.voce, c.el, c.so, c.ri), c.atteso);
}

// The list sources: series archive records, top-delay lines, text-file lines.
TEST(AnalisiSerie, VociDelleFonti) {
    ArchivioSerie a;
    a.record.push_back(RecordSerie{5, 12, 47});
    a.record.push_back(RecordSerie{});
    EXPECT_EQ(VociAnalisiDaArchivio(a), (std::vector<std::string>{"5 12 47 ", ""}));

    EXPECT_EQ(VociAnalisiDaTop("12-45Rit=31\r\nsenza\r\n3-4- Rit= 310\r\n7-8Rit=\r\n"),
              (std::vector<std::string>{"3-4      Rit= 310", "12-45      Rit= 31", "7-8      Rit= 0"}));

    struct Caso {
        std::string testo;
        std::vector<std::string> voci;
        bool errore;
    };
    const std::vector<Caso> casi = {
        {"3, 15; 77 R 12\n", {"3-15-77-"}, false},
        {"3 r 15\n", {"3-15-"}, false},
        {"007 0\n\nabc\n", {"7-0-", "", ""}, false},
        {"", {""}, false},
        {"1 2\n91\n5\n", {"1-2-"}, true},
        {"100\n", {}, true},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n",
         {"1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-"}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto v = VociAnalisiDaFile(c.testo, "/tmp/serie.txt");
        EXPECT_EQ(v.voci, c.voci);
        EXPECT_EQ(v.messaggio, c.errore ? "Impossibile Aprire il File: /tmp/serie.txt" : "");
    }

    EXPECT_EQ(PrelevaElementi("12-45      Rit= 310"), (std::vector<int>{12, 45}));
    EXPECT_EQ(PrelevaElementi("5 12 5 47 "), (std::vector<int>{5, 12, 47}));
    EXPECT_EQ(PrelevaElementi("7-0-"), (std::vector<int>{7, 0}));
}

}  // namespace QN_FILE_PROVA
