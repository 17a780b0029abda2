// The checks of the shipped system data: what they refuse, and a quick run of the
// generator on the small entries, proved by the same checks.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "systems/FileRiduttore.h"
#include "superenalotto/GeneraSistemiSuper.h"
#include "superenalotto/VerificaRiduttore.h"
#include "systems/FileImmediati.h"
#include "systems/VerificaSistemi.h"
#include "systems/VoceSistema.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::vector<ColonnaPosizioni> Posizioni(const std::vector<MascheraColonna>& c) {
    std::vector<ColonnaPosizioni> p;
    for (MascheraColonna m : c) p.push_back(PosizioniDaMaschera(m));
    return p;
}

BloccoRiduttore BloccoDa(int n, int k, const std::vector<MascheraColonna>& c) {
    BloccoRiduttore b{n, k, {}};
    for (const auto& p : Posizioni(c)) {
        RecordRiduttore r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(p[i]);
        b.colonne.push_back(r);
    }
    return b;
}

// Small data found once by the generator's functions: the immediate entries and reduced
// blocks of at most `fino` numbers.
struct DatiPiccoli {
    std::vector<std::string> vociImmediate;
    std::vector<BloccoImmediato> immediati;
    std::vector<BloccoRidottoSuper> attesi;
    std::vector<BloccoRiduttore> ridotti;
};

DatiPiccoli Genera(int fino) {
    DatiPiccoli d;
    Avanzamento av;
    const auto o = OpzioniRapide(1);
    for (const auto& voce : VociImmediateSuper()) {
        if (LeggiVoceSistema(voce)->numeri > fino) continue;
        d.vociImmediate.push_back(voce);
        d.immediati.push_back({voce, Posizioni(GeneraImmediato(voce, o, av))});
    }
    const MetaLivello3 meta = CercaMetaLivello3(fino, o, 0, av, {});
    for (const auto& b : BlocchiRidottiSuper()) {
        if (b.numeri > fino) continue;
        d.attesi.push_back(b);
        d.ridotti.push_back(BloccoDa(b.numeri, b.livello, GeneraRidotto(b.numeri, b.livello, CercaDiretto(b.numeri, b.livello), &meta, o, av)));
    }
    return d;
}

// Just enough for the refusals: the entries of 10 and 11 numbers.
const DatiPiccoli& Piccoli() {
    static const DatiPiccoli d = Genera(11);
    return d;
}

}  // namespace

TEST(VerificaSistemi, IlGeneratoreSulleVociPiccoleDaDatiValidi) {
    const DatiPiccoli d = Genera(14);
    ASSERT_EQ(d.vociImmediate.size(), 9U);
    for (const auto& b : d.immediati) EXPECT_FALSE(b.colonne.empty()) << b.nome << ": non trovato";
    const auto ei = VerificaImmediati(TestoImmediati(d.immediati), d.vociImmediate);
    EXPECT_TRUE(ei.ok()) << ei.Riassunto();
    EXPECT_EQ(ei.blocchi.size(), 9U);

    const std::string riduttore = CostruisciRiduttore(d.ridotti);
    const auto er = VerificaRiduttore(riduttore, d.attesi);
    EXPECT_TRUE(er.ok()) << er.Riassunto();
    ASSERT_EQ(er.blocchi.size(), 15U);
    for (const auto& b : er.blocchi) EXPECT_LE(b.colonne, 3 * LimiteInferioreSfere(b.problema)) << b.nome;
    // The same data through the block texts the project keeps and the build's writer.
    std::vector<BloccoImmediato> testiRidotti;
    for (const auto& b : d.ridotti) {
        BloccoImmediato t{TestoVoceRidotta(b.numeri, b.livello), {}};
        for (const auto& r : b.colonne) t.colonne.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
        testiRidotti.push_back(t);
    }
    qntest::CartellaTemporanea dati, programma;
    SostituisciFile(dati / "superenalotto-immediati.txt", TestoImmediati(d.immediati));
    SostituisciFile(dati / FileRidottiSuper, TestoImmediati(testiRidotti));
    std::filesystem::create_directories(programma / "Impostazioni");
    EXPECT_EQ(ScriviDatiSistemi(dati.str(), programma.str()),
              (std::vector<std::string>{"Impostazioni/Immediati", "Impostazioni/Riduttore"}));
    EXPECT_EQ(LeggiTutto(programma / "Impostazioni/Immediati"), TestoImmediati(d.immediati));
    EXPECT_EQ(LeggiTutto(programma / "Impostazioni/Riduttore"), riduttore);
    // A file changed by hand stays as it is while the data it comes from is the same.
    SostituisciFile(programma / "Impostazioni/Riduttore", "mio");
    EXPECT_TRUE(ScriviDatiSistemi(dati.str(), programma.str()).empty());
    EXPECT_EQ(LeggiTutto(programma / "Impostazioni/Riduttore"), "mio");
}

