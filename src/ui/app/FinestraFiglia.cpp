#include "ui/app/FinestraFiglia.h"

#include <QAction>
#include <QApplication>
#include <QScreen>

#include "ui/app/FinestreProprie.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/CicliAnnidati.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

namespace qnui {

QMdiSubWindow* FinestraFiglia::AggiungiAllArea(QMdiArea* area, QWidget* finestra) {
    QMdiSubWindow* s = Incornicia(area, finestra);
    // Its place in the order the program's windows opened (the main menu's window commands).
    SegnaApertura(s);
    return s;
}

FinestraFiglia::FinestraFiglia(Ospite* principale, const QString& nomeMenu, const QString& descrizione)
    : principale_(principale), finestraOspite_(principale->finestra()), nomeMenu_(nomeMenu), descrizione_(descrizione) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Closed while a box of its own is up, it goes once the box has returned.
    CancellaFuoriDaiCicli(this);
    if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(false);
    // While the window is the active one, the help line shows its description.
    suAttivazione_ = connect(principale_->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && FinestraDi(s) == this) {
            mostraDescrizione();
            if (aggiornaAttivazione_) prelevaIntervallo();
        } else if (principale_->testoAiuto() == descrizione_) {
            principale_->impostaTestoAiuto({});
        }
    });
    // Every change of the range refreshes the open windows, the newest first.
    sessione().riceviIntervallo(this, [this](int inizio, int fine) { PrelevaDate(inizio, fine); });
}

FinestraFiglia::~FinestraFiglia() {
    disconnect(suAttivazione_);
    if (finestraOspite_) {
        if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(true);
        // The help line goes back to its default text; but the window that became active
        // as this one closed (its frame goes first) shows its own description again.
        principale_->impostaTestoAiuto({});
        if (QMdiSubWindow* s = principale_->area()->activeSubWindow(); s && !s->isAncestorOf(this))
            if (auto* attiva = qobject_cast<FinestraFiglia*>(FinestraDi(s))) attiva->mostraDescrizione();
    }
}

void FinestraFiglia::mostraDescrizione() {
    if (!descrizione_.isEmpty()) principale_->impostaTestoAiuto(descrizione_);
}

void FinestraFiglia::PrelevaDate(int inizio, int fine) {
    if (!etichette_[0]) return;
    etichette_[0]->setText(testoInizio(inizio));
    if (etichette_[1]) etichette_[1]->setText(testoFine(fine));
    if (etichette_[2]) etichette_[2]->setText(QStringLiteral("Estrazioni Analizzate : ") + QString::number(fine + 1 - inizio));
    AdattaAlTesto(this);
}

void FinestraFiglia::mostraIntervalloIn(QLabel* inizio, QLabel* fine, QLabel* quante) {
    etichette_[0] = inizio;
    etichette_[1] = fine;
    etichette_[2] = quante;
}

void FinestraFiglia::inserisci() {
    AdattaAlTesto(this);
    QMdiSubWindow* s = AggiungiAllArea(principale_->area(), this);
    s->setAttribute(Qt::WA_DeleteOnClose);
    // A frame placed before it shows is not placed again by the work area.
    if (inAltoASinistra_) s->move(0, 0);
    show();
    principale_->area()->setActiveSubWindow(s);
    // Over a maximised window the frame would open maximised too: a window of fixed size
    // then stands without its frame over the other one. It opens framed, at its size.
    if (s->isMaximized() && minimumSize() == maximumSize()) s->showNormal();
}

void FinestraFiglia::intitola(const QString& nome, const QString& titolo) {
    setObjectName(nome);
    setWindowTitle(titolo);
    setWindowIcon(principale_->finestra()->windowIcon());
}

void FinestraFiglia::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (aperta_) return;
    aperta_ = true;
    primaApertura();
    // The first opening may have laid out or filled controls: their texts must fit too.
    AdattaAlTesto(this);
}

void FinestraFiglia::prelevaIntervallo() { PrelevaDate(sessione().inizio(), sessione().fine()); }

void FinestraFiglia::chiudiFinestra() {
    if (QMdiSubWindow* s = CorniceDi(this))
        s->close();
    else
        close();
}

void FinestraFiglia::adattaSottofinestra() {
    if (auto* s = CorniceDi(this)) {
        s->move(0, 0);
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    }
}

void FinestraFiglia::massimizza() {
    if (auto* s = CorniceDi(this)) s->showMaximized();
}

bool FinestraFiglia::massimizzataOSola() const {
    auto* s = CorniceDi(this);
    return !s || s->isMaximized();
}

void FinestraFiglia::seMassimizzata(const std::function<void()>& disponi) {
    if (massimizzataOSola()) {
        disponi();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, disponi] { if (massimizzataOSola()) disponi(); }, Qt::QueuedConnection);
}

void FinestraFiglia::impostaComandi(bool attivi) {
    for (auto& w : comandi_)
        if (w) w->setEnabled(attivi);
    // The commands come back when a computation ended: once its result is shown, the texts
    // and frames it filled must fit as well.
    if (attivi) QMetaObject::invokeMethod(this, [this] { AdattaAlTesto(this); }, Qt::QueuedConnection);
}

QSize DimensioneSchermo(const QWidget* finestra) {
    const QScreen* schermo = finestra ? finestra->screen() : nullptr;
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->geometry().size() : QSize();
}

}  // namespace qnui
