#pragma once
// "Tabellone Dinamico": for every ticked wheel the ninety numbers ranked by delay into
// eighteen boxes of five, replayed over the last 22 x c draws of the search range
// (boards/TabelloneDinamico.h), with the outings, delays and historic delays of each box,
// the box pairs against their theory, the best quintets, the earlier positions of the
// last draw's numbers and the blinking of the boxes at their historic delay.
//
// Only "Elabora" computes; a change of the search range rewrites the three range labels.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "boards/TabelloneDinamico.h"
#include "ui/app/FinestraConGioco.h"
#include "ui/app/FinestraFiglia.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace qnui {

class EvidenziaFormazioni;
class FlexGrid;
class PulsanteColore;

class Caselle : public FinestraFiglia, public FinestraConGioco {
    Q_OBJECT
public:
    explicit Caselle(Ospite* principale);

    // ---- public methods
    void ImpostaForm();
    void AggiornaScreen();
    // The range labels follow the search range; nothing is recomputed.
    void PrelevaDate(int inizio, int fine) override;
    void VisualizzaPosizione();
    void Velemento();
    void Vformazione();
    void PrelevaElementi();
    // "&Gioca Serie": the numbers of the series chosen in Combo6.
    std::vector<int> NumeriDaGiocare() override;
    void Vpersonali();
    void CaricaPersonali();

    // ---- handlers
    void Command7_Click(int indice);   // 0 "Elabora", 1 "Chiudi", 2 help
    void Command8_Click(int indice);   // 0 "Tutte", 1 "Nessuna"
    void Command1_Click(int indice);   // 2: reload the series
    void Check1_Click();               // "Griglia"
    void Check5_Click();               // "Zoom"
    void Command2_Click();             // "Carattere"
    void Check3_Click();               // blinking
    void Timer1_Timer();
    void Command9_Click(int indice);   // "Trova Migliore"
    void Command10_Click(int indice);  // the boxes of one wheel

    // ---- controls
    QTabWidget* SSTab1 = nullptr;
    std::array<QCheckBox*, 10> Check2{};
    std::array<QPushButton*, 2> Command8{};
    QLabel* Label1 = nullptr;  // "Estrazione Iniziale :"
    QLabel* Label2 = nullptr;  // "Estrazione Finale :"
    QLabel* Label3 = nullptr;  // "Estrazioni Analizzate :"
    QCheckBox* Check5 = nullptr;  // "Zoom"
    QCheckBox* Check1 = nullptr;  // "Griglia"
    QPushButton* Command2 = nullptr;  // "Carattere"
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo6 = nullptr;
    QPushButton* Command1_2 = nullptr;  // "Aggiorna archivio serie"
    std::array<PulsanteColore*, 4> Command6{};  // items 0, 2 and 3
    std::array<QPushButton*, 3> Command7{};
    QComboBox* Combo5 = nullptr;  // cycles
    QLabel* Label14 = nullptr;  // "Se elabori per estratto:  impostare 1 ciclo "
    QLabel* Label15 = nullptr;  // "Se elabori per ambo:     impostare 2 cicli"
    QLabel* Label16 = nullptr;  // "1 ciclo teorico X 10 = 22 estrazioni"
    QCheckBox* Check3 = nullptr;  // blinking
    PulsanteColore* Command3 = nullptr;  // "Color"
    QCheckBox* Check4 = nullptr;  // earlier positions
    PulsanteColore* Command4 = nullptr;  // "Color"
    QTimer* Timer1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    // The analysis page.
    QComboBox* Combo4 = nullptr;  // "Quante Ruote"
    QComboBox* Combo2 = nullptr;  // "Quante Caselle"
    FlexGrid* MSFlexGrid2 = nullptr;
    std::array<QPushButton*, 1> Command9{};
    QLabel* Label13 = nullptr;  // "Ciclo teorico per ESTRATTO a CASELLA= 3,6 estrazioni"
    QLabel* Label4 = nullptr;  // "Ciclo teorico per AMBO a RUOTA= 2,22 estrazioni"
    std::array<QPushButton*, 10> Command10{};
    std::array<QLabel*, 10> Label5{}, Label6{}, Label7{}, Label10{}, Label11{};
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;

    double LarghezzaColonna = 0;  // twips
    int ErroreIntervallo = 0;

    // The last analysis (none before the first and after a refused one).
    const std::optional<qn::TabelloneDinamico>& analisi() const { return analisi_; }
    EvidenziaFormazioni* evidenzia() const { return evidenzia_; }
    // The seconds of the clock the blinking reads (the time of day; tests set their own).
    std::function<int()> Secondi;

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ElaboraCaselle();
    void scriviAnalisi(const qn::TabelloneDinamico& t);
    bool qualcheRuota() const;
    std::array<bool, qn::NumeroRuote + 1> ruoteScelte() const;
    int larghezzaElenco() const;
    // The board emptied after a refused analysis.
    void svuotaTabellone();

    EvidenziaFormazioni* evidenzia_ = nullptr;
    std::optional<qn::TabelloneDinamico> analisi_;
    qn::TabellaCelle tabella_{qn::RigheTabelloneDinamico, qn::ColonneTabelloneDinamico};  // the board grid's table
};

// Shows the single "Tabellone Dinamico" (creating it on first use).
Caselle* ApriCaselle(Ospite* principale);

}  // namespace qnui
