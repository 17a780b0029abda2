#pragma once
// "Isocroni a Valenza Multipla": numbers, or pairs, standing at the same delay on two or
// more wheels, one grid row per delay with five columns per wheel (each number at the
// position it held in the draw of the row) and the count of the row's cells.
//
// The rows come from the engines of stats/Valenza.h, run on the worker; the grid, with
// its highlights, is the table qn::TabellaIsocroni builds of the rows in the order
// qn::OrdinaIsocroni gives them; the window spreads the column widths over its width. The grid holds one row per delay that
// has something to show, however old.

#include <QString>
#include <array>
#include <optional>

#include "ui/app/FinestraFiglia.h"
// The engine's header, by its path: "stats/Valenza.h" names this header here.
#include "stats/Valenza.h"
#include "ui/widgets/FlexGrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qnui {

class Valenza : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Valenza(Ospite* principale);

    // The empty grid: 52 columns, the heading row, the column shading.
    void Disegna();
    // Places the panels and spreads the column widths over the window.
    void AggiornaScreen();

    // "Aggiorna": runs the elaboration of the chosen option, then the highlights. False
    // when another computation is running.
    bool Command1_Click(int indice);  // 0 "Aggiorna", 1 "Chiudi", 2 help
    // Sort by delay: a click in column 0 (heading included) alternates descending and
    // ascending, the heading "Rit.<<" / "Rit.>>" telling which.
    void MSFlexGrid1_Click(int riga, int colonna);
    // Double-click on a filled cell of columns 1..51 (a number, or the row's count): offers
    // its text as a one-number series.
    void MSFlexGrid1_DblClick(int riga, int colonna);

    std::array<QRadioButton*, 3> Option1{};  // "Estratti", "Ambi per Estratto", "Ambi"
    std::array<QPushButton*, 3> Command1{};
    QGroupBox* Frame1 = nullptr;  // range panel
    QGroupBox* Frame2 = nullptr;  // result panel, captioned with the last elaboration
    QGroupBox* Frame3 = nullptr;  // "Evidenzia Estratto"
    QGroupBox* Frame4 = nullptr;  // "Evidenzia Isotopi"
    QComboBox* Combo1 = nullptr;  // "Select", "1".."90"
    QCheckBox* Check1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

signals:
    // A cell's number chosen to be opened as a series (the text for the current series).
    void serieRichiesta(const QString& serie);

protected:
    void primaApertura() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // A new result: shown with the highlights of `numero` (0: none) and of the isotopes.
    void riempi(const qn::RisultatoIsocroni& r, int numero, bool isotopi);
    // The rows of ris_ in their order, with their highlights; the delay heading.
    void mostra();
    // The fill of the delay cells: the palette's highlighted-text colour.
    qn::ColoreRGB sfondoRitardo() const;

    std::optional<qn::RisultatoIsocroni> ris_;
    int numero_ = 0;
    bool isotopi_ = false;
    bool decrescente_ = false;  // sorted by decreasing delay ("Rit.<<")
};

// Shows the single "Isocroni a Valenza Multipla" window (creating it on first use).
Valenza* ApriValenza(Ospite* principale);

}  // namespace qnui
