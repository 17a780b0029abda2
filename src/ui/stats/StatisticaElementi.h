#pragma once
// "Statistica Estratti": delay, outings, historic delay and last outing of the 90
// numbers over the search range, on one wheel or on all wheels, ranked by delay; one
// number on each of the ten wheels ("Analisi Estratto"); the outings of one number and
// the presence report built from them.
//
// TelaioStatistica is the frame this window shares with "Statistica Ambi": wheel list,
// number board, range panel, the two result panels that lie in one place (at most one
// shown), the details frame with its grid, the sort buttons and the help button. Every
// figure comes from the engines in src/core/stats; the windows only lay out, run the
// engines on the worker and copy their results into the grids.

#include <QColor>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/app/FinestraFiglia.h"
// The engine's header has the same name as this one: reach it by its own folder.
#include "stats/StatisticaElementi.h"
#include "stats/StatisticaComune.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qnui {

class TelaioStatistica : public FinestraFiglia {
    Q_OBJECT
public:
    // The captions and messages that differ between the two windows.
    struct Testi {
        QString nomeMenu;
        QString titolo;
        std::array<QString, 3> command1;
        QString suggerimento1;  // tooltip of Command1[2]
        QString frame4;
        std::array<QString, 4> command2;
        std::vector<QString> command4;
        QString command3;
        QColor sfondoTabellone;  // the board's cells as the window opens; invalid: the grid's own
        QColor sfondoScelta;     // the board's cells once a number is picked
        QString avvisoTabellone;  // Command1[2] with no number picked on the board
        QString avvisoRiga;       // "Dettagli" with no row picked in MSFlexGrid2
    };

    // 0 the view on the chosen wheel, 1 close, 2 the view on the number of the board.
    void Command1_Click(int indice);
    // 0..2 sorts of MSFlexGrid2, 3 the outings of the picked row.
    void Command2_Click(int indice);
    // Presence report from the outing list on screen.
    void Command3_Click();
    // Sorts of MSFlexGrid4 (while it holds a result).
    virtual void Command4_Click(int indice);
    // The number picked on the board; nothing is computed until a command is pressed.
    void MSFlexGrid1_SelChange(int riga, int colonna);
    // Whatever cell of a row is clicked, the row's element is taken.
    void MSFlexGrid2_SelChange(int riga, int colonna);
    // The outings of the picked row in the details grid.
    virtual void DammiAbbinamenti() = 0;
    // Help button: asks for the guide on "Statistica ambi / estratti".
    void Command6_Click();

    // Wheel choice: 1..10 one wheel, 11 all wheels ("Tutte").
    int RuotaSelezionata = 1;

    // Controls, named as in the window's design.
    std::array<QPushButton*, 3> Command1{};  // 0 run, 1 "Chiudi", 2 second run
    std::array<QPushButton*, 4> Command2{};  // sorts of MSFlexGrid2 (0..2) and details (3)
    std::vector<QPushButton*> Command4;      // sorts of MSFlexGrid4
    QPushButton* Command3 = nullptr;         // presence report
    QPushButton* Command6 = nullptr;         // help
    std::array<QGroupBox*, 2> Frame1{};      // 0: panel of MSFlexGrid4, 1: panel of MSFlexGrid2
    QGroupBox* Frame2 = nullptr;             // "Selezione Ruota"
    QFrame* Frame3 = nullptr;                // details, beside MSFlexGrid2
    QGroupBox* Frame4 = nullptr;             // number board
    QGroupBox* Frame5 = nullptr;             // "Ricerca archivio completo"
    QListWidget* List2 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;  // number board
    FlexGrid* MSFlexGrid2 = nullptr;
    FlexGrid* MSFlexGrid3 = nullptr;  // details
    FlexGrid* MSFlexGrid4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    TelaioStatistica(Ospite* principale, const Testi& testi);

