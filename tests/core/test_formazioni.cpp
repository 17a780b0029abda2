#include <gtest/gtest.h>

#include "usertables/Formazioni.h"

using namespace qn;

namespace {
std::string testo(std::string_view t) {
    std::string b;
    b.push_back(static_cast<char>(t.size() & 0xFF));
    b.push_back(static_cast<char>(t.size() >> 8));
    return b.append(t);
}
std::string slot(std::string_view nome, std::string_view prima) {
    std::string s = testo(nome) + testo(prima);
    for (int i = 1; i < SeriePerFormazione; ++i) s += testo("");
    s.resize(DimensioneRecordFormazione, '\0');
    return s;
}
}  // namespace

TEST(Formazioni, SlotLettiEDanneggiati) {
    bool danneggiato = true;
    auto f = DecodificaFormazioni(slot("Decine", "1 2 3") + slot("Citt\xe0", "").substr(0, 700), &danneggiato);
    EXPECT_FALSE(danneggiato);  // a short last slot reads as padded with zeros
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].nome, "Decine");
    EXPECT_EQ(f[0].serie.size(), 300u);
    EXPECT_EQ(f[0].serie[0], "1 2 3");
    EXPECT_EQ(f[1].nome, "Città");

    std::string rotto = slot("A", "x");
    rotto[0] = static_cast<char>(0xFF);  // a name of 32767 bytes runs beyond its slot
    rotto[1] = static_cast<char>(0x7F);
    f = DecodificaFormazioni(slot("Buona", "") + rotto, &danneggiato);
    EXPECT_TRUE(danneggiato);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].nome, "Buona");

    EXPECT_TRUE(LeggiFormazioni("/percorso/che/non/esiste/Formazioni", &danneggiato).empty());
    EXPECT_FALSE(danneggiato);
}
