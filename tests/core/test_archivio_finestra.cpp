// The archive window's browsing engines: indices, searches, the last eighteen draws of
// a wheel, the per-draw analysis and the number classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/ArchivioAnalisi.h"
#include "archive/ArchivioIndici.h"
#include "archive/ArchivioTesti.h"
#include "archive/CelleAnalisi.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// The real archive, built in memory from the text data once.
const Istantanea& reale() { return qntest::IstantaneaReale(); }

Istantanea DaDate(const std::vector<Data>& date) {
    std::string lotto;
    for (const auto& d : date) {
        RecordEstrazione r;
        r.Giorno = d.Giorno;
        r.Mese = d.Mese;
        r.Anno = d.Anno;
        const auto b = Codifica(r);
        lotto.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return CostruisciIstantanea(lotto, 1, {}, static_cast<int32_t>(date.size()));
}

RecordEstrazione Estrazione(std::initializer_list<std::array<int16_t, 5>> ruote) {
    RecordEstrazione r;
    r.Giorno = 16;
    r.Mese = 3;
    r.Anno = 2024;
    int w = 0;
    for (const auto& x : ruote) r.Numeri[w++] = x;
    return r;
}

}  // namespace

// ---- Indices ------------------------------------------------------------------------

// Every draw of the real archive, against the backward walks the window makes for the
// shown draw.
TEST(ArchivioIndici, UgualiAlConteggioAllIndietroSullArchivioReale) {
    const auto& s = reale();
    const auto ind = CalcolaIndici(s);
    ASSERT_EQ(s.ultimo, qntest::EstrazioniReali());
    for (int32_t k = 1; k <= s.ultimo; ++k) {
        int32_t mese = 0, anno = 0;
        for (int32_t j = k; j >= 1 && s.data(j).Mese == s.data(k).Mese; --j) ++mese;
        for (int32_t j = k; j >= 1 && s.data(j).Anno == s.data(k).Anno; --j) ++anno;
        ASSERT_EQ(ind.Mensile(k), mese) << k;
        ASSERT_EQ(ind.Annuale(k), anno) << k;
    }
    EXPECT_EQ(ind.Annuale(1), 1);
    EXPECT_EQ(ind.Mensile(1), 1);
    EXPECT_EQ(ind.Annuale(6877), 1);  // 3/1/2000, first draw of its year
    EXPECT_EQ(ind.Mensile(6877), 1);
}

// The monthly index compares the month number only: December 1990 and December 1991
// with no draw between them form one run; the annual index restarts.
TEST(ArchivioIndici, IlMeseNonGuardaLAnno) {
    const auto s = DaDate({{10, 12, 1990}, {20, 12, 1990}, {5, 12, 1991}, {12, 12, 1991}, {2, 1, 1992}});
    const auto ind = CalcolaIndici(s);
    const int32_t mensile[] = {1, 2, 3, 4, 1};
    const int32_t annuale[] = {1, 2, 1, 2, 1};
    for (int32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(ind.Mensile(k), mensile[k - 1]) << k;
        EXPECT_EQ(ind.Annuale(k), annuale[k - 1]) << k;
    }
}

// ---- Search by date ---------------------------------------------------------------

