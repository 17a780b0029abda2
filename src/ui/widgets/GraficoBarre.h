#pragma once
// A chart of one series of values: one bar per value (or one point of a line), each with
// its label under it, and a title above. The chart of the series, prediction and presence
// windows.

#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;

namespace qnui {

class GraficoBarre : public QWidget {
    Q_OBJECT
public:
    explicit GraficoBarre(QWidget* padre = nullptr);

    // Bars (the default) or a line through the points, each point labelled with its own
    // label. Takes effect at the next imposta().
    enum class Forma { Barre, Linea };
    void impostaForma(Forma forma) { forma_ = forma; }
    Forma forma() const { return forma_; }
    // Labels every `passo` values: under the bars, or under the line and beside its
    // points. 0 lets the chart choose. Takes effect at the next imposta().
    void impostaPassoEtichette(int passo) { passo_ = passo; }

    // Replaces the chart: `valori[i]` is bar i, `etichette[i]` its label (an empty label
    // shows nothing). Throws std::invalid_argument when the two lists differ in length.
    void imposta(const std::vector<double>& valori, const QStringList& etichette, const QString& titolo);

    int quante() const { return static_cast<int>(valori_.size()); }
    double valore(int i) const { return valori_.at(static_cast<std::size_t>(i)); }
    QString etichetta(int i) const { return etichette_.at(i); }
    QString titolo() const { return titolo_; }

    QChartView* vista() const { return vista_; }

private:
    void impostaLinea(const std::vector<double>& valori, const QStringList& etichette);
    void posizionaEtichettePunti();

    QChartView* vista_ = nullptr;
    Forma forma_ = Forma::Barre;
    int passo_ = 0;
    QMargins margini_;  // the chart's own margins
    QList<QGraphicsSimpleTextItem*> etichettePunti_;
    std::vector<double> valori_;
    QStringList etichette_;
    QString titolo_;
};

}  // namespace qnui
