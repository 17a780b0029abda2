// The prediction manager's ranking, the numbers a save keeps and the automatic run.

#include <gtest/gtest.h>

#include "ArchivioReale.h"
#include "predictions/Graduatoria.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

namespace {

using qn::ModoGraduatoria;
using qn::OpzioniGraduatoria;

// The values are computed on the first call and kept in a static, so all the tests read one set
// and the reference returned stays valid for the whole run.
const qn::ValoriPrevisione& Ultima() {
    static const auto v = qn::CalcolaValoriPrevisione(qntest::IstantaneaReale(), qntest::IstantaneaReale().ultimo,
                                                      qn::FormaTutte::Medie);
    return *v;
}

// One text per line of the ranking, in ranking order. The mode that ranked the numbers also
// formats them, so both come from the same options.
std::vector<std::string> Testi(const OpzioniGraduatoria& o) {
    std::vector<std::string> t;
    for (const auto& r : qn::Graduatoria(Ultima(), o)) t.push_back(qn::TestoRigaGraduatoria(r, o.modo));
    return t;
}

// Builds the line on which all 90 numbers tie, in ascending order. Each number is followed by a
// dash, the last one too: "P_24--->1-2-" and so on up to "90-".
std::string Tutti(const char* prefisso) {
    std::string t = prefisso;
    for (int n = 1; n <= 90; ++n) t += std::to_string(n) + "-";
    return t;
}

TEST(Graduatoria, SoglieEPesi) {
    struct Caso {
        const char* nome;
        int ruota;
        int soglia;
        bool tutte;
        bool pesiZero;
        std::string atteso;  // the single line expected
    };
    // A wheel has 12 values per number. With threshold 0 all of them count, so wheel 1 together
    // with Tutte gives 24 and wheel 4 alone gives 12. Wheel 11 is Tutte itself and must stay at
    // 12, not be added twice. In the last two cases nothing qualifies, yet the numbers still
    // appear, on a line scoring 0.
    const std::vector<Caso> casi = {
        {"soglia 0, ruota e Tutte", 1, 0, true, false, Tutti("P_24--->")},
        {"soglia 0, solo la ruota", 4, 0, false, false, Tutti("P_12--->")},
        {"soglia 0, Tutte conta una volta", 11, 0, true, false, Tutti("P_12--->")},
        {"soglia 1", 1, 1000, true, false, Tutti("P_0--->")},
        {"pesi a zero", 1, 1, true, true, Tutti("P_0--->")},
    };
    for (const auto& c : casi) {
        OpzioniGraduatoria o;
        o.ruota = c.ruota;
        o.sogliaMillesimi = c.soglia;
        o.parametriTutte = c.tutte;
        o.modo = ModoGraduatoria::Parametri;
        // With all weights at 0, not even a threshold of one thousandth is reached.
        if (c.pesiZero) {
            o.ponderata = true;
            o.pesiPercento.fill(0);
        }
        // Comparing with a vector of one text also proves that equal scores share a single line.
        EXPECT_EQ(Testi(o), std::vector<std::string>{c.atteso}) << c.nome;
    }
}

// Count × sum reaches M × M: on the real archive the best numbers of Bari score far
// above 10 × M and lead the list.
TEST(Graduatoria, PunteggiOltreIlLimiteDelleRighe) {
    OpzioniGraduatoria o;  // Bari, 0.5, count × sum, with the all-wheel values
    const auto righe = qn::Graduatoria(Ultima(), o);
    ASSERT_FALSE(righe.empty());
    // Scores in this mode are in hundredths (1200 prints as "PxV_12"), so 24000 stands for 240,
    // ten times the 24 values counted for a wheel with Tutte.
    EXPECT_GT(righe.front().punteggio, 24000);
    int oltre = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0) {
            // Strictly less, because two lines with the same score should have been one.
            EXPECT_LT(righe[i].punteggio, righe[i - 1].punteggio);
        }
        EXPECT_TRUE(std::is_sorted(righe[i].numeri.begin(), righe[i].numeri.end()));
        // Counts the numbers above the limit, not the lines, since a line can hold several.
        if (righe[i].punteggio > 24000) oltre += static_cast<int>(righe[i].numeri.size());
    }
    EXPECT_GT(oltre, 10);
    std::size_t tutti = 0;
    for (const auto& r : righe) tutti += r.numeri.size();
    EXPECT_EQ(tutti, 90u);

    // Weights decide only whether a value qualifies: full weights give the plain ranking.
    auto p = o;
    // Only the switch changes; the weights keep their default values, which must therefore be the
    // full ones.
    p.ponderata = true;
    EXPECT_EQ(qn::PunteggiGraduatoria(Ultima(), p), qn::PunteggiGraduatoria(Ultima(), o));
}

