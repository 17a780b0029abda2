#include "ui/stats/top/Top10inambo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "stats/RitardiAttuali.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/stats/presence/DocumentiResoconti.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

constexpr int RigheTabella = 25;
constexpr int RigheAmbi = 91;
const QColor BluScuro(0, 0, 192);
const QColor Verde(0, 255, 0);
const QColor Oliva(192, 192, 0);

QFont Verdana(double punti) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(punti);
    return f;
}

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Selezionare gli elementi ritardatari col mouse per elaborarne gli ambi");
}

// The full name of a wheel code 1..10, or "Tutte" for 11.
QString NomeRuota(int ruota) { return qs(qn::NomiRuoteEstesi()[static_cast<std::size_t>(ruota)]); }

}  // namespace

Top10inambo::Top10inambo(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTop10Ambo"), Descrizione()) {
    intitola(QStringLiteral("Top10inambo"), QStringLiteral("Estratti Top in Ambo"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Argento);
    setPalette(p);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid3 = new FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) g->setFont(Verdana(8.25));

    Command1[0] = new QPushButton(QStringLiteral("Elabora Ambi"), this);
    Command1[0]->setToolTip(QStringLiteral("Visualizza Ambi"));
    Command1[1] = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1[1]->setToolTip(QStringLiteral("Chiudi Finestra"));
    Command1[2] = new QPushButton(this);
    ImpostaAiuto(Command1[2], QStringLiteral("Guida In Linea"));
    for (int i = 0; i < 3; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setFont(Verdana(9.75));
        Command1[i]->resize(px(1095), px(735));
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [this] { Elabora(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Aiuto(); });

    Frame4 = new QGroupBox(QStringLiteral("Ricerca archivio completo"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->resize(px(8900), px(800));
    Label1 = new QLabel(QStringLiteral("Estrazione Iniziale :"), Frame4);
    Label2 = new QLabel(QStringLiteral("Estrazione Finale :"), Frame4);
    Label3 = new QLabel(QStringLiteral("Estrazioni Analizzate :"), Frame4);
    Label1->setGeometry(px(120, 360, 2900, 255));
    Label2->setGeometry(px(3120, 360, 2900, 255));
    Label3->setGeometry(px(6120, 360, 2700, 255));
    for (QWidget* w : std::initializer_list<QWidget*>{Frame4, Label1, Label2, Label3}) {
        w->setAutoFillBackground(true);
        QPalette q = w->palette();
        q.setColor(QPalette::Window, Oliva);
        w->setPalette(q);
    }
    for (QLabel* l : {Label1, Label2, Label3}) l->setFont(Verdana(8.25));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    mostraIntervalloIn(Label1, Label2, Label3);

    connect(MSFlexGrid1, &FlexGrid::clicked, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid1_Click(r, c); }); });
}

void Top10inambo::primaApertura() {
    prelevaIntervallo();
    Protetto(this, [this] {
        ImpostaTopTen();
        // The first list takes the first "Top Ten" number, the second the first "Tutte" one.
        capi_[0] = qn::CapogiocoScelto(tabella_, {qn::GruppoTopTen, 1});
        capi_[1] = qn::CapogiocoScelto(tabella_, {qn::GruppoTutte, 1});
        griglia_ = 1;
        intestazione(0);
        intestazione(1);
        Elabora();
    });
}

