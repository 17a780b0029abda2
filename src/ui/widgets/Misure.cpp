#include "ui/widgets/Misure.h"

#include "ui/widgets/Cornici.h"
#include "ui/widgets/PulsanteACapo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qnui {

namespace {

class MisureTesti;
MisureTesti& Misure();

// What the fitting, and the frame that shows a window, measure of a text in a font. Every
// opening window is fitted more than once (before it shows, once it has shown, after each
// computation), each time over several passes, and its frame is sized again as often; its
// texts and fonts are those of the previous time, and shaping a text is most of what a measure
// costs: each one is measured once and kept. A measure depends on the text, the font and the
// resolution the widget's font is set for, for some on the widget's size and direction, and on
// the program's style (the measures are dropped when the style changes); what else it depends
// on is in its kind.
class MisureTesti {
public:
    enum class Tipo : quint8 {
        Dimensione,
        Avanzamento,
        Ricco,
        LetteraX,
        Casella,
        Opzione,
        PostoTitolo
    };

    // The measure `calcola` gives, kept for `w`'s font and `testo` (and `w`'s size and direction
    // where `conPosto` is true).
    template <class F>
    QRect misura(const QWidget* w, Tipo tipo, const QString& testo, F calcola, bool conPosto = false) {
        // The fonts kept go before the application does: the fonts it knows go with it.
        if (!dopoApplicazione_) {
            dopoApplicazione_ = true;
            qAddPostRoutine([] { Misure().svuota(); });
        }
        if (stile_ != QApplication::style()) {
            voci_.clear();
            stile_ = QApplication::style();
        }
        Chiave k{w->font(), w->logicalDpiY(), tipo, testo, conPosto ? w->size() : QSize(),
                 conPosto ? w->layoutDirection() : Qt::LeftToRight};
        if (auto it = voci_.constFind(k); it != voci_.constEnd()) return *it;
        // Bounded: a window that shows data (dates, numbers) brings texts of its own.
        if (voci_.size() >= 20000) voci_.clear();
        const QRect m = calcola();
        voci_.insert(std::move(k), m);
        return m;
    }
    template <class F>
    QSize dimensione(const QWidget* w, Tipo tipo, const QString& testo, F calcola) {
        return misura(w, tipo, testo, [&] { return QRect(QPoint(0, 0), calcola()); }).size();
    }

    void svuota() {
        voci_.clear();
        stile_ = nullptr;
        dopoApplicazione_ = false;
    }

private:
    struct Chiave {
        QFont carattere;
        int dpi;
        Tipo tipo;
        QString testo;
        QSize spazio;
        Qt::LayoutDirection direzione;
        bool operator==(const Chiave& a) const {
            return dpi == a.dpi && tipo == a.tipo && spazio == a.spazio && direzione == a.direzione &&
                   testo == a.testo && carattere == a.carattere;
        }
        friend size_t qHash(const Chiave& k, size_t seme = 0) {
            return qHashMulti(seme, k.carattere, k.dpi, static_cast<int>(k.tipo), k.testo, k.spazio.width(),
                              k.spazio.height(), static_cast<int>(k.direzione));
        }
    };
    QHash<Chiave, QRect> voci_;
    QPointer<QStyle> stile_;
    bool dopoApplicazione_ = false;
};

// Never destroyed: emptied as the application ends (see misura).
MisureTesti& Misure() {
    static auto* m = new MisureTesti;
    return *m;
}

QSize DimensioneTesto(const QWidget* w, const QString& testo) {
    return Misure().dimensione(w, MisureTesti::Tipo::Dimensione, testo,
                               [&] { return w->fontMetrics().size(Qt::TextShowMnemonic, testo); });
}

int AvanzamentoTesto(const QWidget* w, const QString& testo) {
    return Misure()
        .dimensione(w, MisureTesti::Tipo::Avanzamento, testo,
                    [&] { return QSize(w->fontMetrics().horizontalAdvance(testo), 0); })
        .width();
}

int LarghezzaX(const QWidget* w) {
    return Misure()
        .dimensione(w, MisureTesti::Tipo::LetteraX, QString(),
                    [&] { return QSize(w->fontMetrics().horizontalAdvance(QLatin1Char('x')), 0); })
        .width();
}

// A rich text as a label lays it out, with no width to wrap it in.
QSize DimensioneTestoRicco(const QLabel* l, const QString& testo) {
    return Misure().dimensione(l, MisureTesti::Tipo::Ricco, testo, [&] {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(testo);
        return QSize(qCeil(d.idealWidth()), qCeil(d.size().height()));
    });
}

// The size a check box or an option button asks for. That of a plain one (with no picture and no
// style sheet, in the program's style) depends only on its caption and its font.
QSize SuggerimentoCasella(const QAbstractButton* b) {
    const QMetaObject* classe = b->metaObject();
    const bool casella = classe == &QCheckBox::staticMetaObject;
    if ((!casella && classe != &QRadioButton::staticMetaObject) || !b->icon().isNull() ||
        b->testAttribute(Qt::WA_StyleSheet) || b->style() != QApplication::style())
        return b->sizeHint();
    return Misure().dimensione(b, casella ? MisureTesti::Tipo::Casella : MisureTesti::Tipo::Opzione, b->text(),
                               [b] { return b->sizeHint(); });
}

// A button's caption (and its icon) inside the bevel, the frame the style draws on each side;
// across, with the style's margin beside the caption too.
QSize MisuraPulsante(const QPushButton* b, const QString& testo) {
    const QSize t = testo.isEmpty() ? QSize() : DimensioneTesto(b, testo);
    int larghezza = t.width();
    int altezza = t.height();
    if (!b->icon().isNull()) {
        larghezza += b->iconSize().width() + (testo.isEmpty() ? 0 : 4);
        altezza = std::max(altezza, b->iconSize().height());
    }
    if (larghezza == 0) return b->size();
    const QStyle* s = b->style();
    const int cornice = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    larghezza += s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + cornice;
    if (b->isDefault() || b->autoDefault()) larghezza += 2 * s->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, b);
    return {larghezza, altezza + cornice};
}