    // What each window does on its own.
    virtual void Elabora() = 0;                    // Command1[0]
    virtual void ElaboraNumero() = 0;              // Command1[2], with a number on the board
    virtual void PrimoCalcolo() = 0;               // the view the window opens on
    virtual int& NumeroTabellone() = 0;            // the number picked on the board
    virtual bool RigaScelta() const = 0;           // a row of MSFlexGrid2 is picked
    virtual void ScegliRiga(const QString& testo) = 0;  // column 2 of the picked row; empty: none
    virtual qn::ReportPresenze Presenze() = 0;     // the report of the outing list on screen
    // The sorts: the window sorts the rows of the result on screen with the engine's
    // sort and shows them again. 0..2 as the buttons Command2 and Command4.
    virtual void OrdinaGriglia2(int indice) = 0;
    virtual void OrdinaGriglia4(int indice) = 0;

    void showEvent(QShowEvent* e) override;

    static QString Testo(const std::string& s) { return QString::fromStdString(s); }
    // Full names of the wheel choices, 1..11.
    static QString NomeRuota(int ruota);
    // `g` cleared to `righe` x `colonne` with the fixed rows and columns given and cell
    // merging on; redraw stays off.
    static void Svuota(FlexGrid* g, int righe, int colonne, int fisseRighe, int fisseColonne);

    // The last checked item of the wheel list sets RuotaSelezionata (none: unchanged).
    void LeggiRuota();
    // Hides the result panels and empties MSFlexGrid2, the details and MSFlexGrid4.
    void SvuotaPannelli();
    // Hides the result panels, empties MSFlexGrid4, reads the wheel list and drops the
    // picked row; then MSFlexGrid2 ready for a list on that wheel: `righe` rows under three heading rows, six columns of the given widths; the wheel
    // name and `sottotitolo` on the merged first two heading rows, `angolo` (when not
    // empty) in their first column in `coloreAngolo`, `intestazioni` on the third.
    void PreparaGriglia2(int righe, const std::array<int, 6>& larghezze, const QString& sottotitolo,
                         const std::array<QString, 6>& intestazioni, const QString& angolo = {},
                         const QColor& coloreAngolo = {});
    // The list of MSFlexGrid2 is complete: equal delays and outings merge, the panel shows.
    // After a sort, the picked element is highlighted again in its new row.
    void Griglia2Pronta();
    // Puts MSFlexGrid4 at the top left of its panel, `larghezza` wide; returns its height.
    int PosizionaGriglia4(int larghezza);

    // The archive and the search range as they are now.
    std::shared_ptr<const qn::Istantanea> archivio() const;
    int32_t inizio() const;
    int32_t fine() const;

    // An engine over the archive, the search range and the chosen wheel, reporting its
    // progress to the job's Avanzamento.
    template <class R>
    using Motore = std::function<R(const qn::Istantanea&, int32_t inizio, int32_t fine, int ruota, qn::Avanzamento&)>;

    // Runs `motore` on the worker over the archive, range and wheel as they are now, with
    // the stop window; `fatto` gets the result (also when the user stopped a job whose
    // engine ran to its end, when `ancheFermato`). False when another job runs.
    template <class R>
    bool avvia(Motore<R> motore, std::function<void(R&)> fatto, bool ancheFermato = false) {
        return esegui<R>(
            FinestraAvanzamento::Loading,
            [motore = std::move(motore), snap = archivio(), a = inizio(), b = fine(),
             ruota = RuotaSelezionata](qn::Avanzamento& av) { return motore(*snap, a, b, ruota, av); },
            [this, fatto = std::move(fatto), ancheFermato](Esito<R> e) {
                if (!e.errore.isEmpty()) {
                    MostraErrore(this, e.errore);
                    return;
                }
                if (!e.valore || (e.fermato && !ancheFermato)) return;
                fatto(*e.valore);
            });
    }
    // The outing list computed by `motore` in the details grid titled `titolo`, on the
    // wheel of the list on screen; `dopo` runs once it shows. A stop request does not
    // drop it: it is short work.
    void EseguiElenco(const QString& titolo, Motore<qn::ElencoUscite> motore, std::function<void()> dopo = {});
    bool occupato() const { return Lavoro::Condiviso()->inCorso(); }
    // "Chiudi": closes the window.
    void Chiudi();

