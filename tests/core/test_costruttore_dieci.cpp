// The 10eLotto member of the system builder, as its state behaves: the forecast grid,
// what a change of the forecast clears, the checks before the condition windows, the
// stake boxes, the costs, the ".ten" files (round trip, the whole-file check, what is
// saved), and the ticket geometry with its print transform.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "common/File.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/FileSistemaOrtogonale.h"
#include "systems/ImportoColonna.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/StatoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "tenlotto/CatalogoSistemiDieci.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

const MembroOrtogonale& D() { return MembroOrtogonaleDieci(); }

void Scegli(StatoOrtogonale& s, std::initializer_list<int> numeri) {
    for (int n : numeri) ASSERT_EQ(s.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1), "");
}

void ScegliDa(StatoOrtogonale& s, int da, int a) {
    for (int n = da; n <= a; ++n) ASSERT_EQ(s.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1), "");
}

// "Elabora" to the end on the calling thread.
EsitoSviluppo Elabora(StatoOrtogonale& s, double centesimi = 100) {
    PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
    EXPECT_EQ(p.rifiuto, "");
    if (!p.richiesta) return {};
    s.AvviaSviluppo();
    Avanzamento av;
    EsitoSviluppo e = qn::Sviluppa(*p.richiesta, av);
    const StatoSviluppo stato = e.stato;
    s.ConcludiSviluppo(std::move(e), *p.richiesta, centesimi);
    return EsitoSviluppo{stato, {}, ColonneOrtogonali(10), {}};
}

std::vector<uint8_t> Elenco(std::initializer_list<int> l) {
    std::vector<uint8_t> v;
    for (int x : l) v.push_back(static_cast<uint8_t>(x));
    return v;
}

}  // namespace

// ---- forecast ----------------------------------------------------------------------------

TEST(CostruttoreDieci, ClicSullaGriglia) {
    struct Caso {
        const char* cosa;
        std::vector<std::pair<int, int>> prima;  // clicks before
        std::pair<int, int> clic;
        std::vector<uint8_t> atteso;
        std::string rifiuto;
    };
    std::vector<uint8_t> diagonale;
    for (int n = 1; n <= 89; n += 11) diagonale.push_back(static_cast<uint8_t>(n));
    // 25 numbers (rows 1 and 2 and 21..25), then row 4 "»": 31..35 taken, 36 refused and
    // 37..40 not reached.
    std::vector<std::pair<int, int>> venticinque = {{1, 0}, {2, 0}};
    for (int c = 1; c <= 5; ++c) venticinque.push_back({3, c});
    std::vector<uint8_t> trenta;
    for (int n = 1; n <= 25; ++n) trenta.push_back(static_cast<uint8_t>(n));
    for (int n = 31; n <= 35; ++n) trenta.push_back(static_cast<uint8_t>(n));
    const Caso casi[] = {
        {"angolo: la diagonale", {}, {0, 0}, diagonale, ""},
        {"angolo due volte: niente", {{0, 0}}, {0, 0}, {}, ""},
        {"testa di colonna", {}, {0, 3}, Elenco({3, 13, 23, 33, 43, 53, 63, 73, 83}), ""},
        {"riga »", {}, {4, 0}, Elenco({31, 32, 33, 34, 35, 36, 37, 38, 39, 40}), ""},
        {"una cella", {}, {9, 10}, Elenco({90}), ""},
        {"una cella tolta", {{9, 10}, {1, 1}}, {9, 10}, Elenco({1}), ""},
        {"il 31° rifiutato a metà riga", venticinque, {4, 0}, trenta, "Inserire massimo 30 elementi"},
    };
    for (const Caso& c : casi) {
        StatoOrtogonale s(D());
        for (auto [r, k] : c.prima) s.Clic(r, k);
        EXPECT_EQ(s.Clic(c.clic.first, c.clic.second), c.rifiuto) << c.cosa;
        EXPECT_EQ(s.Pronostico().Elenco(), c.atteso) << c.cosa;
    }
}

