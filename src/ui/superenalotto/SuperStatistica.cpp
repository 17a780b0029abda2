#include "ui/superenalotto/SuperStatistica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "archive/AccessoEstrazioni.h"
#include "usertables/Formazioni.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

const QColor GrigioChiaroSuper(224, 224, 224);
const QColor BluSuper(0, 0, 255);
const QColor RossoScuroSuper(128, 0, 0);

}  // namespace

SuperStatistica::SuperStatistica(MDIForm1* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuStatisticaSuper"), QString()) {
    intitola(QStringLiteral("SuperStatistica"), QStringLiteral("Super - Tebelle Statistiche"));
    aggiornaAllAttivazione(false);

    SSTab1 = new QTabWidget(this);
    auto* principali = new QWidget;
    auto* personali = new QWidget;
    SSTab1->addTab(principali, QStringLiteral("Statistiche Principali"));
    SSTab1->addTab(personali, QStringLiteral("Personali"));

    auto* intervallo = new QGroupBox(QStringLiteral("Intervallo di ricerca"), principali);
    intervallo->setGeometry(px(100, 100, 3300, 2000));
    HScroll1 = new QScrollBar(Qt::Horizontal, intervallo);
    HScroll2 = new QScrollBar(Qt::Horizontal, intervallo);
    Label1 = new QLabel(QStringLiteral("Inizio"), intervallo);
    Label2 = new QLabel(QStringLiteral("Fine"), intervallo);
    Label3 = new QLabel(QStringLiteral("Estrazioni elaborate :"), intervallo);
    Label1->setGeometry(px(100, 300, 3100, 280));
    HScroll1->setGeometry(px(100, 600, 3100, 250));
    Label2->setGeometry(px(100, 900, 3100, 280));
    HScroll2->setGeometry(px(100, 1200, 3100, 250));
    Label3->setGeometry(px(100, 1550, 3100, 280));

    auto* jolly = new QGroupBox(QStringLiteral("Considera Jolly"), principali);
    jolly->setGeometry(px(100, 2200, 3300, 650));
    Check1 = new QCheckBox(QStringLiteral("Jolly"), jolly);
    Check1->setGeometry(px(200, 280, 2500, 300));
    Check1->setChecked(true);

    auto* formazioni = new QGroupBox(QStringLiteral("Formazioni"), principali);
    formazioni->setGeometry(px(100, 2950, 3300, 1650));
    auto* ritardatari = new QGroupBox(QStringLiteral("Ritardatari"), principali);
    ritardatari->setGeometry(px(100, 4700, 3300, 1000));
    const char* nomi[] = {"Decine", "Figure", "Cadenze", "Controfigure", "Estratti/Ambi/Star", "Ambi Capogioco"};
    for (int k = 0; k < 6; ++k) {
        auto* o = new QRadioButton(QString::fromLatin1(nomi[k]), k < 4 ? formazioni : ritardatari);
        o->setAutoExclusive(false);
        o->setGeometry(px(200, 280 + 320 * (k < 4 ? k : k - 4), 2900, 300));
        Option1[static_cast<std::size_t>(k)] = o;
        connect(o, &QRadioButton::clicked, this, [this, k] { Protetto(this, [&] { Option1_Click(k); }); });
    }
    auto* capogioco = new QGroupBox(QStringLiteral("Capogioco"), principali);
    capogioco->setGeometry(px(100, 5800, 3300, 700));
    Combo2 = new QComboBox(capogioco);
    Combo2->setGeometry(px(200, 280, 1200, 330));

    Command1[0] = new QPushButton(QStringLiteral("Aggiorna"), principali);
    Command1[0]->setToolTip(QStringLiteral("Aggiorna ricerca"));
    Command1[1] = new QPushButton(QStringLiteral("Chiudi"), principali);
    Command1[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[0]->setGeometry(px(100, 6650, 1600, 420));
    Command1[1]->setGeometry(px(1800, 6650, 1600, 420));
    for (int k = 0; k < 2; ++k)
        connect(Command1[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { Protetto(this, [&] { Command1_Click(k); }); });

    MSFlexGrid1 = new FlexGrid(principali);
    MSFlexGrid2 = new FlexGrid(principali);
    MSFlexGrid3 = new FlexGrid(principali);
    const std::array<FlexGrid*, 3> griglie{MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    for (int k = 0; k < 3; ++k)
        connect(griglie[static_cast<std::size_t>(k)], &FlexGrid::clicked, this,
                [this, k](int, int c) { Protetto(this, [&] { ClicGriglia(k + 1, c); }); });

    Frame4 = new QGroupBox(QStringLiteral("Selezione Formazione"), personali);
    Frame4->setGeometry(px(100, 100, 3300, 5000));
    Combo1 = new QComboBox(Frame4);
    Combo1->setGeometry(px(100, 300, 3100, 330));
    List3 = new QListWidget(Frame4);
    List3->setGeometry(px(100, 750, 3100, 4100));
    List4 = new QListWidget(personali);
    List4->hide();
    Command5 = new QPushButton(QStringLiteral("Aggiorna Listato Formazioni"), personali);
    Command5->setToolTip(QStringLiteral("Aggiorna Listato Formazioni"));
    Command5->setGeometry(px(100, 5200, 3300, 420));
    Command4 = new QPushButton(QStringLiteral("Aggiorna"), personali);
    Command4->setToolTip(QStringLiteral("Aggiorna ricerca"));
    Command4->setGeometry(px(100, 5700, 1600, 420));
    Command3 = new QPushButton(QStringLiteral("Chiudi"), personali);
    Command3->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command3->setGeometry(px(1800, 5700, 1600, 420));
    MSFlexGrid4 = new FlexGrid(personali);
    MSFlexGrid4->hide();

    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (HScroll2->value() < v) HScroll2->setValue(v);
        InizioSuper = v;
        DammiDataInizio();
    });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        if (v < HScroll1->value()) HScroll1->setValue(v);
        FineSuper = v;
        DammiDataFine();
    });
    connect(Check1, &QCheckBox::toggled, this, [this] {
        DammiDataInizio();
    });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Command1_Click(0); }); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { CaricaFormazioni(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(MSFlexGrid4, &FlexGrid::rowColChange, this, [this](int r, int) {
        if (MSFlexGrid4->isVisible() && List3->count() > 0 && r >= 3 && r - 3 < List3->count()) List3->setCurrentRow(r - 3);
    });
}

void SuperStatistica::primaApertura() {
    Protetto(this, [this] {
        archivio_ = std::make_shared<const qn::IstantaneaSuper>(qn::CaricaIstantaneaSuper(sessione().accesso().PercorsoSuper));
        TotaleEstrazioniSuper = archivio_->quante();
        const int n = TotaleEstrazioniSuper;
        for (QScrollBar* b : {HScroll1, HScroll2}) b->setRange(std::min(1, n), n);
        HScroll2->setValue(n);
        HScroll1->setValue(qn::InizioIntervalloSuper(n, sessione().impostazioni().IntervalloRicercaSuper));
        InizioSuper = HScroll1->value();
        FineSuper = HScroll2->value();
        DammiDataInizio();
        DammiDataFine();
        ImpostaForm();
        CaricaFormazioni();
        Option1[0]->setChecked(true);
        Option1_Click(0);
        SSTab1->setCurrentIndex(0);
        if (archivio_->primaDanneggiata > 0) MostraErrore(this, qs(qn::TestoRigaDanneggiata(archivio_->primaDanneggiata)));
    });
}

void SuperStatistica::ImpostaForm() {
    SSTab1->setGeometry(px(150, 150, 15500 - 300 - 180, 8300 - 300 - 480));
    for (int n = 1; n <= 90; ++n) Combo2->addItem(QString::number(n));
    Combo2->setCurrentIndex(0);
    setMinimumSize(SSTab1->x() + SSTab1->width() + px(150), SSTab1->y() + SSTab1->height() + px(150));
    adattaSottofinestra();
}

void SuperStatistica::DammiDataInizio() {
    if (!archivio_) return;
    const int v = HScroll1->value();
    if (v >= 1 && v <= archivio_->quante() && archivio_->valida[static_cast<std::size_t>(v - 1)])
        Label1->setText(QStringLiteral("Inizio : ") + qs(qn::DataConGiorno(archivio_->estrazione(v).data)) +
                        QStringLiteral(" (") + QString::number(v) + QStringLiteral(")"));
    // The draws the tables will read: the loaded lines of the range.
    const auto e = qn::CaricaEstrazioniSuper(*archivio_, HScroll1->value(), HScroll2->value(), Check1->isChecked());
    Label3->setText(QStringLiteral("Estrazioni elaborate : ") + QString::number(e.quante()));
}

void SuperStatistica::DammiDataFine() {
    if (!archivio_) return;
    const int v = HScroll2->value();
    if (v >= 1 && v <= archivio_->quante() && archivio_->valida[static_cast<std::size_t>(v - 1)])
        Label2->setText(QStringLiteral("Fine : ") + qs(qn::DataConGiorno(archivio_->estrazione(v).data)) +
                        QStringLiteral(" (") + QString::number(v) + QStringLiteral(")"));
    DammiDataInizio();
}

void SuperStatistica::CaricaEstrazioni() {
    caricate_ = qn::CaricaEstrazioniSuper(*archivio_, HScroll1->value(), HScroll2->value(), Check1->isChecked());
}

int SuperStatistica::opzione() const {
    for (int k = 0; k < 6; ++k)
        if (Option1[static_cast<std::size_t>(k)]->isChecked()) return k;
    return 0;
}

void SuperStatistica::Command1_Click(int indice) {
    if (indice == 1) {
        chiudiFinestra();
        return;
    }
    Option1_Click(opzione());
}

void SuperStatistica::Option1_Click(int indice) {
    if (!archivio_) return;
    for (int k = 0; k < 6; ++k) Option1[static_cast<std::size_t>(k)]->setChecked(k == indice);
    MSFlexGrid1->hide();
    MSFlexGrid2->hide();
    MSFlexGrid3->hide();
    // Every table reads the range it shows.
    CaricaEstrazioni();
    switch (indice) {
        case 0: CalcolaGruppi(qn::GruppoSuper::Decine); break;
        case 1: CalcolaGruppi(qn::GruppoSuper::Figure); break;
        case 2: CalcolaGruppi(qn::GruppoSuper::Cadenze); break;
        case 3: CalcolaGruppi(qn::GruppoSuper::Controfigure); break;
        case 4: Ambi(); break;
        default: AmbiCapogioco(); break;
    }
    MSFlexGrid1->show();
}

void SuperStatistica::layoutGruppi(FlexGrid* g, const QString& titolo, int titoloPunti,
                                   const std::vector<std::string>& etichette, int etichettaPunti, int larghezza0) {
    g->setRedraw(false);
    g->Clear();
    const int righe = 3 + static_cast<int>(etichette.size());
    g->setRows(righe);
    g->setCols(10);
    g->setFixedRows(3);
    g->setFixedCols(1);
    g->setMergeCells(true);
    for (int r = 0; r < righe; ++r) g->setMergeRow(r, r <= 1);
    for (int c = 0; c < 10; ++c) g->setMergeCol(c, c == 0);
    g->setColWidth(0, px(larghezza0));
    g->setColAlignment(0, Qt::AlignCenter);
    int larghezza = px(larghezza0 + 500);
    for (int c = 1; c <= 9; ++c) {
        g->setColWidth(c, px(800));
        g->setColAlignment(c, Qt::AlignCenter);
        g->setTextMatrix(0, c, titolo);
        g->setCellFontSize(0, c, titoloPunti);
        g->setCellFontBold(0, c, true);
        g->setTextMatrix(1, c, c <= 3 ? QStringLiteral("Ritardo Ambo")
                                      : c <= 6 ? QStringLiteral("Ritardo Terno") : QStringLiteral("Ritardo Elemento"));
        g->setCellFontBold(1, c, true);
        g->setCellFontSize(1, c, 10);
        static const char* Campi[] = {"Attuale", "Storico", "Sortite"};
        g->setTextMatrix(2, c, QString::fromLatin1(Campi[(c - 1) % 3]));
        larghezza += g->colWidth(c);
    }
    g->setRowHeight(0, px(500));
    g->setRowHeight(1, px(300));
    for (int r = 0; r < 3; ++r) g->setTextMatrix(r, 0, QStringLiteral(" "));
    for (int r = 3; r < righe; ++r) {
        g->setTextMatrix(r, 0, qs(etichette[static_cast<std::size_t>(r - 3)]));
        g->setCellFontSize(r, 0, etichettaPunti);
        g->setRowHeight(r, px(400));
        for (int c = 4; c <= 6; ++c) g->setCellBackColor(r, c, GrigioChiaroSuper);
    }
    int altezza = 0;
    for (int r = 0; r < righe; ++r) altezza += g->rowHeight(r);
    g->setGeometry(px(3600), px(100), larghezza, std::min(altezza + px(100), SSTab1->height() - px(600)));
}

void SuperStatistica::scriviGruppi(FlexGrid* g, const std::vector<qn::RigaGruppo>& righe) {
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = 3 + static_cast<int>(k);
        const qn::SorteSuper* sorti[] = {&righe[k].ambo, &righe[k].terno, &righe[k].elemento};
        for (int b = 0; b < 3; ++b) {
            const int c = 1 + 3 * b;
            g->setTextMatrix(r, c, QString::number(sorti[b]->attuale));
            g->setTextMatrix(r, c + 1, sorti[b]->sortite < 1 ? QStringLiteral("--") : QString::number(sorti[b]->storico));
            g->setTextMatrix(r, c + 2, QString::number(sorti[b]->sortite));
        }
    }
    g->setRedraw(true);
}