TEST(ArchivioRicerca, LetturaDellaDataDigitata) {
    struct Caso {
        const char* testo;
        long long g, m, a;
    } casi[] = {
        {"07/01/1871", 7, 1, 1871},
        {"7-1-1871", 7, 1, 1871},
        {"16.03.2024", 16, 3, 2024},
        {"16 / 3/2024", 16, 3, 2024},   // any run of characters between day and month
        {"16/3//2024", 16, 3, 0},       // a second character before the year ends the reading
        {"7 gennaio 1871", 7, 1871, 0}, // the year becomes the month
        {"16/3/2024 ore 20", 16, 3, 2024},
        {"  16/3/2024", 16, 3, 2024},
        {"16", 16, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : casi) {
        const auto d = LeggiDataCercata(c.testo);
        EXPECT_EQ(d.giorno, c.g) << c.testo;
        EXPECT_EQ(d.mese, c.m) << c.testo;
        EXPECT_EQ(d.anno, c.a) << c.testo;
    }
}

TEST(ArchivioRicerca, PerDataSullArchivioReale) {
    const auto& s = reale();
    struct Caso {
        const char* testo;
        int32_t trovata;  // 0: "Non è stata trovata alcuna estrazione"
    } casi[] = {
        {"07/01/1871", 1},
        {"7-1-1871", 1},
        {"7/1//1871", 0},
        {"7 gennaio 1871", 0},
        {"1/1/1870", 0},
        {"31/2/2000", 0},
        {"16/03/2024", 10406},
        {"13/3/2024", 10404},  // no draw that day: the next one of the month (14/3)
        {"31/3/2024", 0},      // after the month's last draw: never the next month
        {"1/1/2027", 0},       // after the last draw
        {"1/13/2024", 0},
    };
    for (const auto& c : casi) {
        const auto e = CercaPerData(s, c.testo);
        EXPECT_EQ(e.estrazione, c.trovata) << c.testo;
        if (c.trovata == 0) {
            EXPECT_EQ(e.messaggio, TestoNessunaEstrazione) << c.testo;
            EXPECT_EQ(e.tipo, TipoAvviso::Avviso);
        } else {
            EXPECT_TRUE(e.messaggio.empty()) << c.testo;
        }
    }
    const auto vuoto = CercaPerData(s, "");
    EXPECT_EQ(vuoto.estrazione, 0);
    EXPECT_EQ(vuoto.messaggio, "Inserire una data compresa tra\n07/01/1871  e   " + TestoData(qntest::UltimaDataReale()));
}

// ---- Search by index --------------------------------------------------------------

TEST(ArchivioRicerca, IndiceAssoluto) {
    const auto& s = reale();
    const int32_t n = qntest::EstrazioniReali();
    const std::string fuori = "Inserire indice compreso tra 1 e " + std::to_string(n);
    struct Caso {
        double indice;
        int32_t estrazione;
        bool messaggio;
    } casi[] = {{0, 0, true},      {double(n + 1), 0, true}, {-3, 0, true},  {1, 1, false},
                {double(n), n, false}, {2.5, 2, false},          {3.5, 4, false}, {0.4, 0, false}};
    for (const auto& c : casi) {
        const auto e = CercaIndiceAssoluto(s, c.indice);
        EXPECT_EQ(e.estrazione, c.estrazione) << c.indice;
        EXPECT_EQ(e.messaggio, c.messaggio ? fuori : "") << c.indice;
    }
}

TEST(ArchivioRicerca, IndiceAnnualeElencaUnaVocePerAnno) {
    const auto& s = reale();
    const auto ind = CalcolaIndici(s);

    for (double v : {0.0, 201.0}) {
        const auto e = CercaIndiceAnnuale(s, ind, v);
        EXPECT_EQ(e.messaggio, "Inserire un indice annuale valido");
        EXPECT_EQ(e.tipo, TipoAvviso::Messaggio);
        EXPECT_TRUE(e.voci.empty());
    }

    std::set<int> anni;
    for (int32_t k = 1; k <= s.ultimo; ++k) anni.insert(s.data(k).Anno);
    const auto primo = CercaIndiceAnnuale(s, ind, 1);
    ASSERT_EQ(primo.trovate.size(), anni.size());
    ASSERT_EQ(primo.voci.size(), anni.size());
    EXPECT_EQ(primo.voci.front(), "1  --->  7/1/1871");
    EXPECT_NE(std::find(primo.voci.begin(), primo.voci.end(), "6877  --->  3/1/2000"), primo.voci.end());
    for (int32_t k : primo.trovate) EXPECT_TRUE(k == 1 || s.data(k - 1).Anno != s.data(k).Anno) << k;

    // 200 is accepted and finds only the years that reached 200 draws (2024 and 2025).
    const auto duecento = CercaIndiceAnnuale(s, ind, 200);
    ASSERT_EQ(duecento.trovate.size(), 2u);
    EXPECT_EQ(s.data(duecento.trovate[0]).Anno, 2024);
    EXPECT_EQ(s.data(duecento.trovate[1]).Anno, 2025);

    // A non-whole or negative index, as typed, passes the check and matches nothing.
    for (const char* testo : {"2.5", "-3", "-1,5"}) {
        const auto e = CercaIndiceAnnuale(s, ind, ValoreIndice(testo));
        EXPECT_TRUE(e.trovate.empty()) << testo;
        EXPECT_EQ(e.messaggio, TestoNessunaEstrazione) << testo;
        EXPECT_EQ(e.tipo, TipoAvviso::Avviso) << testo;
    }
}

TEST(ArchivioRicerca, IndiceMensile) {
    const auto& s = reale();
    const auto ind = CalcolaIndici(s);
    for (const char* t : {"", "21", "0", "abc", "20.6"}) {
        const auto e = CercaIndiceMensile(s, ind, t);
        EXPECT_EQ(e.messaggio, "Inserire un indice mensile valido") << t;
        EXPECT_EQ(e.tipo, TipoAvviso::Messaggio) << t;
    }
    // 20 passes the check; no month of the archive reaches 20 draws.
    EXPECT_EQ(CercaIndiceMensile(s, ind, "20").messaggio, TestoNessunaEstrazione);

    const auto due = CercaIndiceMensile(s, ind, "2");
    EXPECT_EQ(CercaIndiceMensile(s, ind, "2.5").trovate, due.trovate);  // halves to even
    EXPECT_EQ(CercaIndiceMensile(s, ind, "2,5").trovate, due.trovate);
    EXPECT_EQ(CercaIndiceMensile(s, ind, "3.5").trovate, CercaIndiceMensile(s, ind, "4").trovate);

    int32_t attese = 0;
    for (int32_t k = 1; k <= s.ultimo; ++k) {
        int32_t run = 0;
        for (int32_t j = k; j >= 1 && s.data(j).Mese == s.data(k).Mese; --j) ++run;
        if (run == 19) ++attese;
    }
    const auto lunghi = CercaIndiceMensile(s, ind, "19");
    EXPECT_EQ(static_cast<int32_t>(lunghi.trovate.size()), attese);
    EXPECT_GT(attese, 0);
}

TEST(ArchivioRicerca, VoceDellElencoPortaAllEstrazione) {
    const auto& s = reale();
    const auto voce = VoceRicerca(1234, s.data(1234));
    EXPECT_EQ(EstrazioneDaVoce(voce), 1234);
    EXPECT_EQ(VoceRicerca(10406, s.data(10406)), "10406  --->  16/3/2024");
}

// ---- The last eighteen draws --------------------------------------------------------

TEST(ArchivioUltime, DiciottoRigheAllIndietro) {
    const auto& s = reale();
    auto righe = UltimeEstrazioni(s, s.ultimo, 10);
    ASSERT_EQ(righe.size(), 18u);
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(righe[k].estrazione, s.ultimo - k);
        EXPECT_EQ(righe[k].data, s.data(s.ultimo - k));
        EXPECT_EQ(righe[k].numeri, s.estrazione(s.ultimo - k).Numeri[9]);
    }
    // Near the start the list stops at draw 1; an early Bari shows its zeros.
    righe = UltimeEstrazioni(s, 10, 1);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe.back().estrazione, 1);
    EXPECT_EQ(righe.back().numeri, (std::array<int16_t, 5>{}));
    EXPECT_TRUE(UltimeEstrazioni(s, 10, 0).empty());
}

