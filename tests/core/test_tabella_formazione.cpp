// The formation table as shown: cell texts, bold and cyan marks from the engine's
// tables, the threshold of the highlight, the sort of the wheel rows and its markers.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "formations/MembriFormazione.h"
#include "formations/TabellaFormazione.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

constexpr int T = ColonnaTutte;

struct Valori {
    int32_t rit, sto;
    int64_t sor;
};

void Imposta(TabelleFormazione& t, int g, int c, Valori v) {
    t.Rit[g][c] = v.rit;
    t.Sto[g][c] = v.sto;
    t.Sor[g][c] = v.sor;
}

// The three cells of a block in one row: texts and the cyan mark of "Sto =".
struct Riga {
    std::string rit, sto, sor;
    bool ciano, grassetto;
};

Riga Leggi(const RiempimentoFormazione& r, int riga, int k) {
    const int c = PrimaColonnaBlocco(k);
    return {r.cella(riga, c).testo, r.cella(riga, c + 1).testo, r.cella(riga, c + 2).testo, r.cella(riga, c + 1).sfondo == CianoFormazione,
            r.cella(riga, c).grassetto};
}

}  // namespace

TEST(TabellaFormazione, TestiGrassettoECiano) {
    TabelleFormazione t(2);
    struct Caso {
        const char* nome;
        int gruppo, colonna;
        Valori v;
        Riga attesa;
    };
    const std::vector<Caso> casi{
        {"wheel never drawn", 0, 1, {0, 0, 0}, {"-", "-", "-", false, false}},
        {"drawn, never hit", 0, 2, {12, 0, 0}, {"12", "-", "0", false, false}},
        {"hit in the last record", 0, 3, {0, 4, 3}, {"0", "4", "3", false, false}},
        {"historic delay equal to the current one", 0, 4, {7, 7, 2}, {"7", "7", "2", false, false}},
        {"current delay beyond the historic one", 0, 5, {8, 7, 2}, {"8", "7", "2", true, false}},
        {"hit only in the first record", 0, 6, {5, 0, 1}, {"5", "0", "1", true, false}},
        {"group, all wheels", 0, T, {3, 9, 40}, {"3", "9", "40", false, true}},
        {"group never hit anywhere", 1, T, {20, 0, 0}, {"20", "-", "0", false, true}},
        {"all groups, a wheel never drawn", 2, 1, {0, 0, 0}, {"0", "-", "0", false, false}},
        {"all groups, all wheels", 2, T, {2, 1, 77}, {"2", "1", "77", true, true}},
    };
    for (const auto& c : casi) Imposta(t, c.gruppo, c.colonna, c.v);
    const auto r = RiempiTabellaFormazione(t);
    EXPECT_EQ(r.colonne(), 9);
    for (const auto& c : casi) {
        const int riga = c.colonna == T ? RigaTutteFormazione : c.colonna + PrimaRigaRuotaFormazione;
        const Riga l = Leggi(r, riga, c.gruppo + 1);
        EXPECT_EQ(l.rit, c.attesa.rit) << c.nome;
        EXPECT_EQ(l.sto, c.attesa.sto) << c.nome;
        EXPECT_EQ(l.sor, c.attesa.sor) << c.nome;
        EXPECT_EQ(l.ciano, c.attesa.ciano) << c.nome;
        EXPECT_EQ(l.grassetto, c.attesa.grassetto) << c.nome;
    }
    // Only historic delays are ever marked.
    for (const auto& cella : r.tabella.celle)
        if (cella.sfondo) {
            EXPECT_NE(cella.testo, "-");
        }
}

TEST(TabellaFormazione, Soglia) {
    const std::vector<std::pair<std::string, int64_t>> soglie{{"", 0}, {"12", 12}, {"12/5", 12}, {"/5", 0}, {"007", 7}, {"99999", 99999}};
    for (const auto& [testo, v] : soglie) EXPECT_EQ(SogliaEvidenzia(testo), v) << testo;
    const auto cella = [](const char* testo, int64_t valore) {
        CellaTabella c;
        c.testo = testo;
        c.valore = valore;
        return c;
    };
    const CellaTabella trattino = cella("-", -1), dodici = cella("12", 12), tredici = cella("13", 13);
    EXPECT_FALSE(SopraSoglia(trattino, 0));
    EXPECT_FALSE(SopraSoglia(dodici, 12));
    EXPECT_TRUE(SopraSoglia(tredici, 12));
    EXPECT_TRUE(SopraSoglia(dodici, 0));
}

TEST(TabellaFormazione, OrdineDelleRuote) {
    TabelleFormazione t(1);
    // Current delays of group 1 on BA..VE; VE never drawn ("-").
    const int32_t rit[10] = {5, 3, 5, 0, 9, 3, 1, 5, 2, 0};
    for (int w = 0; w < 9; ++w) Imposta(t, 0, w, {rit[w], 0, 1});
    const auto r = RiempiTabellaFormazione(t);
    const auto crescente = OrdinaRuote(r, 1, true, OrdineNaturale());
    EXPECT_EQ(crescente, (OrdineRuote{10, 4, 7, 9, 2, 6, 1, 3, 8, 5}));
    const auto decrescente = OrdinaRuote(r, 1, false, crescente);
    EXPECT_EQ(decrescente, (OrdineRuote{5, 1, 3, 8, 2, 6, 9, 7, 4, 10}));
    // Equal values keep the order they had.
    EXPECT_EQ(OrdinaRuote(r, 3, true, decrescente), (OrdineRuote{10, 5, 1, 3, 8, 2, 6, 9, 7, 4}));
}

