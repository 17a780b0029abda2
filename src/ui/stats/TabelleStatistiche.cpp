#include "ui/stats/TabelleStatistiche.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/Formazioni.h"

namespace qnui {

namespace {

const QColor GrigioChiaro(224, 224, 224);
const QColor Grigio(128, 128, 128);
const QColor Ciano(0, 255, 255);
const QColor RossoScuro(128, 0, 0);

constexpr int PuntiGriglia[7] = {8, 8, 8, 8, 8, 10, 10};
const char* const EtichetteEstratti[4] = {"Estratto ", "Ritardo  ", "Storico  ", "Sortite  "};
const char* const EtichetteAmbi[4] = {" ", "Ambo     ", "Ritardo  ", "Sortite  "};

// "Ritardo Ambo" ... for the sorte that scores with `soglia` numbers.
QString Blocco(int soglia) {
    static const char* const nomi[] = {"Elemento", "Ambo", "Terno", "Quaterna", "Cinquina"};
    return QStringLiteral("Ritardo ") + QString::fromLatin1(soglia >= 1 && soglia <= 5 ? nomi[soglia - 1] : "");
}

void ImpostaPunti(FlexGrid* g, int punti) {
    QFont f = g->font();
    f.setPointSize(punti);
    g->setFont(f);
}

}  // namespace

TabelleStatistiche::TabelleStatistiche(MDIForm1* principale, MembroTabelle membro)
    : FinestraFiglia(principale, membro.menu, QString()), membro_(std::move(membro)) {
    intitola(membro_.nome, membro_.titolo);
    aggiornaAllAttivazione(false);
    SSTab1 = new QTabWidget(this);
    QFont f = SSTab1->font();
    f.setFamily(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    SSTab1->tabBar()->setFont(f);
}

void TabelleStatistiche::costruisciPagine() {
    auto* statistiche = new QWidget;
    auto* personali = new QWidget;
    SSTab1->addTab(statistiche, membro_.paginaStatistiche);
    SSTab1->addTab(personali, QStringLiteral("Personali"));

    Frame6 = new QGroupBox(QStringLiteral("Formazioni"), statistiche);
    Frame6->setGeometry(px(360, 600, 2175, 1935));
    Frame4 = new QGroupBox(QStringLiteral("Ritardatari"), statistiche);
    Frame4->setGeometry(px(360, 2640, 2175, 2295));
    const char* nomi[7] = {"Decine", "Figure", "Cadenze", "Controfigure", "Estratti", "Ambi", "Ambi Capogioco"};
    const int larghezze[7] = {975, 975, 1335, 1455, 1455, 1455, 1695};
    for (int k = 0; k < 7; ++k) {
        auto* o = new QRadioButton(QString::fromLatin1(nomi[k]), k < 4 ? Frame6 : Frame4);
        QFont fo = o->font();
        fo.setFamily(QStringLiteral("Verdana"));
        fo.setPointSizeF(8.25);
        o->setFont(fo);
        o->setAutoExclusive(false);
        o->setGeometry(px(240, 360 + 360 * (k < 4 ? k : k - 4), larghezze[k], 255));
        Option1[static_cast<std::size_t>(k)] = o;
        connect(o, &QRadioButton::clicked, this, [this, k] { Protetto(this, [&] { Option1_Click(k); }); });
    }
    Frame5 = new QGroupBox(QStringLiteral("Capogioco"), Frame4);
    Frame5->setGeometry(px(240, 1440, 1695, 735));
    Combo2 = new QComboBox(Frame5);
    Combo2->setGeometry(px(360, 300, 975, 315));
    for (int i = 1; i <= 90; ++i) Combo2->addItem(QString::number(i));
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Combo2_Click(); }); });
    MSFlexGrid3 = new FlexGrid(statistiche);
    MSFlexGrid3->setGeometry(px(2760, 720, 6255, 4695));
    connect(MSFlexGrid3, &FlexGrid::clicked, this, [this](int, int c) { Protetto(this, [&] { MSFlexGrid3_Click(c); }); });
    Command6 = new QPushButton(QStringLiteral("Chiudi"), statistiche);
    Command6->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command6->setGeometry(px(360, 5040, 1695, 615));
    connect(Command6, &QPushButton::clicked, this, [this] { chiudiFinestra(); });

    Frame7 = new QGroupBox(QStringLiteral("Selezione Formazione"), personali);
    Frame7->setGeometry(px(120, 600, 4575, 4245));
    Combo4 = new QComboBox(Frame7);
    Combo4->setGeometry(px(120, 360, 4335, 315));
    List1 = new QListWidget(Frame7);
    List1->setGeometry(px(120, 840, 4335, 3180));
    List2 = new QListWidget(personali);
    List2->hide();
    Command4 = new QPushButton(QStringLiteral("Elabora Ambo"), personali);
    Command4->hide();
    Command7[0] = new QPushButton(QStringLiteral("Chiudi"), personali);
    Command7[0]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command7[0]->setGeometry(px(120, 4920, 1695, 615));
    Command7[1] = new QPushButton(personali);
    Command7[1]->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command7[1]->setToolTip(QStringLiteral("Aggiorna Listato Formazioni"));
    Command7[1]->setGeometry(px(2160, 4920, 1695, 615));
    MSFlexGrid4 = new FlexGrid(personali);
    MSFlexGrid4->hide();
    connect(Combo4, qOverload<int>(&QComboBox::activated), this, [this] { Protetto(this, [&] { Combo4_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command7[0], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command7[1], &QPushButton::clicked, this, [this] { Protetto(this, [&] { CaricaFormazioni(); }); });
    connect(MSFlexGrid4, &FlexGrid::rowColChange, this, [this](int r, int) { MSFlexGrid4_RowColChange(r); });
    // The controls that start a table are off while one is computed.
    for (QRadioButton* o : Option1) aggiungiComando(o);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Combo4, Command7[1], MSFlexGrid3}) aggiungiComando(w);
}

