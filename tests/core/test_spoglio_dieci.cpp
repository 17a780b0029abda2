// The checks of a 10eLotto development on the builders' shared check engine with the
// 10eLotto member: classes of ten-number columns against twenty drawn numbers, the
// winning-tickets list, the drawn column from the derived archive or at random, and the
// archive check on the real archive against its literal twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "ArchivioReale.h"
#include "GemelliDieci.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "tenlotto/SpoglioDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

ColonneOrtogonali Colonne(const std::vector<std::vector<int>>& righe) {
    ColonneOrtogonali c(10);
    for (const auto& r : righe) {
        const std::vector<uint8_t> b(r.begin(), r.end());
        c.Accoda(b);
    }
    return c;
}

ColonneOrtogonali IntegraleDieci(const std::vector<uint8_t>& e) {
    ColonneOrtogonali c(10);
    const CondizioniOrtogonali nessuna(10);
    Avanzamento av;
    SviluppaIntegrale(e, 10, FiltroColonne(nessuna, e), c, av);
    return c;
}

const Archivio10eLotto& DieciReale() {
    static const Archivio10eLotto a = DerivaArchivio10eLotto(qntest::IstantaneaReale());
    return a;
}

std::vector<int> Venti(int da) {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(da + i);
    return v;
}

}  // namespace

TEST(VerificaDieci, ClassiPerNumeriIndovinati) {
    // Drawn: 1..20. Columns with 0, 1..4 and 5..10 hits; only 0 and 5..10 are counted, and
    // the list names the ticket by the line's ordinal.
    const auto sortiti = Venti(1);
    std::vector<std::vector<int>> righe;
    for (int colpiti = 0; colpiti <= 10; ++colpiti) {
        std::vector<int> r;
        for (int i = 0; i < colpiti; ++i) r.push_back(1 + i);
        for (int i = colpiti; i < 10; ++i) r.push_back(41 + i);
        righe.push_back(r);
    }
    righe.push_back({1, 2, 3, 4, 5, 6, 7, 30, 31, 32});  // seven again, on line 12
    const auto col = Colonne(righe);
    EsitoVerifica e;
    Avanzamento av;
    const std::vector<uint8_t> sistema = {1, 2, 3, 30, 41, 50, 60};
    VerificaColonne(SpoglioDieci(), col, sortiti, sistema, true, e, av);
    EXPECT_EQ(e.contatori, (std::vector<int64_t>{1, 1, 1, 2, 1, 1, 1}));
    EXPECT_EQ(e.indovinati, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> lista;
    for (const auto& v : e.vincenti) lista.push_back(RigaVincente(SpoglioDieci(), v));
    EXPECT_EQ(lista, (std::vector<std::string>{
                         "\tPunti 0       Schedina N° 1", "\tPunti 5       Schedina N° 6", "\tPunti 6       Schedina N° 7",
                         "\tPunti 7       Schedina N° 8", "\tPunti 8       Schedina N° 9", "\tPunti 9       Schedina N° 10",
                         "\tPunti 10       Schedina N° 11", "\tPunti 7       Schedina N° 12"}));
    // Fewer than twenty drawn: "Punti 0" counts every column holding none of them.
    VerificaColonne(SpoglioDieci(), col, std::vector<int>{1}, sistema, false, e, av);
    EXPECT_EQ(e.contatori[0], 1);
    EXPECT_TRUE(e.vincenti.empty());
}

TEST(VerificaDieci, ComeIlTestoLettoRigaPerRiga) {
    const std::vector<uint8_t> e = {2, 5, 9, 14, 18, 22, 27, 31, 36, 40, 44, 47, 53, 58, 61, 66};
    const auto col = IntegraleDieci(e);
    const auto righe = qntest::TestoSviluppo(col);
    std::mt19937 caso(10);
    for (int giro = 0; giro < 4; ++giro) {
        // Drawn columns holding 8 to 14 forecast numbers, so that every class turns up.
        std::vector<int> dentro(e.begin(), e.end()), fuori;
        for (int n = 1; n <= 90; ++n)
            if (std::find(e.begin(), e.end(), n) == e.end()) fuori.push_back(n);
        std::shuffle(dentro.begin(), dentro.end(), caso);
        std::shuffle(fuori.begin(), fuori.end(), caso);
        const int quanti = 8 + 2 * giro;
        std::vector<int> sortiti(dentro.begin(), dentro.begin() + quanti);
        sortiti.insert(sortiti.end(), fuori.begin(), fuori.begin() + (20 - quanti));
        std::shuffle(sortiti.begin(), sortiti.end(), caso);
        EsitoVerifica esito;
        Avanzamento av;
        VerificaColonne(SpoglioDieci(), col, sortiti, e, true, esito, av);
        const auto gemello = qntest::VerificaTestoDieci(righe, sortiti);
        EXPECT_EQ(esito.contatori, std::vector<int64_t>(gemello.contatori.begin(), gemello.contatori.end()));
        std::vector<std::string> lista;
        for (const auto& v : esito.vincenti) lista.push_back(RigaVincente(SpoglioDieci(), v));
        EXPECT_EQ(lista, gemello.lista);
    }
}

TEST(VerificaDieci, FermataTieneIConteggiDellePrimeColonne) {
    // The count without the list runs on blocks of columns in parallel: stopped, it keeps
    // exactly the counts of its first `lette` columns.
    std::vector<uint8_t> e;
    for (uint8_t n = 1; n <= 20; ++n) e.push_back(static_cast<uint8_t>(n * 4));
    const auto col = IntegraleDieci(e);  // 184,756 columns
    const std::vector<int> sortiti = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13};
    EsitoVerifica tutto;
    Avanzamento av;
    VerificaColonne(SpoglioDieci(), col, sortiti, e, false, tutto, av);
    const auto righe = qntest::TestoSviluppo(col);
    const auto g = qntest::VerificaTestoDieci(righe, sortiti);
    EXPECT_EQ(tutto.contatori, std::vector<int64_t>(g.contatori.begin(), g.contatori.end()));
    EXPECT_EQ(tutto.lette, int64_t(col.Quante()));

    EsitoVerifica parziale;
    Avanzamento fermato;
    fermato.Ferma();
    EXPECT_THROW(VerificaColonne(SpoglioDieci(), col, sortiti, e, false, parziale, fermato), LavoroFermato);
    ASSERT_GT(parziale.lette, 0);
    ASSERT_LT(parziale.lette, int64_t(col.Quante()));
    const std::vector<std::string> prime(righe.begin(), righe.begin() + parziale.lette);
    const auto gp = qntest::VerificaTestoDieci(prime, sortiti);
    EXPECT_EQ(parziale.contatori, std::vector<int64_t>(gp.contatori.begin(), gp.contatori.end()));
}

