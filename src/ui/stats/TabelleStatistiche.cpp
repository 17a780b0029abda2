/*
 * Builds a two-tab window that counts draws and shows the results in grids: group and late-number
 * tables chosen by radio buttons, and the user's own series read from the formations file. A
 * MembroTabelle supplies texts, options and draw sources, so one class serves several windows. A
 * choice passes through calcola, which blocks a second run, disables the commands and fetches the
 * draws; the engine's rows then become cells loaded into a grid. Late rows are kept, so a heading
 * click sorts them without counting again. costruisciPagine must run before anything touches the
 * controls of the pages.
 */
#include "ui/stats/TabelleStatistiche.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/Formazioni.h"

namespace qnui {

// Each row gives caption, table, font size in points, whether the button goes in the late-numbers
// frame, and button width in twips. Only the last row sets the sixth field, segueCapogioco, so of
// these tables just "Ambi Capogioco" is recomputed when Combo2 changes.
std::vector<OpzioneTabella> OpzioniGruppiERitardatari() {
    return {{QStringLiteral("Decine"), TabellaScelta::Decine, 8, false, 975},
            {QStringLiteral("Figure"), TabellaScelta::Figure, 8, false, 975},
            {QStringLiteral("Cadenze"), TabellaScelta::Cadenze, 8, false, 1335},
            {QStringLiteral("Controfigure"), TabellaScelta::Controfigure, 8, false, 1455},
            {QStringLiteral("Estratti"), TabellaScelta::Estratti, 8, true, 1455},
            {QStringLiteral("Ambi"), TabellaScelta::Ambi, 10, true, 1455},
            {QStringLiteral("Ambi Capogioco"), TabellaScelta::Capogioco, 10, true, 1695, true}};
}

// Leaves larghezzaEtichette at its default; CalcolaGruppi adds that field to the grid's width, so
// a caller wanting another label width sets it on the result.
GruppiMostrati MostraGruppi(const qn::TabellaGruppi& g) {
    GruppiMostrati m;
    m.titolo = g.titolo;
    m.etichette = g.etichette;
    m.gruppi = g.gruppi;
    return m;
}

namespace {

void ImpostaPunti(FlexGrid* g, int punti) {
    QFont f = g->font();
    f.setPointSize(punti);
    g->setFont(f);
}

// A table loaded into a grid that showed another: the grid drops its rows first, so that no
// row keeps the height the table before gave it.
void CaricaDaCapo(FlexGrid* g, const qn::TabellaCelle& t) {
    // Must come before CaricaTabella: with zero rows there is no old row left whose height could
    // survive.
    g->setRows(0);
    CaricaTabella(*g, t);
}

// The width of a side-by-side late table: its three columns as wide as their texts made them
// (the title merged over them included), and room beside them for the grid's border and its
// vertical scroll bar (never less than the 300 twips of the layout).
int LarghezzaAffiancata(FlexGrid* g) {
    int larghezza = std::max(px(300), 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width());
    for (int c = 0; c < 3; ++c) larghezza += g->colWidth(c);
    return larghezza;
}

}  // namespace

// The base class is initialised before membro_, so membro.menu is read before the move. From there
// on the body has to use membro_, because the parameter has been moved from.
TabelleStatistiche::TabelleStatistiche(Ospite* principale, MembroTabelle membro)
    : FinestraFiglia(principale, membro.menu, QString()), membro_(std::move(membro)) {
    intitola(membro_.nome, membro_.titolo);
    aggiornaAllAttivazione(false);
    SSTab1 = new QTabWidget(this);
    // The tab control stands where a resize puts it from the start: the texts are fitted
    // once before the window first lays itself out, and the room that fitting keeps around
    // the tab control must be the window's own border, not a default size's.
    disponiScheda();
    QFont f = SSTab1->font();
    f.setFamily(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    f.setBold(membro_.schedeInGrassetto);
    SSTab1->tabBar()->setFont(f);
}

// Option1 is filled in the order of membro_.opzioni, so one index serves both; Option1_Click and
// Combo2_Click rely on that match.
void TabelleStatistiche::costruisciPagine() {
    paginaTabelle = new QWidget;
    paginaPersonali = new QWidget;
    SSTab1->addTab(paginaTabelle, membro_.paginaStatistiche);
    SSTab1->addTab(paginaPersonali, QStringLiteral("Personali"));
    QWidget* tabelle = paginaTabelle;
    QWidget* personali = paginaPersonali;

    Frame6 = new QGroupBox(QStringLiteral("Formazioni"), tabelle);
    Frame6->setGeometry(px(360, 600, 2175, 1935));
    riquadroRitardatari = new QGroupBox(QStringLiteral("Ritardatari"), tabelle);
    riquadroRitardatari->setGeometry(px(360, 2640, 2175, 2295));
    // Options placed so far in each frame: element 0 for Frame6, element 1 for the late-numbers
    // frame. The count sets the vertical position, so the third option of a frame stands at 360 +
    // 360 * 2 = 1080 twips.
    int nelRiquadro[2] = {0, 0};
    for (std::size_t k = 0; k < membro_.opzioni.size(); ++k) {
        const OpzioneTabella& op = membro_.opzioni[k];
        QGroupBox* riquadro = op.ritardatari ? riquadroRitardatari : Frame6;
        auto* o = new QRadioButton(op.testo, riquadro);
        QFont fo = o->font();
        fo.setFamily(QStringLiteral("Verdana"));
        fo.setPointSizeF(8.25);
        o->setFont(fo);
        // Option1_Click keeps the choice single by itself. The buttons have two parents, while
        // Qt's own exclusivity covers only siblings and would also refuse to uncheck the checked
        // button, which restoring the earlier choice may need.
        o->setAutoExclusive(false);
        o->setGeometry(px(240, 360 + 360 * nelRiquadro[op.ritardatari ? 1 : 0]++, op.larghezza, 255));
        Option1.push_back(o);
        const int i = static_cast<int>(k);
        connect(o, &QRadioButton::clicked, this, [this, i] { Protetto(this, [&] { Option1_Click(i); }); });
    }
    Frame5 = new QGroupBox(QStringLiteral("Capogioco"), riquadroRitardatari);
    // Placed under the last late option: with the three of OpzioniGruppiERitardatari the top is
    // 360 + 360 * 3 = 1440 twips.
    Frame5->setGeometry(px(240, 360 + 360 * nelRiquadro[1], 1695, 735));
    Combo2 = new QComboBox(Frame5);
    Combo2->setGeometry(px(360, 300, 975, 315));
    // Number i sits at index i - 1; AmbiCapogioco turns the index back into the number by adding
    // 1, so the list must stay complete and in order.
    for (int i = 1; i <= 90; ++i) Combo2->addItem(QString::number(i));
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Combo2_Click(); }); });
    for (std::size_t k = 0; k < griglie.size(); ++k) {
        griglie[k] = new FlexGrid(tabelle);
        // Grids are numbered from 1 in the click handler; ClicGriglia subtracts 1 again.
        const int i = static_cast<int>(k) + 1;
        connect(griglie[k], &FlexGrid::clicked, this, [this, i](int, int c) { Protetto(this, [&] { ClicGriglia(i, c); }); });
        if (k > 0) griglie[k]->hide();
    }
    griglie[0]->setGeometry(px(2760, 720, 6255, 4695));
    chiudi[0] = new QPushButton(QStringLiteral("Chiudi"), tabelle);
    chiudi[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    chiudi[0]->setGeometry(px(360, 5040, 1695, 615));

    riquadroFormazione = new QGroupBox(QStringLiteral("Selezione Formazione"), personali);
    riquadroFormazione->setGeometry(px(120, 600, 4575, 4245));
    comboFormazioni = new QComboBox(riquadroFormazione);
    comboFormazioni->setGeometry(px(120, 360, 4335, 315));
    listaSerie = new QListWidget(riquadroFormazione);
    listaSerie->setGeometry(px(120, 840, 4335, 3180));
    // Never shown here: CaricaSerieF fills it with the same entries as listaSerie, in the same
    // order.
    listaLavoro = new QListWidget(personali);
    listaLavoro->hide();
    Command4 = new QPushButton(QStringLiteral("Elabora Ambo"), personali);
    Command4->hide();
    chiudi[1] = new QPushButton(QStringLiteral("Chiudi"), personali);
    chiudi[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    chiudi[1]->setGeometry(px(120, 4920, 1695, 615));
    ricaricaFormazioni = new QPushButton(membro_.testoRicarica, personali);
    if (membro_.testoRicarica.isEmpty()) ricaricaFormazioni->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ricaricaFormazioni->setToolTip(QStringLiteral("Aggiorna Listato Formazioni"));
    ricaricaFormazioni->setGeometry(px(2160, 4920, 1695, 615));
    MSFlexGrid4 = new FlexGrid(personali);
    MSFlexGrid4->hide();
    // activated is emitted only for a choice made by the user. Setting the index from code does
    // not start a table, which is why CaricaFormazioni calls Combo4_Click itself.
    connect(comboFormazioni, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Combo4_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    for (QPushButton* b : chiudi) connect(b, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(ricaricaFormazioni, &QPushButton::clicked, this, [this] { Protetto(this, [&] { CaricaFormazioni(); }); });
    connect(MSFlexGrid4, &FlexGrid::rowColChange, this, [this](int r, int) { MSFlexGrid4_RowColChange(r); });
    // The controls that start a table are off while one is computed.
    for (QRadioButton* o : Option1) aggiungiComando(o);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, comboFormazioni, ricaricaFormazioni, griglie[0]})
        aggiungiComando(w);

    // The names every member gives these controls; the others are the member's.
    Nomina(SSTab1, "SSTab1");
    for (std::size_t k = 0; k < Option1.size(); ++k) Nomina(Option1[k], "Option1", static_cast<int>(k));
    Nomina(Frame5, "Frame5");
    Nomina(Frame6, "Frame6");
    Nomina(Combo2, "Combo2");
    Nomina(Command4, "Command4");
    Nomina(MSFlexGrid4, "MSFlexGrid4");
}

// The member's own draws come first, and flusso_ serves only when it gives none. The span owns
// nothing: do not keep one on flusso_ past the next prendiEstrazioni, which replaces that data.
std::span<const qn::Maschera90> TabelleStatistiche::estrazioni() const {
    if (membro_.estrazioni) return membro_.estrazioni();
    return flusso_.conteggio;
}

// Pairs may be counted on a different set of draws than single numbers: with a sorgente they come
// from flusso_.coppie even if membro_.estrazioni supplies the singles. Without one, both counts
// use the same draws.
std::span<const qn::Maschera90> TabelleStatistiche::estrazioniCoppie() const {
    if (membro_.sorgente) return flusso_.coppie;
    return estrazioni();
}

void TabelleStatistiche::caricaEstrazioni() {
    if (membro_.carica) membro_.carica();
}

// With no sorgente there is nothing to fetch and the answer is true. When the source throws, the
// assignment is never reached, so flusso_ keeps its former content and the caller gets false after
// the message.
bool TabelleStatistiche::prendiEstrazioni() {
    if (!membro_.sorgente) return true;
    try {
        flusso_ = membro_.sorgente();
        return true;
    } catch (const std::exception& e) {
        MostraErrore(this, QString::fromUtf8(e.what()));
    }
    return false;
}

// Gate for the computations, run synchronously. False means that calcolo did not run, either
// because another run is in progress or because the draws could not be fetched; callers use it to
// undo what they changed beforehand.
bool TabelleStatistiche::calcola(const std::function<void()>& calcolo) {
    if (inCorso_) return false;
    inCorso_ = true;
    impostaComandi(false);
    // The destructor re-enables the commands and clears inCorso_ on every way out, including the
    // early return below and an exception thrown by calcolo. Without it a failed run would leave
    // the window locked.
    struct Fine {
        TabelleStatistiche* f;
        ~Fine() {
            f->inCorso_ = false;
            f->impostaComandi(true);
        }
    } fine{this};
    if (!prendiEstrazioni()) return false;
    calcolo();
    return true;
}

int TabelleStatistiche::opzione() const {
    for (std::size_t k = 0; k < Option1.size(); ++k)
        if (Option1[k]->isChecked()) return static_cast<int>(k);
    return -1;
}

void TabelleStatistiche::Option1_Click(int indice) {
    if (inCorso_ || indice < 0 || indice >= static_cast<int>(Option1.size())) return;
    std::vector<bool> prima;
    for (std::size_t k = 0; k < Option1.size(); ++k) prima.push_back(Option1[k]->isChecked() && static_cast<int>(k) != indice);
    // With autoExclusive off, a click on the button already checked unchecks it; this loop checks
    // it again and clears the others.
    for (std::size_t k = 0; k < Option1.size(); ++k) Option1[k]->setChecked(static_cast<int>(k) == indice);
    const bool fatto = calcola([&] {
        // All three go, because a side-by-side table may have been showing; the single-grid tables
        // bring back only the first, and AmbiAffiancati shows its three itself.
        for (FlexGrid* g : griglie) g->hide();
        caricaEstrazioni();
        const OpzioneTabella& op = membro_.opzioni[static_cast<std::size_t>(indice)];
        // Set before the table is loaded, since mostraRitardi measures heading texts to widen the
        // columns.
        ImpostaPunti(griglie[0], op.punti);
        switch (op.tabella) {
            case TabellaScelta::Decine: CalcolaDecine(); break;
            case TabellaScelta::Figure: CalcolaFigure(); break;
            case TabellaScelta::Cadenze: CalcolaCadenze(); break;
            case TabellaScelta::Controfigure: CalcolaControfigure(); break;
            case TabellaScelta::Estratti: ElementiRuota(); break;
            case TabellaScelta::Ambi: Ambi(); break;
            case TabellaScelta::Capogioco: AmbiCapogioco(); break;
            case TabellaScelta::AmbiAffiancati: AmbiAffiancati(); break;
            case TabellaScelta::CapogiocoAffiancato: CapogiocoAffiancato(); break;
        }
        griglie[0]->show();
    });
    // Refused: the table shown stays, and so does the option that chose it.
    if (!fatto)
        for (std::size_t k = 0; k < Option1.size(); ++k) Option1[k]->setChecked(prima[k]);
}

void TabelleStatistiche::Combo2_Click() {
    const int k = opzione();
    if (k < 0) return;
    // A new head number recomputes the chosen table when that table follows it.
    if (membro_.opzioni[static_cast<std::size_t>(k)].segueCapogioco) Option1_Click(k);
}

// ---- group tables

void TabelleStatistiche::CalcolaGruppi(qn::TipoGruppi tipo) {
    // Called on its own, the method starts again inside calcola, which sets inCorso_, so the
    // second entry passes this test. Called from Option1_Click it is already inside a run and goes
    // straight on. The late tables and ElaboraRITARDO use the same pattern.
    if (!inCorso_) {
        calcola([&] { CalcolaGruppi(tipo); });
        return;
    }
    // The enum's value is the index, so membro_.gruppi must hold its entries in the order of
    // qn::TipoGruppi.
    const GruppiMostrati& t = membro_.gruppi[static_cast<std::size_t>(tipo)];
    // Together with the clearing below, this makes ClicGriglia ignore a group table: the flag
    // skips its first branch and the empty rows stop the second.
    ritardiMostrati_ = false;
    for (auto& r : affiancate_) r.clear();
    std::vector<qn::Maschera90> gruppi;
    for (const auto& x : t.gruppi) gruppi.push_back(qn::MascheraNumeri(x));
    qn::Avanzamento av;
    const auto righe = qn::ContaGruppi(estrazioni(), gruppi, membro_.politica, av);
    FlexGrid* g = griglie[0];
    CaricaTabella(*g, qn::TabellaContatori(t, membro_.politica, membro_.altezzeGruppi, righe));
    // Column 0 counts through larghezzaEtichette instead of its real width, so the sum below
    // starts from column 1. A label width of 1000 gives 1500 twips plus the other columns.
    int larghezza = px(t.larghezzaEtichette + 500);
    for (int c = 1; c < g->cols(); ++c) larghezza += g->colWidth(c);
    g->resize(larghezza, g->height());
    g->setRedraw(true);
}

// ---- late tables

void TabelleStatistiche::ElementiRuota() {
    if (!inCorso_) {
        calcola([&] { ElementiRuota(); });
        return;
    }
    tabella_ = qn::TabellaRitardi::Estratti;
    ritardi_ = qn::RigheEstratti(qn::ContaEstratti(estrazioni()));
    mostraRitardi(0);
}

void TabelleStatistiche::Ambi() {
    if (!inCorso_) {
        calcola([&] { Ambi(); });
        return;
    }
    tabella_ = qn::TabellaRitardi::Ambi;
    ritardi_ = qn::RigheAmbi(qn::ContaCoppie(estrazioniCoppie()));
    mostraRitardi(0);
}

void TabelleStatistiche::AmbiCapogioco() {
    if (!inCorso_) {
        calcola([&] { AmbiCapogioco(); });
        return;
    }
    // Index 0 holds number 1, so index 46 gives head number 47.
    const int h = Combo2->currentIndex() + 1;
    tabella_ = qn::TabellaRitardi::Capogioco;
    ritardi_ = qn::RigheCapogioco(qn::ContaCoppie(estrazioniCoppie(), h), h);
    mostraRitardi(h);
}

// Stores all that ClicGriglia needs to rebuild the table after a sort: the head number (0 for
// tables without one), the column order and the rank marker. Both orders start afresh, so a sort
// made on the previous table does not carry over.
void TabelleStatistiche::mostraRitardi(int capo) {
    capo_ = capo;
    ordine_ = {};
    segnoRango_.clear();
    ritardiMostrati_ = true;
    FlexGrid* g = griglie[0];
    CaricaDaCapo(g, qn::TabellaRitardatari(tabella_, ritardi_, ordine_, capo_, segnoRango_));
    // A column narrower than its heading (with its sort mark) widens to it.
    for (int c = 0; c < 4; ++c) g->setColWidth(c, std::max(g->colWidth(c), g->larghezzaTesto(1, c)));
    // The numbers table is 300 twips wider than its columns; the pair tables 500 wider
    // than their columns and 800 for the rank column.
    int larghezza = tabella_ == qn::TabellaRitardi::Estratti ? px(300) : px(800 + 500);
    for (int c = tabella_ == qn::TabellaRitardi::Estratti ? 0 : 1; c < 4; ++c) larghezza += g->colWidth(c);
    g->resize(larghezza, g->height());
    g->setRedraw(true);
}

// ---- late tables side by side

namespace {

// A member without the callback gets three empty lists, and the tables then show no data rows.
RigheAffiancate Affiancate(const MembroTabelle& m, bool capogioco, int h) {
    return m.affiancate ? m.affiancate(capogioco, h) : RigheAffiancate{};
}

}  // namespace

void TabelleStatistiche::AmbiAffiancati() {
    ritardiMostrati_ = false;
    affiancate_ = Affiancate(membro_, false, 0);
    // The grids are laid from left to right: each starts 50 twips after the end of the one before,
    // and all take the top and height of the first.
    int x = griglie[0]->x();
    for (std::size_t k = 0; k < 3; ++k) {
        FlexGrid* g = griglie[k];
        qn::OrdinaRitardatari(affiancate_[k], 0, false);
        CaricaDaCapo(g, qn::TabellaAffiancata(u8(membro_.titoliAffiancati[k]), affiancate_[k], k == 0));
        g->setRedraw(true);
        // Measured only after loading, because the column widths depend on the table just put in.
        const int larghezza = LarghezzaAffiancata(g);
        g->setGeometry(x, griglie[0]->y(), larghezza, griglie[0]->height());
        x += larghezza + px(50);
        g->show();
    }
}

void TabelleStatistiche::CapogiocoAffiancato() {
    ritardiMostrati_ = false;
    const int h = Combo2->currentText().toInt();
    affiancate_ = Affiancate(membro_, true, h);
    // The other two grids are hidden below; emptying their rows keeps the stored data in step with
    // the single table on screen.
    affiancate_[1].clear();
    affiancate_[2].clear();
    qn::OrdinaRitardatari(affiancate_[0], 0, false);
    FlexGrid* g = griglie[0];
    CaricaDaCapo(g, qn::TabellaAffiancata("Ambi Capogioco", affiancate_[0], true, h));
    g->setRedraw(true);
    g->resize(LarghezzaAffiancata(g), g->height());
    griglie[1]->hide();
    griglie[2]->hide();
}

// ---- header sort

void TabelleStatistiche::ClicGriglia(int griglia, int colonna) {
    // Sorting reorders the stored rows, ritardi_ or affiancate_, and writes the cells again from
    // them; the draws are not read.
    if (griglia < 1 || griglia > 3) return;
    FlexGrid* g = griglie[static_cast<std::size_t>(griglia - 1)];
    if (ritardiMostrati_) {
        // The late tables in one grid; the group tables (ten columns) never sort.
        if (griglia != 1 || g->cols() > 4 || !qn::ColonnaOrdinabile(tabella_, colonna)) return;
        if (colonna == 0 && tabella_ != qn::TabellaRitardi::Estratti) {
            // The rank column of the pair tables: its marker is its own, the other headings
            // go back to "=".
            const bool crescente = qn::RangoCrescente(segnoRango_);
            qn::OrdinaRitardi(ritardi_, tabella_, 0, crescente);
            segnoRango_ = crescente ? "\u00ab" : "\u00bb";
            ordine_ = {};
        } else {
            ordine_ = qn::ClicSuColonna(ordine_, colonna);
            qn::OrdinaRitardi(ritardi_, tabella_, colonna, ordine_.crescente);
        }
        // Written from cell (0, 0), so the headings are renewed along with the data and show the
        // new sort marks.
        CaricaCelle(*g, qn::TabellaRitardatari(tabella_, ritardi_, ordine_, capo_, segnoRango_), 0, 0);
        g->setRedraw(true);
        return;
    }
    // The side-by-side late tables: more than 90 rows in the first grid, 20 in the others.
    auto& righe = affiancate_[static_cast<std::size_t>(griglia - 1)];
    if (g->rows() <= (griglia == 1 ? 90 : 20) || g->cols() != 3 || righe.empty()) return;
    if (colonna < 0 || colonna > 2) return;
    // The marker in heading row 2 is the only record of how a side-by-side table is sorted: its
    // text decides whether this click sorts and in which direction.
    const qn::ClicRitardatari c = qn::ClicSuRitardatari(u8(g->TextMatrix(2, colonna)));
    if (c.ordina) {
        qn::OrdinaRitardatari(righe, colonna, c.crescente);
        // Starts at row 3 to leave the heading rows alone, hence the marker is set by hand
        // afterwards.
        CaricaCelle(*g, qn::CelleRitardatari(righe), 3, 0);
        g->setRedraw(true);
        g->setTextMatrix(2, colonna, qs(c.marcatore));
    }
    for (int k = 0; k < 3; ++k)
        if (k != colonna) g->setTextMatrix(2, k, QStringLiteral("=="));
}

// ---- tab "Personali"

void TabelleStatistiche::CaricaFormazioni() {
    comboFormazioni->clear();
    bool danneggiato = false;
    // The formations file is read, never created: a missing file holds no table.
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni), &danneggiato);
    if (danneggiato) MostraErrore(this, qs(qn::MessaggioFormazioniDanneggiate));
    const auto nomi = qn::NomiTabelleFormazioni(slot);
    // With no table the grid goes; the series lists keep what they showed unless the
    // member empties them.
    if (nomi.empty()) {
        if (membro_.svuotaListeSenzaTabelle) {
            listaSerie->clear();
            listaLavoro->clear();
            serie_.clear();
        }
        MSFlexGrid4->hide();
        return;
    }
    for (const auto& n : nomi) comboFormazioni->addItem(qs(n));
    comboFormazioni->setCurrentIndex(0);
    Combo4_Click();
}

