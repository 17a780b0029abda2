#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QDate>
#include <QLocale>
#include <functional>

#include "Supporto.h"
#include "ui/app/Avvio.h"
#include "ui/app/BarraStato.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "common/File.h"
#include "series/ArchivioSerie.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

TEST(FinestraProgramma, AvvioSullArchivioReale) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f.MDIForm_Load());
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(" | ").toStdString();

    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("  "))) << f.windowTitle().toStdString();
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" Versione 1.0"))) << f.windowTitle().toStdString();
    const int32_t n = qntestui::EstrazioniReali();
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, n);
    EXPECT_EQ(f.sessione().fine(), n);
    EXPECT_EQ(f.sessione().inizio(), n - 103);
    EXPECT_EQ(f.sessione().accesso().DatiEstrazione.data(), qntestui::UltimaDataReale());
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniSuper, int32_t(qntest::SuperReale().size()));

    // The screen layout, the last step of the start, writes the last draw and the count
    // into the status bar, each followed by one blank.
    const qn::Data ultima = qntestui::UltimaDataReale();
    const QDate giorno(ultima.Anno, ultima.Mese, ultima.Giorno);
    const QString settimana = QLocale(QLocale::Italian).dayName(giorno.dayOfWeek()).left(3);
    EXPECT_EQ(f.barraStato()->testoPannello(3).toStdString(),
              QStringLiteral(" Ultima Estrazione : %1 %2/%3/%4 ")
                  .arg(settimana)
                  .arg(ultima.Giorno)
                  .arg(ultima.Mese)
                  .arg(ultima.Anno)
                  .toStdString());
    EXPECT_EQ(f.barraStato()->testoPannello(4).toStdString(),
              QStringLiteral(" Estrazioni in Archivio : %1 ").arg(n).toStdString());

    QStringList titoli;
    for (QAction* a : f.menuBar()->actions()) titoli << a->text();
    ASSERT_GE(titoli.size(), 12);
    EXPECT_EQ(titoli.first(), QStringLiteral("Esci"));
    EXPECT_TRUE(titoli.contains(QStringLiteral("&Utilità")));
    EXPECT_TRUE(titoli.contains(QStringLiteral("&Help")));
    // No text document is open: "Salva Come..." and "Stampa File di Testo..." start off;
    // the toolbar's "stampa" prints any window and is on.
    for (const char* voce : {"mnuFileItem_2", "mnustampa"})
        EXPECT_FALSE(f.menuPrincipale()->azione(QString::fromLatin1(voce))->isEnabled()) << voce;
    EXPECT_TRUE(f.menuPrincipale()->pulsante(QStringLiteral("stampa"))->isEnabled());
}

// The help line on the toolbar reaches to 400 twips short of the screen's width when it is
// switched on, and of the main window's width at each resize of the maximised window; a
// window resized while not maximised leaves it as it was (a narrower one shows the part
// its toolbar holds).
TEST(FinestraProgramma, TestoScorrevoleFinoA400TwipsDalBordo) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f.MDIForm_Load());
    f.show();
    MenuPrincipale* m = f.menuPrincipale();
    QWidget* barra = m->barraStrumenti();
    const QWidget* t = m->testoScorrevole();
    const auto fine = [&] { return t->mapTo(barra, QPoint(t->width(), 0)).x(); };
    const auto commuta = [&] {
        ASSERT_TRUE(qntestui::ScegliDalMenu(f.menuBar(), m->azione(QStringLiteral("mnuTestoScor"))));
        QCoreApplication::processEvents();
    };
    // On as the settings of the folder say, or switched on.
    QCoreApplication::processEvents();
    if (!t->isVisible()) commuta();
    ASSERT_TRUE(t->isVisible());
    const int schermo = f.screen()->geometry().width();
    EXPECT_EQ(fine(), schermo - px(400));
    f.showMaximized();
    QCoreApplication::processEvents();
    const int massimizzata = f.frameGeometry().width() - px(400);
    EXPECT_EQ(fine(), massimizzata);
    f.showNormal();
    for (const int larghezza : {schermo / 2 + 100, schermo - 100}) {
        f.resize(larghezza, 500);
        QCoreApplication::processEvents();
        EXPECT_EQ(fine(), massimizzata) << larghezza;
    }
    // Switched off and on again, it reaches to the screen's width.
    commuta();
    commuta();
    EXPECT_EQ(fine(), schermo - px(400));
}

