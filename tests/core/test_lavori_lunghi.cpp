// The contract every engine that can run long keeps with its job: it announces its steps,
// publishes its progress while it runs and, once a stop is requested, ends by throwing
// LavoroFermato instead of handing back partial figures.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "PrevisioniForzaBruta.h"
#include "archive/ArchiviPersonali.h"
#include "common/Avanzamento.h"
#include "common/File.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"
#include "predictions/VerificaPrevisioni.h"
#include "series/AnalisiSerie.h"
#include "series/GraficiSerie.h"
#include "series/RicercheLunghette.h"
#include "series/RitardiSerie.h"
#include "series/SpoglioSerie.h"
#include "series/SviluppoSerie.h"
#include "stats/CapogiocoCon.h"
#include "stats/Ripetizioni.h"
#include "stats/RitardoSincroni.h"
#include "stats/StatisticaAmbi.h"
#include "stats/StatisticaElementi.h"
#include "stats/TabelloneEstratti.h"
#include "stats/Valenza.h"
#include "SuperReale.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "superenalotto/SpoglioSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/SviluppoOrtogonale.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// 20,000 columns of six numbers.
const ColonneOrtogonali& ColonneDiProva() {
    // Built once, on the first call, and then shared by reference: the three engines that scan it
    // use the same columns, in both the full run and the stopped one, without paying for the
    // construction again.
    static const ColonneOrtogonali c = [] {
        ColonneOrtogonali x(6);
        // Only the first and last numbers vary, over 1..80 and 86..90, so the six stay distinct
        // and increasing. Because 80 is a multiple of 5, the two cycles realign every 80 columns:
        // i = 0 and i = 80 both give 1 82 83 84 85 86. The set is therefore 80 different columns,
        // each repeated 250 times.
        for (int i = 0; i < 20000; ++i)
            x.Accoda(std::array<uint8_t, 6>{uint8_t(1 + i % 80), 82, 83, 84, 85, uint8_t(86 + i % 5)});
        return x;
    }();
    return c;
}

// One engine under test, with its fixed arguments bound inside the callable and only the job left
// open. The test calls it twice, so it must be repeatable: a run may not depend on results left by
// an earlier one.
struct Motore {
    const char* nome;
    std::function<void(Avanzamento&)> esegui;
};

