#pragma once
// A long plain text made ready for a QPlainTextEdit inside a job, off the user-interface
// thread. Filling an editor with a text of a hundred thousand lines keeps the
// user-interface thread busy for a third of a second with nothing on screen; made here,
// behind the job's progress window, the editor then takes the finished document at once.

#include <QFont>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

namespace qnui {

class TestoPreparato {
public:
    // In the job: the document of `testo` (one block a line) in the font `carattere`,
    // handed over to the user-interface thread. The lines get their layout objects from
    // the editor that takes the document: made here, in memory the job's thread gets
    // fresh from the system each time, they cost the job many times what the editor pays.
    TestoPreparato(const QString& testo, const QFont& carattere);
    // A document never shown goes with it, on the user-interface thread.
    ~TestoPreparato();
    TestoPreparato(const TestoPreparato&) = delete;
    TestoPreparato& operator=(const TestoPreparato&) = delete;

    // How many lines the text has.
    int righe() const { return righe_; }

    // On the user-interface thread, once: `editor` shows the document from now on, the
    // cursor at its start, as setPlainText leaves it, and owns it; a document given to it
    // this way before is deleted.
    void mettiIn(QPlainTextEdit* editor);

private:
    QTextDocument* documento_ = nullptr;
    int righe_ = 0;
};

}  // namespace qnui