// Pauses of the ticker and the marquees nest: the work that ends first does not start
// them under the work still running, the last one does.
TEST(FinestraProgramma, PauseDegliScorrimentiAnnidate) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto f = CreaFinestraProgramma(cartella.path());
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f->MDIForm_Load());
    QTimer& ticker = f->barraStato()->Timer1;
    ASSERT_TRUE(ticker.isActive());
    f->sospendiScorrimenti();
    EXPECT_FALSE(ticker.isActive());
    f->sospendiScorrimenti();
    f->riprendiScorrimenti();
    EXPECT_FALSE(ticker.isActive());
    f->riprendiScorrimenti();
    EXPECT_TRUE(ticker.isActive());
    // A resume with no pause changes nothing.
    f->riprendiScorrimenti();
    EXPECT_TRUE(ticker.isActive());
    f->sospendiScorrimenti();
    EXPECT_FALSE(ticker.isActive());
    f->riprendiScorrimenti();
    EXPECT_TRUE(ticker.isActive());
    // The status bar hidden by the user during a pause: its ticker stays still after it,
    // until the bar is shown again.
    f->show();
    QAction* display = f->menuPrincipale()->azione(QStringLiteral("mnuDisplay"));
    ASSERT_NE(display, nullptr);
    f->sospendiScorrimenti();
    display->trigger();
    ASSERT_TRUE(f->barraStato()->isHidden());
    f->riprendiScorrimenti();
    EXPECT_FALSE(ticker.isActive());
    display->trigger();
    EXPECT_TRUE(f->barraStato()->isVisible());
    EXPECT_TRUE(ticker.isActive());
}

TEST(FinestraProgramma, UnaSolaCopiaPerCartella) {
    QTemporaryDir cartella;
    CopiaUnica prima(cartella.path());
    ASSERT_TRUE(prima.acquisisci());
    CopiaUnica seconda(cartella.path());
    EXPECT_FALSE(seconda.acquisisci());
    EXPECT_EQ(MessaggioCopiaInFunzione(QStringLiteral("quendrixnova")),
              QStringLiteral("Una copia di quendrixnova è già in funzione"));
}

// A settings file without the start of the range, or with one beyond the archive,
// still starts, with the start kept inside the archive.
TEST(FinestraProgramma, InizioIntervalloFuoriArchivio) {
    for (const char* riga : {"", "EstrazioneIniziale=0\r\n", "EstrazioneIniziale=99999\r\n"}) {
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        QFile ini(cartella.path() + QStringLiteral("/Impostazioni/Quendrix.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("Ritenuta=60\r\n") + riga);
        ini.close();

        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f.MDIForm_Load()) << riga;
        EXPECT_GE(f.sessione().inizio(), 1) << riga;
        EXPECT_LE(f.sessione().inizio(), f.sessione().fine()) << riga;
    }
}

// The critical message of a failed start: its two lines, whatever the fault.
const QString TestoFileDanneggiati = QStringLiteral(
    "Attenzione: uno o piu file sono stati rimossi o danneggiati\n"
    "Ripristinare manualmente il file interessato.Il programma è terminato !");

// With no draws the start-up ends with its critical message (the folder or the file
// missing, or a file without a draw). Nothing is created.
TEST(FinestraProgramma, ArchivioMancanteTerminaLAvvio) {
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> guasta;
        bool restaFile;
    };
    auto tronca = [](qint64 byte) {
        return [byte](const QString& c) { return QFile::resize(c + QStringLiteral("/Archivio/Lotto.dat"), byte); };
    };
    const Caso casi[] = {
        {"cartella mancante", [](const QString& c) { return QDir(c + QStringLiteral("/Archivio")).removeRecursively(); },
         false},
        {"file mancante", [](const QString& c) { return QFile::remove(c + QStringLiteral("/Archivio/Lotto.dat")); },
         false},
        {"file vuoto", tronca(0), true},
        {"meno di un'estrazione", tronca(50), true},
    };
    for (const Caso& c : casi) {
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        ASSERT_TRUE(c.guasta(cartella.path())) << c.nome;
        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte;
        EXPECT_FALSE(f.MDIForm_Load()) << c.nome;
        ASSERT_EQ(risposte.testi.size(), 1) << c.nome;
        EXPECT_EQ(risposte.testi[0].toStdString(), TestoFileDanneggiati.toStdString()) << c.nome;
        EXPECT_EQ(risposte.titoli[0], QStringLiteral("Quendrixnova"));
        EXPECT_EQ(QFile::exists(cartella.path() + QStringLiteral("/Archivio/Lotto.dat")), c.restaFile) << c.nome;
    }
}

