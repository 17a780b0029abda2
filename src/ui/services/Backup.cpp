/*
 * Creates, lists, deletes and restores dated copies of the "Archivio" folder, and asks a server
 * whether newer draws exist. The window's handlers put the question, call the qn functions that
 * work on the disk and report the outcome; after a change tornaABackup reads the folder lists
 * again. The restore is a free function because it closes the windows, this one included, before
 * it replaces the archive and runs the start-up settings again. The web check is a chain of early
 * exits (server address, connection, control file, date, the user's answer, page address), and
 * only its end opens a page.
 */
#include "ui/services/Backup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>

#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "common/Collegamenti.h"
#include "services/Backup.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/archive/AggiornamentoWeb.h"
#include "ui/services/Guida.h"
#include "ui/services/ListaCartelle.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Rete.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// Holds the function that opens a web page, shared by ImpostaApriPagina and the web check. It
// starts empty, and while it is empty the check uses ExecuteLink.
ApriPagina& Apertura() {
    static ApriPagina a;
    return a;
}

const QString TitoloErroreWeb = QStringLiteral("Error in Aggiornamento da Internet!");
const QString TestoErroreWeb = QStringLiteral(
    "Errore durante il tentativo dell'aggiornamento.\n"
    "Verificare connessione o contattare l'assistenza per il supporto");

void ErroreWeb(QWidget* padre, const QString& causa) {
    MostraBox(padre, {.testo = TestoErroreWeb + QStringLiteral("\n\n") + causa,
                      .titolo = TitoloErroreWeb,
                      .icona = QMessageBox::Critical});
}

// The server runs on this machine: no network connection is needed to reach it.
bool ServerLocale(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    // QHostAddress only parses a written IP address and looks up no names. Any host name other
    // than "localhost" therefore gives a null address and counts as remote.
    const QHostAddress a(host);
    if (a.isNull()) return false;
    if (a.isLoopback()) return true;
    // An address of one of this machine's own network interfaces is local as well, not only the
    // loopback one.
    return QNetworkInterface::allAddresses().contains(a);
}

// Shows the wait cursor for the length of a scope. The destructor puts the old cursor back when an
// exception leaves the scope too, so a message box shown in the catch block has the normal cursor.
struct CursoreAttesa {
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

// A backup folder that is gone from the list, though some of its files could not be
// removed yet: the start removes them.
QString TestoRimozioneRimandata(const std::vector<std::string>& avvisi) {
    QString t = QStringLiteral("La cartella di backup è stata eliminata dall'elenco, ma alcuni suoi file non sono stati "
                               "rimossi:");
    for (const auto& a : avvisi) t += QLatin1Char('\n') + QString::fromStdString(a);
    return t + QStringLiteral("\nSaranno rimossi al prossimo avvio.");
}

}  // namespace

QString Backup::TestoAiuto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(
               "    Effettuare il Backup dei dati prima di inserire nuove estrazioni é un obbligo che spesso non viene "
               "rispettato, e che altrettanto spesso provoca crisi di disperazione. Quendrixnova fa questo in modo "
               "automatico, basta spuntare la check di abilitazione nella voce di menu <Utilità/Gestione Backup/Auto "
               "Backup>. I dati verranno salvati nella cartella predefinita di Backup del programma ad ogni avvio di "
               "sessione.");
}

