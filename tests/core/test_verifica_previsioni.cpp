// Checks of saved predictions: the base draw of a date, the hit matcher, the report and
// the chart of one prediction, the archive check.

#include <gtest/gtest.h>

#include "ArchivioReale.h"
#include "PrevisioniForzaBruta.h"
#include "Sintetico.h"
#include "archive/ArchivioTesti.h"
#include "predictions/Riscontri.h"
#include "predictions/VerificaPrevisioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::Data;

// The lookup as two forward passes: the first draw with the date, else the first on or after it.
int32_t DueLetture(const qn::Istantanea& s, const Data& d) {
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == d) return i;
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) >= d) return i;
    return s.ultimo + 1;
}

TEST(EstrazioneDaData, ComeLeDueLettureInAvanti) {
    const auto& s = qntest::IstantaneaReale();
    for (int32_t i = s.primo; i <= s.ultimo; i += 1) {
        const Data d = s.data(i);
        ASSERT_EQ(qn::EstrazioneDaData(s, d), DueLetture(s, d)) << i;
    }
    // One date a week from 1870 to 2027.
    int giorno = 1, mese = 1, anno = 1870;
    const int lunghezza[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    while (anno < 2028) {
        const Data d{static_cast<int16_t>(giorno), static_cast<int16_t>(mese), static_cast<int16_t>(anno)};
        ASSERT_EQ(qn::EstrazioneDaData(s, d), DueLetture(s, d)) << giorno << "/" << mese << "/" << anno;
        giorno += 7;
        const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
        const int fine = lunghezza[mese - 1] + (mese == 2 && bisestile);
        if (giorno > fine) {
            giorno -= fine;
            if (++mese > 12) {
                mese = 1;
                ++anno;
            }
        }
    }
}

// A corrected or inserted draw keeps its slot whatever its date: the base draw is still the
// first draw with the date, else the first, in archive order, on or after it.
TEST(EstrazioneDaData, DateFuoriOrdine) {
    // Slot 3 holds a draw dated after the three that follow it.
    const Data date[] = {{2, 1, 2024}, {4, 1, 2024}, {20, 1, 2024}, {9, 1, 2024}, {11, 1, 2024}, {13, 1, 2024}};
    std::vector<qn::RecordEstrazione> estrazioni;
    for (const Data& d : date) {
        qn::RecordEstrazione r = qntest::EstrazioneVuota();
        r.Giorno = d.Giorno;
        r.Mese = d.Mese;
        r.Anno = d.Anno;
        estrazioni.push_back(r);
    }
    const qn::Istantanea s = qntest::IstantaneaDa(estrazioni);
    struct Caso {
        Data scelta;
        int32_t base;
    };
    const Caso casi[] = {
        {{1, 1, 2024}, 1},  {{4, 1, 2024}, 2},  {{9, 1, 2024}, 4},  {{20, 1, 2024}, 3},
        {{13, 1, 2024}, 6}, {{5, 1, 2024}, 3},  {{15, 1, 2024}, 3}, {{21, 1, 2024}, 7},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(qn::EstrazioneDaData(s, c.scelta), c.base) << qn::TestoData(c.scelta);
        EXPECT_EQ(qn::EstrazioneDaData(s, c.scelta), DueLetture(s, c.scelta)) << qn::TestoData(c.scelta);
    }
}

TEST(PrevisioneDatata, DataScelta) {
    const auto& s = qntest::IstantaneaReale();
    const Data prima = s.data(1);
    const Data ultima = s.data(s.ultimo);
    struct Caso {
        Data scelta;
        std::optional<int32_t> base;
    };
    const Data traDue{static_cast<int16_t>(s.data(2).Giorno - 1), s.data(2).Mese, s.data(2).Anno};
    ASSERT_LT(prima, traDue);
    const Data annoDopo{1, 1, static_cast<int16_t>(ultima.Anno + 1)};
    const std::vector<Caso> casi = {
        {prima, 1}, {ultima, s.ultimo}, {{1, 1, 1870}, 1}, {traDue, 2}, {annoDopo, std::nullopt}};
    for (const auto& c : casi) {
        const auto r = qn::PrevisioneDatata(s, c.scelta, 11, {4, 8, 15, 16, 23, 42});
        ASSERT_EQ(r.has_value(), c.base.has_value());
        if (!r) continue;
        EXPECT_EQ(r->IndiceEstrazione, *c.base);
        EXPECT_EQ(r->data(), c.scelta);
        EXPECT_EQ(r->Ruota, 11);
        EXPECT_EQ(r->Numeri[5], 42);
    }
}

TEST(Riscontri, OrdineDiEstrazioneESlot) {
    std::array<int16_t, 90> numeri{};
    numeri[0] = 12;
    numeri[1] = 45;
    numeri[2] = 7;
    numeri[3] = 80;
    const auto p = qn::Pronostico::Da(numeri);
    auto r = qn::Riscontri(p, {3, 7, 9, 45, 60});
    ASSERT_EQ(r.quanti, 2);
    EXPECT_EQ(r.colpiti[0].numero, 7);
    EXPECT_EQ(r.colpiti[0].slot, 3);
    EXPECT_EQ(r.colpiti[1].numero, 45);
    EXPECT_EQ(r.colpiti[1].slot, 2);
    // A wheel not drawn never hits, whatever the empty slots.
    EXPECT_EQ(qn::Riscontri(p, {0, 0, 0, 0, 0}).quanti, 0);
    // A number repeated in the prediction hits once per slot.
    numeri[4] = 7;
    const auto q = qn::Pronostico::Da(numeri);
    EXPECT_TRUE(q.ripetuti);
    r = qn::Riscontri(q, {7, 1, 2, 3, 4});
    ASSERT_EQ(r.quanti, 2);
    EXPECT_EQ(r.colpiti[1].slot, 5);
    EXPECT_EQ(qn::NomeSorte(2), "Ambo");
    EXPECT_EQ(qn::NomeSorte(6), "");
}

// Draw 1 is the base; draw 2 holds 7 in position 2 and 45 in position 4 on Firenze and
// a single 12 on Milano; draw 3 leaves Firenze undrawn.
qn::Istantanea Piccolo() {
    std::vector<qn::RecordEstrazione> e = qntest::EstrazioniCasuali(3, 5, 90, 0.0);
    for (auto& r : e)
        for (auto& ruota : r.Numeri)
            for (auto& x : ruota) x = static_cast<int16_t>(x % 30 + 50);  // never 7, 12, 45 or 80
    for (auto& ruota : e[1].Numeri) ruota = {51, 52, 53, 54, 55};
    qntest::ImpostaRuota(e[1], 3, {3, 7, 9, 45, 60});
    qntest::ImpostaRuota(e[1], 5, {12, 61, 62, 63, 64});
    e[2].Numeri[2] = {};
    return qntest::IstantaneaDa(e);
}

qn::PrevisioneLetta Letta(int ruota) {
    qn::PrevisioneLetta p;
    p.ruota = ruota;
    p.numeri[0] = 12;
    p.numeri[1] = 45;
    p.numeri[2] = 7;
    p.numeri[3] = 80;
    return p;
}

const std::string A46(46, '*'), A75(75, '*'), T61(61, '-');

TEST(ReportPrevisione, UnaRuota) {
    const auto s = Piccolo();
    const std::string data2 = qn::TestoDataPrevisione(s.data(2));
    EXPECT_EQ(qn::ReportPrevisione(s, "1/1/2000", Letta(3), 1, 2),
              "Verifica Previsione del 1/1/2000 per la Ruota di Firenze\n" + A46 + "\nElementi : 12-45-7-80\n" + A75 +
                  "\n \nEstrazione del : " + data2 +
                  "\n1\xC2\xB0 Colpo--->  Ambo 7 - 45   Posizione Pronostico : 3\xC2\xB0   2\xC2\xB0   \n" + T61 +
                  "\nFine elaborazione: Analizzate 1 Estrazioni\n \nAmbo al 1\xC2\xB0 Colpo\n");
    // Past the end of the archive the check stops; an undrawn wheel gives no hit.
    const auto t = qn::ReportPrevisione(s, "1/1/2000", Letta(3), 1, 9);
    EXPECT_NE(t.find("Analizzate 2 Estrazioni"), std::string::npos);
    EXPECT_NE(t.find("esito negativo ! \n" + T61), std::string::npos);
}

TEST(ReportPrevisione, TutteLeRuoteEArchivio) {
    const auto s = Piccolo();
    const auto t = qn::ReportPrevisione(s, "1/1/2000", Letta(11), 1, 2);
    EXPECT_NE(t.find("1\xC2\xB0 Colpo--->  Firenze Ambo 7 - 45"), std::string::npos);
    EXPECT_EQ(t.find("Milano"), std::string::npos);  // a single hit is not reported here
    EXPECT_EQ(t.find("esito negativo"), std::string::npos);
    EXPECT_TRUE(t.ends_with("Analizzate 1 Estrazioni\n \nAmbo al 1\xC2\xB0 Colpo\n"));

    // The archive check names the wheels short and reports single hits too.
    auto r = qn::NuovaPrevisione(11, {1, 1, 2000}, 1, {12, 45, 7, 80});
    qn::Avanzamento av;
    const auto sp = qn::SpoglioPrevisioni(s, {r}, av);
    EXPECT_NE(sp.testo.find("1\xC2\xB0 Colpo--->  FI Ambo 7 - 45   Posizione Pronostico : 3\xC2\xB0   2\xC2\xB0   \n"),
              std::string::npos);
    EXPECT_NE(sp.testo.find("1\xC2\xB0 Colpo--->  MI Estratto 12   Posizione Pronostico : 1\xC2\xB0   \n"),
              std::string::npos);
    EXPECT_NE(sp.testo.find("Estratto al 1\xC2\xB0 Colpo\nAmbo al 1\xC2\xB0 Colpo\n" + std::string(87, '+') + "\n"),
              std::string::npos);
    EXPECT_EQ(sp.conteggi[1], 1);
    EXPECT_EQ(sp.conteggi[2], 1);
}

TEST(SpoglioPrevisioni, RiepilogoERecordDanneggiati) {
    const auto s = Piccolo();
    auto a = qn::NuovaPrevisione(3, {1, 1, 2000}, 1, {12, 45, 7, 80});
    auto danneggiato = a;
    danneggiato.Ruota = 0;
    auto b = qn::NuovaPrevisione(5, {1, 1, 2000}, 1, {12});
    qn::Avanzamento av;
    const auto sp = qn::SpoglioPrevisioni(s, {a, danneggiato, b}, av);
    EXPECT_EQ(sp.testo.rfind(A46 + "\n              SPOGLIO ARCHIVIO                \n" + A46 + "\n\n\n", 0), 0u);
    EXPECT_NE(sp.testo.find("Previsione n\xC2\xB0 2 non valida: saltata\n"), std::string::npos);
    EXPECT_NE(sp.testo.find(std::string(86, '+') + "\n"), std::string::npos);
    const std::string coda = "\n\n------------------------RIEPILOGO-----------------------\nEstratto ----->1\nAmbo     ----->1\n"
                             "Terno    ----->0\nQuaterna ----->0\nCinquina ----->0\n";
    EXPECT_EQ(sp.testo.substr(sp.testo.size() - coda.size()), coda);
    EXPECT_EQ(av.posizione.load(), 3);

    qn::Avanzamento fermo;
    fermo.Ferma();
    EXPECT_THROW(qn::SpoglioPrevisioni(s, {a, b}, fermo), qn::LavoroFermato);
}

TEST(SpoglioPrevisioni, ConteggiOltreI16Bit) {
    const auto& s = qntest::IstantaneaReale();
    const auto archivio = qntest::ArchivioPrevisioniDiProva(s);
    qn::Avanzamento av;
    const auto sp = qn::SpoglioPrevisioni(s, archivio, av);
    const auto attesi = qntest::ConteggiSpoglioForzaBruta(s, archivio);
    EXPECT_EQ(sp.conteggi, attesi);
    EXPECT_GT(sp.conteggi[1], 32767);
    EXPECT_NE(sp.testo.find("Estratto ----->" + std::to_string(attesi[1]) + "\n"), std::string::npos);
}

TEST(GraficoPrevisione, UnValorePerColpo) {
    const auto& s = qntest::IstantaneaReale();
    qn::PrevisioneLetta p;
    p.ruota = 1;
    for (int i = 0; i < 10; ++i) p.numeri[i] = static_cast<int16_t>(i * 9 + 1);
    const int32_t base = s.ultimo - 40;
    const auto v = qn::GraficoPrevisione(s, p, base, base + 25);
    ASSERT_EQ(v.size(), 25u);
    const auto pr = qn::Pronostico::Da(p.numeri);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(v[i], qn::ContaRiscontri(pr, s.maschera(base + 1 + i, 1)));
    p.ruota = 11;
    for (int x : qn::GraficoPrevisione(s, p, base, base + 25)) EXPECT_NE(x, 1);
    EXPECT_EQ(qn::GraficoPrevisione(s, p, s.ultimo - 3, s.ultimo + 10).size(), 3u);
}

}  // namespace

}  // namespace QN_FILE_PROVA
