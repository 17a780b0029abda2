#include "ui/archive/Archivio.h"
#include "ui/widgets/Misure.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/archive/IconaArchivio.h"
#include "common/Testo.h"
#include "stats/TopRitardi.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"

#include "ui/archive/AggiornamentoWeb.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"

namespace qnui {

namespace {

const QColor Bianco(255, 255, 255);
const QColor Blu(0, 0, 255);
const QColor Grigio(128, 128, 128);
const QColor GrigioScuro(64, 64, 64);
const QColor Ciano(0, 255, 255);

const char* const Posizioni[5] = {"I", "II", "III", "IV", "V"};

QPushButton* pulsante(QWidget* padre, const char* nome, const QString& testo, const QString& suggerimento = {}) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

QGroupBox* riquadro(QWidget* padre, const char* nome, const QString& titolo) {
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

}  // namespace

QString Archivio::TestoAiuto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(
               "Il tasto <Preleva da Internet> preleva direttamente dal web l'ultima estrazione visualizzata "
               "sulla pagina di televideo solo testo,è possibile cambiare la pagina accedendo alla finestra "
               "<Opzioni> alla voce di menù <Utilità>.   Il tasto <Inserisci da Appunti> inserisce la nuova "
               "estrazione prelevandola dagli Appunti. ") +
           QStringLiteral(
               " L 'inserimento può essere effettuato comodamente tramite la funzione di 'Copia & Incolla' "
               "tipica  del ") +
           QStringLiteral(
               "sistema Windows, 'catturando' i dati dalle pagine Web, da fonti provenienti da Mailing List o "
               "file di testo. Il tasto <Preleva Archivio> aggiorna l'intero archivio del lotto scaricandolo "
               "dal sito ufficile del Quendrix.L'archivio è aggiornato mensilmente alla data d'estrazione "
               "visualizzata");
}

// ---------------------------------------------------------------------------------
// Construction and layout
// ---------------------------------------------------------------------------------

Archivio::Archivio(MDIForm1* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuArchivio"), TestoAiuto()) {
    setObjectName(QStringLiteral("Archivio"));
    setWindowTitle(QStringLiteral("Archivio Estrazioni dal 07-01-1871 al "));
    principale->sessione().impostaOccupato(false);

    // Left: the draw grid with the national wheel below it, and the bar with its two
    // buttons against their right edge (placed by impostaGriglie).
    auto* blocco = new QWidget(this);
    blocco->setObjectName(QStringLiteral("bloccoEstrazione"));
    MSFlexGrid1 = new FlexGrid(blocco);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid3 = new FlexGrid(blocco);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    for (int i = 0; i < 3; ++i) {
        Combo2[i] = new QComboBox(MSFlexGrid1);
        Combo2[i]->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        Combo2[i]->hide();
        connect(Combo2[i], &QComboBox::currentIndexChanged, this,
                [this, i] { Protetto(this, [this, i] { Combo2_Click(i); }); });
    }
    VScroll1 = new QScrollBar(Qt::Vertical, blocco);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Command1 = pulsante(blocco, "Command1", QStringLiteral("▲"), QStringLiteral("Prima Estrazione"));
    Ultima = pulsante(blocco, "Ultima", QStringLiteral("▼"), QStringLiteral("Ultima Estrazione"));

    // Right: the two pages, then "Chiudi" and the guide.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(creaPaginaInserisci(), QStringLiteral("Inserisci/Modifica"));
    SSTab1->addTab(creaPaginaAnalisi(), QStringLiteral("Analisi Estrazioni"));
    Esc = pulsante(this, "Esc", QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"));
    Info = pulsante(this, "Info", QStringLiteral("?"), QStringLiteral("Guida in Linea"));

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(blocco);
    sinistra->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(SSTab1, 1);
    auto* piede = new QHBoxLayout;
    piede->addWidget(Esc);
    piede->addWidget(Info);
    piede->addStretch();
    destra->addLayout(piede);
    auto* tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(0, 0, px(100), px(100));
    tutto->addLayout(sinistra);
    tutto->addSpacing(px(100));
    tutto->addLayout(destra, 1);

    impostaGriglie();

    auto protetto = [this](void (Archivio::*f)()) {
        return [this, f] { Protetto(this, [this, f] { (this->*f)(); }); };
    };
    connect(VScroll1, &QScrollBar::valueChanged, this, protetto(&Archivio::MostraEstrazione));
    connect(Command1, &QPushButton::clicked, this, protetto(&Archivio::Command1_Click));
    connect(Ultima, &QPushButton::clicked, this, protetto(&Archivio::Ultima_Click));
    connect(Esc, &QPushButton::clicked, this, protetto(&Archivio::Esc_Click));
    connect(Info, &QPushButton::clicked, this, protetto(&Archivio::Info_Click));
    connect(Command13, &QPushButton::clicked, this, protetto(&Archivio::Command13_Click));
    // The SuperEnalotto archive window comes with its own part of the program: until then
    // the button stands disabled, as its menu item does.
    Command13->setEnabled(principale->menuPrincipale()->haComando(QStringLiteral("mnuArchivioSuper")));
    connect(Inserisci, &QPushButton::clicked, this, protetto(&Archivio::Inserisci_Click));
    connect(ClipB, &QPushButton::clicked, this, protetto(&Archivio::ClipB_Click));
    connect(web, &QPushButton::clicked, this, protetto(&Archivio::web_Click));
    connect(Command2, &QPushButton::clicked, this, protetto(&Archivio::Command2_Click));
    connect(Salva, &QPushButton::clicked, this, protetto(&Archivio::Salva_Click));
    connect(Command7, &QPushButton::clicked, this, protetto(&Archivio::Command7_Click));
    connect(Command3, &QPushButton::clicked, this, protetto(&Archivio::Command3_Click));
    connect(Command5, &QPushButton::clicked, this, protetto(&Archivio::Command5_Click));
    connect(Command6, &QPushButton::clicked, this, protetto(&Archivio::Command6_Click));
    connect(Command4, &QPushButton::clicked, this, protetto(&Archivio::Command4_Click));
    connect(Command8, &QPushButton::clicked, this, protetto(&Archivio::Command8_Click));
    connect(MSFlexGrid1, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid1_RowColChange(r, c); }); });
    connect(MSFlexGrid3, &FlexGrid::rowColChange, this,
            [this](int r, int c) { Protetto(this, [this, r, c] { MSFlexGrid3_RowColChange(r, c); }); });
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid3->installEventFilter(this);


    CaricaPersonali();
    CaricaFormazioni();

    // Both bars on the last draw; the lists of the search tab start empty.
    const int32_t n = numeroEstrazioni();
    impostaStato(Stato::Navigazione);
    VScroll2->setRange(std::min<int32_t>(1, n), n);
    VScroll2->setValue(n);
    VisualizzaEstrazioneRicerca();
    VScroll1->setRange(std::min<int32_t>(1, n), n);
    {
        const QSignalBlocker blocco(VScroll1);
        VScroll1->setValue(n);
    }
    MostraEstrazione();
    if (n > 0) didascalia_ = qs(qn::DidascaliaArchivio(dati().data(n)));
    setWindowTitle(didascalia_);
    SSTab1->setCurrentIndex(0);
}

