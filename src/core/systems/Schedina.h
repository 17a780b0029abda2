#pragma once
// The play tickets: a picture of a paper ticket on which the player puts marks (numbers,
// wheels, stakes: any point of it), printed as black dots on a real ticket fed into the
// printer, at the same places shifted by two margins. A ticket window prints the ticket
// as marked, or, after "Gioca Sistema" of the Lotto systems window, one ticket per
// developed column, each with the marks made by hand plus the numbers of its column.
//
// The ticket printers are one window with per-member data (MembroSchedina): caption,
// menu entry, the place of each number on the ticket, the urn, the check before
// printing. Everything here is plain data and arithmetic; the window draws and prints.
//
// Ticket coordinates: units from the top-left corner of the ticket picture, one unit a
// centimetre of the paper ticket (567 twips).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Impostazioni.h"
#include "systems/SpoglioLotto.h"  // MessaggioElaborareSistema

namespace qn {

inline constexpr double TwipsPerUnitaSchedina = 567.0;

// The ranges of the window's scroll bars: marker size, and margins in hundredths of a
// centimetre.
inline constexpr int DimensioneMarcatoreMinima = 5;
inline constexpr int DimensioneMarcatoreMassima = 20;
inline constexpr int MargineMinimo = -2000;
inline constexpr int MargineMassimo = 2000;

inline constexpr std::string_view MessaggioCompilareSchedina = "Compilare schedina";
inline constexpr std::string_view MessaggioProblemiStampa = "Problemi durante l'operazione di Stampa";
inline constexpr std::string_view MessaggioVerificareStampante = "verificare impostazioni stampante";

// The print mode the ticket printers obey, shared by all of them.
enum class ModoStampaSchedina : uint8_t {
    Segnata = 0,  // print the ticket as marked
    Sistema = 1,  // print one ticket per developed column of the Lotto systems window
};

// A point of the ticket, in ticket units.
struct SegnoSchedina {
    double x = 0;
    double y = 0;
    friend bool operator==(const SegnoSchedina&, const SegnoSchedina&) = default;
};

// Where the numbers lie on a ticket: `perRiga` numbers a row, number n in column
// k = (n - 1) mod perRiga + 1 and row r = (n - 1) div perRiga + 1, at
// x = origineX + passoX * k and y = origineY + passoY * (r - 1).
struct GrigliaSchedina {
    int perRiga = 15;
    double origineX = 0;
    double passoX = 0;
    double origineY = 0;
    double passoY = 0;
};

// The place of number n on the ticket; none for a number outside 1..90.
std::optional<SegnoSchedina> PosizioneNumero(const GrigliaSchedina& griglia, int n);

// The ticket settings a window starts from.
struct ValoriSchedina {
    int dimensione = DimensioneMarcatoreMinima;  // marker size, 5..20
    int margineSuperiore = 0;                     // hundredths of a centimetre, -2000..2000
    int margineSinistro = 0;
};

// One member of the ticket-printer family.
struct MembroSchedina {
    std::string_view nome;            // the window's name ("SchedinaE")
    std::string_view titolo;          // its caption
    std::string_view finestraMenu;    // the window whose main-menu item is off while it is open
    double larghezza = 10;            // the ticket picture's scale, in units
    double altezza = 13.2;
    GrigliaSchedina griglia;
    bool urna = false;                // the urn of 90 number buttons
    bool istruzioni = false;          // the instructions beside the ticket
    // The refusal of "Stampa" when the ticket has no mark; empty: no check.
    std::string_view messaggioVuota;
    // The settings the window starts from, taken into the scroll bars' ranges.
    ValoriSchedina (*valori)(const Impostazioni&) = nullptr;
    // The ticket picture's size on screen, in twips.
    int larghezzaFigura = 5295;
    int altezzaFigura = 7035;
    // How many marks the ticket takes; 0: no limit. A click past the limit marks nothing.
    std::size_t massimoSegni = 0;
    // A click on the top edge of the ticket (y = 0) is a mark like any other, shown and
    // counted, which prints nothing; otherwise that edge takes no mark.
    bool segnoSulBordo = false;
};

// The Lotto ticket: 6 rows of 15 numbers, the urn, the Lotto ticket settings.
const MembroSchedina& SchedinaLotto();
// The 10eLotto ticket: 9 rows of 10 numbers, no urn and no instructions, no check
// before printing, at most 1000 marks, a mark on its top edge taken (and not printed); it
// starts from the Lotto ticket settings like the Lotto ticket.
const MembroSchedina& Schedina10eLotto();
// A member by its window name, or null.
const MembroSchedina* MembroSchedinaPerNome(std::string_view nome);

// The Lotto ticket settings ("Punto", "Marginesup", "Marginesin"): the margins taken to
// the nearest integer (halves to the even one), then each value into its bar's range.
ValoriSchedina ValoriSchedinaLotto(const Impostazioni& imp);

// Width in screen pixels of a mark of marker size `dimensione`: size / 1.5 taken to the
// nearest integer (5 -> 3, 8 -> 5, 20 -> 13).
int LarghezzaSegnoSchermo(int dimensione);
// Width in printer pixels of the printed dot: three times the size (15 to 60).
int LarghezzaPuntoStampa(int dimensione);

// A dot of the printout, in twips from the top-left corner of the printable area.
struct PuntoStampa {
    double x = 0;
    double y = 0;
};
// Where mark `s` prints with margins of `margineSinistro` and `margineSuperiore`
// hundredths of a unit, at `scalaX` and `scalaY` twips a unit (a centimetre unless a
// ticket says otherwise).
PuntoStampa PosizioneStampa(SegnoSchedina s, double margineSinistro, double margineSuperiore,
                            double scalaX = TwipsPerUnitaSchedina, double scalaY = TwipsPerUnitaSchedina);

// The marks of a ticket, in the order they were made. Every click adds one, also on a
// place already marked; no single mark can be taken back. The top edge of the ticket
// (y = 0) is where an empty place lies: a mark there never prints; unless the ticket
// takes marks there (`sulBordo`), a click there is no mark at all, neither shown nor
// counted. The check before printing, the picture and the printing read the same list. A
// ticket with a limit (`massimo` > 0) takes no mark past it.
class SegniSchedina {
public:
    explicit SegniSchedina(std::size_t massimo = 0, bool sulBordo = false)
        : massimo_(massimo), sulBordo_(sulBordo) {}

