#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ControlloMessaggi.h"
#include "ServerProva.h"
#include "ui/app/Avvio.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_TIME", "it_IT.UTF-8");  // as the program starts
    QApplication app(argc, argv);
    // The fonts and Qt's texts as the program has them.
    qnui::PreparaApplicazione(app);
    // The machine's network addresses are the run's own, whatever the machine has.
    qnui::ImpostaLettoreIndirizzi(qntestui::IndirizziDellaProva);
    ::testing::InitGoogleTest(&argc, argv);
    // Every message the program shows is held against the table of its messages.
    qntestui::ControllaMessaggi();
    return RUN_ALL_TESTS();
}
