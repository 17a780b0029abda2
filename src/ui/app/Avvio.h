#pragma once
// Start of the program: one running copy per program folder.

#include <QString>
#include <functional>
#include <memory>

class QApplication;
class QLockFile;

namespace qnui {

class CopiaUnica {
public:
    explicit CopiaUnica(const QString& cartellaProgramma);
    ~CopiaUnica();
    // True when no other copy runs on this program folder; the lock is then held
    // until this object goes away.
    bool acquisisci();
    // The same, except that a lock left by a copy that cannot be running here (one of
    // another computer, as in a program folder copied from another PC, or of a process
    // that is no longer alive on this one) is taken over when `chiedi` answers true to
    // the question it is shown. A copy running on this computer is never taken over.
    bool acquisisci(const std::function<bool(const QString& domanda)>& chiedi);
    // After a refusal, what to tell the user: MessaggioCopiaInFunzione for a copy that
    // runs; for a program folder the lock cannot be written in (a lock left behind
    // included), which folder and the system's reason; MessaggioBloccoNonRimosso for a
    // lock left behind that the user chose to keep.
    QString messaggioRifiuto(const QString& nomeEseguibile) const;

private:
    QString cartella_;
    QString nonScrivibile_;  // the refusal of a folder that cannot be written, if any
    bool inFunzione_ = false;  // refused for a copy that runs
    std::unique_ptr<QLockFile> blocco_;
};

// "Impossibile scrivere nella cartella del programma <cartella>: <cause>" and the end of
// the program: the cause as the system gives it.
QString MessaggioCartellaNonScrivibile(const QString& cartella, const QString& causa);

// The refusal shown to a second copy: "Una copia di <nome> è già in funzione".
QString MessaggioCopiaInFunzione(const QString& nomeEseguibile);

// The end of the program when the user keeps the lock of a copy no longer running.
QString MessaggioBloccoNonRimosso(const QString& cartella);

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