Archivio::~Archivio() {
    if (stato_ != Stato::Navigazione && principale()) sessione().impostaOccupato(false);
}

QWidget* Archivio::creaPaginaInserisci() {
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);

    Frame1 = riquadro(pagina, "Frame1", QStringLiteral("Inserisci Ultima  Estrazione"));
    Inserisci = pulsante(Frame1, "Inserisci", QStringLiteral("Inserisci Manualmente"),
                         QStringLiteral("Inserisci estrazione manualmente"));
    ClipB = pulsante(Frame1, "ClipB", QStringLiteral("Inserisci da Appunti"),
                     QStringLiteral("Inserisce estrazione prelevandola dagli appunti di windows"));
    web = pulsante(Frame1, "web", QStringLiteral("Preleva da Internet"),
                   QStringLiteral("Preleva ultima estrazione da internet"));
    Salva = pulsante(Frame1, "Salva", QStringLiteral("Salva Estrazione"), QStringLiteral("Salva estrazione inserita"));
    Command7 = pulsante(Frame1, "Command7", QStringLiteral("Annulla Inserimento"), QStringLiteral("Annulla Inserimento"));
    auto* l1 = new QGridLayout(Frame1);
    l1->addWidget(Inserisci, 0, 0);
    l1->addWidget(ClipB, 0, 1);
    l1->addWidget(web, 1, 0);
    l1->addWidget(Salva, 1, 1);
    l1->addWidget(Command7, 2, 0, 1, 2);
    l->addWidget(Frame1);

    Frame2 = riquadro(pagina, "Frame2", QStringLiteral("Aggiorna Archivio"));
    Command2 = pulsante(Frame2, "Command2", QStringLiteral("Preleva Archivio dal Web"),
                        QStringLiteral("Preleva Archivio Esrazioni dal Web"));
    (new QVBoxLayout(Frame2))->addWidget(Command2);
    l->addWidget(Frame2);

    Frame3 = riquadro(pagina, "Frame3", QStringLiteral("Modifica Estrazione N°"));
    Command3 = pulsante(Frame3, "Command3", QStringLiteral("Modifica Estrazione"),
                        QStringLiteral("Modifica estrazione visualizzata"));
    Command5 = pulsante(Frame3, "Command5", QStringLiteral("Inserisci Estrazione Mancante"),
                        QStringLiteral("Inserisce estrazione mancante"));
    Command6 = pulsante(Frame3, "Command6", QStringLiteral("Salva Modifica"), QStringLiteral("Salva modifiche apportate"));
    Command4 = pulsante(Frame3, "Command4", QStringLiteral("Annulla Modifica"), QStringLiteral("Annulla Modifica"));
    Command8 = pulsante(Frame3, "Command8", QStringLiteral("Elimina Estrazione"), QStringLiteral("Elimina Estrazione"));
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(Command3, 0, 0);
    l3->addWidget(Command5, 0, 1);
    l3->addWidget(Command6, 1, 0);
    l3->addWidget(Command4, 1, 1);
    l3->addWidget(Command8, 2, 0, 1, 2);
    l->addWidget(Frame3);

    auto* riga = new QHBoxLayout;
    Frame4 = riquadro(pagina, "Frame4", QStringLiteral("Indici"));
    auto* l4 = new QGridLayout(Frame4);
    const char* didascalie[3] = {"Estrazione N°", "Annuale:", "Mensile:"};
    for (int i = 0; i < 3; ++i) {
        auto* d = new QLabel(QString::fromUtf8(didascalie[i]), Frame4);
        d->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l4->addWidget(d, 0, i);
    }
    Label1 = new QLabel(Frame4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(Frame4);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(Frame4);
    Label4->setObjectName(QStringLiteral("Label4"));
    l4->addWidget(Label1, 1, 0);
    l4->addWidget(Label3, 1, 1);
    l4->addWidget(Label4, 1, 2);
    riga->addWidget(Frame4);
    auto* frame17 = riquadro(pagina, "Frame17", QStringLiteral("Superenalotto"));
    Command13 = pulsante(frame17, "Command13", QStringLiteral("Aggiorna Superenalotto"),
                         QStringLiteral("Visualizza gestione estrazioni supernalotto"));
    (new QVBoxLayout(frame17))->addWidget(Command13);
    riga->addWidget(frame17);
    l->addLayout(riga);
    l->addStretch();
    return pagina;
}

