#pragma once
// The magnifier "Lente": a small always-on-top window that shows, enlarged, the square
// of the screen centred on the mouse pointer, refreshed every 50 ms. Where the window
// system does not let a program copy the screen (Wayland, no display at all) it says
// so instead.

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace qnui {

class Zoom : public QWidget {
    Q_OBJECT
public:
    // `principale`: the main window; the magnifier opens at the top of the screen,
    // right-aligned with it. It is a window of its own, which the main window keeps
    // (ui/app/FinestreProprie.h).
    explicit Zoom(QWidget* principale = nullptr);

    // The one magnifier of the program: created when needed, shown and raised.
    static Zoom* Mostra(QWidget* principale);
    // True when this window system lets the program copy the screen.
    static bool CopiaSchermoPossibile();
    static QString MessaggioNonDisponibile();

    static constexpr int LatoSorgente = 150;  // side of the copied square, in pixels

    bool disponibile() const { return disponibile_; }

    QTimer Timer1;  // 50 ms

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Places the window by the main window (the one it was made for), wholly on the screen.
    void posiziona();
    void Timer1_Timer();
    void mostraAvviso();

    QPointer<QWidget> principale_;
    QLabel* avviso_ = nullptr;
    bool disponibile_ = true;
    QPoint puntatore_;
    QRect sorgente_;  // the square around the pointer, in global coordinates
    QRect presa_;     // the part of it that lies on the screen and was copied
    QPixmap copia_;
    bool trascina_ = false;
    QPoint afferrato_;  // where the window was taken, from its top-left corner
};

}  // namespace qnui
