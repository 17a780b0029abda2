#pragma once
// Texts of the Lotto archive window, and the two readers that turn foreign text into a
// draw: the clipboard text pasted by the user and the text of a result page.
//
// Line breaks inside messages are written "\n"; the window shows them as they are.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/Record.h"

namespace qn {

// ---- Messages -------------------------------------------------------------------

inline constexpr std::string_view TestoDatiNonConformi = "I dati non sono conformi";
inline constexpr std::string_view TestoAppuntiNonValidi =
    "Attenzione: gli Appunti potrebbero essere vuoti oppure\ni dati caricati non sono validi, riprova";
inline constexpr std::string_view TestoNessunaEstrazione = "Non è stata trovata alcuna estrazione";
inline constexpr std::string_view TestoDataEsistente =
    "La data inserità è una data gia esistente\nModificare la data dell'estrazione";
inline constexpr std::string_view TestoNoInserimento =
    "Non è possibile inserire estrazioni prima dell'estrazione visualizzata";
inline constexpr std::string_view TestoNoEliminazione = "Non è possibile eliminare estrazioni entro questa data";
inline constexpr std::string_view TestoDatiPersi = "Attenzione:i dati che hai inserito andranno persi !\nVuoi continuare?";
inline constexpr std::string_view TestoDatiPersiChiusura =
    "Gestione Archivio: i dati che hai inserito andranno persi !\nVuoi continuare?";
inline constexpr std::string_view TestoErroreAggiornamento =
    "Errore durante il tentativo dell'aggiornamento.\n"
    "Verificare connessione o contattare l'assistenza per il supporto,riavviare il programma";
inline constexpr std::string_view TitoloErroreAggiornamento = "Error in Aggiornamento da Internet!";
inline constexpr std::string_view TestoFonteWebAssente =
    "La fonte web per aggiornare l'estrazione è assente oppure \n"
    "potrebbe essere scaduta, verificare il link alla sezione <Opzioni\\Lotto Web> ";

// ---- Dates and numbers as the window writes them ----------------------------------

// "d/m/yyyy", day and month without leading zeros: 5/3/2013.
std::string TestoData(Data d);
// Draw grid heading: the first three letters of the weekday, three blanks, "dd/mm/yyyy"
// ("sab   16/03/2024").
std::string TestoDataGriglia(Data d);
// Search grid: "dddd, d mmmm yyyy" ("sabato, 16 marzo 2024").
std::string TestoDataEstesa(Data d);
// "Archivio Estrazioni dal 07/01/1871 al " followed by TestoData(ultima).
std::string DidascaliaArchivio(Data ultima);
// A number cell: the number, or "-" below 1.
std::string TestoCella(int n);
// Days of a month of a year (28 to 31; the day list of the entry); 0 for a month
// outside 1..12.
int GiorniDelMese(int mese, int anno);
// True for a real calendar date (Gregorian, year 1 or later).
bool DataReale(Data d);

// ---- Wheel names as words --------------------------------------------------------

// The wheel named by a whole word, in any case: "BA"/"Bari" give 0 ... "VE"/"Venezia"
// give 9 ("RO", "RM" and "Roma" are 7), "NAZ"/"Nazionale" give NumeroRuote (10); -1 for
// any other word.
int RuotaDaParola(std::string_view parola);
// "Bari" ... "Venezia", then "Nazionale" at index 10.
std::string_view NomeRuotaEsteso(int ruota0);

// ---- Reading a draw out of a text ------------------------------------------------

struct NumeriLetti {
    std::array<std::array<int16_t, NumeriPerRuota>, NumeroRuote> ruote{};
    std::array<int16_t, NumeriPerRuota> nazionale{};
};

// A cell of EsitoTestoEstrazione::parziali that no number reached.
inline constexpr int16_t NessunNumero = -1;

struct EsitoTestoEstrazione {
    bool valido = false;
    NumeriLetti numeri;       // all zeros unless valido
    NumeriLetti parziali;     // when refused: every number as pasted (0 or a value above 90 kept,
                              // NessunNumero where nothing was pasted)
    std::string messaggio;    // TestoAppuntiNonValidi when refused
    std::string dettaglio;    // the first wheel at fault, when refused
};

// Reads a draw from free text. Runs of digits are numbers; wheel names written as whole
// words (see RuotaDaParola) steer them; every other word is ignored, so a heading such as
// "sabato 16 marzo 2024" before the first name moves nothing.
// - Nothing is taken before the first wheel name (normally "BA" or "Bari").
// - A name sends the numbers that follow to its own wheel, from the first position on.
// - After a wheel's fifth number the filling goes on in the next wheel in order (Bari to
//   Venezia), so fifty numbers after "BA" fill the ten wheels with no further name; it
//   stops after Venezia. The national wheel takes only the five numbers after its name
//   ("NAZ", "Nazionale").
// - A wheel that has already had five numbers from 1 to 90 right after its own name
//   keeps them: a later mention of the name takes nothing, and the filling in order
//   passes over that wheel.
// The text is refused when a cell of the ten wheels (and of the national wheel when
// `conNazionale`) is left without a number from 1 to 90; `parziali` then holds what was
// pasted, for the entry to be completed by hand.
EsitoTestoEstrazione LeggiEstrazioneDaTesto(std::string_view testo, bool conNazionale = true);

// ---- The result page -------------------------------------------------------------

struct EsitoPagina {
    bool valido = false;      // a date and every number
    bool conData = false;     // a date, whatever the numbers: the draw can be taken and completed by hand
    Data data;                // the draw date found after "Estrazione ... del"
    NumeriLetti numeri;
    std::string testo;        // the regional block followed by the national block
    std::string errore;       // the cause, when not valido
};

// Reads the latest draw from the text of a result page (its bytes, any single-byte or
// UTF-8 encoding): the date is the first date after the words "ESTRAZIONE" and then
// "DEL" (any case); from there, the text from the first "BA" to the fifth number after
// the first "VE", and from the first "NAZ" to its fifth number (a number above 90 after
// "NAZ" discards that block and waits for the next "NAZ"). The two blocks are read by
// LeggiEstrazioneDaTesto. A date candidate ends at its year, so "5/3/2024 Venezia" reads
// 5/3/2024.
EsitoPagina LeggiPaginaRisultati(std::string_view pagina);

// "Data estrazione : d-m-yyyy\nPrelevare Estrazione ? "
std::string DomandaPrelievo(Data d);

}  // namespace qn
