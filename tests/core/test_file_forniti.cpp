// The program's own files in its settings folder (the systems catalogues): every build
// brings them up to date, a copy changed by hand is kept aside and told once at the next
// start, and nothing else of the folder is touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Supporto.h"
#include "common/File.h"
#include "services/FileForniti.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::string RigaFile(const std::string& nome, const std::string& contenuto) {
    return "file\t" + nome + "\t" + ImprontaContenuto(contenuto) + "\n";
}

}  // namespace

// One supplied file against what the folder holds: the file after the update, the copy
// kept aside (with what the file held) and the record, and the user's other files as
// they were.
TEST(FileForniti, AggiornatiConservandoLeCopieCambiate) {
    const std::string v1 = "13 numeri\r\n1 2 3\r\n***\r\n", v2 = v1 + "16 numeri\r\n4 5 6\r\n***\r\n";
    const std::string mano = v1 + "mio\r\n";
    struct Caso {
        const char* nome;
        std::optional<std::string> file;      // "Immediati" before the update
        std::optional<std::string> registro;  // the record before the update
        bool copiaPresente;                   // an "Immediati.modificato" of an earlier update
        std::string atteso;                   // "Immediati" after the update
        std::optional<std::string> copia;     // the copy kept aside now
    };
    const Caso casi[] = {
        {"mancante", std::nullopt, std::nullopt, false, v2, std::nullopt},
        {"mancante, nel registro", std::nullopt, RigaFile("Immediati", v1), false, v2, std::nullopt},
        {"già come fornito, senza registro", v2, std::nullopt, false, v2, std::nullopt},
        {"versione fornita prima", v1, RigaFile("Immediati", v1), false, v2, std::nullopt},
        {"cambiato a mano, fornito cambiato", mano, RigaFile("Immediati", v1), false, v2, "Immediati.modificato"},
        {"cambiato a mano, fornito come prima", mano, RigaFile("Immediati", v2), false, mano, std::nullopt},
        {"diverso, senza registro", v1, std::nullopt, false, v2, "Immediati.modificato"},
        {"diverso, registro illeggibile", v1, "Immediati " + ImprontaContenuto(v1) + "\n", false, v2,
         "Immediati.modificato"},
        {"una copia già conservata", mano, RigaFile("Immediati", v1), true, v2, "Immediati.modificato-2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        qntest::CartellaTemporanea cartella;
        qntest::Insieme atteso{{"Quendrix.ini", "[Opzioni]\r\n"}, {"Formazioni", std::string(1204, 'x')}};
        for (const auto& [nome, contenuto] : atteso) SostituisciFile(cartella / nome, contenuto);
        if (c.file) SostituisciFile(cartella / "Immediati", *c.file);
        if (c.registro) SostituisciFile(cartella / "Forniti", *c.registro);
        if (c.copiaPresente) {
            SostituisciFile(cartella / "Immediati.modificato", "di prima");
            atteso["Immediati.modificato"] = "di prima";
        }

        const EsitoForniti e = AggiornaFileForniti(cartella.str(), {{"Immediati", v2}});
        atteso["Immediati"] = c.atteso;
        atteso["Forniti"] = RigaFile("Immediati", v2);
        if (c.copia) {
            atteso[*c.copia] = *c.file;
            atteso["Forniti"] += "conservato\tImmediati\t" + *c.copia + "\n";
        }
        EXPECT_EQ(qntest::ContenutoCartella(cartella.str()), atteso);
        std::vector<std::string> scritti;
        if (c.atteso != c.file) scritti.push_back("Immediati");
        std::vector<CopiaConservata> conservati;
        if (c.copia) conservati.push_back({"Immediati", *c.copia});
        EXPECT_EQ(e.scritti, scritti);
        EXPECT_EQ(e.conservati, conservati);
        // A second build supplying the same changes nothing.
        EXPECT_TRUE(AggiornaFileForniti(cartella.str(), {{"Immediati", v2}}).scritti.empty());
        EXPECT_EQ(qntest::ContenutoCartella(cartella.str()), atteso);
    }
}

// The copies kept by the builds since the last start are told by the next start, once,
// naming each; a build that fails leaves the folder as it was.
TEST(FileForniti, CopieDetteUnaVoltaAllAvvio) {
    qntest::CartellaTemporanea cartella;
    AggiornaFileForniti(cartella.str(), {{"Immediati", "a"}, {"Riduttore", "r"}});
    EXPECT_EQ(AvvisoFileForniti(cartella.str(), "Impostazioni"), "");

    SostituisciFile(cartella / "Immediati", "a mano");
    const qntest::Insieme prima = qntest::ContenutoCartella(cartella.str());
    ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "giornale") throw ErroreFile("disco guasto");
    });
    EXPECT_THROW(AggiornaFileForniti(cartella.str(), {{"Immediati", "b"}, {"Riduttore", "r"}}), ErroreFile);
    ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(qntest::ContenutoCartella(cartella.str()), prima);

    AggiornaFileForniti(cartella.str(), {{"Immediati", "b"}, {"Riduttore", "r"}});
    SostituisciFile(cartella / "Riduttore", "anche questo");
    AggiornaFileForniti(cartella.str(), {{"Immediati", "b"}, {"Riduttore", "s"}});
    EXPECT_EQ(LeggiTutto(cartella / "Immediati"), "b");
    EXPECT_EQ(LeggiTutto(cartella / "Riduttore"), "s");
    EXPECT_EQ(AvvisoFileForniti(cartella.str(), "Impostazioni"),
              "Impostazioni/Immediati è stato aggiornato con quello fornito dal programma; la copia che c'era, "
              "diversa da quella fornita, è conservata come Impostazioni/Immediati.modificato.\n"
              "Impostazioni/Riduttore è stato aggiornato con quello fornito dal programma; la copia che c'era, "
              "diversa da quella fornita, è conservata come Impostazioni/Riduttore.modificato.");
    EXPECT_EQ(AvvisoFileForniti(cartella.str(), "Impostazioni"), "");
    EXPECT_EQ(LeggiTutto(cartella / "Immediati.modificato"), "a mano");
    EXPECT_EQ(LeggiTutto(cartella / "Riduttore.modificato"), "anche questo");
    // The record still knows what was supplied: the user's next change stays.
    SostituisciFile(cartella / "Riduttore", "di nuovo mio");
    EXPECT_TRUE(AggiornaFileForniti(cartella.str(), {{"Immediati", "b"}, {"Riduttore", "s"}}).scritti.empty());
    EXPECT_EQ(LeggiTutto(cartella / "Riduttore"), "di nuovo mio");
}

}  // namespace QN_FILE_PROVA
