/*
 * Runs the window of the statistical predictions: the user picks a wheel, the criteria and a draw,
 * and the numbers found fall in as balls. Command3_Click computes the whole result into corsa_,
 * Timer1 letters a waiting word, and mostraRisultato turns the result into a queue of flights,
 * voli_. Each landing fills one entry of slot_ and launches the next ball, until fineCorsa moves
 * corsa_ to previsione_, which highlight, save, check and print read. The lettering lives in the
 * picture tela_, while the balls are painted over it from slot_. inCorso_ marks a run and pairs
 * the suspending of the main window's scrolling with its resuming.
 */
#include "ui/predictions/TemplateShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>

#include "series/ArchivioSerie.h"
#include "stats/StatisticaComune.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/predictions/Palline.h"
#include "ui/predictions/VerificaPrevisioni.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

const QString Descrizione = QString(30, QLatin1Char(' ')) + QStringLiteral(
    " Prima di cliccare sul tasto <Elabora>, impostare i parametri scelti e l'estrazione per la quale operare la "
    "previsione.I numeri elaborati possono essere salvati in <archivio serie> o in <archivio previsioni> premendo il "
    "tasto <Salva> oppure stampati direttamente su carta attivando quello di  <Stampa>. Attivando invece il tasto "
    "<Evidenzia> e sfogliando le estrazione avanti nel tempo, la funzione ci offre la possibilità di evidenziare con "
    "diverso colore i numeri sortiti nelle successive estrazioni. Il tasto di <Verifica> visualizza la finestra con "
    "la quale decidere quante estrazioni successive si vogliono verificare per la visualizzazione del resoconto della "
    "previsione. La finestra elaborata visualizza gli esiti positivi d\u2019ogni \u201ccolpo\u201d successivo, le varie "
    "sorti da estratto a cinquina con relativi elementi e la percentuale di frequenza relativamente al periodo "
    "estrazionale analizzato.");

const QString Scrittura = QStringLiteral("Lucida Handwriting");
// Timer1 draws one letter of this per tick, so its length also sets the wait: nine letters, nine
// ticks, and then the result is shown.
const QString Attendere = QStringLiteral("Attendere");
// The trailing blank counts in the length: Timer2_Timer stops at size() - 1, which is 26 of the 27
// characters, so the blank is never drawn. A change to this text must keep one character to spare
// at the end.
const QString TitoloRuota = QStringLiteral("Previsione per la Ruota di ");

// The window's client area at design: 11040 × 5700 twips.
constexpr int AltezzaProgetto = 5700;
// Converts a design height to the 256-unit scale that y256 turns into pixels: 2280 twips give 2280
// * 256 / 5700 = 102.4 units, that is 40% of the height.
double UnitaDaTwips(int twips) { return twips * 256.0 / AltezzaProgetto; }

void Avviso(QWidget* w, const QString& testo) { MostraMessaggio(w, testo, QMessageBox::Warning); }

// The canvas's background at `dimensione`: 256 bands down it, dark to light blue (grey-blue for
// `banda` 1). Each opening draws the canvas at the same sizes: the last few backgrounds are
// kept, and the canvas takes a copy.
QImage SfondoTela(QSize dimensione, int banda) {
    struct Pronto {
        QSize dimensione;
        // No caller asks for band -1, so an entry not yet filled cannot match a request.
        int banda = -1;
        QImage immagine;
    };
    // Shared by all windows of this kind and kept in order of last use, so the last entry is the
    // one to give up when a new size or band is needed.
    static std::array<Pronto, 4> pronti;  // the latest first
    auto it = std::find_if(pronti.begin(), pronti.end(),
                           [&](const Pronto& p) { return p.banda == banda && p.dimensione == dimensione; });
    if (it == pronti.end()) {
        it = pronti.end() - 1;
        it->dimensione = dimensione;
        it->banda = banda;
        it->immagine = QImage(dimensione, QImage::Format_RGB32);
        // An empty size gives a null image, on which a painter cannot work; the entry is then
        // returned as it is.
        if (!it->immagine.isNull()) {
            QImage& t = it->immagine;
            QPainter g(&t);
            t.fill(Qt::black);
            const double h = t.height() / 256.0;
            for (int i = 0; i < 256; ++i) {
                const QColor c = banda == 0 ? QColor(40, 40, i) : QColor(100, 100, i);
                // Each band is one pixel taller than its share, so fractional heights leave no
                // black lines between bands; the next band paints over the excess. At a height of
                // 380, h is about 1.48.
                g.fillRect(QRectF(0, i * h, t.width(), h + 1), c);
            }
        }
    }
    // Brings the entry just used to the front and moves those before it one place back, which
    // keeps the order of use: with the third entry used, 0 1 2 3 becomes 2 0 1 3. The returned
    // QImage shares its pixels until someone paints on it, so lettering on the canvas does not
    // reach the kept background.
    std::rotate(pronti.begin(), it, it + 1);
    return pronti.front().immagine;
}

QFont Carattere(const QString& nome, int punti, bool grassetto = false) {
    QFont f(nome);
    // The hint matters only where the named font is not installed: Qt then looks for a substitute
    // of the same style.
    if (nome == Scrittura) f.setStyleHint(QFont::Cursive);
    else if (nome.contains(QStringLiteral("Times"))) f.setStyleHint(QFont::Serif);
    else f.setStyleHint(QFont::SansSerif);
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}

