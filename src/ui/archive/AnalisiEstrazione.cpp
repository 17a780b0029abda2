/*
 * Builds the tabbed analysis of a single draw and keeps its grids, lists and highlights current.
 * mostra stores the index of the draw in mostrata_ and then refreshes the pair table, the classes,
 * the repetitions and the latest draws from it. The search tab moves on its own scroll bar and
 * leaves mostrata_ alone, though it shares the class grids. Choices in the controls either
 * recalculate in place or emit aggiornamentoRichiesto, while cells to be marked elsewhere go out
 * through marcheRichieste. The constructor creates the tabs before it loads series and tables into
 * them; headings and the highlight list are filled by scriviIntestazioni.
 */
#include "ui/archive/AnalisiEstrazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "archive/ArchivioTesti.h"
#include "archive/CelleAnalisi.h"
#include "common/File.h"
#include "common/Testo.h"
#include "series/ArchivioSerie.h"
#include "usertables/Formazioni.h"
#include "ui/app/Sessione.h"
#include "ui/archive/DatiArchivio.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {
// Colours of the class selectors (the grids mark the chosen class alike).

const char* const Posizioni[5] = {"I", "II", "III", "IV", "V"};

// These two texts replace the caption as the sole entry of an empty list. They sit at index 0,
// which the handlers treat as no choice, so picking one loads nothing.
const QString NessunaSerie = QStringLiteral("  Non ci sono Serie da Visualizzare ");
const QString NessunaFormazione = QStringLiteral("  Non ci sono Formazioni da Visualizzare ");

// Redrawing is held back until every size is set. Both scroll bars are switched off, so whatever
// does not fit the widget cannot be reached: the caller has to run dimensiona once its own column
// widths and row heights are final.
FlexGrid* nuovaGriglia(QWidget* padre, const char* nome, int righe, int colonne, int fisseR, int fisseC, int larghezza) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nome));
    g->setRedraw(false);
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(fisseR);
    g->setFixedCols(fisseC);
    QFont f = g->font();
    f.setPointSize(8);
    g->setFont(f);
    for (int c = 0; c < colonne; ++c) {
        g->setColWidth(c, larghezza);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < righe; ++r) g->setRowHeight(r, px(240));
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setRedraw(true);
    return g;
}

// Fixes the widget to the sum of all row heights and of the first colonneVisibili column widths,
// plus the frame on both sides. Later columns exist but stay out of sight. The sizes are read
// once, so a width or height changed afterwards needs another call.
void dimensiona(FlexGrid* g, int colonneVisibili) {
    int w = 0;
    for (int c = 0; c < colonneVisibili; ++c) w += g->colWidth(c);
    int h = 0;
    for (int r = 0; r < g->rows(); ++r) h += g->rowHeight(r);
    g->setFixedSize(w + 2 * g->frameWidth(), h + 2 * g->frameWidth());
}

