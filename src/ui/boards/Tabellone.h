#pragma once
// "Tabellone Analitico": for the browsed draw, every number of every ticked wheel in the
// row of its delay and under the position of its last outing (boards/TabelloneAnalitico.h),
// with the synchronous levels, the highlights of groups, of one number, of the largest
// delays, of a stored series and of the previous positions of the last numbers, and the
// delay bands on their own tab (boards/FasceRitardo.h).
//
// Browsing changes only the date and the caption; "Aggiorna" fills the board as of the
// browsed draw and runs, in this order, the synchronous levels, the element, the
// formation, the delay marks, the series, the previous positions and the bands.

#include <QString>
#include <array>
#include <optional>

#include "boards/FasceRitardo.h"
#include "boards/TabelloneAnalitico.h"
#include "ui/app/FinestraConGioco.h"
#include "ui/app/FinestraFiglia.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class EvidenziaFormazioni;
class FlexGrid;
class PulsanteColore;

class Tabellone : public FinestraFiglia, public FinestraConGioco {
    Q_OBJECT
public:
    explicit Tabellone(Ospite* principale);

    // ---- public methods
    void CalcolaFasce();
    void Velemento();
    void Vformazione();
    void Vsincroni();
    void CaricaDati(int ruota);
    void ImpostaValCol();
    void ImpostaForm();
    void AggiornaGraficaFasce();
    void CaricaPersonali();
    void Vritardi();
    void Emax();
    void PrelevaElementi();
    // "&Gioca Serie": the numbers of the series chosen in Combo6.
    std::vector<int> NumeriDaGiocare() override;
    void Ecentenari();
    void Vpersonali();
    void PrimiCinque();
    void AggiornaScreen();

    // ---- handlers
    void Command7_Click(int indice);  // 0 "Aggiorna", 1 "Chiudi", 2 help
    void Command8_Click(int indice);  // 0 "Tutte", 1 "Nessuna"
    void Command5_Click(int indice);  // 0 "Tutti", 1 "Nessuno"
    void Command1_Click(int indice);  // 2: reload the series
    void Command2_Click();            // "Carattere"
    void Check1_Click();              // "Griglia"
    void Check5_Click();              // "Zoom"
    void MSFlexGrid1_Click(int riga, int colonna);
    void HScroll1_Change();
    void Check6_Click(int indice, bool spuntata);
    void HScroll2_Change(int indice, int valore);
    void Option1_Click(int indice);
    void Command9_Click(int indice);  // 0 "Aggiorna Fasce", 1 help

    // ---- controls, named as in the window's design
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Ruote :"
    QGroupBox* Frame2 = nullptr;  // "Sfoglia Estrazione :"
    QGroupBox* Frame3 = nullptr;  // "Evidenzia :"
    QGroupBox* Frame4 = nullptr;  // "Tabella :"
    QGroupBox* Frame5 = nullptr;  // "Sincroni"
    QGroupBox* Frame6 = nullptr;  // "Posizione precedente ultimi 5 estratti :"
    std::array<QCheckBox*, 10> Check2{};
    std::array<QPushButton*, 2> Command8{};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo6 = nullptr;
    QPushButton* Command1_2 = nullptr;
    std::array<PulsanteColore*, 4> Command6{};
    std::array<QCheckBox*, 5> Check3{};
    std::array<PulsanteColore*, 5> Command3{};
    std::array<QPushButton*, 2> Command5{};
    QCheckBox* Check4 = nullptr;  // "Visualizza"
    PulsanteColore* Command4 = nullptr;
    QCheckBox* Check5 = nullptr;  // "Zoom"
    QCheckBox* Check1 = nullptr;  // "Griglia"
    QPushButton* Command2 = nullptr;  // "Carattere"
    QScrollBar* HScroll1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 3> Command7{};
    FlexGrid* MSFlexGrid1 = nullptr;
    // The band tab.
    QWidget* Frame7 = nullptr;
    QGroupBox* Frame8 = nullptr;  // "Fasce:"
    QGroupBox* Frame9 = nullptr;  // "Ruote"
    QLabel* Label6 = nullptr;     // "  F_1"
    std::array<QCheckBox*, 5> Check6{};
    std::array<QScrollBar*, 5> HScroll2{};
    std::array<QLabel*, 6> Label2{};
    std::array<QRadioButton*, 10> Option1{};
    std::array<QPushButton*, 2> Command9{};
    FlexGrid* MSFlexGrid2 = nullptr;  // band table
    FlexGrid* MSFlexGrid3 = nullptr;  // band detail

    double LarghezzaColonna = 0;      // twips
    qn::LimitiFasce LimitiFasce;      // the limits the band procedures read (ImpostaValCol)
    int LivelloSincroni = 1;

    // The bands as the controls show them.
    const qn::LimitiFasce& fasce() const { return fasce_; }
    // The board of the last fill.
    const std::optional<qn::TabelloneAnalitico>& tabellone() const { return tabellone_; }
    EvidenziaFormazioni* evidenzia() const { return evidenzia_; }

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void RiempiTabellone();
    void SSTab1_Click(int scheda);
    // The column unit from the board grid's width and the columns' widths from it (a wheel
    // not ticked gets 0).
    void larghezzeColonne();
    // The band controls from fasce_.
    void mostraFasce();
    // The band table's frame with n + 1 columns.
    void preparaTabellaFasce();
    void telaioDettaglio(bool larghezzaFissa);
    bool qualcheRuota() const;
    std::array<bool, qn::NumeroRuote + 1> ruoteScelte() const;
    int ruotaDettaglio() const;
    void impostaTitolo(const QString& testo);

    EvidenziaFormazioni* evidenzia_ = nullptr;
    qn::LimitiFasce fasce_;
    std::optional<qn::TabelloneAnalitico> tabellone_;
    qn::TabellaCelle tabella_;  // what MSFlexGrid1 shows, in the order shown
    int punti_ = 7;
};

// Shows the single "Tabellone Analitico" (creating it on first use).
Tabellone* ApriTabellone(Ospite* principale);

}  // namespace qnui
