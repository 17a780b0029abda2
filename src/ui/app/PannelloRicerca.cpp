#include "ui/app/PannelloRicerca.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

namespace {

// The panel's body: its blocks side by side in one row; where the width the main window gives
// the panel cannot hold them (an 800x600 screen), the block of the commands goes on a row of
// its own below the others, at the right as in the one row. What the body asks of the main
// window's width is what the two rows need, so that a small screen holds the window whole.
class CorpoPannello : public QWidget {
public:
    explicit CorpoPannello(QWidget* padre) : QWidget(padre), griglia_(new QGridLayout(this)) {
        griglia_->setContentsMargins(4, 2, 4, 2);
    }

    // `riga`: the blocks that stay in the first row, left to right, the last one taking the room
    // left; `comandi`: the block at the right, or on a second row.
    void imposta(QList<QWidget*> riga, QWidget* comandi) {
        riga_ = std::move(riga);
        comandi_ = comandi;
        disponi(true);
    }

    QSize minimumSizeHint() const override {
        return {larghezza(false), QWidget::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        scegli();
    }
    bool event(QEvent* e) override {
        const bool fatto = QWidget::event(e);
        // A text of the blocks changed its length (the range's labels): the row may no longer fit.
        if (e->type() == QEvent::LayoutRequest) scegli();
        return fatto;
    }

private:
    static int minimo(const QWidget* w) { return w->minimumSizeHint().expandedTo(w->minimumSize()).width(); }

    // The least width of the blocks in one row, or in two.
    int larghezza(bool unaRiga) const {
        const QMargins m = griglia_->contentsMargins();
        const int spazio = std::max(0, griglia_->horizontalSpacing());
        int riga = 0;
        for (const QWidget* w : riga_) riga += minimo(w) + (riga ? spazio : 0);
        const int comandi = comandi_ ? minimo(comandi_) : 0;
        return m.left() + m.right() + (unaRiga ? riga + spazio + comandi : std::max(riga, comandi));
    }

    void scegli() {
        if (!comandi_) return;
        const bool una = width() >= larghezza(true);
        if (una != unaRiga_) disponi(una);
    }

    void disponi(bool una) {
        unaRiga_ = una;
        for (QWidget* w : riga_) griglia_->removeWidget(w);
        if (comandi_) griglia_->removeWidget(comandi_);
        const int n = static_cast<int>(riga_.size());
        for (int c = 0; c < n; ++c) griglia_->addWidget(riga_[c], 0, c);
        for (int c = 0; c <= n; ++c) griglia_->setColumnStretch(c, c == n - 1 ? 1 : 0);
        if (comandi_) {
            if (una) griglia_->addWidget(comandi_, 0, n);
            else griglia_->addWidget(comandi_, 1, 0, 1, n, Qt::AlignRight);
        }
        updateGeometry();
    }

    QGridLayout* griglia_;
    QList<QWidget*> riga_;
    QWidget* comandi_ = nullptr;
    bool unaRiga_ = true;
};

class EtichettaCliccabile : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> alClic;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (alClic) alClic();
        QLabel::mousePressEvent(e);
    }
};
}  // namespace

