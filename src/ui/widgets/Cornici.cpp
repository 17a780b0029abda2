#include "ui/widgets/Cornici.h"

#include "ui/widgets/CicliAnnidati.h"
#include "ui/widgets/Misure.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace qnui {

namespace {

// Whether the widgets inside `w` are parts of it (the line of a spin box, the view of a grid,
// the buttons of a tab bar), not something the window shows of its own.
bool HaParti(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QCalendarWidget*>(w);
}

// Every widget inside `p` but the parts of its controls, outermost first.
void SenzaParti(const QWidget* p, std::vector<const QWidget*>& widget) {
    for (const QObject* o : p->children()) {
        if (!o->isWidgetType()) continue;
        const auto* w = static_cast<const QWidget*>(o);
        widget.push_back(w);
        if (!HaParti(w)) SenzaParti(w, widget);
    }
}

// A grid of `finestra` that scrolls itself, inside the window's own widgets (not in a window
// or scroll area of its own).
bool GrigliaCheScorre(const QAbstractScrollArea* g, const QWidget* finestra) {
    if (g->isWindow() || !g->parentWidget() ||
        (g->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && g->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff))
        return false;
    for (const QWidget* p = g->parentWidget(); p && p != finestra; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QAbstractScrollArea*>(p)) return false;
    return true;
}

// Such a grid placed by hand: where the frame shows only part of the window, it is cut at the
// edge of that part (see ritaglia) and shows its own bars.
bool GrigliaLibera(const QAbstractScrollArea* g, const QWidget* finestra) {
    return GrigliaCheScorre(g, finestra) && !g->parentWidget()->layout();
}

// Such a grid that a layout sizes within the box around it: where the frame cuts that box, the
// layout shortens the grid with it, and its own bars stay in sight.
bool GrigliaInDisposizione(const QAbstractScrollArea* g, const QWidget* finestra) {
    return GrigliaCheScorre(g, finestra) && g->parentWidget()->layout() && g->parentWidget() != finestra;
}

// The least part of a grid placed by hand that stays in sight when it is cut.
int PocoDiGriglia(const QWidget* w) { return 3 * w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w); }

// A box the user sees as one: a tab control, a group box, a panel with a frame of its own
// (a grid, a list or a label with a frame is a control, not a box).
bool Riquadro(const QWidget* w) {
    if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QGroupBox*>(w)) return true;
    auto* f = qobject_cast<const QFrame*>(w);
    return f && !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QLabel*>(w) &&
           f->frameShape() != QFrame::NoFrame && f->frameWidth() > 0;
}

// The last container of a window placed by hand: a box the window holds itself. Where the
// frame cuts the window, the box ends where the frame's scrolling does (see ritaglia), no
// shorter than what it holds and its border.
bool RiquadroLibero(const QWidget* w, const QWidget* finestra) {
    return w->parentWidget() == finestra && !finestra->layout() && !w->isWindow() && Riquadro(w);
}

// The part of box `r` within its border, in its own coordinates: the pages of a tab control,
// the contents of a group box or a panel.
QRect InternoRiquadro(const QWidget* r) {
    if (auto* t = qobject_cast<const QTabWidget*>(r))
        for (const QObject* o : t->children())
            if (auto* p = qobject_cast<const QStackedWidget*>(o); p && t->rect().contains(p->geometry())) return p->geometry();
    return r->contentsRect();
}

// A box placed by hand in a window placed by hand: a last container (see RiquadroLibero), or
// a box placed by hand in one, and so on.
bool RiquadroAMano(const QWidget* r, const QWidget* finestra) {
    const QWidget* p = r->parentWidget();
    if (r->isWindow() || !Riquadro(r) || !p || p->layout()) return false;
    return p == finestra || RiquadroAMano(p, finestra);
}

// How far right and down what the user needs of a window reaches, and how small each of its
// last containers may be cut.
struct MisuraFinestra {
    QSize serve;                             // see Portata
    QSize mostra;                            // as far as that and its boxes, border and all, reach
    QHash<const QWidget*, QSize> riquadri;  // each last container: what it holds and its border
};

