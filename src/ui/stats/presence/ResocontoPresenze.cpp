/*
 * Builds the presence report windows and runs their shared cycle: read the controls, show a
 * waiting text, have the engine compute the report over the session's archive and range, then show
 * it. The base class holds the wheel list, the report box and resoconto_, the unaltered report
 * text that SaveFileStat() appends to the file of the chosen wheel. The derived constructors call
 * creaRuote() and creaResoconto() to make those controls, and both must have run before the wheel
 * can change or a report is made. Markoviane also opens chart windows, and ApriCentrata() at the
 * end creates or shows again the single window of a kind.
 */
#include "ui/stats/presence/ResocontoPresenze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QIcon>

#include "common/File.h"
#include "common/Testo.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/stats/presence/DocumentiResoconti.h"
#include "ui/stats/presence/GraficiMarkoviani.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/FrecceSpin.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

const QString Attendere = QStringLiteral("         Attendere          ");
const QString ElaborazioneLunga = QStringLiteral("          Elaborazione");

// A panel of colour behind a row of buttons ("Label1").
QLabel* Pannello(QWidget* padre, int x, int y, int l, int a) {
    QLabel* p = Nomina(Etichetta(padre, QString(), x, y, l, a), "Label1");
    // A label does not paint its background by itself; without this the palette colour set below
    // would not show.
    p->setAutoFillBackground(true);
    QPalette t = p->palette();
    t.setColor(QPalette::Window, Colori::VerdeAcqua);
    p->setPalette(t);
    // Goes to the bottom of the stack of sibling widgets, so that the buttons sharing its area
    // stay visible and receive the clicks.
    p->lower();
    return p;
}

}  // namespace

// ---------------------------------------------------------------- ResocontoPresenze

ResocontoPresenze::ResocontoPresenze(Ospite* principale, const MembroPresenze& membro, const QString& descrizione)
    : FinestraFiglia(principale, membro.voceMenu, descrizione), membro_(membro) {
    intitola(membro.nome, membro.titolo);
}

// Relies on the order creaRuote() gives the list: wheel w stands at index w - 1, so index 0 is
// wheel 1 and index 9 is wheel 10.
int ResocontoPresenze::ruota() const { return Combo1->currentIndex() + 1; }

void ResocontoPresenze::creaRuote(QGroupBox* cornice, int x, int y, int larghezza) {
    Combo1 = Nomina(new QComboBox(cornice), "Combo1");
    // The loop starts at 1, so entry 0 of the names is not listed. With conTutte the list goes on
    // to RuotaTutte, otherwise it stops at the last single wheel.
    const int ultima = membro_.conTutte ? qn::RuotaTutte : qn::NumeroRuote;
    for (int w = 1; w <= ultima; ++w) Combo1->addItem(qs(qn::NomiRuoteEstesi()[static_cast<std::size_t>(w)]));
    Combo1->setCurrentIndex(0);
    Combo1->move(px(x), px(y));
    Combo1->resize(px(larghezza), Combo1->sizeHint().height());
    // Connected after the list is filled and its first entry chosen, because the slot uses
    // Resoconto, which creaResoconto() has yet to create at that time. The clearing matters for
    // saving too: the file name comes from the wheel chosen now, so a report left from another
    // wheel would be appended to the wrong file.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { svuotaResoconto(); });
}

void ResocontoPresenze::creaResoconto(const QString& nome, int x, int y, int larghezza, int altezza) {
    Resoconto = new QPlainTextEdit(this);
    Resoconto->setObjectName(nome);
    Resoconto->setReadOnly(true);
    // A box with a vertical scroll bar only: a line longer than the box goes on below.
    Resoconto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Resoconto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Resoconto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Posa(Resoconto, x, y, larghezza, altezza);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    Resoconto->setFont(f);
}

