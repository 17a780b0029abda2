#include "ui/tools/Progressioninew.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "common/File.h"
#include "settings/Impostazioni.h"
#include "tools/Sorte.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/tools/Strumenti.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

const QString NienteDaSalvare = QStringLiteral("Elaborare progressione di gioco");
const QString FiltroProgressioni = QStringLiteral("Progress Files (*.prg)");
const QString SuggerimentoPercentuale =
    QStringLiteral("Stabilisce quanto vuoi vincere in % rispetto al capitale impiegato");

QString Decimale(double v) { return qs(qn::TestoNumero(v)); }

// "Data Iniziale:": a date picker whose text takes a date as the user types it. Taking the
// focus selects the whole text (by a click, once the button is released), so that what is
// typed replaces the date shown; the keys edit the text as in a text box, where only
// digits, "/" and "-" go in; a text that reads as a date (qn::LeggiDataIniziale) is the
// field's date. Like any date picker it always holds a date: a text that is no date stays
// while the user types and moves the cursor, and gives way to the last date when the field
// is left.
class CampoDataIniziale : public QDateEdit {
public:
    explicit CampoDataIniziale(QWidget* padre) : QDateEdit(padre) {
        // The picker reads its text part by part as the cursor moves, and puts its date back
        // over a text that is not whole yet: the text is the user's until it reads as a date.
        QObject::disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, nullptr, nullptr);
        lineEdit()->installEventFilter(this);
    }

protected:
    QValidator::State validate(QString& testo, int&) const override {
        for (QChar c : testo)
            if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('/') && c != QLatin1Char('-'))
                return QValidator::Invalid;
        return qn::LeggiDataIniziale(u8(testo)) ? QValidator::Acceptable : QValidator::Intermediate;
    }
    void fixup(QString&) const override {}
    QDateTime dateTimeFromText(const QString& testo) const override {
        const std::optional<qn::Data> d = qn::LeggiDataIniziale(u8(testo));
        return d ? QDateTime(QDate(d->Anno, d->Mese, d->Giorno), QTime(0, 0)) : dateTime();
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Enter:
            case Qt::Key_Return:
                // The picker's own steps and Enter work on a date; on a text that is no
                // date they would put the last date back.
                if (valida()) QDateEdit::keyPressEvent(e);
                return;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                QDateEdit::keyPressEvent(e);
                return;
            default:
                // Typing, deleting, the cursor and the selection: the text box's own (Alt
                // with the arrows opens the calendar).
                if (e->modifiers() & Qt::AltModifier) QDateEdit::keyPressEvent(e);
                else static_cast<QObject*>(lineEdit())->event(e);
                return;
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QDateEdit::focusInEvent(e);
        // A click places the cursor as its button goes down: the text is selected as it
        // comes up.
        selezionaAlRilascio_ = e->reason() == Qt::MouseFocusReason;
        if (!selezionaAlRilascio_) lineEdit()->selectAll();
    }
    void focusOutEvent(QFocusEvent* e) override {
        selezionaAlRilascio_ = false;
        if (!valida()) setDate(date());
        QDateEdit::focusOutEvent(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == lineEdit() && e->type() == QEvent::MouseButtonRelease && selezionaAlRilascio_) {
            selezionaAlRilascio_ = false;
            static_cast<QObject*>(lineEdit())->event(e);
            // A selection dragged with the click stays as the user made it.
            if (!lineEdit()->hasSelectedText()) lineEdit()->selectAll();
            return true;
        }
        return QDateEdit::eventFilter(o, e);
    }

private:
    bool valida() const { return qn::LeggiDataIniziale(u8(text())).has_value(); }
    bool selezionaAlRilascio_ = false;
};

}  // namespace

