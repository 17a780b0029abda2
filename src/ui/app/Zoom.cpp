/*
 * Draws an enlarged live copy of the screen around the mouse pointer. Each timer tick cuts the
 * source square to the screen, grabs that part into copia_ and asks for a repaint; paintEvent then
 * places the copy by sorgente_ and presa_, so the three must change together. If the platform is
 * known not to allow grabbing, or a grab comes back null, mostraAvviso stops the timer and a text
 * takes the place of the picture for the rest of the window's life.
 */
#include "ui/app/Zoom.h"
#include "ui/app/FinestreProprie.h"
#include "ui/widgets/Misure.h"

#include <QCursor>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace qnui {

Zoom::Zoom(QWidget* principale)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      principale_(principale ? principale->window() : nullptr) {
    setObjectName(QStringLiteral("Zoom"));
    if (principale_) TieniConLaPrincipale(this, principale_);
    setWindowTitle(QString());
    resize(px(4335), px(3180));
    // The frame has no final size before the window shows, so this is a first placement, which
    // Mostra corrects after show().
    posiziona();

    avviso_ = new QLabel(this);
    avviso_->setObjectName(QStringLiteral("Avviso"));
    avviso_->setWordWrap(true);
    avviso_->setAlignment(Qt::AlignCenter);
    avviso_->setMargin(8);
    avviso_->hide();

    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &Zoom::Timer1_Timer);
    if (CopiaSchermoPossibile()) Timer1.start();
    else mostraAvviso();
}

void Zoom::posiziona() {
    // At the top of the screen, its right edge on the main window's right edge.
    const QWidget* principale = principale_;
    QRect riferimento;
    if (principale) riferimento = principale->window()->frameGeometry();
    else if (const QScreen* s = QGuiApplication::primaryScreen()) riferimento = s->availableGeometry();
    const QScreen* schermo = principale ? principale->window()->screen() : QGuiApplication::primaryScreen();
    const int alto = schermo ? schermo->geometry().top() : riferimento.top();
    const QSize propria = frameGeometry().size();
    QPoint dove(riferimento.left() + riferimento.width() - propria.width(), alto);
    // Always wholly on the screen, even beside a main window that reaches past it.
    if (schermo) {
        const QRect a = schermo->availableGeometry();
        // std::clamp needs an upper bound not below the lower one, hence the inner std::max: a
        // window larger than the screen sits at its left or top edge. On a screen from x = 0 to
        // 1919, a window 300 wide gets x between 0 and 1620.
        dove = QPoint(std::clamp(dove.x(), a.left(), std::max(a.left(), a.right() + 1 - propria.width())),
                      std::clamp(dove.y(), a.top(), std::max(a.top(), a.bottom() + 1 - propria.height())));
    }
    move(dove);
}

Zoom* Zoom::Mostra(QWidget* principale) {
    static QPointer<Zoom> unica;
    const bool nuova = !unica;
    if (nuova) {
        unica = new Zoom(principale);
        unica->setAttribute(Qt::WA_DeleteOnClose);
    }
    unica->show();
    // Its frame is known once it shows.
    if (nuova) unica->posiziona();
    unica->raise();
    return unica;
}

bool Zoom::CopiaSchermoPossibile() {
    const QString piattaforma = QGuiApplication::platformName();
    return !(piattaforma.startsWith(QLatin1String("wayland")) || piattaforma == QLatin1String("offscreen") ||
             piattaforma == QLatin1String("minimal"));
}

QString Zoom::MessaggioNonDisponibile() {
    return QStringLiteral("Lente non disponibile: questo sistema grafico non permette di copiare lo schermo.");
}

void Zoom::mostraAvviso() {
    disponibile_ = false;
    Timer1.stop();
    copia_ = QPixmap();
    avviso_->setText(MessaggioNonDisponibile());
    avviso_->setGeometry(rect());
    avviso_->show();
    update();
}

void Zoom::Timer1_Timer() {
    puntatore_ = QCursor::pos();
    QScreen* schermo = QGuiApplication::screenAt(puntatore_);
    if (!schermo) schermo = screen();
    if (!schermo) return;
    const QRect area = schermo->geometry();
    const int meta = LatoSorgente / 2;
    // A pointer at (10, 400) gives a square from x = -65 to 84; on a screen starting at 0, presa_
    // then keeps x = 0 to 84, a width of 85.
    sorgente_ = QRect(puntatore_ - QPoint(meta, meta), QSize(LatoSorgente, LatoSorgente));
    // Near an edge only the part on the screen is copied; the rest stays dark.
    presa_ = sorgente_ & area;
    if (presa_.isEmpty()) {
        copia_ = QPixmap();
        update();
        return;
    }
    // grabWindow counts from the screen's own corner, while presa_ is in global coordinates.
    const QPixmap pm = schermo->grabWindow(0, presa_.x() - area.x(), presa_.y() - area.y(), presa_.width(),
                                           presa_.height());
    if (pm.isNull()) {
        mostraAvviso();
        return;
    }
    copia_ = pm;
    update();
}

void Zoom::paintEvent(QPaintEvent*) {
    if (!disponibile_) return;
    QPainter p(this);
    // The square is stretched to the width of the window; a window higher than wide
    // keeps its lower part free, a lower one shows only the upper part.
    const double scala = double(width()) / LatoSorgente;
    p.fillRect(QRect(0, 0, width(), width()), Qt::black);
    if (copia_.isNull()) return;
    // The offset of the cut part is kept: with the square starting at x = -65 and a window 300
    // wide, scala is 2 and the picture starts at 130. The source is the pixmap's own rectangle,
    // not presa_'s size, because a high-density screen can return more pixels than were asked for.
    const QRectF destinazione((presa_.x() - sorgente_.x()) * scala, (presa_.y() - sorgente_.y()) * scala,
                              presa_.width() * scala, presa_.height() * scala);
    p.drawPixmap(destinazione, copia_, QRectF(copia_.rect()));
}

void Zoom::mousePressEvent(QMouseEvent* e) {
    // Dragging anywhere in the window moves it, as if by its title bar.
    if (e->button() == Qt::LeftButton) {
        afferrato_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
        trascina_ = true;
    }
}

void Zoom::mouseMoveEvent(QMouseEvent* e) {
    if (trascina_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - afferrato_);
}

void Zoom::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) trascina_ = false;
}

// For the window made by Mostra, closing also deletes it, and the next Mostra makes a new one.
void Zoom::mouseDoubleClickEvent(QMouseEvent*) { close(); }

void Zoom::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The resize() in the constructor comes before avviso_ is created; Qt holds back the event of
    // a hidden window until it shows, when the label exists.
    avviso_->setGeometry(rect());
}

}  // namespace qnui