void ResocontoPresenze::mostraAttesa(const QString& dopo) {
    // From here until mostraResoconto() there is no report to save, so the waiting text can't be
    // taken for one and a computation that fails leaves no old report behind.
    resoconto_.clear();
    QFont f = Resoconto->font();
    f.setPointSizeF(24);
    Resoconto->setFont(f);
    Resoconto->setPlainText(Attendere + dopo);
    // Paints at once. The computation that follows blocks the event loop, so a paint that was
    // merely scheduled would come after the report was ready.
    Resoconto->repaint();
}

// Keeps two forms of the text: the box gets "\n" line ends and loses one final line end, so that
// it does not finish on an empty line, while resoconto_ keeps the text as the engine made it, for
// the file. "a\r\nb\r\n" is shown as "a\nb" and stored unchanged. The size must be set here
// because mostraAttesa() left the box at 24 points.
void ResocontoPresenze::mostraResoconto(std::string testo, double punti) {
    QFont f = Resoconto->font();
    f.setPointSizeF(punti);
    Resoconto->setFont(f);
    QString mostrato = qs(testo);
    mostrato.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (mostrato.endsWith(QLatin1Char('\n'))) mostrato.chop(1);
    Resoconto->setPlainText(mostrato);
    // The move comes last, since it leaves testo without its contents and the shown copy is made
    // from it above.
    resoconto_ = std::move(testo);
}

void ResocontoPresenze::svuotaResoconto() {
    resoconto_.clear();
    Resoconto->clear();
}

qn::Data ResocontoPresenze::Oggi() {
    const QDate d = QDate::currentDate();
    // Day, month, year in that order. The casts are needed because QDate gives int and a braced
    // list does not allow the narrowing to 16 bits.
    return {static_cast<int16_t>(d.day()), static_cast<int16_t>(d.month()), static_cast<int16_t>(d.year())};
}

QString ResocontoPresenze::percorsoResoconto() const {
    return sessione().percorso(qs(qn::NomeFileResoconto(membro_.prefisso, ruota())));
}

