#include <gtest/gtest.h>

#include <random>

#include "ArchivioReale.h"
#include "GemelliSerie.h"
#include "Sintetico.h"
#include "series/SpoglioSerie.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {
RisultatoSpoglio Spoglia(const Istantanea& s, Intervallo span, const std::vector<int>& numeri) {
    Avanzamento av;
    return SpoglioSerie(s, span, numeri, av);
}
// The texts of row `r`.
std::vector<std::string> Riga(const TabellaCelle& t, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < t.colonne; ++c) v.push_back(t(r, c));
    return v;
}

}  // namespace

TEST(SpoglioSerie, ColpiPerNumeroDiUsciti) {
    // h series numbers out on BA in draw 2: ambo hits C(h,2), terno hits C(h,3).
    struct Caso {
        int h, ambi, terni;
    };
    for (const Caso c : {Caso{2, 1, 0}, Caso{3, 3, 1}, Caso{4, 6, 4}, Caso{5, 10, 10}}) {
        auto a = EstrazioneVuota(1);
        ImpostaRuota(a, 1, {60, 61, 62, 63, 64});
        auto b = EstrazioneVuota(2);
        std::array<int, 5> ruota = {60, 61, 62, 63, 64};
        for (int i = 0; i < c.h; ++i) ruota[i] = i + 1;
        ImpostaRuota(b, 1, ruota);
        const auto s = IstantaneaDa({a, b});
        const auto r = Spoglia(s, {1, 2}, {5, 4, 3, 2, 1, 6});
        EXPECT_EQ(r.ambo.sortite[1], c.ambi) << c.h;
        EXPECT_EQ(r.terno.sortite[1], c.terni) << c.h;
        EXPECT_EQ(r.ambo.ritardo[1], 0);
        EXPECT_EQ(r.terno.ritardo[1], c.h >= 3 ? 0 : 2);
        const auto t = TabellaDelloSpoglio(s, r, true);
        EXPECT_EQ(t.prima(3, 3), TestoDataBarre(s.data(2)));
        // Series order, each number followed by a blank.
        std::string atteso;
        for (int n : {5, 4, 3, 2, 1})
            if (n <= c.h) atteso += std::to_string(n) + " ";
        EXPECT_EQ(t.prima(3, 4), atteso);
    }
}

TEST(SpoglioSerie, TrattiniSecondoLaLunghezza) {
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 1, {60, 61, 62, 63, 64});  // BA drawn, no hit; CA never drawn
    ImpostaRuota(a, 3, {1, 2, 3, 63, 64});     // FI: ambo and terno
    const auto s = IstantaneaDa({a});
    // Two numbers: no ambo ever gives "-" for the delay; "-" for the hits only when never drawn.
    auto t = TabellaDelloSpoglio(s, Spoglia(s, {1, 1}, {1, 2}), false);
    EXPECT_EQ(t.prima(1, 0), "Ambo");
    EXPECT_EQ(Riga(t.prima, 3), (std::vector<std::string>{"Bari", "-", "0", "", ""}));
    EXPECT_EQ(Riga(t.prima, 4), (std::vector<std::string>{"Cagliari", "-", "-", "", ""}));
    EXPECT_EQ(Riga(t.prima, 5), (std::vector<std::string>{"Firenze", "0", "1", "02/01/1900", "1 2 "}));
    EXPECT_EQ(t.seconda.righe, 0);
    // Three or more: "-" only for a wheel never drawn; the terno grid too.
    t = TabellaDelloSpoglio(s, Spoglia(s, {1, 1}, {1, 2, 3}), false);
    EXPECT_EQ(Riga(t.prima, 3), (std::vector<std::string>{"Bari", "1", "0", "", ""}));
    EXPECT_EQ(t.prima(4, 1), "-");
    EXPECT_EQ(t.seconda(0, 0), "Terno");
    EXPECT_EQ(Riga(t.seconda, 2), (std::vector<std::string>{"Bari", "1", "0", "", ""}));
    EXPECT_EQ(t.seconda(4, 2), "1");
    // One number: the estratto, values as they are.
    t = TabellaDelloSpoglio(s, Spoglia(s, {1, 1}, {7}), false);
    EXPECT_EQ(t.prima(1, 0), "Estratto");
    EXPECT_EQ(Riga(t.prima, 3), (std::vector<std::string>{"Bari", "1", "0", "", ""}));
    EXPECT_EQ(Riga(t.prima, 4), (std::vector<std::string>{"Cagliari", "0", "0", "", ""}));
    EXPECT_EQ(t.titolo, " Serie :   7 - ");
}

