#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "archive/ArchivioTesti.h"
#include "archive/Istantanea.h"
#include "archive/Record.h"
#include "common/File.h"
#include "tools/Cerchio.h"
#include "tools/Contabilita.h"
#include "tools/ElementiComuni.h"
#include "tools/FormazioniNumeriche.h"
#include "tools/Progressione.h"
#include "tools/Sorte.h"
#include "tools/Vincite.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using namespace qn;

ParametriProgressione Esempio() {
    ParametriProgressione p;
    p.elementi = 1;
    p.ruote = 1;
    p.sorte = 0;
    p.puntataEuro = 0;
    p.puntataVentesimi = 20;
    p.percentuale = 35;
    p.estrazioni = 12;
    p.recupero = 0;
    p.giorno = 12;
    p.mese = 3;
    p.anno = 2005;  // a Saturday
    p.premio = 11.23;
    p.ritenuta = 60;
    return p;
}

// ---------------------------------------------------------------- progressions

TEST(Progressione, EsempioRigaPerRiga) {
    const Progressione pr = CalcolaProgressione(Esempio());
    ASSERT_EQ(pr.esito, EsitoProgressione::Completa);
    ASSERT_EQ(pr.righe.size(), 12u);
    struct Caso {
        int riga;
        const char *data, *puntata, *spesa, *vincita, *netta, *percento;
    };
    const Caso casi[] = {
        {1, "sab  12/03/2005", "1,00", "1,00", "10,56", "9,56", "955,62"},
        {2, "mar  15/03/2005", "1,00", "2,00", "10,56", "8,56", "427,81"},
        {7, "sab  26/03/2005", "1,00", "7,00", "10,56", "3,56", "50,80"},
        {8, "mar  29/03/2005", "1,50", "8,50", "15,83", "7,33", "86,29"},
        {10, "sab  02/04/2005", "1,50", "11,50", "15,83", "4,33", "37,69"},
        {11, "mar  05/04/2005", "2,00", "13,50", "21,11", "7,61", "56,39"},
        {12, "gio  07/04/2005", "2,00", "15,50", "21,11", "5,61", "36,21"},
    };
    for (const Caso& c : casi) {
        const auto& r = TestiRiga(pr.righe[static_cast<std::size_t>(c.riga - 1)]);
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(r[0], c.data);
        EXPECT_EQ(r[1], std::to_string(c.riga));
        EXPECT_EQ(r[2], c.puntata);
        EXPECT_EQ(r[3], c.spesa);
        EXPECT_EQ(r[4], c.vincita);
        EXPECT_EQ(r[5], c.netta);
        EXPECT_EQ(r[6], c.percento);
    }
    for (const auto& r : pr.righe) EXPECT_FALSE(r.recupero);
}

// The start date as typed: one or two digits of day and month, four of year, "/" or "-"
// between them, a day of the calendar; nothing else.
TEST(Progressione, DataInizialeDigitata) {
    struct Caso {
        const char* testo;
        int giorno, mese, anno;  // 0: refused
    };
    const Caso casi[] = {
        {"12/03/2005", 12, 3, 2005}, {"1-3-2005", 1, 3, 2005},  {"01/3-2005", 1, 3, 2005}, {"29/02/2024", 29, 2, 2024},
        {"31/12/9999", 31, 12, 9999}, {"1/1/1000", 1, 1, 1000}, {"29/02/2023", 0, 0, 0},   {"31/04/2005", 0, 0, 0},
        {"0/3/2005", 0, 0, 0},        {"12/13/2005", 0, 0, 0},  {"12/03/05", 0, 0, 0},     {"12/03/20050", 0, 0, 0},
        {"123/03/2005", 0, 0, 0},     {"12032005", 0, 0, 0},    {"12/03", 0, 0, 0},        {"12//2005", 0, 0, 0},
        {"12/03/2005/", 0, 0, 0},     {" 12/03/2005", 0, 0, 0}, {"1/1/0999", 0, 0, 0},     {"", 0, 0, 0},
    };
    for (const Caso& c : casi) {
        const std::optional<qn::Data> d = qn::LeggiDataIniziale(c.testo);
        if (c.giorno == 0) {
            EXPECT_FALSE(d.has_value()) << c.testo;
        } else {
            ASSERT_TRUE(d.has_value()) << c.testo;
            EXPECT_EQ(*d, (qn::Data{int16_t(c.giorno), int16_t(c.mese), int16_t(c.anno)})) << c.testo;
        }
    }
}

// The coming draws fall on the weekdays the archive drew on in its last weeks: a day drawn
// in two of the last four weeks counts, one drawn once (a draw moved for a holiday) not.
TEST(Progressione, GiorniDelleUltimeSettimaneDellArchivio) {
    const Istantanea& a = qntest::IstantaneaReale();
    struct Caso {
        Data fino;
        const char* giorni;  // lun..dom, "x" a draw day
    };
    const Caso casi[] = {
        {{31, 12, 1950}, "-----x-"},  // Saturdays only
        {{31, 12, 1998}, "--x--x-"},  // Wednesday and Saturday; a Monday once
        {{31, 12, 2010}, "-x-x-x-"},  // Tuesday, Thursday, Saturday; a Monday once
        {{21, 8, 2026}, "-x-xxx-"},   // Fridays too; the Monday of 17/08 once
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.fino.Anno));
        const GiorniEstrazione g = GiorniDelleUltimeSettimane(a, c.fino);
        std::string visti;
        for (bool b : g) visti += b ? 'x' : '-';
        EXPECT_EQ(visti, c.giorni);
    }
    // Before the first draw, and a snapshot without draws: the classic week.
    EXPECT_EQ(GiorniDelleUltimeSettimane(a, {1, 1, 1871}), GiorniClassici);
    EXPECT_EQ(GiorniDelleUltimeSettimane(Istantanea{}, {21, 8, 2026}), GiorniClassici);
}

