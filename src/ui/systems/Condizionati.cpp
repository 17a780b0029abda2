/*
 * Lets the user pick Lotto numbers, a reduced system and filters, develops the columns, then
 * checks them against drawn numbers, saves, prints or sends them to a ticket. stato_ holds the
 * choices, conditions, columns and counters; a handler changes it, and Mostra then redraws the
 * controls from it. Elabora and the loading of a saved system both end in dopoElabora, which fills
 * the lists of applied values and, on success, turns to the second page. The constructor builds
 * the pages first, then names, widens and places their controls, and fills them last, because each
 * step works on the controls of the one before. Values that outlive the window sit in an object
 * owned by the session.
 */
#include "ui/systems/Condizionati.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <limits>

#include "ui/app/MenuPrincipale.h"
#include "ui/services/StampaElenco.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/systems/CondizionatiRuote.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/FiltriCondizioni.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/systems/ModelloColonne.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

// The tab control and the window around it, in twips. The places of the controls on the
// pages count from the tab control's corner, its tabs included (posaPagine).
constexpr int SinistraTab = 50, AltoTab = 200, LarghezzaTab = 9492, AltezzaTab = 5532;
// The one key by which the session's memory object is both named and found again; two different
// spellings would give each opening a fresh memory.
const QString NomeMemoria = QStringLiteral("MemoriaCondizioniLotto");

// The text colour of a label.
void ColoraTesto(QLabel* l, const QColor& testo) {
    // The palette is copied, changed and set back, so the label's other colours stay as they were.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
}

// A drop-down list on white.
void FondoBianco(QComboBox* c) {
    QPalette p = c->palette();
    // Styles differ in which of these roles they use to fill a combo box, so all three are set to
    // white.
    for (QPalette::ColorRole r : {QPalette::Button, QPalette::Base, QPalette::Window}) p.setColor(r, Qt::white);
    c->setPalette(p);
}

// The tab control, which tells where it lays its pages, under the tabs (also before it has
// laid them out).
class Schede : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // Asks the style for the contents rectangle instead of reading a page's geometry. The class
    // exists because initStyleOption is protected in QTabWidget. posaPagine casts SSTab1 to this
    // type, so the tab control must be created as a Schede.
    QPoint OrigineDellePagine() const {
        QStyleOptionTabWidgetFrame o;
        initStyleOption(&o);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &o, this).topLeft();
    }
};

void Colora(QWidget* w, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    // A child widget does not paint its own Window colour unless it is told to fill its
    // background, so the palette alone would not show.
    w->setAutoFillBackground(true);
}

}  // namespace

// What the builder keeps between its openings for as long as the program runs: kept by
// the session, found by its name.
class MemoriaCondizioni : public QObject {
public:
    // The session is the parent, so it owns this object and deletes it at its own end; closing the
    // builder leaves it alone.
    explicit MemoriaCondizioni(QObject* padre) : QObject(padre) { setObjectName(NomeMemoria); }
    qn::MemoriaCondizioniLotto valori;

    // Gives the session's memory object and creates it at the first call, so a second opening
    // finds the values of the first. The returned pointer is not the caller's to delete.
    static MemoriaCondizioni* Di(Sessione& sessione) {
        // The class has no Q_OBJECT macro, so it cannot be searched for by type: the search goes
        // by name among the session's direct children. The cast below relies on no other child
        // bearing that name.
        if (auto* m = sessione.findChild<QObject*>(NomeMemoria, Qt::FindDirectChildrenOnly))
            return static_cast<MemoriaCondizioni*>(m);
        return new MemoriaCondizioni(&sessione);
    }
};

