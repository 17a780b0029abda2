#include "ui/widgets/CaricaTabella.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using qnui::CaricaCella;
using qnui::CaricaCelle;
using qnui::CaricaRighe;
using qnui::CaricaTabella;
using qnui::FlexGrid;

namespace {

qn::TabellaCelle Esempio() {
    qn::TabellaCelle t(3, 4);
    t.righeFisse = 1;
    t.colonneFisse = 1;
    t.larghezze = {600, 0, 1500};                   // column 3 keeps its width
    t.altezze = {450, -1, 250};                     // row 1 keeps its height
    t.allineamenti = {qn::AllineamentoColonna::Centro, qn::AllineamentoColonna::Destra};
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {false, false, false, true};
    t.at(0, 1).testo = "Titolo";
    t.at(0, 1).grassetto = true;
    t.at(0, 1).punti = 12;
    t.at(0, 1).carattere = "Verdana";
    t.at(1, 2).testo = "17";
    t.at(1, 2).valore = 17;
    t.at(1, 2).sfondo = qn::ColoreRGB{224, 224, 224};
    t.at(1, 2).colore = qn::ColoreRGB{0, 0, 255};
    t.at(2, 2).testo = "3,25";
    t.at(2, 2).decimale = 3.25;
    t.at(2, 3).testo = "-";
    t.at(2, 3).allineamento = qn::AllineamentoCella{qn::AllineamentoColonna::Sinistra, qn::AllineamentoCella::Verticale::Basso};
    return t;
}

}  // namespace

