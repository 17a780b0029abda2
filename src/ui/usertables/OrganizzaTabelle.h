#pragma once
// "Organizza Tabelle Utente": the user chooses which exported tables the menu "Tabelle
// Utente" keeps, and in what order. "Salva" rewrites "Impostazioni/Tabelle" in that
// order through the safe replace and builds the menu again from what was written; a
// failure leaves file and menu as they were.

#include <QString>
#include <array>

#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace qnui {

class OrganizzaTabelle : public FinestraFiglia {
    Q_OBJECT
public:
    explicit OrganizzaTabelle(Ospite* principale);

    // Rewrites the tables file with, for each item of List2 in order, the first block of
    // that name. Returns false (after the message) when nothing was written.
    bool ModificaFileTabelle();

    void Command1_Click();  // "Chiudi"
    void Command2_Click();  // help
    void Command3_Click();  // "Salva"
    void Command4_Click();  // "Cancella Listato"
    void Command5_Click();  // "Aggiungi"
    void Command6_Click();  // "Rimuovi"
    void Command7_Click();  // "Tutte"

    QListWidget* List1 = nullptr;  // "Tabelle Attive": menu tables not yet placed
    QListWidget* List2 = nullptr;  // "Organizza Tabelle": the new menu, in order
    std::array<QPushButton*, 8> Command{};  // 1..7 as named above; 0 unused

protected:
    void primaApertura() override;

private:
    void Form_Load();
};

}  // namespace qnui