QGroupBox* riquadro(QWidget* padre, const char* nome, const QString& titolo) {
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// Hands back the pointer it was given, with its own type, so a control can be created, named and
// assigned to its member in one expression.
template <class T>
T* nominato(T* w, const QString& nome) {
    w->setObjectName(nome);
    return w;
}

// Paints the chosen caption red and the other two black. `scelta` is a position in the array, so
// callers that pass an enum value rely on the buttons being in the order of that enum.
void coloraDidascalie(const std::array<QRadioButton*, 3>& opzioni, int scelta) {
    for (int i = 0; i < 3; ++i) {
        QPalette pal = opzioni[i]->palette();
        pal.setColor(QPalette::WindowText, i == scelta ? Colori::Rosso : Colori::Nero);
        opzioni[i]->setPalette(pal);
    }
}

// Button and Base get the same colour because a combo box may be drawn with either role, depending
// on the style and on whether it is editable.
void coloraSelettore(QComboBox* c, const QColor& colore) {
    QPalette pal = c->palette();
    pal.setColor(QPalette::Button, colore);
    pal.setColor(QPalette::Base, colore);
    pal.setColor(QPalette::ButtonText, Colori::Bianco);
    c->setPalette(pal);
}

// An empty message means there is nothing to tell, and no box appears. Only the type Avviso gets
// the warning icon; other messages are shown without one.
void mostraAvviso(QWidget* padre, const qn::EsitoRicerca& esito) {
    if (esito.messaggio.empty()) return;
    MostraMessaggio(padre, qs(esito.messaggio),
                    esito.tipo == qn::TipoAvviso::Avviso ? QMessageBox::Warning : QMessageBox::NoIcon);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Layout of the analysis tabs
// ---------------------------------------------------------------------------------

AnalisiEstrazione::AnalisiEstrazione(DatiArchivio& archivio, Sessione& sessione, QWidget* padre)
    : QWidget(padre), archivio_(archivio), sessione_(sessione) {
    setObjectName(QStringLiteral("analisiEstrazione"));
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(creaTabSomme(), QStringLiteral("Som/Dis/Dif"));
    SSTab2->addTab(creaTabClassi(), QStringLiteral("Dec/Cad/Fig"));
    SSTab2->addTab(creaTabUltime(), QStringLiteral("Ultime 18 Estrazioni"));
    SSTab2->addTab(creaTabRipetizioni(), QStringLiteral("Ripetizioni"));
    SSTab2->addTab(creaTabRicerca(), QStringLiteral("Ricerca Estrazione"));
    SSTab2->addTab(creaTabPersonali(), QStringLiteral("Personali"));
    (new QVBoxLayout(this))->addWidget(SSTab2);

    // Both loaders write into the combo boxes of the last tab, so they can run only after all the
    // tabs have been created.
    CaricaPersonali();
    CaricaFormazioni();
    // The search starts on the last draw.
    const int32_t n = archivio_.numeroEstrazioni();
    // With an empty archive the range becomes 0..0 instead of the inverted 1..0; with 500 draws it
    // is 1..500.
    VScroll2->setRange(std::min<int32_t>(1, n), n);
    VScroll2->setValue(n);
    // The bar signals only a change of value, so the first view is requested explicitly and does
    // not depend on setValue having moved it.
    VisualizzaEstrazioneRicerca();
}

// Gives outside code a grid by its role, so that the member names stay inside this class. A new
// role needs a case here, or the result is null.
FlexGrid* AnalisiEstrazione::griglia(Griglia g) const {
    switch (g) {
        case Griglia::Tabella: return MSFlexGrid10;
        case Griglia::Decine: return MSFlexGrid5;
        case Griglia::Cadenze: return MSFlexGrid6;
        case Griglia::Figure: return MSFlexGrid7;
        case Griglia::Ultime: return MSFlexGrid4;
        case Griglia::Ricercata: return MSFlexGrid8;
        case Griglia::FattiRicercata: return MSFlexGrid9;
    }
    return nullptr;
}

// The same lookup for single controls. The radio buttons are picked by position, so reordering
// Option1 or Option2 would make these cases return a different choice.
QWidget* AnalisiEstrazione::controllo(Controllo c) const {
    switch (c) {
        case Controllo::Schede: return SSTab2;
        case Controllo::Decina: return Combo3;
        case Controllo::DataCercata: return Text1;
        case Controllo::TrovaData: return Command11;
        case Controllo::IndiceAssoluto: return Option2[0];
        case Controllo::IndiceAnnuale: return Option2[1];
        case Controllo::IndiceMensile: return Option2[2];
        case Controllo::IndiceCercato: return Text2;
        case Controllo::TrovaIndice: return Command10;
        case Controllo::Trovate: return List3;
        case Controllo::BarraRicerca: return VScroll2;
        case Controllo::Serie: return Combo6;
        case Controllo::Evidenzia: return Combo8;
        case Controllo::Distanze: return Option1[1];
    }
    return nullptr;
}

// The pair table, the repetitions and the marks read their draw through here. They follow the
// index stored by mostra, not the position of the search bar.
const qn::RecordEstrazione& AnalisiEstrazione::estrazioneMostrata() { return archivio_.estrazioneVicina(mostrata_); }

QWidget* AnalisiEstrazione::creaTabSomme() {
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* opzioni = new QHBoxLayout;
    const char* nomi[3] = {"Somme", "Distanze", "Differenze"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = Nomina(new QRadioButton(QString::fromLatin1(nomi[i]), tab), "Option1", i);
        opzioni->addWidget(Option1[i]);
        // The button position becomes the table kind, so the order of the captions must match
        // qn::TipoTabella: tipoScelto likewise reads button 1 as Distanze and button 2 as
        // Differenze.
        const auto tipo = static_cast<qn::TipoTabella>(i);
        // clicked comes from the user and not from setChecked. The default choice made just below
        // therefore does not run the handler, which would reach for a list and a grid that have
        // not been created yet.
        connect(Option1[i], &QRadioButton::clicked, this, [this, tipo] { Protetto(this, [this, tipo] { Option1_Click(tipo); }); });
    }
    Option1[0]->setChecked(true);
    coloraDidascalie(Option1, 0);
    Check1 = nominato(new QCheckBox(QStringLiteral("Fuori 90"), tab), QStringLiteral("Check1"));
    Check1->setChecked(true);
    connect(Check1, &QCheckBox::clicked, this, [this] { Protetto(this, [this] { Check1_Click(); }); });
    opzioni->addWidget(Check1);
    l->addLayout(opzioni);
    auto* frame10 = riquadro(tab, "Frame10", QStringLiteral("Evidenzia:"));
    // A value can be chosen from the list or typed.
    Combo8 = nominato(new QComboBox(frame10), QStringLiteral("Combo8"));
    Combo8->setEditable(true);
    // Typed text must not be added as a new entry, and without a completer a typed 4 is not
    // extended to some longer value from the list.
    Combo8->setInsertPolicy(QComboBox::NoInsert);
    Combo8->setCompleter(nullptr);
    (new QVBoxLayout(frame10))->addWidget(Combo8);
    connect(Combo8, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo8_Click(); }); });
    // activated and textEdited report user actions only, so refilling the list in riempiCombo8
    // does not start a calculation halfway through.
    connect(Combo8->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& testo) { Protetto(this, [this, testo] { Combo8_Change(testo); }); });
    l->addWidget(frame10);
    MSFlexGrid10 = nuovaGriglia(tab, "MSFlexGrid10", 11, 12, 1, 1, px(350));
    // Eleven of the twelve columns are shown: the wheel names and the ten pairs of positions. The
    // twelfth lies beyond the edge of the widget.
    dimensiona(MSFlexGrid10, 11);
    l->addWidget(MSFlexGrid10);
    l->addStretch();
    return tab;
}

