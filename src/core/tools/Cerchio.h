#pragma once
// The cyclometric circle: the ninety numbers on a circle, the polygon joining a list of
// numbers in ascending order, the polygon of their diametrals and the distances written
// at the middle of each side. The engine gives the numbers' lists and a list of drawing
// commands in twips; the window replays the commands when it paints.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

struct PuntoCerchio {
    int x = 0, y = 0;
    friend bool operator==(const PuntoCerchio&, const PuntoCerchio&) = default;
};

// Position of number n: angle n x 3.14 / 45 on the circle of centre (3400, 3400) and
// radius 3000 (n = 0 gives (400, 3400)).
PuntoCerchio PosizioneCerchio(int n);

// The sorting rule: values 1 to 90 in ascending order, repeats kept; with `tutti` false
// the scan stops once the list is as long as the source.
std::vector<int> OrdinaCerchio(const std::vector<int>& valori, bool tutti = false);
// Distances of a sorted list: entry k+1 = s(k+1) - s(k), entry 1 = s(1) + 90 - s(n).
std::vector<int> DistanzeCerchio(const std::vector<int>& ordinati);
int Diametrale(int v);
// The sorted diametrals of a list.
std::vector<int> DiametraliCerchio(const std::vector<int>& numeri);
// Each number moved by `passo` (+1 or -1), above 90 becoming 1 and below 1 becoming 90.
std::vector<int> RuotaCerchio(const std::vector<int>& numeri, int passo);

// The manual entry: the value of the text read as one number (blanks removed, digits up to
// the first other character) is 0 -> Vuota ("Inserire elementi"); a number outside 1..90
// or none -> NonValida ("Gli elementi inseriti non sono validi").
enum class EsitoManuale { Letta, Vuota, NonValida };
EsitoManuale LeggiManuale(std::string_view testo, std::vector<int>& numeri);

// Texts of the value boxes: two blanks between values (a draw), or one blank after each
// value (manual entry).
std::string UnisciDueSpazi(const std::vector<int>& v);
std::string UnisciSpazioDopo(const std::vector<int>& v);

// --- Drawing commands.
enum class TipoDisegno { Cerchio, Punto, Linea, Testo };
struct ComandoDisegno {
    TipoDisegno tipo = TipoDisegno::Linea;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre and radius in x2; text: room across in x2 (0: any)
    int colore = 0;                      // index in the sixteen-colour palette
    int spessore = 1;                    // pen width, pixels
    int punti = 8;                       // font size of a text
    std::string testo;
    friend bool operator==(const ComandoDisegno&, const ComandoDisegno&) = default;
};
using Disegno = std::vector<ComandoDisegno>;

// Palette indices used: 0 black, 1 blue, 2 green, 5 magenta, 10 light green, 12 light red.
struct OpzioniCerchio {
    bool valoriDistanze = false;  // "Visualizza valori distanze"
    bool diametrali = false;      // "Traccia diametrali"
    bool soloDiametrali = false;  // "Solo diametrali"
    bool tracceSpesse = false;    // "Tracce spesse"
};

// The empty circle with its ninety numbers.
void DisegnaCerchioVuoto(Disegno& d);
// The polygon of a sorted list in colour `colore`.
void DisegnaPoligono(Disegno& d, const std::vector<int>& numeri, int colore, int spessore);
// The distance labels of a sorted list.
void DisegnaDistanze(Disegno& d, const std::vector<int>& numeri, const std::vector<int>& distanze, int colore);
// Where the label of the side from p to q is written (its text corner).
PuntoCerchio AncoraDistanza(int p, int q);

// The lists a drawing shows: the sorted numbers, their distances, their sorted diametrals
// and the diametrals' distances. A window that has loaded no numbers yet holds five 0s in
// each, and draws them as they are.
struct ListeCerchio {
    std::vector<int> elementi, distanze, diametrali, distanzeDiametrali;
    friend bool operator==(const ListeCerchio&, const ListeCerchio&) = default;
};
ListeCerchio ListeDi(const std::vector<int>& ordinati);

// The whole drawing of a list: the empty circle, then the plan the options ask for. A draw's
// five numbers use red traces; manual entries black traces; diametrals green.
Disegno DisegnoCerchio(const ListeCerchio& liste, bool manuale, const OpzioniCerchio& o);
Disegno DisegnoCerchio(const std::vector<int>& ordinati, bool manuale, const OpzioniCerchio& o);

}  // namespace qn
