#pragma once
// "Gestione Estrazioni": the browser of the Lotto archive and the place where draws are
// entered, corrected, inserted and deleted.
//
// The window joins two parts: to the left the draw editor (EditorEstrazione: the draw
// grid, the national wheel and the date lists) with the bar that runs through every
// draw; to the right the tab "Inserisci/Modifica", with the commands that add the next
// draw (by hand, from the clipboard, from the result page) and change stored draws, and
// the tab "Analisi Estrazioni", the analysis panel (AnalisiEstrazione) of the draw shown.
// Browsing reads only the session's archive snapshot and the indices computed once from
// it, so it is instant at every step of the bar.
//
// The window holds the state: browsing, an entry of the next draw, or a change of a
// stored draw. While an entry or a change is open the session's busy flag is set, the
// editor takes typed digits and leaving the window asks first. The editor's entry is
// checked by the engine; every rewrite of the archive replaces both archive files
// together, so a failure leaves the old archive.

#include <QString>
#include <cstdint>
#include <memory>

#include "archive/ArchivioModifica.h"
#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class AnalisiEstrazione;
class DatiArchivio;
class EditorEstrazione;

class Archivio : public FinestraFiglia {
    Q_OBJECT
public:
    enum class Stato {
        Navigazione,  // browsing
        Inserimento,  // entering the next draw
        Modifica,     // correcting the draw shown or inserting a missing one after it
    };

    explicit Archivio(Ospite* principale);
    ~Archivio() override;

    Stato stato() const { return stato_; }
    // The draw shown (the bar's value).
    int32_t estrazioneMostrata() const;

    static QString TestoAiuto();

    // ---- The parts and controls, for the tests that act on them as the user does
    EditorEstrazione* editor() const { return editor_; }
    AnalisiEstrazione* analisi() const { return analisi_; }
    QScrollBar* barra() const { return VScroll1; }
    QTabWidget* schede() const { return SSTab1; }  // "Inserisci/Modifica", "Analisi Estrazioni"
    enum class Comando {
        Prima,               // ▲ first draw
        Ultima,              // ▼ last draw
        Chiudi,
        Guida,
        Inserisci,           // "Inserisci Manualmente"
        DaAppunti,           // "Inserisci da Appunti"
        DaInternet,          // "Preleva da Internet"
        SalvaEstrazione,
        AnnullaInserimento,
        ArchivioDalWeb,      // "Preleva Archivio dal Web"
        Modifica,            // "Modifica Estrazione"
        Mancante,            // "Inserisci Estrazione Mancante"
        SalvaModifica,
        AnnullaModifica,
        Elimina,
        Superenalotto,
    };
    QPushButton* pulsante(Comando c) const;
    enum class Indice { Assoluto, Annuale, Mensile };
    QLabel* indice(Indice i) const;
    // "Modifica Estrazione N° k"
    QGroupBox* riquadroModifica() const { return Frame3; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* creaPaginaInserisci();
    void posizionaBarra();

    // ---- Browsing and refresh
    void Scrivi();            // fixed texts and colours of the grids
    void MostraEstrazione();  // the draw at the bar's value in every panel
    void VisualizzaDati();    // the numbers of the draw shown and its analysis
    void mostraA(int32_t k);  // moves the bar to k and shows it even when it stands there
    void Command1_Click();    // first draw
    void Ultima_Click();      // last draw
    void Esc_Click();
    void Info_Click();
    void Command13_Click();   // the SuperEnalotto archive

    // ---- A new draw
    void avviaInserimento();
    void Inserisci_Click();
    void ClipB_Click();
    void web_Click();
    void Command2_Click();    // the whole archive from the update server
    // Fills the grids from a text holding a draw; false (and the warning) when the text
    // does not give every number.
    bool VisualizzaClip(const QString& testo);
    void Salva_Click();
    void Command7_Click();    // cancel the entry

    // ---- Changing stored draws
    void avviaModifica(qn::TipoModifica tipo);
    void Command3_Click();    // correct the draw shown
    void Command5_Click();    // insert a missing draw after the draw shown
    void Command6_Click();    // save the change
    void Command4_Click();    // cancel the change
    void Command8_Click();    // delete the draw shown
    void eseguiRiscrittura(const qn::Modifica& m);
    // `nota`: the warning of a change done with something left to tidy up.
    void AggiornaArchivioModificato(const QString& nota = QString());

    // ---- State: every change of state goes through here, which also sets the
    // session's busy flag and enables the controls of that state.
    void impostaStato(Stato s);
    bool occupato() const { return stato_ != Stato::Navigazione; }
    // Asks before losing what was typed; true to go on.
    bool confermaPerdita(std::string_view testo);
    // Back to browsing on draw `k` (the last draw when 0).
    void tornaANavigazione(int32_t k = 0);
    void cancellaIndici();

    void minimizzato(bool si);

    std::unique_ptr<DatiArchivio> archivio_;
    Stato stato_ = Stato::Navigazione;
    qn::TipoModifica tipoModifica_ = qn::TipoModifica::Correzione;
    QString didascalia_;  // the browsing caption

    // Controls (named as the program's documentation names them).
    EditorEstrazione* editor_ = nullptr;
    AnalisiEstrazione* analisi_ = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Ultima = nullptr;
    QPushButton* Esc = nullptr;
    QPushButton* Info = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Inserisci Ultima  Estrazione"
    QGroupBox* Frame2 = nullptr;  // "Aggiorna Archivio"
    QGroupBox* Frame3 = nullptr;  // "Modifica Estrazione N°"
    QGroupBox* Frame4 = nullptr;  // "Indici"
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
    QPushButton* Command13 = nullptr;
    QLabel* Label1 = nullptr;  // draw index
    QLabel* Label3 = nullptr;  // annual index
    QLabel* Label4 = nullptr;  // monthly index
};

// Shows the archive window's single instance (menu item "mnuArchivio", toolbar button
// "archivio", and again after the notice that follows a change of the archive).
Archivio* ApriArchivio(Ospite* principale);

}  // namespace qnui