// memoria_ is set in the initialiser list because ImpostaForm, at the end of the body, already
// reads it.
Condizionati::Condizionati(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnusistem"), QString()),
      memoria_(MemoriaCondizioni::Di(principale->sessione())) {
    intitola(QStringLiteral("Condizionati"), QStringLiteral("Sistemi Ridotti Lotto"));
    Colora(this, Colori::Argento);

    SSTab1 = new Schede(this);
    Posa(SSTab1, SinistraTab, AltoTab, LarghezzaTab, AltezzaTab);
    auto* sistemi = new QWidget;
    auto* reruderu = new QWidget;
    auto* spoglio = new QWidget;
    SSTab1->addTab(sistemi, QStringLiteral("Sistemi"));
    SSTab1->addTab(reruderu, QStringLiteral("Reruderu"));
    SSTab1->addTab(spoglio, QStringLiteral("Spoglio"));
    // The pages are built before nomina, adattaAlTesto and ImpostaForm, all of which use the
    // control pointers assigned here.
    paginaSistemi(sistemi);
    paginaReruderu(reruderu);
    paginaSpoglio(spoglio);
    nomina();
    // The pages lie under the tabs: wherever the tab control lays them, their controls keep
    // their places from its corner.
    if (auto* pile = SSTab1->findChild<QStackedWidget*>()) pile->installEventFilter(this);

    // Must come before posaPagine: it tells the right-hand controls by their drawn x position,
    // which posaPagine then shifts by the page's own offset.
    adattaAlTesto();
    posaPagine();
    ImpostaForm();
}

Condizionati::~Condizionati() {
    // A dialog still open over the builder goes with it, giving the main window back.
    delete dialogo_.data();
    // The state is closed with the same memory object that ImpostaForm reads at the next opening,
    // while stato_ is still alive.
    if (memoria_) stato_.Chiudi(memoria_->valori);
}

// Builds the first page. Positions are twips from the tab control's corner, not from the page's;
// posaPagine later takes the difference away, so a new control must be a direct child of the page
// or stand inside one of its frames.
void Condizionati::paginaSistemi(QWidget* p) {
    auto* pronostico = Cornice(p, QStringLiteral("Pronostico"), 360, 360, 3852, 3852);
    MSFlexGrid1 = new FlexGrid(pronostico);
    PreparaGrigliaNumeriBordoDentro(MSFlexGrid1);
    MSFlexGrid1->move(px(200), px(400));
    // Under the grid, 100 twips below its cells.
    Command2 = Pulsante(pronostico, QStringLiteral("Deseleziona"), 200, 3500, 1335, 252);

    auto* disponibili = Cornice(p, QStringLiteral("Sistemi disponibili "), 4320, 360, 4935, 852);
    Combo1 = new QComboBox(disponibili);
    Posa(Combo1, 120, 360, 4695, 315);
    FondoBianco(Combo1);
    auto* quanti = Cornice(p, QStringLiteral("Quanti numeri"), 4320, 1320, 1812, 852);
    Combo2 = new QComboBox(quanti);
    Posa(Combo2, 120, 360, 1572, 288);
    FondoBianco(Combo2);
    // These texts are more than labels: the chosen one is passed on as it stands to
    // DescrizioniSistemi, Elabora and VerificaSalva.
    for (const std::string& q : qn::TestiQuantita()) Combo2->addItem(qs(q));

    auto* inGioco = Cornice(p, QStringLiteral("In Gioco"), 6240, 1320, 1095, 852);
    Label4 = Etichetta(inGioco, QString(), 360, 240, 255, 435, Qt::AlignLeft | Qt::AlignVCenter);
    // Wide enough for the largest count, whatever the font.
    if (TestiDaAdattare())
        Label4->resize(std::max(Label4->width(), MisuraPerTesto(Label4, QStringLiteral("34")).width()), Label4->height());
    ColoraTesto(Label4, Colori::Blu);

    auto* filtri = Cornice(p, QStringLiteral("Filtri"), 4320, 2400, 3015, 1812);
    const char* nomiFiltri[] = {"Presenze", "Pari/Dispari", "Consecutivi", "Annulla Condizioni"};
    for (int i = 0; i < 4; ++i) {
        Filtri[std::size_t(i)] = Pulsante(filtri, QString::fromLatin1(nomiFiltri[i]), 600, 360 + 360 * i, 1812, 252);
        Filtri[std::size_t(i)]->setAutoFillBackground(true);
    }
    // Kept before any filter button is coloured; Mostra starts from this palette each time, which
    // is how a button loses its green when its condition is switched off.
    paletteFiltri_ = Filtri[0]->palette();

    Command1 = Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 7440, 1440, 1815,
                        630);
    Command3 = PulsanteAiuto(p, QStringLiteral("Guida in Linea"), 7440, 2160, 1815, 630);
    Command4 = Pulsante(p, QStringLiteral("Elabora"), QStringLiteral("Elabora Sistema"), 7440, 2880, 1815,
                        630);

    // eventFilter watches these three so that they stay in one column.
    for (QPushButton* b : {Command1, Command3, Command4}) b->installEventFilter(this);

    auto* lista = Cornice(p, QStringLiteral("Lista Elementi Sistema"), 360, 4440, 8772, 732);
    Label1 = Etichetta(lista, QString(), 120, 240, 8532, 372, Qt::AlignLeft | Qt::AlignVCenter);
    QPalette evidenza = Label1->palette();
    // The label takes the selection colours as its own background and text, so the list of chosen
    // numbers reads like a highlighted line.
    evidenza.setColor(QPalette::Window, evidenza.color(QPalette::Highlight));
    evidenza.setColor(QPalette::WindowText, evidenza.color(QPalette::HighlightedText));
    Label1->setPalette(evidenza);
    Label1->setAutoFillBackground(true);

    ProgressBar1 = new QProgressBar(p);
    ProgressBar1->setTextVisible(false);
    Posa(ProgressBar1, 360, 5280, 8775, 135);

    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    // activated fires on a user's choice and not on setCurrentIndex, so code that changes Combo2
    // must call Combo2_Click itself, as SelezionaQuanti does.
    connect(Combo2, &QComboBox::activated, this, [this] { Protetto(this, [&] { Combo2_Click(); }); });
    // Same order as the Filtri buttons: index 0 "Presenze" goes to Command15_Click, 1 to
    // Command16_Click, 2 to Command17_Click, and 3 "Annulla Condizioni" to Command7_Click. Moving
    // an entry in one list and not in the other would join a button to the wrong handler.
    const std::array<void (Condizionati::*)(), 4> gestori = {&Condizionati::Command15_Click, &Condizionati::Command16_Click,
                                                            &Condizionati::Command17_Click, &Condizionati::Command7_Click};
    // Each lambda copies its member pointer into g, because gestori is a local array that is gone
    // by the time a button is clicked.
    for (std::size_t i = 0; i < gestori.size(); ++i)
        connect(Filtri[i], &QPushButton::clicked, this, [this, g = gestori[i]] { Protetto(this, [&] { (this->*g)(); }); });
}