// The farthest right and down that what the user needs of `finestra` reaches: its controls,
// the titles of its group boxes, the tabs of its tab controls (whole however narrow the
// control stands now) and every other widget that draws something of its own (one with no
// widget inside, but a bare container or an empty label), each cut by the widgets around it;
// and every box laid out by a layout, border and all. A box placed by hand adds nothing of its
// own: its border and the empty band within it, beyond what it holds, are a margin the window
// gives up before its frame scrolls (the frame cuts it there). Nor does the part of a grid
// placed by hand that the grid, once cut, scrolls itself, nor that of a grid a layout sizes in
// such a box (cut, the box shortens it). A last container may be cut no
// shorter than what it holds and its border: it stays whole around what it holds. What such a
// box holds is measured as it would be held by the box at its own size `naturali` (where the
// frame cut it).
MisuraFinestra Portata(const QWidget* finestra, const QHash<const QObject*, QSize>& naturali = {}) {
    QPoint fine(0, 0), tutto(0, 0);
    // How far what shows inside each box reaches, in the box's coordinates.
    QHash<const QWidget*, QPoint> dentro;
    // `serve`: whether `w` is something the user needs, or only a box around such things.
    const auto aggiungi = [&](const QWidget* w, QRect r, bool serve = true) {
        // The widgets around `w` are as large as its last container, uncut, makes them.
        const QWidget* ultimo = w;
        while (ultimo->parentWidget() && ultimo->parentWidget() != finestra) ultimo = ultimo->parentWidget();
        QSize cresce(0, 0);
        if (auto it = naturali.find(ultimo); ultimo != w && it != naturali.end())
            cresce = (*it - ultimo->size()).expandedTo(QSize(0, 0));
        r.translate(w->mapTo(finestra, QPoint(0, 0)));
        for (const QWidget* p = w->parentWidget(); p && p != finestra && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size() + cresce);
        if (r.isEmpty()) return;
        if (serve) fine = QPoint(std::max(fine.x(), r.right() + 1), std::max(fine.y(), r.bottom() + 1));
        tutto = QPoint(std::max(tutto.x(), r.right() + 1), std::max(tutto.y(), r.bottom() + 1));
        for (const QWidget* p = w; p && p != finestra; p = p->parentWidget())
            if (Riquadro(p)) {
                QPoint& d = dentro[p];
                const QPoint e = r.bottomRight() + QPoint(1, 1) - p->mapTo(finestra, QPoint(0, 0));
                d = QPoint(std::max(d.x(), e.x()), std::max(d.y(), e.y()));
            }
    };
    std::vector<const QWidget*> widget;
    SenzaParti(finestra, widget);
    for (const QWidget* w : widget) {
        if (w->isWindow() || !w->isVisibleTo(finestra)) continue;
        if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            aggiungi(g, PostoTitolo(g));
            continue;
        }
        if (auto* l = qobject_cast<const QLabel*>(w); l && l->text().isEmpty() && l->pixmap().isNull() && l->frameWidth() == 0)
            continue;
        if (auto* g = qobject_cast<const QAbstractScrollArea*>(w);
            g && (GrigliaLibera(g, finestra) || GrigliaInDisposizione(g, finestra))) {
            const int poco = PocoDiGriglia(finestra) + 1;
            aggiungi(w, QRect(0, 0, std::min(w->width(), poco), std::min(w->height(), poco)));
            continue;
        }
        const bool controllo = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
                               qobject_cast<const QTabBar*>(w);
        if (!controllo) {
            if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QWidget")) continue;
            bool foglia = true;
            for (const QObject* o : w->children())
                if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) foglia = false;
            if (!foglia) continue;
        }
        aggiungi(w, w->rect());
    }
    // The boxes, the innermost first: a box inside another is part of what the outer one holds.
    QList<const QWidget*> riquadri = dentro.keys();
    const auto profondita = [finestra](const QWidget* w) {
        int n = 0;
        for (; w && w != finestra; w = w->parentWidget()) ++n;
        return n;
    };
    std::stable_sort(riquadri.begin(), riquadri.end(),
                     [&](const QWidget* a, const QWidget* b) { return profondita(a) > profondita(b); });
    MisuraFinestra m;
    for (const QWidget* r : riquadri) {
        if (!RiquadroAMano(r, finestra)) {
            aggiungi(r, r->rect());
            continue;
        }
        // Its tabs are needed whole, however narrow it stands now.
        QPoint d = dentro.value(r);
        if (auto* t = qobject_cast<const QTabWidget*>(r); t && t->tabBar()->isVisibleTo(t)) {
            const QRect schede(t->tabBar()->pos(), QSize(t->tabBar()->sizeHint().width(), t->tabBar()->height()));
            aggiungi(t, schede);
            d.setX(std::max(d.x(), schede.right() + 1));
        }
        if (!RiquadroLibero(r, finestra)) {
            // Whole, within the box around it.
            aggiungi(r, r->rect(), false);
            continue;
        }
        // As far as what it holds reaches, and its border beyond.
        const QRect interno = InternoRiquadro(r);
        const QSize minimo = QSize(std::max(d.x(), interno.left()) + r->width() - interno.right() - 1,
                                   std::max(d.y(), interno.top()) + r->height() - interno.bottom() - 1)
                                 .boundedTo(naturali.value(r, r->size()));
        m.riquadri.insert(r, minimo);
        aggiungi(r, QRect(QPoint(0, 0), minimo), false);
    }
    m.serve = QSize(fine.x(), fine.y());
    m.mostra = QSize(tutto.x(), tutto.y());
    return m;
}

// Where a window that opens maximised comes back to (see ImpostaRipristino).
const char* const ProprietaRipristino = "qnRipristinoCornice";

