// The system builder window: its tab control and the layout of its four pages.

#include "ui/systems/SistemiOrtogonali.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include "common/Testo.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/TestoSviluppo.h"
#include "tenlotto/MembroOrtogonaleDieci.h"
#include "tenlotto/SpoglioDieci.h"
#include "ui/services/StampaElenco.h"
#include "ui/systems/DisegniSchedina.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Urna.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/widgets/Stampante.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/systems/ModelloSviluppo.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// The tab control: 10815 x 6975 twips at (50, 50); the window around it 180 wider and
// 580 taller.
constexpr int LarghezzaTab = 10815, AltezzaTab = 6975;

// The frames "Pronostico" and "Elementi Sortiti", each around a number grid.
constexpr int LarghezzaCorniceGriglia = 4200, AltezzaCorniceGriglia = 4560;

// A number grid sized from its frame: 300 in from the frame's left, as wide as the frame
// less 900 and 10 taller than that; eleven columns of a eleventh of that width each (the grid
// then as wide as eleven columns of 8 more) and ten rows of a tenth of its height less 10.
void DimensionaGriglia(FlexGrid* g, int larghezzaCornice) {
    // With the frame width of 4200 that both pages pass, the grid area is 3300 by 3310: columns of
    // 300, rows of 331 less 10 = 321, and a grid (300 + 8) * 11 = 3388 wide.
    const int larghezza = larghezzaCornice - 900, altezza = larghezza + 10;
    const int colonna = static_cast<int>(std::lround(larghezza / 11.0));
    const int riga = static_cast<int>(std::lround(altezza / 10.0 - 10));
    // The loops run over the rows and columns the grid has at this moment, so its dimensions must
    // be set beforehand; both pages call PreparaGrigliaNumeri first.
    for (int c = 0; c < g->cols(); ++c) g->setColWidth(c, px(colonna));
    for (int r = 0; r < g->rows(); ++r) g->setRowHeight(r, px(riga));
    Posa(g, 300, 300, (colonna + 8) * 11, altezza);
}

}  // namespace

namespace {

// The slip lists: "TUTTE" (when asked) and then "Scheda N° k" for every slip, each line
// made when it is shown, so that hundreds of thousands of slips list at once.
class ModelloSchedine : public QAbstractListModel {
public:
    // The parent owns the model, so each list's model goes away with its combo box. Whether
    // "TUTTE" leads the list is settled here and does not change afterwards.
    ModelloSchedine(bool tutte, QObject* padre) : QAbstractListModel(padre), tutte_(tutte) {}
    // The count changes between the two reset calls because rowCount is worked out from it: an
    // attached view must not ask for rows while the old and the new count are mixed.
    void Imposta(int64_t schedine) {
        beginResetModel();
        schedine_ = schedine;
        endResetModel();
    }
    // Five slips give six rows with "TUTTE" and five without. No slips give no rows in either
    // case, so "TUTTE" never stands in a list alone. A valid parent has no children, because the
    // list is flat.
    int rowCount(const QModelIndex& padre = {}) const override {
        if (padre.isValid()) return 0;
        return static_cast<int>(schedine_ + (tutte_ && schedine_ > 0 ? 1 : 0));
    }
    // With "TUTTE" row 0 is that entry and row k is slip k, so the row is the slip number itself.
    // Without it row 0 is slip 1, one less than the number. StampaSchedine depends on both: it
    // takes the index of Combo6 as the slip number and adds 1 to those of Combo7.
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (ruolo != Qt::DisplayRole || i.row() < 0 || i.row() >= rowCount()) return {};
        const int64_t k = tutte_ ? i.row() : i.row() + 1;
        // Zero comes up only in a list with "TUTTE"; in the others the smallest k is 1.
        return k == 0 ? QStringLiteral("TUTTE") : qs(qn::VoceSchedina(k));
    }

private:
    bool tutte_;
    // Zero until Imposta is called, which leaves a new list empty.
    int64_t schedine_ = 0;
};

}  // namespace

// The cast is unchecked, so only Combo6 and the two Combo7 boxes, which get a ModelloSchedine in
// paginaSchedina, may be passed. Choosing the first row from code does not emit activated, so no
// click handler runs and the caller has to refresh the picture itself, as
// VisualizzaSelezioneSchede does with mostraSchedina.
void SistemiOrtogonali::ImpostaSchedine(QComboBox* c, int64_t schedine) {
    static_cast<ModelloSchedine*>(c->model())->Imposta(schedine);
    if (c->count() > 0) c->setCurrentIndex(0);
}

