#include "ui/app/Avvio.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QSysInfo>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>

#include "common/File.h"
#include "ui/app/MDIForm1.h"
#include "ui/widgets/Caratteri.h"
#include "ui/widgets/CicliAnnidati.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

CopiaUnica::CopiaUnica(const QString& cartella)
    : cartella_(cartella), percorso_(cartella + QStringLiteral("/quendrixnova.lock")) {}

CopiaUnica::~CopiaUnica() { rilascia(); }

bool CopiaUnica::acquisisci() { return acquisisci({}); }

namespace {
// Why no file can be written in `cartella`, in the system's own words, taken from a try
// that writes as much as a lock file holds (a full disk still lets an empty file be
// created); empty when one can.
QString CausaNonScrivibile(const QString& cartella) {
    std::string modello = QDir(cartella).filePath(QStringLiteral(".quendrixnova-prova-XXXXXX")).toStdString();
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    const std::string prova(256, 'x');
    int errore = 0;
    for (std::size_t scritti = 0; scritti < prova.size() && errore == 0;) {
        const ssize_t n = ::write(fd, prova.data() + scritti, prova.size() - scritti);
        if (n > 0) scritti += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR) errore = errno;
        else if (n == 0) errore = ENOSPC;
    }
    if (errore == 0 && ::fsync(fd) != 0 && errno != EINVAL) errore = errno;
    if (::close(fd) != 0 && errore == 0 && errno != EINTR) errore = errno;
    ::unlink(modello.c_str());
    return errore == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errore));
}

// A step of taking the lock, named for the file layer's fault hook (tests); false when the
// hook made it fail.
bool Passo(std::string_view nome) {
    try {
        qn::PuntoGuasto(nome);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// True when the open file `fd` is the file the name `percorso` stands for now.
bool StessoFile(int fd, const QByteArray& percorso) {
    struct stat tenuto {}, nome {};
    return ::fstat(fd, &tenuto) == 0 && ::stat(percorso.constData(), &nome) == 0 && tenuto.st_dev == nome.st_dev &&
           tenuto.st_ino == nome.st_ino;
}

// What a lock file says of the copy that holds it. Only a whole file says anything: one
// line each for the process, the program, the computer's name, its id and its boot, each
// line ended; a file cut short names nobody.
struct TitolareBlocco {
    qint64 processo = 0;  // 0: the file names no process
    QString computer;
    QByteArray idComputer;
};

TitolareBlocco LeggiTitolare(int fd) {
    QByteArray testo;
    char buf[1024];
    for (off_t da = 0; testo.size() < 4096;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, da);
        if (n > 0) {
            testo.append(buf, n);
            da += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    TitolareBlocco t;
    const QList<QByteArray> righe = testo.split('\n');
    if (righe.size() < 6) return t;
    bool numero = false;
    const qint64 processo = righe[0].trimmed().toLongLong(&numero);
    if (!numero || processo <= 0) return t;
    t.processo = processo;
    t.computer = QString::fromUtf8(righe[2].trimmed());
    t.idComputer = righe[3].trimmed();
    return t;
}

// What the lock file of a copy holds: its process, its program, the computer's name, id
// and boot (the layout the lock files of Qt have, so that any copy of the program reads it).
QByteArray ContenutoBlocco() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Writes `contenuto` as the whole of the open file `fd`: 0, or the system's error.
int ScriviTutto(int fd, const QByteArray& contenuto) {
    if (::ftruncate(fd, 0) != 0) return errno;
    for (qsizetype scritti = 0; scritti < contenuto.size();) {
        const ssize_t n = ::pwrite(fd, contenuto.constData() + scritti, static_cast<std::size_t>(contenuto.size() - scritti),
                                   static_cast<off_t>(scritti));
        if (n > 0) scritti += n;
        else if (n == 0) return ENOSPC;
        else if (errno != EINTR) return errno;
    }
    return 0;
}
}  // namespace

bool CopiaUnica::rifiutaNonScrivibile(int errore) {
    const QString causa = CausaNonScrivibile(cartella_);
    rifiuto_ = MessaggioCartellaNonScrivibile(
        QDir::toNativeSeparators(cartella_),
        !causa.isEmpty() ? causa
                         : QDir::toNativeSeparators(percorso_) + QStringLiteral(": ") +
                               QString::fromLocal8Bit(std::strerror(errore)));
    return false;
}

int CopiaUnica::apri(bool& creato, bool& senzaBlocchi) {
    const QByteArray nome = QFile::encodeName(percorso_);
    // Again when the file went between the open and the lock (the copy that held it ended).
    for (int volta = 0; volta < 8; ++volta) {
        creato = senzaBlocchi = false;
        if (!Passo("blocco apri")) {
            rifiutaNonScrivibile(EIO);
            return -1;
        }
        int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        bool soloLettura = false;
        if (fd >= 0) {
            creato = true;
        } else if (errno == EEXIST) {
            fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC);
            // A file that cannot be written still says whether a copy holds it.
            if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
                fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
                soloLettura = fd >= 0;
            }
            if (fd < 0 && errno == ENOENT) continue;
        }
        if (fd < 0) {
            rifiutaNonScrivibile(errno);
            return -1;
        }
        int errore = 0;
        if (!Passo("blocco prendi")) errore = ENOLCK;
        else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) errore = errno;
        if (errore == EWOULDBLOCK || errore == EINTR) {
            ::close(fd);
            if (errore == EINTR) continue;
            inFunzione_ = true;
            return -1;
        }
        senzaBlocchi = errore != 0;
        if (!StessoFile(fd, nome)) {
            ::close(fd);
            continue;
        }
        if (soloLettura) {
            // Nobody holds it, and it cannot be made to name this copy.
            ::close(fd);
            rifiutaNonScrivibile(EACCES);
            return -1;
        }
        return fd;
    }
    // The file keeps changing under this start: other copies are starting.
    inFunzione_ = true;
    return -1;
}

