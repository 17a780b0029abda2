#include "ui/widgets/GraficoBarre.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <cmath>
#include <QHash>
#include <QLocale>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace qnui {

namespace {
// Labels that fit under a chart side by side: a bar chart with a fixed step leaves its
// labels out beyond twice this many per step; a line labels every so many points past it.
constexpr int MassimoEtichette = 40;
// Label items a bar chart without a fixed step makes at the most.
constexpr std::size_t MassimoVoci = 200;
}  // namespace

GraficoBarre::GraficoBarre(QWidget* padre) : QWidget(padre) {
    vista_ = new QChartView(new QChart, this);
    vista_->setRenderHint(QPainter::Antialiasing, false);
    vista_->chart()->legend()->hide();
    margini_ = vista_->chart()->margins();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vista_);
    // The labels beside the points of a line follow the plot area.
    connect(vista_->chart(), &QChart::plotAreaChanged, this, [this] { posizionaEtichettePunti(); });
}

void GraficoBarre::imposta(const std::vector<double>& valori, const QStringList& etichette, const QString& titolo) {
    if (static_cast<qsizetype>(valori.size()) != etichette.size())
        throw std::invalid_argument("valori ed etichette del grafico in numero diverso");
    QChart* c = vista_->chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    qDeleteAll(etichettePunti_);
    etichettePunti_.clear();
    // The title keeps its runs of blanks.
    QString mostrato = titolo.toHtmlEscaped();
    mostrato.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    c->setTitle(mostrato);
    valori_ = valori;
    etichette_ = etichette;
    titolo_ = titolo;
    if (forma_ == Forma::Linea) {
        impostaLinea(valori, etichette);
        return;
    }
    auto* set = new QBarSet(QString());
    double massimo = 0;
    for (double v : valori) {
        *set << v;
        massimo = std::max(massimo, v);
    }
    auto* serie = new QBarSeries;
    serie->append(set);
    serie->setBarWidth(valori.size() > 200 ? 1.0 : 0.8);
    c->addSeries(serie);

    auto* x = new QBarCategoryAxis;
    // The labels are drawn by the chart itself, level under their bars: the axis would cut
    // each one down to its bar's width ("CA ...", or a bare ellipsis once there are more bars
    // than a dozen). Every `passo` bars when the caller fixed a step; otherwise under every
    // bar while they fit, and under every so many bars when they would touch (see
    // posizionaEtichettePunti). A label wider than its bar goes on two lines, one word on each.
    const bool conEtichette = passo_ <= 0 || static_cast<int>(valori.size()) <= MassimoEtichette * passo_ * 2;
    // Without a fixed step, a chart of thousands of bars still gets no more label items
    // than it could ever show.
    const int passo = passo_ > 0 ? passo_ : static_cast<int>((valori.size() + MassimoVoci - 1) / MassimoVoci);
    // Categories must differ from each other; the axis shows none of them.
    QStringList categorie;
    for (qsizetype i = 0; i < etichette.size(); ++i) categorie << QString::number(i + 1);
    x->append(categorie);
    x->setLabelsVisible(false);
    c->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    QMargins margini = margini_;
    if (conEtichette) {
        qsizetype righe = 1;
        for (qsizetype i = 0; i < etichette.size(); i += std::max(1, passo))
            righe = std::max(righe, etichette[i].simplified().count(QLatin1Char(' ')) + 1);
        margini.setBottom(margini.bottom() + static_cast<int>(righe) * QFontMetrics(x->labelsFont()).height());
    }
    c->setMargins(margini);
    if (conEtichette)
        for (qsizetype i = 0; i < etichette.size(); i += std::max(1, passo)) {
            if (etichette[i].isEmpty()) continue;
            auto* t = new QGraphicsSimpleTextItem(etichette[i], c);
            t->setFont(x->labelsFont());
            t->setData(0, static_cast<qlonglong>(i));
            etichettePunti_.append(t);
        }
    auto* y = new QValueAxis;
    y->setRange(0, massimo > 0 ? massimo : 1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    posizionaEtichettePunti();
}

void GraficoBarre::impostaLinea(const std::vector<double>& valori, const QStringList& etichette) {
    QChart* c = vista_->chart();
    const auto n = static_cast<qsizetype>(valori.size());
    const int passo = passo_ > 0 ? passo_ : static_cast<int>(std::max<qsizetype>(1, (n + MassimoEtichette - 1) / MassimoEtichette));
    auto* serie = new QLineSeries;
    double massimo = 0;
    for (qsizetype i = 0; i < n; ++i) {
        serie->append(static_cast<qreal>(i), valori[static_cast<std::size_t>(i)]);
        massimo = std::max(massimo, valori[static_cast<std::size_t>(i)]);
    }
    serie->setPointsVisible(n <= MassimoEtichette * 2);
    c->addSeries(serie);

    // A mark under the line at every `passo`th point; a category needs a label of its own,
    // so a label met again gets invisible zero-width marks.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, static_cast<qreal>(std::max<qsizetype>(n, 1)) - 0.5);
    QHash<QString, int> viste;
    for (qsizetype i = 0; i < n; i += passo) {
        const int volte = viste[etichette[i]]++;
        x->append(etichette[i] + QString(volte, QChar(0x200B)), static_cast<qreal>(i));
    }
    // The labels stand beside their points (below); the axis keeps only the marks, so the
    // same text is not shown twice.
    x->setLabelsVisible(false);
    QFont piccolo = x->labelsFont();
    piccolo.setPointSizeF(7);
    c->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, massimo > 0 ? massimo * 1.15 : 1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.2f"));
    c->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    c->setLocalizeNumbers(true);
    c->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);

    // Each labelled point carries its own label beside it.
    for (qsizetype i = 0; i < n; i += passo) {
        auto* t = new QGraphicsSimpleTextItem(etichette[i], c);
        t->setFont(piccolo);
        t->setData(0, static_cast<qlonglong>(i));
        etichettePunti_.append(t);
    }
    posizionaEtichettePunti();
}