void Top10inambo::ImpostaTopTen() {
    const auto archivio = sessione().archivio();
    tabella_ = qn::CalcolaTabellaTopTen(qn::CalcolaRitardiAttuali(*archivio, archivio->ultimo));

    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setCols(11);
    g->setRows(RigheTabella);
    g->setFixedRows(0);
    g->setFixedCols(1);
    int larghezza = 0;
    for (int c = 0; c <= 10; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidth(c, px(c == 0 ? 1500 : 450));
        larghezza += g->colWidth(c);
    }
    int altezza = 0;
    for (int r = 0; r < RigheTabella; ++r) {
        g->setRowHeight(r, px(r % 2 == 0 ? 280 : 250));
        altezza += g->rowHeight(r);
        if (r % 2 == 0)
            for (int c = 1; c <= 10; ++c) {
                g->setCellBackColor(r, c, Argento);
                g->setCellFontSize(r, c, 12);
            }
    }
    for (int r = 0; r < RigheTabella; ++r) {
        if (r % 2 == 1) {
            g->setTextMatrix(r, 0, QStringLiteral("Ritardo"));
            g->setCellAlignment(r, 0, Qt::AlignHCenter | Qt::AlignTop);
            if (r == 23) g->setCellFontSize(r, 0, 10);
            continue;
        }
        const int k = r / 2 + 1;
        g->setCellFontSize(r, 0, 10);
        g->setCellFontBold(r, 0, true);
        g->setCellAlignment(r, 0, Qt::AlignLeft | Qt::AlignBottom);
        if (k <= 10) g->setTextMatrix(r, 0, NomeRuota(k));
        else if (k == 11) g->setTextMatrix(r, 0, QStringLiteral("Tutte"));
        else if (k == 12) {
            g->setTextMatrix(r, 0, QStringLiteral("Top Ten"));
            g->setCellFontSize(r, 0, 12);
        } else {
            g->setTextMatrix(r, 0, QStringLiteral("Ruota"));
            g->setCellAlignment(r, 0, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    // The blocks: numbers in the even row, delays below them; the "Top Ten" wheel last.
    for (int k = 1; k <= qn::GruppoTopTen; ++k) {
        const int r = 2 * (k - 1);
        const auto& voci = tabella_.gruppi[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const int c = static_cast<int>(i) + 1;
            ScriviNumero(g, r, c, voci[i].primo);
            ScriviNumero(g, r + 1, c, voci[i].valore);
            if (k == qn::GruppoTopTen) {
                g->setTextMatrix(24, c, NomeRuota(voci[i].ruota).left(2));
                g->setCellFontBold(24, c, true);
            }
        }
    }
    const int bordo = 2 * g->frameWidth();
    g->setGeometry(0, 0, larghezza + bordo, altezza + bordo);

    int sinistra = g->x() + g->width() + px(150);
    for (FlexGrid* a : {MSFlexGrid2, MSFlexGrid3}) {
        a->setRedraw(false);
        a->setCols(2);
        a->setRows(RigheAmbi);
        a->setFixedRows(2);
        a->setFixedCols(1);
        a->setMergeCells(true);
        a->setColAlignment(0, Qt::AlignCenter);
        a->setColAlignment(1, Qt::AlignCenter);
        a->setColWidth(0, px(1000));
        a->setColWidth(1, px(1800));
        a->setRowHeight(0, px(400));
        for (int r = 1; r < RigheAmbi; ++r) a->setRowHeight(r, px(250));
        a->setGeometry(sinistra, g->y(), px(1000) + px(1800) + px(350), g->height());
        sinistra = a->x() + a->width() + px(200);
    }

    const int sotto = g->y() + g->height() + px(50);
    Command1[0]->move(px(100), sotto);
    Command1[1]->move(Command1[0]->x() + Command1[0]->width() + px(200), sotto);
    Command1[2]->move(Command1[1]->x() + Command1[1]->width() + px(200), sotto);
    Frame4->move(Command1[2]->x() + Command1[2]->width() + px(100), sotto);
    setMinimumSize(std::max(MSFlexGrid3->x() + MSFlexGrid3->width(), Frame4->x() + Frame4->width()) + px(150),
                   std::max(Command1[0]->y() + Command1[0]->height(), Frame4->y() + Frame4->height()) + px(300));
    resize(minimumSize());
    g->setRedraw(true);
    adattaSottofinestra();
}

void Top10inambo::intestazione(int griglia) {
    FlexGrid* a = grigliaAmbi(griglia);
    const bool ridisegno = a->redraw();
    a->setRedraw(false);
    a->Clear();
    // Fixed cells: grey with white text; the head row dark blue with green text.
    for (int r = 0; r < RigheAmbi; ++r)
        for (int c = 0; c < 2; ++c)
            if (r < 2 || c == 0) {
                a->setCellBackColor(r, c, Grigio);
                a->setCellForeColor(r, c, Bianco);
            }
    for (int c = 0; c < 2; ++c) {
        a->setCellBackColor(0, c, BluScuro);
        a->setCellForeColor(0, c, Verde);
        a->setCellFontBold(0, c, true);
        a->setCellFontSize(0, c, 14);
        a->setCellForeColor(1, c, Ciano);
    }
    const auto& capo = capi_[static_cast<std::size_t>(griglia)];
    if (capo) {
        a->setTextMatrix(0, 0, QString::number(capo->numero));
        a->setTextMatrix(0, 1, NomeRuota(capo->ruota));
    }
    a->setTextMatrix(1, 0, QStringLiteral("Ritardo"));
    a->setTextMatrix(1, 1, QStringLiteral("Ambi"));
    a->setMergeCol(0, false);
    a->setRedraw(ridisegno);
}

void Top10inambo::MSFlexGrid1_Click(int riga, int colonna) {
    const auto scelta = qn::SceltaDaClic(riga, colonna);
    if (!scelta) return;
    const auto capo = qn::CapogiocoScelto(tabella_, *scelta);
    if (!capo) return;
    griglia_ = 1 - griglia_;
    capi_[static_cast<std::size_t>(griglia_)] = capo;
    intestazione(griglia_);
}

void Top10inambo::riempiAmbi(int griglia, const std::vector<qn::VoceTop>& ambi) {
    FlexGrid* a = grigliaAmbi(griglia);
    a->setRedraw(false);
    a->setMergeCol(0, false);
    for (int r = 2; r < RigheAmbi; ++r) {
        a->setTextMatrix(r, 0, QString());
        a->setTextMatrix(r, 1, QString());
    }
    for (std::size_t i = 0; i < ambi.size() && i + 2 < static_cast<std::size_t>(RigheAmbi); ++i) {
        const int r = static_cast<int>(i) + 2;
        ScriviNumero(a, r, 0, ambi[i].valore);
        a->setTextMatrix(r, 1, qs(qn::TestoVoce(ambi[i], "  ")));
    }
    // Equal delays one under another show as one cell.
    a->setMergeCol(0, true);
    a->setRedraw(true);
}

void Top10inambo::Elabora() {
    if (!capi_[0] && !capi_[1]) {
        MostraMessaggio(this, QStringLiteral("Selezionare Estratto col Mouse"), QMessageBox::Warning);
        return;
    }
    const auto archivio = sessione().archivio();
    for (int i = 0; i < 2; ++i) {
        const auto& capo = capi_[static_cast<std::size_t>(i)];
        if (!capo) continue;
        riempiAmbi(i, qn::AmbiDelCapogioco(*archivio, sessione().inizio(), sessione().fine(), capo->numero, capo->ruota));
    }
}

void Top10inambo::Aiuto() { ApriGuidaResoconto(this); }

Top10inambo* ApriTop10inambo(Ospite* principale) { return FinestraFiglia::Mostra<Top10inambo>(principale); }

}  // namespace qnui
