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
#include <signal.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QLockFile>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>

#include "ui/app/MDIForm1.h"
#include "ui/widgets/Caratteri.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

CopiaUnica::CopiaUnica(const QString& cartella)
    : cartella_(cartella), blocco_(std::make_unique<QLockFile>(cartella + QStringLiteral("/quendrixnova.lock"))) {
    // Never by age: the lock is held as long as the program runs. A lock left by a
    // copy that is no longer running on this computer is still taken over.
    blocco_->setStaleLockTime(0);
}

CopiaUnica::~CopiaUnica() = default;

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
}  // namespace

bool CopiaUnica::acquisisci(const std::function<bool(const QString&)>& chiedi) {
    nonScrivibile_.clear();
    inFunzione_ = false;
    if (blocco_->tryLock(0)) return true;
    // A lock that no copy holds cannot be taken over in a folder the program cannot
    // write: that is said, with the system's reason, and nobody is asked.
    auto nonScrivibile = [&] {
        const QString causa = CausaNonScrivibile(cartella_);
        if (!causa.isEmpty()) nonScrivibile_ = MessaggioCartellaNonScrivibile(QDir::toNativeSeparators(cartella_), causa);
        return !causa.isEmpty();
    };
    if (blocco_->error() != QLockFile::LockFailedError) {
        // No lock file could be written at all: that is no other copy.
        if (!nonScrivibile())
            nonScrivibile_ = MessaggioCartellaNonScrivibile(QDir::toNativeSeparators(cartella_),
                                                            QStringLiteral("il file di blocco non può esservi creato"));
        return false;
    }
    // The lock file names the process, the computer's name and its id, one per line.
    qint64 pid = 0;
    QString host;
    if (!blocco_->getLockInfo(&pid, &host, nullptr)) {
        nonScrivibile();
        return false;
    }
    QByteArray idComputer;
    if (QFile f(blocco_->fileName()); f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QList<QByteArray> righe = f.readAll().split('\n');
        if (righe.size() > 3) idComputer = righe[3].trimmed();
    }
    const QByteArray nostroId = QSysInfo::machineUniqueId();
    const bool altroComputer = !idComputer.isEmpty() && !nostroId.isEmpty()
                                   ? idComputer != nostroId
                                   : !host.isEmpty() && host != QSysInfo::machineHostName();
    const bool vivo = !altroComputer && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    if (vivo) {
        inFunzione_ = true;
        return false;
    }
    if (nonScrivibile() || !chiedi) return false;
    const QString domanda =
        altroComputer
            ? QStringLiteral("La cartella del programma risulta in uso sul computer \"") + host +
                  QStringLiteral("\" (processo %1).\nSe il programma non è in funzione su quel computer, il blocco "
                                 "può essere rimosso.\nAvviare comunque?")
                      .arg(pid)
            : QStringLiteral("La cartella del programma risulta in uso dal processo %1, che non è più in funzione.\n"
                             "Rimuovere il blocco e avviare il programma?")
                  .arg(pid);
    if (!chiedi(domanda)) return false;
    blocco_->removeStaleLockFile();
    if (blocco_->tryLock(0)) return true;
    // Another copy came first, or the lock could not be replaced after all.
    if (!nonScrivibile()) inFunzione_ = true;
    return false;
}

QString CopiaUnica::messaggioRifiuto(const QString& nomeEseguibile) const {
    if (!nonScrivibile_.isEmpty()) return nonScrivibile_;
    if (inFunzione_) return MessaggioCopiaInFunzione(nomeEseguibile);
    return MessaggioBloccoNonRimosso(QDir::toNativeSeparators(cartella_));
}

QString MessaggioBloccoNonRimosso(const QString& cartella) {
    return QStringLiteral("La cartella del programma ") + cartella +
           QStringLiteral(" è bloccata da una copia che non è più in funzione e il blocco non è stato rimosso.\n"
                          "Il programma è terminato.");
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
    const int esito = QApplication::exec();
    // Ended because its files could no longer be read: as a failed start.
    return finestra.sessione().fineForzata() ? 1 : esito;
}

}  // namespace qnui