// The wheel rows keep their values (-1 for "-") and sort by them, equal values in the
// order they had; the heading rows stay.
TEST(SpoglioSerie, ValoriEOrdineDelleRuote) {
    auto a = EstrazioneVuota(1);
    ImpostaRuota(a, 1, {60, 61, 62, 63, 64});  // BA drawn, no hit; CA never drawn
    ImpostaRuota(a, 3, {1, 2, 3, 63, 64});     // FI: ambo
    const auto s = IstantaneaDa({a});
    auto t = TabellaDelloSpoglio(s, Spoglia(s, {1, 1}, {1, 2}), false);
    ASSERT_EQ(t.prima.righe, 13);
    EXPECT_EQ(t.prima.righeFisse, 3);
    EXPECT_EQ(t.prima.at(3, 1).valore, -1);  // BA "-"
    EXPECT_EQ(t.prima.at(3, 2).valore, 0);
    EXPECT_EQ(t.prima.at(3, 3).valore, -1);  // no last hit
    EXPECT_EQ(t.prima.at(3, 4).valore, 0);
    EXPECT_EQ(t.prima.at(5, 3).valore, 1);   // FI: draw 1, first number 1
    EXPECT_EQ(t.prima.at(5, 4).valore, 1);
    EXPECT_EQ(t.prima.at(3, 0).valore, std::nullopt);
    const auto ruote = [&] {
        std::vector<std::string> v;
        for (int r = 3; r < t.prima.righe; ++r) v.push_back(t.prima(r, 0));
        return v;
    };
    OrdinaRigheSpoglio(t.prima, 2, false);
    EXPECT_EQ(ruote(), (std::vector<std::string>{"Firenze", "Bari", "Cagliari", "Genova", "Milano", "Napoli",
                                                 "Palermo", "Roma", "Torino", "Venezia"}));
    EXPECT_EQ(Riga(t.prima, 3), (std::vector<std::string>{"Firenze", "0", "1", "02/01/1900", "1 2 "}));
    OrdinaRigheSpoglio(t.prima, 2, true);
    EXPECT_EQ(ruote(), (std::vector<std::string>{"Cagliari", "Genova", "Milano", "Napoli", "Palermo", "Roma",
                                                 "Torino", "Venezia", "Bari", "Firenze"}));
    EXPECT_EQ(t.prima(1, 0), "Ambo");
    EXPECT_EQ(t.prima(2, 1), "=");
    // Columns outside 1..4 leave the rows alone.
    const TabellaCelle prima = t.prima;
    OrdinaRigheSpoglio(t.prima, 0, false);
    OrdinaRigheSpoglio(t.prima, 5, false);
    EXPECT_EQ(t.prima.celle, prima.celle);
}

TEST(SpoglioSerie, TestoDelloSpan) {
    std::vector<RecordEstrazione> v;
    for (int i = 0; i < 3; ++i) {
        auto r = EstrazioneVuota(i);
        r.Giorno = static_cast<int16_t>(3 + i);
        r.Mese = 2;
        r.Anno = 1990;
        v.push_back(r);
    }
    const auto s = IstantaneaDa(v, 100);
    EXPECT_EQ(TestoSpanSpoglio(s, {100, 102}, false),
              "ESTRAZIONI ELABORATE : 3      Inizio: 3 - 2 - 1990 (100)    Fine: 5 - 2 - 1990 (102) ");
    EXPECT_EQ(TestoSpanSpoglio(s, {101, 102}, true), "ESTRAZIONI ELABORATE : 2      Inizio: 4 - 2 - 1990   Fine: 5 - 2 - 1990");
}

TEST(SpoglioSerie, ComeIlGemelloSullArchivioReale) {
    const auto& s = qntest::IstantaneaReale();
    std::mt19937 gen(5);
    const Intervallo spans[] = {{s.primo, s.ultimo}, {1, 600}, {s.ultimo - 300, s.ultimo}};
    for (const auto& span : spans)
        for (int quanti : {1, 2, 3, 6, 20}) {
            const auto numeri = qntest::SerieCasuale(quanti, gen);
            const auto a = Spoglia(s, span, numeri);
            const auto b = qntest::GemelloSpoglio(s, span, numeri);
            EXPECT_EQ(a.estratto, b.estratto);
            EXPECT_EQ(a.ambo, b.ambo);
            EXPECT_EQ(a.terno, b.terno) << quanti;
        }
}

}  // namespace QN_FILE_PROVA