void Archivio::impostaGriglie() {
    // The date lists speak in the window's own type, not in the grid's.
    for (auto* c : Combo2) c->setFont(QApplication::font(c));
    // Draw grid: row 0 as high as a date list, so the three lists fit over it.
    const int alto0 = std::max(Combo2[0]->sizeHint().height(), px(300));
    const int alto = alto0 + px(50);
    QFont carattere(QStringLiteral("Verdana"), 12);
    carattere.setBold(true);
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setFont(carattere);
    g->setRows(12);
    g->setCols(7);
    g->setFixedRows(2);
    g->setFixedCols(1);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setMergeCells(true);
    g->setMergeRow(0, true);
    g->setMergeCol(0, true);
    g->setRowHeight(0, alto0);
    for (int r = 1; r < 12; ++r) g->setRowHeight(r, alto);
    g->setColWidth(0, px(1600));
    // The date lists lie over columns 2 to 4, one column each: a column is at least as
    // wide as a list showing a year.
    const int colonna = std::max(px(900), MisuraPerTesto(Combo2[2], QStringLiteral("0000")).width());
    for (int c = 1; c < 7; ++c) g->setColWidth(c, colonna);
    for (int c = 0; c < 7; ++c) g->setColAlignment(c, Qt::AlignCenter);
    const int bordo = 2 * g->frameWidth();
    // Column 6 (the sums) lies beyond the visible width.
    g->setFixedSize(g->colWidth(0) + 5 * g->colWidth(1) + bordo, alto0 + 11 * alto + bordo);
    g->setEnabled(false);
    g->setRedraw(true);

    auto* n = MSFlexGrid3;
    n->setRedraw(false);
    QFont grande(QStringLiteral("Verdana"));
    grande.setPointSizeF(14.25);
    n->setFont(grande);
    n->setRows(1);
    n->setCols(7);
    n->setFixedRows(0);
    n->setFixedCols(1);
    n->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    n->setRowHeight(0, alto);
    n->setColWidth(0, g->colWidth(0));
    for (int c = 1; c < 7; ++c) n->setColWidth(c, g->colWidth(1));
    for (int c = 0; c < 7; ++c) n->setColAlignment(c, Qt::AlignCenter);
    n->setFixedSize(g->width(), alto + 2 * n->frameWidth());
    n->setEnabled(false);
    n->setRedraw(true);

    // The bar runs from the first draw's button at the grid's top to the last draw's
    // button at the national wheel's bottom, against their right edge.
    const QSize pulsanteBarra(VScroll1->sizeHint().width() + 8, Command1->sizeHint().height());
    n->move(g->x(), g->y() + g->height());
    Command1->setGeometry(g->x() + g->width(), g->y(), pulsanteBarra.width(), pulsanteBarra.height());
    VScroll1->setGeometry(Command1->x(), Command1->y() + pulsanteBarra.height(), pulsanteBarra.width(),
                          g->height() + n->height() - 2 * pulsanteBarra.height());
    Ultima->setGeometry(Command1->x(), VScroll1->y() + VScroll1->height(), pulsanteBarra.width(),
                        pulsanteBarra.height());
    MSFlexGrid1->parentWidget()->setFixedSize(Command1->x() + Command1->width(), n->y() + n->height());

    // The date lists lie over row 0, between "Data:" and the weekday.
    int x = g->frameWidth() + g->colWidth(0) + g->colWidth(1);
    for (auto* c : Combo2) {
        c->setGeometry(x, g->frameWidth(), g->colWidth(1), alto0);
        x += g->colWidth(1);
    }
}

// ---------------------------------------------------------------------------------
// Archive, state
// ---------------------------------------------------------------------------------

const qn::Istantanea& Archivio::dati() {
    auto attuale = sessione().archivio();
    if (!attuale) {
        static const qn::Istantanea vuota;
        return archivio_ ? *archivio_ : vuota;
    }
    if (attuale != archivio_) {
        archivio_ = std::move(attuale);
        indici_.reset();
    }
    return *archivio_;
}

const qn::IndiciArchivio& Archivio::indici() {
    const qn::Istantanea& s = dati();
    if (!indici_) indici_ = std::make_unique<qn::IndiciArchivio>(qn::CalcolaIndici(s));
    return *indici_;
}

int32_t Archivio::numeroEstrazioni() { return dati().ultimo; }

int32_t Archivio::estrazioneMostrata() const { return VScroll1->value(); }

