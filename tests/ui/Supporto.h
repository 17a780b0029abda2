#pragma once
// Helpers shared by the UI tests.

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <QElapsedTimer>

#include "ui/widgets/Avanzamento.h"

namespace qntestui {

// A fresh program folder laid out by the converter from the real data.
inline bool CreaCartellaProgramma(const QString& cartella) {
    return QProcess::execute(QStringLiteral(QN_CONVERTI), {QStringLiteral(QN_DATA_DIR), cartella}) == 0;
}

// Answers every message box that opens while it lives, pressing `risposta`
// (or the box's default button), and remembers the texts.
class RispondiMessaggi {
public:
    explicit RispondiMessaggi(QMessageBox::StandardButton risposta = QMessageBox::NoButton) : risposta_(risposta) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                testi.append(box->text());
                titoli.append(box->windowTitle());
                QAbstractButton* b = risposta_ != QMessageBox::NoButton ? box->button(risposta_) : nullptr;
                if (!b) b = box->defaultButton();
                if (b) b->click();
                else box->done(0);
            }
        });
        timer_.start();
    }
    QStringList testi;
    QStringList titoli;

private:
    QMessageBox::StandardButton risposta_;
    QTimer timer_;
};

// True when a user can see and reach `w`: the widget found at its centre in its window
// is `w` or one of its children, not something laid over it.
inline bool VistoDallUtente(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    QWidget* finestra = w->window();
    const QPoint centro = w->mapTo(finestra, w->rect().center());
    QWidget* trovato = finestra->childAt(centro);
    return trovato == w || (trovato && w->isAncestorOf(trovato));
}

// A click at the centre of `w`, where the user clicks; false (and no click) when the
// user could not reach it there.
inline bool CliccaComeUtente(QWidget* w) {
    if (!VistoDallUtente(w) || !w->isEnabled()) return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    return true;
}

// Lets the running job end and its result reach the window; false when it is still running.
inline bool AttendiFineLavoro(int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (qnui::Lavoro::Condiviso()->inCorso() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return !qnui::Lavoro::Condiviso()->inCorso();
}

}  // namespace qntestui
