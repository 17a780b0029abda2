#include "ui/widgets/FlexGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using qnui::FlexGrid;

namespace {

void Attendi() { QCoreApplication::processEvents(); }

// The (row, column) pairs a grid signal carried.
template <class Segnale>
class Spia {
public:
    Spia(FlexGrid* g, Segnale segnale) {
        QObject::connect(g, segnale, &contesto_, [this](int r, int c) { celle.emplace_back(r, c); });
    }
    int count() const { return static_cast<int>(celle.size()); }
    std::vector<std::pair<int, int>> celle;

private:
    QObject contesto_;
};

// Presses and releases the left button at `punto` (grid coordinates) on whatever
// widget lies there, as a real click would.
void Clicca(FlexGrid& g, QPoint punto, bool doppio = false) {
    QWidget* w = g.childAt(punto);
    ASSERT_NE(w, nullptr);
    const QPointF locale = w->mapFrom(&g, punto);
    const QPointF globale = w->mapToGlobal(locale);
    QMouseEvent premi(QEvent::MouseButtonPress, locale, globale, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, locale, globale, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &premi);
    QApplication::sendEvent(w, &rilascia);
    if (doppio) {
        QMouseEvent doppioClic(QEvent::MouseButtonDblClick, locale, globale, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(w, &doppioClic);
        QApplication::sendEvent(w, &rilascia);
    }
    Attendi();
}

TEST(FlexGrid, RiempieQuattromilaRigheInFretta) {
    FlexGrid g;
    g.setCols(8);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.resize(600, 400);
    g.show();
    Attendi();

    QElapsedTimer t;
    t.start();
    g.setRedraw(false);
    // Rows added one at a time, as the result windows do, then filled and formatted.
    for (int r = 1; r <= 4005; ++r) {
        g.setRows(r + 1);
        for (int c = 0; c < 8; ++c) {
            g.setTextMatrix(r, c, QString::number(r * 10 + c));
            g.setValue(r, c, r * 10 + c);
        }
        if (r % 2) g.setCellBackColor(r, 3, QColor(224, 224, 224));
    }
    // Written again in the opposite order, as a window shows its sorted rows.
    for (int r = 1; r <= 4005; ++r)
        for (int c = 0; c < 8; ++c) {
            g.setTextMatrix(r, c, QString::number((4006 - r) * 10 + c));
            g.setValue(r, c, (4006 - r) * 10 + c);
        }
    g.setRedraw(true);
    Attendi();
    EXPECT_LT(t.elapsed(), 3000);

    EXPECT_EQ(g.rows(), 4006);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("40052"));
    EXPECT_EQ(g.TextMatrix(4005, 7), QStringLiteral("17"));
    EXPECT_EQ(g.value(4005, 7).toInt(), 17);
    EXPECT_EQ(g.cellBackColor(1, 3), QColor(224, 224, 224));
    EXPECT_FALSE(g.cellBackColor(2, 3).isValid());
}

TEST(FlexGrid, SenzaRidisegnoNonAvvisaLeVisteFinoAllaRiaccensione) {
    FlexGrid g;
    g.setRows(20);
    g.setCols(5);
    int cambi = 0;
    QObject::connect(g.model(), &QAbstractItemModel::dataChanged, [&cambi] { ++cambi; });

    g.setTextMatrix(1, 1, QStringLiteral("x"));
    EXPECT_EQ(cambi, 1);

    g.setRedraw(false);
    EXPECT_FALSE(g.redraw());
    for (int r = 0; r < 20; ++r) {
        g.setTextMatrix(r, 2, QString::number(r));
        g.setCellForeColor(r, 2, Qt::blue);
    }
    g.Clear();
    EXPECT_EQ(cambi, 1);
    g.setRedraw(true);
    EXPECT_EQ(cambi, 2);
}

// A cell keeps the value behind its text until a new text is written; Clear drops it.
TEST(FlexGrid, ValoreAccantoAlTestoMostrato) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const std::vector<std::pair<QString, QVariant>> celle = {
        {QStringLiteral("1.000"), 1000}, {QStringLiteral("999"), 999}, {QStringLiteral("12,5"), 12.5},
        {QStringLiteral("02/01/2020"), 20200102}};
    for (int i = 0; i < 4; ++i) {
        g.setTextMatrix(i + 1, 0, celle[i].first);
        g.setValue(i + 1, 0, celle[i].second);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.TextMatrix(i + 1, 0), celle[i].first);
        EXPECT_EQ(g.value(i + 1, 0), celle[i].second);
    }

    // Writing a new text drops the old value.
    g.setTextMatrix(1, 0, QStringLiteral("5000"));
    EXPECT_FALSE(g.value(1, 0).isValid());
    g.Clear();
    EXPECT_FALSE(g.value(2, 0).isValid());
}

