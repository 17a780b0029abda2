#pragma once
// The series charts: the current delay of a stored series on each of the ten wheels, or
// the history of its delays (one bar per hit) on the chosen wheel or on every wheel, for
// the estratto, the ambo or the terno. A new window for every chart; a chart that cannot
// be drawn whole is not shown at all.

#include <QString>
#include <vector>

#include "series/GraficiSerie.h"
#include "ui/series/FinestraCalcolo.h"

namespace qnui {

class GraficoBarre;

class GraficiPersonali : public FinestraCalcolo {
    Q_OBJECT
public:
    // `cronologia`: the delay history instead of the current delays; `ruota` 1..10 or 11
    // (every wheel); `voce` the archive list item of the series, whose text the titles
    // show. Returns nullptr when the chart could not start.
    static GraficiPersonali* Apri(Ospite* principale, const std::vector<int>& numeri, qn::SorteGrafico sorte,
                                  bool cronologia, int ruota, const QString& voce);

    GraficoBarre* Graph1 = nullptr;

private:
    GraficiPersonali(Ospite* principale);
    bool avvia(const std::vector<int>& numeri, qn::SorteGrafico sorte, bool cronologia, int ruota, const QString& voce);
    void riempi(const qn::Grafico& g);
    void disponi() override;

    bool terno_ = false;
};

}  // namespace qnui
