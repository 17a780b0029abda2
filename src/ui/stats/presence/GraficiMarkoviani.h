#pragma once
// "GraficiMarkoviani": the value of one synchrony level of one wheel over a run of
// consecutive draws, as a line with each point labelled; two small buttons move the run
// one draw back or on, Esc closes. Every "Grafico" of the markovian window opens one more
// such window; each keeps the wheel, level and run it was opened with. The whole chart is
// computed before the window shows (it takes milliseconds), so closing it is always safe.

#include <QString>

#include "stats/presence/GraficoMarkoviano.h"
#include "ui/app/FinestraFiglia.h"

class QPushButton;

namespace qnui {

class GraficoBarre;

class GraficiMarkoviani : public FinestraFiglia {
    Q_OBJECT
public:
    // A new chart window showing `grafico`.
    static GraficiMarkoviani* Apri(Ospite* principale, qn::GraficoMarkoviano grafico);

    GraficoBarre* Graph1 = nullptr;
    QPushButton* Command1 = nullptr;  // one draw back ("Trasla Grafico")
    QPushButton* Command2 = nullptr;  // one draw on

    // One draw back: "Impossibile generare Grafico ! " when the run starts at draw 1 or before.
    void TraslaIndietro();
    // One draw on: the same message when the run starts before draw 1; nothing at the
    // archive's last draw.
    void TraslaAvanti();
    const qn::GraficoMarkoviano& grafico() const { return grafico_; }

private:
    GraficiMarkoviani(Ospite* principale, qn::GraficoMarkoviano grafico);
    void mostra();
    qn::GraficoMarkoviano grafico_;
};

}  // namespace qnui
