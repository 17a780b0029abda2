#include "ui/widgets/MisuraEsterna.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

namespace qnui {

QSize AttornoDellaCornice(const QWidget* finestra) {
    if (CorniceDi(finestra)) return AttornoAllaFinestra(finestra);
    // A frame as the work area makes one: its title bar and borders are its margins. They
    // follow from the style, the fonts of the frame and its title and the screen's resolution:
    // a frame is made to measure them only when one of those changed (the style keeps them).
    QStyle* stile = QApplication::style();
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const QString chiave = QApplication::font("QMdiSubWindow").key() + QLatin1Char('|') +
                           QApplication::font("QMdiSubWindowTitleBar").key() + QLatin1Char('|') +
                           QString::number(schermo ? schermo->logicalDotsPerInchY() : 0) + QLatin1Char('|') +
                           qApp->styleSheet();
    const char* const nomeChiave = "qn_attornoCornice_chiave";
    const char* const nomeMisura = "qn_attornoCornice";
    if (stile->property(nomeChiave).toString() == chiave) return stile->property(nomeMisura).toSize();
    QMdiArea area;
    const QMdiSubWindow* s = area.addSubWindow(new QWidget);
    const QMargins m = s->contentsMargins();
    const QSize attorno(m.left() + m.right(), m.top() + m.bottom());
    stile->setProperty(nomeChiave, chiave);
    stile->setProperty(nomeMisura, attorno);
    return attorno;
}

QSize DentroLaCornice(const QWidget* finestra, int larghezza, int altezza) {
    return (QSize(px(larghezza), px(altezza)) - AttornoDellaCornice(finestra)).expandedTo(QSize(0, 0));
}

QMargins CorniceDelDesktop(const QWidget* finestra) {
    if (!finestra->isWindow()) return {};
    const QWindow* w = finestra->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

QRect RettangoloConCornice(const QWidget* finestra) {
    return finestra->geometry().marginsAdded(CorniceDelDesktop(finestra));
}

QSize ConLaCornice(const QWidget* finestra) {
    if (finestra->isWindow()) return finestra->size().grownBy(CorniceDelDesktop(finestra));
    return finestra->size() + AttornoDellaCornice(finestra);
}

QPoint NellaScheda(const QTabWidget* scheda, int sinistra, int alto) {
    // Every page stands where the one in sight does.
    const QWidget* pagina = scheda->currentWidget();
    const QPoint origine = pagina ? pagina->mapTo(scheda, QPoint(0, 0)) : QPoint(0, 0);
    return QPoint(px(sinistra), px(alto)) - origine;
}

namespace {

// Waits, after each show, for the frame the window manager draws (it reports it in its own
// time) and hands it on, for as long as it reports none.
class AttesaCornice : public QObject {
public:
    AttesaCornice(QWidget* finestra, std::function<void(const QMargins&)> fatto)
        : QObject(finestra), finestra_(finestra), fatto_(std::move(fatto)) {
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::Show) {
            tentativi_ = 0;
            riletture_ = 0;
            QTimer::singleShot(0, this, [this] { guarda(); });
        }
        return false;
    }

private:
    void guarda() {
        if (!finestra_ || !finestra_->isVisible()) return;
        const QMargins m = CorniceDelDesktop(finestra_);
        if (m.isNull()) {
            // No frame yet: asked again for up to 15 seconds (a desktop whose every core is
            // busy frames late), then left as it stands.
            if (++tentativi_ < 750) QTimer::singleShot(20, this, [this] { guarda(); });
            return;
        }
        fatto_(m);
        // A busy window manager may report a frame it is still redrawing: looked at again a
        // few times, so a frame read while it changed is corrected by the one it settles on.
        if (++riletture_ < 25) QTimer::singleShot(40, this, [this] { guarda(); });
    }

    QPointer<QWidget> finestra_;
    std::function<void(const QMargins&)> fatto_;
    int tentativi_ = 0;
    int riletture_ = 0;
};

}  // namespace

void AllaCorniceDelDesktop(QWidget* finestra, std::function<void(const QMargins&)> fatto) {
    new AttesaCornice(finestra, std::move(fatto));
}

void FissaConLaCornice(QWidget* finestra, int larghezza, int altezza) {
    const QSize stimata = AttornoDellaCornice(finestra);
    finestra->setFixedSize((QSize(px(larghezza), px(altezza)) - stimata).expandedTo(QSize(0, 0)));
    // The room inside follows the frame the window manager drew, by what it differs from the
    // frame the size was last given for (what the window grew by to hold its texts stays).
    auto ultima = std::make_shared<QSize>(stimata);
    AllaCorniceDelDesktop(finestra, [finestra, ultima](const QMargins& m) {
        const QSize vera(m.left() + m.right(), m.top() + m.bottom());
        const QSize dentro = finestra->size() + *ultima - vera;
        *ultima = vera;
        if (dentro != finestra->size()) finestra->setFixedSize(dentro.expandedTo(QSize(0, 0)));
    });
}

}  // namespace qnui
