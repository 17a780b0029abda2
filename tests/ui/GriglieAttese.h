#pragma once
// What every grid of every window is inside, as its design sets it up: rows and columns,
// fixed rows and columns, each column's width and each row's height, heading texts, fonts,
// the colours of the cells, of the fixed cells, of the selection and of the grid lines,
// merging and alignment. One file a window, tests/ui/griglie/<window>.tsv, a row a value;
// test_griglie_finestre.cpp opens each window as the user does, in each state its rows name
// (the states of the controls' table, StatiControlli.h), and holds every row against the
// grid it names.
//
// A file holds lines of eight fields separated by tabs; empty lines, lines starting with '#'
// and the heading line (starting with "griglia") are skipped.
//
//  1 griglia      the grid's design name, "MSFlexGrid1", or "MSFlexGrid1(2)" for item 2 of
//                 an array (found by its object name, as the controls' table finds it)
//  2 contenitore  as in the controls' table, where two grids share a name
//  3 voce         what is compared:
//                   righe, colonne, righeFisse, colonneFisse   a count
//                   larghezza     each chosen column's width, in twips
//                   altezza       each chosen row's height, in twips (0: hidden)
//                   testi         the chosen cells' texts, row by row, each in double quotes
//                                 ("\"1\"..\"20\"" stands for the numbers between); one
//                                 text alone stands for every chosen cell
//                   carattere     "Arial 8.25 b" (b bold, i italic; "10 b" or "b" leave the
//                                 family, and the size, unsaid): the grid's font, or each
//                                 chosen cell's; the size exactly (8 is not 8.25)
//                   colori        "fondo=R,G,B testo=R,G,B" of each chosen cell, as it is
//                                 painted (a system colour by its palette role: "testo=Text")
//                   selezione     "fondo=... testo=...": the selected cells' colours
//                   linee         "R,G,B": the lines between ordinary cells, as drawn
//                   lineeFisse    "R,G,B": the lines between fixed cells, as drawn
//                   unione        "sì" or "no": whether equal neighbours join (no cells), or
//                                 whether each chosen row or column is flagged to join
//                   campata       "RxC": the rows and columns the chosen cell spans
//                   allineamento  "centro", "sinistra" or "destra", then "alto" or "basso"
//                                 where the text is not vertically centred: each chosen
//                                 cell's
//                   posto         "left,top,width,height" of the grid in twips in its
//                                 window ("-" unsaid), as the controls' table gives places
//  4 celle        which rows and columns: "r0", "c1..50", "r0 c1..20", "r1..$ c21" ("$" the
//                 last), "c0,51", "c6..10,16..20"; empty: the whole grid (every row, every
//                 column) or, for the grid-wide values, nothing
//  5 valore       the design's value
//  6 stato        empty: as the window opens (its first fill done); otherwise a state of the
//                 controls' table ("scheda=<caption>", "area=<pixels>" for a work area that
//                 wide, or a named preparation), or several joined by " + ", brought in order
//  7 invece       where the program rightly differs from the design: "valore=<value>" in place
//                 of the design's; or "adattato": a width or height the texts widened, which
//                 holds when a text of that column (row), measured in its cell's font, needs
//                 more than the design's size and the column (row) takes no more than its
//                 widest (tallest) text needs
//  8 perché       why: the mend, the settled choice, or the text that needs the room
//
// Widths and heights are compared in pixels, 15 twips to the pixel, with one pixel of slack
// (a window that spreads twips over its columns rounds each one).

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace qntestui {

// Rows or columns: ranges of indexes, "$" for the last.
struct Intervalli {
    struct Da {
        int da;
        std::optional<int> a;  // unset: up to the last
    };
    std::vector<Da> parti;     // empty: every one
    bool tutti() const { return parti.empty(); }
    // The indexes among 0 .. n - 1.
    std::vector<int> in(int n) const;
    QString testo;
};

struct GrigliaAttesa {
    QString file;
    int riga = 0;  // line of the file
    QString nome;
    std::optional<int> indice;
    QString contenitore;
    QString voce;
    bool conCelle = false;  // rows or columns chosen
    Intervalli righe, colonne;
    QString valore;  // as written, the design's (or invece's) value
    QString stato;
    bool adattato = false;
    QString invece;
    QString perche;
    QString chi() const;  // "MSFlexGrid1", "MSFlexGrid1(2)"
};

struct FinestraGriglie {
    QString finestra;
    QList<GrigliaAttesa> righe;
};

// Every file of tests/ui/griglie, read; a line that cannot be read goes in `errori`.
QList<FinestraGriglie> LeggiGriglie(QStringList* errori = nullptr);
QStringList FinestreConGriglie();

// Every difference between the grid of `r` in `finestra` and the row: empty when the grid
// is as the row gives it.
QStringList ConfrontaGriglia(QWidget* finestra, const GrigliaAttesa& r);

}  // namespace qntestui
