// National wheel statistics: group tables, late tables, header sort, user-table series and
// the reading of Nazionale.dat; each engine also against its literal twin on the real
// archive, and facts of the bundled archive.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "archive/Record.h"
#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using namespace qn;

std::string RecordNaz(int anno, std::array<int16_t, 5> numeri) {
    RecordNazionale r;
    r.Giorno = 1;
    r.Mese = 2;
    r.Anno = static_cast<int16_t>(anno);
    r.Numeri = numeri;
    const auto b = Codifica(r);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

Maschera90 M(std::initializer_list<int> n) {
    Maschera90 m;
    for (int x : n) m.aggiungi(x);
    return m;
}

// 50 draws: number 90 never drawn; 77 first (and only) in record 41; 1 in every record
// from 1 to 45; 2 in records 10 and 30 (runs 9, 19, then the open run 20); the others
// filler from 60..75.
std::vector<Maschera90> Sintetico() {
    std::vector<Maschera90> v;
    for (int r = 1; r <= 50; ++r) {
        Maschera90 m;
        if (r <= 45) m.aggiungi(1);
        if (r == 10 || r == 30) m.aggiungi(2);
        if (r == 41) m.aggiungi(77);
        for (int k = 0; m.conta() < 5; ++k) m.aggiungi(60 + (r + k) % 16);
        v.push_back(m);
    }
    return v;
}

TEST(RuotaNazionale, EstrattiSuUnArchivioSintetico) {
    const auto d = Sintetico();
    const auto e = ContaEstratti(d);
    struct Caso { int n; int32_t ritardo, storico, sortite; bool ciano; };
    const Caso casi[] = {
        {90, 50, 0, 0, false},   // never drawn: delay R, no hit ("--")
        {77, 9, 40, 1, false},   // first at record 41: the run before it counts
        {1, 5, 0, 45, true},     // every draw to 45: current 5 > historic 0
        {2, 20, 19, 2, true},    // runs 9 and 19 ended, the open run 20 is longer
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(e[c.n].ritardo, c.ritardo);
        EXPECT_EQ(e[c.n].storico, c.storico);
        EXPECT_EQ(e[c.n].sortite, c.sortite);
        EXPECT_EQ(e[c.n].evidenziaStorico(), c.ciano);
    }
    // Equal current and historic delay leave the cell plain.
    std::vector<Maschera90> pari{M({5}), M({6}), M({5}), M({6})};
    const auto p = ContaEstratti(pari);
    EXPECT_EQ(p[5].ritardo, 1);
    EXPECT_EQ(p[5].storico, 1);
    EXPECT_FALSE(p[5].evidenziaStorico());
    EXPECT_EQ(e, ContaEstrattiLetterale(d));
}

TEST(RuotaNazionale, IncrementiDelleSortiPerOgniC) {
    // One draw with c numbers of the group {1..10}; ambo, terno, elemento hits per policy.
    struct Caso { int c; int32_t ambo, terno, elemento, amboSuper, ternoSuper; };
    const Caso casi[] = {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, {2, 1, 0, 2, 1, 0},
                         {3, 3, 1, 3, 1, 1}, {4, 6, 4, 4, 1, 1}, {5, 10, 10, 5, 1, 1}};
    const Maschera90 gruppo = M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.c);
        Maschera90 d;
        for (int i = 1; i <= caso.c; ++i) d.aggiungi(i);
        for (int i = 0; d.conta() < 5; ++i) d.aggiungi(80 + i);
        const std::vector<Maschera90> flusso{M({81, 82, 83, 84, 85}), d};
        Avanzamento av;
        const auto naz = ContaGruppi(flusso, std::span(&gruppo, 1), PoliticaNazionale(), av)[0];
        EXPECT_EQ(naz[0].sortite, caso.ambo);
        EXPECT_EQ(naz[1].sortite, caso.terno);
        EXPECT_EQ(naz[2].sortite, caso.elemento);
        // A scoring sorte resets its delay; a silent one grows to the draws read.
        EXPECT_EQ(naz[0].attuale, caso.c >= 2 ? 0 : 2);
        EXPECT_EQ(naz[1].attuale, caso.c >= 3 ? 0 : 2);
        EXPECT_EQ(naz[2].attuale, caso.c >= 1 ? 0 : 2);
        EXPECT_EQ(naz[2].storico, caso.c >= 1 ? 1 : 0);
        const auto sup = ContaGruppi(flusso, std::span(&gruppo, 1), PoliticaSuperEnalotto(), av)[0];
        EXPECT_EQ(sup[0].sortite, caso.amboSuper);
        EXPECT_EQ(sup[1].sortite, caso.ternoSuper);
        EXPECT_EQ(sup[2].sortite, caso.elemento);
        // The SuperEnalotto member folds the open run into the historic delay.
        EXPECT_EQ(sup[0].storico, caso.c >= 2 ? 1 : 2);
    }
}

