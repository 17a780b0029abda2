/*
 * The tests pin down how a settings text is read into an Impostazioni, how single lines are
 * rewritten on disk, and how several keys and the links are rewritten in memory. A reading changes
 * an object that may already hold values, so the table cases begin from a filled one and look at
 * what stays as well as at what is set. Most rewrites are compared byte for byte, and several are
 * read back through CaricaIni to show that writer and reader agree on where a value starts. The
 * disk tests share a fixture that gives each of them its own folder and clears the simulated fault
 * afterwards.
 */
#include "settings/Impostazioni.h"

#include "common/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace fs = std::filesystem;
using namespace qn;

namespace {

// Values left by an earlier reading, so that "unchanged" and "set to zero" can be told apart.
Impostazioni Precedenti() {
    // The cases below expect these very numbers (77 in "0,77", 7 for Punto, 3 for Marginesin), so
    // a change here has to be carried into them.
    Impostazioni imp;
    imp.RitenutaFiscale = "40";
    imp.InizioIntervallo = 5;
    // The sixth place: a text with three links fills places 0 to 2 and must leave this one as it
    // is.
    imp.LinkWeb[5] = "vecchio";
    imp.PuntoSchedina = 7;
    imp.OrientamentoSchedina = 2;
    imp.MargineSinistroSchedina = 3;
    imp.MargineSuperioreSchedina = 4;
    imp.ColoreSfondo = 77;
    imp.IntervalloRicercaSuper = 9;
    imp.ImpostazioneBackup = "1";
    imp.PercorsoImmagine = "vecchia.bmp";
    return imp;
}

// Both ends are included, and da greater than a gives an empty text. Link(1, 101) makes 101 lines,
// L1 to L101.
std::string Link(int da, int a) {
    std::string t;
    for (int i = da; i <= a; ++i) t += "Link=L" + std::to_string(i) + "\r\n";
    return t;
}

// One text, the number of faulty lines it should give, and the checks of its own that run after
// those common to the whole table.
struct CasoLettura {
    const char* nome;
    std::string testo;
    int errori;
    std::function<void(const Impostazioni&)> verifica;
};

TEST(Impostazioni, LetturaTabella) {
    // A key is matched by the beginning of the line, and its value starts one character after it,
    // whatever that character is. So "Backupxyz=1" counts as Backup: the "x" is passed over as the
    // separator and "yz=1" is the value.
    const std::vector<CasoLettura> casi = {
        {"sfondo con immagine", "Sfondo=1,255\r\n", 0,
         [](const Impostazioni& i) {
             EXPECT_TRUE(i.VisualizzaImmagine);
             EXPECT_EQ(i.ColoreSfondo, 255);
             EXPECT_EQ(i.ImpostazioneSfondo, "1,255");
         }},
        {"sfondo senza immagine", "Sfondo=0,255\r\n", 0,
         [](const Impostazioni& i) {
             EXPECT_FALSE(i.VisualizzaImmagine);
             EXPECT_EQ(i.ImpostazioneSfondo, "0,255");
         }},
        {"nessuna riga Sfondo", "Ritenuta=60\r\n", 0,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.ColoreSfondo, 77);
             // Precedenti() does not set this text, so the reading has to make it up from the flag
             // and the colour 77 still in the object.
             EXPECT_EQ(i.ImpostazioneSfondo, "0,77");
             EXPECT_EQ(i.RitenutaFiscale, "60");
         }},
        {"101 link", "[Web]\r\n" + Link(1, 101), 0,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.LinkWeb[0], "L1");
             // The 101st link must be dropped without an error and without taking the place of
             // L100.
             EXPECT_EQ(i.LinkWeb[99], "L100");
         }},
        {"pochi link: i successivi restano", Link(1, 3), 0,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.LinkWeb[2], "L3");
             EXPECT_EQ(i.LinkWeb[5], "vecchio");
         }},
        {"Immagine vuota", "Immagine=\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.PercorsoImmagine, ""); }},
        {"Immagine vuota dopo una piena", "Immagine=/foto/a.jpg\r\nImmagine=\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.PercorsoImmagine, "/foto/a.jpg"); }},
        {"inizio con coda non numerica", "EstrazioneIniziale=7450xy\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.InizioIntervallo, 7450); }},
        {"inizio vuoto", "EstrazioneIniziale=\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.InizioIntervallo, 0); }},
        {"Punto fuori scala, il resto letto", "Ritenuta=60\r\nPunto=300\r\nBackup=0\r\nPunto=12\r\n", 1,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.PuntoSchedina, 12);  // the later good line
             EXPECT_EQ(i.RitenutaFiscale, "60");
             EXPECT_EQ(i.ImpostazioneBackup, "0");
         }},
        {"un errore per riga, valori invariati",
         "Punto=300\r\nMarginesin=abc\r\nRitardatari=40000\r\nOrientamentos=\r\nSfondo=1,rosso\r\n"
         "Costocolonna=5 0\r\nMargine210sin=x\r\n",
         7,
         [](const Impostazioni& i) {
             // Each faulty line leaves its field as Precedenti() set it. An empty Orientamentos is
             // an error, whereas an empty EstrazioneIniziale reads as 0 without one.
             EXPECT_EQ(i.PuntoSchedina, 7);
             EXPECT_EQ(i.MargineSinistroSchedina, 3);
             EXPECT_EQ(i.IntervalloRicercaSuper, 9);
             EXPECT_EQ(i.OrientamentoSchedina, 2);
             EXPECT_EQ(i.ImpostazioneSfondo, "1,77");  // the flag is taken before the colour fails
             // Precedenti() leaves this field alone, so 0 is its initial value. "5 0" is refused
             // whole and not read as 5, unlike "7450xy" for EstrazioneIniziale, which gives 7450.
             EXPECT_EQ(i.CostoColonnaSuper, 0);
         }},
        {"prefisso Backupxyz", "Backupxyz=1\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.ImpostazioneBackup, "yz=1"); }},
        {"chiavi sensibili a maiuscole e inizio riga", "punto=9\r\n Punto=9\r\nritenuta=1\r\n", 0,
         [](const Impostazioni& i) {
             // Neither "punto" nor a key after a blank is recognised. Such lines are passed over
             // without counting as errors.
             EXPECT_EQ(i.PuntoSchedina, 7);
             EXPECT_EQ(i.RitenutaFiscale, "40");
         }},
        {"decimali con virgola o punto",
         "Premio0=11,23\r\nMarginesin=-0,5\r\nMarginesup=2.75\r\nCostocolonna=50\r\nMargine210sin=1,5\r\n", 0,
         [](const Impostazioni& i) {
             // The payout is kept as the text of the file and becomes a number in ValorePremio,
             // while the margins and the column cost are converted during the reading.
             EXPECT_EQ(i.TabellaPremi[0], "11,23");
             EXPECT_DOUBLE_EQ(ValorePremio(i.TabellaPremi[0]), 11.23);
             EXPECT_DOUBLE_EQ(i.MargineSinistroSchedina, -0.5);
             EXPECT_DOUBLE_EQ(i.MargineSuperioreSchedina, 2.75);
             EXPECT_DOUBLE_EQ(i.CostoColonnaSuper, 50);
             EXPECT_DOUBLE_EQ(i.MargineSinistroDieci, 1.5);
         }},
        {"testi come scritti, righe LF",
         "Spoglio=14\nSuperPunto=10\nMargine2sup=205\nMargine2sin=30\nRicevitoria=Bar Sport n.1\n"
         "10Punto=12\nMargine210sup=-5\nTipOfTheDay=1\nRitardatari=180",
         0,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.EstrazioniSpoglio, "14");
             EXPECT_EQ(i.PuntoSchedinaSuper, "10");
             EXPECT_EQ(i.MargineSuperioreSuper, "205");
             EXPECT_EQ(i.MargineSinistroSuper, "30");
             EXPECT_EQ(i.NomeRicevitoria, "Bar Sport n.1");
             EXPECT_EQ(i.PuntoSchedinaDieci, "12");
             EXPECT_EQ(i.MargineSuperioreDieci, "-5");
             EXPECT_EQ(i.MostraTestoScorrevole, "1");
             // This value comes from the last line, which has no line end and must be read all the
             // same.
             EXPECT_EQ(i.IntervalloRicercaSuper, 180);
         }},
        {"server di aggiornamento", "ServerAggiornamento=https://archivio.example/base\r\n", 0,
         [](const Impostazioni& i) { EXPECT_EQ(i.ServerAggiornamento, "https://archivio.example/base"); }},        // Which payouts the file sets, empty ones included: the others were never set.
        {"premi scritti e mancanti", "Premio1=\r\nPremio3=4500\r\n", 0,
         [](const Impostazioni& i) {
             EXPECT_EQ(i.PremiImpostati, (std::array<bool, NumeroPremi>{false, true, false, true, false, false}));
             EXPECT_EQ(i.TabellaPremi[1], "");
             // The "40" in RitenutaFiscale was there before. The flag tells what this text sets,
             // and it has no Ritenuta line.
             EXPECT_FALSE(i.RitenutaImpostata);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new object for each case, so that no case sees what another one read.
        Impostazioni imp = Precedenti();
        EsitoLettura e = CaricaIni(c.testo, imp);
        EXPECT_EQ(e.errori, c.errori);
        EXPECT_EQ(e.righeErrate.size(), static_cast<std::size_t>(c.errori));
        EXPECT_FALSE(e.fileMancante);
        // The exception is found by the case's name, so the two strings must be changed together.
        // It is the one case whose text leaves a picture path in the object.
        if (c.nome != std::string("Immagine vuota dopo una piena")) {
            EXPECT_TRUE(imp.PercorsoImmagine.empty());  // emptied at every reading
        }
        c.verifica(imp);
    }
}

// Every faulty line is counted with its number; a file that cannot be read counts once.
TEST(Impostazioni, UnErrorePerRigaErrata) {
    Impostazioni imp;
    const auto tre = CaricaIni("Punto=300\r\nRitenuta=60\r\nSfondo=1,x\r\nRitardatari=99999\r\n", imp);
    EXPECT_EQ(tre.errori, 3);
    EXPECT_EQ(tre.righeErrate, (std::vector<std::size_t>{1, 3, 4}));
    const auto mancante = CaricaIniDaFile("/percorso/che/non/esiste/Quendrix.ini", imp);
    EXPECT_EQ(mancante.errori, 1);
    EXPECT_TRUE(mancante.fileMancante);
}

TEST(Impostazioni, ConversioniNumeriche) {
    // ConvertiNumero wants the whole text to be a number or gives nothing; LeggiNumero takes the
    // number at its beginning, or 0 if there is none. So "1,2,3" gives nothing to the first and
    // 1.2 to the second, and "1 000" gives nothing and 1.
    struct Caso {
        const char* testo;
        std::optional<double> intero;  // ConvertiNumero
        double iniziale;               // LeggiNumero
    };
    const std::vector<Caso> casi = {
        {"11,23", 11.23, 11.23}, {"11.23", 11.23, 11.23}, {"0,5", 0.5, 0.5},     {" 250 ", 250, 250},
        {"-25", -25, -25},       {"12abc", {}, 12},       {"", {}, 0},           {",", {}, 0},
        {"1,2,3", {}, 1.2},      {",5", 0.5, 0.5},        {"6000000", 6e6, 6e6}, {"1 000", {}, 1},
    };
    // Italian and German write decimals with a comma, which changes what the C library's own
    // number functions accept and print. The results must be the same under all three.
    std::vector<const char*> locali = {"C", "it_IT.UTF-8", "de_DE.UTF-8"};
    for (const char* loc : locali) {
        // setlocale returns null for a locale that the machine does not have; it is then skipped,
        // not counted as a failure.
        if (!std::setlocale(LC_ALL, loc)) continue;
        SCOPED_TRACE(loc);
        for (const auto& c : casi) {
            SCOPED_TRACE(c.testo);
            EXPECT_EQ(ConvertiNumero(c.testo), c.intero);
            EXPECT_DOUBLE_EQ(LeggiNumero(c.testo), c.iniziale);
        }
        EXPECT_EQ(TestoNumero(-25), "-25");
        EXPECT_EQ(TestoNumero(60), "60");
        // The output has a comma whatever the locale, although both the comma and the point are
        // accepted on input.
        EXPECT_EQ(TestoNumero(11.23), "11,23");
        EXPECT_EQ(TestoNumero(-0.5), "-0,5");
        EXPECT_EQ(LeggiIntero("7450xy"), 7450);
        // The decimals are cut off, not rounded: 7450,9 gives 7450.
        EXPECT_EQ(LeggiIntero("7450,9"), 7450);
        EXPECT_EQ(LeggiIntero("xy"), 0);
    }
    // The locale belongs to the whole process and would reach the tests that run later. The loop
    // uses EXPECT checks, which do not leave the function, so a failed one still gets here.
    std::setlocale(LC_ALL, "C");
}

// ---------------------------------------------------------------- files

class ImpostazioniSuDisco : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps apart the folders of tests that run at the same time.
        radice = fs::temp_directory_path() / ("qn_ini_" + std::to_string(rd()));
        fs::create_directories(radice / "Impostazioni");
        // Just the path: the file does not exist until a test writes it, and the missing-file test
        // relies on that.
        ini = (radice / "Impostazioni" / "Quendrix.ini").string();
    }
    void TearDown() override {
        // The fault hook is not part of the fixture and would outlive it, making the rewrites of
        // later tests fail.
        ImpostaPuntoGuasto(nullptr);
        fs::remove_all(radice);
    }
    // Binary mode keeps CRLF and lone LF as given on every platform. An existing file is replaced,
    // and the stream is closed on return, so the text is complete on disk before the code under
    // test opens it.
    void Scrivi(const fs::path& p, const std::string& t) {
        std::ofstream f(p, std::ios::binary);
        f << t;
    }
    // The names are sorted because a directory is listed in no fixed order. Comparing the whole
    // list shows up a temporary file left behind.
    std::vector<std::string> Contenuto(const fs::path& cartella) {
        std::vector<std::string> nomi;
        for (auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }
    fs::path radice;
    std::string ini;
};