bool CopiaUnica::acquisisci(const std::function<bool(const QString&)>& chiedi) {
    if (fd_ >= 0) return true;
    rifiuto_.clear();
    inFunzione_ = false;
    bool creato = false, senzaBlocchi = false;
    const int fd = apri(creato, senzaBlocchi);
    if (fd < 0) return false;
    const QByteArray nome = QFile::encodeName(percorso_);
    auto rifiuta = [&] {
        // A file this start made goes with its refusal; one it found stays as it was.
        if (creato && StessoFile(fd, nome)) ::unlink(nome.constData());
        ::close(fd);
        return false;
    };
    if (!creato) {
        // Held by nobody. Who left it, as the file says.
        const TitolareBlocco t = LeggiTitolare(fd);
        const QByteArray nostroId = QSysInfo::machineUniqueId();
        const bool altroComputer = t.processo > 0 && (!t.idComputer.isEmpty() && !nostroId.isEmpty()
                                                           ? t.idComputer != nostroId
                                                           : !t.computer.isEmpty() && t.computer != QSysInfo::machineHostName());
        const bool vivo = !altroComputer && t.processo > 0 &&
                          (::kill(static_cast<pid_t>(t.processo), 0) == 0 || errno == EPERM);
        // With no locks of the system, a process of this computer that runs is taken for a
        // copy that runs.
        if (senzaBlocchi && vivo) {
            inFunzione_ = true;
            return rifiuta();
        }
        // A lock that no copy holds cannot be taken over in a folder the program cannot
        // write: that is said, with the system's reason, and nobody is asked.
        if (const QString causa = CausaNonScrivibile(cartella_); !causa.isEmpty()) {
            rifiuto_ = MessaggioCartellaNonScrivibile(QDir::toNativeSeparators(cartella_), causa);
            return rifiuta();
        }
        // The system's lock speaks for this computer; a copy on another one, or any copy
        // where the file system has no locks, may run unseen: the user decides.
        if (altroComputer || senzaBlocchi) {
            QString domanda;
            if (altroComputer)
                domanda = QStringLiteral("La cartella del programma risulta in uso sul computer \"") + t.computer +
                          QStringLiteral("\" (processo %1).\nSe il programma non è in funzione su quel computer, il "
                                         "blocco può essere rimosso.\nAvviare comunque?")
                              .arg(t.processo);
            else if (t.processo > 0)
                domanda = QStringLiteral("La cartella del programma risulta in uso dal processo %1, che non è più in "
                                         "funzione.\nRimuovere il blocco e avviare il programma?")
                              .arg(t.processo);
            else
                domanda = QStringLiteral("Il file di blocco ") + QDir::toNativeSeparators(percorso_) +
                          QStringLiteral(" non dice quale copia del programma lo ha creato.\n"
                                         "Rimuovere il blocco e avviare il programma?");
            if (!chiedi || !chiedi(domanda)) {
                rifiuto_ = MessaggioBloccoNonRimosso(QDir::toNativeSeparators(cartella_),
                                                     QDir::toNativeSeparators(percorso_));
                return rifiuta();
            }
        }
    }
    // The file now names this copy.
    const int errore = Passo("blocco riempi") ? ScriviTutto(fd, ContenutoBlocco()) : EIO;
    if (errore != 0) {
        rifiutaNonScrivibile(errore);
        return rifiuta();
    }
    Passo("blocco tieni");
    fd_ = fd;
    return true;
}

void CopiaUnica::rilascia() {
    if (fd_ < 0) return;
    // Removed while still held, and only while the name is still this file: a start that
    // opened it meanwhile finds it gone, and makes its own.
    const QByteArray nome = QFile::encodeName(percorso_);
    if (StessoFile(fd_, nome)) ::unlink(nome.constData());
    ::close(fd_);
    fd_ = -1;
}

QString CopiaUnica::messaggioRifiuto(const QString& nomeEseguibile) const {
    if (!rifiuto_.isEmpty()) return rifiuto_;
    if (inFunzione_) return MessaggioCopiaInFunzione(nomeEseguibile);
    return MessaggioBloccoNonRimosso(QDir::toNativeSeparators(cartella_), QDir::toNativeSeparators(percorso_));
}