void ResocontoPresenze::SaveFileStat(bool silenzioso) {
    // `silenzioso` covers this case alone; the messages for a failed or a finished save are shown
    // whatever its value.
    if (resoconto_.empty()) {
        if (!silenzioso) MostraMessaggio(this, QStringLiteral("Elaborare Statistica"), QMessageBox::Warning);
        return;
    }
    std::string avviso;
    try {
        // avviso stays empty after a plain save. When the call fills it, the data are still
        // reported as saved and the notice follows on a second line. A failure arrives as an
        // exception and returns before the success message.
        qn::AccodaResoconto(u8(percorsoResoconto()), resoconto_, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(this, QStringLiteral("Impossibile salvare o modificare il file"), QMessageBox::Warning);
        return;
    }
    const QString salvati = QStringLiteral("I dati sono stati Salvati con Successo");
    MostraMessaggio(this, avviso.empty() ? salvati : salvati + QLatin1Char('\n') + TestoPuliziaRimandata(avviso),
                    QMessageBox::Warning);
}

void ResocontoPresenze::OpenFileStat() {
    const QString percorso = percorsoResoconto();
    // A report file that is missing, or that stands there but cannot be read (a folder of
    // that name, a file the user may not read), holds no report to show.
    QFile file(percorso);
    // isFile() is asked first, so a folder is ruled out before open() is tried. The file is opened
    // just to prove it can be read and is closed again, since the document window receives the
    // path and not the open file.
    const bool leggibile = QFileInfo(percorso).isFile() && file.open(QIODevice::ReadOnly);
    file.close();
    if (!leggibile) {
        MostraMessaggio(this,
                        QStringLiteral("Nessuna Statistica in Archivio") + QLatin1Char('\n') +
                            QStringLiteral("   per la Ruota di:   ") + Combo1->currentText(),
                        QMessageBox::Warning);
        return;
    }
    ApriResocontoInDocumento(principale(), percorso);
}

void ResocontoPresenze::Aiuto() { ApriGuidaResoconto(this); }

// ---------------------------------------------------------------- ResocontoSoglie

namespace {

// A free function because its result is passed to the base constructor, before the members of
// ResocontoSoglie exist. A type other than Integrali gets the theoretical description.
MembroPresenze MembroSoglie(qn::TipoResoconto tipo) {
    if (tipo == qn::TipoResoconto::Integrali)
        return {QStringLiteral("Integrali"), QStringLiteral("Statistiche di Presenza Integrali"),
                QStringLiteral("mnuStatisticheIntegrali"), qn::PrefissoIntegrali, true};
    return {QStringLiteral("StatisticaPresenze"), QStringLiteral("Statistiche di Presenza Teoriche"),
            QStringLiteral("mnuStatisticaPresenze"), qn::PrefissoTeoriche, true};
}

}  // namespace

// Builds both threshold windows from one layout; `integrali` selects the captions, the size of
// Frame2 and whether Combo2 exists. Row i is the same statistic in Check1, Testo and Barra, and
// Elabora() hands its tick and threshold to the engine under that same index, so the rows can't be
// reordered in one array alone.
ResocontoSoglie::ResocontoSoglie(Ospite* principale, qn::TipoResoconto tipo)
    : ResocontoPresenze(principale, MembroSoglie(tipo)), tipo_(tipo) {
    const bool integrali = tipo == qn::TipoResoconto::Integrali;
    Frame1 = Nomina(Cornice(this, QStringLiteral("Ruote"), 120, 120, 2172, 1092), "Frame1");
    creaRuote(Frame1, 240, 480, 1692);

    Frame2 = Nomina(new QGroupBox(QStringLiteral("Statistiche"), this), "Frame2");
    Frame2->setGeometry(integrali ? px(120, 1440, 2172, 2532) : px(120, 1320, 2172, 2655));
    const std::array<QString, 3> caselle = integrali
        ? std::array<QString, 3>{QStringLiteral("AD"), QStringLiteral("AW"), QStringLiteral("AB")}
        : std::array<QString, 3>{QStringLiteral("AL"), QStringLiteral("AN"), QStringLiteral("AP")};
    const std::array<QString, 3> suggerimenti = integrali
        ? std::array<QString, 3>{QStringLiteral("Statisica N=5"), QStringLiteral("Statistica N=1"),
                                 QStringLiteral("Statistica N=50")}
        : std::array<QString, 3>{QStringLiteral("Statisica N=5"), QStringLiteral("Statistica N=50"),
                                 QStringLiteral("Statistica N=10")};
    static const char* NomiTesto[] = {"Text4", "Text3", "Text2"};
    static const char* NomiBarra[] = {"VScroll4", "VScroll3", "VScroll2"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 480, 1080 and 1680 twips. The boxes and bars lie slightly higher, at y
        // - 120 and y - 100, to line up with the shorter check box.
        const int y = 480 + 600 * i;
        Check1[i] = new QCheckBox(caselle[i], Frame2);
        Nomina(Check1[i], "Check1", i);
        Check1[i]->setToolTip(suggerimenti[i]);
        Check1[i]->move(px(240), px(y));
        Check1[i]->adjustSize();
        Testo[i] = new QLineEdit(Frame2);
        Nomina(Testo[i], NomiTesto[i]);
        Testo[i]->setReadOnly(true);
        Testo[i]->setAlignment(Qt::AlignCenter);
        Posa(Testo[i], 960, y - 120, 680, 375);
        Barra[i] = new QScrollBar(Qt::Vertical, Frame2);
        FrecceSpin(Barra[i]);
        Nomina(Barra[i], NomiBarra[i]);
        Barra[i]->setRange(0, 100);
        Posa(Barra[i], 1660, y - 100, 255, 375);
        // The box always shows the threshold the next report uses.
        connect(Barra[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { Testo[i]->setText(qs(qn::TestoCentesimiBreve(v))); });
        // The bar counts hundredths, so 50 is one half, the middle of its range of 0 to 100. The
        // connection above is already in place and passes later changes on to the box.
        Barra[i]->setValue(50);
        Testo[i]->setText(qs(qn::TestoCentesimiBreve(50)));
    }
    // In the integral window Combo2 stays null, and Elabora() tests for that. The order of the
    // entries is part of the contract: their index is cast to qn::Confronto, so a new or moved
    // entry must agree with that enumeration.
    if (!integrali) {
        Combo2 = new QComboBox(Frame2);
        Nomina(Combo2, "Combo2");
        Combo2->addItems({QStringLiteral("   >="), QStringLiteral("   ="), QStringLiteral("   <=")});
        Combo2->setGeometry(px(600), px(2160), px(972), Combo2->sizeHint().height());
    }

    Pannello(this, 2400, 240, 1455, 3735);
    Command1[0] = Pulsante(this, QStringLiteral("Elabora"), QStringLiteral("Ricerca Elementi"), 2520, 360, 1215, 615);
    Command1[1] = PulsanteAiuto(this, QStringLiteral("Guida in Linea"), 2520, 1080, 1215, 615);
    Command1[2] = Pulsante(this, QStringLiteral("Salva"), QString(), 2520, 1800, 1215, 615);
    Command1[3] = Pulsante(this, QStringLiteral("Apri File"), QString(), 2520, 2520, 1215, 615);
    Command1[4] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 2520, 3240, 1215, 615);
    // The index fixes the role: 0 computes, 1 is the guide, 2 saves, 3 opens the file, 4 closes.
    // aggiornaSuggerimenti() relies on 2 and 3.
    for (int i = 0; i < 5; ++i) Nomina(Command1[i], "Command1", i);
    creaResoconto(QStringLiteral("text1"), 3960, 240, 5532, 3735);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [this] { Elabora(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Aiuto(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Protetto(this, [this] { SaveFileStat(); }); });
    connect(Command1[3], &QPushButton::clicked, this, [this] { Protetto(this, [this] { OpenFileStat(); }); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { Chiudi(); });
    // This is a second connection to the wheel list, beside the one from creaRuote() that clears
    // the report; Qt runs them in the order they were made. The direct call below sets the tips
    // for the first wheel, for which no signal comes.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { aggiornaSuggerimenti(); });
    aggiornaSuggerimenti();
    // The theoretical window opens with its first statistic ticked and "   >=".
    if (!integrali) Check1[0]->setChecked(true);
    // The same numbers are passed to ApriCentrata() by ApriIntegrali() and
    // ApriStatisticaPresenze(); a change here has to be made there as well.
    resize(px(9645), px(integrali ? 4110 : 4155));
}

void ResocontoSoglie::aggiornaSuggerimenti() {
    Command1[2]->setToolTip(QStringLiteral("Salva File di: ") + Combo1->currentText());
    Command1[3]->setToolTip(QStringLiteral("Apri File di ") + Combo1->currentText());
}

std::array<int, 3> ResocontoSoglie::soglie() const {
    return {Barra[0]->value(), Barra[1]->value(), Barra[2]->value()};
}

void ResocontoSoglie::Elabora() {
    qn::RichiestaResoconto q;
    q.tipo = tipo_;
    for (int i = 0; i < 3; ++i) q.spunte[i] = Check1[i]->isChecked();
    // Tested before mostraAttesa(), so pressing "Elabora" with nothing ticked leaves the report on
    // show, and still ready to save.
    if (!q.spunte[0] && !q.spunte[1] && !q.spunte[2]) {
        MostraMessaggio(this, QStringLiteral("Selezionare statistica"), QMessageBox::Warning);
        return;
    }
    mostraAttesa(ElaborazioneLunga);
    q.ruota = ruota();
    q.soglie = soglie();
    // Without Combo2 the comparison keeps the default of the request. The max turns -1, Qt's index
    // for no selection, into the first entry.
    if (Combo2) q.confronto = static_cast<qn::Confronto>(std::max(0, Combo2->currentIndex()));
    q.oggi = Oggi();
    const auto archivio = sessione().archivio();
    try {
        // The qn:: prefix is needed: inside this class the plain name ResocontoPresenze means the
        // base window, not the engine's function.
        auto r = qn::ResocontoPresenze(*archivio, sessione().intervallo(), q);
        mostraResoconto(std::move(r.testo), 8);
    } catch (...) {
        // Takes the waiting text away, which would otherwise stay in the box as if work were going
        // on. The exception goes on to the caller after that.
        svuotaResoconto();
        throw;
    }
}

// ---------------------------------------------------------------- Markoviane

Markoviane::Markoviane(Ospite* principale)
    : ResocontoPresenze(principale, {QStringLiteral("Markoviane"), QStringLiteral("Statistica di Presenza Markoviane"),
                                     QStringLiteral("mnuMarkoviane"), qn::PrefissoMarkoviane, false}) {
    auto* frame1 = Cornice(this, QStringLiteral("Ruote"), 120, 120, 2172, 1092);
    frame1->setObjectName(QStringLiteral("Frame1"));
    // The description passed to the base has conTutte false, so this list holds the single wheels
    // and ruota() gives 1 to 10 here.
    creaRuote(frame1, 240, 360, 1692);

    auto* frame2 = Cornice(this, QStringLiteral("Statistica  AH"), 120, 1320, 2172, 1212);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame4 = Cornice(frame2, QStringLiteral("Sincroni"), 360, 360, 1572, 732);
    frame4->setObjectName(QStringLiteral("Frame4"));
    Combo2 = new QComboBox(frame4);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItem(QStringLiteral("Tutti"));
    // "Tutti" is index 0, so the index of an entry is its level number. Elabora() and Grafico()
    // pass it on without conversion.
    for (int k = 1; k <= 5; ++k) Combo2->addItem(QStringLiteral("Livello %1").arg(k));
    Combo2->setGeometry(px(120), px(240), px(1332), Combo2->sizeHint().height());

    auto* frame3 = Cornice(this, QStringLiteral("Grafico"), 120, 2640, 2172, 1812);
    frame3->setObjectName(QStringLiteral("Frame3"));
    // A picture and no caption; the frame says what it is for.
    Command2 = Pulsante(frame3, QString(), QStringLiteral("Costruisci Grafico"), 290, 360, 1572, 615);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(QIcon::fromTheme(QStringLiteral("office-chart-bar"),
                                       Command2->style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    Command2->setIconSize(QSize(px(480), px(480)));
    // As tall as the row above the box: a taller font grows it and moves the box down.
    Label2 = Nomina(Etichetta(frame3, QStringLiteral("Estrazioni :"), 240, 1080, 1215, 240), "Label2");
    text1 = new QLineEdit(frame3);
    text1->setObjectName(QStringLiteral("text1"));
    Posa(text1, 290, 1320, 1572, 420);
    // The bar lies over the right end of the box.
    VScroll1 = new QScrollBar(Qt::Vertical, frame3);
    FrecceSpin(VScroll1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Posa(VScroll1, 1470, 1360, 372, 360);
    VScroll1->raise();
    // The upper end is the number of draws in the archive, but not below 10: with 4 draws the
    // range is 10 to 10 instead of one that ends before it starts.
    VScroll1->setRange(10, std::max(10, sessione().numeroEstrazioni()));
    // The box takes digits, "." and "/" only: every other key is dropped, Backspace too.
    text1->installEventFilter(this);
    // Bar and box follow each other without looping. When 45 is typed, testoCambiato() moves the
    // bar to 45, this slot finds "45" already in the box and stops; and a bar set to the value it
    // already has sends no signal.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (text1->text() != QString::number(v)) text1->setText(QString::number(v));
    });
    connect(text1, &QLineEdit::textChanged, this, [this] { testoCambiato(); });
    // A number below 10 is let through during typing, since it may be the first digit of a longer
    // one, and is raised to 10 when Enter is pressed or the box loses the focus.
    connect(text1, &QLineEdit::editingFinished, this, [this] {
        if (qn::ValoreNumerico(u8(text1->text())) < 10) {
            text1->setText(QStringLiteral("10"));
            VScroll1->setValue(10);
        }
    });
    // Set after the connections, so the limits apply to the starting value too. In an archive of
    // 20 draws the bar stops at 20, and testoCambiato() turns the "36" written next back into
    // "20".
    VScroll1->setValue(36);
    text1->setText(QStringLiteral("36"));

    Pannello(this, 2400, 240, 5535, 975);
    Command1[0] = Pulsante(this, QStringLiteral("Elabora"), QStringLiteral("Calcola Aspettabilità"), 2520, 360, 975, 735);
    // On screen the buttons run 0, 3, 2, 4, 1, but each index keeps the role it has in
    // ResocontoSoglie.
    Command1[3] = Pulsante(this, QStringLiteral("Apri File"), QString(), 3600, 360, 975, 735);
    Command1[2] = Pulsante(this, QStringLiteral("Salva"), QString(), 4680, 360, 975, 735);
    Command1[4] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 5760, 360, 975, 735);
    Command1[1] = PulsanteAiuto(this, QStringLiteral("Guida in Linea"), 6840, 360, 975, 735);
    for (int i = 0; i < 5; ++i) Nomina(Command1[i], "Command1", i);
    creaResoconto(QStringLiteral("Text2"), 2400, 1440, 5535, 3012);

    auto suggerimenti = [this] {
        Command1[2]->setToolTip(QStringLiteral("Salva File di: ") + Combo1->currentText());
        Command1[3]->setToolTip(QStringLiteral("Apri File di ") + Combo1->currentText());
    };
    suggerimenti();
    connect(Combo1, &QComboBox::currentIndexChanged, this, suggerimenti);
    // "Grafico" needs a single level.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int i) { Command2->setEnabled(i >= 1); });
    // "Tutti" was selected before the slot was connected, so the starting state has to be set by
    // hand.
    Command2->setEnabled(false);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [this] { Elabora(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Aiuto(); });
    // With true, pressing "Salva" when there is no report does nothing, where the threshold
    // windows show a message.
    connect(Command1[2], &QPushButton::clicked, this, [this] { Protetto(this, [this] { SaveFileStat(true); }); });
    connect(Command1[3], &QPushButton::clicked, this, [this] { Protetto(this, [this] { OpenFileStat(); }); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { Chiudi(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [this] { Grafico(); }); });
    // 8160 by 4980 twips with its frame.
    resize(DentroLaCornice(this, 8160, 4980));
}

// Returning true drops the key before the box sees it; false lets it through. Events of other
// objects and of other types go to the base class.
bool Markoviane::eventFilter(QObject* o, QEvent* e) {
    if (o == text1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // A character passes when it is "." "/" or a digit; Backspace is dropped as every
        // other character. The keys that carry none (Delete, Tab, the arrows, Home, End...)
        // pass.
        if (k->key() == Qt::Key_Backspace) return true;
        if (t.isEmpty()) return false;
        const ushort c = t.at(0).unicode();
        // Control characters pass, among them Enter (13), Tab (9) and Delete (127). Backspace is 8
        // and would pass here too, which is why it has its own test before this one.
        if (c < 32 || c == 127) return false;
        // Codes 46 to 57 are ".", "/" and the digits "0" to "9", in one unbroken run.
        return !(c >= 46 && c <= 57);
    }
    return ResocontoPresenze::eventFilter(o, e);
}

// Moves the bar to the number in the box and holds the box to the size of the archive. Text can
// also arrive without key presses, by a paste from the context menu for instance, so it is parsed
// here whatever it holds: "120/5" is read up to the "/" and counts as 120.
void Markoviane::testoCambiato() {
    const std::string t = u8(text1->text());
    // The leading number of the text, "." as its decimal sign.
    std::size_t fine = 0;
    while (fine < t.size() && std::isdigit(static_cast<unsigned char>(t[fine]))) ++fine;
    if (fine < t.size() && t[fine] == '.') {
        ++fine;
        while (fine < t.size() && std::isdigit(static_cast<unsigned char>(t[fine]))) ++fine;
    }
    // Text that can't be read as a number counts as 0.
    const double v = qn::LeggiDecimale(t.substr(0, fine)).value_or(0.0);
    const int n = sessione().numeroEstrazioni();
    if (v >= n) {
        // setText() enters this method again with v equal to n. The comparison finds the text
        // already right that time, so the nesting ends there.
        if (text1->text() != QString::number(n)) text1->setText(QString::number(n));
        VScroll1->setValue(n);
    } else if (v >= 10) {
        VScroll1->setValue(static_cast<int>(qn::ArrotondaPari(v)));
    }
}

void Markoviane::Elabora() {
    mostraAttesa(QStringLiteral("    Elaborazione"));
    const auto archivio = sessione().archivio();
    try {
        // No check of the choice is needed as in the other windows: index 0 asks for all the
        // levels and 1 to 5 for one of them.
        mostraResoconto(qn::ResocontoMarkoviano(*archivio, sessione().intervallo(), ruota(), Combo2->currentIndex(),
                                                Oggi()),
                        10);
    } catch (...) {
        svuotaResoconto();
        throw;
    }
}

GraficiMarkoviani* Markoviane::Grafico() {
    const int livello = Combo2->currentIndex();
    // Command2 is disabled in this case, but the method is public and can be called without the
    // button.
    if (livello < 1) return nullptr;
    auto grafico = qn::GraficoMarkoviano::Costruisci(*sessione().archivio(), ruota(), livello, VScroll1->value(),
                                                     sessione().fine());
    if (!grafico) return nullptr;
    // Each call opens another window. ultimoGrafico_ is a QPointer, so it turns null when the
    // window it points to is destroyed, and ultimoGrafico() does not give out a dangling pointer.
    ultimoGrafico_ = GraficiMarkoviani::Apri(principale(), std::move(*grafico));
    return ultimoGrafico_;
}

// ---------------------------------------------------------------- Sincroni

Sincroni::Sincroni(Ospite* principale)
    : ResocontoPresenze(principale, {QStringLiteral("Sincroni"), QStringLiteral("Sincroni"),
                                     QStringLiteral("mnuSincroni"), {}, true}) {
    auto* frame1 = Cornice(this, QStringLiteral("Ruote"), 120, 120, 3375, 1092);
    frame1->setObjectName(QStringLiteral("Frame1"));
    creaRuote(frame1, 240, 480, 2895);

    auto* frame5 = Cornice(this, QStringLiteral("Sincroni"), 120, 1320, 3375, 1572);
    frame5->setObjectName(QStringLiteral("Frame5"));
    // Three boxes fill the left column and two the right one; the free third place on the right,
    // at 1800, 1080, goes to "Deseleziona".
    static constexpr int Posti[5][2] = {{360, 360}, {360, 720}, {360, 1080}, {1800, 360}, {1800, 720}};
    for (int k = 0; k < 5; ++k) {
        Check3[k] = new QCheckBox(QStringLiteral("Liv_%1").arg(k + 1), frame5);
        Nomina(Check3[k], "Check3", k);
        Check3[k]->move(px(Posti[k][0]), px(Posti[k][1]));
        Check3[k]->adjustSize();
        Check3[k]->setChecked(true);
    }
    Command2 = Pulsante(frame5, QStringLiteral("Deseleziona"), QString(), 1800, 1080, 1092, 375);
    Command2->setObjectName(QStringLiteral("Command2"));

    Pannello(this, 120, 3120, 3375, 735);
    // Three buttons, because this window has no file prefix and so neither saves nor opens
    // reports. Index 2 closes here, whereas in the other windows it saves.
    Command1[0] = Pulsante(this, QStringLiteral("Elabora"), QStringLiteral("Visualizza Sincroni"), 240, 3240, 975, 495);
    Command1[2] = Pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 1320, 3240, 975, 495);
    Command1[1] = PulsanteAiuto(this, QStringLiteral("Guida in Linea"), 2400, 3240, 975, 495);
    for (int i = 0; i < 3; ++i) Nomina(Command1[i], "Command1", i);
    creaResoconto(QStringLiteral("Text1"), 3600, 240, 5532, 3612);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Protetto(this, [this] { Elabora(); }); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Aiuto(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Chiudi(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Deseleziona(); });
    resize(px(9255), px(4035));
}

// Leaves the report on show untouched. Elabora() will then ask for a choice until a level is
// ticked again.
void Sincroni::Deseleziona() {
    for (QCheckBox* c : Check3) c->setChecked(false);
}

void Sincroni::Elabora() {
    std::array<bool, 5> livelli{};
    // Entry k stands for level k + 1, so "Liv_1" is livelli[0].
    for (int k = 0; k < 5; ++k) livelli[k] = Check3[k]->isChecked();
    if (std::none_of(livelli.begin(), livelli.end(), [](bool b) { return b; })) {
        MostraMessaggio(this, QStringLiteral("Selezionare Sincroni"), QMessageBox::Warning);
        return;
    }
    mostraAttesa(ElaborazioneLunga);
    const auto archivio = sessione().archivio();
    try {
        mostraResoconto(qn::ResocontoSincroni(*archivio, sessione().intervallo(), ruota(), livelli, Oggi()), 8);
    } catch (...) {
        svuotaResoconto();
        throw;
    }
}

// ---------------------------------------------------------------- opening

namespace {
// `conCornice`: the size is the frame's, title bar and borders included.
template <class T>
T* ApriCentrata(Ospite* principale, int larghezza, int altezza, bool conCornice = false) {
    // Has to be asked before Mostra(), which creates the window when there is none. Size and place
    // are set for a new window alone, so one that is already open stays where the user has put it.
    const bool nuova = !FinestraFiglia::Trova<T>(principale);
    T* f = FinestraFiglia::Mostra<T>(principale);
    if (nuova) {
        const QSize voluta = conCornice ? DentroLaCornice(f, larghezza, altezza) : QSize(px(larghezza), px(altezza));
        // Takes the larger value of each dimension: a window of 9000 by 4200 against a wanted 9645
        // by 4110 gets a minimum of 9645 by 4200. It is set before the frame is resized, because
        // the frame's size hints depend on its content.
        f->setMinimumSize(f->size().expandedTo(voluta));
        if (auto* s = CorniceDi(f)) {
            s->resize(s->sizeHint().expandedTo(s->minimumSizeHint()));
            // Centred across the screen, 1000 twips from the top of the work area.
            s->move(std::max(0, (DimensioneSchermo(f).width() - s->width()) / 2), px(1000));
        }
    }
    return f;
}
}  // namespace

Integrali* ApriIntegrali(Ospite* principale) { return ApriCentrata<Integrali>(principale, 9645, 4110); }
StatisticaPresenze* ApriStatisticaPresenze(Ospite* principale) {
    return ApriCentrata<StatisticaPresenze>(principale, 9645, 4155);
}
// Here 8160 by 4980 is the outer size, as in the constructor of Markoviane, hence the true; the
// other three windows give the size of their content.
Markoviane* ApriMarkoviane(Ospite* principale) { return ApriCentrata<Markoviane>(principale, 8160, 4980, true); }
Sincroni* ApriSincroni(Ospite* principale) { return ApriCentrata<Sincroni>(principale, 9255, 4035); }

}  // namespace qnui