// The frame's widget: a scroll area holding the window. The window fills the room the
// frame gives it and scrolls only below its least size. The frame takes the window's
// title, icon and modified mark, and closes as the window does.
class Contenitore : public QScrollArea {
public:
    explicit Contenitore(QWidget* finestra) : finestra_(finestra), idFinestra_(finestra) {
        setObjectName(QStringLiteral("ContenitoreFinestra"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        // The window's size is set here, from the room and its least size (see dimensiona).
        setWidgetResizable(false);
        horizontalScrollBar()->setSingleStep(20);
        verticalScrollBar()->setSingleStep(20);
        // A window placed by hand, with no least size of its own, keeps the size it was
        // drawn at: a smaller window would cut it.
        if (!finestra->layout() && finestra->testAttribute(Qt::WA_Resized)) disegno_ = finestra->size();
        setWindowTitle(finestra->windowTitle());
        setWindowIcon(finestra->windowIcon());
        setWindowModified(finestra->isWindowModified());
        // The window lies on a canvas as large as what it shows: the canvas is what scrolls, so
        // the empty room a window keeps below and beside its controls never needs scrolling.
        tela_ = new QWidget;
        tela_->setObjectName(QStringLiteral("TelaFinestra"));
        // The frame shows when the window is shown, as it would hold the window itself; a
        // window never shown yet shows with its frame, one hidden on purpose stays hidden.
        const bool nascosta = finestra->isHidden();
        finestra->setParent(tela_);
        finestra->move(0, 0);
        finestra->setAutoFillBackground(true);
        if (!nascosta) finestra->show();
        setWidget(tela_);
        finestra->installEventFilter(this);
        seguiPagine();
        viewport()->installEventFilter(this);
        // A window gone by itself (its own "Chiudi", a delete) takes its frame with it.
        connect(finestra, &QObject::destroyed, this, [this] {
            if (QPointer<QMdiSubWindow> s = cornice()) {
                if (!s->isHidden()) s->close();
                if (s) s->deleteLater();
            }
        });
    }

    ~Contenitore() override {
        // The window goes with this widget, before it: its grids still find what is kept of
        // them here. Its frame is going already.
        if (finestra_) {
            disconnect(finestra_, nullptr, this, nullptr);
            delete finestra_.data();
        }
    }

    void impostaCornice(QMdiSubWindow* cornice) {
        corniceP_ = cornice;
        idCornice_ = cornice;
        cornice->installEventFilter(this);
        if (QMdiArea* area = cornice->mdiArea()) {
            areaP_ = area->viewport();
            idArea_ = area->viewport();
            area->viewport()->installEventFilter(this);
        }
    }

    QWidget* finestra() const { return finestra_; }
    // The room this widget gives the window when it needs no scroll bar.
    QSize stanza() const { return maximumViewportSize(); }

    QSize minimoFinestra() const {
        if (!finestra_) return {};
        const QSize m = finestra_->minimumSize();
        if (finestra_->layout()) return m.expandedTo(finestra_->minimumSizeHint());
        return m.expandedTo(disegno_);
    }

    QSize sizeHint() const override {
        if (!finestra_) return QScrollArea::sizeHint();
        QSize s = minimoFinestra();
        if (finestra_->layout()) s = finestra_->sizeHint().expandedTo(s);
        s = s.boundedTo(finestra_->maximumSize());
        const int f = 2 * frameWidth();
        return s + QSize(f, f);
    }

    // The scroll positions of the window's grids and lists, kept while the frame sizes the
    // window: one grown for a while (to its own size for a measure, or by the window as the
    // boxes around it change) takes a shorter reach and gives up its position, and cut again
    // it would keep the shorter one: the user would find it moved, and its last rows beyond
    // the end of its bar. The outermost sizing puts each back where it was, as far as it reaches.
    class PosizioniGriglie {
    public:
        explicit PosizioniGriglie(Contenitore* c) : c_(c) {
            if (c_->conservando_++ > 0) return;
            c_->posizioni_.clear();
            for (QAbstractScrollArea* g : c_->finestra_->findChildren<QAbstractScrollArea*>())
                c_->posizioni_.append({g, QPoint(g->horizontalScrollBar()->value(), g->verticalScrollBar()->value())});
        }
        ~PosizioniGriglie() {
            if (--c_->conservando_ > 0) return;
            for (const auto& [g, p] : std::as_const(c_->posizioni_))
                if (g) {
                    g->horizontalScrollBar()->setValue(p.x());
                    g->verticalScrollBar()->setValue(p.y());
                }
            c_->posizioni_.clear();
        }
        PosizioniGriglie(const PosizioniGriglie&) = delete;
        PosizioniGriglie& operator=(const PosizioniGriglie&) = delete;

    private:
        Contenitore* c_;
    };

    template <class F>
    void allaMisuraMinima(F misura) {
        if (!finestra_ || dentro_) {
            misura();
            return;
        }
        const PosizioniGriglie posizioni(this);
        const QPoint scorso(horizontalScrollBar()->value(), verticalScrollBar()->value());
        dentro_ = true;
        const QSize minimo = minimoFinestra();
        if (finestra_->size() != minimo) finestra_->resize(nostra_ = minimo);
        // What the frame cut is measured, and grown, from its own size.
        interi();
        misura();
        dentro_ = false;
        dimensiona();
        horizontalScrollBar()->setValue(scorso.x());
        verticalScrollBar()->setValue(scorso.y());
    }

    // The window at the room the frame gives it: all of it, and no less than the window's
    // least size, with the scroll bars that then needs. A frame that showed the whole window
    // grows with the window's least size, as far as the work area goes; one the user or a
    // restore made smaller keeps its size.
    void dimensiona() {
        if (!finestra_ || dentro_) return;
        const PosizioniGriglie posizioni(this);
        const QSize spazio = maximumViewportSize();
        const QPoint scorso(horizontalScrollBar()->value(), verticalScrollBar()->value());
        const int lv = verticalScrollBar()->sizeHint().width(), ao = horizontalScrollBar()->sizeHint().height();
        const QSize base = minimoFinestra();
        // Twice at most: what a window shows may change once it takes its new size.
        for (int passo = 0; passo < 2; ++passo) {
            // Where the room cannot hold the window, it needs no more than what the user needs of
            // it there (measured at the window's least size on that side, the size it then has):
            // the margin past that is given up before the frame scrolls. Where the frame scrolls
            // all the same, it scrolls as far as the window's boxes reach, border and all.
            QSize minimo = base, mostra = base;
            if (base.width() > spazio.width() || base.height() > spazio.height()) {
                // What the window needs is measured with its boxes at their own sizes: one
                // cut at an earlier measure would make the window seem to need less. A grid
                // that scrolls itself counts as cut in any case.
                if (!tagliate_.isEmpty()) interi(false);
                // On a side the window may be cut once the other side's scroll bar takes its room.
                const MisuraFinestra p = Portata(finestra_, naturali_);
                if (base.width() > spazio.width() - lv && finestra_->width() == base.width()) {
                    minimo.setWidth(std::min(base.width(), p.serve.width()));
                    mostra.setWidth(std::min(base.width(), std::max(p.serve.width(), p.mostra.width())));
                }
                if (base.height() > spazio.height() - ao && finestra_->height() == base.height()) {
                    minimo.setHeight(std::min(base.height(), p.serve.height()));
                    mostra.setHeight(std::min(base.height(), std::max(p.serve.height(), p.mostra.height())));
                }
            }
            bool o = minimo.width() > spazio.width(), v = minimo.height() > spazio.height();
            if (o) v = v || minimo.height() > spazio.height() - ao;
            if (v) o = o || minimo.width() > spazio.width() - lv;
            // A frame of its own size (not sized by the user, nor restored to the size it had)
            // shows the whole window as far as the work area holds it; cut on one side, it takes
            // the room of the scroll bar that side needs where that bar alone would cut the other.
            if (passo == 0 && !inCrescita_ && !ripristinata_ && !manuale_ && cornice() && area() &&
                !cornice()->isMaximized() && !cornice()->isMinimized() && QApplication::mouseButtons() == Qt::NoButton) {
                const QSize a = area()->size();
                QSize voluta = (cornice()->size() + (base - spazio).expandedTo(QSize(0, 0))).boundedTo(a);
                voluta = voluta.expandedTo(cornice()->size());
                const QSize s2 = spazio + (voluta - cornice()->size());
                bool o2 = minimo.width() > s2.width(), v2 = minimo.height() > s2.height();
                if (o2) v2 = v2 || minimo.height() > s2.height() - ao;
                if (v2) o2 = o2 || minimo.width() > s2.width() - lv;
                // (Beside a bar, what the window shows on the other side is shown whole, boxes and
                // all, where the work area has the room.)
                if (v2 && mostra.width() > s2.width() - lv && mostra.width() <= s2.width())
                    voluta.setWidth(std::min(a.width(), voluta.width() + mostra.width() - (s2.width() - lv)));
                else if (o2 && mostra.height() > s2.height() - ao && mostra.height() <= s2.height())
                    voluta.setHeight(std::min(a.height(), voluta.height() + mostra.height() - (s2.height() - ao)));
                if (const QSize prima = cornice()->size(); voluta != prima) {
                    inCrescita_ = true;
                    cornice()->resize(voluta);
                    riempi();
                    inCrescita_ = false;
                    // The frame's new room has laid the window out, where the frame was shown.
                    // (Hidden, it hears of its new size only as it shows.)
                    if (cornice()->size() != prima) {
                        if (!cornice()->isVisible()) dimensiona();
                        return;
                    }
                }
            }
            dentro_ = true;
            const QSize vista(std::max(1, spazio.width() - (v ? lv : 0)), std::max(1, spazio.height() - (o ? ao : 0)));
            const QSize dimensione = vista.boundedTo(finestra_->maximumSize()).expandedTo(base);
            const bool cambiata = dimensione != finestra_->size();
            if (cambiata) finestra_->resize(nostra_ = dimensione);
            const QSize tela = vista.expandedTo(QSize(o ? mostra.width() : minimo.width(), v ? mostra.height() : minimo.height()));
            if (tela != tela_->size()) tela_->resize(tela);
            // The bars show or hide now, not once the event loop comes round: what is out of
            // sight can be scrolled to at once.
            if (horizontalScrollBar()->isVisibleTo(this) != o || verticalScrollBar()->isVisibleTo(this) != v) {
                QEvent disponi(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(this, &disponi);
            }
            ritaglia(vista);
            horizontalScrollBar()->setValue(scorso.x());
            verticalScrollBar()->setValue(scorso.y());
            dentro_ = false;
            if (!cambiata) break;
        }
    }

    // The frame wholly within the work area: no larger than it, and moved into it.
    void inVista() {
        if (inVista_ || !cornice() || !area() || cornice()->isMaximized() || cornice()->isMinimized() ||
            cornice()->isHidden())
            return;
        inVista_ = true;
        const QRect a = area()->rect();
        if (!a.isEmpty()) {
            if (cornice()->width() > a.width() || cornice()->height() > a.height()) {
                cornice()->resize(cornice()->size().boundedTo(a.size()).expandedTo(cornice()->minimumSizeHint()));
                riempi();
            }
            const QPoint p(std::clamp(cornice()->x(), 0, std::max(0, a.width() - cornice()->width())),
                           std::clamp(cornice()->y(), 0, std::max(0, a.height() - cornice()->height())));
            if (p != cornice()->pos()) cornice()->move(p);
        }
        inVista_ = false;
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        dimensiona();
    }

    // The Tab key brings the control it reaches into sight. Focus that leaves a control as it
    // is disabled (a command that turns itself off while it runs), or that comes back to a
    // disabled control when the progress window over it closes, moves on without scrolling:
    // the window stays where the user had it.
    bool focusNextPrevChild(bool avanti) override {
        if (QWidget* lascia = QApplication::focusWidget(); !lascia || !lascia->isEnabled() || !isAncestorOf(lascia))
            return QWidget::focusNextPrevChild(avanti);
        return QScrollArea::focusNextPrevChild(avanti);
    }

    void closeEvent(QCloseEvent* e) override {
        // The frame closes as its window does: a window that refuses keeps both.
        if (finestra_ && !finestra_->isHidden() && !finestra_->close()) {
            e->ignore();
            return;
        }
        e->accept();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == idFinestra_) {
            switch (e->type()) {
            case QEvent::WindowTitleChange: setWindowTitle(finestra_->windowTitle()); break;
            case QEvent::WindowIconChange: setWindowIcon(finestra_->windowIcon()); break;
            case QEvent::ModifiedChange: setWindowModified(finestra_->isWindowModified()); break;
            case QEvent::LayoutRequest:
                seguiPagine();
                dimensiona();
                break;
            case QEvent::Show:
                // The frame is the active one by the time the window's own showing runs, as
                // when a frame holds its window directly: a window maximised as it first shows
                // then brings the program's window forward with it. Over a maximised frame the
                // work area maximises the frame it activates: that waits for the frame's own
                // showing, as the window's room is not settled before.
                if (QMdiSubWindow* c = cornice(); c && c->mdiArea() && !c->isHidden()) {
                    QMdiSubWindow* attiva = c->mdiArea()->activeSubWindow();
                    if (attiva != c && !(attiva && attiva->isMaximized())) c->mdiArea()->setActiveSubWindow(c);
                }
                break;
            case QEvent::ShowToParent:
                seguiPagine();
                if (QMdiSubWindow* c = cornice()) {
                    show();
                    if (c->isHidden()) c->show();
                }
                break;
            case QEvent::Resize:
                if (auto* r = static_cast<QResizeEvent*>(e); !dentro_) {
                    // A window placed by hand that resizes itself is drawn anew.
                    // (Its resize event may come late, when the window shows: a size given here
                    // is known by its value.)
                    if (!finestra_->layout() && r->size() != nostra_) {
                        // At its least size it is drawn at the new one; in a larger room, by as much larger.
                        if (!r->oldSize().isValid() || r->oldSize() == minimoFinestra()) disegno_ = r->size();
                        else disegno_ = (disegno_ + r->size() - r->oldSize()).expandedTo(QSize(0, 0));
                    }
                    // Sized here while it was hidden (its frame maximised or restored, or not
                    // shown yet), the window hears of its size only now, as it shows, and only now
                    // lays out what it shows for it: it was measured as it stood at its former
                    // size, and is measured again once it has laid itself out.
                    dimensionaPresto();
                }
                break;
            default: break;
            }
            return QScrollArea::eventFilter(o, e);
        }
        if (o == viewport()) {
            if (e->type() == QEvent::LayoutRequest) dimensiona();
            return false;
        }
        if (o == idCornice_) {
            // Sized by the user's hand, or by a command once it has opened (tiled, cascaded, a
            // window's own choice): it keeps that size.
            if (e->type() == QEvent::Resize && cornice() && !cornice()->isMaximized() && !cornice()->isMinimized() &&
                (QApplication::mouseButtons() != Qt::NoButton || (assestata_ && !inCrescita_ && !inVista_)))
                manuale_ = true;
            if (e->type() == QEvent::Show || e->type() == QEvent::Resize) {
                // A frame that shows or grows, not under the user's hand, stays in sight; once
                // more after the events of its opening, where the work area may have placed it.
                if (QApplication::mouseButtons() == Qt::NoButton) inVista();
                if (e->type() == QEvent::Show) QTimer::singleShot(0, this, [this] { inVista(); });
            }
            // A frame maximised as it opened has no size of its own to come back to: restored
            // the first time, it shows the whole window, as far as the work area holds it.
            if (e->type() == QEvent::Show && !assestata_) QTimer::singleShot(0, this, [this] { assestata_ = true; });
            if (e->type() == QEvent::WindowStateChange && cornice() && cornice()->isMaximized() && !assestata_)
                apertaIngrandita_ = true;
            // Restored, a frame keeps the size it comes back to, as one the user sized.
            if (e->type() == QEvent::WindowStateChange && cornice() && !cornice()->isMaximized() &&
                static_cast<QWindowStateChangeEvent*>(e)->oldState().testFlag(Qt::WindowMaximized))
                ripristinata_ = true;
            if (e->type() == QEvent::WindowStateChange && apertaIngrandita_ && cornice() && !cornice()->isMaximized() &&
                !cornice()->isMinimized())
                QTimer::singleShot(0, this, [this] {
                    QMdiSubWindow* c = cornice();
                    if (!c || !area() || !finestra_ || c->isMaximized() || c->isMinimized()) return;
                    apertaIngrandita_ = false;
                    const QSize intera = (minimoFinestra() + (c->size() - stanza())).boundedTo(area()->size());
                    // A window that says where it comes back to: there, at its width.
                    if (const QRect r = finestra_->property(ProprietaRipristino).toRect(); r.width() > 0) {
                        inCrescita_ = true;
                        c->setGeometry(QRect(r.topLeft(), QSize(r.width(), std::max(intera.height(), c->height())))
                                           .intersected(area()->rect()));
                        inCrescita_ = false;
                        riempi();
                        inVista();
                        return;
                    }
                    if (intera.width() > c->width() || intera.height() > c->height()) {
                        inCrescita_ = true;
                        c->resize(intera.expandedTo(c->size()));
                        inCrescita_ = false;
                        riempi();
                        inVista();
                    }
                });
            // A maximised frame fills the work area, whatever a window asked of its size
            // while it opened.
            if ((e->type() == QEvent::Resize || e->type() == QEvent::Move) && cornice() && cornice()->isMaximized() && !piena())
                QTimer::singleShot(0, this, [this] {
                    if (cornice() && cornice()->isMaximized() && !piena()) cornice()->setGeometry(area()->rect());
                });
            return false;
        }
        if (o == idArea_) {
            // The work area changed: the frames with it.
            if (e->type() == QEvent::Resize) inVista();
            return false;
        }
        if (auto it = naturali_.find(o); it != naturali_.end()) {
            if (e->type() == QEvent::Resize && !ritagliando_) {
                // The window placed its grid or box anew: that is its natural size, but for a
                // side it kept at the size cut here.
                auto* g = static_cast<QWidget*>(o);
                const QSize tagliata = tagliate_.value(o, QSize(-1, -1));
                if (g->width() != tagliata.width()) it->setWidth(g->width());
                if (g->height() != tagliata.height()) it->setHeight(g->height());
            }
            // (A tab control lays its pages out as it shows: the grids in them are cut again.)
            if ((e->type() == QEvent::Resize && !ritagliando_) || e->type() == QEvent::Move || e->type() == QEvent::Show)
                dimensionaPresto();
        }
        return QScrollArea::eventFilter(o, e);
    }

private:
    // Sized again once the events being handled are over, before the window is painted
    // next: a grid the window placed anew is cut before it shows uncut. Requests made
    // meanwhile are one.
    void dimensionaPresto() {
        if (inAttesa_) return;
        inAttesa_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                inAttesa_ = false;
                dimensiona();
            },
            Qt::QueuedConnection);
    }