QString MessaggioBloccoNonRimosso(const QString& cartella, const QString& fileBlocco) {
    return QStringLiteral("La cartella del programma ") + cartella + QStringLiteral(" è bloccata dal file ") + fileBlocco +
           QStringLiteral(" e il blocco non è stato rimosso.\nSe nessuna copia del programma è in funzione su questa "
                          "cartella, il file può essere cancellato.\nIl programma è terminato.");
}

QString MessaggioCartellaNonScrivibile(const QString& cartella, const QString& causa) {
    return QStringLiteral("Impossibile scrivere nella cartella del programma ") + cartella + QStringLiteral(": ") + causa +
           QStringLiteral(".\nIl programma è terminato.");
}

QString MessaggioCopiaInFunzione(const QString& nome) {
    return QStringLiteral("Una copia di ") + nome + QStringLiteral(" è già in funzione");
}

namespace {

// The texts of Qt's own dialogs that its Italian catalogue leaves in English: the kinds of
// entry the file dialog lists.
class TestiQtMancanti : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contesto, const char* testo, const char* = nullptr, int = -1) const override {
        if (qstrcmp(contesto, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(testo, "Folder") == 0) return QStringLiteral("Cartella");
        if (qstrcmp(testo, "Drive") == 0) return QStringLiteral("Unità");
        if (qstrcmp(testo, "%1 File") == 0) return QStringLiteral("File %1");
        return {};
    }
};

// Qt's file dialog sizes the columns of its detail view for English headings: each
// column is widened, as the view's headings show, to what its heading needs in Italian
// ("Dimensione" for "Size").
class IntestazioniDialoghiFile : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Show) return false;
        auto* testata = qobject_cast<QHeaderView*>(oggetto);
        if (!testata || testata->orientation() != Qt::Horizontal) return false;
        for (QObject* p = testata->parent(); p; p = p->parent())
            if (qobject_cast<QFileDialog*>(p)) {
                for (int i = 0; i < testata->count(); ++i)
                    if (!testata->isSectionHidden(i))
                        testata->resizeSection(i, std::max(testata->sectionSize(i), testata->sectionSizeHint(i)));
                break;
            }
        return false;
    }
};

}  // namespace

bool PreparaApplicazione(QApplication& app) {
    RegistraCaratteri();
    // Dates, month and day names of every control and of Qt's own dialogs in Italian,
    // whatever the language of the desktop; Qt's own file and colour dialogs, not the
    // desktop's, so that they speak the program's language too.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* traduzione = new QTranslator(&app);
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    QApplication::installTranslator(traduzione);
    // Asked first: what it does not know goes on to Qt's catalogue.
    QApplication::installTranslator(new TestiQtMancanti(&app));
    app.installEventFilter(new IntestazioniDialoghiFile(&app));
    return true;
}

void PreparaMemoria() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 32 * 1024 * 1024);
#endif
}

int Main(int argc, char** argv) {
    PreparaMemoria();
    // The dates Qt writes from the system's locale (the file dialogs' lists) in Italian:
    // the system locale is read once, from the environment, as the application starts.
    qputenv("LC_TIME", "it_IT.UTF-8");
    QApplication app(argc, argv);
    PreparaApplicazione(app);
    QApplication::setApplicationName(TitoloApplicazione());
    return Esegui(QCoreApplication::applicationDirPath());
}

namespace {
// Ends the event loop once the window has closed, whatever other windows of the program
// are still open. A close the window refuses leaves it shown, and nothing ends.
class FineConLaFinestra : public QObject {
public:
    explicit FineConLaFinestra(QWidget* finestra) : finestra_(finestra) { finestra_->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != finestra_) return false;
        if (e->type() == QEvent::Close) chiusura_ = true;
        else if (e->type() == QEvent::Show) chiusura_ = false;
        else if (e->type() == QEvent::Hide && !e->spontaneous() && chiusura_)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* finestra_;
    bool chiusura_ = false;
};
}  // namespace

int Esegui(const QString& cartella) {
    CopiaUnica copia(cartella);
    // Taking over the lock of a copy that may still run elsewhere: Enter keeps it.
    if (!copia.acquisisci([](const QString& domanda) {
            return MostraBox(nullptr, {domanda, {}, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No}) == QMessageBox::Yes;
        })) {
        const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString testo = copia.messaggioRifiuto(nome);
        MostraBox(nullptr, {.testo = testo,
                            .titolo = {},
                            .icona = testo == MessaggioCopiaInFunzione(nome) ? QMessageBox::NoIcon
                                                                               : QMessageBox::Critical});
        return 1;
    }

    MDIForm1 finestra(cartella);
    if (!finestra.MDIForm_Load()) return 1;
    // No other window, notice or timer keeps the program running once "Esci" closed the
    // main window: the lock goes with it.
    FineConLaFinestra fine(&finestra);
    finestra.show();
    const int esito = EseguiCicloPrincipale();
    // Ended because its files could no longer be read: as a failed start.
    return finestra.sessione().fineForzata() ? 1 : esito;
}

}  // namespace qnui
