/*
 * Shows five lists of number groups side by side, lets the user mark one row, and compares that
 * row, or the numbers on the clipboard, with the lists. The selection and the comparison results
 * live in one qn::ConfrontoTop, built by CaricaLunghette; clicks and buttons change that object,
 * then dipingi redraws the grids from it. The same index picks a grid, its list and the count of
 * numbers in its rows. The finder dialog at the end copies those lists from the comparison window,
 * ranks them and keeps its own result rows. Both windows can store a chosen row in the series
 * archive.
 */
#include "ui/series/TopConfronto.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "common/File.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"
#include "ui/app/Sessione.h"
#include "ui/series/ServiziRicerche.h"
#include "ui/services/Guida.h"
#include "ui/series/ServiziSerie.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/CaricaTabella.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("   Selezionare con il tasto sinistro del mouse la riga corrispondente alla lunghetta che si vuole analizzare,") +
           QStringLiteral(" successivamente attivare il tasto <Confronta> per evidenziarne gli elementi comuni. ");
}

struct Suggerimento {
    QString primo, poi;
};

}  // namespace

// The grids and buttons must exist before ImpostaForm places them, and CaricaLunghette must run
// before any click, because the handlers dereference confronto_ without a test. AdattaAlTesto
// comes last, since it works on the texts and positions already set.
TopConfronto::TopConfronto(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuTopElementiComuni"), Descrizione()) {
    intitola(QStringLiteral("TopConfronto"), QStringLiteral("Da Estratto a Cinquina"));
    apriInAltoASinistra();
    aggiornaAllAttivazione(false);
    // A child widget paints its own background only with this on; without it the silver set in the
    // palette would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colori::Argento);
    setPalette(p);
    for (int g = 0; g < qn::NumeroListeTop; ++g) {
        auto* f = new FlexGrid(this);
        Nomina(f, "MSFlexGrid1", g);
        MSFlexGrid1[g] = f;
        // The index g is captured by value, so each grid reports its own list number to the shared
        // handler.
        connect(f, &FlexGrid::clicked, this, [this, g](int r, int c) { Protetto(this, [&] { MSFlexGrid1_Click(g, r, c); }); });
    }
    auto pulsante = [this](const QString& testo, const QString& suggerimento) {
        auto* b = new QPushButton(testo, this);
        b->setToolTip(suggerimento);
        return b;
    };
    Command1 = pulsante(QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"));
    Command2 = pulsante(QString(), QString());
    ImpostaAiuto(Command2, QStringLiteral("Guida in Linea"));
    Command3 = pulsante(QStringLiteral("Confronta"), QStringLiteral("Confronta la serie selezionata con le altre"));
    Command5 = pulsante(QStringLiteral("Confronta con Appunti"), QStringLiteral("Confronta le serie con gli appunti"));
    Command6 = pulsante(QStringLiteral("Elabora Serie"), QStringLiteral("Visualizza serie selezionata"));
    Command7 = pulsante(QStringLiteral("Salva Serie"), QStringLiteral("Salva serie selezionata in archivio serie"));
    Command8 = pulsante(QStringLiteral("Trova Migliore"), QStringLiteral("Ricerca le Serie Migliori"));
    for (auto [b, n] : {std::pair<QPushButton*, const char*>{Command1, "Command1"}, {Command2, "Command2"},
                        {Command3, "Command3"}, {Command5, "Command5"}, {Command6, "Command6"}, {Command7, "Command7"},
                        {Command8, "Command8"}})
        Nomina(b, n);
    // These three buttons get their tooltips replaced in eventFilter when the mouse enters them.
    for (QPushButton* b : {Command3, Command5, Command6}) b->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command3_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command6_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command7_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Command8_Click(); }); });
    ImpostaForm();
    CaricaLunghette();
    // A button that grows to hold its text keeps the window's margin at its right.
    const int margine = minimumWidth() - (Command1->x() + Command1->width());
    AdattaAlTesto(this);
    int destra = 0;
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6, Command7, Command8})
        destra = std::max(destra, b->x() + b->width());
    // The minimum width can only grow here. If the widest button now ends at 900 pixels and the
    // margin was 40, the minimum becomes 940, unless it was already larger.
    setMinimumWidth(std::max(minimumWidth(), destra + margine));
}

