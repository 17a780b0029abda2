#pragma once
// The scan of a stored series wheel by wheel: a new window for every scan, with one grid
// for the estratto (one number) or the ambo (more numbers) and, for three or more numbers,
// a second grid for the terno. A click on a column heading sorts the wheels by it
// (qn::OrdinaRigheSpoglio on the table shown, markers by qn::ClicSuColonna).

#include <vector>

#include "common/OrdineColonne.h"
#include "series/SpoglioSerie.h"
#include "ui/series/FinestraCalcolo.h"

namespace qnui {

class FlexGrid;

class FinestraSpoglio : public FinestraCalcolo {
    Q_OBJECT
public:
    // Scans `numeri` over the span of the archive in use; the window appears with the
    // result. Returns nullptr when the scan could not start.
    static FinestraSpoglio* Apri(Ospite* principale, const std::vector<int>& numeri);

    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* MSFlexGrid2 = nullptr;

    void MSFlexGrid1_Click(int colonna);
    void MSFlexGrid2_Click(int colonna);

private:
    FinestraSpoglio(Ospite* principale, std::vector<int> numeri);
    bool avvia();
    void riempi(const qn::TabellaSpoglio& t);
    // The table shown in both grids.
    void mostra();
    // A click on column `colonna` of the first (prima) or second grid.
    void ordina(bool prima, int colonna);
    void disponi() override;

    std::vector<int> numeri_;
    qn::TabellaSpoglio tabella_;
    qn::OrdineColonne ordinePrima_, ordineSeconda_;
};

}  // namespace qnui