void Condizionati::paginaReruderu(QWidget* p) {
    auto* tipo = Cornice(p, QStringLiteral("Sistema Tipo "), 360, 480, 7212, 612);
    Label7 = Etichetta(tipo, QString(), 120, 240, 6972, 312, Qt::AlignCenter);
    ColoraTesto(Label7, Colori::Blu);
    auto* combinazioni = Cornice(p, QStringLiteral("Combinazioni "), 7680, 480, 1575, 612);
    Label2 = Etichetta(combinazioni, QString(), 120, 240, 1335, 312, Qt::AlignCenter);
    ColoraTesto(Label2, Colori::Marrone);

    auto* colonne = Cornice(p, QStringLiteral("Colonne"), 360, 1320, 5172, 3612);
    List1 = new QListView(colonne);
    Posa(List1, 120, 240, 4932, 3180);
    // The model is built on stato_.colonne, and Mostra calls its aggiorna after a change; the list
    // view holds no texts of its own.
    modello_ = new ModelloColonne(stato_.colonne, this);
    List1->setModel(modello_);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row and reuse its size, which matters when a system develops into
    // a great many columns.
    List1->setUniformItemSizes(true);

    // The position in this list is the index into Combo3 and into stato_.ValoriApplicati: 0
    // presences, 1 even, 2 odd, 3 consecutive. dopoElabora relies on that match.
    const char* condizioni[] = {"Presenze", "Pari", "Dispari", "Consecutivi"};
    for (int i = 0; i < 4; ++i) {
        auto* f = Cornice(p, QString::fromLatin1(condizioni[i]), 5760, 1320 + 960 * i, 1812, 735);
        Combo3[std::size_t(i)] = new QComboBox(f);
        Posa(Combo3[std::size_t(i)], 480, 280, 732, 315);
    }

    Command8 = Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 7680, 1400, 1575,
                        630);
    Command5 = Pulsante(p, QStringLiteral("Gioca Sistema"), QStringLiteral("Stampa Reruderu su Schedina"), 7680,
                        2360, 1575, 630);
    Command14 = Pulsante(p, QStringLiteral("Salva"), QStringLiteral("Salva Sistema su File"), 7680, 3300,
                         1575, 630);
    Command6 = Pulsante(p, QStringLiteral("Stampa"), QStringLiteral("Stampa Reruderu"), 7680, 4280, 1575,
                        630);

    connect(Command8, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command6_Click(); }); });
    connect(Command14, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command14_Click(); }); });
}

void Condizionati::paginaSpoglio(QWidget* p) {
    auto* sortiti = Cornice(p, QStringLiteral("Elementi Sortiti"), 360, 360, 3852, 3852);
    MSFlexGrid2 = new FlexGrid(sortiti);
    PreparaGrigliaNumeriBordoDentro(MSFlexGrid2);
    MSFlexGrid2->move(px(200), px(400));
    Command10 = Pulsante(sortiti, QStringLiteral("Deseleziona"), 200, 3500, 1335, 252);

    auto* combinazioni = Cornice(p, QStringLiteral("Combinazioni Sortite"), 4680, 360, 2052, 3852);
    // Label6 (0) to (5) count the columns with 2, 3, 4, 5, 1 and 6 numbers drawn; the
    // frames stand from one number drawn to six.
    const std::pair<const char*, int> classi[] = {{"ESTRATTI", 4}, {"AMBI", 0},     {"TERNI", 1},
                                                  {"QUATERNE", 2}, {"CINQUINE", 3}, {"SESTINE", 5}};
    // The frames run down by i while the label's slot comes from the pair: i = 1 is "AMBI", placed
    // at 240 + 580 = 820 twips and stored in Label6[0]. Mostra holds the same mapping in its
    // etichetta table, so the two must change together.
    for (int i = 0; i < 6; ++i) {
        auto* f = Cornice(combinazioni, QString::fromLatin1(classi[i].first), 120, 240 + 580 * i, 1812, 540);
        // A reference to the array slot, so the assignment below fills Label6 itself.
        QLabel*& l = Label6[std::size_t(classi[i].second)];
        l = Etichetta(f, QString(), 120, 220, 1572, 280, Qt::AlignCenter);
    }

    auto* indovinati = Cornice(p, QStringLiteral("Elementi Indovinati"), 7200, 360, 1935, 612);
    Label9 = Etichetta(indovinati, QString(), 120, 240, 1695, 312, Qt::AlignCenter);
    auto* esegui = Cornice(p, QStringLiteral("Esegui Spoglio da"), 7200, 1080, 1935, 1455);
    Option1[0] = new QRadioButton(QStringLiteral("Manuale"), esegui);
    Posa(Option1[0], 240, 360, 1455, 375);
    Option1[1] = new QRadioButton(QStringLiteral("Ruota"), esegui);
    Posa(Option1[1], 240, 840, 1455, 375);
    Command11 = Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 7200, 2760, 1935,
                         615);
    Command12 = Pulsante(p, QStringLiteral("Spoglio"), QStringLiteral("Ricerca Vincite"), 7200, 3600, 1935,
                         615);

    auto* lista = Cornice(p, QStringLiteral("Lista Elementi Sortiti"), 360, 4440, 8772, 732);
    Label5 = Etichetta(lista, QString(), 120, 240, 8532, 372, Qt::AlignLeft | Qt::AlignVCenter);
    ProgressBar2 = new QProgressBar(p);
    ProgressBar2->setTextVisible(false);
    Posa(ProgressBar2, 360, 5280, 8775, 135);

    connect(Command11, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(MSFlexGrid2, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid2_Click(r, c); }); });
    connect(Command10, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command10_Click(); }); });
    // Choosing "Manuale" clears the drawn numbers; choosing "Ruota" opens the wheel window
    // and clears them. A click on the option already chosen changes nothing.
    connect(Option1[0], &QRadioButton::toggled, this, [this](bool scelto) {
        // toggled also fires on the button that loses the choice, so both handlers act on a true
        // value alone; otherwise one click would run the two of them.
        if (scelto) Protetto(this, [&] { Command10_Click(); });
    });
    connect(Option1[1], &QRadioButton::toggled, this, [this](bool scelto) {
        if (!scelto) return;
        Protetto(this, [&] {
            CaricaRuote();
            Command10_Click();
        });
    });
    connect(Command12, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command12_Click(); }); });
}

