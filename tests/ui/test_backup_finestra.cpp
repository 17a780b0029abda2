// The backup window in a temporary program folder: create, a second create refused,
// empty, delete one, restore (and every way it is refused), the automatic backup at
// start, and the update check against a test server on 127.0.0.1.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ServerProva.h"
#include "Supporto.h"
#include "archive/ArchivioAggiornamento.h"
#include "common/File.h"
#include "services/Backup.h"
#include "settings/Impostazioni.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/services/Backup.h"
#include "ui/services/ListaCartelle.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

using Contenuto = QMap<QString, QByteArray>;

Contenuto Leggi(const QString& percorso) {
    Contenuto c;
    const QDir d(percorso);
    for (const QString& nome : d.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(d.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) c[nome] = f.readAll();
    }
    return c;
}

void Scrivi(const QString& percorso, const QByteArray& b) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// A program folder of its own for each test; each test answers its own message boxes.
class FinestraBackup : public qntestui::ProvaProgramma {
protected:
    FinestraBackup() : ProvaProgramma(QMessageBox::NoButton, false, Cartella::PerOgniProva) {}

    QString archivio() const { return cartella() + QStringLiteral("/Archivio"); }
    QString backup() const { return cartella() + QStringLiteral("/Backup"); }

    // The program started again on the same folder.
    void Riavvia() {
        f_ = CreaFinestraProgramma(cartella());
        qntestui::RispondiMessaggi risposte;
        EXPECT_TRUE(f_->MDIForm_Load()) << risposte.testi.join(QLatin1Char('|')).toStdString();
        f_->show();
        f_->resize(1600, 1000);
    }
    // "Backup" chosen from the menu.
    Backup* finestra() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuBackup"))));
        QCoreApplication::processEvents();
        auto* w = FinestraFiglia::Trova<Backup>(f_.get());
        EXPECT_NE(w, nullptr);
        return w;
    }
    void ImpostaServer(const QString& base) {
        qn::Impostazioni imp = f_->sessione().impostazioni();
        imp.ServerAggiornamento = u8(base);
        f_->sessione().impostaImpostazioni(imp);
    }
};

// The same with "Auto Backup" on before the program starts.
class FinestraBackupAutomatico : public FinestraBackup {
protected:
    void PreparaCartella() override {
        qn::RiscriviChiave(u8(cartella() + QStringLiteral("/Impostazioni/Quendrix.ini")), "Backup", "1");
    }
};

// The entry of a folder list named `nome` (its text less the indent), or -1.
int Voce(const ListaCartelle* lista, const QString& nome) {
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().trimmed() == nome) return i;
    return -1;
}

// A folder list brought into view: its window forward, its page in front.
void InVista(ListaCartelle* lista) { ASSERT_TRUE(qntestui::AttivaComeUtente(lista) && qntestui::PortaInVista(lista)); }

// The user reads the current folder of `lista` again: the folder above opened, then the
// folder itself, each by a double click. (The entries are the path down to the current
// folder, then its subfolders.)
void Rileggi(ListaCartelle* lista) {
    InVista(lista);
    const QString cartella = lista->cartella();
    const int corrente = lista->count() - int(lista->sottocartelle().size()) - 1;
    ASSERT_GT(corrente, 0);
    ASSERT_TRUE(qntestui::DoppioClicVoce(lista, corrente - 1));
    ASSERT_EQ(lista->cartella(), QFileInfo(cartella).absolutePath());
    ASSERT_TRUE(qntestui::DoppioClicVoce(lista, Voce(lista, QFileInfo(cartella).fileName())));
    ASSERT_EQ(lista->cartella(), cartella);
}

}  // namespace

