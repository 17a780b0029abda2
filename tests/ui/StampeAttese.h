#pragma once
// Every printout laid out as its design gives it: where each text stands across the page,
// its font, which pages carry it and how many lines of it a page holds. One file a printout,
// tests/ui/stampe/<printout>.tsv, a row an element of the page; test_stampe_disegnate.cpp
// prints each printout into a PDF file on a small fixture and holds every row against the
// words of the file as poppler reads them (pdftotext -bbox for the words and their places,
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
//               file that matches belongs to the element)
//  3 x          twips from the left edge of the printable area: where the words start, one
//               value or several separated by blanks (every word stands at one of them, and
//               each of them has a word); after ">", where each line of the element starts (the
//               first of its words on that line), for a text of several words; after "<", where
//               each line that holds a word of the element starts (the line's first word,
//               whatever it is: the date of a row whose cells the element finds)
//  4 carattere  family as the program asks for it, size in points, b for bold: "Verdana 10 b";
//               the file holds the face the system stands in for that family
//  5 pagine     the pages that carry the element ("1", "1 2", "*" for every page): no other
//               page has any of its words; "-": no page has any
//  6 righe      how many lines of the element each page holds, page by page ("60 1")
//  7 invece     where the program rightly prints otherwise: "campo=valore" pairs separated
//               by " ; " (campo: x, carattere, pagine, righe), each replacing the design's
//               value
//  8 perché     why: the mend or the settled choice
//
// Positions are compared within TolleranzaTwips. The "(foglio)" row also finds every word
// that runs past the printable area of its page.

#include <QList>
#include <QString>
#include <QStringList>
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

// A word of the file with its font as poppler reads it.
struct ParolaStampata {
    ParolaPdf parola;
    QString carattere;  // the face's name in the file, without the subset tag ("DejaVuSans-Bold")
    double punti = 0;
    bool grassetto = false;
};
// With `fogli`, also the size of each page, in points.
std::vector<ParolaStampata> ParoleStampate(const QString& pdf, std::vector<QSizeF>* fogli = nullptr);

// The rows of `stampa` held against the file `pdf`: what differs, row by row ("file:riga
// elemento: ..."); empty when the printout is laid out as the table says.
QStringList ConfrontaStampa(const StampaAttesa& stampa, const QString& pdf);

constexpr double TolleranzaTwips = 3;

}  // namespace qntestui