QSize MisuraCombo(const QComboBox* c, const QString& testo) {
    if (c->isEditable()) return c->size();
    int larghezza = 0;
    if (!testo.isEmpty()) {
        larghezza = AvanzamentoTesto(c, testo);
    } else {
        for (int i = 0; i < c->count(); ++i) larghezza = std::max(larghezza, AvanzamentoTesto(c, c->itemText(i)));
    }
    if (larghezza == 0) return c->size();
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    o.currentText = testo;
    const int alto = c->fontMetrics().height();
    const QSize s = c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(larghezza, alto), c);
    return {s.width(), alto + 4};
}

const char* const ProprietaRigheScorrevoli = "qn_righeScorrevoli";
const char* const ProprietaOltreIBordi = "qn_oltreIBordi";

QSize MisuraLista(const QListWidget* l, const QString& testo) {
    if ((l->count() == 0 && testo.isEmpty()) || HaRigheScorrevoli(l)) return l->size();
    int riga = l->sizeHintForColumn(0);
    if (!testo.isEmpty()) {
        // One line: the longest item's room, less that item's text, plus this text.
        int piuLunga = 0;
        for (int i = 0; i < l->count(); ++i) piuLunga = std::max(piuLunga, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
        riga = std::max(0, riga - piuLunga) + l->fontMetrics().horizontalAdvance(testo);
    }
    int larghezza = riga + 2 * l->frameWidth();
    if (l->verticalScrollBar()->isVisibleTo(l) || l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        larghezza += l->verticalScrollBar()->sizeHint().width();
    return {larghezza, l->height()};
}

// How the style is asked where a frame's title `titolo` stands.
QStyleOptionGroupBox OpzioniTitolo(const QGroupBox* g, const QString& titolo) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = titolo;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) o.features |= QStyleOptionFrame::Flat;
    return o;
}

// A frame's title: its text where the style puts it, with as much room after it as the
// style leaves before it (the title's indent from the frame's edge).
int MisuraTitolo(const QGroupBox* g, const QString& testo) {
    const QString titolo = testo.isEmpty() ? g->title() : testo;
    if (titolo.isEmpty()) return 0;
    const QStyleOptionGroupBox o = OpzioniTitolo(g, titolo);
    QRect zona = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const int fine = zona.left() + DimensioneTesto(g, titolo).width();
    if (g->isCheckable()) zona |= g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g);
    return std::max(zona.right() + 1, fine) + std::max(0, zona.left());
}

QSize MisuraSchede(const QTabWidget* t) {
    const QSize minimo = t->minimumSizeHint();
    return {std::max(minimo.width(), t->tabBar()->sizeHint().width() + 4), minimo.height()};
}

