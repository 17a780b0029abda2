#pragma once
// Message boxes of the program: every message is titled with the application title,
// questions have Italian "Sì"/"No" buttons, and event handlers end in a message
// instead of letting a failure escape.

#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace qnui {

QString TitoloApplicazione();  // "Quendrixnova"

// A message box as the user sees it: its text, title, icon, buttons and default button.
// Every message of the program is shown through MostraBox.
struct Messaggio {
    QString testo;
    QString titolo;  // empty: the application title
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons pulsanti = QMessageBox::Ok;
    // The button Enter presses; none: the first of the box (OK, Sì, Interrompi, Riprova).
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
};

// Shows `m` modally over `padre` (Italian button texts, room for the title) and returns the
// button chosen; Esc chooses "Annulla" or "No" where the box has one.
QMessageBox::StandardButton MostraBox(QWidget* padre, Messaggio m);

// From now on every message is handed to `osserva` as it is shown, title and default button
// made explicit; an empty function stops it. The tests watch the program's messages this way.
void OsservaMessaggi(std::function<void(const Messaggio&)> osserva);

// Widens a message box built by hand so that its title is never cut in the title bar;
// the boxes below have it already.
void SpazioPerIlTitolo(QMessageBox& box);

void MostraMessaggio(QWidget* padre, const QString& testo, QMessageBox::Icon icona = QMessageBox::NoIcon,
                     const QString& titolo = QString());
void MostraErrore(QWidget* padre, const QString& testo);  // critical icon
// Yes/No question; true for "Sì", the default button (a question whose Enter must keep
// things as they are names "No" as the default in its own MostraBox).
bool ChiediSiNo(QWidget* padre, const QString& testo, QMessageBox::Icon icona = QMessageBox::Question,
                const QString& titolo = QString());
// OK/Annulla question; true for "OK", the default button.
bool ChiediOkAnnulla(QWidget* padre, const QString& testo, QMessageBox::Icon icona = QMessageBox::NoIcon,
                     const QString& titolo = QString());

// The message of a failed rewrite of user files: `invariato` (which says that nothing
// changed) followed by the cause; when the old files could not be put back either, it
// says so instead, and what the next start will do.
QString TestoScritturaFallita(const std::exception& e, const QString& invariato);
// The same for a window whose failure is a fixed text: `testo` alone, or, when the old
// files could not be put back, what TestoScritturaFallita says then.
QString TestoFissoScritturaFallita(const std::exception& e, const QString& testo);
// The warning of a change that is done but left something to tidy up (`avviso`, the
// cause), which the next start finishes; empty for an empty `avviso`.
QString TestoPuliziaRimandata(const std::string& avviso);
// Shows that warning over `padre` after a change that is done; nothing for an empty `avviso`.
void AvvisaPuliziaRimandata(QWidget* padre, const std::string& avviso);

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
