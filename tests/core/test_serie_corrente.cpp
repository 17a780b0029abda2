#include <gtest/gtest.h>

#include "Supporto.h"
#include "common/File.h"
#include "series/SerieCorrente.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(SerieCorrente, Lettura) {
    struct Caso {
        std::string testo;
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {"01-02-03-04-05-06-07-08-09-90", {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
        {"  5   17 ", {5, 17}},
        {"5,,17", {5, 17}},
        {"3 14 15 92   S.12", {3, 14, 15, 92}},
        {"12 R 34", {12}},
        {"7 s 9", {7, 9}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"300", {30}},
        {"256", {25}},
        {"2560 4", {25, 4}},
        {"", {}},
        {"0 5", {}},  // a 0 ends the list for every reader
    };
    for (const auto& c : casi) {
        const auto n = caricaSerie(c.testo);
        std::vector<int> letti;
        for (auto v : n) {
            if (v == 0) break;
            letti.push_back(v);
        }
        EXPECT_EQ(letti, c.attesi) << '"' << c.testo << '"';
    }
}

TEST(SerieCorrente, AccodaNellArchivio) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    RecordSerie a{}, b{};
    a[0] = 5;
    b[0] = 1;
    b[1] = 90;
    AccodaSerie(f, a);
    AccodaSerie(f, b);
    const std::string dati = LeggiTutto(f);
    ASSERT_EQ(dati.size(), 80u);
    EXPECT_EQ(DecodificaSerie(reinterpret_cast<const unsigned char*>(dati.data() + 40)), b);
}

// An append that reports an error stored nothing, so that the retry stores the series
// exactly once; a partial record at the end is overwritten.
TEST(SerieCorrente, AccodaTuttoONiente) {
    qntest::CartellaTemporanea t;
    const std::string f = t / "Serie";
    RecordSerie a{}, b{};
    a[0] = 5;
    b[0] = 7;
    AccodaSerie(f, a);
    SostituisciFile(f, LeggiTutto(f) + "parz");
    for (const char* passo : {"scritto", "sincronizza", "sostituito"}) {
        const std::string prima = LeggiTutto(f);
        ImpostaPuntoGuasto([passo](std::string_view p) {
            if (p == passo) throw ErroreFile("disco guasto");
        });
        EXPECT_THROW(AccodaSerie(f, b), ErroreFile) << passo;
        ImpostaPuntoGuasto(nullptr);
        EXPECT_EQ(LeggiTutto(f), prima) << passo;
    }
    AccodaSerie(f, b);
    const std::string dati = LeggiTutto(f);
    ASSERT_EQ(dati.size(), 80u);
    EXPECT_EQ(DecodificaSerie(reinterpret_cast<const unsigned char*>(dati.data() + 40)), b);
}

}  // namespace QN_FILE_PROVA