QWidget* AnalisiEstrazione::creaTabClassi() {
    auto* tab = new QWidget;
    auto* l = new QGridLayout(tab);
    l->setHorizontalSpacing(0);
    // Only the first of the three grids has a column for the wheel names. The other two stand
    // directly beside it with no spacing and share its labels, so all three must keep the same
    // rows and row heights.
    MSFlexGrid5 = nuovaGriglia(tab, "MSFlexGrid5", 11, 6, 1, 1, px(350));
    MSFlexGrid6 = nuovaGriglia(tab, "MSFlexGrid6", 11, 5, 1, 0, px(350));
    MSFlexGrid7 = nuovaGriglia(tab, "MSFlexGrid7", 11, 5, 1, 0, px(350));
    const char* titoli[3] = {"Decina", "Cadenza", "Figura"};
    FlexGrid* griglie[3] = {MSFlexGrid5, MSFlexGrid6, MSFlexGrid7};
    for (int i = 0; i < 3; ++i) {
        dimensiona(griglie[i], griglie[i]->cols());
        l->addWidget(Nomina(new QLabel(QString::fromLatin1(titoli[i]), tab), "Label7", i), 0, i);
        l->addWidget(griglie[i], 1, i);
    }
    auto* frame5 = riquadro(tab, "Frame5", QStringLiteral("Evidenzia Elementi"));
    auto* lf = new QHBoxLayout(frame5);
    Combo3 = nominato(new QComboBox(frame5), QStringLiteral("Combo3"));
    Combo4 = nominato(new QComboBox(frame5), QStringLiteral("Combo4"));
    Combo5 = nominato(new QComboBox(frame5), QStringLiteral("Combo5"));
    // Each selector starts with its own caption, so index 0 means that no class is chosen and the
    // real values begin at index 1. mostraClassi turns the index back into a value and depends on
    // the first number of each list.
    Combo3->addItem(QStringLiteral("Decina"));
    for (int i = 0; i <= 8; ++i) Combo3->addItem(QString::number(i));
    Combo4->addItem(QStringLiteral("Cadenza"));
    for (int i = 0; i <= 9; ++i) Combo4->addItem(QString::number(i));
    Combo5->addItem(QStringLiteral("Figura"));
    for (int i = 1; i <= 9; ++i) Combo5->addItem(QString::number(i));
    coloraSelettore(Combo3, Colori::Blu);
    coloraSelettore(Combo4, Colori::Rosso);
    coloraSelettore(Combo5, Colori::VerdeAcqua);
    for (QComboBox* c : {Combo3, Combo4, Combo5}) {
        lf->addWidget(c);
        connect(c, &QComboBox::activated, this, [this](int i) {
            // Going back to the caption asks for no refresh, so marks already drawn remain until
            // something else redraws the class grids.
            if (i > 0) emit aggiornamentoRichiesto();
        });
    }
    l->addWidget(frame5, 2, 0, 1, 3);
    l->setRowStretch(3, 1);
    l->setColumnStretch(3, 1);
    return tab;
}

QWidget* AnalisiEstrazione::creaTabUltime() {
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* riga = new QHBoxLayout;
    auto* frame15 = riquadro(tab, "Frame15", QStringLiteral("Selezione Ruota"));
    Combo9 = nominato(new QComboBox(frame15), QStringLiteral("Combo9"));
    // The entries follow the wheel order because VisualizzaEstrazioni takes the index plus one as
    // the wheel number.
    for (int w = 0; w < qn::NumeroRuote; ++w) Combo9->addItem(qs(qn::NomeRuotaEsteso(w)));
    (new QVBoxLayout(frame15))->addWidget(Combo9);
    riga->addWidget(frame15);
    auto* frame16 = riquadro(tab, "Frame16", QStringLiteral("Evidenzia Elemento"));
    Combo10 = nominato(new QComboBox(frame16), QStringLiteral("Combo10"));
    // Index 0 stands for number 1 and index 89 for number 90; VisualizzaEstrazioni adds the one
    // back.
    for (int n = 1; n <= 90; ++n) Combo10->addItem(QString::number(n));
    Check3 = nominato(new QCheckBox(QStringLiteral("Attiva"), frame16), QStringLiteral("Check3"));
    auto* l16 = new QHBoxLayout(frame16);
    l16->addWidget(Combo10);
    l16->addWidget(Check3);
    riga->addWidget(frame16);
    l->addLayout(riga);
    // A choice of the wheel or of the number refreshes the list, "Attiva" ticked or not;
    // ticking or unticking "Attiva" alone waits for the next refresh.
    connect(Combo9, &QComboBox::activated, this, &AnalisiEstrazione::aggiornamentoRichiesto);
    connect(Combo10, &QComboBox::activated, this, &AnalisiEstrazione::aggiornamentoRichiesto);
    // One heading row and eighteen draws make 19 rows; two fixed columns and the five positions
    // make 7 columns.
    MSFlexGrid4 = nuovaGriglia(tab, "MSFlexGrid4", 19, 7, 1, 2, px(350));
    MSFlexGrid4->setColWidth(0, px(1000));
    MSFlexGrid4->setColWidth(1, px(750));
    // These rows are lower than the ones nuovaGriglia sets, so the change has to come before
    // dimensiona adds up the heights.
    for (int r = 0; r < 19; ++r) MSFlexGrid4->setRowHeight(r, px(200));
    dimensiona(MSFlexGrid4, 7);
    l->addWidget(MSFlexGrid4);
    l->addStretch();
    return tab;
}

QWidget* AnalisiEstrazione::creaTabRipetizioni() {
    auto* tab = new QWidget;
    auto* l = new QHBoxLayout(tab);
    auto* frame12 = riquadro(tab, "Frame12", QStringLiteral("Estratti Ripetuti"));
    List1 = nominato(new QListWidget(frame12), QStringLiteral("List1"));
    (new QVBoxLayout(frame12))->addWidget(List1);
    auto* frame11 = riquadro(tab, "Frame11", QStringLiteral("Ambi Ripetuti"));
    List2 = nominato(new QListWidget(frame11), QStringLiteral("List2"));
    (new QVBoxLayout(frame11))->addWidget(List2);
    l->addWidget(frame12);
    l->addWidget(frame11);
    // itemClicked also fires when the current row is clicked again, so the same marks can be asked
    // for once more. Refilling the lists in Ripetizioni does not trigger it.
    connect(List1, &QListWidget::itemClicked, this, [this] { Protetto(this, [this] { List1_Click(); }); });
    connect(List2, &QListWidget::itemClicked, this, [this] { Protetto(this, [this] { List2_Click(); }); });
    return tab;
}