const qn::RecordEstrazione& Archivio::estrazioneMostrataRecord() {
    const qn::Istantanea& s = dati();
    const int32_t k = std::clamp(estrazioneMostrata(), s.primo, s.ultimo);
    return s.estrazione(k);
}

void Archivio::impostaStato(Stato s) {
    stato_ = s;
    sessione().impostaOccupato(s != Stato::Navigazione);
    const bool nav = s == Stato::Navigazione;
    const bool correzione = s == Stato::Modifica && tipoModifica_ == qn::TipoModifica::Correzione;
    const bool mancante = s == Stato::Modifica && tipoModifica_ == qn::TipoModifica::Inserimento;
    Command1->setEnabled(nav);
    Ultima->setEnabled(nav);
    VScroll1->setEnabled(nav);
    Frame1->setEnabled(s != Stato::Modifica);
    Frame2->setEnabled(nav);
    Frame3->setEnabled(s != Stato::Inserimento);
    Salva->setEnabled(s == Stato::Inserimento);
    Command7->setEnabled(s == Stato::Inserimento);
    Command3->setEnabled(nav || correzione);
    Command8->setEnabled(nav || correzione);
    Command5->setEnabled(nav || mancante);
    Command6->setEnabled(s == Stato::Modifica);
    Command4->setEnabled(s == Stato::Modifica);
    MSFlexGrid1->setEnabled(!nav);
    MSFlexGrid3->setEnabled(!nav);
    if (nav)
        for (auto* c : Combo2) c->hide();
    azzeraCifre();
}

bool Archivio::confermaPerdita(std::string_view testo) { return ChiediSiNo(this, qs(testo), QMessageBox::Critical); }

void Archivio::tornaANavigazione(int32_t k) {
    impostaStato(Stato::Navigazione);
    setWindowTitle(didascalia_);
    mostraA(k > 0 ? k : numeroEstrazioni());
}

void Archivio::mostraA(int32_t k) {
    if (VScroll1->value() != k) VScroll1->setValue(k);  // its handler shows the draw
    else MostraEstrazione();
}

void Archivio::azzeraCifre() {
    cifre_ = 0;
    testoCifre_ = {};
}

// ---------------------------------------------------------------------------------
// Browsing
// ---------------------------------------------------------------------------------

void Archivio::Scrivi() {
    const auto& nomi = qn::NomiRuoteStandard();

    MSFlexGrid8->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        MSFlexGrid8->setTextMatrix(w + 1, 0, qs(qn::NomeRuotaEsteso(w)));
        MSFlexGrid8->setCellBackColor(w + 1, MSFlexGrid8->cols() - 1, Grigio);
    }
    for (int c = 0; c < 5; ++c) MSFlexGrid8->setTextMatrix(0, c + 1, QString::fromLatin1(Posizioni[c]));
    MSFlexGrid8->setTextMatrix(0, 6, QStringLiteral("Sum"));
    MSFlexGrid8->setRedraw(true);

    const char* fatti[4] = {"Data", "Est. N°", "Annuale", "Mensile"};
    for (int r = 0; r < 4; ++r) MSFlexGrid9->setTextMatrix(r, 0, QString::fromUtf8(fatti[r]));

    MSFlexGrid10->setRedraw(false);
    const auto& brevi = sessione().accesso().NomiRuote[1].empty() ? nomi : sessione().accesso().NomiRuote;
    for (int w = 1; w <= qn::NumeroRuote; ++w) MSFlexGrid10->setTextMatrix(w, 0, qs(brevi[w]));
    for (int k = 0; k < 10; ++k) {
        const auto [i, j] = qn::CoppiePosizioni[k];
        MSFlexGrid10->setTextMatrix(0, k + 1, QStringLiteral("%1-%2").arg(i + 1).arg(j + 1));
    }
    MSFlexGrid10->setRedraw(true);

    MSFlexGrid5->setRedraw(false);
    MSFlexGrid6->setRedraw(false);
    MSFlexGrid7->setRedraw(false);
    MSFlexGrid4->setRedraw(false);
    for (int c = 0; c < 5; ++c) {
        const QString p = QString::fromLatin1(Posizioni[c]);
        MSFlexGrid5->setTextMatrix(0, c + 1, p);
        MSFlexGrid6->setTextMatrix(0, c, p);
        MSFlexGrid6->setCellBackColor(0, c, QColor(192, 192, 192));
        MSFlexGrid7->setTextMatrix(0, c, p);
        MSFlexGrid4->setTextMatrix(0, c + 2, p);
    }
    for (int w = 0; w < qn::NumeroRuote; ++w) MSFlexGrid5->setTextMatrix(w + 1, 0, qs(qn::NomeRuotaEsteso(w)).left(2));
    MSFlexGrid5->setRedraw(true);
    MSFlexGrid6->setRedraw(true);
    MSFlexGrid7->setRedraw(true);
    MSFlexGrid4->setRedraw(true);

    riempiCombo8();

    MSFlexGrid3->setRedraw(false);
    MSFlexGrid3->Clear();
    MSFlexGrid3->setTextMatrix(0, 0, QStringLiteral("NAZIONALE"));
    MSFlexGrid3->setCellFontSize(0, 0, 12);
    MSFlexGrid3->setCellBackColor(0, 0, Blu);
    MSFlexGrid3->setCellForeColor(0, 0, Ciano);
    MSFlexGrid3->show();

    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        g->setTextMatrix(w + 2, 0, qs(qn::NomeRuotaEsteso(w)));
        g->setCellBackColor(w + 2, 0, Blu);
        g->setCellForeColor(w + 2, 0, Ciano);
        g->setCellBackColor(w + 2, 6, Grigio);
    }
    g->setTextMatrix(0, 0, QStringLiteral(" "));
    g->setTextMatrix(1, 0, QStringLiteral(" "));
    g->setTextMatrix(0, 1, QStringLiteral("Data:"));
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 2; ++r) {
            g->setCellBackColor(r, c, GrigioScuro);
            g->setCellForeColor(r, c, Ciano);
        }
    for (int c = 0; c < 5; ++c) g->setTextMatrix(1, c + 1, QString::fromLatin1(Posizioni[c]));
}