// The background in every state; the text as given while the control can be used, and
// also while it cannot when `ancheSpento` (the wheel buttons of the complete prediction
// keep their light-yellow text); otherwise a disabled control keeps the greyed text of
// the style, so that it looks disabled.
void Colora(QWidget* w, const QColor& sfondo, const QColor& testo, bool ancheSpento = true) {
    QPalette p = w->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Window, sfondo);
        p.setColor(gruppo, QPalette::Button, sfondo);
        // The background is already set for the disabled state here; only the two text colours are
        // skipped.
        if (gruppo == QPalette::Disabled && !ancheSpento) continue;
        p.setColor(gruppo, QPalette::WindowText, testo);
        p.setColor(gruppo, QPalette::ButtonText, testo);
    }
    w->setPalette(p);
    // Without this a plain child widget would not paint the Window colour just set.
    w->setAutoFillBackground(true);
}

}  // namespace

TemplateShape::TemplateShape(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuPrevisioniElabora"), Descrizione) {
    intitola(QStringLiteral("TemplateShape"), QStringLiteral("Previsioni Statistiche"));
    costruisci();
}

TemplateShape::~TemplateShape() {
    // A ball in flight lives over the work area, not in this window: it goes with it.
    if (pallina_) delete pallina_.data();
    // A window destroyed in the middle of a run must still resume the scrolling that
    // Command3_Click suspended. After ferma or fineCorsa the flag is false, so the call is not
    // made twice.
    if (inCorso_) principale()->riprendiScorrimenti();
}

