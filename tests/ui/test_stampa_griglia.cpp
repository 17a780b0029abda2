// The grid printout of the active window: the page heading, sixty grid rows to a page,
// bold and regular columns in turn, landscape for the series window.

#include <gtest/gtest.h>


#include "Pdf.h"
#include "ui/services/StampaFinestra.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

using namespace qnui;
using Tipo = StampanteRegistrata::Tipo;

namespace {

struct Registrata {
    StampanteRegistrata* reg = new StampanteRegistrata;
    Stampante st{std::unique_ptr<SuperficieStampa>(reg)};
};

void Griglia(FlexGrid& g, int righe, int colonne) {
    g.setRows(righe);
    g.setCols(colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) g.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
}

}  // namespace

TEST(StampaGriglia, TestataESessantaRighePerPagina) {
    FlexGrid g;
    Griglia(g, 61, 3);
    Registrata r;
    StampaGrid(r.st, g, QStringLiteral("Consecutivi"), QStringLiteral("Ambi Consecutivi"), QString());
    EXPECT_EQ(r.reg->di(Tipo::NuovaPagina).size(), 1u);
    EXPECT_EQ(r.reg->di(Tipo::FineDocumento).size(), 1u);
    const auto o = r.reg->di(Tipo::Orientamento);
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(o.front().orientamento, Orientamento::Verticale);

    for (int pagina : {1, 2}) {
        const QStringList t = r.reg->testi(pagina);
        ASSERT_GE(t.size(), 4);
        EXPECT_EQ(t[0], QStringLiteral("-Pagina: "));
        EXPECT_EQ(t[1], QStringLiteral(" %1 ").arg(pagina));
        EXPECT_TRUE(t.contains(QStringLiteral("**** Ambi Consecutivi ****")));
    }
    const QStringList seconda = r.reg->testi(2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("r60c0")));
    EXPECT_FALSE(seconda.contains(QStringLiteral("r59c0")));
    EXPECT_TRUE(r.reg->testi(1).contains(QStringLiteral("r59c2")));

    // Cells of one row: columns 0, 2 bold, column 1 regular, at x 0, 1500 and 2000; but
    // "r10c1" and the like (600 twips) run past 2000, so column 2 stands one blank after them.
    for (const auto& op : r.reg->di(Tipo::Testo)) {
        if (!op.testo.startsWith(QStringLiteral("r5c"))) continue;
        const int c = op.testo.mid(3).toInt();
        EXPECT_EQ(op.carattere.grassetto, c % 2 == 0) << op.testo.toStdString();
        const double attesa[] = {0, 1500, 1500 + 600 + 120};
        EXPECT_EQ(op.x1, attesa[c]);
    }
}

TEST(StampaGriglia, LaFinestraSerieStampaInOrizzontaleAPiuBlocchi) {
    FlexGrid g;
    Griglia(g, 14, 31);
    Registrata r;
    StampaGrid(r.st, g, QStringLiteral("Ricerca2"), QStringLiteral("Serie_1"), QStringLiteral("Ricevitoria"));
    const auto o = r.reg->di(Tipo::Orientamento);
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(o.front().orientamento, Orientamento::Orizzontale);
    // Every cell is printed once; each page starts its rows with column 0.
    const QStringList tutti = r.reg->testi();
    for (int riga = 0; riga < 14; ++riga)
        for (int c = 1; c < 31; ++c) EXPECT_EQ(tutti.count(QStringLiteral("r%1c%2").arg(riga).arg(c)), 1) << riga << "," << c;
    for (int p = 1; p <= r.reg->pagine(); ++p) {
        EXPECT_TRUE(r.reg->testi(p).contains(QStringLiteral("r0c0")));
        EXPECT_TRUE(r.reg->testi(p).contains(QStringLiteral("Ricevitoria")));
    }
}

