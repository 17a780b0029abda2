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
// refreshes the grid at once. ArchivioEsteso (the Lotto year archive) is the first member;
// Dieci (the 10eLotto archive) keeps its settings beside the grid and adds a second tab:
// a grid of one chosen draw with its own draw slider and series highlight.

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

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
class Sessione;

// A second tab showing a grid built as of one draw, chosen on its own slider.
struct VistaEstrazione {
    QString scheda;                 // tab caption
    int colonne = 0;
    std::vector<int> larghezze;     // column widths in twips
    // The grid's texts as of draw `estrazione`; null: the member has no such tab.
    std::function<qn::TabellaCelle(const Sessione&, int32_t estrazione)> righe;
    MembroEvidenzia evidenzia;      // its highlights (the stored series)
};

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
    bool aggiornaSubito = false;  // a year change runs the update run at once (once the window is open)
    bool barra = true;            // its own progress bar
    // The settings on a tab of their own, the grid on the second with the year in its
    // caption (Lotto); or the settings beside the grid on the first tab.
    bool impostazioniAParte = true;
    int colonne = qn::ColonneAnnoLotto;
    // The draw columns are five per wheel after the date: an unchosen wheel's five are
    // hidden, every other chosen wheel is white with blue numbers (the Lotto year).
    bool cinquePerRuota = true;
    int righeFisse = 2;
    std::vector<int> larghezze;       // column widths in twips; empty: shared out over the window's width
    // The year grid's fixed cells (ground, text) and selection; invalid: the palette's.
    QColor sfondoFissi, testoFissi, selezione;
    QColor lineeFisse;  // the lines between the fixed cells (invalid: those of the other cells)
    QString titoloSerie = QStringLiteral("Aggiornamento personali");  // caption of the series step; empty: none
    // The grid's texts for the draws [prima, ultima] of one year and the chosen wheels.
    std::function<qn::TabellaCelle(const Sessione&, int32_t prima, int32_t ultima,
                                   const std::array<bool, qn::NumeroRuote + 1>&)>
        righe;
    MembroEvidenzia evidenzia;
    QString cornicePresenze;  // title of the frame of the previous presences
    VistaEstrazione estrazione;  // the second tab, when its `righe` is set
};

// The Lotto year archive.
MembroAnnuale MembroArchivioEstesoLotto();
// The 10eLotto archive and delay board.
MembroAnnuale MembroArchivioEstesoDieci();

class ArchivioAnnuale : public FinestraFiglia, public FinestraConGioco {
    Q_OBJECT
public:
    ArchivioAnnuale(Ospite* principale, const MembroAnnuale& membro);

    // The member's single window: the open one, brought to the front, or a new one.
    static ArchivioAnnuale* Apri(Ospite* principale, const MembroAnnuale& membro);

    const MembroAnnuale& membro() const { return membro_; }

    // ---- public methods
    void PrelevaElementi();
    void PrelevaElementi2();  // the series of the second tab
    // "&Gioca Serie": the numbers of the series chosen in Combo6.
    std::vector<int> NumeriDaGiocare() override;
    void AggiornaScreen();
    void ImpostazioniIniziali();
    void CaricaPersonali();
    void Velemento();
    void CaricaAnni();
    void PrimiCinque();
    void Vpersonali();
    void CaricaPersonali2();
    void Vpersonali2();
    void VisualizzaTabellone();  // fills the second tab's grid for the draw HScroll2 shows
    void Vformazione();

    // ---- handlers
    void HScroll1_Change();
    // 0 "Aggiorna", 1 "Chiudi", 2 help (or, with a second tab, its "Chiudi")
    void Command3_Click(int indice);
    // 0 "Tutte", 1 "Nessuna", 2 reload the series; with a second tab: 1 reload the
    // series of the year grid, 0 those of the second tab
    void Command1_Click(int indice);
    void HScroll2_Change();
    void Command4_Click();  // "Aggiorna" of the second tab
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
    QPushButton* Command2 = nullptr;  // "Carattere"
    QCheckBox* Check4 = nullptr;  // the previous presences
    PulsanteColore* Command4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo6 = nullptr;
    std::array<PulsanteColore*, 4> Command5{};
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Info = nullptr;  // help, when the settings are beside the grid
    // The second tab.
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    PulsanteColore* Command2Colore = nullptr;  // the colour of its series
    QPushButton* Command4Aggiorna = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;

    qn::IndiceAnni InizioAnno;   // the year index
    double LarghezzaColonna = 0;  // twips

    EvidenziaFormazioni* evidenzia() const { return evidenzia_; }
    EvidenziaFormazioni* evidenzia2() const { return evidenzia2_; }
    // True once the opening sequence has ended.
    bool CaricamentoCompleto() const { return caricamentoCompleto_; }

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
    void costruisciAffiancata(QWidget* pagina);
    void costruisciSecondaScheda(QWidget* pagina);
    void impostaGrigliaFissa(FlexGrid* g, const std::vector<int>& larghezze);
    bool secondaVista() const { return static_cast<bool>(membro_.estrazione.righe); }

    MembroAnnuale membro_;
    EvidenziaFormazioni* evidenzia_ = nullptr;
    EvidenziaFormazioni* evidenzia2_ = nullptr;
    qn::TabellaCelle tabellaAnno_;        // what MSFlexGrid1 shows
    qn::TabellaCelle tabellaEstrazione_;  // what MSFlexGrid2 shows
    bool caricamentoCompleto_ = false;
};

// Shows the single "Archivio Esteso" (creating it on first use).
ArchivioAnnuale* ApriArchivioEsteso(Ospite* principale);
// Shows the single 10eLotto "Archivio e Tabellone".
ArchivioAnnuale* ApriDieci(Ospite* principale);

}  // namespace qnui
