// The states of the controls' table for the wheel statistics and series windows: what the
// user does before the controls that a command shows are looked at.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/widgets/FlexGrid.h"

namespace qntestui {

namespace {

// The control of `finestra` named `nome` (item `indice` of an array, when not negative).
template <class W>
W* Controllo(QWidget* finestra, const char* nome, int indice = -1) {
    for (W* w : finestra->findChildren<W*>(QString::fromLatin1(nome))) {
        const QVariant i = w->property("indice");
        if (indice < 0 ? !i.isValid() : (i.isValid() && i.toInt() == indice)) return w;
    }
    return nullptr;
}

// A click on the button, as the user clicks it, and the work it starts brought to its end.
bool Premi(QWidget* finestra, const char* nome, int indice = -1) {
    auto* b = Controllo<QAbstractButton>(finestra, nome, indice);
    if (!b || !CliccaComeUtente(b)) return false;
    QCoreApplication::processEvents();
    return AttendiFineLavoro();
}

// A click on a cell of the grid named `nome`.
bool Cella(QWidget* finestra, const char* nome, int riga, int colonna) {
    auto* g = Controllo<qnui::FlexGrid>(finestra, nome);
    if (!g || !CliccaCella(g, riga, colonna)) return false;
    QCoreApplication::processEvents();
    return true;
}

// "Statistica Estratti": the outings of the number highlighted at opening.
const RegistraStatoControlli dettagliEstratto("dettagli sortite", [](QWidget* w) {
    return Premi(w, "Command2", 3);
});

// "Statistica Estratti": "Analisi Estratto" on the number picked at opening.
const RegistraStatoControlli analisiEstratto("analisi estratto", [](QWidget* w) {
    return Premi(w, "Command1", 2);
});

// "Statistica Ambi": a pair picked in the head-number grid, then its outings.
const RegistraStatoControlli dettagliAmbo("dettagli ambo", [](QWidget* w) {
    return Cella(w, "MSFlexGrid2", 3, 2) && Premi(w, "Command2", 3);
});

// "Statistica Ambi": all the pairs.
const RegistraStatoControlli elaboraAmbi("elabora ambi", [](QWidget* w) {
    return Premi(w, "Command1", 0);
});

// "Super - Tebelle Statistiche": the late extracts, pairs and SuperStar side by side.
const RegistraStatoControlli estrattiAmbiStar("estratti ambi star", [](QWidget* w) {
    return Premi(w, "Option1", 4);
});

// The statistics tables ("Tabelle Statistiche", "Nazionale"): the late tables of the option
// buttons "Estratti", "Ambi" and "Ambi Capogioco".
const RegistraStatoControlli tabellaEstratti("tabella estratti", [](QWidget* w) {
    return Premi(w, "Option1", 4);
});
const RegistraStatoControlli tabellaAmbi("tabella ambi", [](QWidget* w) {
    return Premi(w, "Option1", 5);
});
const RegistraStatoControlli tabellaCapogioco("tabella ambi capogioco", [](QWidget* w) {
    return Premi(w, "Option1", 6);
});

// The statistics tables: "Aggiorna", which computes the chosen table again.
const RegistraStatoControlli aggiornaTabella("aggiorna tabella", [](QWidget* w) {
    return Premi(w, "Command1", 0);
});

// The statistics tables: another head number picked from its list.
const RegistraStatoControlli capogioco45("capogioco 45", [](QWidget* w) {
    auto* lista = Controllo<QComboBox>(w, "Combo2");
    if (!lista || !ScegliComeUtente(lista, QStringLiteral("45"))) return false;
    QCoreApplication::processEvents();
    return AttendiFineLavoro();
});

// "Tabellone Analitico", page "Fasce Ritardi": the bands computed again, and the detail grid
// of another wheel.
const RegistraStatoControlli aggiornaFasce("aggiorna fasce", [](QWidget* w) {
    return Premi(w, "Command9", 0);
});
const RegistraStatoControlli fasceRoma("fasce Roma", [](QWidget* w) {
    return Premi(w, "Option1", 7);
});

// "Analisi Serie": the first series of the top quartets analysed by pairs, hits and delays.
const RegistraStatoControlli analisiAmbi("analisi serie ambi", [](QWidget* w) {
    return Premi(w, "Option2", 2) && Premi(w, "Option3", 1) && Premi(w, "Option1", 1) && Premi(w, "Command5");
});

}  // namespace

}  // namespace qntestui
