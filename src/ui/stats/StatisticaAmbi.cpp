#include "ui/stats/StatisticaAmbi.h"
#include "ui/widgets/Misure.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "common/Testo.h"

namespace qnui {

namespace {


QString qs(const std::string& s) { return QString::fromStdString(s); }

QString NomeRuota(int ruota) { return qs(qn::NomiRuoteEstesi()[ruota]); }

void Numero(FlexGrid* g, int r, int c, int64_t v) {
    g->setTextMatrix(r, c, QString::number(v));
    g->setValue(r, c, QVariant::fromValue<qlonglong>(v));
}

TelaioStatistica::Testi TestiAmbi() {
    TelaioStatistica::Testi t;
    t.nomeMenu = QStringLiteral("mnuStatAmbi");
    t.titolo = QStringLiteral("Statistica Ambi");
    t.command1 = {QStringLiteral("Elabora Ambi"), QStringLiteral("Chiudi"), QStringLiteral("Capogioco")};
    t.frame4 = QStringLiteral("Selezione Capogioco");
    t.command2 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina per Elemento"), QStringLiteral("Dettagli Sortite")};
    t.command4 = {QStringLiteral("Ordina per Sortita"), QStringLiteral("Ordina per Ritardo"),
                  QStringLiteral("Ordina per Elemento")};
    t.command3 = QStringLiteral("Filtra Presenze");
    return t;  // the board keeps the grid's window background
}

}  // namespace

StatisticaAmbi::StatisticaAmbi(MDIForm1* principale) : TelaioStatistica(principale, TestiAmbi()) {
    setObjectName(QStringLiteral("StatisticaAmbi"));
    Command1[2]->setToolTip(QStringLiteral("Visualizza i Dati"));
    for (int i : {0, 2})
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
    for (int i = 0; i < 4; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command2_Click(i); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    for (int i = 0; i < 3; ++i)
        connect(Command4[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Protetto(this, [&] { Command4_Click(i); }); });
    connect(MSFlexGrid1, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid1_SelChange(r, c); }); });
    connect(MSFlexGrid2, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [&] { MSFlexGrid2_SelChange(r, c); }); });
}

// Opens on the pairs of number 1 on "Bari", no pair selected.
void StatisticaAmbi::ImpostaForm() {
    RuotaSelezionata = 1;
    SelezionaPrimoNumero();
    NumeroCapogioco = 1;
    Command1_Click(2);
    PrelevaDate(inizio(), fine());
}

void StatisticaAmbi::Command1_Click(int indice) {
    switch (indice) {
        case 0:
            VisualizzaAmbi();
            break;
        case 1:
            Chiudi();
            break;
        case 2:
            if (NumeroCapogioco < 1 || NumeroCapogioco > 90)
                MostraMessaggio(this, QStringLiteral("Selezionare Capogioco col mouse"), QMessageBox::Warning);
            else
                VisualizzaCapogioco();
            break;
    }
}

// ---------------------------------------------------------------------------- all pairs

void StatisticaAmbi::VisualizzaAmbi() {
    if (occupato()) return;
    Frame1[1]->hide();
    Frame1[0]->hide();
    Frame3->hide();
    MSFlexGrid2->Clear();
    MSFlexGrid3->Clear();
    MSFlexGrid4->Clear();
    griglia2Piena_ = false;
    dettagli_ = Dettagli::Nulla;
    elenco_.reset();
    LeggiRuota();

    auto snap = archivio();
    const int32_t a = inizio(), b = fine();
    const int ruota = RuotaSelezionata;
    avvia<qn::RisultatoAmbi>([snap, a, b, ruota] { return qn::CalcolaStatisticaAmbi(*snap, a, b, ruota); },
                             [this](qn::RisultatoAmbi& r) { riempiAmbi(r); });
}