// The member description is kept by pointer and the working state is built from the parts it
// points to, so it must outlive the window. The body then goes in a fixed order: the pages create
// the widgets, the shared buttons are connected, the size is set and widened, and ImpostaForm runs
// last, when every control exists.
SistemiOrtogonali::SistemiOrtogonali(Ospite* principale, const MembroFinestra& membro, int slot)
    : FinestraFiglia(principale, QString(), QString()),
      membro_(&membro),
      slot_(slot),
      stato_(*membro.membro),
      sortiti_(*membro.spoglio),
      schedine_(*membro.schedina) {
    intitola(qs(membro.membro->nome), qs(membro.membro->prefissoTitolo) + QString::number(slot));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QFont verdana = SSTab1->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    SSTab1->setFont(verdana);
    Posa(SSTab1, 50, 50, LarghezzaTab, AltezzaTab);
    // The order matters beyond the captions: index 3 must stay the slip page, because the
    // visibility test below and VisualizzaSelezioneSchede both use that number.
    const char* titoli[] = {"Sistemi", "Reruderu", "Spoglio", "Schedina"};
    std::array<QWidget*, 4> pagine{};
    for (int i = 0; i < 4; ++i) {
        pagine[std::size_t(i)] = new QWidget;
        SSTab1->addTab(pagine[std::size_t(i)], QString::fromLatin1(titoli[i]));
    }
    // Each call fills its own entry of Command13 and Command3 and, on the first two pages, of
    // Label13. All four must have run before the loop further down connects the buttons.
    paginaSistemi(pagine[0]);
    paginaReruderu(pagine[1]);
    paginaSpoglio(pagine[2]);
    paginaSchedina(pagine[3]);
    // The slip picture shows only on its own page.
    auto* frame35 = pagine[3]->findChild<QGroupBox*>(QStringLiteral("Frame35"));
    // The frame is found by the object name paginaSchedina gives it, and the handler uses the
    // pointer without a test, so the name must be the same in both places.
    connect(SSTab1, &QTabWidget::currentChanged, this, [frame35](int i) { frame35->setVisible(i == 3); });
    // The close and help buttons stand on every page, one per index, and do the same thing on
    // each, so they are connected here once instead of in the page methods.
    for (int i = 0; i < 4; ++i) {
        connect(Command13[std::size_t(i)], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
        connect(Command3[std::size_t(i)], &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    }
    // The window is 100 twips larger than the tab control each way, 10915 by 7075. This has to
    // come before allargaSviluppo, which adds to the current width; set afterwards, it would undo
    // the widening.
    setFixedSize(px(LarghezzaTab + 100), px(AltezzaTab + 100));
    allargaSviluppo(pagine[1]);

    // The builder activated last is the one the board talks to.
    connect(principale->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        // Qt emits this signal with a null window when no subwindow is active any more, hence the
        // first test. Nothing is cleared in that case or when another kind of window comes
        // forward, so this builder stays registered until another one is activated.
        if (s && qnui::FinestraDi(s) == this) SlotFinestre::Condivise()->ImpostaSistemaAttivo(membro_->famiglia, slot_);
    });
    ImpostaForm();
}


// ---- layout -------------------------------------------------------------------------------

void SistemiOrtogonali::paginaSistemi(QWidget* p) {
    constexpr int L = LarghezzaCorniceGriglia, A = AltezzaCorniceGriglia;
    auto* pronostico = Cornice(p, QStringLiteral("Pronostico"), 120, 60, L, A);
    MSFlexGrid1 = new FlexGrid(pronostico);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    PreparaGrigliaNumeri(MSFlexGrid1);
    // No fixed row or column: the first row and column are cells the user clicks like the
    // others, to choose a whole column, row or the diagonal.
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);
    // Only rows 1 to 9 get the row mark; row 0, with its corner cell, stays as
    // PreparaGrigliaNumeri left it.
    for (int r = 1; r <= 9; ++r) MSFlexGrid1->setTextMatrix(r, 0, QStringLiteral("»"));
    DimensionaGriglia(MSFlexGrid1, L);
    Command2 = Nomina(Pulsante(pronostico, QStringLiteral("Deseleziona")), "Command2");
    Posa(Command2, 100, 3700, 1335, 375);
    // The boxes are placed from the frame's lower right corner: this one at 4200 - 1140 - 100 =
    // 2960 and Label21 at 1720, with 100 between them. Both start at 3665, to the right of the
    // button, which ends at 1435.
    Label4 = Nomina(Riquadro(pronostico, QStringLiteral("In Gioco"), L - 1140 - 100, A - 795 - 100, 1140, 795), "Label4");
    Label21 = Nomina(Riquadro(pronostico, QStringLiteral("Par/Dis"), L - 2 * 1140 - 200, A - 795 - 100, 1140, 795),
                     "Label21");

    auto* elementi = Cornice(p, QStringLiteral("Elementi :"), 4800, 60, 1400, 795);
    Combo2 = new QComboBox(elementi);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Posa(Combo2, 120, 300, 1160, 330);
    for (const std::string& q : stato_.Quantita()) Combo2->addItem(qs(q));
    // Index 1 of the pair is on this page and index 0 on the "Reruderu" page, under the same
    // caption.
    Label13[1] = Nomina(Riquadro(p, QStringLiteral("Combinazioni Integrali"), 6300, 60, 2400, 795), "Label13", 1);
    Frame2 = Cornice(p, QStringLiteral("Sistemi disponibili con 10 numeri"), 4800, 960, 5880, 795);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Posa(Combo1, 120, 300, 5640, 330);

    auto* condizioni = Cornice(p, QStringLiteral("Condizioni"), 4800, 1860, 5880, 1320);
    condizioni->setObjectName(QStringLiteral("Frame1"));
    // Each entry holds the address of a member pointer, so the loop can create the button and
    // store it in the right member. The second string is its object name and matches the member's
    // name.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> bottoni[] = {
        {&Command15, {"Fisse", "Command15"}},       {&Command16, {"Pari/Dispari", "Command16"}},
        {&Command17, {"Consecutivi", "Command17"}}, {&Command23, {"Somma", "Command23"}},
        {&Command24, {"Gruppi", "Command24"}}};
    for (int i = 0; i < 5; ++i) {
        *bottoni[i].first = Nomina(Pulsante(condizioni, QString::fromLatin1(bottoni[i].second.first)),
                                   bottoni[i].second.second);
        // A step of 1140 for a width of 1060 leaves gaps of 80; the fifth button starts at 4680
        // and ends at 5740, inside the frame of 5880.
        Posa(*bottoni[i].first, 120 + 1140 * i, 300, 1060, 375);
    }
    Command1 = Nomina(Pulsante(condizioni, QStringLiteral("Annulla Condizioni"), QStringLiteral("Annulla Condizioni Attive")),
                      "Command1");
    Posa(Command1, 120, 780, 2160, 375);

    Command4 = Nomina(Pulsante(p, QStringLiteral("Elabora"), QStringLiteral("Elabora Sistema")), "Command4");
    Posa(Command4, 4800, 3300, 1800, 495);
    Label19 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label19");
    Label19->setText(QStringLiteral("Colonne:"));
    Posa(Label19, 6720, 3300, 900, 300);
    Label20 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label20");
    Posa(Label20, 7620, 3300, 1400, 300);
    Label11 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label11");
    Posa(Label11, 6720, 3600, 2300, 300);
    Command13[0] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13", 0);
    Posa(Command13[0], 9120, 3300, 1560, 495);
    Command3[0] = Nomina(PulsanteAiuto(p, QStringLiteral("Guida in Linea"), 9120, 3900, 1560, 495), "Command3", 0);
    // The instructions: Label22 of the SuperEnalotto page, Label23 of the 10eLotto one, whose
    // Label22 is the euro sign beside the stake's total.
    Label22 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), membro_->caselleImporto ? "Label23" : "Label22");
    Label22->setWordWrap(true);
    Label22->setText(qs(qn::TestoIstruzioni(*membro_->membro)));
    // Only this branch of the page creates the Check2 boxes and Label18. Code that uses them has
    // to consider the same flag, since a member without amount boxes gets neither here.
    if (membro_->caselleImporto) {
        // "Imposta costo colonna": the six amount boxes and their total; the
        // instructions take the room left below.
        auto* costo = Cornice(p, QStringLiteral("Imposta costo colonna"), 4800, 4440, 5880, 900);
        costo->setObjectName(QStringLiteral("Frame4"));
        // The boxes start at 120, 760 and so on up to 3320, and the last ends at 3940, just short
        // of the total's frame at 4000. A wider step or a seventh box would run into it.
        for (int i = 0; i < 6; ++i) {
            auto* c = new QCheckBox(qs(qn::TestiCaselleImporto[std::size_t(i)]), costo);
            Nomina(c, "Check2", i);
            Posa(c, 120 + 640 * i, 360, 620, 300);
            Check2[std::size_t(i)] = c;
            // The clicked signal comes from the user only, so a box ticked by code does not run
            // the handler. The index is captured by value because the loop variable is gone when
            // the click arrives.
            connect(c, &QCheckBox::clicked, this, [this, i] { Protetto(this, [&] { Check2_Click(i); }); });
        }
        auto* totale = Cornice(costo, QStringLiteral("Totale colonna:"), 4000, 150, 1760, 690);
        Label18 = Nomina(Etichetta(totale, QString(), Qt::AlignRight | Qt::AlignVCenter), "Label18");
        Posa(Label18, 120, 300, 1100, 300);
        auto* euro = Nomina(Etichetta(totale, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label22");
        euro->setText(QStringLiteral("€"));
        Posa(euro, 1280, 300, 360, 300);
        // Here the instructions start lower, below the amount frame. In both branches they end at
        // 6480, level with the list of the system's numbers on the left.
        Posa(Label22, 4800, 5400, 5880, 1080);
    } else {
        Posa(Label22, 4800, 4500, 5880, 1980);
    }

    auto* lista = Cornice(p, QStringLiteral("Lista Elementi Sistema"), 120, 4740, 4560, 1740);
    Label1 = Nomina(Etichetta(lista, QString(), Qt::AlignLeft | Qt::AlignTop), "Label1");
    Label1->setWordWrap(true);
    Posa(Label1, 120, 270, 4320, 1350);

    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(r, c); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command2_Click(); }); });
    // The activated signal is emitted only for a choice made by the user. Filling a combo box or
    // setting its index from code therefore does not start these handlers, and code that does so
    // must do the follow-up work itself.
    connect(Combo2, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo2_Click(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { Protetto(this, [this] { Combo1_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command4_Click(); }); });
    connect(Command15, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command15_Click(); }); });
    connect(Command16, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command16_Click(); }); });
    connect(Command17, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command17_Click(); }); });
    connect(Command23, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command23_Click(); }); });
    connect(Command24, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command24_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command1_Click(); }); });
}

