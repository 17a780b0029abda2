#pragma once
// Capogioco with a formation: how a head number (the capogioco) has been playing as an
// ambo together with each series of a user formation, wheel by wheel over a range.
//
// The window lists the series of the chosen formation as items "<series text>    S.<k>";
// every computation takes the elements of an item: the numbers before the marker, each
// once, with the capogioco appended unless the series already holds it.
//
// Ambo of a series on a wheel, in one draw in which the wheel was drawn:
//   - ElementoSingolo: at least two elements drawn, the capogioco among them;
//   - InteraFormazione: at least two elements drawn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Istantanea.h"
#include "common/Avanzamento.h"
#include "common/TabellaCelle.h"
#include "series/SerieCorrente.h"

namespace qn {

enum class OpzioneCapogioco { ElementoSingolo = 0, InteraFormazione = 1 };

inline constexpr std::string_view TestoNessunaFormazione = "Non ci sono Formazioni in Archivio";
inline constexpr std::string_view TestoSelezionareSerie = "Selezionare Serie dalla Formazione";
inline constexpr std::string_view TestoSerieTroppoLunga = "Impossibile elaborare lunghetta con più di 20 numeri";

// "Ritardo Ambo con Elemento singolo" / "Ritardo Ambo con Intera Formazione"; with
// storico the same with "Ritardo Storico Ambo ...".
std::string TitoloVistaCapogioco(OpzioneCapogioco opzione, bool storico);
// "<formation name> con Capogioco <n>".
std::string TitoloFormazioneCapogioco(std::string_view nomeFormazione, int capogioco);

// The list item of series k (1-based): the text, four blanks, "S." and k.
std::string VoceSerieCapogioco(std::string_view testoSerie, int k);
// The items of the series list for the series texts of a formation (the texts of every
// record bearing the formation's name, in file order): one per non-empty text,
// numbered on from 1.
std::vector<std::string> VociSerieCapogioco(const std::vector<std::string>& testiSerie);

// The numbers of an item: the text before the first "    S", split at blanks, each
// non-empty field read by its leading digits. Fields that are not a number 1..90 are
// dropped, and a number listed twice is kept once (a single drawn number must never
// count as two).
std::vector<int> NumeriVoceCapogioco(std::string_view voce);
// The elements: NumeriVoceCapogioco with the capogioco appended unless already there.
std::vector<int> ElementiSerieCapogioco(std::string_view voce, int capogioco);

struct OpzioniCapogioco {
    int capogioco = 1;
    OpzioneCapogioco opzione = OpzioneCapogioco::ElementoSingolo;
    bool storico = false;          // "Visualizza Ritardi Storici"
    std::string nomeFormazione;    // for the formation title
};

// One series column of the result grid.
struct ColonnaCapogioco {
    // Current view: the delay on each wheel BA..VE, counted in the draws in which the
    // wheel was drawn, from the last draw of the range back to the last ambo.
    // Historic view: the longest run of drawn draws of the wheel without an ambo, the
    // run still open at the end of the range included.
    std::array<int32_t, NumeroRuote> ruote{};
    // Current view: the smallest of the ten wheel delays (the grid leaves it empty from
    // 10000 up). Historic view: the longest run of draws (every draw counts) without an
    // ambo on any wheel, open run included.
    int32_t tutte = 0;
    // Current view only: the sum of the ten wheel delays.
    int64_t somma = 0;
};

// What the result grid shows: 15 rows, one column per series plus the "Min" column.
struct RisultatoCapogioco {
    OpzioniCapogioco opzioni;
    std::string titoloVista;       // row 0
    std::string titoloFormazione;  // row 1
    std::vector<ColonnaCapogioco> serie;
    // Column "Min", current view only: the smallest value of each wheel row and of the
    // "Tut." row over the series.
    std::array<int32_t, NumeroRuote> minimoRuote{};
    int32_t minimoTutte = 0;

    static constexpr int Righe = 15;
    int colonne() const { return static_cast<int>(serie.size()) + 2; }
    // The text of a cell as the grid shows it (titles in every cell of rows 0 and 1).
    std::string testo(int riga, int colonna) const;
    // Current view: a wheel cell of a series reading "0" (ambo in the last draw).
    bool evidenziata(int riga, int colonna) const;
};

// The result grid: the texts of `testo`, every column centred and 550 twips wide (fewer
// than six series share 3300 twips), three fixed rows, the two title rows 400 twips high
// and joined across, the view title in 9 points (12 past ten columns), the formation title
// dark red in 10 points. The wheel sigle cyan on grey; the "Tut." row dark blue on silver
// and the "Som." row light yellow on grey; the "Min" column light grey on grey; a wheel
// cell of `evidenziata` blue on cyan.
TabellaCelle TabellaCapogioco(const RisultatoCapogioco& r);

// Current or historic delays (by opzioni.storico) of every item of `voci` over the
// draws [inizio, fine] of the snapshot (the range is limited to the draws it holds).
// One step of `av` per item, each a heavy one.
RisultatoCapogioco ElaboraCapogioco(const Istantanea& s, int32_t inizio, int32_t fine,
                                    const std::vector<std::string>& voci, const OpzioniCapogioco& opzioni,
                                    Avanzamento& av);

// One ambo of the pair development.
struct AmboCapogioco {
    int primo = 0;           // the earlier element of the series
    int secondo = 0;
    // Draws of the range (every draw counts) after the pair's last ambo on any wheel;
    // the number of draws of the range when it never came out.
    int32_t ritardo = 0;
    // The longest count of draws from the start of the range, or from one ambo of the
    // pair, up to and including the next ambo; the open run is not part of it.
    int32_t storico = 0;
    std::string testo() const;                       // "5-90"
    bool evidenziato() const { return ritardo > storico; }
};

struct SviluppoAmbiCapogioco {
    // Largest "Ritardo" first; equal values keep the order of development.
    std::vector<AmboCapogioco> ambi;
};

// The pairs grid: the joined heading "Reruderu Ambi per Tutte" over "Pos.", "Ambo",
// "Ritardo", "Storico"; one row per pair (rank, text, delay, historic delay), the historic
// cell on `sfondo`, or on cyan when the delay passes it. Without a development (nullptr)
// the headings stand over 43 empty rows. Two fixed rows, the rank column fixed, 500 twips
// wide, the others 800; every column centred.
TabellaCelle TabellaAmbiCapogioco(const SviluppoAmbiCapogioco* s, ColoreRGB sfondo);

// "Ambi Singoli": with ElementoSingolo the pairs of the capogioco with each other
// element, with InteraFormazione every pair of elements (a < b by element order). One
// step of `av` per pair, each a heavy one.
SviluppoAmbiCapogioco SviluppaAmbiCapogioco(const Istantanea& s, int32_t inizio, int32_t fine,
                                            std::string_view voce, int capogioco, OpzioneCapogioco opzione,
                                            Avanzamento& av);

// "Elabora Serie": the current series handed to the series window, the capogioco first
// unless the series holds it. Refused (accettata false) when that would take more than
// 20 numbers.
struct SerieCapogiocoDaElaborare {
    bool accettata = false;
    std::string serieCorrente;
    NumeriSerie numeri{};
};
SerieCapogiocoDaElaborare SerieDaElaborareCapogioco(std::string_view voce, int capogioco);

}  // namespace qn