// Works in twips and converts with px at the point of use. Two running sums are kept: x in pixels,
// to put each grid against the previous one, and griglie in twips, because the later formulas add
// it to other twip values before converting.
void TopConfronto::ImpostaForm() {
    int x = px(50);
    int griglie = 0;  // their widths, in twips
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(8);
    for (int g = 0; g < qn::NumeroListeTop; ++g) {
        FlexGrid* f = MSFlexGrid1[g];
        const int n = qn::NumeriListaTop(g);
        f->setFont(verdana);
        f->setSelectionBehavior(QAbstractItemView::SelectRows);
        f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // 330 twips a column and 579 more: column 0 is 580 wide, and the rest of it holds the
        // vertical scroll bar.
        const int larghezza = 330 * (n + 1) + 579;
        // With n = 5 the width is 330 * 6 + 579 = 2559 twips. The height given here is only a
        // starting value: resizeEvent replaces it to follow the window.
        f->setGeometry(x, 0, px(larghezza), px(6840 - 100));
        x += f->width();
        griglie += larghezza;
    }
    // The buttons in one column right of the grids, a sixth of a button's width from them.
    const int sinistra = px(griglie + 1452 / 6);
    // Each button is 825 twips high and the step is 960, which leaves 135 between them. The
    // seventh starts at 120 + 6 * 960 = 5880 and ends at 6705, inside the 6840 of the window.
    int alto = 120;
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6, Command7, Command8}) {
        b->setGeometry(sinistra, px(alto), px(1452), px(825));
        alto += 960;
    }
    // With its frame as wide as the grids and one and a half buttons, less 100 twips; 6840
    // twips high inside.
    setMinimumSize(DentroLaCornice(this, griglie + 1452 * 3 / 2 - 100, 0).width(), px(6840));
    resize(minimumSize());
}

// Builds the comparison anew from the files and the archive, so an earlier selection or comparison
// is dropped with the old object.
void TopConfronto::CaricaLunghette() {
    std::array<qn::ListaTop, qn::NumeroListeTop> liste;
    for (int g = 0; g < 4; ++g) {
        // The files are numbered in the opposite order to the grids: grid 0 reads file 3 and grid
        // 3 reads file 0.
        const std::string percorso = sessione().percorsoFile("Archivio/" + std::string(qn::NomeFileTop(3 - g)));
        std::string testo;
        try {
            testo = qn::LeggiTutto(percorso);
        } catch (const std::exception&) {
            // A file that cannot be read leaves its list empty.
        }
        liste[g] = qn::CaricaListaTop(testo, qn::NumeriListaTop(g));
    }
    auto snap = sessione().archivio();
    // The fifth list has no file: it is worked out from the delays at the last draw of the
    // session's archive. With no archive, or an empty one, only its n is set.
    if (snap && snap->quante() > 0) liste[4] = qn::ListaEstratti(qn::CalcolaRitardiAttuali(*snap, snap->ultimo).ritardo);
    else liste[4].n = 1;
    // The lists are moved into the comparison, so from here on they must be read through
    // confronto_ and not from the local array.
    confronto_ = std::make_unique<qn::ConfrontoTop>(std::move(liste));
    for (int g = 0; g < qn::NumeroListeTop; ++g) {
        CaricaTabella(*MSFlexGrid1[g], qn::TabellaListaTop(*confronto_, g));
    }
}

// Redraws all five grids, because a selection or a comparison made in one list can change how rows
// of the others are shown.
void TopConfronto::dipingi() {
    for (int g = 0; g < qn::NumeroListeTop; ++g) CaricaCelle(*MSFlexGrid1[g], qn::TabellaListaTop(*confronto_, g), 0, 0);
}

// Row 0 and column 0 are ignored. Grid rows count from 1 and list rows from 0, so a click on row 3
// of grid 1 selects row 2 of list 1.
void TopConfronto::MSFlexGrid1_Click(int griglia, int riga, int colonna) {
    if (riga < 1 || colonna < 1) return;
    confronto_->Seleziona(griglia, riga - 1);
    dipingi();
}

// The common guard of the commands that need a chosen row. It has already told the user when it
// returns false, so the callers just leave.
bool TopConfronto::selezioneOMessaggio() {
    if (confronto_->haSelezione()) return true;
    MostraMessaggio(this, QStringLiteral("Selezionare Serie col Mouse"), QMessageBox::Warning);
    return false;
}