TEST(CostruttoreDieci, SommeEConteggio) {
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 11);
    EXPECT_EQ(s.Pronostico().SommaMinima(), 55);
    EXPECT_EQ(s.Pronostico().SommaMassima(), 65);
    EXPECT_EQ(s.Pronostico().Integrali(), "11");
    EXPECT_EQ(s.Voci().front(), "11 numeri sistema Integrale");
    StatoOrtogonale t(D());
    ScegliDa(t, 81, 90);
    EXPECT_EQ(t.Pronostico().SommaMinima(), 855);
    EXPECT_EQ(t.Pronostico().SommaMassima(), 855);
    // The size list follows the count: 20 numbers, an immediate entry chosen, survives a
    // check that leaves the count as it was; 13 numbers bring the integral of 13 back.
    StatoOrtogonale u(D());
    ScegliDa(u, 1, 20);
    EXPECT_EQ(u.QuantiScelti(), 20);
    u.SelezionaVoce(2);
    const std::string scelta = u.Voci()[2];
    EXPECT_TRUE(u.VerificaElementi().valida);
    ASSERT_TRUE(u.PreparaSviluppo(nullptr).richiesta);
    EXPECT_EQ(u.PreparaSviluppo(nullptr).richiesta->voce, scelta);
    for (int n = 14; n <= 20; ++n) u.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1);
    EXPECT_EQ(u.QuantiScelti(), 13);
    EXPECT_EQ(u.Voci()[u.IndiceVoce()], "13 numeri sistema Integrale");
    EXPECT_EQ(u.TitoloVoci(), "Sistemi disponibili con 13 numeri");
    // The frame names the count chosen also where no system is offered.
    for (int n : {26, 28, 29}) {
        StatoOrtogonale v(D());
        ScegliDa(v, 1, n);
        EXPECT_EQ(v.Voci(), std::vector<std::string>{"Nessun sistema disponibile"}) << n;
        EXPECT_EQ(v.TitoloVoci(), "Sistemi disponibili con " + std::to_string(n) + " numeri");
    }
}

TEST(CostruttoreDieci, ControlliPrimaDiOgniCondizioneEDiElabora) {
    StatoOrtogonale s(D());
    EXPECT_EQ(s.ApriFisse().rifiuto, "Inserire Pronostico");
    EXPECT_EQ(s.ApriPariDispari().rifiuto, "Inserire Pronostico");
    EXPECT_EQ(s.ApriConsecutivi().rifiuto, "Inserire Pronostico");
    EXPECT_EQ(s.ApriSomma().rifiuto, "Inserire Pronostico");
    EXPECT_EQ(s.ApriGruppi().rifiuto, "Inserire Pronostico");
    ScegliDa(s, 1, 10);
    const std::string poco = "Inserire almeno 11 elementi nel pronostico";
    EXPECT_EQ(s.ApriFisse().rifiuto, poco);
    EXPECT_EQ(s.ApriPariDispari().rifiuto, poco);
    EXPECT_EQ(s.ApriConsecutivi().rifiuto, poco);
    EXPECT_EQ(s.ApriSomma().rifiuto, poco);
    EXPECT_EQ(s.ApriGruppi().rifiuto, poco);
    EXPECT_EQ(s.PreparaSviluppo(nullptr).rifiuto, poco);
    Scegli(s, {11});
    EXPECT_EQ(s.ApriPariDispari().rifiuto, "");
    EXPECT_EQ(s.ApriPariDispari().offerti.front(), "0 - 10");
    EXPECT_EQ(s.ApriPariDispari().offerti.back(), "10 - 0");
    EXPECT_EQ(s.ApriConsecutivi().offerti.back(), "9");
    // The count chosen by hand that does not match the forecast.
    s.SelezionaQuanti(1);
    EXPECT_EQ(s.PreparaSviluppo(nullptr).rifiuto, "La quantità d'elementi inseriti non è conforme");
}