// Streams of every shape the counter splits its work by: empty, no group, shorter than a
// run of draws, across runs, and past 32,767 draws (where its 16-bit indices give way to
// 32-bit ones), with groups from 1 to 30 numbers and from one to a few hundred groups, a policy
// with more sortes than one pass handles, and a sorte silent for the whole long stream.
TEST(RuotaNazionale, GruppiComeIlGemelloSuFlussiDiOgniLunghezza) {
    uint32_t seme = 2026;
    const auto caso = [&](int quanti) {
        seme = seme * 1664525u + 1013904223u;
        return static_cast<int>((seme >> 8) % static_cast<uint32_t>(quanti));
    };
    const auto casuale = [&](int numeri) {
        std::vector<int> v;
        Maschera90 m;
        while (static_cast<int>(v.size()) < numeri) {
            const int x = caso(90) + 1;
            if (m.contiene(x)) continue;
            m.aggiungi(x);
            v.push_back(x);
        }
        return v;
    };
    const PoliticaGruppi sei{{{1, PesoSorteGruppo::Combinazioni}, {2, PesoSorteGruppo::UnaVolta}, {3, PesoSorteGruppo::Combinazioni},
                              {4, PesoSorteGruppo::Combinazioni}, {5, PesoSorteGruppo::UnaVolta}, {6, PesoSorteGruppo::Combinazioni}},
                             RegolaStorico::ConCorsaAperta};
    struct Caso { int estrazioni, gruppi, numeriPerGruppo; };
    for (const Caso c : {Caso{0, 3, 5}, Caso{50, 0, 4}, Caso{1, 9, 9}, Caso{17, 1, 1}, Caso{1500, 300, 20}, Caso{2500, 13, 30}, Caso{40000, 5, 12}}) {
        SCOPED_TRACE(c.estrazioni);
        std::vector<Maschera90> flusso;
        for (int t = 0; t < c.estrazioni; ++t) flusso.push_back(MascheraNumeri(casuale(t % 3 == 0 ? 5 : 20)));
        std::vector<std::vector<int>> gruppi;
        for (int g = 0; g < c.gruppi; ++g) gruppi.push_back(casuale(c.numeriPerGruppo));
        std::vector<Maschera90> maschere;
        for (const auto& g : gruppi) maschere.push_back(MascheraNumeri(g));
        for (const PoliticaGruppi* p : {&PoliticaNazionale(), &PoliticaSuperEnalotto(), &PoliticaDieci(), &sei}) {
            Avanzamento av;
            EXPECT_EQ(ContaGruppi(flusso, maschere, *p, av), ContaGruppiLetterale(flusso, gruppi, *p));
        }
    }
    // 40,000 draws that never hold two numbers of {1, 2, 3}: the ambo is never scored and
    // its delay runs the whole stream; the number 1, drawn every fourth draw, scores.
    std::vector<Maschera90> lungo;
    for (int t = 0; t < 40000; ++t) lungo.push_back(M({t % 4 == 0 ? 1 : 50, 60, 61, 62, 63}));
    const std::vector<Maschera90> gruppo{M({1, 2, 3})};
    Avanzamento av;
    const auto r = ContaGruppi(lungo, gruppo, PoliticaNazionale(), av)[0];
    EXPECT_EQ(r[0].attuale, 40000);
    EXPECT_EQ(r[0].sortite, 0);
    EXPECT_EQ(r[2].sortite, 10000);
    EXPECT_EQ(r[2].attuale, 3);
    EXPECT_EQ(r[2].storico, 3);
    EXPECT_EQ(r, ContaGruppiLetterale(lungo, {{1, 2, 3}}, PoliticaNazionale())[0]);
}