QWidget* AnalisiEstrazione::creaTabRicerca() {
    auto* tab = new QWidget;
    auto* l = new QGridLayout(tab);
    auto* frame7 = riquadro(tab, "Frame7", QStringLiteral("Ricerca per Data"));
    Text1 = nominato(new QLineEdit(frame7), QStringLiteral("Text1"));
    Command11 = nominato(new QPushButton(QStringLiteral("Trova"), frame7), QStringLiteral("Command11"));
    auto* l7 = new QHBoxLayout(frame7);
    l7->addWidget(Text1);
    l7->addWidget(Command11);
    auto* frame9 = riquadro(tab, "Frame9", QStringLiteral("Ricerca per Indice"));
    auto* l9 = new QGridLayout(frame9);
    const char* opzioni[3] = {"Indice assoluto", "Indice annuale", "Indice mensile"};
    for (int i = 0; i < 3; ++i) {
        Option2[i] = Nomina(new QRadioButton(QString::fromLatin1(opzioni[i]), frame9), "Option2", i);
        l9->addWidget(Option2[i], i, 0, 1, 2);
        // As with the table kinds, the position of the button is the enum value. Command10_Click
        // tests the buttons by position too: 0 absolute, 1 annual, otherwise monthly.
        const auto tipo = static_cast<TipoIndice>(i);
        connect(Option2[i], &QRadioButton::clicked, this, [this, tipo] { Protetto(this, [this, tipo] { Option2_Click(tipo); }); });
    }
    Option2[0]->setChecked(true);
    coloraDidascalie(Option2, 0);
    Text2 = nominato(new QLineEdit(frame9), QStringLiteral("Text2"));
    Command10 = nominato(new QPushButton(QStringLiteral("Trova"), frame9), QStringLiteral("Command10"));
    List3 = nominato(new QListWidget(frame9), QStringLiteral("List3"));
    l9->addWidget(Text2, 3, 0);
    l9->addWidget(Command10, 3, 1);
    l9->addWidget(List3, 4, 0, 1, 2);

    // The columns are the wheel name, the five numbers and their sum. The first and the last are
    // given widths of their own before the grid is measured.
    MSFlexGrid8 = nuovaGriglia(tab, "MSFlexGrid8", 11, 7, 1, 1, px(300));
    MSFlexGrid8->setColWidth(0, px(800));
    MSFlexGrid8->setColWidth(6, px(400));
    dimensiona(MSFlexGrid8, 7);
    VScroll2 = nominato(new QScrollBar(Qt::Vertical, tab), QStringLiteral("VScroll2"));
    // The bar takes the height fixed by dimensiona, so this line has to follow it.
    VScroll2->setFixedHeight(MSFlexGrid8->height());
    MSFlexGrid9 = nuovaGriglia(tab, "MSFlexGrid9", 4, 2, 0, 1, px(800));
    // The searched date is written out in full: the column takes the longest one whole.
    const int dataPiuLunga =
        QFontMetrics(MSFlexGrid9->font()).horizontalAdvance(QStringLiteral("mercoledì, 30 settembre 0000")) + 8;
    // The first column is px(800) wide. Taking that from the width of the draw grid plus its bar
    // makes the two columns below span the same width, unless the longest date needs more room.
    MSFlexGrid9->setColWidth(1, std::max(MSFlexGrid8->width() + VScroll2->sizeHint().width() - px(800), dataPiuLunga));
    dimensiona(MSFlexGrid9, 2);

    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(0);
    auto* su = new QHBoxLayout;
    su->setSpacing(0);
    su->addWidget(MSFlexGrid8);
    su->addWidget(VScroll2);
    sinistra->addLayout(su);
    sinistra->addWidget(MSFlexGrid9);
    sinistra->addStretch();
    l->addLayout(sinistra, 0, 0, 2, 1);
    l->addWidget(frame7, 0, 1);
    l->addWidget(frame9, 1, 1);

    connect(Command11, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command11_Click(); }); });
    connect(Command10, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command10_Click(); }); });
    connect(List3, &QListWidget::itemClicked, this, [this] { Protetto(this, [this] { List3_Click(); }); });
    // Every change of the bar redraws the search view, whether the user drags it or a search sets
    // it. The searches rely on this and only set the value.
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { Protetto(this, [this] { VisualizzaEstrazioneRicerca(); }); });
    return tab;
}

QWidget* AnalisiEstrazione::creaTabPersonali() {
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* frame6 = riquadro(tab, "Frame6", QStringLiteral("Archivio Serie"));
    Combo6 = nominato(new QComboBox(frame6), QStringLiteral("Combo6"));
    Command12 = nominato(new QPushButton(frame6), QStringLiteral("Command12"));
    Command12->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command12->setToolTip(QStringLiteral("Ricarica l'archivio serie"));
    auto* l6 = new QHBoxLayout(frame6);
    l6->addWidget(Combo6, 1);
    l6->addWidget(Command12);
    auto* frame8 = riquadro(tab, "Frame8", QStringLiteral("Archivio Tabelle"));
    Combo7 = nominato(new QComboBox(frame8), QStringLiteral("Combo7"));
    Command9 = nominato(new QPushButton(frame8), QStringLiteral("Command9"));
    Command9->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command9->setToolTip(QStringLiteral("Ricarica le tabelle"));
    List4 = nominato(new QListWidget(frame8), QStringLiteral("List4"));
    auto* l8 = new QGridLayout(frame8);
    l8->addWidget(Combo7, 0, 0);
    l8->addWidget(Command9, 0, 1);
    l8->addWidget(List4, 1, 0, 1, 2);
    l->addWidget(frame6);
    l->addWidget(frame8, 1);

    connect(Combo6, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo6_Click(); }); });
    connect(Combo7, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo7_Click(); }); });
    // The group is not marked here. The click asks for a refresh, and mostra then reads the
    // current row of List4 and requests the marks.
    connect(List4, &QListWidget::itemClicked, this, [this] {
        if (List4->count() > 0) emit aggiornamentoRichiesto();
    });
    connect(Command12, &QPushButton::clicked, this, [this] {
        Protetto(this, [this] {
            // Reloading puts Combo6 back on its first entry, so the refresh that follows requests
            // no marks for a series chosen earlier.
            CaricaPersonali();
            emit aggiornamentoRichiesto();
        });
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        Protetto(this, [this] {
            CaricaFormazioni();
            // The groups listed belong to the table that was selected before the reload. Combo7 is
            // back on its first entry, so they have to go as well.
            List4->clear();
            emit aggiornamentoRichiesto();
        });
    });
    return tab;
}

