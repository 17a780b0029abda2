#pragma once
// "Ruota Nazionale": the national wheel member of the statistics-tables windows. Besides
// the shell's tabs it has the tab "Estrazioni": the board as of a national draw chosen
// with a bar, the draws of a year chosen with another bar, and the highlights that paint
// a number or a group on that year at once.

#include <QColor>
#include <array>
#include <memory>

#include "stats/RuotaNazionale.h"
#include "ui/boards/EvidenziaFormazioni.h"
#include "ui/boards/PulsanteColore.h"
#include "ui/stats/TabelleStatistiche.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qnui {

class Nazionale : public TabelleStatistiche, public ControlliTabelleLotto {
    Q_OBJECT
public:
    explicit Nazionale(Ospite* principale);

    const qn::ArchivioNazionale& archivio() const { return archivio_; }

    void CaricaAnni();
    void HScroll1_Change();
    void HScroll2_Change();
    void Tabellone();
    void ImpostaForm();
    // Highlights on the year view.
    void Velemento();
    void Vformazione();
    void Command1_Click();   // "Reset"

    QWidget* Estrazioni = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Aggiorna Tabellone Analitico :"
    QGroupBox* Frame2 = nullptr;  // "Aggiorna Archivio Esteso"
    QGroupBox* Frame3 = nullptr;  // "Evidenzia "
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command1 = nullptr;  // "Reset"
    std::array<QPushButton*, 3> Command5{};   // items 0 and 2 ("Color")
    EvidenziaFormazioni* evidenzia = nullptr;
    QPushButton* Command2 = nullptr;  // "Chiudi"
    bool InApertura = false;

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The member: the national wheel's groups and counting rules over the draws of the
    // national archive this window read.
    static MembroTabelle Membro(const Nazionale* finestra);

    qn::ArchivioNazionale archivio_;
    bool valido_ = false;
    qn::IndiceAnni anni_;
    qn::TabellaCelle tabellaAnno_;  // what MSFlexGrid1 shows
};

Nazionale* ApriNazionale(Ospite* principale);

}  // namespace qnui
