#pragma once
// Message boxes of the program: every message is titled with the application title,
// questions have Italian "Sì"/"No" buttons, and event handlers end in a message
// instead of letting a failure escape.

#include <QMessageBox>
#include <QString>
#include <exception>
#include <string>

class QWidget;

namespace qnui {

QString TitoloApplicazione();  // "Quendrixnova"

// Widens a message box built by hand so that its title is never cut in the title bar;
// the boxes below have it already.
void SpazioPerIlTitolo(QMessageBox& box);

void MostraMessaggio(QWidget* padre, const QString& testo, QMessageBox::Icon icona = QMessageBox::NoIcon);
void MostraErrore(QWidget* padre, const QString& testo);  // critical icon
// Yes/No question; true for "Sì". "Sì" is the default button, "No" for a question
// with the critical icon (something will be lost).
bool ChiediSiNo(QWidget* padre, const QString& testo, QMessageBox::Icon icona = QMessageBox::Question);
// The same under a title of its own ("Aggiornamento Disponibile!").
bool ChiediSiNoIntitolato(QWidget* padre, const QString& titolo, const QString& testo,
                          QMessageBox::Icon icona = QMessageBox::Question);

// The message of a failed rewrite of user files: `invariato` (which says that nothing
// changed) followed by the cause; when the old files could not be put back either, it
// says so instead, and what the next start will do.
QString TestoScritturaFallita(const std::exception& e, const QString& invariato);
// The warning of a change that is done but left something to tidy up (`avviso`, the
// cause), which the next start finishes; empty for an empty `avviso`.
QString TestoPuliziaRimandata(const std::string& avviso);

// Runs an event handler; any exception ends in a message box titled with the
// application title, and the handler returns as if it had finished.
template <class F>
void Protetto(QWidget* padre, F&& gestore) {
    try {
        gestore();
    } catch (const std::exception& e) {
        MostraErrore(padre, QString::fromUtf8(e.what()));
    } catch (...) {
        MostraErrore(padre, QStringLiteral("Errore imprevisto"));
    }
}

}  // namespace qnui