void SuperStatistica::CalcolaGruppi(qn::GruppoSuper m) {
    const qn::MembroGruppoSuper& g = qn::GruppiSuper(m);
    const bool cf = m == qn::GruppoSuper::Controfigure;
    layoutGruppi(MSFlexGrid1, qs(g.titolo), cf ? 12 : 14, g.etichette, cf ? 8 : 10, cf ? 1550 : 1300);
    qn::Avanzamento av;
    scriviGruppi(MSFlexGrid1, qn::CalcolaGruppiSuper(caricate_, g.gruppi, g.etichette, av));
}

void SuperStatistica::layoutRitardatari(FlexGrid* g, const QString& titolo, int righe, bool coppie) {
    g->setRedraw(false);
    g->Clear();
    g->setRows(3 + righe);
    g->setCols(3);
    g->setFixedRows(3);
    g->setFixedCols(0);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    for (int c = 0; c < 3; ++c) {
        g->setMergeCol(c, c != 1);
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidth(c, px(coppie ? (c == 0 ? 1200 : 900) : 950));
        g->setTextMatrix(0, c, titolo);
        g->setCellFontSize(0, c, 12);
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(1, c, 10);
        g->setCellFontBold(1, c, true);
    }
    g->setRowHeight(0, px(800));
    g->setRowHeight(1, px(500));
    g->setRowHeight(2, px(300));
    g->setTextMatrix(1, 0, QStringLiteral("Ritardo"));
    g->setTextMatrix(1, 1, coppie ? QStringLiteral("Ambo") : QStringLiteral("Estratto"));
    g->setTextMatrix(1, 2, QStringLiteral("Sortite"));
    g->setTextMatrix(2, 0, QStringLiteral("<<"));
    g->setTextMatrix(2, 1, QStringLiteral("=="));
    g->setTextMatrix(2, 2, QStringLiteral("=="));
}

