#pragma once
// The series window: for one series of 1 to 20 numbers, each number's delay on each
// wheel and the series as ambata, or as ambo, terno and quaterna, on each wheel and on
// all wheels, over the span of the archive in use. A new numbered window for every
// hand-over; the window computes before it first appears and follows later changes of
// the range only through its "aggiorna" button.

#include <QString>
#include <vector>

#include "series/RitardiSerie.h"
#include "ui/app/FinestraConSerie.h"
#include "ui/series/FinestraCalcolo.h"

class QToolBar;

namespace qnui {

class FlexGrid;

inline const QString DescrizioneRicerca2 = QStringLiteral(
    "     Sulla barra degli strumenti di ogni serie elaborata sono visibili diverse opzioni,tra queste l'ultimo "
    "tasto a destra consente di aggiornare la serie elaborata in base alle nuove impostazioni di ricerca.");

class Ricerca2 : public FinestraCalcolo, public FinestraConSerie {
    Q_OBJECT
public:
    // `numeri`: a handed-over series (see ApriSerie).
    Ricerca2(Ospite* principale, std::vector<int> numeri);

    // The first run; the window appears at its end. False when it could not start.
    bool Avvia();
    // "aggiorna": the same series over the span in force now; the window keeps its number.
    bool AggiornaSerie();
    // "pen": marks equal non-zero delays of one number on two wheels.
    void SegnaIsocroni();

    std::vector<int> NumeriSerie() const override { return numeri_; }
    QString PrelevaElementi() override;

    int Numero() const { return numero_; }
    const qn::TabellaCelle& Tabella() const { return tabella_; }

    QToolBar* Toolbar1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

private:
    struct Esito;
    bool esegui();
    void Toolbar1_ButtonClick(const QString& chiave);
    void VisualizzaTutto();
    void disponi() override;

    std::vector<int> numeri_;
    int numero_ = 0;
    qn::TabellaCelle tabella_;
};

}  // namespace qnui
