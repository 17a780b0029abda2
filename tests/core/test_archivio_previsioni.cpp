// The prediction archive: record codec, append rule, deletion through the safe-replace
// helper, list texts and the readers of list lines and dates.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Supporto.h"
#include "common/File.h"
#include "predictions/ArchivioPrevisioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::RecordPrevisione;

RecordPrevisione Prev(int ruota, qn::Data d, int indice, std::vector<int> numeri) {
    return qn::NuovaPrevisione(ruota, d, indice, numeri);
}

std::vector<int16_t> NumeriRecord(const std::vector<RecordPrevisione>& v) {
    std::vector<int16_t> n;
    for (const auto& r : v) n.push_back(r.NumeroRecord);
    return n;
}

TEST(ArchivioPrevisioni, CodificaLittleEndian) {
    auto r = Prev(11, {5, 3, 2009}, 10913, {12, 45, 7, 80});
    r.NumeroRecord = 258;
    const std::string b = qn::Codifica(r);
    ASSERT_EQ(b.size(), 192u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 2);  // 258 = 0x0102
    EXPECT_EQ(static_cast<unsigned char>(b[1]), 1);
    EXPECT_EQ(static_cast<unsigned char>(b[2]), 11);
    EXPECT_EQ(static_cast<unsigned char>(b[8]), 2009 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(b[10]), 12);
    EXPECT_EQ(static_cast<unsigned char>(b[16]), 80);
    EXPECT_EQ(static_cast<unsigned char>(b[18]), 0);
    EXPECT_EQ(static_cast<unsigned char>(b[190]), 10913 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(b[191]), 10913 >> 8);
    EXPECT_EQ(qn::DecodificaPrevisione(reinterpret_cast<const unsigned char*>(b.data())), r);
}

