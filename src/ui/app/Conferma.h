#pragma once
// The notice "Aggiornamento Eseguito" shown after a new draw is archived. While it is
// open the main window is disabled; it changes colour and beeps every half second and
// closes only through "Chiudi", after which the archive window is shown again.

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace qnui {

class Conferma : public QDialog {
    Q_OBJECT
public:
    // finestraPrincipale is disabled while the notice is open.
    explicit Conferma(QWidget* finestraPrincipale);
    ~Conferma() override;

    QTimer Timer1;

signals:
    // The notice was closed: show the archive window again.
    void chiusa();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}  // Esc does not close it

private:
    void Timer1_Timer();

    QPointer<QWidget> principale_;
    QLabel* label1_;
    QPushButton* command1_;
    bool perChiudi_ = false;
};

}  // namespace qnui