    // This widget takes the frame's new room at once: the frame's layout does not run again
    // for a resize made while it handles one of its own.
    void riempi() {
        if (QMdiSubWindow* c = cornice(); c && c->layout()) c->layout()->setGeometry(c->contentsRect());
    }

    // The frame and the work area's view, while they are alive (and no longer being destroyed).
    QMdiSubWindow* cornice() const { return qobject_cast<QMdiSubWindow*>(corniceP_.data()); }
    QWidget* area() const { return qobject_cast<QWidget*>(areaP_.data()); }

    bool piena() const { return !area() || !cornice() || cornice()->geometry() == area()->rect(); }

    // What the window shows changes with the page of its tabs: the frame follows each stack of
    // pages, those added by the time the window shows or lays itself out again too.
    void seguiPagine() {
        for (QStackedWidget* p : finestra_->findChildren<QStackedWidget*>()) {
            if (pagine_.contains(p)) continue;
            pagine_.insert(p);
            connect(p, &QStackedWidget::currentChanged, this, [this] {
                dimensiona();
                // Once more when the new page has taken its place.
                dimensionaPresto();
            });
            connect(p, &QObject::destroyed, this, [this, p] { pagine_.remove(p); });
        }
    }

    // Where the frame cuts the window, the last containers of a window placed by hand end where
    // its scrolling does, so that their borders stay in reach, but never shorter than what they
    // hold and their border (past what the user needs, the frame cuts them); a grid placed by hand that
    // scrolls itself and reaches past the part of the window in sight ends at its edge, within
    // the box the frame cut around it, so that its own scroll bars show. Elsewhere each has its
    // natural size.
    void ritaglia(QSize vista) {
        if (!finestra_->layout()) {
            QList<QWidget*> ultimi;
            for (QObject* o : finestra_->children())
                if (o->isWidgetType() && RiquadroLibero(static_cast<QWidget*>(o), finestra_))
                    ultimi << static_cast<QWidget*>(o);
            // How short each box may be cut is measured only when the canvas cuts one of them:
            // where it holds them all whole (the usual case), they only take their natural size.
            const QRect tela(QPoint(0, 0), tela_->size());
            const bool daTagliare = std::any_of(ultimi.cbegin(), ultimi.cend(), [&](const QWidget* r) {
                const QRect g(r->mapTo(finestra_, QPoint(0, 0)), naturale(r));
                return g.right() > tela.right() || g.bottom() > tela.bottom();
            });
            const MisuraFinestra m = daTagliare ? Portata(finestra_, naturali_) : MisuraFinestra{};
            for (QWidget* r : ultimi) taglia(r, tela, m.riquadri.value(r, QSize(1, 1)));
        }
        for (QAbstractScrollArea* g : finestra_->findChildren<QAbstractScrollArea*>()) {
            if (!GrigliaLibera(g, finestra_)) continue;
            QRect stanza(QPoint(0, 0), vista);
            const QWidget* ultimo = g;
            while (ultimo->parentWidget() != finestra_) ultimo = ultimo->parentWidget();
            if (ultimo != g && tagliate_.contains(ultimo))
                for (const QWidget* p = g->parentWidget(); p != finestra_; p = p->parentWidget())
                    stanza &= QRect(p->mapTo(finestra_, QPoint(0, 0)), p->size());
            // Never cut to less than a few scroll bars' width: so far the frame scrolls to it.
            taglia(g, stanza, QSize(PocoDiGriglia(finestra_) + 1, PocoDiGriglia(finestra_) + 1));
        }
    }