// Two boxes share one place in the "Colonne" frame: a list view fed by a model and an editable
// text. Only one is meant to be seen at a time, and the page starts with the editable one.
void SistemiOrtogonali::paginaReruderu(QWidget* p) {
    auto* colonne = Cornice(p, QStringLiteral("Colonne"), 120, 60, 4200, 6420);
    Testo = new QListView(colonne);
    // The object names are crossed with respect to the members: the name "Testo" belongs to
    // TestoModificabile, set below, so a search by that name does not find this list.
    Testo->setObjectName(QStringLiteral("TestoSoloLettura"));
    // With uniform sizes the view measures one row and takes the others as equal, which keeps long
    // developments quick to lay out. It holds only as long as every row has the same height.
    Testo->setUniformItemSizes(true);
    Testo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Posa(Testo, 120, 270, 3960, 6030);
    // The window owns the model, because setModel does not take ownership of it.
    modello_ = new ModelloSviluppo(this);
    Testo->setModel(modello_);
    TestoModificabile = new QPlainTextEdit(colonne);
    // The development box the user sees until a development grows past the editable size.
    TestoModificabile->setObjectName(QStringLiteral("Testo"));
    // Without wrapping, a column stays on one line of the box, which is also why allargaSviluppo
    // makes the box wide enough for the longest one.
    TestoModificabile->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The Tab key writes a tab character into the text instead of moving the focus to the next
    // control.
    TestoModificabile->setTabChangesFocus(false);
    Posa(TestoModificabile, 120, 270, 3960, 6030);
    // No development yet: the empty text.
    Testo->hide();

    Label7 = Nomina(Riquadro(p, QStringLiteral("Sistema Tipo"), 4440, 60, 6240, 675), "Label7");
    Label2 = Nomina(Riquadro(p, QStringLiteral("Combinazioni Giocate"), 4440, 780, 3060, 675), "Label2");
    Label13[0] = Nomina(Riquadro(p, QStringLiteral("Combinazioni Integrali"), 7620, 780, 3060, 675), "Label13", 0);
    Label10 = Nomina(Riquadro(p, QStringLiteral("Costo Sistema Elaborato"), 4440, 1500, 3060, 675), "Label10");
    Label14 = Nomina(Riquadro(p, QStringLiteral("Costo Sistema Integrale"), 7620, 1500, 3060, 675), "Label14");
    Label15 = Nomina(Riquadro(p, qs(membro_->corniceRisparmio), 4440, 2220, 3060, 675), "Label15");
    Label8 = Nomina(Riquadro(p, QStringLiteral("Percentuale Riduzione"), 7620, 2220, 3060, 675), "Label8");
    Label17 = Nomina(Riquadro(p, QStringLiteral("Schedine Totali"), 4440, 2940, 3060, 675), "Label17");

    auto* condizioni = Cornice(p, qs(membro_->corniceCondizioniSviluppo), 4440, 3660, 6240, 1860);
    condizioni->setObjectName(QStringLiteral("Frame24"));
    // The number beside each caption is its place in Combo3. Here "Somma" comes before
    // "Consecutivi", the reverse of the buttons on the first page, so the two orders cannot be
    // used for one another.
    const std::pair<const char*, int> riquadri[] = {{"Fisse", 0}, {"Pari / Dispari", 1}, {"Somma", 2}, {"Consecutivi", 3}};
    for (int i = 0; i < 4; ++i) {
        auto* f = Cornice(condizioni, QString::fromLatin1(riquadri[i].first), 120 + 1500 * i, 240, 1440, 675);
        // This is a reference to the array's entry, so the assignment below stores the new combo
        // box in Combo3 itself.
        QComboBox*& c = Combo3[std::size_t(riquadri[i].second)];
        c = new QComboBox(f);
        Nomina(c, "Combo3", riquadri[i].second);
        Posa(c, 120, 270, 1200, 330);
    }
    auto* gruppi = Cornice(condizioni, QStringLiteral("Gruppi"), 120, 960, 5940, 840);
    List4 = new QListWidget(gruppi);
    List4->setObjectName(QStringLiteral("List4"));
    Posa(List4, 120, 240, 5700, 540);

    Command14 = Nomina(Pulsante(p, QStringLiteral("Salva"), QStringLiteral("Salva Sistema su File")), "Command14");
    Posa(Command14, 4440, 5640, 1150, 495);
    Command6 = Nomina(Pulsante(p, QStringLiteral("Stampa"), QStringLiteral("Stampa Reruderu")), "Command6");
    Posa(Command6, 5660, 5640, 1150, 495);
    Command5 = Nomina(Pulsante(p, QStringLiteral("Gioca Sistema"), QStringLiteral("Stampa Reruderu su Schedina")),
                      "Command5");
    Posa(Command5, 6880, 5640, 1500, 495);
    Command13[1] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13", 1);
    Posa(Command13[1], 8460, 5640, 1100, 495);
    Command3[1] = Nomina(PulsanteAiuto(p, QStringLiteral("Guida in Linea"), 9640, 5640, 1040, 495), "Command3", 1);
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command6_Click(); }); });

    connect(Command14, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command14_Click(); }); });
    // The handler works with row numbers, so the clicked item is turned into its row first.
    connect(List4, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* v) { Protetto(this, [&] { List4_Click(List4->row(v)); }); });
}