TEST_F(FinestraBackup, CreaSvuotaElimina) {
    QDir(backup()).removeRecursively();  // "Backup" is created when the window opens
    Backup* b = finestra();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Gestione Backup"));
    EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuBackup"))->isEnabled());
    EXPECT_EQ(b->Dir1->cartella(), QDir::cleanPath(backup()));
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
        ASSERT_EQ(si.testi.size(), 2) << si.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(si.testi[0], QStringLiteral("Eseguire il backup aggiornato\nall'estrazione del 21/8/2026"));
        EXPECT_EQ(si.testi[1], QStringLiteral("Il Backup è stato eseguito con successo \nE' stata creata la nuova "
                                              "cartella 21_8_2026_BK\nal seguente indirizzo: ") +
                                   QDir::cleanPath(backup()));
    }
    EXPECT_EQ(Leggi(backup() + QStringLiteral("/21_8_2026_BK/Archivio")), Leggi(archivio()));
    // The lists go back to "Backup", where the next backup would go.
    EXPECT_EQ(b->Dir1->cartella(), QDir::cleanPath(backup()));
    EXPECT_EQ(b->Dir1->sottocartelle(), QStringList{backup() + QStringLiteral("/21_8_2026_BK")});
    // A second create for the same draw is refused and changes nothing.
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
        ASSERT_EQ(si.testi.size(), 2);
        EXPECT_EQ(si.testi[1], QStringLiteral("Attenzione il backup è gia presente:\ncambiare cartella di destinazione"));
    }
    // A right press on an entry that is not a backup does nothing; on a backup it asks.
    QDir(backup()).mkpath(QStringLiteral("Mie copie"));
    Rileggi(b->Dir1);
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::ClicDestroVoce(b->Dir1, Voce(b->Dir1, QStringLiteral("Mie copie"))));
        EXPECT_TRUE(si.testi.isEmpty());
        ASSERT_TRUE(qntestui::ClicDestroVoce(b->Dir1, Voce(b->Dir1, QStringLiteral("21_8_2026_BK"))));
        EXPECT_EQ(si.testi, (QStringList{QStringLiteral("Eliminare la cartella di Backup 21_8_2026_BK ?"),
                                          QStringLiteral("La cartella selezionata è stata eliminta con successo")}));
    }
    EXPECT_FALSE(QDir(backup() + QStringLiteral("/21_8_2026_BK")).exists());
    // Empty: only the backup folders go.
    QDir(backup()).mkpath(QStringLiteral("1_1_2020_BK/Archivio"));
    QDir(backup()).mkpath(QStringLiteral("2_1_2020_BK"));
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[2]));
        EXPECT_EQ(si.testi, QStringList{QStringLiteral("Eliminare tutte le cartelle di backup dalla cartella backup")});
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[2]));
        EXPECT_EQ(si.testi.last(), QStringLiteral("La cartella di backup è già vuota"));
    }
    EXPECT_EQ(QDir(backup()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Mie copie")});
}

TEST_F(FinestraBackup, RipristinoRiparaLArchivio) {
    const Contenuto buono = Leggi(archivio());
    const int32_t estrazioni = f_->sessione().numeroEstrazioni();
    Backup* b = finestra();
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
    }
    // Restore needs a backup folder.
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[0]));
        EXPECT_EQ(si.testi, QStringList{QStringLiteral("Selezionare una cartella di backup \ndel tipo g_m_aaaa_BK")});
    }
    // Lotto.dat gets damaged; a tool window is open.
    QByteArray rovinato = buono[QStringLiteral("Lotto.dat")];
    rovinato.chop(qn::DimensioneRecordEstrazione * 10 + 7);
    Scrivi(archivio() + QStringLiteral("/Lotto.dat"), rovinato);
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuTutti"))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    InVista(b->Dir2);
    ASSERT_TRUE(qntestui::CliccaVoce(b->Dir2, Voce(b->Dir2, QStringLiteral("21_8_2026_BK"))));
    bool fatto = false;
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[0]));
        ASSERT_EQ(si.testi.size(), 2) << si.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(si.testi[0], QStringLiteral("Ripristinare il backup relativo\nalla seguente cartella\n21_8_2026_BK"));
        EXPECT_EQ(si.testi[1], QStringLiteral("Il Ripristino è stato eseguito con successo \nil programma verrà "
                                              "riavviato per rendere\neffettivi i cambiamenti"));
        fatto = true;
    }
    ASSERT_TRUE(fatto);
    QCoreApplication::processEvents();
    EXPECT_EQ(Leggi(archivio()), buono);
    // The program works on: every window closed, the main window on the restored archive.
    EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
    EXPECT_EQ(f_->sessione().numeroEstrazioni(), estrazioni);
    EXPECT_EQ(f_->sessione().archivio()->quante(), estrazioni);
    EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuBackup"))->isEnabled());
    // No scratch file in the program folder.
    EXPECT_FALSE(QFile::exists(cartella() + QStringLiteral("/backupchk.txt")));
}

