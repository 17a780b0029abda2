// The board highlights (groups, single number, series, delay marks, synchronous levels,
// presences in the year) and the delay bands of the analytic board.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "ArchivioReale.h"
#include "Sintetico.h"
#include "TabelloniLetterali.h"
#include "boards/Evidenzia.h"
#include "boards/FasceRitardo.h"
#include "formations/FormazioniClassiche.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::set<int> Valori(const MatriceCelle& m, const std::vector<Cella>& celle) {
    std::set<int> v;
    for (const Cella& c : celle) v.insert(m.valore(c.riga, c.colonna));
    return v;
}

// Column 1 holds 1..90 from row 1; column 2 the texts that read 0.
MatriceCelle Numeri() {
    MatriceCelle m(92, 3);
    for (int n = 1; n <= 90; ++n) m.impostaNumero(n, 1, n);
    int r = 1;
    for (const char* t : {"", "--", "I", "V", "Min", "»"}) m.imposta(r++, 2, t);
    return m;
}

TEST(Evidenzia, LetturaDelValoreDiUnaCella) {
    struct Caso {
        const char* testo;
        int32_t valore;
    };
    for (const Caso& c : {Caso{"", 0}, Caso{"--", 0}, Caso{"I", 0}, Caso{"V", 0}, Caso{"7", 7}, Caso{"12", 12},
                          Caso{"07", 7}, Caso{"7»", 7}, Caso{" 7", 0}, Caso{"Rit", 0}, Caso{"210", 210}})
        EXPECT_EQ(ValoreNumericoCella(c.testo), c.valore) << c.testo;
}

