#pragma once
// The system builder of SuperEnalotto (and, with its own member values, of 10eLotto):
// one window per numbered slot. The user picks a forecast on the grid of page
// "Sistemi", a system of that size from the catalogue and the conditions, and
// "Elabora" develops it on the worker thread into the columns shown on page
// "Reruderu" with their costs and the summary of the conditions; "Salva" writes it to
// a saved-system file, which the saved-systems window opens again in a new builder.
//
// The window shows the builder's state (systems/StatoOrtogonale.h) and computes
// nothing; the development lives in memory in each builder. Page "Reruderu" shows it as
// a text the user may edit while it has at most 100,000 lines (read back strictly into
// the columns before every job that reads it), and read-only above that.

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "systems/ImportoColonna.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/SpoglioOrtogonale.h"
#include "systems/StatoOrtogonale.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/SlotFinestre.h"
#include "ui/systems/CondizioniSistema.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qnui {

class TestoPreparato;

class Figura;
class Sessione;
class FlexGrid;
class ModelloSviluppo;
class PulsanteUrna;
class Stampante;
class SistemiOrtogonali;

// The draws "Spoglio da Archivio" checks: how many draws the member's archive holds, and
// the last n of them, oldest first.
struct FonteSpoglio {
    int64_t estrazioni = 0;
    std::vector<qn::EstrazioneSpoglio> ultime;
};

// What a member of the family adds for its window: its engine values, its slot tables
// and the table of each condition window in them (0: the builder keeps the window
// itself), the rows of its condition windows, and the stake of a column.
struct MembroFinestra {
    const qn::MembroOrtogonale* membro = nullptr;
    FamigliaSistemi famiglia = FamigliaSistemi::Super;
    std::array<std::size_t, 5> tabelle{};              // by TipoCondizione
    std::array<RigaCondizione, 5> condizioni{};        // by TipoCondizione
    double (*centesimiColonna)(const SistemiOrtogonali&) = nullptr;  // euro cents a column
    const qn::MembroSpoglio* spoglio = nullptr;        // the checks of a development
    const qn::GeometriaSchedinaOrtogonale* schedina = nullptr;  // the play slip
    FonteSpoglio (*fonteSpoglio)(const Sessione& sessione, int n) = nullptr;
    // "Colonna da Archivio": the drawn numbers of the member's archive, or the message
    // that refuses them (nothing is marked then).
    std::vector<int> (*colonnaArchivio)(const Sessione& sessione, std::string& rifiuto) = nullptr;
    // The stake of a column comes from the window's own amount boxes ("Imposta costo
    // colonna") rather than from the settings.
    bool caselleImporto = false;
    // The caption of the frame of page "Reruderu" that sums up the conditions applied.
    std::string_view corniceCondizioniSviluppo = "Condizioni";
    // The caption of the saving's frame on page "Reruderu", and the labels of the range of
    // slips to print on page "Schedina" ("Stampa da ", "Fino a ").
    std::string_view corniceRisparmio = "Risparmio ";
    std::array<std::string_view, 2> etichetteIntervallo{"Stampa da ", "Fino a "};
    // "Spoglio" and "Schedine Vincenti" ask for the drawn numbers before the development
    // (10eLotto); otherwise for the development first (SuperEnalotto).
    bool sortitiPrimaDelloSviluppo = false;
};

// The SuperEnalotto and 10eLotto members.
const MembroFinestra& FinestraSuper();
const MembroFinestra& FinestraDieci();

class SistemiOrtogonali : public FinestraFiglia {
    Q_OBJECT
public:
    SistemiOrtogonali(Ospite* principale, const MembroFinestra& membro, int slot);
    ~SistemiOrtogonali() override;

    int Slot() const { return slot_; }
    const MembroFinestra& Membro() const { return *membro_; }
    qn::StatoOrtogonale& Stato() { return stato_; }
    const qn::StatoOrtogonale& Stato() const { return stato_; }

    // ---- the builder's public operations
    void ImpostaForm();
    // Switches fixed numbers, sum and groups off (their buttons lose the green).
    void AzzeraGrupeFis();
    // The condition windows' "OK": each reads this builder's window of its kind.
    void SalvaPariDispari();
    void SalvaConsecutivi();
    void SalvaSomma();
    void SalvaGruppi();
    void SalvaPresenze();
    // A number handed over from the board: toggled, at most 50 numbers.
    void PrelevaElemento(int numero);
    // The forecast, for the board.
    std::vector<uint8_t> Pronostico() const { return stato_.Pronostico().Elenco(); }
    // Loads a saved system (its full path) and develops it. False when the file is
    // refused; `errore` then says why and nothing was applied.
    bool CaricaSistema(const QString& percorso, QString* errore = nullptr);
    // Writes the system to `percorso`, asking first when the file exists; false when
    // nothing was written.
    bool SalvaSistema(const QString& percorso);

