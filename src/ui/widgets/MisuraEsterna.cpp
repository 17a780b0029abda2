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
#include <algorithm>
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

// Whether the desktop draws frames around windows: not so where windows only stand in memory.
bool ConCorniciDelDesktop() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

// Waits, after each show, for the frame the window manager draws (it reports it in its own
// time) and hands it on, for as long as it reports none.
class AttesaCornice : public QObject {
public:
    AttesaCornice(QWidget* finestra, std::function<void(const QMargins&)> fatto)
        : QObject(finestra), finestra_(finestra), fatto_(std::move(fatto)) {
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::Show && ConCorniciDelDesktop()) {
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

class PosaSchermo : public QObject {
public:
    PosaSchermo(QWidget* finestra, std::function<QPoint(const QSize&)> angolo)
        : QObject(finestra), finestra_(finestra), angolo_(std::move(angolo)) {
        finestra->installEventFilter(this);
        // Once the window manager has framed it, after a show of the program's: placed again
        // with the frame it really has, and again at each reading of the frame that follows
        // (a window manager that puts a new window where it likes, over its main window,
        // may do so after the frame first shows).
        AllaCorniceDelDesktop(finestra, [this](const QMargins& m) {
            if (!attesa_) return;
            ultimaCornice_ = m;
            incorniciata_ = true;
            posa(m, true);
        });
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != finestra_) return false;
        if (e->type() == QEvent::Hide) {
            // Hidden or made an icon: brought back, it stays where the user left it.
            attesa_ = false;
        } else if (e->type() == QEvent::Show && !e->spontaneous()) {
            // Shown by the program (not brought back from an icon): placed before it maps.
            attesa_ = true;
            incorniciata_ = false;
            posa(stimata(), true);
        } else if (e->type() == QEvent::Resize && incorniciata_ && finestra_->isVisible()) {
            // Grown or shrunk where it stands: kept whole on the screen.
            QTimer::singleShot(0, this, [this] {
                if (finestra_ && finestra_->isVisible()) posa(CorniceDelDesktop(finestra_), false);
            });
        }
        return false;
    }

private:
    // The frame the window had, or the one the desktop draws around another window of the program.
    QMargins stimata() const {
        if (!ultimaCornice_.isNull()) return ultimaCornice_;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != finestra_ && w->isVisible())
                if (const QMargins m = CorniceDelDesktop(w); !m.isNull()) return m;
        return {};
    }

    // Puts the frame (margins `m`) where `angolo` wants it (`dove`), or leaves it where it
    // stands, whole on the screen either way.
    void posa(const QMargins& m, bool dove) {
        if (!finestra_) return;
        const QSize conCornice = finestra_->size().grownBy(m);
        QPoint angolo = dove ? angolo_(conCornice) : finestra_->geometry().topLeft() - QPoint(m.left(), m.top());
        const QScreen* schermo = QGuiApplication::screenAt(angolo + QPoint(conCornice.width() / 2, 0));
        if (!schermo) schermo = finestra_->screen() ? finestra_->screen() : QGuiApplication::primaryScreen();
        if (schermo) {
            const QRect a = schermo->availableGeometry();
            angolo.setX(std::clamp(angolo.x(), a.left(), std::max(a.left(), a.right() + 1 - conCornice.width())));
            angolo.setY(std::clamp(angolo.y(), a.top(), std::max(a.top(), a.bottom() + 1 - conCornice.height())));
        }
        // The window itself, inside its frame: placed so, the window manager puts the frame
        // around it whatever it knew of the frame before.
        const QPoint dentro = angolo + QPoint(m.left(), m.top());
        if (finestra_->geometry().topLeft() != dentro) finestra_->setGeometry(QRect(dentro, finestra_->size()));
    }

    QPointer<QWidget> finestra_;
    std::function<QPoint(const QSize&)> angolo_;
    QMargins ultimaCornice_;
    bool attesa_ = false;
    bool incorniciata_ = false;
};

}  // namespace

void PosaNelloSchermo(QWidget* finestra, std::function<QPoint(const QSize& conCornice)> angolo) {
    if (finestra && angolo) new PosaSchermo(finestra, std::move(angolo));
}

void AllaCorniceDelDesktop(QWidget* finestra, std::function<void(const QMargins&)> fatto) {
    new AttesaCornice(finestra, std::move(fatto));
}

void FissaConLaCornice(QWidget* finestra, int larghezza, int altezza) {
    auto stimata = std::make_shared<QSize>(AttornoDellaCornice(finestra));
    finestra->setFixedSize((QSize(px(larghezza), px(altezza)) - *stimata).expandedTo(QSize(0, 0)));
    // The room the frame leaves, for as long as the window manager reports none.
    const QPointer<QWidget> viva(finestra);
    AllaCorniceDelDesktop(finestra, [viva, stimata](const QMargins& m) {
        if (!viva) return;
        const QSize vera(m.left() + m.right(), m.top() + m.bottom());
        const QSize dentro = viva->size() + *stimata - vera;
        *stimata = vera;
        if (dentro != viva->size()) viva->setFixedSize(dentro.expandedTo(QSize(0, 0)));
    });
}

}  // namespace qnui