// Controls measured as a whole: their insides are the control's own business.
bool Foglia(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QProgressBar*>(w);
}

bool LayoutContiene(const QLayout* l, const QWidget* w) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* voce = l->itemAt(i);
        if (voce->widget() == w) return true;
        if (voce->layout() && LayoutContiene(voce->layout(), w)) return true;
    }
    return false;
}

bool GestitoDaLayout(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return p && !w->isWindow() && p->layout() && LayoutContiene(p->layout(), w);
}

// The direct child widgets that their parent places by hand.
std::vector<QWidget*> FigliLiberi(const QWidget* p) {
    std::vector<QWidget*> figli;
    for (QObject* o : p->children())
        if (o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (!w->isWindow() && !GestitoDaLayout(w)) figli.push_back(w);
        }
    return figli;
}

// How far the hand-placed controls of `p` reach, those hidden aside; with `senzaFasce`, the
// boxes marked with OltreIBordi aside as well.
QSize Estensione(const QWidget* p, bool senzaFasce = false) {
    QSize e(0, 0);
    for (const QWidget* w : FigliLiberi(p))
        if (!w->isHidden() && !(senzaFasce && w->property(ProprietaOltreIBordi).toBool()))
            e = e.expandedTo(QSize(w->x() + w->width(), w->y() + w->height()));
    return e;
}

// The free room the window `f` leaves around its controls. Where a box marked with OltreIBordi
// runs past its edges, and nothing else does, the room is less than none by as much: the box
// keeps running past them as the texts grow it, and the window grows only by what they add.
QSize MargineFinestra(const QWidget* f) {
    const QSize tutto = Estensione(f);
    const QSize oltre = (tutto - f->size().expandedTo(Estensione(f, true))).expandedTo(QSize(0, 0));
    return (f->size() - tutto).expandedTo(QSize(-oltre.width(), -oltre.height()));
}

// Windows and frames in post-order: what is inside comes before what holds it.
void Raccogli(QWidget* w, std::vector<QWidget*>& ordine) {
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) Raccogli(t->widget(i), ordine);
    } else if (!Foglia(w)) {
        for (QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) Raccogli(static_cast<QWidget*>(o), ordine);
    }
    ordine.push_back(w);
}

// Where each control stood when the fitting began.
using Posti = QHash<const QWidget*, QRect>;

// Grows `w` (placed by hand) by dx, dy; what stands in its row to its right, and in its
// column below it, moves along as far as it must to keep the spacing drawn between it and
// what it follows (as it stood when the fitting began: a control pushed by several stands as
// far as the farthest of them asks, not by the sum of their growths). A control beside a
// frame, though, stands in free room: the frame takes that room first and moves the control
// only as far as it now reaches into it. What stands beyond another control is moved by
// that one only: a frame that grows does not carry along a frame past the column of buttons
// beside it when those buttons keep their place. And controls drawn one under the other at
// the same left edge stay so: when one of them moves to the right, the others of its column
// move with it.
void Cresci(QWidget* w, int dx, int dy, const Posti& disegno) {
    const QRect vecchio = w->geometry();
    const QSize nuova = vecchio.size() + QSize(dx, dy);
    if (w->maximumWidth() < nuova.width()) w->setMaximumWidth(nuova.width());
    if (w->maximumHeight() < nuova.height()) w->setMaximumHeight(nuova.height());
    w->resize(nuova);
    if (!w->parentWidget()) return;
    std::vector<QWidget*> fratelli = FigliLiberi(w->parentWidget());
    const auto spingi = [&](bool destra) {
        // Where each control stood before this growth.
        QHash<const QWidget*, QRect> prima;
        for (const QWidget* f : fratelli) prima.insert(f, f->geometry());
        prima.insert(w, vecchio);
        const auto disegnato = [&](const QWidget* c) { return disegno.value(c, prima.value(c)); };
        // Whether `a` lies beyond `b`, in the direction of the push, beside it.
        const auto oltre = [destra](const QRect& a, const QRect& b) {
            return destra ? a.left() > b.right() - 2 && a.top() <= b.bottom() && a.bottom() >= b.top()
                          : a.top() > b.bottom() - 2 && a.left() <= b.right() && a.right() >= b.left();
        };
        std::vector<QWidget*> daSpingere{w};
        while (!daSpingere.empty()) {
            const QWidget* p = daSpingere.back();
            daSpingere.pop_back();
            const QRect r = prima.value(p);
            // Moved to the right: the column it was drawn in comes along.
            const QRect dp = disegnato(p);
            if (destra && p->x() > r.left())
                for (QWidget* f : fratelli) {
                    if (f == w || f == p) continue;
                    const QRect df = disegnato(f);
                    const int posto = df.left() + p->x() - dp.left();
                    if (std::abs(df.left() - dp.left()) > 1 || f->x() >= posto) continue;
                    f->move(posto, f->y());
                    daSpingere.push_back(f);
                }
            const int mossa = destra ? p->geometry().right() - r.right() : p->geometry().bottom() - r.bottom();
            if (mossa <= 0) continue;
            for (QWidget* f : fratelli) {
                if (f == w || f == p) continue;
                const QRect g = prima.value(f);
                if (!oltre(g, r)) continue;
                // A control between the two, beside both, passes the push on (or keeps it).
                const bool riparata = std::any_of(fratelli.begin(), fratelli.end(), [&](const QWidget* h) {
                    if (h == p || h == f || h->isHidden()) return false;
                    const QRect m = prima.value(h);
                    return oltre(m, r) && oltre(g, m);
                });
                if (riparata) continue;
                // The spacing drawn between the two; none where a frame grows into free room.
                const QRect df = disegnato(f);
                const bool nellaStanza = !Foglia(p) && Foglia(f);
                const int spazio = nellaStanza ? 0 : (destra ? df.left() - dp.right() - 1 : df.top() - dp.bottom() - 1);
                const int posto = (destra ? p->geometry().right() : p->geometry().bottom()) + 1 + spazio;
                if (posto <= (destra ? f->x() : f->y())) continue;
                f->move(destra ? QPoint(posto, f->y()) : QPoint(f->x(), posto));
                daSpingere.push_back(f);
            }
        }
    };
    if (dx > 0) spingi(true);
    if (dy > 0) spingi(false);
}

}  // namespace