// Builds the controls once, in an order that counts: the scroll bar gets its range and value
// before its signal is connected, the handlers run by hand only when the controls they touch
// exist, and the minimum size comes last, as y256 measures against it.
void TemplateShape::costruisci() {
    resize(px(11040), px(AltezzaProgetto));
    // Its background comes with the first text (ScriviTesto, below).
    tela_ = QImage(size(), QImage::Format_RGB32);

    const QStringList ruote{QStringLiteral("Bari"),   QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
                            QStringLiteral("Genova"), QStringLiteral("Milano"),   QStringLiteral("Napoli"),
                            QStringLiteral("Palermo"), QStringLiteral("Roma"),    QStringLiteral("Torino"),
                            QStringLiteral("Venezia"), QStringLiteral("Tutte")};
    // Button i stands for wheel i + 1, so the last, "Tutte", is wheel 11. The handlers hang on
    // clicked and not on toggled, so a setChecked from code does not start them.
    for (int i = 0; i < 11; ++i) {
        auto* o = new QRadioButton(ruote[i], this);
        Nomina(o, "Option1", i);
        o->setFont(Carattere(QStringLiteral("MS Sans Serif"), 12, true));
        Posa(o, 120, 120 + 360 * i, 1452, 336);
        o->setAutoExclusive(true);
        Colora(o, Colori::Ciano, palette().color(QPalette::ButtonText));
        connect(o, &QRadioButton::clicked, this, [this, i] { Protetto(this, [&] { Option1_Click(i); }); });
        Option1[static_cast<std::size_t>(i)] = o;
    }

    // The band runs past the window's right edge and below its bottom, where the window cuts
    // it; maximised, the window shows it whole at that size. It starts at the window's left
    // edge, not 60 twips before it: the style letters a frame's title from the frame's own
    // edge, and the window would cut its first letter.
    Frame1 = Cornice(this, QStringLiteral("Attivazione Parametri"), 0, 4200, 12000, 2160);
    OltreIBordi(Frame1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Colora(Frame1, palette().color(QPalette::Window), palette().color(QPalette::WindowText), false);
    const QStringList criteri{QStringLiteral("Statistiche di Presenza"), QStringLiteral("Ritardo elementi per Tutte "),
                              QStringLiteral("Sortite elementi per Tutte"), QStringLiteral("Sortite elementi per Ruota")};
    // The first four places are for the criteria of Check1, the fifth for Check2.
    const std::array<QPoint, 5> posti{QPoint(120, 300), QPoint(120, 660), QPoint(120, 1020), QPoint(2460, 300),
                                      QPoint(2460, 660)};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(criteri[i], Frame1);
        Nomina(c, "Check1", i);
        Posa(c, posti[static_cast<std::size_t>(i)].x(), posti[static_cast<std::size_t>(i)].y(), 2280, 300);
        c->setChecked(true);
        connect(c, &QCheckBox::clicked, this, [this, i] { Protetto(this, [&] { Check1_Click(i); }); });
        Check1[static_cast<std::size_t>(i)] = c;
    }
    Check2 = new QCheckBox(QStringLiteral("Previsione Completa"), Frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    Posa(Check2, posti[4].x(), posti[4].y(), 2280, 300);
    connect(Check2, &QCheckBox::clicked, this, [this] { Protetto(this, [&] { Check2_Click(); }); });

    Frame5 = Cornice(Frame1, QStringLiteral("Elabora:"), 4800, 720, 1932, 612);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Combo1 = new QComboBox(Frame5);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The list runs from ten down to one, so entry k stands for 10 - k elements; Command3_Click
    // relies on this. Index 5, chosen below, means five elements.
    for (int n = 10; n >= 1; --n) {
        if (n == 10) Combo1->addItem(QStringLiteral("10 Elementi"));
        else if (n > 1) Combo1->addItem(QStringLiteral(" %1 Elementi").arg(n));
        else Combo1->addItem(QStringLiteral("1 Elemento"));
    }
    Combo1->setCurrentIndex(5);
    Posa(Combo1, 120, 240, 1692, 315);

    Frame3 = Cornice(Frame1, QStringLiteral("Estrazione :"), 7200, 360, 3492, 972);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Posa(HScroll1, 120, 300, 2160, 255);
    HScroll1->setFocusPolicy(Qt::WheelFocus);
    Label1 = new QLabel(Frame3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Posa(Label1, 120, 600, 2160, 300);
    Label1->setAlignment(Qt::AlignCenter);
    Command5 = Pulsante(Frame3, QStringLiteral("Evidenzia"), 2400, 240, 975, 615);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setAutoFillBackground(true);
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command5_Click(); }); });

    auto pulsante = [this](const QString& nome, const QString& testo, int alto, const QString& suggerimento) {
        auto* b = Pulsante(this, testo, suggerimento, 9840, alto, 975, 615);
        b->setObjectName(nome);
        return b;
    };
    Command1 = pulsante(QStringLiteral("Command1"), {}, 120, QStringLiteral("Guida in Linea"));
    Command1->setIcon(IconaGuida());
    Command1->setIconSize(QSize(px(420), px(420)));
    Command2 = pulsante(QStringLiteral("Command2"), QStringLiteral("Chiudi"), 804, QStringLiteral("Chiudi Finestra"));
    Command4 = pulsante(QStringLiteral("Command4"), QStringLiteral("Salva"), 1500, QStringLiteral("Salva Previsione"));
    Command7 = pulsante(QStringLiteral("Command7"), QStringLiteral("Stampa"), 2196,
                        QStringLiteral("Stampa Previsione visualizzata"));
    Command6 = pulsante(QStringLiteral("Command6"), QStringLiteral("Verifica"), 2880,
                        QStringLiteral("Analizza Previsione visualizzata"));
    Command3 = pulsante(QStringLiteral("Command3"), QStringLiteral("Elabora"), 3564, QStringLiteral("Elabora Previsione"));
    connect(Command1, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command6_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command7_Click(); }); });

    // The timers are members that also become children of the window, which makes them reachable
    // by object name. Members are destroyed before the base class deletes its children, and each
    // timer leaves the child list by itself, so none is deleted twice.
    for (auto [t, nome] : {std::pair{&Timer1, "Timer1"}, {&Timer2, "Timer2"}, {&Timer3, "Timer3"}, {&Timer4, "Timer4"}}) {
        t->setParent(this);
        t->setObjectName(QString::fromLatin1(nome));
    }
    Timer1.setInterval(2);
    Timer2.setInterval(1);
    // Both highlight timers toggle the colours at each tick, so a full blink takes about 200 ms.
    Timer3.setInterval(100);
    Timer4.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Protetto(this, [&] { Timer1_Timer(); }); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { TimerEvidenzia(); });
    connect(&Timer4, &QTimer::timeout, this, [this] { TimerEvidenzia(); });

    // The template the ball rows start from (not shown).
    auto& modello = slot_[0];
    // Its right edge is where the one-wheel row begins, and its width is the column step of the
    // complete prediction. The painting starts from slot 1, so this one stays unseen.
    modello.box = QRectF(px(1440), 0, px(585), 0);
    modello.testo = QStringLiteral("90");

    archivio_ = sessione().archivio();
    const int ultimo = archivio_ ? archivio_->ultimo : 1;
    // The lower bound of 1 keeps the range valid with an empty or absent archive; the handlers
    // then ask contiene before they read a draw. The last draw is the one preselected.
    HScroll1->setRange(1, std::max(1, ultimo));
    HScroll1->setValue(std::max(1, ultimo));
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { Protetto(this, [&] { HScroll1_Change(); }); });
    // The value was set before the signal was connected, so the date label needs this first call.
    HScroll1_Change();
    connect(&sessione(), &Sessione::archivioCambiato, this, [this] {
        archivio_ = sessione().archivio();
        // The chosen draw stays where it is unless it now lies past the end: the scroll bar then
        // pulls it back to the new maximum, and its signal refreshes label and highlight.
        if (archivio_) HScroll1->setMaximum(std::max(1, archivio_->ultimo));
    });

    evidenziaSpento();
    ScriviTesto({});
    AzzeraVariabili();
    finestraPronta_ = true;
    // The design size becomes the minimum and also the fixed measure for y256, so this must stay
    // after the resize at the start and before the first lettering.
    setMinimumSize(size());
}

void TemplateShape::primaApertura() {
    if (auto* s = CorniceDi(this)) {
        s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
        const int larghezza = principale()->area()->viewport()->width();
        // Centres the frame across the work area; where the area is narrower than the frame, the
        // left edge stays at 0 so that the title bar can be reached. An area of 1000 and a frame
        // of 740 give 130.
        s->move(std::max(0, larghezza / 2 - s->width() / 2), px(300));
    }
    // The title lettering runs once at opening, with no wheel name yet.
    Timer2.start();
}

// 256 units over the client height of the window at its own size, the height its controls are
// laid out for: a larger window (maximised) only gains room around them, and the lettering and
// the balls keep their places beside the controls, as at that size.
double TemplateShape::y256(double unita) const { return unita * std::max(1, minimumHeight()) / 256.0; }

int32_t TemplateShape::estrazioneScelta() const { return HScroll1->value(); }

