#pragma once
// "Sistemi Ridotti Lotto": the Lotto reduced-systems builder. The user marks up to 34
// numbers on the grid, picks how many numbers the system has and one system of the
// catalogue for that count, and "Elabora" develops the numbers into the system's
// columns, shown on the page "Reruderu" with their count and the system's description.
//
// The conditions ("Filtri") narrow the development; the page "Spoglio" checks its
// columns against numbers marked by hand or against the last draw of the search range
// on chosen wheels; "Salva" writes the system to a ".zqv" file, which CaricaSistema
// takes back.
//
// The window shows the builder's state (systems/StatoCondizionati.h) and computes
// nothing. "Gioca Sistema" hands the columns to the Lotto ticket, which prints one
// ticket per column; "Stampa" prints them as a numbered listing.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "systems/ElencoSviluppo.h"
#include "systems/StatoCondizionati.h"
#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qnui {

class FlexGrid;
class MemoriaCondizioni;
class ModelloColonne;
class Stampante;

class Condizionati : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Condizionati(Ospite* principale);
    // Closing the window clears the conditions; the even/odd and consecutive tables are
    // kept for the next opening.
    ~Condizionati() override;

    // The builder's state, owned by the window: closing the window ends it, so a window
    // opened again starts without conditions. The other parts of the builder
    // (conditions, check, saved systems, tickets) read and change it through here.
    qn::StatoCondizionati& Stato() { return stato_; }

    // The set-up of each opening: nothing marked, "7" chosen, page "Sistemi".
    void ImpostaForm();
    // A click on the number grid at (riga, colonna), headings included.
    void MSFlexGrid1_Click(int riga, int colonna);
    // "Deseleziona": unmarks every number and clears the conditions.
    void Command2_Click();
    // "Elabora": the development run.
    void Command4_Click();
    // A count chosen, by the user or by code (even the one already shown): the list of
    // systems offers that count's descriptions, the first selected.
    void Combo2_Click();
    // Selects an item of the count list or of the system list by its text, as a user's
    // choice; a text that is not offered leaves the choice as it was. False then.
    bool SelezionaQuanti(const QString& quanti);
    bool SelezionaSistema(const QString& descrizione);

    // Shows the state again: marks, chosen-numbers list, count in play, columns, count
    // of columns and description, the conditions' buttons and lists, the check.
    void Mostra();

    // ---- Conditions: Filtri[0] "Presenze", [1] "Pari/Dispari", [2] "Consecutivi" open
    // their dialog once the chosen numbers pass their check; Filtri[3] "Annulla
    // Condizioni" switches every condition off. A button is green while its condition is set.
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command7_Click();
    // The dialogs' OK hands their choice over here.
    void CaricaPresenze(bool attiva, const std::vector<uint8_t>& scelti);
    void CaricaPariDispari(bool attiva, const qn::TabellaConteggi& pari, const qn::TabellaConteggi& dispari);
    void CaricaConsecutivi(bool attiva, const qn::TabellaConteggi& scelti);
    // The dialog open over the window (a condition or the wheels), or null. While one is
    // open the main window is disabled; asked for again, the one open comes forward.
    QDialog* Dialogo() const { return dialogo_; }

    // ---- Check against drawn numbers
    // A click on the drawn-numbers grid (headings do nothing; at most 7 numbers).
    void MSFlexGrid2_Click(int riga, int colonna);
    // "Deseleziona": no drawn number marked.
    void Command10_Click();
    // Selects the source "Manuale", which clears the drawn numbers.
    void SelezionaManuale();
    // The source "Ruota": the wheel window, preset with the wheels chosen.
    void CaricaRuote();
    // The wheel window's "Ok".
    void RuoteSelezionate(const std::array<bool, 10>& ruote);
    // "Spoglio": the check, by hand or by wheel on the last draw of the search range.
    void Command12_Click();

    // ---- Saved systems
    // "Salva": asks for a file name (".zqv" added when missing) and saves the system
    // shown, refused while it differs from the last development.
    void Command14_Click();
    // Writes the system of the last development to `percorso`; false (and a message)
    // when it could not be written, the old file left whole.
    bool SalvaSistema(const QString& percorso);
    // Reads a saved system and takes it over: count, description, numbers and
    // conditions, developed at once. A faulty or unreadable file gets a message and
    // changes nothing; false then.
    bool CaricaSistema(const QString& percorso);
    void ApplicaSistema(const qn::SistemaLotto& sistema);

    // ---- Tickets and listing
    // "Gioca Sistema": the Lotto ticket opens in the system's print mode, so that its
    // "Stampa" prints one ticket per developed column; the question's Cancel closes it.
    void Command5_Click();
    // "Stampa": the numbered listing of the columns on the printer the user chooses.
    void Command6_Click();
    // The listing into a given printer: a heading on every page, then one line per
    // column. False when there is no column ("Elaborare Sistema") or the printer failed
    // ("Errore di Stampa"); a failed printout is cancelled.
    bool StampaSviluppo(Stampante& st);

    QTabWidget* SSTab1 = nullptr;  // "Sistemi", "Reruderu", "Spoglio"
    // Page "Sistemi"
    FlexGrid* MSFlexGrid1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the systems offered for the count
    QComboBox* Combo2 = nullptr;  // the counts
    QLabel* Label1 = nullptr;     // the chosen-numbers list
    QLabel* Label4 = nullptr;     // how many numbers are in play
    QPushButton* Command1 = nullptr;  // "Chiudi"
    QPushButton* Command2 = nullptr;  // "Deseleziona"
    QPushButton* Command3 = nullptr;  // help
    QPushButton* Command4 = nullptr;  // "Elabora"
    std::array<QPushButton*, 4> Filtri{};  // "Presenze", "Pari/Dispari", "Consecutivi", "Annulla Condizioni"
    QProgressBar* ProgressBar1 = nullptr;
    // Page "Reruderu"
    QLabel* Label7 = nullptr;  // the description of the developed system
    QLabel* Label2 = nullptr;  // how many columns
    QListView* List1 = nullptr;
    std::array<QComboBox*, 4> Combo3{};  // values of the conditions of the last run
    QPushButton* Command8 = nullptr;   // "Chiudi"
    QPushButton* Command5 = nullptr;   // "Gioca Sistema"
    QPushButton* Command14 = nullptr;  // "Salva"
    QPushButton* Command6 = nullptr;   // "Stampa"
    // Page "Spoglio"
    FlexGrid* MSFlexGrid2 = nullptr;
    QPushButton* Command10 = nullptr;  // "Deseleziona"
    std::array<QLabel*, 6> Label6{};   // columns with 2, 3, 4, 5, 1 and 6 numbers drawn
    QLabel* Label9 = nullptr;          // numbers guessed
    QLabel* Label5 = nullptr;          // the drawn-numbers list
    std::array<QRadioButton*, 2> Option1{};  // "Manuale", "Ruota"
    QPushButton* Command11 = nullptr;  // "Chiudi"
    QPushButton* Command12 = nullptr;  // "Spoglio"
    QProgressBar* ProgressBar2 = nullptr;