// The design names of the controls.
void Condizionati::nomina() {
    // Runs after the three pages are built, since before that the pointers are not yet assigned.
    // The filter buttons are named after their handlers, Command15, Command16, Command17 and
    // Command7, though they are held in one array.
    Nomina(SSTab1, "SSTab1");
    for (auto [c, n] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {MSFlexGrid1, "MSFlexGrid1"}, {Command2, "Command2"},   {Combo1, "Combo1"},       {Combo2, "Combo2"},
             {Label4, "Label4"},           {Filtri[0], "Command15"}, {Filtri[1], "Command16"}, {Filtri[2], "Command17"},
             {Filtri[3], "Command7"},      {Command1, "Command1"},   {Command4, "Command4"},   {Label1, "Label1"},
             {ProgressBar1, "ProgressBar1"}, {Label7, "Label7"},     {Label2, "Label2"},       {List1, "List1"},
             {Command8, "Command8"},       {Command5, "Command5"},   {Command14, "Command14"}, {Command6, "Command6"},
             {MSFlexGrid2, "MSFlexGrid2"}, {Command10, "Command10"}, {Label9, "Label9"},       {Command11, "Command11"},
             {Command12, "Command12"},     {Label5, "Label5"},       {ProgressBar2, "ProgressBar2"}})
        Nomina(c, n);
    Nomina(Command3, "Command3", 0);
    for (std::size_t i = 0; i < Combo3.size(); ++i) Nomina(Combo3[i], "Combo3", int(i));
    for (std::size_t i = 0; i < Label6.size(); ++i) Nomina(Label6[i], "Label6", int(i));
    // "Manuale" and "Ruota" are items 0 and 2 of their array.
    Nomina(Option1[0], "Option1", 0);
    Nomina(Option1[1], "Option1", 2);
}

// The layout is drawn for a small system font; with the font in use the longest system
// description and the longest chosen-numbers list must still fit. The window grows to
// the right by what they lack (the controls on the right move with it) and downwards
// by what the pages lack below the tabs.
void Condizionati::adattaAlTesto() {
    QString lista;
    // Takes the highest numbers, which all have two digits, so no list of the same length is
    // wider. Were the maximum 34, it would run from 57 to 90.
    for (int n = 90 - qn::MassimoElementiLotto + 1; n <= 90; ++n) lista += QLatin1Char(' ') + QString::number(n);
    // The combo box needs its longest description with its own arrow and frame around it.
    QString piuLunga;
    for (const auto& s : qn::CatalogoSistemiLotto()) {
        const QString d = qs(s.descrizione);
        // Compared by width in pixels, not by count of letters, since in a proportional font a
        // shorter text can be the wider one.
        if (Combo1->fontMetrics().horizontalAdvance(d) > Combo1->fontMetrics().horizontalAdvance(piuLunga)) piuLunga = d;
    }
    const int serveCombo = piuLunga.isEmpty() ? 0 : MisuraPerTesto(Combo1, piuLunga).width();
    const int serveLista = MisuraPerTesto(Label1, lista).width();
    // Each grows by what its own text lacks; the pages, and the controls as wide as them,
    // by the larger of the two.
    const int extraCombo = TestiDaAdattare() ? std::max(0, serveCombo - Combo1->width()) : 0;
    const int extraLista = TestiDaAdattare() ? std::max(0, serveLista - Label1->width()) : 0;
    // With extraCombo 40 and extraLista 100, the pages widen by 100: the buttons on the right move
    // by 100, the full-width frames and bars grow by 100, and the combo box with its frame grows
    // by 40.
    const int extra = std::max(extraCombo, extraLista);
    if (extra > 0) {
        for (int i = 0; i < SSTab1->count(); ++i)
            for (QWidget* w : SSTab1->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The limits are in drawn twips: the buttons at 7440 and beyond count as the right
                // side, the list frames and progress bars (8772 and 8775 wide) as full width. A
                // new control near either limit would change its behaviour here.
                if (w->x() >= px(7000)) w->move(w->x() + extra, w->y());
                else if (w->width() >= px(8000)) w->resize(w->width() + extraLista, w->height());
            }
        // The two list labels stand inside frames, so the loop over the pages' direct children
        // does not reach them.
        for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label5)})
            w->resize(w->width() + extraLista, w->height());
        // The frame of the systems list starts at 4320 and is 4935 wide, so it meets neither test
        // of the loop and is widened here together with its combo box.
        for (QWidget* w : {Combo1->parentWidget(), static_cast<QWidget*>(Combo1)})
            w->resize(w->width() + extraCombo, w->height());
    }
    SSTab1->resize(SSTab1->width() + extra, SSTab1->height());
    // The window ends one left margin beyond the tab control, on the right and below.
    // adattaAltezza fixes the size again if the pages need more height.
    setFixedSize(SSTab1->x() + SSTab1->width() + px(SinistraTab), SSTab1->y() + SSTab1->height() + px(SinistraTab));
}

// "Chiudi", the guide and "Elabora" stand in one column: when a frame that grows for its
// text pushes one of them to the right, the others follow it. The pages are placed again
// whenever the tab control lays them out anew.
bool Condizionati::eventFilter(QObject* o, QEvent* e) {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && qobject_cast<QStackedWidget*>(o))
        posaPagine();
    // While posaPagine runs, the buttons are being shifted one by one; without the flag, the first
    // one moved to the right would pull the others along and they would then be shifted a second
    // time.
    if (e->type() == QEvent::Move && !inPosaPagine_ && (o == Command1 || o == Command3 || o == Command4)) {
        const int x = static_cast<QWidget*>(o)->x();
        // Only buttons further left are moved, so the chain ends by itself: if Command1 goes from
        // 500 to 520, the other two follow to 520, and their own move events find none below 520.
        for (QPushButton* b : {Command1, Command3, Command4})
            if (b->x() < x) b->move(x, b->y());
    }
    // The event is passed on in each case, since the filter watches and does not consume.
    return FinestraFiglia::eventFilter(o, e);
}