TEST(FlexGrid, UnisceCelleUgualiNelleRigheEColonneAbilitate) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(6);
    g.setFixedRows(2);
    g.setFixedCols(1);
    const QStringList riga0 = {" ", "Bari", "Bari", "Bari", "Cagliari", "Cagliari"};
    const QStringList riga1 = {" ", "Ri", "Ri", "So", "So", "So"};
    for (int c = 0; c < 6; ++c) {
        g.setTextMatrix(0, c, riga0[c]);
        g.setTextMatrix(1, c, riga1[c]);
    }
    for (int r = 2; r < 6; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("7"));  // equal, but not in a flagged column
        g.setTextMatrix(r, 1, r < 5 ? QStringLiteral(" ") : QStringLiteral("x"));
    }
    g.setMergeCells(true);
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    Attendi();

    struct Caso {
        int r, c, righe, colonne;
    };
    const std::vector<Caso> casi = {
        {0, 1, 1, 3},  // "Bari" along row 0
        {0, 4, 1, 2},  // "Cagliari"
        {0, 0, 2, 1},  // the corner blank down column 0, not into the data rows
        {1, 1, 1, 1},  // row 1 is not flagged: "Ri" "Ri" stay apart
        {1, 3, 1, 1},
        {2, 1, 3, 1},  // three equal blanks down the flagged data column 1
        {5, 1, 1, 1},
        {2, 0, 4, 1},  // column 0 is flagged: the equal "7" of the data rows join
    };
    for (const auto& k : casi) {
        EXPECT_EQ(g.rowSpan(k.r, k.c), k.righe) << k.r << ',' << k.c;
        EXPECT_EQ(g.columnSpan(k.r, k.c), k.colonne) << k.r << ',' << k.c;
    }

    // A changed text splits the merge once the grid gets control back.
    g.setTextMatrix(0, 2, QStringLiteral("Firenze"));
    Attendi();
    EXPECT_EQ(g.columnSpan(0, 1), 1);
    EXPECT_EQ(g.columnSpan(0, 2), 1);
    EXPECT_EQ(g.columnSpan(0, 4), 2);

    // A run along a flagged row joins the identical run below when all its columns
    // are flagged; here column 3 is not.
    g.setMergeRow(1, true);
    Attendi();
    EXPECT_EQ(g.columnSpan(1, 3), 3);
    EXPECT_EQ(g.rowSpan(0, 4), 1);

    g.setMergeCells(false);
    g.setRedraw(true);
    EXPECT_EQ(g.columnSpan(0, 4), 1);
    EXPECT_EQ(g.rowSpan(2, 1), 1);
    EXPECT_EQ(g.rowSpan(0, 0), 1);
}

// A grid refilled with the table it showed joins its cells again, however it was emptied
// first: rows dropped (a window that loads each table into a grid without rows), columns
// dropped, the fixed rows changed and given back, the grid painted meanwhile or not. The
// heading is looked at as drawn: no line of the fixed cells inside it.
TEST(FlexGrid, RiempitaDaCapoRiunisceLeCelle) {
    const QColor lineaFissa(255, 0, 0);
    const auto riempi = [](FlexGrid& g) {
        g.setRows(5);
        g.setCols(4);
        g.setFixedRows(2);
        g.setFixedCols(1);
        g.setMergeCells(true);
        g.setMergeRow(0, true);
        g.setMergeCol(0, true);
        g.setTextMatrix(0, 0, QStringLiteral("7"));
        g.setTextMatrix(1, 0, QStringLiteral("7"));
        for (int c = 1; c < 4; ++c) {
            g.setTextMatrix(0, c, QStringLiteral("T"));
            g.setTextMatrix(1, c, QString::number(c));
            g.setColWidth(c, 60);
        }
        for (int r = 2; r < 5; ++r) g.setTextMatrix(r, 0, QString::number(r));
    };
    struct Caso {
        const char* nome;
        std::function<void(FlexGrid&)> svuota;
    };
    const std::vector<Caso> casi = {
        {"righe tolte", [](FlexGrid& g) { g.setRows(0); }},
        {"colonne tolte", [](FlexGrid& g) { g.setCols(1); }},
        {"righe fisse tolte", [](FlexGrid& g) {
             // Shown a while with no fixed row, the heading changed and changed back: the same
             // cells joined as with two fixed rows.
             g.setFixedRows(0);
             g.setTextMatrix(0, 3, QStringLiteral("U"));
             Attendi();
             g.setTextMatrix(0, 3, QStringLiteral("T"));
             Attendi();
         }},
        {"svuotata senza ridisegno", [](FlexGrid& g) {
             g.setRedraw(false);
             g.setRows(0);
         }},
    };
    for (const Caso& k : casi) {
        FlexGrid g;
        g.setGridColorFixed(lineaFissa);
        riempi(g);
        g.resize(320, 160);
        g.show();
        Attendi();
        ASSERT_EQ(g.columnSpan(0, 1), 3) << k.nome;
        k.svuota(g);
        riempi(g);
        g.setRedraw(true);
        Attendi();
        EXPECT_EQ(g.columnSpan(0, 1), 3) << k.nome;
        EXPECT_EQ(g.rowSpan(0, 0), 2) << k.nome;
        const QImage img = g.grab().toImage();
        const QPoint o = g.viewport()->mapTo(&g, QPoint(0, 0));
        // Halfway down the heading, where the line right of column 1 would be.
        const QPoint bordo = o + QPoint(g.columnViewportPosition(1) + g.colWidth(1) - 1, g.rowHeight(0) / 2);
        EXPECT_NE(img.pixelColor(bordo).name().toStdString(), lineaFissa.name().toStdString()) << k.nome << ": heading split as drawn";
        // Column 0's two heading cells join down: no line between them.
        const QPoint sotto = o + QPoint(g.colWidth(0) / 4, g.rowHeight(0) - 1);
        EXPECT_NE(img.pixelColor(sotto).name().toStdString(), lineaFissa.name().toStdString()) << k.nome << ": corner split as drawn";
    }
}