// The irregular lines matter: Sfondo ends in LF alone, Backupxyz begins with another key, and the
// empty Link holds the second place, so that the last address is LinkWeb[2].
const std::string FileProva =
    "Ritenuta=60\r\n"
    "EstrazioneIniziale=7450\r\n"
    "Backup=1\r\n"
    "Backupxyz=5\r\n"
    "Sfondo=1,255\n"
    "Ricevitoria=Da Mario\r\n"
    "[Web]\r\n"
    "Link=http://a.example/x\r\n"
    "Link=\r\n"
    "Link=http://c.example/\r\n";

// Replaces the first occurrence. If da is not found the text comes back as it was, so a misspelt
// da turns the expected text into "nothing changes".
std::string Sostituisci(std::string t, const std::string& da, const std::string& a) {
    auto p = t.find(da);
    if (p != std::string::npos) t.replace(p, da.size(), a);
    return t;
}

TEST_F(ImpostazioniSuDisco, RiscritturaUnaChiaveByteEsatta) {
    struct Caso {
        const char* chiave;
        const char* valore;
        std::string atteso;
    };
    // The Sfondo case keeps its lone LF: this rewrite carries over the line end each line has,
    // while RiscriviImpostazioni ends every line in CRLF.
    const std::vector<Caso> casi = {
        // A longer line that begins with the key keeps the key and the character after it.
        {"Backup", "0",
         Sostituisci(Sostituisci(FileProva, "Backup=1\r\n", "Backup=0\r\n"), "Backupxyz=5\r\n", "Backupx0\r\n")},
        {"EstrazioneIniziale", "7451", Sostituisci(FileProva, "=7450", "=7451")},
        {"Sfondo", "0,16777215", Sostituisci(FileProva, "Sfondo=1,255\n", "Sfondo=0,16777215\n")},
        {"TipOfTheDay", "1", FileProva},  // a missing key is not added by a one-key rewrite
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        Scrivi(ini, FileProva);
        // True also for TipOfTheDay, which the file lacks: an absent key is not reported as a
        // failure, an absent file is.
        ASSERT_TRUE(RiscriviChiave(ini, c.chiave, c.valore));
        EXPECT_EQ(LeggiTutto(ini), c.atteso);
        EXPECT_EQ(Contenuto(radice / "Impostazioni"), std::vector<std::string>{"Quendrix.ini"});
    }
    // Keys written without "=" get one, once; a separator of another kind stays, and a last
    // line without its line end gets one.
    Scrivi(ini, "Ritenuta\r\nSfondo\r\nTipOfTheDay:1\r\nBackup=1");
    // The second round must change nothing. The first one turns "Ritenuta" into "Ritenuta=60"; the
    // next has to take that "=" as the separator and not add another.
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(RiscriviChiave(ini, "Ritenuta", "60"));
        ASSERT_TRUE(RiscriviChiave(ini, "Sfondo", "0,8421504"));
        ASSERT_TRUE(RiscriviChiave(ini, "TipOfTheDay", "0"));
        ASSERT_TRUE(RiscriviChiave(ini, "Backup", "0"));
    }
    EXPECT_EQ(LeggiTutto(ini), "Ritenuta=60\r\nSfondo=0,8421504\r\nTipOfTheDay:0\r\nBackup=0\r\n");
    Impostazioni imp;
    CaricaIni(LeggiTutto(ini), imp);
    EXPECT_EQ(imp.RitenutaFiscale, "60");
    EXPECT_EQ(imp.MostraTestoScorrevole, "0");
}

