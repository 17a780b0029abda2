#pragma once
// What the wheel statistics windows share: the wheel names and colours of their grids,
// the range panel "Ricerca archivio completo", the row of the three standard buttons,
// numeric cells, the sort by a column marked in its heading and the end of a run.

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "common/OrdineColonne.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace qnui {

class FinestraFiglia;
class FlexGrid;


// The panel "Ricerca archivio completo" of `finestra`, `larghezza` twips wide and 975
// high, with the labels "Inizio :", "Fine :" and "Analizzate :" that show its search
// range. The caller places the panel.
void CreaCorniceIntervallo(FinestraFiglia* finestra, int larghezza, QGroupBox*& cornice, QLabel*& inizio,
                           QLabel*& fine, QLabel*& analizzate);

// "Aggiorna" ("Visualizza i Dati"), help ("Guida In Linea") and "Chiudi" ("Chiudi
// Finestra"), created in this order, each 1300 x 600 twips.
void CreaPulsantiStandard(QWidget* padre, QPushButton*& aggiorna, QPushButton*& aiuto, QPushButton*& chiudi);
// The three buttons in a row under the grid, the range panel after them.
void DisponiSottoGriglia(const FlexGrid* g, QPushButton* aggiorna, QPushButton* aiuto, QPushButton* chiudi,
                         QGroupBox* cornice);

// The end of a run on the worker: a failure is shown (`errore`, or the failure's own
// message when empty); a stopped run leaves the window as it was;
// otherwise `riempi` shows the result.
template <class R>
std::function<void(Esito<R>)> AlTermine(QWidget* finestra, std::function<void(const R&)> riempi,
                                        const QString& errore = QString()) {
    return [finestra, riempi = std::move(riempi), errore](Esito<R> e) {
        if (!e.errore.isEmpty()) {
            MostraErrore(finestra, errore.isEmpty() ? e.errore : errore);
            return;
        }
        if (e.fermato || !e.valore) return;
        riempi(*e.valore);
    };
}

}  // namespace qnui
