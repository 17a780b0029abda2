#include "ui/app/FinestreProprie.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qnui {

namespace {

const char* const NumeroProprieta = "qn_apertura";
const QString NomeElenco = QStringLiteral("qn_finestreProprie");

int ProssimaApertura() {
    static int ultima = 0;
    return ++ultima;
}

// The windows of their own of a main window, kept by it (a child object of it), and how many
// of them hold it disabled.
class ElencoProprie : public QObject {
public:
    explicit ElencoProprie(QWidget* principale) : QObject(principale), principale_(principale) {
        setObjectName(NomeElenco);
    }
    // The main window goes: its windows go with it, leaving it as it is.
    ~ElencoProprie() override {
        chiuso_ = true;
        const QList<QPointer<QWidget>> finestre = finestre_;
        for (const QPointer<QWidget>& f : finestre) delete f.data();
    }

    static ElencoProprie* Di(const QWidget* principale) {
        return principale ? principale->window()->findChild<ElencoProprie*>(NomeElenco, Qt::FindDirectChildrenOnly)
                          : nullptr;
    }
    static ElencoProprie* Crea(QWidget* principale) {
        if (ElencoProprie* e = Di(principale)) return e;
        return new ElencoProprie(principale->window());
    }

    void aggiungi(QWidget* finestra) {
        finestre_.removeAll(nullptr);
        if (!finestre_.contains(finestra)) finestre_ << finestra;
    }
    QList<QWidget*> finestre() const {
        QList<QWidget*> l;
        for (const QPointer<QWidget>& f : finestre_)
            if (f) l << f.data();
        return l;
    }

    void tieni() {
        if (tenute_++ == 0 && principale_) principale_->setEnabled(false);
    }
    void lascia() {
        if (chiuso_ || tenute_ == 0) return;
        if (--tenute_ == 0 && principale_) principale_->setEnabled(true);
    }

private:
    QPointer<QWidget> principale_;
    QList<QPointer<QWidget>> finestre_;
    int tenute_ = 0;
    bool chiuso_ = false;
};

// Holds the main window disabled while its window is shown (a child object of that window).
class Tenuta : public QObject {
public:
    Tenuta(QWidget* finestra, ElencoProprie* elenco) : QObject(finestra), elenco_(elenco) {
        finestra->installEventFilter(this);
        if (finestra->isVisible()) prendi();
    }
    ~Tenuta() override { lascia(); }

    bool eventFilter(QObject*, QEvent* e) override {
        // Iconified by the window manager it still holds the main window.
        if (e->type() == QEvent::Show) prendi();
        else if (e->type() == QEvent::Hide && !e->spontaneous()) lascia();
        return false;
    }

private:
    void prendi() {
        if (tiene_ || !elenco_) return;
        tiene_ = true;
        elenco_->tieni();
    }
    void lascia() {
        if (!tiene_) return;
        tiene_ = false;
        if (elenco_) elenco_->lascia();
    }

    QPointer<ElencoProprie> elenco_;
    bool tiene_ = false;
};

// Gives the window its owner for the window manager as it shows, once its native window
// exists and before it is mapped (so that the place it was given is kept as given).
class Proprietario : public QObject {
public:
    Proprietario(QWidget* finestra, QWidget* principale) : QObject(finestra), principale_(principale->window()) {
        finestra->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && principale_) {
            auto* finestra = static_cast<QWidget*>(o);
            if (QWindow* w = finestra->windowHandle(); w && principale_->windowHandle())
                w->setTransientParent(principale_->windowHandle());
        }
        return false;
    }

private:
    QPointer<QWidget> principale_;
};

}  // namespace

void SegnaApertura(QWidget* finestra) {
    if (finestra) finestra->setProperty(NumeroProprieta, ProssimaApertura());
}

int NumeroApertura(const QWidget* finestra) { return finestra ? finestra->property(NumeroProprieta).toInt() : 0; }

void TieniConLaPrincipale(QWidget* finestra, QWidget* principale) {
    if (!finestra || !principale) return;
    ElencoProprie::Crea(principale)->aggiungi(finestra);
    SegnaApertura(finestra);
}

QList<QWidget*> FinestreProprie(const QWidget* principale, bool ancheNascoste) {
    QList<QWidget*> l;
    if (const ElencoProprie* e = ElencoProprie::Di(principale))
        for (QWidget* f : e->finestre())
            if (ancheNascoste || f->isVisible()) l << f;
    std::stable_sort(l.begin(), l.end(),
                     [](const QWidget* a, const QWidget* b) { return NumeroApertura(a) < NumeroApertura(b); });
    return l;
}

void SopraLaPrincipaleDisabilitata(QWidget* finestra, QWidget* principale) {
    if (!finestra || !principale) return;
    TieniConLaPrincipale(finestra, principale);
    new Proprietario(finestra, principale);
    new Tenuta(finestra, ElencoProprie::Crea(principale));
}

}  // namespace qnui