TEST(Graduatoria, TestiDelleRighe) {
    using M = ModoGraduatoria;
    // The count of parameters prints as it is. The other two modes divide by 100 and drop trailing
    // zeros: 340 becomes "3,4", 5 becomes "0,05".
    EXPECT_EQ(qn::TestoRigaGraduatoria({9, {4, 17, 62}}, M::Parametri), "P_9--->4-17-62-");
    EXPECT_EQ(qn::TestoRigaGraduatoria({345, {1}}, M::Valori), "V_3,45--->1-");
    EXPECT_EQ(qn::TestoRigaGraduatoria({340, {1}}, M::Valori), "V_3,4--->1-");
    EXPECT_EQ(qn::TestoRigaGraduatoria({5, {2, 3}}, M::Valori), "V_0,05--->2-3-");
    EXPECT_EQ(qn::TestoRigaGraduatoria({1200, {90}}, M::ParametriValori), "PxV_12--->90-");
    EXPECT_EQ(qn::TestoRigaGraduatoria({0, {7}}, M::ParametriValori), "PxV_0--->7-");

    // Two decimals are kept, unlike in the thresholds below. The half in 0.125 goes up to 0,13,
    // while 0.994999 must be rounded in one step: passing through 0,995 would give 1,00.
    EXPECT_EQ(qn::TestoParametro(0.5), "0,50");
    EXPECT_EQ(qn::TestoParametro(0.125), "0,13");
    EXPECT_EQ(qn::TestoParametro(0.994999), "0,99");
    EXPECT_EQ(qn::TestoParametro(1.0), "1,00");
    // Thresholds are in thousandths and lose their trailing zeros, so 70 gives "0,07".
    EXPECT_EQ(qn::TestoSoglia(500), "0,5");
    EXPECT_EQ(qn::TestoSoglia(125), "0,125");
    EXPECT_EQ(qn::TestoSoglia(1000), "1");
    EXPECT_EQ(qn::TestoSoglia(0), "0");
    EXPECT_EQ(qn::TestoSoglia(70), "0,07");
}

TEST(Graduatoria, NumeriCheIlSalvataggioTiene) {
    const std::vector<std::string> righe = {"P_9--->12-40-7-88-3-61-", "P_8--->1-2-9-"};
    // Numbers are taken in the order printed, not sorted, and the 9 before the arrow is not one of
    // them.
    EXPECT_EQ(qn::NumeriDaRighe(righe, 5), (std::vector<int>{12, 40, 7, 88, 3}));
    // The first line gives its six numbers and the second fills the two places left.
    EXPECT_EQ(qn::NumeriDaRighe(righe, 8), (std::vector<int>{12, 40, 7, 88, 3, 61, 1, 2}));
    // Asking for more than the lines hold returns the nine there are, without padding.
    EXPECT_EQ(qn::NumeriDaRighe(righe, 90).size(), 9u);
    EXPECT_TRUE(qn::NumeriDaRighe({}, 5).empty());
    // The score of a mode-1 line carries a comma and is never read as a number.
    EXPECT_EQ(qn::NumeriDaRighe({"V_3,45--->4-5-"}, 5), (std::vector<int>{4, 5}));
}

TEST(Graduatoria, Automatica) {
    OpzioniGraduatoria o;
    // One call covers the eleven wheels, whatever wheel the options name.
    const auto r = qn::PrevisioniAutomatiche(Ultima(), o, 5);
    ASSERT_EQ(r.size(), 11u);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(r[k].Ruota, k + 1);
        EXPECT_EQ(r[k].IndiceEstrazione, qntest::IstantaneaReale().ultimo);
        EXPECT_EQ(r[k].data(), Ultima().data);
        // The expected numbers are rebuilt wheel by wheel the long way: rank, print the lines,
        // read back the first five.
        o.ruota = k + 1;
        const auto atteso = qn::NumeriDaRighe(Testi(o), 5);
        ASSERT_EQ(atteso.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r[k].Numeri[i], atteso[i]);
        // Five numbers were asked for, so the sixth place stays 0.
        EXPECT_EQ(r[k].Numeri[5], 0);
    }
}

}  // namespace