// Returns 1 to 10 for a single wheel, 11 for "Tutte" and 0 when none is chosen; callers test for 0
// before they use it as an index.
int TemplateShape::ruotaScelta() const {
    for (int i = 0; i < 11; ++i)
        if (Option1[static_cast<std::size_t>(i)]->isChecked()) return i + 1;
    return 0;
}

QString TemplateShape::nomeRuota(int ruota) const {
    return ruota >= 1 && ruota <= 11 ? Option1[static_cast<std::size_t>(ruota - 1)]->text() : QString();
}

// ---- the canvas --------------------------------------------------------------------

void TemplateShape::sfondo(int banda) {
    // Replaces the whole canvas, so any lettering on it is lost: text must be drawn after this
    // call. The balls are not in the canvas and stay until nascondiPalline hides them.
    tela_ = SfondoTela(tela_.size(), banda);
    update();
}

// The text passed is not drawn; the call only lays the blue background. ScriviTestoComple does the
// same with the grey-blue one, which marks the complete prediction.
void TemplateShape::ScriviTesto(const QString&) { sfondo(0); }

void TemplateShape::ScriviTestoComple(const QString&) { sfondo(1); }

// Draws profondita + 1 copies, each one pixel further left and one unit lower, and the last one
// lighter by 80, which gives the raised look. With depth 10 and colour 10, 200, 10 there are
// eleven copies, the top one 90, 255, 90, as 280 is capped. Here x is in pixels but y in 256ths of
// the design height.
void TemplateShape::Text3D(const QString& testo, const QString& carattere, int punti, int x, int y, int profondita,
                           int rosso, int verde, int blu) {
    QPainter g(&tela_);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont f = Carattere(carattere, punti);
    // Points on the screen's scale, whatever the picture's own resolution.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punti * logicalDpiY() / 72.0))));
    g.setFont(f);
    // drawText places the baseline; adding the ascent makes y the top of the letters.
    const double ascesa = QFontMetricsF(f).ascent();
    for (int i = 0; i <= profondita; ++i) {
        QColor c(rosso, verde, blu);
        if (i == profondita) c = QColor(std::min(rosso + 80, 255), std::min(verde + 80, 255), std::min(blu + 80, 255));
        g.setPen(c);
        g.drawText(QPointF(x - i, y256(y + i) + ascesa), testo);
    }
    update();
}

// Shows the notice and gives the buttons back, but does not end the run: mostraRisultato calls
// ferma right after it. The wheel named is primaRuota_, set when the run started.
void TemplateShape::NessunaPrevisione() {
    ScriviTesto({});
    Text3D(QStringLiteral("Nessuna previsione per la ruota di ") + nomeRuota(primaRuota_), Scrittura, 20, 150, 30, 10,
           50, 10, 10);
    azioniAttive(true);
}

void TemplateShape::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.drawImage(0, 0, tela_);
    g.setRenderHint(QPainter::Antialiasing);
    // The balls are painted from their slots at each repaint, so hiding or recolouring them takes
    // only a change in slot_ and an update, with no redrawing of the canvas.
    for (int k = 1; k <= SlotPalline; ++k) {
        const auto& s = slot_[static_cast<std::size_t>(k)];
        if (!s.visibile) continue;
        // The box may be taller than wide, as its height follows the window and its width does
        // not; the circle takes the shorter side and sits in the middle. A box of 45 by 59 gives a
        // circle 45 across.
        const double d = std::min(s.box.width(), s.box.height());
        const QRectF cerchio(s.box.center().x() - d / 2, s.box.center().y() - d / 2, d, d);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(s.riempimento);
        g.drawEllipse(cerchio);
        QFont f = Carattere(QStringLiteral("MS Sans Serif"), s.punti, true);
        g.setFont(f);
        g.setPen(s.coloreTesto);
        g.drawText(QPointF(s.posizioneTesto.x(), s.posizioneTesto.y() + QFontMetricsF(f).ascent()), s.testo);
    }
}

void TemplateShape::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // With the size unchanged there is nothing to add, and a new canvas would only cost a redraw.
    if (tela_.size() == size()) return;
    // What was drawn stays where it was (the title, the wheel's name, a notice): the picture
    // only gains background for the new space.
    const QImage prima = tela_;
    tela_ = QImage(size(), QImage::Format_RGB32);
    // The canvas must have its new size before this call, since the background is made to the size
    // of tela_. Check2 is tested first because a resize can come before the controls exist.
    if (Check2 && Check2->isChecked()) ScriviTestoComple({});
    else ScriviTesto({});
    if (!prima.isNull()) {
        QPainter g(&tela_);
        g.drawImage(0, 0, prima);
    }
}

void TemplateShape::closeEvent(QCloseEvent* e) {
    // Ends the run before the base class handles the closing, so that no ball goes on flying over
    // the work area and the main window's scrolling resumes.
    ferma();
    FinestraFiglia::closeEvent(e);
}

// ---- state and handlers ------------------------------------------------------------

void TemplateShape::azioniAttive(bool si) {
    // Guide and close are left out, so the window can be left even during a run.
    for (QPushButton* b : {Command3, Command4, Command6, Command7, Command5}) b->setEnabled(si);
}

void TemplateShape::evidenziaSpento() {
    Colora(Command5, QApplication::palette().color(QPalette::Button), QApplication::palette().color(QPalette::ButtonText),
           false);
}

