#include "ui/app/Conferma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "common/Testo.h"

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

Conferma::Conferma(QWidget* finestraPrincipale) : QDialog(nullptr), principale_(finestraPrincipale) {
    setObjectName(QStringLiteral("Conferma"));
    setWindowTitle(QStringLiteral("Quendrixnova  "));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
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
    l->addWidget(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] {
        perChiudi_ = true;
        close();
    });
    if (principale_) principale_->setEnabled(false);
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &Conferma::Timer1_Timer);
    Timer1.start();
}

Conferma::~Conferma() {
    if (principale_) principale_->setEnabled(true);
}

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
    // Only "Chiudi" closes the notice.
    if (!perChiudi_) {
        e->ignore();
        return;
    }
    Timer1.stop();
    if (principale_) principale_->setEnabled(true);
    emit chiusa();
    QDialog::closeEvent(e);
}

}  // namespace qnui
