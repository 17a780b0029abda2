#pragma once
// The main window's menu bar, its right-click range menu and its toolbar, built from
// one table of entries. Every action carries the control name of its entry as object
// name ("mnuArchivio", and name plus index for entry arrays: "mnuFileItem_0").
//
// Entries that only open a tool window stand disabled until the window exists and the
// main window hands its command over with abilita(). The commands that work on the
// frame itself (the "Finestra" submenu, the window list of "&File", "Esci", "Barra
// Strumenti" and the mail entry) are carried out here.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMainWindow;
class QMenuBar;
class QMdiArea;
class QMenu;
class QToolBar;

namespace qnui {

class MenuPrincipale : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar of `finestra` and its toolbar; the window commands act on `area`.
    MenuPrincipale(QMainWindow* finestra, QMdiArea* area);

    // The contact address of the mail entry of "&Help".
    static const QString IndirizzoPosta;

    // Lookup by control name; nullptr when no entry has that name. For a submenu,
    // azione() gives the entry in its parent menu and menu() the submenu itself.
    QAction* azione(const QString& nome) const;
    QMenu* menu(const QString& nome) const;
    // Every action of the tree (items, separators and submenu entries), in building
    // order; the right-click range menu is included, the toolbar and the window list
    // of "&File" are not.
    const QList<QAction*>& azioni() const { return azioni_; }

    // Hands the command of an entry over and enables the entry. `nome` is a control
    // name or the key of a toolbar button that has no menu entry ("zoom"). A toolbar
    // button that runs the same command is enabled with it. Entries that start
    // disabled by design ("Salva Come...", "Stampa File di Testo...", "&Salva Serie",
    // "&Gioca Serie") get the command but stay disabled: the windows that own them switch
    // them on. Calling it again replaces the command.
    void abilita(const QString& nome, std::function<void()> gestore);

    QToolBar* barraStrumenti() const { return barra_; }
    // The window's menu bar.
    QMenuBar* barraMenu() const;
    // A toolbar button by its key ("file", "gestione serie", ...); nullptr if none.
    QAction* pulsante(const QString& chiave) const;
    // True for an entry whose command opens a window (a tool window, a dialog, the
    // page of another program): every entry of the tree but the submenus, the
    // separators, the check marks, the screen resolutions and the commands carried out
    // on the frame itself.
    bool apreFinestra(const QString& nome) const { return finestre_.contains(nome); }
    // The one-line box on the toolbar in which the scrolling help line runs.
    QLineEdit* testoScorrevole() const { return testo_; }
    // Shows or hides that box (hidden at start).
    void mostraTestoScorrevole(bool visibile);
    // The box reaches from its place after the buttons to 400 twips short of `larghezza`
    // pixels from the toolbar's left edge: the screen's width as the toolbar is built and as
    // the help line is switched on or off, the main window's as the maximised window is
    // resized. A toolbar narrower than that shows the part of the box it holds.
    void impostaLarghezzaTestoScorrevole(int larghezza);

public slots:
    // "Disponi Icone": lines the minimised child windows up along the bottom edge.
    void disponiIcone();
    // "Riduci ad Icona": minimises every child window.
    void riduciAdIcona();
    // "Chiudi Finestre": closes every child window and every other window of the
    // program; a window that refuses (unsaved work) stays open.
    void chiudiFinestre();
    // "Ripristina Finestre": minimised child windows go back to their normal state.
    void ripristinaFinestre();
    // "Arrangia Finestre": cascades the child windows.
    void arrangiaFinestre();
    // "Barra Strumenti": hides or shows the toolbar and moves the check mark with it.
    void commutaBarraStrumenti();
    // Rebuilds the list of open child windows at the foot of "&File".
    void aggiornaElencoFinestre();

signals:
    // "Chiudi Finestre" is about to close the windows (stop any running computation).
    void primaDiChiudereFinestre();
    // "Chiudi Finestre" has closed the windows (reset counters, hide the panels).
    void finestreChiuse();
    // The toolbar was hidden (false) or shown (true) by "Barra Strumenti".
    void barraStrumentiCommutata(bool visibile);

private:
    void costruisciMenu();
    void costruisciBarra();
    void esegui(const QString& nome);
    void eseguiPulsante(const QString& chiave);
    void aggiornaPulsanti();
    void scriviPosta();

    QMainWindow* finestra_;
    QMdiArea* area_;
    QToolBar* barra_ = nullptr;
    QLineEdit* testo_ = nullptr;
    QWidget* rigaTesto_ = nullptr;  // the row that holds the box
    QAction* azioneTesto_ = nullptr;

    QList<QAction*> azioni_;
    QHash<QString, QAction*> perNome_;
    QHash<QString, QMenu*> menu_;
    QHash<QString, std::function<void()>> gestori_;
    QHash<QString, QAction*> pulsanti_;
    QSet<QString> spente_;  // disabled by design: abilita() leaves them off
    QSet<QString> finestre_;  // entries that open a window
    QList<QAction*> elencoFinestre_;
};

}  // namespace qnui