// ---------------------------------------------------------------------------------
// The draw shown
// ---------------------------------------------------------------------------------

void AnalisiEstrazione::scriviIntestazioni() {
    MSFlexGrid8->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        MSFlexGrid8->setTextMatrix(w + 1, 0, qs(qn::NomeRuotaEsteso(w)));
        MSFlexGrid8->setCellBackColor(w + 1, MSFlexGrid8->cols() - 1, Colori::Grigio);
    }
    for (int c = 0; c < 5; ++c) MSFlexGrid8->setTextMatrix(0, c + 1, QString::fromLatin1(Posizioni[c]));
    MSFlexGrid8->setTextMatrix(0, 6, QStringLiteral("Sum"));
    MSFlexGrid8->setRedraw(true);

    const char* fatti[4] = {"Data", "Est. N°", "Annuale", "Mensile"};
    for (int r = 0; r < 4; ++r) MSFlexGrid9->setTextMatrix(r, 0, QString::fromUtf8(fatti[r]));

    MSFlexGrid10->setRedraw(false);
    const auto& inUso = sessione_.accesso().NomiRuote;
    // The wheel names count from 1, so the entry at index 1 tells whether names have been loaded.
    // If it is empty, the whole standard set is used, never a mixture of the two.
    const auto& brevi = inUso[1].empty() ? qn::NomiRuoteStandard() : inUso;
    for (int w = 1; w <= qn::NumeroRuote; ++w) MSFlexGrid10->setTextMatrix(w, 0, qs(brevi[w]));
    for (int k = 0; k < 10; ++k) {
        // The pairs hold positions counted from 0 while the headings count from 1: the pair (0, 1)
        // is written as "1-2".
        const auto [i, j] = qn::CoppiePosizioni[k];
        MSFlexGrid10->setTextMatrix(0, k + 1, QStringLiteral("%1-%2").arg(i + 1).arg(j + 1));
    }
    MSFlexGrid10->setRedraw(true);

    MSFlexGrid5->setRedraw(false);
    MSFlexGrid6->setRedraw(false);
    MSFlexGrid7->setRedraw(false);
    MSFlexGrid4->setRedraw(false);
    // The same five position headings start at a different column in each grid, after its label
    // columns: one in MSFlexGrid5, none in MSFlexGrid6 and MSFlexGrid7, two in MSFlexGrid4.
    for (int c = 0; c < 5; ++c) {
        const QString p = QString::fromLatin1(Posizioni[c]);
        MSFlexGrid5->setTextMatrix(0, c + 1, p);
        MSFlexGrid6->setTextMatrix(0, c, p);
        MSFlexGrid6->setCellBackColor(0, c, Colori::Argento);
        MSFlexGrid7->setTextMatrix(0, c, p);
        MSFlexGrid4->setTextMatrix(0, c + 2, p);
    }
    for (int w = 0; w < qn::NumeroRuote; ++w) MSFlexGrid5->setTextMatrix(w + 1, 0, qs(qn::NomeRuotaEsteso(w)).left(2));
    MSFlexGrid5->setRedraw(true);
    MSFlexGrid6->setRedraw(true);
    MSFlexGrid7->setRedraw(true);
    MSFlexGrid4->setRedraw(true);

    // Fills "Evidenzia:" for the table kind selected at this moment and drops any highlighted
    // value.
    riempiCombo8();
}

void AnalisiEstrazione::mostra(int32_t k) {
    // The index must be stored first, because everything below reads the draw through it.
    mostrata_ = k;
    // false keeps the highlights on the cells where they are and changes only the texts.
    calcolaTabella(false);
    mostraClassi(estrazioneMostrata());
    // At most one of these two requests marks, because choosing a series resets Combo7 and
    // choosing a table resets Combo6. They come after the class grids and use the draw just
    // stored.
    if (Combo6->currentIndex() > 0) VisualizzaPersonali();
    if (List4->count() > 0 && Combo7->currentIndex() > 0) VisualizzaFormazioniPersonali(List4->currentRow());
    Ripetizioni();
    VisualizzaEstrazioni();
}

// ---------------------------------------------------------------------------------
// Sums, distances, differences
// ---------------------------------------------------------------------------------

namespace {
// Somme is the fallback when neither of the other two buttons is checked, so the result is always
// a valid kind.
qn::TipoTabella tipoScelto(const std::array<QRadioButton*, 3>& opzioni) {
    if (opzioni[1]->isChecked()) return qn::TipoTabella::Distanze;
    if (opzioni[2]->isChecked()) return qn::TipoTabella::Differenze;
    return qn::TipoTabella::Somme;
}
}  // namespace