void TabelleStatistiche::Combo4_Click() { Command4_Click(); }

// Reads the file again at each run, so changes saved meanwhile are picked up. serie_ and both
// lists keep the same order, and an index in one is valid in the others.
void TabelleStatistiche::CaricaSerieF() {
    listaSerie->clear();
    listaLavoro->clear();
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni));
    serie_ = qn::SerieDellaTabella(slot, u8(comboFormazioni->currentText()));
    for (const auto& s : serie_) {
        listaLavoro->addItem(qs(s.voce));
        listaSerie->addItem(qs(s.voce));
    }
}

void TabelleStatistiche::Command4_Click() {
    if (comboFormazioni->count() == 0) {
        if (!membro_.avvisoSenzaTabelle.isEmpty()) MostraMessaggio(this, membro_.avvisoSenzaTabelle, QMessageBox::Warning);
        return;
    }
    calcola([&] {
        // Hidden before the series are known: when there are none and the member asks for it, the
        // return below simply leaves the grid out of sight.
        MSFlexGrid4->hide();
        MSFlexGrid4->Clear();
        caricaEstrazioni();
        CaricaSerieF();
        if (serie_.empty() && membro_.senzaSerieNascondi) return;
        // The frame of the table has to come first: it sets up headings and rows, and
        // ElaboraRITARDO then writes the counts into them from row 3, column 1.
        ElaboraFormazione();
        ElaboraRITARDO();
        MSFlexGrid4->setRedraw(true);
        MSFlexGrid4->show();
    });
}