// A complete prediction survives this call; Check2_Click and Command3_Click, which must drop that
// too, reset previsione_ themselves. The colour of Command5 is not touched either, so the callers
// pair this with evidenziaSpento.
void TemplateShape::AzzeraVariabili() {
    // The reset of the engine's tables: the one-wheel result goes, the highlight stops.
    if (previsione_ && !previsione_->completa) previsione_.reset();
    if (Timer3.isActive() || Timer4.isActive()) {
        Timer3.stop();
        Timer4.stop();
        // The timers may have stopped on the highlighted half of a blink; this puts the normal
        // colours back.
        ricolora(false);
    }
    letteraCorrente_ = 0;
}

// Abandons a run and drops its result. Outside a run it does nothing, which keeps suspend and
// resume in pairs and also preserves voli_, still needed by ricolora after a finished run.
void TemplateShape::ferma() {
    if (!inCorso_) return;
    Timer1.stop();
    if (pallina_) delete pallina_.data();
    corsa_.reset();
    voli_.clear();
    prossimo_ = 0;
    inCorso_ = false;
    principale()->riprendiScorrimenti();
}

void TemplateShape::nascondiPalline() {
    for (int k = 1; k <= SlotPalline; ++k) slot_[static_cast<std::size_t>(k)].visibile = false;
    update();
}

void TemplateShape::Option1_Click(int indice) {
    letteraCorrente_ = 0;
    azioniAttive(true);
    evidenziaSpento();
    nascondiPalline();
    AzzeraVariabili();
    ferma();
    ScriviTesto({});
    // The first tick can come only after this handler has returned to the event loop, so the title
    // already finds the new wheel in primaRuota_ and ultimaRuota_. Timer1 shares letteraCorrente_
    // with Timer2, and ferma above has stopped it.
    Timer2.start();
    // The criterion by single wheel is switched off for "Tutte". Going back to one wheel enables
    // the box again but leaves it without its tick.
    if (indice == 10) {
        Check1[3]->setEnabled(false);
        Check1[3]->setChecked(false);
    } else {
        Check1[3]->setEnabled(true);
    }
    if (!finestraPronta_) {
        // An exclusive radio button cannot be unchecked while its group is in force, so the
        // exclusivity is lifted for the moment of the change.
        Option1[static_cast<std::size_t>(indice)]->setAutoExclusive(false);
        Option1[static_cast<std::size_t>(indice)]->setChecked(false);
        Option1[static_cast<std::size_t>(indice)]->setAutoExclusive(true);
        finestraPronta_ = true;
        return;
    }
    for (int i = 0; i <= 10; ++i) {
        auto* o = Option1[static_cast<std::size_t>(i)];
        if (o->isChecked()) {
            Colora(o, QApplication::palette().color(QPalette::ButtonText), Colori::Ciano);
            // A single wheel gives equal bounds and "Tutte" the range 1 to 10: index 7 sets 8 and
            // 8, index 10 sets 1 and 10. Timer2_Timer tells the two cases apart by comparing the
            // bounds.
            primaRuota_ = i < 10 ? i + 1 : 1;
            ultimaRuota_ = i < 10 ? i + 1 : 10;
        } else {
            Colora(o, Colori::Ciano, Qt::black);
        }
    }
}

void TemplateShape::Check1_Click(int) {
    // The first criterion cannot be switched off: a click on any of the four ticks it again, and
    // it is not among the values handed to the computation.
    Check1[0]->setChecked(true);
    azioniAttive(true);
    evidenziaSpento();
    AzzeraVariabili();
    ferma();
}

void TemplateShape::Check2_Click() {
    letteraCorrente_ = 0;
    azioniAttive(true);
    evidenziaSpento();
    Check1[3]->setEnabled(true);
    nascondiPalline();
    AzzeraVariabili();
    // AzzeraVariabili keeps a complete result, but a change of kind makes both kinds out of date.
    previsione_.reset();
    numeroPalline_ = 0;
    ferma();
    Timer2.stop();
    if (Check2->isChecked()) {
        ScriviTestoComple({});
        // In the complete prediction the wheel buttons cannot be clicked and serve as row
        // headings: PallinaNuovaComple places each ball by the height of its wheel's button.
        for (auto* o : Option1) {
            o->setEnabled(false);
            Colora(o, Colori::Rosso, Colori::GialloChiaro);
        }
    } else {
        for (auto* o : Option1) {
            o->setEnabled(true);
            Colora(o, Colori::Ciano, QApplication::palette().color(QPalette::ButtonText));
        }
        // Back to single wheels, the wheel still checked is applied as if just clicked, which
        // restores its colours, its bounds, the blue background and the title.
        if (const int r = ruotaScelta()) {
            Colora(Option1[static_cast<std::size_t>(r - 1)], Colori::Ciano, Colori::Rosso);
            Option1_Click(r - 1);
        }
    }
}

