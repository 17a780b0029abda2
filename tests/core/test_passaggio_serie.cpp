/*
 * Checks the steps that take a typed series of numbers to a scan of the draws, and the choice of
 * the archive that the scan runs on. Text becomes a list of distinct numbers from 1 to 90, a mask
 * of such numbers is compared with each draw wheel by wheel, and a callback receives the hits. The
 * archive tests settle which snapshot and which span of draws apply, then the messages carried by
 * the exception when a file cannot be used. Draws are synthetic, and archive files are written in
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include "ArchivioReale.h"
#include "Sintetico.h"
#include "Supporto.h"
#include "archive/ArchivioInUso.h"
#include "common/File.h"
#include "series/PassaggioSerie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(ConsegnaSerie, OgniNumeroUnaVoltaDa1A90PrimiVenti) {
    // One input text with the four results expected from it: the accepted numbers in typing order,
    // the repeated ones, those outside 1 to 90, and how many valid ones came after the twentieth.
    struct Caso {
        std::string testo;
        std::vector<int> numeri;
        std::vector<int> ripetuti;
        std::vector<int> fuori;
        int oltre;
    };
    // Minus signs only separate, so "-12-90" gives 12 and 90, and digits after the S reach no
    // list. In "7 7 8 7" the 7 is reported as repeated once, not twice. A value too long for an
    // int is held at 2147483647 and so counts as out of range. With 1 to 22 followed by 2, the
    // numbers 21 and 22 make the excess 2, while the final 2 is a repeat and adds nothing to it.
    const Caso casi[] = {
        {"-5 -12-90    S_3", {5, 12, 90}, {}, {}, 0},
        {"12 3 90 S 45", {12, 3, 90}, {}, {}, 0},
        {"7 7 8 7", {7, 8}, {7}, {}, 0},
        {"0 95 300 4", {4}, {}, {0, 95, 300}, 0},
        {"99999999999999999999 1", {1}, {}, {2147483647}, 0},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {2}, {}, 2},
        {"nessun numero", {}, {}, {}, 0},
        {"", {}, {}, {}, 0},
    };
    for (const auto& c : casi) {
        const auto s = ConsegnaSerie(std::string_view(c.testo));
        EXPECT_EQ(s.numeri, c.numeri) << c.testo;
        EXPECT_EQ(s.ripetuti, c.ripetuti) << c.testo;
        EXPECT_EQ(s.fuori, c.fuori) << c.testo;
        EXPECT_EQ(s.oltreVenti, c.oltre) << c.testo;
        // A repeated number counts once and a value outside 1..90 is left out, without a
        // notice; only numbers past the twentieth are told.
        EXPECT_EQ(AvvisoConsegnaSerie(s).empty(), c.oltre == 0) << c.testo;
    }
    // A long text is read whole: the twentieth valid number may come after 255 characters.
    std::string lungo(300, ' ');
    lungo += "44 45";
    EXPECT_EQ(ConsegnaSerie(std::string_view(lungo)).numeri, (std::vector<int>{44, 45}));
}

TEST(PassaSerie, ContaEdElencaINumeriUscitiPerRuota) {
    using namespace qntest;
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 1, {1, 2, 3, 40, 50});
    ImpostaRuota(a, 10, {9, 8, 7, 6, 5});
    auto b = EstrazioneVuota(2);
    ImpostaRuota(b, 2, {3, 60, 61, 62, 63});
    const auto s = IstantaneaDa({a, b});
    std::vector<int32_t> visti;
    // The order of the series does not matter once it is a mask. Draw 1 has 2 and 3 on wheel 1 and
    // 5 on wheel 10, draw 2 has only the 3 on wheel 2.
    const Maschera90 serie = MascheraSerie({3, 2, 5});
    PassaSerie(s, {1, 2}, serie, Verso::Indietro, 1, 10, nullptr, [&](const EstrazioneSerie& e) {
        visti.push_back(e.indice);
        if (e.indice == 1) {
            // Wheel w is bit w - 1, so wheels 1 and 10 set bits 0 and 9, whereas k and uscite take
            // the wheel number itself.
            EXPECT_EQ(e.estratte, (1u << 0) | (1u << 9));
            EXPECT_EQ(e.k[1], 2);
            EXPECT_EQ(e.uscite(1), MascheraSerie({2, 3}));
            EXPECT_TRUE(e.uscite(2).vuota());
            EXPECT_EQ(e.k[10], 1);
            EXPECT_FALSE(e.estratta(2));
        } else {
            EXPECT_EQ(e.k[2], 1);
        }
        return true;
    });
    EXPECT_EQ(visti, (std::vector<int32_t>{2, 1}));
    // One wheel only; the callback may end the pass.
    visti.clear();
    // Wheel 1 has numbers in draw 1 but lies outside the range 10 to 10, so it must not show as
    // drawn. Returning false stops the pass before draw 2.
    PassaSerie(s, {1, 2}, serie, Verso::Avanti, 10, 10, nullptr, [&](const EstrazioneSerie& e) {
        visti.push_back(e.indice);
        EXPECT_FALSE(e.estratta(1));
        return false;
    });
    EXPECT_EQ(visti, (std::vector<int32_t>{1}));
}

TEST(DateSerie, Formati) {
    EXPECT_EQ(TestoDataSerie({7, 1, 1871}), "7 - 1 - 1871");
    EXPECT_EQ(TestoDataBarre({7, 1, 1871}), "07/01/1871");
    EXPECT_EQ(TestoDataBarre({25, 12, 2004}), "25/12/2004");
}

TEST(ArchivioInUso, RegolaDelloSpan) {
    // The search range applies to the complete archive only, cut to the draws it holds: 100 to 200
    // with 150 draws becomes 100 to 150. A personal archive runs from 1 to its own count, and with
    // no draws the span is empty.
    EXPECT_EQ(SpanArchivioInUso(false, {100, 200}, 1000), (Intervallo{100, 200}));
    EXPECT_EQ(SpanArchivioInUso(true, {100, 200}, 40), (Intervallo{1, 40}));
    EXPECT_EQ(SpanArchivioInUso(true, {100, 200}, 0).quante(), 0);
    EXPECT_EQ(SpanArchivioInUso(false, {100, 200}, 150), (Intervallo{100, 150}));
    EXPECT_TRUE(ArchivioPersonaleInUso("/p/Impostazioni/A.arc", "/p/Archivio/Lotto.dat"));
    EXPECT_TRUE(ArchivioPersonaleInUso("/p/Archivio/lotto.dat", "/p/Archivio/Lotto.dat"));  // exact text
    EXPECT_FALSE(ArchivioPersonaleInUso("/p/Archivio/Lotto.dat", "/p/Archivio/Lotto.dat"));
}

TEST(ArchivioInUso, PreparazioneEMessaggi) {
    qntest::CartellaTemporanea t;
    const auto completo = std::make_shared<const Istantanea>(qntest::IstantaneaDa(qntest::EstrazioniCasuali(50, 3)));
    const std::string lotto = t / "Lotto.dat";

    // Nothing here writes Lotto.dat: when both paths are equal the snapshot passed in is handed
    // back as the same shared object, which the pointer comparison below confirms.
    auto a = PreparaArchivioInUso(lotto, lotto, completo, {10, 20});
    EXPECT_FALSE(a.personale);
    EXPECT_EQ(a.span, (Intervallo{10, 20}));
    EXPECT_EQ(a.dati, completo);

    // A personal archive is scanned whole, whatever the search range.
    const std::string arc = t / "PROVA.arc";
    std::string byte;
    for (const auto& r : qntest::EstrazioniCasuali(7, 4)) {
        auto b = Codifica(r);
        byte.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // The two extra bytes do not make a whole record, so the count stays at seven.
    SostituisciFile(arc, byte + "xx");
    a = PreparaArchivioInUso(arc, lotto, completo, {10, 20});
    EXPECT_TRUE(a.personale);
    EXPECT_EQ(a.span, (Intervallo{1, 7}));
    EXPECT_EQ(a.dati->quante(), 7);

    // Returns a fixed text when nothing is thrown, so a missing refusal shows up as a failed
    // comparison. Exceptions of other types are not caught and fail the test.
    auto messaggio = [&](const std::string& percorso) {
        try {
            PreparaArchivioInUso(percorso, lotto, completo, {10, 20});
        } catch (const ErroreSpan& e) {
            return std::string(e.what());
        }
        return std::string("nessun errore");
    };
    EXPECT_EQ(messaggio(t / "MANCA.arc"), std::string(MessaggioArchivioInUsoIlleggibile) + (t / "MANCA.arc"));
    SostituisciFile(arc, std::string(50, '\0'));
    EXPECT_EQ(messaggio(arc), MessaggioArchivioInUsoVuoto);
    // More draws than the complete archive: no personal archive of ours, refused unread.
    SostituisciFile(arc, std::string(51 * DimensioneRecordEstrazione, '\0'));
    EXPECT_EQ(messaggio(arc), std::string(MessaggioArchivioInUsoIlleggibile) + arc +
                                  "\nIl file contiene 51 estrazioni, più dell'archivio completo (50 estrazioni), e "
                                  "non può essere un archivio personale");
    // Asking for a missing archive must not leave a new file behind.
    EXPECT_FALSE(EsisteFile(t / "MANCA.arc"));
}

}  // namespace QN_FILE_PROVA