TEST(FlexGrid, ClearSvuotaMaTieneDimensioniELarghezze) {
    FlexGrid g;
    g.setRows(10);
    g.setCols(4);
    g.setFixedRows(1);
    g.setColWidth(2, 120);
    g.setColAlignment(1, Qt::AlignCenter);
    g.setMergeRow(0, true);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 4; ++c) {
            g.setTextMatrix(r, c, QStringLiteral("t"));
            g.setValue(r, c, r);
            g.setCellBackColor(r, c, Qt::red);
            g.setCellForeColor(r, c, Qt::blue);
            g.setCellFontBold(r, c, true);
            g.setCellFontSize(r, c, 14);
            g.setCellAlignment(r, c, Qt::AlignRight);
        }
    g.ClearRange(2, 1, 3, 2);
    EXPECT_TRUE(g.TextMatrix(2, 1).isEmpty());
    EXPECT_TRUE(g.TextMatrix(3, 2).isEmpty());
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("t"));
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("t"));

    g.Clear();
    EXPECT_EQ(g.rows(), 10);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.colWidth(2), 120);
    EXPECT_EQ(g.colAlignment(1), Qt::AlignCenter);
    EXPECT_TRUE(g.mergeRow(0));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(g.TextMatrix(r, c).isEmpty());
            EXPECT_FALSE(g.value(r, c).isValid());
            EXPECT_FALSE(g.cellBackColor(r, c).isValid());
            EXPECT_FALSE(g.cellForeColor(r, c).isValid());
            EXPECT_FALSE(g.cellFontBold(r, c));
            EXPECT_EQ(g.cellFontSize(r, c), g.font().pointSizeF());
            EXPECT_EQ(g.cellAlignment(r, c), Qt::Alignment());
        }
}