// The table marks the value chosen or typed in "Evidenzia:" (its caption marks none). For
// another draw only the texts change: the marks stay on the cells that have them until the
// next choice in "Evidenzia:", of a table or of "Fuori 90".
void AnalisiEstrazione::calcolaTabella(bool nuoviColori) {
    const qn::TabellaAnalisi t = qn::CalcolaTabella(estrazioneMostrata(), tipoScelto(Option1), Check1->isChecked());
    if (nuoviColori) {
        CaricaCelle(*MSFlexGrid10, qn::CelleTabellaCoppie(t, evidenziato_), 1, 1);
        return;
    }
    // The background colours are collected before the new texts are loaded and put back
    // afterwards. Both loops must visit the cells in the same order: with 11 rows and 12 columns
    // there are 110 colours, and cell (2, 1) gets back colori[11].
    const int righe = MSFlexGrid10->rows(), colonne = MSFlexGrid10->cols();
    std::vector<QColor> colori;
    for (int r = 1; r < righe; ++r)
        for (int c = 1; c < colonne; ++c) colori.push_back(MSFlexGrid10->cellBackColor(r, c));
    CaricaCelle(*MSFlexGrid10, qn::CelleTabellaCoppie(t, std::nullopt), 1, 1);
    std::size_t i = 0;
    for (int r = 1; r < righe; ++r)
        for (int c = 1; c < colonne; ++c) MSFlexGrid10->setCellBackColor(r, c, colori[i++]);
}

void AnalisiEstrazione::riempiCombo8() {
    // The values on offer depend on the table kind and on "Fuori 90", so a highlight chosen from
    // the previous list is dropped together with that list.
    evidenziato_.reset();
    Combo8->clear();
    for (const auto& v : qn::VociEvidenzia(tipoScelto(Option1), Check1->isChecked())) Combo8->addItem(qs(v));
    Combo8->setCurrentIndex(0);
}

// A new kind of table, or sums taken again with or without "Fuori 90", starts with no
// value marked.
void AnalisiEstrazione::Option1_Click(qn::TipoTabella tipo) {
    coloraDidascalie(Option1, static_cast<int>(tipo));
    // riempiCombo8 comes before the calculation because it clears evidenziato_, which the
    // calculation reads. In the opposite order the new table would show the old highlight.
    riempiCombo8();
    calcolaTabella();
}

void AnalisiEstrazione::Check1_Click() {
    // While distances or differences are shown, the tick changes nothing at once. Its state is
    // read again at the next calculation of the table.
    if (!Option1[0]->isChecked()) return;
    riempiCombo8();
    calcolaTabella();
}

void AnalisiEstrazione::Combo8_Click() {
    if (Combo8->currentIndex() < 1) return;
    evidenziato_ = qn::ValoreNumerico(Combo8->currentText().toStdString());
    calcolaTabella();
}

// A typed value is marked as it is typed, read as a number is read from a list (its
// leading digits).
void AnalisiEstrazione::Combo8_Change(const QString& testo) {
    // This runs at each keystroke: typing 45 first highlights 4 and then 45.
    evidenziato_ = qn::ValoreNumerico(testo.toStdString());
    calcolaTabella();
}

// ---------------------------------------------------------------------------------
// Repetitions and marks in the draw grid
// ---------------------------------------------------------------------------------

void AnalisiEstrazione::Ripetizioni() {
    const auto& inUso = sessione_.accesso().NomiRuote;
    const auto& nomi = inUso[1].empty() ? qn::NomiRuoteStandard() : inUso;
    // The result is kept in ripetizioni_ because the lists show only its texts. Entries are added
    // in the order of its vectors, so the row number leads straight back to the numbers; sorting a
    // list would break that link.
    ripetizioni_ = qn::TrovaRipetizioni(estrazioneMostrata(), nomi);
    List1->clear();
    for (const auto& e : ripetizioni_.estratti) List1->addItem(qs(e.voce));
    List2->clear();
    for (const auto& a : ripetizioni_.ambi) List2->addItem(qs(a.voce));
}

void AnalisiEstrazione::List1_Click() {
    const int i = List1->currentRow();
    // With no current row the index is -1. The upper check keeps the lookup inside the vector kept
    // by Ripetizioni.
    if (i < 0 || i >= int(ripetizioni_.estratti.size())) return;
    emit marcheRichieste(qn::MarcaNumeri(estrazioneMostrata(), {ripetizioni_.estratti[i].numero}), Colori::Ciano, true);
}

void AnalisiEstrazione::List2_Click() {
    const int i = List2->currentRow();
    if (i < 0 || i >= int(ripetizioni_.ambi.size())) return;
    const auto& a = ripetizioni_.ambi[i];
    emit marcheRichieste(qn::MarcaAmbo(estrazioneMostrata(), a.primo, a.secondo), Colori::Rosso, true);
}

// ---------------------------------------------------------------------------------
// Classes and the last eighteen draws
// ---------------------------------------------------------------------------------

// The class grids follow the draw shown last, here or in the main browser; the entries
// chosen in "Evidenzia Elementi" are marked in them.
void AnalisiEstrazione::mostraClassi(const qn::RecordEstrazione& e) {
    // The selectors list "Decina", 0..8; "Cadenza", 0..9; "Figura", 1..9.
    auto scelta = [](const QComboBox* c, int primo) {
        // The caption at index 0 gives no value. Otherwise the index is shifted by the first
        // number of the list: index 1 is class 0 for Combo3 and Combo4, but 1 for Combo5.
        return c->currentIndex() > 0 ? std::optional<int>(c->currentIndex() - 1 + primo) : std::nullopt;
    };
    const qn::CelleClassi celle =
        qn::CelleClassiEstrazione(qn::CalcolaClassi(e), scelta(Combo3, 0), scelta(Combo4, 0), scelta(Combo5, 1));
    // The cells start at column 1 here and at column 0 in the other two grids, because only this
    // one begins with the wheel names.
    CaricaCelle(*MSFlexGrid5, celle.decine, 1, 1);
    CaricaCelle(*MSFlexGrid6, celle.cadenze, 1, 0);
    CaricaCelle(*MSFlexGrid7, celle.figure, 1, 0);
}