// ---- Texts of the draw grid -------------------------------------------------------

TEST(ArchivioTesti, DateDellaFinestra) {
    EXPECT_EQ(TestoDataGriglia({16, 3, 2024}), "sab   16/03/2024");
    EXPECT_EQ(TestoDataEstesa({16, 3, 2024}), "sabato, 16 marzo 2024");
    EXPECT_EQ(TestoDataEstesa({7, 1, 1871}), "sabato, 7 gennaio 1871");
    EXPECT_EQ(DidascaliaArchivio({5, 3, 2013}), "Archivio Estrazioni dal 07/01/1871 al 5/3/2013");
    // The day list of the entry: February after day 31 lists the days of February.
    struct Mese {
        int mese, anno, giorni;
    } mesi[] = {{2, 2024, 29}, {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29}, {4, 2024, 30}, {12, 2024, 31}, {13, 2024, 0}};
    for (const auto& m : mesi) EXPECT_EQ(GiorniDelMese(m.mese, m.anno), m.giorni) << m.mese << "/" << m.anno;
    EXPECT_EQ(TestoCella(0), "-");
    EXPECT_EQ(TestoCella(7), "7");
}

// ---- Pair tables ------------------------------------------------------------------

TEST(ArchivioAnalisi, ValoriDelleCoppie) {
    struct Caso {
        int a, b, somma90, somma, distanza, differenza;
    } casi[] = {
        {90, 89, 89, 179, 89, 1}, {44, 46, 90, 90, 2, 2}, {80, 5, 85, 85, 15, 75},
        {5, 80, 85, 85, 75, 75},  {1, 90, 1, 91, 89, 89}, {45, 46, 1, 91, 1, 1},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(SommaCoppia(c.a, c.b, true), c.somma90) << c.a << " " << c.b;
        EXPECT_EQ(SommaCoppia(c.a, c.b, false), c.somma) << c.a << " " << c.b;
        EXPECT_EQ(DistanzaCiclometrica(c.a, c.b), c.distanza) << c.a << " " << c.b;
        EXPECT_EQ(DifferenzaCoppia(c.a, c.b), c.differenza) << c.a << " " << c.b;
    }
}