PannelloRicerca::PannelloRicerca(QWidget* parent) : QToolBar(QStringLiteral("Impostazioni Ricerca"), parent) {
    setObjectName(QStringLiteral("Toolbar4"));
    setMovable(false);
    setAllowedAreas(Qt::BottomToolBarArea);

    auto* corpo = new CorpoPannello(this);

    // Frame5: the two range labels; Frame4: the count.
    auto* frame5 = new QFrame(corpo);
    frame5->setObjectName(QStringLiteral("Frame5"));
    frame5->setFrameShape(QFrame::StyledPanel);
    auto* f5 = new QVBoxLayout(frame5);
    label7_ = new QLabel(QStringLiteral("Inizio "), frame5);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setStyleSheet(QStringLiteral("color: rgb(128,0,0); font-weight: bold;"));
    label10_ = new QLabel(QStringLiteral("Fine "), frame5);
    label10_->setObjectName(QStringLiteral("Label10"));
    label10_->setStyleSheet(QStringLiteral("color: rgb(0,0,255); font-weight: bold;"));
    f5->addWidget(label7_);
    f5->addWidget(label10_);

    auto* frame4 = new QFrame(corpo);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setFrameShape(QFrame::StyledPanel);
    auto* f4 = new QVBoxLayout(frame4);
    auto* label1 = new QLabel(QStringLiteral("Estrazioni Analizzate"), frame4);
    label1->setObjectName(QStringLiteral("Label1"));
    label3_ = new QLabel(QStringLiteral("0000"), frame4);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setStyleSheet(QStringLiteral("color: rgb(0,255,255); background: black; font-weight: bold;"));
    f4->addWidget(label1);
    f4->addWidget(label3_);

    // Sliders with their year lists and first/last buttons.
    auto* scorrevoli = new QWidget(corpo);
    auto* cursori = new QGridLayout(scorrevoli);
    cursori->setContentsMargins(0, 0, 0, 0);
    combo1_ = new QComboBox(scorrevoli);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo3_ = new QComboBox(scorrevoli);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    auto* command8 = new QToolButton(scorrevoli);
    command8->setObjectName(QStringLiteral("Command8"));
    command8->setArrowType(Qt::LeftArrow);
    command8->setToolTip(QStringLiteral("Vai alla prima estrazione dell'archivio"));
    auto* command9 = new QToolButton(scorrevoli);
    command9->setObjectName(QStringLiteral("Command9"));
    command9->setArrowType(Qt::RightArrow);
    command9->setToolTip(QStringLiteral("Vai all'ultima estrazione dell'archivio"));
    hScroll1_ = new QScrollBar(Qt::Horizontal, scorrevoli);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll2_ = new QScrollBar(Qt::Horizontal, scorrevoli);
    hScroll2_->setObjectName(QStringLiteral("HScroll2"));
    for (auto* s : {hScroll1_, hScroll2_}) {
        s->setSingleStep(1);
        s->setPageStep(1);
        // The sliders take the room the rest leaves: on a narrow screen they shrink so that
        // the buttons at the right stay in the panel.
        s->setMinimumWidth(80);
    }
    cursori->addWidget(combo1_, 0, 0);
    cursori->addWidget(command8, 0, 1);
    cursori->addWidget(hScroll1_, 0, 2);
    cursori->addWidget(combo3_, 1, 0);
    cursori->addWidget(command9, 1, 1);
    cursori->addWidget(hScroll2_, 1, 2);

    // Frame3: the buttons, the Step spinner and the panel title.
    auto* frame3 = new QFrame(corpo);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QGridLayout(frame3);
    auto* label2 = new QLabel(QStringLiteral("Impostazioni Ricerca"), frame3);
    label2->setObjectName(QStringLiteral("Label2"));
    f3->addWidget(label2, 0, 0, 1, 4);
    auto pulsante = [&](int indice, const QString& testo, int col) {
        auto* b = new QPushButton(testo, frame3);
        Nomina(b, "Command7", indice);
        f3->addWidget(b, 1, col);
        return b;
    };
    auto* intervallo = pulsante(4, QStringLiteral("Intervallo"), 0);
    auto* step = pulsante(3, QStringLiteral("Step"), 1);
    auto* trasla = pulsante(2, QStringLiteral("Trasla"), 2);
    auto* chiudi = pulsante(0, QStringLiteral("Chiudi"), 3);
    vScroll1_ = new QScrollBar(Qt::Vertical, frame3);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // The least value at the top: the upper arrow lowers the step, the lower one raises it.
    vScroll1_->setRange(-10000, 10000);
    vScroll1_->setSingleStep(1);
    vScroll1_->setFixedHeight(36);
    auto* t1 = new EtichettaCliccabile(QStringLiteral("1000"), frame3);
    t1->setObjectName(QStringLiteral("text1"));
    t1->setAlignment(Qt::AlignCenter);
    t1->setStyleSheet(QStringLiteral("color: rgb(0,255,255); background: rgb(64,64,64); font-weight: bold;"));
    t1->setToolTip(QStringLiteral("Step"));
    t1->alClic = [this] { vScroll1_->setValue(18); };
    text1_ = t1;
    f3->addWidget(vScroll1_, 0, 4, 2, 1);
    f3->addWidget(text1_, 0, 5, 2, 1);
    corpo->imposta({frame5, frame4, scorrevoli}, frame3);
    addWidget(corpo);

    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        if (hScroll1_->isSliderDown()) {
            // While dragging only the order and the value are kept up to date.
            inizio_ = v;
            if (hScroll2_->value() < v) hScroll2_->setValue(v);
            return;
        }
        HScroll1_Change();
    });
    connect(hScroll1_, &QScrollBar::sliderReleased, this, [this] { HScroll1_Change(); });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        if (hScroll2_->isSliderDown()) {
            fine_ = v;
            if (v < hScroll1_->value()) hScroll1_->setValue(v);
            return;
        }
        HScroll2_Change();
    });
    connect(hScroll2_, &QScrollBar::sliderReleased, this, [this] { HScroll2_Change(); });
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        passo_ = v;
        text1_->setText(QString::number(v));
    });
    // A year list is the user's once it gets the focus or its list is scrolled; a pick then
    // moves its slider, whose change hands the list back.
    connect(combo1_, &QComboBox::activated, this, [this](int i) {
        if (annoInizioDaUtente_) scegliAnnoInizio(1871 + i);
    });
    connect(combo3_, &QComboBox::activated, this, [this](int i) {
        if (annoFineDaUtente_) scegliAnnoFine(1871 + i);
    });
    for (QComboBox* c : {combo1_, combo3_}) {
        c->installEventFilter(this);
        connect(c->view()->verticalScrollBar(), &QScrollBar::actionTriggered, this,
                [this, c] { (c == combo1_ ? annoInizioDaUtente_ : annoFineDaUtente_) = true; });
    }
    connect(command8, &QToolButton::clicked, this, &PannelloRicerca::primaEstrazione);
    connect(command9, &QToolButton::clicked, this, &PannelloRicerca::ultimaEstrazione);
    connect(step, &QPushButton::clicked, this, &PannelloRicerca::Step);
    connect(trasla, &QPushButton::clicked, this, &PannelloRicerca::Trasla);
    connect(intervallo, &QPushButton::clicked, this, &PannelloRicerca::menuRicercaRichiesto);
    connect(chiudi, &QPushButton::clicked, this, &PannelloRicerca::chiudiRichiesto);
}

