// The sorts of the result tables whose headings carry a marker, and of the rows of the
// isochronous grid: stable, on the values of the result, never on the text shown.

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "common/OrdineColonne.h"
#include "stats/Ripetizioni.h"
#include "stats/TabelloneEstratti.h"
#include "stats/Valenza.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

// A first click sorts from the smallest up, a second on the same column from the
// largest down, a third up again; a click elsewhere starts that column from the smallest.
TEST(OrdineColonne, ClicEMarcatori) {
    struct Passo {
        int clic;
        OrdineColonne atteso;
        std::array<const char*, 3> segni;  // columns 0..2
    };
    const Passo passi[] = {
        {2, {2, true}, {"=", "=", "\u00ab"}},
        {2, {2, false}, {"=", "=", "\u00bb"}},
        {2, {2, true}, {"=", "=", "\u00ab"}},
        {0, {0, true}, {"\u00ab", "=", "="}},
        {2, {2, true}, {"=", "=", "\u00ab"}},
    };
    OrdineColonne o;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(SegnoColonna(o, c), "=");
    for (const Passo& p : passi) {
        o = ClicSuColonna(o, p.clic);
        EXPECT_EQ(o, p.atteso) << p.clic;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(SegnoColonna(o, c), p.segni[static_cast<std::size_t>(c)]) << c;
    }
}

// The board's numbers by a column's value; equal values keep the order they had, so a
// sort on one column after another breaks its ties by the earlier one.
TEST(Ordinamenti, TabelloneStabileSuiValori) {
    RisultatoTabellone r;
    for (int n = 1; n <= 90; ++n) {
        r.valori[n][1] = {n % 4, 100 - n, n % 2};             // Bari: delay, historic, outings
        r.valori[n][RuotaTabelloneTutte] = {90 - n, 0, n};  // "Tutte"
    }
    std::array<int, 90> numeri{};
    std::iota(numeri.begin(), numeri.end(), 1);

    OrdinaTabellone(numeri, r, 1, true);  // Bari's delay, smallest first: ties in number order
    EXPECT_EQ((std::vector<int>(numeri.begin(), numeri.begin() + 4)), (std::vector<int>{4, 8, 12, 16}));
    EXPECT_EQ(numeri[89], 87);
    OrdinaTabellone(numeri, r, 3, false);  // Bari's outings, largest first: ties keep the delay order
    EXPECT_EQ((std::vector<int>(numeri.begin(), numeri.begin() + 3)), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(numeri[45], 4);
    OrdinaTabellone(numeri, r, 2, true);  // Bari's historic delay: 90 down to 1
    EXPECT_EQ(numeri[0], 90);
    OrdinaTabellone(numeri, r, ColonneTabellone - 3, false);  // "Tutte" delay, largest first
    EXPECT_EQ(numeri[0], 1);
    OrdinaTabellone(numeri, r, 0, false);  // the numbers themselves
    EXPECT_EQ(numeri[0], 90);
    EXPECT_EQ(numeri[89], 1);

    const auto prima = numeri;
    OrdinaTabellone(numeri, r, ColonneTabellone, true);  // no such column
    EXPECT_EQ(numeri, prima);
}

// The wheels by a column of the repetition table; the names all count alike.
TEST(Ordinamenti, RipetizioniStabiliSuiValori) {
    RisultatoRipetizioni r;
    const int ritardi[] = {5, 3, 5, 0, 3, 9, 1, 5, 2, 3};
    for (int w = 0; w < NumeroRuote; ++w) r.ruote[static_cast<std::size_t>(w)] = {ritardi[w], 10 - w, w % 3};
    std::array<int, NumeroRuote> ruote{};
    std::iota(ruote.begin(), ruote.end(), 1);

    OrdinaRipetizioni(ruote, r, ColonnaRipetizioni::Ritardo, false);
    EXPECT_EQ(ruote, (std::array<int, NumeroRuote>{6, 1, 3, 8, 2, 5, 10, 9, 7, 4}));
    const auto perRitardo = ruote;
    OrdinaRipetizioni(ruote, r, ColonnaRipetizioni::Ruota, true);
    EXPECT_EQ(ruote, perRitardo);
    OrdinaRipetizioni(ruote, r, ColonnaRipetizioni::Sortite, true);  // 0 for wheels 1, 4, 7, 10
    EXPECT_EQ((std::vector<int>(ruote.begin(), ruote.begin() + 4)), (std::vector<int>{1, 10, 7, 4}));
    OrdinaRipetizioni(ruote, r, ColonnaRipetizioni::Storico, true);
    EXPECT_EQ(ruote, (std::array<int, NumeroRuote>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// The isochronous rows by their delay, both ways, each row whole.
TEST(Ordinamenti, IsocroniPerRitardo) {
    std::vector<RigaIsocroni> righe(4);
    const int32_t ritardi[] = {0, 7, 3, 12};
    for (std::size_t i = 0; i < righe.size(); ++i) {
        righe[i].ritardo = ritardi[i];
        righe[i].numeri[0] = static_cast<uint8_t>(ritardi[i] + 1);
        righe[i].conta = static_cast<int>(i);
    }
    OrdinaIsocroni(righe, true);
    std::vector<int32_t> visti;
    for (const auto& r : righe) {
        visti.push_back(r.ritardo);
        EXPECT_EQ(r.numeri[0], r.ritardo + 1);
    }
    EXPECT_EQ(visti, (std::vector<int32_t>{12, 7, 3, 0}));
    OrdinaIsocroni(righe, false);
    EXPECT_EQ(righe.front().ritardo, 0);
    EXPECT_EQ(righe.back().ritardo, 12);
    EXPECT_EQ(righe.back().conta, 3);
}

}  // namespace QN_FILE_PROVA