TEST(TabellaFormazione, SegniDelleIntestazioni) {
    EXPECT_TRUE(ClicOrdinaCrescente("Rit ="));
    EXPECT_TRUE(ClicOrdinaCrescente("Rit \u00bb"));
    EXPECT_FALSE(ClicOrdinaCrescente("Rit \u00ab"));
    EXPECT_EQ(IntestazioneOrdinata("Sto =", true), "Sto \u00ab");
    EXPECT_EQ(IntestazioneOrdinata("Sto \u00ab", false), "Sto \u00bb");
    EXPECT_EQ(IntestazioneNeutra("Sor \u00bb"), "Sor =");
}

TEST(TabellaFormazione, StriscePerBlocco) {
    // Blocks start at columns 1, 4, 7, ...: odd first columns white, even grey.
    for (int c : {1, 2, 3, 7, 8, 9, 31, 32, 33}) EXPECT_FALSE(BloccoPari(c)) << c;
    for (int c : {4, 5, 6, 10, 28, 29, 30}) EXPECT_TRUE(BloccoPari(c)) << c;
    for (int c : {1, 4, 28, 31}) EXPECT_TRUE(ColonnaRitardo(c));
    for (int c : {0, 2, 3, 30}) EXPECT_FALSE(ColonnaRitardo(c));
    EXPECT_EQ(TitoloTabellaFormazione(SorteFormazione::Ambo), "STATISTICA AMBO");
    EXPECT_EQ(TitoloTabellaFormazione(SorteFormazione::Terno), "STATISTICA TERNO");
    EXPECT_EQ(TitoloTabellaFormazione(SorteFormazione::Estratto), "STATISTICA ESTRATTO");
}

namespace {

// What one cell of a table shows.
struct Vista {
    std::string testo;
    std::optional<ColoreRGB> sfondo, colore;
    bool grassetto;
    double punti;
};

Vista Vedi(const CellaTabella& c) { return {c.testo, c.sfondo, c.colore, c.grassetto, c.punti}; }

bool operator==(const Vista& a, const Vista& b) {
    return a.testo == b.testo && a.sfondo == b.sfondo && a.colore == b.colore && a.grassetto == b.grassetto &&
           a.punti == b.punti;
}

std::ostream& operator<<(std::ostream& o, const Vista& v) {
    const auto colore = [&](const std::optional<ColoreRGB>& c) -> std::ostream& {
        if (!c) return o << "-";
        return o << int(c->r) << "," << int(c->g) << "," << int(c->b);
    };
    o << "\"" << v.testo << "\" fill ";
    colore(v.sfondo) << " text ";
    return colore(v.colore) << (v.grassetto ? " bold " : " ") << v.punti;
}

constexpr ColoreRGB Giallo = ColoriCelle::Giallo;
constexpr ColoreRGB Grigio = ColoriCelle::GrigioChiaro;
constexpr ColoreRGB Bianco = ColoriCelle::Bianco;
constexpr ColoreRGB Rosso = ColoriCelle::Marrone;
constexpr ColoreRGB Blu = ColoriCelle::Blu;

}  // namespace

