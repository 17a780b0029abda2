#pragma once
// The statistics-tables windows: one shell for every member (national wheel, and the
// lotteries that join it). The shell holds the tab "Statistiche" (the option array that
// chooses one table, the head-number list, the group-table grid and the late tables with
// their header sort) and the tab "Personali" (the delays of a user table's series). A
// member gives its caption, its draw stream and its counting rules; a member with pages
// of its own adds them in front of the shell's.
//
// Every table is computed from the member's draw stream held in memory; the tables take
// milliseconds, so they run at once on the window's thread, with the table controls off,
// and nothing can start while one runs. A member that takes its draws at each run (the
// 10eLotto one) may refuse them: the message names the draw and the table shown stays.

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "archive/Maschera90.h"
#include "stats/RuotaNazionale.h"
#include "stats/TabelleStatistiche.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qnui {

// What a member of the family changes.
struct MembroTabelle {
    QString nome;     // object name
    QString menu;     // the menu item that opens it
    QString titolo;   // caption
    // The sortes of the group and formation tables, one block of three columns each
    // ("Ritardo Ambo", ...), every second block shaded.
    qn::PoliticaGruppi politica;
    QString paginaStatistiche = QStringLiteral("Statistiche");
    // The groups and row labels of the four group tables.
    const qn::TabellaGruppi& (*gruppi)(qn::TipoGruppi) = qn::GruppiNazionale;
    // The draws of one table run, taken as the run starts (may throw a message for the
    // user); when empty, the member's estrazioni() counts every table.
    std::function<qn::EstrazioniTabelle()> sorgente;
};

class TabelleStatistiche : public FinestraFiglia {
    Q_OBJECT
public:
    TabelleStatistiche(MDIForm1* principale, MembroTabelle membro);

    const MembroTabelle& membro() const { return membro_; }

    // ---- tab "Statistiche"
    void Option1_Click(int indice);
    void Combo2_Click();
    void MSFlexGrid3_Click(int colonna);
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
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    std::array<QRadioButton*, 7> Option1{};
    QComboBox* Combo2 = nullptr;
    FlexGrid* MSFlexGrid3 = nullptr;
    QPushButton* Command6 = nullptr;
    QComboBox* Combo4 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command4 = nullptr;
    std::array<QPushButton*, 2> Command7{};
    FlexGrid* MSFlexGrid4 = nullptr;

    // The option turned on (0..6), -1 for none.
    int opzione() const;
    bool inCorso() const { return inCorso_; }

protected:
    // The member's draws, oldest first; empty when there is nothing to count. By default
    // the draws its `sorgente` gave for the run.
    virtual std::span<const qn::Maschera90> estrazioni() const { return flusso_.conteggio; }
    // The draws that age the pair tables: the same as estrazioni() unless the member's
    // `sorgente` passes over some draws.
    std::span<const qn::Maschera90> estrazioniCoppie() const;
    // The pages of the shell: the member adds its own before calling this.
    void costruisciPagine();
    void resizeEvent(QResizeEvent* e) override;
    // A table run: the table controls off, the member's draws taken, `calcolo` run;
    // false (and nothing changes) when a run is already going or the draws are refused.
    bool calcola(const std::function<void()>& calcolo);

private:
    bool prendiEstrazioni();
    void scriviGruppi(FlexGrid* g, const std::vector<qn::ContatoriGruppo>& righe);
    void scriviRitardi();

    MembroTabelle membro_;
    qn::EstrazioniTabelle flusso_;
    bool inCorso_ = false;
    std::vector<qn::SerieElencata> serie_;
    // The late table shown in MSFlexGrid3 and its header markers.
    qn::TabellaRitardi tabella_ = qn::TabellaRitardi::Estratti;
    std::vector<qn::RigaRitardo> ritardi_;
    qn::OrdineColonne ordine_;
    bool ritardiMostrati_ = false;
};

}  // namespace qnui
