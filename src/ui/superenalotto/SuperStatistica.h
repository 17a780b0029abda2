#pragma once
// "Super - Tebelle Statistiche": the SuperEnalotto statistics tables over a range of its
// own (two bars over the lines of Super.txt, initially the last IntervalloRicercaSuper
// lines): the group tables (tens, figures, cadences, controfigure), the late extracts,
// pairs and SuperStar numbers, the pairs of a head number, and on the page "Personali"
// the delays of the series of a user formation. Every table reloads the range it shows.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/StatisticaSuper.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class SuperStatistica : public FinestraFiglia {
    Q_OBJECT
public:
    explicit SuperStatistica(MDIForm1* principale);

    void ImpostaForm();
    void DammiDataInizio();
    void DammiDataFine();
    // Loads the draws of the range shown, with the Jolly as ticked.
    void CaricaEstrazioni();
    void Command1_Click(int indice);   // 0 "Aggiorna", 1 "Chiudi"
    void Option1_Click(int indice);
    void CalcolaGruppi(qn::GruppoSuper g);
    void Ambi();
    void AmbiCapogioco();
    void CaricaFormazioni();
    void CaricaSerieF();
    void Command4_Click();             // "Aggiorna" of the page "Personali"
    void ElaboraRITARDO();
    void ClicGriglia(int griglia, int colonna);   // griglia 1..3

    int InizioSuper = 0;
    int FineSuper = 0;
    int TotaleEstrazioniSuper = 0;

    QTabWidget* SSTab1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
    QComboBox* Combo2 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;
    FlexGrid* MSFlexGrid3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    FlexGrid* MSFlexGrid4 = nullptr;

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int opzione() const;
    void layoutRitardatari(FlexGrid* g, const QString& titolo, int righe, bool coppie);
    void scriviRitardatari(FlexGrid* g, const std::vector<qn::RigaRitardatari>& righe);
    void layoutGruppi(FlexGrid* g, const QString& titolo, int titoloPunti, const std::vector<std::string>& etichette,
                      int etichettaPunti, int larghezza0);
    void scriviGruppi(FlexGrid* g, const std::vector<qn::RigaGruppo>& righe);

    std::shared_ptr<const qn::IstantaneaSuper> archivio_;
    qn::EstrazioniCaricateSuper caricate_;
    std::array<std::vector<qn::RigaRitardatari>, 3> righe_;   // the late tables shown, by grid
    std::vector<std::vector<int>> serie_;
};

SuperStatistica* ApriSuperStatistica(MDIForm1* principale);

}  // namespace qnui