// A restore whose tidying up fails once the backup's files are in place says it is done,
// with the warning; the re-reading of the archive settles the rest, without a word more.
TEST_F(FinestraBackup, RipristinoEseguitoConPuliziaRimandata) {
    {
        Backup* b = finestra();
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
    }
    const Contenuto buono = Leggi(archivio());
    QByteArray rovinato = buono[QStringLiteral("Lotto.dat")];
    rovinato.chop(qn::DimensioneRecordEstrazione * 3);
    Scrivi(archivio() + QStringLiteral("/Lotto.dat"), rovinato);
    // Only the restore's own tidying up fails: the re-reading after it finds the disk well.
    qn::ImpostaPuntoGuasto([guasti = 0](std::string_view passo) mutable {
        if (passo == "pulizia" && guasti++ == 0) throw qn::ErroreFile("disco guasto");
    });
    {
        qntestui::RispondiMessaggi si;
        const bool fatto = RipristinaArchivioDaBackup(f_.get(), backup() + QStringLiteral("/21_8_2026_BK"));
        qn::ImpostaPuntoGuasto(nullptr);
        EXPECT_TRUE(fatto);
        ASSERT_EQ(si.testi.size(), 1) << si.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(si.testi[0].startsWith(QStringLiteral("Il Ripristino è stato eseguito con successo"))) << si.testi[0].toStdString();
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("disco guasto")));
        EXPECT_TRUE(si.testi[0].endsWith(QStringLiteral("La pulizia sarà completata al prossimo avvio.")));
    }
    qn::ImpostaPuntoGuasto(nullptr);
    EXPECT_EQ(Leggi(archivio()), buono);
    EXPECT_EQ(f_->sessione().numeroEstrazioni(), static_cast<int32_t>(buono[QStringLiteral("Lotto.dat")].size() / 106));
}