void PannelloRicerca::impostaArchivio(std::vector<qn::Data> date) { date_ = std::move(date); }

QString PannelloRicerca::testoEstrazione(int32_t indice) const {
    if (indice < 1 || indice > numeroEstrazioni()) return {};
    return QString::fromStdString(qn::TestoIntervallo(date_[indice - 1], indice));
}

bool PannelloRicerca::eventFilter(QObject* o, QEvent* e) {
    // The focus the list takes back when its own drop-down closes is no new focus.
    if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (o == combo1_) annoInizioDaUtente_ = true;
        if (o == combo3_) annoFineDaUtente_ = true;
    }
    return QToolBar::eventFilter(o, e);
}

QString PannelloRicerca::testoInizio() const { return label7_->text(); }
QString PannelloRicerca::testoFine() const { return label10_->text(); }

void PannelloRicerca::aggiornaConteggio() { label3_->setText(QString::number(fine_ + 1 - inizio_)); }

void PannelloRicerca::HScroll1_Change() {
    const int v = hScroll1_->value();
    if (hScroll2_->value() < v) hScroll2_->setValue(v);  // the end follows the start
    inizio_ = v;
    label7_->setText(QStringLiteral("Inizio: ") + testoEstrazione(inizio_));
    annoInizioDaUtente_ = false;
    if (inizio_ >= 1 && inizio_ <= numeroEstrazioni()) {
        QSignalBlocker b(combo1_);
        combo1_->setCurrentIndex(date_[inizio_ - 1].Anno - 1871);
    }
    aggiornaConteggio();
    spuntaInizio_ = qn::IndicePresetInizio(inizio_, numeroEstrazioni());
    AggiornaDate();
}

void PannelloRicerca::HScroll2_Change() {
    const int v = hScroll2_->value();
    if (v < hScroll1_->value()) hScroll1_->setValue(v);  // the start follows the end
    fine_ = v;
    label10_->setText(QStringLiteral("Fine: ") + testoEstrazione(fine_));
    annoFineDaUtente_ = false;
    if (fine_ >= 1 && fine_ <= numeroEstrazioni()) {
        QSignalBlocker b(combo3_);
        combo3_->setCurrentIndex(date_[fine_ - 1].Anno - 1871);
    }
    aggiornaConteggio();
    spuntaFine_ = qn::IndicePresetFine(fine_, numeroEstrazioni());
    AggiornaDate();
}

