// The grid printout of the active window: the page heading, sixty grid rows to a page,
// bold and regular columns in turn, landscape for the series window.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "Pdf.h"
#include "ui/services/StampaFinestra.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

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
    // "r10c1" and the like (600 twips) would print over column 2, which stands one blank
    // after them.
    for (const auto& op : r.reg->di(Tipo::Testo)) {
        if (!op.testo.startsWith(QStringLiteral("r5c")) && !op.testo.startsWith(QStringLiteral("r60c"))) continue;
        const int c = op.testo.section(QLatin1Char('c'), 1).toInt();
        EXPECT_EQ(op.carattere.grassetto, c % 2 == 0) << op.testo.toStdString();
        const double attesa[] = {0, 1500, 1500 + 600 + 120};
        EXPECT_EQ(op.x1, attesa[c]) << op.testo.toStdString();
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

// A column stands at its step unless a text of the column before it would print over it:
// then it moves right, whole, with the columns after it, to one blank after that text.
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

// A grid printed cell by cell: a text the grid shows once over several columns of a row
// prints once, from its first cell; equal values that the grid shows as one cell down a
// column print on each of their rows (the recording printer: 10 points, 120 twips a
// character, so a blank is 120).
TEST(StampaGriglia, CelleUnite) {
    struct Caso {
        const char* finestra;
        std::vector<QStringList> righe;
        std::vector<int> righeUnite;    // rows joined along the row
        std::vector<int> colonneUnite;  // columns joined down the column
        std::vector<std::pair<QString, int>> volte;  // how many times a text prints
        std::vector<std::pair<QString, double>> x;   // where a text prints
    };
    const Caso casi[] = {
        // A wheel's name over its two columns, once from the first; "Ritardo" ends at
        // 1500 + 840, past 2000: "Lunghette" a blank after it.
        {"Lunghette",
         {{"", "Tutte", "Tutte"}, {"Pos", "Ritardo", "Lunghette"}, {"1", "12", "3.4"}},
         {0},
         {},
         {{"Tutte", 1}},
         {{"Tutte", 1500}, {"Ritardo", 1500}, {"Lunghette", 2460}}},
        // A title over every column of a top list (steps of 700) prints once, at x 0.
        {"TopAmbi",
         {{"Ambi Top", "Ambi Top", "Ambi Top", "Ambi Top"}, {"Rit.", "Ambo", "Rit.", "Ambo"}, {"9", "1-2", "8", "3-4"}},
         {0},
         {},
         {{"Ambi Top", 1}},
         {{"Ambi Top", 0}, {"Ambo", 700}}},
        // Equal values joined down a column print on each of their rows.
        {"Consecutivi",
         {{"A", "B"}, {"1", "5"}, {"2", "5"}, {"3", "6"}, {"4", "6"}, {"7", "6"}},
         {},
         {1},
         {{"5", 2}, {"6", 3}},
         {{"5", 1500}, {"6", 1500}}},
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
        for (const auto& [t, n] : c.volte) EXPECT_EQ(testi.count(t), n) << t.toStdString();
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
        if (c.finestra != std::string("Consecutivi")) continue;
        // Each row of the grid on a line of its own, under the page heading.
        double yTitolo = 0;
        for (const auto& op : r.reg->di(Tipo::Testo))
            if (op.testo == QStringLiteral("**** Titolo ****")) yTitolo = op.y1;
        std::map<double, QStringList> linee;
        for (const auto& op : r.reg->di(Tipo::Testo))
            if (op.y1 > yTitolo) linee[op.y1] << op.testo;
        std::vector<QStringList> righe;
        for (auto& [y, t] : linee) {
            t.sort();
            righe.push_back(t);
        }
        ASSERT_EQ(righe.size(), c.righe.size()) << [&] {
            QStringList l;
            for (const auto& t : righe) l << t.join(QLatin1Char(','));
            return l.join(QStringLiteral(" | ")).toStdString();
        }();
        for (std::size_t k = 0; k < righe.size(); ++k) {
            QStringList attesa = c.righe[k];
            attesa.sort();
            EXPECT_EQ(righe[k], attesa) << k << ": " << righe[k].join(QLatin1Char(',')).toStdString();
        }
    }
}

// A grid wider than the page, with captions over runs of columns: the pages break between
// whole runs, each caption over all of its columns, every value under its own headings, and
// every page starts with the grid's row headings (its fixed columns), none when it has none.
TEST(StampaGriglia, PiuLargaDellaPaginaPerGruppiInteri) {
    const QStringList ruote{QStringLiteral("Bari"),    QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
                            QStringLiteral("Genova"),  QStringLiteral("Milano"),   QStringLiteral("Napoli"),
                            QStringLiteral("Palermo"), QStringLiteral("Roma"),     QStringLiteral("Torino"),
                            QStringLiteral("Venezia"), QStringLiteral("Tutte")};
    struct Caso {
        const char* finestra;
        int colonneFisse;  // row headings in front of the pairs
        int gruppo;        // columns under each wheel's caption
    };
    // The pair lists: a delay and a pair under each wheel, no row headings; a series-like grid
    // with a column of row headings and three columns a wheel.
    const Caso casi[] = {{"TopAmbi", 0, 2}, {"Ricerca2", 1, 3}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const int colonne = caso.colonneFisse + caso.gruppo * static_cast<int>(ruote.size());
        FlexGrid g;
        g.setRows(13);
        g.setCols(colonne);
        g.setFixedRows(3);
        g.setFixedCols(caso.colonneFisse);
        for (int c = 0; c < colonne; ++c) {
            g.setTextMatrix(0, c, QStringLiteral("Ambi Top per Ritardo"));
            if (c < caso.colonneFisse) {
                g.setTextMatrix(2, c, QStringLiteral("Pos"));
                for (int r = 3; r < 13; ++r) g.setTextMatrix(r, c, QStringLiteral("P%1").arg(r - 2));
                continue;
            }
            const int w = (c - caso.colonneFisse) / caso.gruppo, k = (c - caso.colonneFisse) % caso.gruppo;
            g.setTextMatrix(1, c, ruote[w]);
            g.setTextMatrix(2, c, k == 0 ? QStringLiteral("Rit.") : QStringLiteral("Ambo%1").arg(k));
            // Values that tell their wheel and column apart: delays 1000 w + rank, pairs "w k".
            for (int r = 3; r < 13; ++r)
                g.setTextMatrix(r, c, k == 0 ? QString::number(1000 * (w + 1) + r) : QStringLiteral("%1 %2").arg(w + 1).arg(r * 10 + k));
        }
        g.setMergeCells(true);
        g.setMergeRow(0, true);
        g.setMergeRow(1, true);
        Registrata r;
        StampaGrid(r.st, g, QString::fromLatin1(caso.finestra), QStringLiteral("Ambi Top per Ritardo"), QString());
        ASSERT_GT(r.reg->pagine(), 1);
        EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList());
        std::vector<qntestui::TestoDisegnato> disegnati;
        for (const auto& op : r.reg->di(Tipo::Testo))
            disegnati.push_back({op.pagina, op.x1, op.y1, op.testo.size() * op.carattere.punti * 12, op.testo,
                                  r.reg->larghezzaPagina()});
        EXPECT_EQ(qntestui::TestiOltreIlMargine(disegnati), QStringList());
        bool letta = false;
        const QStringList fuori = qntestui::ValoriFuoriIntestazione(disegnati, qntestui::TabellaDi(g), &letta);
        EXPECT_TRUE(fuori.isEmpty()) << fuori.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(letta);
        // Every wheel's caption once, over its columns; the row headings on every page.
        for (const QString& ruota : ruote) EXPECT_EQ(r.reg->testi().count(ruota), 1) << ruota.toStdString();
        for (int p = 1; p <= r.reg->pagine(); ++p)
            EXPECT_EQ(r.reg->testi(p).count(QStringLiteral("Pos")), caso.colonneFisse) << p;
    }
}

