#include "ui/widgets/CicliAnnidati.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace qnui {

namespace {

// The loop an object counts as its own: deleting it inside a deeper one waits.
const char* const ProprietaCiclo = "qnCicloProprio";
const char* const ProprietaInAttesa = "qnCancellazioneInAttesa";

// The level of the program's main loop while it runs, 0 otherwise.
int& LivelloPrincipale() {
    static int livello = 0;
    return livello;
}

int LivelloCorrente() { return QThread::currentThread()->loopLevel(); }

// Whether `oggetto` may go now: no loop runs deeper than its own, or than the main loop.
bool Ammessa(const QObject* oggetto) {
    const int ora = LivelloCorrente();
    const int proprio = oggetto->property(ProprietaCiclo).toInt();
    return ora <= proprio || (LivelloPrincipale() > 0 && ora <= LivelloPrincipale());
}

// Holds back the deletions that come inside a deeper loop and asks for them again at the
// first pass of the event dispatcher outside it.
class GuardiaCancellazioni : public QObject {
public:
    static GuardiaCancellazioni* Una() {
        static QPointer<GuardiaCancellazioni> guardia;
        if (!guardia) guardia = new GuardiaCancellazioni(QCoreApplication::instance());
        return guardia;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::DeferredDelete || Ammessa(o)) return false;
        o->setProperty(ProprietaInAttesa, true);
        if (std::find(attese_.begin(), attese_.end(), o) == attese_.end()) attese_.emplace_back(o);
        segui();
        return true;
    }

private:
    explicit GuardiaCancellazioni(QObject* padre) : QObject(padre) {}

    // The dispatcher passes here at the start of every round of every loop (awake, or
    // aboutToBlock before it waits): the first round of an outer loop finds the deeper
    // one returned.
    void segui() {
        if (collegato_) return;
        QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(thread());
        if (!d) return;
        collegato_ = true;
        risveglio_ = connect(d, &QAbstractEventDispatcher::awake, this, [this] { riprova(); });
        attesa_ = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { riprova(); });
    }

    void riprova() {
        std::vector<QPointer<QObject>> ora;
        for (auto it = attese_.begin(); it != attese_.end();) {
            if (!*it) {
                it = attese_.erase(it);
            } else if (Ammessa(*it)) {
                ora.push_back(*it);
                it = attese_.erase(it);
            } else {
                ++it;
            }
        }
        // Asked again from here: the deletion comes when the code that runs now has returned
        // to its loop, as any deleteLater does.
        for (const QPointer<QObject>& o : ora)
            if (o) {
                o->setProperty(ProprietaInAttesa, QVariant());
                o->deleteLater();
            }
        if (attese_.empty() && collegato_) {
            disconnect(risveglio_);
            disconnect(attesa_);
            collegato_ = false;
        }
    }

    std::vector<QPointer<QObject>> attese_;
    QMetaObject::Connection risveglio_, attesa_;
    bool collegato_ = false;
};

}  // namespace

void CancellaFuoriDaiCicli(QObject* oggetto) {
    if (!oggetto || !QCoreApplication::instance()) return;
    const int ora = LivelloCorrente();
    const QVariant prima = oggetto->property(ProprietaCiclo);
    oggetto->setProperty(ProprietaCiclo, prima.isValid() ? std::min(prima.toInt(), ora) : ora);
    oggetto->installEventFilter(GuardiaCancellazioni::Una());
}

bool CancellazioneInAttesa(const QObject* oggetto) {
    return oggetto && oggetto->property(ProprietaInAttesa).toBool();
}

int EseguiCicloPrincipale() {
    LivelloPrincipale() = LivelloCorrente() + 1;
    const int esito = QApplication::exec();
    LivelloPrincipale() = 0;
    return esito;
}

}  // namespace qnui