TEST(FontiSortitiDieci, ColonnaDaArchivio) {
    const auto& s = qntest::IstantaneaReale();
    const auto& a = DieciReale();
    int32_t agosto = 0;
    for (int32_t i = s.ultimo; i >= s.primo && !agosto; --i)
        if (s.data(i) == Data{21, 8, 2026}) agosto = i;
    ASSERT_NE(agosto, 0);
    EXPECT_EQ(ColonnaDaArchivioDieci(a, agosto),
              (std::vector<int>{81, 22, 1, 40, 87, 13, 28, 15, 57, 63, 46, 17, 66, 2, 82, 52, 34, 7, 54, 76}));
    // Draw 3960 lacks a wheel; a range end outside the archive, or an empty archive, gives
    // nothing either.
    EXPECT_TRUE(ColonnaDaArchivioDieci(a, 3960).empty());
    EXPECT_TRUE(ColonnaDaArchivioDieci(a, s.ultimo + 1).empty());
    EXPECT_TRUE(ColonnaDaArchivioDieci(a, 0).empty());
    EXPECT_TRUE(ColonnaDaArchivioDieci(Archivio10eLotto{}, 1).empty());
    // The drawn list takes the twenty in that order.
    ElementiSortiti lista(SpoglioDieci());
    const auto c = ColonnaDaArchivioDieci(a, agosto);
    lista.Imposta(c);
    EXPECT_EQ(lista.Lista(), c);
    EXPECT_EQ(lista.Jolly(), 0);
    EXPECT_EQ(lista.Clic(90), "Inserire massimo 20 elementi");
    EXPECT_EQ(lista.Lista(), c);
}

TEST(FontiSortitiDieci, ColonnaCasualeVentiNumeriDiversi) {
    for (unsigned seme = 1; seme <= 200; ++seme) {
        std::mt19937 g(seme);
        const auto c = ColonnaCasuale(g, 20);
        ASSERT_EQ(c.size(), 20U) << seme;
        EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), 20U) << seme;
        EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int n) { return n >= 1 && n <= 90; })) << seme;
    }
}