TEST(CostruttoreDieci, UnCambioDelPronosticoAzzeraLeCinqueCondizioni) {
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 12);
    s.SalvaPresenze({"3"}, true);
    s.SalvaPariDispari({"5 - 5"}, true);
    s.SalvaConsecutivi({"0", "1"}, true);
    s.SalvaSomma(true, 70, 80);
    s.SalvaGruppi({{"-1-2-3", 1, 2}}, true);
    ASSERT_TRUE(s.Condizioni().QualcunaAttiva());
    ASSERT_TRUE(s.Condizioni().pariDispariAttiva && s.Condizioni().consecutiviAttiva);
    Scegli(s, {40});
    const CondizioniOrtogonali& c = s.Condizioni();
    EXPECT_FALSE(c.QualcunaAttiva());
    EXPECT_TRUE(c.numeriFissi.empty());
    EXPECT_TRUE(c.gruppi.empty());
    EXPECT_EQ(std::count(c.pariDispariAmmessi.begin(), c.pariDispariAmmessi.end(), true), 0);
    EXPECT_EQ(std::count(c.consecutiviAmmessi.begin(), c.consecutiviAmmessi.end(), true), 0);
    // The SuperEnalotto builder keeps even/odd and consecutive over the same change.
    StatoOrtogonale super(MembroOrtogonaleSuper());
    ScegliDa(super, 1, 12);
    super.SalvaPariDispari({"3 - 3"}, true);
    Scegli(super, {40});
    EXPECT_TRUE(super.Condizioni().pariDispariAttiva);
}

// "Annulla Condizioni" after a development: the five choices are emptied, so that each
// window reopens empty, while the summary of the development keeps what it applied. The
// SuperEnalotto builder keeps its choices for the next opening.
TEST(CostruttoreDieci, AnnullaCondizioniSvuotaLeScelte) {
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 13);
    s.SalvaPresenze({"3"}, true);
    s.SalvaPariDispari({"4 - 6", "5 - 5"}, true);
    s.SalvaConsecutivi({"7", "8"}, false);  // kept, not applied
    s.SalvaSomma(true, 60, 80);
    s.SalvaGruppi({{"-1-2-3", 1, 2}}, true);
    ASSERT_EQ(Elabora(s).stato, StatoSviluppo::Completato);
    s.AnnullaCondizioni();
    EXPECT_FALSE(s.Condizioni().QualcunaAttiva());
    EXPECT_TRUE(s.ApriFisse().scelti.empty());
    EXPECT_TRUE(s.ApriPariDispari().scelti.empty());
    EXPECT_TRUE(s.ApriConsecutivi().scelti.empty());
    EXPECT_TRUE(s.ApriGruppi().gruppi.empty());
    const AperturaSomma somma = s.ApriSomma();
    EXPECT_FALSE(somma.attiva);
    EXPECT_EQ(somma.minimo, 55);
    EXPECT_EQ(somma.massimo, 85);
    // The summary of the development stays.
    EXPECT_TRUE(s.Riepilogo().pariDispari == (std::vector<std::string>{"4 - 6", "5 - 5"}));
    EXPECT_EQ(s.DettaglioGruppo(0), "Gr_1  Punti: 1 - 2 -----> -1-2-3");

    StatoOrtogonale super(MembroOrtogonaleSuper());
    ScegliDa(super, 1, 12);
    super.SalvaPariDispari({"3 - 3"}, true);
    super.AnnullaCondizioni();
    EXPECT_FALSE(super.Condizioni().pariDispariAttiva);
    EXPECT_EQ(super.ApriPariDispari().scelti, (std::vector<std::string>{"3 - 3"}));
}

// ---- stake and costs ---------------------------------------------------------------------

