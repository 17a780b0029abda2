#pragma once
// The options window "Opzioni": the one place where the user edits the settings file —
// search range, withholding and payout table, web addresses, ticket print geometry,
// SuperEnalotto column price and counts, the agency name. Values live in the controls
// until "Applica" writes them to the settings file; the window then announces it with
// impostazioniApplicate() and the main window rereads the file.
//
// A tool window of the main window's frame: one at a time, its menu item disabled while
// it is open, its help line shown while it is active.

#include <QString>
#include <array>
#include <string>

#include "settings/Impostazioni.h"
#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class frmOptions : public FinestraFiglia {
    Q_OBJECT
public:
    // What the window starts from.
    struct Dati {
        std::string percorsoIni;            // the settings file
        int32_t numeroEstrazioni = 0;       // draws of the Lotto archive
        int32_t numeroEstrazioniSuper = 0;  // draws of the SuperEnalotto archive
        qn::Impostazioni impostazioni;      // the settings currently in use
    };
    // Over the main window's settings file, archives and settings.
    explicit frmOptions(Ospite* principale);
    frmOptions(Ospite* principale, Dati dati);

    // Puts into the quantity box the number of draws from the start stored in the settings
    // file ("EstrazioneIniziale") to the last draw.
    void CaricaDatiIni();

    // "Applica": checks the boxes, rewrites the settings file and emits impostazioniApplicate().
    // Returns false when a check refused the input or the file could not be written (the
    // message has been shown and nothing was saved).
    bool cmdApply_Click();
    void cmdOK_Click();            // "Chiudi": closes, dropping what was not applied
    void cmdCancel_Click();        // help button
    void cmdPredefiniti2_Click();  // defaults of the page "Calcola Vincita"
    void Command4_Click();         // defaults of the page "Schedina Lotto"
    void Command5_Click();         // defaults of the page "Superenalotto"
    void Command1_Click(int indice);  // preset dates
    enum class ComandoLink { Aggiungi, Elimina };  // "Aggiungi Link", "Elimina Link"
    void Command6_Click(ComandoLink comando);
    void Combo1_Click();

    // The settings as last applied (those passed in until the first "Applica").
    const qn::Impostazioni& impostazioni() const { return imp_; }

    // The help line of the main window while this window is active.
    static QString TestoAiuto();
    // Room of the user's address list (entries 2..99 of the web addresses).
    static constexpr int MassimoLinkUtente = qn::NumeroLinkWeb - 2;

signals:
    // The settings file was rewritten: reread it (settings, web links menu, menu icons)
    // and move the start of the search range to impostazioni().InizioIntervallo.
    void impostazioniApplicate();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Centred across the screen, 1000 twips below the top of the main window's area.
    void primaApertura() override;

private:
    void costruisci();
    void Form_Load();
    void aggiornaVisualizzazioni();
    void VScroll_Change(QScrollBar* s);
    void impostaMarcatore(QScrollBar* s, QLabel* valore, QFrame* quadrato, int twipsPerPunto);

    std::string percorso_;
    int32_t numero_;
    int32_t numeroSuper_;
    qn::Impostazioni imp_;

    QTabWidget* SSTab1 = nullptr;
    // "Personali"
    QComboBox* Combo1 = nullptr;
    QLineEdit* text1 = nullptr;
    std::array<QPushButton*, 6> Command1{};
    // "Calcola Vincita"
    QLineEdit* Text2_0 = nullptr;
    QScrollBar* VScroll11 = nullptr;
    std::array<QLabel*, qn::NumeroPremi> Label5{};
    std::array<QLineEdit*, qn::NumeroPremi> Text7{};
    QPushButton* cmdPredefiniti2 = nullptr;
    // "Lotto Web"
    QLineEdit* Text14 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* Text4 = nullptr;
    std::array<QPushButton*, 2> Command6{};
    QLineEdit* Text5 = nullptr;
    // "10eLotto"
    QLineEdit* Text6 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QLineEdit* Text16 = nullptr;
    QScrollBar* VScroll3 = nullptr;
    QScrollBar* VScroll12 = nullptr;
    QLabel* Label1_0 = nullptr;
    QFrame* Shape3 = nullptr;
    QLineEdit* Text15 = nullptr;
    // "Schedina Lotto"
    QLineEdit* Text8 = nullptr;
    QScrollBar* VScroll5 = nullptr;
    QLineEdit* Text9 = nullptr;
    QScrollBar* VScroll6 = nullptr;
    QScrollBar* VScroll4 = nullptr;
    QLabel* Label1_4 = nullptr;
    QFrame* Shape2 = nullptr;
    QPushButton* Command4 = nullptr;
    // "Superenalotto"
    QLineEdit* Text10 = nullptr;
    QScrollBar* VScroll8 = nullptr;
    QLineEdit* Text3 = nullptr;
    QScrollBar* VScroll7 = nullptr;
    QScrollBar* VScroll9 = nullptr;
    QLabel* Label1_5 = nullptr;
    QFrame* Shape1 = nullptr;
    QLineEdit* Text11 = nullptr;
    QScrollBar* VScroll10 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QPushButton* Command5 = nullptr;
    // Below the pages
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace qnui