TEST(FlexGrid, DimensioniFormatiEConfini) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(4);
    g.setColWidth(2, 0);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.colWidth(2), 0);
    g.setColWidth(2, 37);
    EXPECT_FALSE(g.isColumnHidden(2));
    EXPECT_EQ(g.colWidth(2), 37);
    g.setRowHeight(3, 0);
    EXPECT_TRUE(g.isRowHidden(3));
    EXPECT_EQ(g.rowHeight(3), 0);
    g.setRowHeight(3, 9);
    EXPECT_EQ(g.rowHeight(3), 9);

    // What the views are told: cell settings win over the column's, fixed cells get the
    // heading background, bold and size come as a font.
    g.setFixedRows(1);
    g.setColAlignment(1, Qt::AlignHCenter);
    g.setCellAlignment(2, 1, Qt::AlignRight | Qt::AlignTop);
    g.setCellFontBold(2, 2, true);
    g.setCellFontSize(2, 2, 14);
    QAbstractItemModel* m = g.model();
    EXPECT_EQ(m->data(m->index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(m->data(m->index(2, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_TRUE(m->data(m->index(0, 3), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m->data(m->index(1, 3), Qt::BackgroundRole).isValid());
    const QFont f = m->data(m->index(2, 2), Qt::FontRole).value<QFont>();
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pointSizeF(), 14.0);
    EXPECT_FALSE(m->data(m->index(2, 3), Qt::FontRole).isValid());

    // The fixed counts in force follow the size: shrinking reduces them, growing
    // brings back what was asked for, whichever was set first.
    g.setFixedCols(3);
    g.setCols(2);
    EXPECT_EQ(g.fixedCols(), 2);
    g.setCols(4);
    EXPECT_EQ(g.fixedCols(), 3);
    FlexGrid nuova;
    EXPECT_EQ(nuova.rows(), 2);
    EXPECT_EQ(nuova.cols(), 2);
    EXPECT_EQ(nuova.fixedRows(), 1);
    EXPECT_EQ(nuova.fixedCols(), 1);
    nuova.setFixedRows(4);
    EXPECT_EQ(nuova.fixedRows(), 2);
    nuova.setRows(10);
    EXPECT_EQ(nuova.fixedRows(), 4);
    g.setCols(2);

    // Cells out of the grid throw.
    EXPECT_THROW(g.TextMatrix(5, 0), std::out_of_range);
    EXPECT_THROW(g.setTextMatrix(0, 2, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(g.setCellBackColor(-1, 0, Qt::red), std::out_of_range);
    EXPECT_THROW(g.setCurrentCell(0, 7), std::out_of_range);
}

TEST(FlexGrid, CellaCorrente) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));

    Spia cambi(&g, &FlexGrid::rowColChange);
    g.setCurrentCell(3, 2);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);
    ASSERT_EQ(cambi.count(), 1);
    EXPECT_EQ(cambi.celle[0].first, 3);
    EXPECT_EQ(cambi.celle[0].second, 2);
}

// 200 rows of 20 pixels under 2 fixed rows and 1 fixed column, in a window small
// enough to scroll both ways.
class ScorrimentoFlexGrid : public ::testing::Test {
protected:
    void SetUp() override {
        g.setRows(200);
        g.setCols(12);
        g.setFixedRows(2);
        g.setFixedCols(1);
        for (int r = 0; r < 200; ++r) {
            g.setRowHeight(r, 20);
            for (int c = 0; c < 12; ++c) g.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        }
        for (int c = 0; c < 12; ++c) g.setColWidth(c, 60);
        g.resize(400, 300);
        g.show();
        Attendi();
    }
    // Centre of the cell at viewport position (x, y) in grid coordinates.
    QPoint Punto(int x, int y) const { return g.viewport()->mapTo(&g, QPoint(x, y)); }

    FlexGrid g;
};

TEST_F(ScorrimentoFlexGrid, ClicSuCelleDatiEIntestazioni) {
    Spia clic(&g, &FlexGrid::clicked);
    Spia doppi(&g, &FlexGrid::doubleClicked);

    Clicca(g, Punto(60 * 3 + 30, 20 * 5 + 10));
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic.celle[0].first, 5);
    EXPECT_EQ(clic.celle[0].second, 3);
    EXPECT_EQ(g.row(), 5);
    EXPECT_EQ(g.col(), 3);

    // Heading of column 2: the click reports the fixed cell and moves the column.
    Clicca(g, Punto(60 * 2 + 30, 10));
    ASSERT_EQ(clic.count(), 2);
    EXPECT_EQ(clic.celle[1].first, 0);
    EXPECT_EQ(clic.celle[1].second, 2);
    EXPECT_EQ(g.col(), 2);

    Clicca(g, Punto(30, 20 * 7 + 10), true);
    ASSERT_EQ(doppi.count(), 1);
    EXPECT_EQ(doppi.celle[0].first, 7);
    EXPECT_EQ(doppi.celle[0].second, 0);
}

// Merging only joins the text: a click inside a merged cell, in the headings or in the
// data, reports the cell under the pointer and makes it the current cell.
TEST_F(ScorrimentoFlexGrid, ClicDentroUnaCellaUnitaDaLaCellaSottoIlPuntatore) {
    g.setMergeCells(true);
    g.setMergeRow(0, true);
    g.setMergeCol(4, true);
    for (int c = 1; c <= 4; ++c) g.setTextMatrix(0, c, QStringLiteral("Titolo"));
    for (int r = 2; r <= 9; ++r) g.setTextMatrix(r, 4, QStringLiteral("7"));
    g.setRedraw(true);
    Attendi();
    Spia clic(&g, &FlexGrid::clicked);
    Spia doppi(&g, &FlexGrid::doubleClicked);
    const std::pair<int, int> casi[] = {{0, 3}, {0, 1}, {6, 4}, {2, 4}};
    for (const auto& [riga, colonna] : casi) {
        SCOPED_TRACE(std::to_string(riga) + "," + std::to_string(colonna));
        Clicca(g, Punto(60 * colonna + 30, 20 * riga + 10));
        ASSERT_FALSE(clic.celle.empty());
        EXPECT_EQ(clic.celle.back(), (std::pair{riga, colonna}));
        EXPECT_EQ(g.row(), riga);
        EXPECT_EQ(g.col(), colonna);
    }
    Clicca(g, Punto(60 * 4 + 30, 20 * 8 + 10), true);
    ASSERT_EQ(doppi.count(), 1);
    EXPECT_EQ(doppi.celle[0], (std::pair{8, 4}));
}

TEST_F(ScorrimentoFlexGrid, IntestazioniFermeQuandoLaGrigliaScorre) {
    g.verticalScrollBar()->setValue(1000);    // 50 rows down
    g.horizontalScrollBar()->setValue(120);   // 2 columns right
    Attendi();
    ASSERT_EQ(g.verticalScrollBar()->value(), 1000);
    ASSERT_EQ(g.horizontalScrollBar()->value(), 120);
    Spia clic(&g, &FlexGrid::clicked);

    struct Caso {
        int x, y;       // viewport pixels
        int riga, colonna;
    };
    const std::vector<Caso> casi = {
        {10, 10, 0, 0},              // the corner never moves
        {10, 30, 1, 0},
        {60 + 10, 10, 0, 3},         // fixed rows follow the columns sideways
        {60 + 10, 30, 1, 3},
        {10, 40 + 10, 52, 0},        // fixed column follows the rows up and down
        {60 + 10, 40 + 10, 52, 3},   // first data cell in view, just under the headings
    };
    for (std::size_t i = 0; i < casi.size(); ++i) {
        Clicca(g, Punto(casi[i].x, casi[i].y));
        ASSERT_EQ(clic.count(), static_cast<int>(i) + 1);
        EXPECT_EQ(clic.celle[i].first, casi[i].riga) << i;
        EXPECT_EQ(clic.celle[i].second, casi[i].colonna) << i;
    }

    // Making a data cell current brings it out from under the headings.
    g.setCurrentCell(10, 5);
    Attendi();
    const QRect r = g.visualRect(g.model()->index(10, 5));
    EXPECT_GE(r.top(), 40);
    EXPECT_GE(r.left(), 60);
    EXPECT_LE(r.bottom(), g.viewport()->height());
    EXPECT_LE(r.right(), g.viewport()->width());
}

// A widget laid over the fixed row by the grid's user (the date lists of a draw entry)
// stays on top through every layout pass that puts the frozen strips back in place.
TEST_F(ScorrimentoFlexGrid, WidgetPostiSopraRestanoInVista) {
    auto* lista = new QComboBox(&g);
    lista->addItem(QStringLiteral("12"));
    lista->setGeometry(g.frameWidth() + 60, g.frameWidth(), 60, 20);
    lista->show();
    auto* tardiva = new QLabel(QStringLiteral("x"), &g);  // shown later, after more passes
    tardiva->setGeometry(g.frameWidth() + 180, g.frameWidth() + 20, 60, 20);
    const auto vista = [&](QWidget* w) { return g.childAt(w->geometry().center()) == w; };
    const std::vector<std::pair<const char*, std::function<void()>>> passi = {
        {"righe", [&] { g.setRowHeight(0, 22); }},
        {"colonne", [&] { g.setColWidth(1, 64); }},
        {"ridisegno", [&] { g.setRedraw(false); g.setCurrentCell(5, 3); g.setRedraw(true); }},
        {"fisse", [&] { g.setFixedRows(2); g.setFixedCols(2); }},
        {"dimensione", [&] { g.resize(420, 320); }},
        {"mostrata", [&] { tardiva->show(); g.setRows(201); }},
    };
    for (const auto& [nome, passo] : passi) {
        passo();
        Attendi();
        EXPECT_TRUE(vista(lista)) << nome;
        if (tardiva->isVisible()) {
            EXPECT_TRUE(vista(tardiva)) << nome;
        }
    }
}

// Disabling a grid (as the archive does while browsing) stops input but changes no colour.
TEST_F(ScorrimentoFlexGrid, SpentaTieneIColori) {
    g.setCellForeColor(3, 2, QColor(0, 0, 255));
    g.setCellBackColor(4, 2, QColor(255, 255, 0));
    g.selectionModel()->clear();  // no current cell: a disabled grid shows none
    Attendi();
    // The cells, fixed ones included; the scroll bars may well look disabled.
    const QRect celle = g.viewport()->geometry();
    const QImage accesa = g.grab(celle).toImage();
    g.setEnabled(false);
    Attendi();
    const QImage spenta = g.grab(celle).toImage();
    int diversi = 0;
    for (int y = 0; y < accesa.height(); ++y)
        for (int x = 0; x < accesa.width(); ++x) diversi += accesa.pixel(x, y) != spenta.pixel(x, y);
    EXPECT_EQ(diversi, 0);
}

// A merged cell thousands of rows tall shows its text wherever the grid is scrolled.
TEST(FlexGrid, TestoUnitoNellaParteInVista) {
    FlexGrid g;
    g.setRows(3001);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setMergeCells(true);
    g.setMergeCol(1, true);
    g.setColWidth(1, 80);
    g.setColAlignment(1, Qt::AlignCenter);
    g.setRedraw(false);
    for (int r = 1; r < 3001; ++r) {
        g.setTextMatrix(r, 1, QStringLiteral("88"));
        g.setCellForeColor(r, 1, QColor(255, 0, 0));
        g.setTextMatrix(r, 2, QString::number(r));
    }
    g.setRedraw(true);
    g.resize(300, 240);
    g.show();
    Attendi();
    const auto rossiInColonna = [&] {
        const QImage img = g.viewport()->grab().toImage();
        const int x0 = g.columnViewportPosition(1);
        int rossi = 0;
        for (int y = g.rowHeight(0); y < img.height(); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x0 + g.columnWidth(1)); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++rossi;
            }
        return rossi;
    };
    for (const int y : {0, 12345, g.verticalScrollBar()->maximum()}) {
        g.verticalScrollBar()->setValue(y);
        Attendi();
        EXPECT_GT(rossiInColonna(), 0) << y;
    }
}

