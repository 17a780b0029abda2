#pragma once
// "Super - Archivio Estrazioni": the SuperEnalotto archive window. It lists the draws of
// Archivio/Super.txt newest first (the last 300, or from the slider's draw on), shows the
// index and annual index of the chosen draw, analyses the listed draws (sum, even/odd,
// consecutive pairs), and adds, changes, inserts and deletes draws, from the keyboard,
// the clipboard, the result page or the update server. Every change of the file goes
// through the safe replace: a failure leaves Super.txt whole.
//
// The window joins two parts: the entry row under the list (EditorSuper: the date lists
// and the typed numbers) and the page "Analisi Colonne" (AnalisiSuper) of the listed
// draws. The window holds the list, the state (browsing, an entry of the next draw, a
// change of a stored one) and every change of the file.

#include <QString>
#include <array>
#include <memory>

#include "superenalotto/IstantaneaSuper.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/superenalotto/EditorSuper.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

namespace qnui {

class AnalisiSuper;

class ArchivioSuper : public FinestraFiglia {
    Q_OBJECT
public:
    explicit ArchivioSuper(Ospite* principale);

    // Reads the file and lists its last 300 draws (all of them when fewer).
    void CaricaEstrazioneSuper();
    // Lists the draws from the slider's draw to the last.
    void AggiornaSlider();
    // Shows the annual index of draw k in Label1/Label3.
    void TrovaAnnuale(int k);
    // Closes the entry row without a question.
    void AnnullaInserimento();
    // Fills the entry row from a text (the clipboard's, or the result page's pieces).
    void VisualizzaClip(const QString& testo);

    void Inserisci_Click();   // "Inserisci Manualmente"
    void ClipB_Click();       // "Inserisci da Appunti"
    void web_Click();         // "Preleva da Internet"
    void Salva_Click();       // "Salva Estrazione"
    void Command7_Click();    // "Annulla Inserimento"
    void Command2_Click();    // "Preleva Archivio"
    void Command3_Click();    // "Modifica Estrazione"
    void Command5_Click();    // "Inserisci Estrazione Mancante"
    void Command6_Click();    // "Salva Modifica"
    void Command4_Click();    // "Annulla Modifica"
    void Command8_Click();    // "Elimina Estrazione"
    void Esc_Click();

    const qn::IstantaneaSuper& archivio() const { return *archivio_; }
    int EstrazioniCaricate = 0;
    int ArchivioSuperOccupato = 0;
    int ModificaInCorso = 0;
    int FinestraPronta = 0;

    FlexGrid* MSFlexGrid1 = nullptr;   // the list
    EditorSuper* MSFlexGrid3 = nullptr;   // entry row
    AnalisiSuper* analisi() const { return analisi_; }
    // The parts' controls under the window's names.
    FlexGrid* MSFlexGrid2 = nullptr;   // even/odd
    FlexGrid* MSFlexGrid4 = nullptr;   // consecutive pairs
    FlexGrid* MSFlexGrid5 = nullptr;   // sums
    std::array<QComboBox*, 3> Combo2{};   // the entry row's date lists
    QSlider* Slider1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Inserisci = nullptr;
    QPushButton* ClipB = nullptr;
    QPushButton* web = nullptr;
    QPushButton* Salva = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Esc = nullptr;
    QPushButton* Guida = nullptr;

    // Time limit of the result page and of the server's files (tests shorten it).
    int attesaMs = 15000;

protected:
    void primaApertura() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ImpostaFinestra();
    void elenca(int primaRiga);
    void apriEntrata(int indiceData);
    int estrazioneMostrata() const;
    // Replaces Super.txt with `testo`; false after a failure (a message says so). A change
    // done with something left to tidy up puts its warning in `avviso`, when given.
    bool riscrivi(const std::string& testo, std::string* avviso = nullptr);
    // After Super.txt changed: every window closed, the status bar refreshed and the
    // notice shown, with `nota` under it when not empty.
    void dopoModifica(const QString& nota = QString());
    void mostraRiga(int riga);

    std::shared_ptr<const qn::IstantaneaSuper> archivio_;
    AnalisiSuper* analisi_ = nullptr;
};

ArchivioSuper* ApriArchivioSuper(Ospite* principale);

}  // namespace qnui
