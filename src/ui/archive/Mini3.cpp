/*
 * Shows one draw of the archive at a time in a frameless window that stays on top, and copies that
 * draw as text. The constructor builds and lays out the controls, puts the bar on the last draw
 * and shapes the window to a tenth of its size; the first show starts the timer that opens it to
 * full size through RitagliaForm. The bar's value is what says which draw is shown:
 * VScroll1_Scroll fills the grid from it and Command1_Click copies from it. The snapshot taken at
 * construction serves for the window's life.
 */
#include "ui/archive/Mini3.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Misure.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "archive/ArchivioStampa.h"
#include "ui/archive/IconaArchivio.h"
#include "common/Testo.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"

namespace qnui {

namespace {

int Intero(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

Mini3::Mini3(Ospite* principale)
    : QWidget(principale->finestra(), Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      archivio_(principale->sessione().archivio()) {
    setObjectName(QStringLiteral("Mini3"));
    setWindowTitle(QStringLiteral("Archivio Fast"));
    // Closing destroys the object, and it is the destructor that enables the menu item again.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!principale->finestra()->windowIcon().isNull()) setWindowIcon(principale->finestra()->windowIcon());
    setFixedSize(Larghezza, Altezza);

    Label1 = Nomina(new QLabel(this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedSize(240, 18);
    Label1->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: bold;"));
    Label2 = Nomina(new QLabel(QStringLiteral("Archivio Fast"), this), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFixedSize(120, 16);
    Label2->setStyleSheet(QStringLiteral("color: rgb(0,255,255);"));

    MSFlexGrid1 = Nomina(new FlexGrid(this), "MSFlexGrid1");
    MSFlexGrid1->setVisible(false);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Silver lines between the numbers, black ones around the names of the fixed column.
    MSFlexGrid1->setGridColor(Colori::Argento);
    MSFlexGrid1->setGridColorFixed(Colori::Nero);
    VScroll1 = Nomina(new QScrollBar(Qt::Vertical, this), "VScroll1");
    Command1 = Nomina(new QPushButton(QStringLiteral("Copy"), this), "Command1");
    Command1->setToolTip(QStringLiteral("Copia estrazione negli Appunti di windows"));
    Command2 = Nomina(new QPushButton(QStringLiteral("Chiudi"), this), "Command2");
    Command2->setToolTip(QStringLiteral("Chiudi Finestra"));
    for (QPushButton* b : {Command1, Command2}) b->setFixedSize(70, 26);
    // The two captions take the room their texts need (the widest draw caption there can be).
    Label1->setFixedSize(Label1->size().expandedTo(MisuraPerTesto(Label1, QStringLiteral("  00000/00000  mer  30/12/0000"))));
    Label2->setFixedSize(Label2->size().expandedTo(MisuraPerTesto(Label2)));
    for (QPushButton* b : {Command1, Command2}) b->setFixedSize(b->size().expandedTo(MisuraPerTesto(b)));
    // A large font makes the draw caption wider than the outline: the window widens to it.
    setFixedSize(std::max(Larghezza, Label1->width() + 8), Altezza);

    // The grid: the ten wheels and the national wheel, names in the fixed column.
    MSFlexGrid1->setRedraw(false);
    MSFlexGrid1->setCols(6);
    MSFlexGrid1->setRows(11);
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(1);
    const auto& nomi = qn::NomiRuoteStandard();
    for (int r = 0; r < 11; ++r) {
        MSFlexGrid1->setTextMatrix(r, 0, r < 10 ? QString::fromStdString(nomi[r + 1]) : QStringLiteral("NAZ"));
        MSFlexGrid1->setCellBackColor(r, 0, Colori::GrigioScuro);
        MSFlexGrid1->setCellForeColor(r, 0, Colori::Ciano);
        for (int c = 1; c < 6; ++c) {
            MSFlexGrid1->setCellBackColor(r, c, Colori::Argento);
            MSFlexGrid1->setCellForeColor(r, c, palette().color(QPalette::WindowText));
        }
    }
    for (int c = 0; c < 6; ++c) MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    MSFlexGrid1->setRedraw(true);

    // Connected before the range is set, so setRange and setValue below can already run
    // VScroll1_Scroll; its own test for an empty archive covers the branch without draws.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Scroll(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    const int32_t n = archivio_ ? archivio_->quante() : 0;
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    if (n > 0) {
        VScroll1->setRange(1, n);
        VScroll1->setValue(n);
        VScroll1_Scroll();
    } else {
        VScroll1->setRange(1, 1);
        VScroll1->setEnabled(false);
        Command1->setEnabled(false);
    }

    move(qn::TwipsInPixel(500), qn::TwipsInPixel(500));
    // Disabled while this window exists. The QPointer turns null if the action is destroyed first,
    // which the destructor tests.
    voce_ = principale->menuPrincipale()->azione(QStringLiteral("mnuMiniArchivio"));
    if (voce_) voce_->setEnabled(false);

    // The opening: the outline grows from the centre in ten steps, 10 ms apart, over the
    // controls already in their places.
    VisualizzaControl(0, 0, width(), Altezza, Angolo);
    // The constructor uses scale 0.1 itself, so the ticks go on from 0.2. The repeated additions
    // of 0.1f reach a value just above 1, which RitagliaForm brings back to exactly 1, as its
    // full-size test needs; the next sum passes 1.1f and stops the timer.
    animazione_.setInterval(10);
    connect(&animazione_, &QTimer::timeout, this, [this] {
        RitagliaForm(k_);
        ++passo_;
        k_ += 0.1f;
        if (k_ > 1.1f) animazione_.stop();
    });
    RitagliaForm(k_);
    k_ += 0.1f;
}

Mini3::~Mini3() {
    if (voce_) voce_->setEnabled(true);
}

// At scale 0.5 and width 265 the centre is 132.5, 173.5 and the rectangle runs from 66, 87 to 199,
// 260. The corner diameter shrinks less than the sides, from 66 at full size towards 33: here 33 +
// 16.5, rounded to 50, a radius of 25.
QRegion Mini3::Sagoma(float k, int larghezza) {
    if (k > 1) k = 1;
    const double cx = larghezza / 2.0, cy = Altezza / 2.0;
    const int x1 = Intero(cx - cx * k), y1 = Intero(cy - cy * k);
    const int x2 = Intero(cx + cx * k), y2 = Intero(cy + cy * k);
    const int d = Intero(Angolo / 2.0 + Angolo / 2.0 * k);
    QPainterPath p;
    p.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), d / 2.0, d / 2.0);
    return QRegion(p.toFillPolygon().toPolygon());
}

void Mini3::RitagliaForm(float k) {
    if (k > 1) k = 1;
    setMask(Sagoma(k, width()));
    update();
    if (k == 1.0f) VisualizzaControl(0, 0, width(), Altezza, Angolo);
}

// Stacks the controls from the heights their texts have settled. With w 265, y2 347, a caption 18
// high and buttons 26 high, the caption stands at 18, the grid at 36 with height 352 - 36 - 18 -
// 78 = 220, the buttons at 274 and the foot label at 318.
void Mini3::VisualizzaControl(int x1, int y1, int x2, int y2, int) {
    const int w = x2 - x1;
    const int hl = Label1->height();
    const int hc = Command1->height();
    const int barra = VScroll1->sizeHint().width();
    Label1->move(w / 2 - Label1->width() / 2, y1 + hl);
    const int gx = x1 + w * 5 / 100;
    const int gy = Label1->y() + hl;
    const int gw = w - barra - w * 10 / 100;
    const int gh = y2 + 5 - gy - hl - 3 * hc;
    MSFlexGrid1->setGeometry(gx, gy, gw, gh);
    VScroll1->setGeometry(gx + gw, gy, barra, gh);
    Command1->move(w / 2 - Command1->width(), gy + gh + hl);
    Command2->move(w / 2, Command1->y());
    Label2->move(w / 2 - Label2->width() / 2, Command1->y() + hc + hl);
    // The grid's width and height shared out evenly among its columns and rows: a share in
    // twips, 15 to a pixel of this window, to the nearest twip (a half to the even one), shown
    // to the nearest pixel.
    const auto quota = [](int pixel, int parti) { return Intero(std::nearbyint(pixel * 15.0 / parti) / 15.0); };
    // With a grid 223 wide, 223 x 15 / 6 = 557.5 twips goes to 558 and then to 37 pixels; with 220
    // in height, eleven rows get 300 twips, 20 pixels.
    for (int c = 0; c < MSFlexGrid1->cols(); ++c) MSFlexGrid1->setColWidth(c, quota(gw, MSFlexGrid1->cols()));
    for (int r = 0; r < MSFlexGrid1->rows(); ++r) MSFlexGrid1->setRowHeight(r, quota(gh, MSFlexGrid1->rows()));
    MSFlexGrid1->setVisible(true);
}

void Mini3::VScroll1_Scroll() {
    if (!archivio_ || archivio_->quante() == 0) return;
    const int32_t indice = VScroll1->value();
    const auto& e = archivio_->estrazione(indice);
    Label1->setText(QString::fromStdString(qn::RigaVisoreEstrazione(indice, archivio_->quante(), e.data())));
    MSFlexGrid1->setRedraw(false);
    for (int r = 0; r < qn::NumeroRuote; ++r)
        for (int c = 1; c <= qn::NumeriPerRuota; ++c)
            MSFlexGrid1->setTextMatrix(r, c, QString::fromStdString(qn::CellaVisore(e.Numeri[r][c - 1])));
    // For draws before PrimaEstrazioneNazionale numeriNazionale is not asked at all, and
    // CellaVisore gets 0 for the five cells.
    for (int c = 1; c <= qn::NumeriPerRuota; ++c) {
        const int n = indice >= qn::PrimaEstrazioneNazionale ? archivio_->numeriNazionale(indice)[c - 1] : 0;
        MSFlexGrid1->setTextMatrix(10, c, QString::fromStdString(qn::CellaVisore(n)));
    }
    MSFlexGrid1->setRedraw(true);
}

void Mini3::Command1_Click() {
    // A failure leaves the clipboard as it was.
    try {
        if (!archivio_ || archivio_->quante() == 0) return;
        // The text is built before setText runs, so an exception while building it reaches the
        // catch with the clipboard untouched.
        QApplication::clipboard()->setText(
            QString::fromStdString(qn::TestoAppuntiEstrazione(*archivio_, VScroll1->value())));
    } catch (const std::exception&) {
    }
}

void Mini3::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // passo_ is 0 until the first show, so a later show does not restart the opening.
    // animazioneFinita relies on it too, to tell a timer that has ended from one not yet started.
    if (passo_ == 0) {
        passo_ = 1;
        animazione_.start();
    }
}

void Mini3::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, Altezza);
    sfondo.setColorAt(0, QColor(20, 40, 90));
    sfondo.setColorAt(1, QColor(70, 110, 170));
    p.fillRect(rect(), sfondo);
    p.setPen(QPen(Colori::Ciano, 2));
    // A pen 2 wide centred 1 pixel inside the edge keeps the whole line within the window, and the
    // radius of 33 matches the full-size mask.
    p.drawRoundedRect(QRectF(1, 1, width() - 2, Altezza - 2), Angolo / 2.0, Angolo / 2.0);
}

void Mini3::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    trascina_ = !SpostamentoDiSistema(this);
    // The grip is the pointer's distance from the frame's corner: pointer at 500, 400 and window
    // at 420, 380 give 80, 20, and a move to 510, 400 puts the window at 430, 380.
    presa_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void Mini3::mouseMoveEvent(QMouseEvent* e) {
    if (trascina_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - presa_);
}

void Mini3::mouseReleaseEvent(QMouseEvent*) { trascina_ = false; }

Mini3* ApriMini3(Ospite* principale) {
    // A closed viewer stays a child, hidden, until its deferred deletion runs; the visibility test
    // passes over it, so a new one is made instead of raising one about to go.
    for (auto* m : principale->finestra()->findChildren<Mini3*>(QString(), Qt::FindDirectChildrenOnly))
        if (m->isVisible()) {
            m->raise();
            m->activateWindow();
            return m;
        }
    auto* m = new Mini3(principale);
    m->show();
    return m;
}

}  // namespace qnui
