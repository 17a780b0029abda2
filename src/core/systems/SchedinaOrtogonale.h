#pragma once
// The play slips of a SuperEnalotto development and its printed listing.
//
// A slip holds five panels stacked from top to bottom; development column c goes to slip
// (c - 1) div 5 + 1, panel (c - 1) mod 5 + 1. A number's place on the slip is computed
// in centimetres of the slip picture (7.27 x 11.08 cm); printed, each mark is shifted by
// the two margins of the settings (hundredths of a centimetre) and drawn as a dot of the
// marker size. The marks themselves are the ticket family's (systems/Schedina.h).
//
// The listing is the development, one column a line, under a heading on every page that
// names the system, its numbers, its active conditions and its cost.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Record.h"
#include "settings/Impostazioni.h"
#include "systems/ColonneOrtogonali.h"
#include "systems/ElencoSviluppo.h"
#include "systems/Schedina.h"

namespace qn {

inline constexpr std::string_view NotaSchedinaSuper =
    "Per impostare i margini accedere alla voce di menu < Utilità / opzioni >              "
    "Posizionare le schedine verticalmente e rovesciate cioè a testa in giu.";

struct ValoriStampaSchedina;

// The slip of a builder member: the picture's scale and size, the panels, where a
// number lies in a panel, and the settings it prints with.
struct GeometriaSchedinaOrtogonale {
    double larghezza = 7.27;  // cm
    double altezza = 11.08;
    int pixelLarghezza = 275;
    int pixelAltezza = 419;
    int pannelli = 5;
    // Number n (1..90) in panel p (0 .. pannelli - 1); none outside.
    std::optional<SegnoSchedina> (*posizione)(int n, int pannello) = nullptr;
    // The settings: left and top margins (hundredths of a unit) and the marker size.
    struct ValoriStampaSchedina (*valori)(const Impostazioni& imp) = nullptr;
    // Twips per unit of the picture on paper, across and down.
    double twipsX = TwipsPerUnitaSchedina;
    double twipsY = TwipsPerUnitaSchedina;
    // A range of slips prints as one document (a page a slip) rather than a document a slip.
    bool intervalloUnDocumento = false;
    // Printing every slip adds the marks made by hand to each of them.
    bool tutteConSegniAMano = true;
    // A number printed alone (a slip's number, the page number of the listing's heading)
    // has a blank before it.
    bool numeroConSpazio = false;
    std::string_view nota;  // how to place the slips in the printer
};

const GeometriaSchedinaOrtogonale& SchedinaSuper();
// The 10eLotto ticket: 10 x 6.7 units, one column a ticket, the numbers in six rows of
// fifteen; printed at 565 twips a unit across and 569 down.
const GeometriaSchedinaOrtogonale& SchedinaDieci();
std::optional<SegnoSchedina> PosizioneNumeroDieci(int n, int pannello);

// The SuperEnalotto places: 1..6 at the right end of the panel's first row, then six rows
// of fourteen numbers from 7, 21, 35, 49, 63 and 77.
std::optional<SegnoSchedina> PosizioneNumeroSuper(int n, int pannello);

// A setting read as a number, as the settings store it (text): leading decimal number,
// 0 when there is none.
double ValoreImpostazione(std::string_view testo);

struct ValoriStampaSchedina {
    double margineSinistro = 0;   // hundredths of a unit
    double margineSuperiore = 0;
    double punto = 0;             // marker size
};
ValoriStampaSchedina ValoriSchedinaOrtogonale(const GeometriaSchedinaOrtogonale& g, const Impostazioni& imp);

// Dot widths of a marker size: on paper 3 x size, on the picture size / 2, both taken to
// the nearest whole number (a half to the even one).
int PuntoSchedinaCarta(double punto);
int PuntoSchedinaFigura(double punto);

// The marks of slip `schedina` (from 1): every number of its columns, column by column,
// each in its panel.
std::vector<SegnoSchedina> SegniDellaSchedina(const GeometriaSchedinaOrtogonale& g, const ColonneOrtogonali& colonne,
                                              int64_t schedina);

// "Scheda N° 3".
std::string VoceSchedina(int64_t schedina);

inline constexpr std::string_view AvvisoGiocaSistema =
    "Assicurarsi che le schedine siano inserite nel caricatore\n"
    "Premere il tasto   <Stampa>   per avviare   \n"
    "Tutto lo reruderu del sistema sarà stampato automaticamente\n"
    "Per Annullare richiamare il processo di stampa di Windows";
inline constexpr std::string_view MessaggioIntervalloStampa = "Cambiare l'intervallo di stampa";
inline constexpr std::string_view TestoCaricamentoSchedine = "Attendere: caricamento delle schedine";
inline constexpr std::string_view TestoProntoStampa = "Sistema pronto per la stampa";

// The slip page of a builder: the marks on the slip picture (by the urn, by clicks on the
// picture, or those of a slip of the development shown), the panel the urn marks in, the
// urn buttons' states, and whether the slips of the development are listed ("pronte")
// and the page is waiting for the user ("libera": a slip chosen is shown, and choosing a
// panel by hand wipes the slip).
enum class StatoUrna : uint8_t { Libero, Scelto, Deselezionato };

class PaginaSchedine {
public:
    explicit PaginaSchedine(const GeometriaSchedinaOrtogonale& g) : geometria_(&g) {}