// The callables outlive this function. They capture `s` by reference, which holds because it
// refers to the shared snapshot and not to a local; `n` and `voci` are locals and have to be
// captured by copy.
std::vector<Motore> Motori() {
    const Istantanea& s = qntest::IstantaneaReale();
    const int32_t n = s.ultimo;
    const std::vector<std::string> voci = VociSerieCapogioco({" 1 2 3 4 5", " 10 20 30", " 7 77 17 71"});
    return {
        {"statistica estratti", [&s, n](Avanzamento& av) { CalcolaStatisticaEstratti(s, 1, n, RuotaTutte, av); }},
        {"estratto sulle ruote", [&s, n](Avanzamento& av) { CalcolaEstrattoSuRuote(s, 1, n, 53, av); }},
        {"statistica ambi", [&s, n](Avanzamento& av) { CalcolaStatisticaAmbi(s, 1, n, 1, av); }},
        {"ambi con capogioco", [&s, n](Avanzamento& av) { CalcolaAmbiCapogioco(s, 1, n, RuotaTutte, 90, av); }},
        {"tabellone degli estratti", [&s, n](Avanzamento& av) { CalcolaTabelloneEstratti(s, 1, n, av); }},
        {"isocroni estratti", [&s, n](Avanzamento& av) { IsocroniEstratti(s, 1, n, av); }},
        {"isocroni ambi per estratto", [&s, n](Avanzamento& av) { IsocroniAmbiPerEstratto(s, 1, n, av); }},
        {"isocroni ambi", [&s, n](Avanzamento& av) { IsocroniAmbi(s, 1, n, av); }},
        {"ripetizioni", [&s, n](Avanzamento& av) { CalcolaRipetizioni(s, 1, n, TipoRipetizione::Ambo, av); }},
        {"ritardi sincroni", [&s, n](Avanzamento& av) { CalcolaSincroni(s, 1, n, av); }},
        {"capogioco", [&s, n, voci](Avanzamento& av) { ElaboraCapogioco(s, 1, n, voci, {7, OpzioneCapogioco::InteraFormazione, false, "F"}, av); }},
        {"ambi del capogioco",
         [&s, n, voci](Avanzamento& av) {
             // Takes the third entry of the list, so the list built above must keep at least
             // three.
             SviluppaAmbiCapogioco(s, 1, n, voci[2], 7, OpzioneCapogioco::InteraFormazione, av);
         }},
        {"estrazioni filtrate", [&s](Avanzamento& av) { EstrazioniFiltrate(s, FiltriArchivio{}, av); }},
        {"dettagli archivio", [&s](Avanzamento& av) { DettagliArchivio(s, av); }},
        {"spoglio delle previsioni",
         [&s](Avanzamento& av) { SpoglioPrevisioni(s, qntest::ArchivioPrevisioniDiProva(s, 20), av); }},
        {"ritardi di una serie", [&s, n](Avanzamento& av) { CalcolaRitardiSerie(s, {1, n}, {5, 12, 90}, av); }},
        {"spoglio di una serie", [&s, n](Avanzamento& av) { SpoglioSerie(s, {1, n}, {5, 12, 90}, av); }},
        {"sviluppo di una serie", [&s, n](Avanzamento& av) { SviluppaSerie(s, {1, n}, {5, 12, 90, 33}, 11, av); }},
        {"grafico del ritardo attuale",
         [&s, n](Avanzamento& av) { GraficoRitardoAttuale(s, {1, n}, {5, 12, 90}, SorteGrafico::Ambo, "S", av); }},
        {"tabella di una formazione",
         [&s](Avanzamento& av) {
             // The index takes no job, so it is prepared apart from the work being measured. Being
             // static, it is built in the full run and reused by the stopped one.
             static const IndiceFormazioni x = CostruisciIndiceFormazioni(s);
             std::vector<Maschera90> gruppi;
             for (const auto& voce : VociListaMembro(MembriFormazione()[0])) gruppi.push_back(NumeriDelGruppo(voce));
             CalcolaFormazione(x, x.primo, x.ultimo, gruppi, SorteFormazione::Ambo, av);
         }},
        {"ricerca delle lunghette", [&s](Avanzamento& av) { CercaLunghette(s, 4, 50, 1, 10, av); }},
        {"analisi di una serie",
         [&s, n](Avanzamento& av) {
             // The request is rebuilt at each run, so the stopped run starts from the same input
             // as the full one.
             RichiestaAnalisi r{{5, 12, 90, 33}, AnalisiSortite::Terni, AnalisiRitardi::Vincenti, {}};
             r.ruote.fill(true);
             AnalizzaSerie(s, {1, n}, r, av);
         }},
        {"tabelle dei gruppi superenalotto",
         [](Avanzamento& av) {
             const IstantaneaSuper& x = qntest::IstantaneaSuperReale();
             const auto& m = GruppiSuper(GruppoSuper::Controfigure);
             // The draws are loaded as an argument, before the engine starts and without the job:
             // the steps seen by the test are those of the group calculation alone.
             CalcolaGruppiSuper(CaricaEstrazioniSuper(x, 1, x.quante(), true), m.gruppi, m.etichette, av);
         }},
        {"ritardatari superenalotto",
         [](Avanzamento& av) {
             const IstantaneaSuper& x = qntest::IstantaneaSuperReale();
             CalcolaRitardatariSuper(CaricaEstrazioniSuper(x, 1, x.quante(), true), av);
         }},
        {"grafico della cronologia",
         [&s, n](Avanzamento& av) { GraficoCronologia(s, {1, n}, {5, 12, 90}, SorteGrafico::Ambo, 1, "S", av); }},
        {"sviluppo di un sistema superenalotto",
         [](Avanzamento& av) {
             RichiestaSviluppo r;
             r.membro = &MembroOrtogonaleSuper();
             // The numbers 1..20 have to agree in count with the "20 numeri" of the entry chosen
             // below.
             for (int x = 1; x <= 20; ++x) r.elementi.push_back(static_cast<uint8_t>(x));
             r.voce = "20 numeri sistema Integrale";
             (void)Sviluppa(r, av);
         }},
        {"spoglio di uno sviluppo superenalotto",
         [](Avanzamento& av) {
             EsitoVerifica e;
             // Of the seven numbers 1..7 a test column can hold at most one, its first: 7 of the
             // 80 different columns do, which makes 1,750 of the 20,000. The outcome in `e` is not
             // examined here, only the job.
             VerificaColonne(SpoglioSuper(), ColonneDiProva(), std::vector<int>{1, 2, 3, 4, 5, 6, 7}, {}, true, e, av);
         }},
        {"spoglio da archivio superenalotto",
         [](Avanzamento& av) {
             EstrazioneSpoglio e;
             // The same draw is passed twice below, so the engine works through an archive of two
             // draws.
             e.numeri = {1, 2, 3, 4, 5, 6};
             e.jolly = 7;
             (void)SpoglioArchivio(SpoglioSuper(), ColonneDiProva(), {}, {e, e}, av);
         }},
        {"conteggio di uno spoglio, senza elenco",
         [](Avanzamento& av) {
             EsitoVerifica e;
             // Same input as the earlier check but with the flag off, so that the path without the
             // list must also report progress and honour a stop.
             VerificaColonne(SpoglioSuper(), ColonneDiProva(), std::vector<int>{1, 2, 3, 4, 5, 6, 7}, {}, false, e, av);
         }},
    };
}

}  // namespace