// The search-range panel is the main window's own: a restore, done or refused by a
// window that keeps unsaved work, leaves it shown or closed as the user left it, with
// "Impostazioni Ricerca" off while it shows.
TEST_F(FinestraBackup, RipristinoLasciaIlPannelloDellIntervallo) {
    {
        Backup* b = finestra();
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
    }
    const QString copia = backup() + QStringLiteral("/21_8_2026_BK");
    auto* pannello = f_->pannelloRicerca();
    QAction* voce = f_->menuPrincipale()->azione(QStringLiteral("mnuIntervalloRicerca"));
    ASSERT_TRUE(pannello->isVisible());

    struct Caso {
        bool aperto;   // the panel before the restore
        bool rifiuto;  // a changed document whose close is cancelled stops the restore
    };
    const Caso casi[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Caso& c : casi) {
        if (!c.aperto && pannello->isVisible()) {
            QPushButton* chiudi = nullptr;
            for (QPushButton* p : pannello->findChildren<QPushButton*>())
                if (p->text() == QStringLiteral("Chiudi")) chiudi = p;
            ASSERT_TRUE(qntestui::CliccaComeUtente(chiudi));
        } else if (c.aperto && !pannello->isVisible()) {
            ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(pannello->isVisible(), c.aperto);
        frmNotePad* d = c.rifiuto ? CreaNuovoTesto(f_.get()) : nullptr;
        if (d) d->text1->setPlainText(QStringLiteral("non salvato"));
        {
            qntestui::RispondiMessaggi si(c.rifiuto ? QMessageBox::Cancel : QMessageBox::Ok);
            EXPECT_EQ(RipristinaArchivioDaBackup(f_.get(), copia), !c.rifiuto);
        }
        QCoreApplication::processEvents();
        const std::string caso = std::string(c.aperto ? "pannello aperto" : "pannello chiuso") +
                                 (c.rifiuto ? ", ripristino rifiutato" : ", ripristino eseguito");
        EXPECT_EQ(pannello->isVisible(), c.aperto) << caso;
        EXPECT_EQ(voce->isEnabled(), !c.aperto) << caso;
        if (d) {
            d->impostaModificata(false);
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
        }
    }
}

// Every refusal leaves the archive as it was.
TEST_F(FinestraBackup, RipristiniRifiutati) {
    {
        Backup* b = finestra();
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[1]));
    }
    const QString copia = backup() + QStringLiteral("/21_8_2026_BK");
    const Contenuto prima = Leggi(archivio());

    // A damaged backup, named in the message.
    QFile lotto(copia + QStringLiteral("/Archivio/Lotto.dat"));
    ASSERT_TRUE(lotto.resize(lotto.size() - 3));
    {
        qntestui::RispondiMessaggi si;
        EXPECT_FALSE(RipristinaArchivioDaBackup(f_.get(), copia));
        ASSERT_EQ(si.testi.size(), 1);
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("21_8_2026_BK/Archivio/Lotto.dat"))) << si.testi[0].toStdString();
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("non è stato modificato")));
    }
    ASSERT_TRUE(lotto.resize(lotto.size() + 3));
    ASSERT_TRUE(QFile::remove(copia + QStringLiteral("/Archivio/Lotto.dat")));
    Scrivi(copia + QStringLiteral("/Archivio/Lotto.dat"), prima[QStringLiteral("Lotto.dat")]);
    EXPECT_EQ(Leggi(archivio()), prima);

    // A link in place of one of the program's files, even to a file in the right format:
    // refused by name, nothing of it copied.
    const QString super = copia + QStringLiteral("/Archivio/Super.txt");
    const QString esterno = backup() + QStringLiteral("/esterno.txt");
    ASSERT_TRUE(QFile::rename(super, esterno));
    ASSERT_TRUE(QFile::link(esterno, super));
    {
        qntestui::RispondiMessaggi si;
        EXPECT_FALSE(RipristinaArchivioDaBackup(f_.get(), copia));
        ASSERT_EQ(si.testi.size(), 1);
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("21_8_2026_BK/Archivio/Super.txt è un collegamento")))
            << si.testi[0].toStdString();
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("non è stato modificato")));
    }
    EXPECT_EQ(Leggi(archivio()), prima);
    ASSERT_TRUE(QFile::remove(super));
    ASSERT_TRUE(QFile::rename(esterno, super));

    // The archive busy with an entry.
    f_->sessione().impostaOccupato(true);
    {
        qntestui::RispondiMessaggi si;
        EXPECT_FALSE(RipristinaArchivioDaBackup(f_.get(), copia));
        EXPECT_EQ(si.testi, QStringList{QStringLiteral("Archivio occupato: riprovare al termine dell'operazione in corso")});
    }
    f_->sessione().impostaOccupato(false);

    // A changed document whose close is cancelled stops the restore.
    frmNotePad* d = CreaNuovoTesto(f_.get());
    d->text1->setPlainText(QStringLiteral("non salvato"));
    {
        qntestui::RispondiMessaggi annulla(QMessageBox::Cancel);
        EXPECT_FALSE(RipristinaArchivioDaBackup(f_.get(), copia));
        // After the document's question the user is told that nothing was restored.
        ASSERT_EQ(annulla.testi.size(), 2) << annulla.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(annulla.testi[1].startsWith(QStringLiteral("Ripristino non eseguito"))) << annulla.testi[1].toStdString();
        EXPECT_TRUE(annulla.testi[1].contains(QStringLiteral("non è stato modificato")));
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Leggi(archivio()), prima);
    d->impostaModificata(false);
}

// With "Auto Backup" on, a start makes the backup of the last draw once; later starts
// with the same last draw leave it alone.
TEST_F(FinestraBackupAutomatico, BackupAutomaticoAllAvvio) {
    EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuAutoBackup"))->isChecked());
    const QString copia = backup() + QStringLiteral("/21_8_2026_BK/Archivio");
    const Contenuto primo = Leggi(copia);
    EXPECT_EQ(primo, Leggi(archivio()));
    // The archive changes (a correction of an older draw) and the program starts again.
    Scrivi(archivio() + QStringLiteral("/Super.txt"), "");
    Riavvia();
    EXPECT_EQ(Leggi(copia), primo);
    EXPECT_EQ(QDir(backup()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("21_8_2026_BK")});

    // A failing backup is reported once and the start goes on.
    QDir(backup()).removeRecursively();
    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "scritto") throw qn::ErroreFile("disco pieno");
    });
    f_ = CreaFinestraProgramma(cartella());
    {
        qntestui::RispondiMessaggi risposte;
        EXPECT_TRUE(f_->MDIForm_Load());
        qn::ImpostaPuntoGuasto(nullptr);
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(risposte.testi[0].startsWith(QStringLiteral("Backup automatico non eseguito: ")));
        EXPECT_TRUE(risposte.testi[0].contains(QStringLiteral("disco pieno")));
    }
    EXPECT_TRUE(qn::CartelleBackup(u8(backup())).empty());
}

