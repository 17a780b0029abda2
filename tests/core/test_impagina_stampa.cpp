// The layouts of the print command: routing by window name, column positions and bars,
// pages, and the texts the layouts make.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ImpaginaStampa.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(ImpaginaStampa, InstradamentoPerNome) {
    struct Caso {
        const char* nome;
        PercorsoStampa percorso;
    } casi[] = {
        {"Consecutivi", PercorsoStampa::Griglia},     {"TabellaUtente", PercorsoStampa::Griglia},
        {"TopAmbi", PercorsoStampa::Griglia},         {"SuperTabellone", PercorsoStampa::Griglia},
        {"Ricerca2", PercorsoStampa::Griglia},        {"frmNotePad", PercorsoStampa::Documento},
        {"Archivio", PercorsoStampa::Archivio},       {"Top10inambo", PercorsoStampa::TreGriglie},
        {"Contabilita", PercorsoStampa::Contabilita}, {"ProspettoElementi", PercorsoStampa::Prospetto},
        {"Tabellone", PercorsoStampa::Tabellone},     {"ArchivioEsteso", PercorsoStampa::Tabellone},
        {"Form2", PercorsoStampa::Tabellone},         {"TerzineSim", PercorsoStampa::Tabellone},
        {"SestineEsagonali", PercorsoStampa::Tabellone}, {"CinquinePentagonali", PercorsoStampa::Tabellone},
        {"Serie", PercorsoStampa::Immagine},          {"Cerchio", PercorsoStampa::Immagine},
        {"TopEstratti", PercorsoStampa::Immagine},    {"", PercorsoStampa::Immagine},
        {"form2", PercorsoStampa::Immagine},  // names compare exactly
    };
    for (const auto& c : casi) EXPECT_EQ(InstradamentoStampa(c.nome), c.percorso) << c.nome;
    // Every layout route of the table has its values.
    for (const auto& v : TabellaInstradamento()) {
        if (v.percorso != PercorsoStampa::Tabellone) continue;
        for (std::string_view n : v.nomi) EXPECT_TRUE(ImpaginazioneTabellone(n).has_value()) << n;
    }
    EXPECT_FALSE(ImpaginazioneTabellone("Consecutivi").has_value());
}

// Where the cells and bars of a row stand, window by window.
TEST(ImpaginaStampa, PosizioniDelleColonne) {
    auto posizioni = [](const ImpaginazioneTabella& imp, int colonne) {
        std::vector<int> c;
        for (int j = 0; j < colonne - imp.colonneTolte; ++j) c.push_back(j);
        return CalcolaPosizioni(imp.colonne, c, colonne - imp.colonneTolte - 1);
    };
    struct Caso {
        const char* nome;
        ImpaginazioneTabella imp;
        int colonne;
        std::vector<double> celle;
        std::vector<double> barre;  // -1: no bar after that cell
    } casi[] = {
        {"griglia", ImpaginazioneGriglia("Consecutivi"), 5, {0, 1500, 2000, 2500, 3000}, {-1, -1, -1, -1, -1}},
        {"elenco top", ImpaginazioneGriglia("TopEstrattiSortiti"), 4, {0, 700, 1400, 2100}, {-1, -1, -1, -1}},
        {"contabilità", ImpaginazioneContabilita(), 5, {1000, 2300, 3600, 4900, 6200}, {-1, -1, -1, -1, -1}},
        // The archive's last column is not printed.
        {"archivio", ImpaginazioneArchivio(), 7, {500, 2500, 3500, 4500, 5500, 6500}, {-1, -1, -1, -1, -1, -1}},
        {"Tabellone",
         *ImpaginazioneTabellone("Tabellone"),
         11,
         {165, 630, 795, 960, 1125, 1290, 1620, 1785, 1950, 2115, 2280},
         {-1, -1, -1, -1, -1, 1455, -1, -1, -1, -1, 2445}},  // a bar after the last column too
        {"ArchivioEsteso",
         *ImpaginazioneTabellone("ArchivioEsteso"),
         6,
         {165, 630, 795, 960, 1125, 1290},
         {-1, -1, -1, -1, -1, 1455}},
        {"Form2",
         *ImpaginazioneTabellone("Form2"),
         7,
         {250, 800, 1050, 1300, 1750, 2000, 2250},
         {-1, -1, -1, 1500, -1, -1, -1}},  // none after the last column, a multiple of 3
        {"TerzineSim", *ImpaginazioneTabellone("TerzineSim"), 5, {250, 1000, 1250, 1500, 1950}, {-1, -1, -1, 1700, -1}},
        {"SestineEsagonali", *ImpaginazioneTabellone("SestineEsagonali"), 4, {250, 1000, 1250, 1500}, {-1, -1, -1, -1}},
    };
    for (const auto& c : casi) {
        const auto p = posizioni(c.imp, c.colonne);
        EXPECT_EQ(p.cella, c.celle) << c.nome;
        EXPECT_EQ(p.barra, c.barre) << c.nome;
    }
    // A block of columns starts again after column 0.
    const auto blocco = CalcolaPosizioni(ImpaginazioneGriglia("Ricerca2").colonne, std::vector<int>{0, 16, 17}, 30);
    EXPECT_EQ(blocco.cella, (std::vector<double>{0, 1500, 2000}));
}

