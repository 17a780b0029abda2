/*
 * Prints a range of consecutive draws, chosen with two bars, on the default printer in one of two
 * layouts. Command1_Click gets the printer and calls Singola or Colonnare; in both, Prepara sets
 * the font and orientation and measures the page, a qn function lays the draws out as pages of
 * texts and lines, and Stampa sends them. Colonnare first has ImpaginaColonnare fit its columns to
 * the widest texts of the range. The bars push one another, so the first draw does not pass the
 * last.
 */
#include "ui/archive/StampaEstrazioni.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

StampaEstrazioni::StampaEstrazioni(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnustampaestrazioni"), QString()),
      archivio_(principale->sessione().archivio()) {
    setObjectName(QStringLiteral("StampaEstrazioni"));
    setWindowTitle(QStringLiteral("Stampa Intervallo Estrazioni..."));
    if (!principale->finestra()->windowIcon().isNull()) setWindowIcon(principale->finestra()->windowIcon());

    // Layout choice and its description.
    Frame1 = new QGroupBox(QStringLiteral("Tipo di Stampa"));
    // Made without a parent: the layout of Frame1 gives them one, and radio buttons under one
    // parent exclude each other.
    Option1[0] = Nomina(new QRadioButton(QStringLiteral("Colonnare")), "Option1", 0);
    Option1[1] = Nomina(new QRadioButton(QStringLiteral("Singola")), "Option1", 1);
    Label3 = Nomina(new QLabel, "Label3");
    Label3->setWordWrap(true);
    Label3->setMinimumWidth(330);
    {
        auto* scelte = new QVBoxLayout;
        scelte->addWidget(Option1[0]);
        scelte->addWidget(Option1[1]);
        scelte->addStretch();
        auto* l = new QHBoxLayout(Frame1);
        l->addLayout(scelte);
        l->addWidget(Label3, 1);
    }

    // The range.
    HScroll1 = Nomina(new QScrollBar(Qt::Horizontal), "HScroll1");
    HScroll2 = Nomina(new QScrollBar(Qt::Horizontal), "HScroll2");
    Label1 = Nomina(new QLabel, "Label1");
    Label2 = Nomina(new QLabel, "Label2");
    Label4 = Nomina(new QLabel, "Label4");
    for (QLabel* l : {Label1, Label2, Label4}) l->setAlignment(Qt::AlignCenter);
    for (QScrollBar* b : {HScroll1, HScroll2}) {
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setMinimumWidth(150);
    }
    auto* dal = new QWidget;
    {
        auto* l = new QVBoxLayout(dal);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(HScroll1);
        l->addWidget(Label1);
    }
    auto* al = new QWidget;
    {
        auto* l = new QVBoxLayout(al);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(HScroll2);
        l->addWidget(Label2);
    }
    Frame3 = Incornicia(QStringLiteral("Stampa dal :"), dal);
    Frame4 = Incornicia(QStringLiteral("Stampa fino al:"), al);
    Frame5 = Incornicia(QStringLiteral("Estrazioni :"), Label4);
    Frame2 = new QGroupBox(QStringLiteral("Intervallo Estrazioni"));
    {
        auto* l = new QHBoxLayout(Frame2);
        l->addWidget(Frame3, 2);
        l->addWidget(Frame4, 2);
        l->addWidget(Frame5, 1);
    }

    Command1 = Nomina(new QPushButton(QStringLiteral("Stampa")), "Command1");
    Command1->setToolTip(QStringLiteral("Avvia la stampa delle estrazioni"));
    Command2 = Nomina(new QPushButton(QStringLiteral("Chiudi")), "Command2");
    Command2->setToolTip(QStringLiteral("Chiudi Finestra"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);

    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(Frame1);
    tutto->addWidget(Frame2);
    tutto->addLayout(pulsanti);

    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (auto* s = CorniceDi(this)) s->close();
        else close();
    });

    // The last twelve draws of the archive (all of them when it holds fewer).
    const int32_t n = archivio_ ? archivio_->quante() : 0;
    // setChecked does not emit clicked, so the description has to be set by the direct call after
    // it.
    Option1[1]->setChecked(true);
    Option1_Click(1);
    if (n > 0) {
        {
            // With signals on, the handlers would run on bars half set: the first bar's handler
            // would push the second while that one still has its old range.
            const QSignalBlocker b1(HScroll1), b2(HScroll2);
            HScroll1->setRange(1, n);
            HScroll2->setRange(1, n);
            HScroll2->setValue(n);
            HScroll1->setValue(qn::PrimaEstrazioneStampa(n));
        }
        HScroll1_Change();
        HScroll2_Change();
    } else {
        for (QScrollBar* b : {HScroll1, HScroll2}) {
            b->setRange(1, 1);
            b->setEnabled(false);
        }
        Command1->setEnabled(false);
        Label4->setText(QStringLiteral("0"));
    }
}

