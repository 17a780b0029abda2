#pragma once
// The ticket printers: a picture of a paper play ticket on which the player puts marks
// (numbers, wheels, stakes: any point of it) by clicking, by the urn of 90 number
// buttons, or by numbers handed over for play by another window; "Stampa" prints every
// mark as a black dot onto a real ticket fed into the printer, shifted by two margins.
// After "Gioca Sistema" of "Sistemi Ridotti Lotto" the print mode is the system's:
// "Stampa" prints one numbered ticket per developed column, each with the marks made by
// hand plus the numbers of its column, then the window closes.
//
// One class serves every member: what tells the Lotto ticket from another is the
// member's row of data (systems/Schedina.h) and its picture (DisegniSchedina.h). The
// window places and prints; the positions come from the engine.

#include <QPointF>
#include <QString>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "systems/Schedina.h"
#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qnui {

class Figura;
class PulsanteUrna;
class Stampante;
class Sessione;

// Prints marks as black dots `larghezzaPunto` printer pixels wide, each at its place on
// the ticket shifted by the margins (hundredths of a unit), at `scalaX` x `scalaY` twips a
// unit; a mark on the ticket's top edge (y = 0) prints nothing. Every ticket printout of
// the program draws its marks with it.
void StampaSegniSchedina(Stampante& st, std::span<const qn::SegnoSchedina> segni, int larghezzaPunto,
                         double margineSinistro, double margineSuperiore, double scalaX = qn::TwipsPerUnitaSchedina,
                         double scalaY = qn::TwipsPerUnitaSchedina);

// The print mode shared by the ticket printers of a session (normal at start).
qn::ModoStampaSchedina ModoStampaSchedina(const Sessione& sessione);
void ImpostaModoStampaSchedina(Sessione& sessione, qn::ModoStampaSchedina modo);

class FinestraSchedina : public FinestraFiglia {
    Q_OBJECT
public:
    FinestraSchedina(Ospite* principale, const qn::MembroSchedina& membro);
    ~FinestraSchedina() override;

    // The member's window: the open one, brought to the front, or a new one.
    static FinestraSchedina* Apri(Ospite* principale, const qn::MembroSchedina& membro);
    // The member's open window, or null.
    static FinestraSchedina* Aperta(Ospite* principale, const qn::MembroSchedina& membro);
    // Closes the member's window when it is open.
    static void ChiudiSeAperta(Ospite* principale, const qn::MembroSchedina& membro);

    const qn::MembroSchedina& membro() const { return membro_; }
    // The marks of the ticket, in the order made.
    const qn::SegniSchedina& Segni() const { return segni_; }
    int DimensioneMarcatore() const;
    int MargineSuperiore() const;  // hundredths of a centimetre
    int MargineSinistro() const;

    // The centre of number n's box on the member's ticket, in ticket units; -1 for a
    // number outside 1..90.
    double Trova_xPos(int n) const;
    double Trova_yPos(int n) const;
    // A click on the ticket at `unita` (ticket units): a new mark there.
    void Picture1_Click(QPointF unita);
    // Urn button `indice` (number indice + 1): marks the number and turns yellow; pressed
    // again it only takes its colour back; a third press marks again.
    void Command9_Click(int indice);
    // Numbers handed over for play: the print mode goes back to normal, the ticket is
    // cleared, then each number of 1..90 is marked in order (at most 90).
    void CaricaElementi(const std::vector<int>& numeri);
    // "Cancella": no mark, every urn button back to its colour.
    void Command1_Click();
    // "Stampa": the check, the printer the user chooses, then the printout of the mode.
    void Command2_Click();
    // "Stampa" into a given printer. In the system's mode the run goes on in the
    // background under the progress window with its stop button; the window closes at
    // its end.
    void Stampa(std::shared_ptr<Stampante> stampante);
    // "Chiudi".
    void Command3_Click();
    // The help button: the guide at the member's topic.
    void Command4_Click();

    // Controls, named as in the window's design.
    Figura* Picture1 = nullptr;
    QLineEdit* text1 = nullptr;  // top margin, centimetres
    QLineEdit* Text2 = nullptr;  // left margin, centimetres
    QScrollBar* VScroll1 = nullptr;  // marker size
    QScrollBar* VScroll2 = nullptr;  // top margin, hundredths of a centimetre
    QScrollBar* VScroll3 = nullptr;  // left margin
    QLabel* Label1 = nullptr;        // marker size
    QLabel* Label2 = nullptr;        // instructions (members with them)
    QPushButton* Command1 = nullptr;  // "Cancella"
    QPushButton* Command2 = nullptr;  // "Stampa"
    QPushButton* Command3 = nullptr;  // "Chiudi"
    QPushButton* Command4 = nullptr;  // help
    QGroupBox* FrameUrna = nullptr;   // "URNA" (members with the urn)
    std::array<PulsanteUrna*, 90> Command9{};
    std::array<bool, 90> StatoUrna{};

protected:
    void primaApertura() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void segnaNumero(int n);
    void segna(qn::SegnoSchedina s);
    void StampaTutto(Stampante& st);
    void CaricaElementiSchedine(std::shared_ptr<Stampante> st);
    void mostraBiglietto(std::size_t indice);
    void chiudiDopoStampa();
    void ridaiVoceMenu();

    const qn::MembroSchedina& membro_;
    qn::SegniSchedina segni_;
    bool chiusa_ = false;
    // A run over the columns is printing: "Stampa" and "Chiudi" are refused.
    bool giro_ = false;
    // The tickets of the run in progress (hand marks plus the column's numbers each).
    std::vector<std::vector<qn::SegnoSchedina>> biglietti_;
};

// Shows the ticket window named `nome` ("SchedinaE", "Schedina10eLotto"); null when no
// ticket has that name.
FinestraSchedina* ApriSchedina(Ospite* principale, const QString& nome);

// Hands numbers over for play to the Lotto ticket, opening it when it is closed.
FinestraSchedina* CaricaElementiSchedina(Ospite* principale, const std::vector<int>& numeri);
// The play hand-over of the windows that show a series: the Lotto ticket closes when it
// is open, then opens again with `numeri`.
FinestraSchedina* GiocaNumeri(Ospite* principale, const std::vector<int>& numeri);
// The same from the text a window put on the clipboard for play, read by the ticket's
// own rule (qn::NumeriPerSchedina).
FinestraSchedina* GiocaTesto(Ospite* principale, const QString& testo);

}  // namespace qnui