    // ---- handlers
    void MSFlexGrid1_Click(int riga, int colonna);
    void Command2_Click();   // "Deseleziona"
    void Combo2_Click();     // a size chosen
    void Combo1_Click();     // a system chosen
    void Command4_Click();   // "Elabora"
    void Command15_Click();  // "Fisse"
    void Command16_Click();  // "Pari/Dispari"
    void Command17_Click();  // "Consecutivi"
    void Command23_Click();  // "Somma"
    void Command24_Click();  // "Gruppi"
    void Command1_Click();   // "Annulla Condizioni"
    void Command14_Click();  // "Salva"
    void List4_Click(int riga);
    // Selects a size or a system by its text as a user's choice; false when not offered.
    bool SelezionaQuanti(const QString& quanti);
    bool SelezionaSistema(const QString& voce);

    // ---- page "Spoglio": the drawn numbers and the check of the development
    const qn::ElementiSortiti& Sortiti() const { return sortiti_; }
    void MSFlexGrid2_Click(int riga, int colonna);
    void Command10_Click();  // "Deseleziona"
    void Command25_Click();  // "Colonna da Archivio"
    void Command26_Click();  // "Colonna Casuale"
    void Command12_Click();  // "Spoglio"
    void Command22_Click();  // "Schedine Vincenti"
    void Command21_Click();  // "Spoglio da Archivio"
    // ---- page "Reruderu": the printed listing of the development
    void Command6_Click();
    // The listing into `stampante`, on the worker under the progress window with Stop;
    // false when it did not start.
    bool StampaSviluppo(std::shared_ptr<Stampante> stampante);

    // ---- page "Schedina": the slips of the development and the urn
    const qn::PaginaSchedine& Schedine() const { return schedine_; }
    void Command5_Click();             // "Gioca Sistema"
    // "Gioca Sistema" confirmed: the slips listed.
    void VisualizzaSelezioneSchede();
    void Combo6_Click(int indice);     // a slip chosen ("TUTTE" = 0)
    void Combo4_Click(int indice);     // a panel chosen
    void Command9_Click(int indice);   // urn button (number indice + 1)
    void Picture1_Click(QPointF unita);
    void Command11_Click();            // "Reset"
    void Command7_Click();             // "Cancel": "Pulisci Schedina"
    void Command8_Click();             // "Stampa "
    // "Stampa " into `stampante`: the range, all slips with the summary page, the slip
    // shown, or the marks as made. Runs under the progress window with Stop; false when
    // nothing was started.
    bool StampaSchedine(std::shared_ptr<Stampante> stampante);

    // The condition window of a kind, created for this builder when its slot has none.
    FinestraCondizione* FinestraDi(TipoCondizione tipo);

    // How "Salva" asks for the file: the program folder and the filter in, the chosen
    // path out ("" when cancelled). A save dialog that asks nothing of its own.
    static std::function<QString(QWidget* padre, const QString& cartella, const QString& filtro)> ScegliFile;

    // Shows the state again.
    void Mostra();

