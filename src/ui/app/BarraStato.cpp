#include "ui/app/BarraStato.h"

#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>

#include "stats/MessaggiStato.h"

namespace qnui {

BarraStato::BarraStato(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setMouseTracking(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    for (int i = 0; i < 5; ++i) {
        pannelli_[i] = new QLabel(this);
        pannelli_[i]->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        pannelli_[i]->setMouseTracking(true);
        pannelli_[i]->setFrameShape(QFrame::StyledPanel);
        if (i < 4) addWidget(pannelli_[i]);
        else addWidget(pannelli_[i], 1);  // the ticker stretches to the right edge
    }
    // The ticker takes the room the other panes leave: a long line of it never makes the
    // main window wider than a small screen.
    pannelli_[4]->setMinimumWidth(1);
    // A member with the bar as parent: found by its name among the main window's objects.
    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &BarraStato::Timer1_Timer);
    Timer1_Timer();
    Timer1.start();
}

void BarraStato::imposta(const QString& ultima, const QString& numero, std::vector<std::string> righe) {
    pannelli_[2]->setText(ultima);
    pannelli_[3]->setText(numero);
    righe_ = std::move(righe);
}

void BarraStato::impostaPannelli(const QString& ultima, const QString& numero) {
    pannelli_[2]->setText(ultima);
    pannelli_[3]->setText(numero);
}

QString BarraStato::testoPannello(int p) const { return p >= 1 && p <= 5 ? pannelli_[p - 1]->text() : QString(); }

void BarraStato::giraTicker() {
    const std::string riga = posizione_ < righe_.size() ? righe_[posizione_] : std::string{};
    pannelli_[4]->setText(QString::fromStdString(riga));
    posizione_ = qn::ProssimaPosizioneTicker(righe_, posizione_);
}

void BarraStato::Timer1_Timer() {
    const QDateTime ora = QDateTime::currentDateTime();
    pannelli_[0]->setText(ora.time().toString(QStringLiteral("HH:mm")));
    pannelli_[1]->setText(ora.date().toString(QStringLiteral("dd/MM/yyyy")));
    if (ora.time().second() % 3 == 0) giraTicker();
}

void BarraStato::mouseMoveEvent(QMouseEvent* e) {
    if (e->position().y() >= 0) emit puntatoreSopra();
    QStatusBar::mouseMoveEvent(e);
}

}  // namespace qnui
