#include "ui/app/FinestraFiglia.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWheelEvent>

#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Misure.h"

namespace qnui {

namespace {

// How a window stands in its frame. A window the work area holds fills its frame, as a
// widget in a layout does. A larger one gets a frame no larger than the work area: the
// frame shows a part of the window, scroll bars along the frame's right and bottom edges
// move the window under it, and a mask hides what lies outside that part, so the window
// never covers the frame's title bar and borders.
class Scorrimento : public QObject {
public:
    Scorrimento(QMdiSubWindow* cornice, QWidget* finestra) : QObject(cornice), cornice_(cornice), finestra_(finestra) {
        orizzontale_ = new QScrollBar(Qt::Horizontal, cornice);
        verticale_ = new QScrollBar(Qt::Vertical, cornice);
        for (QScrollBar* b : {orizzontale_, verticale_}) {
            b->setObjectName(b == orizzontale_ ? QStringLiteral("ScorrimentoOrizzontale")
                                               : QStringLiteral("ScorrimentoVerticale"));
            b->hide();
            b->setSingleStep(20);
            connect(b, &QScrollBar::valueChanged, this, [this] { sposta(); });
        }
        // A window placed by hand, with no least size of its own, keeps the size it was
        // drawn at: a smaller frame would cut it.
        if (!finestra->layout() && finestra->testAttribute(Qt::WA_Resized))
            disegno_ = finestra->size().expandedTo(finestra->minimumSize());
        cornice->installEventFilter(this);
        finestra->installEventFilter(this);
        if (QMdiArea* area = cornice->mdiArea()) area->viewport()->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
            if (scorre_ && ora && finestra_ && finestra_->isAncestorOf(ora)) mostraControllo(ora);
        });
    }

    // The least room of the window's content: its least size, and for a window placed
    // by hand the size it was drawn at.
    QSize contenuto(QSize minimo) const { return minimo.expandedTo(disegno_); }

    // The room the frame gives a window whose content needs `serve`: all of it while
    // the work area holds it, else at most the work area's room, with that of the scroll
    // bars it then needs.
    QSize stanza(QSize serve) const {
        const QSize a = spazioArea();
        if (a.width() <= 0 || a.height() <= 0) return serve;
        const int lv = verticale_->sizeHint().width(), ao = orizzontale_->sizeHint().height();
        bool o = serve.width() > a.width(), v = serve.height() > a.height();
        if (o) v = v || serve.height() + ao > a.height();
        if (v) o = o || serve.width() + lv > a.width();
        if (o) v = v || serve.height() + ao > a.height();
        return {o ? a.width() : serve.width() + (v ? lv : 0), v ? a.height() : serve.height() + (o ? ao : 0)};
    }