// The append rule on the states a file can be found in.
TEST(ArchivioPrevisioni, RegolaDiAccodamento) {
    struct Caso {
        const char* nome;
        std::size_t byteIniziali;  // whole records of 192 bytes plus a torn tail
        std::size_t righeSalvate;
        std::vector<int16_t> attesi;
    };
    const std::vector<Caso> casi = {
        {"assente", std::string::npos, 1, {1}},
        {"vuoto", 0, 1, {1}},
        {"coda strappata", 2 * 192 + 50, 1, {1, 2, 3}},
        {"dieci ruote", 192, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        qntest::CartellaTemporanea dir;
        const auto percorso = dir / "Statistica";
        if (c.byteIniziali != std::string::npos) {
            std::string iniziale;
            for (std::size_t i = 0; i < c.byteIniziali / 192; ++i) {
                auto r = Prev(1, {1, 1, 2000}, 5, {1, 2});
                r.NumeroRecord = static_cast<int16_t>(i + 1);
                iniziale += qn::Codifica(r);
            }
            iniziale.append(c.byteIniziali % 192, '\x7f');
            qn::SostituisciFile(percorso, iniziale);
        }
        std::vector<RecordPrevisione> nuovi;
        for (std::size_t i = 0; i < c.righeSalvate; ++i)
            nuovi.push_back(Prev(static_cast<int>(i % 10) + 1, {21, 8, 2026}, 10913, {3, 4, 5, 6, 7}));
        const auto scritti = qn::AccodaPrevisioni(percorso, nuovi);
        const auto letti = qn::LeggiPrevisioni(percorso);
        EXPECT_EQ(NumeriRecord(letti), c.attesi);
        EXPECT_EQ(qn::DimensioneFile(percorso).value(), 192 * c.attesi.size());
        for (std::size_t i = 0; i < scritti.size(); ++i) EXPECT_EQ(letti[letti.size() - scritti.size() + i], scritti[i]);
    }
}

TEST(ArchivioPrevisioni, EliminazioneEAccodamento) {
    qntest::CartellaTemporanea dir;
    const auto percorso = dir / "Statistica";
    for (int i = 1; i <= 3; ++i) qn::AccodaPrevisione(percorso, Prev(i, {1, 2, 2020}, 100, {i, i + 1}));
    const auto prima = qn::LeggiPrevisioni(percorso);
    qn::EliminaPrevisione(percorso, 1, prima[1]);
    qn::AccodaPrevisione(percorso, Prev(4, {1, 2, 2020}, 100, {9}));
    EXPECT_EQ(NumeriRecord(qn::LeggiPrevisioni(percorso)), (std::vector<int16_t>{1, 3, 3}));

    // Two identical records: only the one chosen goes.
    qn::AccodaPrevisione(percorso, Prev(4, {1, 2, 2020}, 100, {9}));
    auto v = qn::LeggiPrevisioni(percorso);
    ASSERT_EQ(v.size(), 4u);
    qn::EliminaPrevisione(percorso, 3, v[3]);
    v = qn::LeggiPrevisioni(percorso);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(qn::RigaPrevisione(v[2]), "Genova--->9-");

    // A record that is no longer where the list saw it: nothing changes.
    const std::string byte = qn::LeggiTutto(percorso);
    EXPECT_THROW(qn::EliminaPrevisione(percorso, 0, v[1]), qn::ErroreFile);
    EXPECT_THROW(qn::EliminaPrevisione(percorso, 7, v[1]), qn::ErroreFile);
    EXPECT_EQ(qn::LeggiTutto(percorso), byte);

    // A failure before the new file takes the old one's place leaves it byte for byte.
    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "scritto") throw qn::ErroreFile("guasto simulato");
    });
    EXPECT_THROW(qn::EliminaPrevisione(percorso, 0, v[0]), qn::ErroreFile);
    qn::ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(qn::LeggiTutto(percorso), byte);

    // A temporary file left by an earlier run never leaks in.
    qn::SostituisciFile(dir / "StatisticaTemp", qn::Codifica(Prev(7, {9, 9, 1999}, 3, {66})));
    qn::EliminaPrevisione(percorso, 0, v[0]);
    EXPECT_EQ(qn::LeggiTutto(percorso), byte.substr(192));

    // Deleting the last records leaves an empty archive; the next save takes slot 1.
    qn::EliminaPrevisione(percorso, 0, v[1]);
    qn::EliminaPrevisione(percorso, 0, v[2]);
    EXPECT_TRUE(qn::LeggiPrevisioni(percorso).empty());
    EXPECT_EQ(qn::AccodaPrevisione(percorso, Prev(1, {1, 1, 2021}, 1, {5})).NumeroRecord, 1);

    // A failure once the new file is in place: the record is in, once, and the caller is
    // told so with the warning (a failure here would invite a retry, a duplicate record).
    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "pulizia") throw qn::ErroreFile("guasto simulato");
    });
    std::string avviso;
    EXPECT_NO_THROW(EXPECT_EQ(qn::AccodaPrevisione(percorso, Prev(2, {2, 1, 2021}, 2, {6}), &avviso).NumeroRecord, 2));
    qn::ImpostaPuntoGuasto(nullptr);
    EXPECT_NE(avviso.find("guasto simulato"), std::string::npos) << avviso;
    EXPECT_EQ(qn::ContaPrevisioni(percorso), 2);
}

TEST(ArchivioPrevisioni, SvuotaELettoriCheNonCreano) {
    qntest::CartellaTemporanea dir;
    const auto percorso = dir / "Statistica";
    EXPECT_TRUE(qn::LeggiPrevisioni(percorso).empty());
    EXPECT_FALSE(qn::EsisteFile(percorso));
    EXPECT_NO_THROW(qn::SvuotaPrevisioni(percorso));
    qn::AccodaPrevisione(percorso, Prev(1, {1, 1, 2021}, 1, {5}));
    qn::SvuotaPrevisioni(percorso);
    EXPECT_FALSE(qn::EsisteFile(percorso));
    // Something that cannot be removed is reported.
    std::filesystem::create_directories(percorso + "/pieno");
    EXPECT_THROW(qn::SvuotaPrevisioni(percorso), qn::ErroreFile);
}

