#pragma once
// "Statistica Ambi": the 4005 pairs with their delay and outings over the search range
// on one wheel or on all wheels ("Elabora Ambi"), the 89 pairs of one head number with
// their last outing ("Capogioco"), and the outings of one of those pairs with the
// presence report built from them. Built on the frame of "Statistica Estratti".

#include <array>
#include <optional>

// The engine's header has the same name as this one: reach it by its own folder.
#include "stats/StatisticaAmbi.h"
#include "ui/stats/StatisticaElementi.h"

namespace qnui {

class StatisticaAmbi : public TelaioStatistica {
    Q_OBJECT
public:
    explicit StatisticaAmbi(Ospite* principale);

    // "Elabora Ambi": all pairs on the chosen wheel, or on all wheels.
    void VisualizzaAmbi();
    // "Capogioco": the pairs of NumeroCapogioco.
    void VisualizzaCapogioco();
    // "Dettagli Sortite": the outings of AmboSelezionato.
    void DammiAbbinamenti() override;

    int NumeroCapogioco = 0;                 // picked on the board, 1..90
    std::array<int, 2> AmboSelezionato{};    // head number, other number; (0, 0) none

protected:
    void Elabora() override { VisualizzaAmbi(); }
    void ElaboraNumero() override { VisualizzaCapogioco(); }
    // Opens on the pairs of number 1 on "Bari", no pair selected.
    void PrimoCalcolo() override { Command1_Click(2); }
    int& NumeroTabellone() override { return NumeroCapogioco; }
    bool RigaScelta() const override { return AmboSelezionato[0] > 0 && AmboSelezionato[1] > 0; }
    void ScegliRiga(const QString& testo) override { AmboSelezionato = {testo.left(2).toInt(), testo.right(2).toInt()}; }
    qn::ReportPresenze Presenze() override;
    void OrdinaGriglia2(int indice) override;
    void OrdinaGriglia4(int indice) override;

private:
    // The pair grid laid out for ambi_, then its rows in their order.
    void riempiAmbi();
    void scriviAmbi();
    // The rows of testa_, in their order, into the head-number grid.
    void riempiCapogioco();

    std::optional<qn::RisultatoAmbi> ambi_;       // the pair grid's result
    std::optional<qn::RisultatoAmbiTesta> testa_;  // the head-number grid's result
    std::array<int, 2> amboElenco_{};  // the pair of the outing list on screen
};

// Shows the single "Statistica Ambi" window (creating it on first use).
StatisticaAmbi* ApriStatisticaAmbi(Ospite* principale);

}  // namespace qnui
