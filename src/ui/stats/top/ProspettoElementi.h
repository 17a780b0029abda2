#pragma once
// "Ambi Centenari": for every number (element) the pairs it forms whose delay on all wheels
// is a hundred draws or more, the longest first, two columns per element; "Grafico" lays a
// chart of how many such pairs each element has over the grid ("Chiudi" takes it away).
// Computed once at opening on the whole archive.

#include "stats/top/ListeTop.h"
#include "ui/app/FinestraFiglia.h"

class QPushButton;

namespace qnui {

class FlexGrid;
class GraficoBarre;

class ProspettoElementi : public FinestraFiglia {
    Q_OBJECT
public:
    explicit ProspettoElementi(Ospite* principale);

    FlexGrid* MSFlexGrid1 = nullptr;
    GraficoBarre* Graph1 = nullptr;
    QPushButton* Command1 = nullptr;  // help
    QPushButton* Command2 = nullptr;  // "Chiudi"
    QPushButton* Command3 = nullptr;  // "Grafico" / "Chiudi"

    // The grid laid out and filled.
    void AmbiCapogioco();
    // "Grafico": shows the chart over the grid, or takes it away.
    void Command3_Click();
    void Aiuto();

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ImpostaForm();
    static qn::ColoreRGB faccia();
    qn::ProspettoCentenari prospetto_;
    bool disposta_ = false;  // laid out: from then on the grid follows the window's width
};

ProspettoElementi* ApriProspettoElementi(Ospite* principale);

}  // namespace qnui