// Closing is refused while the archive is busy.
TEST(FinestraProgramma, ChiusuraRifiutataConArchivioOccupato) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    ASSERT_TRUE(f.MDIForm_Load());
    f.show();
    f.sessione().impostaOccupato(true);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    f.sessione().impostaOccupato(false);
    EXPECT_TRUE(f.close());
}

// An archive that can no longer be read after a change (a draw appended, draws corrected,
// the whole archive replaced) ends the program as a failed start does: its critical
// message, then the tool windows close and the main window with them. A text document
// with unsaved text asks only whether to save it: "Annulla" is not offered, and a save
// whose name is not given ends as well.
TEST(FinestraProgramma, ArchivioIlleggibileDopoUnCambioTermina) {
    using Tipo = Ospite::CambioArchivio;
    ImpostaDialogoFileTesto([](QWidget*, bool, const QString&, const QString&) { return QString(); });
    for (const Tipo tipo : {Tipo::NuovaEstrazione, Tipo::Modifica, Tipo::Sostituzione}) {
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte(QMessageBox::Cancel);
        ASSERT_TRUE(f.MDIForm_Load());
        f.show();
        ASSERT_NE(f.apriFinestra(QStringLiteral("Archivio")), nullptr);
        frmNotePad* testo = CreaNuovoTesto(&f);
        ASSERT_NE(testo, nullptr);
        testo->text1->setPlainText(QStringLiteral("bozza"));
        ASSERT_TRUE(QFile::resize(cartella.path() + QStringLiteral("/Archivio/Lotto.dat"), 0));
        const qsizetype prima = risposte.testi.size();
        EXPECT_FALSE(f.ArchivioCambiato(tipo)) << int(tipo);
        ASSERT_EQ(risposte.testi.size(), prima + 2) << int(tipo) << ": " << risposte.testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(risposte.testi[prima].toStdString(), TestoFileDanneggiati.toStdString()) << int(tipo);
        EXPECT_TRUE(risposte.testi[prima + 1].endsWith(QStringLiteral("Vuoi salvare i cambiamenti?"))) << int(tipo);
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isVisible()) << int(tipo);
        EXPECT_TRUE(f.area()->subWindowList().isEmpty()) << int(tipo);
    }
    ImpostaDialogoFileTesto(nullptr);
}

// After the archive changed, "Display" is ticked and the ticker turns again; a status bar
// the user hid with "Display" stays hidden.
TEST(FinestraProgramma, CambioDellArchivioSpuntaDisplaySenzaMostrareLaBarra) {
    using Tipo = Ospite::CambioArchivio;
    for (const Tipo tipo : {Tipo::NuovaEstrazione, Tipo::Modifica, Tipo::Sostituzione}) {
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f.MDIForm_Load());
        f.show();
        QAction* display = f.menuPrincipale()->azione(QStringLiteral("mnuDisplay"));
        ASSERT_NE(display, nullptr);
        ASSERT_TRUE(qntestui::ScegliDalMenu(f.menuBar(), display));
        ASSERT_TRUE(f.barraStato()->isHidden());
        ASSERT_FALSE(display->isChecked());
        ASSERT_FALSE(f.barraStato()->Timer1.isActive());
        EXPECT_TRUE(f.ArchivioCambiato(tipo)) << int(tipo);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.barraStato()->isHidden()) << int(tipo);
        EXPECT_TRUE(display->isChecked()) << int(tipo);
        EXPECT_TRUE(f.barraStato()->Timer1.isActive()) << int(tipo);
        if (QWidget* c = f.finestraConferma()) c->close();
        QCoreApplication::processEvents();
    }
}