TEST(ArchivioAnalisi, TabellaInOrdineDelleCoppieERuotaNonEstratta) {
    const auto e = Estrazione({{0, 0, 0, 0, 0}, {10, 20, 30, 40, 50}, {80, 5, 1, 2, 3}});
    const auto somme = CalcolaTabella(e, TipoTabella::Somme, true);
    EXPECT_EQ(somme[0], (std::array<int16_t, 10>{}));
    EXPECT_EQ(somme[1], (std::array<int16_t, 10>{30, 40, 50, 60, 50, 60, 70, 70, 80, 90}));
    EXPECT_EQ(CalcolaTabella(e, TipoTabella::Distanze, true)[2][0], 15);
    EXPECT_EQ(CalcolaTabella(e, TipoTabella::Differenze, true)[2][0], 75);
    EXPECT_EQ(CalcolaTabella(e, TipoTabella::Distanze, true)[0], (std::array<int16_t, 10>{}));
}

TEST(ArchivioAnalisi, VociDellEvidenziatore) {
    struct Caso {
        TipoTabella tipo;
        bool fuori90;
        const char *titolo, *primo, *ultimo;
        std::size_t quante;
    } casi[] = {
        {TipoTabella::Somme, true, "Somma", "1", "90", 91},
        {TipoTabella::Somme, false, "Somma", "3", "179", 178},
        {TipoTabella::Distanze, true, "Distanze", "1", "89", 90},
        {TipoTabella::Differenze, false, "Differenze", "1", "89", 90},
    };
    for (const auto& c : casi) {
        const auto v = VociEvidenzia(c.tipo, c.fuori90);
        ASSERT_EQ(v.size(), c.quante);
        EXPECT_EQ(v[0], c.titolo);
        EXPECT_EQ(v[1], c.primo);
        EXPECT_EQ(v.back(), c.ultimo);
    }
}

// ---- Repetitions ------------------------------------------------------------------