// Builds the three tabs, then the buttons below them, then the connections, and fills the folder
// lists last. The indexes of Command2 do not follow the order on screen: 0 restores, 1 creates and
// 2 empties, and the connections rely on that.
Backup::Backup(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuBackup"), TestoAiuto()) {
    intitola(QStringLiteral("Backup"), QStringLiteral("Gestione Backup"));
    setFixedSize(px(6960), px(4455));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Posa(SSTab1, 120, 120, 6720, 3660);

    // Created without a parent: addTab takes ownership of the page, and the page owns the controls
    // placed on it.
    auto* crea = new QWidget;
    Dir1 = new ListaCartelle(crea);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Posa(Dir1, 120, 120, 4200, 3000);
    Command2[1] = Nomina(Pulsante(crea, QStringLiteral("Crea Backup"),
                                  QStringLiteral("Crea un nuovo backup"), 4500, 300, 1950, 450), "Command2", 1);
    Command2[2] = Nomina(Pulsante(crea, QStringLiteral("Svuota Backup"),
                                  QStringLiteral("Elimina tutte le cartelle di backup"), 4500, 900, 1950, 450),
                         "Command2", 2);
    SSTab1->addTab(crea, QStringLiteral("Crea Backup"));

    auto* ripristina = new QWidget;
    Dir2 = new ListaCartelle(ripristina);
    Dir2->setObjectName(QStringLiteral("Dir2"));
    Posa(Dir2, 120, 120, 3000, 3000);
    File1 = new QListWidget(ripristina);
    File1->setObjectName(QStringLiteral("File1"));
    Posa(File1, 3240, 120, 1900, 3000);
    // The file list is for looking only. What gets restored is decided by the folder in Dir2.
    File1->setSelectionMode(QAbstractItemView::NoSelection);
    Command2[0] = Nomina(Pulsante(ripristina, QStringLiteral("Ripristina"),
                                  QStringLiteral("Aggiorna estrazioni "), 5280, 300, 1200, 450), "Command2", 0);
    SSTab1->addTab(ripristina, QStringLiteral("Ripristina Backup"));

    auto* web = new QWidget;
    Label1 = new QLabel(
        QStringLiteral("Prima di scaricare il Backup assicurarsi di aver avviato la connessione internet"), web);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Posa(Label1, 360, 480, 5900, 900);
    Command3 = Nomina(Pulsante(web, QStringLiteral("Scarica Backup"),
                               QStringLiteral("Preleva il backup da Internet"), 2340, 1800, 1950, 450), "Command3");
    SSTab1->addTab(web, QStringLiteral("Preleva dal Web"));

    Command1[0] = Nomina(Pulsante(this, QStringLiteral("Chiudi"),
                                  QStringLiteral("Chiudi Finestra"), 120, 3900, 1215, 450), "Command1", 0);
    Command1[1] = Nomina(Pulsante(this, QString(), QStringLiteral("Guida in Linea"), 1455,
                                  3900, 450, 450), "Command1", 1);
    Command1[1]->setIcon(IconaGuida());

    // Turns a member function into a slot that runs inside Protetto. The lambda it returns copies
    // both this and the member pointer, so it stays valid after the constructor ends.
    auto protetto = [this](void (Backup::*f)()) { return [this, f] { Protetto(this, [this, f] { (this->*f)(); }); }; };
    connect(Command1[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command2[1], &QPushButton::clicked, this, protetto(&Backup::Crea_Click));
    connect(Command2[2], &QPushButton::clicked, this, protetto(&Backup::Svuota_Click));
    connect(Command2[0], &QPushButton::clicked, this, protetto(&Backup::Ripristina_Click));
    connect(Command3, &QPushButton::clicked, this, protetto(&Backup::Command3_Click));
    // A right press on a folder asks to delete it. The list is passed along because the handler
    // reads the chosen folder from it and words its error by it.
    connect(Dir1, &ListaCartelle::pressioneDestra, this, [this] { Protetto(this, [this] { EliminaSelezionata(Dir1); }); });
    connect(Dir2, &ListaCartelle::pressioneDestra, this, [this] { Protetto(this, [this] { EliminaSelezionata(Dir2); }); });
    // The file list depends on the folder opened and on the entry highlighted in it, so both
    // changes must refresh it.
    connect(Dir2, &ListaCartelle::cartellaCambiata, this, [this] { aggiornaFile(); });
    connect(Dir2, &QListWidget::itemSelectionChanged, this, [this] { aggiornaFile(); });

    // Both lists start in "Backup", which is created when missing.
    QDir().mkpath(cartellaBackup());
    tornaABackup();
    SSTab1->setCurrentIndex(0);
}

QString Backup::cartellaBackup() const { return sessione().percorso(u"Backup"); }

// Puts both lists back on the "Backup" folder and reads them again. The file list is refreshed by
// a direct call, so it does not depend on a signal from Dir2.
void Backup::tornaABackup() {
    Dir1->impostaCartella(cartellaBackup());
    Dir2->impostaCartella(cartellaBackup());
    aggiornaFile();
}

void Backup::aggiornaFile() {
    File1->clear();
    QString cartella = Dir2->selezionata();
    // The saved files lie in the "Archivio" subfolder of a backup. A folder named like g_m_aaaa_BK
    // therefore shows the content of g_m_aaaa_BK/Archivio, while any other folder shows its own
    // files.
    if (qn::NomeDiBackup(u8(QFileInfo(cartella).fileName()))) cartella += QStringLiteral("/Archivio");
    for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::Files, QDir::Name)) File1->addItem(f.fileName());
}