TEST_F(ImpostazioniSuDisco, TemporaneoRimastoNonEntra) {
    // A left-over from an interrupted rewrite of an earlier version of the program.
    Scrivi(radice / "Quendrix2.ini", "Backup=9\r\nLink=http://estraneo/\r\n");
    Scrivi(radice / "Impostazioni" / "Quendrix2.ini", "Punto=99\r\n");
    Scrivi(ini, FileProva);
    ASSERT_TRUE(RiscriviChiave(ini, "Ritenuta", "80"));
    // The new text must come from the ini alone: neither Backup=9 nor Punto=99 from the two
    // left-over files may appear in it.
    EXPECT_EQ(LeggiTutto(ini), Sostituisci(FileProva, "Ritenuta=60", "Ritenuta=80"));
}

TEST_F(ImpostazioniSuDisco, GuastoInScritturaConservaIlFile) {
    Scrivi(ini, FileProva);
    ImpostaPuntoGuasto([](std::string_view passo) {
        // The other steps go through; the rewrite is interrupted at this one.
        if (passo == "scritto") throw ErroreFile("guasto simulato");
    });
    EXPECT_THROW(RiscriviChiave(ini, "Backup", "0"), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    // After the failure the old text is still there byte for byte, and the next check wants the
    // folder free of the unfinished copy.
    EXPECT_EQ(LeggiTutto(ini), FileProva);
    EXPECT_EQ(Contenuto(radice / "Impostazioni"), std::vector<std::string>{"Quendrix.ini"});
}

TEST_F(ImpostazioniSuDisco, FileMancanteNonCreato) {
    // A missing file is answered with false, not with an exception, and is not made.
    EXPECT_FALSE(RiscriviChiave(ini, "Backup", "0"));
    EXPECT_FALSE(fs::exists(ini));

    Impostazioni imp = Precedenti();
    EsitoLettura e = CaricaIniDaFile(ini, imp);
    EXPECT_TRUE(e.fileMancante);
    EXPECT_EQ(e.errori, 1);
    EXPECT_FALSE(fs::exists(ini));
    Impostazioni attese = Precedenti();
    // The picture path is emptied even when there is no file to read; every other field stays.
    attese.PercorsoImmagine.clear();
    EXPECT_EQ(imp, attese);
    EXPECT_TRUE(Contenuto(radice / "Impostazioni").empty());

    // A later reading of a present file.
    Scrivi(ini, FileProva);
    // The same object is read into again, as it was left by the failed reading.
    e = CaricaIniDaFile(ini, imp);
    EXPECT_FALSE(e.fileMancante);
    EXPECT_EQ(e.errori, 0);
    EXPECT_EQ(imp.InizioIntervallo, 7450);
    EXPECT_EQ(imp.LinkWeb[2], "http://c.example/");
}

// ---------------------------------------------------------------- defaults and options rewrite

TEST(Impostazioni, TestoPredefinito) {
    // Keys that the default text must hold exactly once. Link is left out because it stands there
    // twice.
    const std::vector<std::string> chiavi = {
        "Ritenuta",     "EstrazioneIniziale", "Punto",       "Orientamentos", "Marginesin", "Marginesup",
        "Sfondo",       "Premio0",            "Premio1",     "Premio2",       "Premio3",    "Premio4",
        "Premio5",      "TipOfTheDay",        "Backup",      "Costocolonna",  "Spoglio",    "Ritardatari",
        "SuperPunto",   "Margine2sup",        "Margine2sin", "Ricevitoria",   "Immagine",   "10Punto",
        "Margine210sup", "Margine210sin", "ServerAggiornamento"};
    struct Caso {
        int32_t n;
        int32_t inizio;
    };
    // The start is n - 103, but at least 1: 10450 gives 10347, 105 gives 2, 104 gives 1, and 20
    // would go below 1 and gives 1.
    for (auto [n, inizio] : {Caso{10450, 10347}, Caso{105, 2}, Caso{104, 1}, Caso{20, 1}}) {
        SCOPED_TRACE(n);
        const std::string t = TestoIniPredefinito(n);
        Impostazioni imp;
        EsitoLettura e = CaricaIni(t, imp);
        EXPECT_EQ(e.errori, 0);
        // The default text and the default object are made by two functions, so a default changed
        // in one of them must be changed in the other.
        EXPECT_EQ(imp, ImpostazioniPredefinite(n));
        EXPECT_EQ(imp.InizioIntervallo, inizio);

        // Each CRLF becomes one ordinary character; a CR or LF found after that stood alone.
        std::string senzaCrlf = t;
        for (auto p = senzaCrlf.find("\r\n"); p != std::string::npos; p = senzaCrlf.find("\r\n", p))
            senzaCrlf.replace(p, 2, "|");
        EXPECT_EQ(senzaCrlf.find_first_of("\r\n"), std::string::npos);  // CRLF only
        EXPECT_TRUE(t.ends_with("ServerAggiornamento=\r\n[Web]\r\nLink=\r\nLink=\r\n"));
        auto righe = DividiRighe(t);
        for (const auto& k : chiavi) {
            SCOPED_TRACE(k);
            // The "=" and the match at the line's beginning keep "SuperPunto=" and "10Punto=" from
            // being counted as "Punto=".
            EXPECT_EQ(std::count_if(righe.begin(), righe.end(), [&](const std::string& r) { return r.starts_with(k + "="); }), 1);
        }
    }
    const Impostazioni d = ImpostazioniPredefinite(10450);
    EXPECT_EQ(d.RitenutaFiscale, "60");
    EXPECT_EQ(d.TabellaPremi, (std::array<std::string, 6>{"11,23", "250", "4500", "120000", "6000000", "55"}));
    EXPECT_EQ(d.PuntoSchedina, 15);
    EXPECT_EQ(d.MargineSinistroSchedina, -25);
    EXPECT_EQ(d.MargineSuperioreSchedina, -30);
    EXPECT_EQ(d.MargineSuperioreSuper, "205");
    EXPECT_EQ(d.MargineSinistroSuper, "30");
    EXPECT_EQ(d.PuntoSchedinaSuper, "10");
    EXPECT_EQ(d.CostoColonnaSuper, 50);
    EXPECT_EQ(d.IntervalloRicercaSuper, 180);
    EXPECT_EQ(d.EstrazioniSpoglio, "14");
    EXPECT_EQ(d.ServerAggiornamento, "");  // no update server until the user sets one
}

// The options rewrite keeps a key's line as the file has it up to one character after the
// key, whatever that character is, and puts the value after it; a line that is the key alone
// gets "=". Each reads back the value written, however many times it is rewritten.
TEST(Impostazioni, ChiaveSenzaUguale) {
    struct Caso {
        const char* riga;
        const char* scritta;  // the line after each rewrite
    };
    // In "Ritenuta0" the 0 is the character after the key, so it stays and 60 follows it:
    // "Ritenuta060". The next rewrite keeps that same 0 and replaces the 60, so the line does not
    // grow, and the reader skips the 0 and finds 60.
    const Caso casi[] = {
        {"Ritenuta", "Ritenuta=60"},
        {"Sfondo", "Sfondo=0,8421504"},
        {"Ritenuta0", "Ritenuta060"},
        {"Sfondo0,8421504", "Sfondo00,8421504"},
        {"Ritenuta:75", "Ritenuta:60"},
    };
    for (const Caso& c : casi) {
        const std::string chiave = std::string(c.riga).starts_with("Sfondo") ? "Sfondo" : "Ritenuta";
        const std::string valore = chiave == "Sfondo" ? "0,8421504" : "60";
        // With a line before it and a line end after it, the tested line can be searched for
        // whole, between two CRLFs.
        std::string testo = std::string("Punto=15\r\n") + c.riga + "\r\n";
        for (int volta = 0; volta < 3; ++volta) {
            testo = RiscriviImpostazioni(testo, {{chiave, valore}}, {});
            EXPECT_NE(testo.find(std::string("\r\n") + c.scritta + "\r\n"), std::string::npos) << c.riga << ": " << testo;
            // A new object at each round, so that the value can only come from the rewritten text.
            Impostazioni imp;
            EXPECT_EQ(CaricaIni(testo, imp).errori, 0) << c.riga;
            if (chiave == "Sfondo") {
                EXPECT_EQ(imp.ColoreSfondo, 8421504) << c.riga;
                EXPECT_FALSE(imp.VisualizzaImmagine) << c.riga;
            } else {
                EXPECT_EQ(imp.RitenutaFiscale, "60") << c.riga;
            }
        }
    }
}

// Each key's line is rewritten where it stands, the character after the key as it was; the
// old links give way to the block after "[Web]"; every line, the last one too, ends in CRLF.
TEST(Impostazioni, RiscritturaOpzioniSulPosto) {
    // The old links stand on both sides of Backup: those away from the block must go too, while
    // Backup keeps its place.
    const std::string vecchio =
        "Ritenuta=60\r\n"
        "# riga sconosciuta\r\n"
        "Punto:12\r\n"
        "Puntox=9\r\n"
        "Immagine=/foto/a.jpg\r\n"
        "[Web]\r\n"
        "Link=http://vecchio/1\r\n"
        "Link=http://vecchio/2\r\n"
        "Backup=1\r\n"
        "Link=http://vecchio/3\r\n"
        "Nota senza fine riga";
    // "Puntox=9" begins with Punto, so its "x" is kept as the separator and it becomes "Puntox20".
    // Premio0 has no line and gets one just before "[Web]"; the unknown lines are kept.
    const std::string nuovo = RiscriviImpostazioni(
        vecchio, {{"Ritenuta", "80"}, {"Punto", "20"}, {"Premio0", "0,5"}},
        {"http://lotto/", "http://super/", "http://mio/"});
    EXPECT_EQ(nuovo,
              "Ritenuta=80\r\n"
              "# riga sconosciuta\r\n"
              "Punto:20\r\n"
              "Puntox20\r\n"
              "Immagine=/foto/a.jpg\r\n"
              "Premio0=0,5\r\n"
              "[Web]\r\n"
              "Link=http://lotto/\r\n"
              "Link=http://super/\r\n"
              "Link=http://mio/\r\n"
              "Backup=1\r\n"
              "Nota senza fine riga\r\n");
}

TEST(Impostazioni, RiscritturaOpzioniSenzaWeb) {
    // No "[Web]" line, old links, a key missing, last line without a line end.
    const std::string vecchio = "Link=http://vecchio/\r\nRitenuta=60\r\nTipOfTheDay=1";
    // Five more than are written: the block must stop at the hundredth, l99.
    std::vector<std::string> link;
    for (int i = 0; i < 105; ++i) link.push_back("http://l" + std::to_string(i) + "/");
    // Spoglio has no line and is added after the existing ones, then a "[Web]" block is made at
    // the end.
    const std::string nuovo = RiscriviImpostazioni(vecchio, {{"Ritenuta", "70"}, {"Spoglio", "20"}}, link);
    EXPECT_TRUE(nuovo.starts_with("Ritenuta=70\r\nTipOfTheDay=1\r\nSpoglio=20\r\n[Web]\r\nLink=http://l0/\r\n"));
    EXPECT_TRUE(nuovo.ends_with("Link=http://l99/\r\n"));

    Impostazioni imp;
    EXPECT_EQ(CaricaIni(nuovo, imp).errori, 0);
    EXPECT_EQ(imp.EstrazioniSpoglio, "20");
    EXPECT_EQ(imp.LinkWeb[99], "http://l99/");
}

TEST(Impostazioni, RiscritturaOpzioniAndataERitorno) {
    const std::string base = TestoIniPredefinito(10450);
    Impostazioni imp;
    ASSERT_EQ(CaricaIni(base, imp).errori, 0);
    imp.RitenutaFiscale = "75";
    imp.InizioIntervallo = 9000;
    imp.TabellaPremi[0] = "0,5";
    imp.TabellaPremi[5] = "60";
    imp.PuntoSchedina = 20;
    imp.MargineSinistroSchedina = -2000;
    imp.MargineSuperioreSchedina = 12.5;
    imp.CostoColonnaSuper = 1000;
    imp.EstrazioniSpoglio = "30";
    imp.IntervalloRicercaSuper = 2000;
    imp.PuntoSchedinaSuper = "24";
    imp.MargineSuperioreSuper = "0";
    imp.MargineSinistroSuper = "1000";
    imp.NomeRicevitoria = "Tabacchi, Via Roma 1";
    imp.PuntoSchedinaDieci = "11";
    imp.MargineSuperioreDieci = "-7";
    imp.MargineSinistroDieci = 2000;
    // The rewrite replaces all the links with the three it is given, so the expected object must
    // hold no others.
    imp.LinkWeb = {};
    imp.LinkWeb[0] = "http://lotto/";
    imp.LinkWeb[1] = "http://super/";
    imp.LinkWeb[2] = "http://mio/";

    const std::string nuovo = RiscriviImpostazioni(base, ValoriOpzioni(imp),
                                                   {imp.LinkWeb[0], imp.LinkWeb[1], imp.LinkWeb[2]});
    // Every key already has its line in the default text and is rewritten there. The one extra
    // line comes from three links taking the place of two.
    EXPECT_EQ(DividiRighe(nuovo).size(), DividiRighe(base).size() + 1);
    Impostazioni riletto;
    EXPECT_EQ(CaricaIni(nuovo, riletto).errori, 0);
    // Comparing the whole objects finds a value changed above that ValoriOpzioni leaves out or
    // that the reader takes back differently.
    EXPECT_EQ(riletto, imp);

    // The update server is not edited by the options window: its line is carried as it is.
    std::string conServer = base;
    const auto p = conServer.find("ServerAggiornamento=\r\n");
    ASSERT_NE(p, std::string::npos);
    // "ServerAggiornamento=" is 20 characters long, so the address goes in right after the "=".
    conServer.insert(p + 20, "https://a.example/x");
    const std::string dopo = RiscriviImpostazioni(conServer, ValoriOpzioni(imp), {"http://lotto/"});
    EXPECT_NE(dopo.find("\r\nServerAggiornamento=https://a.example/x\r\n"), std::string::npos);
    EXPECT_EQ(CaricaIni(dopo, riletto).errori, 0);
    EXPECT_EQ(riletto.ServerAggiornamento, "https://a.example/x");
}

TEST(Impostazioni, InizioIntervalloValido) {
    struct Caso {
        int32_t memorizzato, n, atteso;
    };
    // A stored 0 gives the default start, n - 103 and at least 1, so 0 on 10450 gives 10347 and 0
    // on 50 gives 1. A positive value is kept up to n and brought down to n beyond it: 10451 on
    // 10450 gives 10450. With n at 0 the result is still 1.
    for (auto c : std::vector<Caso>{{0, 10450, 10347},
                                    {0, 104, 1},
                                    {0, 105, 2},
                                    {0, 50, 1},
                                    {7450, 10450, 7450},
                                    {1, 10450, 1},
                                    {10450, 10450, 10450},
                                    {10451, 10450, 10450},
                                    {32000, 9000, 9000},
                                    {-3, 100, 1},
                                    {0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.memorizzato) + " su " + std::to_string(c.n));
        EXPECT_EQ(InizioIntervalloValido(c.memorizzato, c.n), c.atteso);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
