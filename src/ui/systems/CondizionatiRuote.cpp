/*
 * Offers ten check boxes and passes the ticked set back to the builder that opened the dialog. The
 * constructor presets the boxes from the wheels it is given, and the builder learns of changes
 * only when Ok_Click finds at least one tick and calls RuoteSelezionate. The builder is held
 * through a QPointer and tested before use, so the dialog can still close when the builder is
 * gone.
 */
#include "ui/systems/CondizionatiRuote.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "archive/Record.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/FiltriCondizioni.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

CondizionatiRuote::CondizionatiRuote(Condizionati* finestra, const std::array<bool, 10>& ruote)
    : QDialog(nullptr), finestra_(finestra) {
    setObjectName(QStringLiteral("CondizionatiRuote"));
    setWindowTitle(QStringLiteral("Spoglio Ruote"));
    auto* cornice = Cornice(this, QStringLiteral("Ruote"), 120, 120, 3360, 2040);
    const auto& nomi = qn::NomiRuoteEstesi();
    for (int i = 0; i < 10; ++i) {
        QCheckBox*& c = Check2[std::size_t(i)];
        // Box i takes name i + 1, as entry 0 of the list is not one of the ten. Boxes 0 to 4 form
        // the left column and 5 to 9 the right: box 7 goes to x 1800 and y 300 + 340 * 2 = 980.
        c = new QCheckBox(qs(nomi[std::size_t(i) + 1]), cornice);
        Posa(c, i < 5 ? 240 : 1800, 300 + 340 * (i % 5), 1440, 300);
        c->setChecked(ruote[std::size_t(i)]);
    }
    Command2[0] = new QPushButton(QStringLiteral("Tutte"), this);
    Command2[1] = new QPushButton(QStringLiteral("Nessuna"), this);
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    Posa(Command2[0], 120, 2280, 1095, 420);
    Posa(Command2[1], 1320, 2280, 1095, 420);
    Posa(Ok, 120, 2820, 1095, 420);
    Posa(Annulla, 1320, 2820, 1095, 420);
    for (int i = 0; i < 10; ++i) Nomina(Check2[std::size_t(i)], "Check2", i);
    for (int i = 0; i < 2; ++i) Nomina(Command2[std::size_t(i)], "Command2", i);
    // "Ok" and "Annulla" are items 2 and 0 of their array.
    Nomina(Ok, "Command1", 2);
    Nomina(Annulla, "Command1", 0);
    setFixedSize(px(3600), px(3420));
    AdattaDialogo(this);
    Ok->setDefault(true);

    for (int i = 0; i < 2; ++i) connect(Command2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(Ok, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Ok_Click(); }); });
    connect(Annulla, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Annulla_Click(); }); });

    // Centred on the builder, frame on frame: the builder's frame in the work area, or the
    // builder itself when it has none.
    PosaNelloSchermo(this, [this](const QSize& conCornice) {
        if (!finestra_) return pos();
        const QWidget* sotto = CorniceDi(finestra_) ? static_cast<QWidget*>(CorniceDi(finestra_)) : finestra_.data();
        const QRect sopra(sotto->mapToGlobal(QPoint(0, 0)), sotto->size());
        // Half the difference in size is the offset: a builder 1000 wide and a dialog 300 wide
        // leave 350 on either side.
        return sopra.topLeft() + QPoint((sopra.width() - conCornice.width()) / 2, (sopra.height() - conCornice.height()) / 2);
    });
}

void CondizionatiRuote::Command2_Click(int indice) {
    // Index 0 ("Tutte") ticks the boxes, index 1 ("Nessuna") unticks them.
    for (QCheckBox* c : Check2) c->setChecked(indice == 0);
}

void CondizionatiRuote::Ok_Click() {
    std::array<bool, 10> ruote{};
    bool alcuna = false;
    // The assignment runs first and its result is then or-ed into alcuna, so one pass yields both
    // the set and whether it is empty.
    for (std::size_t i = 0; i < ruote.size(); ++i) alcuna |= ruote[i] = Check2[i]->isChecked();
    if (!alcuna) {
        MostraMessaggio(this, QStringLiteral("Selezionare almeno una Ruota"), QMessageBox::Warning);
        return;
    }
    if (finestra_) finestra_->RuoteSelezionate(ruote);
    accept();
}

void CondizionatiRuote::Annulla_Click() {
    // Copied first, so that no member of this dialog is read after reject().
    const QPointer<Condizionati> finestra = finestra_;
    reject();
    // Without a choice the check goes back to the numbers marked by hand.
    if (finestra) finestra->SelezionaManuale();
}

}  // namespace qnui