TEST(ArchivioPrevisioni, ElenchiPerFiltro) {
    std::vector<RecordPrevisione> a = {
        Prev(1, {5, 3, 2009}, 4000, {5, 23, 47}),  // Bari
        Prev(11, {7, 3, 2009}, 4001, {1, 2}),      // Tutte
        Prev(3, {5, 3, 2009}, 4000, {}),           // no numbers: a date, no line
        Prev(1, {9, 3, 2009}, 4002, {8}),
        Prev(13, {1, 1, 2001}, 4002, {8}),         // wheel out of range
        Prev(1, {2, 1, 2001}, 0, {8}),             // base draw out of range
        Prev(1, {3, 1, 2001}, 4002, {95}),         // number out of range
        Prev(1, {5, 3, 2009}, 4000, {5, 23, 47}),  // the same as the first
    };
    const int32_t n = 10913;
    using V = std::vector<std::string>;
    EXPECT_EQ(qn::ElencoDatePrevisioni(a, qn::FiltroArchivio, n), (V{"5/3/2009", "7/3/2009", "9/3/2009"}));
    EXPECT_EQ(qn::ElencoDatePrevisioni(a, 0, n), (V{"5/3/2009", "9/3/2009"}));
    EXPECT_EQ(qn::ElencoDatePrevisioni(a, 10, n), (V{"7/3/2009"}));
    EXPECT_EQ(qn::ElencoDatePrevisioni(a, 2, n), (V{"5/3/2009"}));
    EXPECT_TRUE(qn::ElencoDatePrevisioni(a, 4, n).empty());

    const auto righe = qn::RighePrevisioni(a, qn::FiltroArchivio, "5/3/2009", n);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].testo, "Bari--->5-23-47-");
    EXPECT_EQ(righe[0].slot, 0u);
    EXPECT_EQ(righe[1].slot, 7u);
    EXPECT_TRUE(qn::RighePrevisioni(a, 2, "5/3/2009", n).empty());
    EXPECT_EQ(qn::RighePrevisioni(a, 10, "7/3/2009", n).at(0).testo, "Tutte--->1-2-");
}

TEST(ArchivioPrevisioni, LetturaDiRigheEDate) {
    struct Caso {
        const char* riga;
        int ruota;
        std::vector<int16_t> numeri;
    };
    const std::vector<Caso> casi = {
        {"Bari--->5-23-47-", 1, {5, 23, 47}},
        {"Tutte--->12-45-7-80", 11, {12, 45, 7, 80}},
        {"Venezia--->1--2---3-", 10, {1, 2, 3}},
        {"--->4-", 0, {4}},
        {"Roma---> 6 - 7-", 8, {6, 7}},
        {"Nessuna riga", 0, {}},
    };
    for (const auto& c : casi) {
        const auto p = qn::LeggiRigaPrevisione(c.riga);
        EXPECT_EQ(p.ruota, c.ruota) << c.riga;
        std::vector<int16_t> letti;
        for (int16_t x : p.numeri)
            if (x) letti.push_back(x);
        EXPECT_EQ(letti, c.numeri) << c.riga;
    }
    EXPECT_EQ(qn::LeggiDataPrevisione("5/3/2009"), (qn::Data{5, 3, 2009}));
    EXPECT_EQ(qn::LeggiDataPrevisione(" 21 / 8 / 2026"), (qn::Data{21, 8, 2026}));
    EXPECT_EQ(qn::LeggiDataPrevisione("0/3/2009"), std::nullopt);
    EXPECT_EQ(qn::LeggiDataPrevisione(""), std::nullopt);
}

}  // namespace

}  // namespace QN_FILE_PROVA