    // Every grid and box cut here back at its natural size (until the next sizing cuts it
    // again where it must). A side the window sized anew since the cut keeps the window's
    // size: a hidden widget is told of its new size only as it shows, so the event filter may
    // not have heard of it yet.
    // `grigliePure` false: a grid that scrolls itself stays cut (what it needs is measured
    // cut anyway).
    void interi(bool grigliePure = true) {
        ritagliando_ = true;
        for (auto it = tagliate_.begin(); it != tagliate_.end();) {
            auto* w = static_cast<QWidget*>(const_cast<QObject*>(it.key()));
            if (auto* g = qobject_cast<QAbstractScrollArea*>(w); !grigliePure && g && GrigliaLibera(g, finestra_)) {
                ++it;
                continue;
            }
            QSize naturale = naturali_.value(it.key());
            if (w->width() != it.value().width()) naturale.setWidth(w->width());
            if (w->height() != it.value().height()) naturale.setHeight(w->height());
            naturali_.insert(it.key(), naturale);
            w->resize(naturale);
            it = tagliate_.erase(it);
        }
        ritagliando_ = false;
    }

    // The natural size of `w`: the size it had before it was cut here, but for a side the window
    // sized anew since the cut; its size, for a widget never cut.
    QSize naturale(const QWidget* w) const {
        const auto it = naturali_.constFind(w);
        if (it == naturali_.constEnd()) return w->size();
        QSize propria = *it;
        const QSize data = tagliate_.value(w, propria);
        if (w->width() != data.width()) propria.setWidth(w->width());
        if (w->height() != data.height()) propria.setHeight(w->height());
        return propria;
    }

