// The start on files a user or a failing disk can leave behind: a damaged archive ends the
// start (the log names it) and is never shown nor backed up, a change cut short is settled, the settings'
// faults come in one message, and the automatic backup never overwrites a good copy.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PercorsiProva.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"
#include "services/Avvio.h"
#include "services/Backup.h"
#include "settings/Impostazioni.h"
#include "ui/app/Avvio.h"
#include "ui/app/Programma.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

std::string Percorso(const QTemporaryDir& c, const char* relativo) {
    return (c.path() + QLatin1Char('/') + QString::fromLatin1(relativo)).toStdString();
}

QStringList Cartelle(const QString& percorso) { return QDir(percorso).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

struct Avvio {
    bool riuscito = false;
    QStringList messaggi;
    QStringList registro;  // what the program wrote to its log meanwhile
};

QStringList* Registro = nullptr;
void Registra(QtMsgType, const QMessageLogContext&, const QString& testo) {
    if (Registro) *Registro << testo;
}

// The critical message of a failed start; which file and what is wrong go to the log.
const QString FileDanneggiati = QString::fromUtf8(qn::TestoFileDanneggiati.data(), qsizetype(qn::TestoFileDanneggiati.size())) +
                                QStringLiteral("\nRipristinare manualmente il file interessato.Il programma è terminato !");

// Runs `azione` in a child process that ends abruptly just before the step of the file
// layer for which `ferma` answers true; true when it ended there.
bool InterrottoA(const std::function<bool(std::string_view)>& ferma, const std::function<void()>& azione) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        qn::ImpostaPuntoGuasto([&](std::string_view p) {
            if (ferma(p)) ::_exit(77);
        });
        try {
            azione();
        } catch (...) {
        }
        ::_exit(0);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 77;
}

// A program folder whose last draw (Lotto.dat, Nazionale.dat) and last SuperEnalotto
// line are gone, and a backup of it whole, which a restore puts back.
struct ProgrammaDaRipristinare {
    QTemporaryDir cartella;
    std::string archivio, backup;
    std::string lotto, nazionale, super;  // the whole files, as the backup holds them
    ProgrammaDaRipristinare() {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) {
            ADD_FAILURE() << "cartella del programma non creata";
            return;
        }
        archivio = Percorso(cartella, "Archivio");
        backup = Percorso(cartella, "Backup/1_1_2027_BK");
        std::filesystem::create_directories(backup + "/Archivio");
        for (const std::string& nome : qn::FileAggiornati())
            if (qn::EsisteFile(archivio + "/" + nome))
                qn::SostituisciFile(backup + "/Archivio/" + nome, qn::LeggiTutto(archivio + "/" + nome));
        lotto = qn::LeggiTutto(archivio + "/Lotto.dat");
        nazionale = qn::LeggiTutto(archivio + "/Nazionale.dat");
        super = qn::LeggiTutto(archivio + "/Super.txt");
        const auto ultimaRiga = super.rfind('\n', super.size() - 2);
        qn::SostituisciFiles({{archivio + "/Lotto.dat", lotto.substr(0, lotto.size() - qn::DimensioneRecordEstrazione)},
                              {archivio + "/Nazionale.dat", nazionale.substr(0, nazionale.size() - qn::DimensioneRecordNazionale)},
                              {archivio + "/Super.txt", super.substr(0, ultimaRiga + 1)}});
    }
    // The restore, in a child process that ends just before the first of its renames
    // for which `ferma` answers true.
    bool RipristinoInterrotto(const std::function<bool()>& ferma) const {
        return InterrottoA([&](std::string_view p) { return p == "sostituzione" && ferma(); },
                           [&] { qn::RipristinaBackup(backup, archivio); });
    }
};

// The files of `cartella` kept by a start under a visible name.
QStringList Conservati(const std::string& cartella) {
    return QDir(QString::fromStdString(cartella))
        .entryList({QStringLiteral("*.nuovo"), QStringLiteral("*.precedente"), QStringLiteral("qn-giornale.conservato*")},
                   QDir::Files, QDir::Name);
}

Avvio Avvia(const QTemporaryDir& cartella) {
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    Avvio a;
    Registro = &a.registro;
    const QtMessageHandler prima = qInstallMessageHandler(Registra);
    a.riuscito = f.MDIForm_Load();
    qInstallMessageHandler(prima);
    Registro = nullptr;
    a.messaggi = risposte.testi;
    return a;
}

// What the child `figlio` wrote into the pipe read by `fd` until it closed it, and its
// exit status.
std::pair<QByteArray, int> LettoDalFiglio(int fd, pid_t figlio) {
    QByteArray letto;
    char buf[512];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) letto.append(buf, n);
    ::close(fd);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return {letto, stato};
}

}  // namespace

