#pragma once
// "Archivio Fast": a small always-on-top viewer of the Lotto archive without a title
// bar. A bar runs through every draw; the draw shown has its index, weekday and date
// on top and the five numbers of every wheel and of the national wheel in the grid;
// "Copy" puts it on the clipboard as text. Its outline is a rounded rectangle that
// grows from the centre when the window opens; the left button drags it anywhere.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "archive/Istantanea.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qnui {

class FlexGrid;
class Ospite;

class Mini3 : public QWidget {
    Q_OBJECT
public:
    static constexpr int Larghezza = 265;
    static constexpr int Altezza = 347;
    static constexpr int Angolo = 66;

    explicit Mini3(Ospite* principale);
    ~Mini3() override;

    // Shapes the window to the outline scaled by k (at most 1) about its centre; at
    // full size the controls are laid out.
    void RitagliaForm(float k);
    // Lays the controls out inside the outline x1, y1, x2, y2 (d: corner diameter).
    void VisualizzaControl(int x1, int y1, int x2, int y2, int d);
    // Shows the draw of the bar's value.
    void VScroll1_Scroll();
    // "Copia": the shown draw to the clipboard.
    void Command1_Click();
    // The outline at scale k of a window `larghezza` wide, as set by RitagliaForm.
    static QRegion Sagoma(float k, int larghezza = Larghezza);
    bool animazioneFinita() const { return !animazione_.isActive() && passo_ > 0; }

    QLabel* Label1 = nullptr;  // the draw line
    QLabel* Label2 = nullptr;  // the window's name, at the foot
    FlexGrid* MSFlexGrid1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Copia"
    QPushButton* Command2 = nullptr;  // "Chiudi"

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::shared_ptr<const qn::Istantanea> archivio_;
    QPointer<QAction> voce_;
    QTimer animazione_;
    float k_ = 0.1f;
    int passo_ = 0;
    QPoint presa_;
    bool trascina_ = false;
};

// Shows the viewer's single instance (menu item "mnuMiniArchivio").
Mini3* ApriMini3(Ospite* principale);

}  // namespace qnui