QRect PostoTitolo(const QGroupBox* g) {
    const auto calcola = [g] {
        const QStyleOptionGroupBox o = OpzioniTitolo(g, g->title());
        return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    };
    // With a style sheet, or a style of its own, the box is asked each time.
    if (g->testAttribute(Qt::WA_StyleSheet) || g->style() != QApplication::style()) return calcola();
    return Misure().misura(g, MisureTesti::Tipo::PostoTitolo, g->title(), calcola, true);
}

QSize MisuraPerTesto(const QWidget* w, const QString& testo) {
    w->ensurePolished();  // a style sheet may change the font
    QSize m = w->size();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() && testo.isEmpty()) return m;
        if (l->wordWrap()) return QSize(m.width(), l->heightForWidth(m.width()));
        const QString t = testo.isEmpty() ? l->text() : testo;
        QSize s;
        if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(t)) {
            s = DimensioneTestoRicco(l, t);
        } else {
            for (const QString& riga : t.split(QLatin1Char('\n'))) {
                const QSize r = DimensioneTesto(l, riga);
                s = QSize(std::max(s.width(), r.width()), s.height() + l->fontMetrics().height());
            }
        }
        const int rientro = l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? LarghezzaX(l) / 2 : 0);
        const QSize cornice = l->size() - l->contentsRect().size();
        return s + cornice + QSize(2 * l->margin() + rientro, 2 * l->margin());
    }
    // A caption that wraps needs its longest word across and its lines down.
    if (auto* b = qobject_cast<const PulsanteACapo*>(w); b && !(testo.isEmpty() ? b->text() : testo).isEmpty())
        return b->misuraTesto(testo);
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return MisuraPulsante(b, testo.isEmpty() ? b->text() : testo);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QToolButton*>(w)) {
        const auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty()) return m;
        QSize s = SuggerimentoCasella(b);
        if (!testo.isEmpty()) s += DimensioneTesto(b, testo) - DimensioneTesto(b, b->text());
        return QSize(s.width(), b->fontMetrics().height());
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) return MisuraCombo(c, testo);
    if (auto* l = qobject_cast<const QListWidget*>(w)) return MisuraLista(l, testo);
    if (auto* t = qobject_cast<const QTabWidget*>(w)) return MisuraSchede(t);
    if (auto* t = qobject_cast<const QTabBar*>(w)) return t->sizeHint();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return QSize(MisuraTitolo(g, testo), m.height());
    return m;
}