// A joined cell's text shows the marks its cells carry: what its first cell leaves to the
// grid (the size, the boldness, the text colour) comes from the next cell of the join that
// sets it. A head number marked in the second of its two rows shows large, bold and dark red
// over both; a first cell's own mark holds over the others', and so does its fill.
TEST(FlexGrid, CellaUnitaConIContrassegniDelleSueCelle) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setColWidth(0, 80);
    g.setRowHeight(0, 30);
    g.setRowHeight(1, 30);
    g.setColAlignment(0, Qt::AlignCenter);
    g.setMergeCells(true);
    g.setMergeCol(0, true);
    g.setMergeCol(2, true);
    const QColor marrone(128, 0, 0), blu(0, 0, 255);
    for (int r = 0; r < 2; ++r) g.setTextMatrix(r, 0, QStringLiteral("45"));
    g.setCellFontSize(1, 0, 16);
    g.setCellFontBold(1, 0, true);
    g.setCellForeColor(1, 0, marrone);
    // Column 2: the first cell's own colour holds.
    for (int r = 2; r < 4; ++r) g.setTextMatrix(r, 2, QStringLiteral("88"));
    g.setCellForeColor(2, 2, blu);
    g.setCellForeColor(3, 2, marrone);
    g.setCellBackColor(3, 2, QColor(0, 255, 0));
    g.resize(400, 200);
    g.show();
    Attendi();
    ASSERT_EQ(g.rowSpan(0, 0), 2);
    ASSERT_EQ(g.rowSpan(2, 2), 2);
    // The cells keep their own marks.
    EXPECT_FALSE(g.cellFontBold(0, 0));
    EXPECT_FALSE(g.cellForeColor(0, 0).isValid());
    const QImage img = g.grab().toImage();
    const auto inchiostro = [&](const QRect& zona, const QColor& colore) {
        QRect righe;
        for (int y = std::max(0, zona.top()); y <= std::min(img.height() - 1, zona.bottom()); ++y)
            for (int x = std::max(0, zona.left()); x <= std::min(img.width() - 1, zona.right()); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - colore.red()) < 40 && std::abs(c.green() - colore.green()) < 40 &&
                    std::abs(c.blue() - colore.blue()) < 40)
                    righe |= QRect(x, y, 1, 1);
            }
        return righe;
    };
    const QPoint origine = g.viewport()->mapTo(&g, QPoint(0, 0));
    const QRect capo(origine, QSize(g.columnWidth(0), g.rowHeight(0) + g.rowHeight(1)));
    const QRect testo = inchiostro(capo, marrone);
    ASSERT_FALSE(testo.isEmpty());
    // Drawn at 16 points: taller than the grid's own font draws the digits.
    QFont sedici = g.font();
    sedici.setPointSizeF(16);
    sedici.setBold(true);
    EXPECT_GE(testo.height(), QFontMetrics(sedici).capHeight() - 2) << testo.height();
    const QRect dati(origine + QPoint(g.columnViewportPosition(2), g.rowViewportPosition(2)),
                     QSize(g.columnWidth(2), g.rowHeight(2) + g.rowHeight(3)));
    EXPECT_FALSE(inchiostro(dati, blu).isEmpty());
    EXPECT_TRUE(inchiostro(dati, marrone).isEmpty());
    EXPECT_TRUE(inchiostro(dati, QColor(0, 255, 0)).isEmpty());
}