// A page begins under the tabs, where the tab control lays it; its controls are placed from
// the tab control's corner, tabs included, as if the page began there. Where the tabs take
// more room than a page leaves above its topmost control (a tall font), the page's controls
// move down by as much, so that none stands under the tabs.
void Condizionati::posaPagine() {
    // Can be called any number of times: spostamento_ remembers the shift already given to each
    // page, and only the difference from the wanted one is applied.
    inPosaPagine_ = true;
    for (int i = 0; i < SSTab1->count() && i < int(spostamento_.size()); ++i) {
        QWidget* pagina = SSTab1->widget(i);
        const QList<QWidget*> controlli = pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QPoint& fatto = spostamento_[std::size_t(i)];
        int cima = std::numeric_limits<int>::max();
        // Taking the applied shift away gives the topmost control's drawn position, so the result
        // does not depend on earlier calls.
        for (const QWidget* w : controlli) cima = std::min(cima, w->y() - fatto.y());
        const QPoint origine = static_cast<const Schede*>(SSTab1)->OrigineDellePagine();
        // With the pages at (2, 30) and the topmost control drawn at 40, the shift is (-2, -30)
        // and the control lands at 10 on the page, still 40 from the tab control's corner. Drawn
        // at 24, it is moved up by 24 only and lands at 0 rather than above the page's edge.
        const QPoint voluto(-origine.x(), controlli.isEmpty() ? 0 : std::max(-origine.y(), -cima));
        const QPoint delta = voluto - fatto;
        if (delta.isNull()) continue;
        for (QWidget* w : controlli) w->move(w->pos() + delta);
        fatto = voluto;
    }
    inPosaPagine_ = false;
}

// Once the tab control has laid its pages out, it grows by what they lack below.
void Condizionati::adattaAltezza() {
    // Expects pages that are laid out and controls already shifted, which is why primaApertura
    // calls posaPagine first; otherwise the bottoms compared here would not be the final ones.
    if (!TestiDaAdattare()) return;
    int manca = 0;
    for (int i = 0; i < SSTab1->count(); ++i) {
        QWidget* pagina = SSTab1->widget(i);
        // bottom() is the last pixel inside the rectangle, hence the + 1. A control at y 300, 40
        // high, ends at 340; with a margin of 10 and a page 330 high, 20 pixels are lacking.
        for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            manca = std::max(manca, w->geometry().bottom() + 1 + px(150) - pagina->height());
    }
    if (manca <= 0) return;
    SSTab1->resize(SSTab1->width(), SSTab1->height() + manca);
    // Tab control and window grow by the same amount, so the margin under the tabs stays.
    setFixedSize(width(), height() + manca);
}

// Placing comes first, then the height that depends on it, and last the step that works with the
// window's final size.
void Condizionati::primaApertura() {
    posaPagine();
    adattaAltezza();
    adattaSottofinestra();
}

// Puts the whole window back to its starting state, from the session's memory or, without one,
// from default values.
void Condizionati::ImpostaForm() {
    stato_.ImpostaForm(memoria_ ? memoria_->valori : qn::MemoriaCondizioniLotto{});
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    // Selecting the first quantity also refills the list of systems; with no quantities the text
    // is empty, nothing is found and both lists stay as they are.
    SelezionaQuanti(Combo2->itemText(0));
    for (QComboBox* c : Combo3) {
        c->clear();
        // A condition's list is shown again by dopoElabora if that condition was applied with some
        // values.
        c->hide();
    }
    // If "Ruota" was chosen, this fires the toggled handler, which clears the drawn numbers and
    // redraws; all controls must therefore exist by now. If "Manuale" is already chosen nothing
    // fires, and the Mostra below does the drawing.
    Option1[0]->setChecked(true);
    Mostra();
    SSTab1->setCurrentIndex(0);
}

// Copies stato_ to the controls of all three pages and changes no state, so a handler may call it
// after any change, and more than once.
void Condizionati::Mostra() {
    const qn::GrigliaScelta& g = stato_.griglia;
    ColoraGrigliaNumeri(MSFlexGrid1, [&g](int n) { return g.Scelto(n); }, Colori::Verde);
    Label1->setText(qs(g.Lista()));
    Label4->setText(QString::number(g.InGioco()));
    // The columns change inside stato_, outside the model, so the model has to be told.
    modello_->aggiorna();
    Label2->setText(QString::number(stato_.colonne.Quante()));
    Label7->setText(qs(stato_.SistemaTipo));

    const qn::CondizioniLotto& c = stato_.condizioni;
    // Three flags for the first three Filtri buttons; the fourth, "Annulla Condizioni", has no
    // condition of its own and keeps its palette.
    const std::array<bool, 3> attive = {c.PresenzeAttive, c.PariDispariAttivo, c.ConsecutiviAttivo};
    for (std::size_t i = 0; i < attive.size(); ++i) {
        QPalette p = paletteFiltri_;
        if (attive[i]) p.setColor(QPalette::Button, Colori::VerdeScuro);
        Filtri[i]->setPalette(p);
    }

    const qn::GrigliaScelta& sortiti = stato_.sortiti;
    ColoraGrigliaNumeri(MSFlexGrid2, [&sortiti](int n) { return sortiti.Scelto(n); }, Colori::Rosso);
    Label5->setText(qs(sortiti.Lista()));
    // Label6 (0) to (5) count the columns with 2, 3, 4, 5, 1 and 6 numbers drawn.
    constexpr std::array<std::size_t, 6> etichetta = {4, 0, 1, 2, 3, 5};
    // h is how many drawn numbers a column contains, and the table is read at h - 1: h = 1 gives
    // Label6[4], "ESTRATTI", and h = 2 gives Label6[0], "AMBI".
    for (std::size_t h = 1; h <= 6; ++h)
        Label6[etichetta[h - 1]]->setText(QString::number(stato_.Contatori.classi[h]));
    Label9->setText(QString::number(stato_.Contatori.indovinati));
}

