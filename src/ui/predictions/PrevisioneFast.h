#pragma once
// "Previsione Fast": a strip of the main window that gives five numbers for all wheels
// together ("TUTTE") or five for each wheel ("RUOTE") as of the last draw of the search
// range, shown as text that turns like a news ticker, with pause, close and save.

#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "predictions/ValoriPrevisione.h"

class QComboBox;
class QPushButton;
class QToolBar;

namespace qnui {

class Ospite;

// The progress strip laid over the text box during a run: boxes six units wide, one
// every third step, drawn from where the previous call ended.
class BarraPercentuale : public QFrame {
    Q_OBJECT
public:
    explicit BarraPercentuale(QWidget* padre = nullptr);
    // Advances the bar to parte / tutto of the width.
    void PercentBar(int parte, int tutto);
    void Pulisci();
    int PosizioneBarra = 0;  // where the bar ended; 0 = nothing drawn
    QColor ForeColor = Qt::black;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPixmap disegno_;
};

class PrevisioneFast : public QWidget {
    Q_OBJECT
public:
    explicit PrevisioneFast(Ospite* principale);

    QToolBar* Toolbar3 = nullptr;
    QLineEdit* Text3 = nullptr;
    BarraPercentuale* Picture4 = nullptr;
    std::array<QPushButton*, 4> Command11{};  // "Previsione", "Pausa"/"Continua", "Chiudi", "Salva"
    QComboBox* Combo2 = nullptr;              // "TUTTE", "RUOTE"

    // The prediction text; the scrolling turns it one character at a time.
    QString TestoPrevisione;
    // The last run's result (numbers, date, index and kind); the saves read it.
    const std::optional<qn::PrevisioneFast>& previsione() const { return previsione_; }
    bool inCorso() const { return inCorso_; }

    // "Previsione Fast" of the menu: the strip shows and the item is disabled.
    void mnuPrevisioniFast_Click();
    // Lays the strip out for the main window's width; the choice goes back to "TUTTE".
    void VisualizzaToolbar3();
    void Command11_Click(int indice);
    void Timer2_Timer();
    // "Chiudi Finestre": the strip hides, the pause button reads "Pausa" and the menu
    // item is enabled again.
    void ChiudiConFinestre();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void elabora();
    void abilitaVoce(bool si);

    Ospite* principale_;
    QWidget* finestraPrincipale_;  // the main window, whose resizes this strip watches
    std::optional<qn::PrevisioneFast> previsione_;
    bool inCorso_ = false;
};

// Creates the strip and hands the menu items of the predictions over: "Previsione
// Fast", "Gestione Previsioni", "Previsione Completa" and "Nostradamus".
void CollegaPrevisioni(Ospite* principale);
// The strip of the main window (created by CollegaPrevisioni), or nullptr.
PrevisioneFast* PannelloPrevisioneFast(Ospite* principale);

}  // namespace qnui
