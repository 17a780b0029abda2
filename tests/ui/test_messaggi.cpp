// The program's message boxes as the user sees them: a short question or message still
// leaves its title, the program's name, room beside the title bar's icon and buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "ControlloMessaggi.h"
#include "ui/widgets/Messaggi.h"

using namespace qnui;

namespace {

// The width of the first message box shown while `mostra` runs; the box is then closed.
int LarghezzaDelMessaggio(const std::function<void()>& mostra) {
    int larghezza = -1;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                larghezza = box->width();
                box->done(0);
            }
    });
    timer.start();
    mostra();
    return larghezza;
}

TEST(Messaggi, IlTitoloHaPostoAccantoAiPulsantiDellaCornice) {
    // What a title bar takes beside the title: the window's icon and three buttons, with
    // their margins, a good line height each.
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    const QFontMetrics fm(grassetto);
    const int minima = fm.horizontalAdvance(TitoloApplicazione()) + 6 * fm.height();
    // Short texts of no message of the program: only the boxes' width is looked at.
    qntestui::MessaggiLiberi liberi;
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"domanda", [] { ChiediSiNo(nullptr, QStringLiteral("Salvare Serie ?")); }},
        {"messaggio", [] { MostraMessaggio(nullptr, QStringLiteral("Ok"), QMessageBox::Warning); }},
        {"errore", [] { MostraErrore(nullptr, QStringLiteral("No")); }},
    };
    for (const auto& [nome, mostra] : casi) {
        const int l = LarghezzaDelMessaggio(mostra);
        EXPECT_GE(l, minima) << nome;
    }
}

}  // namespace
