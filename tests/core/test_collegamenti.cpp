#include "common/Collegamenti.h"
#include "usertables/TabelleUtente.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// ---- Links shown under "Il Lotto sul Web" ----

TEST(LinkVisibili, EmptyEntriesAreSkippedAndEveryLinkKeepsItsOwnIndex) {
    std::array<std::string, 100> link{};
    link[0] = "https://lotto.example/ultima";
    link[1] = "";  // a free entry in the middle must not hide the last link
    link[2] = "   ";
    link[3] = "https://a.example";
    link[99] = "https://ultimo.example";
    const std::vector<LinkDaMostrare> atteso = {
        {0, "https://lotto.example/ultima"}, {3, "https://a.example"}, {99, "https://ultimo.example"}};
    EXPECT_EQ(LinkVisibili(link), atteso);

    std::array<std::string, 100> vuoti{};
    EXPECT_TRUE(LinkVisibili(vuoti).empty());
}

TEST(DidascaliaLink, CutAfterThirtyCharacters) {
    const std::string trenta(30, 'a');
    struct Caso {
        std::string testo;
        std::string atteso;
    };
    const Caso casi[] = {
        {"", ""},
        {trenta, trenta},
        {trenta + "b", trenta + "..."},
        {trenta + "bcdef", trenta + "..."},
        // 29 ASCII characters and two accented ones: the cut falls after the first
        // accented character, never inside it.
        {std::string(29, 'x') + "èé", std::string(29, 'x') + "è..."},
        {std::string(28, 'x') + "èé", std::string(28, 'x') + "èé"},
    };
    for (const Caso& c : casi) EXPECT_EQ(DidascaliaLink(c.testo), c.atteso) << c.testo;
}

// ---- Which addresses may be opened ----

TEST(IndirizzoAmmesso, OnlyWebAddressesAndMailForTheMailEntry) {
    struct Caso {
        const char* testo;
        bool web;    // accepted for a web link
        bool posta;  // accepted for the mail entry
    };
    const Caso casi[] = {
        {"http://www.lotto.example", true, true},
        {"https://www.lotto.example/estrazioni/ultima.asp?gioco=lotto&x=1#a", true, true},
        {"HTTPS://WWW.LOTTO.EXAMPLE/", true, true},
        {"http://localhost:8080/pagina", true, true},
        {"https://città.example/", true, true},
        {"mailto:info@quendrixnova.example?subject=Richiesta", false, true},
        // Local programs, files and paths are never opened.
        {"/bin/sh", false, false},
        {"C:\\WINDOWS\\CALC.EXE", false, false},
        {"calc.exe", false, false},
        {"file:///etc/passwd", false, false},
        {"file://host/share/x.exe", false, false},
        {"www.lotto.example", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://ftp.example/file", false, false},
        {"smb://server/share", false, false},
        {"mailto:", false, false},
        {"mailto:senza-chiocciola", false, false},
        // Malformed web addresses.
        {"", false, false},
        {"http://", false, false},
        {"https:///percorso", false, false},
        {"http://:80/", false, false},
        {"http://host:porta/", false, false},
        {"http://utente@host.example/", false, false},
        {"https://a.example/x y", false, false},
        {" https://a.example", false, false},
        {"https://a.example\n", false, false},
        {"https://a.example/\"; rm -rf ~", false, false},
        {"https://a.example/`id`", false, false},
        {"https:\\\\a.example", false, false},
        {"http:/a.example", false, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(IndirizzoAmmesso(c.testo, TipoIndirizzo::Web), c.web) << c.testo;
        EXPECT_EQ(IndirizzoAmmesso(c.testo, TipoIndirizzo::Posta), c.posta) << c.testo;
    }
    EXPECT_TRUE(IndirizzoAmmesso(IndirizzoSitoQuendrix));
    EXPECT_TRUE(IndirizzoAmmesso(IndirizzoSoftwareGratuito));
}

// ---- Tables file ----

const char* const kTabelle =
    ">Prima\r\n"
    "1 2 3\r\n"
    "4 5 6\r\n"
    ">Vuota\r\n"
    ">Con > dentro\r\n"
    "7 8\r\n"
    ">Prima\r\n"
    "90\r\n"
    ">\r\n"
    "10 20\r\n";

// Every ">" of a line gives an entry: the rest of the line after it.
TEST(TabelleUtente, NamesInFileOrder) {
    EXPECT_EQ(NomiTabelle(kTabelle),
              (std::vector<std::string>{"Prima", "Vuota", "Con > dentro", " dentro", "Prima", ""}));
    EXPECT_EQ(NomiTabelle(">A>B\r\n1 2\r\n"), (std::vector<std::string>{"A>B", "B"}));
    EXPECT_EQ(NomiTabelle("senza intestazione\n1 2\n"), std::vector<std::string>{});
    EXPECT_EQ(NomiTabelle(""), std::vector<std::string>{});
    EXPECT_EQ(NomiTabelle(">Ultima senza a capo"), std::vector<std::string>{"Ultima senza a capo"});
}

TEST(TabelleUtente, GroupsOfTheFirstTableWithThatName) {
    using Gruppi = std::vector<std::string>;
    struct Caso {
        const char* nome;
        std::optional<Gruppi> atteso;
    };
    const Caso casi[] = {
        {"Prima", Gruppi{"1 2 3", "4 5 6"}},  // two tables with one name: the first one
        {"Vuota", Gruppi{}},                   // header followed by another header
        {"Con > dentro", Gruppi{"7 8"}},
        {" dentro", std::nullopt},  // the second entry of that header heads no table
        {"", Gruppi{"10 20"}},
        {"Con ", std::nullopt},  // exact comparison only
        {"prima", std::nullopt},
        {"Assente", std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(GruppiTabella(kTabelle, c.nome), c.atteso) << c.nome;
}

TEST(TabelleUtente, AtMostThreeHundredGroupsAreHandedOver) {
    std::string testo = ">Grande\n";
    for (int i = 1; i <= 305; ++i) testo += std::to_string(i) + "\n";
    testo += ">Dopo\n1\n";
    const auto gruppi = GruppiTabella(testo, "Grande");
    ASSERT_TRUE(gruppi);
    ASSERT_EQ(gruppi->size(), MassimoGruppiTabella);
    EXPECT_EQ(gruppi->front(), "1");
    EXPECT_EQ(gruppi->back(), "300");
    EXPECT_EQ(GruppiTabella(testo, "Dopo"), std::vector<std::string>{"1"});
}

}  // namespace

}  // namespace QN_FILE_PROVA