// Every job runs once; a job that throws reaches the caller (instead of ending the
// program), and with one thread the jobs after it are not started.
TEST(VerificaSistemi, IlLavoroInParalleloRendeIlPrimoErrore) {
    for (unsigned fili : {1U, 3U, 0U}) {
        std::vector<std::atomic<int>> volte(40);
        std::vector<std::function<void()>> lavori;
        for (auto& v : volte) lavori.push_back([&v] { ++v; });
        EseguiInParallelo(lavori, fili);
        for (const auto& v : volte) EXPECT_EQ(v.load(), 1) << "fili=" << fili;

        lavori[7] = [] { throw std::runtime_error("lavoro 7 fallito"); };
        lavori[20] = [] { throw std::logic_error("lavoro 20 fallito"); };
        for (auto& v : volte) v = 0;
        try {
            EseguiInParallelo(lavori, fili);
            ADD_FAILURE() << "nessun errore reso, fili=" << fili;
        } catch (const std::exception& e) {
            const std::string testo = e.what();
            EXPECT_TRUE(testo == "lavoro 7 fallito" || testo == "lavoro 20 fallito") << testo;
        }
        for (const auto& v : volte) EXPECT_LE(v.load(), 1) << "fili=" << fili;
        if (fili == 1) {
            for (int i = 0; i < 7; ++i) EXPECT_EQ(volte[i].load(), 1) << i;
            for (int i = 8; i < 40; ++i) EXPECT_EQ(volte[i].load(), 0) << i;
        }
    }
}

TEST(VerificaSistemi, ImmediatiRifiutati) {
    const auto& d = Piccoli();
    const std::string buono = TestoImmediati(d.immediati);
    ASSERT_TRUE(VerificaImmediati(buono, d.vociImmediate).ok());
    auto conModifica = [&](const std::function<void(std::vector<BloccoImmediato>&)>& cambia) {
        auto b = d.immediati;
        cambia(b);
        return VerificaImmediati(TestoImmediati(b), d.vociImmediate);
    };
    // The 10-number entry guaranteeing four with four drawn: without any one of its 20
    // columns the count is short; under a text promising 19 columns, the guarantee fails.
    ASSERT_EQ(d.immediati[0].nome, "10 numeri in 20 sestine a garanzia quattro con 4 estratti");
    for (size_t i = 0; i < d.immediati[0].colonne.size(); ++i) {
        EXPECT_FALSE(conModifica([&](auto& b) { b[0].colonne.erase(b[0].colonne.begin() + static_cast<std::ptrdiff_t>(i)); }).ok());
        auto b = d.immediati;
        b[0].nome = "10 numeri in 19 sestine a garanzia quattro con 4 estratti";
        b[0].colonne.erase(b[0].colonne.begin() + static_cast<std::ptrdiff_t>(i));
        const auto e = VerificaImmediati(TestoImmediati(b), {b[0].nome});
        EXPECT_FALSE(e.ok());
        EXPECT_NE(e.Riassunto().find("garanzia mancata"), std::string::npos) << e.Riassunto();
    }
    struct Caso {
        const char* cosa;
        std::function<void(std::vector<BloccoImmediato>&)> cambia;
    };
    const std::vector<Caso> casi = {
        {"una posizione oltre n", [](auto& b) { b[1].colonne[0].back() = 11; }},
        {"una posizione ripetuta", [](auto& b) { b[1].colonne[0][1] = b[1].colonne[0][0]; }},
        {"posizioni non crescenti", [](auto& b) { std::swap(b[1].colonne[0][0], b[1].colonne[0][5]); }},
        {"sette posizioni", [](auto& b) { b[1].colonne[0].push_back(10); }},
        {"una colonna in più", [](auto& b) { b[2].colonne.push_back({1, 2, 3, 4, 5, 11}); }},
        {"un sistema mancante", [](auto& b) { b.erase(b.begin() + 1); }},
        {"un sistema due volte", [](auto& b) { b.push_back(b[2]); }},
        {"un nome sconosciuto", [](auto& b) { b[2].nome += " "; }},
    };
    for (const auto& c : casi) EXPECT_FALSE(conModifica(c.cambia).ok()) << c.cosa;
    // Lines that do not end in CR LF, and text outside the blocks.
    std::string soloLF;
    for (char c : buono)
        if (c != '\r') soloLF += c;
    EXPECT_FALSE(VerificaImmediati(soloLF, d.vociImmediate).ok());
    EXPECT_FALSE(VerificaImmediati(buono + "\r\n", d.vociImmediate).ok());
    EXPECT_FALSE(VerificaImmediati(buono.substr(0, buono.size() - 5), d.vociImmediate).ok());
}