TEST(CostruttoreDieci, CaselleDellImporto) {
    auto con = [](std::initializer_list<int> spuntate) {
        ImportoColonna i;
        i.caselle.fill(false);
        for (int k : spuntate) i.caselle[static_cast<std::size_t>(k)] = true;
        return i;
    };
    struct Caso {
        const char* cosa;
        ImportoColonna prima;
        int clic;
        int centesimi;
        std::string testo;
        std::string_view messaggio;
    };
    const Caso casi[] = {
        {"finestra nuova: 1", ImportoColonna{}, -1, 100, "1", ""},
        {"5 + 4, poi 2: oltre 10", con({5, 4}), 2, 900, "9", MessaggioImportoOltreDieci},
        {"5 + 3, poi 2: 10 esatti", con({5, 3}), 2, 1000, "10", ""},
        {"togliere l'ultima", ImportoColonna{}, 1, 100, "1", MessaggioImpostareImporto},
        {"0,50 da sola", con({0, 1}), 1, 50, "0,5", ""},
        {"0,50 + 4 + 5", con({0, 4}), 5, 950, "9,5", ""},
    };
    for (const Caso& c : casi) {
        const EsitoImporto e = CliccaImporto(c.prima, c.clic);
        EXPECT_EQ(e.importo.Centesimi(), c.centesimi) << c.cosa;
        EXPECT_EQ(e.importo.Testo(), c.testo) << c.cosa;
        EXPECT_EQ(e.messaggio, c.messaggio) << c.cosa;
    }
}

TEST(CostruttoreDieci, Costi) {
    struct Caso {
        uint64_t sviluppate, integrali;
        double centesimi;
        CostiSistema atteso;
    };
    const Caso casi[] = {
        // 20 numbers, the 46-column system, 1 euro.
        {46, CombinazioniIntegrali(20, 10), 100,
         {"46", "184.756", "46,00   €", "184.756,00   €", "184.710,00   €", "99,98 %"}},
        // The integral: no saving.
        {11, 11, 100, {"11", "11", "11,00   €", "11,00   €", "0,00   €", "0,00 %"}},
        // No column at all.
        {0, 11, 100, {"0", "11", "0,00   €", "11,00   €", "11,00   €", "100,00 %"}},
        // The largest integral at 0,50 a column.
        {1961256, 1961256, 50,
         {"1.961.256", "1.961.256", "980.628,00   €", "980.628,00   €", "0,00   €", "0,00 %"}},
    };
    for (const Caso& c : casi) {
        const CostiSistema k = CalcolaCosti(c.sviluppate, c.integrali, c.centesimi);
        EXPECT_EQ(k.combinazioniGiocate, c.atteso.combinazioniGiocate);
        EXPECT_EQ(k.combinazioniIntegrali, c.atteso.combinazioniIntegrali);
        EXPECT_EQ(k.costoElaborato, c.atteso.costoElaborato);
        EXPECT_EQ(k.costoIntegrale, c.atteso.costoIntegrale);
        EXPECT_EQ(k.risparmio, c.atteso.risparmio);
        EXPECT_EQ(k.percentuale, c.atteso.percentuale);
    }
    // After a run: one ticket a column, and the integral count in its Italian form.
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 12);
    ASSERT_EQ(Elabora(s).stato, StatoSviluppo::Completato);
    EXPECT_EQ(s.Colonne()->Quante(), 66u);
    EXPECT_EQ(s.Schedine(), "66");
    EXPECT_EQ(s.Costi().costoElaborato, "66,00   €");
    EXPECT_EQ(s.Colonne()->RigaReruderu(0), "1\t>   1-2-3-4-5-6-7-8-9-10");
    StatoOrtogonale g(D());
    ScegliDa(g, 1, 24);
    EXPECT_EQ(g.Pronostico().Integrali(), "1.961.256");
}

// ---- ".ten" files ------------------------------------------------------------------------