void AnalisiEstrazione::VisualizzaEstrazioni() {
    std::vector<qn::RigaUltime> righe;
    // For an index that is not in the archive the rows stay empty and the grid is still loaded, so
    // the draws shown before do not linger.
    if (archivio_.dati().contiene(mostrata_))
        righe = qn::UltimeEstrazioni(archivio_.dati(), mostrata_, Combo9->currentIndex() + 1);
    // The number selected in Combo10 counts only while "Attiva" is ticked; otherwise no cell is
    // highlighted.
    const std::optional<int> cercato = Check3->isChecked() ? std::optional<int>(Combo10->currentIndex() + 1) : std::nullopt;
    CaricaTabella(*MSFlexGrid4, qn::CelleUltimeEstrazioni(righe, cercato, MSFlexGrid4->rows()));
}

// ---------------------------------------------------------------------------------
// Search
// ---------------------------------------------------------------------------------

void AnalisiEstrazione::VisualizzaEstrazioneRicerca() {
    const qn::Istantanea& s = archivio_.dati();
    const int32_t k = VScroll2->value();
    // An index outside the archive, such as the 0 of an empty one, leaves the grids as they are.
    if (!s.contiene(k)) return;
    const qn::RecordEstrazione& e = s.estrazione(k);
    CaricaCelle(*MSFlexGrid8, qn::CelleEstrazioneCercata(e), 1, 1);
    // mostrata_ is not changed, so the next call of mostra puts the class grids back on the main
    // draw.
    mostraClassi(e);
    CaricaCelle(*MSFlexGrid9,
                qn::CelleFattiEstrazione(e.data(), k, s.ultimo, archivio_.indici().Annuale(k), archivio_.indici().Mensile(k)),
                0, 1);
}

namespace {
// setValue sends no signal when the value stays the same. If the bar is at 500 and draw 500 is
// asked for, `mostra` has to draw it; for draw 120 the bar moves and its signal does the drawing.
// Either way the view is drawn once.
void spostaBarra(QScrollBar* barra, int32_t k, const std::function<void()>& mostra) {
    if (barra->value() != k) barra->setValue(k);
    else mostra();
}
}  // namespace

