#pragma once
// The statistics-tables windows: one shell for every member (national wheel, SuperEnalotto,
// 10eLotto). The shell holds the tables tab (the option array that chooses one table, the
// head-number list, the group-table grid and the late tables with their header sort) and
// the tab "Personali" (the delays of a user table's series). A member is described by its
// `MembroTabelle`: caption, tab caption, option list (each option names the table it
// runs), group tables and their fonts, its counting rules, and the function objects that
// give its draws. The shell reads that description and nothing else of the member. A
// member with pages or controls of its own adds them around the shell's.
//
// The shell's controls carry neutral names; each member shows them under its own control
// names (its pointers to the same widgets; the Lotto members share one set of names).
//
// Every table is computed from the member's draw stream held in memory; the tables take
// milliseconds, so they run at once on the window's thread, with the table controls off,
// and nothing can start while one runs. A member that takes its draws at each run (the
// 10eLotto one, from `sorgente`) may refuse them: the message names the draw and the
// table shown stays.

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "archive/Maschera90.h"
#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"
#include "superenalotto/StatisticaSuper.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qnui {

// The tables an option button can run.
//  - Decine .. Controfigure: the member's group tables.
//  - Estratti, Ambi, Capogioco: late tables in one grid of four columns: "Estratti"
//    (number, delay, historic delay, hits, with the cyan rule), "Ambi" (rank, pair, delay,
//    hits; by hits) and "Ambi Capogioco"; header markers "=", "«", "»" in row 1.
//  - AmbiAffiancati, CapogiocoAffiancato: late tables in three grids of three columns
//    (delay, set, outings) side by side: the pairs, the numbers and the member's extra
//    number (pairs by delay, "Mai Uscito" for a pair never out), from the member's
//    `affiancate`; the pairs of the head number in the first grid; markers "==", ">>",
//    "<<" in row 2.
enum class TabellaScelta {
    Decine, Figure, Cadenze, Controfigure, Estratti, Ambi, Capogioco, AmbiAffiancati, CapogiocoAffiancato
};

struct OpzioneTabella {
    QString testo;
    TabellaScelta tabella = TabellaScelta::Decine;
    int punti = 8;          // font size of the table grid before the table is built
    bool ritardatari = false;   // in the frame "Ritardatari" (else "Formazioni")
    int larghezza = 1455;   // twips
    bool segueCapogioco = false;   // a new head number computes this table again while it is chosen
};

// The rows of the three side-by-side grids: the pairs, the numbers and the extra number
// (`capogioco` false), or the pairs of head number `h` in the first.
using RigheAffiancate = std::array<std::vector<qn::RigaRitardatari>, 3>;

// A group table as the member shows it.
using GruppiMostrati = qn::GruppiMostrati;

// The seven options the national and 10eLotto members share: four group tables, then
// "Estratti", "Ambi" and "Ambi Capogioco" (which follows the head number) in the frame
// "Ritardatari".
std::vector<OpzioneTabella> OpzioniGruppiERitardatari();
// A group table of the engine as a member shows it (default fonts and widths).
GruppiMostrati MostraGruppi(const qn::TabellaGruppi& g);

// What a member of the family changes.
struct MembroTabelle {
    QString nome;     // object name
    QString menu;     // the menu item that opens it
    QString titolo;   // caption
    qn::PoliticaGruppi politica;
    QString paginaStatistiche = QStringLiteral("Statistiche");   // caption of the tables tab
    bool schedeInGrassetto = true;   // the tab captions in bold Verdana (else plain Verdana)
    std::vector<OpzioneTabella> opzioni;   // Option1(0), (1), ...
    std::array<GruppiMostrati, 4> gruppi;  // tens, figures, cadences, controfigure
    std::array<int, 3> altezzeGruppi{500, 500, 300};   // row 0, row 1 and group rows, twips
    // Titles of the three side-by-side grids (pairs, numbers, the extra number).
    std::array<QString, 3> titoliAffiancati;
    // A user table with no series hides the formation grid (else an empty grid).
    bool senzaSerieNascondi = false;
    // The grids end as far above the tab control's foot as their top is below its head
    // (else the result grids end 600 twips and their top's depth in the tab control above
    // the window's foot, frame included; the formation grid as the others do).
    bool margineComeCima = false;
    // Shown by the formation page's compute button when the file holds no table.
    QString avvisoSenzaTabelle;
    // A reload of the table names that finds none empties the series lists (else they keep
    // what they showed, under the hidden grid).
    bool svuotaListeSenzaTabelle = false;
    // The caption of the button that reloads the user tables' names; empty: a reload picture.
    QString testoRicarica;

    // The member's draws. Exactly one way gives them:
    //  - sorgente: the draws of one table run, taken as the run starts (may throw a
    //    message for the user, and then nothing changes);
    //  - estrazioni: the draws the member holds, oldest first (empty: nothing to count),
    //    brought up to date by `carica` before a table is computed.
    std::function<qn::EstrazioniTabelle()> sorgente;
    std::function<std::span<const qn::Maschera90>()> estrazioni;
    std::function<void()> carica;
    // The rows of the side-by-side late tables (options AmbiAffiancati, CapogiocoAffiancato).
    std::function<RigheAffiancate(bool capogioco, int h)> affiancate;
};