void Archivio::MostraEstrazione() {
    const qn::Istantanea& s = dati();
    if (s.quante() == 0) return;
    const int32_t k = std::clamp(estrazioneMostrata(), s.primo, s.ultimo);
    Scrivi();
    Frame3->setTitle(QStringLiteral("Modifica Estrazione N° %1").arg(k));
    Label1->setText(QString::number(k));

    auto* g = MSFlexGrid1;
    const QString data = qs(qn::TestoDataGriglia(s.data(k)));
    for (int c = 1; c <= 5; ++c) g->setTextMatrix(0, c, data);
    if (k >= qn::PrimaEstrazioneNazionale) {
        const auto& naz = s.numeriNazionale(k);
        for (int p = 0; p < qn::NumeriPerRuota; ++p) MSFlexGrid3->setTextMatrix(0, p + 1, QString::number(naz[p]));
        MSFlexGrid3->setRedraw(true);
        MSFlexGrid3->show();
    } else {
        MSFlexGrid3->setRedraw(true);
        MSFlexGrid3->hide();
    }
    const QString posto = QStringLiteral("%1 / %2").arg(k).arg(s.ultimo);
    for (int r = 0; r < 2; ++r) {
        g->setTextMatrix(r, 0, posto);
        g->setCellFontSize(r, 0, 8);
    }
    Label3->setText(QString::number(indici().Annuale(k)));
    Label4->setText(QString::number(indici().Mensile(k)));
    VisualizzaDati();
    g->setRedraw(true);
}

void Archivio::VisualizzaDati() {
    MSFlexGrid1->setRedraw(false);
    calcolaTabella();
    VisualizzaUltima();
    if (Combo6->currentIndex() > 0) VisualizzaPersonali();
    if (List4->count() > 0 && Combo7->currentIndex() > 0) VisualizzaFormazioniPersonali(List4->currentRow());
    Ripetizioni();
    VisualizzaEstrazioni();
    MSFlexGrid1->setRedraw(true);
}

void Archivio::VisualizzaUltima() {
    const qn::RecordEstrazione& e = estrazioneMostrataRecord();
    const qn::ClassiEstrazione classi = qn::CalcolaClassi(e);
    // While an entry or a change is open the draw grid holds the user's numbers: only
    // the class grids follow the draw.
    const bool griglia = !occupato();
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int w = 0; w < qn::NumeroRuote; ++w) {
        int somma = 0;
        for (int p = 0; p < qn::NumeriPerRuota; ++p) {
            if (griglia) {
                g->setCellBackColor(w + 2, p + 1, Bianco);
                g->setTextMatrix(w + 2, p + 1, qs(qn::TestoCella(e.Numeri[w][p])));
            }
            classiCella(classi, w, p);
            somma += e.Numeri[w][p];
        }
        if (griglia) g->setTextMatrix(w + 2, 6, QString::number(somma));
    }
    g->setRedraw(true);
}

void Archivio::Command1_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    impostaStato(Stato::Navigazione);
    if (numeroEstrazioni() > 0) didascalia_ = qs(qn::DidascaliaArchivio(dati().data(numeroEstrazioni())));
    setWindowTitle(didascalia_);
    mostraA(1);
}

void Archivio::Ultima_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    tornaANavigazione(0);
}

void Archivio::Esc_Click() {
    if (occupato()) {
        if (!confermaPerdita(qn::TestoDatiPersiChiusura)) return;
        impostaStato(Stato::Navigazione);
    }
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) s->close();
    else close();
}

void Archivio::closeEvent(QCloseEvent* e) {
    if (occupato() && sessione().occupato()) {
        if (!confermaPerdita(qn::TestoDatiPersiChiusura)) {
            principale()->impostaTestoAiuto({});
            e->ignore();
            return;
        }
    }
    if (occupato()) {
        stato_ = Stato::Navigazione;
        sessione().impostaOccupato(false);
    }
    ChiudiIconaArchivio(principale());
    e->accept();
}

void Archivio::Info_Click() {
    ApriGuidaFinestra(this);
}

void Archivio::Command13_Click() {
    if (auto* a = principale()->menuPrincipale()->azione(QStringLiteral("mnuArchivioSuper")); a && a->isEnabled())
        a->trigger();
}

void Archivio::minimizzato(bool si) {
    auto* s = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (si) {
        if (s) s->hide();
        MostraIconaArchivio(principale(), this);
    } else {
        ChiudiIconaArchivio(principale());
    }
}