// A folder of the backup's name that holds no backup a restore could take (only Ambi.dat):
// the archive has no copy, and the start says so once, naming the folder and what it
// lacks; a later initialisation in the same session says nothing more, and the folder is
// left as it is.
TEST_F(FinestraBackupAutomatico, CartellaDelNomeCheNonEUnBackup) {
    const QString propria = backup() + QStringLiteral("/21_8_2026_BK");
    ASSERT_TRUE(QDir(propria).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(propria + QStringLiteral("/Archivio")));
    Scrivi(propria + QStringLiteral("/Archivio/Ambi.dat"), "12-45Rit=310\r\n");
    f_ = CreaFinestraProgramma(cartella());
    {
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f_->MDIForm_Load());
        ASSERT_EQ(risposte.testi.size(), 1) << risposte.testi.join(QLatin1Char('|')).toStdString();
        const QString& t = risposte.testi[0];
        EXPECT_TRUE(t.startsWith(QStringLiteral("Backup automatico non eseguito: "))) << t.toStdString();
        EXPECT_TRUE(t.contains(propria)) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("21_8_2026_BK/Archivio/Lotto.dat"))) << t.toStdString();
    }
    f_->show();
    f_->resize(1600, 1000);
    {
        qntestui::RispondiMessaggi risposte;
        f_->ImpostazioniIniziali();
        QCoreApplication::processEvents();
        EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Leggi(propria + QStringLiteral("/Archivio")), (Contenuto{{QStringLiteral("Ambi.dat"), "12-45Rit=310\r\n"}}));
    EXPECT_EQ(QDir(backup()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("21_8_2026_BK")});
}

// Every initialisation of the main window backs up the archive it reads: after a restore
// from a backup kept under another name, the restored archive gets the backup of its own
// last draw.
TEST_F(FinestraBackupAutomatico, BackupDopoIlRipristino) {
    const QString propria = backup() + QStringLiteral("/21_8_2026_BK");
    const Contenuto buono = Leggi(archivio());
    ASSERT_TRUE(QDir(backup()).rename(QStringLiteral("21_8_2026_BK"), QStringLiteral("copia_BK")));
    Scrivi(archivio() + QStringLiteral("/Super.txt"), "");
    Backup* b = finestra();
    InVista(b->Dir2);
    ASSERT_TRUE(qntestui::CliccaVoce(b->Dir2, Voce(b->Dir2, QStringLiteral("copia_BK"))));
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaInVista(b->Command2[0]));
        ASSERT_EQ(si.testi.size(), 2) << si.testi.join(QLatin1Char('|')).toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Leggi(archivio()), buono);
    ASSERT_TRUE(QDir(propria).exists());
    EXPECT_EQ(Leggi(propria + QStringLiteral("/Archivio")), buono);
}