TEST(ArchivioRipetizioni, EstrattiEAmbiConLeLoroVoci) {
    // 7 on BA and NA; 12-34 on CA and TO in the same order; 50-60 on FI and GE in
    // opposite orders; 70-80 only on MI.
    const auto e = Estrazione({{7, 1, 2, 3, 4},
                               {12, 34, 5, 6, 8},
                               {50, 60, 9, 11, 13},
                               {14, 60, 50, 15, 16},
                               {70, 80, 17, 18, 19},
                               {21, 22, 7, 23, 24},
                               {25, 26, 27, 28, 29},
                               {0, 0, 0, 0, 0},
                               {31, 12, 32, 34, 33},
                               {35, 36, 37, 38, 39}});
    const auto r = TrovaRipetizioni(e);

    std::vector<std::string> estratti;
    for (const auto& x : r.estratti) estratti.push_back(x.voce);
    EXPECT_EQ(estratti, (std::vector<std::string>{"7    BA  NA", "12    CA  TO", "34    CA  TO", "50    FI  GE",
                                                  "60    FI  GE"}));
    EXPECT_EQ(r.estratti[0].ruote, (std::vector<int>{1, 6}));

    std::vector<std::string> ambi;
    for (const auto& a : r.ambi) ambi.push_back(a.voce);
    // Same order: the number drawn later comes first. Opposite orders: the order of
    // the last wheel met.
    EXPECT_EQ(ambi, (std::vector<std::string>{"34-12   CA   TO", "50-60   FI   GE"}));
    EXPECT_EQ(r.ambi[0].ruote, (std::vector<int>{2, 9}));
}

