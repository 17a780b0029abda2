#pragma once
// "Capogioco con Formazione": how a head number (the capogioco) has been playing as an
// ambo with each series of a user formation, wheel by wheel over the search range:
// current or historic delays of every series ("Elabora Ritardo"), the single ambi of one
// series with the capogioco ("Ambi Singoli") and the series with the capogioco offered
// to the series window ("Elabora Serie").
//
// The formations are read, never written, from "Impostazioni/Formazioni" (slots of 1204
// bytes: the name, then 300 series texts, each a 16-bit length and its characters). The
// figures come from the engines of stats/CapogiocoCon.h, run on the worker.

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "ui/app/FinestraFiglia.h"
// The engine's header, by its path: "stats/CapogiocoCon.h" names this header here.
#include "stats/CapogiocoCon.h"
#include "usertables/Formazioni.h"
#include "ui/widgets/FlexGrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qnui {


class CapogiocoCon : public FinestraFiglia {
    Q_OBJECT
public:
    explicit CapogiocoCon(Ospite* principale);

    // Capogioco list 1..90 (capogioco 1), wheel names, window size.
    void ImpostaForm();
    // The formation names, up to the first slot without a name; the first formation is
    // then chosen (its series listed and its grid computed).
    void CaricaFormazioni();
    // The series of the formation chosen in Combo3: the series of every slot bearing its
    // name, numbered on from 1.
    void CaricaSerieF();
    void Combo3_Click();
    void Combo1_Click();
    // The result grid shows `ris` (qn::TabellaCapogioco); places the pairs grid too.
    void VisualizzaTabella(const qn::RisultatoCapogioco& ris);

    // 0 "Elabora Ritardo", 1 "Chiudi", 2 help, 3 "Ambi Singoli", 4 "Elabora Serie",
    // 5 reload the formations. The computations return false when they did not start.
    bool Command1_Click(int indice);
    // A click in the series list leaves the series under it selected, and only it.
    void List1_Click();
    // A click in the column of series k selects item k - 1 of the series list.
    void MSFlexGrid2_Click(int riga, int colonna);

    int NumeroCapogioco = 1;

    QGroupBox* Frame5 = nullptr;  // "Ricerca archivio completo"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Opzioni Formazione"
    QGroupBox* Frame4 = nullptr;  // "Selezione Capogioco"
    QComboBox* Combo1 = nullptr;  // capogioco "1".."90"
    QCheckBox* storici = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* Frame2 = nullptr;  // "Selezione Formazione"
    QComboBox* Combo3 = nullptr;  // formation names
    QListWidget* List1 = nullptr; // series of the formation
    QGroupBox* Frame6 = nullptr;  // "Capogioco :"
    QLabel* Label4 = nullptr;
    std::array<QPushButton*, 6> Command1{};
    FlexGrid* MSFlexGrid2 = nullptr;  // result grid
    FlexGrid* MSFlexGrid3 = nullptr;  // pairs grid

signals:
    // "Elabora Serie": the text for the current series of the series window, the
    // capogioco first unless the series holds it.
    void serieRichiesta(const QString& serie);

protected:
    void primaApertura() override;

private:
    bool ElaboraRitardo();
    bool senzaFormazioni();  // true, after its message, when no formation is saved ("Elabora Ritardo")
    bool AmbiSingoli();
    void ElaboraSerie();
    // The selected item of the series list, -1 when none.
    int serieSelezionata() const;
    qn::OpzioneCapogioco opzione() const;
    QString percorsoFormazioni() const;
    void riempiTabella(const qn::RisultatoCapogioco& r);
    void riempiAmbi(const qn::SviluppoAmbiCapogioco& r);
    void impostaGrigliaAmbi();
    // The window's colour, under the historic delays of the pairs that are not marked.
    qn::ColoreRGB sfondoAmbi() const;
};

// Shows the single "Capogioco con Formazione" window (creating it on first use).
CapogiocoCon* ApriCapogiocoCon(Ospite* principale);

}  // namespace qnui