TEST_F(FinestraBackup, ControlloDelServer) {
    qntestui::ServerProva server;
    ImpostaServer(server.base());
    QStringList aperte;
    ImpostaApriPagina([&](QWidget*, const QString& indirizzo) {
        aperte << indirizzo;
        return true;
    });
    const QString file = qs(qn::PercorsoFileControllo);
    const QString erroreWeb = QStringLiteral("Errore durante il tentativo dell'aggiornamento.\nVerificare connessione "
                                             "o contattare l'assistenza per il supporto");
    struct Caso {
        const char* nome;
        qntestui::ServerProva::Risposta risposta;
        QStringList testi;    // the messages, in order (a prefix each)
        QString titolo;       // of the last message
        QStringList aperte;
    };
    const QString aggiornato = QStringLiteral("Archivio già aggiornato all'estrazione del 21/8/2026");
    const std::vector<Caso> casi = {
        {"data più recente",
         {200, "22,8,2026,https://www.esempio.it/estrazioni"},
         {QStringLiteral("Estrazioni aggiornate al :22/8/2026\nVuoi prelevare l'aggiornamento?")},
         QStringLiteral("Aggiornamento Disponibile!"),
         {QStringLiteral("https://www.esempio.it/estrazioni")}},
        {"stessa data", {200, "21,8,2026,https://www.esempio.it"}, {aggiornato}, {}, {}},
        {"giorno 0", {200, "0,8,2026,https://www.esempio.it"}, {aggiornato}, {}, {}},
        {"valore non numerico", {200, "ventidue,8,2026,https://www.esempio.it"}, {erroreWeb},
         QStringLiteral("Error in Aggiornamento da Internet!"), {}},
        {"HTTP 404", {404, "non trovato"}, {erroreWeb}, QStringLiteral("Error in Aggiornamento da Internet!"), {}},
        {"nessuna risposta", {200, "", -1, true}, {erroreWeb}, QStringLiteral("Error in Aggiornamento da Internet!"), {}},
        {"indirizzo file:",
         {200, "1,1,2027,file:///etc/passwd"},
         {QStringLiteral("Estrazioni aggiornate al :1/1/2027"), QStringLiteral("Indirizzo della pagina non valido: file:///etc/passwd")},
         {},
         {}},
        {"indirizzo javascript:",
         {200, "1,1,2027,javascript:alert(1)"},
         {QStringLiteral("Estrazioni aggiornate al :1/1/2027"), QStringLiteral("Indirizzo della pagina non valido: javascript:alert(1)")},
         {},
         {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        server.risposte.clear();
        server.risposte[file] = c.risposta;
        aperte.clear();
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        ControllaAggiornamentoBackup(f_.get(), f_.get(), 600);
        ASSERT_EQ(si.testi.size(), c.testi.size()) << si.testi.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < c.testi.size(); ++i) EXPECT_TRUE(si.testi[i].startsWith(c.testi[i])) << si.testi[i].toStdString();
        if (!c.titolo.isEmpty()) {
            EXPECT_EQ(si.titoli.last(), c.titolo);
        }
        EXPECT_EQ(aperte, c.aperte);
    }
    // The causes are named.
    server.risposte[file] = {404, "non trovato"};
    {
        qntestui::RispondiMessaggi si;
        ControllaAggiornamentoBackup(f_.get(), f_.get(), 600);
        ASSERT_EQ(si.testi.size(), 1);
        EXPECT_TRUE(si.testi[0].contains(QStringLiteral("404"))) << si.testi[0].toStdString();
    }
    // Nothing is left in the program folder.
    EXPECT_FALSE(QFile::exists(cartella() + QStringLiteral("/backupchk.txt")));
    // A server elsewhere, and a machine with no network address of its own: no connection,
    // nothing is asked.
    {
        qntestui::IndirizziMacchina macchina({QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)});
        ImpostaServer(QStringLiteral("http://archivio.invalid"));
        qntestui::RispondiMessaggi si;
        ControllaAggiornamentoBackup(f_.get(), f_.get(), 600);
        EXPECT_EQ(si.testi.join(" | ").toStdString(), "Errore: Avviare Connessione Internet");
    }
    ImpostaApriPagina(nullptr);
}

// Over a maximised window the backup window opens framed, at its own size, with every
// control inside its frame: it is never drawn bare over the other window.
TEST_F(FinestraBackup, SopraUnaFinestraMassimizzataSiApreConLaCornice) {
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuNazionale"))));
    QCoreApplication::processEvents();
    QMdiSubWindow* sotto = f_->area()->activeSubWindow();
    ASSERT_NE(sotto, nullptr);
    sotto->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(sotto->isMaximized());

    Backup* b = finestra();
    ASSERT_NE(b, nullptr);
    auto* cornice = CorniceDi(b);
    ASSERT_NE(cornice, nullptr);
    EXPECT_FALSE(cornice->isMaximized());
    EXPECT_EQ(f_->area()->activeSubWindow(), cornice);
    // The title bar above the window, the window whole inside the frame.
    const QRect nellaCornice(b->mapTo(cornice, QPoint(0, 0)), b->size());
    EXPECT_GT(nellaCornice.top(), 0);
    EXPECT_TRUE(cornice->rect().contains(nellaCornice));
    EXPECT_EQ(b->size(), b->minimumSize());
}

}  // namespace QN_FILE_PROVA