namespace {

struct Cartella {
    std::filesystem::path p;
    Cartella() {
        p = std::filesystem::temp_directory_path() / ("qn_dieci_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
    }
    ~Cartella() { std::filesystem::remove_all(p); }
};

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(FileDieci, SalvaCaricaSalvaDaGliStessiByte) {
    Cartella c;
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 14);
    s.SalvaPresenze({"3", "7"}, true);
    s.SalvaPariDispari({"4 - 6", "5 - 5", "10 - 0"}, true);
    s.SalvaConsecutivi({"0", "1", "9"}, true);
    s.SalvaSomma(true, 60, 90);
    // 3..12 passes them all; names may repeat.
    s.SalvaGruppi({{"-1-2-3", 1, 2}, {"-4-5", 0, 2}, {"-4-5", 1, 2}}, true);
    ASSERT_EQ(Elabora(s).stato, StatoSviluppo::Completato);
    const auto primo = s.DaSalvare();
    ASSERT_TRUE(primo);
    const auto a = c.p / "a.ten";
    ScriviSistema(a.string(), *primo);
    const std::string byte = Leggi(a);
    EXPECT_EQ(byte,
              "Sistema=14 numeri sistema Integrale\r\n"
              "Lista=1 2 3 4 5 6 7 8 9 10 11 12 13 14 \r\n"
              "Presenze=3-7-\r\n"
              "PariDispari=4 -5 -10-\r\n"
              "Consecutivi=0-1-9-\r\n"
              "Somma=60 - 90\r\n"
              "Gruppi\r\n"
              "-1-2-3Punti1-2\r\n"
              "-4-5Punti0-2\r\n"
              "-4-5Punti1-2\r\n");
    const LetturaSistema l = CaricaSistemaDaFile(a.string(), D());
    ASSERT_TRUE(l.valido) << l.errore;
    // Condition lines come after "Lista=" here, so they survive the load.
    StatoOrtogonale t(D());
    t.CaricaSistema(l.righe);
    ASSERT_EQ(Elabora(t).stato, StatoSviluppo::Completato);
    EXPECT_EQ(t.Colonne()->Quante(), s.Colonne()->Quante());
    const auto b = c.p / "b.ten";
    ScriviSistema(b.string(), *t.DaSalvare());
    EXPECT_EQ(Leggi(b), byte);
}

TEST(FileDieci, SiSalvaIlSistemaSviluppato) {
    // After the run the user changes the forecast (which clears the conditions): the
    // saved system is still the one developed, groups included.
    StatoOrtogonale s(D());
    ScegliDa(s, 1, 12);
    s.SalvaGruppi({{"-1-2", 0, 1}}, true);
    ASSERT_EQ(Elabora(s).stato, StatoSviluppo::Completato);
    Scegli(s, {50});
    const auto d = s.DaSalvare();
    ASSERT_TRUE(d);
    EXPECT_EQ(TestoSistema(*d),
              "Sistema=12 numeri sistema Integrale\r\nLista=1 2 3 4 5 6 7 8 9 10 11 12 \r\nGruppi\r\n-1-2Punti0-1\r\n");
}

TEST(FileDieci, IlFileDiEsempioSiCarica) {
    const std::string esempio =
        "Sistema=13 numeri in 4 decine a garanzia 5 con 6 estratti\r\n"
        "Lista=3 7 12 18 25 33 41 47 52 60 66 71 88 \r\n"
        "Presenze=7-41-\r\n"
        "PariDispari=4 -5 -6 -\r\n"
        "Consecutivi=0-1-\r\n"
        "Gruppi\r\n"
        "-3-7-12Punti1-2\r\n";
    const LetturaSistema l = LeggiSistema(esempio, D());
    ASSERT_TRUE(l.valido) << l.errore;
    StatoOrtogonale s(D());
    s.CaricaSistema(l.righe);
    EXPECT_EQ(s.Voci()[s.IndiceVoce()], "13 numeri in 4 decine a garanzia 5 con 6 estratti");
    EXPECT_EQ(s.Pronostico().Testo(), "3 7 12 18 25 33 41 47 52 60 66 71 88 ");
    const CondizioniOrtogonali& c = s.Condizioni();
    EXPECT_TRUE(c.presenzeAttiva && c.pariDispariAttiva && c.consecutiviAttiva && c.gruppiAttiva);
    EXPECT_EQ(c.numeriFissi, (std::vector<int>{7, 41}));
    EXPECT_TRUE(c.pariDispariAmmessi[4] && c.pariDispariAmmessi[5] && c.pariDispariAmmessi[6]);
    EXPECT_FALSE(c.pariDispariAmmessi[3]);
    ASSERT_EQ(c.gruppi.size(), 1u);
    EXPECT_EQ(c.gruppi[0], (GruppoCondizione{"-3-7-12", 1, 2}));
}

TEST(FileDieci, FileMalformatiRifiutati) {
    const std::string lista = "Lista=1 2 3 4 5 6 7 8 9 10 11 12 \r\n";
    const std::string sistema = "Sistema=12 numeri sistema Integrale\r\n";
    struct Caso {
        const char* cosa;
        std::string testo;
    };
    const Caso casi[] = {
        {"senza Lista", sistema},
        {"senza Sistema", lista},
        {"misura fuori elenco", "Sistema=10 numeri sistema Integrale\r\n" + lista},
        {"voce sconosciuta", "Sistema=12 numeri in 3 decine\r\n" + lista},
        {"numero fuori 1..90", sistema + "Lista=1 2 3 4 5 6 7 8 9 10 11 91 \r\n"},
        {"numero non numerico", sistema + "Lista=1 2 3 4 5 6 7 8 9 10 11 x2 \r\n"},
        {"fisso fuori 1..90", sistema + lista + "Presenze=3-91-\r\n"},
        {"pari oltre 10", sistema + lista + "PariDispari=11-\r\n"},
        {"consecutivi oltre 9", sistema + lista + "Consecutivi=10-\r\n"},
        {"somma senza trattino", sistema + lista + "Somma=60\r\n"},
        {"gruppo fuori 1..90", sistema + lista + "Gruppi\r\n-1-91Punti0-1\r\n"},
        {"minimo oltre massimo", sistema + lista + "Gruppi\r\n-1-2Punti2-1\r\n"},
        {"gruppo senza Punti", sistema + lista + "Gruppi\r\n-1-2\r\n"},
        {"riga estranea tra i gruppi", sistema + lista + "Gruppi\r\nSomma=60 - 70\r\n"},
    };
    for (const Caso& c : casi) {
        const LetturaSistema l = LeggiSistema(c.testo, D());
        EXPECT_FALSE(l.valido) << c.cosa;
        EXPECT_FALSE(l.errore.empty()) << c.cosa;
    }
    // An empty file, or one of blank lines, loads nothing (the development then asks for a forecast).
    for (const char* vuoto : {"", "\r\n\r\n"}) {
        const LetturaSistema l = LeggiSistema(vuoto, D());
        EXPECT_TRUE(l.valido) << l.errore;
        EXPECT_TRUE(l.righe.empty());
    }
    std::string cento = sistema + lista + "Gruppi\r\n";
    for (int g = 0; g < 100; ++g) cento += "-1-2Punti0-2\r\n";
    EXPECT_TRUE(LeggiSistema(cento, D()).valido);
    EXPECT_FALSE(LeggiSistema(cento + "-1-2Punti0-2\r\n", D()).valido) << "101 gruppi";
    // Condition lines before "Lista=" load, and the forecast line clears them, as written.
    const LetturaSistema prima = LeggiSistema(sistema + "PariDispari=5 -\r\n" + lista, D());
    ASSERT_TRUE(prima.valido);
    StatoOrtogonale s(D());
    s.CaricaSistema(prima.righe);
    EXPECT_FALSE(s.Condizioni().pariDispariAttiva);
}

// A file that reads well loads as written, whatever its forecast and conditions make of
// each other; the development then answers for them: a repeated number is refused by its
// check, a forecast of another size than the entry develops the first system of its own
// size, a fixed number outside the forecast leaves no column, and a group counts only the
// forecast numbers it names, its score limits as written.
TEST(FileDieci, FileCheSiLegganoSiCaricanoComeScritti) {
    const std::string sistema = "Sistema=12 numeri sistema Integrale\r\n";
    const std::string lista = "Lista=1 2 3 4 5 6 7 8 9 10 11 12 \r\n";
    struct Caso {
        const char* cosa;
        std::string testo;
        int quanti;           // the size the catalogue follows
        std::string rifiuto;  // of "Elabora"
        int colonne;          // developed, -1 for any number above 0
    };
    const Caso casi[] = {
        {"numero ripetuto", sistema + "Lista=1 2 3 4 5 6 7 8 9 10 11 11 \r\n", 12, std::string(MessaggioDatiNonConformi), 0},
        {"numeri meno della voce", sistema + "Lista=1 2 3 4 5 6 7 8 9 10 11 \r\n", 11, "", -1},
        {"numeri più della voce", sistema + "Lista=1 2 3 4 5 6 7 8 9 10 11 12 13 \r\n", 13, "", -1},
        {"voce di altra misura", "Sistema=13 numeri sistema Integrale\r\n" + lista, 12, "", -1},
        {"fisso fuori pronostico", sistema + lista + "Presenze=3-40-\r\n", 12, "", 0},
        // The columns holding 1: C(11, 9).
        {"gruppo fuori pronostico", sistema + lista + "Gruppi\r\n-1-50Punti1-1\r\n", 12, "", 55},
        // The columns holding 1 and 2: C(10, 8).
        {"punteggio oltre 10", sistema + lista + "Gruppi\r\n-1-2Punti2-11\r\n", 12, "", 45},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const LetturaSistema l = LeggiSistema(c.testo, D());
        EXPECT_TRUE(l.valido) << l.errore;
        if (!l.valido) continue;
        StatoOrtogonale s(D());
        s.CaricaSistema(l.righe);
        EXPECT_EQ(s.QuantiScelti(), c.quanti);
        PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
        EXPECT_EQ(p.rifiuto, c.rifiuto);
        if (!p.richiesta) continue;
        if (c.quanti != 12) {
            EXPECT_EQ(p.richiesta->voce, s.Voci().front());
        }
        s.AvviaSviluppo();
        Avanzamento av;
        EsitoSviluppo e = qn::Sviluppa(*p.richiesta, av);
        ASSERT_EQ(e.stato, StatoSviluppo::Completato);
        s.ConcludiSviluppo(std::move(e), *p.richiesta, 100);
        ASSERT_TRUE(s.Colonne());
        if (c.colonne < 0) {
            EXPECT_GT(s.Colonne()->Quante(), 0u);
        } else {
            EXPECT_EQ(s.Colonne()->Quante(), static_cast<std::size_t>(c.colonne));
        }
    }
}

// Sum limits beyond the sums the forecast's columns can make load as written and hold in the
// development; "Somma" opens its bars at the nearest sums the forecast can make.
TEST(FileDieci, SommaOltreLeSommePossibili) {
    // The columns of this forecast add up to 298 .. 501.
    const std::string testa =
        "Sistema=13 numeri in 4 decine a garanzia 5 con 6 estratti\r\n"
        "Lista=3 7 12 18 25 33 41 47 52 60 66 71 88 \r\n";
    struct Caso {
        const char* somma;
        int minimo, massimo;          // as read
        int barraMinima, barraMassima;  // where "Somma" puts its bars
    };
    const Caso casi[] = {
        {"300 - 600", 300, 600, 300, 501}, {"200 - 480", 200, 480, 298, 480}, {"320 - 600", 320, 600, 320, 501},
        {"320 - 480", 320, 480, 320, 480}, {"100 - 200", 100, 200, 298, 298}, {"600 - 700", 600, 700, 501, 501},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.somma);
        const LetturaSistema l = LeggiSistema(testa + "Somma=" + c.somma + "\r\n", D());
        ASSERT_TRUE(l.valido) << l.errore;
        StatoOrtogonale s(D());
        s.CaricaSistema(l.righe);
        const CondizioniOrtogonali& k = s.Condizioni();
        EXPECT_TRUE(k.sommaAttiva);
        EXPECT_EQ(k.sommaMinimaScelta, c.minimo);
        EXPECT_EQ(k.sommaMassimaScelta, c.massimo);
        const AperturaSomma a = s.ApriSomma();
        ASSERT_TRUE(a.rifiuto.empty()) << a.rifiuto;
        EXPECT_EQ(a.limiteMinimo, 298);
        EXPECT_EQ(a.limiteMassimo, 501);
        EXPECT_TRUE(a.attiva);
        EXPECT_EQ(a.minimo, c.barraMinima);
        EXPECT_EQ(a.massimo, c.barraMassima);
    }
}