void TabelleStatistiche::ElaboraFormazione() {
    VisualizzaTabella(static_cast<int>(serie_.size()), comboFormazioni->currentText());
}

void TabelleStatistiche::VisualizzaTabella(int quante, const QString& nomeTabella) {
    FlexGrid* g = MSFlexGrid4;
    g->setRedraw(false);
    CaricaTabella(*g, qn::TabellaSerieFormazione(u8(nomeTabella), quante, membro_.politica));
    int larghezza = px(600 + 500);
    for (int c = 1; c < g->cols(); ++c) larghezza += g->colWidth(c);
    const int alto = riquadroFormazione->y() + px(100);
    g->setGeometry(riquadroFormazione->x() + riquadroFormazione->width() + px(100), alto, larghezza, g->height());
    // Comes after setGeometry because altezzaGriglia reads the grid's top. A result of zero or
    // less means there is no room, and the height stays as it was.
    if (const int h = altezzaGriglia(g); h > 0) g->resize(larghezza, h);
}

void TabelleStatistiche::ElaboraRITARDO() {
    if (!inCorso_) {
        calcola([&] { ElaboraRITARDO(); });
        return;
    }
    // A table with no series leaves an empty grid.
    std::vector<qn::Maschera90> gruppi;
    // One mask for each series, in the order of serie_, so that the counted rows line up with the
    // series listed beside the grid.
    for (const auto& s : serie_) gruppi.push_back(qn::MascheraNumeri(s.numeri));
    qn::Avanzamento av;
    const qn::TabellaCelle corpo = qn::CelleContatori(qn::ContaGruppi(estrazioni(), gruppi, membro_.politica, av));
    CaricaCelle(*MSFlexGrid4, corpo, 3, 1);
    MSFlexGrid4->setRedraw(true);
}

