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

// Where a page of a table printout puts its columns: the columns printed, in print order,
// the x of their cells and the width of their widest text.
struct ColonnePagina {
    std::vector<int> colonne;
    std::vector<double> x;
    std::vector<double> larghezze;
};

// A table printout (grid, board, account, archive draw) with the layout `imp`: cells come
// from `cella`; `prologo` runs under the first heading (the archive's date line, the wheel
// line of a board), told where the page's columns print. A merged cell prints once on a
// page, centred over the columns it joins and between the first and the last of its rows
// there. Every cell keeps a blank at least between itself and the next column: a column
// moves right as far as the texts before it need; a table that then no longer fits the
// page goes on further pages by blocks of columns when its layout splits columns, else
// prints in a smaller font. Blocks of columns each begin with the first
// `colonneIntestazione` columns (the row headings) and never part the columns of a merged
// cell that fit a page together; pages of later rows begin again with the column headings
// of `testate` over them (a grid's fixed rows). A layout without `uniteInColonna` prints
// every row's own cells on its line, a merge across rows parted row by row. Ends the
// document.
void StampaTabella(Stampante& st, const qn::ImpaginazioneTabella& imp, int righe, int colonne,
                   const std::function<QString(int, int)>& cella, const QString& titolo, const QString& ricevitoria,
                   const std::function<void(const ColonnePagina&)>& prologo = {},
                   const std::vector<CellaUnita>& unite = {}, int colonneIntestazione = 1,
                   const std::vector<qn::TestataColonne>& testate = {});

// Prints `testo` from the pen's position, at x `x`: each line wrapped at word boundaries to
// the printable width (a word longer than the width is cut), and a new page opened through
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
