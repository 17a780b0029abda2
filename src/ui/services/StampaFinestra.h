#pragma once
// Printing of the active window: the page heading, the grid printout, the other layouts of
// the print command, the text-flow helper, and the print command itself, which picks the
// printout by the active child window's name (qn::TabellaInstradamento).
//
// A window needs nothing to be printed: the command finds it by its object name and
// reads its controls by their names ("MSFlexGrid1", "text1", "Combo2" with the property "indice" of an array's item ...). A window
// that prints a grid from a button of its own calls
//   StampaGrid(this, *MSFlexGrid1);
// which prints on the default printer under the page heading and reports failures itself.

#include <QString>
#include <functional>
#include <vector>

#include "services/ImpaginaStampa.h"

class QWidget;

namespace qnui {

class FlexGrid;
class Ospite;
class Stampante;

inline const QString MessaggioNessunaFinestraDaStampare = QStringLiteral("Errore: Nessuna Finestra da Stampare");

// The heading of a page: "-Pagina: " and the page number, a rule, the agency name in 14
// points, a rule, then "**** " & caption & " ****" at x 1000. Leaves the pen at x 0 under
// it, in "Verdana" 10 points regular.
void StampaTestataPagina(Stampante& st, const QString& titolo, const QString& ricevitoria);

// The grid cell by cell, sixty rows to a page, each page under the heading; landscape for
// the series window ("Ricerca2"), portrait otherwise. Columns that do not fit the page go
// on further pages, each starting again with the grid's fixed columns (its row headings)
// and breaking only between the runs of columns that a merged cell joins. Ends the
// document.
void StampaGrid(Stampante& st, FlexGrid& griglia, const QString& nomeFinestra, const QString& titolo,
                const QString& ricevitoria);
// The same for a window's own "Stampa" button: on the default printer, takes the window's
// name and caption and the agency name, and reports a failure in a message.
void StampaGrid(QWidget* finestra, FlexGrid& griglia);

// Cells of a table that show one text, that of their first cell (a grid's merged cells):
// rows riga .. riga + righe - 1, columns colonna .. colonna + colonne - 1.
struct CellaUnita {
    int riga = 0, colonna = 0, righe = 1, colonne = 1;
};
// The merged cells of a grid, as the grid shows them.
std::vector<CellaUnita> CelleUnite(FlexGrid& griglia);

// A table printout (grid, board, account, archive draw) with the layout `imp`: cells come
// from `cella`, each row's cells on its own line (a run of equal values that the grid shows
// as one cell down a column prints on each of its rows), each cell at the layout's place;
// `prologo` runs under the first heading (the archive's date line, the wheel line of a
// board). A text the grid shows once over several columns of a row prints once, from its
// first cell. A column moves right, with those after it, only where a text of the column
// before would print over it or touch it (stand less than a quarter of a digit before it),
// to one blank after that text; a bar between blocks stands one blank past the texts before
// it where its place is closer. A text that would run past the right edge of the page goes
// on below, from its own place, wrapped as Stampante::ACapo wraps it. No line stands closer to the next than its font's height: a
// page holds the layout's rows a page, or fewer where their lines do not fit it, and the
// next page goes on under the page heading alone with the next row. A table wider than the
// page goes on further pages by blocks of columns when its layout splits columns (a board
// splits only where its own places run past the page), the same rows on a page for each
// block; blocks each begin with the first `colonneIntestazione` columns (the row headings)
// and never part the columns of a merged cell that fit a page together. Ends the document.
void StampaTabella(Stampante& st, const qn::ImpaginazioneTabella& imp, int righe, int colonne,
                   const std::function<QString(int, int)>& cella, const QString& titolo, const QString& ricevitoria,
                   const std::function<void()>& prologo = {}, const std::vector<CellaUnita>& unite = {},
                   int colonneIntestazione = 1);

// Prints `testo` from the pen's position, at x `x`: each line wrapped to the printable width
// as Stampante::ACapo wraps it (a word longer than the width is broken), and a new page opened through
// `nuovaPagina` (which prints the next heading) when the next line would not fit. The pen
// ends at x 0 under the last line.
void StampaTestoScorrevole(Stampante& st, const QString& testo, double x, const std::function<void()>& nuovaPagina);

// The main window's print command: prints the active child window on the default printer
// (the print dialog only where the system has none). No child window, or a window without
// the control its printout reads: MessaggioNessunaFinestraDaStampare. A failing printer:
// "Errore di stampa: " and the cause. The job is cancelled on any failure.
void StampaFinestraAttiva(Ospite* principale);
// The same into a given printer (the tests print into a PDF file or a recording).
void StampaFinestraAttiva(Ospite* principale, Stampante& st);
// Prints `finestra` (a child window) as the print command would.
void StampaFinestra(Ospite* principale, QWidget* finestra, Stampante& st);

}  // namespace qnui
