#pragma once
// The condition windows of the SuperEnalotto and 10eLotto system builders: one list
// window (consecutive pairs, even/odd split, fixed numbers), one groups window and one
// sum window. Each keeps no condition of its own: the builder that opened it fills it
// from its state before showing it, and its "OK" calls that same builder back (the
// window holds it from its creation), which reads the window's lists and boxes. A
// window is modal while shown, centred over the main window with its frame whole on the
// screen; closing it in any way but "OK" hands nothing over.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>

#include "systems/StatoOrtogonale.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qnui {

class SistemiOrtogonali;

// The kinds of condition, and what a member calls each window.
enum class TipoCondizione { Presenze, PariDispari, Consecutivi, Somma, Gruppi };

struct RigaCondizione {
    TipoCondizione tipo;
    const char* nome;    // the window's name ("FiltroConsecutivi2")
    const char* titolo;  // its caption ("Consecutivi")
};

// A base for the three windows: the builder that opened it, modal showing, "Attiva", OK
// and "Annulla".
class FinestraCondizione : public QDialog {
    Q_OBJECT
public:
    FinestraCondizione(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre);

    SistemiOrtogonali* Sistema() const { return sistema_; }
    TipoCondizione Tipo() const { return tipo_; }
    // Shows the window modally; the caller goes on at once, the builder hears back from OK.
    void Mostra();

    QCheckBox* Check1 = nullptr;  // "Attiva"
    QPushButton* Command4 = nullptr;  // "OK"
    QPushButton* Annulla = nullptr;   // "Annulla"

    // "OK": hands the choice to the builder that opened the window, then closes it.
    virtual void Command4_Click();

protected:
    void posaComandi(int altoAttiva, int altoPulsanti, int sinistraOk, int sinistraAnnulla, const char* nomeAnnulla);

    QPointer<SistemiOrtogonali> sistema_;
    TipoCondizione tipo_;
};

// The list window: offered values on the left, chosen ones on the right.
class FiltroLista : public FinestraCondizione {
    Q_OBJECT
public:
    FiltroLista(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre = nullptr);

    // Fills the window as the builder opens it: the offered values, the chosen ones and "Attiva".
    void Riempi(const qn::AperturaLista& a);
    QStringList Scelti() const;
    bool Attiva() const;

    // The move buttons: 1 "Svuota Lista", 2 "Elimina", 3 "Aggiungi".
    void Command1_Click(int indice);

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    std::array<QPushButton*, 4> Command1{};  // elements 1 to 3
};

// The groups window: numbers of the group being made, its score range, the groups made.
class FiltroGruppi : public FinestraCondizione {
    Q_OBJECT
public:
    FiltroGruppi(SistemiOrtogonali* sistema, const RigaCondizione& riga, int punteggioMassimo, QWidget* padre = nullptr);

    void Riempi(const qn::AperturaGruppi& a, int slot);
    std::vector<qn::GruppoCondizione> Gruppi() const;
    bool Attiva() const;

    void Command1_Click(int indice);
    void Command2_Click();  // "Inserisci Gruppo"
    void Command5_Click();  // "Elimina  Gruppo"
    void List3_Click();

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    std::array<QPushButton*, 4> Command1{};
    QComboBox* Combo1 = nullptr;  // "Min"
    QComboBox* Combo2 = nullptr;  // "Max"
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    // The groups made, item i of each belonging to List3's item i: numbers text,
    // minimum, maximum (hidden lists).
    std::array<QComboBox*, 3> Gruppo1{};
    // The items of Gruppo1(k).
    QStringList Gruppo(int k) const;

private:
    void aggiornaPunteggi();
    QString titolo_;
    int punteggioMassimo_;
};

// The sum window: two bars for the minimum and the maximum sum.
class FiltroSomma : public FinestraCondizione {
    Q_OBJECT
public:
    FiltroSomma(SistemiOrtogonali* sistema, const RigaCondizione& riga, QWidget* padre = nullptr);

    void Riempi(const qn::AperturaSomma& a);
    int Minimo() const;
    int Massimo() const;
    bool Attiva() const;

    void Command4_Click() override;

    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};

// Takes "La voce selezionata è gia presente" from the list windows' "Aggiungi": appends
// the selected item of `da` to `a` unless its text is there already (then the message,
// and the equal item stays selected). True when appended.
bool AggiungiVoce(QWidget* finestra, QListWidget* da, QListWidget* a);

}  // namespace qnui
