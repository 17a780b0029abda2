#pragma once
// "Gestione e Analisi Previsioni": the prediction manager. On four pages it rates every
// number on every wheel by twelve parameters as of the last draw of the search range
// ("Impostazioni", "Statistiche"), ranks the numbers into a prediction and saves it
// ("Analisi e Previsione"), and lists, deletes and checks the saved predictions
// ("Archivio Previsioni"). Every figure comes from the engines in src/core/predictions;
// the window reads the range, calls them and shows what they give.

#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "predictions/ArchivioPrevisioni.h"
#include "predictions/Graduatoria.h"
#include "predictions/ValoriPrevisione.h"
#include "ui/app/FinestraFiglia.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTextEdit;

namespace qnui {

class FlexGrid;
class Stampante;
class VistaRighe;

class AnalisiElementi : public FinestraFiglia {
    Q_OBJECT
public:
    explicit AnalisiElementi(Ospite* principale);
    ~AnalisiElementi() override;

    // ---- frame ----
    void PrelevaDate(int inizio, int fine) override;
    void ImpostaGrid();
    void AggiustaScreen();
    void SSTab1_Click(int tab);
    void Option1_Click(int indice);
    void MSFlexGrid1_Click(int riga, int colonna);
    void scroll1_Change();

    // ---- statistics ----
    void AzzeraVariabiliInterne();
    void Distribuzione();
    void VisualizzaDati(int ruota);
    void Command7_Click(int indice);  // 0 "Aggiorna", 1 "Chiudi", 2 help
    void Check1_Click();               // "Griglia"
    void Command2_Click();             // "Carattere"
    void Command1_Click(int indice);   // "Tutti" / "Nessuno"
    bool statisticheEsistono() const { return valori_ != nullptr; }
    const qn::ValoriPrevisione* valori() const { return valori_.get(); }

    // ---- ranking ----
    void Command3_Click();  // "Elabora"
    void Ponderazione();
    void Automatica();
    void Command4_Click();  // "Applica"
    void Command5_Click();  // "Predefiniti"
    void Combo3_Click();
    qn::OpzioniGraduatoria opzioniGraduatoria() const;

    // ---- archive ----
    void CaricaArchivio();
    void CaricaPrevRuota();
    void List3_Click();
    void Command6_Click();  // "Salva"
    void SalvaPrev();
    void Command9_Click(int indice);  // "Elimina Previsione", "Svuota Archivio"
    void EliminaPrev(int posizione);
    void Combo1_Click();
    void Command11_Click();  // "Aggiorna Archivio"
    void Command12_Click();  // "Spoglio Archivio"

    // ---- checks ----
    void Command8_Click(int indice);  // "Visualizza Spoglio", chart, "Stampa", "Chiudi"
    void flat1_Click(int indice);      // "Esci", "Elabora"
    void RendimentoPrev();
    void VerificaPos();
    void CostruisciGrafico();
    void SpoglioCartella();
    void StampaPrev();
    // Prints the check report (its selection when text is selected) on `st`.
    void StampaPrevSu(Stampante& st);
    // The archive check's report, as shown in TexSpoglio.
    const std::string& testoSpoglio() const;

    // Window data.
    // Weight of each parameter in hundredths (100 = 1.0); only "Applica" changes them.
    std::array<int, qn::NumeroParametri> PesiParametri{};
    int RuotaVisualizzata = 1;
    int LarghezzaColonna = 500;  // twips
    bool DaRicalcolare = false;
    bool GrigliaVuota = true;
    bool PrevisioneAutomatica = false;