bool Archivio::eventFilter(QObject* o, QEvent* e) {
    if (o == MSFlexGrid1 || o == MSFlexGrid3) {
        auto* g = static_cast<FlexGrid*>(o);
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
                // Digits reach the grids only while an entry or a change is open.
                if (occupato()) Protetto(this, [this, g, t] { digita(g, t[0]); });
                return true;
            }
        } else if (e->type() == QEvent::FocusIn && o == MSFlexGrid1 && MSFlexGrid1->row() < 2) {
            MSFlexGrid1->setCurrentCell(2, std::max(1, MSFlexGrid1->col()));
        }
    } else if (o == parentWidget() && e->type() == QEvent::WindowStateChange) {
        minimizzato(parentWidget()->isMinimized());
    }
    return FinestraFiglia::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------
// Typing
// ---------------------------------------------------------------------------------

void Archivio::digita(FlexGrid* g, QChar cifra) {
    const int r = g->row();
    const int c = g->col();
    const bool cella = g == MSFlexGrid1 ? (r >= 2 && r <= 11 && c >= 1 && c <= 5) : (r == 0 && c >= 1 && c <= 5);
    if (!cella) return;
    if (cifre_ >= 2) azzeraCifre();
    testoCifre_[cifre_++] = QString(cifra);
    g->setTextMatrix(r, c, testoCifre_[0] + testoCifre_[1]);
    if (cifre_ == 2) {
        g->setCurrentCell(r, c + 1);  // the change of cell empties the digits and wraps
        azzeraCifre();
    }
}

void Archivio::MSFlexGrid1_RowColChange(int riga, int colonna) {
    azzeraCifre();
    if (!occupato() || colonna != 6 || inSpostamento_) return;
    inSpostamento_ = true;
    if (riga < 11) {
        MSFlexGrid1->setCurrentCell(riga + 1, 1);
    } else {
        // After the last wheel: the national wheel when it is open, else the first wheel.
        MSFlexGrid1->setCurrentCell(2, 1);
        if (MSFlexGrid3->isVisible() && MSFlexGrid3->isEnabled()) {
            MSFlexGrid3->setFocus();
            MSFlexGrid3->setCurrentCell(0, 1);
        }
    }
    inSpostamento_ = false;
    azzeraCifre();
}

void Archivio::MSFlexGrid3_RowColChange(int, int colonna) {
    azzeraCifre();
    if (!occupato() || colonna != 6 || inSpostamento_) return;
    inSpostamento_ = true;
    MSFlexGrid3->setCurrentCell(0, 1);
    inSpostamento_ = false;
    azzeraCifre();
}

// ---------------------------------------------------------------------------------
// A new draw
// ---------------------------------------------------------------------------------

qn::EstrazioneDigitata Archivio::voceDigitata() const {
    qn::EstrazioneDigitata v;
    v.giorno = Combo2[0]->currentText().toStdString();
    v.mese = Combo2[1]->currentText().toStdString();
    v.anno = Combo2[2]->currentText().toStdString();
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p) v.ruote[w][p] = MSFlexGrid1->TextMatrix(w + 2, p + 1).toStdString();
    for (int p = 0; p < qn::NumeriPerRuota; ++p) v.nazionale[p] = MSFlexGrid3->TextMatrix(0, p + 1).toStdString();
    return v;
}

void Archivio::svuotaNumeri() {
    auto* g = MSFlexGrid1;
    g->setRedraw(false);
    for (int r = 2; r < 12; ++r)
        for (int c = 1; c < 7; ++c) {
            g->setTextMatrix(r, c, QString());
            if (c < 6) g->setCellBackColor(r, c, Bianco);
        }
    for (int c = 1; c < 6; ++c) g->setTextMatrix(0, c, QString());
    g->setTextMatrix(0, 1, QStringLiteral("Data:"));
    g->setRedraw(true);
    for (int c = 1; c < 7; ++c) MSFlexGrid3->setTextMatrix(0, c, QString());
}

void Archivio::riempiNumeri(const qn::NumeriLetti& numeri) {
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p)
            MSFlexGrid1->setTextMatrix(w + 2, p + 1, numeri.ruote[w][p] > 0 ? QString::number(numeri.ruote[w][p]) : QString());
    for (int p = 0; p < qn::NumeriPerRuota; ++p)
        MSFlexGrid3->setTextMatrix(0, p + 1, numeri.nazionale[p] > 0 ? QString::number(numeri.nazionale[p]) : QString());
}

void Archivio::mostraListeDate(qn::Data proposta) {
    inRiempimento_ = true;
    Combo2[1]->clear();
    for (int m = 1; m <= 12; ++m) Combo2[1]->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    Combo2[2]->clear();
    for (int a = 0; a <= 10; ++a) Combo2[2]->addItem(QString::number(proposta.Anno + a));
    inRiempimento_ = false;
    selezionaData(proposta);
    for (auto* c : Combo2) c->show();
}

void Archivio::selezionaData(qn::Data d) {
    // A part that the lists do not offer leaves its list as it is.
    auto scegli = [](QComboBox* c, int valore) {
        for (int i = 0; i < c->count(); ++i)
            if (qn::ValoreNumerico(c->itemText(i).toStdString()) == valore) {
                c->setCurrentIndex(i);
                return;
            }
    };
    inRiempimento_ = true;
    scegli(Combo2[2], d.Anno);
    scegli(Combo2[1], d.Mese);
    inRiempimento_ = false;
    ScriviGiorni(int(qn::ValoreNumerico(Combo2[1]->currentText().toStdString())),
                 int(qn::ValoreNumerico(Combo2[2]->currentText().toStdString())));
    inRiempimento_ = true;
    scegli(Combo2[0], d.Giorno);
    inRiempimento_ = false;
    scriviGiornoSettimana();
}