void TopConfronto::Command3_Click() {
    if (!selezioneOMessaggio()) return;
    // The outcome stays inside confronto_ and is not seen until dipingi reads it back.
    confronto_->Confronta();
    dipingi();
}

// Needs no selected row, only text on the clipboard. Text without numbers is not stopped here:
// only a wholly empty clipboard gives the warning.
void TopConfronto::Command5_Click() {
    const QString testo = QGuiApplication::clipboard()->text();
    if (testo.isEmpty()) {
        MostraMessaggio(this, QStringLiteral("Gli appunti sono vuoti"), QMessageBox::Warning);
        return;
    }
    confronto_->ConfrontaAppunti(qn::NumeriAppunti(u8(testo)));
    dipingi();
    for (FlexGrid* f : MSFlexGrid1) {
        // The highlight is cleared first because switching to NoSelection only prevents new
        // selections and leaves an existing one in place. The row selected in confronto_ is not
        // touched by this loop.
        f->clearSelection();
        f->setSelectionMode(QAbstractItemView::NoSelection);
    }
}

void TopConfronto::Command6_Click() {
    if (!selezioneOMessaggio()) return;
    ApriSerie(principale(), confronto_->NumeriSelezionati());
}

void TopConfronto::Command7_Click() {
    if (!selezioneOMessaggio()) return;
    if (!ChiediSiNo(this, QStringLiteral("Salvare Serie ?"))) return;
    std::string testo;
    // Gives a text such as "5 12 33 ", each number followed by a space, the last one too.
    for (int x : confronto_->NumeriSelezionati()) testo += std::to_string(x) + " ";
    SalvaSerieInArchivio(this, principale(), testo, {false, true});
}

void TopConfronto::Command8_Click() {
    // The dialog lives on the stack: exec returns when it is closed, and it is destroyed at the
    // end of this method.
    TrovaMigliore finestra(this, principale());
    finestra.exec();
}

// Enter arrives before Qt asks for the tooltip, so the new text is in place when the tip appears.
// The event is only observed and still goes on to the base class.
bool TopConfronto::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Enter) {
        if (oggetto == Command3) Command3->setToolTip(QStringLiteral("Confronta Serie selezionata con tutte le altre serie"));
        else if (oggetto == Command5) Command5->setToolTip(QStringLiteral("Confronta il contenuto Appunti con i listati"));
        else if (oggetto == Command6) Command6->setToolTip(QStringLiteral("Elabora Serie selezionata"));
    }
    return FinestraFiglia::eventFilter(oggetto, evento);
}

void TopConfronto::resizeEvent(QResizeEvent* e) {
    FinestraFiglia::resizeEvent(e);
    // The grids, from the window's top, end 580 twips above the foot of the window with its
    // frame.
    const int altezza = std::max(px(1000), ConLaCornice(this).height() - MSFlexGrid1[0]->y() - px(580));
    // Only the height follows the window; the widths stay as ImpostaForm set them. The floor of
    // px(1000) in altezza keeps the grids usable when the window is very low.
    for (FlexGrid* f : MSFlexGrid1) f->resize(f->width(), altezza);
}

TopConfronto* ApriTopConfronto(Ospite* principale) { return FinestraFiglia::Mostra<TopConfronto>(principale); }

// ---------------------------------------------------------------- the finder