    QTabWidget* SSTab1 = nullptr;
    // "Sistemi"
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;   // the forecast list
    QLabel* Label4 = nullptr;   // in play
    QLabel* Label21 = nullptr;  // even/odd
    QComboBox* Combo2 = nullptr;  // sizes
    QComboBox* Combo1 = nullptr;  // systems of the size
    QGroupBox* Frame2 = nullptr;  // "Sistemi disponibili con 10 numeri"
    std::array<QLabel*, 2> Label13{};  // integral columns: (0) on "Reruderu", (1) on "Sistemi"
    QPushButton* Command15 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command17 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label19 = nullptr;  // "Colonne:"
    QLabel* Label20 = nullptr;  // running count
    QLabel* Label11 = nullptr;  // "Attendere..."
    QLabel* Label22 = nullptr;  // instructions
    // The stake boxes "0,50" .. "5" and their total (members with their own stake).
    std::array<QCheckBox*, 6> Check2{};
    QLabel* Label18 = nullptr;
    const qn::ImportoColonna& Importo() const { return importo_; }
    void Check2_Click(int indice);
    std::array<QPushButton*, 4> Command13{};  // "Chiudi" on each page
    std::array<QPushButton*, 4> Command3{};   // help on each page
    // "Reruderu": the development, one line a column. `Testo` lists the columns in
    // memory, read-only, a line made only when shown: it is the page's view of a
    // development above 100,000 columns. Up to that, `TestoModificabile` stands in its
    // place with the development as a text the user may edit; every job that reads the
    // development reads that text first.
    QListView* Testo = nullptr;
    QPlainTextEdit* TestoModificabile = nullptr;
    QLabel* Label7 = nullptr;   // system type
    QLabel* Label2 = nullptr;   // columns played
    QLabel* Label10 = nullptr;  // cost of the development
    QLabel* Label14 = nullptr;  // cost of the integral
    QLabel* Label15 = nullptr;  // saving
    QLabel* Label8 = nullptr;   // reduction
    QLabel* Label17 = nullptr;  // slips
    std::array<QComboBox*, 4> Combo3{};  // fixed, even/odd, sum, consecutive
    QListWidget* List4 = nullptr;        // groups
    QPushButton* Command14 = nullptr;    // "Salva"
    QPushButton* Command6 = nullptr;     // "Stampa"
    QPushButton* Command5 = nullptr;     // "Gioca Sistema"
    // "Spoglio"
    FlexGrid* MSFlexGrid2 = nullptr;
    QLabel* Label3 = nullptr;   // the forecast of the last development
    QLabel* Label5 = nullptr;   // drawn numbers
    QLabel* Label9 = nullptr;   // how many guessed
    std::vector<QLabel*> Label6;  // one counter per class of the member
    QComboBox* Combo5 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command25 = nullptr;
    QPushButton* Command26 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command22 = nullptr;
    QPushButton* Command21 = nullptr;
    // "Schedina"
    QLabel* Label16 = nullptr;
    QLabel* Label24 = nullptr;
    Figura* Picture1 = nullptr;
    QComboBox* Combo4 = nullptr;   // panels
    QComboBox* Combo6 = nullptr;   // "TUTTE", the slips
    std::array<QComboBox*, 2> Combo7{};  // "Stampa da ", "Fino a "
    QCheckBox* Check1 = nullptr;   // "Intervallo"
    QGroupBox* Frame38 = nullptr;  // "Seleziona schedina"
    QPushButton* Command8 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command11 = nullptr;
    std::array<PulsanteUrna*, 90> Command9{};

protected:
    void primaApertura() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void paginaSistemi(QWidget* p);
    void paginaReruderu(QWidget* p);
    void allargaSviluppo(QWidget* pagina);
    void paginaSpoglio(QWidget* p);
    void paginaSchedina(QWidget* p);
    // Gives a slip list (made by the layout) `schedine` slips and chooses its first line.
    static void ImpostaSchedine(QComboBox* c, int64_t schedine);
    void mostraPronostico();
    void mostraCatalogo();
    void mostraCondizioni();
    void mostraRisultati();
    void mostraSviluppo();
    // The development a job reads. While the page shows the editable text, the text is
    // read afresh: when every line is a column, its columns become the development's
    // (`valido`); otherwise the development stays as it was, `colonne` holds the columns
    // of the lines before the first faulty one and `rigaErrata` names that line (from 1).
    // A read-only development is read from memory. `righe` holds the text's lines while
    // the text is read (null otherwise).
    struct SviluppoLetto {
        bool valido = true;
        std::size_t rigaErrata = 0;
        std::shared_ptr<const qn::ColonneOrtogonali> colonne;
        std::shared_ptr<const std::vector<std::string>> righe;
    };
    SviluppoLetto leggiSviluppo();
    // For the jobs that never run on a faulty text: false when a line is not a column
    // (the message shown, the line brought under the cursor); `colonne` otherwise.
    bool sviluppoPerLavoro(std::shared_ptr<const qn::ColonneOrtogonali>& colonne);
    void rigaNonConforme(std::size_t riga);
    void avviso(const std::string& testo);
    void concludi(qn::EsitoSviluppo esito, bool fermato, const QString& errore, const qn::RichiestaSviluppo& r);
    void principaleAttiva(bool attiva);
    void mostraSortiti();
    void avviaSpoglio(bool elenca);
    void mostraSpoglio(const qn::EsitoVerifica& esito);
    double centesimi() const;
    // "Costo Sistema Elaborato" of `colonne`, at the cost of a column of this game.
    std::string costoStampato(const qn::ColonneOrtogonali& colonne) const;

    const MembroFinestra* membro_;
    int slot_;
    qn::StatoOrtogonale stato_;
    ModelloSviluppo* modello_ = nullptr;
    // The columns the editable text was written from or last read into; while they are
    // the development's, the text is what the jobs read.
    std::shared_ptr<const qn::ColonneOrtogonali> colonneTesto_;
    bool modificabile_ = true;
    // The editable text of the development just completed, made by its job; the page
    // takes it when it shows that development.
    std::shared_ptr<TestoPreparato> testoPronto_;
    QStringList vociMostrate_;
    std::array<QPointer<FinestraCondizione>, 5> proprie_{};  // condition windows kept here
    std::shared_ptr<std::atomic<int64_t>> sviluppate_;
    qn::ElementiSortiti sortiti_;
    qn::PaginaSchedine schedine_;
    qn::ImportoColonna importo_;
    void mostraSchedina();
    void mostraImporto();
};

// Opens a new SuperEnalotto (10eLotto) builder from the menu, in the lowest free slot;
// null when it could not be created.
SistemiOrtogonali* CreaSistemaSuper(Ospite* principale);
SistemiOrtogonali* CreaSistemaDieci(Ospite* principale);
// The builder of `slot` of the family, null when none.
SistemiOrtogonali* SistemaDiSlot(FamigliaSistemi famiglia, int slot);

}  // namespace qnui