int32_t StampaEstrazioni::primo() const { return HScroll1->value(); }
int32_t StampaEstrazioni::ultimo() const { return HScroll2->value(); }

void StampaEstrazioni::Option1_Click(int indice) {
    Label3->setText(Q(std::string(indice == 1 ? qn::DescrizioneSingola : qn::DescrizioneColonnare)));
}

// When the first draw passes the last, the last follows. With the last at 50 and this bar moved to
// 60, setValue(60) runs HScroll2_Change at once; the bars are equal there, so it does not push
// back, and the count both write is 1.
void StampaEstrazioni::HScroll1_Change() {
    if (ultimo() < primo()) HScroll2->setValue(primo());
    Label1->setText(Q(qn::TestoDataStampa(archivio_->data(primo()))));
    // Both ends are printed, so draws 89 to 100 count as 100 + 1 - 89 = 12.
    Label4->setText(QString::number(ultimo() + 1 - primo()));
}

// The mirror case: the last draw moved below the first takes the first down with it, 60 and 40
// becoming 40 and 40.
void StampaEstrazioni::HScroll2_Change() {
    if (ultimo() < primo()) HScroll1->setValue(ultimo());
    Label2->setText(Q(qn::TestoDataStampa(archivio_->data(ultimo()))));
    Label4->setText(QString::number(ultimo() + 1 - primo()));
}

void StampaEstrazioni::Command1_Click() {
    Protetto(this, [this] {
        // Straight to the default printer, with no dialog.
        auto stampante = Stampante::Predefinita(this);
        if (!stampante) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Its destructor puts the cursor back on any way out, also when Stampa throws again after
        // cancelling the document.
        struct Ripristina {
            ~Ripristina() { QApplication::restoreOverrideCursor(); }
        } ripristina;
        if (Option1[1]->isChecked()) Singola(*stampante);
        else Colonnare(*stampante);
    });
}

// The height and width are read after the orientation and font are set, so they are those of this
// printout. The font size left here is also the one Stampa takes as its starting point.
qn::ParametriStampa StampaEstrazioni::Prepara(Stampante& st, int orientamento) const {
    st.setOrientation(orientamento == qn::OrientamentoColonnare ? Orientamento::Orizzontale : Orientamento::Verticale);
    st.setFontName(QString::fromLatin1(qn::CarattereStampaEstrazioni.data(),
                                       static_cast<int>(qn::CarattereStampaEstrazioni.size())));
    st.setFontBold(false);
    st.setFontItalic(false);
    st.setFontSize(qn::PuntiStampaEstrazioni);
    qn::ParametriStampa p;
    p.altezzaRiga = static_cast<int32_t>(std::lround(st.TextHeight()));
    p.larghezzaPagina = static_cast<int32_t>(std::lround(st.ScaleWidth()));
    const QDate oggi = QDate::currentDate();
    p.oggi = {static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()), static_cast<int16_t>(oggi.year())};
    p.azienda = NomeAzienda().toStdString();
    p.sitoWeb = SitoWebProgramma().toStdString();
    return p;
}

