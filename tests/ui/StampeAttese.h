#pragma once
// Every printout laid out as its design gives it: where each text stands across the page,
// its font, which pages carry it and how many lines of it a page holds. One file a printout,
// tests/ui/stampe/<printout>.tsv, a row an element of the page; test_stampe_disegnate.cpp
// prints each printout into a PDF file with the content users print (the windows on the
// bundled archive) and holds every row against the words of the file as poppler reads them (pdftotext -bbox for the words and their places,
// pdftohtml -xml for their fonts).
//
// A file holds lines of eight fields separated by tabs; empty lines, lines starting with '#'
// and the heading line (starting with "elemento") are skipped. A field left empty is not
// compared.
//
//  1 elemento   what the row is: "colonna 3", "nome di ruota BA", "testata: pagina" ...; the
//               row "(foglio)" gives the sheet: its orientation in `parole` ("verticale" or
//               "orizzontale"), the number of pages the fixture prints in `pagine`, the grid
//               rows a page holds in `righe` (as the design gives it; the rows of the
//               elements check it) and, in `perché`, the heading and what a new page repeats
//  2 parole     a regular expression that the element's words match whole (every word of the
//               file that matches belongs to the element; the words of the page heading, down
//               to its line "**** " and caption, belong to the rows "testata ..." alone)
//  3 x          twips from the left edge of the printable area: where the words start, one
//               value or several separated by blanks (every word stands at one of them, and
//               each of them has a word); after ">", where each line of the element starts (the
//               first of its words on that line), for a text of several words; after "<", where
//               each line that holds a word of the element starts (the line's first word,
//               whatever it is: the date of a row whose cells the element finds)
//  4 carattere  family as the program asks for it, size in points, b for bold: "Verdana 10 b";
//               the file holds the face the system stands in for that family. A row with a
//               font holds only the words of its expression in that font (the same text in
//               another font belongs to another row); with none in it, it fails
//  5 pagine     the pages that carry the element ("1", "1 2", "*" for every page): no other
//               page has any of its words; "-": no page has any
//  6 righe      how many lines of the element each page holds, page by page ("60 1")
//  7 invece     where the program rightly prints otherwise: "campo=valore" pairs separated
//               by " ; " (campo: x, carattere, pagine, righe), each replacing the design's
//               value; and, for an element moved right because a text needs the room,
//               "serve=\"Rit =\"" (that text, as the page prints it) once for each text
//  8 perché     why: the mend, the settled choice or the text that needs the room
//
// Positions are compared within TolleranzaTwips. The "(foglio)" row also finds every word
// that runs past the printable area of its page.
//
// Every place an element prints at right of the design's (its "x" and "invece" x listing the
// places one for one; where pages lay the same columns out differently, each printed place
// pairs with the design place nearest at or before it) is a move, and the table says why, as
// the control table does for a control grown for its text. A place that moved by as much as
// an explained place before it on the page, or as an explained place of another element at
// the same design place (the same column), moved with the columns before it. Any other
// needs a text before it, named in "serve=", that is printed; that belongs to the element of
// the table whose words it starts with (or, where no row holds such words, stands where it
// prints); that from the design place of that element nearest before this one where the text
// prints would print over this place or touch it (reach within a quarter of a digit of it);
// and after whose end in print the place stands no further than about a blank. A text named
// that moves nothing is a fault too.
//
// Every printout is read as a reader of the file reads it, whatever its rows say: no two
// words print over each other or touch (ParoleAccostate), no line stands closer to the next
// than its font's height (RigheRavvicinate), every text drawn reads back as its own words at
// its place (TestiNonLetti: two numbers never read as one) and no word is other than those
// drawn; and a table printout of a grid with heading rows reads back as the grid: every value
// under the headings of its own column and on the line of its own row
// (ValoriFuoriIntestazione).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Pdf.h"

namespace qntestui {

struct ElementoStampa {
    QString file;
    int riga = 0;
    QString elemento, parole, x, carattere, pagine, righe, invece, perche;
};

struct StampaAttesa {
    QString stampa;  // the file's name without ".tsv"
    QList<ElementoStampa> righe;
};

// Every file of the table; errors of form (a line without its eight fields, a regular
// expression that does not read) go into `errori`.
QList<StampaAttesa> LeggiStampe(QStringList* errori = nullptr);
// The names of the printouts the folder holds a file for, without reading the files: this is
// what every test process lists at its start.
QStringList StampeConTabella();

// A word of the file with its font as poppler reads it.
struct ParolaStampata {
    ParolaPdf parola;
    QString carattere;  // the face's name in the file, without the subset tag ("DejaVuSans-Bold")
    double punti = 0;
    bool grassetto = false;
};
// With `fogli`, also the size of each page, in points.
std::vector<ParolaStampata> ParoleStampate(const QString& pdf, std::vector<QSizeF>* fogli = nullptr);

// A printout as the test made it: its file, the texts the printer drew into it, and for a
// table printout the grid printed.
struct StampaFatta {
    QString pdf;
    QStringList testi;
    std::vector<TestoDisegnato> disegnati;
    std::optional<TabellaStampata> griglia;
};

// The rows of `stampa` held against the printout: what differs, row by row ("file:riga
// elemento: ..."), and what a reader would read wrongly ("lettura: ..."); empty when the
// printout is laid out as the table says and reads clean.
QStringList ConfrontaStampa(const StampaAttesa& stampa, const StampaFatta& fatta);

constexpr double TolleranzaTwips = 3;

}  // namespace qntestui
