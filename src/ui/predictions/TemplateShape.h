#pragma once
// "Previsioni Statistiche": the full prediction window. The user picks a wheel, "Tutte" or
// "Previsione Completa", the criteria, the number of elements and the base draw, and
// presses "Elabora": the prediction is computed at once, then "Attendere" is lettered on
// the window and the numbers fly in one at a time as balls that settle in a row (one
// wheel) or in a grid by wheel (complete prediction). The result keeps the base draw of
// its run; "Salva", "Verifica" and "Stampa" work on it, while the draw slider only
// drives "Evidenzia" (the numbers of the result that came out in the draw it shows
// blink) and the next run.
//
// The window paints on a picture of its own (a persistent canvas) with a vertical scale
// of 256 units over its client height at its own size: gradient backgrounds and 3-D
// lettering. Maximised, the gradient fills the window and the rest keeps its place.

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "predictions/PrevisioneStatistica.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/predictions/Palline.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qnui {

class Stampante;

// A ball slot of the window: 0 is the template the rows are placed from, 1..110 the
// landed balls.
struct SlotPallina {
    bool visibile = false;
    QRectF box;                 // the shape's box, pixels; the circle is inscribed in it
    QColor riempimento;
    QString testo;
    QColor coloreTesto;
    int punti = 12;
    QPointF posizioneTesto;     // top-left corner of the label
};

class TemplateShape : public FinestraFiglia {
    Q_OBJECT
public:
    explicit TemplateShape(Ospite* principale);
    ~TemplateShape() override;

    static constexpr int SlotPalline = 110;

    // ---- controls
    std::array<QRadioButton*, 11> Option1{};  // "Bari" .. "Venezia", "Tutte"
    QGroupBox* Frame1 = nullptr;              // "Attivazione Parametri"
    std::array<QCheckBox*, 4> Check1{};
    QCheckBox* Check2 = nullptr;              // "Previsione Completa"
    QGroupBox* Frame5 = nullptr;              // "Elabora:"
    QComboBox* Combo1 = nullptr;              // "10 Elementi" .. "1 Elemento"
    QGroupBox* Frame3 = nullptr;              // "Estrazione :"
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // help
    QPushButton* Command2 = nullptr;  // "Chiudi"
    QPushButton* Command3 = nullptr;  // "Elabora"
    QPushButton* Command4 = nullptr;  // "Salva"
    QPushButton* Command5 = nullptr;  // "Evidenzia"
    QPushButton* Command6 = nullptr;  // "Verifica"
    QPushButton* Command7 = nullptr;  // "Stampa"
    QTimer Timer1;  // 2 ms: "Attendere" lettering, then the balls
    QTimer Timer2;  // 1 ms: "Previsione per la Ruota di " lettering
    QTimer Timer3;  // 100 ms: highlight of one prediction
    QTimer Timer4;  // 100 ms: highlight of the complete prediction

    // ---- handlers
    void Option1_Click(int indice);
    void Check1_Click(int indice);
    void Check2_Click();
    void Command3_Click();  // "Elabora"
    void Command4_Click();  // "Salva"
    void Command5_Click();  // "Evidenzia"
    void Command6_Click();  // "Verifica"
    void Command7_Click();  // "Stampa"
    void HScroll1_Change();

    // The saves of the dialog "Opzioni Archiviazione...": true when written.
    bool SalvaPrevArchivio();
    bool SalvaPrevSerie();
    // The printout of the prediction on show on `st`. Throws on a printer failure.
    void StampaSu(Stampante& st);

    // ---- state
    // The prediction on show: its balls have all landed. Empty before a run, after a
    // stopped run and after a new choice of wheel or kind.
    const std::optional<qn::PrevisioneStatistica>& previsione() const { return previsione_; }
    // True from "Elabora" until the last ball has landed or the run was stopped.
    bool inCorso() const { return inCorso_; }
    // The ball flying now, if any.
    Palline* pallinaInVolo() const { return pallina_; }
    const SlotPallina& slot(int k) const { return slot_[static_cast<std::size_t>(k)]; }
    int numeroPalline() const { return numeroPalline_; }
    // The base draw chosen with the slider.
    int32_t estrazioneScelta() const;
    // The wheel choice: 1..10, 11 "Tutte", 0 none.
    int ruotaScelta() const;

    // The pixel row of a height in the window's 256-unit vertical scale (over its height at
    // its own size, whatever size it has now).
    double y256(double unita) const;

    // Repaints the canvas with the one-wheel (ScriviTesto) or complete (ScriviTestoComple)
    // gradient; `titolo` is always empty in this program.
    void ScriviTesto(const QString& titolo);
    void ScriviTestoComple(const QString& titolo);
    // 3-D lettering: `profondita` copies stepping one unit left and down, the top one
    // 80 lighter.
    void Text3D(const QString& testo, const QString& carattere, int punti, int x, int y, int profondita, int rosso,
                int verde, int blu);
    void NessunaPrevisione();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void primaApertura() override;

private:
    struct Volo {
        int blocco;     // index in the result's blocks
        int indice;     // pick index within the block
        int numero;
        double colore;  // red component
        int slot;       // 1..110
    };

    void costruisci();
    void sfondo(int banda);
    void azioniAttive(bool si);
    void evidenziaSpento();
    void AzzeraVariabili();
    void ferma();
    void Timer1_Timer();
    void Timer2_Timer();
    void TimerEvidenzia();
    void mostraRisultato();
    void lanciaProssima();
    void atterrata(const QString& testo);
    void fineCorsa();
    void PallinaNuova(const QString& testo, const Volo& v);
    void PallinaNuovaComple(const QString& testo, const Volo& v);
    void nascondiPalline();
    void ricolora(bool lampeggio);
    void leggiEstrazioneEvidenzia();
    QString nomeRuota(int ruota) const;

    QImage tela_;
    std::array<SlotPallina, SlotPalline + 1> slot_{};
    int numeroPalline_ = 0;
    int letteraCorrente_ = 0;
    bool finestraPronta_ = false;
    bool lampeggio_ = false;
    int primaRuota_ = 0;
    int ultimaRuota_ = 0;

    std::shared_ptr<const qn::Istantanea> archivio_;
    std::optional<qn::PrevisioneStatistica> corsa_;       // the run in progress
    std::optional<qn::PrevisioneStatistica> previsione_;  // the prediction on show
    std::vector<Volo> voli_;
    std::size_t prossimo_ = 0;
    QPointer<Palline> pallina_;
    bool inCorso_ = false;
    std::vector<std::vector<bool>> evidenziati_;  // picks out in the slider's draw
};

// Opens the single window ("Previsione Completa" of the main menu).
TemplateShape* ApriTemplateShape(Ospite* principale);

}  // namespace qnui
