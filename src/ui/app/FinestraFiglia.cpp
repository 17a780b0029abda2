#include "ui/app/FinestraFiglia.h"

#include <QAction>

#include "ui/app/MenuPrincipale.h"

namespace qnui {

FinestraFiglia::FinestraFiglia(MDIForm1* principale, const QString& nomeMenu, const QString& descrizione)
    : principale_(principale), nomeMenu_(nomeMenu), descrizione_(descrizione) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(false);
    // While the window is the active one, the help line shows its description.
    connect(principale_->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && s->widget() == this) {
            if (!descrizione_.isEmpty()) principale_->TestoScorrevole = descrizione_;
        } else if (principale_->TestoScorrevole == descrizione_) {
            principale_->TestoScorrevole = principale_->TestoScorrevolePredefinito;
        }
    });
    connect(principale_, &MDIForm1::intervalloCambiato, this, [this](int inizio, int fine) {
        PrelevaDate(inizio, fine);
    });
}

FinestraFiglia::~FinestraFiglia() {
    if (principale_) {
        if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(true);
        principale_->TestoScorrevole = principale_->TestoScorrevolePredefinito;
    }
}

void FinestraFiglia::PrelevaDate(int, int) {}

void FinestraFiglia::inserisci() {
    QMdiSubWindow* s = principale_->area()->addSubWindow(this);
    s->setAttribute(Qt::WA_DeleteOnClose);
    show();
    principale_->area()->setActiveSubWindow(s);
}

void FinestraFiglia::impostaComandi(bool attivi) {
    for (auto& w : comandi_)
        if (w) w->setEnabled(attivi);
}

}  // namespace qnui
