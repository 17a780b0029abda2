#pragma once
// The board highlights, one implementation for every board window: it creates the
// selectors and colour buttons of a window's frame "Evidenzia", reads the table the
// window's grid shows (kept by the window beside the grid) as the engine's cell matrix
// (boards/Evidenzia.h) and paints the cells the engine names:
// background the colour of the chosen button, text the system colour for highlighted
// text. Highlights accumulate until the window fills its grid again.
//
// A window is a member of the family through its MembroEvidenzia: the rectangle it scans,
// its progress bar, its colour buttons with the item each highlight takes and their first
// colours, the procedures it carries (delay marks, series, previous positions) and
// whether a choice paints at once. The window keeps the procedures' names (Velemento,
// Vformazione ...) as one-line calls into this class.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "boards/Evidenzia.h"
#include "boards/TabelloneAnalitico.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QWidget;

namespace qnui {

class FlexGrid;
class PulsanteColore;
class Sessione;

struct MembroEvidenzia {
    qn::AreaEvidenzia area;      // rows and columns scanned
    bool barra = true;           // the steps go to the window's own progress bar
    // The colour button (item of the array) each highlight takes.
    int coloreElemento = 0;
    int coloreGruppi = 2;
    int coloreParitaTerzi = 0;   // "Pari", "Dispari" and the three thirds
    int coloreMassimi = 1;
    int coloreSerie = 3;
    std::array<QColor, 4> coloriIniziali;  // first colours; an invalid one: no such button
    bool suggerimentoColori = true;        // the colour buttons tell "Imposta colore"
    bool ritardi = false;                  // "Ritardi", "Massimi", "Centenari" (Vritardi)
    bool serie = true;                     // the stored series (CaricaPersonali, Vpersonali)
    enum class PrimiCinque { Nessuno, Tabellone, Anno };
    PrimiCinque primiCinque = PrimiCinque::Nessuno;
    QColor colorePrimiCinque;              // first colour of its button
    QString voceElemento = QStringLiteral("Elemento");  // item 0 of the element box
    bool subito = false;                   // a choice paints at once instead of at the next run
    bool elementoEGruppi = true;           // the element box and the formations (a grid with series only has neither)
};

// The members of the Lotto boards.
MembroEvidenzia MembroTabellone();
MembroEvidenzia MembroArchivioEsteso();
MembroEvidenzia MembroCaselle();
// The 10eLotto year grid (the twenty number columns) and delay board (series only).
MembroEvidenzia MembroAnnoDieci();
MembroEvidenzia MembroTabelloneDieci();

class EvidenziaFormazioni : public QObject {
    Q_OBJECT
public:
    // Creates the member's controls as children of `finestra`; the window places them.
    EvidenziaFormazioni(QWidget* finestra, FlexGrid* griglia, Sessione& sessione, const MembroEvidenzia& membro);

    const MembroEvidenzia& membro() const { return membro_; }

    QComboBox* Combo1 = nullptr;   // the element box: item 0, then "1".."90" (null for a member without it)
    QComboBox* Combo2 = nullptr;   // "Ritardi", "Massimi", "Centenari" (members with delay marks)
    QComboBox* Combo3 = nullptr;   // the 53 formations (null for a member without them)
    QComboBox* Combo6 = nullptr;   // the stored series (members with series)
    QPushButton* Command1_2 = nullptr;          // reloads the series list
    std::array<PulsanteColore*, 4> colori{};    // the colour-button array; null where the member has no item
    PulsanteColore* Command4 = nullptr;         // colour of the previous positions
    QProgressBar* barra = nullptr;              // the window's own bar, when the member has one

    // The previous positions of the analytic board need the draws: the window tells the
    // writes for the grid as shown.
    std::function<std::vector<qn::ScritturaCella>(const qn::MatriceCelle&)> primiCinqueTabellone;

    // The table the grid shows, kept by the window: loaded, sorted and emptied with the
    // grid. Without one the grid holds no number.
    qn::TabellaCelle* tabella = nullptr;

    // The cells of the table as the engine reads them.
    qn::MatriceCelle leggi() const;
    // Paints `celle` with `colore`.
    void dipingi(const std::vector<qn::Cella>& celle, const QColor& colore);

    // ---- the procedures
    void Velemento();
    void Vformazione();
    // The group of the entry chosen in Combo3 (Eradicali, Egemelli, Edecine ... E61_90).
    void Formazione();
    void Vritardi();
    void Emax();
    void Ecentenari();
    // Appends the stored series to Combo6 (the caller empties it first) and shows item 0.
    void CaricaPersonali();
    // The numbers of the series chosen in Combo6 (none for item 0): NumeriSerie,
    // NumeroElementi and the session's series numbers. The clipboard is left alone.
    void PrelevaElementi();
    void Vpersonali();
    void PrimiCinque();

    std::vector<int> NumeriSerie;
    int NumeroElementi = 0;

private:
    void passi(int quanti);
    QColor coloreItem(int item) const;
    qn::AreaEvidenzia area() const { return membro_.area; }

    QWidget* finestra_;
    FlexGrid* griglia_;
    Sessione& sessione_;
    MembroEvidenzia membro_;
};

}  // namespace qnui