// The closing effect clips the window to a rounded square around (172, 172): a size
// factor above 1 counts as 1, and the square's corners are cut round.
TEST(FinestraProgramma, ChiusuraRestringeLaFinestra) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    struct Caso {
        float s;
        int da, a;  // corners (da, da) and (a, a)
    };
    for (const Caso& c : {Caso{1.05f, -688, 1032}, Caso{1.0f, -688, 1032}, Caso{0.5f, -258, 602}, Caso{0.1f, 86, 258}}) {
        f.RitagliaForm(c.s);
        const QRegion r = f.mask();
        const QRect b = r.boundingRect();
        EXPECT_NEAR(b.left(), c.da, 1) << c.s;
        EXPECT_NEAR(b.top(), c.da, 1) << c.s;
        EXPECT_NEAR(b.right(), c.a, 1) << c.s;
        EXPECT_NEAR(b.bottom(), c.a, 1) << c.s;
        EXPECT_TRUE(r.contains(QPoint(172, 172))) << c.s;
        EXPECT_TRUE(r.contains(QPoint((c.da + c.a) / 2, c.da + 2))) << c.s;  // middle of the top edge
        EXPECT_FALSE(r.contains(QPoint(c.da + 2, c.da + 2))) << c.s;          // the corner is cut round
    }
    f.RitagliaForm(1.05f);
    const QRegion oltre = f.mask();
    f.RitagliaForm(1.0f);
    EXPECT_EQ(f.mask(), oltre);
}

// Saving the series shown in a series window appends one record, its single number in
// the one-number view too; a window that shows no series (even one with a grid named as
// the series window's) saves nothing and asks nothing.
TEST(FinestraProgramma, SalvaSerieDallaFinestraSerie) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
    ASSERT_TRUE(f.MDIForm_Load());
    const std::string archivio = cartella.path().toStdString() + "/Impostazioni/Serie";

    QWidget altra;
    altra.setWindowTitle(QStringLiteral("Serie_3 Estratto"));
    auto* g = new FlexGrid(&altra);
    g->setObjectName(QStringLiteral("MSFlexGrid1"));
    g->setRows(2);
    g->setCols(4);
    g->setTextMatrix(0, 3, QStringLiteral("ESTRATTO - 5"));
    EXPECT_FALSE(f.SalvaS(&altra));
    EXPECT_TRUE(risposte.testi.isEmpty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(archivio)));

    bool segnalata = false;
    QObject::connect(&f.sessione(), &Sessione::serieSalvata, [&] { segnalata = true; });
    for (const std::vector<int>& numeri : {std::vector<int>{5}, std::vector<int>{3, 14, 15}}) {
        Ricerca2* serie = ApriSerie(&f, numeri);
        ASSERT_NE(serie, nullptr);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());  // one run at a time: the next series waits for this one
        segnalata = false;
        ASSERT_TRUE(f.SalvaS(serie));
        EXPECT_TRUE(segnalata);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        ASSERT_FALSE(risposte.testi.isEmpty());  // the question was asked (its wording: SerieUi)
        EXPECT_TRUE(risposte.testi.back().startsWith(QStringLiteral("Salvare "))) << risposte.testi.back().toStdString();
    }
    const auto salvate = qn::LeggiArchivioSerie(archivio);
    ASSERT_EQ(salvate.quante(), 2);
    EXPECT_EQ(qn::NumeriRecordSerie(salvate.record[0]), std::vector<int>{5});
    EXPECT_EQ(qn::NumeriRecordSerie(salvate.record[1]), (std::vector<int>{3, 14, 15}));

    f.sessione().impostaSerieCorrente(QStringLiteral("3 - 14 - 15 S.2"));
    EXPECT_EQ(f.sessione().numeriSerie()[2], 15);
    EXPECT_EQ(f.sessione().numeriSerie()[3], 0);
}

}  // namespace QN_FILE_PROVA
