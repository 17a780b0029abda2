// The program's message boxes as the user sees them: a short question or message still
// leaves its title, the program's name, room beside the title bar's icon and buttons; the
// table they are held against says of each which buttons it has and which one Enter presses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "ControlloMessaggi.h"
#include "common/File.h"
#include "ui/widgets/Messaggi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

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

// A box shown with another default button than its row's is a difference, so every row says
// which one it is, and names one of the box's own buttons.
TEST(TabellaMessaggi, OgniRigaDiceIPulsantiEQualeEPredefinito) {
    for (const qntestui::MessaggioAtteso& r : qntestui::TabellaMessaggi()) {
        EXPECT_NE(r.pulsanti, qntestui::Qualsiasi) << r.testo;
        EXPECT_NE(r.predefinito, qntestui::Qualsiasi) << r.testo;
        if (r.pulsanti != qntestui::Qualsiasi && r.predefinito != qntestui::Qualsiasi) {
            EXPECT_TRUE(r.pulsanti & r.predefinito) << r.testo;
        }
    }
}

TEST(TabellaMessaggi, UnPulsantePredefinitoCambiatoEUnaDifferenza) {
    struct Caso {
        const char* testo;
        QMessageBox::Icon icona;
        QMessageBox::StandardButtons pulsanti;
        QMessageBox::StandardButton come, cambiato;
    };
    const Caso casi[] = {
        {"Archiviare Estrazione ?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         QMessageBox::No},
        {"Attenzione:i dati che hai inserito andranno persi !\nVuoi continuare?", QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No},
        {"Eliminare la giocata 3 ?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
         QMessageBox::Yes},
        {"Vuoi Salvare la Modifica ?", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         QMessageBox::No},
        {"Non è possibile inserire estrazioni prima dell'estrazione visualizzata", QMessageBox::NoIcon,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel},
    };
    for (const Caso& c : casi) {
        Messaggio m{QString::fromUtf8(c.testo), {}, c.icona, c.pulsanti, c.come};
        EXPECT_EQ(qntestui::DifferenzeMessaggio(m), QString()) << c.testo;
        m.predefinito = c.cambiato;
        EXPECT_NE(qntestui::DifferenzeMessaggio(m), QString()) << c.testo;
    }
}

// A failed rewrite of user files: a window whose failure is a fixed text shows that text
// alone, the others add the cause; when the old files could not be put back either, both
// say so instead, and what the next start will do.
TEST(Messaggi, ScritturaFallita) {
    const qn::ErroreFile semplice("disco guasto");
    EXPECT_EQ(TestoFissoScritturaFallita(semplice, QStringLiteral("Impossibile esportare tabella")).toStdString(),
              "Impossibile esportare tabella");
    EXPECT_EQ(TestoScritturaFallita(semplice, QStringLiteral("La giocata non è stata salvata.")).toStdString(),
              "La giocata non è stata salvata.\ndisco guasto");
    const std::pair<qn::VersoRecupero, const char*> versi[] = {
        {qn::VersoRecupero::Avanti, "la modifica sarà completata."},
        {qn::VersoRecupero::Indietro, "saranno ripristinati i file precedenti."},
    };
    for (const auto& [verso, avvio] : versi) {
        const qn::ErroreRipristino r("disco guasto", verso);
        const std::string atteso =
            std::string("La modifica non è stata completata e i file precedenti non sono stati ripristinati:\n"
                        "disco guasto\nChiudere il programma e riavviarlo: all'avvio ") + avvio;
        EXPECT_EQ(TestoFissoScritturaFallita(r, QStringLiteral("Impossibile esportare tabella")).toStdString(), atteso);
        EXPECT_EQ(TestoScritturaFallita(r, QStringLiteral("La giocata non è stata salvata.")).toStdString(), atteso);
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
