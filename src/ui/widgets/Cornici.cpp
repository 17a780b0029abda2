#include "ui/widgets/Cornici.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace qnui {

namespace {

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

void CorniciSenzaVuoti(QMdiArea* area) {
    if (!area || area->findChild<QObject*>(QStringLiteral("GuardiaCornici"), Qt::FindDirectChildrenOnly)) return;
    new GuardiaCornici(area);
}

}  // namespace qnui
