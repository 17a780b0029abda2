#pragma once
// The search windows of long lists over the complete Lotto archive: "Capogioco" (head
// numbers completed into lists of a chosen size, for ambo or terno) and "Lunghette"
// (every list of three or four numbers, for ambo). One window with per-member data: the
// wheel buttons, the result-count and sorte lists, the two-heading results grid, the run
// and its stop, and saving a result row.

#include <QString>
#include <array>
#include <vector>

#include "series/RicercheLunghette.h"
#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qnui {

class FlexGrid;
class Stampante;

class RicercaLunghette : public FinestraFiglia {
    Q_OBJECT
public:
    // What makes each window of the family.
    struct Membro {
        const char* voceMenu;                   // the main-menu item disabled while it is open
        void (RicercaLunghette::*costruisci)();  // controls, captions and their wiring
        void (RicercaLunghette::*comando)(int);  // the buttons Command2
        bool capi;                              // the search completes head numbers
        int colonneFisse;                       // of the results grid
        std::array<int, 3> larghezze;           // of its columns, in twips
        const char* intestazione;               // heading of the list column
    };
    static const Membro Capogioco;
    static const Membro Lunghette;

    RicercaLunghette(Ospite* principale, const Membro& membro);

    const Membro& membro() const { return membro_; }
    bool inCorso() const { return inCorso_; }

    // Both members.
    std::array<QRadioButton*, 11> Option1{};
    QComboBox* Combo1 = nullptr;  // N
    QComboBox* Combo2 = nullptr;  // size
    QComboBox* Combo3 = nullptr;  // sorte
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;     // the row last clicked
    FlexGrid* MSFlexGrid1 = nullptr;
    // Capogioco: 0 Seleziona, 1 Elabora, 2 Ripristina, 3 Cancella, 4 Termina;
    // Lunghette: 0 Chiudi, 1 Elabora, 2 Salva Serie, 3 Termina, 4 Stampa.
    std::array<QPushButton*, 5> Command2{};
    // Capogioco only.
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 0 Chiudi, 1 help, 2 Salva Serie

    void Command2_Click(int indice);
    void Command1_Click(int indice);
    void Option1_Click(int indice);
    void MSFlexGrid1_Click(int riga);
    void Combo3_Click();
    void AggiornaCombo2();
    void SalvaInArchivio();
    // Prints the results grid ("Stampa" of the long-list window).
    void Stampa(Stampante& st);

protected:
    void closeEvent(QCloseEvent* e) override;
    // Both windows open at the top left corner of the frame.
    void primaApertura() override;

private:
    void costruisciCapogioco();
    void costruisciLunghette();
    void comandoCapogioco(int indice);
    void comandoLunghette(int indice);
    void preparaGriglia();
    void intestaRuota(const QString& testo);
    int quanti() const;
    std::pair<int, int> ruote() const;
    void Seleziona();
    void Ripristina();
    void Cancella();
    void AvvioCapogioco();
    void AvvioLunghette();
    // The end of a head-number run; `quanti` is the count of rows asked for when it started.
    void Abilita(const qn::EsitoCapogioco& esito, bool completa, int quanti);
    void mostraRighe(const std::vector<qn::RigaRicerca>& righe, bool classifica, int righeGriglia);
    void abilitaComandi(bool si);

public:
    // Shows the single window of a member: the open one, or a new one.
    static RicercaLunghette* Apri(Ospite* principale, const Membro& membro);

private:
    const Membro& membro_;
    bool inCorso_ = false;
    std::vector<QString> nomiLunghette_;
};

RicercaLunghette* ApriCapogioco(Ospite* principale);
RicercaLunghette* ApriLunghette(Ospite* principale);

}  // namespace qnui
