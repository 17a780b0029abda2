#pragma once
// The top-ten windows: one grid of eleven groups (the ten wheels and "Tutte"), two
// columns each (value and number or pair), a title row, a group row, a heading row and ten
// rank rows, with equal values merged and every other group shaded. One implementation,
// ListeTop, with its members:
//   - TopEstratti ("Estratti Top per Ritardo") and TopEstrattiSortiti ("Estratti Top per
//     Sortite"): numbers over the search range, recomputed by "Aggiorna"; the range labels
//     follow the search range;
//   - TopAmbi ("Ambi Top per Ritardo") and TopAmbiSortiti ("Ambi Top per Sortite"): pairs
//     over the whole archive, computed once at opening, with the "Top Ten" grid of the
//     hundred wheel entries.
// The lists, and the grids that show them, come from the engine (stats/top/ListeTop.h) in
// a few milliseconds.

#include <QColor>
#include <QString>

#include "stats/top/ListeTop.h"
#include "ui/app/FinestraFiglia.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace qnui {

class FlexGrid;

class Sessione;

// What a member of the family brings.
struct MembroTop {
    using Tipo = qn::ElencoTop;
    Tipo tipo;
    QString nome;          // the window's object name
    QString titolo;        // its caption
    QString voceMenu;      // the main-menu item disabled while it is open
    QString titoloGriglia; // row 0
    QString valore;        // heading of the value columns: "Rit." or "Sor."
    QString voce;          // heading of the number or pair columns: "Estratto" or "Ambo"
    // Pairs over the whole archive, with the "Top Ten" grid; otherwise numbers over the
    // search range, with "Aggiorna" and the range labels.
    bool coppie = false;
    int scartoCornice = 300;  // twips between "Chiudi" and the range labels
    // The lists of the member over the session's archive.
    qn::ElenchiTop (*calcola)(const Sessione& sessione) = nullptr;
};

class ListeTop : public FinestraFiglia {
    Q_OBJECT
public:
    FlexGrid* MSFlexGrid1 = nullptr;  // the eleven groups
    FlexGrid* MSFlexGrid2 = nullptr;  // "Top Ten" (pair windows)
    QPushButton* Command1 = nullptr;  // help
    QPushButton* Command2 = nullptr;  // "Chiudi"
    QPushButton* Command3 = nullptr;  // "Aggiorna" (number windows)
    QGroupBox* Frame4 = nullptr;      // the range labels (number windows)
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    // Lays the grid out empty.
    void ImpostaForm();
    // Computes the lists and fills the grid (and the Top Ten).
    void ElaboraAmbi();
    // "Aggiorna": layout and computation over the search range of the moment.
    void Aggiorna();
    void Aiuto();
    const qn::ElenchiTop& lista() const { return lista_; }
    const MembroTop& membro() const { return membro_; }

protected:
    ListeTop(Ospite* principale, MembroTop membro);
    void primaApertura() override;

private:
    qn::TestiListeTop testi() const;
    void dimensiona();

    MembroTop membro_;
    qn::ElenchiTop lista_;
};

class TopEstratti : public ListeTop {
    Q_OBJECT
public:
    explicit TopEstratti(Ospite* principale);
};
class TopEstrattiSortiti : public ListeTop {
    Q_OBJECT
public:
    explicit TopEstrattiSortiti(Ospite* principale);
};
class TopAmbi : public ListeTop {
    Q_OBJECT
public:
    explicit TopAmbi(Ospite* principale);
};
class TopAmbiSortiti : public ListeTop {
    Q_OBJECT
public:
    explicit TopAmbiSortiti(Ospite* principale);
};

// Each shows the single window of its kind, top left in the frame (creating it on first use).
TopEstratti* ApriTopEstratti(Ospite* principale);
TopEstrattiSortiti* ApriTopEstrattiSortiti(Ospite* principale);
TopAmbi* ApriTopAmbi(Ospite* principale);
TopAmbiSortiti* ApriTopAmbiSortiti(Ospite* principale);

// The message when the top-delay file of the pairs cannot give the "Tutte" list.
QString TestoAmbiDatMancante();

}  // namespace qnui