void Archivio::Combo2_Click(int indice) {
    if (inRiempimento_ || Combo2[indice]->currentText().isEmpty()) return;
    if (indice == 0) {
        scriviGiornoSettimana();
        return;
    }
    ScriviGiorni(int(qn::ValoreNumerico(Combo2[1]->currentText().toStdString())),
                 int(qn::ValoreNumerico(Combo2[2]->currentText().toStdString())));
}

void Archivio::ScriviGiorni(int mese, int anno) {
    inRiempimento_ = true;
    Combo2[0]->clear();
    const int giorni = qn::GiorniDelMese(mese, anno);
    for (int g = 1; g <= giorni; ++g) Combo2[0]->addItem(QString::number(g));
    Combo2[0]->setCurrentIndex(giorni > 0 ? 0 : -1);
    inRiempimento_ = false;
    scriviGiornoSettimana();
}

void Archivio::scriviGiornoSettimana() {
    const qn::Data d{int16_t(qn::ValoreNumerico(Combo2[0]->currentText().toStdString())),
                     int16_t(qn::ValoreNumerico(Combo2[1]->currentText().toStdString())),
                     int16_t(qn::ValoreNumerico(Combo2[2]->currentText().toStdString()))};
    if (!qn::DataReale(d)) return;
    MSFlexGrid1->setTextMatrix(0, 5, qs(qn::TestoDataGriglia(d)).left(3) + QLatin1Char(' '));
}

void Archivio::avviaInserimento() {
    impostaStato(Stato::Inserimento);
    Label1->clear();
    Label3->clear();
    Label4->clear();
    Scrivi();
    svuotaNumeri();
    const int32_t n = numeroEstrazioni();
    const qn::Data proposta = n > 0 ? dati().data(n) : qn::Data{7, 1, 1871};
    for (int r = 0; r < 2; ++r) MSFlexGrid1->setTextMatrix(r, 0, QStringLiteral(" "));
    mostraListeDate(proposta);
    setWindowTitle(QStringLiteral("Inserisci Estrazione"));
    MSFlexGrid3->show();
    MSFlexGrid3->setRedraw(true);
    MSFlexGrid1->setRedraw(true);
    MSFlexGrid1->setFocus();
    MSFlexGrid1->setCurrentCell(2, 1);
    azzeraCifre();
}

void Archivio::Inserisci_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
}

void Archivio::ClipB_Click() {
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
    VisualizzaClip(QGuiApplication::clipboard()->text());
}

bool Archivio::VisualizzaClip(const QString& testo) {
    const bool conNazionale = numeroEstrazioni() + 1 >= qn::PrimaEstrazioneNazionale;
    const qn::EsitoTestoEstrazione esito = qn::LeggiEstrazioneDaTesto(testo.toStdString(), conNazionale);
    if (esito.valido) {
        riempiNumeri(esito.numeri);
        return true;
    }
    QString messaggio = qs(qn::TestoAppuntiNonValidi);
    if (!esito.dettaglio.empty()) messaggio += QLatin1Char('\n') + qs(esito.dettaglio);
    MostraMessaggio(this, messaggio, QMessageBox::Warning);
    return false;
}

void Archivio::web_Click() {
    const QString indirizzo = QString::fromStdString(sessione().impostazioni().LinkWeb[0]).trimmed();
    if (indirizzo.isEmpty()) {
        MostraMessaggio(this, qs(qn::TestoFonteWebAssente), QMessageBox::Warning);
        return;
    }
    QPointer<Archivio> io(this);
    const std::optional<qn::EsitoPagina> pagina = LeggiEstrazioneDalWeb(this, indirizzo);
    if (!io || !pagina) return;
    if (!ChiediSiNo(this, qs(qn::DomandaPrelievo(pagina->data)), QMessageBox::NoIcon)) return;
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    avviaInserimento();
    selezionaData(pagina->data);
    // The page's numbers go straight into the grids; the clipboard is left alone.
    if (pagina->valido) riempiNumeri(pagina->numeri);
    else VisualizzaClip(QString::fromStdString(pagina->testo));
}

void Archivio::Command2_Click() {
    if (occupato()) return;
    AggiornaArchivioDalWeb(principale());
}

void Archivio::Salva_Click() {
    if (stato_ != Stato::Inserimento) return;
    const qn::EsitoNuovaEstrazione esito = qn::ControllaNuovaEstrazione(dati(), voceDigitata());
    MDIForm1* p = principale();
    if (!esito.valido) {
        if (esito.messaggio == qn::TestoDatiNonConformi) p->ArchiviaEstrazione(1, esito.estrazione, esito.nazionale.Numeri);
        else MostraMessaggio(this, qs(esito.messaggio), QMessageBox::Warning);
        return;
    }
    QPointer<Archivio> io(this);
    try {
        // On "Sì" the draw is archived and every tool window, this one included, closes.
        p->ArchiviaEstrazione(2, esito.estrazione, esito.nazionale.Numeri);
    } catch (const std::exception& e) {
        MostraErrore(p, TestoScritturaFallita(e, QStringLiteral("L'estrazione non è stata archiviata:")));
        if (io) tornaANavigazione(0);
        else p->sessione().impostaOccupato(false);
    }
}