std::span<const qn::Maschera90> TabelleStatistiche::estrazioniCoppie() const {
    if (membro_.sorgente) return flusso_.coppie;
    return estrazioni();
}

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

bool TabelleStatistiche::calcola(const std::function<void()>& calcolo) {
    if (inCorso_) return false;
    inCorso_ = true;
    impostaComandi(false);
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
    for (int k = 0; k < 7; ++k)
        if (Option1[static_cast<std::size_t>(k)]->isChecked()) return k;
    return -1;
}

void TabelleStatistiche::Option1_Click(int indice) {
    if (inCorso_ || indice < 0 || indice > 6) return;
    std::array<bool, 7> prima{};
    for (int k = 0; k < 7; ++k) prima[static_cast<std::size_t>(k)] = Option1[static_cast<std::size_t>(k)]->isChecked() && k != indice;
    for (int k = 0; k < 7; ++k) Option1[static_cast<std::size_t>(k)]->setChecked(k == indice);
    const bool fatto = calcola([&] {
        MSFlexGrid3->hide();
        ImpostaPunti(MSFlexGrid3, PuntiGriglia[indice]);
        switch (indice) {
            case 0: CalcolaDecine(); break;
            case 1: CalcolaFigure(); break;
            case 2: CalcolaCadenze(); break;
            case 3: CalcolaControfigure(); break;
            case 4: ElementiRuota(); break;
            case 5: Ambi(); break;
            default: AmbiCapogioco(); break;
        }
        MSFlexGrid3->show();
    });
    // Refused: the table shown stays, and so does the option that chose it.
    if (!fatto)
        for (int k = 0; k < 7; ++k) Option1[static_cast<std::size_t>(k)]->setChecked(prima[static_cast<std::size_t>(k)]);
}

