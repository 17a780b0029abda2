#pragma once
// Every message box the program shows while the UI tests run is held against the table of
// the program's messages (TabellaMessaggi.cpp): a text the table has, shown with another
// title, icon, buttons or default button, fails the running test, and so does a message the
// table has no row for. main() starts the watch for the whole run.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <span>

#include "ui/widgets/Messaggi.h"

namespace qntestui {

// A message as the program's design has it. What the design leaves unsaid is not checked.
struct MessaggioAtteso {
    const char* testo;  // the text; "{}" stands for a part the program fills in
    const char* titolo;  // nullptr: the application title
    int icona;           // a QMessageBox::Icon; Qualsiasi when unsaid
    int pulsanti;        // QMessageBox::StandardButtons; Qualsiasi when unsaid
    int predefinito;     // a QMessageBox::StandardButton; Qualsiasi when unsaid
    bool nostro;         // a message of the program's own (a clear error where the design is silent)
};
inline constexpr int Qualsiasi = -1;

std::span<const MessaggioAtteso> TabellaMessaggi();

// What is wrong with `m` against the table: empty when a row has its text and every
// attribute it states; otherwise why (no row has the text, or how the rows with the text
// differ).
QString DifferenzeMessaggio(const qnui::Messaggio& m, std::span<const MessaggioAtteso> tabella = TabellaMessaggi());

// Starts the watch: each message shown is checked, a difference is a failure of the running
// test. With QN_MESSAGGI_VISTI set, each message shown is also appended to that file (its
// text and whether it matched), for a view of the rows no test shows.
void ControllaMessaggi();

// Within its life the watch lets any message pass: for the tests of the message boxes
// themselves, which show texts of their own.
class MessaggiLiberi {
public:
    MessaggiLiberi();
    ~MessaggiLiberi();
    MessaggiLiberi(const MessaggiLiberi&) = delete;
    MessaggiLiberi& operator=(const MessaggiLiberi&) = delete;
};

}  // namespace qntestui