// A Lotto.dat of random bytes: the start stops with the damaged-files message; nothing is
// rewritten and nothing backed up.
TEST(AvvioFile, ArchivioCasualeTerminaENonCopiato) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    ASSERT_TRUE(qn::RiscriviChiave(Percorso(cartella, "Impostazioni/Quendrix.ini"), "Backup", "1"));
    std::mt19937 caso(7);
    std::string rumore(qn::LeggiTutto(Percorso(cartella, "Archivio/Lotto.dat")).size(), '\0');
    for (char& c : rumore) c = static_cast<char>(caso());
    qn::SostituisciFile(Percorso(cartella, "Archivio/Lotto.dat"), rumore);
    const QStringList backupPrima = Cartelle(cartella.path() + QStringLiteral("/Backup"));

    const Avvio a = Avvia(cartella);
    EXPECT_FALSE(a.riuscito);
    ASSERT_EQ(a.messaggi.size(), 1) << a.messaggi.join(QStringLiteral(" | ")).toStdString();
    const QString& m = a.messaggi[0];
    EXPECT_EQ(m.toStdString(), FileDanneggiati.toStdString());
    EXPECT_TRUE(a.registro.join(QLatin1Char('\n')).contains(QStringLiteral("Archivio/Lotto.dat, estrazione N° 1: ")))
        << a.registro.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(qn::LeggiTutto(Percorso(cartella, "Archivio/Lotto.dat")), rumore);
    EXPECT_EQ(Cartelle(cartella.path() + QStringLiteral("/Backup")), backupPrima);
}

// A change of the archive that could neither finish nor restore the old files left its
// journal: the next start completes it before reading anything.
TEST(AvvioFile, SostituzioneInterrottaCompletataAllAvvio) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string lotto = Percorso(cartella, "Archivio/Lotto.dat"), naz = Percorso(cartella, "Archivio/Nazionale.dat");
    const std::string l = qn::LeggiTutto(lotto), n = qn::LeggiTutto(naz);
    // The last draw deleted from both files; after the renames the folder sync fails, and
    // so does turning the journal round.
    bool rinominati = false;
    qn::ImpostaPuntoGuasto([&](std::string_view p) {
        if (p == "sostituito") rinominati = true;
        if (rinominati && (p == "sincronizza" || p == "giornale")) throw qn::ErroreFile("disco guasto");
    });
    EXPECT_THROW(qn::SostituisciFiles({{lotto, l.substr(0, l.size() - 106)}, {naz, n.substr(0, n.size() - 18)}}),
                 qn::ErroreRipristino);
    qn::ImpostaPuntoGuasto(nullptr);

    {
        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f.MDIForm_Load()) << risposte.testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, static_cast<int32_t>(l.size() / 106) - 1);
        // The start says what it did, once.
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Una modifica interrotta è stata completata: "
                                                             "Archivio/Lotto.dat, Archivio/Nazionale.dat.")});
    }
    EXPECT_EQ(qn::LeggiTutto(naz).size(), n.size() - 18);
    for (const QString& nome : QDir(cartella.path() + QStringLiteral("/Archivio")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(qn::NomeTemporaneo(nome.toStdString())) << nome.toStdString();
    const Avvio dopo = Avvia(cartella);
    EXPECT_TRUE(dopo.riuscito);
    EXPECT_TRUE(dopo.messaggi.isEmpty()) << dopo.messaggi.join(QStringLiteral(" | ")).toStdString();
}

// A save into a folder the user chose, cut short by a crash after its commit point: the
// next start completes it before the user sees the file, and says so, naming the file.
TEST(AvvioFile, SalvataggioInterrottoInUnaCartellaDellUtente) {
    QTemporaryDir cartella, utente;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string sistema = Percorso(utente, "Mio sistema.zqv");
    qn::SostituisciFile(sistema, "vecchio");
    ASSERT_TRUE(Avvia(cartella).riuscito);
    // The program dies just before the saved file takes the old one's place (the first
    // rename of the run is the note of the folder in the register).
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        int n = 0;
        qn::ImpostaPuntoGuasto([&](std::string_view p) {
            if (p == "sostituzione" && ++n == 2) ::_exit(77);
        });
        try {
            qn::SostituisciFile(sistema, "nuovo");
        } catch (...) {
        }
        ::_exit(0);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 77);
    ASSERT_EQ(qn::LeggiTutto(sistema), "vecchio");

    const Avvio a = Avvia(cartella);
    EXPECT_TRUE(a.riuscito);
    EXPECT_EQ(a.messaggi, QStringList{QStringLiteral("Una modifica interrotta è stata completata: ") +
                                      QString::fromStdString(sistema) + QLatin1Char('.')});
    EXPECT_EQ(qn::LeggiTutto(sistema), "nuovo");
    EXPECT_EQ(QDir(utente.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Mio sistema.zqv")});
    EXPECT_TRUE(Avvia(cartella).messaggi.isEmpty());
}

// Super.txt: more lines than a 16-bit counter holds still start; a folder in its place is
// named.
TEST(AvvioFile, SuperTxtLungoOCartella) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string super = Percorso(cartella, "Archivio/Super.txt");
    std::string righe;
    const std::string riga = "02/01/2009 16 19 29 34 48 64 53 34\r\n";
    for (int i = 0; i < 40000; ++i) righe += riga;
    qn::SostituisciFile(super, righe);
    {
        const auto fProgramma = CreaFinestraProgramma(cartella.path());
        FinestraProgramma& f = *fProgramma;
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f.MDIForm_Load()) << risposte.testi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniSuper, 40000);
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(super)));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(super)));
    const Avvio a = Avvia(cartella);
    EXPECT_FALSE(a.riuscito);
    ASSERT_EQ(a.messaggi.size(), 1);
    EXPECT_EQ(a.messaggi[0].toStdString(), FileDanneggiati.toStdString());
    EXPECT_TRUE(a.registro.join(QLatin1Char('\n')).contains(QStringLiteral("Archivio/Super.txt è una cartella")))
        << a.registro.join(QStringLiteral(" | ")).toStdString();
}

