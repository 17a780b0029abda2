#include "ui/archive/AggiornamentoWeb.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/app/BarraStato.h"
#include "ui/app/Sessione.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/FileSuper.h"
#include "common/File.h"
#include "services/Backup.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Rete.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

std::string_view vista(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

const QString TestoArchivioIntatto = QStringLiteral("L'archivio attuale non è stato modificato.");


// The hourglass while a request runs; back to normal before any message.
struct CursoreAttesa {
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

RispostaHttp ScaricaConAttesa(const QUrl& indirizzo, int attesaMassimaMs,
                              qint64 limiteByte = LimiteRispostaPredefinito) {
    CursoreAttesa cursore;
    return Scarica(indirizzo, attesaMassimaMs, limiteByte);
}


struct FileScaricato {
    QString nome;      // local name in the folder "Archivio"
    QByteArray dati;
};

// Fetches every file of the list into memory, showing the progress. Returns the cause
// of the first failure, or an empty text.
QString ScaricaArchivio(Ospite* principale, const QString& base, const QString& cartellaArchivio,
                        const QStringList& nomi, int attesaMassimaMs, std::vector<FileScaricato>& files) {
    Form41 avanzamento(principale->finestra());
    struct Chiusura {
        Form41& f;
        ~Chiusura() { f.Chiudi(); }
    } chiusura{avanzamento};
    avanzamento.ProgressBar1->setRange(0, static_cast<int>(nomi.size()));
    avanzamento.ProgressBar1->setValue(0);
    avanzamento.show();
    QCoreApplication::processEvents();

    for (int i = 0; i < nomi.size(); ++i) {
        const std::string nome = u8(nomi[i]);
        const QString remoto = qs(qn::NomeRemoto(nome));
        RispostaHttp r = Scarica(QUrl(base + qs(qn::PercorsoRemoto(nome))), attesaMassimaMs, qn::LimiteFileScaricato);
        if (!r.riuscita()) return QStringLiteral("Il file ") + remoto + QStringLiteral(" non è stato scaricato: ") + r.errore;
        // A file that holds data here cannot come back empty.
        if (r.dati.isEmpty() && QFileInfo(cartellaArchivio + QLatin1Char('/') + nomi[i]).size() > 0)
            return QStringLiteral("Il file ") + remoto + QStringLiteral(" scaricato dal server è vuoto");
        files.push_back({nomi[i], std::move(r.dati)});
        avanzamento.ProgressBar1->setValue(i + 1);
        QCoreApplication::processEvents();
    }
    return {};
}

bool Aggiorna(Ospite* principale, int attesaMassimaMs) {
    // With no network address of its own the machine has no connection: nothing is asked.
    if (SenzaConnessione()) {
        MostraErroreAggiornamento(principale->finestra());
        return false;
    }
    const QString base = IndirizzoServerAggiornamento(principale->sessione().impostazioni());
    if (base.isEmpty()) {
        MostraMessaggio(principale->finestra(), TestoServerAssente(), QMessageBox::Warning);
        return false;
    }

    // The check file tells up to which draw the published archive goes.
    const RispostaHttp controllo =
        ScaricaConAttesa(QUrl(base + qs(qn::PercorsoFileControllo)), attesaMassimaMs, qn::LimiteFileControllo);
    if (!controllo.riuscita()) {
        MostraErroreAggiornamento(principale->finestra());
        return false;
    }
    // The update is offered whatever the published date: the copy may mend a local draw.
    // A day of 0 is the server saying it has no archive to offer.
    const auto fileControllo = qn::LeggiFileControllo(vista(controllo.dati));
    if (!fileControllo) {
        MostraErroreAggiornamento(principale->finestra());
        return false;
    }
    if (!ChiediSiNo(principale->finestra(), qs(qn::DomandaAggiornamento(*fileControllo)), QMessageBox::NoIcon,
                    TitoloAggiornamentoDisponibile()))
        return false;

    // Only the files the program owns are fetched and replaced; nothing else in the folder
    // is ever touched.
    const QString cartellaArchivio = principale->sessione().percorso(u"Archivio");
    QStringList nomi;
    for (const std::string& nome : qn::FileAggiornati()) nomi << qs(nome);

    // Everything is fetched into memory first: the archive on disk is not touched yet.
    std::vector<FileScaricato> files;
    if (const QString errore = ScaricaArchivio(principale, base, cartellaArchivio, nomi, attesaMassimaMs, files);
        !errore.isEmpty()) {
        MostraErroreAggiornamento(principale->finestra(), errore + QStringLiteral("\n") + TestoArchivioIntatto);
        return false;
    }

    // Each file is checked by its own format; one damaged file refuses the whole update.
    std::vector<std::pair<std::string, std::string>> nuovi;
    for (const auto& f : files)
        nuovi.emplace_back(u8(f.nome), std::string(f.dati.constData(), static_cast<std::size_t>(f.dati.size())));
    const qn::EsitoVerificaArchivio verifica = qn::VerificaAggiornamento(nuovi);
    if (!verifica.valido) {
        MostraErrore(principale->finestra(), QStringLiteral("Aggiornamento annullato: ") + qs(verifica.motivo) +
                                     QStringLiteral(".\n") + TestoArchivioIntatto);
        return false;
    }

    // A sound copy that would drop or change local draws says so, and the user decides.
    const qn::PerditaAggiornamento perdita =
        qn::ConfrontaAggiornamento(nuovi, qn::LeggiTutto(u8(cartellaArchivio) + "/Lotto.dat"),
                                   qn::LeggiTutto(u8(cartellaArchivio) + "/Nazionale.dat"),
                                   qn::LeggiTutto(u8(cartellaArchivio) + "/Super.txt"));
    if (!perdita.nessuna() &&
        MostraBox(principale->finestra(), {qs(qn::DomandaPerdita(perdita)), {}, QMessageBox::Critical,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return false;

    // The archive as it is goes to a backup first, where the backup window can restore it.
    const std::optional<QString> nota =
        ConservaArchivioAttuale(principale, principale->finestra(), TestoArchivioIntatto);
    if (!nota) return false;

    // All the files are replaced together: on any failure the old set is put back whole.
    for (auto& [nome, dati] : nuovi) {
        if (nome == "Super.txt") dati = std::string(qn::TestoEstrazioniSuper(dati));
        nome = u8(cartellaArchivio) + "/" + nome;
    }
    std::string avviso;
    try {
        avviso = qn::SostituisciFiles(nuovi, qn::FileLegatiArchivio(u8(cartellaArchivio))).avviso;
    } catch (const std::exception& e) {
        MostraErrore(principale->finestra(), TestoScritturaFallita(e, QStringLiteral("Impossibile sostituire l'archivio. ") +
                                                              TestoArchivioIntatto));
        return false;
    }
    // The new archive is in place: what was left to tidy up is a warning on the notice.
    principale->ArchivioCambiato(Ospite::CambioArchivio::Sostituzione, UnisciNote(*nota, TestoPuliziaRimandata(avviso)));
    return true;
}

}  // namespace

QString UnisciNote(const QString& prima, const QString& seconda) {
    if (prima.isEmpty() || seconda.isEmpty()) return prima + seconda;
    return prima + QStringLiteral("\n\n") + seconda;
}

QString TitoloAggiornamentoDisponibile() { return QStringLiteral("Aggiornamento Disponibile!"); }

std::optional<QString> ConservaArchivioAttuale(Ospite* principale, QWidget* padre, const QString& invariato) {
    const Sessione& sessione = principale->sessione();
    const QString genitore = sessione.percorso(u"Backup");
    qn::RisultatoBackup r;
    try {
        CursoreAttesa attesa;
        r = qn::ConservaArchivio(u8(sessione.percorso(u"Archivio")), u8(genitore),
                                 sessione.accesso().DatiEstrazione.data());
    } catch (const qn::ErroreArchivio& e) {
        // A backup that could not be restored is no backup: the user decides.
        // Enter keeps the archive.
        const QString domanda = QStringLiteral("L'archivio attuale non può essere conservato in una cartella di backup:\n") +
                                QString::fromUtf8(e.what()) +
                                QStringLiteral("\nSostituirlo comunque? L'archivio attuale andrà perso.");
        if (MostraBox(padre, {domanda, {}, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
            QMessageBox::Yes)
            return std::nullopt;
        return QString();
    } catch (const std::exception& e) {
        MostraErrore(padre, QStringLiteral("Non è stato possibile conservare l'archivio attuale in una cartella di "
                                           "backup:\n") +
                                QString::fromUtf8(e.what()) + QLatin1Char('\n') + invariato);
        return std::nullopt;
    }
    if (r.esito == qn::EsitoBackup::NessunFile) return QString();
    // Named as the user finds it from the program folder: "Backup/21_8_2026_BK".
    const QString cartella = QDir(sessione.cartella()).relativeFilePath(qs(r.cartella));
    return qs(qn::TestoArchivioConservato(u8(cartella)));
}

std::optional<qn::EsitoPagina> LeggiEstrazioneDalWeb(QWidget* padre, const QString& indirizzo) {
    return LeggiEstrazioneDalWeb(padre, indirizzo, AttesaPaginaMs);
}

std::optional<qn::EsitoPagina> LeggiEstrazioneDalWeb(QWidget* padre, const QString& indirizzo, int attesaMassimaMs) {
    // With no network address of its own the machine has no connection: the error, before
    // the page is even looked for.
    if (SenzaConnessione()) {
        MostraErroreAggiornamento(padre);
        return std::nullopt;
    }
    const QString testo = indirizzo.trimmed();
    if (testo.isEmpty()) {
        MostraMessaggio(padre, qs(qn::TestoFonteWebAssente), QMessageBox::Warning);
        return std::nullopt;
    }
    const RispostaHttp r = ScaricaConAttesa(QUrl::fromUserInput(testo), attesaMassimaMs);
    if (!r.riuscita()) {
        MostraErroreAggiornamento(padre);
        return std::nullopt;
    }
    qn::EsitoPagina esito = qn::LeggiPaginaRisultati(vista(r.dati));
    if (!esito.conData) {
        MostraErroreAggiornamento(padre);
        return std::nullopt;
    }
    // A page short of some numbers still gives its date: the entry takes what there is.
    return esito;
}

void MostraErroreAggiornamento(QWidget* padre, const QString& causa) {
    const QString testo = qs(qn::TestoErroreAggiornamento);
    MostraBox(padre, {.testo = causa.isEmpty() ? testo : testo + QStringLiteral("\n\n") + causa,
                      .titolo = qs(qn::TitoloErroreAggiornamento),
                      .icona = QMessageBox::Critical});
}

QString TestoServerAssente() {
    return QStringLiteral(
        "Nessun server di aggiornamento configurato.\n"
        "Indicare il suo indirizzo alla voce ServerAggiornamento del file Impostazioni/Quendrix.ini");
}

QString IndirizzoServerAggiornamento(const qn::Impostazioni& impostazioni) {
    const QString testo = QString::fromStdString(impostazioni.ServerAggiornamento).trimmed();
    if (testo.isEmpty()) return {};
    // As written by the user ("archivio.example" becomes "http://archivio.example"),
    // without a trailing "/".
    QString base = QUrl::fromUserInput(testo).toString();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

bool AggiornaArchivioDalWeb(Ospite* principale) { return AggiornaArchivioDalWeb(principale, AttesaFileArchivioMs); }

bool AggiornaArchivioDalWeb(Ospite* principale, int attesaMassimaMs) {
    if (!principale) return false;
    bool fatto = false;
    Protetto(principale->finestra(), [&] { fatto = Aggiorna(principale, attesaMassimaMs); });
    return fatto;
}

}  // namespace qnui