void Backup::Crea_Click() {
    // The backup is named after the last draw in the archive, not after today's date.
    const qn::Data ultima = sessione().accesso().DatiEstrazione.data();
    // The new backup goes into the folder open in Dir1, which may be another one than "Backup" if
    // the user has moved there.
    const QString genitore = Dir1->cartella();
    if (!ChiediSiNo(this, qs(qn::DomandaCreaBackup(ultima)))) return;
    qn::RisultatoBackup r;
    try {
        // The cursor object ends with the try block, before any of the messages below.
        CursoreAttesa attesa;
        r = qn::CreaBackup(u8(sessione().percorso(u"Archivio")), u8(genitore), ultima);
    } catch (const std::exception& e) {
        MostraErrore(this, QStringLiteral("Backup non eseguito: ") + QString::fromUtf8(e.what()));
        return;
    }
    // Only a created backup goes on to the success message. The other two outcomes changed nothing
    // to show, so they return without reading the lists again.
    switch (r.esito) {
        case qn::EsitoBackup::GiaPresente:
            MostraErrore(this, qs(qn::TestoBackupPresente));
            return;
        case qn::EsitoBackup::NessunFile:
            MostraMessaggio(this, qs(qn::TestoNessunFile("*.*")));
            return;
        case qn::EsitoBackup::Creato:
            break;
    }
    MostraMessaggio(this, qs(qn::MessaggioBackupEseguito(qn::NomeCartellaBackup(ultima), u8(genitore))),
                    QMessageBox::Warning);
    tornaABackup();
}

void Backup::Svuota_Click() {
    const QString cartella = cartellaBackup();
    // The command works on the program's own "Backup" folder, whatever Dir1 was showing. The list
    // is moved there first, so the user sees what the question is about.
    Dir1->impostaCartella(cartella);
    if (qn::CartelleBackup(u8(cartella)).empty()) {
        MostraMessaggio(this, QStringLiteral("La cartella di backup è già vuota"), QMessageBox::Warning);
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Eliminare tutte le cartelle di backup dalla cartella backup"))) return;
    // Declared outside the try so that warnings gathered before an exception can still be shown
    // after it.
    std::vector<std::string> avvisi;
    try {
        qn::SvuotaBackup(u8(cartella), &avvisi);
    } catch (const std::exception& e) {
        // There is no return here: some folders may already be gone when the error comes, so the
        // warnings and the fresh lists are needed all the same.
        MostraErrore(this, QStringLiteral("Svuotamento non completato: ") + QString::fromUtf8(e.what()));
    }
    if (!avvisi.empty()) MostraMessaggio(this, TestoRimozioneRimandata(avvisi), QMessageBox::Warning);
    tornaABackup();
}

void Backup::Ripristina_Click() {
    QString sorgente;
    // The open folder is tried before the highlighted one. With g_m_aaaa_BK open and its
    // "Archivio" highlighted, the source is g_m_aaaa_BK; with "Backup" open, the highlighted
    // backup is taken.
    if (qn::NomeDiBackup(u8(QFileInfo(Dir2->cartella()).fileName()))) sorgente = Dir2->cartella();
    else if (Dir2->voceSottocartella() && qn::NomeDiBackup(u8(QFileInfo(Dir2->selezionata()).fileName())))
        sorgente = Dir2->selezionata();
    if (sorgente.isEmpty()) {
        MostraMessaggio(this, QStringLiteral("Selezionare una cartella di backup \ndel tipo g_m_aaaa_BK"),
                        QMessageBox::Warning);
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Ripristinare il backup relativo\nalla seguente cartella\n") +
                              QFileInfo(sorgente).fileName()))
        return;
    // The restore closes this window: nothing of it is used from here on.
    RipristinaArchivioDaBackup(principale(), sorgente);
}

