// The head-number search and the long-list search against their plain twins (every list
// walked back through the draws), on the real archive and on small archives built to
// show one rule each.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <tuple>

#include "ArchivioReale.h"
#include "GemelliRicerche.h"
#include "Sintetico.h"
#include "series/RicercheLunghette.h"
#include "stats/TopRitardi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

const Istantanea& Reale() { return qntest::IstantaneaReale(); }

// The newest `quante` draws of the real archive, as a snapshot ending at the last draw.
const Istantanea& UltimeReali(int32_t quante) {
    static std::map<int32_t, Istantanea> cache;
    auto it = cache.find(quante);
    if (it != cache.end()) return it->second;
    const auto& f = qntest::FileArchivioReale();
    const int32_t totale = static_cast<int32_t>(f.lotto.size() / DimensioneRecordEstrazione);
    const int32_t primo = totale - quante + 1;
    const std::string_view byte(f.lotto);
    return cache.emplace(quante, CostruisciIstantanea(byte.substr(std::size_t(primo - 1) * DimensioneRecordEstrazione), primo,
                                                      {}, totale))
        .first->second;
}

EsitoCapogioco Capogioco(const Istantanea& s, const RichiestaCapogioco& r) {
    Avanzamento av;
    return CercaCapogioco(s, r, av);
}

std::vector<RigaRicerca> Lunghette(const Istantanea& s, int k, int n, int prima, int ultima) {
    Avanzamento av;
    return CercaLunghette(s, k, n, prima, ultima, av);
}

// What every completed head-number result must hold besides its delays.
void ControllaRighe(const Istantanea& s, const RichiestaCapogioco& r, const std::vector<RigaRicerca>& righe) {
    for (const auto& riga : righe) {
        SCOPED_TRACE(TestoSerieCapogioco(riga.numeri));
        ASSERT_EQ(static_cast<int>(riga.numeri.size()), r.dimensione);
        EXPECT_TRUE(std::equal(r.capi.begin(), r.capi.end(), riga.numeri.begin()));
        EXPECT_TRUE(std::is_sorted(riga.numeri.begin() + static_cast<long>(r.capi.size()), riga.numeri.end()));
        EXPECT_EQ(std::set<int>(riga.numeri.begin(), riga.numeri.end()).size(), riga.numeri.size());
        EXPECT_GT(riga.ritardo, 0);
        EXPECT_EQ(riga.ritardo, qntest::RitardoCamminando(s, riga.numeri, r.sorte, r.primaRuota, r.ultimaRuota));
    }
    for (std::size_t i = 1; i < righe.size(); ++i) EXPECT_GE(righe[i - 1].ritardo, righe[i].ritardo);
}

}  // namespace

// The N best delays equal those of the full enumeration (no pruning, every list walked
// back), and every listed series is what it claims to be.
TEST(RicercaCapogioco, ComeLEnumerazioneCompleta) {
    struct Caso {
        int32_t ultime;  // 0: the whole archive
        std::vector<int> capi;
        int dimensione, sorte, prima, ultima, quanti;
    };
    const std::vector<Caso> casi = {
        {0, {7}, 3, 2, 10, 10, 10},   {0, {7}, 3, 2, 1, 10, 50},  {0, {33}, 3, 3, 10, 10, 50},
        {0, {33}, 3, 3, 1, 10, 10},   {2000, {7}, 4, 2, 10, 10, 50}, {2000, {7}, 4, 2, 1, 10, 10},
        {2000, {90}, 4, 3, 4, 4, 10}, {2000, {90}, 4, 3, 1, 10, 50}, {1500, {5, 60}, 4, 3, 1, 10, 50},
    };
    for (const Caso& c : casi) {
        const Istantanea& s = c.ultime ? UltimeReali(c.ultime) : Reale();
        const RichiestaCapogioco r{c.capi, c.dimensione, c.sorte, c.prima, c.ultima, c.quanti};
        SCOPED_TRACE(testing::Message() << "capo " << c.capi[0] << " dimensione " << c.dimensione << " sorte "
                                        << c.sorte << " ruote " << c.prima << "-" << c.ultima << " N " << c.quanti);
        const EsitoCapogioco esito = Capogioco(s, r);
        EXPECT_FALSE(esito.interrotta);
        EXPECT_EQ(qntest::Ritardi(esito.righe), qntest::GemelloCapogioco(s, r, false));
        ControllaRighe(s, r, esito.righe);
    }
}