// A grid longer than a page: a new page goes on with the next grid row under the page
// heading alone (the column headings stay on the first page); a run of equal values that a
// page break parts prints on each of its rows, on either page. A reader takes the later
// pages under the first page's columns.
TEST(StampaGriglia, OgniPaginaProsegueSottoLaTestata) {
    FlexGrid g;
    g.setRows(130);
    g.setCols(4);
    g.setFixedRows(2);
    g.setFixedCols(1);
    const QStringList intestazioni{QStringLiteral("Pos"), QStringLiteral("Bari"), QStringLiteral("Roma"),
                                   QStringLiteral("Tutte")};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, c == 0 ? QString() : QStringLiteral("Ritardi"));
        g.setTextMatrix(1, c, intestazioni[c]);
    }
    for (int r = 2; r < 130; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("P%1").arg(r));
        for (int c = 1; c < 4; ++c) g.setTextMatrix(r, c, QString::number(r * 10 + c));
    }
    // Rows 57 to 62 of column 2, across the first page break (row 60 opens page 2).
    for (int r = 57; r <= 62; ++r) g.setTextMatrix(r, 2, QStringLiteral("777"));
    g.setMergeCells(true);
    g.setMergeRow(0, true);
    g.setMergeCol(2, true);
    Registrata r;
    StampaGrid(r.st, g, QStringLiteral("Consecutivi"), QStringLiteral("Ritardi"), QString());
    ASSERT_EQ(r.reg->pagine(), 3);
    EXPECT_EQ(qntestui::TestiSovrapposti(*r.reg), QStringList());

    auto sullaPagina = [&](int pagina, const QString& testo) {
        std::vector<double> y;
        for (const auto& op : r.reg->di(Tipo::Testo))
            if (op.pagina == pagina && op.testo == testo) y.push_back(op.y1);
        return y;
    };
    // The caption and the headings on page 1 only; each later page starts, under the page
    // heading, with its first row where page 1 has its caption.
    const double yTitolo = sullaPagina(1, QStringLiteral("Ritardi")).at(0);
    for (const QString& t : intestazioni) EXPECT_EQ(r.reg->testi().count(t), 1) << t.toStdString();
    EXPECT_EQ(sullaPagina(2, QStringLiteral("P60")), std::vector<double>{yTitolo});
    EXPECT_EQ(sullaPagina(3, QStringLiteral("P120")), std::vector<double>{yTitolo});
    // The run of "777": on the lines of rows 57 to 59 on page 1, 60 to 62 on page 2.
    auto riga = [&](int pagina, int i) { return sullaPagina(pagina, QStringLiteral("P%1").arg(i)).at(0); };
    EXPECT_EQ(sullaPagina(1, QStringLiteral("777")), (std::vector<double>{riga(1, 57), riga(1, 58), riga(1, 59)}));
    EXPECT_EQ(sullaPagina(2, QStringLiteral("777")), (std::vector<double>{riga(2, 60), riga(2, 61), riga(2, 62)}));

    // Read back as a reader does: every value under its headings, on its row's line.
    std::vector<qntestui::TestoDisegnato> disegnati;
    for (const auto& op : r.reg->di(Tipo::Testo))
        disegnati.push_back({op.pagina, op.x1, op.y1, op.testo.size() * op.carattere.punti * 12, op.testo,
                              r.reg->larghezzaPagina()});
    bool letta = false;
    EXPECT_EQ(qntestui::ValoriFuoriIntestazione(disegnati, qntestui::TabellaDi(g), &letta), QStringList());
    EXPECT_TRUE(letta);
}

}  // namespace QN_FILE_PROVA