void TabelleStatistiche::Combo2_Click() {
    // A new head number recomputes only while its table is the one shown.
    if (opzione() != 6) return;
    calcola([&] {
        MSFlexGrid3->hide();
        ImpostaPunti(MSFlexGrid3, 10);
        AmbiCapogioco();
        MSFlexGrid3->show();
    });
}

// ---- group tables

void TabelleStatistiche::CalcolaGruppi(qn::TipoGruppi tipo) {
    if (!inCorso_) {
        calcola([&] { CalcolaGruppi(tipo); });
        return;
    }
    const qn::TabellaGruppi& t = membro_.gruppi(tipo);
    const int ns = static_cast<int>(membro_.politica.sorti.size());
    const int colonne = 1 + 3 * ns;
    ritardiMostrati_ = false;
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    g->Clear();
    const int righe = 3 + static_cast<int>(t.gruppi.size());
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(3);
    g->setFixedCols(1);
    g->setMergeCells(true);
    for (int r = 0; r < righe; ++r) g->setMergeRow(r, r <= 1);
    for (int c = 0; c < colonne; ++c) g->setMergeCol(c, c == 0);
    g->setColWidth(0, px(1300));
    g->setRowHeight(0, px(500));
    g->setRowHeight(1, px(500));
    int larghezza = px(1300 + 500);
    const char* campi[3] = {"Attuale", "Storico", "Sortite"};
    for (int c = 0; c < colonne; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c < colonne; ++c) {
        g->setColWidth(c, px(800));
        g->setTextMatrix(0, c, qs(t.titolo));
        g->setCellFontSize(0, c, 14);
        g->setCellFontBold(0, c, true);
        larghezza += g->colWidth(c);
        g->setTextMatrix(2, c, QString::fromLatin1(campi[(c - 1) % 3]));
        g->setTextMatrix(1, c, Blocco(membro_.politica.sorti[static_cast<std::size_t>((c - 1) / 3)].soglia));
        g->setCellFontSize(1, c, 10);
        g->setCellFontBold(1, c, true);
    }
    for (int r = 3; r < righe; ++r) {
        g->setTextMatrix(r, 0, qs(t.etichette[static_cast<std::size_t>(r - 3)]));
        g->setCellFontSize(r, 0, 10);
        g->setRowHeight(r, px(300));
        for (int c = 4; c < colonne; ++c)
            if ((c - 1) / 3 % 2 == 1) g->setCellBackColor(r, c, GrigioChiaro);
    }
    for (int r = 0; r < 3; ++r) g->setTextMatrix(r, 0, QStringLiteral(" "));
    g->resize(larghezza, g->height());
    std::vector<qn::Maschera90> gruppi;
    for (const auto& x : t.gruppi) gruppi.push_back(qn::MascheraNumeri(x));
    qn::Avanzamento av;
    scriviGruppi(g, qn::ContaGruppi(estrazioni(), gruppi, membro_.politica, av));
}

void TabelleStatistiche::scriviGruppi(FlexGrid* g, const std::vector<qn::ContatoriGruppo>& righe) {
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const int r = 3 + static_cast<int>(k);
        for (int b = 0; b < static_cast<int>(righe[k].size()); ++b) {
            const qn::ContatoreSorte& s = righe[k][static_cast<std::size_t>(b)];
            const int c = 1 + 3 * b;
            g->setTextMatrix(r, c, QString::number(s.attuale));
            g->setTextMatrix(r, c + 1, s.uscita() ? QString::number(s.storico) : QStringLiteral("--"));
            if (s.evidenziaStorico()) g->setCellBackColor(r, c + 1, Ciano);
            g->setTextMatrix(r, c + 2, QString::number(s.sortite));
        }
    }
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
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    g->Clear();
    g->setRows(92);
    g->setCols(4);
    g->setFixedRows(2);
    g->setFixedCols(0);
    g->setMergeCells(true);
    for (int r = 0; r < 92; ++r) g->setMergeRow(r, r == 0);
    for (int c = 0; c < 4; ++c) g->setMergeCol(c, false);
    g->setRowHeight(0, px(500));
    g->setRowHeight(1, px(400));
    int larghezza = px(300);
    for (int c = 0; c < 4; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidth(c, px(800));
        g->setTextMatrix(0, c, QStringLiteral("Estratti Ritardatari"));
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(0, c, 10);
        larghezza += g->colWidth(c);
    }
    for (int r = 2; r < 92; ++r) {
        g->setRowHeight(r, px(300));
        g->setCellFontBold(r, 0, true);
        g->setCellForeColor(r, 0, Qt::white);
        g->setCellBackColor(r, 0, Grigio);
    }
    g->resize(larghezza, g->height());
    ordine_ = {};
    ritardiMostrati_ = true;
    scriviRitardi();
}

