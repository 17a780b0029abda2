#pragma once
// Text documents: the document window frmNotePad, one per numbered slot, and the document
// procedures of the main window's "&File" menu.
//
// A window that shows a stored report in a document calls
//   ApriReportInDocumento(principale, percorso);   // caption = the path, no changed mark

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "services/DocumentiTesto.h"

class QPlainTextEdit;

namespace qnui {

class Ospite;
class ServiziProgramma;

class frmNotePad : public QWidget {
    Q_OBJECT
public:
    explicit frmNotePad(Ospite* principale);
    ~frmNotePad() override;

    QPlainTextEdit* text1 = nullptr;

    // The text exactly as typed (no character replaced), lines separated by "\n".
    QString testo() const;
    // Puts a text in; it counts as a change of the document (the callers clear the mark).
    void impostaTesto(const QString& t);

    // The file the document was loaded from or saved to (empty while untitled). The
    // caption shows it in capitals; saves go here, as chosen.
    const QString& percorso() const { return percorso_; }
    qn::CodificaTesto codifica = qn::CodificaTesto::Utf8;
    std::string fineRiga = "\r\n";  // a new document writes CR LF

    // The slot (its "Tag"), and its changed mark.
    int slot() const;
    bool modificata() const;
    void impostaModificata(bool si);

    // After a successful save or load: the file and the caption.
    void impostaFile(const QString& percorso, const QString& didascalia);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Ospite* principale_;
    QPointer<ServiziProgramma> servizi_;
    QString percorso_;
};

// Hands out a document slot: the lowest free one, else a new one at the end.
int TrovaTestoLibero(Ospite* principale);
// A new empty document "SenzaNome:" + slot, at the top-left corner of the frame.
frmNotePad* CreaNuovoTesto(Ospite* principale);
// The Open dialog; a file over 65000 bytes is refused with a message; otherwise
// CaricaFileTesto. Returns the window opened, or nullptr.
frmNotePad* ApriFileTesto(Ospite* principale);
// Opens `percorso` in a new document window (caption: the path in capitals). A file that
// cannot be read: "Impossibile Aprire il File: " and the path, no slot taken.
frmNotePad* CaricaFileTesto(Ospite* principale, const QString& percorso);
// A stored report in a document window: caption = the path as given, no changed mark.
frmNotePad* ApriReportInDocumento(Ospite* principale, const QString& percorso);
// The Save dialog with `proposto`; empty when cancelled.
QString ChiediNomeFile(Ospite* principale, const QString& proposto);
// Writes the text of the main window's active document to `percorso` through the safe
// replace: on failure the message says why, and the old file, the caption and the
// changed mark stay as they were. Returns true when saved.
bool SalvaFileTesto(Ospite* principale, const QString& percorso);
// "Salva Come...": proposes "SenzaNome.txt" for an untitled document, else its file;
// saves when a name is chosen. Returns true when saved.
bool SalvaComeTesto(Ospite* principale);
// The toolbar's "save": an untitled document asks for a name as "Salva Come..." does; a
// document with a file is saved to it without a question. Returns true when saved.
bool SalvaTesto(Ospite* principale);

// The file dialogs of the documents; the tests answer them here. `apri` says Open or
// Save; the result is the chosen path, or empty for Cancel.
using DialogoFileTesto = std::function<QString(QWidget* padre, bool apri, const QString& proposto,
                                               const QString& cartella)>;
void ImpostaDialogoFileTesto(DialogoFileTesto dialogo);  // nullptr: the real dialogs

}  // namespace qnui