// Run to its end, every engine has announced its steps and shown progress within them;
// asked to stop, it throws.
TEST(LavoriLunghi, AvanzanoESiFermano) {
    for (const Motore& m : Motori()) {
        SCOPED_TRACE(m.nome);
        // A new job for each engine, otherwise the progress of the previous one could satisfy the
        // checks below.
        Avanzamento av;
        // An exception here ends the whole test, leaving the remaining engines untried; the failed
        // expectations that follow let the loop go on.
        ASSERT_NO_THROW(m.esegui(av));
        EXPECT_GT(av.massimo.load(), 0);
        EXPECT_GT(av.posizione.load(), 0);
        // The position may end short of the maximum, but may not pass it.
        EXPECT_LE(av.posizione.load(), av.massimo.load());

        // The stop is requested before the engine starts, so even a short one must look at the
        // request at least once. Returning normally, or throwing another type, fails.
        Avanzamento fermato;
        fermato.Ferma();
        EXPECT_THROW(m.esegui(fermato), LavoroFermato);
    }
}

// A personal archive whose creation is stopped leaves the file of that name as it was.
TEST(LavoriLunghi, ArchivioPersonaleFermatoNonScriveNulla) {
    qntest::CartellaTemporanea cartella;
    const std::string percorso = cartella / "ESTATE.arc";
    // Recognisable contents three records long, so that an overwritten, shortened or emptied file
    // would differ in the comparison below.
    const std::string vecchio(3 * DimensioneRecordEstrazione, '\x01');
    SostituisciFile(percorso, vecchio);
    Avanzamento fermato;
    fermato.Ferma();
    GeneratoreCasuale generatore(1);
    EXPECT_THROW(CreaArchivioPersonale(percorso, qntest::IstantaneaReale(), FiltriArchivio{}, false, generatore, fermato),
                 LavoroFermato);
    EXPECT_EQ(LeggiTutto(percorso), vecchio);
    // Counts the entries of the folder, `{}` being the end iterator. Exactly one means that the
    // old file is still there and that no partial or temporary file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.str()), {}), 1);
}

}  // namespace QN_FILE_PROVA