// The grid becomes the table: shape, sizes, merges, every cell's text and marks; what
// the table leaves out is the grid's own, and what the grid held before is gone.
TEST(CaricaTabella, LaGrigliaDiventaLaTabella) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(6);
    g.setColWidth(3, 77);
    g.setRowHeight(1, 33);
    g.setMergeRow(4, true);
    g.setMergeCol(1, true);
    g.setTextMatrix(1, 1, QStringLiteral("vecchio"));
    g.setCellBackColor(2, 3, Qt::red);
    g.setCellFontBold(1, 2, true);
    g.setCellFontName(1, 2, QStringLiteral("Arial"));
    g.setCellAlignment(1, 1, Qt::AlignRight);
    g.setRedraw(false);

    CaricaTabella(g, Esempio());
    EXPECT_FALSE(g.redraw());  // as the caller left it
    g.setRedraw(true);

    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.colWidth(0), qnui::px(600));
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_EQ(g.colWidth(2), qnui::px(1500));
    EXPECT_EQ(g.colWidth(3), 77);
    EXPECT_EQ(g.rowHeight(0), qnui::px(450));
    EXPECT_EQ(g.rowHeight(1), 33);
    EXPECT_EQ(g.rowHeight(2), qnui::px(250));
    EXPECT_EQ(g.colAlignment(0), Qt::AlignCenter);
    EXPECT_EQ(g.colAlignment(1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(g.mergeCells());
    EXPECT_TRUE(g.mergeRow(0));
    EXPECT_FALSE(g.mergeRow(1));
    EXPECT_FALSE(g.mergeCol(1));
    EXPECT_TRUE(g.mergeCol(3));

    struct Caso {
        int r, c;
        QString testo;
        QColor sfondo, colore;
        bool grassetto;
        double punti;      // 0: the grid's
        QString carattere; // empty: the grid's
    };
    const Caso casi[] = {
        {0, 1, QStringLiteral("Titolo"), QColor(), QColor(), true, 12, QStringLiteral("Verdana")},
        {1, 2, QStringLiteral("17"), QColor(224, 224, 224), QColor(0, 0, 255), false, 0, QString()},
        {2, 3, QStringLiteral("-"), QColor(), QColor(), false, 0, QString()},
        {1, 1, QString(), QColor(), QColor(), false, 0, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.c);
        EXPECT_EQ(g.TextMatrix(c.r, c.c), c.testo);
        EXPECT_EQ(g.cellBackColor(c.r, c.c), c.sfondo);
        EXPECT_EQ(g.cellForeColor(c.r, c.c), c.colore);
        EXPECT_EQ(g.cellFontBold(c.r, c.c), c.grassetto);
        EXPECT_EQ(g.cellFontSize(c.r, c.c), c.punti > 0 ? c.punti : g.font().pointSizeF());
        EXPECT_EQ(g.cellFontName(c.r, c.c), c.carattere.isEmpty() ? g.font().family() : c.carattere);
    }
    EXPECT_EQ(g.value(1, 2).toLongLong(), 17);
    EXPECT_EQ(g.value(2, 2).typeId(), QMetaType::Double);
    EXPECT_EQ(g.value(2, 2).toDouble(), 3.25);
    EXPECT_FALSE(g.value(2, 3).isValid());
    EXPECT_EQ(g.cellAlignment(2, 3), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(g.cellAlignment(1, 1), Qt::Alignment());
}

// Cells written into a grid that keeps its shape: each takes the table's text and marks,
// a mark the table does not set goes back to the grid's own; the cells around stay.
TEST(CaricaTabella, CelleInUnaGrigliaCheTieneLaSuaForma) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            g.setTextMatrix(r, c, QStringLiteral("x"));
            g.setValue(r, c, 9);
            g.setCellBackColor(r, c, Qt::yellow);
            g.setCellForeColor(r, c, Qt::red);
            g.setCellFontBold(r, c, true);
            g.setCellFontSize(r, c, 20);
            g.setCellFontName(r, c, QStringLiteral("Arial"));
            g.setCellAlignment(r, c, Qt::AlignRight);
        }
    qn::TabellaCelle t(2, 2);
    t.at(0, 0).testo = "5";
    t.at(0, 0).valore = 5;
    t.at(1, 0).testo = "0.5";
    t.at(1, 0).decimale = 0.5;
    t.at(1, 1).testo = "a";
    t.at(1, 1).grassetto = true;
    t.at(1, 1).carattere = "Verdana";
    t.at(1, 1).sfondo = qn::ColoreRGB{0, 255, 255};
    t.at(1, 1).allineamento = qn::AllineamentoCella{qn::AllineamentoColonna::Centro, qn::AllineamentoCella::Verticale::Alto};
    CaricaCelle(g, t, 2, 3);

    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("5"));
    EXPECT_EQ(g.value(2, 3).toLongLong(), 5);
    EXPECT_EQ(g.value(3, 3).typeId(), QMetaType::Double);
    EXPECT_EQ(g.value(3, 3).toDouble(), 0.5);
    EXPECT_FALSE(g.cellBackColor(2, 3).isValid());
    EXPECT_FALSE(g.cellForeColor(2, 3).isValid());
    EXPECT_FALSE(g.cellFontBold(2, 3));
    EXPECT_EQ(g.cellFontSize(2, 3), g.font().pointSizeF());
    EXPECT_EQ(g.cellFontName(2, 3), g.font().family());
    EXPECT_EQ(g.TextMatrix(2, 4), QString());
    EXPECT_FALSE(g.value(2, 4).isValid());
    EXPECT_EQ(g.TextMatrix(3, 4), QStringLiteral("a"));
    EXPECT_TRUE(g.cellFontBold(3, 4));
    EXPECT_EQ(g.cellFontName(3, 4), QStringLiteral("Verdana"));
    EXPECT_EQ(g.cellBackColor(3, 4), QColor(0, 255, 255));
    // The place of the text changes only where the table gives one.
    EXPECT_EQ(g.cellAlignment(3, 4), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(g.cellAlignment(2, 3), Qt::AlignRight);
    // Outside the block nothing moved.
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("x"));
    EXPECT_EQ(g.value(4, 4).toInt(), 9);
    EXPECT_EQ(g.cellBackColor(1, 3), QColor(Qt::yellow));
    EXPECT_EQ(g.cellFontSize(4, 3), 20);
    EXPECT_EQ(g.cellFontName(4, 3), QStringLiteral("Arial"));

    // A block that does not fit is refused as any cell outside the grid.
    EXPECT_THROW(CaricaCelle(g, t, 4, 4), std::out_of_range);
    EXPECT_THROW(CaricaCella(g, 5, 0, qn::CellaTabella{}), std::out_of_range);
}