void TabelleStatistiche::Ambi() {
    if (!inCorso_) {
        calcola([&] { Ambi(); });
        return;
    }
    tabella_ = qn::TabellaRitardi::Ambi;
    ritardi_ = qn::RigheAmbi(qn::ContaCoppie(estrazioniCoppie()));
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    g->Clear();
    g->setRows(4007);
    g->setCols(4);
    g->setFixedRows(2);
    g->setFixedCols(1);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    for (int c = 0; c < 4; ++c) g->setMergeCol(c, c == 0 || c == 3);
    g->setColWidth(0, px(800));
    g->setRowHeight(0, px(500));
    g->setRowHeight(1, px(500));
    int larghezza = px(800 + 500);
    for (int c = 0; c < 4; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) {
        g->setColWidth(c, px(1300));
        g->setTextMatrix(0, c, QStringLiteral("Ambi Ritardatari"));
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(0, c, 10);
        g->setCellFontBold(1, c, true);
        larghezza += g->colWidth(c);
    }
    g->setTextMatrix(0, 0, QStringLiteral(" "));
    g->setTextMatrix(1, 0, QStringLiteral(" "));
    for (int r = 2; r < 4007; ++r) {
        g->setRowHeight(r, px(300));
        g->setCellForeColor(r, 2, Qt::white);
        g->setCellBackColor(r, 2, Grigio);
    }
    g->resize(larghezza, g->height());
    ordine_ = {};
    ritardiMostrati_ = true;
    scriviRitardi();
}

void TabelleStatistiche::AmbiCapogioco() {
    if (!inCorso_) {
        calcola([&] { AmbiCapogioco(); });
        return;
    }
    const int h = Combo2->currentIndex() + 1;
    tabella_ = qn::TabellaRitardi::Capogioco;
    ritardi_ = qn::RigheCapogioco(qn::ContaCoppie(estrazioniCoppie(), h), h);
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    g->Clear();
    g->setRows(91);
    g->setCols(4);
    g->setFixedRows(2);
    g->setFixedCols(1);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    for (int c = 0; c < 4; ++c) g->setMergeCol(c, c == 0);
    g->setColWidth(0, px(800));
    g->setRowHeight(0, px(400));
    g->setRowHeight(1, px(400));
    int larghezza = px(800 + 500);
    for (int c = 0; c < 4; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) {
        g->setColWidth(c, px(1300));
        g->setTextMatrix(0, c, QStringLiteral("Ambi Capogioco"));
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(0, c, 10);
        g->setCellFontBold(1, c, true);
        larghezza += g->colWidth(c);
    }
    for (int r = 0; r < 2; ++r) {
        g->setTextMatrix(r, 0, QString::number(h));
        g->setCellFontBold(r, 0, true);
        g->setCellFontSize(r, 0, 16);
        g->setCellForeColor(r, 0, RossoScuro);
    }
    for (int r = 2; r < 91; ++r) {
        g->setRowHeight(r, px(300));
        g->setCellForeColor(r, 1, Ciano);
        g->setCellBackColor(r, 1, Grigio);
    }
    g->resize(larghezza, g->height());
    ordine_ = {};
    ritardiMostrati_ = true;
    scriviRitardi();
}

