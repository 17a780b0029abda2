#pragma once
// The formation windows as data. Every formation window is one window class over one
// engine; what tells one member from another is a row of this table: its name, its
// caption, its menu item, its built-in groups, how its labels are numbered, the sortes
// it offers, whether it has the cage view, and a few layout values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Maschera90.h"
#include "common/TabellaCelle.h"
#include "formations/StatisticheFormazione.h"

namespace qn {

// How the print command prints a member.
enum class StampaFormazione {
    ImmagineFinestra,  // the window as it looks
    Griglia,           // the table grid, paged by columns
    Tabellone,         // the board printout
};

// Where a window puts its controls.
enum class DisposizioneFormazione {
    Fissa,           // the places of the built-in tables: the window sized to its buttons
    SottoLaGriglia,  // the user tables: grid at the top left, the frames laid under it at
                     // every layout, the window sized by its opener, the grid as wide as
                     // the normal window (or the maximised window less a margin)
};

struct MembroFormazione {
    std::string nome;      // window name: the range refresh and the print command find it by this
    std::string titolo;    // caption and table name
    // The built-in group list, each item exactly as stored; a group is an item cut
    // before its first "S".
    std::vector<std::string> voci;
    std::string prefisso;  // block label in the table, followed by the group number
    int base = 1;          // the number of the first group in labels, list and cage (0 or 1)
    std::vector<SorteFormazione> sorti{SorteFormazione::Ambo, SorteFormazione::Terno, SorteFormazione::Estratto};  // the runs offered
    bool gabbia = false;           // the cage view
    std::string prefissoGabbia;    // cage heading, followed by the group number
    int aggiuntaLarghezza = 80;    // twips added to the window width on opening
    int sinistraElaboraSerie = 5160;  // left of "Elabora Serie" in the frame "Opzioni:", twips
    bool listaASpunte = false;     // the group list shows a tick box per item
    bool istanzaUnica = true;      // one window, or one in each slot of the user-table windows
    bool fermaTicker = true;       // a run stops the main window's ticker and marquees
    bool aggiornaAttivazione = true;  // activation, deactivation and focus refresh the range
    bool chiudiConEsc = false;     // "Chiudi" is the window's cancel button: Esc closes the window
    bool grigliaBlu = false;       // the table's texts are blue where no colour of their own is set
    // The table's lines between ordinary cells and between fixed cells; unset: the style's.
    std::optional<ColoreRGB> linee, lineeFisse;
    int caratteriSoglia = 0;       // the most characters the threshold box holds; 0: no limit of its own
    StampaFormazione stampa = StampaFormazione::ImmagineFinestra;
    DisposizioneFormazione disposizione = DisposizioneFormazione::Fissa;
};

// The members with the cage view (Decine, Figure, Cadenze, Controfigure), then the
// formation grid windows (Radicali, Gemelli, Vertibili, TerzineSim, CinquinePentagonali,
// SestineEsagonali, Complementari, Consecutivi, Simmetrici).
const std::vector<MembroFormazione>& MembriFormazione();
// The user-table window: no menu item, no built-in groups (its opener hands them in with
// the table's name as caption), as many windows as slots, the ticker left running.
const MembroFormazione& MembroTabellaUtente();
// The member of that window name, or null.
const MembroFormazione* TrovaMembroFormazione(std::string_view nome);

// A group's text: the item up to (not including) its first capital "S", or the whole
// item; every blank is kept.
std::string TestoGruppo(std::string_view voce);
// An item of the group list: the group's text, "   S." and its number.
std::string VoceListaGruppo(std::string_view testoGruppo, int numero);
// The numbers of a list item or group text as the current series reads them (up to
// the "S", at most twenty), kept once each, from 1 to 90.
Maschera90 NumeriDelGruppo(std::string_view testo);
// The block label of group k (1-based) of a member: prefix and number, no blank.
std::string EtichettaBlocco(std::string_view prefisso, int base, int k);
// The cage heading of group k: prefix and number; a two-digit number takes the place
// of the prefix's closing blank, so every heading is as wide ("Co 9", "Co10").
std::string IntestazioneGabbia(std::string_view prefisso, int base, int k);

// The groups of a member's built-in list, and their list items.
std::vector<std::string> GruppiMembro(const MembroFormazione& m);
std::vector<std::string> VociListaMembro(const MembroFormazione& m);

}  // namespace qn
