#pragma once
// "Estratti Top in Ambo": at the left the table of the most delayed numbers (each wheel,
// "Tutte" and the "Top Ten" of all cells, from the current delays at the archive's end);
// at the right two pair grids, each listing the 89 pairs of a head number with their
// delays over the search range on its wheel or on all wheels. A click in the table makes
// the number (and its wheel) the head of one pair grid, the first and the second in
// turn; "Elabora Ambi" computes both lists. The range labels follow the search range; the
// lists are recomputed only on request.

#include <array>
#include <optional>

#include "stats/top/ListeTop.h"
#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace qnui {

class FlexGrid;

class Top10inambo : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Top10inambo(Ospite* principale);

    FlexGrid* MSFlexGrid1 = nullptr;  // the table
    FlexGrid* MSFlexGrid2 = nullptr;  // first pair list
    FlexGrid* MSFlexGrid3 = nullptr;  // second pair list
    std::array<QPushButton*, 3> Command1{};  // "Elabora Ambi", "Chiudi", help
    QGroupBox* Frame4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    // A click on cell (riga, colonna) of the table: the head of the next pair grid.
    void MSFlexGrid1_Click(int riga, int colonna);
    // "Elabora Ambi": both pair lists over the search range; "Selezionare Estratto col
    // Mouse" when neither grid has a head number.
    void Elabora();
    void Aiuto();

    // The head number and wheel of pair grid 0 (MSFlexGrid2) or 1 (MSFlexGrid3).
    const std::optional<qn::Capogioco>& capogioco(int griglia) const { return capi_[static_cast<std::size_t>(griglia)]; }
    const qn::TabellaTopTen& tabella() const { return tabella_; }

protected:
    void primaApertura() override;

private:
    void ImpostaTopTen();
    void intestazione(int griglia);
    void riempiAmbi(int griglia, const std::vector<qn::VoceTop>& ambi);
    FlexGrid* grigliaAmbi(int griglia) const { return griglia == 0 ? MSFlexGrid2 : MSFlexGrid3; }

    qn::TabellaTopTen tabella_;
    std::array<std::optional<qn::Capogioco>, 2> capi_;
    int griglia_ = 1;  // the pair grid that took the last choice
};

// Shows the single "Estratti Top in Ambo" window (creating it on first use).
Top10inambo* ApriTop10inambo(Ospite* principale);

}  // namespace qnui