void StatisticaAmbi::riempiAmbi(const qn::RisultatoAmbi& ris) {
    FlexGrid* g = MSFlexGrid4;
    g->setRedraw(false);
    g->Clear();
    g->setRows(3 + static_cast<int>(ris.righe.size()));
    g->setCols(4);
    g->setFixedRows(3);
    g->setFixedCols(1);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    g->setMergeRow(1, true);
    for (int c = 0; c < 4; ++c) g->setMergeCol(c, c == 1 || c == 3);
    g->setColWidth(0, px(800));
    const int altezza = Frame1[1]->height() - px(1200);
    g->setGeometry(0, std::max(px(100), Frame1[0]->contentsRect().top()), 3 * g->colWidth(1) + g->colWidth(0) + px(600), altezza);

    int r = 3;
    for (const qn::StatisticaAmbo& e : ris.righe) {
        Numero(g, r, 0, e.posizione);
        Numero(g, r, 1, e.ritardo);
        g->setTextMatrix(r, 2, qs(qn::TestoAmbo(e.primo, e.secondo)));
        g->setValue(r, 2, e.primo * 100 + e.secondo);
        Numero(g, r, 3, e.sortite);
        ++r;
    }
    for (int c = 0; c < 4; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) {
        g->setTextMatrix(0, c, NomeRuota(ris.ruota));
        g->setTextMatrix(1, c, QStringLiteral("Combinazioni per Ambo"));
    }
    const char* intestazioni[] = {"Posiz.", "Ritardo", "Ambo", "Sortite"};
    for (int c = 0; c < 4; ++c) g->setTextMatrix(2, c, QString::fromLatin1(intestazioni[c]));
    g->setRedraw(true);
    Frame1[0]->resize(Frame1[1]->width(), Frame1[0]->height());
    Frame1[0]->show();
}

void StatisticaAmbi::Command4_Click(int indice) {
    switch (indice) {
        case 0:
            Ordina(MSFlexGrid4, 3, FlexGrid::Ordine::NumericoDecrescente);
            break;
        case 1:
            Ordina(MSFlexGrid4, 0, FlexGrid::Ordine::GenericoCrescente);
            break;
        case 2:
            // The pairs by their numbers, 89-90 first.
            Ordina(MSFlexGrid4, 2, FlexGrid::Ordine::NumericoDecrescente);
            break;
    }
}

// ---------------------------------------------------------------------------- head number

void StatisticaAmbi::VisualizzaCapogioco() {
    if (occupato()) return;
    const int capogioco = NumeroCapogioco;
    Frame1[0]->hide();
    Frame1[1]->hide();
    Frame3->hide();
    MSFlexGrid4->Clear();
    LeggiRuota();
    AmboSelezionato = {0, 0};
    griglia2Piena_ = false;

    FlexGrid* g = MSFlexGrid2;
    g->setRedraw(false);
    g->Clear();
    g->setRows(92);
    g->setCols(6);
    g->setFixedRows(3);
    g->setFixedCols(1);
    g->setMergeCells(true);
    for (int r = 0; r < g->rows(); ++r) g->setMergeRow(r, r < 2);
    for (int c = 0; c < g->cols(); ++c) g->setMergeCol(c, c == 0);
    g->setRowHeight(0, px(500));
    const int larghezze[] = {500, 800, 800, 800, 1800, 800};
    for (int c = 0; c < 6; ++c) {
        g->setColWidth(c, px(larghezze[c]));
        g->setColAlignment(c, Qt::AlignCenter);
    }
    Intestazione(g, 0, 1, 5, NomeRuota(RuotaSelezionata), 14, true);
    Intestazione(g, 1, 1, 5, QStringLiteral("Ambi con Capogioco"), 8, false);
    for (int r = 0; r < 2; ++r) {
        Intestazione(g, r, 0, 0, QString::number(capogioco), 14, true);
        g->setCellForeColor(r, 0, QColor(128, 0, 0));
    }
    const char* intestazioni[] = {"Pos", "Ritardo", "Ambo", "Sortite", "Ultima Sortita", "Est. N\u00b0"};
    for (int c = 0; c < 6; ++c) Intestazione(g, 2, c, c, QString::fromUtf8(intestazioni[c]), 8, false);
    PosizionaGriglia2();
    g->setRedraw(true);

    auto snap = archivio();
    const int32_t a = inizio(), b = fine();
    const int ruota = RuotaSelezionata;
    avvia<qn::RisultatoAmbiTesta>(
        [snap, a, b, ruota, capogioco] { return qn::CalcolaAmbiCapogioco(*snap, a, b, ruota, capogioco); },
        [this](qn::RisultatoAmbiTesta& r) { riempiCapogioco(r); });
}

