#include "ui/widgets/MisuraEsterna.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

namespace qnui {

QSize AttornoDellaCornice(const QWidget* finestra) {
    if (CorniceDi(finestra)) return AttornoAllaFinestra(finestra);
    // A frame as the work area makes one: its title bar and borders are its margins.
    QMdiArea area;
    const QMdiSubWindow* s = area.addSubWindow(new QWidget);
    const QMargins m = s->contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

QSize DentroLaCornice(const QWidget* finestra, int larghezza, int altezza) {
    return (QSize(px(larghezza), px(altezza)) - AttornoDellaCornice(finestra)).expandedTo(QSize(0, 0));
}

}  // namespace qnui
