#pragma once
// "Gestione Tabelle": the user builds named tables of series in the formations file
// ("Impostazioni/Formazioni"). On the tab "Gestione Tabelle" a new table is entered:
// its name, and its series marked on a grid of the numbers 1 to 90. On the tab
// "Archivio Tabelle" the stored tables are listed with their series; a table can be
// given another name, series added (by input boxes) or deleted, the table deleted,
// opened in a user-table window or exported to the menu "Tabelle Utente", and a series
// opened in a series window.
//
// Every change reads the file, builds the whole new file and replaces the old one through
// the safe replace: a refused change or a failure at any step leaves the file as it was.
// A damaged file is reported and never rewritten.

#include <QString>
#include <array>
#include <vector>

#include "systems/GrigliaScelta.h"
#include "ui/app/FinestraFiglia.h"
#include "usertables/Formazioni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace qnui {

class FlexGrid;

QString DescrizionePersonaliF();

class PersonaliF : public FinestraFiglia {
    Q_OBJECT
public:
    explicit PersonaliF(Ospite* principale);

    // Opens the selected table in a new user-table window.
    void ElaboraFormazione();
    void ImpostaForm();
    // Exports the selected table to the tables file and the menu "Tabelle Utente".
    void EsportaTabella();
    void RinominaFormazione();
    void AggiungiSerieInFormazione();
    void SalvaFormazione();
    // Loads the table list; the last table is selected and its series listed.
    void CaricaFormazioni();
    void CaricaSerieF();
    void EliminaSerie();
    void EliminaFormazione();

    void Command1_Click();           // "Chiudi"
    void Command2_Click();           // "Deseleziona"
    void Command3_Click();           // help
    void Command4_Click(int indice); // 0 "Nuova Tabella", 1 "Salva", 2 "Annulla", 3 "Aggiungi Serie", 4 "Cancella Listato"
    void Command5_Click();           // "Esporta"
    void Command6_Click(int indice); // 0 "Chiudi", 1 help, 2 "Elabora Serie", 3 "Elabora Tabella", 4 "Elimina Serie",
                                     // 5 "Elimina Tabella", 6 "Rinomina Tabella", 7 "Aggiungi Serie"
    void MSFlexGrid1_Click(int riga, int colonna);

    // Entry mode is on while "Nuova Tabella" is disabled.
    bool inserimento() const;
    // The numbers marked on the entry grid.
    const qn::GrigliaScelta& griglia() const { return griglia_; }

    QTabWidget* SSTab1 = nullptr;
    QLineEdit* Text1 = nullptr;      // name of the table being entered
    FlexGrid* MSFlexGrid1 = nullptr; // entry grid
    QLabel* Label1 = nullptr;        // the series being built
    QLabel* Label6 = nullptr;        // count of marked numbers
    QListWidget* List1 = nullptr;    // series of the table being entered
    QListWidget* List2 = nullptr;    // stored tables
    QListWidget* List3 = nullptr;    // series of the selected table, with tick boxes
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    std::array<QPushButton*, 5> Command4{};
    QPushButton* Command5 = nullptr;
    std::array<QPushButton*, 8> Command6{};

    int NumeroFormazioni = 0;    // tables found by the last load
    int TabellaSelezionata = -1; // list position kept across a rewrite

protected:
    void primaApertura() override;

private:
    QString percorso() const;
    // Reads every slot; a damaged file is reported (false).
    bool leggi(std::vector<qn::FormazioneUtente>& slot);
    // Writes the new slots; refusals and failures are reported (false), the file unchanged.
    bool scrivi(const std::vector<qn::FormazioneUtente>& slot);
    // Shows a refusal of the formations engine with its icon.
    void rifiuto(const qn::ErroreFormazioni& e);
    QString nomeSelezionato() const;
    QListWidgetItem* spuntata() const;
    int indiceSpuntato() const;
    void mostraGriglia();
    // Lists the series of the selected table from the slots read.
    void mostraSerie(const std::vector<qn::FormazioneUtente>& slot);
    void avviso(const QString& testo);

    qn::GrigliaScelta griglia_;
};

}  // namespace qnui