// The width needed is measured in the list's own font, and any shortage is added to the frame,
// both boxes, the tab control and the window. It only ever widens: when the text fits, nothing
// changes, and a second call finds no shortage.
void SistemiOrtogonali::allargaSviluppo(QWidget* pagina) {
    // The development box shows its longest line whole (a seven-digit column number, then
    // the member's numbers at their widest): when it cannot, the box widens, what stands to
    // its right on the page moves along, and the window grows by as much.
    QStringList numeri;
    // For a member of six numbers the sample becomes 88-88-88-88-88-88 once joined with hyphens.
    for (int i = 0; i < membro_->membro->numeriColonna; ++i) numeri << QStringLiteral("88");
    // The tab after the column number reaches the next stop of 80 pixels, as the list draws it.
    const QFontMetrics m = Testo->fontMetrics();
    // The division drops the remainder and the 1 moves on to the next stop: a number 49 pixels
    // wide gives 80, one of 84 gives 160, and one of exactly 80 also gives 160.
    const int tab = (m.horizontalAdvance(QStringLiteral("8888888")) / 80 + 1) * 80;
    // Besides the text, the box needs room for its border on both sides and for a vertical scroll
    // bar, which would otherwise cover the end of the line.
    const int serve = tab + m.horizontalAdvance(QStringLiteral(">   ") + numeri.join(QLatin1Char('-'))) + 12 +
                      2 * Testo->frameWidth() + Testo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Testo);
    const int manca = serve - Testo->width();
    if (manca <= 0) return;
    QWidget* cornice = Testo->parentWidget();
    // Taken before anything is resized, because the widened frame would reach past the controls
    // that have to move and they would be left where they are.
    const int destra = cornice->geometry().right();
    // Only the page's direct children are moved. What lies inside a frame travels with it and
    // would be shifted twice if it were included.
    for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->x() > destra) w->move(w->x() + manca, w->y());
    for (QWidget* w : {cornice, static_cast<QWidget*>(Testo), static_cast<QWidget*>(TestoModificabile),
                       static_cast<QWidget*>(SSTab1)})
        w->resize(w->width() + manca, w->height());
    // The window has a fixed size, so a plain resize could not make it grow; the fixed size itself
    // is set anew from the current width.
    setFixedSize(width() + manca, height());
}