Progressioninew::Progressioninew(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuProgressioni"), QString()) {
    intitola(QStringLiteral("Progressioninew"), QStringLiteral("Progressioni di Gioco"));
    apriInAltoASinistra();
    aggiornaAllAttivazione(false);

    auto* impostazioni = Cornice(this, QStringLiteral("Impostazioni di gioco"), 60, 0, 9840, 2300);
    struct Controllo {
        int indice;
        const char* cornice;
        int minimo, massimo;
        const char* suggerimento;
        int x, y;
    };
    // Frames left to right; the recovery pair sits in a frame of its own.
    const Controllo controlli[] = {
        {4, "Elementi in Gioco", 1, 10, "Quanti numeri stai giocando", 120, 260},
        {5, "Su Quante Ruote", 1, 10, "Su quante ruote vuoi giocare", 1500, 260},
        {3, "Per quante estrazioni", 1, 100, "Imposta per quante estrazioni giocare", 2880, 260},
        {2, "Vincita minima netta %", 1, 20000, "", 4260, 260},
        {6, "Puntata Iniziale", 0, 20000, "Stabilisce la puntata di partenza", 120, 1260},
    };
    for (const Controllo& c : controlli) {
        auto* f = Cornice(impostazioni, QString::fromUtf8(c.cornice), c.x, c.y, c.indice == 6 ? 2700 : 1320, 900);
        auto* s = new QScrollBar(Qt::Vertical, f);
        s->setObjectName(QStringLiteral("VScroll%1").arg(c.indice));
        s->setRange(c.minimo, c.massimo);
        Posa(s, c.indice == 6 ? 2340 : 960, 240, 255, 600);
        VScroll[static_cast<std::size_t>(c.indice)] = s;
        if (c.indice == 6) {
            // The twentieths of a euro beside the whole euros.
            auto* v = new QScrollBar(Qt::Vertical, f);
            v->setObjectName(QStringLiteral("VScroll1"));
            v->setRange(10, 20000);
            Posa(v, 2040, 240, 255, 600);
            VScroll[1] = v;
            s->setPageStep(5);
        }
        const int li = c.indice == 6 ? 1 : c.indice;
        auto* l = new QLabel(f);
        l->setObjectName(QStringLiteral("Label%1").arg(li));
        Posa(l, 120, 360, c.indice == 6 ? 1850 : 800, 360);
        l->setToolTip(c.indice == 2 ? SuggerimentoPercentuale : QString::fromUtf8(c.suggerimento));
        Label[static_cast<std::size_t>(li)] = l;
    }
    auto* fs = Cornice(impostazioni, QStringLiteral("Per la Sorte di"), 5640, 260, 1800, 900);
    Combo1 = new QComboBox(fs);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const auto& s : qn::Sorti) Combo1->addItem(qs(s.nome));
    Combo1->setToolTip(QStringLiteral("Imposta per quale sorte giochi"));
    Posa(Combo1, 120, 360, 1560, 360);
    auto* fd = Cornice(impostazioni, QStringLiteral("Data Iniziale:"), 2880, 1260, 2700, 900);
    text1 = new CampoDataIniziale(fd);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Every date the field reads: none is moved silently into a narrower range.
    text1->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    text1->setCalendarPopup(true);
    text1->setToolTip(QStringLiteral("Imposta la data di partenza"));
    Posa(text1, 120, 360, 2000, 360);
    auto* fr = Cornice(impostazioni, QStringLiteral("Estrazioni di recupero"), 5640, 1260, 4080, 980);
    const Controllo recupero[] = {
        {7, "Quante estrazioni", 0, 100, "Imposta per quante estrazioni giocare", 120, 240},
        {8, "Vincita minima netta %", -20000, 20000, "", 2040, 240},
    };
    for (const Controllo& c : recupero) {
        auto* f = Cornice(fr, QString::fromUtf8(c.cornice), c.x, c.y, 1920, 700);
        auto* s = new QScrollBar(Qt::Vertical, f);
        s->setObjectName(QStringLiteral("VScroll%1").arg(c.indice));
        s->setRange(c.minimo, c.massimo);
        Posa(s, 1560, 220, 255, 440);
        VScroll[static_cast<std::size_t>(c.indice)] = s;
        auto* l = new QLabel(f);
        l->setObjectName(QStringLiteral("Label%1").arg(c.indice));
        Posa(l, 120, 280, 1350, 320);
        l->setToolTip(c.indice == 8 ? SuggerimentoPercentuale : QString::fromUtf8(c.suggerimento));
        Label[static_cast<std::size_t>(c.indice)] = l;
    }

    MSFlexGrid1 = Nomina(new FlexGrid(this), "MSFlexGrid1");
    MSFlexGrid1->setCols(7);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setFixedRows(1);
    static const int Larghezze[7] = {1500, 400, 1000, 1300, 1000, 1000, 1300};
    int larghezza = 0;
    const QFontMetrics fm(MSFlexGrid1->font());
    for (int c = 0; c < 7; ++c) {
        // The widths of the layout (a heading wider than its column widens it); the dates'
        // column as wide as a weekday and date, which the computation writes later, needs.
        const int data = fm.horizontalAdvance(QStringLiteral("mer  28/08/2026")) + px(150);
        MSFlexGrid1->setColWidth(c, c == 0 ? std::max(px(Larghezze[c]), data) : px(Larghezze[c]));
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        larghezza += MSFlexGrid1->colWidth(c);
    }
    MSFlexGrid1->setGeometry(px(60), px(2400), larghezza + 2 * MSFlexGrid1->frameWidth() + px(300), px(4000));
    const int xb = MSFlexGrid1->x() + MSFlexGrid1->width() + px(150);

    ProgressBar1 = Nomina(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setGeometry(px(60), px(6450), larghezza, px(250));
    ProgressBar1->hide();

    struct Bottone {
        QPushButton** dove;
        const char* nome;
        const char* testo;
        const char* suggerimento;
        int indice = -1;  // the item of an array of buttons
    };
    const Bottone bottoni[] = {
        {&Command4, "Command4", "Elabora", "Visualizza Progressione di Gioco"},
        {&Command5, "Command5", "Termina", "Termina elaborazione in corso"},
        {&Command3, "Command3", "Stampa", "Stampa Progressione visualizzata"},
        {&Command6[0], "Command6", "Salva", "Salva Progressione visualizzata", 0},
        {&Command6[1], "Command6", "Archivio", "Archivio Progressioni", 1},
        {&Command2, "Command2", "Chiudi", "Chiudi Finestra"},
    };
    int y = 2400;
    for (const Bottone& b : bottoni) {
        *b.dove = new QPushButton(QString::fromLatin1(b.testo), this);
        if (b.indice < 0) Nomina(*b.dove, b.nome);
        else Nomina(*b.dove, b.nome, b.indice);
        (*b.dove)->setToolTip(QString::fromLatin1(b.suggerimento));
        (*b.dove)->setGeometry(xb, px(y), px(1500), px(500));
        y += 560;
    }
    Info = new QPushButton(this);
    Info->setObjectName(QStringLiteral("Info"));
    ImpostaAiuto(Info, QStringLiteral("Guida In Linea"));
    Info->setGeometry(xb, px(y), px(1500), px(500));

    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    // "Termina" stops a computation in progress; the computation ends at once, so a click
    // on it finds nothing to stop and does nothing.
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command6[0], &QPushButton::clicked, this, [this] { Protetto(this, [&] { SalvaProgressione(); }); });
    connect(Command6[1], &QPushButton::clicked, this, [this] { Protetto(this, [&] { CaricaProgressione(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Info, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });

    for (std::size_t i = 1; i <= 8; ++i)
        connect(VScroll[i], &QScrollBar::valueChanged, this, [this, i] {
            aggiornaEtichette();
            if (i == 3 || i == 7) impostaRighe();
        });

    VScroll[4]->setValue(1);
    VScroll[5]->setValue(1);
    VScroll[1]->setValue(20);
    VScroll[2]->setValue(35);
    VScroll[3]->setValue(10);
    Combo1->setCurrentIndex(0);
    VScroll[6]->setValue(0);
    VScroll[7]->setValue(0);
    VScroll[8]->setValue(10);
    aggiornaEtichette();
    impostaRighe();
    const qn::RecordEstrazione& ultima = sessione().accesso().DatiEstrazione;
    text1->setDate(QDate(ultima.Anno, ultima.Mese, ultima.Giorno));
    setMinimumSize(std::max(xb + px(1700), impostazioni->x() + impostazioni->width() + px(60)), px(6800));
}

void Progressioninew::aggiornaEtichette() {
    Label[1]->setText(Decimale(VScroll[6]->value() + VScroll[1]->value() / 20.0) + QStringLiteral(" €"));
    Label[2]->setText(QString::number(VScroll[2]->value()) + QStringLiteral(" %"));
    Label[3]->setText(QString::number(VScroll[3]->value()));
    Label[4]->setText(QString::number(VScroll[4]->value()));
    Label[5]->setText(QString::number(VScroll[5]->value()));
    Label[7]->setText(QString::number(VScroll[7]->value()));
    Label[8]->setText(QString::number(VScroll[8]->value()) + QStringLiteral(" %"));
}

void Progressioninew::impostaRighe() {
    MSFlexGrid1->setRedraw(false);
    MSFlexGrid1->setRows(VScroll[3]->value() + VScroll[7]->value() + 1);
    for (int c = 0; c < 7; ++c)
        if (MSFlexGrid1->TextMatrix(0, c).isEmpty())
            MSFlexGrid1->setTextMatrix(0, c, qs(qn::IntestazioniProgressione[static_cast<std::size_t>(c)]));
    MSFlexGrid1->setRedraw(true);
}

qn::ParametriProgressione Progressioninew::parametri() const {
    qn::ParametriProgressione p;
    p.elementi = VScroll[4]->value();
    p.ruote = VScroll[5]->value();
    p.sorte = Combo1->currentIndex();
    p.puntataEuro = VScroll[6]->value();
    p.puntataVentesimi = VScroll[1]->value();
    p.percentuale = VScroll[2]->value();
    p.estrazioni = VScroll[3]->value();
    p.recupero = VScroll[7]->value();
    p.percentualeRecupero = VScroll[8]->value();
    const QDate d = text1->date();
    p.giorno = d.day();
    p.mese = d.month();
    p.anno = d.year();
    const qn::PremiTesto premi = PremiSessione(sessione());
    p.premio = qn::ValorePremio(premi.premi[static_cast<std::size_t>(p.sorte)]);
    p.ritenuta = qn::LeggiNumero(premi.ritenuta);
    // The coming draws fall on the days the archive drew on in the weeks up to the start.
    if (const auto archivio = sessione().archivio())
        p.giorni = qn::GiorniDelleUltimeSettimane(
            *archivio, qn::Data{static_cast<int16_t>(p.giorno), static_cast<int16_t>(p.mese), static_cast<int16_t>(p.anno)});
    return p;
}

void Progressioninew::Command4_Click() {
    // The start date as typed; a text that is no date gives way to the field's last date.
    if (const std::optional<qn::Data> inizio = qn::LeggiDataIniziale(u8(text1->text())))
        text1->setDate(QDate(inizio->Anno, inizio->Mese, inizio->Giorno));
    else
        text1->setDate(text1->date());
    const qn::ParametriProgressione p = parametri();
    if (p.sorte >= 1 && p.sorte <= 4 && p.elementi <= p.sorte) {
        MostraMessaggio(this, qs(qn::TestoSorteRifiutata(p.sorte)), QMessageBox::Warning);
        return;
    }
    CalcolaProgress();
    MemoParametri();
}

void Progressioninew::CalcolaProgress() {
    const qn::Progressione pr = qn::CalcolaProgressione(parametri());
    FlexGrid* g = MSFlexGrid1;
    g->setRedraw(false);
    g->Clear();
    for (int c = 0; c < 7; ++c) g->setTextMatrix(0, c, qs(qn::IntestazioniProgressione[static_cast<std::size_t>(c)]));
    for (std::size_t i = 0; i < pr.righe.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::array<std::string, 7> testi = qn::TestiRiga(pr.righe[i]);
        for (int c = 0; c < 7; ++c) {
            if (pr.righe[i].recupero) g->setCellForeColor(r, c, Colori::RossoScuro);
            g->setTextMatrix(r, c, qs(testi[static_cast<std::size_t>(c)]));
        }
    }
    g->setRedraw(true);
    // A run refused at its first draw or stopped later (the rows before kept) says so.
    if (const std::string avviso = qn::TestoEsitoProgressione(pr); !avviso.empty())
        MostraMessaggio(this, qs(avviso), QMessageBox::Warning);
}

void Progressioninew::MemoParametri() { visualizzata_ = qn::RecordDaParametri(parametri()); }

bool Progressioninew::vuota() const { return MSFlexGrid1->rows() < 2 || MSFlexGrid1->TextMatrix(1, 0).isEmpty(); }

void Progressioninew::SalvaProgressione() {
    if (vuota()) {
        MostraMessaggio(this, NienteDaSalvare, QMessageBox::Warning);
        return;
    }
    QFileDialog d(this, QStringLiteral("File Progressioni"), sessione().cartella(),
                  FiltroProgressioni);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("prg"));  // the dialog also asks before replacing a file
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    SalvaFilePrg(d.selectedFiles().first());
}

bool Progressioninew::SalvaFilePrg(const QString& percorso) {
    std::string avviso;
    try {
        qn::ScriviFilePrg(u8(percorso), visualizzata_, &avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("La progressione non è stata salvata.")));
        return false;
    }
    AvvisaPuliziaRimandata(this, avviso);
    return true;
}

