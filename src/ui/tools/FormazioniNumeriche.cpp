#include "ui/tools/FormazioniNumeriche.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "tools/FormazioniNumeriche.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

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
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[1] = new QPushButton(this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    ImpostaAiuto(Command1[1], QStringLiteral("Guida in Linea"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });

    // Client area 7290 x 3555 twips: the text on the left, the list and buttons on the right.
    List1->setGeometry(px(60), px(60), px(5040), px(3435));
    Frame1->setGeometry(px(5160), px(0), px(2070), px(2460));
    List2->setGeometry(px(100), px(260), px(1870), px(2100));
    Command1[0]->setGeometry(px(5160), px(2580), px(1000), px(615));
    Command1[1]->setGeometry(px(6230), px(2580), px(1000), px(615));
    setFixedSize(px(7290), px(3555));
    List2->setCurrentRow(0);
}

void FormazioniNumeriche::List2_Click() {
    List1->clear();
    for (const std::string& r : qn::TestoFormazioneNumerica(List2->currentRow())) List1->addItem(qs(r));
}

void FormazioniNumeriche::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        chiudiFinestra();
        return;
    }
    FinestraFiglia::keyPressEvent(e);
}

FormazioniNumeriche* ApriFormazioniNumeriche(Ospite* principale) {
    return FinestraFiglia::Mostra<FormazioniNumeriche>(principale);
}

}  // namespace qnui