// A grid that wraps its texts wraps its headings too: a heading two lines long stands whole
// in its two-line row, none of it under the cell's left or right edge.
TEST(FlexGrid, IntestazioniACapoNelleRigheFisse) {
    FlexGrid g;
    g.setCols(2);
    g.setRows(3);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setWordWrap(true);
    const QString testa = QStringLiteral("Vincita Netta Per ogni Euro");
    const QFontMetrics fm(g.font());
    const int larga = fm.horizontalAdvance(testa) * 2 / 3;  // too narrow for one line
    g.setColWidth(0, larga);
    g.setColWidth(1, 40);
    g.setColAlignment(0, Qt::AlignCenter);
    g.setRowHeight(0, 3 * fm.lineSpacing());
    g.setTextMatrix(0, 0, testa);
    g.resize(larga + 80, 6 * fm.lineSpacing());
    g.show();
    Attendi();
    const QImage img = g.grab().toImage();
    const QPoint origine = g.viewport()->mapTo(&g, QPoint(0, 0));
    // Dark pixels of the text in a column x of the heading cell, its grid lines left out.
    const auto scuri = [&](int x) {
        int n = 0;
        for (int y = origine.y() + 2; y < origine.y() + g.rowHeight(0) - 2; ++y)
            if (qGray(img.pixel(origine.x() + x, y)) < 100) ++n;
        return n;
    };
    EXPECT_EQ(scuri(2), 0) << "the heading runs past the cell's left edge";
    EXPECT_EQ(scuri(larga - 3), 0) << "the heading runs past the cell's right edge";
    int testo = 0;
    for (int x = 3; x < larga - 3; ++x) testo += scuri(x);
    EXPECT_GT(testo, 0) << "no heading drawn";
}

}  // namespace