namespace {
// The first three letters of the weekday, a comma and "d mmmm yyyy" with no blank after
// the comma: "sab,7 gennaio 1871".
std::string dataTrovata(qn::Data d) {
    return std::string(qn::NomeGiornoBreve(qn::GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + "," + std::to_string(d.Giorno) +
           " " + std::string(qn::NomeMese(d.Mese)) + " " + std::to_string(d.Anno);
}
}  // namespace

// A found draw other than the one shown moves the search browser, which shows it in its
// own form. The draw already shown is written again by the search itself: its numbers
// without the class marks and its date in the short form "sab,7 gennaio 1871".
void AnalisiEstrazione::Command11_Click() {
    const qn::Istantanea& s = archivio_.dati();
    const qn::EsitoRicerca esito = qn::CercaPerData(s, Text1->text().toStdString());
    // The message comes before the result is tested, so a search can report something and still
    // lead to a draw.
    mostraAvviso(this, esito);
    const int32_t k = esito.estrazione;
    if (k <= 0 || !s.contiene(k)) return;
    if (VScroll2->value() != k) {
        // The signal of the bar calls VisualizzaEstrazioneRicerca, so nothing more is left to do
        // here.
        VScroll2->setValue(k);
        return;
    }
    const qn::RecordEstrazione& e = s.estrazione(k);
    CaricaCelle(*MSFlexGrid8, qn::CelleEstrazioneCercata(e), 1, 1);
    auto fatti = qn::CelleFattiEstrazione(e.data(), k, s.ultimo, archivio_.indici().Annuale(k), archivio_.indici().Mensile(k));
    // Cell (0, 0) of this block is the date. It lands in column 1 of the grid, beside the label
    // "Data", and must be replaced before the block is loaded.
    fatti(0, 0) = dataTrovata(e.data());
    CaricaCelle(*MSFlexGrid9, fatti, 0, 1);
}

void AnalisiEstrazione::Command10_Click() {
    const std::string testo = Text2->text().toStdString();
    qn::EsitoRicerca esito;
    // An absolute index names a single draw, so the bar moves straight to it. An annual or monthly
    // index can match several draws, which go into List3 for the user to choose from.
    if (Option2[0]->isChecked()) {
        esito = qn::CercaIndiceAssoluto(archivio_.dati(), qn::ValoreIndice(testo));
        mostraAvviso(this, esito);
        if (esito.estrazione > 0) spostaBarra(VScroll2, esito.estrazione, [this] { VisualizzaEstrazioneRicerca(); });
        return;
    }
    // The annual search gets the number read from the text, while the monthly search receives the
    // text as it was typed.
    esito = Option2[1]->isChecked() ? qn::CercaIndiceAnnuale(archivio_.dati(), archivio_.indici(), qn::ValoreIndice(testo))
                                    : qn::CercaIndiceMensile(archivio_.dati(), archivio_.indici(), testo);
    // A refused index leaves the list as it was; a search that ran replaces it.
    if (esito.tipo != qn::TipoAvviso::Messaggio) {
        List3->clear();
        for (const auto& v : esito.voci) List3->addItem(qs(v));
    }
    mostraAvviso(this, esito);
}

void AnalisiEstrazione::Option2_Click(TipoIndice tipo) {
    coloraDidascalie(Option2, static_cast<int>(tipo));
    // The entries were found with another kind of index and no longer fit the selected one.
    List3->clear();
}

void AnalisiEstrazione::List3_Click() {
    auto* voce = List3->currentItem();
    if (!voce) return;
    // The draw number is read back from the text of the entry, so the searches that write these
    // entries and EstrazioneDaVoce must agree on the format. A number not in the archive is
    // ignored.
    const int32_t k = qn::EstrazioneDaVoce(voce->text().toStdString());
    if (archivio_.dati().contiene(k)) spostaBarra(VScroll2, k, [this] { VisualizzaEstrazioneRicerca(); });
}

// ---------------------------------------------------------------------------------
// Series and user tables
// ---------------------------------------------------------------------------------

// The series archive is read as it stands; no working copy is made, so nothing is left
// behind that another window could take for its own temporary file.
void AnalisiEstrazione::CaricaPersonali() {
    // serie_ and Combo6 are filled side by side: the caption takes index 0, so the entry at index
    // i belongs to serie_[i - 1]. VisualizzaPersonali depends on this offset.
    serie_.clear();
    Combo6->clear();
    Combo6->addItem(QStringLiteral("Archivio Serie"));
    try {
        for (const qn::RecordSerie& r : qn::LeggiArchivioSerie(sessione_.percorsoFile("Impostazioni/Serie")).record) {
            // A record whose first number is 0 marks the end of the series in use; records after
            // it are not read.
            if (r[0] == 0) break;
            serie_.push_back(r);
            Combo6->addItem(qs(qn::VoceSerie(r)));
        }
    } catch (const std::exception&) {
        // An unreadable archive leaves the list with no series.
    }
    // If only the caption is there, no series was loaded, and the notice takes its place.
    if (Combo6->count() == 1) {
        Combo6->clear();
        Combo6->addItem(NessunaSerie);
    }
    // Setting the index in code does not emit activated, so loading the list requests no refresh
    // by itself.
    Combo6->setCurrentIndex(0);
}

// The tables are the user's formations as the table manager keeps them (every table,
// exported or not), read as they stand: no working copy is left behind either.
void AnalisiEstrazione::CaricaFormazioni() {
    Combo7->clear();
    Combo7->addItem(QStringLiteral("Formazioni Personali"));
    tabelle_.clear();
    try {
        // A damaged file gives the tables before the damage.
        tabelle_ = qn::LeggiFormazioni(sessione_.percorsoFile(qn::FileFormazioni));
        // The vector is cut to the number of tables in use before the names are added. Combo7 and
        // tabelle_ then stay in step, with entry i belonging to tabelle_[i - 1].
        tabelle_.resize(static_cast<std::size_t>(qn::NumeroTabelle(tabelle_)));
        for (const auto& t : tabelle_) Combo7->addItem(qs(t.nome));
    } catch (const std::exception&) {
        tabelle_.clear();
    }
    if (Combo7->count() == 1) {
        Combo7->clear();
        Combo7->addItem(NessunaFormazione);
    }
    Combo7->setCurrentIndex(0);
}

void AnalisiEstrazione::CaricaFormazioniSerie(int indice) {
    // Clearing first means that an index with no table behind it leaves an empty list and not the
    // groups of the previous table.
    List4->clear();
    if (indice < 1 || indice > int(tabelle_.size())) return;
    int ordinale = 0;
    for (const auto& g : tabelle_[static_cast<std::size_t>(indice - 1)].serie) {
        // Blank groups are skipped without using up a number: of the groups "1 2", " " and "3 4",
        // the first is numbered 1 and the last 2.
        if (g.find_first_not_of(" \t\r") == std::string::npos) continue;
        List4->addItem(qs(qn::VoceGruppo(g, ++ordinale)));
    }
}

void AnalisiEstrazione::Combo6_Click() {
    if (Combo6->currentIndex() < 1 || serie_.empty()) return;
    // A series and a table exclude each other. Resetting Combo7 and emptying List4 before the
    // refresh keeps mostra from requesting marks for both.
    Combo7->setCurrentIndex(0);
    List4->clear();
    emit aggiornamentoRichiesto();
}

void AnalisiEstrazione::Combo7_Click() {
    if (Combo7->currentIndex() < 1 || tabelle_.empty()) {
        List4->clear();
        return;
    }
    Combo6->setCurrentIndex(0);
    // Only the groups are listed here and no refresh is requested; the marks follow when a group
    // is clicked.
    CaricaFormazioniSerie(Combo7->currentIndex());
}

void AnalisiEstrazione::VisualizzaPersonali() {
    const int i = Combo6->currentIndex();
    if (i < 1 || i > int(serie_.size())) return;
    std::vector<int> numeri;
    // Unused places of a record hold 0, so reading stops at the first one: 5, 12, 33, 0, 0 gives
    // the three numbers 5, 12 and 33.
    for (int16_t n : serie_[i - 1]) {
        if (n == 0) break;
        numeri.push_back(n);
    }
    emit marcheRichieste(qn::MarcaNumeri(estrazioneMostrata(), numeri), Colori::Rosso, false);
}

void AnalisiEstrazione::VisualizzaFormazioniPersonali(int indice) {
    // mostra passes the current row as it is, which is -1 while no group is selected; then no
    // marks are requested.
    if (indice < 0 || indice >= List4->count()) return;
    // The numbers are taken from the text shown in the list, so NumeriGruppo must be able to read
    // what VoceGruppo writes, including the ordinal it adds.
    const auto numeri = qn::NumeriGruppo(List4->item(indice)->text().toStdString());
    emit marcheRichieste(qn::MarcaNumeri(estrazioneMostrata(), numeri), Colori::Rosso, false);
}

}  // namespace qnui