    // Adds a mark; false (nothing added) when the ticket is full, or on the top edge of a
    // ticket that takes no mark there.
    bool Aggiungi(SegnoSchedina s) {
        if ((s.y == 0 && !sulBordo_) || Piena()) return false;
        segni_.push_back(s);
        return true;
    }
    // Marks number n at its place; a number outside 1..90, or a full ticket, marks
    // nothing (false).
    bool AggiungiNumero(const GrigliaSchedina& griglia, int n);
    bool Piena() const { return massimo_ > 0 && segni_.size() >= massimo_; }
    // "Cancella": no mark.
    void Cancella() { segni_.clear(); }

    bool Vuota() const { return segni_.empty(); }
    std::size_t Quanti() const { return segni_.size(); }
    std::span<const SegnoSchedina> Segni() const { return segni_; }

private:
    std::size_t massimo_ = 0;
    bool sulBordo_ = false;
    std::vector<SegnoSchedina> segni_;
};

// The numbers the ticket takes from a text handed over for play (the clipboard text of
// the series windows: "5 - 12 - 33 - ", "5-12-33-    S_7"): a capital "R" or "S" ends
// the text; a run of digits is a number; any other character ends a number. The whole
// text is read, the last number included; numbers outside 1..90 are skipped; at most 90
// numbers are kept, in the order written.
std::vector<int> NumeriPerSchedina(std::string_view testo);
// The same rule on a list: numbers outside 1..90 skipped, the first 90 kept.
std::vector<int> NumeriPerSchedina(std::span<const int> numeri);

inline constexpr std::size_t MassimoNumeriSchedina = 90;

// The page number a ticket of a run over columns carries at its top-left corner: the
// number with a blank before it (the place of the sign) and one after it.
std::string TestoNumeroPagina(int pagina);

}  // namespace qn