// A column is as wide as its text is drawn, fractions of a pixel included, and its margins:
// a heading down to one pixel a side, any other cell the style's margins. Rounded to the
// nearest pixel, a text 49.3 pixels wide would get a column one pixel short.
TEST(FlexGrid, ColonnaLargaQuantoIlTestoDisegnato) {
    struct Caso {
        const char* testo;
        bool grassetto;
        double punti;
        bool intestazione;
    };
    const Caso casi[] = {
        {"Punti 10", false, 9, true},  {"Punti 9", true, 9, true},   {"Punti 10", false, 9, false},
        {"Punti 10", true, 10, true},  {"Colonna Vincente", false, 9, true}, {"21/08/2026", false, 8, false},
        {"N°", true, 11, true},        {"Sviluppo 10eLotto", true, 9, false},
    };
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const int margineDati = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1);
    for (const Caso& c : casi) {
        const int r = c.intestazione ? 0 : 1;
        SCOPED_TRACE(std::string(c.testo) + (c.grassetto ? " grassetto " : " ") + std::to_string(c.punti));
        g.Clear();
        g.setColWidth(1, 1);
        g.setTextMatrix(r, 1, QString::fromUtf8(c.testo));
        g.setCellFontBold(r, 1, c.grassetto);
        g.setCellFontSize(r, 1, c.punti);
        QFont f = g.font();
        f.setBold(c.grassetto);
        f.setPointSizeF(c.punti);
        const int disegnato = int(std::ceil(QFontMetricsF(f).horizontalAdvance(QString::fromUtf8(c.testo))));
        const int margini = c.intestazione ? 2 * FlexGrid::MargineMinimoIntestazione : margineDati;
        EXPECT_GE(g.colWidth(1), disegnato + margini);
        EXPECT_GE(g.larghezzaTesto(r, 1), disegnato + margineDati);
    }
}

