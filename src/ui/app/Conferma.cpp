#include "ui/app/Conferma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "common/Testo.h"
#include "ui/app/FinestreProprie.h"
#include "ui/app/MDIForm1.h"
#include "ui/app/MenuPrincipale.h"

namespace qnui {

namespace {
// The 16 colours of the classic text mode.
QColor coloreTestuale(int i) {
    static const QColor tavola[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0},     {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    return tavola[std::clamp(i, 0, 15)];
}
}  // namespace

Conferma::Conferma(QWidget* finestraPrincipale, const QString& nota) : QDialog(nullptr), principale_(finestraPrincipale) {
    // One notice at a time: the one already open goes, without its archive window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* altra = qobject_cast<Conferma*>(w); altra && altra != this && altra->principale_ == principale_)
            altra->chiudiSenzaSeguito();
    setObjectName(QStringLiteral("Conferma"));
    setWindowTitle(QStringLiteral("Quendrixnova  "));
    // A title without a close button: "Chiudi" is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    label1_ = new QLabel(QStringLiteral("Aggiornamento Eseguito"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setAutoFillBackground(true);
    QFont f = label1_->font();
    f.setPointSize(14);
    f.setBold(true);
    label1_->setFont(f);
    command1_ = new QPushButton(QStringLiteral("Chiudi"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    l->addWidget(label1_);
    if (!nota.isEmpty()) {
        label2_ = new QLabel(nota, this);
        label2_->setObjectName(QStringLiteral("Label2"));
        label2_->setAlignment(Qt::AlignCenter);
        label2_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label2_->setMargin(6);
        // Its own colours, which the blinking of the notice does not reach.
        label2_->setAutoFillBackground(true);
        QPalette p = QApplication::palette(label2_);
        p.setColor(QPalette::Window, p.color(QPalette::Base));
        p.setColor(QPalette::WindowText, p.color(QPalette::Text));
        label2_->setPalette(p);
        l->addWidget(label2_);
    }
    l->addWidget(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] {
        chiudibile_ = true;
        close();
    });
    // The program ends with its main window, this notice open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // "Chiudi Finestre" takes the notice with the other windows, without its archive window.
    if (auto* m = qobject_cast<MDIForm1*>(principale_))
        connect(m->menuPrincipale(), &MenuPrincipale::primaDiChiudereFinestre, this, &Conferma::chiudiSenzaSeguito);
    // Over the main window, which stays disabled while it is open.
    if (principale_) SopraLaPrincipaleDisabilitata(this, principale_);
    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &Conferma::Timer1_Timer);
    Timer1.start();
}

Conferma::~Conferma() { termina(); }

bool Conferma::termina() {
    if (terminata_) return false;
    terminata_ = true;
    Timer1.stop();
    return true;
}

void Conferma::chiudiSenzaSeguito() {
    perIlProgramma_ = true;
    chiudibile_ = true;
    close();
}

void Conferma::reject() {}

void Conferma::Timer1_Timer() {
    auto* caso = QRandomGenerator::global();
    const int i = static_cast<int>(qn::ArrotondaPari(caso->generateDouble() * 15));
    const int j = static_cast<int>(qn::ArrotondaPari(caso->generateDouble() * 10));
    QPalette p = palette();
    p.setColor(QPalette::Window, coloreTestuale(i));
    setPalette(p);
    QPalette pl = label1_->palette();
    pl.setColor(QPalette::Window, coloreTestuale(i));
    pl.setColor(QPalette::WindowText, coloreTestuale(j));
    label1_->setPalette(pl);
    QPalette pb = command1_->palette();
    pb.setColor(QPalette::Button, coloreTestuale(j));
    command1_->setPalette(pb);
    QApplication::beep();
}

void Conferma::closeEvent(QCloseEvent* e) {
    // Only "Chiudi" and the program's own closes (the windows closed together, the main
    // window closing, a newer notice) end the notice; the window manager's close does
    // not. "Chiudi" shows the archive window again, the program's closes do not.
    if (!chiudibile_) {
        e->ignore();
        return;
    }
    e->accept();
    if (!termina()) return;
    hide();
    if (!perIlProgramma_) emit chiusa();
}

}  // namespace qnui