// The table of "Decine" with two groups before a run, as the window opens it.
TEST(TabellaFormazione, TabellaPrimaDellElaborazione) {
    const MembroFormazione& m = *TrovaMembroFormazione("Decine");
    const TabellaCelle t = CelleTabellaFormazione(m, 2, SorteFormazione::Terno, 700);
    ASSERT_EQ(t.righe, 14);
    ASSERT_EQ(t.colonne, 10);
    EXPECT_EQ(t.righeFisse, 4);
    EXPECT_EQ(t.colonneFisse, 1);
    EXPECT_TRUE(t.unisci);
    EXPECT_EQ(t.unisciRighe, (std::vector<bool>{true, true, false, false, false, false, false, false, false, false, false,
                                                false, false, false}));
    EXPECT_EQ(t.unisciColonne, (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(t.larghezze, (std::vector<int>{500, 500, 500, 700, 500, 500, 700, 500, 500, 700}));
    EXPECT_EQ(t.altezze, (std::vector<int>{480, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240}));
    EXPECT_EQ(t.allineamenti, std::vector<AllineamentoColonna>(10, AllineamentoColonna::Centro));

    struct Caso {
        int r, c;
        Vista v;
    };
    const std::vector<Caso> casi{
        {0, 0, {" ", {}, {}, false, 0}},
        {2, 0, {" ", {}, {}, false, 0}},
        {0, 1, {"STATISTICA TERNO", {}, {}, false, 12}},
        {0, 9, {"STATISTICA TERNO", {}, {}, false, 12}},
        {1, 1, {"DEC.0", {}, {}, false, 0}},
        {1, 6, {"DEC.1", {}, {}, false, 0}},
        {1, 7, {"Per Ruota", {}, {}, false, 0}},
        {2, 4, {"Rit =", {}, {}, false, 0}},
        {2, 8, {"Sto =", {}, {}, false, 0}},
        {2, 9, {"Sor =", {}, {}, false, 0}},
        // "Tutte": empty cells in the block colours, the corner a heading.
        {3, 0, {"Tutte", {}, {}, false, 0}},
        {3, 1, {"", {}, Blu, false, 0}},
        {3, 5, {"", {}, Rosso, false, 0}},
        {3, 8, {"", {}, Blu, false, 0}},
        {3, 9, {"Sor =", {}, {}, false, 0}},
        // The wheels in their order, on the stripes of their blocks.
        {4, 0, {"BA", {}, {}, false, 0}},
        {13, 0, {"VE", {}, {}, false, 0}},
        {4, 3, {"", Bianco, {}, false, 0}},
        {8, 4, {"", Grigio, {}, false, 0}},
        {13, 9, {"", Bianco, {}, false, 0}},
    };
    for (const auto& c : casi) EXPECT_EQ(Vedi(t.at(c.r, c.c)), c.v) << c.r << "," << c.c;
    // No title but the 12 points without a sorte.
    const TabellaCelle senza = CelleTabellaFormazione(m, 2, std::nullopt, 700);
    EXPECT_EQ(Vedi(senza.at(0, 5)), (Vista{"", {}, {}, false, 12}));
}

// After a run: the engine's cells in the order of the wheels, their cyan, the highlight
// of the current delays above the threshold, and "Tutte" in the block colours.
TEST(TabellaFormazione, RigheDellElaborazione) {
    TabelleFormazione tab(1);
    Imposta(tab, 0, 0, {30, 25, 4});    // BA: above the threshold, historic below the current one
    Imposta(tab, 0, 1, {10, 40, 2});    // CA: at the threshold
    Imposta(tab, 0, 2, {0, 0, 0});      // FI: never drawn
    Imposta(tab, 1, 0, {12, 12, 9});    // all groups on BA
    Imposta(tab, 0, T, {3, 9, 40});
    Imposta(tab, 1, T, {5, 2, 77});
    const RiempimentoFormazione r = RiempiTabellaFormazione(tab);
    const OrdineRuote ordine{3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    const EvidenzaFormazione e = EvidenziaRitardi(r, 1, 10, Giallo);
    const TabellaCelle t = CelleRuoteFormazione(1, r, ordine, e);
    ASSERT_EQ(t.righe, 11);
    ASSERT_EQ(t.colonne, 7);

    struct Caso {
        int r, c;
        Vista v;
    };
    const std::vector<Caso> casi{
        {0, 0, {"Tutte", {}, {}, false, 0}},
        {0, 1, {"3", {}, Blu, true, 0}},
        {0, 3, {"40", {}, Blu, true, 0}},
        {0, 4, {"5", {}, Rosso, true, 0}},
        {0, 5, {"2", CianoFormazione, Rosso, true, 0}},
        {0, 6, {"77", {}, {}, true, 0}},  // the corner keeps the headings' colour
        {1, 0, {"FI", {}, {}, false, 0}},
        {1, 1, {"-", Bianco, {}, false, 0}},
        {1, 2, {"-", Bianco, {}, false, 0}},
        {2, 0, {"BA", {}, {}, false, 0}},
        {2, 1, {"30", Giallo, {}, false, 0}},
        {2, 2, {"25", CianoFormazione, {}, false, 0}},
        {2, 3, {"4", Bianco, {}, false, 0}},
        {2, 4, {"12", Giallo, {}, false, 0}},
        {2, 5, {"12", Grigio, {}, false, 0}},
        {3, 0, {"CA", {}, {}, false, 0}},
        {3, 1, {"10", Bianco, {}, false, 0}},
        {3, 2, {"40", Bianco, {}, false, 0}},
    };
    for (const auto& c : casi) EXPECT_EQ(Vedi(t.at(c.r, c.c)), c.v) << c.r << "," << c.c;
    // Every figure keeps the number it shows, for the sort.
    for (int i = 0; i < NumeroRuote; ++i)
        for (int c = 1; c < t.colonne; ++c)
            EXPECT_EQ(t.at(i + 1, c).valore, r.cella(ordine[i] + RigaTutteFormazione, c).valore) << i << "," << c;

    // Without a run of as many groups the rows stay empty, and nothing is highlighted.
    const TabellaCelle vuota = CelleRuoteFormazione(2, r, ordine, {});
    EXPECT_EQ(Vedi(vuota.at(2, 1)), (Vista{"", Bianco, {}, false, 0}));
    for (const auto& blocco : EvidenziaRitardi(r, 2, 0, Giallo))
        for (const auto& w : blocco) EXPECT_FALSE(w.has_value());
    EXPECT_EQ(EvidenziaRitardi(RiempimentoFormazione{}, 1, 0, Giallo).size(), 2u);
}

}  // namespace QN_FILE_PROVA
