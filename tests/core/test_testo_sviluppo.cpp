// The development of a builder as an editable text: the lines written for its columns,
// and the strict reading that turns an edited text back into columns before every job.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GemelliSpoglio.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/StatoOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "systems/TestoSviluppo.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::vector<std::vector<int>> Numeri(const ColonneOrtogonali& c) {
    std::vector<std::vector<int>> v;
    for (std::size_t i = 0; i < c.Quante(); ++i) v.emplace_back(c.Colonna(i).begin(), c.Colonna(i).end());
    return v;
}

ColonneOrtogonali Integrale(int n, int k) {
    std::vector<uint8_t> e;
    for (int x = 1; x <= n; ++x) e.push_back(static_cast<uint8_t>(x));
    ColonneOrtogonali c(k);
    Avanzamento av;
    SviluppaIntegrale(e, k, FiltroColonne(CondizioniOrtogonali(k), e), c, av);
    return c;
}

TEST(TestoSviluppo, IlTestoSiRileggeNelleStesseColonne) {
    for (const auto& [n, k] : {std::pair{12, 10}, std::pair{11, 6}}) {
        SCOPED_TRACE(k);
        const ColonneOrtogonali c = Integrale(n, k);
        const std::string t = TestoSviluppo(c);
        EXPECT_EQ(t.substr(0, t.find('\n')), c.RigaReruderu(0));
        EXPECT_NE(t.back(), '\n');
        const LetturaSviluppo l = LeggiTestoSviluppo(t, k);
        ASSERT_TRUE(l.Valida());
        EXPECT_TRUE(l.colonne == c);
        ASSERT_EQ(l.righe.size(), c.Quante());
        EXPECT_EQ(l.righe.back(), c.RigaReruderu(c.Quante() - 1));
    }
    EXPECT_EQ(TestoSviluppo(ColonneOrtogonali(10)), "");
}

