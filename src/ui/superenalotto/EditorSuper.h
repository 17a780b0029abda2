#pragma once
// The entry row of the SuperEnalotto archive window: the date chosen in three lists laid
// over its first cell (day, month, year; the days follow the month and the year), then
// the six numbers, the Jolly and the SuperStar, typed two digits a cell: after the
// second digit the cursor moves right, from the SuperStar back to the first number.
// Digits count only while `prendeCifre` says so (an entry or a change is open); other
// characters change nothing. What was typed comes out as the cells and the lists hold
// it: the editor neither checks it nor touches the archive.

#include <QString>
#include <array>
#include <functional>

#include "common/Data.h"
#include "superenalotto/ModificaSuper.h"
#include "ui/widgets/FlexGrid.h"

class QComboBox;

namespace qnui {

class EditorSuper : public FlexGrid {
    Q_OBJECT
public:
    explicit EditorSuper(QWidget* padre = nullptr);

    // Lays out the row at height `alto`, `larghezza` wide, its heading row `altezzaTestata`
    // high (pixels).
    void Impagina(int alto, int larghezza, int altezzaTestata);
    // Opens the row on date `d`, empty cells left as they are, the cursor on the first number.
    void Apri(qn::Data d);
    // Empties and hides the row.
    void Chiudi();
    // Refills the day list with the days of the month of `data` ("dd/mm/yyyy").
    void ScriviGiorni(const QString& data);
    // The cells as typed (trimmed) and the date of the lists.
    qn::CelleSuper celle() const;
    qn::Data dataScelta() const;

    std::function<bool()> prendeCifre;
    std::array<QComboBox*, 3> Combo2{};   // day, month, year

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void selezionaData(qn::Data d);

    int cifre_ = 0;
    QString caratteri_;
};

}  // namespace qnui