    // `w` ends within `stanza` (in the window's coordinates), but never shorter than `poco` on a
    // side it reaches past; at its natural size where that fits. The size the window gives it
    // after is its natural size on that side (a hidden widget hears of it only as it shows).
    void taglia(QWidget* w, QRect stanza, QSize poco) {
        if (!naturali_.contains(w)) {
            const QRect r(w->mapTo(finestra_, QPoint(0, 0)), w->size());
            if (r.right() <= stanza.right() && r.bottom() <= stanza.bottom()) return;
            naturali_.insert(w, w->size());
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this, w] {
                naturali_.remove(w);
                tagliate_.remove(w);
            });
        }
        const QSize naturale = this->naturale(w);
        naturali_.insert(w, naturale);
        const QRect r(w->mapTo(finestra_, QPoint(0, 0)), naturale);
        QSize d = naturale;
        if (r.right() > stanza.right()) d.setWidth(std::min(naturale.width(), std::max(stanza.right() + 1 - r.left(), poco.width())));
        if (r.bottom() > stanza.bottom()) d.setHeight(std::min(naturale.height(), std::max(stanza.bottom() + 1 - r.top(), poco.height())));
        if (d != naturale) tagliate_.insert(w, d);
        else tagliate_.remove(w);
        if (d != w->size()) {
            ritagliando_ = true;
            w->resize(d);
            ritagliando_ = false;
        }
    }

    // Followed only while alive; the ids are compared only, as events of a widget being
    // destroyed may still arrive.
    QPointer<QWidget> finestra_;
    QWidget* tela_ = nullptr;  // the canvas the window lies on, this widget's widget
    QPointer<QObject> corniceP_;
    QPointer<QObject> areaP_;
    const QObject* idFinestra_ = nullptr;
    const QObject* idCornice_ = nullptr;
    const QObject* idArea_ = nullptr;
    QSize disegno_{0, 0};
    QSize nostra_;  // the size last given to the window here
    QHash<const QObject*, QSize> naturali_;  // the grids and boxes cut at some time, at their own size
    QHash<const QObject*, QSize> tagliate_;  // the size each one cut was given
    QSet<const QObject*> pagine_;             // the page stacks followed
    bool dentro_ = false;
    bool inCrescita_ = false;
    bool assestata_ = false;         // the frame has shown, and the events of its opening are over
    bool apertaIngrandita_ = false;  // maximised as it opened, not restored since
    bool ripristinata_ = false;      // restored from maximised: its size is no longer the window's
    bool manuale_ = false;           // sized by the user, or by a command once it had opened
    bool inVista_ = false;
    bool ritagliando_ = false;
    bool inAttesa_ = false;  // a sizing is waiting for the events being handled to end
    int conservando_ = 0;    // sizings under way that keep the grids' positions
    QList<QPair<QPointer<QAbstractScrollArea>, QPoint>> posizioni_;
};