TEST(VerificaSistemi, RiduttoreRifiutato) {
    const auto& d = Piccoli();
    auto verifica = [&](const std::vector<BloccoRiduttore>& b) { return VerificaRiduttore(CostruisciRiduttore(b), d.attesi); };
    ASSERT_TRUE(verifica(d.ridotti).ok());
    // Every column of a level-2 block is needed: without it, with the header saying so,
    // some six drawn numbers find no column with four of them.
    const size_t livello2 = 1;
    ASSERT_EQ(d.ridotti[livello2].livello, 2);
    for (size_t i = 0; i < d.ridotti[livello2].colonne.size(); ++i) {
        auto b = d.ridotti;
        b[livello2].colonne.erase(b[livello2].colonne.begin() + static_cast<std::ptrdiff_t>(i));
        const auto e = verifica(b);
        EXPECT_FALSE(e.ok());
        EXPECT_NE(e.Riassunto().find("garanzia mancata"), std::string::npos) << e.Riassunto();
    }
    struct Caso {
        const char* cosa;
        std::function<void(std::vector<BloccoRiduttore>&)> cambia;
    };
    const std::vector<Caso> casi = {
        {"una posizione oltre n", [](auto& b) { b[0].colonne[0][5] = 11; }},
        {"una posizione ripetuta", [](auto& b) { b[0].colonne[0][1] = b[0].colonne[0][0]; }},
        {"una posizione 0", [](auto& b) { b[0].colonne[0][0] = 0; }},
        {"una colonna ripetuta", [](auto& b) { b[0].colonne[1] = b[0].colonne[0]; }},
        {"un blocco mancante", [](auto& b) { b.erase(b.begin() + 4); }},
        {"un blocco non previsto", [](auto& b) { b.push_back(b[0]), b.back().livello = 4; }},
    };
    for (const auto& c : casi) {
        auto b = d.ridotti;
        c.cambia(b);
        EXPECT_FALSE(verifica(b).ok()) << c.cosa;
    }

    const std::string buono = CostruisciRiduttore(d.ridotti);
    const IndiceRiduttore indice(buono);
    // A header count one short.
    {
        std::string f = buono;
        const auto p = indice.Blocco(11, 1);
        const auto byte = CodificaConteggioRiduttore(static_cast<uint32_t>(p.colonne - 1));
        for (size_t i = 0; i < 4; ++i) f[static_cast<size_t>(p.intestazione - 1) * 6 + 2 + i] = static_cast<char>(byte[i]);
        EXPECT_FALSE(VerificaRiduttore(f, d.attesi).ok());
    }
    // No record after the last block, or a file cut inside a record.
    EXPECT_FALSE(VerificaRiduttore(buono.substr(0, buono.size() - 6), d.attesi).ok());
    EXPECT_FALSE(VerificaRiduttore(buono.substr(0, buono.size() - 2), d.attesi).ok());
}

TEST(VerificaSistemi, RiduttoreConIntestazioneAlSuggerimento) {
    // The block of 20 numbers, level 3, with its header exactly at its hint record 3000:
    // the builder's search starts after it and does not find it.
    Avanzamento av;
    Casuale caso(1);
    const ProblemaCopertura p = ProblemaRidotto(20, 3);
    OpzioniGreedy attorno;
    attorno.limiteCompleto = 0;
    const BloccoRiduttore blocco = BloccoDa(20, 3, CoperturaGreedy(p, caso, attorno, av));
    const std::vector<BloccoRidottoSuper> attesi = {{20, 3}};
    std::string giusto = CostruisciRiduttore({blocco});
    ASSERT_TRUE(VerificaRiduttore(giusto, attesi).ok()) << VerificaRiduttore(giusto, attesi).Riassunto();
    EXPECT_EQ(IndiceRiduttore(giusto).Blocco(20, 3).intestazione, 3001);
    const std::string alSuggerimento = giusto.substr(6);  // every record one place earlier
    EXPECT_EQ(static_cast<uint8_t>(alSuggerimento[2999 * 6]), 120);
    const auto e = VerificaRiduttore(alSuggerimento, attesi);
    EXPECT_FALSE(e.ok());
    EXPECT_NE(e.Riassunto().find("non trovata"), std::string::npos) << e.Riassunto();
}

}  // namespace QN_FILE_PROVA