// Fills in what Prepara leaves open: the column positions, and the font size and height of the
// rows. Texts are measured first at the normal size to find the widest of each column; the loop
// then measures just those again at each smaller size.
void StampaEstrazioni::ImpaginaColonnare(Stampante& st, qn::ParametriStampa& p) const {
    // The widest text of each column, at the printout's own size: the wheel's name over it
    // and the texts of the rows. A wheel's cell ends in its bar, which stands in the room
    // the layout leaves before the next column: what must not be printed over is the text
    // before it.
    const std::vector<int32_t> fisse = qn::ColonneColonnare();
    std::vector<QString> piuLarghi(fisse.size()), interi(fisse.size());
    // Two widths a column: larghezze without the closing bar, for the distance to the next column,
    // and totali with it, for the right end of the last one.
    std::vector<double> larghezze(fisse.size(), 0), totali(fisse.size(), 0);
    // One closing bar goes, then the blanks before it: "12 34 |" gives "12 34".
    auto senzaBarra = [](QString t) {
        if (t.endsWith(QLatin1Char('|'))) t.chop(1);
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        return t;
    };
    // Keeps the text with its width, since a smaller font needs it measured afresh.
    auto misura = [&](std::size_t k, const QString& t) {
        const QString v = senzaBarra(t);
        if (st.TextWidth(v) > larghezze[k]) {
            larghezze[k] = st.TextWidth(v);
            piuLarghi[k] = v;
        }
        if (st.TextWidth(t) > totali[k]) {
            totali[k] = st.TextWidth(t);
            interi[k] = t;
        }
    };
    for (std::size_t k = 1; k < fisse.size(); ++k) misura(k, Q(qn::NomiRuoteEstesi()[k]));
    for (int32_t d = primo(); d <= ultimo(); ++d) {
        const std::vector<std::string> riga = qn::RigaColonnare(archivio_->estrazione(d));
        for (std::size_t k = 0; k < riga.size() && k < fisse.size(); ++k) misura(k, Q(riga[k]));
    }

    // Each column at its place; only where a text would print over the next column or touch
    // it (the date and the first wheel's numbers) does that column move, with those after it, to
    // one blank after it; a page then too narrow for the last wheel prints smaller.
    const double pagina = st.ScaleWidth();
    double punti = qn::PuntiStampaEstrazioni;
    std::vector<double> x;
    // Ends when the last column fits, at 4 points, or on the ninth pass, so it cannot go on for
    // ever; the positions of the final pass are used even if they still run past the page.
    for (int prova = 0;; ++prova) {
        st.setFontSize(punti);
        std::vector<double> l;
        for (const QString& t : piuLarghi) l.push_back(st.TextWidth(t));
        x = st.ColonneSenzaSovrapposizioni(std::vector<double>(fisse.begin(), fisse.end()), l, {},
                                           Stampante::Scosta::SeTocca);
        const double fine = x.back() + st.TextWidth(interi.back());
        if (fine <= pagina || punti <= 4 || prova >= 8) break;
        // At 10 points, a page of 1000 and a row ending at 1100 give 90.9 - 1, cut to 89: 8.9
        // points. Taking off a tenth and cutting down leaves room for widths that do not shrink
        // exactly with the size.
        punti = std::max(4.0, std::floor(punti * pagina / fine * 10 - 1) / 10);
    }
    p.colonne.clear();
    for (double v : x) p.colonne.push_back(static_cast<int32_t>(std::ceil(v)));
    p.puntiRighe = punti;
    p.altezzaRigaRighe = static_cast<int32_t>(std::lround(st.TextHeight()));
    // Put back because Stampa assumes this size is in force and sends no setFontSize until an
    // element asks for another.
    st.setFontSize(qn::PuntiStampaEstrazioni);
}

void StampaEstrazioni::Stampa(Stampante& st, const qn::DocumentoStampa& documento) {
    try {
        double punti = qn::PuntiStampaEstrazioni;
        for (size_t k = 0; k < documento.pagine.size(); ++k) {
            if (k > 0) st.NewPage();
            for (const auto& e : documento.pagine[k].elementi) {
                if (e.linea) {
                    st.Line(e.x, e.y, e.x2, e.y2);
                } else {
                    // An element with no size of its own takes the normal one, also after a row in
                    // a smaller font.
                    const double voluti = e.punti > 0 ? e.punti : qn::PuntiStampaEstrazioni;
                    // punti follows the size in force, so the font is set when it changes and not
                    // for every text.
                    if (voluti != punti) st.setFontSize(punti = voluti);
                    st.CurrentX = e.x;
                    st.CurrentY = e.y;
                    st.Print(Q(e.testo));
                }
            }
        }
        st.EndDoc();
    } catch (...) {
        st.KillDoc();
        throw;
    }
}

void StampaEstrazioni::Colonnare(Stampante& st) {
    auto p = Prepara(st, qn::OrientamentoColonnare);
    // Must come after Prepara, whose font it measures in, and before StampaColonnare, which gets
    // the columns it finds in p.
    ImpaginaColonnare(st, p);
    Stampa(st, qn::StampaColonnare(*archivio_, primo(), ultimo(), p));
}

void StampaEstrazioni::Singola(Stampante& st) {
    const auto p = Prepara(st, qn::OrientamentoSingola);
    Stampa(st, qn::StampaSingola(*archivio_, primo(), ultimo(), p));
}

StampaEstrazioni* ApriStampaEstrazioni(Ospite* principale) {
    return FinestraFiglia::Mostra<StampaEstrazioni>(principale);
}

}  // namespace qnui