void SistemiOrtogonali::paginaSpoglio(QWidget* p) {
    auto* sortiti = Cornice(p, QStringLiteral("Elementi Sortiti"), 120, 60, LarghezzaCorniceGriglia, AltezzaCorniceGriglia);
    MSFlexGrid2 = new FlexGrid(sortiti);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    PreparaGrigliaNumeri(MSFlexGrid2);
    // Unlike the grid of the first page, this one keeps the fixed rows and columns it got from
    // PreparaGrigliaNumeri.
    DimensionaGriglia(MSFlexGrid2, LarghezzaCorniceGriglia);
    Command10 = Nomina(Pulsante(sortiti, QStringLiteral("Deseleziona")), "Command10");
    Posa(Command10, 100, 3660, 1335, 375);
    Command25 = Nomina(Pulsante(sortiti, QStringLiteral("Colonna da Archivio")), "Command25");
    Posa(Command25, 100 + 1335 + 100, 3660, 1800, 375);
    Command26 = Nomina(Pulsante(sortiti, QStringLiteral("Colonna Casuale")), "Command26");
    Posa(Command26, 100 + 1335 + 100, 3660 + 375 + 50, 1800, 375);

    auto* listaSortiti = Cornice(p, QStringLiteral("Lista Elementi Sortiti"), 120, 4740, 4560, 795);
    Label5 = Nomina(Etichetta(listaSortiti, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label5");
    // Twenty numbers of the 10eLotto take two lines.
    Label5->setWordWrap(true);
    Posa(Label5, 120, 225, 4320, 525);
    auto* listaSistema = Cornice(p, QStringLiteral("Lista Elementi Sistema"), 120, 5640, 10560, 840);
    Label3 = Nomina(Etichetta(listaSistema, QString(), Qt::AlignLeft | Qt::AlignTop), "Label3");
    Label3->setWordWrap(true);
    Posa(Label3, 120, 240, 10320, 540);

    auto* combinazioni = Cornice(p, QStringLiteral("Combinazioni Sortite"), 4800, 60, 2400, 4320);
    // One counter per class of the member, stacked in the frame.
    const auto& classi = membro_->spoglio->contatori;
    // Up to six classes get the full step of 660; with seven it falls to 3990 / 7 = 570, so that
    // the stack still fits the frame. The lower bound of 1 avoids a division by zero when the
    // member has no classes.
    const int passo = std::min(660, (4320 - 330) / std::max<int>(1, static_cast<int>(classi.size())));
    for (std::size_t i = 0; i < classi.size(); ++i) {
        QLabel* l = Nomina(Riquadro(combinazioni, qs(classi[i]), 120, 270 + passo * static_cast<int>(i), 2160, passo - 60),
                           "Label6", static_cast<int>(i));
        // Counters are appended in class order, so Label6[i] belongs to class i. The page must be
        // built only once, or the list would hold each counter twice.
        Label6.push_back(l);
    }
    Label9 = Nomina(Riquadro(p, QStringLiteral("Quanti Indovinati"), 7320, 60, 1800, 675), "Label9");
    auto* indovinati = Cornice(p, QStringLiteral("Elementi Indovinati"), 7320, 840, 1800, 675);
    Combo5 = new QComboBox(indovinati);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Posa(Combo5, 120, 270, 1560, 330);
    Command12 = Nomina(Pulsante(p, QStringLiteral("Spoglio"), QStringLiteral("Ricerca Vincite")), "Command12");
    Posa(Command12, 7320, 1680, 1800, 495);
    Command22 = Nomina(Pulsante(p, QStringLiteral("Schedine Vincenti"), QStringLiteral("Visualizza schedine vincenti")),
                       "Command22");
    Posa(Command22, 7320, 2280, 1800, 495);
    Command21 = Nomina(Pulsante(p, QStringLiteral("Spoglio da Archivio"), QStringLiteral("Esegue Spoglio Archivio")),
                       "Command21");
    Posa(Command21, 7320, 2880, 1800, 495);
    Command13[2] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13", 2);
    Posa(Command13[2], 7320, 3600, 1800, 495);
    Command3[2] = Nomina(PulsanteAiuto(p, QStringLiteral("Guida in Linea"), 9240, 3600, 1440, 495), "Command3", 2);
    connect(Command21, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command21_Click(); }); });

    connect(MSFlexGrid2, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid2_Click(r, c); }); });
    connect(Command10, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command10_Click(); }); });
    connect(Command25, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command25_Click(); }); });
    connect(Command26, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command26_Click(); }); });
    connect(Command12, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command12_Click(); }); });
    connect(Command22, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command22_Click(); }); });
}

