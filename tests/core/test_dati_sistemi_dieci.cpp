// The 10eLotto immediate systems shipped in "Impostazioni\Immediati" (the file the build
// writes from data/sistemi, which also holds the SuperEnalotto blocks): every block under
// its exact entry text, ten positions a line, exactly the columns its text states, and
// proved exhaustively: for every set of E of the n forecast places drawn, some column
// holds at least G of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "systems/DatiSviluppo.h"
#include "systems/FileImmediati.h"
#include "systems/MembroOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"
#include "systems/VerificaSistemi.h"
#include "systems/VoceSistema.h"
#include "tenlotto/CatalogoSistemiDieci.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

const std::string& ImmediatiSpediti() {
    static const std::string t = [] {
        qntest::CartellaTemporanea programma;
        std::filesystem::create_directories(programma / "Impostazioni");
        ScriviDatiSistemi(qntest::CartellaDati() + "/sistemi", programma.str());
        return LeggiTutto(programma / "Impostazioni/Immediati");
    }();
    return t;
}

// Entries whose guarantee our search has not reached with the number of columns the
// entry states: no block is shipped for them (developing one completes with no column and
// says that its columns are not available). A block found later must leave this list.
const std::set<std::string>& SenzaBlocco() {
    static const std::set<std::string> s = {
        "25 numeri in 45 decine a garanzia 6 con 10 estratti",
        "30 numeri in 40 decine a garanzia 5 con 9 estratti",
    };
    return s;
}

}  // namespace

TEST(DatiSistemiDieci, OgniSistemaTieneLaSuaGaranzia) {
    std::vector<std::string> attesi;
    for (const auto& v : VociImmediateDieci())
        if (!SenzaBlocco().count(v)) attesi.push_back(v);
    const auto e = VerificaImmediati(ImmediatiSpediti(), attesi);
    EXPECT_TRUE(e.ok()) << e.Riassunto();
    // The 10eLotto blocks of the file are exactly those; "Nessun sistema disponibile" has none.
    std::vector<std::string> dieci;
    for (const auto& b : e.blocchi)
        if (std::count(VociImmediateSuper().begin(), VociImmediateSuper().end(), b.nome) == 0) dieci.push_back(b.nome);
    std::sort(dieci.begin(), dieci.end());
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(dieci, attesi);
    EXPECT_FALSE(LeggiBloccoImmediati(ImmediatiSpediti(), VoceNessunSistema, 26, 10));
    for (const auto& b : e.blocchi)
        if (std::binary_search(attesi.begin(), attesi.end(), b.nome)) {
            EXPECT_EQ(b.problema.k, 10) << b.nome;
        }
}

TEST(DatiSistemiDieci, OgniVoceSiSviluppaDalFileSpedito) {
    // Every immediate entry through the builders' development, reading the shipped file
    // from a program folder: a shipped block gives exactly the columns its text states, an
    // entry without a block completes with no column and says it has none.
    qntest::CartellaTemporanea programma;
    std::filesystem::create_directories(programma / "Impostazioni");
    ScriviDatiSistemi(qntest::CartellaDati() + "/sistemi", programma.str());
    const auto dati = std::make_shared<DatiSviluppo>(programma.str());
    Avanzamento av;
    for (const auto& v : VociImmediateDieci()) {
        const auto voce = LeggiVoceSistema(v);
        ASSERT_TRUE(voce) << v;
        RichiestaSviluppo r;
        r.membro = &MembroOrtogonaleDieci();
        for (int i = 0; i < voce->numeri; ++i) r.elementi.push_back(static_cast<uint8_t>(3 + 2 * i));
        const auto catalogo = CatalogoSistemiDieci(voce->numeri);
        r.indiceVoce = static_cast<int>(std::find(catalogo.begin(), catalogo.end(), v) - catalogo.begin());
        r.voce = v;
        r.condizioni = CondizioniOrtogonali(10);
        r.dati = dati;
        const auto esito = Sviluppa(r, av);
        EXPECT_EQ(esito.tipo, TipoSviluppo::Immediato) << v;
        EXPECT_EQ(esito.stato, StatoSviluppo::Completato) << v << ": " << esito.errore;
        EXPECT_EQ(esito.senzaBlocco, SenzaBlocco().count(v) == 1) << v;
        EXPECT_EQ(esito.colonne.Quante(), SenzaBlocco().count(v) ? 0U : static_cast<size_t>(voce->colonne)) << v;
    }
}

}  // namespace QN_FILE_PROVA
