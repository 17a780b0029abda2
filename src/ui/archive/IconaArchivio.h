#pragma once
// The badge that stands for the Lotto archive window while that window is minimised:
// a small picture cut to the outline of an icon, with the words "Gestione" and
// "Archivio" below it, floating over the desktop. A double click brings the archive
// window back; the archive window then closes the badge. The left button drags it: the
// badge follows the pointer from its first move, as a window dragged by its title bar.
//
// The outline is a table of horizontal pixel runs, each packed in decimal as
// x1 × 1,000,000 + y × 1,000 + x2: the pixels of row y from column x1 up to, not
// including, x2. Where the window system cannot shape a top-level window the badge
// is a plain frameless square.

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace qnui {

class Ospite;

class IconaArchivio : public QWidget {
    Q_OBJECT
public:
    // archivio: the window the badge stands for (may be null).
    explicit IconaArchivio(Ospite* principale, QWidget* archivio = nullptr);

    struct Segmento {
        int x1 = 0, y = 0, x2 = 0;
        friend bool operator==(const Segmento&, const Segmento&) = default;
    };
    // Decodes a packed run: the decimal text, padded with zeros on the left to seven
    // digits when shorter (x1 0); the last three digits are x2, the three before y, the rest x1.
    static Segmento DecodificaSegmento(int32_t voce);
    static const std::vector<int32_t>& Contorno();
    // The union of every run of the outline.
    static QRegion RegioneContorno();

    // Makes the outline the window's shape.
    void RitagliaForm();
    // Double click: the archive window back to its normal state, visible.
    void Form_DblClick();

signals:
    // The user asked for the archive window back.
    void ripristinaArchivio();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Whether the badge can place itself on the screen. Where it cannot (Wayland, where the
    // compositor alone places windows), a press that travels the drag distance hands the
    // move to the window system: started at once, that move would keep the second click of
    // a double click for itself.
    virtual bool posizionabile() const;
    // Hands the move to the window system (SpostamentoDiSistema); true when it took over.
    virtual bool spostaConSistema();

private:
    QPointer<QWidget> archivio_;
    QPoint presa_;
    QPoint inizio_;         // where the left button went down
    bool premuta_ = false;  // the left button is down on the badge
    bool trascina_ = false;
};

// Shows the badge (one at a time) for the archive window `archivio`, with the date of
// the archive's last draw in its caption; ChiudiIconaArchivio closes it when open.
IconaArchivio* MostraIconaArchivio(Ospite* principale, QWidget* archivio = nullptr);
void ChiudiIconaArchivio(Ospite* principale);

// The left button on a window without a title bar: the window system moves the
// window; where it cannot, the window follows the mouse until the button is released.
// Returns true when the window system took over.
bool SpostamentoDiSistema(QWidget* finestra);

}  // namespace qnui