// This page mixes units: the picture has a size in pixels, so whatever depends on it is placed
// with setGeometry in pixels, while Posa is used inside the frames. The left column is built
// first, because the urn starts where it ends and the buttons start where the urn ends.
void SistemiOrtogonali::paginaSchedina(QWidget* p) {
    auto* frame35 = Cornice(p, QString(), 120, 60, 4200, 6420);
    frame35->setObjectName(QStringLiteral("Frame35"));
    // The slip picture: 275 x 419 pixels on a scale of 7.27 x 11.08 cm.
    const qn::GeometriaSchedinaOrtogonale& geo = *membro_->schedina;
    Picture1 = new Figura(frame35);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The scale must come from the same geometry as the marks: mostraSchedina draws them at their
    // slip coordinates, and clicks are handed on to the slip state in the units the picture
    // reports.
    Picture1->ImpostaScala(geo.larghezza, geo.altezza);
    Picture1->ImpostaDisegno(DisegnoSchedinaOrtogonale(geo));
    // The picture at the frame's top left corner, the frame as large as the picture.
    Picture1->setGeometry(0, 0, geo.pixelLarghezza, geo.pixelAltezza);
    frame35->resize(Picture1->size());

    // The urn: the ticket family's 90 buttons of 350 x 255 twips in rows of ten; the
    // frame takes the row's width, and the slip lists above it are as wide.
    const int sinistra = std::max(px(4440), frame35->geometry().right() + px(120));
    auto* urna = Nomina(new QGroupBox(QStringLiteral("URNA"), p), "Frame28");
    urna->setGeometry(sinistra, px(2580), px(3695), px(3900));
    const auto pulsanti = CostruisciUrna(urna);
    // Read back after the urn is built, since the slip lists above and the button column to the
    // right are both laid out from this width.
    const int larghezzaUrna = urna->width();

    auto* seleziona = new QGroupBox(QStringLiteral("Seleziona schedina"), p);
    seleziona->setObjectName(QStringLiteral("Frame38"));
    seleziona->setGeometry(sinistra, px(60), larghezzaUrna, px(2400));
    auto* label12a = Nomina(Etichetta(seleziona, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label12", 0);
    label12a->setText(qs(membro_->etichetteIntervallo[0]));
    Posa(label12a, 120, 300, 1200, 300);
    auto* combo70 = new QComboBox(seleziona);
    Nomina(combo70, "Combo7", 0);
    // The first box is the start of the print range and the second, Combo7[1], its end;
    // StampaSchedine refuses a range whose end comes before its start.
    Posa(combo70, 1380, 300, 2100, 330);
    Frame38 = seleziona;
    Combo7[0] = combo70;
    auto* label12b = Nomina(Etichetta(seleziona, QString(), Qt::AlignLeft | Qt::AlignVCenter), "Label12", 1);
    label12b->setText(qs(membro_->etichetteIntervallo[1]));
    Posa(label12b, 120, 780, 1200, 300);
    auto* combo71 = new QComboBox(seleziona);
    Nomina(combo71, "Combo7", 1);
    Posa(combo71, 1380, 780, 2100, 330);
    Combo7[1] = combo71;
    auto* check1 = new QCheckBox(QStringLiteral("Intervallo"), seleziona);
    check1->setObjectName(QStringLiteral("Check1"));
    Posa(check1, 120, 1260, 1500, 300);
    Check1 = check1;
    auto* combo6 = new QComboBox(seleziona);
    combo6->setObjectName(QStringLiteral("Combo6"));
    Posa(combo6, 120, 1740, 3360, 330);
    Combo6 = combo6;

    auto* command11 = Nomina(Pulsante(urna, QStringLiteral("Reset")), "Command11");
    Posa(command11, 120, 240, 1000, 300);
    Command11 = command11;
    auto* combo4 = new QComboBox(urna);
    combo4->setObjectName(QStringLiteral("Combo4"));
    Posa(combo4, 1240, 240, 2300, 330);
    Combo4 = combo4;
    // Captions count from 1, but the item's index is the panel number counted from 0, which
    // Combo4_Click passes on and mostraSchedina sets again.
    for (int i = 1; i <= geo.pannelli; ++i) combo4->addItem(QStringLiteral("Pannello %1").arg(i));
    // A ticket of one column has no panel to choose.
    combo4->setVisible(geo.pannelli > 1);
    // The same index from 0 to 89 names the button, reaches the slip state through Command9_Click
    // and is used by mostraSchedina to colour it, so the order of the urn's buttons must not
    // change.
    for (int i = 0; i < 90; ++i) {
        Command9[std::size_t(i)] = Nomina(pulsanti[std::size_t(i)], "Command9", i);
        connect(pulsanti[std::size_t(i)], &QAbstractButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command9_Click(i); }); });
    }

    const int destra = sinistra + larghezzaUrna + px(120);
    // The column reaches to 10815 - 135 = 10680 twips, the right edge the other pages use as well
    // (4800 + 5880), so it takes whatever width the picture and the urn leave.
    const int larghezzaDestra = px(LarghezzaTab - 135) - destra;
    auto* command8 = Nomina(Pulsante(p, QStringLiteral("Stampa "), QStringLiteral("Stampa Schedine")), "Command8");
    command8->setGeometry(destra, px(60), larghezzaDestra, px(495));
    auto* command7 = Nomina(Pulsante(p, QStringLiteral("Cancel"), QStringLiteral("Pulisci Schedina")), "Command7");
    command7->setGeometry(destra, px(660), larghezzaDestra, px(495));
    Command8 = command8;
    Command7 = command7;
    Command13[3] = Nomina(Pulsante(p, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra")), "Command13", 3);
    Command13[3]->setGeometry(destra, px(1260), larghezzaDestra, px(495));
    Command3[3] = Nomina(Pulsante(p, QString()), "Command3", 3);
    ImpostaAiuto(Command3[3], QStringLiteral("Guida in Linea"));
    Command3[3]->setGeometry(destra, px(1860), larghezzaDestra, px(495));
    Label16 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), "Label16");
    Label16->setWordWrap(true);
    Label16->setGeometry(destra, px(2580), larghezzaDestra, px(900));
    Label24 = Nomina(Etichetta(p, QString(), Qt::AlignLeft | Qt::AlignTop), "Label24");
    Label24->setWordWrap(true);
    Label24->setText(QStringLiteral("Per impostare i margini accedere alla voce di menu < Utilità / opzioni >              "
                                    "Posizionare le schedine verticalmente e rovesciate cioè a testa in giu."));
    Label24->setGeometry(destra, px(3600), larghezzaDestra, px(2880));
    Label24->setText(qs(geo.nota));
    // Hidden until there are slips to choose from: VisualizzaSelezioneSchede fills the lists first
    // and then shows the frame.
    seleziona->hide();
    // The models must be in place before the first ImpostaSchedine, which casts them without a
    // check. Only this list has the "TUTTE" entry, which stands for printing every slip.
    combo6->setModel(new ModelloSchedine(true, combo6));
    for (QComboBox* c : Combo7) {
        c->setModel(new ModelloSchedine(false, c));
        // Disabled to match the unticked "Intervallo" box; the toggled handler below keeps the two
        // in step.
        c->setEnabled(false);
    }

    connect(Picture1, &Figura::cliccato, this, [this](QPointF u) { Protetto(this, [&] { Picture1_Click(u); }); });
    // mostraSchedina sets this box from code on each refresh. Because activated ignores such
    // changes, Combo4_Click is not called again from within its own refresh.
    connect(combo4, &QComboBox::activated, this, [this](int i) { Protetto(this, [&] { Combo4_Click(i); }); });
    // When a range has been printed, StampaSchedine selects the last slip from code; this signal
    // stays silent then, so that method loads and shows the slip itself.
    connect(combo6, &QComboBox::activated, this, [this](int i) { Protetto(this, [&] { Combo6_Click(i); }); });
    // The toggled signal also follows changes made by code, unlike clicked. That is needed here:
    // VisualizzaSelezioneSchede unticks the box with setChecked, and the range lists have to be
    // disabled then too.
    connect(check1, &QCheckBox::toggled, this, [this](bool si) {
        for (QComboBox* c : Combo7) c->setEnabled(si);
    });
    connect(command11, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command11_Click(); }); });
    connect(command7, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command7_Click(); }); });
    connect(command8, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command8_Click(); }); });
}

}  // namespace qnui