    // What the details grid shows.
    enum class Dettagli { Nulla, Elenco, Presenze };
    Dettagli dettagli_ = Dettagli::Nulla;
    std::optional<qn::ElencoUscite> elenco_;
    // MSFlexGrid4 holds a result (its sorts apply); set by the windows when they fill it.
    bool griglia4Piena_ = false;

private:
    // Runs once, when the window first shows in the frame: placement and first run.
    void ImpostaForm();
    void List2_ItemCheck(QListWidgetItem* voce);
    // Number picked on the board (current cell), repainted; 0 when the cell holds no number.
    int SelezionaTabellone(int riga, int colonna);
    // Board cell (0, 0) current and red.
    void SelezionaPrimoNumero();
    // Puts MSFlexGrid2 at the top left of its panel, as wide as its columns and 400 twips
    // more, the four Command2 buttons in a row below it and Frame3 beside it; call after
    // setting the grid's columns, and after filling them.
    void PosizionaGriglia2();
    // Column 2 of every data row of MSFlexGrid2 back to the window colour, `riga` red and
    // current; returns the text of that cell.
    QString EvidenziaRiga2(int riga);
    // The choice of the shown grid: the wheel whose name is the title of MSFlexGrid2.
    void RuotaDaTitolo();
    // Details grid ready for an outing list titled `titolo`; hidden until MostraElenco.
    void PreparaDettagli(const QString& titolo);
    void MostraElenco(const qn::ElencoUscite& elenco);
    // The checks before a presence report; false after the message.
    bool PresenzeConsentite();
    void MostraPresenze(const qn::ReportPresenze& report);
    // The details grid as wide as its two columns (widened by their texts) and 400 twips more;
    // its frame, and the panels and the window where needed, widen to hold it.
    void LarghezzaDettagli();
    // Both panels, and the window with them, widened until Frame1(1) is `larghezza` wide.
    void AllargaPannelli(int larghezza);

    QColor sfondoScelta_;
    QString avvisoTabellone_;
    QString avvisoRiga_;
    QString testoEvidenziato_;  // column 2 of the highlighted row of MSFlexGrid2
    bool impostato_ = false;
    bool inCheck_ = false;
    bool griglia2Piena_ = false;
    bool inSelezione_ = false;
};

class StatisticaElementi : public TelaioStatistica {
    Q_OBJECT
public:
    explicit StatisticaElementi(Ospite* principale);

    // "Analisi Estratto": EstrattoSelezionato on each of the ten wheels.
    void VisualizzaMedie();
    // "Analisi Ruota": the 90 numbers on the chosen wheel, or on all wheels.
    void VisualizzaEstratti();
    // "Dettagli   Sortite": the outings of EstrattoEvidenziato.
    void DammiAbbinamenti() override;
    // The sorts, and "Cronologia" (3).
    void Command4_Click(int indice) override;

    int EstrattoSelezionato = 0;   // picked on the board, 1..90
    int EstrattoEvidenziato = 0;   // highlighted row of the extract grid; 0 none

protected:
    void Elabora() override { VisualizzaEstratti(); }
    void ElaboraNumero() override { VisualizzaMedie(); }
    void PrimoCalcolo() override;
    int& NumeroTabellone() override { return EstrattoSelezionato; }
    bool RigaScelta() const override { return EstrattoEvidenziato > 0; }
    void ScegliRiga(const QString& testo) override { EstrattoEvidenziato = testo.left(2).toInt(); }
    qn::ReportPresenze Presenze() override;
    void OrdinaGriglia2(int indice) override;
    void OrdinaGriglia4(int indice) override;

private:
    // Runs the extract view; `dopo` runs after the grid is filled.
    void eseguiEstratti(std::function<void()> dopo);
    // The rows of estratti_ / medie_, in their order, into their grids.
    void riempiEstratti();
    void riempiMedie();

    std::optional<qn::RisultatoEstratti> estratti_;     // the extract grid's result
    std::optional<qn::RisultatoEstrattoSuRuote> medie_;  // the "Analisi Estratto" result
};

// Shows the single "Statistica Estratti" window (creating it on first use).
StatisticaElementi* ApriStatisticaElementi(Ospite* principale);

}  // namespace qnui