TEST(RuotaNazionale, GruppiDelleQuattroTabelle) {
    const auto& cf = GruppiNazionale(TipoGruppi::Controfigure);
    ASSERT_EQ(cf.gruppi.size(), 10u);
    EXPECT_EQ(cf.gruppi[2], (std::vector<int>{3, 14, 25, 36, 47, 58, 69, 80, 11}));
    EXPECT_EQ(cf.gruppi[9], (std::vector<int>{10, 21, 32, 43, 54, 65, 76, 87, 88}));
    EXPECT_EQ(cf.etichette[0], "Controfig.1");
    const auto& dec = GruppiNazionale(TipoGruppi::Decine);
    EXPECT_EQ(dec.etichette.front(), "Decina 0");
    EXPECT_TRUE(MascheraNumeri(dec.gruppi[0]) == M({90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const auto& cad = GruppiNazionale(TipoGruppi::Cadenze);
    EXPECT_EQ(cad.etichette.back(), "Cadenza 0");
    EXPECT_TRUE(MascheraNumeri(cad.gruppi.back()) == M({10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(GruppiNazionale(TipoGruppi::Figure).gruppi[8].back(), 90);
    // 38 groups, every number once in each kind.
    for (auto t : {TipoGruppi::Decine, TipoGruppi::Figure, TipoGruppi::Cadenze, TipoGruppi::Controfigure}) {
        Maschera90 tutti;
        int n = 0;
        for (const auto& g : GruppiNazionale(t).gruppi) {
            tutti |= MascheraNumeri(g);
            n += static_cast<int>(g.size());
        }
        EXPECT_EQ(n, 90);
        EXPECT_EQ(tutti.conta(), 90);
    }
}

TEST(RuotaNazionale, OrdinamentoDaIntestazione) {
    // The marker cycle of one column: "=" -> ascending "«" -> descending "»" -> ascending;
    // a click elsewhere gives it "=" again.
    OrdineColonne o;
    EXPECT_EQ(Intestazione("Ritardo", o, 1), "Ritardo  =");
    const char* attesi[] = {"Ritardo  \u00ab", "Ritardo  \u00bb", "Ritardo  \u00ab"};
    for (const char* a : attesi) {
        o = ClicSuColonna(o, 1);
        EXPECT_EQ(Intestazione("Ritardo", o, 1), a);
    }
    o = ClicSuColonna(o, 3);
    EXPECT_EQ(Intestazione("Ritardo", o, 1), "Ritardo  =");
    EXPECT_TRUE(o.crescente);

    std::vector<RigaRitardo> r{{1, 0, 5, 3, 2, 0}, {2, 0, 5, 0, 0, 0}, {3, 0, 1, 9, 4, 0}, {4, 0, 5, 0, 1, 0}};
    OrdinaRitardi(r, TabellaRitardi::Estratti, 2, true);  // "--" (no hit) below every number
    EXPECT_EQ(r[0].a, 2);
    EXPECT_EQ(r[1].a, 4);  // historic 0 with a hit is a number
    EXPECT_EQ(r[3].a, 3);
    OrdinaRitardi(r, TabellaRitardi::Estratti, 1, false);  // equal keys keep their order
    EXPECT_EQ((std::vector<int>{r[0].a, r[1].a, r[2].a, r[3].a}), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_TRUE(ColonnaOrdinabile(TabellaRitardi::Estratti, 0));
    EXPECT_TRUE(ColonnaOrdinabile(TabellaRitardi::Ambi, 0));  // the rank column too
    EXPECT_FALSE(ColonnaOrdinabile(TabellaRitardi::Ambi, 4));
    std::vector<RigaRitardo> coppie{{10, 2, 0, 0, 0, 1}, {9, 80, 0, 0, 0, 2}, {10, 1, 0, 0, 0, 3}};
    OrdinaRitardi(coppie, TabellaRitardi::Capogioco, 1, true);  // pair texts by their numbers
    EXPECT_EQ(TestoAmboRitardo(coppie[0]), "9 80");
    EXPECT_EQ(TestoCapogioco(coppie[1]), "10  1");
}

TEST(RuotaNazionale, TabellaCapogioco) {
    const std::vector<Maschera90> d{M({1, 2, 3, 4, 5}), M({1, 90, 30, 31, 32}), M({90, 89, 2, 40, 41})};
    const auto t = ContaCoppie(d);
    for (int h : {1, 90}) {
        const auto righe = RigheCapogioco(t, h);
        ASSERT_EQ(righe.size(), 89u);
        for (const auto& r : righe) EXPECT_EQ(r.a, h);
        EXPECT_EQ(righe.front().rango, 1);
        for (std::size_t i = 1; i < righe.size(); ++i) EXPECT_LE(righe[i - 1].ritardo, righe[i].ritardo);
    }
    EXPECT_EQ(RigheCapogioco(t, 90).front().b, 2);  // last draw: delay 0, then the pair order
    EXPECT_EQ(t.ritardo(1, 90), 1);
    EXPECT_EQ(t.ritardo(7, 8), 3);
}

TEST(RuotaNazionale, SerieDelleTabelleUtente) {
    std::vector<FormazioneUtente> slot(4);
    slot[0].nome = "Mia";
    slot[0].serie = {" 10 20", "", " 5 5 7"};
    slot[1].nome = "Altra";
    slot[1].serie = {" 1 2"};
    slot[2].nome = "Mia";  // same name: its series follow, numbered on
    slot[2].serie = {"", " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22"};
    slot[3].nome = "";     // the tables end before an empty name
    EXPECT_EQ(NomiTabelleFormazioni(slot), (std::vector<std::string>{"Mia", "Altra", "Mia"}));
    const auto s = SerieDellaTabella(slot, "Mia");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].voce, " 10 20    S.1");
    EXPECT_EQ(s[1].voce, " 5 5 7    S.2");
    EXPECT_EQ(s[1].numeri, (std::vector<int>{5, 7}));  // a repeated number counts once
    EXPECT_EQ(s[2].voce.substr(s[2].voce.size() - 7), "    S.3");
    EXPECT_EQ(s[2].numeri.size(), 20u);
    EXPECT_EQ(NumeriDiSerie(" 0 91 12 x7"), (std::vector<int>{12, 7}));
    // Grid row -> list item: rows 3.. map to items 0..; above row 3 or past the list none.
    EXPECT_EQ(VoceDaRiga(5, 3), 2);
    EXPECT_EQ(VoceDaRiga(2, 3), -1);
    EXPECT_EQ(VoceDaRiga(6, 3), -1);
}

TEST(RuotaNazionale, LetturaDellArchivio) {
    std::string dati = RecordNaz(1990, {1, 2, 3, 4, 5}) + RecordNaz(1990, {6, 7, 8, 9, 10});
    auto l = LeggiNazionale(dati + "xx", ScartoNazionale + 2);  // a short tail is left out
    EXPECT_TRUE(l.valido());
    EXPECT_EQ(l.archivio.quante(), 2);
    EXPECT_TRUE(l.avviso.empty());
    l = LeggiNazionale(dati, ScartoNazionale + 3);
    EXPECT_TRUE(l.valido());
    EXPECT_NE(l.avviso.find("contiene 2 estrazioni"), std::string::npos);
    l = LeggiNazionale(dati + RecordNaz(1991, {1, 2, 91, 4, 5}), ScartoNazionale + 3);
    EXPECT_FALSE(l.valido());
    EXPECT_NE(l.errore.find("N° 3"), std::string::npos);
    EXPECT_NE(l.errore.find("91"), std::string::npos);
    EXPECT_EQ(LeggiNazionale("", 8000).errore, TestoNazionaleMancante);
}


TEST(RuotaNazionale, TabelloneEAnni) {
    ArchivioNazionale a;
    auto metti = [&](int anno, std::array<int16_t, 5> n) {
        a.numeri.push_back(n);
        a.maschere.push_back(M({n[0], n[1], n[2], n[3], n[4]}));
        a.date.push_back(Data{1, 3, static_cast<int16_t>(anno)});
    };
    metti(2000, {1, 2, 3, 4, 5});
    metti(2000, {6, 7, 8, 9, 10});
    metti(2001, {6, 7, 8, 9, 10});   // record 3: the same five as record 2
    metti(2001, {11, 2, 12, 13, 14});
    // As of record 4: row 0 its five; row 1 (record 3) five; row 2 (record 2) all placed
    // later: empty with count 0; row 3 (record 1) only 1, 3, 4, 5.
    const auto t = CalcolaTabelloneNazionale(a, 4);
    ASSERT_EQ(t.righe.size(), 4u);
    EXPECT_EQ(t.conteggi, (std::vector<int>{5, 5, 0, 4}));
    EXPECT_EQ(t.righe[0], (std::array<int16_t, 5>{11, 2, 12, 13, 14}));
    EXPECT_EQ(t.righe[3], (std::array<int16_t, 5>{1, 0, 3, 4, 5}));
    const auto uno = CalcolaTabelloneNazionale(a, 1);  // record 1: one row, five placed
    ASSERT_EQ(uno.righe.size(), 1u);
    EXPECT_EQ(uno.conteggi[0], 5);
    const auto anni = IndiceAnniNazionale(a);
    EXPECT_EQ(anni.inizio, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(anni.ultimaDi(0), 2);
    EXPECT_EQ(anni.ultimaDi(1), 4);
    EXPECT_EQ(GiornoMese(a.date[0]), "1-3");
    EXPECT_EQ(DataConSettimana(Data{21, 8, 2026}), "Ven 21-8-2026");
}

// ---- the real archive

const ArchivioNazionale& Reale() {
    static const ArchivioNazionale a = [] {
        const auto& f = qntest::FileArchivioReale();
        auto l = LeggiNazionale(f.nazionale, static_cast<int32_t>(f.lotto.size() / DimensioneRecordEstrazione));
        EXPECT_TRUE(l.valido()) << l.errore;
        EXPECT_TRUE(l.avviso.empty()) << l.avviso;
        return l.archivio;
    }();
    return a;
}

// The board's and the year view's grids, cell by cell against the engine's rows and the
// records: on the small archive above and on the real one.
TEST(RuotaNazionale, CelleDelTabelloneEDellAnno) {
    ArchivioNazionale piccolo;
    for (const auto& n : {std::array<int16_t, 5>{1, 2, 3, 4, 5}, std::array<int16_t, 5>{6, 7, 0, 9, 10},
                          std::array<int16_t, 5>{6, 7, 8, 9, 10}}) {
        piccolo.numeri.push_back(n);
        Maschera90 m;
        for (int x : n)
            if (x > 0) m.aggiungi(x);
        piccolo.maschere.push_back(m);
        piccolo.date.push_back(Data{static_cast<int16_t>(piccolo.numeri.size()), 3, 2000});
    }
    const ColoreRGB grigio{128, 128, 128}, ciano{0, 255, 255};
    const char* const posizioni[] = {"I", "II", "III", "IV", "V"};
    const ArchivioNazionale& reale = Reale();
    const IndiceAnni anni = IndiceAnniNazionale(reale);
    struct Caso {
        const ArchivioNazionale* a;
        int32_t da, prima, ultima;
    };
    for (const Caso& k : {Caso{&piccolo, 3, 1, 3}, Caso{&piccolo, 1, 2, 2}, Caso{&reale, reale.quante(), anni.primaDi(0),
                          anni.ultimaDi(0)}, Caso{&reale, reale.quante() / 2, anni.primaDi(anni.quanti() - 1),
                          anni.ultimaDi(anni.quanti() - 1)}}) {
        SCOPED_TRACE(std::to_string(k.da) + " " + std::to_string(k.prima));
        const TabelloneNazionale t = CalcolaTabelloneNazionale(*k.a, k.da);
        const TabellaCelle g = CelleTabelloneNazionale(t);
        ASSERT_EQ(g.righe, 2 + int(t.righe.size()));
        ASSERT_EQ(g.colonne, 7);
        EXPECT_EQ(g.righeFisse, 2);
        EXPECT_EQ(g.colonneFisse, 1);
        EXPECT_TRUE(g.unisci);
        EXPECT_EQ(g.unisciRighe, std::vector<bool>{true});
        EXPECT_EQ(g.unisciColonne, (std::vector<bool>{true, false, false, false, false, false, true}));
        for (int c = 1; c <= 5; ++c) {
            EXPECT_EQ(g(0, c), "Tabellone Analitico");
            EXPECT_EQ(g(1, c), posizioni[c - 1]);
        }
        for (int r : {0, 1}) EXPECT_EQ(g(r, 0) + g(r, 6), "  ");
        for (std::size_t d = 0; d < t.righe.size(); ++d) {
            const int r = 2 + int(d);
            ASSERT_EQ(g(r, 0), std::to_string(d));
            for (int p = 0; p < 5; ++p) {
                const int n = t.righe[d][std::size_t(p)];
                ASSERT_EQ(g(r, p + 1), n > 0 ? std::to_string(n) : std::string()) << d << " " << p;
            }
            const bool conta = t.conteggi[d] > 0;
            ASSERT_EQ(g(r, 6), conta ? std::to_string(t.conteggi[d]) : std::string());
            ASSERT_EQ(g.at(r, 6).sfondo, conta ? std::optional(grigio) : std::nullopt);
            ASSERT_EQ(g.at(r, 6).colore, conta ? std::optional(ciano) : std::nullopt);
            ASSERT_FALSE(g.at(r, 0).sfondo);
        }

        const TabellaCelle y = CelleAnnoNazionale(*k.a, k.prima, k.ultima);
        ASSERT_EQ(y.righe, 2 + k.ultima - k.prima + 1);
        ASSERT_EQ(y.colonne, 6);
        EXPECT_EQ(y.righeFisse, 2);
        EXPECT_EQ(y.colonneFisse, 1);
        EXPECT_TRUE(y.unisci);
        EXPECT_EQ(y.unisciRighe, std::vector<bool>{true});
        EXPECT_EQ(y.unisciColonne, std::vector<bool>{true});
        const std::string anno = std::to_string(k.a->date[std::size_t(k.prima - 1)].Anno);
        EXPECT_EQ(y(0, 0), anno);
        EXPECT_EQ(y(1, 0), anno);
        for (int c = 1; c <= 5; ++c) {
            EXPECT_EQ(y(0, c), "Archivio Esteso");
            EXPECT_EQ(y(1, c), posizioni[c - 1]);
        }
        for (int32_t rec = k.prima; rec <= k.ultima; ++rec) {
            const int r = 2 + rec - k.prima;
            const auto i = std::size_t(rec - 1);
            ASSERT_EQ(y(r, 0), GiornoMese(k.a->date[i]));
            ASSERT_EQ(y.at(r, 0).sfondo, grigio);
            ASSERT_EQ(y.at(r, 0).colore, ciano);
            for (int p = 0; p < 5; ++p) {
                const int v = k.a->numeri[i][std::size_t(p)];
                ASSERT_EQ(y(r, p + 1), v < 1 ? std::string("--") : std::to_string(v)) << rec << " " << p;
            }
        }
    }
}

TEST(RuotaNazionaleReale, GruppiComeIlGemello) {
    const auto& a = Reale();
    for (auto t : {TipoGruppi::Decine, TipoGruppi::Figure, TipoGruppi::Cadenze, TipoGruppi::Controfigure}) {
        const auto& g = GruppiNazionale(t);
        std::vector<Maschera90> m;
        for (const auto& x : g.gruppi) m.push_back(MascheraNumeri(x));
        for (const PoliticaGruppi* p : {&PoliticaNazionale(), &PoliticaSuperEnalotto()}) {
            Avanzamento av;
            EXPECT_EQ(ContaGruppi(a.maschere, m, *p, av), ContaGruppiLetterale(a.maschere, g.gruppi, *p)) << g.titolo;
        }
    }
}

TEST(RuotaNazionaleReale, RitardatariComeIlGemelloEFattiNoti) {
    const auto& a = Reale();
    const int32_t R = a.quante();
    const auto e = ContaEstratti(a.maschere);
    EXPECT_EQ(e, ContaEstrattiLetterale(a.maschere));
    int maxStorico = 1, maxRitardo = 1;
    for (int x = 2; x <= 90; ++x) {
        if (e[x].storico > e[maxStorico].storico) maxStorico = x;
        if (e[x].ritardo > e[maxRitardo].ritardo) maxRitardo = x;
    }
    EXPECT_EQ(maxStorico, 53);
    EXPECT_EQ(e[53].storico, 257);
    EXPECT_EQ(maxRitardo, 78);
    EXPECT_EQ(e[78].ritardo, 84);

    const auto ambi = RigheAmbi(ContaCoppie(a.maschere));
    ASSERT_EQ(ambi.size(), 4005u);
    EXPECT_EQ(ambi, RigheAmbiLetterale(a.maschere));
    EXPECT_EQ(TestoAmboRitardo(ambi.front()), "72 77");
    EXPECT_EQ(ambi.front().sortite, 21);
    EXPECT_EQ(ambi.back().rango, 4005);
    EXPECT_TRUE(std::none_of(ambi.begin(), ambi.end(), [R](const RigaRitardo& r) { return r.ritardo == R; }));
}

TEST(RuotaNazionaleReale, TabelloneDelVentunoAgosto2026) {
    const auto& a = Reale();
    int32_t r = 0;
    for (int32_t k = 1; k <= a.quante(); ++k)
        if (a.date[static_cast<std::size_t>(k - 1)] == Data{21, 8, 2026}) r = k;
    ASSERT_GT(r, 0);
    const auto t = CalcolaTabelloneNazionale(a, r);
    EXPECT_EQ(t.righe[0], (std::array<int16_t, 5>{51, 89, 82, 70, 37}));
    EXPECT_EQ(t.conteggi[0], 5);
    int piazzati = 0;
    for (int c : t.conteggi) piazzati += c;
    EXPECT_EQ(piazzati, 90);
    const auto anni = IndiceAnniNazionale(a);
    EXPECT_EQ(anni.ultimaDi(anni.quanti() - 1), a.quante());
    EXPECT_EQ(anni.primaDi(0), 1);
}

}  // namespace

}  // namespace QN_FILE_PROVA