    // Lays out the window in the frame's inner rectangle `spazio`; false when the window
    // fits there whole (the caller then places it as any widget).
    bool disponi(const QRect& spazio, QSize minimo, QSize massimo) {
        if (!finestra_) return false;
        const int lv = verticale_->sizeHint().width(), ao = orizzontale_->sizeHint().height();
        bool o = minimo.width() > spazio.width(), v = minimo.height() > spazio.height();
        if (o) v = v || minimo.height() > spazio.height() - ao;
        if (v) o = o || minimo.width() > spazio.width() - lv;
        if (o) v = v || minimo.height() > spazio.height() - ao;
        scorre_ = (o || v) && !finestra_->isHidden();
        if (!scorre_) {
            orizzontale_->hide();
            verticale_->hide();
            if (!finestra_->mask().isEmpty()) finestra_->clearMask();
            return false;
        }
        vista_ = QRect(spazio.topLeft(), QSize(std::max(1, spazio.width() - (v ? lv : 0)),
                                               std::max(1, spazio.height() - (o ? ao : 0))));
        dimensione_ = vista_.size().boundedTo(massimo).expandedTo(minimo);
        orizzontale_->setGeometry(vista_.left(), vista_.bottom() + 1, vista_.width(), ao);
        verticale_->setGeometry(vista_.right() + 1, vista_.top(), lv, vista_.height());
        orizzontale_->setRange(0, std::max(0, dimensione_.width() - vista_.width()));
        verticale_->setRange(0, std::max(0, dimensione_.height() - vista_.height()));
        orizzontale_->setPageStep(vista_.width());
        verticale_->setPageStep(vista_.height());
        orizzontale_->setVisible(o);
        verticale_->setVisible(v);
        orizzontale_->raise();
        verticale_->raise();
        sposta();
        return true;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override {
        if (oggetto == finestra_ && e->type() == QEvent::Wheel && scorre_) {
            // The wheel scrolls the window when what is under the pointer does not use it.
            auto* ruota = static_cast<QWheelEvent*>(e);
            const bool orizzontale = ruota->angleDelta().x() != 0 || !verticale_->isVisible();
            QScrollBar* b = orizzontale ? orizzontale_ : verticale_;
            if (b->isVisible()) {
                QCoreApplication::sendEvent(b, e);
                return true;
            }
        } else if (oggetto == cornice_ && (e->type() == QEvent::Show || e->type() == QEvent::Resize)) {
            // A frame that shows or grows, not under the user's hand, stays in sight; once
            // more after the events of its opening, where the work area may have placed it.
            if (QApplication::mouseButtons() == Qt::NoButton) inVista();
            if (e->type() == QEvent::Show) QTimer::singleShot(0, this, [this] { inVista(); });
        } else if (e->type() == QEvent::Resize && oggetto != finestra_) {
            // The work area changed: the room of the frames with it.
            if (cornice_->layout()) cornice_->layout()->invalidate();
            inVista();
        }
        return QObject::eventFilter(oggetto, e);
    }

public:
    // The frame wholly within the work area: no larger than it, and moved into it.
    void inVista() {
        QMdiArea* area = cornice_->mdiArea();
        if (inCorso_ || !area || cornice_->isMaximized() || cornice_->isMinimized() || cornice_->isHidden()) return;
        inCorso_ = true;
        const QRect a = area->viewport()->rect();
        if (!a.isEmpty()) {
            if (cornice_->width() > a.width() || cornice_->height() > a.height()) {
                cornice_->resize(cornice_->size().boundedTo(a.size()).expandedTo(cornice_->minimumSizeHint()));
                // The window takes the frame's new room at once, scrolling where it no longer
                // fits (the frame's layout does not run again for a resize made inside its own).
                if (QLayout* l = cornice_->layout()) l->setGeometry(cornice_->contentsRect());
            }
            const QPoint p(std::clamp(cornice_->x(), 0, std::max(0, a.width() - cornice_->width())),
                           std::clamp(cornice_->y(), 0, std::max(0, a.height() - cornice_->height())));
            if (p != cornice_->pos()) cornice_->move(p);
        }
        inCorso_ = false;
    }

private:
    // The inner room of a frame as large as the work area.
    QSize spazioArea() const {
        QMdiArea* area = cornice_->mdiArea();
        if (!area) return {};
        const QMargins m = cornice_->contentsMargins();
        return area->viewport()->size() - QSize(m.left() + m.right(), m.top() + m.bottom());
    }

    // The window under the part of the frame that shows it.
    void sposta() {
        if (!scorre_ || !finestra_) return;
        const QPoint scorso(orizzontale_->value(), verticale_->value());
        finestra_->setGeometry(QRect(vista_.topLeft() - scorso, dimensione_));
        finestra_->setMask(QRect(scorso, vista_.size()));
    }

    // Scrolls until the control `w` of the window is in sight, as far as it fits.
    void mostraControllo(QWidget* w) {
        const QRect r(w->mapTo(finestra_, QPoint(0, 0)), w->size());
        const auto porta = [](QScrollBar* b, int inizio, int fine, int pagina) {
            if (!b->isVisible()) return;
            if (fine > b->value() + pagina) b->setValue(fine - pagina);
            if (inizio < b->value()) b->setValue(inizio);
        };
        porta(orizzontale_, r.left(), r.right() + 1, vista_.width());
        porta(verticale_, r.top(), r.bottom() + 1, vista_.height());
    }

    QMdiSubWindow* cornice_;
    QPointer<QWidget> finestra_;
    QScrollBar* orizzontale_ = nullptr;
    QScrollBar* verticale_ = nullptr;
    QSize disegno_{0, 0};
    QRect vista_;        // the part of the frame that shows the window
    QSize dimensione_;   // the window's size while it scrolls
    bool scorre_ = false;
    bool inCorso_ = false;
};

// The window's place in its frame's layout: the room it asks for and the rectangle it
// is given go through the window's Scorrimento.
class ElementoFinestra : public QWidgetItem {
public:
    ElementoFinestra(QWidget* finestra, Scorrimento* s) : QWidgetItem(finestra), s_(s) {}
    QSize minimumSize() const override {
        const QSize m = QWidgetItem::minimumSize();
        return s_ && !isEmpty() ? s_->stanza(s_->contenuto(m)) : m;
    }
    QSize maximumSize() const override { return QWidgetItem::maximumSize().expandedTo(minimumSize()); }
    bool hasHeightForWidth() const override { return false; }
    void setGeometry(const QRect& r) override {
        if (!s_ || isEmpty() || !s_->disponi(r, s_->contenuto(QWidgetItem::minimumSize()), QWidgetItem::maximumSize()))
            QWidgetItem::setGeometry(r);
    }

private:
    QPointer<Scorrimento> s_;
};

}  // namespace