// A window that lays its grid out at each resize gives the columns their widths again and
// again: each time the columns follow what their cells need by then, after a change of a
// cell's text or font or of the grid's font, and a heading merged across columns takes its
// share of the room the widths given to those columns leave it.
TEST(FlexGrid, LarghezzeRidateSeguonoLeCelle) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const int margine = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1);
    const auto disegnato = [](const QString& testo, const QFont& f) {
        return int(std::ceil(QFontMetricsF(f).horizontalAdvance(testo)));
    };
    const auto ridai = [&g](int colonna, int pixel) {
        g.setColWidth(colonna, pixel);
        return g.colWidth(colonna);
    };
    const QString lungo = QStringLiteral("Ritardo massimo storico");
    g.setTextMatrix(1, 0, QStringLiteral("7"));
    EXPECT_EQ(ridai(0, 100), 100);
    g.setTextMatrix(1, 0, lungo);
    EXPECT_EQ(ridai(0, 100), disegnato(lungo, g.font()) + margine);
    g.setTextMatrix(1, 0, QStringLiteral("7"));
    EXPECT_EQ(ridai(0, 100), 100);
    g.setTextMatrix(1, 0, lungo);
    ASSERT_EQ(ridai(0, 100), disegnato(lungo, g.font()) + margine);
    g.setCellFontBold(1, 0, true);
    QFont grassetto = g.font();
    grassetto.setBold(true);
    EXPECT_EQ(ridai(0, 100), disegnato(lungo, grassetto) + margine);
    QFont grande = g.font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    g.setFont(grande);
    grande.setBold(true);
    EXPECT_EQ(ridai(0, 100), disegnato(lungo, grande) + margine);

    // The heading over columns 1 and 2: shared between them where they lack room for it.
    const QString testata = QStringLiteral("Estrazioni dell'anno in corso");
    g.setMergeCells(true);
    g.setMergeRow(0, true);
    g.setTextMatrix(0, 1, testata);
    g.setTextMatrix(0, 2, testata);
    const int serve = disegnato(testata, g.font()) + 2 * FlexGrid::MargineMinimoIntestazione;
    for (int pixel : {serve, 10, serve / 2 + 5, 10}) {
        SCOPED_TRACE(pixel);
        g.setColWidth(2, pixel);
        EXPECT_EQ(ridai(1, pixel), 2 * pixel >= serve ? pixel : pixel + (serve - 2 * pixel + 1) / 2);
    }
}

// The lines between the ordinary cells and those between the fixed cells each in the colour
// given, as drawn; without one, the style's.
TEST(FlexGrid, LineeDelleCelleEDelleIntestazioni) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 40);
    g.resize(200, 120);
    g.show();
    Attendi();
    const QPoint o = g.viewport()->mapTo(&g, QPoint(0, 0));
    // The pixel of the vertical line right of cell (r, c), halfway down the row.
    const auto linea = [&](int r, int c) {
        const QImage img = g.grab().toImage();
        return img.pixelColor(o + QPoint(g.columnViewportPosition(c) + g.colWidth(c) - 1,
                                          g.rowViewportPosition(r) + g.rowHeight(r) / 2));
    };
    const QColor stile = linea(2, 1);
    g.setGridColor(QColor(192, 192, 192));
    g.setGridColorFixed(QColor(64, 64, 64));
    Attendi();
    EXPECT_EQ(linea(2, 1), QColor(192, 192, 192)) << "between ordinary cells";
    EXPECT_EQ(linea(0, 1), QColor(64, 64, 64)) << "between fixed cells of a heading row";
    EXPECT_EQ(linea(2, 0), QColor(64, 64, 64)) << "right of a fixed column";
    g.setGridColor(QColor());
    g.setGridColorFixed(QColor());
    Attendi();
    EXPECT_EQ(linea(2, 1), stile);
}

// With narrow margins every cell, not the headings only, takes the room of its margins down
// to one pixel a side before its column widens; without them a data cell keeps the style's.
TEST(FlexGrid, MarginiStrettiPerOgniCella) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const QString numero = QStringLiteral("88");
    g.setTextMatrix(1, 1, numero);
    const int testo = int(std::ceil(QFontMetricsF(g.font()).horizontalAdvance(numero)));
    const int margineDati = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1);
    g.setColWidth(1, testo + 2);
    EXPECT_EQ(g.colWidth(1), testo + margineDati);
    g.setMarginiStretti(true);
    EXPECT_EQ(g.colWidth(1), testo + 2 * FlexGrid::MargineMinimoIntestazione);
    g.setColWidth(1, testo);
    EXPECT_EQ(g.colWidth(1), testo + 2 * FlexGrid::MargineMinimoIntestazione);
    g.setMarginiStretti(false);
    EXPECT_EQ(g.colWidth(1), testo + margineDati);
}

// A heading merged over columns given their widths one by one: once the last width is given,
// each column takes its share of what the heading then lacks, not of what it lacked while
// the other columns were still narrow (a board whose layout hides its columns first and
// widens them one at a time).
TEST(FlexGrid, QuotaDellUnitaConLeUltimeLarghezze) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(5);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setMergeCells(true);
    g.setMergeRow(0, true);
    const QString testata = QStringLiteral("Cagliari");
    for (int c = 0; c < 5; ++c) {
        g.setTextMatrix(0, c, testata);
        g.setColWidth(c, 0);
    }
    Attendi();
    const int serve = int(std::ceil(QFontMetricsF(g.font()).horizontalAdvance(testata))) +
                      2 * FlexGrid::MargineMinimoIntestazione;
    const int colonna = serve / 5 + 4;  // five of them hold the heading
    for (int c = 0; c < 5; ++c) g.setColWidth(c, colonna);
    Attendi();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.colWidth(c), colonna) << c;
}

}  // namespace QN_FILE_PROVA
