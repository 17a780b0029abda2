#pragma once
// The formation window: for a fixed list of number groups, the current delay, the
// historic delay and the hits of every group on every wheel, on all wheels and for all
// groups together, as ambo, terno or estratto, over the search range of the complete
// archive or the whole personal archive in use; the threshold highlight, the sort of
// the wheels by any column, the hand-over of a group to the series window and, in the
// members that have it, the cage view of the last draws.
//
// One class serves every member: what tells "Decine" from "Cadenze" is the member's
// row of data (formations/MembriFormazione.h). Every figure comes from the engine;
// the window lays out its grids, runs the engine and copies the cells in.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "archive/Maschera90.h"
#include "formations/MembriFormazione.h"
#include "formations/TabellaFormazione.h"
#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn {
struct Istantanea;
struct IndiceFormazioni;
struct GabbiaFormazione;
}  // namespace qn

namespace qnui {

class FlexGrid;

class FinestraFormazione : public FinestraFiglia {
    Q_OBJECT
public:
    FinestraFormazione(Ospite* principale, const qn::MembroFormazione& membro);
    ~FinestraFormazione() override;

    // Opens the window of a member: the one already open is brought to the front;
    // otherwise a new one is laid out, computes its ambo table and shows itself.
    static FinestraFormazione* Apri(Ospite* principale, const qn::MembroFormazione& membro);
    // Opens a user table in a new window, in the lowest free slot of the user-table windows
    // (Tag = slot): captioned with the table's name, laid out for its groups (at most 300,
    // each item cut before its first "S"), its ambo table computed, at the top left.
    static FinestraFormazione* ApriTabellaUtente(Ospite* principale, const QString& nome, const QStringList& gruppi);
    // The window of a member that is open, or null.
    static FinestraFormazione* Aperta(Ospite* principale, const QString& nome);

    // The computation behind the runs: the formation engine. A benchmark puts another
    // computation of the same tables here to time the window around it.
    using MotoreFormazione = std::function<qn::TabelleFormazione(
        const qn::Istantanea&, const qn::IndiceFormazioni&, int32_t inizio, int32_t fine,
        std::span<const qn::Maschera90> gruppi, qn::SorteFormazione sorte, qn::Avanzamento&)>;
    static MotoreFormazione& Motore();

    const qn::MembroFormazione& membro() const { return membro_; }

    // Range refresh: archive kind, range captions, draws analysed, span. Never
    // recomputes the table.
    void PrelevaDate(int inizio, int fine) override;
    // Lays out and empties the table for a run: 1 ambo, 2 terno, 3 estratto.
    void RidisegnaTabella(int indice);
    // Fills the group list, computes the ambo table, then sizes and shows the window.
    void VisualizzaTabella(const QStringList& gruppi, const QString& titolo);
    // The cage view: layout, then the counts.
    void Gabbie();
    void ElaboraGabbie();
    void ElaboraSerieSelezionata();
    // The span of the archive in use by the window's rule (see archive/ArchivioInUso.h).
    void AggiornaArchivioPersonale();

    // 0 "Elabora Serie", 1..3 the tables, 4 help, 5 "Chiudi", 6 "Elabora Gabbie".
    void Command1_Click(int indice);
    void Command2_Click();  // "Colore"
    void Command3_Click();  // "OK": highlight the delays above the threshold
    void Command4_Click();  // "Imposta Archivio Personale"
    void Combo1_Click();
    void MSFlexGrid1_Click(int riga, int colonna);

    // The span the last refresh computed (empty when the archive in use holds nothing).
    int32_t InizioArchivioInUso = 1;
    int32_t FineArchivioInUso = 0;
    int Profondita = 18;  // the cage depth N

    // Controls, named as in the window's design.
    FlexGrid* MSFlexGrid1 = nullptr;  // the table
    FlexGrid* MSFlexGrid2 = nullptr;  // the cage; null in the members without the cage view
    QComboBox* Combo1 = nullptr;      // cage depth; likewise
    QListWidget* List1 = nullptr;     // the groups
    QListWidget* List3 = nullptr;     // the built-in group list, never shown; null in the user tables
    std::array<QPushButton*, 7> Command1{};
    QPushButton* Command2 = nullptr;  // "Colore": its background is the highlight colour
    QPushButton* Command3 = nullptr;  // "OK"
    QPushButton* Command4 = nullptr;  // "Imposta Archivio Personale"
    QLineEdit* text1 = nullptr;       // the threshold
    QLabel* Label1 = nullptr;         // "COMPLETO" / "PERSONALIZZATO"
    QLabel* Label2 = nullptr;         // first draw of the range
    QLabel* Label3 = nullptr;         // last draw of the range
    QLabel* Label4 = nullptr;         // "Estrazioni Analizzate : " and the count
    QGroupBox* Frame1 = nullptr;      // "Serie in Formazione"
    QGroupBox* Frame2 = nullptr;      // "Opzioni:"
    QGroupBox* Frame3 = nullptr;      // the archive in use
    QGroupBox* Frame4 = nullptr;      // "Evidenzia Ritardi Maggiori di :"
    QGroupBox* Frame7 = nullptr;      // "Ricerca archivio completo"

    // The highlight colour (the background of "Colore").
    QColor coloreEvidenza() const { return colore_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The draws and their index for one run of the archive in use.
    struct Dati;
    Dati preparaArchivio();
    std::vector<qn::Maschera90> gruppi() const;
    void elabora(qn::SorteFormazione sorte);
    // The rows "Tutte" and the wheels as the figures, order and highlight are now.
    void mostraTabella();
    // The cage grid at the window's depth: its figures from `c`, or none when null.
    qn::TabellaCelle CelleGabbia(const qn::GabbiaFormazione* c) const;
    // The grid's width by the window's state: normal, maximised. A minimised window keeps
    // the grid as it is, but a layout (`disposizione`) makes it as wide as its columns.
    void impostaLarghezzaGriglia(bool disposizione = false);
    QPointer<QMdiSubWindow> cornice_;  // the frame whose state the grid's width follows
    void disponiCornici();
    void allineaCornici();
    void dimensiona();

    qn::MembroFormazione membro_;
    QColor colore_{255, 255, 0};
    std::optional<qn::SorteFormazione> sorte_;
    qn::RiempimentoFormazione riempimento_;  // the figures of the table on show
    qn::OrdineRuote ordine_ = qn::OrdineNaturale();
    // The highlight of the "Rit =" cells, per block and wheel.
    qn::EvidenzaFormazione evidenza_;
    bool inCorso_ = false;  // a run or a cage view is being computed
    bool tastieraLista_ = false;  // a key in the group list is being handled
    QMetaObject::Connection uscita_;
};

// Shows the formation window of the member named `nome` ("Decine", "Radicali", ...);
// null when no member has that name.
FinestraFormazione* ApriFormazione(Ospite* principale, const QString& nome);

}  // namespace qnui