TEST(ImpaginaStampa, ValoriPerFinestra) {
    EXPECT_TRUE(ImpaginazioneGriglia("Ricerca2").orizzontale);
    EXPECT_FALSE(ImpaginazioneGriglia("Consecutivi").orizzontale);
    EXPECT_TRUE(ImpaginazioneGriglia("Consecutivi").grassettoPari);
    const auto t = *ImpaginazioneTabellone("Tabellone");
    EXPECT_TRUE(t.rigaRuote);
    EXPECT_EQ(t.spazioRiga1, 100);
    EXPECT_EQ(t.carattere, "Small Fonts");
    EXPECT_EQ(t.punti, 7);
    EXPECT_TRUE(ImpaginazioneTabellone("Form2")->rigaRuote);
    EXPECT_EQ(ImpaginazioneTabellone("ArchivioEsteso")->spazioRiga1, 0);
    EXPECT_FALSE(ImpaginazioneTabellone("Form2")->grassettoPari);
    // The wheel line: "BA" at 980, the next 990 further on the analytic board, 950 on the others.
    EXPECT_EQ(t.xRuote, 980);
    EXPECT_EQ(t.passoRuote, 990);
    for (const char* n : {"ArchivioEsteso", "Form2", "TerzineSim"}) EXPECT_EQ(ImpaginazioneTabellone(n)->passoRuote, 950) << n;
}