TEST(SpoglioArchivioDieci, UltimeEstrazioniDellArchivio) {
    const auto& s = qntest::IstantaneaReale();
    const auto& a = DieciReale();
    // The last 14 draws: every one complete, N° the draw index, oldest first.
    const auto ultime = UltimeEstrazioniDieci(a, s, 14);
    ASSERT_EQ(ultime.size(), 14U);
    EXPECT_EQ(ultime.front().numero, s.ultimo - 13);
    EXPECT_EQ(ultime.back().numero, s.ultimo);
    for (const auto& e : ultime) {
        EXPECT_EQ(e.data, DataSpoglio(s.data(e.numero)));
        EXPECT_EQ(e.numeri.size(), 20U);
        EXPECT_TRUE(e.vincente.ends_with("-"));
        EXPECT_EQ(std::count(e.vincente.begin(), e.vincente.end(), '-'), 20);
    }
    EXPECT_EQ(DataSpoglio(Data{5, 1, 2009}), "5/1/2009");

    // Ending at draw 3965 (an archive read that far): the incomplete draws among the last
    // 14 are left out, the rest keep their indices.
    const Istantanea corta = [&] {
        const auto& f = qntest::FileArchivioReale();
        return CostruisciIstantanea(std::string_view(f.lotto).substr(0, 3965 * DimensioneRecordEstrazione), 1, {}, 3965);
    }();
    const auto ac = DerivaArchivio10eLotto(corta);
    const auto parziali = UltimeEstrazioniDieci(ac, corta, 14);
    std::vector<int32_t> attesi;
    for (int32_t i = 3952; i <= 3965; ++i)
        if (ac.completa(i)) attesi.push_back(i);
    ASSERT_LT(attesi.size(), 14U);
    std::vector<int32_t> avuti;
    for (const auto& e : parziali) avuti.push_back(e.numero);
    EXPECT_EQ(avuti, attesi);
    EXPECT_EQ(TitoloSpoglioArchivio(SpoglioDieci(), 14), "Spoglio ultime 14 colonne vincenti 10eLotto");
}

TEST(SpoglioArchivioDieci, Ultime14ComeIlGemello) {
    // A 16-number integral (8,008 columns) against the last 14 real draws: every class
    // count as the development text read again for each draw gives it.
    const auto& s = qntest::IstantaneaReale();
    const auto ultime = UltimeEstrazioniDieci(DieciReale(), s, 14);
    // The forecast: numbers of the last draw and others, so that high classes occur.
    std::vector<uint8_t> e(ultime.back().numeri.begin(), ultime.back().numeri.begin() + 12);
    for (uint8_t x : {3, 33, 63, 89})
        if (std::find(e.begin(), e.end(), x) == e.end()) e.push_back(x);
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
    const auto col = IntegraleDieci(e);
    Avanzamento av;
    const auto righe = SpoglioArchivio(SpoglioDieci(), col, e, ultime, av);
    const auto gemello = qntest::SpoglioArchivioTestoDieci(qntest::TestoSviluppo(col), ultime);
    ASSERT_EQ(righe.size(), gemello.size());
    int64_t alte = 0;
    for (std::size_t d = 0; d < righe.size(); ++d) {
        for (std::size_t c = 0; c < 7; ++c) EXPECT_EQ(righe[d].sviluppo[c], gemello[d][c]) << d << " " << c;
        alte += righe[d].sviluppo[0] + righe[d].sviluppo[1];
    }
    EXPECT_GT(alte, 0);  // the last draw's own numbers give tens and nines

    // The system's numbers as one play: eleven or more drawn fill no class.
    const auto ultima = std::vector<EstrazioneSpoglio>{ultime.back()};
    std::vector<uint8_t> undici(ultime.back().numeri.begin(), ultime.back().numeri.begin() + 11);
    std::sort(undici.begin(), undici.end());
    const auto una = SpoglioArchivio(SpoglioDieci(), IntegraleDieci(undici), undici, ultima, av);
    EXPECT_EQ(una[0].pronostico, (std::array<int64_t, 8>{}));
    EXPECT_EQ(una[0].sviluppo[0], 11);  // every column of the eleven has ten hits
    std::vector<uint8_t> cinque(ultime.back().numeri.begin(), ultime.back().numeri.begin() + 5);
    for (uint8_t x = 1; cinque.size() < 11; ++x)
        if (std::find(ultime.back().numeri.begin(), ultime.back().numeri.end(), x) == ultime.back().numeri.end())
            cinque.push_back(x);
    std::sort(cinque.begin(), cinque.end());
    EXPECT_EQ(SpoglioArchivio(SpoglioDieci(), IntegraleDieci(cinque), cinque, ultima, av)[0].pronostico[5], 1);
}

}  // namespace QN_FILE_PROVA