// A column narrower than a text of the column before it moves right, whole, with the
// columns after it; a column that fits keeps its place.
TEST(StampaGriglia, UnTestoPiuLargoDelPassoSpostaLeColonneSuccessive) {
    struct Caso {
        const char* finestra;
        std::vector<QStringList> righe;
        std::vector<double> x;  // where each column prints
    };
    // The recording printer: 10 points, 120 twips a character.
    const Caso casi[] = {
        {"Consecutivi", {{"a", "b", "c"}, {"1", "2", "3"}}, {0, 1500, 2000}},
        {"Lunghette", {{"Pos", "Ritardo", "Lunghette"}, {"1", "12", "1.2.3.4.5.6.7.8.9.10"}}, {0, 1500, 1500 + 8 * 120}},
        {"Lunghette", {{"Elemento lungo", "R", "L"}, {"1", "2", "3"}}, {0, 15 * 120, 15 * 120 + 500}},
    };
    for (const Caso& c : casi) {
        FlexGrid g;
        g.setRows(static_cast<int>(c.righe.size()));
        g.setCols(3);
        for (int r = 0; r < g.rows(); ++r)
            for (int k = 0; k < 3; ++k) g.setTextMatrix(r, k, c.righe[std::size_t(r)][k]);
        Registrata r;
        StampaGrid(r.st, g, QString::fromLatin1(c.finestra), QStringLiteral("Titolo"), QString());
        EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList()) << c.finestra;
        for (const auto& op : r.reg->di(Tipo::Testo))
            for (int k = 0; k < 3; ++k)
                for (const auto& riga : c.righe)
                    if (op.testo == riga[k]) {
                        EXPECT_EQ(op.x1, c.x[std::size_t(k)]) << op.testo.toStdString();
                    }
    }
}

// Merged cells print once, at their first row, centred over the columns they join, and
// every column keeps one blank after the texts before it (the recording printer: 10
// points, 120 twips a character, so a blank is 120).
TEST(StampaGriglia, CelleUniteUnaVoltaEColonneDistanziate) {
    struct Caso {
        const char* finestra;
        std::vector<QStringList> righe;
        std::vector<int> righeUnite;    // rows joined along the row
        std::vector<int> colonneUnite;  // columns joined down the column
        QStringList unaVolta;           // texts printed exactly once
        std::vector<std::pair<QString, double>> x;  // where a text prints
    };
    const Caso casi[] = {
        // A wheel's name over its two columns; "Ritardo" ends at 1500 + 840: "Lunghette"
        // a blank after it (the step would put it at 2000, against "Ritardo").
        {"Lunghette",
         {{"", "Tutte", "Tutte"}, {"Pos", "Ritardo", "Lunghette"}, {"1", "12", "3.4"}},
         {0},
         {},
         {"Tutte"},
         {{"Ritardo", 1500}, {"Lunghette", 2460}, {"Tutte", (1500 + 2460 + 9 * 120) / 2.0 - 5 * 60}}},
        // A title over every column of a top list (steps of 700) prints once, at the
        // centre of them all.
        {"TopAmbi",
         {{"Ambi Top", "Ambi Top", "Ambi Top", "Ambi Top"}, {"Rit.", "Ambo", "Rit.", "Ambo"}, {"9", "1-2", "8", "3-4"}},
         {0},
         {},
         {"Ambi Top"},
         {{"Ambi Top", (0 + 2100 + 480) / 2.0 - 4 * 120}, {"Ambo", 700}}},
        // Equal values joined down a column print at the first of their rows only.
        {"Consecutivi",
         {{"A", "B"}, {"1", "5"}, {"2", "5"}, {"3", "5"}},
         {},
         {1},
         {"5"},
         {{"5", 1500}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        FlexGrid g;
        g.setRows(static_cast<int>(c.righe.size()));
        g.setCols(static_cast<int>(c.righe[0].size()));
        g.setFixedRows(c.finestra == std::string("Consecutivi") ? 1 : 2);
        g.setFixedCols(0);
        for (int r = 0; r < g.rows(); ++r)
            for (int k = 0; k < g.cols(); ++k) g.setTextMatrix(r, k, c.righe[std::size_t(r)][k]);
        g.setMergeCells(true);
        for (int r : c.righeUnite) g.setMergeRow(r, true);
        for (int k : c.colonneUnite) g.setMergeCol(k, true);
        Registrata r;
        StampaGrid(r.st, g, QString::fromLatin1(c.finestra), QStringLiteral("Titolo"), QString());
        EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList());
        const QStringList testi = r.reg->testi();
        for (const QString& t : c.unaVolta) EXPECT_EQ(testi.count(t), 1) << t.toStdString();
        for (const auto& [testo, x] : c.x) {
            bool trovato = false;
            for (const auto& op : r.reg->di(Tipo::Testo))
                if (op.testo == testo) {
                    EXPECT_NEAR(op.x1, x, 0.01) << testo.toStdString();
                    trovato = true;
                    break;
                }
            EXPECT_TRUE(trovato) << testo.toStdString();
        }
    }
}
