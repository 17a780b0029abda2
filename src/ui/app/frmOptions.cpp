/*
 * Lets the user edit the program's settings on six tabbed pages and writes them back to the ini
 * file. The constructor builds the controls first and then loads them from imp_, a copy of the
 * settings. The spinners hold the raw stored integers and the read-only boxes beside them are just
 * a formatted view, refreshed through VScroll_Change. Nothing reaches the file before
 * cmdApply_Click, which checks the typed texts, rewrites the file, then takes the new values into
 * imp_ and emits impostazioniApplicate.
 */
#include "ui/app/frmOptions.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Misure.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "common/Collegamenti.h"
#include "common/File.h"
#include "settings/ControlloOpzioni.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/services/Guida.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {


// "Imposta Manuale", the last item of the period list.
constexpr int VoceManuale = 8;

// A period offered in Combo1 and the number of draws it stands for.
struct Periodo {
    const char* testo;
    int estrazioni;
};
// The counts follow two draws a week, 104 a year, so "3 anni" is 3 * 104 = 312. Combo1 lists the
// entries in this order and Combo1_Click uses the list index directly; the eight entries take
// indexes 0 to 7, which is why VoceManuale is 8. Adding a period means raising VoceManuale too.
constexpr Periodo Periodi[] = {{"1 mese", 8},   {"6 mesi", 52},  {"1 anno", 104}, {"2 anni", 208},
                               {"3 anni", 312}, {"4 anni", 416}, {"5 anni", 520}, {"10 anni", 1040}};

// A preset start of the search range: the button's caption, the text beside it, and the number of
// the draw it starts from, counted from 1.
struct DataPreimpostata {
    const char* didascalia;
    const char* descrizione;
    int primaEstrazione;
};
// The position in this table is the index of the Command1 button and the argument of
// Command1_Click. Both the loop that makes the buttons and the range check there use a literal 6,
// so a new row needs those changed as well.
constexpr DataPreimpostata Date[] = {
    {"07-01-1871", "Inizio del Lotto", 1},
    {"02-05-1874", "Aggiunta della ruota di Bari", 174},
    {"08-07-1939", "Aggiunta delle ruote di Genova e Cagliari", 3575},
    {"14-09-1946", "Inizio privo di estrazioni mancanti", 3950},
    {"12-03-1997", "Seconda estrazione settimanale", 6584},
    {"04-05-2005", "Aggiunta della ruota Nazionale", 7440},
};

// In index order, which Text7, PremiPredefiniti and the stored TabellaPremi share. The order on
// screen is a separate matter, set by OrdinePremi.
const char* const NomiPremi[qn::NumeroPremi] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Determinato"};
// Rows on screen, top to bottom.
constexpr int OrdinePremi[qn::NumeroPremi] = {0, 5, 1, 2, 3, 4};
// Written with a decimal comma, as ValidatorePremio wants it. The longest, "6000000", has exactly
// the 7 characters that typing allows in these boxes.
const char* const PremiPredefiniti[qn::NumeroPremi] = {"11,23", "250", "4500", "120000", "6000000", "55"};

// A payout: digits with at most one decimal comma; a typed "." becomes ",".
class ValidatorePremio : public QValidator {
public:
    using QValidator::QValidator;
    // The text is changed in place, so a typed "11.23" stands as "11,23" before it is tested. An
    // empty box is Acceptable, as is a comma still waiting for its decimals; "1,2,3" is Invalid
    // and the box refuses the keystroke.
    State validate(QString& testo, int&) const override {
        testo.replace(QLatin1Char('.'), QLatin1Char(','));
        static const QRegularExpression forma(QStringLiteral("^[0-9]*(,[0-9]*)?$"));
        return forma.match(testo).hasMatch() ? Acceptable : Invalid;
    }
};


// Value of a spinner divided by `divisore`, with "," and no trailing zeros.
QString diviso(int valore, double divisore) { return qs(qn::TestoNumero(valore / divisore)); }

// Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A plain
// cast would cut the fraction off.
int intero(double v) { return static_cast<int>(std::lround(v)); }

// A spinner of this window: a vertical scroll bar with its minimum at the top, so that the
// upper arrow lowers the value by one.
QScrollBar* nuovoSpinner(const char* nome, int minimo, int massimo, QWidget* padre) {
    auto* s = new QScrollBar(Qt::Vertical, padre);
    s->setObjectName(QString::fromLatin1(nome));
    // The range is also a filter on loading: setValue pulls a stored value outside it to the
    // nearer end, and "Applica" then saves that end.
    s->setRange(minimo, massimo);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setFixedHeight(34);
    return s;
}

QLineEdit* nuovaCasella(const char* nome, QWidget* padre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nome));
    return t;
}

// Typing stops at `massimo` characters; a longer text read from the settings stays whole in
// the box (and so reaches the file again as it was) and may only get shorter.
void LimitaDigitazione(QLineEdit* t, int massimo) {
    t->setMaxLength(massimo);
    // Follows the text as it shrinks: with a limit of 7, a stored text of 10 characters sets the
    // limit to 10, deleting one makes it 9, and below 7 it stays at 7.
    QObject::connect(t, &QLineEdit::textChanged, t,
                     [t, massimo](const QString& testo) { t->setMaxLength(std::max(massimo, int(testo.size()))); });
}