void SuperStatistica::scriviRitardatari(FlexGrid* g, const std::vector<qn::RigaRitardatari>& righe) {
    g->setRedraw(false);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = 3 + static_cast<int>(k);
        const qn::RigaRitardatari& x = righe[k];
        g->setTextMatrix(r, 0, x.maiUscito ? QStringLiteral("Mai Uscito") : QString::number(x.ritardo));
        g->setTextMatrix(r, 1, qs(qn::TestoRitardatario(x)));
        g->setCellBackColor(r, 1, BluSuper);
        g->setCellForeColor(r, 1, Qt::white);
        if (x.b == 0) {
            g->setCellFontSize(r, 1, 10);
            g->setCellFontBold(r, 1, true);
        }
        g->setTextMatrix(r, 2, QString::number(x.sortite));
    }
    g->setRedraw(true);
}

void SuperStatistica::Ambi() {
    qn::Avanzamento av;
    const qn::TabelleRitardatari t = qn::CalcolaRitardatariSuper(caricate_, av);
    righe_ = {t.ambi, t.estratti, t.star};
    const char* titoli[] = {"Ambi Ritardatari", "Estratti Ritardatari", "SuperStar"};
    const std::array<FlexGrid*, 3> g{MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    int x = px(3600);
    for (std::size_t k = 0; k < 3; ++k) {
        qn::OrdinaRitardatari(righe_[k], 0, false);
        layoutRitardatari(g[k], QString::fromLatin1(titoli[k]), static_cast<int>(righe_[k].size()), k == 0);
        scriviRitardatari(g[k], righe_[k]);
        int larghezza = px(300);
        for (int c = 0; c < 3; ++c) larghezza += g[k]->colWidth(c);
        g[k]->setGeometry(x, px(100), larghezza, SSTab1->height() - px(700));
        x += larghezza + px(50);
        g[k]->show();
    }
}

void SuperStatistica::AmbiCapogioco() {
    const int h = Combo2->currentText().toInt();
    righe_[0] = qn::CalcolaAmbiCapogiocoSuper(caricate_, h);
    righe_[1].clear();
    righe_[2].clear();
    qn::OrdinaRitardatari(righe_[0], 0, false);
    FlexGrid* g = MSFlexGrid1;
    layoutRitardatari(g, QStringLiteral("Ambi Capogioco"), static_cast<int>(righe_[0].size()), true);
    g->setTextMatrix(0, 0, QString::number(h));
    g->setCellFontSize(0, 0, 14);
    scriviRitardatari(g, righe_[0]);
    g->setGeometry(px(3600), px(100), px(300 + 1200 + 900 + 900), SSTab1->height() - px(700));
    MSFlexGrid2->hide();
    MSFlexGrid3->hide();
}

void SuperStatistica::ClicGriglia(int griglia, int colonna) {
    const std::array<FlexGrid*, 3> g{MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    FlexGrid* x = g[static_cast<std::size_t>(griglia - 1)];
    auto& righe = righe_[static_cast<std::size_t>(griglia - 1)];
    // Only the late tables sort: more than 90 rows in the first grid, 20 in the others.
    if (x->rows() <= (griglia == 1 ? 90 : 20) || x->cols() != 3 || righe.empty()) return;
    if (colonna < 0 || colonna > 2) return;
    const qn::ClicRitardatari c = qn::ClicSuRitardatari(u8(x->TextMatrix(2, colonna)));
    if (c.ordina) {
        qn::OrdinaRitardatari(righe, colonna, c.crescente);
        scriviRitardatari(x, righe);
        x->setTextMatrix(2, colonna, qs(c.marcatore));
    }
    for (int k = 0; k < 3; ++k)
        if (k != colonna) x->setTextMatrix(2, k, QStringLiteral("=="));
}

void SuperStatistica::CaricaFormazioni() {
    Combo1->clear();
    // The formations file is read, never created.
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni));
    const int n = qn::NumeroTabelle(slot);
    for (int i = 0; i < n; ++i) Combo1->addItem(qs(slot[static_cast<std::size_t>(i)].nome));
    if (n == 0) {
        Combo1->setEnabled(false);
        List3->clear();
        List4->clear();
        MSFlexGrid4->hide();
        return;
    }
    Combo1->setEnabled(true);
    Combo1->setCurrentIndex(0);
    Command4_Click();
}

