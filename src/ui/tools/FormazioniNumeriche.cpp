/*
 * Shows a fixed reference text for the formation picked in a list. The names and the text lines
 * come from the qn functions and tables, and the row number is the link between them. Selecting a
 * row, by mouse, keyboard or code, refills the text list through one handler.
 */
#include "ui/tools/FormazioniNumeriche.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "tools/FormazioniNumeriche.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/tools/Strumenti.h"

namespace qnui {

FormazioniNumeriche::FormazioniNumeriche(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTutteFormazioni"), QString()) {
    intitola(QStringLiteral("FormazioniNumeriche"), QStringLiteral("Principali Formazioni Numeriche"));
    aggiornaAllAttivazione(false);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Frame1 = new QGroupBox(QStringLiteral("Formazioni Numeriche"), this);
    List2 = new QListWidget(Frame1);
    List2->setObjectName(QStringLiteral("List2"));
    for (std::string_view n : qn::NomiFormazioniNumeriche) List2->addItem(qs(n));
    Command1[0] = new QPushButton(QStringLiteral("Chiudi"), this);
    Nomina(Command1[0], "Command1", 0);
    Command1[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[1] = new QPushButton(this);
    Nomina(Command1[1], "Command1", 1);
    ImpostaAiuto(Command1[1], QStringLiteral("Guida in Linea"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    // currentRowChanged also covers the arrow keys and setCurrentRow, which a click signal would
    // miss.
    connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });

    // Client area 7290 x 3555 twips: the text on the left, the list and buttons on the right.
    Posa(List1, 60, 60, 5040, 3435);
    Posa(Frame1, 5160, 0, 2070, 2460);
    Posa(List2, 100, 260, 1870, 2100);
    Posa(Command1[0], 5160, 2580, 1000, 615);
    Posa(Command1[1], 6230, 2580, 1000, 615);
    setFixedSize(px(7290), px(3555));
    // Must follow the connection above: going from no row to row 0 sends the signal that fills
    // List1 for the first time.
    List2->setCurrentRow(0);
}

// The row is passed as the formation's index, so List2 must keep the order of
// qn::NomiFormazioniNumeriche; sorting it would show the wrong text.
void FormazioniNumeriche::List2_Click() {
    List1->clear();
    for (const std::string& r : qn::TestoFormazioneNumerica(List2->currentRow())) List1->addItem(qs(r));
}

// Escape closes the window and stops here; other keys go on to the base class.
void FormazioniNumeriche::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        chiudiFinestra();
        return;
    }
    FinestraFiglia::keyPressEvent(e);
}

void FormazioniNumeriche::primaApertura() { PosaAlCentro(this, 1000, true); }

FormazioniNumeriche* ApriFormazioniNumeriche(Ospite* principale) {
    return FinestraFiglia::Mostra<FormazioniNumeriche>(principale);
}

}  // namespace qnui