// Rows of a table into the same rows of the grid: those rows take the table's cells with
// their marks, the rows before and after stay as they were, and the grid its shape.
TEST(CaricaTabella, RigheNelleStesseRighe) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(3);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) {
            g.setTextMatrix(r, c, QStringLiteral("x"));
            g.setCellFontSize(r, c, 20);
        }
    qn::TabellaCelle t(5, 3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) t(r, c) = std::to_string(10 * r + c);
    t.at(2, 1).colore = qn::ColoreRGB{0, 0, 255};

    struct Caso {
        int da, a;
        std::vector<int> caricate;  // grid rows that take the table's
    };
    for (const Caso& c : {Caso{1, 2, {1, 2}}, Caso{3, 9, {3, 4}}, Caso{-2, 0, {0}}, Caso{4, 3, {}}}) {
        SCOPED_TRACE(testing::Message() << c.da << ".." << c.a);
        for (int r = 0; r < 6; ++r) g.setTextMatrix(r, 0, QStringLiteral("x"));
        CaricaRighe(g, t, c.da, c.a);
        EXPECT_EQ(g.rows(), 6);
        EXPECT_EQ(g.cols(), 3);
        for (int r = 0; r < 6; ++r) {
            const bool caricata = std::find(c.caricate.begin(), c.caricate.end(), r) != c.caricate.end();
            EXPECT_EQ(g.TextMatrix(r, 0), caricata ? QString::number(10 * r) : QStringLiteral("x")) << r;
        }
    }
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("22"));
    EXPECT_EQ(g.cellForeColor(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(g.cellFontSize(2, 1), g.font().pointSizeF());
    EXPECT_EQ(g.cellFontSize(5, 1), 20);
}

// A four-thousand-row result with marks on every row loads at once.
TEST(CaricaTabella, QuattromilaRigheInFretta) {
    qn::TabellaCelle t(4007, 4);
    t.righeFisse = 2;
    t.colonneFisse = 1;
    t.altezze.assign(4007, 300);
    t.unisci = true;
    t.unisciRighe = {true};
    t.unisciColonne = {true, false, false, true};
    for (int r = 2; r < t.righe; ++r) {
        t.at(r, 0).testo = std::to_string(r - 1);
        t.at(r, 1).testo = std::to_string(r) + "-" + std::to_string(r + 1);
        t.at(r, 2).testo = std::to_string(r % 97);
        t.at(r, 2).valore = r % 97;
        t.at(r, 2).sfondo = qn::ColoreRGB{128, 128, 128};
        t.at(r, 2).colore = qn::ColoreRGB{255, 255, 255};
        t.at(r, 3).testo = std::to_string(r / 500);
    }
    FlexGrid g;
    g.resize(600, 400);
    g.show();
    QCoreApplication::processEvents();
    QElapsedTimer orologio;
    orologio.start();
    CaricaTabella(g, t);
    QCoreApplication::processEvents();
    EXPECT_LT(orologio.elapsed(), 3000);
    EXPECT_TRUE(g.redraw());
    EXPECT_EQ(g.rows(), 4007);
    EXPECT_EQ(g.TextMatrix(4006, 0), QStringLiteral("4005"));
    EXPECT_EQ(g.value(4006, 2).toLongLong(), 4006 % 97);
    EXPECT_EQ(g.cellForeColor(4006, 2), QColor(Qt::white));
    EXPECT_EQ(g.rowHeight(4006), qnui::px(300));
}

}  // namespace QN_FILE_PROVA