void TabelleStatistiche::scriviRitardi() {
    FlexGrid* g = MSFlexGrid3;
    g->setRedraw(false);
    const bool numeri = tabella_ == qn::TabellaRitardi::Estratti;
    const char* const* etichette = numeri ? EtichetteEstratti : EtichetteAmbi;
    for (int c = numeri ? 0 : 1; c < 4; ++c)
        g->setTextMatrix(1, c, qs(qn::Intestazione(etichette[c], ordine_, c)));
    for (std::size_t k = 0; k < ritardi_.size(); ++k) {
        const int r = 2 + static_cast<int>(k);
        const qn::RigaRitardo& x = ritardi_[k];
        if (numeri) {
            g->setTextMatrix(r, 0, QString::number(x.a));
            g->setTextMatrix(r, 1, QString::number(x.ritardo));
            g->setCellBackColor(r, 1, GrigioChiaro);
            g->setTextMatrix(r, 2, x.sortite > 0 ? QString::number(x.storico) : QStringLiteral("--"));
            g->setCellBackColor(r, 2, x.evidenziaStorico() ? Ciano : QColor());
            g->setTextMatrix(r, 3, QString::number(x.sortite));
            g->setCellBackColor(r, 3, GrigioChiaro);
        } else {
            g->setTextMatrix(r, 0, QString::number(x.rango));
            g->setTextMatrix(r, 1, qs(tabella_ == qn::TabellaRitardi::Ambi ? qn::TestoAmboRitardo(x) : qn::TestoCapogioco(x)));
            g->setTextMatrix(r, 2, QString::number(x.ritardo));
            g->setTextMatrix(r, 3, QString::number(x.sortite));
        }
    }
    g->setRedraw(true);
}

void TabelleStatistiche::MSFlexGrid3_Click(int colonna) {
    // The group tables (ten columns) never sort.
    if (!ritardiMostrati_ || MSFlexGrid3->cols() > 4 || !qn::ColonnaOrdinabile(tabella_, colonna)) return;
    ordine_ = qn::ClicSuColonna(ordine_, colonna);
    qn::OrdinaRitardi(ritardi_, tabella_, colonna, ordine_.crescente);
    scriviRitardi();
}

// ---- tab "Personali"

void TabelleStatistiche::CaricaFormazioni() {
    Combo4->clear();
    bool danneggiato = false;
    // The formations file is read, never created: a missing file holds no table.
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni), &danneggiato);
    if (danneggiato) MostraErrore(this, qs(qn::MessaggioFormazioniDanneggiate));
    const auto nomi = qn::NomiTabelleFormazioni(slot);
    if (nomi.empty()) {
        List1->clear();
        List2->clear();
        serie_.clear();
        MSFlexGrid4->hide();
        return;
    }
    for (const auto& n : nomi) Combo4->addItem(qs(n));
    Combo4->setCurrentIndex(0);
    Combo4_Click();
}

void TabelleStatistiche::Combo4_Click() {
    CaricaSerieF();
    Command4_Click();
}

void TabelleStatistiche::CaricaSerieF() {
    List1->clear();
    List2->clear();
    const auto slot = qn::LeggiFormazioni(sessione().percorsoFile(qn::FileFormazioni));
    serie_ = qn::SerieDellaTabella(slot, u8(Combo4->currentText()));
    for (const auto& s : serie_) {
        List2->addItem(qs(s.voce));
        List1->addItem(qs(s.voce));
    }
}

void TabelleStatistiche::Command4_Click() {
    calcola([&] {
        MSFlexGrid4->hide();
        MSFlexGrid4->Clear();
        ElaboraFormazione();
        ElaboraRITARDO();
        MSFlexGrid4->setRedraw(true);
        MSFlexGrid4->show();
    });
}