void Progressioninew::CaricaProgressione() {
    const QString percorso = QFileDialog::getOpenFileName(this, QStringLiteral("File Progressioni"),
                                                          sessione().cartella(), FiltroProgressioni);
    if (percorso.isEmpty()) return;
    ApriFilePrg(percorso);
}

void Progressioninew::ApriFilePrg(const QString& percorso) {
    qn::RecordProgressione r;
    switch (qn::LeggiFilePrg(u8(percorso), r)) {
        case qn::EsitoFilePrg::NonApribile:
            MostraMessaggio(this, QStringLiteral("Impossibile Aprire il File: ") + percorso);
            return;
        case qn::EsitoFilePrg::Vuoto: return;
        case qn::EsitoFilePrg::NonValido:
            MostraMessaggio(this, QStringLiteral("Il file non contiene una progressione valida"), QMessageBox::Warning);
            return;
        case qn::EsitoFilePrg::Letto: break;
    }
    const qn::ParametriProgressione p = qn::ParametriDaRecord(r, qn::ParametriProgressione{});
    VScroll[4]->setValue(p.elementi);
    VScroll[5]->setValue(p.ruote);
    VScroll[1]->setValue(p.puntataVentesimi);
    VScroll[6]->setValue(p.puntataEuro);
    VScroll[2]->setValue(p.percentuale);
    VScroll[3]->setValue(p.estrazioni);
    Combo1->setCurrentIndex(p.sorte);
    text1->setDate(QDate(p.anno, p.mese, p.giorno));
    VScroll[7]->setValue(p.recupero);
    VScroll[8]->setValue(p.percentualeRecupero);
    visualizzata_ = r;
    Command4_Click();
}