// Entries that are not subfolders, or whose name is not that of a backup, are passed over in
// silence, so a right press on an ordinary folder does nothing.
void Backup::EliminaSelezionata(ListaCartelle* lista) {
    if (!lista->voceSottocartella()) return;
    const QString cartella = lista->selezionata();
    const QString nome = QFileInfo(cartella).fileName();
    if (!qn::NomeDiBackup(u8(nome))) return;
    if (!ChiediSiNo(this, QStringLiteral("Eliminare la cartella di Backup ") + nome + QStringLiteral(" ?"),
                    QMessageBox::NoIcon))
        return;
    std::string avviso;
    try {
        // Two degrees of trouble are told apart: an exception means the deletion failed and the
        // lists stay as they are, while a warning means the folder has left the list but some
        // files wait for the next start.
        avviso = qn::EliminaBackup(u8(cartella)).avviso;
    } catch (const std::exception& e) {
        MostraErrore(this, (lista == Dir1 ? QStringLiteral("Attenzione: si è verificato un errore nell'eliminazione della cartella !!")
                                          : QStringLiteral("Attenzione: si è verificato un errore nella cancellazione della cartella !!")) +
                               QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return;
    }
    MostraMessaggio(this,
                    avviso.empty() ? QStringLiteral("La cartella selezionata è stata eliminta con successo")
                                   : TestoRimozioneRimandata({avviso}),
                    QMessageBox::Warning);
    tornaABackup();
}

void Backup::Command3_Click() { ControllaAggiornamentoBackup(principale(), this, attesaMs); }

Backup* ApriBackup(Ospite* principale) {
    // Asked before Mostra, because afterwards the window exists in either case. A window that was
    // already open keeps the place the user gave it.
    const bool nuova = !FinestraFiglia::Trova<Backup>(principale);
    Backup* b = FinestraFiglia::Mostra<Backup>(principale);
    if (nuova) {
        // 500 twips from the top, centred.
        if (auto* s = CorniceDi(b)) {
            // The frame takes its final size first, since the centring reads its width.
            s->adjustSize();
            // An area 1000 pixels wide and a frame of 400 give x = 500 - 200 = 300. If the area is
            // the narrower one the result would be negative, and 0 keeps the left edge in view.
            s->move(std::max(0, principale->area()->width() / 2 - s->width() / 2), px(500));
        }
    }
    return b;
}

// Checks everything that can be checked, closes the windows, replaces the archive and loads the
// settings again, in that order. True means the whole chain succeeded. False does not always mean
// an untouched archive: the last catch returns it after the files were replaced. Messages hang on
// the main window, because the one that asked may be closed on the way.
bool RipristinaArchivioDaBackup(Ospite* principale, const QString& sorgente) {
    Sessione& sessione = principale->sessione();
    // Refused while another operation holds the archive, before any window is closed.
    if (sessione.occupato()) {
        MostraMessaggio(principale->finestra(), QStringLiteral("Archivio occupato: riprovare al termine dell'operazione in corso"),
                        QMessageBox::Warning);
        return false;
    }
    // A bad backup is refused before anything changes.
    std::optional<std::string> guasto;
    try {
        // An empty result means the backup can be used. An exception during the check is turned
        // into a reason as well, so both kinds of failure reach the same refusal.
        guasto = qn::VerificaBackup(u8(sorgente));
    } catch (const std::exception& e) {
        guasto = e.what();
    }
    if (guasto) {
        MostraErrore(principale->finestra(), QStringLiteral("Il backup non può essere ripristinato:\n") + qs(*guasto) +
                                     QStringLiteral("\nL'archivio non è stato modificato."));
        return false;
    }
    // Every window closes; one that keeps unsaved work open stops the restore. The
    // range panel stays as the user left it.
    principale->chiudiFinestrePerArchivio();
    // Lets the pending events of the closing run before the windows are looked at.
    QCoreApplication::processEvents();
    // A window already closed may still be in the list until it is deleted, so the test is on
    // visibility: one still visible did not close.
    for (QMdiSubWindow* s : principale->area()->subWindowList())
        if (s->isVisible()) {
            // The other windows are gone already: say why nothing was restored.
            MostraMessaggio(principale->finestra(),
                            QStringLiteral("Ripristino non eseguito: chiudere le finestre rimaste aperte e riprovare.\n"
                                           "L'archivio non è stato modificato."),
                            QMessageBox::Warning);
            return false;
        }

    // Kept outside the try because it is added to the success message: the restore can succeed and
    // still leave some cleaning for later.
    std::string avviso;
    try {
        CursoreAttesa attesa;
        avviso = qn::RipristinaBackup(u8(sorgente), u8(sessione.percorso(u"Archivio"))).avviso;
    } catch (const std::exception& e) {
        MostraErrore(principale->finestra(),
                     TestoScritturaFallita(e, QStringLiteral("Ripristino non eseguito: l'archivio non è stato modificato.")));
        return false;
    }
    QString eseguito = QStringLiteral("Il Ripristino è stato eseguito con successo \nil programma verrà riavviato per "
                                      "rendere\neffettivi i cambiamenti");
    if (!avviso.empty()) eseguito += QLatin1Char('\n') + TestoPuliziaRimandata(avviso);
    MostraMessaggio(principale->finestra(), eseguito, QMessageBox::Warning);
    try {
        // The restart announced in the message is done within this process, by running the
        // start-up settings again on the restored files. If they cannot be loaded there is no
        // usable session, and the program is ended through TerminaPerFileDanneggiati.
        principale->ImpostazioniIniziali();
    } catch (const std::exception& e) {
        principale->TerminaPerFileDanneggiati(e);
        return false;
    }
    principale->finestra()->show();
    return true;
}

bool ConnessioneDisponibile() { return !SenzaConnessione(); }

// Replaces the way pages are opened for the whole program. An empty function brings ExecuteLink
// back.
void ImpostaApriPagina(ApriPagina apri) { Apertura() = std::move(apri); }

// Returns true only when the page was opened. An archive already up to date and a "No" from the
// user give false just as the errors do, and the user has been told of each error before the
// return.
bool ControllaAggiornamentoBackup(Ospite* principale, QWidget* padre, int attesaMs) {
    const QString base = IndirizzoServerAggiornamento(principale->sessione().impostazioni());
    if (base.isEmpty()) {
        MostraMessaggio(padre, TestoServerAssente(), QMessageBox::Warning);
        return false;
    }
    const QUrl indirizzo(base + qs(qn::PercorsoFileControllo));
    // The connection is tested only for a remote server, so one on this machine can be used
    // offline.
    if (!ServerLocale(indirizzo.host()) && !ConnessioneDisponibile()) {
        MostraErrore(padre, QStringLiteral("Errore: Avviare Connessione Internet"));
        return false;
    }
    RispostaHttp r;
    {
        // The inner block ends the wait cursor before the outcome is reported.
        CursoreAttesa attesa;
        // Both the waiting time and the size of the answer are limited, so a slow or oversized
        // reply ends as a failed request.
        r = Scarica(indirizzo, attesaMs, qn::LimiteFileControllo);
    }
    if (!r.riuscita()) {
        ErroreWeb(padre, QStringLiteral("File di controllo del server: ") + r.errore);
        return false;
    }
    // Read in memory: nothing is written to the program folder.
    const qn::Data ultima = principale->sessione().accesso().DatiEstrazione.data();
    // The view reads the bytes of r.dati without copying them, so r must live through this call.
    // The length is given because the data is not treated as zero-terminated text.
    const qn::EsitoControllo e = qn::ConfrontaFileControllo(
        std::string_view(r.dati.constData(), static_cast<std::size_t>(r.dati.size())), ultima);
    if (e.stato == qn::StatoControllo::NonValido) {
        // At most 200 bytes of the reply are quoted, with line breaks and runs of spaces reduced
        // to single spaces, so a whole web page sent by mistake cannot fill the box.
        ErroreWeb(padre, QStringLiteral("Il file di controllo del server non indica una data valida: ") +
                             QString::fromUtf8(r.dati.left(200)).simplified());
        return false;
    }
    if (e.stato == qn::StatoControllo::Aggiornato) {
        MostraMessaggio(padre, qs(qn::TestoArchivioAggiornato(ultima)), QMessageBox::Information);
        return false;
    }
    const Messaggio domanda{.testo = QStringLiteral("Estrazioni aggiornate al :") + qs(qn::TestoData(e.file.data)) +
                                     QStringLiteral("\nVuoi prelevare l'aggiornamento?"),
                            .titolo = QStringLiteral("Aggiornamento Disponibile!"),
                            .icona = QMessageBox::NoIcon,
                            .pulsanti = QMessageBox::Yes | QMessageBox::No};
    // Anything but Yes ends here, closing the box included.
    if (MostraBox(padre, domanda) != QMessageBox::Yes) return false;
    // The address comes from the server: only a web page is ever opened, nothing is run.
    const QString pagina = qs(e.file.quarto);
    // The address is tested before it reaches either opener; a refused one is shown to the user
    // but not opened.
    if (!qn::IndirizzoAmmesso(e.file.quarto)) {
        MostraMessaggio(padre, QStringLiteral("Indirizzo della pagina non valido: ") + pagina, QMessageBox::Warning);
        return false;
    }
    // An opener set through ImpostaApriPagina takes precedence, and its result becomes the result
    // of the check.
    return Apertura() ? Apertura()(padre, pagina) : ExecuteLink(padre, pagina);
}

}  // namespace qnui
