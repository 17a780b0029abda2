#pragma once
// The guide window "Guida In Linea" and the one way to open it.
//
// From any window, one call:
//   ApriGuida(this, QStringLiteral("Formazioni"));   // the guide at a topic
//   ApriGuidaFinestra(this);                          // at the topic of this window's help
//                                                     // button, found by its object name
//   ApriGuidaFinestra(this, QStringLiteral("Command9"));  // a window with two help buttons
//   ApriGuida(this);                                  // the contents
// Every opening closes a guide already open and shows a fresh one.

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace qnui {

class Ospite;

class HELP : public QWidget {
    Q_OBJECT
public:
    // A window of its own, kept by the main window (ui/app/FinestreProprie.h): it goes with
    // it, stays usable while a dialog holds the main window disabled, and is minimised alone.
    explicit HELP(Ospite* principale);

    // Shows the topic whose title begins with `TestoRicerca` (capitals alike). When no
    // title does: "Argomento non trovato", and the guide closes. Returns true when shown.
    bool ricerca(const QString& TestoRicerca);

    // The heading of the contents view: the program's name, " Ver. " and its version.
    static QString IntestazioneSommario();

    QTreeWidget* tv = nullptr;
    std::array<QTextEdit*, 2> Argomento{};  // 0 visible topic, 1 the guide document (hidden)
    QPushButton* Command1 = nullptr;        // "Sommario"
    QPushButton* Command2 = nullptr;        // "Chiudi"
    QLabel* Label1 = nullptr;

    // The tree node at `posizione` (1-based, order of creation).
    QTreeWidgetItem* nodo(int posizione) const;
    bool vistaArgomento() const { return vistaArgomento_; }

    void tv_NodeClick(QTreeWidgetItem* nodo);
    void Command1_Click();
    void Command2_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void angoloSchermo();
    void mostraVista(bool argomento);
    void centraTitolo();

    Ospite* principale_;
    QScrollArea* vista_ = nullptr;  // the window's room, scrolling the canvas where the screen is small
    QWidget* tela_ = nullptr;       // the canvas the controls stand on
    int larghezzaIniziale_ = 0;
    int altezzaIniziale_ = 0;
    bool vistaArgomento_ = false;
};

// The open guide of `principale`, or nullptr.
HELP* GuidaAperta(Ospite* principale);

// Closes the guide if it is open, shows a fresh one and, unless `argomento` is empty,
// shows that topic. `da` is any widget of the program (its main window owns the guide).
// Returns the guide, or nullptr when the topic was not found (the guide has closed).
HELP* ApriGuida(QWidget* da, const QString& argomento = QString());

// The guide at the topic of `finestra`'s help button: the topic table is looked up by the
// window's object name (its name in the program: "Form2", "Archivio" ...) and, for the
// windows with two help buttons, by the button's name.
HELP* ApriGuidaFinestra(QWidget* finestra, const QString& pulsante = QString());

// The topic that ApriGuidaFinestra opens for a window name (and button); empty if none.
QString ArgomentoGuida(const QString& finestra, const QString& pulsante = QString());

}  // namespace qnui