void TemplateShape::Command3_Click() {
    // A wheel must be chosen for the complete prediction too. The checks come before any change of
    // state, so a refusal leaves the former prediction and its balls in place.
    const int ruota = ruotaScelta();
    if (ruota == 0) {
        Avviso(this, QStringLiteral("Selezionare una Ruota"));
        return;
    }
    if (!archivio_ || !archivio_->contiene(1) || !archivio_->contiene(estrazioneScelta())) {
        Avviso(this, QStringLiteral("Archivio estrazioni non disponibile"));
        return;
    }
    const bool completa = Check2->isChecked();
    // Undoes the descending order of the list: index 0 is ten elements, index 9 is one.
    const int elementi = 10 - Combo1->currentIndex();
    qn::CriteriPrevisione criteri;
    criteri.ritardo = Check1[1]->isChecked();
    criteri.sortite = Check1[2]->isChecked();
    // A tick on a disabled box does not count, except in the complete prediction.
    criteri.sortiteRuota = Check1[3]->isChecked() && (completa || Check1[3]->isEnabled());
    // The whole prediction is computed before anything moves.
    auto p = qn::TrovaNumeri(*archivio_, estrazioneScelta(), ruota, completa, elementi, criteri);

    letteraCorrente_ = 0;
    Timer2.stop();
    azioniAttive(false);
    evidenziaSpento();
    nascondiPalline();
    if (completa) ScriviTestoComple({});
    else ScriviTesto({});
    numeroPalline_ = 0;
    previsione_.reset();
    AzzeraVariabili();
    ferma();
    // Must follow ferma, which would empty corsa_ if an earlier run were still going.
    corsa_ = std::move(p);
    primaRuota_ = ruota == 11 ? 1 : ruota;
    ultimaRuota_ = ruota == 11 ? 10 : ruota;
    // Set together with the suspension below; ferma, fineCorsa and the destructor resume the
    // scrolling on the strength of this flag.
    inCorso_ = true;
    principale()->sospendiScorrimenti();
    Timer1.start();
}

// Each tick adds one letter 50 pixels further right, from x = 150 for the first to x = 550 for the
// ninth. The counter goes back to 0 before the result is shown, as the title lettering uses it
// too.
void TemplateShape::Timer1_Timer() {
    ++letteraCorrente_;
    Text3D(Attendere.mid(letteraCorrente_ - 1, 1), Scrittura, 60, 100 + 50 * letteraCorrente_, 60, 10, 0, 10, 10);
    if (letteraCorrente_ < Attendere.size()) return;
    letteraCorrente_ = 0;
    Timer1.stop();
    mostraRisultato();
}

void TemplateShape::Timer2_Timer() {
    ++letteraCorrente_;
    Text3D(TitoloRuota.mid(letteraCorrente_ - 1, 1), Scrittura, 20, 140 + 18 * letteraCorrente_, 40, 5, 10, 100, 210);
    // Stops after 26 letters, the last at x = 140 + 18 * 26 = 608.
    if (letteraCorrente_ < TitoloRuota.size() - 1) return;
    letteraCorrente_ = 0;
    Timer2.stop();
    // With no wheel chosen yet, as at the first opening, the title stands alone.
    if (primaRuota_ == 0) return;
    const QString nome = primaRuota_ == ultimaRuota_ ? nomeRuota(primaRuota_) : nomeRuota(11);
    Text3D(nome, Scrittura, 50, 200, 80, 10, 0, 10, 10);
}

// Either ends the run at once, when the wheel has nothing to show, or queues one flight for each
// number and launches the first. The references p and b point into corsa_, which ferma empties and
// fineCorsa moves away, so both early exits return straight after those calls.
void TemplateShape::mostraRisultato() {
    if (!corsa_) return;
    const auto& p = *corsa_;
    voli_.clear();
    prossimo_ = 0;
    if (p.completa) {
        ScriviTestoComple({});
    } else {
        const auto& b = p.blocchi.front();
        if (b.assente) {
            NessunaPrevisione();
            ferma();
            return;
        }
        if (!b.candidati) {
            // Nothing to show: the lettering stays as it is.
            fineCorsa();
            return;
        }
        ScriviTesto({});
        Text3D(nomeRuota(b.ruota), Scrittura, 50, 200, 20, 10, 10, 200, 10);
    }
    // Slots are numbered on through all the blocks, starting from 1 because slot 0 is the
    // template.
    int slot = 0;
    for (std::size_t blocco = 0; blocco < p.blocchi.size(); ++blocco) {
        // The red starts afresh in each block and darkens with the rank: 220, 140, 60, then 0 for
        // the rest. The floor at 0 keeps the colour component valid with up to ten numbers.
        double colore = 300;
        const auto& numeri = p.blocchi[blocco].numeri;
        for (std::size_t i = 0; i < numeri.size(); ++i) {
            colore = std::max(0.0, colore - 80);
            voli_.push_back({static_cast<int>(blocco), static_cast<int>(i), numeri[i], colore, ++slot});
        }
    }
    lanciaProssima();
}

// Only one ball flies at a time: its landing calls atterrata, which advances prossimo_ and comes
// back here. An empty queue, or one used up, ends the run.
void TemplateShape::lanciaProssima() {
    if (prossimo_ >= voli_.size()) {
        fineCorsa();
        return;
    }
    const Volo& v = voli_[prossimo_];
    numeroPalline_ = v.slot;
    auto* sotto = CorniceDi(this);
    QWidget* cornice = sotto ? static_cast<QWidget*>(sotto) : this;
    // The floor is the top edge of the parameter band, measured in the coordinates of the same
    // frame that is passed to the ball.
    const int pavimento = Frame1->mapTo(cornice, QPoint(0, 0)).y();
    auto* b = new Palline(principale()->area()->viewport(), cornice, pavimento);
    b->Colora(v.colore);
    b->imposta(v.numero);
    connect(b, &Palline::atterrata, this, [this](const QString& testo) { atterrata(testo); });
    pallina_ = b;
    b->show();
    b->raise();
}