void TabelleStatistiche::MSFlexGrid4_RowColChange(int riga) {
    // Command4_Click rebuilds the grid while it is hidden, so cell changes caused by the rebuild
    // do not move the selection in listaSerie.
    if (!MSFlexGrid4->isVisible()) return;
    const int voce = qn::VoceDaRiga(riga, listaSerie->count());
    if (voce >= 0) listaSerie->setCurrentRow(voce);
}

void TabelleStatistiche::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // Below 3000 by 2000 twips the layout is left as it stands. The null test on each grid in the
    // loop covers a resize that arrives before costruisciPagine has created them.
    if (!SSTab1 || width() < px(3000) || height() < px(2000)) return;
    disponiScheda();
    for (FlexGrid* g : {MSFlexGrid4, griglie[0], griglie[1], griglie[2]})
        if (const int h = g ? altezzaGriglia(g) : 0; h > 0) g->resize(g->width(), h);
}

// Takes 480 twips off the width and 780 off the height: a 9000 by 7000 window gives a tab control
// of 8520 by 6220. The lower bound of 0 avoids a negative size in a tiny window.
void TabelleStatistiche::disponiScheda() {
    const QSize finestra = ConLaCornice(this);
    SSTab1->setGeometry(px(150), px(150), std::max(0, finestra.width() - px(2 * 150 + 180)),
                        std::max(0, finestra.height() - px(2 * 150 + 480)));
}