void RigheScorrevoli(QListView* lista) {
    lista->setProperty(ProprietaRigheScorrevoli, true);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool HaRigheScorrevoli(const QWidget* w) { return w->property(ProprietaRigheScorrevoli).toBool(); }

void OltreIBordi(QGroupBox* riquadro) { riquadro->setProperty(ProprietaOltreIBordi, true); }

namespace {

void AdattaQui(QWidget* finestra) {
    std::vector<QWidget*> ordine;
    Raccogli(finestra, ordine);
    Posti disegno;
    for (QWidget* w : ordine) {
        disegno.insert(w, w->geometry());
        if (!Foglia(w))
            for (QWidget* f : FigliLiberi(w)) disegno.insert(f, f->geometry());
    }

    // The free room each hand-placed frame (and the window, MargineFinestra) leaves around its
    // contents, kept as they grow; a frame its contents reach past grows to hold them.
    // A window never sized yet (one that opens maximised, at the toolkit's default size until
    // its frame sizes it) leaves no room of its own: that size says nothing of its layout. A
    // window sized by its minimum size alone keeps the room that size gives.
    QHash<const QWidget*, QSize> margini;
    for (QWidget* w : ordine)
        if (!Foglia(w) && !w->layout() && !qobject_cast<QTabWidget*>(w) && (w == finestra || !GestitoDaLayout(w)) &&
            (w != finestra || w->testAttribute(Qt::WA_Resized) || !w->minimumSize().isEmpty())) {
            margini.insert(w, w == finestra ? MargineFinestra(w) : (w->size() - Estensione(w)).expandedTo(QSize(0, 0)));
        }

    const auto bisogno = [&](QWidget* w) {
        if (Foglia(w) || qobject_cast<QTabWidget*>(w)) return w->size().expandedTo(MisuraPerTesto(w));
        QSize m = w->size();
        if (w->layout()) return m.expandedTo(w->minimumSizeHint());
        // A page of a tab widget (or another widget a layout sizes) needs what its controls
        // reach: its size is the layout's, and before the layout first runs it is a default
        // that says nothing of its room. Kept as room of its own, it grew the window on each
        // fit, as far as the window's own layout followed it.
        if (w != finestra && GestitoDaLayout(w)) {
            const QSize controlli = Estensione(w);
            return qobject_cast<QGroupBox*>(w) ? controlli.expandedTo(QSize(MisuraPerTesto(w).width(), 0)) : controlli;
        }
        if (margini.contains(w)) m = m.expandedTo(Estensione(w) + margini.value(w));
        return m.expandedTo(MisuraPerTesto(w));  // a group box's title
    };

    for (int passo = 0; passo < 6; ++passo) {
        bool cambiato = false;
        for (QWidget* w : ordine) {
            const QSize serve = bisogno(w);
            if (serve.width() <= w->width() && serve.height() <= w->height()) continue;
            cambiato = true;
            if (w == finestra || GestitoDaLayout(w)) {
                w->setMaximumSize(w->maximumSize().expandedTo(serve));
                w->setMinimumSize(w->minimumSize().expandedTo(serve));
                if (w == finestra) {
                    w->resize(w->size().expandedTo(serve));
                    // A window whose own resizing moves its controls with its edges keeps
                    // the room they now leave: measured before, it would grow the window
                    // again on each pass, and the controls with it.
                    if (margini.contains(w)) margini[w] = MargineFinestra(w);
                }
                if (QWidget* p = w->parentWidget(); p && p->layout() && w != finestra) p->layout()->activate();
            } else {
                Cresci(w, std::max(0, serve.width() - w->width()), std::max(0, serve.height() - w->height()), disegno);
            }
        }
        if (!cambiato) break;
    }
    if (finestra->layout()) {
        finestra->layout()->activate();
        finestra->resize(finestra->size().expandedTo(finestra->minimumSizeHint()));
    }
}

}  // namespace

namespace {
int& Sospensioni() {
    static int n = 0;
    return n;
}
}  // namespace

SenzaAdattamento::SenzaAdattamento() { ++Sospensioni(); }
SenzaAdattamento::~SenzaAdattamento() { --Sospensioni(); }

bool TestiDaAdattare() { return Sospensioni() == 0; }

void AdattaAlTesto(QWidget* finestra) {
    if (Sospensioni()) return;
    // Measured at the window's least size: the room of a larger frame is no need of its own.
    if (finestra) AllaMisuraMinima(finestra, [finestra] { AdattaQui(finestra); });
}

}  // namespace qnui
