#pragma once
// "Stampa Intervallo Estrazioni...": prints a range of consecutive draws of the
// complete Lotto archive, chosen with the window's own two bars (the main window's
// search range is neither read nor changed), in one of two layouts: "Singola" (every
// draw with its ten wheels, three side by side, fifteen draws a page, portrait) or
// "Colonnare" (one draw a line, the wheels as columns, forty-five draws a page,
// landscape). The pages are laid out by qn::StampaSingola / qn::StampaColonnare.

#include <QString>
#include <array>
#include <memory>

#include "ui/app/FinestraFiglia.h"
#include "archive/ArchivioStampa.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qnui {

class Stampante;

class StampaEstrazioni : public FinestraFiglia {
    Q_OBJECT
public:
    explicit StampaEstrazioni(Ospite* principale);

    // The layout choice: index 1 "Singola", any other "Colonnare"; sets the description.
    void Option1_Click(int indice);
    // "Stampa": asks for the printer (the default one, or a PDF file) and prints the
    // range in the chosen layout.
    void Command1_Click();
    // Print the range of the bars on `stampante`, and end the document.
    void Colonnare(Stampante& stampante);
    void Singola(Stampante& stampante);

    int32_t primo() const;
    int32_t ultimo() const;

    // Controls, named as in the window's design.
    QGroupBox* Frame1 = nullptr;  // "Tipo di Stampa"
    QGroupBox* Frame2 = nullptr;  // "Intervallo Estrazioni"
    QGroupBox* Frame3 = nullptr;  // "Stampa dal :"
    QGroupBox* Frame4 = nullptr;  // "Stampa fino al:"
    QGroupBox* Frame5 = nullptr;  // "Estrazioni :"
    std::array<QRadioButton*, 2> Option1{};  // 0 "Colonnare", 1 "Singola"
    QLabel* Label1 = nullptr;  // first draw: date and weekday
    QLabel* Label2 = nullptr;  // last draw
    QLabel* Label3 = nullptr;  // description of the layout
    QLabel* Label4 = nullptr;  // number of draws
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QPushButton* Command1 = nullptr;  // "Stampa"
    QPushButton* Command2 = nullptr;  // "Chiudi"

private:
    void HScroll1_Change();
    void HScroll2_Change();
    // Orientation and font of the printout on `stampante`, and its measures.
    qn::ParametriStampa Prepara(Stampante& stampante, int orientamento) const;
    // "Colonnare": where the date and the wheels of the rows go, each a blank at least after
    // the texts before it, in a font small enough for the rows to fit the page's width.
    void ImpaginaColonnare(Stampante& stampante, qn::ParametriStampa& p) const;
    // Sends the pages to the printer and ends the document (cancelled on failure).
    static void Stampa(Stampante& stampante, const qn::DocumentoStampa& documento);

    std::shared_ptr<const qn::Istantanea> archivio_;
};

// Shows the window's single instance (menu item "mnustampaestrazioni").
StampaEstrazioni* ApriStampaEstrazioni(Ospite* principale);

}  // namespace qnui
