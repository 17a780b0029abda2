#include "ui/widgets/MisuraEsterna.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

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

namespace {

// Waits, after each show, for the frame the window manager draws (it reports it in its own
// time) and tells `adatta` of it.
class AttesaCornice : public QObject {
public:
    AttesaCornice(QWidget* finestra, std::function<void(QMargins)> adatta)
        : QObject(finestra), finestra_(finestra), adatta_(std::move(adatta)) {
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
        adatta_(m);
        // A busy window manager may report a frame it is still redrawing: looked at again a
        // few times, so a frame read while it changed is corrected by the one it settles on.
        if (++riletture_ < 25) QTimer::singleShot(40, this, [this] { guarda(); });
    }

    QPointer<QWidget> finestra_;
    std::function<void(QMargins)> adatta_;
    int tentativi_ = 0;
    int riletture_ = 0;
};

}  // namespace

void FissaConLaCornice(QWidget* finestra, int larghezza, int altezza) {
    auto stimata = std::make_shared<QSize>(AttornoDellaCornice(finestra));
    finestra->setFixedSize((QSize(px(larghezza), px(altezza)) - *stimata).expandedTo(QSize(0, 0)));
    // The room the frame leaves, for as long as the window manager reports none.
    const QPointer<QWidget> viva(finestra);
    SeguiCornice(finestra, [viva, stimata](QMargins m) {
        if (!viva) return;
        const QSize vera(m.left() + m.right(), m.top() + m.bottom());
        const QSize dentro = viva->size() + *stimata - vera;
        *stimata = vera;
        if (dentro != viva->size()) viva->setFixedSize(dentro.expandedTo(QSize(0, 0)));
    });
}

void SeguiCornice(QWidget* finestra, std::function<void(QMargins)> adatta) {
    new AttesaCornice(finestra, std::move(adatta));
}

}  // namespace qnui
