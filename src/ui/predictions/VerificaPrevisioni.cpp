/*
 * Builds a dialog that checks one prediction against a range of draws and prints the resulting
 * report. Two linked scroll bars hold the range, and barraCambiata keeps their order, dates and
 * difference in step. Mostra creates the window and hands it the prediction; "Elabora" then
 * computes a report for the range and stores it in the text view, which is the only place this
 * class keeps it. Printing reads it back from there, so the paper shows the last computed report
 * even if the bars have moved since.
 */
#include "ui/predictions/VerificaPrevisioni.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/Testo.h"
#include "predictions/VerificaStatistica.h"
#include "stats/StatisticaComune.h"
#include "ui/app/Ospite.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/VistaRighe.h"

namespace qnui {

namespace {
// Pads with zeros to a fixed ten characters: day 7, month 3, year 1998 gives 07/03/1998.
QString DataBreve(const qn::Data& d) {
    return QStringLiteral("%1/%2/%3")
        .arg(d.Giorno, 2, 10, QLatin1Char('0'))
        .arg(d.Mese, 2, 10, QLatin1Char('0'))
        .arg(d.Anno, 4, 10, QLatin1Char('0'));
}
}  // namespace

// The shared pointer keeps the archive snapshot alive as long as the window. The bars and labels
// are ready at the end, but the prediction arrives only with PrendiDati.
VerificaPrevisioni::VerificaPrevisioni(Ospite* principale, std::shared_ptr<const qn::Istantanea> archivio)
    : QDialog(principale->finestra()), archivio_(std::move(archivio)) {
    setObjectName(QStringLiteral("VerificaPrevisioni"));
    setWindowTitle(QStringLiteral("Verifica Previsione"));
    setWindowIcon(principale->finestra()->windowIcon());
    // Closing destroys the object, so the pointer returned by Mostra must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(px(11400), px(7200));

    // Fills the member pointers through its reference parameters, so both draw frames get the same
    // layout. The frames are 5460 wide: the first ends at 120 + 5460 = 5580 and the second starts
    // at 5760, leaving a gap of 180.
    auto barra = [this](QGroupBox*& cornice, const QString& titolo, int sinistra, QScrollBar*& b, QLabel*& l) {
        cornice = Cornice(this, titolo, sinistra, 120, 5460, 1020);
        b = new QScrollBar(Qt::Horizontal, cornice);
        Posa(b, 120, 300, 5220, 255);
        l = new QLabel(cornice);
        Posa(l, 120, 600, 5220, 300);
        l->setAlignment(Qt::AlignCenter);
    };
    barra(Frame3, QStringLiteral("Estrazione Previsione"), 120, HScroll1, Label1);
    barra(Frame1, QStringLiteral("Estrazione Finale"), 5760, HScroll2, Label2);
    Nomina(Frame3, "Frame3");
    Nomina(Frame1, "Frame1");
    Nomina(HScroll1, "HScroll1");
    Nomina(HScroll2, "HScroll2");
    Nomina(Label1, "Label1");
    Nomina(Label2, "Label2");
    Label3 = Nomina(Etichetta(this, QStringLiteral("Estrazioni:"), 120, 1260, 1200, 300), "Label3");
    Label4 = Nomina(Etichetta(this, QStringLiteral("9999"), 1380, 1260, 1200, 300), "Label4");
    RichTextBox1 = new VistaRighe(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::Monospace);
    fisso.setPointSize(9);
    RichTextBox1->setFont(fisso);
    Posa(RichTextBox1, 120, 1680, 11100, 4620);
    auto pulsante = [this](const QString& nome, const QString& testo, int sinistra) {
        auto* b = Pulsante(this, testo, sinistra, 6480, 1455, 495);
        b->setObjectName(nome);
        return b;
    };
    Command2 = pulsante(QStringLiteral("Command2"), QStringLiteral("Elabora"), 120);
    Command3 = pulsante(QStringLiteral("Command3"), QStringLiteral("Stampa"), 1740);
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("Chiudi"), 9765);
    connect(Command2, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    // Draws count from 1. A null or empty archive still gives the valid range 1..1, where both
    // bars are equal and "Elabora" stops at its warning.
    const int ultimo = archivio_ ? std::max(1, archivio_->ultimo) : 1;
    for (QScrollBar* b : {HScroll1, HScroll2}) b->setRange(1, ultimo);
    // Connected after the ranges are set, because setRange moves the bars from 0 to 1 and would
    // already trigger barraCambiata.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { barraCambiata(true); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { barraCambiata(false); });
}

// Returns while the window is still open, since open() does not wait for it to close. The
// prediction goes in before the fitting, so that the labels already carry their real dates and
// count.
VerificaPrevisioni* VerificaPrevisioni::Mostra(Ospite* principale, std::shared_ptr<const qn::Istantanea> archivio,
                                               const qn::PrevisioneStatistica& previsione) {
    auto* v = new VerificaPrevisioni(principale, std::move(archivio));
    v->PrendiDati(previsione);
    AdattaAlTesto(v);
    v->open();
    return v;
}

void VerificaPrevisioni::PrendiDati(const qn::PrevisioneStatistica& previsione) {
    previsione_ = previsione;
    // With the last bar at its maximum first, placing the other one never needs the order
    // correction.
    HScroll2->setValue(HScroll2->maximum());
    HScroll1->setValue(previsione.base);
    // setValue emits nothing when the value does not change, for instance with a base draw of 1,
    // so both labels are written explicitly.
    barraCambiata(true);
    barraCambiata(false);
}

// `prima` tells which bar moved; the other one gives way. With the bars at 50 and 40 and the first
// just moved, the second is set to 50. That setValue re-enters this method for the second bar,
// finds the order correct and writes its date, and then the outer call writes the first date and
// the difference 0.
void VerificaPrevisioni::barraCambiata(bool prima) {
    // The two bars move together: the first never goes past the last.
    if (HScroll2->value() < HScroll1->value()) {
        if (prima) HScroll2->setValue(HScroll1->value());
        else HScroll1->setValue(HScroll2->value());
    }
    QScrollBar* b = prima ? HScroll1 : HScroll2;
    QLabel* l = prima ? Label1 : Label2;
    if (archivio_ && archivio_->contiene(b->value())) l->setText(DataBreve(archivio_->data(b->value())));
    Label4->setText(QString::number(HScroll2->value() - HScroll1->value()));
}

void VerificaPrevisioni::Command2_Click() {
    const int32_t h1 = HScroll1->value();
    const int32_t h2 = HScroll2->value();
    // Equal bars leave no draw after the first one to check, so the report on show is kept.
    if (h1 == h2) {
        MostraMessaggio(this, QStringLiteral("Cambiare intervallo delle estrazioni"), QMessageBox::Warning);
        return;
    }
    if (!archivio_) return;
    auto r = qn::VerificaPrevisioneStatistica(*archivio_, previsione_, h1, h2);
    RichTextBox1->imposta(std::make_shared<const std::string>(std::move(r.testo)));
}

const std::string& VerificaPrevisioni::resoconto() const { return RichTextBox1->testo(); }

void VerificaPrevisioni::Command3_Click() {
    if (resoconto().empty()) {
        MostraMessaggio(this, QStringLiteral("Elaborare Verifica"), QMessageBox::Warning);
        return;
    }
    auto st = Stampante::Predefinita(this);
    if (!st) return;
    try {
        StampaSu(*st);
    } catch (const std::exception&) {
        MostraErrore(this, QStringLiteral("Problemi durate la fase di Stampa"));
    }
}

void VerificaPrevisioni::StampaSu(Stampante& st) { StampaRigheResoconto(st, qs(resoconto())); }

// Font, measuring and printing share one try block, so a failure at any step, EndDoc included,
// reaches the KillDoc below.
void StampaRigheResoconto(Stampante& st, const QString& testo) {
    try {
        st.setFontName(QStringLiteral("Courier New"));
        st.setFontSize(10);
        QStringList righe = testo.split(QLatin1Char('\n'));
        // A text ending in a newline splits into one extra empty string: "a\nb\n" gives "a", "b"
        // and "". Only that last one is dropped; blank lines inside the report are printed.
        if (!righe.isEmpty() && righe.back().isEmpty()) righe.removeLast();
        // A line wider than the page (big counters and percentages) prints the whole
        // report a little smaller, so that no line runs past the margin.
        const QString* lunga = nullptr;
        double larga = 0;
        for (const QString& r : righe) {
            const double l = st.TextWidth(r);
            if (!lunga || l > larga) {
                lunga = &r;
                larga = l;
            }
        }
        for (double punti = 10; lunga && punti > 4 && st.TextWidth(*lunga) > st.ScaleWidth();) {
            punti -= 0.5;
            st.setFontSize(punti);
        }
        // Measured after the shrinking, so that the page breaks follow the final font size.
        const double riga = st.TextHeight();
        for (const QString& r : righe) {
            if (st.CurrentY + riga > st.ScaleHeight()) st.NewPage();
            st.Print(r);
        }
        st.EndDoc();
    } catch (...) {
        st.KillDoc();
        // Rethrows the same exception, so that the caller can tell the user.
        throw;
    }
}

}  // namespace qnui