// Each faulty settings line has its own message, and the start goes on with the rest of the file.
TEST(AvvioFile, UnMessaggioPerRigaErrata) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string ini = Percorso(cartella, "Impostazioni/Quendrix.ini");
    qn::SostituisciFile(ini, qn::LeggiTutto(ini) + "Punto=300\r\nPunto=abc\r\nRitardatari=99999\r\nRicevitoria=Da Gino\r\n");
    const Avvio a = Avvia(cartella);
    EXPECT_TRUE(a.riuscito);
    EXPECT_EQ(a.messaggi, QStringList(3, QStringLiteral("Errore nel file Quendrix.ini")));

    // A settings file that cannot be read at all: its one message, and the start goes on.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(ini)));
    const Avvio senza = Avvia(cartella);
    EXPECT_TRUE(senza.riuscito);
    EXPECT_EQ(senza.messaggi, QStringList{QStringLiteral("Errore nel file Quendrix.ini")});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ini)));
}

// A build whose systems data changed brings the program folder's catalogue up to date: an
// older supplied one goes without a word; one changed by hand is kept aside and the next
// start says so, once. The archive and the settings stay as they were.
TEST(AvvioFile, CatalogoAggiornatoDaUnaNuovaCostruzione) {
    // The data of a later build: one 10eLotto block more.
    QTemporaryDir dati;
    const QString sistemi = dati.path() + QStringLiteral("/sistemi");
    ASSERT_TRUE(QDir().mkpath(sistemi));
    const QString origine = QString::fromUtf8(PercorsoDati()) + QStringLiteral("/sistemi");
    for (const QString& nome : QDir(origine).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(origine + QLatin1Char('/') + nome, sistemi + QLatin1Char('/') + nome));
    const std::string dieci = (sistemi + QStringLiteral("/10elotto-immediati.txt")).toStdString();
    qn::SostituisciFile(dieci, qn::LeggiTutto(dieci) + "11 numeri di prova\n1 2 3 4 5 6 7 8 9 10\n***\n");

    for (const bool aMano : {false, true}) {
        SCOPED_TRACE(aMano ? "cambiato a mano" : "come fornito");
        QTemporaryDir cartella;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        const std::string immediati = Percorso(cartella, "Impostazioni/Immediati");
        if (aMano) qn::SostituisciFile(immediati, qn::LeggiTutto(immediati) + "12 numeri miei\r\n1 2 3 4 5 6 7 8 9 12\r\n***\r\n");
        const std::string prima = qn::LeggiTutto(immediati);
        ASSERT_TRUE(qn::RiscriviChiave(Percorso(cartella, "Impostazioni/Quendrix.ini"), "Backup", "1"));
        std::vector<std::pair<std::string, std::string>> utente;
        for (const char* f : {"Archivio/Lotto.dat", "Archivio/Nazionale.dat", "Archivio/Super.txt", "Impostazioni/Quendrix.ini"})
            utente.emplace_back(f, qn::LeggiTutto(Percorso(cartella, f)));

        ASSERT_EQ(QProcess::execute(QString::fromUtf8(PercorsoConverti()), {dati.path(), cartella.path()}), 0);
        const std::string dopo = qn::LeggiTutto(immediati);
        EXPECT_NE(dopo.find("11 numeri di prova"), std::string::npos);
        EXPECT_EQ(dopo.find("12 numeri miei"), std::string::npos);
        const std::string copia = Percorso(cartella, "Impostazioni/Immediati.modificato");
        EXPECT_EQ(qn::EsisteFile(copia), aMano);
        if (aMano) {
            EXPECT_EQ(qn::LeggiTutto(copia), prima);
        }
        for (const auto& [f, contenuto] : utente) EXPECT_EQ(qn::LeggiTutto(Percorso(cartella, f.c_str())), contenuto) << f;

        const Avvio a = Avvia(cartella);
        EXPECT_TRUE(a.riuscito);
        QStringList attesi;
        if (aMano)
            attesi << QStringLiteral("Impostazioni/Immediati è stato aggiornato con quello fornito dal programma; la copia "
                                     "che c'era, diversa da quella fornita, è conservata come "
                                     "Impostazioni/Immediati.modificato.");
        EXPECT_EQ(a.messaggi, attesi);
        EXPECT_TRUE(Avvia(cartella).messaggi.isEmpty());
    }
}