// One line of a ten-number column, read alone: the numbers it gives, or none when it is
// not a column.
TEST(TestoSviluppo, RigheBuoneERigheNonConformi) {
    struct Caso {
        const char* riga;
        std::vector<int> numeri;  // empty: refused
    };
    const std::vector<int> dieci{3, 8, 12, 20, 33, 41, 56, 67, 78, 90};
    const Caso casi[] = {
        // as written by a development, and as a user may retype it
        {"7\t>   3-8-12-20-33-41-56-67-78-90", dieci},
        {">3-8-12-20-33-41-56-67-78-90", dieci},
        {"  12 >3 - 8 - 12 - 20 - 33 - 41 - 56 - 67 - 78 - 90  ", dieci},
        {"7\t>   03-08-12-20-33-41-56-67-78-90", dieci},
        {"7\t>   90-78-67-56-41-33-20-12-8-3", {90, 78, 67, 56, 41, 33, 20, 12, 8, 3}},
        {"7\t>   3-8-12-20-33-41-56-67-78-90\r", dieci},
        // too many numbers, too few, an empty place (a number of its own: one too many)
        {"7\t>   3-8-12-20-33-41-56-67-78-90-5", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78-90-", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78", {}},
        {"7\t>   3-8--12-20-33-41-56-67-78-90", {}},
        {"7\t>", {}},
        // a place holds the value of its digits, blanks left out, up to any other
        // character: 0 and 91 to 255 are places no drawn number matches
        {"7\t>   0-8-12-20-33-41-56-67-78-90", {0, 8, 12, 20, 33, 41, 56, 67, 78, 90}},
        {"7\t>   0-0-12-20-33-41-56-67-78-90", {0, 0, 12, 20, 33, 41, 56, 67, 78, 90}},
        {"7\t>   3-8-12-20-33-41-56-67-78-91", {3, 8, 12, 20, 33, 41, 56, 67, 78, 91}},
        {"7\t>   3-8-12-20-33-41-56-67-78-255", {3, 8, 12, 20, 33, 41, 56, 67, 78, 255}},
        {"7\t>   3a-8-12-20-33-41-56-67-78-90", dieci},
        {"7\t>   a3-8-12-20-33-41-56-67-78-90", {0, 8, 12, 20, 33, 41, 56, 67, 78, 90}},
        {"7\t>   3-8-12-20-33-41-56-67-7 8-90", dieci},
        {"7\t>   3-8-12-20-33-41-56-67-78-90 x", dieci},
        {"col. 7\t>   3-8-12-20-33-41-56-67-78-90", dieci},
        {"7\t>>   3-8-12-20-33-41-56-67-78-90", {0, 8, 12, 20, 33, 41, 56, 67, 78, 90}},
        {"7\t>   +3-8-12-20-33-41-56-67-78-90", {0, 8, 12, 20, 33, 41, 56, 67, 78, 90}},
        // a value past a byte, a number held twice, no ">", another separator (one number)
        {"7\t>   3-8-12-20-33-41-56-67-78-256", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78-300", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78-0900", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78-8", {}},
        {"7\t>   3-8-12-20-33-41-56-67-78-8a", {}},
        {"3-8-12-20-33-41-56-67-78-90", {}},
        {"7\t>   3,8,12,20,33,41,56,67,78,90", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        const LetturaSviluppo l = LeggiTestoSviluppo(c.riga, 10);
        if (c.numeri.empty()) {
            EXPECT_EQ(l.rigaErrata, 1u);
            EXPECT_EQ(l.colonne.Quante(), 0u);
        } else {
            ASSERT_TRUE(l.Valida());
            EXPECT_EQ(Numeri(l.colonne), std::vector<std::vector<int>>{c.numeri});
        }
    }
    // The numbers a column holds are the member's: six for SuperEnalotto.
    EXPECT_TRUE(LeggiTestoSviluppo("1\t>   1-2-3-4-5-6", 6).Valida());
    EXPECT_EQ(LeggiTestoSviluppo("1\t>   1-2-3-4-5-6", 10).rigaErrata, 1u);
    EXPECT_EQ(LeggiTestoSviluppo("1\t>   1-2-3-4-5-6-7", 6).rigaErrata, 1u);
}

// Lines that hold a number past 90 or a letter are columns, and the check counts them as
// a reading of the text line by line does: such a place matches no drawn number.
TEST(TestoSviluppo, RigheConNumeriOltre90OLettereContate) {
    const std::vector<std::string> righe = {
        "1 > 5-12-33-41-67-95", "2 > 5a-12-33-41-67-88", "3 > 5-12-33-41-0-88", "4\t>   5-12-33-41-67-88",
    };
    std::string testo;
    for (const std::string& r : righe) testo += r + "\n";
    const LetturaSviluppo l = LeggiTestoSviluppo(testo, 6);
    ASSERT_TRUE(l.Valida()) << l.rigaErrata;
    EXPECT_EQ(Numeri(l.colonne), (std::vector<std::vector<int>>{
                                     {5, 12, 33, 41, 67, 95}, {5, 12, 33, 41, 67, 88}, {5, 12, 33, 41, 0, 88},
                                     {5, 12, 33, 41, 67, 88}}));
    for (const std::vector<int>& sortiti : {std::vector<int>{5, 12, 33, 41, 67, 88, 90}, std::vector<int>{5, 12, 33, 41, 67, 88}}) {
        EsitoVerifica e;
        Avanzamento av;
        VerificaColonne(SpoglioSuper(), l.colonne, sortiti, {}, true, e, av);
        const qntest::VerificaLetterale attesa = qntest::VerificaTesto(righe, sortiti);
        EXPECT_EQ(e.contatori, std::vector<int64_t>(attesa.contatori.begin(), attesa.contatori.end()));
        std::vector<std::string> lista;
        for (const VincitaColonna& v : e.vincenti) lista.push_back(RigaVincente(SpoglioSuper(), v));
        EXPECT_EQ(lista, attesa.lista);
    }
}

TEST(TestoSviluppo, LeRigheVuoteNonSonoColonneELaPrimaErrataFermaLaLettura) {
    const std::string t =
        "1\t>   1-2-3-4-5-6\n"
        "\n"
        "  \t \r\n"
        "3\t>   7-8-9-10-11-12\r\n"
        "4\t>   7-8-9-10-11-12-13\n"
        "5\t>   1-2-3-4-5-6\n";
    const LetturaSviluppo l = LeggiTestoSviluppo(t, 6);
    EXPECT_FALSE(l.Valida());
    // Line 5 of the text, counting the empty ones; the two columns before it are read.
    EXPECT_EQ(l.rigaErrata, 5u);
    EXPECT_EQ(Numeri(l.colonne), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
    EXPECT_EQ(l.righe, (std::vector<std::string>{"1\t>   1-2-3-4-5-6", "3\t>   7-8-9-10-11-12"}));

    // A text of empty lines alone holds no column, and is no fault.
    for (const char* vuoto : {"", "\n", " \n\t\n"}) {
        const LetturaSviluppo v = LeggiTestoSviluppo(vuoto, 6);
        EXPECT_TRUE(v.Valida());
        EXPECT_TRUE(v.colonne.Vuota());
    }
}

TEST(TestoSviluppo, SogliaDelTestoModificabile) {
    EXPECT_TRUE(SviluppoModificabile(0));
    EXPECT_TRUE(SviluppoModificabile(100000));
    EXPECT_FALSE(SviluppoModificabile(100001));
    EXPECT_FALSE(SviluppoModificabile(1961256));
}

// The columns read back replace the developed ones; what the development counted and
// cost stays, and only a completed development is saved.
TEST(TestoSviluppo, ColonneModificateNelloStato) {
    StatoOrtogonale s(MembroOrtogonaleDieci());
    for (int n = 1; n <= 11; ++n) ASSERT_EQ(s.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1), "");
    PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
    ASSERT_TRUE(p.richiesta);
    s.AvviaSviluppo();
    Avanzamento av;
    s.ConcludiSviluppo(Sviluppa(*p.richiesta, av), *p.richiesta, 100);
    ASSERT_EQ(s.Colonne()->Quante(), 11u);
    const CostiSistema costi = s.Costi();

    LetturaSviluppo l = LeggiTestoSviluppo("1\t>   1-2-3-4-5-6-7-8-9-90", 10);
    ASSERT_TRUE(l.Valida());
    s.ImpostaColonne(std::make_shared<const ColonneOrtogonali>(std::move(l.colonne)));
    EXPECT_EQ(Numeri(*s.Colonne()), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}}));
    EXPECT_EQ(s.Costi().combinazioniGiocate, costi.combinazioniGiocate);
    EXPECT_EQ(s.Schedine(), "11");
    ASSERT_TRUE(s.DaSalvare());
    EXPECT_EQ(s.DaSalvare()->sistema, "11 numeri sistema Integrale");
    // A column of the other member is not taken.
    s.ImpostaColonne(std::make_shared<const ColonneOrtogonali>(6));
    EXPECT_EQ(s.Colonne()->Quante(), 1u);

    // During a run the columns are the run's.
    s.AvviaSviluppo();
    s.ImpostaColonne(std::make_shared<const ColonneOrtogonali>(Integrale(11, 10)));
    EXPECT_TRUE(s.Colonne()->Vuota());

    // Columns typed into a builder that developed nothing are checked, never saved.
    StatoOrtogonale nuovo(MembroOrtogonaleDieci());
    nuovo.ImpostaColonne(std::make_shared<const ColonneOrtogonali>(Integrale(11, 10)));
    EXPECT_EQ(nuovo.Colonne()->Quante(), 11u);
    EXPECT_FALSE(nuovo.DaSalvare());
}

}  // namespace

}  // namespace QN_FILE_PROVA
