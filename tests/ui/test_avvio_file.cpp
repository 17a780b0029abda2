// The start on files a user or a failing disk can leave behind: a damaged archive is
// named and never shown nor backed up, a change cut short is settled, the settings'
// faults come in one message, and the automatic backup never overwrites a good copy.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"
#include "settings/Impostazioni.h"
#include "ui/app/Avvio.h"
#include "ui/app/Programma.h"

using namespace qnui;

namespace {

std::string Percorso(const QTemporaryDir& c, const char* relativo) {
    return (c.path() + QLatin1Char('/') + QString::fromLatin1(relativo)).toStdString();
}

QStringList Cartelle(const QString& percorso) { return QDir(percorso).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

struct Avvio {
    bool riuscito = false;
    QStringList messaggi;
};

Avvio Avvia(const QTemporaryDir& cartella) {
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    qntestui::RispondiMessaggi risposte;
    Avvio a;
    a.riuscito = f.MDIForm_Load();
    a.messaggi = risposte.testi;
    return a;
}

}  // namespace

// A Lotto.dat of random bytes: the start stops with the damaged-files message naming the
// file, the first draw and what is wrong; nothing is rewritten and nothing backed up.
TEST(AvvioFile, ArchivioCasualeNominatoENonCopiato) {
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
    EXPECT_TRUE(m.startsWith(QString::fromUtf8(qn::TestoFileDanneggiati.data()) + QLatin1Char('\n'))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Archivio/Lotto.dat, estrazione N° 1: "))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("Ripristinare manualmente il file interessato.Il programma è terminato !")));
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
    EXPECT_TRUE(a.messaggi[0].contains(QStringLiteral("Archivio/Super.txt è una cartella"))) << a.messaggi[0].toStdString();
}

// Many faulty settings lines: one message that lists them, not one box per line.
TEST(AvvioFile, RigheErrateInUnSoloMessaggio) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string ini = Percorso(cartella, "Impostazioni/Quendrix.ini");
    qn::SostituisciFile(ini, qn::LeggiTutto(ini) + "Punto=300\r\nPunto=abc\r\nRitardatari=99999\r\n");
    const Avvio a = Avvia(cartella);
    EXPECT_TRUE(a.riuscito);
    ASSERT_EQ(a.messaggi.size(), 1) << a.messaggi.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(a.messaggi[0].startsWith(QStringLiteral("Errore nel file Quendrix.ini\n")));
    for (const char* t : {": Punto=300", ": Punto=abc", ": Ritardatari=99999"})
        EXPECT_TRUE(a.messaggi[0].contains(QString::fromLatin1(t))) << t;
}

// A build whose systems data changed brings the program folder's catalogue up to date: an
// older supplied one goes without a word; one changed by hand is kept aside and the next
// start says so, once. The archive and the settings stay as they were.
TEST(AvvioFile, CatalogoAggiornatoDaUnaNuovaCostruzione) {
    // The data of a later build: one 10eLotto block more.
    QTemporaryDir dati;
    const QString sistemi = dati.path() + QStringLiteral("/sistemi");
    ASSERT_TRUE(QDir().mkpath(sistemi));
    const QString origine = QStringLiteral(QN_DATA_DIR "/sistemi");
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

        ASSERT_EQ(QProcess::execute(QStringLiteral(QN_CONVERTI), {dati.path(), cartella.path()}), 0);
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
    EXPECT_TRUE(prima.acquisisci(rispondi(true)));
    EXPECT_EQ(domande.size(), 2);

    CopiaUnica seconda(cartella.path());
    EXPECT_FALSE(seconda.acquisisci([](const QString& d) {
        ADD_FAILURE() << "domanda per una copia in funzione: " << d.toStdString();
        return true;
    }));
}

// A lock of this computer whose process is gone is taken over.
TEST(AvvioFile, BloccoDiUnProcessoFinito) {
    QTemporaryDir cartella;
    {
        QFile f(cartella.path() + QStringLiteral("/quendrixnova.lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A process id above any the system hands out.
        f.write("2147483000\nquendrixnova\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
    }
    CopiaUnica copia(cartella.path());
    EXPECT_TRUE(copia.acquisisci([](const QString&) { return true; }));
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
        QByteArray letto;
        char buf[512];
        for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) letto.append(buf, n);
        ::close(tubo[0]);
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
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