void TemplateShape::atterrata(const QString& testo) {
    // A landing reported after the run was stopped finds the queue empty and must not touch the
    // slots.
    if (!inCorso_ || prossimo_ >= voli_.size()) return;
    const Volo v = voli_[prossimo_];
    if (corsa_ && corsa_->completa) PallinaNuovaComple(testo, v);
    else PallinaNuova(testo, v);
    // The index must advance before the next launch, which reads voli_ at this position; otherwise
    // the same ball would fall again.
    ++prossimo_;
    lanciaProssima();
}

// Only here does a result become previsione_, so save, check and print never see a run half shown.
// voli_ is kept, because ricolora finds the balls and their colours through it. The explicit reset
// makes sure that corsa_ tests as empty after the move.
void TemplateShape::fineCorsa() {
    inCorso_ = false;
    previsione_ = std::move(corsa_);
    corsa_.reset();
    prossimo_ = 0;
    azioniAttive(true);
    principale()->riprendiScorrimenti();
}

namespace {
// The label of a ball centred on its shape: a one-digit number (two blanks in front) is
// moved by two thirds of the label's width instead of a half.
QPointF PostoEtichetta(const QRectF& box, const QString& testo, int punti) {
    // Gives the top left corner of the label; paintEvent adds the ascent. For a box from 100, 45
    // wide, and a label 24 wide, two digits start at 122.5 - 12 = 110.5 and one digit at 122.5 -
    // 16 = 106.5.
    const QFontMetricsF m(Carattere(QStringLiteral("MS Sans Serif"), punti, true));
    const double larghezza = m.horizontalAdvance(testo);
    const double spostamento = testo.trimmed().toInt() >= 10 ? larghezza / 2 : larghezza * 2 / 3;
    return {box.left() + box.width() / 2 - spostamento, box.top() + box.height() / 2 - m.height() / 2};
}
}  // namespace

// Places the ball 5 pixels to the right of the one before, so the balls must land in slot order.
// Slot 1 leans on the template for its x but takes its own height, as the template lies at the
// top; the others copy the height of the ball before.
void TemplateShape::PallinaNuova(const QString& testo, const Volo& v) {
    auto& s = slot_[static_cast<std::size_t>(v.slot)];
    const auto& prima = slot_[static_cast<std::size_t>(v.slot - 1)];
    const double alto = v.slot == 1 ? y256(UnitaDaTwips(2280)) : prima.box.top();
    s.box = QRectF(prima.box.left() + prima.box.width() + 5, alto, 45, y256(40));
    s.punti = 12;
    s.riempimento = QColor(static_cast<int>(v.colore), 0, 0);
    s.coloreTesto = Colori::CianoChiaro;
    s.testo = testo;
    s.posizioneTesto = PostoEtichetta(s.box, testo, s.punti);
    s.visibile = true;
    update();
}

void TemplateShape::PallinaNuovaComple(const QString& testo, const Volo& v) {
    auto& s = slot_[static_cast<std::size_t>(v.slot)];
    const int ruota = corsa_->blocchi[static_cast<std::size_t>(v.blocco)].ruota;
    const QRadioButton* riga = Option1[static_cast<std::size_t>(std::clamp(ruota, 1, 11) - 1)];
    // The first number stands four template widths from the left edge, clear of the wheel buttons,
    // and each further one a width more: index 2 is at six widths.
    const double x = (v.indice + 4) * slot_[0].box.width();
    s.box = QRectF(x, riga->y() - Option1[0]->height() / 2.0, 30, y256(30));
    s.punti = 8;
    s.riempimento = QColor(static_cast<int>(v.colore), 0, 0);
    s.coloreTesto = Colori::CianoChiaro;
    s.testo = testo;
    s.posizioneTesto = PostoEtichetta(s.box, testo, s.punti);
    s.visibile = true;
    update();
}

// ---- highlight -----------------------------------------------------------------------

void TemplateShape::HScroll1_Change() {
    // The same scroll bar picks the draw to predict from and, afterwards, the draw to compare
    // with. Where the archive does not hold that draw the label keeps its former text.
    if (archivio_ && archivio_->contiene(HScroll1->value()))
        Label1->setText(qs(qn::TestoDataEstrazione(archivio_->data(HScroll1->value()))));
    leggiEstrazioneEvidenzia();
}

// Fills evidenziati_ by block and position, the same indices the flights carry. Without a
// prediction or a draw it stays empty and no ball is highlighted. While the blinking runs, the
// next tick picks up the new draw.
void TemplateShape::leggiEstrazioneEvidenzia() {
    evidenziati_.clear();
    if (previsione_ && archivio_ && archivio_->contiene(HScroll1->value()))
        evidenziati_ = qn::Evidenziati(*previsione_, archivio_->estrazione(HScroll1->value()));
}

// Gives each ball its normal colours first and then, in the lit half of a blink, changes those
// whose number is marked. With false it simply restores them all.
void TemplateShape::ricolora(bool lampeggio) {
    for (const Volo& v : voli_) {
        auto& s = slot_[static_cast<std::size_t>(v.slot)];
        s.riempimento = QColor(static_cast<int>(v.colore), 0, 0);
        s.coloreTesto = Colori::Ciano;
        const auto b = static_cast<std::size_t>(v.blocco);
        const auto i = static_cast<std::size_t>(v.indice);
        // The bounds are checked because evidenziati_ may be empty while the balls are still on
        // show.
        if (lampeggio && b < evidenziati_.size() && i < evidenziati_[b].size() && evidenziati_[b][i]) {
            s.riempimento = Colori::Ciano;
            s.coloreTesto = QApplication::palette().color(QPalette::ButtonText);
        }
    }
    update();
}

