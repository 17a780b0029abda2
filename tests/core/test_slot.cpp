#include <gtest/gtest.h>

#include <string>

#include "common/Slot.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using Famiglia = qn::FamigliaSlot<std::string>;

TEST(Slot, ReusesLowestFreeSlotThenGrows) {
    Famiglia f(1);
    EXPECT_EQ(f.Numero(), 0);
    EXPECT_EQ(f.TrovaLibero(), 1);
    EXPECT_EQ(f.TrovaLibero(), 2);
    EXPECT_EQ(f.TrovaLibero(), 3);

    f.Libera(2);
    EXPECT_TRUE(f.Stato(2).Libera);
    EXPECT_EQ(f.TrovaLibero(), 2);
    EXPECT_FALSE(f.Stato(2).Libera);  // handed out and in use in one step
    EXPECT_EQ(f.TrovaLibero(), 4);

    // With several free slots the lowest wins.
    f.Libera(4);
    f.Libera(1);
    f.Libera(3);
    EXPECT_EQ(f.TrovaLibero(), 1);
    EXPECT_EQ(f.TrovaLibero(), 3);
    EXPECT_EQ(f.TrovaLibero(), 4);
    EXPECT_EQ(f.TrovaLibero(), 5);
    EXPECT_EQ(f.Numero(), 5);

    // Numbers outside the table are ignored.
    f.Libera(0);
    f.Libera(6);
    f.Libera(-1);
    EXPECT_EQ(f.Numero(), 5);
    EXPECT_EQ(f.TrovaLibero(), 6);
}

TEST(Slot, GrowthKeepsParallelTablesInStepAndKeepsContents) {
    Famiglia f(1 + qn::NumeroCondizioniSuper);
    ASSERT_EQ(f.Tabelle(), 6u);
    const int uno = f.TrovaLibero();
    for (std::size_t t = 0; t < f.Tabelle(); ++t) {
        EXPECT_EQ(f.Lunghezza(t), 1u) << "tabella " << t;
        f.Finestra(t, uno) = "slot1-" + std::to_string(t);
    }
    f.TrovaLibero();
    f.Libera(1);
    // Reusing slot 1 grows nothing and leaves its entries for the caller to renew.
    EXPECT_EQ(f.TrovaLibero(), 1);
    EXPECT_EQ(f.TrovaLibero(), 3);
    for (std::size_t t = 0; t < f.Tabelle(); ++t) {
        EXPECT_EQ(f.Lunghezza(t), 3u) << "tabella " << t;
        EXPECT_EQ(f.Finestra(t, 1), "slot1-" + std::to_string(t));
        EXPECT_EQ(f.Finestra(t, 3), "");
    }
    EXPECT_FALSE(f.Stato(3).Libera);  // a new slot is in use from the moment it is made
    EXPECT_THROW(f.Finestra(0, 4), std::out_of_range);
    EXPECT_THROW(f.Stato(0), std::out_of_range);
}

TEST(Slot, FamiliesAreIndependent) {
    qn::SlotFinestre<int> s;
    EXPECT_EQ(s.SistemiSuper.TrovaLibero(), 1);
    EXPECT_EQ(s.SistemiSuper.TrovaLibero(), 2);
    EXPECT_EQ(s.SistemiSuper.TrovaLibero(), 3);
    EXPECT_EQ(s.SistemiDieci.TrovaLibero(), 1);
    EXPECT_EQ(s.Tabelle.TrovaLibero(), 1);
    EXPECT_EQ(s.Tabelle.TrovaLibero(), 2);

    s.SistemiSuper.Libera(1);
    EXPECT_EQ(s.SistemiDieci.TrovaLibero(), 2);
    EXPECT_EQ(s.Tabelle.TrovaLibero(), 3);
    EXPECT_EQ(s.SistemiSuper.TrovaLibero(), 1);

    EXPECT_EQ(s.SistemiSuper.Tabelle(), 1 + qn::NumeroCondizioniSuper);
    EXPECT_EQ(s.SistemiDieci.Tabelle(), 1 + qn::NumeroCondizioniDieci);
    EXPECT_EQ(s.Tabelle.Tabelle(), 1u);
    EXPECT_EQ(s.SistemiSuper.Numero(), 3);
    EXPECT_EQ(s.SistemiDieci.Numero(), 2);
    EXPECT_EQ(s.Tabelle.Numero(), 3);
}

TEST(Slot, ReusedSlotStartsUnmodified) {
    // A text document left modified in a slot must not make the next document in that
    // slot look modified.
    Famiglia f;
    const int k = f.TrovaLibero();
    f.Stato(k).Modificata = true;
    f.Libera(k);
    ASSERT_EQ(f.TrovaLibero(), k);
    EXPECT_FALSE(f.Stato(k).Modificata);
}

}  // namespace

}  // namespace QN_FILE_PROVA