void Progressioninew::StampaPagina(Stampante& st) {
    st.setFontName(QStringLiteral("Courier New"));
    st.setFontBold(true);
    st.setFontSize(9);
    st.CurrentX = 100;
    st.CurrentY = 200;
    st.Print(QStringLiteral("-Pagina: ") + QStringLiteral(" %1 ").arg(st.Page()));
    st.CurrentX = 0;
    st.Print(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral(" Pelmorastic Brenk & C. Reruderu  <") + SitoWebProgramma() + QStringLiteral(">"));
    st.setDrawWidth(2);
    const double y = st.CurrentY + 40;
    st.Line(0, y, st.ScaleWidth(), y);
    st.CurrentX = 0;
    st.Print();
    st.CurrentX = 100;
    st.Print(QStringLiteral("Progressioni di Gioco") + QStringLiteral(" ****") + QStringLiteral("  Sorte di: ") +
             Combo1->currentText() + QStringLiteral(" ** Ruote: ") + Label[5]->text() +
             QStringLiteral(" ** Percentuale minima netta garantita: ") + Label[2]->text());
    st.setFontBold(false);
    st.Print();
    st.CurrentX = 0;
}

void Progressioninew::Stampa(Stampante& st) {
    StampaPagina(st);
    st.Print();
    st.Print();
    // Each column at its step, moved right only where a text of the column before would
    // print over it or touch it.
    std::vector<double> colonne, larghe(7, 0.0);
    for (int j = 0; j < 7; ++j) {
        colonne.push_back(1500.0 * j);
        for (int i = 0; i < MSFlexGrid1->rows(); ++i)
            larghe[std::size_t(j)] = std::max(larghe[std::size_t(j)], st.TextWidth(MSFlexGrid1->TextMatrix(i, j)));
    }
    colonne = st.ColonneSenzaSovrapposizioni(std::move(colonne), larghe, {}, Stampante::Scosta::SeTocca);
    for (int i = 0; i < MSFlexGrid1->rows(); ++i) {
        if (i > 0 && i % 60 == 0) {
            st.NewPage();
            StampaPagina(st);
        }
        const double y = st.CurrentY;
        for (int j = 0; j < 7; ++j) {
            st.CurrentX = colonne[std::size_t(j)];
            st.CurrentY = y;
            st.Print(MSFlexGrid1->TextMatrix(i, j));
        }
    }
    st.EndDoc();
}

void Progressioninew::Command3_Click() {
    if (vuota()) {
        MostraMessaggio(this, NienteDaSalvare, QMessageBox::Warning);
        return;
    }
    // Straight to the default printer, with no dialog.
    std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
    if (!st) return;
    try {
        Stampa(*st);
    } catch (const std::exception& e) {
        st->KillDoc();
        MostraErrore(this, QStringLiteral("Errore di stampa: ") + QString::fromUtf8(e.what()));
    }
}

Progressioninew* ApriProgressioni(Ospite* principale) { return FinestraFiglia::Mostra<Progressioninew>(principale); }

}  // namespace qnui