void TemplateShape::TimerEvidenzia() {
    lampeggio_ = !lampeggio_;
    ricolora(lampeggio_);
}

void TemplateShape::Command5_Click() {
    if (!previsione_ || !previsione_->haNumeri()) {
        Avviso(this, QStringLiteral("Elaborare Previsione"));
        return;
    }
    if (!Timer3.isActive() && !Timer4.isActive()) {
        Colora(Command5, Colori::Ciano, QApplication::palette().color(QPalette::ButtonText), false);
        // A run that ends does not refresh the marks, so they are read here for the prediction now
        // shown, even if the scroll bar has not moved since.
        leggiEstrazioneEvidenzia();
        if (previsione_->completa) Timer4.start();
        else Timer3.start();
    } else {
        evidenziaSpento();
        Timer3.stop();
        Timer4.stop();
        ricolora(false);
    }
}

// ---- save, check, print ------------------------------------------------------------

void TemplateShape::Command4_Click() {
    if (!previsione_ || !previsione_->haNumeri()) {
        Avviso(this, QStringLiteral("Elaborare Previsione"));
        return;
    }
    // Each entry pairs a choice with the action to run for it; the last has none, so it saves
    // nothing.
    OpzionePrevisione d(this,
                        {{0, QStringLiteral("Salva In Archivio Serie"), [this] { SalvaPrevSerie(); }},
                         {1, QStringLiteral("Salva In Archivio Previsioni"), [this] { SalvaPrevArchivio(); }},
                         {2, QStringLiteral("Annullla"), {}}},
                        false);
    d.setObjectName(QStringLiteral("OpzionePrevisione2"));
    d.exec();
}

bool TemplateShape::SalvaPrevArchivio() {
    if (!previsione_) return false;
    return SalvaInArchivioPrevisioni(principale(), qn::RecordPrevisioneStatistica(*previsione_));
}

bool TemplateShape::SalvaPrevSerie() {
    if (!previsione_) return false;
    return SalvaInArchivioSerie(principale(), qn::SeriePrevisioneStatistica(*previsione_));
}

void TemplateShape::Command6_Click() {
    // The prediction kept must be of the kind now selected: a complete one with Check2 ticked, a
    // one-wheel one otherwise. Each branch returns when previsione_ is empty, which allows the
    // dereference in the last call.
    if (Check2->isChecked()) {
        if (!previsione_ || !previsione_->completa || !previsione_->haNumeri()) {
            Avviso(this, QStringLiteral("Elaborare Previsione"));
            return;
        }
    } else if (ruotaScelta() == 0) {
        Avviso(this, QStringLiteral("Selezionare una Ruota"));
        return;
    } else if (!previsione_ || previsione_->completa || !previsione_->haNumeri()) {
        Avviso(this, QStringLiteral("Elaborare Previsioni"));
        return;
    }
    VerificaPrevisioni::Mostra(principale(), archivio_, *previsione_);
}

void TemplateShape::Command7_Click() {
    // The same conditions as for the check: a prediction with numbers, of the kind now selected.
    if (Check2->isChecked()) {
        if (!previsione_ || !previsione_->completa || !previsione_->haNumeri()) {
            Avviso(this, QStringLiteral("Elaborare Previsione"));
            return;
        }
    } else if (ruotaScelta() == 0) {
        Avviso(this, QStringLiteral("Selezionare una Ruota"));
        return;
    } else if (!previsione_ || previsione_->completa || !previsione_->haNumeri()) {
        Avviso(this, QStringLiteral("Elaborare Previsioni"));
        return;
    }
    // Straight to the default printer (the dialog only where the system has none).
    auto st = Stampante::Predefinita(this);
    // Without a printer to use the command ends with no message.
    if (!st) return;
    try {
        StampaSu(*st);
    } catch (const std::exception&) {
        MostraErrore(this, QStringLiteral("Problemi durate la fase di Stampa"));
    }
}

// Prints a heading with date and program, a rule across the page, and then the prediction row by
// row. EndDoc lies inside the try, so a failure while closing the job also discards it.
void TemplateShape::StampaSu(Stampante& st) {
    if (!previsione_) return;
    try {
        st.setFontBold(true);
        st.setFontName(QStringLiteral("MS Sans Serif"));
        st.setFontSize(12);
        st.Print(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   Quendrixnova    ") +
                 NomeAzienda() + QStringLiteral("   <") + SitoWebProgramma() + QStringLiteral(">"));
        const double y = st.CurrentY + 40;
        st.Line(0, y, st.ScaleWidth(), y, Qt::black);
        st.Print();
        for (const auto& riga : qn::RighePrevisioneStatistica(*previsione_)) st.Print(qs(riga));
        st.EndDoc();
    } catch (...) {
        // A failed printout leaves no job behind.
        st.KillDoc();
        // Passed on so that Command7_Click can tell the user.
        throw;
    }
}

TemplateShape* ApriTemplateShape(Ospite* principale) { return FinestraFiglia::Mostra<TemplateShape>(principale); }

}  // namespace qnui
