/*
 * Collects lists of numbers in a text box, one line for each paste, and replaces them with a
 * report of their common elements, which can be printed. Incolla adds a line to incollati_ and
 * rewrites the box from it; Filtra reads the box itself, puts the report there and empties
 * incollati_. testoFiltrato_ tells which of the two the box holds: it stops a report from being
 * filtered again and makes the next paste begin a new set of lists.
 */
#include "ui/tools/ElementiComuni.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>

#include "formations/FormazioniClassiche.h"
#include "tools/ElementiComuni.h"
#include "ui/services/Guida.h"
#include "ui/services/StampaFinestra.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/tools/Strumenti.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("Con questa funzione è possibile incollare,  nella finestra del testo, diverse serie di elementi ( "
                          "fino ad un totale di 10000 elementi)   e filtrarle in modo da metterne in evidenza tutti gli "
                          "elementi comuni ovvero quelli che si ripetono più volte.") +
           QStringLiteral(" Per compiere questa operazione si procede nel modo seguente: copiare negli appunti la serie o "
                          "la lista di elementi che sono la risultante dei vari metodi o statistiche del lotto ( per "
                          "esempio gli elementi delle serie principali, delle serie personali o quelli delle statistiche "
                          "di presenza, etc..)") +
           QStringLiteral(" Incollarle una alla volta ( importante ) premendo sul tasto <Incolla>.Gli elementi saranno "
                          "visualizzati sul testo cosi come sono stati copiati…") +
           QStringLiteral(" Finito l' inserimento del testo premere sul tasto <Filtra> per visualizzare gli elementi comuni.");
}

}  // namespace

ElementiComuni::ElementiComuni(Ospite* principale)
    : FinestraFiglia(principale, QStringLiteral("mnuElementiComuni"), Descrizione()) {
    intitola(QStringLiteral("ElementiComuni"), QStringLiteral("Filtra Elementi Comuni"));
    aggiornaAllAttivazione(false);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Posa(Text1, 60, 60, 6400, 4200);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    // The position in this list matters: Incolla hands the index to ElementiGruppo, and takes
    // index 0 as the choice of the clipboard.
    for (const std::string& n : qn::FormazioniClassiche()) Combo3->addItem(qs(n));
    Posa(Combo3, 6600, 60, 1800, 360);
    static const char* Testi[6] = {"", "Chiudi", "Filtra", "Incolla", "Stampa", "Cancella"};
    static const char* Suggerimenti[6] = {"Guida in Linea",         "Chiudi Finestra",
                                          "Filtra Elementi comuni", "Incolla Elementi nel Testo",
                                          "Stampa il Testo Visualizzato", "Cancella Elementi dal Testo"};
    // Top to bottom beside the list: Incolla, Filtra, Stampa, Cancella, help, Chiudi.
    static const int Ordine[6] = {3, 2, 4, 5, 0, 1};
    // k is the place on screen, i the button's number used by Command1_Click. For k = 0 button 3,
    // "Incolla", lands at y 560; for k = 5 button 1, "Chiudi", lands at 560 + 3100 = 3660.
    for (int k = 0; k < 6; ++k) {
        const int i = Ordine[k];
        auto* b = i == 0 ? new QPushButton(this) : new QPushButton(QString::fromLatin1(Testi[i]), this);
        Nomina(b, "Command1", i);
        if (i == 0)
            ImpostaAiuto(b, QString::fromLatin1(Suggerimenti[i]));
        else
            b->setToolTip(QString::fromLatin1(Suggerimenti[i]));
        Posa(b, 6600, 560 + 620 * k, 1800, 520);
        connect(b, &QPushButton::clicked, this, [this, i] { Protetto(this, [&] { Command1_Click(i); }); });
        Command1[static_cast<std::size_t>(i)] = b;
    }
    setFixedSize(px(8500), px(4380));
}