void TabelleStatistiche::ElaboraFormazione() { VisualizzaTabella(static_cast<int>(serie_.size()), Combo4->currentText()); }

void TabelleStatistiche::VisualizzaTabella(int quante, const QString& nomeTabella) {
    FlexGrid* g = MSFlexGrid4;
    g->setRedraw(false);
    g->Clear();
    const int colonne = 1 + 3 * static_cast<int>(membro_.politica.sorti.size());
    g->setRows(quante + 3);
    g->setCols(colonne);
    g->setFixedRows(3);
    g->setFixedCols(1);
    g->setMergeCells(true);
    for (int r = 0; r < quante + 3; ++r) g->setMergeRow(r, r <= 1);
    for (int c = 0; c < colonne; ++c) g->setMergeCol(c, c == 0);
    g->setColWidth(0, px(600));
    g->setRowHeight(0, px(500));
    g->setRowHeight(1, px(500));
    int larghezza = px(600 + 500);
    const char* campi[3] = {"Attuale", "Storico", "Sortite"};
    // Four blocks fit the page with narrower delay columns.
    const int stretta = colonne > 10 ? 700 : 750;
    for (int c = 0; c < colonne; ++c) g->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c < colonne; ++c) {
        g->setColWidth(c, px(c % 3 == 0 ? 750 : stretta));
        larghezza += g->colWidth(c);
        g->setTextMatrix(2, c, QString::fromLatin1(campi[(c - 1) % 3]));
        g->setCellFontSize(2, c, 8);
        g->setTextMatrix(1, c, Blocco(membro_.politica.sorti[static_cast<std::size_t>((c - 1) / 3)].soglia));
        g->setCellFontSize(1, c, 10);
        g->setTextMatrix(0, c, nomeTabella);
        g->setCellForeColor(0, c, RossoScuro);
        g->setCellFontSize(0, c, 12);
    }
    for (int r = 3; r < quante + 3; ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("S. ") + QString::number(r - 2));
        g->setCellFontSize(r, 0, 10);
        g->setRowHeight(r, px(300));
        for (int c = 4; c < colonne; ++c)
            if ((c - 1) / 3 % 2 == 1) g->setCellBackColor(r, c, GrigioChiaro);
    }
    for (int r = 0; r < 3; ++r) g->setTextMatrix(r, 0, QStringLiteral(" "));
    const int alto = Frame7->y() + px(100);
    g->setGeometry(Frame7->x() + Frame7->width() + px(100), alto, larghezza,
                   std::max(px(1000), SSTab1->height() - px(500) - alto));
}

void TabelleStatistiche::ElaboraRITARDO() {
    if (!inCorso_) {
        calcola([&] { ElaboraRITARDO(); });
        return;
    }
    // A table with no series leaves an empty grid.
    std::vector<qn::Maschera90> gruppi;
    for (const auto& s : serie_) gruppi.push_back(qn::MascheraNumeri(s.numeri));
    qn::Avanzamento av;
    scriviGruppi(MSFlexGrid4, qn::ContaGruppi(estrazioni(), gruppi, membro_.politica, av));
}

void TabelleStatistiche::MSFlexGrid4_RowColChange(int riga) {
    if (!MSFlexGrid4->isVisible()) return;
    const int voce = qn::VoceDaRiga(riga, List1->count());
    if (voce >= 0) List1->setCurrentRow(voce);
}

void TabelleStatistiche::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    if (!SSTab1 || width() < px(3000) || height() < px(2000)) return;
    SSTab1->setGeometry(px(150), px(150), width() - 2 * px(150),
                        height() - 2 * px(150));
    const int h = SSTab1->height() - px(500);
    for (FlexGrid* g : {MSFlexGrid3, MSFlexGrid4})
        if (g) g->resize(g->width(), std::max(px(800), h - g->y()));
}

}  // namespace qnui