// A stored text put into a box whose typing is limited: whole, however long.
void MostraMemorizzato(QLineEdit* t, const QString& testo) {
    // The limit must rise before setText, because QLineEdit cuts a text that is longer than its
    // maximum. A name of 50 characters in a box limited to 40 gets a limit of 50.
    t->setMaxLength(std::max(t->maxLength(), int(testo.size())));
    t->setText(testo);
}

QLineEdit* nuovoDisplay(const char* nome, QWidget* padre) {
    auto* t = nuovaCasella(nome, padre);
    // Read-only because the value belongs to the spinner; a text typed here would not be read by
    // cmdApply_Click.
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setFixedWidth(60);
    return t;
}

// The square that previews the marker size. It has no size yet: impostaMarcatore sets it from the
// spinner.
QFrame* nuovoQuadrato(const char* nome, QWidget* padre) {
    auto* q = new QFrame(padre);
    q->setObjectName(QString::fromLatin1(nome));
    q->setStyleSheet(QStringLiteral("background-color: black;"));
    return q;
}

QPushButton* nuovoPulsante(const char* nome, const QString& testo, QWidget* padre) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QGroupBox* gruppo(const QString& titolo, QWidget* padre) { return new QGroupBox(titolo, padre); }

QGroupBox* gruppoOrientamento(QWidget* padre) {
    auto* g = gruppo(QStringLiteral("Orientamento di stampa"), padre);
    auto* l = new QVBoxLayout(g);
    // A plain label and no choice: the orientation is shown but not edited in this window.
    l->addWidget(new QLabel(QStringLiteral("Verticale"), g));
    return g;
}

// "Margini Schedina :" with the top and left margin, each a display box and its spinner.
QGroupBox* gruppoMargini(QWidget* padre, QLineEdit* sup, QScrollBar* sSup, QLineEdit* sin, QScrollBar* sSin) {
    auto* g = gruppo(QStringLiteral("Margini Schedina :"), padre);
    // The boxes and spinners come in as children of the page; adding them to this layout makes
    // them children of the group box.
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Margine Superiore"), g), 0, 0);
    l->addWidget(sup, 0, 1);
    l->addWidget(sSup, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Margine Sinistro"), g), 1, 0);
    l->addWidget(sin, 1, 1);
    l->addWidget(sSin, 1, 2);
    return g;
}

QGroupBox* gruppoMarcatore(QWidget* padre, QScrollBar* s, QLabel* valore, QFrame* quadrato) {
    auto* g = gruppo(QStringLiteral("Dimensione Marcatore :"), padre);
    auto* l = new QHBoxLayout(g);
    l->addWidget(s);
    l->addWidget(valore);
    l->addSpacing(12);
    // Centred without stretching, so the square keeps the fixed size that impostaMarcatore gives
    // it while the trailing stretch takes up the free width.
    l->addWidget(quadrato, 0, Qt::AlignCenter);
    l->addStretch();
    return g;
}

}  // namespace

QString frmOptions::TestoAiuto() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Cliccare sul tasto <Applica> per rendere effettivi i cambiamenti. I cambiamenti saranno "
                          "applicati anche alle successive esecuzioni del programma.");
}

// Takes path, draw counts and settings from the session of `principale`, which must not be null
// here, and hands them to the other constructor as plain data.
frmOptions::frmOptions(Ospite* principale)
    : frmOptions(principale, Dati{principale->sessione().percorsoIni(), principale->sessione().numeroEstrazioni(),
                                  principale->sessione().accesso().NumeroEstrazioniSuper,
                                  principale->sessione().impostazioni()}) {}

frmOptions::frmOptions(Ospite* principale, Dati dati)
    : FinestraFiglia(principale, QStringLiteral("mnuOpzioni"), TestoAiuto()),
      percorso_(std::move(dati.percorsoIni)),
      numero_(dati.numeroEstrazioni),
      numeroSuper_(dati.numeroEstrazioniSuper),
      imp_(std::move(dati.impostazioni)) {
    intitola(QStringLiteral("frmOptions"), QStringLiteral("Opzioni"));
    // Must come before Form_Load, which writes into the controls made here.
    costruisci();
    Form_Load();
}

// ---------------------------------------------------------------- controls

