// The system data shipped with the program: the two files the build writes from the
// project's block texts, checked whole and proved block by block; every reduced block
// within the room its search hints leave, and no larger than the sizes committed below,
// so the data only ever improves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "systems/FileRiduttore.h"
#include "superenalotto/RapportoSistemiSuper.h"
#include "superenalotto/VerificaRiduttore.h"
#include "systems/VerificaSistemi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

struct FileSpediti {
    std::string immediati;
    std::string riduttore;
};

// "Impostazioni\Immediati" and "Impostazioni\Riduttore" as the build writes them into a
// program folder.
const FileSpediti& Spediti() {
    static const FileSpediti f = [] {
        qntest::CartellaTemporanea programma;
        std::filesystem::create_directories(programma / "Impostazioni");
        ScriviDatiSistemi(qntest::CartellaDati() + "/sistemi", programma.str());
        return FileSpediti{LeggiTutto(programma / "Impostazioni/Immediati"), LeggiTutto(programma / "Impostazioni/Riduttore")};
    }();
    return f;
}

// The columns of the committed blocks, by size: levels 1, 2 and 3 (0 where the catalogue
// has no such block). A search that finds smaller blocks lowers these figures.
struct Dimensioni {
    int numeri;
    size_t livello[3];
};
const std::vector<Dimensioni> DimensioniFissate = {
    {10, {14, 3, 2}},
    {11, {24, 5, 2}},
    {12, {39, 6, 2}},
    {13, {61, 10, 2}},
    {14, {115, 15, 4}},
    {15, {185, 21, 4}},
    {16, {267, 29, 5}},
    {17, {399, 40, 6}},
    {18, {567, 52, 7}},
    {19, {780, 66, 9}},
    {20, {1074, 87, 10}},
    {21, {1438, 107, 13}},
    {22, {1882, 134, 15}},
    {23, {2440, 166, 17}},
    {24, {3107, 203, 20}},
    {25, {3924, 243, 22}},
    {26, {4915, 291, 25}},
    {27, {6088, 340, 27}},
    {28, {7475, 402, 31}},
    {29, {9097, 473, 35}},
    {30, {11016, 550, 41}},
    {31, {13213, 637, 45}},
    {32, {15768, 735, 51}},
    {33, {18670, 850, 57}},
    {34, {22024, 971, 64}},
    {35, {25817, 1109, 69}},
    {36, {30160, 1259, 75}},
    {37, {35055, 1435, 82}},
    {38, {40562, 1615, 88}},
    {39, {46730, 1811, 95}},
    {40, {0, 2038, 102}},
    {41, {0, 2276, 110}},
    {42, {0, 2551, 116}},
    {43, {0, 2830, 123}},
    {44, {0, 3169, 130}},
    {45, {0, 3530, 140}},
    {46, {0, 3903, 150}},
    {47, {0, 4983, 162}},
    {48, {0, 5461, 175}},
    {49, {0, 5990, 189}},
    {50, {0, 6554, 204}},
    {51, {0, 0, 216}},
    {52, {0, 0, 237}},
    {53, {0, 0, 254}},
    {54, {0, 0, 272}},
    {55, {0, 0, 295}},
};

std::map<std::string, size_t> ColonneSpedite() {
    const IndiceRiduttore indice(Spediti().riduttore);
    std::map<std::string, size_t> m;
    for (const auto& b : BlocchiRidottiSuper())
        m[TestoVoceRidotta(b.numeri, b.livello)] = static_cast<size_t>(indice.Blocco(b.numeri, b.livello).colonne);
    return m;
}

}  // namespace

TEST(DatiSistemiSuper, OgniSistemaImmediatoTieneLaSuaGaranzia) {
    const auto e = VerificaImmediati(Spediti().immediati, VociImmediateSuper());
    EXPECT_TRUE(e.ok()) << e.Riassunto();
    // The file also holds the other builders' blocks (their own tests check them).
    size_t super = 0;
    for (const auto& b : e.blocchi)
        super += std::count(VociImmediateSuper().begin(), VociImmediateSuper().end(), b.nome);
    EXPECT_EQ(super, VociImmediateSuper().size());
}

TEST(DatiSistemiSuper, OgniSistemaRidottoTieneLaSuaGaranzia) {
    const auto e = VerificaRiduttore(Spediti().riduttore, BlocchiRidottiSuper());
    EXPECT_TRUE(e.ok()) << e.Riassunto();
    EXPECT_EQ(e.blocchi.size(), BlocchiRidottiSuper().size());
}

TEST(DatiSistemiSuper, SistemiRidottiEntroITetti) {
    const auto colonne = ColonneSpedite();
    auto di = [&](int n, int livello) { return colonne.at(TestoVoceRidotta(n, livello)); };
    for (const auto& b : BlocchiRidottiSuper()) {
        if (const auto tetto = TettoRidotto(b.numeri, b.livello)) {
            EXPECT_LE(di(b.numeri, b.livello), *tetto) << TestoVoceRidotta(b.numeri, b.livello);
        }
        EXPECT_GE(di(b.numeri, b.livello), LimiteInferioreRidotto(b.numeri, b.livello)) << TestoVoceRidotta(b.numeri, b.livello);
    }
    // Levels 2 and 3 of a size share the room before the next size's level-1 header.
    for (int n = MinimoNumeriSuper; n <= MassimoNumeriSuper; ++n) {
        if (const auto spazio = SpazioLivelli23(n)) {
            EXPECT_LE(di(n, 2) + di(n, 3), *spazio) << n << " numeri";
        }
    }

    // Never larger than the committed sizes.
    std::map<std::string, size_t> fissate;
    for (const auto& d : DimensioniFissate)
        for (int livello = 1; livello <= 3; ++livello)
            if (d.livello[livello - 1] != 0) fissate[TestoVoceRidotta(d.numeri, livello)] = d.livello[livello - 1];
    ASSERT_EQ(fissate.size(), colonne.size());
    for (const auto& [nome, quante] : colonne) EXPECT_LE(quante, fissate.at(nome)) << nome;

    // The size report beside the data is the one for these blocks.
    EXPECT_EQ(LeggiTutto(qntest::CartellaDati() + "/sistemi/superenalotto-dimensioni.md"), RapportoDimensioniSuper(colonne, 1));
}

}  // namespace QN_FILE_PROVA