int TabelleStatistiche::altezzaGriglia(const QWidget* g) const {
    // A window too small for a grid leaves it as it was. The grid's top counts inside the tab
    // control: every page of it lies where the one in sight does (a page never shown has not
    // been placed yet), and each grid stands on its page.
    const QWidget* pagina = SSTab1->currentWidget();
    const int cima = g->y() + (pagina ? pagina->mapTo(SSTab1, QPoint(0, 0)).y() : 0);
    // Leaves as much room below the grid as above it: a tab control 6000 twips high with the
    // grid's top at 1000 gives 4000. The other case measures from the window's height and takes
    // off 600 more. Either can fall to zero or below, so callers test the result.
    if (membro_.margineComeCima || g == MSFlexGrid4) return SSTab1->height() - 2 * cima;
    return ConLaCornice(this).height() - 2 * cima - px(600);
}

// Gives the shared controls the names used by one set of members and keeps pointers to them under
// those names. The controls must already exist, so costruisciPagine has to run first; the window
// goes on using its own pointers.
void ControlliTabelleLotto::nomina(const TabelleStatistiche& t) {
    MSFlexGrid3 = Nomina(t.griglie[0], "MSFlexGrid3");
    Frame4 = Nomina(t.riquadroRitardatari, "Frame4");
    Frame7 = Nomina(t.riquadroFormazione, "Frame7");
    Command6 = Nomina(t.chiudi[0], "Command6");
    Command7 = {Nomina(t.chiudi[1], "Command7", 0), Nomina(t.ricaricaFormazioni, "Command7", 1)};
    Combo4 = Nomina(t.comboFormazioni, "Combo4");
    List1 = Nomina(t.listaSerie, "List1");
    List2 = Nomina(t.listaLavoro, "List2");
}

}  // namespace qnui