Contenitore* ContenitoreDi(const QWidget* finestra) {
    // The window, its canvas, the view of the scroll area, the scroll area.
    const QWidget* tela = finestra ? finestra->parentWidget() : nullptr;
    const QWidget* vista = tela ? tela->parentWidget() : nullptr;
    auto* c = dynamic_cast<Contenitore*>(vista ? vista->parentWidget() : nullptr);
    return c && c->finestra() == finestra ? c : nullptr;
}

class GuardiaCornici : public QObject {
public:
    explicit GuardiaCornici(QMdiArea* area) : QObject(area), vista_(area->viewport()) {
        setObjectName(QStringLiteral("GuardiaCornici"));
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* c : area->subWindowList()) c->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == vista_ && e->type() == QEvent::ChildAdded) {
            QPointer<QObject> figlio = static_cast<QChildEvent*>(e)->child();
            // Added while still being built: watched once built and given its window.
            QMetaObject::invokeMethod(
                this,
                [this, figlio] {
                    auto* cornice = qobject_cast<QMdiSubWindow*>(figlio.data());
                    if (!cornice) return;
                    if (!cornice->widget()) cornice->deleteLater();
                    else cornice->installEventFilter(this);
                },
                Qt::QueuedConnection);
        }
        // By the time its frame hears of it, a window being deleted is no longer its widget.
        if (e->type() == QEvent::ChildRemoved)
            if (auto* cornice = qobject_cast<QMdiSubWindow*>(o); cornice && !cornice->widget()) cornice->deleteLater();
        return false;
    }