TrovaMigliore::TrovaMigliore(TopConfronto* confronto, Ospite* principale)
    : QDialog(confronto), confronto_(confronto), principale_(principale) {
    setObjectName(QStringLiteral("trovaMigliore"));
    setWindowTitle(QStringLiteral("Trova Serie Migliore"));
    setWindowIcon(principale->finestra()->windowIcon());
    setModal(true);
    const std::array<QString, 4> nomi = {QStringLiteral("Cinquina"), QStringLiteral("Quartina"), QStringLiteral("Terzina"),
                                         QStringLiteral("Ambo")};
    // The button index is also the list index given to the ranking, so the names must stay in the
    // order of the first four lists of the comparison.
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(nomi[i], this);
        Option1[i]->setGeometry(px(120 + 1200 * i), px(120), px(1150), px(330));
        // The clicked signal comes from the user and not from setChecked. That matters just below,
        // where the first button is checked before MSFlexGrid1 exists and ScriviGrid would have no
        // grid to fill.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { ScriviGrid(i); });
    }
    Option1[0]->setChecked(true);
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setGeometry(px(120), px(600), px(4695), px(4200));
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(px(120), px(4900), px(4695), px(250));
    ProgressBar1->hide();
    // Never shown: its text is the store for the last clicked row, written by MSFlexGrid1_Click
    // and read by SalvaInArchivio.
    Label2 = new QLabel(this);
    Label2->hide();
    auto pulsante = [this](const QString& testo, const QString& suggerimento, int x) {
        return Pulsante(this, testo, suggerimento, x, 5300, 1500, 495);
    };
    Command2 = pulsante(QStringLiteral("Elabora"), QStringLiteral("Avvia la Ricerca"), 120);
    Command4 = pulsante(QStringLiteral("Salva Serie"), QStringLiteral("Salva serie selezionata in archivio serie"), 1720);
    Command1 = pulsante(QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 3320);
    // The design names of the controls.
    for (auto [c, n] : {std::pair<QWidget*, const char*>{MSFlexGrid1, "MSFlexGrid1"}, {ProgressBar1, "ProgressBar1"},
                        {Label2, "Label2"}, {Command1, "Command1"}, {Command2, "Command2"}, {Command4, "Command4"}})
        Nomina(c, n);
    for (int i = 0; i < 4; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, [this] {
        Protetto(this, [this] {
            // Radio buttons with the same parent exclude each other, so at most one is checked and
            // the loop stops at it.
            for (int i = 0; i < 4; ++i)
                if (Option1[i]->isChecked()) {
                    TrovaSerieMigliore(i);
                    break;
                }
        });
    });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [this] { SalvaInArchivio(); }); });
    connect(MSFlexGrid1, &FlexGrid::clicked, this, [this](int r, int) { MSFlexGrid1_Click(r); });
    ScriviGrid(0);
    setFixedSize(px(120 + 4695 + 120 + 200), px(5300 + 495 + 200));
    AdattaAlTesto(this);
}

// Choosing another kind of group empties the ranking and changes the heading only; the search
// itself waits for "Elabora".
void TrovaMigliore::ScriviGrid(int g) {
    righe_.clear();
    titolo_ = u8(Option1[g]->text());
    CaricaTabella(*MSFlexGrid1, qn::TabellaMigliori(righe_, titolo_));
}

void TrovaMigliore::TrovaSerieMigliore(int g) {
    std::array<qn::ListaTop, qn::NumeroListeTop> liste;
    // Copies the lists from the comparison window, so the ranking works on the data shown there
    // without reading the files again.
    for (int i = 0; i < qn::NumeroListeTop; ++i) liste[i] = confronto_->confronto().lista(i);
    // The qn:: prefix is needed: without it the name would find this method instead of the ranking
    // function.
    righe_ = qn::TrovaSerieMigliore(liste, g);
    titolo_ = u8(Option1[g]->text());
    CaricaTabella(*MSFlexGrid1, qn::TabellaMigliori(righe_, titolo_));
}

void TrovaMigliore::MSFlexGrid1_Click(int riga) {
    // The row is stored before the test, so a click on the heading is remembered too and
    // SalvaInArchivio passes it on for judgement.
    Label2->setText(QString::number(riga));
    if (riga < 1) return;
    CaricaCelle(*MSFlexGrid1, qn::TabellaMigliori(righe_, titolo_, riga), 0, 0);
}

void TrovaMigliore::SalvaInArchivio() {
    std::vector<std::string> testi;
    // The texts start from grid row 0, the heading, so that the stored row number indexes them
    // without a shift. With no click yet the row is -1.
    for (int r = 0; r < MSFlexGrid1->rows(); ++r) testi.push_back(u8(MSFlexGrid1->TextMatrix(r, 0)));
    const int riga = Label2->text().isEmpty() ? -1 : Label2->text().toInt();
    const qn::RigaDaSalvare scelta = qn::RigaMiglioreDaSalvare(testi, riga);
    // A message means the row was refused, and scelta.testo is then not used.
    if (!scelta.messaggio.empty()) {
        MostraMessaggio(this, qs(scelta.messaggio), QMessageBox::Warning);
        return;
    }
    SalvaSerieInArchivio(this, principale_, scelta.testo, {true, false});
}

}  // namespace qnui
