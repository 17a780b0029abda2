#pragma once
// The analysis panel of the archive window ("Analisi Estrazioni"), given the draw the
// window shows: sums, distances and differences of its positions, the classes of its
// numbers (decina, cadenza, figura), the last eighteen draws of a wheel up to it, the
// numbers and pairs it repeats, the search of any draw by date or index, and the user's
// series and tables.
//
// The highlights of repeated numbers, series and tables are marks on the window's draw
// grid: the panel asks for them with marcheRichieste(); when a choice of the panel
// changes what the whole window shows, it asks with aggiornamentoRichiesto().

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "archive/ArchivioAnalisi.h"
#include "archive/ArchivioIndici.h"
#include "series/ArchivioSerie.h"
#include "usertables/Formazioni.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qnui {

class DatiArchivio;
class FlexGrid;
class Sessione;

class AnalisiEstrazione : public QWidget {
    Q_OBJECT
public:
    AnalisiEstrazione(DatiArchivio& archivio, Sessione& sessione, QWidget* padre = nullptr);

    // The fixed texts of the grids; the highlight list of the sums table filled again.
    void scriviIntestazioni();
    // Every panel for draw `k` (a draw outside the archive shows the nearest one).
    void mostra(int32_t k);

    // ---- The controls, for the tests that act on them as the user does
    enum class Griglia { Tabella, Decine, Cadenze, Figure, Ultime, Ricercata, FattiRicercata };
    FlexGrid* griglia(Griglia g) const;
    enum class Controllo {
        Schede,          // the tabs
        Decina,          // the decina to highlight
        DataCercata,     // "Ricerca per Data"
        TrovaData,
        IndiceAssoluto,  // "Ricerca per Indice"
        IndiceAnnuale,
        IndiceMensile,
        IndiceCercato,
        TrovaIndice,
        Trovate,         // the draws found by an annual or monthly index
        BarraRicerca,    // the searched draw
        Serie,           // "Archivio Serie"
        Evidenzia,       // the value to highlight in the pair table
        Distanze,        // the pair table of distances
    };
    QWidget* controllo(Controllo c) const;
    template <class T>
    T* controllo(Controllo c) const {
        return qobject_cast<T*>(controllo(c));
    }

signals:
    // Colour the cells marked in `marche` on the draw grid (whiten them all first when
    // `sbianca`).
    void marcheRichieste(const qn::MarcheGriglia& marche, const QColor& colore, bool sbianca);
    // Show the draw again in the whole window.
    void aggiornamentoRichiesto();

private:
    QWidget* creaTabSomme();
    QWidget* creaTabClassi();
    QWidget* creaTabUltime();
    QWidget* creaTabRipetizioni();
    QWidget* creaTabRicerca();
    QWidget* creaTabPersonali();

    const qn::RecordEstrazione& estrazioneMostrata();

    // Sums, distances, differences
    void calcolaTabella(bool nuoviColori = true);
    void riempiCombo8();
    void Option1_Click(qn::TipoTabella tipo);
    void Check1_Click();
    void Combo8_Click();
    void Combo8_Change(const QString& testo);
    // Repetitions
    void Ripetizioni();
    void List1_Click();
    void List2_Click();
    // Classes and the last eighteen draws
    void mostraClassi(const qn::RecordEstrazione& e);
    void VisualizzaEstrazioni();
    // Search
    enum class TipoIndice { Assoluto, Annuale, Mensile };
    void VisualizzaEstrazioneRicerca();
    void Command11_Click();
    void Command10_Click();
    void Option2_Click(TipoIndice tipo);
    void List3_Click();
    // Series and tables
    void CaricaPersonali();
    void CaricaFormazioni();
    void CaricaFormazioniSerie(int tabella);
    void Combo6_Click();
    void Combo7_Click();
    void VisualizzaPersonali();
    void VisualizzaFormazioniPersonali(int indice);

    DatiArchivio& archivio_;
    Sessione& sessione_;
    int32_t mostrata_ = 0;

    QTabWidget* SSTab2 = nullptr;
    FlexGrid* MSFlexGrid4 = nullptr;   // last eighteen draws
    FlexGrid* MSFlexGrid5 = nullptr;   // decine
    FlexGrid* MSFlexGrid6 = nullptr;   // cadenze
    FlexGrid* MSFlexGrid7 = nullptr;   // figure
    FlexGrid* MSFlexGrid8 = nullptr;   // searched draw
    FlexGrid* MSFlexGrid9 = nullptr;   // searched draw's facts
    FlexGrid* MSFlexGrid10 = nullptr;  // sums, distances, differences
    // Tab "Som/Dis/Dif"
    std::array<QRadioButton*, 3> Option1{};
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo8 = nullptr;
    // Tab "Dec/Cad/Fig"
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QComboBox* Combo5 = nullptr;
    // Tab "Ultime 18 Estrazioni"
    QComboBox* Combo9 = nullptr;
    QComboBox* Combo10 = nullptr;
    QCheckBox* Check3 = nullptr;
    // Tab "Ripetizioni"
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    // Tab "Ricerca Estrazione"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command11 = nullptr;
    std::array<QRadioButton*, 3> Option2{};
    QLineEdit* Text2 = nullptr;
    QPushButton* Command10 = nullptr;
    QListWidget* List3 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    // Tab "Personali"
    QComboBox* Combo6 = nullptr;
    QPushButton* Command12 = nullptr;  // "Ricarica l'archivio serie"
    QComboBox* Combo7 = nullptr;
    QPushButton* Command9 = nullptr;  // "Ricarica le tabelle"
    QListWidget* List4 = nullptr;

    // Series and tables as read when their lists were loaded.
    std::vector<qn::RecordSerie> serie_;
    std::vector<qn::FormazioneUtente> tabelle_;
    qn::RipetizioniEstrazione ripetizioni_;
    // The value marked in the pair table: the entry chosen in "Evidenzia:" or the text
    // typed there; none after the table's kind changes.
    std::optional<long long> evidenziato_;
};

}  // namespace qnui