private:
    // Compared only, never followed: the area may be half destroyed when its last
    // events arrive.
    const QObject* vista_;
};

}  // namespace

namespace {

const char* const ProprietaAspetto = "qnAspettoCornice";

// The frame's title-bar buttons, border and Esc as the window's aspect asks.
void ApplicaAspetto(QMdiSubWindow* s, const AspettoCornice& a) {
    Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (a.riduci) f |= Qt::WindowMinimizeButtonHint;
    if (a.massimizza) f |= Qt::WindowMaximizeButtonHint;
    // The work area does not let the user drag such a border.
    if (a.bordoFisso) f |= Qt::MSWindowsFixedSizeDialogHint;
    if (s->windowFlags() != f) {
        const bool visibile = s->isVisible();
        s->setWindowFlags(f);
        if (visibile && !s->isVisible()) s->show();
    }
    auto* esc = s->findChild<QShortcut*>(QStringLiteral("EscChiude"), Qt::FindDirectChildrenOnly);
    if (a.escChiude && !esc) {
        // Bound to the frame with its children: the window and whatever control inside it
        // has the focus, and the frame itself after a click on its title bar.
        esc = new QShortcut(QKeySequence(Qt::Key_Escape), s, s, &QMdiSubWindow::close, Qt::WidgetWithChildrenShortcut);
        esc->setObjectName(QStringLiteral("EscChiude"));
    } else if (!a.escChiude && esc) {
        delete esc;
    }
}

}  // namespace

void ImpostaAspetto(QWidget* finestra, const AspettoCornice& aspetto) {
    if (!finestra) return;
    finestra->setProperty(ProprietaAspetto, QVariant::fromValue(QList<bool>{aspetto.bordoFisso, aspetto.massimizza,
                                                                             aspetto.riduci, aspetto.escChiude}));
    if (QMdiSubWindow* s = CorniceDi(finestra)) ApplicaAspetto(s, aspetto);
}

AspettoCornice AspettoDi(const QWidget* finestra) {
    const QVariant v = finestra ? finestra->property(ProprietaAspetto) : QVariant();
    const auto l = v.value<QList<bool>>();
    if (l.size() != 4) return {};
    return {l[0], l[1], l[2], l[3]};
}

QMdiSubWindow* Incornicia(QMdiArea* area, QWidget* finestra) {
    auto* contenitore = new Contenitore(finestra);
    QMdiSubWindow* s = area->addSubWindow(contenitore);
    contenitore->impostaCornice(s);
    // Neither the window nor its frame goes inside a loop opened under them (a box of the
    // window's): a close while one runs takes effect once it has returned.
    CancellaFuoriDaiCicli(finestra);
    CancellaFuoriDaiCicli(s);
    if (finestra->property(ProprietaAspetto).isValid()) ApplicaAspetto(s, AspettoDi(finestra));
    // The first size the work area gives the frame is the whole window's.
    s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
    return s;
}

void ImpostaRipristino(QWidget* finestra, QPoint posto, int larghezza) {
    if (finestra) finestra->setProperty(ProprietaRipristino, QRect(posto, QSize(larghezza, 1)));
}

QMdiSubWindow* CorniceDi(const QWidget* finestra) {
    if (!finestra) return nullptr;
    if (Contenitore* c = ContenitoreDi(finestra)) return qobject_cast<QMdiSubWindow*>(c->parentWidget());
    return qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
}

QWidget* FinestraDi(const QMdiSubWindow* cornice) {
    if (!cornice) return nullptr;
    if (auto* c = dynamic_cast<Contenitore*>(cornice->widget())) return c->finestra();
    return cornice->widget();
}

QSize AttornoAllaFinestra(const QWidget* finestra) {
    QMdiSubWindow* s = CorniceDi(finestra);
    if (!s) return {0, 0};
    if (Contenitore* c = ContenitoreDi(finestra)) return s->size() - c->stanza();
    return s->size() - finestra->size();
}

QSize MinimoFinestra(const QWidget* finestra) {
    if (Contenitore* c = ContenitoreDi(finestra)) return c->minimoFinestra();
    return finestra ? finestra->minimumSize() : QSize();
}

void AllaMisuraMinima(QWidget* finestra, const std::function<void()>& misura) {
    if (Contenitore* c = ContenitoreDi(finestra)) c->allaMisuraMinima(misura);
    else misura();
}

void CorniciSenzaVuoti(QMdiArea* area) {
    if (!area || area->findChild<QObject*>(QStringLiteral("GuardiaCornici"), Qt::FindDirectChildrenOnly)) return;
    new GuardiaCornici(area);
}

}  // namespace qnui