// The figures the real archive is known to give.
TEST(RicercaCapogioco, FattiDellArchivioReale) {
    const Istantanea& s = Reale();
    const auto ambo = Capogioco(s, {{7}, 6, 2, 1, 10, 50});
    ASSERT_EQ(ambo.righe.size(), 50u);
    EXPECT_EQ(ambo.righe.front().ritardo, 59);
    EXPECT_EQ(ambo.righe.back().ritardo, 35);

    const RichiestaCapogioco venezia{{7}, 6, 3, 10, 10, 50};
    const auto terno = Capogioco(s, venezia);
    ASSERT_EQ(terno.righe.size(), 50u);
    EXPECT_EQ(terno.righe.front().ritardo, s.ultimo);  // never out
    EXPECT_EQ(terno.righe.back().ritardo, 8242);
    ControllaRighe(s, venezia, terno.righe);
}

// Small archives over a few numbers, so that lists come out often: wheels not drawn,
// several head numbers, numbers out on different wheels of one draw. The search keeps
// the pruned walk-back's delays, which keep the full enumeration's.
TEST(RicercaCapogioco, ArchiviPiccoli) {
    for (uint32_t seme = 1; seme <= 3; ++seme) {
        const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(150, seme, 14, 0.3));
        for (const RichiestaCapogioco& r : {RichiestaCapogioco{{3}, 3, 2, 1, 10, 10}, RichiestaCapogioco{{3}, 4, 3, 2, 2, 10},
                                            RichiestaCapogioco{{9, 2}, 4, 3, 1, 10, 20},
                                            RichiestaCapogioco{{1, 2, 3, 4, 5}, 6, 2, 5, 5, 10}}) {
            SCOPED_TRACE(testing::Message() << "seme " << seme << " capo " << r.capi[0] << " dim " << r.dimensione);
            const auto esito = Capogioco(s, r);
            const auto completo = qntest::GemelloCapogioco(s, r, false);
            EXPECT_EQ(qntest::Ritardi(esito.righe), completo);
            EXPECT_EQ(qntest::GemelloCapogioco(s, r, true), completo);
            ControllaRighe(s, r, esito.righe);
        }
    }
}

// A drawn head number is never counted twice (a lone 7 is no ambo of "7 7"), two numbers
// out on two wheels of one draw are no ambo, a wheel not drawn matches nothing, a list
// out in the last draw never enters and a list never out enters with the archive's length.
TEST(RicercaCapogioco, RegoleDelRitardo) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 6; ++i) v.push_back(EstrazioneVuota(i));
    ImpostaRuota(v[1], 1, {7, 20, 21, 22, 23});   // draw 2: 7 and 20 together on BA
    ImpostaRuota(v[3], 1, {7, 30, 31, 32, 33});   // draw 4: 7 with 8 on another wheel
    ImpostaRuota(v[3], 2, {8, 40, 41, 42, 43});
    ImpostaRuota(v[4], 1, {7, 50, 51, 52, 53});   // draw 5: 7 alone on the searched wheels
    ImpostaRuota(v[5], 3, {7, 9, 60, 61, 62});    // draw 6 (last): 7 and 9 on FI
    const Istantanea s = IstantaneaDa(v);
    const auto esito = Capogioco(s, {{7}, 2, 2, 1, 10, 90});
    std::map<int, int32_t> ritardo;
    for (const auto& r : esito.righe) ritardo[r.numeri[1]] = r.ritardo;
    EXPECT_EQ(ritardo.count(7), 0u);           // never a head number again
    EXPECT_EQ(ritardo.count(9), 0u);           // out in the last draw: delay 0 never enters
    EXPECT_EQ(ritardo[20], 4);                 // draws 3..6 after draw 2
    EXPECT_EQ(ritardo[8], 6);                  // never together on one wheel
    EXPECT_EQ(ritardo[30], 2);
    EXPECT_EQ(esito.righe.size(), 85u);        // every partner but 7 and those out in the last draw

    // The same archive searched on BA only: 9 came out with 7 on FI, which is not searched.
    const auto ba = Capogioco(s, {{7}, 2, 2, 1, 1, 90});
    EXPECT_TRUE(std::any_of(ba.righe.begin(), ba.righe.end(),
                            [&](const RigaRicerca& r) { return r.numeri[1] == 9 && r.ritardo == s.ultimo; }));
}