void PannelloRicerca::AggiornaDate() {
    if (!inReset_) emit intervalloCambiato(inizio_, fine_);
}

void PannelloRicerca::AggiornaCombo() {
    QSignalBlocker b1(combo1_), b3(combo3_);
    annoInizioDaUtente_ = annoFineDaUtente_ = false;
    combo1_->clear();
    combo3_->clear();
    if (date_.empty()) return;
    for (int anno = 1871; anno <= date_.back().Anno; ++anno) {
        combo1_->addItem(QString::number(anno));
        combo3_->addItem(QString::number(anno));
    }
}

void PannelloRicerca::AggiornaRicerca(int32_t inizio) {
    const int32_t n = numeroEstrazioni();
    AggiornaCombo();
    vScroll1_->setValue(18);
    passo_ = 18;
    text1_->setText(QStringLiteral("18"));
    if (n < 1) return;
    inizio = std::clamp<int32_t>(inizio, 1, n);
    const int primaInizio = hScroll1_->value();
    const int primaFine = hScroll2_->value();
    inReset_ = true;
    {
        QSignalBlocker b1(hScroll1_), b2(hScroll2_);
        hScroll1_->setRange(1, n);
        hScroll2_->setRange(1, n);
        hScroll2_->setValue(n);
        hScroll1_->setValue(inizio);
    }
    // Labels and year lists show the draws as they are now, also where an edge stays on
    // its index; the menu ticks come back only for an edge that moved.
    HScroll2_Change();
    HScroll1_Change();
    if (hScroll2_->value() == primaFine) spuntaFine_ = Nessuna;
    if (hScroll1_->value() == primaInizio) spuntaInizio_ = Nessuna;
    inReset_ = false;
    AggiornaDate();
}

void PannelloRicerca::impostaInizio(int32_t inizio) { hScroll1_->setValue(inizio); }
void PannelloRicerca::impostaFine(int32_t fine) { hScroll2_->setValue(fine); }

void PannelloRicerca::scegliPresetInizio(int indice) {
    if (indice < 0 || indice >= qn::NumeroPresetInizio) return;
    const int32_t v = qn::PresetInizio(indice, numeroEstrazioni());
    if (v < 1 || v > numeroEstrazioni()) return;
    impostaInizio(v);
    spuntaInizio_ = indice;
}

bool PannelloRicerca::scegliPresetFine(int indice) {
    if (indice < 0 || indice >= qn::NumeroPresetFine) return false;
    const int32_t v = numeroEstrazioni() - qn::ScartoPresetFine(indice);
    if (inizio_ > v || v < 1) {
        MostraMessaggio(this,
                        QStringLiteral("Attenzione: impostazioni di ricerca errate") + QLatin1Char('\n') +
                            QStringLiteral("cambiare i parametri"),
                        QMessageBox::Warning);
        return false;
    }
    impostaFine(v);
    spuntaFine_ = indice;
    return true;
}

void PannelloRicerca::Step() {
    if (auto r = qn::Step({inizio_, fine_}, passo_, numeroEstrazioni())) impostaInizio(r->inizio);
}

void PannelloRicerca::Trasla() {
    const auto r = qn::Trasla({inizio_, fine_}, numeroEstrazioni());
    impostaFine(r.fine);
    impostaInizio(r.inizio);
}

void PannelloRicerca::impostaPasso(int passo) { vScroll1_->setValue(passo); }
void PannelloRicerca::primaEstrazione() { impostaInizio(1); }
void PannelloRicerca::ultimaEstrazione() { impostaFine(numeroEstrazioni()); }

int32_t PannelloRicerca::primaDellAnno(int anno) const {
    for (std::size_t i = 0; i < date_.size(); ++i)
        if (date_[i].Anno == anno) return static_cast<int32_t>(i + 1);
    return 0;
}

void PannelloRicerca::scegliAnnoInizio(int anno) {
    if (int32_t i = primaDellAnno(anno)) impostaInizio(i);
}

void PannelloRicerca::scegliAnnoFine(int anno) {
    if (int32_t i = primaDellAnno(anno)) impostaFine(i);
}

}  // namespace qnui
