#include "ui/predictions/Nostradamus.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "predictions/Nostradamus.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

Nostradamus::Nostradamus(Ospite* principale) : FinestraFiglia(principale, QString(), QString()) {
    intitola(QStringLiteral("Nostradamus"), QStringLiteral("Metodo Nostradamus"));
    resize(px(12600), px(7260));
    Frame1 = Cornice(this, QStringLiteral("Ruota :"), 120, 120, 1935, 4140);
    Nomina(Frame1, "Frame1", 0);
    const auto& nomi = qn::NomiRuoteEstesi();
    for (int i = 0; i < 10; ++i) {
        auto* o = new QRadioButton(qs(nomi[static_cast<std::size_t>(i + 1)]), Frame1);
        Nomina(o, "Option1", i);
        Posa(o, 180, 300 + 375 * i, 1635, 315);
        Option1[static_cast<std::size_t>(i)] = o;
    }
    Option1[0]->setChecked(true);
    Command1 = Pulsante(this, QStringLiteral("Elabora Previsione"), 120, 4440, 1935, 615);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    NostradamusTXT = new QTextEdit(this);
    NostradamusTXT->setObjectName(QStringLiteral("NostradamusTXT"));
    NostradamusTXT->setReadOnly(true);
    NostradamusTXT->setLineWrapMode(QTextEdit::NoWrap);
    Posa(NostradamusTXT, 2220, 120, 10260, 7020);
    setMinimumSize(size());
}

void Nostradamus::primaApertura() { adattaSottofinestra(); }

void Nostradamus::Command1_Click() {
    int ruota = 1;
    for (int i = 0; i < 10; ++i)
        if (Option1[static_cast<std::size_t>(i)]->isChecked()) ruota = i + 1;
    const auto archivio = sessione().archivio();
    if (!archivio) return;
    // The method reads the archive and the range; it changes nothing of the session.
    const auto e = qn::MetodoNostradamus(*archivio, sessione().inizio(), sessione().fine(), ruota);
    if (!e.messaggio.empty()) {
        MostraMessaggio(this, qs(e.messaggio), QMessageBox::Warning);
        return;
    }
    NostradamusTXT->setPlainText(qs(e.testo));
}

Nostradamus* ApriNostradamus(Ospite* principale) { return FinestraFiglia::Mostra<Nostradamus>(principale); }

}  // namespace qnui