void frmOptions::costruisci() {
    auto* principale = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principale->addWidget(SSTab1, 0, Qt::AlignHCenter);

    // Page 0: "Personali"
    {
        auto* p = new QWidget;
        auto* l = new QVBoxLayout(p);
        auto* periodo = gruppo(QStringLiteral("Periodo ricerca :"), p);
        auto* lp = new QHBoxLayout(periodo);
        Combo1 = new QComboBox(periodo);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        for (const Periodo& v : Periodi) Combo1->addItem(QString::fromUtf8(v.testo));
        // Added after the periods, so that it lands at index VoceManuale.
        Combo1->addItem(QStringLiteral("Imposta Manuale"));
        lp->addWidget(Combo1);
        auto* quantita = gruppo(QStringLiteral("Quantita Estrazioni :"), periodo);
        auto* lq = new QHBoxLayout(quantita);
        text1 = nuovaCasella("text1", quantita);
        text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), text1));
        // Locked until it is clicked: eventFilter unlocks and empties the box, and only while
        // "Imposta Manuale" is chosen. The installEventFilter call on the next line is what makes
        // that work.
        text1->setReadOnly(true);
        text1->installEventFilter(this);
        lq->addWidget(text1);
        lp->addWidget(quantita);
        l->addWidget(periodo);

        auto* date = gruppo(QStringLiteral("Date preimpostate"), p);
        auto* ld = new QGridLayout(date);
        for (int k = 0; k < 6; ++k) {
            // `k` is captured by value for the click handler, so each button passes on its own row
            // of Date.
            Command1[k] = Nomina(new QPushButton(QString::fromLatin1(Date[k].didascalia), date), "Command1", k);
            ld->addWidget(Command1[k], k, 0);
            ld->addWidget(new QLabel(QString::fromUtf8(Date[k].descrizione), date), k, 1);
            connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        }
        l->addWidget(date);
        l->addStretch();
        SSTab1->addTab(p, QStringLiteral("Personali"));
        // `activated` fires only when the user picks an item. With currentIndexChanged, the
        // setCurrentIndex calls in Form_Load and Command1_Click would run Combo1_Click as well.
        connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    }

    // Page 1: "Calcola Vincita"
    {
        auto* p = new QWidget;
        auto* l = new QGridLayout(p);
        auto* valuta = gruppo(QStringLiteral("Valuta"), p);
        (new QVBoxLayout(valuta))->addWidget(new QLabel(QStringLiteral("Euro"), valuta));
        l->addWidget(valuta, 0, 0);

        auto* ritenuta = gruppo(QStringLiteral("Ritenuta fiscale"), p);
        auto* lr = new QHBoxLayout(ritenuta);
        Text2_0 = Nomina(nuovoDisplay("Text2", ritenuta), "Text2", 0);
        // Counts tenths of a percent: 0 to 100 covers 0 % to 10 %, and 60 shows as "6 %".
        VScroll11 = nuovoSpinner("VScroll11", 0, 100, ritenuta);
        lr->addWidget(Text2_0);
        lr->addWidget(VScroll11);
        lr->addStretch();
        l->addWidget(ritenuta, 1, 0);

        auto* premi = gruppo(QStringLiteral("Premi"), p);
        auto* lpr = new QGridLayout(premi);
        for (int riga = 0; riga < qn::NumeroPremi; ++riga) {
            // `riga` is the place on screen and `k` the index in the data: row 1 shows index 5,
            // "Determinato". The controls are stored under `k`, so loading and saving need not
            // know the screen order.
            const int k = OrdinePremi[riga];
            Label5[k] = new QLabel(QString::fromLatin1(NomiPremi[k]), premi);
            Nomina(Label5[k], "Label5", k);
            Text7[k] = Nomina(nuovaCasella("Text7", premi), "Text7", k);
            // Connected before Form_Load fills the box, so a longer stored payout raises the limit
            // through MostraMemorizzato and is not cut.
            LimitaDigitazione(Text7[k], 7);
            Text7[k]->setValidator(new ValidatorePremio(Text7[k]));
            Text7[k]->setReadOnly(true);
            Text7[k]->installEventFilter(this);
            lpr->addWidget(Label5[k], riga, 0);
            lpr->addWidget(Text7[k], riga, 1);
        }
        l->addWidget(premi, 0, 1, 3, 1);

        cmdPredefiniti2 = nuovoPulsante("cmdPredefiniti2", QStringLiteral("Predefiniti"), p);
        l->addWidget(cmdPredefiniti2, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
        connect(cmdPredefiniti2, &QPushButton::clicked, this, [this] { cmdPredefiniti2_Click(); });
        SSTab1->addTab(p, QStringLiteral("Calcola Vincita"));
    }

    // Page 2: "Lotto Web"
    {
        auto* p = new QWidget;
        auto* l = new QVBoxLayout(p);
        auto* lotto = gruppo(QStringLiteral("Inserimento Link per aggiornamento ultima estrazione lotto da internet"), p);
        Text14 = nuovaCasella("Text14", lotto);
        (new QVBoxLayout(lotto))->addWidget(Text14);
        l->addWidget(lotto);

        auto* riga = new QHBoxLayout;
        auto* attivi = gruppo(QStringLiteral("Link attivi "), p);
        auto* la = new QVBoxLayout(attivi);
        List1 = new QListWidget(attivi);
        List1->setObjectName(QStringLiteral("List1"));
        // Index 1 removes and index 0 adds; the handlers get a ComandoLink value, not the index.
        Command6[1] = Nomina(nuovoPulsante("Command6", QStringLiteral("Elimina Link"), attivi), "Command6", 1);
        la->addWidget(List1);
        la->addWidget(Command6[1], 0, Qt::AlignRight);
        riga->addWidget(attivi, 2);

        auto* nuovo = gruppo(QStringLiteral("Inserimento Link"), p);
        auto* ln = new QVBoxLayout(nuovo);
        Text4 = nuovaCasella("Text4", nuovo);
        Command6[0] = Nomina(nuovoPulsante("Command6", QStringLiteral("Aggiungi Link"), nuovo), "Command6", 0);
        ln->addWidget(Text4);
        ln->addWidget(Command6[0], 0, Qt::AlignRight);
        ln->addStretch();
        riga->addWidget(nuovo, 1);
        l->addLayout(riga);

        auto* super = gruppo(QStringLiteral("Inserimento Link per aggiornamento ultimo concorsoi superenalotto da internet"), p);
        Text5 = nuovaCasella("Text5", super);
        (new QVBoxLayout(super))->addWidget(Text5);
        l->addWidget(super);
        connect(Command6[0], &QPushButton::clicked, this, [this] { Command6_Click(ComandoLink::Aggiungi); });
        connect(Command6[1], &QPushButton::clicked, this, [this] { Command6_Click(ComandoLink::Elimina); });
        SSTab1->addTab(p, QStringLiteral("Lotto Web"));
    }

    // Page 3: "10eLotto"
    {
        auto* p = new QWidget;
        auto* l = new QGridLayout(p);
        Text6 = nuovoDisplay("Text6", p);
        // Margins are held in hundredths of the number shown, so this range reads as -20 to 20.
        VScroll2 = nuovoSpinner("VScroll2", -2000, 2000, p);
        Text16 = nuovoDisplay("Text16", p);
        VScroll3 = nuovoSpinner("VScroll3", -2000, 2000, p);
        l->addWidget(gruppoMargini(p, Text6, VScroll2, Text16, VScroll3), 0, 0);
        VScroll12 = nuovoSpinner("VScroll12", 10, 24, p);
        Label1_0 = new QLabel(p);
        Nomina(Label1_0, "Label1", 0);
        Shape3 = nuovoQuadrato("Shape3", p);
        l->addWidget(gruppoMarcatore(p, VScroll12, Label1_0, Shape3), 0, 1);
        l->addWidget(gruppoOrientamento(p), 1, 1);
        auto* ricevitoria = gruppo(QStringLiteral("Inserire ragione sociale o nominativo della Ricevitoria"), p);
        Text15 = nuovaCasella("Text15", ricevitoria);
        LimitaDigitazione(Text15, 40);
        (new QVBoxLayout(ricevitoria))->addWidget(Text15);
        l->addWidget(ricevitoria, 2, 0, 1, 2);
        l->setRowStretch(3, 1);
        SSTab1->addTab(p, QStringLiteral("10eLotto"));
    }

    // Page 4: "Schedina Lotto"
    {
        auto* p = new QWidget;
        auto* l = new QGridLayout(p);
        Text8 = nuovoDisplay("Text8", p);
        VScroll5 = nuovoSpinner("VScroll5", -2000, 2000, p);
        Text9 = nuovoDisplay("Text9", p);
        VScroll6 = nuovoSpinner("VScroll6", -2000, 2000, p);
        l->addWidget(gruppoMargini(p, Text8, VScroll5, Text9, VScroll6), 0, 0);
        VScroll4 = nuovoSpinner("VScroll4", 5, 20, p);
        Label1_4 = new QLabel(p);
        Nomina(Label1_4, "Label1", 4);
        Shape2 = nuovoQuadrato("Shape2", p);
        l->addWidget(gruppoMarcatore(p, VScroll4, Label1_4, Shape2), 0, 1);
        l->addWidget(gruppoOrientamento(p), 1, 1);
        Command4 = nuovoPulsante("Command4", QStringLiteral("Predefiniti"), p);
        l->addWidget(Command4, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
        l->setRowStretch(2, 1);
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
        SSTab1->addTab(p, QStringLiteral("Schedina Lotto"));
    }

    // Page 5: "Superenalotto"
    {
        auto* p = new QWidget;
        auto* l = new QGridLayout(p);
        Text10 = nuovoDisplay("Text10", p);
        // Unlike the margins of the other two slips, these start at 0, so a negative stored margin
        // is raised to 0 on loading.
        VScroll8 = nuovoSpinner("VScroll8", 0, 1000, p);
        Text3 = nuovoDisplay("Text3", p);
        VScroll7 = nuovoSpinner("VScroll7", 0, 1000, p);
        l->addWidget(gruppoMargini(p, Text10, VScroll8, Text3, VScroll7), 0, 0);
        VScroll9 = nuovoSpinner("VScroll9", 10, 24, p);
        Label1_5 = new QLabel(p);
        Nomina(Label1_5, "Label1", 5);
        Shape1 = nuovoQuadrato("Shape1", p);
        l->addWidget(gruppoMarcatore(p, VScroll9, Label1_5, Shape1), 0, 1);

        auto* costo = gruppo(QStringLiteral("Costo colonna :"), p);
        auto* lc = new QHBoxLayout(costo);
        Text11 = nuovoDisplay("Text11", costo);
        // In hundredths of the displayed cost: 1 shows as "0,01" and 1000 as "10". Zero cannot be
        // set.
        VScroll10 = nuovoSpinner("VScroll10", 1, 1000, costo);
        lc->addWidget(Text11);
        lc->addWidget(VScroll10);
        lc->addStretch();
        l->addWidget(costo, 1, 0);

        auto* quantita = gruppo(QStringLiteral("Quantità Estrazioni :"), p);
        auto* lq = new QGridLayout(quantita);
        Text12 = nuovaCasella("Text12", quantita);
        Text13 = nuovaCasella("Text13", quantita);
        // Both boxes take digits only and start locked; a click unlocks and empties them in
        // eventFilter, whatever the period list shows.
        for (QLineEdit* t : {Text12, Text13}) {
            t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
            t->setReadOnly(true);
            t->installEventFilter(this);
        }
        lq->addWidget(new QLabel(QStringLiteral("Intervallo Ricerca"), quantita), 0, 0);
        lq->addWidget(Text12, 0, 1);
        lq->addWidget(new QLabel(QStringLiteral("Spoglio Archivio:"), quantita), 1, 0);
        lq->addWidget(Text13, 1, 1);
        l->addWidget(quantita, 1, 1);
        l->addWidget(gruppoOrientamento(p), 2, 1);
        Command5 = nuovoPulsante("Command5", QStringLiteral("Predefiniti"), p);
        l->addWidget(Command5, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
        l->setRowStretch(3, 1);
        connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
        SSTab1->addTab(p, QStringLiteral("Superenalotto"));
    }

    // Below the pages
    auto* pulsanti = new QHBoxLayout;
    cmdApply = nuovoPulsante("cmdApply", QStringLiteral("Applica"), this);
    cmdCancel = nuovoPulsante("cmdCancel", QString(), this);
    // Despite its name this button cancels nothing: it carries the guide icon and opens the guide
    // page of the window.
    cmdCancel->setIcon(IconaGuida());
    cmdOK = nuovoPulsante("cmdOK", QStringLiteral("Chiudi"), this);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdApply);
    pulsanti->addWidget(cmdCancel);
    pulsanti->addWidget(cmdOK);
    principale->addLayout(pulsanti);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // One handler serves all eleven spinners and tells them apart by pointer. The list must match
    // the one in aggiornaVisualizzazioni, and a new spinner also needs its branch in
    // VScroll_Change.
    for (QScrollBar* s : {VScroll2, VScroll3, VScroll4, VScroll5, VScroll6, VScroll7, VScroll8, VScroll9, VScroll10,
                          VScroll11, VScroll12})
        connect(s, &QScrollBar::valueChanged, this, [this, s] { VScroll_Change(s); });

    resize(px(9000), px(6000));
    AdattaAlTesto(this);
}

// ---------------------------------------------------------------- opening

void frmOptions::Form_Load() {
    // Runs once, after costruisci has connected the spinners, so a setValue that changes a
    // position already updates its display box or marker.
    VScroll11->setValue(intero(qn::LeggiNumero(imp_.RitenutaFiscale)));
    // The stored range is a plain number of draws, so it is shown as a manual one even when it
    // equals one of the periods.
    Combo1->setCurrentIndex(VoceManuale);
    Text14->setText(qs(imp_.LinkWeb[0]));
    Text5->setText(qs(imp_.LinkWeb[1]));
    MostraMemorizzato(Text15, qs(imp_.NomeRicevitoria));
    // Entries 0 and 1 have their own boxes above, so the user's links start at 2. Empty entries
    // are skipped, and saving writes the list from 2 onwards without gaps.
    for (int i = 2; i < qn::NumeroLinkWeb; ++i)
        if (!imp_.LinkWeb[i].empty()) List1->addItem(qs(imp_.LinkWeb[i]));
    Text4->setText(QStringLiteral("http://"));
    for (int k = 0; k < qn::NumeroPremi; ++k) MostraMemorizzato(Text7[k], qs(imp_.TabellaPremi[k]));

    // From here on the raw integers go to the spinners. Fields kept as text pass through
    // LeggiNumero first, the numeric ones directly or through intero.
    VScroll4->setValue(imp_.PuntoSchedina);
    VScroll5->setValue(intero(imp_.MargineSuperioreSchedina));
    VScroll6->setValue(intero(imp_.MargineSinistroSchedina));
    VScroll10->setValue(intero(imp_.CostoColonnaSuper));
    VScroll9->setValue(intero(qn::LeggiNumero(imp_.PuntoSchedinaSuper)));
    VScroll7->setValue(intero(qn::LeggiNumero(imp_.MargineSinistroSuper)));
    VScroll8->setValue(intero(qn::LeggiNumero(imp_.MargineSuperioreSuper)));
    VScroll12->setValue(intero(qn::LeggiNumero(imp_.PuntoSchedinaDieci)));
    VScroll3->setValue(intero(imp_.MargineSinistroDieci));
    VScroll2->setValue(intero(qn::LeggiNumero(imp_.MargineSuperioreDieci)));
    Text12->setText(QString::number(imp_.IntervalloRicercaSuper));
    Text13->setText(qs(imp_.EstrazioniSpoglio));
    // The displays show their spinners also when a value equals the starting position.
    aggiornaVisualizzazioni();

    // Fills text1, which nothing above has set.
    CaricaDatiIni();
    SSTab1->setCurrentIndex(0);
}

void frmOptions::CaricaDatiIni() {
    // The stored start of the range, read by the settings reader from fresh settings:
    // the last "EstrazioneIniziale" line wins, none gives 0. Without a readable file,
    // the start in use.
    int64_t inizio = imp_.InizioIntervallo;
    qn::Impostazioni memorizzate;
    // The file is read into a separate object, so that imp_ stays as it was; only the start of the
    // range is taken from it.
    if (!qn::CaricaIniDaFile(percorso_, memorizzate).fileMancante) inizio = memorizzate.InizioIntervallo;
    // The box shows how many draws the range holds, both ends included: with 10000 draws and a
    // start of 9897 it shows 104. cmdApply_Click applies the inverse formula. The sum is done in
    // 64 bits to keep it from overflowing.
    text1->setText(QString::number(static_cast<int64_t>(numero_) + 1 - inizio));
}

// ---------------------------------------------------------------- spinners

void frmOptions::aggiornaVisualizzazioni() {
    for (QScrollBar* s : {VScroll2, VScroll3, VScroll4, VScroll5, VScroll6, VScroll7, VScroll8, VScroll9, VScroll10,
                          VScroll11, VScroll12})
        VScroll_Change(s);
}

// `twipsPerPunto` is the growth of the side for each step of the spinner: 15 at 10 twips gives a
// side of 150 twips.
void frmOptions::impostaMarcatore(QScrollBar* s, QLabel* valore, QFrame* quadrato, int twipsPerPunto) {
    valore->setText(QString::number(s->value()));
    const int lato = s->value() * twipsPerPunto;
    // Keeps the exact side in twips, since the size in pixels set next is rounded and held to at
    // least 1, so that the square never disappears.
    quadrato->setProperty("latoTwips", lato);
    quadrato->setFixedSize(std::max(1, px(lato)), std::max(1, px(lato)));
}

// Turns the raw position of a spinner into what the user sees: 205 on a margin shows as "2,05",
// -30 as "-0,3". The division is for display; cmdApply_Click saves the undivided value.
void frmOptions::VScroll_Change(QScrollBar* s) {
    const int v = s->value();
    if (s == VScroll11) Text2_0->setText(diviso(v, 10) + QStringLiteral(" %"));
    else if (s == VScroll2) Text6->setText(diviso(v, 100));
    else if (s == VScroll3) Text16->setText(diviso(v, 100));
    else if (s == VScroll5) Text8->setText(diviso(v, 100));
    else if (s == VScroll6) Text9->setText(diviso(v, 100));
    else if (s == VScroll7) Text3->setText(diviso(v, 100));
    else if (s == VScroll8) Text10->setText(diviso(v, 100));
    else if (s == VScroll10) Text11->setText(diviso(v, 100));
    else if (s == VScroll4) impostaMarcatore(VScroll4, Label1_4, Shape2, 10);
    else if (s == VScroll9) impostaMarcatore(VScroll9, Label1_5, Shape1, 8);
    else if (s == VScroll12) impostaMarcatore(VScroll12, Label1_0, Shape3, 8);
}

// ---------------------------------------------------------------- page "Personali"

void frmOptions::Combo1_Click() {
    const int i = Combo1->currentIndex();
    // "Imposta Manuale" and an empty selection leave the number in the box as it is; "1 anno" puts
    // 104 there.
    if (i >= 0 && i < VoceManuale) text1->setText(QString::number(Periodi[i].estrazioni));
}

// Sets the range from a preset date to the newest draw. With 10000 draws, index 4 starts at 6584
// and gives 10000 + 1 - 6584 = 3417.
void frmOptions::Command1_Click(int indice) {
    if (indice < 0 || indice >= 6) return;
    // The result matches no listed period, and with "Imposta Manuale" chosen a click in the box
    // lets the user type another number.
    Combo1->setCurrentIndex(VoceManuale);
    const int64_t quantita = static_cast<int64_t>(numero_) + 1 - Date[indice].primaEstrazione;
    text1->setText(QString::number(quantita));
    // The archive ends before the chosen date: with 6000 draws, index 4 gives -583. After the
    // warning the range falls back to the single newest draw.
    if (quantita <= 0) {
        MostraMessaggio(this, QStringLiteral("Impossibile impostare la data selezionata\nCambiare intervallo "),
                        QMessageBox::Warning);
        text1->setText(QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------- page "Lotto Web"

void frmOptions::Command6_Click(ComandoLink comando) {
    // Both commands change just the list on screen; the links reach the settings when
    // cmdApply_Click copies the list.
    if (comando == ComandoLink::Aggiungi) {
        if (Text4->text().isEmpty()) {
            MostraMessaggio(this, QStringLiteral("Digitare indirizzo internet"), QMessageBox::Warning);
            return;
        }
        // Checked before the question, so the user is not asked to confirm a link that has no
        // room. cmdApply_Click stops at the same maximum when it copies the list.
        if (List1->count() >= MassimoLinkUtente) {
            MostraMessaggio(this,
                            QStringLiteral("Non è possibile aggiungere altri indirizzi internet: il massimo è %1")
                                .arg(MassimoLinkUtente),
                            QMessageBox::Warning);
            return;
        }
        if (ChiediSiNo(this, QStringLiteral("Aggiungere il nuovo indirizzo web"))) List1->addItem(Text4->text());
        return;
    }
    // ComandoLink::Elimina
    if (List1->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Non sono presenti indirizzi internet da eliminare"), QMessageBox::Warning);
        return;
    }
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->isSelected()) {
            // takeItem hands the item over to the caller, so it has to be deleted here. Returning
            // at once matters too, since the later rows have moved up by one.
            delete List1->takeItem(i);
            return;
        }
    }
    MostraMessaggio(this, QStringLiteral("Selezionare l'indirizzo internet da eliminare"), QMessageBox::Warning);
}

// ---------------------------------------------------------------- defaults

void frmOptions::cmdPredefiniti2_Click() {
    // Shows as "6 %". This and the other two default buttons change the controls alone; the values
    // are saved with "Applica".
    VScroll11->setValue(60);
    for (int k = 0; k < qn::NumeroPremi; ++k) Text7[k]->setText(QString::fromLatin1(PremiPredefiniti[k]));
}

void frmOptions::Command4_Click() {
    // Shows as "-0,3" for the top margin; the line below gives "-0,25" for the left one.
    VScroll5->setValue(-30);
    VScroll6->setValue(-25);
    VScroll4->setValue(15);
}

void frmOptions::Command5_Click() {
    // Shows as "2,05" for the top margin, then "0,3" for the left one; the column cost of 50 below
    // reads "0,5".
    VScroll8->setValue(205);
    VScroll7->setValue(30);
    VScroll9->setValue(10);
    VScroll10->setValue(50);
    // setText works on a read-only box, so the defaults appear without unlocking it.
    Text12->setText(QStringLiteral("180"));
    Text13->setText(QStringLiteral("14"));
}

// ---------------------------------------------------------------- "Applica"

bool frmOptions::cmdApply_Click() {
    // Becomes true only after the file has been replaced. A `return` inside the lambda leaves the
    // lambda alone, so this flag is how the code after it learns of a refusal or a failed write.
    bool salvato = false;
    std::string avviso;
    Protetto(this, [&] {
        // Checks: a refusal ends here and saves nothing.
        qn::OpzioniDigitate digitate;
        digitate.quantita = u8(text1->text());
        for (int k = 0; k < qn::NumeroPremi; ++k) digitate.premi[k] = u8(Text7[k]->text());
        digitate.intervalloSuper = u8(Text12->text());
        digitate.spoglio = u8(Text13->text());
        // Works on the typed texts, before any conversion. The first problem found is shown and
        // the rest are not looked for.
        if (const auto errore = qn::PrimoErroreOpzioni(digitate, numero_, numeroSuper_)) {
            MostraErrore(this, qs(*errore));
            return;
        }
        // Converted only after the check has passed; the narrowing casts further down do no range
        // check of their own.
        const int64_t quantita = qn::LeggiIntero(digitate.quantita);
        const int64_t intervalloSuper = qn::LeggiIntero(digitate.intervalloSuper);
        const int64_t spoglio = qn::LeggiIntero(digitate.spoglio);

        // The current file supplies the values not edited here (background, print
        // orientation); without a file a complete default one is written.
        qn::Impostazioni imp = imp_;
        std::string testo;
        // The text is kept as well as the parsed values, because RiscriviImpostazioni works from
        // it below. CaricaIni reads it over the copy of imp_, so the file's values come before
        // those loaded when the window opened.
        if (qn::EsisteFile(percorso_)) {
            testo = qn::LeggiTutto(percorso_);
            qn::CaricaIni(testo, imp);
        } else {
            testo = qn::TestoIniPredefinito(numero_);
        }

        // Turns the quantity back into the number of the first draw: with 10000 draws, 104 gives
        // 9897. This is the reverse of what CaricaDatiIni shows.
        imp.InizioIntervallo = static_cast<int32_t>(numero_ + 1 - quantita);
        // The raw spinner position is stored, 60 for "6 %", the same form that Form_Load reads
        // back.
        imp.RitenutaFiscale = std::to_string(VScroll11->value());
        for (int k = 0; k < qn::NumeroPremi; ++k)
            imp.TabellaPremi[k] = qn::TestoNumero(qn::LeggiNumero(u8(Text7[k]->text())));
        imp.RitenutaImpostata = true;
        imp.PremiImpostati.fill(true);
        // Emptied first, so that links deleted from the list do not survive from the file that was
        // just read.
        imp.LinkWeb.fill(std::string());
        imp.LinkWeb[0] = u8(Text14->text());
        imp.LinkWeb[1] = u8(Text5->text());
        // Under a "[Web]" line an empty box stands for the program's own result page; the
        // box itself stays empty.
        if (qn::HaRigaWeb(testo)) {
            // Filled in on `imp`, not on the box, and before `link` is built, so both copies
            // passed to the rewrite hold the same address.
            if (imp.LinkWeb[0].empty()) imp.LinkWeb[0] = qn::IndirizzoRisultatiLotto;
            if (imp.LinkWeb[1].empty()) imp.LinkWeb[1] = qn::IndirizzoRisultatiSuper;
        }
        imp.NomeRicevitoria = u8(Text15->text());
        // Same positions as LinkWeb: the two program addresses come first, even when empty, and
        // the user's links follow from index 2.
        std::vector<std::string> link{imp.LinkWeb[0], imp.LinkWeb[1]};
        for (int i = 0; i < List1->count() && i < MassimoLinkUtente; ++i) {
            imp.LinkWeb[2 + i] = u8(List1->item(i)->text());
            link.push_back(imp.LinkWeb[2 + i]);
        }
        // The spinner runs from 5 to 20, so the value fits in a uint8_t.
        imp.PuntoSchedina = static_cast<uint8_t>(VScroll4->value());
        imp.MargineSinistroSchedina = VScroll6->value();
        imp.MargineSuperioreSchedina = VScroll5->value();
        imp.CostoColonnaSuper = VScroll10->value();
        imp.IntervalloRicercaSuper = static_cast<int16_t>(intervalloSuper);
        imp.EstrazioniSpoglio = std::to_string(spoglio);
        imp.MargineSuperioreSuper = std::to_string(VScroll8->value());
        imp.MargineSinistroSuper = std::to_string(VScroll7->value());
        imp.PuntoSchedinaSuper = std::to_string(VScroll9->value());
        imp.MargineSuperioreDieci = std::to_string(VScroll2->value());
        imp.MargineSinistroDieci = VScroll3->value();
        imp.PuntoSchedinaDieci = std::to_string(VScroll12->value());

        // Takes the old text along with the new values, so the result is derived from the existing
        // file or, where there was none, from the default text.
        const std::string nuovo = qn::RiscriviImpostazioni(testo, qn::ValoriOpzioni(imp), link);
        try {
            avviso = qn::SostituisciFile(percorso_, nuovo).avviso;
        } catch (const qn::ErroreFile& e) {
            // Leaves before imp_ is touched, so after a failed write the window still holds the
            // settings it had.
            MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("Impossibile salvare le impostazioni.")));
            return;
        }
        // Only now do the settings in memory follow the file. Moving this above the write would
        // leave them different when the write fails.
        imp_ = std::move(imp);
        salvato = true;
    });
    if (!salvato) return false;
    // The settings are saved; what was left to tidy up is a warning.
    AvvisaPuliziaRimandata(this, avviso);
    // Emitted after imp_ has its new value and outside the protected block, and not at all when
    // the check or the write failed.
    emit impostazioniApplicate();
    return salvato;
}

