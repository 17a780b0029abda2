#pragma once
// The notice "Aggiornamento Eseguito" shown after a change of an archive, with a note
// below it when there is more to tell (where the replaced archive was kept). While it is
// open the main window is disabled; it changes colour and beeps every half second. The
// user closes it only by "Chiudi" (Esc and the window manager's close do nothing), after
// which the archive window is shown again. It belongs to the main window: it never
// outlives it, and only one notice stands at a time.

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace qnui {

class Conferma : public QDialog {
    Q_OBJECT
public:
    // finestraPrincipale is disabled while the notice is open; a notice it already
    // shows is closed (without showing the archive window). `nota`, when not empty, is
    // shown under the notice in steady colours, so that it can always be read.
    explicit Conferma(QWidget* finestraPrincipale, const QString& nota = QString());
    ~Conferma() override;

    QTimer Timer1;

    // Closes the notice on the program's behalf: chiusa() is not emitted.
    void chiudiSenzaSeguito();

signals:
    // The user closed the notice: show the archive window again.
    void chiusa();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Esc: nothing

private:
    void Timer1_Timer();
    // Stops the notice (hidden, it gives the main window back); false when already done.
    bool termina();

    QPointer<QWidget> principale_;
    QLabel* label1_;
    QLabel* label2_ = nullptr;
    QPushButton* command1_;
    bool perIlProgramma_ = false;
    bool chiudibile_ = false;  // set by "Chiudi" and by the program's own closes
    bool terminata_ = false;
};

}  // namespace qnui