    const SegniSchedina& Segni() const { return segni_; }
    int Pannello() const { return pannello_; }
    bool Pronte() const { return pronte_; }
    bool Libera() const { return libera_; }
    int64_t Schedine() const { return schedine_; }
    StatoUrna Urna(int indice) const { return urna_[static_cast<std::size_t>(indice)]; }

    // Urn button `indice` (number indice + 1): selected, it marks the number in the
    // current panel (true); pressed again it is only deselected.
    bool ClicUrna(int indice);
    // A click on the picture at `s` (cm): a mark there.
    void ClicFigura(SegnoSchedina s) { segni_.Aggiungi(s); }
    // "Reset": the urn released, no mark.
    void Reset();
    // "Pulisci Schedina": as "Reset", and "TUTTE" chosen again.
    void Pulisci();
    // A panel (0 .. pannelli - 1) chosen by hand: while the page waits for the user the
    // slip is wiped first.
    void ScegliPannello(int pannello);
    // A new development: no slip listed, no mark.
    void NuovoSviluppo();
    // "Gioca Sistema" confirmed: the slips of `colonne` columns listed.
    void ElencaSchedine(int64_t colonne);
    // "Gioca Sistema" cancelled.
    void AnnullaGioca() { pronte_ = false; }
    // A slip chosen in the list (0 = "TUTTE"): slip k replaces the marks with its own, each
    // column marked in its panel, and the panel of its last column stays chosen (the urn
    // marks there next); "TUTTE" wipes the marks of a slip shown before, so that only marks
    // made by hand go onto every slip, and keeps the panel. Nothing happens unless the slips
    // are listed and the page waits.
    void ScegliSchedina(int64_t k, const ColonneOrtogonali& colonne);
    // Every slip of a development of `colonne` columns printed, each column marked in its
    // panel: the panel of the last column stays chosen. The marks are left as they are.
    void SchedineStampate(int64_t colonne);

private:
    const GeometriaSchedinaOrtogonale* geometria_;
    SegniSchedina segni_;
    int pannello_ = 0;
    bool pronte_ = false;
    bool libera_ = false;
    int64_t schedine_ = 0;
    int64_t mostrata_ = 0;
    std::array<StatoUrna, 90> urna_{};
};

// The summary page after all slips: the date, "Quendrixnova    " and the company, an
// empty line, "Numeri in gioco:", the numbers five a line joined by "-", an empty line and
// "Costo sistema: " with the cost.
std::vector<std::string> RigheRiepilogoSchedine(Data oggi, std::string_view azienda,
                                                const std::vector<uint8_t>& numeri, std::string_view costo);

// ---- the listing

inline constexpr std::size_t RighePrimaPaginaOrtogonale = 44;
inline constexpr std::size_t RigheAltrePagineOrtogonale = 46;

struct DatiIntestazioneOrtogonale {
    Data oggi;
    std::string titoloApplicazione;
    std::string azienda;
    std::string sitoWeb;       // without "<" ">"
    std::string titolo;        // the builder's caption
    std::string sistema;       // the system type
    std::string elementi;      // the forecast as shown
    std::string costo;         // the development's cost as shown
    // The conditions of the last development (each only when it took part).
    std::optional<std::vector<std::string>> pariDispari;
    std::optional<std::vector<std::string>> fisse;
    std::optional<std::vector<std::string>> consecutivi;
    std::optional<std::string> somma;
    std::vector<std::string> gruppi;  // "Gr_1  Punti: 1 - 2 -----> -3-17-25"
    bool numeroConSpazio = false;     // "Pagina:  1" rather than "Pagina: 1"
};

IntestazioneElenco IntestazioneElencoOrtogonale(int pagina, const DatiIntestazioneOrtogonale& d);

}  // namespace qn