QMdiSubWindow* FinestraFiglia::AggiungiAllArea(QMdiArea* area, QWidget* finestra) {
    QMdiSubWindow* s = area->addSubWindow(finestra);
    auto* scorrimento = new Scorrimento(s, finestra);
    if (QLayout* l = s->layout(); l && l->indexOf(finestra) >= 0) {
        delete l->takeAt(l->indexOf(finestra));
        l->addItem(new ElementoFinestra(finestra, scorrimento));
        l->invalidate();
    }
    // The first size the work area gives the frame (its natural size, cut to the area's) must
    // leave room for the scroll bars when they are needed.
    s->resize(s->size().expandedTo(s->minimumSizeHint()));
    return s;
}

FinestraFiglia::FinestraFiglia(Ospite* principale, const QString& nomeMenu, const QString& descrizione)
    : principale_(principale), finestraOspite_(principale->finestra()), nomeMenu_(nomeMenu), descrizione_(descrizione) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(false);
    // While the window is the active one, the help line shows its description.
    connect(principale_->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && s->widget() == this) {
            if (!descrizione_.isEmpty()) principale_->impostaTestoAiuto(descrizione_);
            if (aggiornaAttivazione_) prelevaIntervallo();
        } else if (principale_->testoAiuto() == descrizione_) {
            principale_->impostaTestoAiuto({});
        }
    });
    connect(&sessione(), &Sessione::intervalloCambiato, this, [this](int inizio, int fine) {
        PrelevaDate(inizio, fine);
    });
}

FinestraFiglia::~FinestraFiglia() {
    if (finestraOspite_) {
        if (auto* a = principale_->menuPrincipale()->azione(nomeMenu_)) a->setEnabled(true);
        principale_->impostaTestoAiuto({});
    }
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
    show();
    adattaTitolo();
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

void FinestraFiglia::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange) adattaTitolo();
}

void FinestraFiglia::adattaTitolo() {
    auto* s = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!s || s->isMaximized() || s->isMinimized() || windowTitle().isEmpty()) return;
    QStyleOptionTitleBar o;
    o.initFrom(s);
    o.text = windowTitle();
    o.titleBarFlags = s->windowFlags();
    o.titleBarState = s->windowState();
    o.subControls = QStyle::SC_All;
    o.rect = QRect(0, 0, s->width(), s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, s));
    const QRect etichetta = s->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, s);
    // The title is drawn bold, in the title bar's font.
    QFont carattere = QApplication::font("QMdiSubWindowTitleBar");
    carattere.setBold(true);
    const int serve = QFontMetrics(carattere).horizontalAdvance(windowTitle()) + 8;
    if (etichetta.width() < serve) s->resize(s->width() + serve - etichetta.width(), s->height());
}

void FinestraFiglia::prelevaIntervallo() { PrelevaDate(sessione().inizio(), sessione().fine()); }

void FinestraFiglia::chiudiFinestra() {
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

void FinestraFiglia::adattaSottofinestra() {
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        s->move(0, 0);
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    }
}

void FinestraFiglia::massimizza() {
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) s->showMaximized();
}

bool FinestraFiglia::massimizzataOSola() const {
    auto* s = qobject_cast<QMdiSubWindow*>(parentWidget());
    return !s || s->isMaximized();
}

void FinestraFiglia::impostaComandi(bool attivi) {
    for (auto& w : comandi_)
        if (w) w->setEnabled(attivi);
    // The commands come back when a computation ended: once its result is shown, the texts
    // and frames it filled must fit as well.
    if (attivi) QMetaObject::invokeMethod(this, [this] { AdattaAlTesto(this); }, Qt::QueuedConnection);
}

}  // namespace qnui