// The automatic backup at start: one folder per last draw, never overwritten by a later
// start on a changed archive.
TEST(AvvioFile, BackupAutomaticoMaiSovrascritto) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    ASSERT_TRUE(qn::RiscriviChiave(Percorso(cartella, "Impostazioni/Quendrix.ini"), "Backup", "1"));
    const QString backup = cartella.path() + QStringLiteral("/Backup");
    const QStringList prima = Cartelle(backup);
    ASSERT_TRUE(Avvia(cartella).riuscito);
    QStringList nuove = Cartelle(backup);
    for (const QString& c : prima) nuove.removeAll(c);
    ASSERT_EQ(nuove.size(), 1);
    const std::string copia = (backup + QLatin1Char('/') + nuove[0] + QStringLiteral("/Archivio/Super.txt")).toStdString();
    const std::string buona = qn::LeggiTutto(copia);
    EXPECT_EQ(buona, qn::LeggiTutto(Percorso(cartella, "Archivio/Super.txt")));

    qn::SostituisciFile(Percorso(cartella, "Archivio/Super.txt"), "");
    const Avvio a = Avvia(cartella);
    EXPECT_TRUE(a.riuscito) << a.messaggi.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(qn::LeggiTutto(copia), buona);
}

// A lock file left by a copy on another computer (a program folder copied from another
// PC) no longer blocks the start for ever: the user is asked, and "Sì" takes it over. A
// copy running here is never taken over, and nobody is asked.
TEST(AvvioFile, BloccoDiUnAltroComputer) {
    QTemporaryDir cartella;
    const QString blocco = cartella.path() + QStringLiteral("/quendrixnova.lock");
    {
        QFile f(blocco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4242\nquendrixnova\naltro-pc\n0123456789abcdef0123456789abcdef\nboot-di-altro-pc\n");
    }
    QStringList domande;
    auto rispondi = [&](bool si) {
        return [&domande, si](const QString& d) {
            domande << d;
            return si;
        };
    };
    CopiaUnica prima(cartella.path());
    EXPECT_FALSE(prima.acquisisci(rispondi(false)));
    ASSERT_EQ(domande.size(), 1);
    EXPECT_TRUE(domande[0].contains(QStringLiteral("\"altro-pc\""))) << domande[0].toStdString();
    EXPECT_TRUE(QFile::exists(blocco));
    // The refusal names the file that holds the folder, so that the user can find it.
    const QString rifiuto = prima.messaggioRifiuto(QStringLiteral("quendrixnova"));
    EXPECT_TRUE(rifiuto.contains(QDir::toNativeSeparators(blocco))) << rifiuto.toStdString();
    EXPECT_TRUE(prima.acquisisci(rispondi(true)));
    EXPECT_EQ(domande.size(), 2);

    CopiaUnica seconda(cartella.path());
    EXPECT_FALSE(seconda.acquisisci([](const QString& d) {
        ADD_FAILURE() << "domanda per una copia in funzione: " << d.toStdString();
        return true;
    }));
}

namespace {

const QString NomeBlocco = QStringLiteral("/quendrixnova.lock");

// A lock file of this computer naming the process `pid`, as a copy of the program writes it.
QByteArray BloccoDi(qint64 pid) {
    return QByteArray::number(pid) + "\nqn_ui_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
           QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
}

void ScriviBlocco(const QTemporaryDir& cartella, const QByteArray& contenuto) {
    QFile f(cartella.path() + NomeBlocco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(contenuto), contenuto.size());
}

// The process the lock file of `cartella` names (its first line); 0 when it names none.
qint64 ProcessoDelBlocco(const QTemporaryDir& cartella) {
    QFile f(cartella.path() + NomeBlocco);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readLine().trimmed().toLongLong();
}

// A start on `cartella` that answers "Sì" to every question, noting them.
struct Partenza {
    bool presa = false;
    QStringList domande;
    QString rifiuto;
};
Partenza Parti(CopiaUnica& copia, bool risposta = true) {
    Partenza p;
    p.presa = copia.acquisisci([&](const QString& d) {
        p.domande << d;
        return risposta;
    });
    if (!p.presa) p.rifiuto = copia.messaggioRifiuto(QStringLiteral("quendrixnova"));
    return p;
}

// A child process that runs until it is killed: alive, of the same program, holding no lock.
struct ProcessoVivo {
    pid_t pid = ::fork();
    ProcessoVivo() {
        if (pid == 0)
            for (;;) ::pause();
    }
    ~ProcessoVivo() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

}  // namespace

// A lock file of this computer that no running copy holds is taken over, without a
// question, whatever it holds: the lock of a copy that ended (a process gone, or one whose
// number now belongs to another process, of this program too), and the file a start left
// when it was killed or the computer went off while it wrote it (empty or cut short), or
// any bytes at all. The lock then names the copy that runs, and a second copy is refused.
TEST(AvvioFile, BloccoCheNessunaCopiaTienePresoSenzaDomande) {
    ProcessoVivo vivo;
    struct Caso {
        const char* nome;
        QByteArray contenuto;
    };
    const Caso casi[] = {
        {"di un processo finito", BloccoDi(2147483000)},  // above any process id the system hands out
        {"di un numero ora di un altro processo", BloccoDi(vivo.pid)},
        {"vuoto", {}},
        {"interrotto", BloccoDi(2147483000).left(14)},
        {"illeggibile", QByteArray("\xff\xfe\x00\x01\n\n\n\x7f", 8)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        ScriviBlocco(cartella, c.contenuto);
        CopiaUnica copia(cartella.path());
        const Partenza p = Parti(copia);
        EXPECT_TRUE(p.presa) << p.rifiuto.toStdString();
        EXPECT_EQ(p.domande, QStringList());
        EXPECT_EQ(ProcessoDelBlocco(cartella), QCoreApplication::applicationPid());
        CopiaUnica seconda(cartella.path());
        const Partenza s = Parti(seconda);
        EXPECT_FALSE(s.presa);
        EXPECT_EQ(s.domande, QStringList());
        EXPECT_EQ(s.rifiuto.toStdString(), MessaggioCopiaInFunzione(QStringLiteral("quendrixnova")).toStdString());
    }
}

// A start killed at each step of taking the lock, on a folder with no lock file and on one
// with the lock of a copy that ended: the next start comes up without a question. A copy
// stopped between taking the lock and writing it (its file still empty) is a copy that
// runs: a start meanwhile is refused as a second copy, and nothing is asked.
TEST(AvvioFile, AvvioInterrottoAOgniPassoDelBlocco) {
    for (const bool rimasto : {false, true})
        for (const char* passo : {"blocco apri", "blocco prendi", "blocco riempi", "blocco tieni"}) {
            SCOPED_TRACE(std::string(passo) + (rimasto ? ", blocco rimasto" : ""));
            QTemporaryDir cartella;
            if (rimasto) ScriviBlocco(cartella, BloccoDi(2147483000));
            ASSERT_TRUE(InterrottoA([&](std::string_view p) { return p == passo; },
                                    [&] {
                                        CopiaUnica copia(cartella.path());
                                        copia.acquisisci({});
                                    }));
            CopiaUnica dopo(cartella.path());
            const Partenza p = Parti(dopo);
            EXPECT_TRUE(p.presa) << p.rifiuto.toStdString();
            EXPECT_EQ(p.domande, QStringList());
            EXPECT_EQ(ProcessoDelBlocco(cartella), QCoreApplication::applicationPid());
        }

    QTemporaryDir cartella;
    int tubo[2], via[2];
    ASSERT_EQ(::pipe(tubo), 0);
    ASSERT_EQ(::pipe(via), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // Stops with the lock taken and its file empty, until the parent says go on.
        qn::ImpostaPuntoGuasto([&](std::string_view p) {
            if (p != "blocco riempi") return;
            char c = 'x';
            if (::write(tubo[1], &c, 1) != 1 || ::read(via[0], &c, 1) != 1) ::_exit(2);
        });
        CopiaUnica copia(cartella.path());
        ::_exit(copia.acquisisci({}) ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(tubo[0], &c, 1), 1);
    ASSERT_EQ(QFileInfo(cartella.path() + NomeBlocco).size(), 0);
    {
        CopiaUnica seconda(cartella.path());
        const Partenza s = Parti(seconda);
        EXPECT_FALSE(s.presa);
        EXPECT_EQ(s.domande, QStringList());
        EXPECT_EQ(s.rifiuto.toStdString(), MessaggioCopiaInFunzione(QStringLiteral("quendrixnova")).toStdString());
    }
    ASSERT_EQ(::write(via[1], &c, 1), 1);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    for (int fd : {tubo[0], tubo[1], via[0], via[1]}) ::close(fd);
}

// Where the file system offers no locks (the step that takes it fails), what the file says
// is all there is to go by: a copy of this computer that runs is refused as before; a lock
// of a copy no longer running, or one that names no copy, is taken over only when the
// user says so, and a refusal names the lock file.
TEST(AvvioFile, BloccoSenzaLocchiDelSistema) {
    ProcessoVivo vivo;
    struct Caso {
        const char* nome;
        QByteArray contenuto;
        bool domanda;  // asked; otherwise refused as a copy that runs
    };
    const Caso casi[] = {
        {"di un processo vivo", BloccoDi(vivo.pid), false},
        {"di un processo finito", BloccoDi(2147483000), true},
        {"vuoto", {}, true},
    };
    qn::ImpostaPuntoGuasto([](std::string_view p) {
        if (p == "blocco prendi") throw qn::ErroreFile("nessun blocco su questo file system");
    });
    for (const Caso& c : casi)
        for (const bool risposta : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (risposta ? ", Sì" : ", No"));
            QTemporaryDir cartella;
            ScriviBlocco(cartella, c.contenuto);
            CopiaUnica copia(cartella.path());
            const Partenza p = Parti(copia, risposta);
            EXPECT_EQ(p.domande.size(), c.domanda ? 1 : 0) << p.domande.join('|').toStdString();
            EXPECT_EQ(p.presa, c.domanda && risposta);
            if (!c.domanda) EXPECT_EQ(p.rifiuto.toStdString(), MessaggioCopiaInFunzione(QStringLiteral("quendrixnova")).toStdString());
            else if (!risposta)
                EXPECT_TRUE(p.rifiuto.contains(QDir::toNativeSeparators(cartella.path() + NomeBlocco)))
                    << p.rifiuto.toStdString();
            else EXPECT_EQ(ProcessoDelBlocco(cartella), QCoreApplication::applicationPid());
        }
    qn::ImpostaPuntoGuasto(nullptr);
}

// A program folder the program cannot write in is said to be so, naming the folder and the
// system's reason, also when it holds the lock of a copy no longer running (which cannot
// be taken over there: nobody is asked); the message of a copy already running is kept
// for a real second copy. The check runs in a child process without the rights of the
// folder's owner.
TEST(AvvioFile, CartellaDelProgrammaNonScrivibile) {
    for (const bool bloccoRimasto : {false, true}) {
        QTemporaryDir cartella;
        const QString blocco = cartella.path() + QStringLiteral("/quendrixnova.lock");
        if (bloccoRimasto) {
            QFile f(blocco);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A process id above any the system hands out, of this computer.
            f.write("2147483000\nquendrixnova\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                    QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
        }
        ASSERT_TRUE(QFile::setPermissions(cartella.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                               QFileDevice::ReadOther | QFileDevice::ExeOther));
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            ::close(tubo[0]);
            // Root writes anywhere: the child gives up its rights first.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
            CopiaUnica copia(cartella.path());
            bool chiesto = false;
            const bool presa = copia.acquisisci([&](const QString&) { return chiesto = true; });
            const QByteArray testo = copia.messaggioRifiuto(QStringLiteral("quendrixnova")).toUtf8();
            if (::write(tubo[1], testo.constData(), static_cast<std::size_t>(testo.size())) != testo.size()) ::_exit(3);
            ::_exit(presa ? 1 : chiesto ? 4 : 0);
        }
        ::close(tubo[1]);
        const auto [letto, stato] = LettoDalFiglio(tubo[0], figlio);
        QFile::setPermissions(cartella.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), 0) << "blocco rimasto: " << bloccoRimasto
                                         << (WEXITSTATUS(stato) == 4 ? ": domanda per un blocco che non può rimuovere"
                                                                     : ": la copia è partita");
        EXPECT_EQ(QString::fromUtf8(letto),
                  MessaggioCartellaNonScrivibile(cartella.path(), QString::fromLocal8Bit(std::strerror(EACCES))))
            << "blocco rimasto: " << bloccoRimasto;
        EXPECT_EQ(QFile::exists(blocco), bloccoRimasto);
    }
}

// A restore cut short with Lotto.dat new and Nazionale.dat still old; its journal then
// damaged by a line of garbage. The start refuses, naming the journal; the user deletes
// it, as the message suggests. The next start deletes none of the hidden copies whose
// content is not in place: it keeps them under names that say what they hold and names
// them, and the check of the archive then names the pair out of step. Every start names
// them until the user has dealt with them.
TEST(AvvioFile, GiornaleDanneggiatoCancellatoAMano) {
    ProgrammaDaRipristinare p;
    const std::string lotto = p.archivio + "/Lotto.dat", nazionale = p.archivio + "/Nazionale.dat";
    const std::string lottoPrima = qn::LeggiTutto(lotto);
    ASSERT_TRUE(p.RipristinoInterrotto([&] {
        return qn::DimensioneFile(lotto) == p.lotto.size() && qn::DimensioneFile(nazionale) < p.nazionale.size();
    }));
    {
        std::FILE* f = std::fopen((p.archivio + "/.qn-giornale").c_str(), "ab");
        ASSERT_NE(f, nullptr);
        std::fputs("riga estranea\n", f);
        std::fclose(f);
    }
    const Avvio rifiutato = Avvia(p.cartella);
    EXPECT_FALSE(rifiutato.riuscito);
    ASSERT_EQ(rifiutato.messaggi.size(), 1);
    EXPECT_EQ(rifiutato.messaggi[0].toStdString(), FileDanneggiati.toStdString());
    EXPECT_TRUE(rifiutato.registro.join(QLatin1Char('\n')).contains(QStringLiteral("Giornale delle modifiche danneggiato")))
        << rifiutato.registro.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(p.archivio + "/.qn-giornale")));

    // Found with no journal: what each copy is, and that it may be incomplete.
    const QString lottoPrecedente =
        QStringLiteral("Archivio/Lotto.dat.precedente: una copia, forse incompleta, del contenuto precedente di Archivio/Lotto.dat");
    const QString nazionaleNuovo =
        QStringLiteral("Archivio/Nazionale.dat.nuovo: una copia, forse incompleta, del nuovo contenuto di Archivio/Nazionale.dat");
    for (int volta = 1; volta <= 2; ++volta) {
        const Avvio a = Avvia(p.cartella);
        EXPECT_FALSE(a.riuscito) << volta;
        ASSERT_EQ(a.messaggi.size(), 2) << volta << ": " << a.messaggi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(a.messaggi[0].contains(lottoPrecedente)) << volta << ": " << a.messaggi[0].toStdString();
        EXPECT_TRUE(a.messaggi[0].contains(nazionaleNuovo)) << volta << ": " << a.messaggi[0].toStdString();
        EXPECT_EQ(a.messaggi[1].toStdString(), FileDanneggiati.toStdString()) << volta;
        EXPECT_TRUE(a.registro.join(QLatin1Char('\n')).contains(QStringLiteral("Archivio/Nazionale.dat: ")))
            << a.registro.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(qn::LeggiTutto(p.archivio + "/Lotto.dat.precedente"), lottoPrima);
    EXPECT_EQ(qn::LeggiTutto(p.archivio + "/Nazionale.dat.nuovo"), p.nazionale);
    // Super.txt had not been replaced yet either.
    EXPECT_EQ(qn::LeggiTutto(p.archivio + "/Super.txt.nuovo"), p.super);
    EXPECT_EQ(Conservati(p.archivio),
              (QStringList{QStringLiteral("Lotto.dat.precedente"), QStringLiteral("Nazionale.dat.nuovo"),
                           QStringLiteral("Super.txt.nuovo")}));

    // The user puts the new national file in place: the archive is whole and new, and
    // the start still names the old Lotto.dat until it is removed.
    ASSERT_EQ(std::rename((p.archivio + "/Nazionale.dat.nuovo").c_str(), nazionale.c_str()), 0);
    const Avvio sistemato = Avvia(p.cartella);
    EXPECT_TRUE(sistemato.riuscito) << sistemato.messaggi.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(sistemato.messaggi.size(), 1) << sistemato.messaggi.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(sistemato.messaggi[0].contains(lottoPrecedente)) << sistemato.messaggi[0].toStdString();
    EXPECT_FALSE(sistemato.messaggi[0].contains(QStringLiteral("Nazionale.dat"))) << sistemato.messaggi[0].toStdString();
    for (const QString& nome : Conservati(p.archivio))
        ASSERT_TRUE(QFile::remove(QString::fromStdString(p.archivio + "/") + nome));
    const Avvio pulito = Avvia(p.cartella);
    EXPECT_TRUE(pulito.riuscito);
    EXPECT_TRUE(pulito.messaggi.isEmpty()) << pulito.messaggi.join(QStringLiteral(" | ")).toStdString();
    for (const QString& nome : QDir(QString::fromStdString(p.archivio)).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(qn::NomeTemporaneo(nome.toStdString())) << nome.toStdString();
}

// A restore cut short before Super.txt took its new content; a line then added to
// Super.txt by hand; a start that keeps the new Super.txt under a visible name and dies
// before it removes the journal. The starts after it name that copy too, not only the
// start that made it, until the user removes it.
TEST(AvvioFile, CopiaConservataNominataAOgniAvvio) {
    ProgrammaDaRipristinare p;
    const std::string super = p.archivio + "/Super.txt";
    ASSERT_TRUE(p.RipristinoInterrotto([&] { return qn::DimensioneFile(p.archivio + "/Lotto.dat") == p.lotto.size(); }));
    ASSERT_LT(qn::DimensioneFile(super), p.super.size());
    // Added in place, as an editor may do.
    const std::string riga = "03/01/2030 01 02 03 04 05 06 07 08\r\n";
    const std::string dellUtente = qn::LeggiTutto(super) + riga;
    {
        std::FILE* f = std::fopen(super.c_str(), "ab");
        ASSERT_NE(f, nullptr);
        std::fputs(riga.c_str(), f);
        std::fclose(f);
    }
    bool conservata = false;
    ASSERT_TRUE(InterrottoA(
        [&](std::string_view passo) {
            if (passo == "conserva") conservata = true;
            return conservata && passo == "sincronizza";
        },
        [&] { qn::RecuperaFileProgramma(p.cartella.path().toStdString()); }));
    ASSERT_EQ(qn::LeggiTutto(super + ".nuovo"), p.super);

    // A later start cannot tell whether the copy it finds is whole.
    const QString copia =
        QStringLiteral("Archivio/Super.txt.nuovo: una copia, forse incompleta, del nuovo contenuto di Archivio/Super.txt");
    for (int volta = 1; volta <= 2; ++volta) {
        const Avvio a = Avvia(p.cartella);
        EXPECT_TRUE(a.riuscito) << volta << ": " << a.messaggi.join(QStringLiteral(" | ")).toStdString();
        ASSERT_EQ(a.messaggi.size(), 1) << volta << ": " << a.messaggi.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(a.messaggi[0].contains(copia)) << volta << ": " << a.messaggi[0].toStdString();
    }
    EXPECT_EQ(qn::LeggiTutto(super), dellUtente);
    EXPECT_EQ(Conservati(p.archivio), QStringList{QStringLiteral("Super.txt.nuovo")});
    ASSERT_TRUE(QFile::remove(QString::fromStdString(super + ".nuovo")));
    const Avvio dopo = Avvia(p.cartella);
    EXPECT_TRUE(dopo.riuscito);
    EXPECT_TRUE(dopo.messaggi.isEmpty()) << dopo.messaggi.join(QStringLiteral(" | ")).toStdString();
}

// A full disk: an empty file can still be created there, but no lock file can be written.
// The message says why, in the system's own words. The disk is a small memory file system
// of the test's own, filled up, in a child process with a mount table of its own.
TEST(AvvioFile, DiscoPienoNelMessaggio) {
    QTemporaryDir cartella;
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const QByteArray percorso = cartella.path().toLocal8Bit();
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        const int spazio = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        if (::unshare(spazio) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", percorso.constData(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(5);
        const std::string pieno = percorso.toStdString() + "/pieno";
        const int fd = ::open(pieno.c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string blocco(4096, 'x');
        while (fd >= 0 && ::write(fd, blocco.data(), blocco.size()) > 0) {
        }
        if (fd < 0 || errno != ENOSPC) ::_exit(6);
        CopiaUnica copia(QString::fromLocal8Bit(percorso));
        const bool presa = copia.acquisisci([](const QString&) { return true; });
        const QByteArray testo = copia.messaggioRifiuto(QStringLiteral("quendrixnova")).toUtf8();
        if (::write(tubo[1], testo.constData(), static_cast<std::size_t>(testo.size())) != testo.size()) ::_exit(3);
        ::_exit(presa ? 1 : 0);
    }
    ::close(tubo[1]);
    const auto [letto, stato] = LettoDalFiglio(tubo[0], figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    if (WEXITSTATUS(stato) == 5) GTEST_SKIP() << "nessun file system di prova: il sistema non permette di montarne uno";
    ASSERT_EQ(WEXITSTATUS(stato), 0) << "la copia è partita o il disco di prova non si è riempito";
    EXPECT_EQ(QString::fromUtf8(letto),
              MessaggioCartellaNonScrivibile(cartella.path(), QString::fromLocal8Bit(std::strerror(ENOSPC))));
}

}  // namespace QN_FILE_PROVA