// Draws whose dates are out of archive order (a corrected or inserted draw keeps its slot)
// count by their dates: the weeks are those up to the last draw dated on or before the
// start, wherever the draws of those weeks lie in the archive.
TEST(Progressione, GiorniDelleUltimeSettimaneConDateFuoriOrdine) {
    // Mondays, Wednesdays and Fridays from 1 January to 2 February 2024; slot 6 holds a
    // draw of Saturday 9 March 2024 and slot 13 one of Saturday 10 June 2023.
    std::vector<Data> date;
    for (int g = 1; g <= 31; ++g)
        if ((g - 1) % 7 == 0 || (g - 1) % 7 == 2 || (g - 1) % 7 == 4) date.push_back({static_cast<int16_t>(g), 1, 2024});
    date.push_back({2, 2, 2024});
    date.insert(date.begin() + 5, Data{9, 3, 2024});
    date.insert(date.begin() + 12, Data{10, 6, 2023});
    std::string byte;
    for (const Data& d : date) {
        RecordEstrazione r{};
        r.Giorno = d.Giorno;
        r.Mese = d.Mese;
        r.Anno = d.Anno;
        const auto b = Codifica(r);
        byte.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    const Istantanea a = CostruisciIstantanea(byte, 1, {}, static_cast<int32_t>(date.size()));
    ASSERT_EQ(a.data(6), (Data{9, 3, 2024}));
    ASSERT_EQ(a.data(13), (Data{10, 6, 2023}));
    struct Caso {
        Data fino;
        const char* giorni;  // lun..dom, "x" a draw day
    };
    const Caso casi[] = {
        {{2, 2, 2024}, "x-x-x--"},   // the four weeks up to Friday 2 February
        {{25, 1, 2024}, "x-x-x--"},  // up to Wednesday 24 January
        {{9, 3, 2024}, "-x-x-x-"},   // one Saturday alone: the classic week
        {{20, 6, 2023}, "-x-x-x-"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(TestoData(c.fino));
        std::string visti;
        for (bool b : GiorniDelleUltimeSettimane(a, c.fino)) visti += b ? 'x' : '-';
        EXPECT_EQ(visti, c.giorni);
    }
}

TEST(Progressione, DateDelleProssimeEstrazioniDallArchivio) {
    ParametriProgressione p = Esempio();
    p.giorno = 21;
    p.mese = 8;
    p.anno = 2026;  // a Friday, drawn
    p.estrazioni = 6;
    p.giorni = GiorniDelleUltimeSettimane(qntest::IstantaneaReale(), {21, 8, 2026});
    const Progressione pr = CalcolaProgressione(p);
    ASSERT_EQ(pr.righe.size(), 6u);
    const char* attese[] = {"ven  21/08/2026", "sab  22/08/2026", "mar  25/08/2026",
                            "gio  27/08/2026", "ven  28/08/2026", "sab  29/08/2026"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(TestiRiga(pr.righe[i])[0], attese[i]) << i;
}

TEST(Progressione, RecuperoDueRuoteLunediERifiuti) {
    ParametriProgressione p = Esempio();
    p.estrazioni = 9;
    p.recupero = 2;
    p.percentualeRecupero = 10;
    Progressione pr = CalcolaProgressione(p);
    ASSERT_EQ(pr.righe.size(), 11u);
    EXPECT_FALSE(pr.righe[8].recupero);
    EXPECT_TRUE(pr.righe[9].recupero);
    EXPECT_TRUE(pr.righe[10].recupero);
    EXPECT_EQ(TestiRiga(pr.righe[10])[2], "1,50");
    EXPECT_EQ(TestiRiga(pr.righe[10])[3], "13,00");
    EXPECT_EQ(TestiRiga(pr.righe[10])[5], "2,83");
    EXPECT_EQ(TestiRiga(pr.righe[10])[6], "21,80");

    p = Esempio();
    p.ruote = 2;
    pr = CalcolaProgressione(p);
    ASSERT_FALSE(pr.righe.empty());
    EXPECT_EQ(TestiRiga(pr.righe[0])[3], "2,00");
    EXPECT_EQ(TestiRiga(pr.righe[0])[5], "8,56");

    p = Esempio();
    p.giorno = 14;  // Monday 14/03/2005
    pr = CalcolaProgressione(p);
    EXPECT_EQ(TestiRiga(pr.righe[0])[0], "lun  14/03/2005");
    EXPECT_EQ(TestiRiga(pr.righe[1])[0], "mar  15/03/2005");

    // Too few numbers for the sorte: refused before anything is computed.
    for (auto [sorte, n] : {std::pair{1, 1}, std::pair{4, 4}}) {
        p = Esempio();
        p.sorte = sorte;
        p.elementi = n;
        EXPECT_EQ(CalcolaProgressione(p).esito, EsitoProgressione::PocheCifre);
    }
    EXPECT_EQ(TestoSorteRifiutata(1), "Impossibile calcolare per la sorte di Ambo\n Aumentare il numero di elementi");

    // The first draw cannot reach the target: no rows at all. A payout that is no number
    // reads as 0 and is refused the same way.
    p = Esempio();
    p.ruote = 10;
    pr = CalcolaProgressione(p);
    EXPECT_EQ(pr.esito, EsitoProgressione::Impossibile);
    EXPECT_TRUE(pr.righe.empty());
    p = Esempio();
    p.premio = 0;
    EXPECT_EQ(CalcolaProgressione(p).esito, EsitoProgressione::Impossibile);
}

TEST(Progressione, BersaglioIrraggiungibileFinisceTenendoLeRighe) {
    // With 400 % in recovery the net win can never reach the target: 9.56 x stake can't
    // cover 5 x (spent): the run stops at draw 10 and keeps rows 1 to 9.
    ParametriProgressione p = Esempio();
    p.estrazioni = 9;
    p.recupero = 5;
    p.percentualeRecupero = 20000;
    const Progressione pr = CalcolaProgressione(p);
    EXPECT_EQ(pr.esito, EsitoProgressione::Irraggiungibile);
    EXPECT_EQ(pr.righe.size(), 9u);
    EXPECT_EQ(TestoProgressioneImpossibile(), "Impossibile calcolare la progressione di gioco\nCambiare i parametri");
    EXPECT_EQ(TestoEsitoProgressione(pr),
              "Impossibile calcolare la progressione di gioco\nCambiare i parametri\n"
              "Calcolo fermato all'estrazione 10: nessuna puntata raggiunge più la percentuale richiesta");
}

// 5 numbers for the Determinato on 10 wheels from 0,50 € at 1 %, payout 55 and 60 per
// mille: every draw must stake some 4 times all spent so far. The run stops at the first
// draw whose figures pass what an amount holds to the cent, and says where; the rows
// before stay, each figure exact: the spent is the sum of the stakes on 10 wheels.
TEST(Progressione, ImportiOltreIlLimiteFermanoIlCalcolo) {
    ParametriProgressione p = Esempio();
    p.sorte = 5;
    p.elementi = 5;
    p.ruote = 10;
    p.puntataVentesimi = 10;
    p.percentuale = 1;
    p.estrazioni = 100;
    p.premio = 55;
    const Progressione pr = CalcolaProgressione(p);
    EXPECT_EQ(pr.esito, EsitoProgressione::OltreLimite);
    ASSERT_EQ(pr.righe.size(), 9u);
    const std::regex importo("^\\d+,\\d\\d$");
    const auto centesimi = [&](std::string t) {
        EXPECT_TRUE(std::regex_match(t, importo)) << t;
        std::erase(t, ',');
        return std::stoll(t);
    };
    long long spesa = 0;
    for (const RigaProgressione& r : pr.righe) {
        SCOPED_TRACE(r.estrazione);
        const auto t = TestiRiga(r);
        spesa += 10 * centesimi(t[2]);
        EXPECT_EQ(centesimi(t[3]), spesa);
        for (int c = 4; c < 7; ++c) centesimi(t[static_cast<std::size_t>(c)]);
    }
    // The next draw truly passes it: the least stake the target asks for, s (11 x 0,94 -
    // 10 x 1,01) >= 1,01 x spent, takes the spent past 2^53 cents.
    const double T = pr.righe.back().spesa;
    EXPECT_GT((T + 10 * (1.01 * T / (11 * 0.94 - 10 * 1.01))) * 100, 9007199254740992.0);
    EXPECT_EQ(TestoEsitoProgressione(pr),
              "Impossibile calcolare la progressione di gioco\nCambiare i parametri\n"
              "Calcolo fermato all'estrazione 10: gli importi supererebbero il massimo che il programma può calcolare");
}

// The closed form must stop on the very stake the step-by-step ladder stops on.
// Returns false when the ladder is too long to compare.
bool ConfrontaConScala(const ParametriProgressione& p) {
    const std::optional<Progressione> scala = CalcolaProgressioneScala(p, 500'000);
    if (!scala) return false;
    const Progressione chiusa = CalcolaProgressione(p);
    EXPECT_EQ(chiusa.esito, scala->esito);
    EXPECT_EQ(chiusa.righe.size(), scala->righe.size());
    for (std::size_t i = 0; i < std::min(chiusa.righe.size(), scala->righe.size()); ++i) {
        EXPECT_EQ(TestiRiga(chiusa.righe[i]), TestiRiga(scala->righe[i])) << "draw " << i + 1;
        EXPECT_EQ(chiusa.righe[i].puntata, scala->righe[i].puntata) << "draw " << i + 1;
    }
    return true;
}

TEST(Progressione, FormaChiusaComeLaScala) {
    struct Caso {
        int sorte, n, ruote, euro, ventesimi, perc, estr, rec, percRec;
        double premio, ritenuta;
    };
    const Caso casi[] = {
        {0, 1, 1, 0, 20, 35, 100, 4, 35, 11.23, 60},    // past 500: steps of 10.5
        {0, 1, 1, 0, 20, 35, 100, 0, 0, 11.23, 60},
        {1, 3, 2, 1, 7, 20, 60, 20, -50, 250, 60},
        {2, 5, 1, 0, 13, 100, 40, 10, 300, 4500, 80},
        {5, 2, 3, 2, 0, 5, 100, 100, -20000, 55, 0},
        {0, 10, 1, 499, 19, 1, 3, 0, 0, 11.23, 60},      // starts next to 500
        {3, 7, 4, 20000, 20000, 1, 10, 3, 1, 120000, 60},
        {0, 2, 1, 0, 10, 1, 50, 50, -100, 11.23, 1200},  // withholding over 100 %
    };
    for (const Caso& c : casi) {
        ParametriProgressione p = Esempio();
        p.sorte = c.sorte;
        p.elementi = c.n;
        p.ruote = c.ruote;
        p.puntataEuro = c.euro;
        p.puntataVentesimi = c.ventesimi;
        p.percentuale = c.perc;
        p.estrazioni = c.estr;
        p.recupero = c.rec;
        p.percentualeRecupero = c.percRec;
        p.premio = c.premio;
        p.ritenuta = c.ritenuta;
        SCOPED_TRACE(c.sorte * 1000 + c.n);
        EXPECT_TRUE(ConfrontaConScala(p));
    }
    std::mt19937 gen(20051203);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    int confrontati = 0;
    for (int giro = 0; giro < 300; ++giro) {
        ParametriProgressione p = Esempio();
        p.sorte = tra(0, 5);
        p.elementi = tra(1, 10);
        p.ruote = tra(1, 10);
        p.puntataEuro = tra(0, 600);
        p.puntataVentesimi = tra(10, 40);
        p.percentuale = tra(1, 300);
        p.estrazioni = tra(1, 100);
        p.recupero = tra(0, 100);
        p.percentualeRecupero = tra(-300, 300);
        const double premi[6] = {11.23, 250, 4500, 120000, 6000000, 55};
        p.premio = premi[p.sorte];
        p.ritenuta = tra(0, 120);
        SCOPED_TRACE(giro);
        confrontati += ConfrontaConScala(p) ? 1 : 0;
    }
    EXPECT_GT(confrontati, 100);  // most random cases end within the ladder bound
}

// ---------------------------------------------------------------- ".prg" files

class FileProgressione : public ::testing::Test {
protected:
    std::filesystem::path cartella = std::filesystem::temp_directory_path() /
                                     ("qn_prg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                      "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    void SetUp() override { std::filesystem::create_directories(cartella); }
    void TearDown() override { std::filesystem::remove_all(cartella); }
    std::string percorso(const char* n) const { return (cartella / n).string(); }
    void scrivi(const char* n, const std::string& byte) const { std::ofstream(percorso(n), std::ios::binary) << byte; }
};

TEST_F(FileProgressione, RecordAlByte) {
    ParametriProgressione p = Esempio();
    p.recupero = 2;
    p.percentualeRecupero = -300;
    const std::string b = CodificaProgressione(RecordDaParametri(p));
    const std::string atteso(
        "\x01\x00\x01\x00\x14\x00\x00\x00\x23\x00\x0c\x00\x00\x00"
        "\x00\x00\x00\x00\xe0\xc2\xe2\x40"
        "\x02\x00\xd4\xfe",
        26);
    EXPECT_EQ(b, atteso);
    EXPECT_EQ(DataOle(12, 3, 2005), 38423.0);
    const auto r = DecodificaProgressione(b);
    ASSERT_TRUE(r);
    const ParametriProgressione q = ParametriDaRecord(*r, ParametriProgressione{});
    EXPECT_EQ(q.giorno, 12);
    EXPECT_EQ(q.mese, 3);
    EXPECT_EQ(q.anno, 2005);
    EXPECT_EQ(q.percentualeRecupero, -300);
    EXPECT_EQ(RecordDaParametri(q), *r);
}

TEST_F(FileProgressione, SalvaERileggeSenzaMaiCrearePerLeggere) {
    const RecordProgressione r = RecordDaParametri(Esempio());
    // An existing longer file is replaced by a fresh 26-byte one.
    scrivi("a.prg", std::string(100, 'x'));
    ScriviFilePrg(percorso("a.prg"), r);
    EXPECT_EQ(std::filesystem::file_size(percorso("a.prg")), 26u);
    RecordProgressione letto;
    EXPECT_EQ(LeggiFilePrg(percorso("a.prg"), letto), EsitoFilePrg::Letto);
    EXPECT_EQ(letto, r);

    EXPECT_EQ(LeggiFilePrg(percorso("manca.prg"), letto), EsitoFilePrg::NonApribile);
    EXPECT_FALSE(std::filesystem::exists(percorso("manca.prg")));

    struct Caso {
        const char* nome;
        std::string byte;
        EsitoFilePrg esito;
    };
    std::string fuori = CodificaProgressione(r);
    fuori[10] = 101;  // 101 planned draws
    std::string sorte = CodificaProgressione(r);
    sorte[12] = 6;
    const Caso casi[] = {
        {"vuoto.prg", "", EsitoFilePrg::Vuoto},
        {"zeri.prg", std::string(26, '\0'), EsitoFilePrg::Vuoto},
        {"corto.prg", CodificaProgressione(r).substr(0, 25), EsitoFilePrg::NonValido},
        {"fuori.prg", fuori, EsitoFilePrg::NonValido},
        {"sorte.prg", sorte, EsitoFilePrg::NonValido},
    };
    for (const Caso& c : casi) {
        scrivi(c.nome, c.byte);
        RecordProgressione x = r;
        x.Ruote = 7;
        EXPECT_EQ(LeggiFilePrg(percorso(c.nome), x), c.esito) << c.nome;
        EXPECT_EQ(x.Ruote, 7) << c.nome;  // untouched
    }
}

// ---------------------------------------------------------------- wins and payouts

PremiTesto Premi(const char* estratto = "11,23") {
    PremiTesto p;
    p.premi = {estratto, "250", "4500", "120000", "6000000", "55"};
    p.ritenuta = "60";
    return p;
}

std::vector<std::string> Mostra(const EsitoVincita& e) {
    std::vector<std::string> v;
    for (double x : e.vincite) v.push_back(Importo(x));
    v.push_back(Importo(e.totaleVincita));
    v.push_back(Importo(e.totalePuntata));
    return v;
}

TEST(Vincite, CasiDiCalcolo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CombinazioniVincita(3), (std::array<long long, 6>{3, 3, 3, 1, 0, 0}));
    EXPECT_EQ(CombinazioniVincita(10), (std::array<long long, 6>{10, 10, 45, 120, 210, 252}));
    const std::array<bool, 6> tutte{true, true, true, true, true, true};
    // Terno on 3 numbers, stakes on Estratto, Ambo and Terno.
    EsitoVincita e = CalcolaVincita(3, 1, {1, 0, 1, 1, 0, 0}, SortiAbilitate(3), 3, Premi());
    EXPECT_EQ(Mostra(e), (V{"10,56", "0,00", "235,00", "4230,00", "0,00", "0,00", "4475,56", "3,00"}));
    EXPECT_EQ(e.erroriImpostazioni, 0);
    // Cinquina on 10 numbers and 10 wheels: the Cinquina shares 252 x 10.
    e = CalcolaVincita(10, 10, {1, 1, 1, 1, 1, 1}, tutte, 5, Premi());
    EXPECT_EQ(Mostra(e), (V{"0,53", "0,52", "5,22", "35,25", "268,57", "2238,10", "2548,18", "6,00"}));
    // One number: a stake left in the Ambo box neither wins nor counts.
    e = CalcolaVincita(1, 1, {1, 0, 5, 0, 0, 0}, SortiAbilitate(1), 2, Premi());
    EXPECT_EQ(Mostra(e), (V{"21,11", "0,00", "0,00", "0,00", "0,00", "0,00", "21,11", "1,00"}));
    // Determinato realised: Estratto and Determinato kept, neither multiplied.
    e = CalcolaVincita(2, 1, {1, 1, 1, 0, 0, 0}, SortiAbilitate(2), 1, Premi());
    EXPECT_EQ(Mostra(e), (V{"5,28", "25,85", "0,00", "0,00", "0,00", "0,00", "31,13", "3,00"}));
    // Realised Estratto on two numbers: the Ambo wins nothing; realised Ambo: twice the Estratto.
    e = CalcolaVincita(2, 1, {1, 0, 1, 0, 0, 0}, SortiAbilitate(2), 0, Premi());
    EXPECT_EQ(Mostra(e)[2], "0,00");
    e = CalcolaVincita(2, 1, {1, 0, 1, 0, 0, 0}, SortiAbilitate(2), 2, Premi());
    EXPECT_EQ(Mostra(e)[0], "10,56");
    EXPECT_EQ(Mostra(e)[2], "235,00");
    // A payout that is text: one failing assignment, the others computed.
    e = CalcolaVincita(3, 1, {1, 0, 1, 1, 0, 0}, SortiAbilitate(3), 3, Premi("undici"));
    EXPECT_EQ(e.erroriImpostazioni, 1);
    EXPECT_EQ(Mostra(e)[0], "0,00");
    EXPECT_EQ(Mostra(e)[3], "4230,00");
}

TEST(Vincite, PuntateERitenuta) {
    struct Caso {
        const char* testo;
        std::optional<double> valore;
    };
    // Either separator; the amount is the longest leading part of the text that forms a
    // number, none giving 0; an amount too large to be held to the cent is refused.
    const Caso casi[] = {{"12.5", 12.5},   {"12,5", 12.5},    {"7", 7.0},
                         {".5", 0.5},      {",5", 0.5},       {"3.", 3.0},
                         {"12.5/3", 12.5}, {"1.2.3", 1.2},    {"1,2.3", 1.2},
                         {"/5", 0.0},      {".", 0.0},        {"", 0.0},
                         {"-1", std::nullopt}, {"99999999999999999999", std::nullopt},
                         {"99999999999999999999/2", std::nullopt}};
    for (const Caso& c : casi) EXPECT_EQ(LeggiPuntata(c.testo), c.valore) << c.testo;
    EXPECT_EQ(TestoRitenuta("60"), "6  %");
    EXPECT_EQ(TestoRitenuta("65"), "6,5  %");
    EXPECT_EQ(SortiAbilitate(1), (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(SortiAbilitate(4), (std::array<bool, 6>{true, true, true, true, true, false}));
}

TEST(Pagamenti, RigheDellaTabella) {
    PremiTesto p = Premi();
    TabellaPagamenti t = CalcolaPagamenti(1, p);
    ASSERT_EQ(t.righe.size(), 9u);
    EXPECT_EQ(t.righe[0].numeri, 2);
    EXPECT_EQ(t.righe[0].lordo, "250,00");
    EXPECT_EQ(t.righe[0].netto, "235,00");
    EXPECT_EQ(t.righe[1].lordo, "83,33");
    EXPECT_EQ(t.righe[1].netto, "78,33");
    EXPECT_EQ(t.righe[7].numeri, 9);
    EXPECT_EQ(t.righe[7].lordo, "6,94");
    EXPECT_EQ(t.righe[7].netto, "6,52");  // from 6.94, not from 250 / 36

    p.premi[2] = "100";
    t = CalcolaPagamenti(2, p);
    ASSERT_EQ(t.righe.size(), 8u);
    EXPECT_EQ(t.righe.back().numeri, 10);
    EXPECT_EQ(t.righe.back().lordo, "0,83");
    EXPECT_EQ(t.righe.back().netto, "00,78");

    EXPECT_EQ(CalcolaPagamenti(3, p).righe.size(), 7u);
    t = CalcolaPagamenti(5, p);
    ASSERT_EQ(t.righe.size(), 10u);
    EXPECT_EQ(t.righe[0].lordo, "55,00");
    EXPECT_EQ(NotaPagamenti(5), "");
    EXPECT_EQ(NotaPagamenti(3), "Per ogni Quaterna si realizzano anche 4 Terni e 6 Ambi");

    // A payout never set counts as 0; one written empty, like a text, is no number.
    struct Caso {
        const char* premio;
        bool mancante;
        bool errore;
    };
    const Caso casi[] = {{"", true, false}, {"", false, true}, {"x", false, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("\"") + c.premio + "\" " + (c.mancante ? "mai impostato" : "scritto"));
        p.premi[0] = c.premio;
        p.premiMancanti[0] = c.mancante;
        t = CalcolaPagamenti(0, p);
        EXPECT_EQ(t.erroreImpostazioni, c.errore);
        EXPECT_EQ(t.righe[0].lordo, "0,00");
        EXPECT_EQ(t.righe[0].netto, "0,00");
        const EsitoVincita e = CalcolaVincita(1, 1, {1, 0, 0, 0, 0, 0}, SortiAbilitate(1), 0, p);
        EXPECT_EQ(e.erroriImpostazioni, c.errore ? 1 : 0);
        EXPECT_EQ(Mostra(e)[0], "0,00");
    }
}

// "11,23" and "11.23" give the same amounts in the three tools, on any locale.
TEST(Strumenti, PremioConVirgolaOPuntoSuOgniLocale) {
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    std::vector<const char*> locali{"C"};
    for (const char* l : {"it_IT.UTF-8", "it_IT.utf8", "it_IT"})
        if (std::setlocale(LC_ALL, l)) {
            locali.push_back(l);
            break;
        }
    std::setlocale(LC_ALL, prima.c_str());
    for (const char* l : locali) {
        std::setlocale(LC_ALL, l);
        for (const char* premio : {"11,23", "11.23"}) {
            SCOPED_TRACE(std::string(l) + " " + premio);
            const PremiTesto p = Premi(premio);
            EXPECT_EQ(CalcolaPagamenti(0, p).righe[0].netto, "10,56");
            EXPECT_EQ(Mostra(CalcolaVincita(1, 1, {1, 0, 0, 0, 0, 0}, SortiAbilitate(1), 0, p))[0], "10,56");
            ParametriProgressione pp = Esempio();
            pp.premio = *ImportoImpostazione(premio);
            EXPECT_EQ(TestiRiga(CalcolaProgressione(pp).righe[0])[4], "10,56");
            EXPECT_EQ(LeggiPuntata("12.5"), 12.5);
        }
    }
    std::setlocale(LC_ALL, prima.c_str());
}

// ---------------------------------------------------------------- formations reference

TEST(FormazioniNumeriche, TestiSecondoLeRegole) {
    const std::size_t righe[13] = {14, 14, 15, 15, 24, 12, 13, 9, 15, 9, 14, 15, 15};
    for (int i = 0; i < 13; ++i) {
        const auto t = TestoFormazioneNumerica(i);
        ASSERT_EQ(t.size(), righe[i]) << NomiFormazioniNumeriche[static_cast<std::size_t>(i)];
        for (std::size_t r = 0; r < t.size(); ++r) {
            EXPECT_FALSE(t[r].empty());
            const bool vuota = t[r].find_first_not_of(' ') == std::string::npos;
            if (vuota) {
                EXPECT_EQ(t[r], i < 4 && r == 2 ? "  " : " ") << i << ":" << r;
            }
        }
    }
    auto riga = [](int f, std::size_t r) { return TestoFormazioneNumerica(f)[r]; };
    EXPECT_EQ(riga(0, 3), "Decina_0 --> 90-1-2-3-4-5-6-7-8-9");
    EXPECT_EQ(riga(0, 4), "Decina_1 --> 10-11-12-13-14-15-16-17-18-19");
    EXPECT_EQ(riga(3, 5), "Controfigura_3 --> 3-14-25-36-47-58-69-80-11");
    EXPECT_EQ(riga(3, 12), "Controfigura_10 --> 10-21-32-43-54-65-76-87-88");
    EXPECT_EQ(riga(2, 12), "Cadenza_0 --> 10-20-30-40-50-60-70-80-90");
    EXPECT_EQ(riga(4, 5), "01-02        10-11        19-20       28-29      37-38");
    EXPECT_EQ(riga(4, 23), "54-55        63-64        72-73       81-82      90-01");
    EXPECT_EQ(riga(8, 11), "Radicale_8 --> 8-80-88-89");
    EXPECT_EQ(riga(8, 12), " ");
    EXPECT_EQ(riga(7, 3), "Gemelli --> 11-22-33-44-55-66-77-88");
    EXPECT_EQ(riga(9, 5), "    12-21   13-31   14-41   15-51   16-61   17-71   18-81");
    EXPECT_EQ(riga(10, 5), "      1-46       10-55       19-64       28-73    37-82   ");
    EXPECT_NE(riga(5, 6).find("7- 25-43-61-79"), std::string::npos);
    EXPECT_NE(riga(6, 5).find("9- 24-39-54-69-84"), std::string::npos);
    EXPECT_EQ(riga(6, 12), "  8-23-38-53-68-83");

    // Pairs and groups read back out of the table lines.
    // Groups of the table lines: blank-separated, numbers joined by "-" (a dash may be
    // followed by a blank that lines the columns up).
    auto gruppi = [](int f) {
        std::vector<std::vector<int>> g;
        for (std::string l : TestoFormazioneNumerica(f)) {
            if (l.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) continue;
            for (std::size_t k; (k = l.find("- ")) != std::string::npos;) l.erase(k + 1, 1);
            std::istringstream in(l);
            for (std::string parola; in >> parola;) {
                std::vector<int> cur;
                std::istringstream pezzi(parola);
                for (std::string n; std::getline(pezzi, n, '-');) cur.push_back(std::stoi(n));
                g.push_back(cur);
            }
        }
        return g;
    };
    std::set<std::pair<int, int>> consecutivi;
    for (const auto& g : gruppi(4)) {
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[1], g[0] == 90 ? 1 : g[0] + 1);
        consecutivi.insert({g[0], g[1]});
    }
    EXPECT_EQ(consecutivi.size(), 90u);
    const auto compl_ = gruppi(11);
    EXPECT_EQ(compl_.size(), 44u);
    for (const auto& g : compl_) {
        EXPECT_EQ(g[0] + g[1], 90);
        EXPECT_NE(g[0], 45);
    }
    const auto terzine = gruppi(12);
    ASSERT_EQ(terzine.size(), 30u);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(terzine[static_cast<std::size_t>(n - 1)], (std::vector<int>{n, n + 30, n + 60}));
    EXPECT_EQ(gruppi(10).size(), 45u);
    EXPECT_EQ(gruppi(9).size(), 28u);
    EXPECT_EQ(gruppi(5).size(), 18u);
    EXPECT_EQ(gruppi(6).size(), 15u);
}

}  // namespace

namespace {

using namespace qn;

// ---------------------------------------------------------------- common elements

TEST(ElementiComuni, LetturaEGruppi) {
    using V = std::vector<long long>;
    struct Caso {
        const char* testo;
        V numeri;
    };
    const Caso casi[] = {
        {"7,15;33", {7, 15, 33}},
        {"abc", {}},
        {"1 2 3", {1, 2, 3}},    // typed by hand: every number read
        {"300 - 05 - 0", {300, 5}},  // a run is read whole; zeros are no number
        {"5 - 12 - 78 - \r\n", {5, 12, 78}},
    };
    for (const Caso& c : casi) EXPECT_EQ(LeggiElementi(c.testo), c.numeri) << c.testo;
    EXPECT_EQ(LineaElementi({5, 12, 78}), "5 - 12 - 78 - ");
    EXPECT_EQ(ElementiGruppo(10), (V{90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ElementiGruppo(40), (V{3, 14, 25, 36, 47, 58, 69, 80, 11}));
    EXPECT_EQ(ElementiGruppo(8), (V{8, 80, 88, 89}));
    EXPECT_EQ(ElementiGruppo(37), (V{10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST(ElementiComuni, Report) {
    const std::string testo = LineaElementi({5, 12, 78}) + "\r\n" + LineaElementi({12, 40, 5}) + "\r\n" +
                              LineaElementi({5, 33}) + "\r\n";
    const ReportComuni r = FiltraElementi(testo);
    // Six lines: each count and how many numbers have it share one line.
    const std::vector<std::string> atteso{"Presenze---> 3       Elementi---> 1", "5 - ",
                                          "-----------------------------",
                                          "Presenze---> 2       Elementi---> 1", "12 - ",
                                          "-----------------------------"};
    EXPECT_EQ(r.righe, atteso);
    EXPECT_FALSE(r.troppi);
    // Numbers outside 1..90 are never counted (300 is not 30); a number twice in one list counts twice.
    EXPECT_EQ(FiltraElementi("300 - 30 - 91 - 91 - 7 - 7 - ").righe,
              (std::vector<std::string>{"Presenze---> 2       Elementi---> 1", "7 - ",
                                        "-----------------------------"}));
    EXPECT_TRUE(FiltraElementi("1 - 2 - 3 - ").righe.empty());

    // Past 10,000 numbers the first 10,000 are counted and the excess is flagged.
    std::string molti;
    for (int i = 0; i < 10001; ++i) molti += std::to_string(i % 90 + 1) + " - ";
    const ReportComuni m = FiltraElementi(molti);
    EXPECT_TRUE(m.troppi);
    EXPECT_EQ(m.righe[0], "Presenze---> 112       Elementi---> 10");  // 10000 = 111 x 90 + 10

    // The one-count-per-number filter against the position-by-position count.
    std::mt19937 gen(7);
    std::string misto;
    for (int i = 0; i < 1500; ++i) misto += std::to_string(std::uniform_int_distribution<int>(0, 120)(gen)) + (i % 7 ? " - " : "\r\n");
    EXPECT_EQ(FiltraElementi(misto).righe, FiltraElementiConfronto(misto).righe);
}

}  // namespace


namespace {

using namespace qn;

// ---------------------------------------------------------------- account of plays

RecordContabilita Voce(const char* g, const char* m, const char* a, const char* gioc, const char* vinc,
                       const char* nota = "") {
    const auto r = ControllaVoce(g, m, a, gioc, vinc, nota);
    EXPECT_TRUE(r) << g << "/" << m;
    return r.value_or(RecordContabilita{});
}

TEST(Contabilita, SlotAlByte) {
    const RecordContabilita r = Voce("7", "3", "2005", "12,50", "0", "più");
    EXPECT_EQ(r.Giorno, "07");
    EXPECT_EQ(r.Mese, "03");
    const std::optional<std::string> s = CodificaContabilita(r);
    ASSERT_TRUE(s);
    std::string atteso("\x02\x00" "07" "\x02\x00" "03" "\x04\x00" "2005"
                       "\x08\x00\x05\x00" "12,50"
                       "\x02\x00\x00\x00"
                       "pi\xf9",
                       30);
    atteso += std::string(122, ' ');
    atteso.resize(169, '\0');
    EXPECT_EQ(*s, atteso);
    EXPECT_EQ(DecodificaContabilita(*s), r);
}

TEST(Contabilita, ControlliDellaVoce) {
    struct Caso {
        const char *g, *m, *a, *gioc, *vinc;
        bool accettata;
    };
    const Caso casi[] = {
        {"0", "3", "2005", "", "", false},  {"00", "3", "2005", "", "", false}, {"32", "3", "2005", "", "", false},
        {"", "3", "2005", "", "", false},   {"5", "0", "2005", "", "", false},  {"5", "13", "2005", "", "", false},
        // Any day up to 31 in any month; the year is kept as typed, even empty. Day and
        // month are digits, as their fields take.
        {"31", "02", "2005", "", "", true},  {"29", "2", "2005", "", "", true},  {"31", "4", "2005", "", "", true},
        {"31", "12", "2005", "", "", true},  {"5", "3", "", "", "", true},      {"5", "3", "99", "", "", true},
        {"5", "3", "200", "", "", true},     {"5", "3", "0000", "", "", true},  {"5a", "3", "2005", "", "", false},
        {"5", "3x", "2005", "", "", false},
        // Amounts: "," or "." as the decimal separator, nothing else.
        {"5", "3", "2005", "12.5", "0.75", true}, {"5", "3", "2005", "1,2,3", "", false},
        {"5", "3", "2005", "1.2,3", "", false},   {"5", "3", "2005", "", "abc", false},
        {"5", "3", "2005", "-5", "", false},
        {"5", "3", "2005", "12345678901", "12345678901", true},    // 22 characters: the slot is full
        {"5", "3", "2005", "12345678901", "123456789012", false},  // one more does not fit
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ControllaVoce(c.g, c.m, c.a, c.gioc, c.vinc, "").has_value(), c.accettata)
            << c.g << "/" << c.m << "/" << c.a << " " << c.gioc << " " << c.vinc;
    // A character the code page cannot hold is refused, not stored as "?".
    EXPECT_FALSE(ControllaVoce("5", "3", "2005", "", "", "€ ok ✓"));
    EXPECT_TRUE(ControllaVoce("5", "3", "2005", "", "", "€ ok"));
    for (const char* zero : {"", "0", "0,00"}) {
        const RecordContabilita r = Voce("5", "3", "2005", zero, "0,50");
        EXPECT_FALSE(r.Giocata.testo) << zero;
        EXPECT_TRUE(r.Vincita.testo);
        EXPECT_EQ(r.Vincita.t, "0,50");
    }
    EXPECT_EQ(Voce("5", "3", "2005", "", "", std::string(200, 'x').c_str()).Note, std::string(125, 'x'));
    EXPECT_EQ(Voce("5", "3", "2005", "", "", "abc").Note, "abc" + std::string(122, ' '));
    // The year as typed: an empty one is an empty text, kept through the slot.
    const RecordContabilita senzaAnno = Voce("31", "2", "", "10", "");
    EXPECT_EQ(senzaAnno.Giorno, "31");
    EXPECT_EQ(senzaAnno.Mese, "02");
    EXPECT_EQ(senzaAnno.Anno, "");
    ASSERT_TRUE(CodificaContabilita(senzaAnno));
    EXPECT_EQ(DecodificaContabilita(*CodificaContabilita(senzaAnno)), senzaAnno);
    EXPECT_EQ(Voce("5", "3", "99", "", "").Anno, "99");
    // A "." typed as the separator is stored as the account's comma, never dropped.
    const RecordContabilita punto = Voce("5", "3", "2005", "12.5", " 0.75 ");
    EXPECT_EQ(punto.Giocata.t, "12,5");
    EXPECT_EQ(punto.Vincita.t, "0,75");
    EXPECT_EQ(ValoreImporto(punto.Giocata), 12.5);
}

class FileContabilita : public FileProgressione {};

TEST_F(FileContabilita, FineListaDanniEliminazione) {
    const std::string f = percorso("Contabilita");
    EXPECT_TRUE(CaricaContabilita(f).empty());
    EXPECT_FALSE(std::filesystem::exists(f));  // reading never creates it
    AccodaContabilita(f, 0, Voce("1", "2", "2005", "10", ""));
    AccodaContabilita(f, 1, Voce("3", "2", "2005", "", "25,5"));
    AccodaContabilita(f, 2, Voce("3", "2", "2005", "30", ""));  // same date as slot 2
    AccodaContabilita(f, 3, Voce("5", "2", "2006", "1", ""));
    ASSERT_EQ(std::filesystem::file_size(f), 4 * 169u);
    ASSERT_EQ(CaricaContabilita(f).size(), 4u);

    // Deleting slot 3 removes exactly that entry, not the other one of 03/02/2005.
    EliminaContabilita(f, 3);
    auto v = CaricaContabilita(f);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(TestoImporto(v[1].r.Vincita), "25,5");
    EXPECT_EQ(v[2].r.Anno, "2006");
    EXPECT_EQ(v[2].slot, 3);

    // A slot the file does not hold (the list is out of date) is said, and nothing changes.
    const std::string prima = LeggiTutto(f);
    for (int fuori : {0, -1, 4, 99}) {
        try {
            EliminaContabilita(f, fuori);
            ADD_FAILURE() << "giocata " << fuori << " eliminata senza errore";
        } catch (const ErroreFile& e) {
            EXPECT_NE(std::string(e.what()).find("non c'è la giocata N° " + std::to_string(fuori)), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(LeggiTutto(f), prima) << fuori;
    }
    // Bytes after the last entry (a slot cut short) are no entry either.
    const std::string coda = prima + std::string(50, 'x');
    SostituisciFile(f, coda);
    EXPECT_THROW(EliminaContabilita(f, 4), ErroreFile);
    EXPECT_EQ(LeggiTutto(f), coda);
    SostituisciFile(f, prima);

    // A failed replace leaves the old file whole.
    ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituzione") throw ErroreFile("guasto simulato");
    });
    EXPECT_THROW(EliminaContabilita(f, 1), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(LeggiTutto(f), prima);

    // An empty day in the middle ends the list, but a deletion keeps every later slot.
    std::string byte = prima;
    byte.replace(169, 169, std::string(169, '\0'));
    SostituisciFile(f, byte);
    EXPECT_EQ(CaricaContabilita(f).size(), 1u);
    EliminaContabilita(f, 1);
    EXPECT_EQ(LeggiTutto(f), byte.substr(169));

    // Damaged slots end the list: a bad tag, a length past the slot, a short file.
    std::string danno = prima;
    danno[169 + 14] = 5;  // the tag of the second entry's amount played
    EXPECT_EQ(LeggiContabilita(danno).size(), 1u);
    danno = prima;
    danno[169] = static_cast<char>(0xFF);  // day length 255
    EXPECT_EQ(LeggiContabilita(danno).size(), 1u);
    EXPECT_EQ(LeggiContabilita(prima.substr(0, 300)).size(), 1u);
    EXPECT_TRUE(LeggiContabilita(std::string(169 * 3, '\0')).empty());
}

TEST(Contabilita, BilancioEFiltri) {
    std::vector<VoceContabilita> voci;
    auto aggiungi = [&](const RecordContabilita& r) { voci.push_back({static_cast<int>(voci.size()) + 1, r}); };
    BilancioContabilita b = CalcolaBilancio(voci, "", 0);
    EXPECT_TRUE(b.righe.empty());
    EXPECT_EQ(b.testoBilancio, "€  0,00");
    EXPECT_FALSE(b.negativo);

    aggiungi(Voce("1", "3", "2005", "10", "25,5"));
    b = CalcolaBilancio(voci, "", 0);
    EXPECT_EQ(b.righe[0].giocata, "10");
    EXPECT_EQ(b.righe[0].vincita, "25,5");
    EXPECT_EQ(b.testoGiocate, "€  10,00");
    EXPECT_EQ(b.testoVincite, "€  25,50");
    EXPECT_EQ(b.testoBilancio, "€  15,50");

    aggiungi(Voce("2", "4", "2006", "30", ""));
    aggiungi(Voce("9", "3", "2006", "5", "0"));
    // A two-digit year: "05" is not the year 2005. An entry without a year adds no item
    // and shows under every year only.
    aggiungi(Voce("9", "3", "05", "1", "1"));
    aggiungi(Voce("31", "2", "", "4", ""));
    EXPECT_EQ(AnniContabilita(voci), (std::vector<std::string>{"2005", "2006", "05"}));
    b = CalcolaBilancio(voci, "", 2);
    ASSERT_EQ(b.righe.size(), 1u);
    EXPECT_EQ(b.righe[0].data, "31/02/");
    EXPECT_EQ(b.righe[0].slot, 5);
    EXPECT_EQ(b.testoGiocate, "€  4,00");
    voci.pop_back();
    b = CalcolaBilancio(voci, "", 3);
    ASSERT_EQ(b.righe.size(), 3u);
    EXPECT_EQ(b.righe[1].numero, "2");
    EXPECT_EQ(b.righe[1].data, "09/03/2006");
    b = CalcolaBilancio(voci, "2006", 0);
    ASSERT_EQ(b.righe.size(), 2u);
    EXPECT_EQ(b.testoBilancio, "€  -35,00");
    EXPECT_TRUE(b.negativo);
    // A stored amount that is not a number counts as 0 and never stops the load.
    RecordContabilita strano = Voce("1", "1", "2007", "1", "");
    strano.Giocata = {true, "1,2,3", 0};
    aggiungi(strano);
    EXPECT_EQ(CalcolaBilancio(voci, "2007", 0).testoGiocate, "€  0,00");
}

}  // namespace


namespace {

using namespace qn;

// ---------------------------------------------------------------- cyclometric circle

TEST(Cerchio, GeometriaEAncore) {
    struct Caso {
        int n;
        PuntoCerchio p;
    };
    const Caso casi[] = {{90, {400, 3409}}, {1, {407, 3190}},    {22, {3292, 401}}, {23, {3502, 401}},
                         {45, {6399, 3395}}, {67, {3511, 6397}}, {68, {3302, 6398}}, {0, {400, 3400}}};
    for (const Caso& c : casi) EXPECT_EQ(PosizioneCerchio(c.n), c.p) << c.n;
    // Sides 45 apart: the label at the centre, 150 twips up and left.
    EXPECT_EQ(AncoraDistanza(10, 55), (PuntoCerchio{3250, 3250}));
    // A side of length 0 (a repeated number) puts its label on the circle at the number's angle.
    const double a = 5 * 3.1416 / 45;
    EXPECT_EQ(AncoraDistanza(5, 5), (PuntoCerchio{static_cast<int>(std::floor(3400 - 3000 * std::cos(a))) - 150,
                                                  static_cast<int>(std::floor(3400 - 3000 * std::sin(a))) - 150}));
    // A side longer than 45 (5 to 80): the label sits near the middle of the chord.
    const PuntoCerchio m = AncoraDistanza(5, 80);
    const PuntoCerchio p5 = PosizioneCerchio(5), p80 = PosizioneCerchio(80);
    EXPECT_NEAR(m.x + 150, (p5.x + p80.x) / 2.0, 12);
    EXPECT_NEAR(m.y + 150, (p5.y + p80.y) / 2.0, 12);
}

TEST(Cerchio, SorgentiERotazione) {
    std::vector<int> s = OrdinaCerchio({62, 3, 88, 17, 45});
    EXPECT_EQ(UnisciDueSpazi(s), "3  17  45  62  88");
    EXPECT_EQ(UnisciDueSpazi(DistanzeCerchio(s)), "5  14  28  17  26");
    EXPECT_EQ(UnisciDueSpazi(DiametraliCerchio(s)), "17  43  48  62  90");

    struct Caso {
        const char* testo;
        EsitoManuale esito;
        std::vector<int> numeri;
    };
    const Caso casi[] = {
        {"10 20 30 40 50", EsitoManuale::Letta, {10, 20, 30, 40, 50}},
        {"10/20/30", EsitoManuale::Letta, {10, 20, 30}},
        {"/10", EsitoManuale::Vuota, {}},
        {"0 0", EsitoManuale::Vuota, {}},
        {"", EsitoManuale::Vuota, {}},
        {"0 10", EsitoManuale::NonValida, {}},
        {"91", EsitoManuale::NonValida, {}},
        {"007 5 5", EsitoManuale::Letta, {7, 5, 5}},
    };
    for (const Caso& c : casi) {
        std::vector<int> n;
        EXPECT_EQ(LeggiManuale(c.testo, n), c.esito) << c.testo;
        EXPECT_EQ(n, c.numeri) << c.testo;
    }
    s = OrdinaCerchio({10, 20, 30, 40, 50});
    EXPECT_EQ(UnisciSpazioDopo(DistanzeCerchio(s)), "50 10 10 10 10 ");
    EXPECT_EQ(UnisciSpazioDopo(DiametraliCerchio(s)), "5 55 65 75 85 ");
    EXPECT_EQ(DistanzeCerchio(DiametraliCerchio(s)), (std::vector<int>{10, 50, 10, 10, 10}));
    EXPECT_EQ(DistanzeCerchio(OrdinaCerchio({5, 5, 10})), (std::vector<int>{85, 0, 5}));
    EXPECT_EQ(DistanzeCerchio({42}), (std::vector<int>{90}));

    EXPECT_EQ(OrdinaCerchio(RuotaCerchio({1, 20, 30, 40, 50}, -1)), (std::vector<int>{19, 29, 39, 49, 90}));
    EXPECT_EQ(OrdinaCerchio(RuotaCerchio({50, 60, 70, 80, 90}, 1)), (std::vector<int>{1, 51, 61, 71, 81}));
    EXPECT_EQ(RuotaCerchio({0, 0, 0, 0, 0}, 1), (std::vector<int>(5, 1)));
    EXPECT_EQ(RuotaCerchio({0, 0, 0, 0, 0}, -1), (std::vector<int>(5, 90)));
}

TEST(Cerchio, PianoDiDisegno) {
    auto conta = [](const Disegno& d, TipoDisegno t, int colore) {
        int n = 0;
        for (const auto& c : d) n += c.tipo == t && c.colore == colore ? 1 : 0;
        return n;
    };
    const std::vector<int> s{3, 17, 45, 62, 88};
    OpzioniCerchio o;
    Disegno d = DisegnoCerchio(s, false, o);
    EXPECT_EQ(d.front(), (ComandoDisegno{TipoDisegno::Cerchio, 3400, 3400, 3000, 0, 1, 1, 8, {}}));
    EXPECT_EQ(conta(d, TipoDisegno::Punto, 10), 180);
    EXPECT_EQ(conta(d, TipoDisegno::Testo, 5), 90);
    EXPECT_EQ(conta(d, TipoDisegno::Linea, 12), 5);
    EXPECT_EQ(conta(d, TipoDisegno::Linea, 2), 0);
    // The closing side goes from the last corner back to the first.
    const ComandoDisegno& chiusura = d.back();
    EXPECT_EQ((PuntoCerchio{chiusura.x1, chiusura.y1}), PosizioneCerchio(88));
    EXPECT_EQ((PuntoCerchio{chiusura.x2, chiusura.y2}), PosizioneCerchio(3));
    EXPECT_EQ(chiusura.spessore, 1);

    o.valoriDistanze = o.diametrali = o.tracceSpesse = true;
    d = DisegnoCerchio(s, false, o);
    EXPECT_EQ(conta(d, TipoDisegno::Linea, 2), 5);
    EXPECT_EQ(conta(d, TipoDisegno::Testo, 12), 5);
    EXPECT_EQ(conta(d, TipoDisegno::Testo, 2), 5);
    for (const auto& c : d) {
        if (c.tipo == TipoDisegno::Linea) {
            EXPECT_EQ(c.spessore, 2);
        }
    }

    // Manual entries: black traces, any count (here 300 numbers, past an 8-bit counter).
    std::vector<int> molti;
    for (int i = 0; i < 300; ++i) molti.push_back(i % 90 + 1);
    o = {};
    o.soloDiametrali = true;
    d = DisegnoCerchio(OrdinaCerchio(molti), true, o);
    EXPECT_EQ(conta(d, TipoDisegno::Linea, 2), 300);
    EXPECT_EQ(conta(d, TipoDisegno::Linea, 0), 0);
}

TEST(Cerchio, ArchivioReale) {
    const Istantanea& a = qntest::IstantaneaReale();
    const RecordEstrazione& ultima = a.estrazione(a.ultimo);
    EXPECT_EQ((std::array<int, 3>{ultima.Giorno, ultima.Mese, ultima.Anno}), (std::array<int, 3>{21, 8, 2026}));
    std::vector<int> bari(ultima.Numeri[0].begin(), ultima.Numeri[0].end());
    const std::vector<int> s = OrdinaCerchio(bari);
    EXPECT_EQ(UnisciDueSpazi(s), "20  63  64  81  87");
    EXPECT_EQ(UnisciDueSpazi(DistanzeCerchio(s)), "23  43  1  17  6");
    EXPECT_EQ(UnisciDueSpazi(DiametraliCerchio(s)), "18  19  36  42  65");
    EXPECT_FALSE(a.estrazione(a.primo).ruotaEstratta(0));  // Bari, 07/01/1871
}

}  // namespace

}  // namespace QN_FILE_PROVA