// ---------------------------------------------------------------- other buttons

void frmOptions::cmdOK_Click() { chiudiFinestra(); }

void frmOptions::cmdCancel_Click() { ApriGuidaFinestra(this); }

// ---------------------------------------------------------------- events

bool frmOptions::eventFilter(QObject* o, QEvent* e) {
    // Unlocks the number boxes on a mouse press. Each press empties the box again, even one that
    // is already unlocked, so a number is typed anew and not edited.
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == text1) {
            // Typing a quantity is allowed only with "Imposta Manuale".
            if (Combo1->currentIndex() == VoceManuale) {
                text1->setReadOnly(false);
                text1->clear();
            } else {
                // Locks the box again if it was unlocked earlier and a fixed period has been
                // chosen since; its number stays.
                text1->setReadOnly(true);
            }
        } else if (o == Text12 || o == Text13 || std::find(Text7.begin(), Text7.end(), o) != Text7.end()) {
            // The cast holds because `o` has just been matched against boxes that are all
            // QLineEdit.
            auto* t = static_cast<QLineEdit*>(o);
            t->setReadOnly(false);
            t->clear();
        }
    }
    // The press is passed on, so the box still gets it and takes the focus and the cursor as
    // usual.
    return QWidget::eventFilter(o, e);
}

void frmOptions::primaApertura() {
    // Without a frame around it the window stays where it is. With a screen 1200 wide and a frame
    // of 800 the left edge goes to 200; a frame wider than the screen starts at 0, so its left
    // side stays in view.
    if (auto* cornice = CorniceDi(this)) {
        // Centred across the screen, 1000 twips from the top of the work area.
        cornice->move(std::max(0, (DimensioneSchermo(this).width() - cornice->width()) / 2), px(1000));
    }
}

}  // namespace qnui
