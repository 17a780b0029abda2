#pragma once
// Start of the program: one running copy per program folder.

#include <QString>
#include <functional>

class QApplication;

namespace qnui {

// The lock of a program folder: the file "quendrixnova.lock" in it, held open with a lock
// of the system's for as long as the copy runs. The system lets go of it when the process
// ends, however it ends (a crash, a kill, a power cut), so a lock file that nobody holds
// is no copy that runs, whatever it holds: it is taken over. The file names the copy that
// holds it (process, program, computer), one item per line.
class CopiaUnica {
public:
    explicit CopiaUnica(const QString& cartellaProgramma);
    // Lets go of the lock, the file removed first.
    ~CopiaUnica();
    CopiaUnica(const CopiaUnica&) = delete;
    CopiaUnica& operator=(const CopiaUnica&) = delete;
    // True when no other copy runs on this program folder; the lock is then held
    // until this object goes away.
    bool acquisisci();
    // The same, except that where the system's lock cannot tell whether the copy named
    // in the file runs, the user is asked (`chiedi`, the question shown; true takes the
    // lock over): a lock file naming another computer (the lock of a copy there may not
    // reach this one across the network), and, on a file system that offers no locks, a
    // lock file naming no process, or a process of this computer that is gone. A copy
    // that runs on this computer is never taken over, and nobody is asked.
    bool acquisisci(const std::function<bool(const QString& domanda)>& chiedi);
    // After a refusal, what to tell the user: MessaggioCopiaInFunzione for a copy that
    // runs; for a program folder the lock cannot be written in (a lock left behind
    // included), which folder and the system's reason; MessaggioBloccoNonRimosso for a
    // lock the user chose to keep.
    QString messaggioRifiuto(const QString& nomeEseguibile) const;
    // The lock file.
    const QString& percorsoBlocco() const { return percorso_; }

private:
    // Opens the lock file and takes the system's lock on it: the open file, or -1 after
    // a refusal (`rifiuto_` or `inFunzione_` set). `creato`: the file is new; `senzaBlocchi`:
    // the file system offers no locks.
    int apri(bool& creato, bool& senzaBlocchi);
    // Refuses for a program folder where the lock cannot be written, with the system's
    // reason (`errore`, when the folder itself can be written).
    bool rifiutaNonScrivibile(int errore);
    void rilascia();

    QString cartella_;
    QString percorso_;
    QString rifiuto_;          // the refusal, other than that of a copy that runs
    bool inFunzione_ = false;  // refused for a copy that runs
    int fd_ = -1;              // the lock file, held
};

// "Impossibile scrivere nella cartella del programma <cartella>: <cause>" and the end of
// the program: the cause as the system gives it.
QString MessaggioCartellaNonScrivibile(const QString& cartella, const QString& causa);

// The refusal shown to a second copy: "Una copia di <nome> è già in funzione".
QString MessaggioCopiaInFunzione(const QString& nomeEseguibile);

// The end of the program when the user keeps a lock that may belong to a copy no longer
// running: which folder, and which file holds it.
QString MessaggioBloccoNonRimosso(const QString& cartella, const QString& fileBlocco);

// What the application needs before its first window: the substitutes of the fonts the
// windows ask for, the Italian locale, and Qt's own texts (standard buttons and dialogs)
// in Italian.
// Returns false when the Italian texts of Qt are not installed.
bool PreparaApplicazione(QApplication& app);

// The memory allocator's setting for the whole program, before any thread starts: each
// thread's pool of memory keeps up to 32 MB it freed for the next allocations instead of
// handing it back to the system. A job's thread builds a development's text of tens of
// megabytes in its own pool, and the text a job before it made goes back to that pool
// when the window drops it: given back to the system, those pages would come back fresh,
// each one a fault, costing the job about as much again as building the text.
void PreparaMemoria();

// The start procedure: single-copy test, then the main window. Returns the exit code.
int Main(int argc, char** argv);
// The same within a running application, on the program folder `cartella`: returns
// when the program ends, 1 when it did not start or ended because its files could no
// longer be read.
int Esegui(const QString& cartella);

}  // namespace qnui