class TabelleStatistiche : public FinestraFiglia {
    Q_OBJECT
public:
    TabelleStatistiche(Ospite* principale, MembroTabelle membro);

    const MembroTabelle& membro() const { return membro_; }
    // The option turned on, -1 for none.
    int opzione() const;
    // True while a table is being computed.
    bool inCorso() const { return inCorso_; }

    // ---- the tables tab
    void Option1_Click(int indice);
    void Combo2_Click();
    // A click on column `colonna` of result grid 1..3 (the late tables' header sort).
    void ClicGriglia(int griglia, int colonna);
    void CalcolaDecine() { CalcolaGruppi(qn::TipoGruppi::Decine); }
    void CalcolaFigure() { CalcolaGruppi(qn::TipoGruppi::Figure); }
    void CalcolaCadenze() { CalcolaGruppi(qn::TipoGruppi::Cadenze); }
    void CalcolaControfigure() { CalcolaGruppi(qn::TipoGruppi::Controfigure); }
    void CalcolaGruppi(qn::TipoGruppi tipo);
    void ElementiRuota();
    void Ambi();
    void AmbiCapogioco();

    // ---- tab "Personali"
    void CaricaFormazioni();
    void Combo4_Click();
    void CaricaSerieF();
    void Command4_Click();
    void ElaboraFormazione();
    void ElaboraRITARDO();
    void VisualizzaTabella(int quante, const QString& nomeTabella);
    void MSFlexGrid4_RowColChange(int riga);

    QTabWidget* SSTab1 = nullptr;
    QWidget* paginaTabelle = nullptr;
    QWidget* paginaPersonali = nullptr;
    QGroupBox* Frame5 = nullptr;   // "Capogioco"
    QGroupBox* Frame6 = nullptr;   // "Formazioni"
    QGroupBox* riquadroRitardatari = nullptr;
    QGroupBox* riquadroFormazione = nullptr;   // "Selezione Formazione"
    std::vector<QRadioButton*> Option1;
    QComboBox* Combo2 = nullptr;
    std::array<FlexGrid*, 3> griglie{};   // the table grid first; the other two for side-by-side late tables
    std::array<QPushButton*, 2> chiudi{};   // "Chiudi" of the tables tab and of "Personali"
    QComboBox* comboFormazioni = nullptr;
    QListWidget* listaSerie = nullptr;    // the series as the user sees them
    QListWidget* listaLavoro = nullptr;   // hidden twin the computation reads
    QPushButton* Command4 = nullptr;      // computes the formation table
    QPushButton* ricaricaFormazioni = nullptr;
    FlexGrid* MSFlexGrid4 = nullptr;

protected:
    // The member's draws, oldest first; empty when there is nothing to count.
    std::span<const qn::Maschera90> estrazioni() const;
    // The draws that age the pair tables: estrazioni() unless the member's `sorgente`
    // passes over some draws.
    std::span<const qn::Maschera90> estrazioniCoppie() const;
    // The height a grid of the tabs takes at the tab control's present size.
    int altezzaGriglia(const QWidget* g) const;
    // The tab control 150 twips from the window's left and top, as wide as the window with its
    // frame less 2 x 150 and 180 twips, as high as it less 2 x 150 and 480 twips.
    void disponiScheda();
    // Brings the member's draws up to date before a table is computed.
    void caricaEstrazioni();
    // The pages of the shell: the member adds its own before calling this.
    void costruisciPagine();
    void resizeEvent(QResizeEvent* e) override;
    // A table run: the table controls off, the member's draws taken, `calcolo` run; false
    // (and nothing changes) when a run is already going or the draws are refused.
    bool calcola(const std::function<void()>& calcolo);

private:
    bool prendiEstrazioni();
    // The four-column late table of `ritardi_` into the first grid, unsorted.
    void mostraRitardi(int capo);
    void AmbiAffiancati();
    void CapogiocoAffiancato();

    MembroTabelle membro_;
    qn::EstrazioniTabelle flusso_;
    bool inCorso_ = false;
    std::vector<qn::SerieElencata> serie_;
    // The four-column late table shown and its header markers.
    qn::TabellaRitardi tabella_ = qn::TabellaRitardi::Estratti;
    std::vector<qn::RigaRitardo> ritardi_;
    qn::OrdineColonne ordine_;
    std::string segnoRango_;   // the marker of the pair tables' rank column, "" before a click on it
    int capo_ = 0;   // the head number of the head-number table
    bool ritardiMostrati_ = false;
    // The side-by-side late tables shown, by grid.
    RigheAffiancate affiancate_;
};

// The shell's controls under the names the Lotto members (the national wheel and the
// 10eLotto one) give them.
struct ControlliTabelleLotto {
    FlexGrid* MSFlexGrid3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QPushButton* Command6 = nullptr;
    std::array<QPushButton*, 2> Command7{};
    QComboBox* Combo4 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;

    // Names the controls of `t` (once its pages are built).
    void nomina(const TabelleStatistiche& t);
};

}  // namespace qnui