void SuperStatistica::CaricaSerieF() {
    List3->clear();
    List4->clear();
    serie_.clear();
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni));
    const std::string nome = u8(Combo1->currentText());
    int k = 0;
    for (const auto& f : slot) {
        if (f.nome != nome) continue;
        for (const std::string& s : qn::SerieDellaFormazione(f)) {
            const QString voce = qs(s) + QStringLiteral("    S.") + QString::number(++k);
            List4->addItem(voce);
            List3->addItem(voce);
            serie_.push_back(qn::NumeriSerieFormazione(s));
        }
    }
}

void SuperStatistica::Command4_Click() {
    if (Combo1->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Non ci sono Formazioni in Archivio"), QMessageBox::Warning);
        return;
    }
    MSFlexGrid4->hide();
    CaricaEstrazioni();
    CaricaSerieF();
    ElaboraRITARDO();
}

void SuperStatistica::ElaboraRITARDO() {
    const int n = static_cast<int>(serie_.size());
    if (n == 0) {
        MSFlexGrid4->hide();
        return;
    }
    std::vector<std::string> etichette;
    for (int k = 1; k <= n; ++k) etichette.push_back("S. " + std::to_string(k));
    FlexGrid* g = MSFlexGrid4;
    layoutGruppi(g, Combo1->currentText(), 12, etichette, 10, 600);
    for (int c = 1; c <= 9; ++c) {
        g->setColWidth(c, px(750));
        g->setCellForeColor(0, c, RossoScuroSuper);
        g->setCellFontBold(0, c, false);
        g->setCellFontSize(2, c, 8);
    }
    for (int r = 3; r < g->rows(); ++r) g->setRowHeight(r, px(300));
    g->setRowHeight(1, px(500));
    int larghezza = px(600 + 500);
    for (int c = 1; c <= 9; ++c) larghezza += g->colWidth(c);
    g->setGeometry(Frame4->x() + Frame4->width() + px(100), Frame4->y() + px(100), larghezza,
                   SSTab1->height() - px(700));
    qn::Avanzamento av;
    scriviGruppi(g, qn::CalcolaGruppiSuper(caricate_, serie_, etichette, av));
    g->show();
}

void SuperStatistica::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    if (!SSTab1 || width() < px(4000) || height() < px(3000)) return;  // too small (minimised): nothing moves
    SSTab1->resize(width() - 2 * SSTab1->x(), height() - 2 * SSTab1->y());
    const int altezza = SSTab1->height() - px(700);
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, MSFlexGrid4})
        if (g->height() > altezza || g->rows() > 40) g->resize(g->width(), altezza);
}

SuperStatistica* ApriSuperStatistica(MDIForm1* principale) { return FinestraFiglia::Mostra<SuperStatistica>(principale); }

}  // namespace qnui
