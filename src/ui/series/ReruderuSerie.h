#pragma once
// The development of a stored series into its sub-groups of two to seven numbers, each
// with its delay per ambo, on one wheel or on every wheel: one grid per size, side by
// side, sorted by delay with the largest first; a click on a grid sorts it again by
// delay, descending and ascending in turn. A new window for every development.

#include <array>
#include <vector>

#include "series/SviluppoSerie.h"
#include "ui/series/FinestraCalcolo.h"

namespace qnui {

class FlexGrid;

inline const QString DescrizioneReruderu =
    QString(30, QLatin1Char(' ')) +
    QStringLiteral("     Questa finestra visualizza la scomposizione della serie archiviata in lunghette, da ambo fino "
                   "a settina ricercandone il relativo ritardo per ambo.L'elaborazione può essere fatta per ruota o per "
                   "tutte");

class ReruderuSerie : public FinestraCalcolo {
    Q_OBJECT
public:
    // Develops `numeri` (3 to 20) on `ruota` (1..10, 11 every wheel) over the span of the
    // archive in use. Returns nullptr when the development could not start.
    static ReruderuSerie* Apri(Ospite* principale, const std::vector<int>& numeri, int ruota);

    // Grid g holds the sub-groups of size g + 2.
    std::array<FlexGrid*, 6> MSFlexGrid1{};

    void MSFlexGrid1_Click(int indice);

private:
    ReruderuSerie(Ospite* principale, std::vector<int> numeri, int ruota);
    bool avvia();
    void riempi(int indice);
    void disponi() override;

    std::vector<int> numeri_;
    int ruota_ = 11;
    qn::RisultatoSviluppo risultato_;
    std::array<qn::StatoOrdine, 6> ordine_{};
};

}  // namespace qnui
