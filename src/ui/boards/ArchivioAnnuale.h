#pragma once
// The year archive, one window for every member of the family: a slider over the
// calendar years of the archive (boards/IndiceAnni.h), a grid listing the draws of the
// chosen year and the board highlights over it (EvidenziaFormazioni). Moving the slider
// shows the year's first draw; the grid changes at "Aggiorna" (or at once, for members
// that ask so), which fills it and runs the member's highlights in their order: element,
// formation, series, previous presences.
//
// A member is described by MembroAnnuale: the texts, the grid's content and colours, the
// wheel choice, the look controls, the highlight member and whether a year change
// refreshes the grid at once. ArchivioEsteso (the Lotto year archive) is the first member.

#include <QColor>
#include <QString>
#include <array>
#include <functional>

#include "boards/Evidenzia.h"
#include "boards/IndiceAnni.h"
#include "ui/app/FinestraConGioco.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/boards/EvidenziaFormazioni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class FlexGrid;
class PulsanteColore;

struct MembroAnnuale {
    QString nome;            // the window's object name
    QString voceMenu;        // the menu item disabled while the window is open
    QString titolo;          // caption before the first fill
    QString prefissoTitolo;  // caption prefix, followed by the year
    QString schedaAnno;      // caption of the grid's tab, followed by the year
    QString descrizione;     // the scrolling help line
    QString argomentoGuida;  // topic of the help button
    bool ruote = true;       // wheel boxes with "Tutte" and "Nessuna"
    bool aspetto = true;     // "Zoom", "Griglia" and "Carattere"
    bool aggiornaSubito = false;  // a year change runs the update run at once
    int colonne = qn::ColonneAnnoLotto;
    // The grid's texts for the draws [prima, ultima] of one year and the chosen wheels.
    std::function<qn::GrigliaTesti(const qn::Istantanea&, int32_t prima, int32_t ultima,
                                   const std::array<bool, qn::NumeroRuote + 1>&)>
        righe;
    MembroEvidenzia evidenzia;
    QString cornicePresenze;  // title of the frame of the previous presences
};

// The Lotto year archive.
MembroAnnuale MembroArchivioEstesoLotto();

class ArchivioAnnuale : public FinestraFiglia, public FinestraConGioco {
    Q_OBJECT
public:
    ArchivioAnnuale(MDIForm1* principale, const MembroAnnuale& membro);

    // The member's single window: the open one, brought to the front, or a new one.
    static ArchivioAnnuale* Apri(MDIForm1* principale, const MembroAnnuale& membro);

    const MembroAnnuale& membro() const { return membro_; }

    // ---- public methods
    void PrelevaElementi();
    // "&Gioca Serie": the numbers of the series chosen in Combo6.
    std::vector<int> NumeriDaGiocare() override;
    void AggiornaScreen();
    void ImpostazioniIniziali();
    void CaricaPersonali();
    void Velemento();
    void CaricaAnni();
    void PrimiCinque();
    void Vpersonali();
    void Vformazione();
    void Eradicali();
    void Egemelli();
    void Edecine();
    void Efigure();
    void Ecadenze();
    void Econtrofigure();
    void Epari();
    void Edispari();
    void E1_30();
    void E31_60();
    void E61_90();

    // ---- handlers
    void HScroll1_Change();
    void Command3_Click(int indice);  // 0 "Aggiorna", 1 "Chiudi", 2 help
    void Command1_Click(int indice);  // 0 "Tutte", 1 "Nessuna", 2 reload the series
    void Check1_Click();              // "Griglia"
    void Check3_Click();              // "Zoom"
    void Command2_Click();            // "Carattere"

    // ---- controls
    QTabWidget* tbsoptions = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<QPushButton*, 3> Command3{};
    std::array<QCheckBox*, 10> Check2{};
    std::array<QPushButton*, 3> Command1{};  // 2 is the series reload of the highlights
    QCheckBox* Check1 = nullptr;  // "Griglia"
    QCheckBox* Check3 = nullptr;  // "Zoom"
    QPushButton* Command2 = nullptr;
    QCheckBox* Check4 = nullptr;  // the previous presences
    PulsanteColore* Command4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo6 = nullptr;
    std::array<PulsanteColore*, 4> Command5{};
    FlexGrid* MSFlexGrid1 = nullptr;

    qn::IndiceAnni InizioAnno;   // the year index
    double LarghezzaColonna = 0;  // twips

    EvidenziaFormazioni* evidenzia() const { return evidenzia_; }

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CaricaEstrazioniAnno();
    bool qualcheRuota() const;
    std::array<bool, qn::NumeroRuote + 1> ruoteScelte() const;
    int annoScelto() const;
    // The grid's width in twips, less its vertical scroll bar.
    double larghezzaUtile() const;
    void titoloAnno();

    MembroAnnuale membro_;
    EvidenziaFormazioni* evidenzia_ = nullptr;
};

// Shows the single "Archivio Esteso" (creating it on first use).
ArchivioAnnuale* ApriArchivioEsteso(MDIForm1* principale);

}  // namespace qnui