void StatisticaAmbi::riempiCapogioco(const qn::RisultatoAmbiTesta& ris) {
    FlexGrid* g = MSFlexGrid2;
    const QColor grigio(128, 128, 128), bianco(255, 255, 255);
    g->setRedraw(false);
    int r = 3;
    for (const qn::AmboTesta& e : ris.righe) {
        Numero(g, r, 0, e.posizione);
        Numero(g, r, 1, e.ritardo);
        g->setTextMatrix(r, 2, qs(qn::TestoAmbo(e.capogioco, e.altro)));
        g->setValue(r, 2, e.altro);
        Numero(g, r, 3, e.sortite);
        g->setTextMatrix(r, 4, qs(qn::TestoUltimaSortita(e)));
        g->setCellFontSize(r, 4, 9);
        g->setTextMatrix(r, 5, qs(qn::TestoIndiceUltimaSortita(e)));
        for (int c : {1, 3}) {
            g->setCellBackColor(r, c, grigio);
            g->setCellForeColor(r, c, bianco);
        }
        ++r;
    }
    g->setMergeCol(1, true);
    g->setMergeCol(3, true);
    g->setRedraw(true);
    Frame1[1]->show();
    griglia2Piena_ = true;
}

void StatisticaAmbi::Command2_Click(int indice) {
    switch (indice) {
        case 0:
            Ordina(MSFlexGrid2, 3, FlexGrid::Ordine::GenericoDecrescente);
            break;
        case 1:
            Ordina(MSFlexGrid2, 0, FlexGrid::Ordine::GenericoCrescente);
            break;
        case 2:
            Ordina(MSFlexGrid2, 2, FlexGrid::Ordine::NumericoCrescente);
            break;
        case 3:
            if (AmboSelezionato[0] > 0 && AmboSelezionato[1] > 0)
                DammiAbbinamenti();
            else
                MostraMessaggio(this, QStringLiteral("Selezionare un ambo col mouse"), QMessageBox::Warning);
            break;
    }
}

void StatisticaAmbi::MSFlexGrid1_SelChange(int riga, int colonna) {
    // Nothing is computed until "Capogioco" is pressed.
    NumeroCapogioco = SelezionaTabellone(riga, colonna);
}

// Whatever cell of a row is clicked, the row's pair is taken.
void StatisticaAmbi::MSFlexGrid2_SelChange(int riga, int) {
    if (inSelezione_ || !griglia2Piena_ || riga < MSFlexGrid2->fixedRows()) return;
    inSelezione_ = true;
    const QString testo = EvidenziaRiga2(riga);
    inSelezione_ = false;
    AmboSelezionato = {testo.left(2).toInt(), testo.right(2).toInt()};
}

// ---------------------------------------------------------------------------- outings

void StatisticaAmbi::DammiAbbinamenti() {
    if (occupato()) return;
    RuotaDaTitolo();
    const int capogioco = AmboSelezionato[0];
    const int altro = AmboSelezionato[1];
    PreparaDettagli(QStringLiteral("Abbinamenti con ") + QString::number(altro));
    auto snap = archivio();
    const int32_t a = inizio(), b = fine();
    const int ruota = RuotaSelezionata;
    // The list is short work: a stop request does not drop it.
    avvia<qn::ElencoUscite>(
        [snap, a, b, ruota, capogioco, altro] {
            return qn::ElencoSortiteAmbo(*snap, a, b, ruota, capogioco, altro);
        },
        [this, capogioco, altro](qn::ElencoUscite& e) {
            MostraElenco(e);
            amboElenco_ = {capogioco, altro};
        },
        true);
}

void StatisticaAmbi::Command3_Click() {
    if (!PresenzeConsentite()) return;
    AmboSelezionato[1] = amboElenco_[1];
    MostraPresenze(qn::PresenzeAmbo(*elenco_, amboElenco_[0], amboElenco_[1]));
}

StatisticaAmbi* ApriStatisticaAmbi(MDIForm1* principale) { return FinestraFiglia::Mostra<StatisticaAmbi>(principale); }

}  // namespace qnui