TEST(Evidenzia, OgniVoceDelleFormazioniColpisceIlSuoGruppo) {
    const MatriceCelle m = Numeri();
    const auto& nomi = FormazioniClassiche();
    ASSERT_EQ(int(nomi.size()), NumeroFormazioniClassiche);
    const AreaEvidenzia a;
    for (int k = 1; k < NumeroFormazioniClassiche; ++k) {
        const auto celle = CelleFormazione(m, a, k);
        const std::set<int> attesi = [&] {
            const auto v = NumeriFormazioneClassica(k);
            return std::set<int>(v.begin(), v.end());
        }();
        EXPECT_EQ(Valori(m, celle), attesi) << nomi[std::size_t(k)];
        for (const Cella& c : celle) EXPECT_EQ(c.colonna, 1) << nomi[std::size_t(k)];
    }
    EXPECT_TRUE(CelleFormazione(m, a, 0).empty());
    EXPECT_TRUE(CelleFormazione(m, a, 53).empty());

    // The procedure of each entry, named like its entries.
    struct Voce {
        const char* prefisso;
        ProceduraFormazione p;
    };
    for (const Voce& v : {Voce{"Radicale", ProceduraFormazione::Radicali}, Voce{"Gemelli", ProceduraFormazione::Gemelli},
                          Voce{"Decina", ProceduraFormazione::Decine}, Voce{"Figura", ProceduraFormazione::Figure},
                          Voce{"Cadenza", ProceduraFormazione::Cadenze},
                          Voce{"Controfigura", ProceduraFormazione::Controfigure}, Voce{"Pari", ProceduraFormazione::Pari},
                          Voce{"Dispari", ProceduraFormazione::Dispari}, Voce{"da 1 a", ProceduraFormazione::Da1a30},
                          Voce{"da 31", ProceduraFormazione::Da31a60}, Voce{"da 61", ProceduraFormazione::Da61a90}})
        for (int k = 1; k < NumeroFormazioniClassiche; ++k)
            if (nomi[std::size_t(k)].rfind(v.prefisso, 0) == 0) {
                EXPECT_EQ(ProceduraDiFormazione(k), v.p) << nomi[std::size_t(k)];
            }

    // The groups the window's users know by heart.
    auto gruppo = [&](const char* nome) {
        const auto it = std::find(nomi.begin(), nomi.end(), nome);
        return Valori(m, CelleFormazione(m, a, int(it - nomi.begin())));
    };
    EXPECT_EQ(gruppo("Decina 0"), (std::set<int>{90, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(gruppo("Decina 8"), (std::set<int>{80, 81, 82, 83, 84, 85, 86, 87, 88, 89}));
    EXPECT_EQ(gruppo("Cadenza 0"), (std::set<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(gruppo("Cadenza 1"), (std::set<int>{1, 11, 21, 31, 41, 51, 61, 71, 81}));
    EXPECT_EQ(gruppo("Figura 1"), (std::set<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82}));
    EXPECT_EQ(gruppo("Figura 9"), (std::set<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    EXPECT_EQ(gruppo("Controfigura 1"), (std::set<int>{1, 12, 23, 34, 45, 56, 67, 78, 89}));
    EXPECT_EQ(gruppo("Controfigura 3"), (std::set<int>{3, 14, 25, 36, 47, 58, 69, 80, 11}));
    EXPECT_EQ(gruppo("Controfigura 10"), (std::set<int>{10, 21, 32, 43, 54, 65, 76, 87, 88}));
    EXPECT_EQ(gruppo("Radicale 1"), (std::set<int>{1, 10, 11, 19}));
    EXPECT_EQ(gruppo("Radicale 8"), (std::set<int>{8, 80, 88, 89}));
}

TEST(Evidenzia, ParitaTerziEdElementoSulleCelleSenzaNumero) {
    MatriceCelle m = Numeri();
    const AreaEvidenzia a;
    // "Pari" and "Dispari" never take an empty cell, "--" or a heading.
    for (int k : {48, 49, 50, 51, 52})
        for (const Cella& c : CelleFormazione(m, a, k)) EXPECT_EQ(c.colonna, 1) << k;
    EXPECT_EQ(CelleFormazione(m, a, 48).size(), 45u);
    EXPECT_EQ(CelleFormazione(m, a, 49).size(), 45u);
    // The element box compares texts: 7 is "7", never "17", "70", "77" or "07".
    MatriceCelle e(2, 6);
    int c = 1;
    for (const char* t : {"7", "17", "70", "77", "07"}) e.imposta(1, c++, t);
    EXPECT_EQ(CelleElemento(e, a, 7), (std::vector<Cella>{{1, 1}}));
    EXPECT_TRUE(CelleElemento(e, a, 0).empty());
}

TEST(Evidenzia, RettangoliDeiMembri) {
    // The analytic board leaves out its count column; the dynamic board its odd rows.
    MatriceCelle m(6, 5);
    for (int r = 1; r < 6; ++r)
        for (int c = 1; c < 5; ++c) m.impostaNumero(r, c, 7);
    auto colonne = [](const std::vector<Cella>& v) {
        std::set<int> s;
        for (auto c : v) s.insert(c.colonna);
        return s;
    };
    auto righe = [](const std::vector<Cella>& v) {
        std::set<int> s;
        for (auto c : v) s.insert(c.riga);
        return s;
    };
    const auto tabellone = CelleElemento(m, AreaEvidenzia{1, 1, 1}, 7);
    EXPECT_EQ(colonne(tabellone), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(righe(tabellone), (std::set<int>{1, 2, 3, 4, 5}));
    const auto caselle = CelleElemento(m, AreaEvidenzia{2, 2, 0}, 7);
    EXPECT_EQ(righe(caselle), (std::set<int>{2, 4}));
    EXPECT_EQ(colonne(caselle), (std::set<int>{1, 2, 3, 4}));
    const std::vector<int> serie{5, 7, 33};
    EXPECT_EQ(CelleSerie(m, AreaEvidenzia{}, serie).size(), 20u);
    EXPECT_TRUE(CelleSerie(m, AreaEvidenzia{}, {}).empty());
}

// A board-shaped grid: rows 0 and 1 headings, row d + 2 the delay d in column 0.
MatriceCelle Tabellone(int righe) {
    MatriceCelle m(righe, 52);
    for (int c = 1; c <= 50; ++c) m.imposta(1, c, "I");
    for (int r = 2; r < righe; ++r) m.impostaNumero(r, 0, r - 2);
    return m;
}

TEST(Evidenzia, MassimiECentenari) {
    MatriceCelle m = Tabellone(160);
    // BA: two numbers at its largest delay 99. CA: 150 and 120. FI not on the board.
    m.impostaNumero(101, 2, 44);
    m.impostaNumero(101, 4, 45);
    m.impostaNumero(10, 1, 3);
    m.impostaNumero(152, 8, 60);
    m.impostaNumero(122, 6, 61);
    m.impostaNumero(152, 51, 9);  // the count column is no wheel
    EXPECT_EQ(CelleMassimi(m, false), (std::vector<Cella>{{101, 2}, {101, 4}, {152, 8}}));
    EXPECT_EQ(CelleMassimi(m, true), (std::vector<Cella>{{152, 8}}));
}

TEST(Evidenzia, LivelliSincroni) {
    MatriceCelle m = Tabellone(5);
    for (int c = 1; c <= 5; ++c) m.impostaNumero(2, c, c);  // BA: five numbers
    m.impostaNumero(2, 6, 10);                               // CA: one
    m.impostaNumero(3, 12, 11);                              // FI: two
    m.impostaNumero(3, 15, 12);
    EXPECT_EQ(CelleSincroni(m, 5).size(), 5u);
    EXPECT_EQ(CelleSincroni(m, 5).front(), (Cella{2, 1}));
    EXPECT_EQ(CelleSincroni(m, 1), (std::vector<Cella>{{2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}}));
    EXPECT_EQ(CelleSincroni(m, 2).front(), (Cella{3, 11}));
    EXPECT_TRUE(CelleSincroni(m, 3).empty());
}

TEST(Evidenzia, PresenzeDegliUltimiCinqueNellAnno) {
    // Six draws of one year; the last one's 7 came out four times before, 12 once; CA was
    // not drawn in the last draw and 0 there never matches.
    MatriceCelle m(8, 11);
    for (int c = 1; c <= 10; ++c) m.imposta(1, c, "I");
    const int righe[6][5] = {{7, 1, 2, 3, 4}, {5, 7, 6, 8, 9}, {10, 11, 7, 13, 14}, {15, 16, 17, 7, 19},
                             {12, 21, 22, 23, 24}, {30, 12, 7, 31, 32}};
    for (int r = 0; r < 6; ++r)
        for (int p = 0; p < 5; ++p) {
            m.impostaNumero(r + 2, p + 1, righe[r][p]);
            m.impostaNumero(r + 2, p + 6, 40 + r);
        }
    for (int p = 0; p < 5; ++p) m.imposta(7, p + 6, "--");
    m.imposta(3, 6, "--");
    auto celle = CellePresenzeAnno(m);
    std::sort(celle.begin(), celle.end(), [](Cella a, Cella b) { return a.riga < b.riga; });
    EXPECT_EQ(celle, (std::vector<Cella>{{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 1}}));
}

TEST(Evidenzia, SerieArchiviateDellaFinestra) {
    ArchivioSerie a;
    a.record.push_back({5, 17, 33});
    a.record.push_back({});
    a.record.push_back({12});
    a.record.push_back({4, 95, -3, 8});
    EXPECT_EQ(VociSerieTabellone(a), (std::vector<std::string>{"Archivio Serie", "-5-17-33", "", "-12", "-4-8"}));
    EXPECT_EQ(VociSerieTabellone(ArchivioSerie{}), (std::vector<std::string>{"  Non ci sono Serie da Visualizzare "}));
    EXPECT_EQ(NumeriVoceSerie("-5-17-33"), (std::vector<int>{5, 17, 33}));
    EXPECT_TRUE(NumeriVoceSerie("Archivio Serie").empty());
    EXPECT_TRUE(NumeriVoceSerie(VoceNessunaSerieTabellone).empty());
    EXPECT_TRUE(NumeriVoceSerie("").empty());
}

// ---------------------------------------------------------------- delay bands

TEST(Fasce, ClassificazioneDeiRitardi) {
    LimitiFasce sei;
    LimitiFasce due;
    due.attive = 2;
    struct Caso {
        const LimitiFasce* l;
        int ritardo;
        int fascia;
    };
    for (const Caso& c : {Caso{&sei, 0, 1}, Caso{&sei, 5, 1}, Caso{&sei, 6, 2}, Caso{&sei, 17, 2}, Caso{&sei, 18, 3},
                          Caso{&sei, 100, 5}, Caso{&sei, 101, 6}, Caso{&sei, 250, 6}, Caso{&due, 5, 1},
                          Caso{&due, 6, 2}, Caso{&due, 300, 2}})
        EXPECT_EQ(FasciaDiRitardo(*c.l, c.ritardo), c.fascia) << c.l->attive << " " << c.ritardo;
}

TEST(Fasce, SpostamentiDeiLimitiEDidascalie) {
    using D = std::array<std::string, 6>;
    const LimitiFasce base;
    EXPECT_EQ(DidascalieFasce(base), (D{"Da 0 a 5", "Da 6 a 17", "Da 18 a 40", "Da 41 a 80", "Da 81 a 100", "Oltre 100"}));
    const LimitiFasce su = MuoviLimite(base, 1, 40);
    EXPECT_EQ(su.limite, (std::array<int, 5>{5, 40, 41, 80, 100}));
    EXPECT_EQ(DidascalieFasce(su), (D{"Da 0 a 5", "Da 6 a 40", "Da 41 a 41", "Da 42 a 80", "Da 81 a 100", "Oltre 100"}));
    const LimitiFasce giu = MuoviLimite(base, 3, 17);
    EXPECT_EQ(giu.limite, (std::array<int, 5>{5, 15, 16, 17, 100}));
    EXPECT_EQ(DidascalieFasce(giu), (D{"Da 0 a 5", "Da 6 a 15", "Da 16 a 16", "Da 17 a 17", "Da 18 a 100", "Oltre 100"}));
    // The ends: limit 0 never below 0, limit 4 never above 184, every push within range.
    EXPECT_EQ(MuoviLimite(base, 4, 0).limite, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(MuoviLimite(base, 0, 500).limite, (std::array<int, 5>{180, 181, 182, 183, 184}));
    LimitiFasce due = base;
    due.attive = 2;
    EXPECT_EQ(DidascalieFasce(due), (D{"Da 0 a 5", "Oltre 5", "", "", "", ""}));
    due.attive = 4;
    EXPECT_EQ(DidascalieFasce(due), (D{"Da 0 a 5", "Da 6 a 17", "Da 18 a 40", "Oltre 40", "", ""}));
}

TEST(Fasce, LeCaselleRestanoUnaFilaDaF2) {
    struct Caso {
        int attive;
        int indice;  // 0 = "  F_2" .. 4 = "  F_6"
        bool spuntata;
        int risultato;
    };
    for (const Caso& c : {Caso{6, 0, false, 6}, Caso{2, 0, false, 2}, Caso{6, 2, false, 6}, Caso{6, 4, false, 5},
                          Caso{5, 3, false, 4}, Caso{3, 3, true, 3}, Caso{4, 4, true, 4}, Caso{5, 4, true, 6},
                          Caso{2, 1, true, 3}, Caso{3, 1, false, 2}})
        EXPECT_EQ(CambiaFascia(LimitiFasce{{5, 17, 40, 80, 100}, c.attive}, c.indice, c.spuntata).attive, c.risultato)
            << c.attive << " " << c.indice << " " << c.spuntata;
    const LimitiFasce tre{{5, 17, 40, 80, 100}, 3};
    EXPECT_TRUE(LimiteAttivo(tre, 1));
    EXPECT_FALSE(LimiteAttivo(tre, 2));
    EXPECT_TRUE(FasciaSpuntata(tre, 1));
    EXPECT_FALSE(FasciaSpuntata(tre, 2));
}

namespace {

// The count walks back from the chosen draw number by number: a number counts in the
// band of the draws walked past before it, and nowhere when the walk meets a draw
// without the wheel, passes the first draw or reaches 220 draws.
std::array<int32_t, MassimoFasce + 1> ContaFasceLetterale(const Istantanea& s, int32_t da, int w, const LimitiFasce& l) {
    std::array<int32_t, MassimoFasce + 1> c{};
    for (int n = 1; n <= 90; ++n) {
        int32_t d = 0;
        for (int32_t x = da;;) {
            const auto& numeri = s.estrazione(x).Numeri[w - 1];
            if (numeri[0] == 0) break;
            if (std::find(numeri.begin(), numeri.end(), n) != numeri.end()) {
                ++c[std::size_t(FasciaDiRitardo(l, d))];
                break;
            }
            ++d;
            --x;
            if (d == 220 || x < s.primo) break;
        }
    }
    return c;
}

}  // namespace

TEST(Fasce, ConteggiPerFasciaEDettaglioDelTabellone) {
    const Istantanea& s = qntest::IstantaneaReale();
    LimitiFasce tre;
    tre.attive = 3;
    for (int32_t e : {s.ultimo, int32_t(4012), int32_t(4000), int32_t(3960), int32_t(3766), int32_t(3)})
        for (const LimitiFasce& l : {LimitiFasce{}, tre}) {
            const ConteggiFasce c = ContaFasce(s, e, l);
            for (int w = 1; w <= NumeroRuote; ++w) {
                ASSERT_EQ(c[std::size_t(w)], ContaFasceLetterale(s, e, w, l)) << e << " " << w;
                // The detail lists the board's numbers, band by band, by increasing delay.
                const TabelloneRuota t = qntest::rif::TabelloneForzaBruta(s, e, w);
                const DettaglioFasce d = DettaglioFasceRuota(t, l);
                std::size_t elencati = 0;
                for (int b = 1; b <= l.attive; ++b)
                    for (int p = 0; p < 5; ++p) {
                        const auto& v = d.numeri[std::size_t(b)][std::size_t(p)];
                        elencati += v.size();
                        for (std::size_t i = 0; i < v.size(); ++i) {
                            EXPECT_EQ(t.posizione[std::size_t(v[i])], p);
                            EXPECT_EQ(FasciaDiRitardo(l, t.ritardo[std::size_t(v[i])]), b);
                            if (i) {
                                EXPECT_LT(t.ritardo[std::size_t(v[i - 1])], t.ritardo[std::size_t(v[i])]);
                            }
                        }
                    }
                EXPECT_EQ(int32_t(elencati), t.piazzati);
            }
        }
    auto somma = [](const std::array<int32_t, MassimoFasce + 1>& v) {
        int32_t x = 0;
        for (int32_t n : v) x += n;
        return x;
    };
    // 6-3-1943: Cagliari was not drawn; its board stands on its earlier draws, its bands
    // count nothing.
    EXPECT_EQ(s.estrazione(3766).Numeri[1][0], 0);
    EXPECT_EQ(somma(ContaFasce(s, 3766, LimitiFasce{})[2]), 0);
    EXPECT_EQ(qntest::rif::TabelloneForzaBruta(s, 3766, 2).piazzati, 90);
    // 22-11-1947: the walks of some Milano numbers meet the draws the war left without the
    // wheel, so its row adds up to less than its board.
    EXPECT_LT(somma(ContaFasce(s, 4012, LimitiFasce{})[5]), qntest::rif::TabelloneForzaBruta(s, 4012, 5).piazzati);
    // The walk gives up after 220 draws: a number last out 219 draws back counts in the
    // last band, one 220 draws back nowhere.
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 221; ++i) {
        RecordEstrazione r = qntest::EstrazioneVuota(i);
        qntest::ImpostaRuota(r, 1, i == 1 ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{10, 20, 30, 40, 50});
        v.push_back(r);
    }
    const Istantanea lunga = qntest::IstantaneaDa(v);
    EXPECT_EQ(ContaFasce(lunga, 220, LimitiFasce{})[1], (std::array<int32_t, MassimoFasce + 1>{0, 5, 0, 0, 0, 0, 5}));
    EXPECT_EQ(ContaFasce(lunga, 221, LimitiFasce{})[1], (std::array<int32_t, MassimoFasce + 1>{0, 5, 0, 0, 0, 0, 0}));
    // Three draws in: only the delays 0 to 2.
    const ConteggiFasce tre3 = ContaFasce(s, 3, LimitiFasce{});
    for (int w = 1; w <= NumeroRuote; ++w) {
        EXPECT_EQ(tre3[std::size_t(w)][1], qntest::rif::TabelloneForzaBruta(s, 3, w).piazzati);
        for (int b = 2; b <= MassimoFasce; ++b) EXPECT_EQ(tre3[std::size_t(w)][std::size_t(b)], 0);
    }
}

// The band grids: the counts beside the wheels, and a wheel's detail below its headings,
// each cell against the engine's lists; the bands alternate their fill.
TEST(Fasce, CelleDelleGriglie) {
    const Istantanea& s = qntest::IstantaneaReale();
    const ColoreRGB chiaro{1, 2, 3}, rilievo{4, 5, 6};
    LimitiFasce tre;
    tre.attive = 3;
    for (int32_t e : {s.ultimo, int32_t(3960), int32_t(3)})
        for (const LimitiFasce& l : {LimitiFasce{}, tre}) {
            SCOPED_TRACE(std::to_string(e) + " " + std::to_string(l.attive));
            const ConteggiFasce c = ContaFasce(s, e, l);
            for (int fasce : {l.attive, 1}) {
                const TabellaCelle t = CelleConteggiFasce(c, fasce);
                ASSERT_EQ(t.righe, NumeroRuote);
                ASSERT_EQ(t.colonne, fasce);
                for (int w = 1; w <= NumeroRuote; ++w)
                    for (int b = 1; b <= fasce; ++b)
                        ASSERT_EQ(t(w - 1, b - 1), std::to_string(c[std::size_t(w)][std::size_t(b)])) << w << " " << b;
            }
            for (int w : {1, 7, 10}) {
                const DettaglioFasce d = DettaglioFasceRuota(TabelloneLotto(s, e, w), l);
                const TabellaCelle t = CelleDettaglioFasce(d, l, chiaro, rilievo);
                ASSERT_EQ(t.righe, d.righe() - 2);
                ASSERT_EQ(t.colonne, 5 * l.attive + 1);
                for (int r = 0; r < t.righe; ++r) {
                    ASSERT_EQ(t(r, 0), std::to_string(r + 1));
                    ASSERT_FALSE(t.at(r, 0).sfondo);
                }
                for (int b = 1; b <= l.attive; ++b)
                    for (int p = 0; p < 5; ++p) {
                        const int col = 5 * (b - 1) + p + 1;
                        const auto& v = d.numeri[std::size_t(b)][std::size_t(p)];
                        for (int r = 0; r < t.righe; ++r) {
                            ASSERT_EQ(t(r, col), std::size_t(r) < v.size() ? std::to_string(v[std::size_t(r)]) : std::string())
                                << w << " " << b << " " << p << " " << r;
                            ASSERT_EQ(t.at(r, col).sfondo, b == 2 || b == 4 || b == 6 ? rilievo : chiaro);
                        }
                    }
            }
        }
}

}  // namespace

}  // namespace QN_FILE_PROVA
