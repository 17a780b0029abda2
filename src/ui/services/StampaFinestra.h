#pragma once
// Printing of the active window: the page heading, the cell-by-cell printout of a
// window's grid and the print command of the main window, which picks the printout by
// the active child window's name.

#include <QString>

namespace qnui {

class FlexGrid;
class MDIForm1;
class Stampante;

inline const QString MessaggioNessunaFinestraDaStampare = QStringLiteral("Errore: Nessuna Finestra da Stampare");

// The heading of a page: "-Pagina: " and the page number, a rule, the agency name in 14
// points, a rule, then "**** " & caption & " ****". Leaves the pen at x 0 under it, in
// "Verdana" 10 points regular.
void StampaTestataPagina(Stampante& st, const QString& titolo, const QString& ricevitoria);

// The grid cell by cell, sixty rows to a page, each page under the heading; landscape
// for the series window ("Ricerca2"), portrait otherwise. Columns that do not fit the
// page go on further pages, each starting again with column 0. Ends the document.
void StampaGrid(Stampante& st, FlexGrid& griglia, const QString& nomeFinestra, const QString& titolo,
                const QString& ricevitoria);

// The main window's print command: prints the active child window on the printer the
// user chooses. Windows with a grid printout: "Consecutivi", "TabellaUtente", "TopAmbi",
// "SuperTabellone", "Ricerca2", "Tabellone", "ArchivioEsteso". Any other window gets MessaggioNessunaFinestraDaStampare.
void StampaFinestraAttiva(MDIForm1* principale);
// The same into a given printer (the tests print into a PDF file).
void StampaFinestraAttiva(MDIForm1* principale, Stampante& st);

}  // namespace qnui
