// A change done whose tidying up fails, made by each writer of the user's files besides the
// archive window (the settings, a text document, the account, the series, a system, the
// backups), on a disk where no work file can be removed: the change is said to be done,
// with the warning of what is left; the same change made again is done again; the program
// goes on, and so does the re-reading of its files that follows every change of the archive.
// A start on that disk says only what it could not remove, never that a change was
// interrupted; a start on the disk mended has nothing to say, and no work file is left.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "Supporto.h"
#include "common/File.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/app/Sessione.h"
#include "ui/app/frmOptions.h"
#include "ui/series/Serie.h"
#include "ui/series/ServiziSerie.h"
#include "ui/services/Backup.h"
#include "ui/services/ListaCartelle.h"
#include "ui/services/frmNotePad.h"
#include "ui/systems/Condizionati.h"
#include "ui/tools/Contabilita.h"
#include "ui/tools/Form40.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/FlexGrid.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using qntestui::CliccaComeUtente;

namespace {

// The program started on `cartella`, shown on a desktop-sized frame.
std::unique_ptr<FinestraProgramma> Avvia(const QString& cartella, QStringList& messaggi) {
    auto f = CreaFinestraProgramma(cartella);
    qntestui::RispondiMessaggi risposte;
    const bool avviato = f->MDIForm_Load();
    messaggi = risposte.testi;
    EXPECT_TRUE(avviato) << messaggi.join(QLatin1Char('|')).toStdString();
    if (!avviato) return nullptr;
    f->show();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1600, 1000);
    QCoreApplication::processEvents();
    return f;
}

QAction* Voce(FinestraProgramma& f, const char* nome) { return f.menuPrincipale()->azione(QString::fromLatin1(nome)); }

// The tool window `T` already open, or the one the menu entry `voce` opens.
template <class T>
T* Aperta(FinestraProgramma& f, const char* voce) {
    if (T* w = FinestraFiglia::Trova<T>(&f)) return w;
    EXPECT_TRUE(qntestui::ScegliDalMenu(f.menuBar(), Voce(f, voce))) << voce;
    QCoreApplication::processEvents();
    return FinestraFiglia::Trova<T>(&f);
}

// The entry of the backup list that is a backup folder.
int VoceBackup(const ListaCartelle* lista) {
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().trimmed().endsWith(QStringLiteral("_BK"))) return i;
    return -1;
}

// Our work files in the folders of the program: none may be left.
QStringList FileDiLavoro(const QString& cartella) {
    QStringList l;
    for (const QString& sotto : {QString(), QStringLiteral("/Archivio"), QStringLiteral("/Impostazioni"), QStringLiteral("/Backup")})
        for (const QString& n : QDir(cartella + sotto).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (qn::NomeTemporaneo(n.toStdString())) l << sotto + QLatin1Char('/') + n;
    return l;
}

struct Scrittore {
    const char* nome;
    // Makes the change as the user does, every question answered "Sì".
    std::function<void(FinestraProgramma& f, const QString& cartella)> esegui;
};

const std::vector<Scrittore>& Scrittori() {
    static const std::vector<Scrittore> s{
        {"impostazioni: Opzioni, Applica",
         [](FinestraProgramma& f, const QString&) {
             auto* o = Aperta<frmOptions>(f, "mnuOpzioni");
             ASSERT_NE(o, nullptr);
             ASSERT_TRUE(CliccaComeUtente(o->findChild<QPushButton*>(QStringLiteral("cmdApply"))));
         }},
        {"impostazioni: Backup automatico dal menu",
         [](FinestraProgramma& f, const QString&) {
             ASSERT_TRUE(qntestui::ScegliDalMenu(f.menuBar(), Voce(f, "mnuAutoBackup")));
         }},
        {"documento di testo",
         [](FinestraProgramma& f, const QString& cartella) {
             frmNotePad* d = FinestraFiglia::Trova<frmNotePad>(&f);
             if (!d) d = CreaNuovoTesto(&f);
             ASSERT_NE(d, nullptr);
             d->text1->setPlainText(d->text1->toPlainText() + QStringLiteral("una riga\n"));
             EXPECT_TRUE(SalvaFileTesto(&f, cartella + QStringLiteral("/nota.txt")));
         }},
        {"contabilità",
         [](FinestraProgramma& f, const QString&) {
             Contabilita* c = FinestraFiglia::Trova<Contabilita>(&f);
             if (!c) {
                 Form40* calcolo = Aperta<Form40>(f, "mnuVincita");
                 ASSERT_NE(calcolo, nullptr);
                 ASSERT_TRUE(CliccaComeUtente(calcolo->Command1[0]));  // "Contabilità"
                 QCoreApplication::processEvents();
                 c = FinestraFiglia::Trova<Contabilita>(&f);
             }
             ASSERT_NE(c, nullptr);
             ASSERT_TRUE(CliccaComeUtente(c->Command1[2]));  // "Inserisci"
             QCoreApplication::processEvents();
             // The day, the month and the year, the cursor going on by itself; the amount.
             const char* const parti[] = {"01", "02", "2005", "10"};
             for (int k = 0; k < 4; ++k)
                 ASSERT_TRUE(qntestui::DigitaComeUtente(c->Text5[std::size_t(k)], QString::fromLatin1(parti[k]))) << k;
             ASSERT_TRUE(CliccaComeUtente(c->Command1[3]));  // "Salva"
         }},
        {"serie",
         [](FinestraProgramma& f, const QString&) {
             Serie* w = FinestraFiglia::Trova<Serie>(&f);
             if (!w) w = ApriGestioneSerie(&f);
             ASSERT_NE(w, nullptr);
             QCoreApplication::processEvents();
             if (w->Command2[2]->isEnabled()) {
                 ASSERT_TRUE(CliccaComeUtente(w->Command2[2]));  // the numbers cleared
             }
             for (int n : {7, 8, 45}) ASSERT_TRUE(qntestui::SpuntaComeUtente(w->List1, n - 1));
             ASSERT_TRUE(CliccaComeUtente(w->Command2[3]));  // "Salva"
         }},
        {"sistema",
         [](FinestraProgramma& f, const QString& cartella) {
             Condizionati* w = FinestraFiglia::Trova<Condizionati>(&f);
             if (!w) {
                 w = Aperta<Condizionati>(f, "mnusistem");
                 ASSERT_NE(w, nullptr);
                 FlexGrid* g = w->MSFlexGrid1;
                 for (int n : {89, 5, 45, 12, 67, 23, 34}) {
                     const QRect cella = g->visualRect(g->model()->index((n - 1) / 10 + 1, (n - 1) % 10 + 1));
                     QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
                 }
                 ASSERT_TRUE(CliccaComeUtente(w->Command4));  // "Elabora"
             }
             EXPECT_TRUE(w->SalvaSistema(cartella + QStringLiteral("/Sistema.zqv")));
         }},
        {"backup creato ed eliminato",
         [](FinestraProgramma& f, const QString&) {
             Backup* b = Aperta<Backup>(f, "mnuBackup");
             ASSERT_NE(b, nullptr);
             ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));  // "Crea Backup"
             const int voce = VoceBackup(b->Dir1);
             ASSERT_GE(voce, 0);
             ASSERT_TRUE(qntestui::ClicDestroVoce(b->Dir1, voce));
         }},
    };
    return s;
}

}  // namespace