TEST(ImpaginaStampa, Pagine) {
    auto righe = [](const std::vector<PaginaTabella>& p) {
        std::vector<std::pair<int, int>> r;
        for (const auto& x : p) r.emplace_back(x.primaRiga, x.ultimaRiga);
        return r;
    };
    using R = std::vector<std::pair<int, int>>;
    const auto griglia = ImpaginazioneGriglia("Consecutivi");
    EXPECT_EQ(righe(PianoTabella(griglia, 60, 3, 10000)), (R{{0, 59}}));
    EXPECT_EQ(righe(PianoTabella(griglia, 61, 3, 10000)), (R{{0, 59}, {60, 60}}));
    EXPECT_EQ(righe(PianoTabella(griglia, 1, 3, 10000)), (R{{0, 0}}));
    const auto tabellone = *ImpaginazioneTabellone("Tabellone");
    EXPECT_EQ(righe(PianoTabella(tabellone, 90, 51, 10466)), (R{{0, 89}}));
    EXPECT_EQ(righe(PianoTabella(tabellone, 91, 51, 10466)), (R{{0, 89}, {90, 90}}));
    const auto conto = ImpaginazioneContabilita();
    EXPECT_EQ(righe(PianoTabella(conto, 52, 5, 10000)), (R{{0, 49}, {50, 51}}));
    // The archive: rows 1 to 11 on one page, whatever their number.
    EXPECT_EQ(righe(PianoTabella(ImpaginazioneArchivio(), 12, 7, 10000)), (R{{1, 11}}));
    EXPECT_EQ(PianoTabella(ImpaginazioneArchivio(), 12, 7, 10000)[0].colonne, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // A wide grid in blocks of columns; each block repeats column 0 and every row range.
    const auto larga = PianoTabella(griglia, 61, 31, 9000);
    ASSERT_EQ(larga.size(), 4u);
    EXPECT_EQ(larga[0].colonne.front(), 0);
    EXPECT_EQ(larga[1].colonne.front(), 0);
    EXPECT_EQ(larga[1].primaRiga, 0);
    EXPECT_EQ(larga[2].primaRiga, 60);
    // Columns whose texts would touch the next column: the blocks hold fewer of them, each
    // with the room it needs; a column that alone is wider than the page still has a block;
    // a block ends where its last column's text does.
    struct CasoLarghe {
        std::vector<double> testi;
        std::vector<std::vector<int>> blocchi;
    } larghe[] = {
        {{}, {{0, 1, 2, 3, 4}}},                              // steps 1500 + 4 x 500 fit 3600
        {{0, 400, 400, 400, 400}, {{0, 1, 2, 3, 4}}},         // narrower than the step: as before
        {{0, 1000, 1000, 1000, 1000}, {{0, 1, 2}, {0, 3, 4}}},
        {{1700, 450, 450, 450, 450}, {{0, 1, 2, 3}, {0, 4}}},  // column 0's own texts
        {{0, 5000, 0, 0, 0}, {{0, 1}, {0, 2, 3, 4}}},
    };
    for (const auto& c : larghe) {
        MisureTesti m;
        m.testi = c.testi;
        std::vector<std::vector<int>> blocchi;
        for (const auto& p : PianoTabella(griglia, 10, 5, 3600, m)) blocchi.push_back(p.colonne);
        EXPECT_EQ(blocchi, c.blocchi) << (c.testi.empty() ? -1 : c.testi[1]);
    }
    // A board that fits stays whole; one wider than the page goes in blocks of whole groups
    // of columns (between two bars), each after column 0.
    EXPECT_EQ(PianoTabella(tabellone, 10, 51, 10466).size(), 1u);
    const auto sestine = PianoTabella(*ImpaginazioneTabellone("SestineEsagonali"), 10, 49, 10466);
    ASSERT_EQ(sestine.size(), 2u);
    std::vector<int> viste;
    for (const auto& p : sestine) {
        EXPECT_EQ(p.colonne.front(), 0);
        EXPECT_EQ((p.colonne.size() - 1) % 3, 0u);
        viste.insert(viste.end(), p.colonne.begin() + 1, p.colonne.end());
        const auto pos = CalcolaPosizioni(ImpaginazioneTabellone("SestineEsagonali")->colonne, p.colonne, 48);
        EXPECT_LE(pos.cella.back(), 10466);
    }
    ASSERT_EQ(viste.size(), 48u);
    for (int j = 1; j <= 48; ++j) EXPECT_EQ(viste[static_cast<std::size_t>(j - 1)], j);
}

// Columns laid out for what their texts need: at the layout's places where nothing touches;
// a column moves, with those after it, to one blank after a text that would print over it or
// stand less than a quarter of a digit before it; a bar stands past the text of its column
// (or a caption over the columns that end there) and moves nothing it does not touch.
TEST(ImpaginaStampa, ColonnePosate) {
    MisureTesti base;
    base.spazio = 30;
    base.distacco = 16;
    base.barra = 35;
    struct Caso {
        const char* cosa;
        const char* finestra;
        std::vector<int> colonne;
        std::vector<double> testi;
        std::vector<MisureTesti::Campata> campate;
        std::vector<double> celle, barre;
    } casi[] = {
        {"numeri di due cifre che non toccano", "Tabellone", {0, 1, 2, 3, 4, 5, 6}, {150, 132, 132, 132, 132, 132, 132}, {},
         {165, 630, 795, 960, 1125, 1290, 1620}, {-1, -1, -1, -1, -1, 1455, -1}},
        {"un numero a meno di un quarto di cifra dal successivo", "Tabellone", {0, 1, 2, 3}, {150, 155, 132, 132}, {},
         {165, 630, 815, 980}, {-1, -1, -1, -1}},
        {"un'intestazione oltre la barra che la segue", "Form2", {0, 1, 2, 3, 4, 5, 6}, {180, 188, 193, 216, 150, 150, 150}, {},
         {250, 800, 1050, 1300, 1750, 2000, 2250}, {-1, -1, -1, 1546, -1, -1, 2450}},
        {"una barra spostata che tocca la colonna dopo", "Form2", {0, 1, 2, 3, 4}, {180, 188, 193, 400, 150}, {},
         {250, 800, 1050, 1300, 1795}, {-1, -1, -1, 1730, -1}},
        {"intestazioni più larghe del passo", "TerzineSim", {0, 1, 2, 3, 4}, {130, 261, 290, 291, 261}, {},
         {250, 1000, 1291, 1611, 2061}, {-1, -1, -1, 1932, -1}},
        {"una didascalia sulle colonne di un blocco", "Form2", {0, 1, 2, 3, 4}, {180, 100, 100, 100, 100}, {{1, 3, 800}},
         {250, 800, 1050, 1300, 1750}, {-1, -1, -1, 1630, -1}},
        {"una colonna vuota resta al suo posto", "Form2", {0, 1, 2, 3}, {180, 400, 0, 100}, {},
         {250, 800, 1050, 1300}, {-1, -1, -1, 1500}},
        {"un testo lungo oltre una colonna vuota", "Form2", {0, 1, 2, 3}, {180, 600, 0, 100}, {},
         {250, 800, 1050, 1430}, {-1, -1, -1, 1630}},
    };
    for (const Caso& c : casi) {
        MisureTesti m = base;
        m.testi = c.testi;
        m.campate = c.campate;
        const auto imp = *ImpaginazioneTabellone(c.finestra);
        const PosizioniColonne p = PosaColonne(imp.colonne, c.colonne, 50, m);
        EXPECT_EQ(p.cella, c.celle) << c.cosa;
        EXPECT_EQ(p.barra, c.barre) << c.cosa;
    }
    // Nothing measured: the layout's own places.
    const auto tabellone = *ImpaginazioneTabellone("Tabellone");
    const std::vector<int> tutte{0, 1, 2, 3, 4, 5, 6};
    const PosizioniColonne proprie = PosaColonne(tabellone.colonne, tutte, 50, {});
    const PosizioniColonne calcolate = CalcolaPosizioni(tabellone.colonne, tutte, 50);
    EXPECT_EQ(proprie.cella, calcolate.cella);
    EXPECT_EQ(proprie.barra, calcolate.barra);
}

// The rows a page holds: those whose lines, one line's height apart, fit its room; at least one.
TEST(ImpaginaStampa, RigheNellaPagina) {
    struct Caso {
        std::vector<int> linee;
        std::vector<double> sopra;
        double altezza;
        int righe;
    } casi[] = {
        {{1, 1, 1, 1, 1}, {}, 500, 5},   // exactly
        {{1, 1, 1, 1, 1, 1}, {}, 500, 5},
        {{1, 3, 3, 3}, {}, 500, 2},      // wrapped notes fill it sooner
        {{1, 1, 1, 1, 1}, {0, 100}, 500, 4},  // the gap above row 1
        {{10}, {}, 500, 1},              // a row longer than the page still prints
        {{}, {}, 500, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(RigheNellaPagina(c.linee, c.sopra, 100, c.altezza), c.righe) << c.altezza;
}

TEST(ImpaginaStampa, TestiDelleStampe) {
    const std::vector<std::string> navigazione{"ven   21/08/2026", "ven   21/08/2026", "ven   21/08/2026"};
    EXPECT_EQ(DataEstrazioneStampata(navigazione, "", "", ""), "ven   21/08/2026");
    const std::vector<std::string> vuota{"", "", ""};
    EXPECT_EQ(DataEstrazioneStampata(vuota, "21", "08", "2026"), "ven   21/08/2026");
    EXPECT_EQ(DataEstrazioneStampata(vuota, "31", "02", "2026"), "31/02/2026");
    EXPECT_EQ(DataEstrazioneStampata(vuota, "", "", ""), "");

    const std::vector<std::string> celle{"12", "", "40", ""};
    EXPECT_EQ(RigaProspetto(5, celle), "(5)  12/40/");
    EXPECT_EQ(RigaProspetto(46, std::vector<std::string>{}), "(46)  ");
}

}  // namespace QN_FILE_PROVA
