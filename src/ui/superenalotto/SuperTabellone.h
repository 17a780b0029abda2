#pragma once
// "Super - Tabellone Analitico": every number grouped by its current delay as of a chosen
// SuperEnalotto draw, with the SuperStar of each delay and the count of each row; the
// browse bar picks the draw, "Aggiorna" rebuilds the board and applies the highlights
// (levels, presences of the board's draw, the forecast of the active builder).

#include <QColor>
#include <array>
#include <memory>

#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/TabelloneSuper.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/widgets/FlexGrid.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class SuperTabellone : public FinestraFiglia {
    Q_OBJECT
public:
    explicit SuperTabellone(Ospite* principale);

    void ImpostaForm();
    void Aggiorna();            // the opening fill, as of the last draw
    void Command1_Click(int indice);   // 0 "Chiudi", 1 "Aggiorna", 2 help
    void MSFlexGrid1_Click(int riga, int colonna);

    const qn::TabelloneSuper& tabellone() const { return tabellone_; }

    QTabWidget* SSTab1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    std::array<QPushButton*, 3> Command1{};
    std::array<QCheckBox*, 7> Check3{};
    std::array<PulsanteColore*, 7> Command3{};
    std::array<QPushButton*, 2> Command5{};
    PulsanteColore* Command4 = nullptr;
    QCheckBox* Check4 = nullptr;
    PulsanteColore* Command2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;


protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void disponi();
    void aggiornaConSegni();
    // The board's rows below the heading.
    qn::TabellaCelle righe(const qn::TabelloneSuper& t) const;
    void mostra(const qn::TabelloneSuper& t);
    void mostra(const qn::TabellaCelle& righe);
    void etichette(int v);

    std::shared_ptr<const qn::IstantaneaSuper> archivio_;
    qn::IndiceTabelloneSuper indice_;
    qn::TabelloneSuper tabellone_;
};

SuperTabellone* ApriSuperTabellone(Ospite* principale);

}  // namespace qnui