TEST(PuliziaRimandata, OgniScrittoreDiceLaModificaEseguitaEIlProgrammaProsegue) {
    const std::string guasto = "Impossibile rimuovere il file: Input/output error";
    for (const Scrittore& s : Scrittori()) {
        SCOPED_TRACE(s.nome);
        QTemporaryDir dir;
        const QString cartella = dir.path();
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella));
        QStringList messaggi;
        std::unique_ptr<FinestraProgramma> f = Avvia(cartella, messaggi);
        ASSERT_TRUE(f);
        // From here no removal of a work file succeeds: the journals, the old copies, the
        // leftovers, a deleted backup's files.
        qn::ImpostaPuntoGuasto([guasto](std::string_view passo) {
            if (passo == "pulizia" || passo == "rimozione" || passo == "scarta") throw qn::ErroreFile(guasto);
        });
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE(volta == 1 ? "la prima volta" : "di nuovo");
            qntestui::RispondiMessaggi si(QMessageBox::Yes);
            s.esegui(*f, cartella);
            QCoreApplication::processEvents();
            int avvisi = 0;
            for (qsizetype i = 0; i < si.testi.size(); ++i) {
                EXPECT_NE(si.icone[i], QMessageBox::Critical) << si.testi[i].toStdString();
                if (!si.testi[i].contains(QStringLiteral("non sono stati rimossi"))) continue;
                ++avvisi;
                EXPECT_EQ(si.icone[i], QMessageBox::Warning) << si.testi[i].toStdString();
                EXPECT_TRUE(si.testi[i].contains(QString::fromStdString(guasto))) << si.testi[i].toStdString();
                EXPECT_TRUE(si.testi[i].contains(QStringLiteral("al prossimo avvio"))) << si.testi[i].toStdString();
            }
            EXPECT_EQ(avvisi, 1) << si.testi.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(f->sessione().fineForzata());
        }
        // The program's files read again, as after every change of the archive.
        {
            qntestui::RispondiMessaggi risposte;
            EXPECT_NO_THROW(f->ImpostazioniIniziali());
            EXPECT_EQ(risposte.testi, QStringList());
        }
        EXPECT_FALSE(f->sessione().fineForzata());
        EXPECT_FALSE(FileDiLavoro(cartella).isEmpty()) << "non c'è nulla da riordinare";

        // A start on the same disk: only what it could not remove.
        {
            const auto riavvio = Avvia(cartella, messaggi);
            for (const QString& m : messaggi) {
                for (const QString& riga : m.split(QLatin1Char('\n')))
                    EXPECT_FALSE(riga.contains(QStringLiteral("interrotta")) || riga.contains(QStringLiteral("conservat")))
                        << m.toStdString();
                EXPECT_TRUE(m.startsWith(QStringLiteral("I file di lavoro rimasti nella cartella "))) << m.toStdString();
            }
        }
        // On the disk mended: nothing to say, nothing left.
        qn::ImpostaPuntoGuasto(nullptr);
        {
            const auto riavvio = Avvia(cartella, messaggi);
            EXPECT_EQ(messaggi, QStringList());
            EXPECT_EQ(FileDiLavoro(cartella), QStringList());
        }
        if (auto* d = FinestraFiglia::Trova<frmNotePad>(f.get())) d->impostaModificata(false);
        f->sessione().impostaOccupato(false);
        f->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace QN_FILE_PROVA