protected:
    void primaApertura() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void dopoElabora(const qn::RisultatoElabora& r);
    void mostraDialogo(QDialog* d);
    // Whether a dialog is open over the window (then brought forward).
    bool dialogoAperto();
    void paginaSistemi(QWidget* pagina);
    void paginaReruderu(QWidget* pagina);
    void paginaSpoglio(QWidget* pagina);
    void nomina();
    void avviso(const std::string& testo);
    qn::DatiIntestazioneLotto datiIntestazione() const;
    void adattaAlTesto();
    void adattaAltezza();
    void posaPagine();

    qn::StatoCondizionati stato_;
    ModelloColonne* modello_ = nullptr;
    QPointer<MemoriaCondizioni> memoria_;
    QPointer<QDialog> dialogo_;
    QPalette paletteFiltri_;
    // How far each page's controls stand moved from their places counted from the tab
    // control's corner (where the page lies under the tabs).
    std::array<QPoint, 3> spostamento_{};
    bool inPosaPagine_ = false;
};

// Shows the single "Sistemi Ridotti Lotto" window (creating it on first use).
Condizionati* ApriCondizionati(Ospite* principale);
// Loads a saved Lotto system into the builder, opening it when it is closed; a faulty
// or unreadable file gets a message and opens nothing. False then.
bool CaricaSistemaLotto(Ospite* principale, const QString& percorso);

}  // namespace qnui
