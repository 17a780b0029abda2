#include "ui/series/FinestraCalcolo.h"

#include <QMdiArea>

#include "ui/series/ServiziSerie.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

FinestraCalcolo::FinestraCalcolo(Ospite* principale, const QString& descrizione)
    : FinestraFiglia(principale, QString(), descrizione) {
    // Esc closes the window, whatever inside it has the focus.
    AspettoCornice aspetto;
    aspetto.escChiude = true;
    ImpostaAspetto(this, aspetto);
}

void FinestraCalcolo::preparaCornice() {
    if (parentWidget()) return;
    // In the frame from the start, hidden: the progress window then belongs to the main
    // window, and the window appears only with its result.
    QMdiSubWindow* s = AggiungiAllArea(principale()->area(), this);
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->hide();
}

void FinestraCalcolo::mostra() {
    if (mostrata_) {
        riappari();
        return;
    }
    mostrata_ = true;
    disponi();
    if (auto* s = CorniceDi(this)) {
        s->show();
        show();
        principale()->area()->setActiveSubWindow(s);
    } else {
        show();
    }
    setFocus();
}

void FinestraCalcolo::scartaSeNascosta() {
    if (mostrata_) {
        riappari();
        return;
    }
    if (auto* s = CorniceDi(this))
        s->deleteLater();
    else
        deleteLater();
}

void FinestraCalcolo::riappari() {
    QMdiSubWindow* s = CorniceDi(this);
    if (!s || !s->isHidden()) return;
    // Hiding and showing keep the frame's place and size.
    s->show();
    principale()->area()->setActiveSubWindow(s);
    setFocus();
}

std::optional<qn::ArchivioInUso> FinestraCalcolo::preparaSpan() {
    try {
        return PreparaSpan(principale());
    } catch (const qn::ErroreSpan& e) {
        rifiuta(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void FinestraCalcolo::rifiuta(const QString& messaggio) {
    MostraMessaggio(principale()->finestra(), messaggio, QMessageBox::Warning);
    scartaSeNascosta();
}

}  // namespace qnui