// An empty text means there is nothing to tell, so handlers can pass on the answer of stato_
// without testing it.
void Condizionati::avviso(const std::string& testo) {
    if (!testo.empty()) MostraMessaggio(this, qs(testo), QMessageBox::Warning);
}

void Condizionati::MSFlexGrid1_Click(int riga, int colonna) {
    const std::string rifiuto = stato_.griglia.Clic(riga, colonna);
    // Drawn before the message, so the grid already shows the outcome of the click while the user
    // reads why it was refused.
    Mostra();
    avviso(rifiuto);
}

void Condizionati::Command2_Click() {
    stato_.Deseleziona();
    Mostra();
}

// Rebuilds the list of systems for the chosen quantity and selects the first. The earlier choice
// of system is lost, so a system must be selected after this has run.
void Condizionati::Combo2_Click() {
    Combo1->clear();
    for (std::string_view d : qn::DescrizioniSistemi(u8(Combo2->currentText()))) Combo1->addItem(qs(d));
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

bool Condizionati::SelezionaQuanti(const QString& quanti) {
    // The match is exact, capitals included; a text not in the list returns false and leaves both
    // lists untouched.
    const int i = Combo2->findText(quanti, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo2->setCurrentIndex(i);
    Combo2_Click();
    return true;
}

bool Condizionati::SelezionaSistema(const QString& descrizione) {
    // Searches only the systems listed for the current quantity, so SelezionaQuanti has to come
    // first.
    const int i = Combo1->findText(descrizione, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo1->setCurrentIndex(i);
    return true;
}

void Condizionati::Command4_Click() {
    // No page or button can be used while the system develops.
    SSTab1->setEnabled(false);
    const qn::RisultatoElabora r = stato_.Elabora(u8(Combo2->currentText()), u8(Combo1->currentText()));
    SSTab1->setEnabled(true);
    dopoElabora(r);
}

// The common end of a development and of a loaded system. A refusal leaves the lists of applied
// values as they were; any other outcome refills them. Only a developed system turns to the second
// page, and only a failure is shown as an error; other texts, if there are any, appear as
// warnings.
void Condizionati::dopoElabora(const qn::RisultatoElabora& r) {
    if (r.esito != qn::EsitoElabora::Rifiutato) {
        ProgressBar1->setValue(0);
        // Each condition applied lists its values (the odd counts before the even ones);
        // a list without values stays hidden.
        for (std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(1), std::size_t(3)}) {
            QComboBox* c = Combo3[i];
            c->clear();
            // The uint8_t is promoted to int here, so a 7 is listed as "7" and not as a character.
            for (uint8_t v : stato_.ValoriApplicati[i]) c->addItem(QString::number(v));
            c->setVisible(c->count() > 0);
            if (c->count() > 0) c->setCurrentIndex(0);
        }
    }
    Mostra();
    if (r.esito == qn::EsitoElabora::Sviluppato) SSTab1->setCurrentIndex(1);
    if (r.esito == qn::EsitoElabora::Fallito) MostraErrore(this, qs(r.messaggio));
    else avviso(r.messaggio);
}

// ---- Conditions

void Condizionati::mostraDialogo(QDialog* d) {
    // Remembered before it is shown, so that dialogoAperto and the destructor can find it.
    dialogo_ = d;
    MostraFiltro(d, principale() ? principale()->finestra() : window());
}

// Returns true when the caller must stop because a dialog is already there. The filters and the
// wheel window share dialogo_, so one of them also keeps the others from opening.
bool Condizionati::dialogoAperto() {
    if (!dialogo_) return false;
    // One dialog at a time: the one open comes forward.
    dialogo_->raise();
    dialogo_->activateWindow();
    return true;
}

void Condizionati::Command15_Click() {
    if (dialogoAperto()) return;
    // Reads the chosen elements into stato_ before the dialog is made; a refusal is shown and no
    // dialog opens.
    const std::string rifiuto = stato_.LeggiElementi();
    Mostra();
    if (!rifiuto.empty()) return avviso(rifiuto);
    // Only the first QuantitaElementi entries are in use: with 12 elements the dialog receives the
    // first twelve and not the rest of the array.
    const std::vector<uint8_t> elementi(stato_.ElementiSistema.begin(),
                                        stato_.ElementiSistema.begin() + stato_.QuantitaElementi);
    mostraDialogo(new FiltroPresenze(this, elementi, stato_.condizioni));
}

void Condizionati::Command16_Click() {
    if (dialogoAperto()) return;
    const std::string rifiuto = stato_.LeggiElementi();
    Mostra();
    if (!rifiuto.empty()) return avviso(rifiuto);
    // Unlike the presences dialog, this one is given no numbers; it gets the conditions and the
    // session's memory, as the one for consecutives does.
    mostraDialogo(new FiltroPariDispari(this, stato_.condizioni, memoria_->valori));
}

void Condizionati::Command17_Click() {
    if (dialogoAperto()) return;
    const std::string rifiuto = stato_.LeggiElementi();
    Mostra();
    if (!rifiuto.empty()) return avviso(rifiuto);
    mostraDialogo(new FiltroConsecutivi(this, stato_.condizioni, memoria_->valori));
}

void Condizionati::Command7_Click() {
    // Drops the conditions but not the columns: a system already developed and its lists of
    // applied values stay until the next Elabora.
    stato_.condizioni.Annulla();
    Mostra();
}

// Stores the condition and recolours its button. Nothing is developed here, so the condition takes
// effect at the next Elabora; the two methods below work the same way.
void Condizionati::CaricaPresenze(bool attiva, const std::vector<uint8_t>& scelti) {
    stato_.condizioni.CaricaPresenze(attiva, scelti);
    Mostra();
}

void Condizionati::CaricaPariDispari(bool attiva, const qn::TabellaConteggi& pari, const qn::TabellaConteggi& dispari) {
    stato_.condizioni.CaricaPariDispari(attiva, pari, dispari);
    Mostra();
}

void Condizionati::CaricaConsecutivi(bool attiva, const qn::TabellaConteggi& scelti) {
    stato_.condizioni.CaricaConsecutivi(attiva, scelti);
    Mostra();
}

// ---- Check against drawn numbers

void Condizionati::MSFlexGrid2_Click(int riga, int colonna) {
    const std::string rifiuto = stato_.ClicSortiti(riga, colonna);
    Mostra();
    avviso(rifiuto);
}

void Condizionati::Command10_Click() {
    // Clears the grid of drawn numbers alone; the counters are redrawn as they stand in stato_.
    stato_.sortiti.Deseleziona();
    Mostra();
}

void Condizionati::SelezionaManuale() {
    // Checking a button that is already checked fires no toggled signal, so in that case the
    // clearing has to be called directly.
    if (Option1[0]->isChecked()) Command10_Click();
    else Option1[0]->setChecked(true);  // which clears them
}

void Condizionati::CaricaRuote() {
    if (dialogoAperto()) return;
    // The window opens on the wheels kept from the last time; RuoteSelezionate replaces them.
    auto* d = new CondizionatiRuote(this, stato_.RuoteSpoglio);
    dialogo_ = d;
    MostraSopraLaPrincipale(d, principale() ? principale()->finestra() : window());
}

// Only stores the ten flags: no check is run until "Spoglio" is pressed.
void Condizionati::RuoteSelezionate(const std::array<bool, 10>& ruote) { stato_.RuoteSpoglio = ruote; }

void Condizionati::Command12_Click() {
    // Read before the check, because SelezionaManuale may change the option afterwards.
    const bool perRuota = Option1[1]->isChecked();
    ProgressBar2->setValue(0);
    // The local variable holds on to the archive for the whole check, while Spoglio works with the
    // bare pointer.
    const auto archivio = sessione().archivio();
    const auto esito = stato_.Spoglio(perRuota, archivio.get(), sessione().fine());
    // After a check by wheel the option goes back to "Manuale", which also clears the drawn
    // numbers. The Mostra that follows draws the counters of the check just made, and the messages
    // come last, over the finished page.
    if (esito.perRuota) SelezionaManuale();
    Mostra();
    for (const std::string& m : esito.messaggi) avviso(m);
}

// ---- Saved systems

void Condizionati::Command14_Click() {
    // Asked before the file dialog, so the user does not choose a name for a system that cannot be
    // saved.
    const std::string rifiuto = stato_.VerificaSalva(u8(Combo2->currentText()), u8(Combo1->currentText()));
    if (!rifiuto.empty()) return avviso(rifiuto);
    QFileDialog dialogo(this, QStringLiteral("Salva Sistema"), sessione().cartella(),
                        QStringLiteral("Sistemi Files (*.zqv)"));
    dialogo.setObjectName(QStringLiteral("CommonDialog1"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "prova" becomes "prova.zqv".
    dialogo.setDefaultSuffix(QStringLiteral("zqv"));
    // The question before replacing a file is the program's own, in Italian.
    dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const QString percorso = dialogo.selectedFiles().constFirst();
    // selectedFiles already includes the default suffix, so the question concerns the file that
    // would really be written.
    if (QFileInfo::exists(percorso) &&
        !ChiediSiNo(this, QStringLiteral("Il file \"") + QFileInfo(percorso).fileName() +
                              QStringLiteral("\" esiste già. Sostituirlo ?")))
        return;
    SalvaSistema(percorso);
}

bool Condizionati::SalvaSistema(const QString& percorso) {
    // Inside this function the name hides the avviso method. The save may fill it, and
    // AvvisaPuliziaRimandata receives it once the file is written.
    std::string avviso;
    try {
        // What is written is the system as developed, not the present choices in the two lists,
        // which may have changed since.
        qn::SalvaSistemaLotto(u8(percorso), stato_.SistemaSviluppato(), &avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("Il sistema non è stato salvato.")));
        return false;
    }
    AvvisaPuliziaRimandata(this, avviso);
    return true;
}

bool Condizionati::CaricaSistema(const QString& percorso) {
    // The file is read and judged before anything is touched, so an invalid one leaves the window
    // as it was.
    const qn::LetturaSistemaLotto l = qn::CaricaSistemaLotto(u8(percorso));
    if (!l.valido) {
        avviso(l.errore);
        return false;
    }
    ApplicaSistema(l.sistema);
    return true;
}

void Condizionati::ApplicaSistema(const qn::SistemaLotto& sistema) {
    // The quantity goes first because selecting it refills Combo1, where the description is then
    // looked up. If a text is not found the list keeps its entry, and the system itself is still
    // passed to stato_ below.
    SelezionaQuanti(qs(sistema.quanti));
    SelezionaSistema(qs(sistema.descrizione));
    qn::MemoriaCondizioniLotto nessuna;
    // Both sides of the choice are existing objects, so the session's memory itself is passed and
    // not a copy of it; nessuna stands in when there is none.
    const qn::RisultatoElabora r = stato_.CaricaSistema(sistema, memoria_ ? memoria_->valori : nessuna);
    dopoElabora(r);
}

// ---- Tickets and listing

void Condizionati::Command5_Click() {
    if (stato_.colonne.Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    Ospite* p = principale();
    // A ticket window already open is closed first and the print mode set before opening, so the
    // window starts with the system mode in place.
    FinestraSchedina::ChiudiSeAperta(p, qn::SchedinaLotto());
    ImpostaModoStampaSchedina(sessione(), qn::ModoStampaSchedina::Sistema);
    FinestraSchedina* schedina = FinestraSchedina::Apri(p, qn::SchedinaLotto());
    schedina->setFocus();
    const QString testo = QStringLiteral("Impostare i parametri di stampa ed eventualmente finire di \n"
                                       "compilare la schedina selezionando le ruote e le puntate.\n"
                                       "Cliccare sul tasto <Stampa>.Tutto lo reruderu del sistema sarà stampato "
                                       "automaticamente !\n"
                                       "Per Annullare premere <Stop> durante la stampa");
    // On OK the ticket window stays open in system mode, ready for printing. On cancel the two
    // steps below undo the preparation: the window closes and the mode becomes Segnata.
    if (ChiediOkAnnulla(schedina, testo)) return;
    FinestraSchedina::ChiudiSeAperta(p, qn::SchedinaLotto());
    ImpostaModoStampaSchedina(p->sessione(), qn::ModoStampaSchedina::Segnata);
}

void Condizionati::Command6_Click() {
    if (stato_.colonne.Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
    // Without a printer object nothing is printed and no message is given here.
    if (st) StampaSviluppo(*st);
}

qn::DatiIntestazioneLotto Condizionati::datiIntestazione() const {
    qn::DatiIntestazioneLotto d;
    const QDate oggi = QDate::currentDate();
    d.oggi = {static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()), static_cast<int16_t>(oggi.year())};
    d.azienda = u8(NomeAzienda());
    d.sitoWeb = u8(SitoWebProgramma());
    d.titolo = u8(windowTitle());
    d.sistema = stato_.SistemaTipo;
    // The numbers the columns were developed from, which the grid may have left since.
    d.elementi = stato_.SistemaSviluppato().lista;
    if (d.elementi.empty()) d.elementi = stato_.griglia.Lista();
    return d;
}

namespace {

qn::IntestazioneElenco IntestazioneLotto(int pagina, const qn::DatiIntestazioneLotto& d) {
    return qn::IntestazioneElencoLotto(pagina, d);
}

// A fixed-width font, so that digits stand one under the other from row to row.
const CarattereStampa CarattereElenco{QStringLiteral("Courier New"), 9.0, false, false};

}  // namespace

// Prints to the printer it is given and returns false, after a message, when there are no columns
// or when printing throws.
bool Condizionati::StampaSviluppo(Stampante& st) {
    if (stato_.colonne.Vuota()) {
        avviso(std::string(qn::MessaggioElaborareSistema));
        return false;
    }
    ElencoPaginato e;
    e.righe = stato_.colonne.Quante();
    // The first page has its own row count. If it were 40 and the others 50, then 120 columns
    // would take three pages of 40, 50 and 30 rows.
    e.righePrimaPagina = qn::RighePrimaPaginaLotto;
    e.righeAltrePagine = qn::RigheAltrePagineLotto;
    e.carattere = CarattereElenco;
    e.orientamento = Orientamento::Verticale;
    // The heading data is gathered once and kept in the lambda, so all pages carry the same date
    // and numbers even if printing runs past midnight.
    e.intestazione = [d = datiIntestazione()](int pagina) { return IntestazioneLotto(pagina, d); };
    // Rows are counted from 0 and printed from 1: row 0 is column number 1. The text is built row
    // by row, so stato_.colonne must not change while the printing runs.
    e.riga = [this](std::size_t i) { return qn::RigaElencoLotto(i + 1, stato_.colonne.Testo(i).vista()); };
    qn::Avanzamento av;
    try {
        StampaElencoPaginato(st, e, av);
    } catch (...) {
        MostraErrore(this, QStringLiteral("Errore di Stampa"));
        return false;
    }
    return true;
}

// Loads a saved system from outside the window. An open builder is shown and loads the file
// itself. Otherwise the file is read first, and the builder opens only if it is valid, so a bad
// file gives a warning over the main window and no empty builder.
bool CaricaSistemaLotto(Ospite* principale, const QString& percorso) {
    if (Condizionati* w = FinestraFiglia::Trova<Condizionati>(principale)) {
        FinestraFiglia::Mostra<Condizionati>(principale);
        return w->CaricaSistema(percorso);
    }
    const qn::LetturaSistemaLotto l = qn::CaricaSistemaLotto(u8(percorso));
    if (!l.valido) {
        MostraMessaggio(principale->finestra(), qs(l.errore), QMessageBox::Warning);
        return false;
    }
    ApriCondizionati(principale)->ApplicaSistema(l.sistema);
    return true;
}

Condizionati* ApriCondizionati(Ospite* principale) { return FinestraFiglia::Mostra<Condizionati>(principale); }

}  // namespace qnui
