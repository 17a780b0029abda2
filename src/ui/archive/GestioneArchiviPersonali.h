#pragma once
// "Gestione Archivio Estrazioni Personale": the window in which the user sets the
// calendar filters of a new personal archive and creates it, chooses the archive in
// use (the complete archive or a personal one), deletes personal archives and reads
// the details of any archive.

#include <array>
#include <vector>

#include "ui/app/FinestraFiglia.h"
#include "archive/ArchiviPersonali.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qnui {

class GestioneArchiviPersonali : public FinestraFiglia {
    Q_OBJECT
public:
    explicit GestioneArchiviPersonali(Ospite* principale);

    // Filters.
    QComboBox* Combo1 = nullptr;  // "Dal :" 1871 .. current year - 1
    QComboBox* Combo2 = nullptr;  // "Al :" 1872 .. current year
    QListWidget* List4 = nullptr;  // "Anni": Pari & Dispari, Pari, Dispari
    QListWidget* List2 = nullptr;  // "Indice Mensile": 1..9, Tutti
    QListWidget* List6 = nullptr;  // "Mesi": GEN..DIC, Tutti
    QListWidget* List5 = nullptr;  // "Giorni": LUN..DOM, Tutti
    std::array<QRadioButton*, 2> Option1{};  // "Reale", "Casuale"
    QLineEdit* Text1 = nullptr;    // name of the archive to create
    // Command1: 0 "Chiudi", 1 "Genera", 2 "Dettagli Archivio", 3 help.
    std::array<QPushButton*, 4> Command1{};
    // The archive list and its buttons: Command3 1 "Carica Archivio", 2 "Elimina Archivio".
    QListWidget* List3 = nullptr;
    std::array<QPushButton*, 3> Command3{};
    // Panel "Archivio in uso:".
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;  // the details report

    // The archives of List3, item by item.
    const std::vector<qn::VoceArchivio>& elenco() const { return elenco_; }

    void AggiornaCaricato();  // refreshes the panel of the archive in use
    // Rebuilds the archive list from the folder: names upper-cased, or (after a deletion)
    // each file's name as stored, without its extension.
    void CaricaElenco(bool nomiComeSalvati = false);
    qn::FiltriArchivio LeggiFiltri() const;

    // The commands of the button arrays Command1 and Command3, by what they do.
    enum class Comando1 { Chiudi = 0, Genera = 1, Dettagli = 2, Guida = 3 };
    enum class Comando3 { Carica = 1, Elimina = 2 };
    void Command1_Click(Comando1 comando);
    void Command3_Click(Comando3 comando);
    void Combo1_Click();
    void Combo2_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Genera();
    void VisualizzaDettagli();
    void CaricaArchivio();
    void EliminaArchivio();
    void avviso(const QString& testo);
    // Tick rules: a "Tutti" list keeps at least one item ticked; a single-choice list
    // keeps exactly the changed item ticked.
    void regolaTutti(QListWidget* lista, QListWidgetItem* cambiato);
    void regolaSingola(QListWidget* lista, QListWidgetItem* cambiato);
    int primaSpuntata(const QListWidget* lista) const;  // -1 when none
    std::string cartellaImpostazioni() const;

    std::vector<qn::VoceArchivio> elenco_;
    bool regolando_ = false;
    bool posizionata_ = false;
};

// Shows the window (creating it on first use) and brings it to the front. Used by the
// menu item "Gestione Archivi" and by the "Imposta Archivio Personale" buttons.
GestioneArchiviPersonali* ApriGestioneArchiviPersonali(Ospite* principale);

}  // namespace qnui