// The statistics grid shows a wheel's values in the rows' order, the next draw's numbers
// in cyan, the sort marker over its column, and only the chosen parameter columns.
TEST(Graduatoria, GrigliaDeiValori) {
    const qn::ValoriPrevisione& v = Ultima();
    const qn::ColoreRGB ciano{0, 255, 255}, grigioChiaro{224, 224, 224}, blu{0, 0, 255}, rosso{255, 0, 0};
    struct Caso {
        int ruota;
        int colonna;  // sorted by; 0 none
        bool decrescente;
        std::vector<int> parametri;  // the columns shown
        std::vector<int> larghezze;  // twips of columns 1..12
        const char* titolo;
    };
    const std::vector<int> tutti{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<int> stretti(12, 500);
    // Parameter k is shown in column k + 1, and a column not chosen gets width 0. Parameters 1 and
    // 11 thus leave columns 2 and 12, which widen to 1400.
    for (const Caso& c : {Caso{1, 0, false, tutti, stretti, "BARI"},
                          Caso{3, 2, true, {0, 1, 2, 3}, {500, 500, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0}, "FIRENZE"},
                          Caso{11, 12, false, {1, 11}, {0, 1400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1400}, "TUTTE"}}) {
        SCOPED_TRACE(c.titolo);
        qn::VistaValoriPrevisione vista;
        vista.ruota = c.ruota;
        for (int n = 1; n <= 90; ++n) vista.numeri[std::size_t(n - 1)] = n;
        if (c.colonna) qn::OrdinaPerParametro(vista.numeri, v, c.ruota, c.colonna - 1, c.decrescente);
        // This array is indexed by the number itself, while numeri is indexed by row from 0.
        vista.prossima[5] = vista.prossima[77] = true;
        for (int k : c.parametri) vista.parametri[std::size_t(k)] = true;
        vista.colonnaOrdinata = c.colonna;
        vista.decrescente = c.decrescente;
        const qn::TabellaCelle t = qn::TabellaValoriPrevisione(&v, vista);
        // Three heading rows plus 90 numbers, and the number column plus 12 parameters.
        ASSERT_EQ(t.righe, 93);
        ASSERT_EQ(t.colonne, 13);
        EXPECT_EQ(std::vector<int>(t.larghezze.begin() + 1, t.larghezze.end()), c.larghezze);
        EXPECT_EQ(t.larghezze[0], 500);
        for (int col = 1; col <= 12; ++col) {
            EXPECT_EQ(t(0, col), c.titolo);
            EXPECT_EQ(t(2, col), col != c.colonna ? "==" : c.decrescente ? "<<" : ">>") << col;
        }
        for (int i = 0; i < 90; ++i) {
            // After sorting, row i no longer holds number i + 1, so values and colours are looked
            // up by the number found there.
            const int n = vista.numeri[std::size_t(i)];
            EXPECT_EQ(t(i + 3, 0), std::to_string(n));
            for (int col = 1; col <= 12; ++col) {
                const qn::CellaTabella& x = t.at(i + 3, col);
                const double valore = v.valori[std::size_t(c.ruota)][std::size_t(n)][std::size_t(col - 1)];
                // Hidden columns are checked too: hiding one changes its width, not its text.
                ASSERT_EQ(x.testo, qn::TestoParametro(valore)) << n << " " << col;
                EXPECT_EQ(x.sfondo, n == 5 || n == 77 ? ciano : grigioChiaro);
                EXPECT_EQ(x.colore, blu);
            }
        }
    }

    qn::VistaValoriPrevisione vista;
    for (int n = 1; n <= 90; ++n) vista.numeri[std::size_t(n - 1)] = n;
    vista.ruota = 4;
    vista.parametri[0] = true;
    // Headings: names, fonts and colours.
    const qn::TabellaCelle t = qn::TabellaValoriPrevisione(&v, vista);
    EXPECT_EQ(t(1, 1), "Ri");
    // Column 12 is not among the chosen parameters here but keeps its heading.
    EXPECT_EQ(t(1, 12), "AM");
    EXPECT_EQ(t(0, 0), "");
    EXPECT_EQ(t.righeFisse, 3);
    EXPECT_EQ(t.colonneFisse, 1);
    EXPECT_EQ(t.unisciRighe, std::vector<bool>{true});
    EXPECT_EQ(t.altezze[0], 350);
    EXPECT_EQ(t.altezze[1], -1);
    EXPECT_EQ(t.altezze[92], 200);
    EXPECT_TRUE(t.at(0, 5).grassetto);
    EXPECT_EQ(t.at(0, 5).punti, 12);
    EXPECT_EQ(t.at(0, 5).colore, blu);
    EXPECT_TRUE(t.at(2, 5).grassetto);
    EXPECT_EQ(t.at(2, 5).punti, 8);
    EXPECT_EQ(t.at(2, 5).colore, rosso);
    // No values: the rows shaded but empty.
    const qn::TabellaCelle senza = qn::TabellaValoriPrevisione(nullptr, vista);
    EXPECT_EQ(senza(3, 1), "");
    EXPECT_EQ(senza.at(3, 1).sfondo, grigioChiaro);
    EXPECT_EQ(senza(3, 0), "1");
    // The frame: every column 500 twips, rows neither filled nor shaded.
    vista.righe = false;
    const qn::TabellaCelle cornice = qn::TabellaValoriPrevisione(&v, vista);
    // The widths no longer follow the chosen parameters: only one is chosen, yet all 13 columns
    // get 500.
    EXPECT_EQ(cornice.larghezze, std::vector<int>(13, 500));
    EXPECT_EQ(cornice(3, 1), "");
    EXPECT_FALSE(cornice.at(3, 1).sfondo);
    // The frame keeps the numbers and the wheel's title even though the value cells are blank.
    EXPECT_EQ(cornice(92, 0), "90");
    EXPECT_EQ(cornice(0, 1), "GENOVA");
}

}  // namespace QN_FILE_PROVA