    // Controls.
    QTabWidget* SSTab1 = nullptr;
    QFrame* Frame13 = nullptr;
    QFrame* Frame6 = nullptr;
    QFrame* Frame8 = nullptr;
    QFrame* Frame12 = nullptr;
    // Page "Impostazioni".
    std::array<QPushButton*, 3> Command7{};
    QGroupBox* Frame4 = nullptr;  // "Tabella :"
    QCheckBox* Check1 = nullptr;  // "Griglia"
    QPushButton* Command2 = nullptr;  // "Carattere"
    QGroupBox* Frame2 = nullptr;  // "Parametri "
    std::array<QCheckBox*, qn::NumeroParametri> Check3{};
    std::array<QPushButton*, 2> Command1{};
    QGroupBox* Frame7 = nullptr;  // "Ricerca archivio completo"
    QLabel* Label2 = nullptr;  // "Inizio "
    QLabel* Label3 = nullptr;  // "Fine "
    QLabel* Label4 = nullptr;
    // Page "Statistiche".
    QGroupBox* Frame1 = nullptr;  // "Ruota :"
    std::array<QRadioButton*, qn::RuotaTutte> Option1{};
    FlexGrid* MSFlexGrid1 = nullptr;
    std::array<QPushButton*, 2> Command10{};
    // Page "Analisi e Previsione".
    QPushButton* Command3 = nullptr;  // "Elabora"
    QGroupBox* Frame5 = nullptr;  // "Impostazioni"
    QGroupBox* Frame19 = nullptr;  // "Ruota"
    QComboBox* Combo3 = nullptr;
    QGroupBox* Frame16 = nullptr;  // "Salva Previsione :"
    QPushButton* Command6 = nullptr;  // "Salva"
    QGroupBox* Frame17 = nullptr;  // "Estrai solo i primi:"
    QComboBox* Combo4 = nullptr;
    QLabel* Label7 = nullptr;  // "Elementi"
    QCheckBox* Check4 = nullptr;  // "Applica Ponderazione"
    QGroupBox* Frame11 = nullptr;  // "Pondera i Parametri :"
    std::array<QComboBox*, qn::NumeroParametri> Combo2{};
    QPushButton* Command5 = nullptr;  // "Predefiniti"
    QPushButton* Command4 = nullptr;  // "Applica"
    FlexGrid* MSFlexGrid2 = nullptr;
    QGroupBox* Frame10 = nullptr;  // "Imposta Valori :"
    QScrollBar* FlatScrollBar1 = nullptr;
    QLabel* Label6 = nullptr;  // ">=0.500"
    std::array<QRadioButton*, 3> Option2{};
    QCheckBox* Check2 = nullptr;  // "Considera Parametri per Tutte"
    QGroupBox* Frame3 = nullptr;  // "Previsone per la ruota di :"
    QListWidget* List1 = nullptr;
    QGroupBox* Frame9 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QLabel*, 5> Label5{};
    // Page "Archivio Previsioni".
    QGroupBox* Frame14 = nullptr;
    QGroupBox* Frame18 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame15 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    std::array<QPushButton*, 2> Command9{};
    std::array<QPushButton*, 4> Command8{};
    QFrame* Picture2 = nullptr;
    VistaRighe* TexSpoglio = nullptr;
    QFrame* Picture1 = nullptr;
    std::array<QPushButton*, 2> flat1{};
    QScrollBar* scroll1 = nullptr;
    QTextEdit* Text1 = nullptr;
    QChartView* Grafico = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;

    // The scrolling help text while the window is active.
    static QString Descrizione();

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciImpostazioni();
    void costruisciStatistiche();
    void costruisciAnalisi();
    void costruisciArchivio();
    void nomina();
    void collega();
    // The statistics grid as the window's state gives it; without `righe`, the frame
    // shown before any values.
    qn::TabellaCelle tabellaValori(bool righe) const;
    void mostraProssimaEstrazione(int indice);
    // The ranking grid's height: from its top to 1000 twips above the bottom of the tabs.
    void altezzaGriglia();
    std::string percorsoArchivio() const;
    int32_t numeroEstrazioni() const;
    void caricaDate(int filtro);
    void caricaRighe(int filtro);
    void posizionaPannelli();
    bool mostrato(QWidget* w) const;
    void riempiElenco(const std::vector<qn::RigaGraduatoria>& righe);

    std::unique_ptr<qn::ValoriPrevisione> valori_;
    std::pair<int, int> intervalloVisto_{0, 0};
    std::array<int, 90> ordine_{};  // numbers of the statistics rows, top to bottom
    int colonnaOrdinata_ = 0;       // statistics column the rows are sorted by; 0 none
    bool decrescente_ = false;      // sorted from the largest value down
    std::vector<qn::RecordPrevisione> archivio_;   // the records behind the lists
    std::vector<std::size_t> slotRighe_;           // slot of each List2 line
    std::shared_ptr<const std::string> spoglio_;
    bool apertura_ = false;
    bool attiva_ = false;
};

// Shows the prediction manager's single window.
AnalisiElementi* ApriAnalisiElementi(Ospite* principale);

}  // namespace qnui
