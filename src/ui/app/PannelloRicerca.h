#pragma once
// The search-range panel "Impostazioni Ricerca" (Toolbar4): two sliders for the first
// and last draw, their labels, the count, the year lists, the first/last buttons and
// the buttons "Intervallo", "Step", "Trasla" and "Chiudi" with the Step spinner.
//
// The panel owns the range. Every accepted change of either slider ends in
// intervalloCambiato(), which the statistics windows receive through their PrelevaDate: a
// slider that pushes the other one sends the range twice, first with the other edge moved
// (that slider's own change), then the final one. A reset sends it once, at its end.

#include <QToolBar>
#include <QTimer>
#include <vector>

#include "archive/Record.h"
#include "common/IntervalloRicerca.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace qnui {

class PannelloRicerca : public QToolBar {
    Q_OBJECT
public:
    explicit PannelloRicerca(QWidget* parent = nullptr);

    // The archive the range runs over: the dates of every draw, oldest first.
    void impostaArchivio(std::vector<qn::Data> date);
    int32_t numeroEstrazioni() const { return static_cast<int32_t>(date_.size()); }

    // Reset: the end on the last draw, the start on `inizio` (kept within the archive).
    void AggiornaRicerca(int32_t inizio);
    void AggiornaCombo();

    int32_t InizioIntervallo() const { return inizio_; }
    int32_t FineIntervallo() const { return fine_; }
    qn::Intervallo intervallo() const { return {inizio_, fine_}; }
    QString testoInizio() const;  // caption of Label7
    QString testoFine() const;    // caption of Label10

    // Moves an edge as the user would: the other edge follows when passed.
    void impostaInizio(int32_t inizio);
    void impostaFine(int32_t fine);

    // Quick choices of the range menu: start items 0..12, end items 0..7. An end that
    // would fall before the start is refused with a message; returns false then.
    void scegliPresetInizio(int indice);
    bool scegliPresetFine(int indice);
    // The tick of each range submenu: the item chosen last, or else the preset the edge
    // matched at its last change (the first in the order of qn::IndicePresetInizio);
    // Libera: the free item; Nessuna: no tick at all, as a reset leaves an edge until it
    // next changes.
    static constexpr int Libera = -1;
    static constexpr int Nessuna = -2;
    int spuntaInizio() const { return spuntaInizio_; }
    int spuntaFine() const { return spuntaFine_; }

    void Step();
    void Trasla();
    void impostaPasso(int passo);
    void primaEstrazione();
    void ultimaEstrazione();
    // Year lists: the first draw of the year. A list moves its slider only after it got the
    // focus or its list was scrolled since its slider last changed, so that a second pick
    // with neither in between leaves the range as it is.
    void scegliAnnoInizio(int anno);
    void scegliAnnoFine(int anno);

    QScrollBar* HScroll1() const { return hScroll1_; }
    QScrollBar* HScroll2() const { return hScroll2_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

signals:
    void intervalloCambiato(int inizio, int fine);
    void chiudiRichiesto();        // "Chiudi"
    void menuRicercaRichiesto();   // "Intervallo": open the range menu

private:
    void HScroll1_Change();
    void HScroll2_Change();
    void AggiornaDate();
    void aggiornaConteggio();
    QString testoEstrazione(int32_t indice) const;
    int32_t primaDellAnno(int anno) const;

    std::vector<qn::Data> date_;
    int32_t inizio_ = 1;
    int32_t fine_ = 1;
    int passo_ = 18;
    bool inReset_ = false;
    int spuntaInizio_ = Nessuna;
    int spuntaFine_ = Nessuna;
    bool annoInizioDaUtente_ = false;
    bool annoFineDaUtente_ = false;

    QLabel* label7_;
    QLabel* label10_;
    QLabel* label3_;
    QLabel* text1_;
    QComboBox* combo1_;
    QComboBox* combo3_;
    QScrollBar* hScroll1_;
    QScrollBar* hScroll2_;
    QScrollBar* vScroll1_;
};

}  // namespace qnui