void GraficoBarre::posizionaEtichettePunti() {
    QChart* c = vista_->chart();
    if (etichettePunti_.isEmpty() || c->series().isEmpty()) return;
    QAbstractSeries* serie = c->series().constFirst();
    if (forma_ == Forma::Barre) {
        // Under the plot, centred on the bar; on one line when it fits the bar's room.
        const qreal barra = c->mapToPosition(QPointF(1, 0), serie).x() - c->mapToPosition(QPointF(0, 0), serie).x();
        const qreal stanza = barra * std::max(1, passo_);
        for (QGraphicsSimpleTextItem* t : etichettePunti_) {
            const auto i = t->data(0).toLongLong();
            const QString testo = etichette_.at(static_cast<qsizetype>(i));
            t->setText(testo);
            if (t->boundingRect().width() > stanza - 2) t->setText(testo.simplified().replace(QLatin1Char(' '), QLatin1Char('\n')));
        }
        // Without a fixed step: a label under every bar while the widest fits its bar's
        // room, else under every so many bars, as few as keep them apart.
        qreal largo = 0;
        for (const QGraphicsSimpleTextItem* t : etichettePunti_) largo = std::max(largo, t->boundingRect().width());
        const qsizetype base = static_cast<qsizetype>((valori_.size() + MassimoVoci - 1) / MassimoVoci);
        qsizetype ogni =
            passo_ > 0 || barra <= 0 ? 1 : std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((largo + 4) / barra)));
        if (passo_ <= 0 && base > 1) ogni = (ogni + base - 1) / base * base;
        for (QGraphicsSimpleTextItem* t : etichettePunti_) {
            const auto i = t->data(0).toLongLong();
            t->setVisible(i % ogni == 0);
            const qreal x = c->mapToPosition(QPointF(static_cast<qreal>(i), 0), serie).x();
            t->setPos(x - t->boundingRect().width() / 2, c->plotArea().bottom() + 4);
        }
        return;
    }
    // Each label above its point; where that would cover a label already placed, under
    // the point, then further up or down, a line at a time, until it covers none.
    QList<QRectF> posate;
    for (QGraphicsSimpleTextItem* t : etichettePunti_) {
        const auto i = static_cast<std::size_t>(t->data(0).toLongLong());
        const QPointF p = c->mapToPosition(QPointF(static_cast<qreal>(i), valori_[i]), serie);
        const QRectF r = t->boundingRect();
        const qreal sinistra = p.x() - r.width() / 2;
        QRectF scelto(sinistra, p.y() - r.height() - 3, r.width(), r.height());
        for (int k = 0; k < 40; ++k) {
            // 0: above, 1: under, 2: two lines above, 3: two lines under ...
            const qreal y = k % 2 == 0 ? p.y() - r.height() - 3 - (k / 2) * r.height() : p.y() + 3 + (k / 2) * r.height();
            const QRectF prova(sinistra, y, r.width(), r.height());
            const bool libero = std::none_of(posate.cbegin(), posate.cend(),
                                             [&](const QRectF& altro) { return altro.intersects(prova); });
            if (libero) {
                scelto = prova;
                break;
            }
        }
        posate.append(scelto);
        t->setPos(scelto.topLeft());
    }
}

}  // namespace qnui