TEST(ArchivioRipetizioni, NessunaRipetizione) {
    const auto e = Estrazione({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    const auto r = TrovaRipetizioni(e);
    EXPECT_TRUE(r.estratti.empty());
    EXPECT_TRUE(r.ambi.empty());
}

// One pair drawn on k wheels, in every mix of the two orders: it is listed exactly once
// and names the k wheels. Up to four wheels the entry keeps the order the window's
// ordered counters give; with five or more the counters can leave both orders above
// one, and the pair must still appear once.
TEST(ArchivioRipetizioni, UnAmboSuPiuRuoteEElencatoUnaVolta) {
    const int a = 88, b = 89;  // the fillers are 1..50
    for (int k = 2; k <= NumeroRuote; ++k) {
        for (int ordini = 0; ordini < (1 << k); ++ordini) {
            RecordEstrazione e;
            int riempitivo = 1;
            for (int w = 0; w < NumeroRuote; ++w) {
                auto& r = e.Numeri[w];
                for (auto& n : r) n = static_cast<int16_t>(riempitivo++);  // 1..50, all different
                if (w < k) {
                    const bool inverso = (ordini >> w) & 1;
                    r[1] = static_cast<int16_t>(inverso ? b : a);
                    r[3] = static_cast<int16_t>(inverso ? a : b);
                }
            }
            const auto rip = TrovaRipetizioni(e);
            ASSERT_EQ(rip.ambi.size(), 1u) << k << " ruote, ordini " << ordini;
            const auto& x = rip.ambi[0];
            EXPECT_EQ(static_cast<int>(x.ruote.size()), k);

            if (k <= 4) {
                int c[2] = {0, 0};  // c[0]: (b, a) seen as a then b; c[1]: (a, b)
                for (int w = 0; w < k; ++w) {
                    const int i = (ordini >> w) & 1;
                    if (++c[i] == c[1 - i]) c[i] = 2, c[1 - i] = 0;
                }
                const int primo = c[0] > 1 ? b : a;
                EXPECT_EQ(x.primo, primo) << k << " ruote, ordini " << ordini;
            }
        }
    }
}

TEST(ArchivioRipetizioni, MarcheNellaGriglia) {
    const auto e = Estrazione({{7, 12, 2, 3, 34}, {12, 5, 6, 8, 9}, {34, 1, 12, 10, 11}});
    const auto ambo = MarcaAmbo(e, 34, 12);
    EXPECT_TRUE(ambo[0][1] && ambo[0][4]);
    EXPECT_TRUE(ambo[2][0] && ambo[2][2]);
    EXPECT_FALSE(ambo[1][0]);  // 12 alone on CA
    const auto num = MarcaNumeri(e, {12});
    EXPECT_TRUE(num[0][1] && num[1][0] && num[2][2]);
    EXPECT_FALSE(num[3][0]);  // a wheel of zeros is never marked
    EXPECT_FALSE(MarcaNumeri(e, {0})[3][0]);
}

// ---- Classes, series and groups --------------------------------------------------

TEST(ArchivioClassi, DecinaCadenzaFigura) {
    struct Caso {
        int n, decina, cadenza, figura;
    } casi[] = {{1, 0, 1, 1},  {9, 0, 9, 9},  {10, 1, 0, 1}, {18, 1, 8, 9}, {45, 4, 5, 9},
                {80, 8, 0, 8}, {89, 8, 9, 8}, {90, 0, 0, 9}, {0, -1, -1, -1}};
    for (const auto& c : casi) {
        EXPECT_EQ(Decina(c.n), c.decina) << c.n;
        EXPECT_EQ(Cadenza(c.n), c.cadenza) << c.n;
        EXPECT_EQ(Figura(c.n), c.figura) << c.n;
    }
    const auto cl = CalcolaClassi(Estrazione({{0, 0, 0, 0, 0}, {90, 9, 10, 89, 35}}));
    EXPECT_EQ(cl.decina[0][0], -1);
    EXPECT_EQ(cl.decina[1], (std::array<int8_t, 5>{0, 0, 1, 8, 3}));
    EXPECT_EQ(cl.cadenza[1], (std::array<int8_t, 5>{0, 9, 0, 9, 5}));
    EXPECT_EQ(cl.figura[1], (std::array<int8_t, 5>{9, 9, 1, 8, 8}));
}

TEST(ArchivioPersonali, VociEGruppi) {
    EXPECT_EQ(VoceSerie({5, 17, 33}), "-5-17-33");
    EXPECT_EQ(VoceSerie({}), "");
    EXPECT_EQ(VoceGruppo("5 12 33", 1), "5 12 33    S.1");

    struct Caso {
        std::string voce;
        std::vector<int> numeri;
    } casi[] = {
        {"5 12 33    S.1", {5, 12, 33}},
        {VoceGruppo("1 2 90 7", 12), {1, 2, 90, 7}},
        {"12 34 S.3 56", {12, 34}},
        {"", {}},
    };
    for (const auto& c : casi) EXPECT_EQ(NumeriGruppo(c.voce), c.numeri) << c.voce;

    std::string ventuno;
    for (int n = 1; n <= 21; ++n) ventuno += std::to_string(n) + " ";
    const auto venti = NumeriGruppo(ventuno + "   S.1");
    ASSERT_EQ(venti.size(), 20u);
    EXPECT_EQ(venti.back(), 20);
}

// ---- The analysis grids as tables ------------------------------------------------

namespace {
// The cells of a table holding `sfondo`, as (row, column) pairs.
std::set<std::pair<int, int>> ConSfondo(const TabellaCelle& t, ColoreRGB sfondo) {
    std::set<std::pair<int, int>> o;
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c)
            if (t.at(r, c).sfondo == sfondo) o.insert({r, c});
    return o;
}
}  // namespace

// The pair table of a real draw and of a draw with a wheel not drawn, with and without
// a value marked: every cell the engine's value, cyan exactly where it is the value.
TEST(CelleAnalisi, TabellaDelleCoppieComeIlMotore) {
    const auto& reali = reale().estrazione(reale().ultimo);
    const auto finta = Estrazione({{0, 0, 0, 0, 0}, {10, 20, 30, 40, 50}, {80, 5, 1, 2, 3}});
    struct Caso {
        const RecordEstrazione* e;
        TipoTabella tipo;
        bool fuori90;
        std::optional<long long> evidenziato;
    } casi[] = {
        {&reali, TipoTabella::Somme, true, std::nullopt}, {&reali, TipoTabella::Distanze, true, 15},
        {&finta, TipoTabella::Somme, true, 60},           {&finta, TipoTabella::Differenze, false, 0},
    };
    for (const auto& c : casi) {
        const auto valori = CalcolaTabella(*c.e, c.tipo, c.fuori90);
        const auto t = CelleTabellaCoppie(valori, c.evidenziato);
        ASSERT_EQ(t.righe, NumeroRuote);
        ASSERT_EQ(t.colonne, 10);
        for (int w = 0; w < NumeroRuote; ++w)
            for (int k = 0; k < 10; ++k) {
                const auto& cella = t.at(w, k);
                EXPECT_EQ(cella.testo, std::to_string(valori[w][k])) << w << " " << k;
                const bool marcata = c.evidenziato && *c.evidenziato == valori[w][k];
                EXPECT_EQ(cella.sfondo, marcata ? std::optional(ColoriCelle::Ciano) : std::nullopt) << w << " " << k;
            }
    }
    // The wheel not drawn shows 0 in every column, and a 0 marked marks it whole.
    const auto t = CelleTabellaCoppie(CalcolaTabella(finta, TipoTabella::Differenze, false), 0);
    EXPECT_EQ(t(0, 9), "0");
    EXPECT_EQ(ConSfondo(t, ColoriCelle::Ciano).size(), std::size_t(10 * (NumeroRuote - 2)));
}

// The class grids with a class chosen or none: "-" for a wheel not drawn, never marked.
TEST(CelleAnalisi, ClassiConLaSceltaMarcata) {
    const auto e = Estrazione({{0, 0, 0, 0, 0}, {90, 9, 10, 89, 35}});
    struct Caso {
        std::optional<int> decina, cadenza, figura;
        std::set<std::pair<int, int>> decine, cadenze, figure;  // the cells marked
    } casi[] = {
        {std::nullopt, std::nullopt, std::nullopt, {}, {}, {}},
        // Decina 0 is 90 and 9 on Cagliari; the blank wheels of the draw hold none.
        {0, 9, 8, {{1, 0}, {1, 1}}, {{1, 1}, {1, 3}}, {{1, 3}, {1, 4}}},
        {8, 0, 9, {{1, 3}}, {{1, 0}, {1, 2}}, {{1, 0}, {1, 1}}},
        {7, 1, 2, {}, {}, {}},
    };
    for (const auto& c : casi) {
        const auto t = CelleClassiEstrazione(CalcolaClassi(e), c.decina, c.cadenza, c.figura);
        const std::tuple<const TabellaCelle*, std::set<std::pair<int, int>>, ColoreRGB, ColoreRGB> griglie[] = {
            {&t.decine, c.decine, ColoriCelle::Blu, ColoriCelle::GrigioChiaro},
            {&t.cadenze, c.cadenze, ColoriCelle::Rosso, ColoriCelle::Bianco},
            {&t.figure, c.figure, ColoriCelle::VerdeAcqua, ColoriCelle::GialloChiaro},
        };
        for (const auto& [g, marcate, marca, fondo] : griglie) {
            ASSERT_EQ(g->righe, NumeroRuote);
            ASSERT_EQ(g->colonne, NumeriPerRuota);
            EXPECT_EQ(ConSfondo(*g, marca), marcate) << c.decina.value_or(-1);
            EXPECT_EQ(ConSfondo(*g, fondo).size(), std::size_t(NumeroRuote * NumeriPerRuota) - marcate.size());
            EXPECT_EQ((*g)(0, 4), "-");
            EXPECT_EQ((*g)(9, 0), "-");
        }
        EXPECT_EQ(t.decine(1, 3), "8");
        EXPECT_EQ(t.cadenze(1, 1), "9");
        EXPECT_EQ(t.figure(1, 0), "9");
    }
}

// The last draws of a wheel on the real archive, at its end and near its start.
TEST(CelleAnalisi, UltimeEstrazioniComeLeRighe) {
    const auto& s = reale();
    struct Caso {
        int32_t mostrata;
        int ruota;
        std::optional<int> cercato;
    } casi[] = {{s.ultimo, 10, std::nullopt}, {s.ultimo, 1, s.estrazione(s.ultimo - 3).Numeri[0][2]}, {10, 1, std::nullopt}};
    for (const auto& c : casi) {
        const auto righe = UltimeEstrazioni(s, c.mostrata, c.ruota);
        const auto t = CelleUltimeEstrazioni(righe, c.cercato, 19);
        ASSERT_EQ(t.righe, 19);
        ASSERT_EQ(t.colonne, 7);
        EXPECT_EQ(t.righeFisse, 1);
        EXPECT_EQ(t.colonneFisse, 2);
        EXPECT_EQ(t(0, 0), "");
        EXPECT_EQ(t(0, 2), "I");
        EXPECT_EQ(t(0, 6), "V");
        std::size_t marcate = 0;
        for (int r = 1; r < 19; ++r) {
            const bool piena = std::size_t(r) <= righe.size();
            EXPECT_EQ(t(r, 0), piena ? TestoData(righe[r - 1].data) : "") << r;
            EXPECT_EQ(t(r, 1), piena ? std::to_string(righe[r - 1].estrazione) : "") << r;
            for (int p = 0; p < 5; ++p) {
                EXPECT_EQ(t(r, p + 2), piena ? TestoCella(righe[r - 1].numeri[p]) : "") << r << " " << p;
                const bool marcata = piena && c.cercato == righe[r - 1].numeri[p];
                marcate += marcata;
                EXPECT_EQ(t.at(r, p + 2).sfondo, marcata ? std::optional(ColoriCelle::Ciano) : std::nullopt);
            }
        }
        EXPECT_EQ(marcate > 0, c.cercato.has_value()) << c.mostrata << " " << c.ruota;
    }
    // Rows beyond the grid are left out.
    EXPECT_EQ(CelleUltimeEstrazioni(UltimeEstrazioni(s, s.ultimo, 1), std::nullopt, 5)(4, 1),
              std::to_string(s.ultimo - 3));
}

TEST(CelleAnalisi, EstrazioneCercataEISuoiDati) {
    const auto e = Estrazione({{0, 0, 0, 0, 0}, {90, 9, 10, 89, 35}});
    const auto t = CelleEstrazioneCercata(e);
    ASSERT_EQ(t.righe, NumeroRuote);
    ASSERT_EQ(t.colonne, 6);
    EXPECT_EQ(t(0, 0), "-");
    EXPECT_EQ(t(0, 5), "0");
    EXPECT_EQ(t(1, 0), "90");
    EXPECT_EQ(t(1, 4), "35");
    EXPECT_EQ(t(1, 5), "233");
    EXPECT_EQ(ConSfondo(t, ColoriCelle::Bianco).size(), std::size_t(NumeroRuote * 5));
    EXPECT_EQ(ConSfondo(t, ColoriCelle::Grigio).size(), std::size_t(NumeroRuote));
    EXPECT_EQ(t.at(3, 5).sfondo, ColoriCelle::Grigio);

    const auto f = CelleFattiEstrazione({16, 3, 2024}, 10500, 10913, 33, 4);
    ASSERT_EQ(f.righe, 4);
    ASSERT_EQ(f.colonne, 1);
    EXPECT_EQ(f(0, 0), "sabato, 16 marzo 2024");
    EXPECT_EQ(f(1, 0), "10500/10913");
    EXPECT_EQ(f(2, 0), "33");
    EXPECT_EQ(f(3, 0), "4");
}

}  // namespace QN_FILE_PROVA