// ---- tickets -----------------------------------------------------------------------------

TEST(SchedinaDieci, PostiDeiNumeriEStampa) {
    struct Caso {
        int n;
        double x, y;
    };
    const Caso casi[] = {{1, 0.68, 2.024}, {15, 9.29, 2.024}, {16, 0.68, 2.468}, {46, 0.68, 3.356}, {90, 9.29, 4.244}};
    for (const Caso& c : casi) {
        const auto p = PosizioneNumeroDieci(c.n, 0);
        ASSERT_TRUE(p) << c.n;
        EXPECT_NEAR(p->x, c.x, 1e-9) << c.n;
        EXPECT_NEAR(p->y, c.y, 1e-9) << c.n;
    }
    EXPECT_FALSE(PosizioneNumeroDieci(0, 0));
    EXPECT_FALSE(PosizioneNumeroDieci(91, 0));
    const GeometriaSchedinaOrtogonale& g = SchedinaDieci();
    // Where a mark prints, as the ticket's printout places it: the scale of the ticket's picture
    // and the margins of the settings.
    const auto stampa = [&g](SegnoSchedina s, const ValoriStampaSchedina& v) {
        return PosizioneStampa(s, v.margineSinistro, v.margineSuperiore, g.twipsX, g.twipsY);
    };
    const PuntoStampa uno = stampa(*PosizioneNumeroDieci(1, 0), {});
    EXPECT_NEAR(uno.x, 384.2, 1e-9);
    EXPECT_NEAR(uno.y, 1151.656, 1e-9);
    // Margins in hundredths of a unit, read from the 10eLotto settings.
    Impostazioni imp;
    imp.MargineSinistroDieci = 50;
    imp.MargineSuperioreDieci = "-100";
    imp.PuntoSchedinaDieci = "2,5";
    const ValoriStampaSchedina v = ValoriSchedinaOrtogonale(g, imp);
    const PuntoStampa spostato = stampa(*PosizioneNumeroDieci(1, 0), v);
    EXPECT_NEAR(spostato.x, 384.2 + 282.5, 1e-9);
    EXPECT_NEAR(spostato.y, 1151.656 - 569, 1e-9);
    EXPECT_EQ(PuntoSchedinaCarta(v.punto), 8);  // 7.5 to the even 8
    // One ticket a column: ticket k holds column k's ten numbers.
    ColonneOrtogonali c(10);
    const uint8_t a[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, b[10] = {81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
    c.Accoda(a);
    c.Accoda(b);
    const auto segni = SegniDellaSchedina(g, c, 2);
    ASSERT_EQ(segni.size(), 10u);
    EXPECT_NEAR(segni.back().x, 9.29, 1e-9);
    EXPECT_NEAR(segni.back().y, 4.244, 1e-9);
    PaginaSchedine pagina(g);
    pagina.ElencaSchedine(2);
    EXPECT_EQ(pagina.Schedine(), 2);
}

}  // namespace QN_FILE_PROVA
