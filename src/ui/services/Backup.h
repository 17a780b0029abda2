#pragma once
// The window "Gestione Backup": dated copies of the draw archive made, deleted and put
// back, and the update server asked up to which draw its archive goes.

#include <QString>
#include <array>
#include <functional>

#include "ui/app/FinestraFiglia.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qnui {

class ListaCartelle;

class Backup : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Backup(Ospite* principale);

    static QString TestoAiuto();

    QTabWidget* SSTab1 = nullptr;
    ListaCartelle* Dir1 = nullptr;
    ListaCartelle* Dir2 = nullptr;
    QListWidget* File1 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // "Chiudi", help
    std::array<QPushButton*, 3> Command2{};  // "Ripristina", "Crea Backup", "Svuota Backup"
    QPushButton* Command3 = nullptr;         // "Scarica Backup"
    QLabel* Label1 = nullptr;

    // The program's folder "Backup".
    QString cartellaBackup() const;

    void Crea_Click();
    void Svuota_Click();
    void Ripristina_Click();
    // A right-button press on a folder list: deletes its selected backup.
    void EliminaSelezionata(ListaCartelle* lista);
    void Command3_Click();

    // The time limit of the update server's answer.
    int attesaMs = 15000;

private:
    void tornaABackup();
    void aggiornaFile();
};

// Opens (or brings to the front) the backup window.
Backup* ApriBackup(Ospite* principale);

// The restore of the archive from the backup folder `sorgente`, outside the backup
// window (which it closes): refused while the archive is busy; the backup is checked
// first; every window is closed (a document kept open stops the restore, nothing
// changed); the archive's files are replaced all together; then the main window is set
// up again on the restored archive. Returns true when the archive was restored.
bool RipristinaArchivioDaBackup(Ospite* principale, const QString& sorgente);

// "Scarica Backup": asks the update server for its check file and compares its date with
// the last local draw. Nothing is downloaded. Returns true when the page was opened.
bool ControllaAggiornamentoBackup(Ospite* principale, QWidget* padre, int attesaMs);

// How a page is opened (by default the main window's link opener); the tests record here.
using ApriPagina = std::function<bool(QWidget* padre, const QString& indirizzo)>;
void ImpostaApriPagina(ApriPagina apri);  // nullptr: the link opener

// True when the machine has a network address of its own (not SenzaConnessione()).
bool ConnessioneDisponibile();

}  // namespace qnui
