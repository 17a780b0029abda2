/*
 * Builds the controls that the wheel statistics windows have in common, then sets them in a row
 * below a grid. The two creating functions return their widgets through reference parameters, and
 * the Qt parent given to each widget owns it. Placement is a separate step that reads the current
 * position and size of the grid and buttons, so it must run after the grid has its geometry and
 * the buttons exist.
 */
#include "ui/stats/ComuneRuote.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

void CreaCorniceIntervallo(FinestraFiglia* finestra, int larghezza, QGroupBox*& cornice, QLabel*& inizio,
                           QLabel*& fine, QLabel*& analizzate) {
    cornice = new QGroupBox(QStringLiteral("Ricerca archivio completo"), finestra);
    cornice->resize(px(larghezza), px(975));
    inizio = new QLabel(QStringLiteral("Inizio :"), cornice);
    fine = new QLabel(QStringLiteral("Fine :"), cornice);
    analizzate = new QLabel(QStringLiteral("Analizzate :"), cornice);
    // The labels keep 120 twips free on either side: a panel 2895 wide gets labels of 2655.
    Posa(inizio, 120, 240, larghezza - 240, 195);
    Posa(fine, 120, 480, larghezza - 240, 195);
    Posa(analizzate, 120, 720, larghezza - 240, 195);
    Nomina(inizio, "Label1");
    Nomina(fine, "Label2");
    Nomina(analizzate, "Label3");
    finestra->mostraIntervalloIn(inizio, fine, analizzate);
}

void CreaPulsantiStandard(QWidget* padre, QPushButton*& aggiorna, QPushButton*& aiuto, QPushButton*& chiudi) {
    aggiorna = new QPushButton(QStringLiteral("Aggiorna"), padre);
    aggiorna->setToolTip(QStringLiteral("Visualizza i Dati"));
    aiuto = new QPushButton(padre);
    ImpostaAiuto(aiuto, QStringLiteral("Guida In Linea"));
    chiudi = new QPushButton(QStringLiteral("Chiudi"), padre);
    chiudi->setToolTip(QStringLiteral("Chiudi Finestra"));
    for (QPushButton* b : {aggiorna, aiuto, chiudi}) b->resize(px(1300), px(600));
    Nomina(aggiorna, "Command1");
    Nomina(aiuto, "Command2");
    Nomina(chiudi, "Command3");
}

void DisponiSottoGriglia(const FlexGrid* g, QPushButton* aggiorna, QPushButton* aiuto, QPushButton* chiudi,
                         QGroupBox* cornice) {
    // Each control is placed from the one before it, so the order of the moves matters. The panel
    // starts 100 twips above the buttons: being 975 high against their 600, it reaches about 275
    // below them.
    const int sotto = g->y() + g->height() + px(150);
    aggiorna->move(g->x(), sotto);
    aiuto->move(aggiorna->x() + aggiorna->width() + px(200), sotto);
    chiudi->move(aiuto->x() + aiuto->width() + px(200), sotto);
    cornice->move(chiudi->x() + chiudi->width() + px(150), chiudi->y() - px(100));
}

}  // namespace qnui