void Archivio::Command7_Click() {
    if (stato_ == Stato::Modifica) return;
    if (occupato() && !confermaPerdita(qn::TestoDatiPersi)) return;
    tornaANavigazione(0);
}

// ---------------------------------------------------------------------------------
// Changing stored draws
// ---------------------------------------------------------------------------------

void Archivio::avviaModifica(qn::TipoModifica tipo) {
    const int32_t k = estrazioneMostrata();
    const bool correzione = tipo == qn::TipoModifica::Correzione;
    if (correzione) {
        if (!ChiediSiNo(this, QStringLiteral("Modificare Estrazione Visualizzata N° %1").arg(k), QMessageBox::NoIcon))
            return;
    } else {
        if (!ChiediSiNo(this, QStringLiteral("Inserire estrazione mancante dopo l'estrazione visualizzata N° %1").arg(k),
                        QMessageBox::NoIcon))
            return;
        if (!qn::InserimentoPermesso(k)) {
            MostraMessaggio(this, qs(qn::TestoNoInserimento));
            return;
        }
    }
    if (stato_ == Stato::Modifica && !confermaPerdita(qn::TestoDatiPersi)) return;

    tipoModifica_ = tipo;
    impostaStato(Stato::Modifica);
    Label1->clear();
    Label3->clear();
    Label4->clear();
    if (correzione) {
        // The grids keep the numbers shown, so only what is wrong is retyped.
        for (int c = 1; c < 6; ++c) MSFlexGrid1->setTextMatrix(0, c, QString());
        MSFlexGrid1->setTextMatrix(0, 1, QStringLiteral("Data:"));
    } else {
        Scrivi();
        svuotaNumeri();
        MSFlexGrid3->show();
    }
    MSFlexGrid3->setRedraw(true);
    MSFlexGrid1->setRedraw(true);
    mostraListeDate(dati().data(k));
    MSFlexGrid3->setEnabled(MSFlexGrid3->isVisibleTo(this));
    MSFlexGrid1->setFocus();
    MSFlexGrid1->setCurrentCell(2, 1);
    azzeraCifre();
}

void Archivio::Command3_Click() { avviaModifica(qn::TipoModifica::Correzione); }

void Archivio::Command5_Click() { avviaModifica(qn::TipoModifica::Inserimento); }

void Archivio::Command6_Click() {
    if (stato_ != Stato::Modifica) return;
    if (!ChiediSiNo(this, QStringLiteral("Vuoi Salvare la Modifica ?"), QMessageBox::NoIcon)) return;
    const qn::EsitoModifica esito = qn::ControllaModifica(dati(), tipoModifica_, estrazioneMostrata(), voceDigitata());
    if (!esito.valido) {
        // The change stays open with everything as typed.
        MostraMessaggio(this, qs(esito.messaggio), QMessageBox::Warning);
        return;
    }
    eseguiRiscrittura(esito.modifica);
}

void Archivio::Command4_Click() {
    if (stato_ != Stato::Modifica) return;
    tornaANavigazione(0);
}

void Archivio::Command8_Click() {
    const int32_t k = estrazioneMostrata();
    if (!ChiediSiNo(this, QStringLiteral("Eliminare estrazione N° %1").arg(k), QMessageBox::NoIcon)) return;
    if (!qn::EliminazionePermessa(k)) {
        MostraMessaggio(this, qs(qn::TestoNoEliminazione));
        return;
    }
    if (stato_ == Stato::Modifica && !confermaPerdita(qn::TestoDatiPersi)) return;
    qn::Modifica m;
    m.tipo = qn::TipoModifica::Eliminazione;
    m.estrazione = k;
    eseguiRiscrittura(m);
}

void Archivio::eseguiRiscrittura(const qn::Modifica& m) {
    MDIForm1* p = principale();
    // Until the derived data is rebuilt the archive is busy: the main window stays open.
    p->sessione().impostaOccupato(true);
    QTimer& ticker = p->barraStato()->Timer1;
    const bool tickerAttivo = ticker.isActive();
    ticker.stop();
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qn::SalvaModifica(p->sessione().accesso().PercorsoArchivio, p->sessione().accesso().PercorsoNazionale, m);
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        if (tickerAttivo) ticker.start();
        // Both archive files are replaced together or not at all.
        MostraErrore(this, TestoScritturaFallita(
                               e, QStringLiteral("La modifica non è stata salvata, l'archivio è rimasto invariato:")));
        tornaANavigazione(m.estrazione);
        return;
    }
    AggiornaArchivioModificato();
}

void Archivio::AggiornaArchivioModificato() {
    setWindowTitle(QStringLiteral("Attendere Elaborazione"));
    stato_ = Stato::Navigazione;
    // Rebuilds the derived files, closes the tool windows (this one too) and shows the notice.
    principale()->ArchivioCambiato(MDIForm1::CambioArchivio::Modifica);
}

// ---------------------------------------------------------------------------------

Archivio* ApriArchivio(MDIForm1* principale) {
    auto* f = FinestraFiglia::Mostra<Archivio>(principale);
    if (auto* s = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        if (!f->property("qn_filtro").toBool()) {
            s->installEventFilter(f);
            f->setProperty("qn_filtro", true);
            s->move(0, 0);
            s->adjustSize();
        }
    }
    return f;
}

}  // namespace qnui