TEST(RicercaCapogioco, Rifiuti) {
    // The head numbers, the size and the luck of each request; the wheels 1..10 and N = 10.
    struct Caso {
        std::vector<int> capi;
        int dimensione;
        int sorte;
        std::string messaggio;
    };
    const Caso casi[] = {
        {{7}, 2, 2, ""},
        {{7}, 2, 3, "Per la sorte di terno elaborare almeno una terzina"},
        {{7}, 3, 3, ""},
        {{7, 8}, 2, 2, "Attenzione: elaborare per una serie maggiore"},
        {{1, 2, 3, 4, 5, 6}, 6, 2, "Attenzione: elaborare per una serie maggiore"},
        {{1, 2, 3, 4, 5, 6}, 7, 3, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ControllaCapogioco({c.capi, c.dimensione, c.sorte, 1, 10, 10}), c.messaggio);
    Avanzamento av;
    EXPECT_THROW(CercaCapogioco(Reale(), {{7}, 2, 3, 1, 10, 10}, av), std::invalid_argument);
    EXPECT_THROW(CercaCapogioco(Reale(), {{7, 7}, 4, 2, 1, 10, 10}, av), std::invalid_argument);
    EXPECT_THROW(CercaCapogioco(Reale(), {{7}, 8, 2, 1, 10, 10}, av), std::invalid_argument);
}

// A stopped search says so and hands back what it holds: the N rows and the spare one
// the next list would have taken, most delayed first; an archive without draws is a
// completed search with no rows.
TEST(RicercaCapogioco, FermataEArchivioVuoto) {
    Avanzamento fermato;
    fermato.Ferma();
    const auto subito = CercaCapogioco(Reale(), {{7}, 6, 2, 1, 10, 50}, fermato);
    EXPECT_TRUE(subito.interrotta);
    EXPECT_LE(subito.righe.size(), 51u);

    // Stopped while the first added number is still 1: every list tried so far starts "7 1",
    // and far more than N + 1 of them qualify. The stop comes from another thread, as the
    // stop button's does; a search that ended before the stop arrived, or that the stop
    // caught before its first list, is run again.
    const RichiestaCapogioco venezia{{7}, 6, 3, 10, 10, 10};
    EsitoCapogioco esito;
    for (int prova = 0; prova < 100 && (!esito.interrotta || esito.righe.empty()); ++prova) {
        Avanzamento av;
        std::thread osservatore([&av] {
            while (av.posizione.load() < 1) std::this_thread::yield();
            av.Ferma();
        });
        esito = CercaCapogioco(Reale(), venezia, av);
        av.posizione.store(1);  // a search that ended at once frees the watcher
        osservatore.join();
    }
    ASSERT_TRUE(esito.interrotta);
    EXPECT_EQ(esito.righe.size(), 11u);
    ControllaRighe(Reale(), venezia, esito.righe);

    Avanzamento av;
    const auto vuoto = CercaCapogioco(Istantanea{}, {{7}, 3, 2, 1, 10, 10}, av);
    EXPECT_FALSE(vuoto.interrotta);
    EXPECT_TRUE(vuoto.righe.empty());
}

// Terzine on one wheel and on every wheel against a walk back per list.
TEST(RicercaLunghette, ComeIlCamminoPerLista) {
    const Istantanea& s = Reale();
    for (auto [prima, ultima] : {std::pair{10, 10}, std::pair{1, 10}}) {
        SCOPED_TRACE(prima);
        const auto righe = Lunghette(s, 3, 50, prima, ultima);
        EXPECT_EQ(qntest::Ritardi(righe), qntest::GemelloLunghette(s, 3, 50, prima, ultima));
        for (const auto& r : righe) {
            EXPECT_TRUE(std::is_sorted(r.numeri.begin(), r.numeri.end()));
            EXPECT_EQ(r.ritardo, qntest::RitardoCamminando(s, r.numeri, 2, prima, ultima));
        }
    }
}

// Known figures of the real archive, equal to the heads of the top files.
TEST(RicercaLunghette, FattiDellArchivioReale) {
    const Istantanea& s = Reale();
    const auto terzine = Lunghette(s, 3, 10, 1, 10);
    EXPECT_EQ(terzine.front().ritardo, 168);
    EXPECT_EQ(terzine.front().ritardo, TopRitardiPerAmbo(s, s.ultimo, 3, 1).front().ritardo);
    const auto quartine = Lunghette(s, 4, 50, 1, 10);
    ASSERT_EQ(quartine.size(), 50u);
    EXPECT_EQ(quartine[0].ritardo, 115);
    EXPECT_EQ(quartine[9].ritardo, 85);
    EXPECT_EQ(quartine[49].ritardo, 75);
    EXPECT_EQ(quartine[0].ritardo, TopRitardiPerAmbo(s, s.ultimo, 4, 1).front().ritardo);
    EXPECT_EQ(Lunghette(s, 3, 10, 10, 10).front().ritardo, 1611);
}

// A wheel not drawn is no pair (0, 0); a pair out on two wheels of one draw counts once,
// with that draw; a list's delay comes from its most recent pair, whichever it is.
TEST(RicercaLunghette, ArchivioCostruito) {
    std::vector<RecordEstrazione> v = qntest::EstrazioniCasuali(60, 11, 12, 0.4);
    for (int i = 0; i < 3; ++i) v.push_back(EstrazioneVuota(61 + i));  // newest draws: nothing drawn
    ImpostaRuota(v[61], 4, {70, 71, 72, 73, 74});
    ImpostaRuota(v[61], 9, {70, 71, 80, 81, 82});
    const Istantanea s = IstantaneaDa(v);
    for (auto [k, prima, ultima] : {std::tuple{3, 4, 4}, std::tuple{3, 1, 10}, std::tuple{4, 4, 4}}) {
            SCOPED_TRACE(testing::Message() << k << " " << prima);
            EXPECT_EQ(qntest::Ritardi(Lunghette(s, k, 50, prima, ultima)), qntest::GemelloLunghette(s, k, 50, prima, ultima));
        }
    // 13 never came out: 13 with 70 and 71 has the delay of the pair 70-71 (draw 62).
    const auto tutte = Lunghette(s, 3, 200000, 1, 10);
    auto trova = [&](std::vector<int> x) {
        for (const auto& r : tutte)
            if (r.numeri == x) return r.ritardo;
        return -1;
    };
    EXPECT_EQ(trova({13, 70, 71}), 1);
    EXPECT_EQ(trova({13, 14, 15}), s.ultimo);
    EXPECT_EQ(tutte.size(), 117480u);
}

TEST(RicercaLunghette, RifiutiEFermata) {
    EXPECT_EQ(ControllaLunghette(0), "");
    EXPECT_EQ(ControllaLunghette(1), "Ricerca disponibile solo per la sorte di ambo");
    Avanzamento fermato;
    fermato.Ferma();
    EXPECT_THROW(CercaLunghette(Reale(), 4, 10, 1, 10, fermato), LavoroFermato);
}

// The rows below the headings of the two windows: rank, delay (blue for head-number
// lists) and the list as each window writes it, on as many rows as the grid has.
namespace {

// A cell by its text and text colour, its other marks unset.
struct Attesa {
    std::string testo;
    std::optional<ColoreRGB> colore = std::nullopt;
    operator CellaTabella() const {
        CellaTabella c;
        c.testo = testo;
        c.colore = colore;
        return c;
    }
};

}  // namespace

TEST(RicercaLunghette, CelleDeiRisultati) {
    const std::vector<RigaRicerca> risultati{{{1, 20}, 187}, {{7, 12, 45}, 0}};
    const Attesa vuota{""};
    struct Caso {
        const char* nome;
        bool capogioco, classifica;
        int righe;
        std::vector<std::array<Attesa, 3>> attese;
    };
    const ColoreRGB blu = ColoriCelle::Blu;
    const std::vector<Caso> casi{
        {"head numbers, complete", true, true, 3,
         {{Attesa{"1"}, Attesa{"187", blu}, Attesa{"1 20 "}},
          {Attesa{"2"}, Attesa{"0", blu}, Attesa{"7 12 45 "}},
          {Attesa{"3"}, vuota, vuota}}},
        {"head numbers, stopped", true, false, 2,
         {{vuota, Attesa{"187", blu}, Attesa{"1 20 "}},
          {vuota, Attesa{"0", blu}, Attesa{"7 12 45 "}}}},
        {"long lists", false, true, 2,
         {{Attesa{"1"}, Attesa{"187"}, Attesa{"1 20"}},
          {Attesa{"2"}, Attesa{"0"}, Attesa{"7 12 45"}}}},
        {"fewer rows than results", false, true, 1, {{Attesa{"1"}, Attesa{"187"}, Attesa{"1 20"}}}},
        {"no rows", true, false, 0, {}},
    };
    for (const auto& c : casi) {
        const TabellaCelle t = CelleRicercaLunghette(risultati, c.capogioco, c.classifica, c.righe);
        ASSERT_EQ(t.righe, int(c.attese.size())) << c.nome;
        ASSERT_EQ(t.colonne, 3) << c.nome;
        for (int r = 0; r < t.righe; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_TRUE(t.at(r, k) == CellaTabella(c.attese[std::size_t(r)][std::size_t(k)]))
                    << c.nome << " " << r << "," << k << " \"" << t.testo(r, k) << "\"";
    }
}

}  // namespace QN_FILE_PROVA