void ElementiComuni::Command1_Click(int i) {
    switch (i) {
        case 0: ApriGuidaFinestra(this); break;
        case 1: chiudiFinestra(); break;
        case 2: Filtra(); break;
        case 3: Incolla(); break;
        case 4: {
            if (Text1->toPlainText().isEmpty()) {
                MostraMessaggio(this, QStringLiteral("Non sono Presenti Elementi da Stampare"), QMessageBox::Warning);
                return;
            }
            // Straight to the default printer, no dialog.
            std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
            // Without a printer the command ends here with nothing printed.
            if (!st) return;
            try {
                StampaTextBox(*st);
            } catch (const std::exception& e) {
                // A failure halfway leaves a document open on the printer; it is dropped before
                // the message appears.
                st->KillDoc();
                MostraErrore(this, QStringLiteral("Errore di stampa: ") + QString::fromUtf8(e.what()));
            }
            break;
        }
        default:
            Text1->clear();
            // Text, stored lists and flag are reset together. With incollati_ left full, the next
            // paste would bring the deleted lists back.
            incollati_.clear();
            testoFiltrato_ = false;
            break;
    }
}

// Adds one list, from the clipboard or from the chosen group. An empty clipboard is ignored
// without a word, while one that holds text but no numbers gets a warning.
void ElementiComuni::Incolla() {
    std::vector<long long> numeri;
    const int gruppo = Combo3->currentIndex();
    // Also covers -1, the index of a combo with nothing selected.
    if (gruppo <= 0) {
        const QString appunti = QApplication::clipboard()->text();
        if (appunti.isEmpty()) return;
        numeri = qn::LeggiElementi(u8(appunti));
        if (numeri.empty()) {
            MostraMessaggio(this, QStringLiteral("Gli Appunti non contengono dati validi"), QMessageBox::Warning);
            return;
        }
    } else {
        numeri = qn::ElementiGruppo(gruppo);
        // Back to the first item, so the next "Incolla" reads the clipboard instead of adding the
        // same group twice.
        Combo3->setCurrentIndex(0);
    }
    // After a report the lists start again.
    if (testoFiltrato_) incollati_.clear();
    // The newline closes the list: two pastes make two lines, however the numbers were laid out in
    // the clipboard.
    incollati_ += qs(qn::LineaElementi(numeri)) + QLatin1Char('\n');
    // The whole box is rewritten from the stored lists, so text typed there by hand is not carried
    // over a paste, though Filtra reads it if pressed before.
    Text1->setPlainText(incollati_);
    testoFiltrato_ = false;
}

void ElementiComuni::Filtra() {
    const QString testo = Text1->toPlainText();
    // A report counts as no input: new lists have to be pasted, or the box cleared, before
    // filtering again.
    if (testo.isEmpty() || testoFiltrato_) {
        MostraMessaggio(this, QStringLiteral("Inserire Elementi"), QMessageBox::Warning);
        return;
    }
    const qn::ReportComuni r = qn::FiltraElementi(u8(testo));
    // The warning does not end the command; the lines returned with it are still shown.
    if (r.troppi) MostraMessaggio(this, QStringLiteral("Errore: I Dati inseriri non sono Validi"), QMessageBox::Warning);
    QString report;
    for (const std::string& riga : r.righe) report += qs(riga) + QLatin1Char('\n');
    testoFiltrato_ = true;
    Text1->setPlainText(report);
    // The lists are now gone from the box, so the stored copy goes too.
    incollati_.clear();
}

// Prints the box's current text, lists or report, as one document. Errors pass to the caller,
// which closes the document.
void ElementiComuni::StampaTextBox(Stampante& st) {
    st.setOrientation(Orientamento::Verticale);
    st.setFontBold(false);
    st.setFontSize(10);
    auto testata = [&] {
        st.CurrentX = 0;
        st.Print(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   Quendrixnova    ") +
                 NomeAzienda() + QStringLiteral("   <") + SitoWebProgramma() + QStringLiteral(">"));
        const double y = st.CurrentY + 40;
        st.Line(0, y, st.ScaleWidth(), y);
        // Back to the left margin after the rule; the empty Print calls leave blank lines around
        // the title.
        st.CurrentX = 0;
        st.Print();
        st.Print(windowTitle());
        st.Print();
    };
    // The heading opens the printout; a long text goes on over the next pages.
    testata();
    // The page-change step just opens a new page, so the heading is on the first page alone.
    StampaTestoScorrevole(st, Text1->toPlainText(), 0, [&] { st.NewPage(); });
    st.EndDoc();
}

void ElementiComuni::primaApertura() { PosaAlCentro(this, 1000, false); }

ElementiComuni* ApriElementiComuni(Ospite* principale) { return FinestraFiglia::Mostra<ElementiComuni>(principale); }

}  // namespace qnui
