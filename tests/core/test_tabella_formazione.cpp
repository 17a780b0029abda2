// The formation table as shown: cell texts, bold and cyan marks from the engine's
// tables, the threshold of the highlight, the sort of the wheel rows and its markers.

#include <gtest/gtest.h>

#include "formations/TabellaFormazione.h"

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
    for (const char* buono : {"", "0", "12/5", "/////", "99999"}) EXPECT_TRUE(TestoSogliaAmmesso(buono)) << buono;
    for (const char* cattivo : {"123456", "1a", "1.2", "-1", " 1", "12 "}) EXPECT_FALSE(TestoSogliaAmmesso(cattivo)) << cattivo;
    const CellaTabella trattino{"-", {}, {}, false, 0, -1}, dodici{"12", {}, {}, false, 0, 12}, tredici{"13", {}, {}, false, 0, 13};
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
    EXPECT_EQ(TitoloTabellaFormazione(Sorte::Ambo), "STATISTICA AMBO");
    EXPECT_EQ(TitoloTabellaFormazione(Sorte::Terno), "STATISTICA TERNO");
    EXPECT_EQ(TitoloTabellaFormazione(Sorte::Estratto), "STATISTICA ESTRATTO");
}
