// The 10eLotto catalogue by forecast size, and how each entry is developed.
#include <gtest/gtest.h>

#include "systems/MembroOrtogonale.h"
#include "systems/VoceSistema.h"
#include "tenlotto/CatalogoSistemiDieci.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::string Integrale(int n) { return std::to_string(n) + " numeri sistema Integrale"; }

}  // namespace

TEST(CatalogoDieci, VociPerMisura) {
    const std::string nessuno(VoceNessunSistema);
    const std::vector<std::pair<int, std::vector<std::string>>> tabella = {
        {10, {}},
        {11, {Integrale(11)}},
        {12, {Integrale(12)}},
        {13,
         {Integrale(13), "13 numeri in 4 decine a garanzia 5 con 6 estratti", "13 numeri in 13 decine a garanzia 5 con 5 estratti",
          "13 numeri in 16 decine a garanzia 6 con 6 estratti", "13 numeri in 52 decine a garanzia 8 con 8 estratti"}},
        {14,
         {Integrale(14), "14 numeri in 5 decine a garanzia 5 con 6 estratti", "14 numeri in 8 decine a garanzia 10 con 13 estratti",
          "14 numeri in 14 decine a garanzia 5 con 5 estratti", "14 numeri in 29 decine a garanzia 6 con 6 estratti"}},
        {15, {Integrale(15), "15 numeri in 55 decine a garanzia 6 con 6 estratti"}},
        {16,
         {Integrale(16), "16 numeri in 17 decine a garanzia 5 con 6 estratti", "16 numeri in 34 decine a garanzia 5 con 5 estratti",
          "16 numeri in 76 decine a garanzia 6 con 6 estratti"}},
        {17, {Integrale(17), "17 numeri in 50 decine a garanzia 8 con 10 estratti"}},
        {18, {Integrale(18), "18 numeri in 54 decine a garanzia 5 con 5 estratti"}},
        {19, {Integrale(19), "19 numeri in 83 decine a garanzia 5 con 5 estratti"}},
        {20,
         {Integrale(20), "20 numeri in 6 decine a garanzia 6 con 10 estratti", "20 numeri in 46 decine a garanzia 7 con 10 estratti",
          "20 numeri in 61 decine a garanzia 5 con 6 estratti", "20 numeri in 105 decine a garanzia 5 con 5 estratti"}},
        {21, {Integrale(21)}},
        {22, {Integrale(22)}},
        {23, {Integrale(23)}},
        {24, {Integrale(24)}},
        {25, {"25 numeri in 8 decine a garanzia 5 con 10 estratti", "25 numeri in 45 decine a garanzia 6 con 10 estratti"}},
        {26, {nessuno}},
        {27, {"27 numeri in 35 decine a garanzia 5 con 10 estratti"}},
        {28, {nessuno}},
        {29, {nessuno}},
        {30, {"30 numeri in 40 decine a garanzia 5 con 9 estratti"}},
        {31, {}},
    };
    size_t sistemi = 0;
    for (const auto& [n, voci] : tabella) {
        EXPECT_EQ(CatalogoSistemiDieci(n), voci) << n;
        for (const auto& v : voci) sistemi += v != nessuno;
    }
    EXPECT_EQ(sistemi, 37U);
    EXPECT_EQ(MembroOrtogonaleDieci().catalogo, &CatalogoSistemiDieci);
}

TEST(CatalogoDieci, OgniVoceImmediataDiceLaSuaGaranzia) {
    // Every immediate entry reads back as ten-number columns of its own size, with the
    // column count and guarantee its text states (the generator and the checks rely on it).
    struct Atteso {
        int numeri, colonne, garanzia, estratti;
    };
    const Atteso attesi[] = {{13, 4, 5, 6},  {13, 13, 5, 5}, {13, 16, 6, 6},   {13, 52, 8, 8},  {14, 5, 5, 6},  {14, 8, 10, 13},
                             {14, 14, 5, 5}, {14, 29, 6, 6}, {15, 55, 6, 6},   {16, 17, 5, 6},  {16, 34, 5, 5}, {16, 76, 6, 6},
                             {17, 50, 8, 10}, {18, 54, 5, 5}, {19, 83, 5, 5},  {20, 6, 6, 10},  {20, 46, 7, 10}, {20, 61, 5, 6},
                             {20, 105, 5, 5}, {25, 8, 5, 10}, {25, 45, 6, 10}, {27, 35, 5, 10}, {30, 40, 5, 9}};
    ASSERT_EQ(VociImmediateDieci().size(), std::size(attesi));
    for (size_t i = 0; i < std::size(attesi); ++i) {
        const auto v = LeggiVoceSistema(VociImmediateDieci()[i]);
        ASSERT_TRUE(v) << VociImmediateDieci()[i];
        EXPECT_EQ(v->tipo, TipoVoceSistema::Immediato);
        EXPECT_EQ(v->numeriColonna, 10);
        EXPECT_EQ((std::array{v->numeri, v->colonne, v->garanzia, v->estratti}),
                  (std::array{attesi[i].numeri, attesi[i].colonne, attesi[i].garanzia, attesi[i].estratti}))
            << VociImmediateDieci()[i];
    }
}

TEST(CatalogoDieci, ComeSiSviluppaOgniVoce) {
    // Entry 0 is the integral up to 24 numbers; every other entry, "Nessun sistema
    // disponibile" included, is an immediate block. There is no reduced development.
    const MembroOrtogonale& m = MembroOrtogonaleDieci();
    for (int n = MinimoNumeriDieci; n <= MassimoNumeriDieci; ++n) {
        const auto voci = CatalogoSistemiDieci(n);
        for (size_t i = 0; i < voci.size(); ++i) {
            const auto atteso = (i == 0 && n <= 24) ? TipoSviluppo::Integrale : TipoSviluppo::Immediato;
            EXPECT_EQ(ScegliSviluppo(m, static_cast<int>(i), voci[i], n), atteso) << voci[i];
        }
    }
}

}  // namespace QN_FILE_PROVA
