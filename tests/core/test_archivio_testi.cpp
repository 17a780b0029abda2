// Reading a draw out of pasted text and out of a result page, and the checks of the
// whole-archive update.

#include <gtest/gtest.h>

#include <cctype>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/ArchivioAggiornamento.h"
#include "stats/TopRitardi.h"
#include "archive/ArchivioTesti.h"
#include "archive/FileSuper.h"
#include "archive/ImportaTesto.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

using Cinque = std::array<int16_t, 5>;

// The draw every sample below carries.
const std::array<Cinque, 10> kRuote = {{{12, 45, 67, 3, 88},
                                        {7, 19, 33, 61, 80},
                                        {2, 14, 29, 55, 71},
                                        {40, 41, 42, 43, 44},
                                        {5, 15, 25, 35, 45},
                                        {90, 1, 60, 30, 20},
                                        {8, 18, 28, 38, 48},
                                        {9, 39, 29, 19, 49},
                                        {11, 22, 34, 47, 56},
                                        {66, 77, 87, 10, 21}}};
const Cinque kNazionale = {13, 24, 36, 46, 57};

void AttesoIlSolito(const NumeriLetti& n) {
    for (int w = 0; w < 10; ++w) EXPECT_EQ(n.ruote[w], kRuote[w]) << "ruota " << w;
    EXPECT_EQ(n.nazionale, kNazionale);
}

const char* kPulito =
    "Bari 12 45 67 3 88\n"
    "Cagliari 7 19 33 61 80\n"
    "Firenze 2 14 29 55 71\n"
    "Genova 40 41 42 43 44\n"
    "Milano 5 15 25 35 45\n"
    "Napoli 90 1 60 30 20\n"
    "Palermo 8 18 28 38 48\n"
    "Roma 9 39 29 19 49\n"
    "Torino 11 22 34 47 56\n"
    "Venezia 66 77 87 10 21\n"
    "Nazionale 13 24 36 46 57\n";

// Copied from a results table of a web page: a heading with the weekday, the draw
// number and the date before the first wheel, tabs, leading zeros, short names.
const char* kDaTabellaWeb =
    "Estrazione del Lotto n. 33 di sabato 16 marzo 2024\r\n"
    "Ruota\tI\tII\tIII\tIV\tV\r\n"
    "BA\t12\t45\t67\t03\t88\r\n"
    "CA\t07\t19\t33\t61\t80\r\n"
    "FI\t02\t14\t29\t55\t71\r\n"
    "GE\t40\t41\t42\t43\t44\r\n"
    "MI\t05\t15\t25\t35\t45\r\n"
    "NA\t90\t01\t60\t30\t20\r\n"
    "PA\t08\t18\t28\t38\t48\r\n"
    "RM\t09\t39\t29\t19\t49\r\n"
    "TO\t11\t22\t34\t47\t56\r\n"
    "VE\t66\t77\t87\t10\t21\r\n"
    "NAZ\t13\t24\t36\t46\t57\r\n";

// From a mailing list: prose before the numbers (with the word "mi"), wheels in another
// order, dashes, a sum after each wheel, a 10eLotto line after the draw.
const char* kDaMail =
    "Ciao, come mi hai chiesto ecco l'estrazione di ieri (16/03/2024):\n"
    "NAZIONALE: 13-24-36-46-57\n"
    "VENEZIA: 66-77-87-10-21 (somma 261)\n"
    "BARI: 12-45-67-03-88 (somma 215)\n"
    "CAGLIARI: 07-19-33-61-80\n"
    "FIRENZE: 02-14-29-55-71\n"
    "GENOVA: 40-41-42-43-44\n"
    "MILANO: 05-15-25-35-45\n"
    "NAPOLI: 90-01-60-30-20\n"
    "PALERMO: 08-18-28-38-48\n"
    "RO: 09-39-29-19-49\n"
    "TORINO: 11-22-34-47-56\n"
    "10eLotto: 1 2 3 5 7 8 9 11 12 13 14 15 18 19 20 22 24 25 28 29\n"
    "Saluti\n";

}  // namespace

// ---- Pasted text -------------------------------------------------------------------

TEST(ArchivioAppunti, TestiRealistici) {
    for (const char* t : {kPulito, kDaTabellaWeb, kDaMail}) {
        const auto e = LeggiEstrazioneDaTesto(t);
        ASSERT_TRUE(e.valido) << e.dettaglio << "\n" << t;
        AttesoIlSolito(e.numeri);
    }
}

// Anything short of five numbers from 1 to 90 for every wheel is refused as a whole:
// nothing is taken, and the detail names the wheel.
TEST(ArchivioAppunti, RifiutiSenzaPrendereNulla) {
    auto sostituisci = [](std::string t, const std::string& da, const std::string& a) {
        t.replace(t.find(da), da.size(), a);
        return t;
    };
    const std::string pulito = kPulito;
    struct Caso {
        const char* nome;
        std::string testo;
        std::string dettaglio;
    } casi[] = {
        {"vuoto", "", "Manca la ruota di Bari"},
        {"senza nazionale", sostituisci(pulito, "Nazionale 13 24 36 46 57\n", ""), "Manca la ruota Nazionale"},
        {"quattro numeri", sostituisci(pulito, "7 19 33 61 80", "7 19 33 61"),
         "Nella ruota di Cagliari mancano cinque numeri da 1 a 90"},
        {"91", sostituisci(pulito, "12 45 67 3 88", "12 45 91 3 88"),
         "Nella ruota di Bari mancano cinque numeri da 1 a 90"},
        {"00", sostituisci(pulito, "12 45 67 3 88", "12 45 00 3 88"),
         "Nella ruota di Bari mancano cinque numeri da 1 a 90"},
        {"nome dentro una parola", sostituisci(pulito, "Bari ", "Barimetro "), "Manca la ruota di Bari"},
    };
    for (const auto& c : casi) {
        const auto e = LeggiEstrazioneDaTesto(c.testo);
        EXPECT_FALSE(e.valido) << c.nome;
        EXPECT_EQ(e.messaggio, TestoAppuntiNonValidi) << c.nome;
        EXPECT_EQ(e.dettaglio, c.dettaglio) << c.nome;
        EXPECT_EQ(e.numeri.ruote[0], Cinque{}) << c.nome;
    }
    // Without the national wheel when it is not asked for.
    const auto e = LeggiEstrazioneDaTesto(sostituisci(pulito, "Nazionale 13 24 36 46 57\n", ""), false);
    EXPECT_TRUE(e.valido);
    // What was pasted is kept apart, for an entry to be completed by hand.
    const auto parziale = LeggiEstrazioneDaTesto(sostituisci(pulito, "7 19 33 61 80", "7 19 33 61"));
    EXPECT_EQ(parziale.numeri.ruote[0], Cinque{});
    EXPECT_EQ(parziale.parziali.ruote[0], (Cinque{12, 45, 67, 3, 88}));
    EXPECT_EQ(parziale.parziali.ruote[1], (Cinque{7, 19, 33, 61, NessunNumero}));
    EXPECT_EQ(parziale.parziali.ruote[9], (Cinque{66, 77, 87, 10, 21}));
    EXPECT_EQ(parziale.parziali.nazionale, (Cinque{13, 24, 36, 46, 57}));
}

namespace {

// The fifty numbers of kRuote from Bari to Venezia, separated by `separatore`, with a
// line break after every `perRiga` numbers (0: none).
std::string Cinquanta(int quanti = 50, const char* separatore = " ", int perRiga = 0) {
    std::string t;
    for (int k = 0; k < quanti; ++k) {
        if (k > 0) t += (perRiga > 0 && k % perRiga == 0) ? "\n" : separatore;
        const int n = kRuote[k / 5][k % 5];
        t += (n < 10 ? "0" : "") + std::to_string(n);
    }
    return t;
}

}  // namespace

// After the first "BA" the numbers fill the wheels in order, whether or not the other
// wheels are named; a name met on the way sends its numbers to its own wheel, so a
// stray number after a named wheel (a sum) shifts nothing.
TEST(ArchivioAppunti, NumeriInOrdineDopoBA) {
    const std::string naz = " naz 13 24 36 46 57";
    struct Caso {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"solo il primo nome", "BA " + Cinquanta() + naz},
        {"trattini e righe senza nomi", "Estrazione di sabato 16 marzo 2024\nBA\n" + Cinquanta(50, "-", 5) + "\nNAZIONALE" + naz.substr(4)},
        {"una riga con due ruote", "Bari 12 45 67 3 88 7 19 33 61 80\n" + std::string(kPulito).substr(std::string(kPulito).find("Firenze"))},
        {"una somma dopo ogni ruota nominata",
         "Bari 12 45 67 3 88 (215)\nCagliari 7 19 33 61 80 (200)\n" +
             std::string(kPulito).substr(std::string(kPulito).find("Firenze"))},
        {"nazionale prima di Bari", "NAZ 13 24 36 46 57\nBA " + Cinquanta()},
    };
    for (const auto& c : casi) {
        const auto e = LeggiEstrazioneDaTesto(c.testo);
        ASSERT_TRUE(e.valido) << c.nome << ": " << e.dettaglio << "\n" << c.testo;
        AttesoIlSolito(e.numeri);
    }
}

// Fewer than fifty numbers: the text is refused, and every number pasted stays where the
// filling put it, a number above 90 included.
TEST(ArchivioAppunti, MenoDiCinquantaNumeriRestanoNelleGriglie) {
    const auto e = LeggiEstrazioneDaTesto("BA " + Cinquanta(47) + " naz 13 24 36 46 57");
    EXPECT_FALSE(e.valido);
    EXPECT_EQ(e.messaggio, TestoAppuntiNonValidi);
    EXPECT_EQ(e.dettaglio, "Nella ruota di Venezia mancano cinque numeri da 1 a 90");
    for (int w = 0; w < 9; ++w) EXPECT_EQ(e.parziali.ruote[w], kRuote[w]) << "ruota " << w;
    EXPECT_EQ(e.parziali.ruote[9], (Cinque{66, 77, NessunNumero, NessunNumero, NessunNumero}));
    EXPECT_EQ(e.parziali.nazionale, kNazionale);

    const auto anno = LeggiEstrazioneDaTesto("Bari 12 45 2024 3 88");
    EXPECT_FALSE(anno.valido);
    EXPECT_EQ(anno.parziali.ruote[0], (Cinque{12, 45, 2024, 3, 88}));

    // A pasted "00" is a 0 of its own, apart from a cell no number reached.
    const auto zero = LeggiEstrazioneDaTesto("Bari 12 00 91 3");
    EXPECT_FALSE(zero.valido);
    EXPECT_EQ(zero.parziali.ruote[0], (Cinque{12, 0, 91, 3, NessunNumero}));
}

// A heading that names a wheel before its numbers ("Nazionale 2024") does not take the
// wheel: the first mention followed by five good numbers does.
TEST(ArchivioAppunti, PrimaMenzioneConCinqueNumeriBuoni) {
    const std::string t = std::string("Lotto e Nazionale 2024 - estrazione 33\n") + kPulito;
    const auto e = LeggiEstrazioneDaTesto(t);
    ASSERT_TRUE(e.valido) << e.dettaglio;
    AttesoIlSolito(e.numeri);
}

TEST(ArchivioAppunti, NomiDelleRuote) {
    struct Caso {
        const char* parola;
        int ruota;
    } casi[] = {{"BA", 0},  {"bari", 0},    {"Cagliari", 1}, {"RO", 7},        {"rm", 7},   {"Roma", 7},
                {"VE", 9},  {"VENEZIA", 9}, {"NAZ", 10},     {"Nazionale", 10}, {"sabato", -1},
                {"B", -1},  {"BAR", -1},    {"Naziona", -1}, {"", -1}};
    for (const auto& c : casi) EXPECT_EQ(RuotaDaParola(c.parola), c.ruota) << c.parola;
}

// ---- The result page ---------------------------------------------------------------

namespace {

// A text-only result page, CRLF lines, the date with leading zeros.
const char* kSoloTesto =
    " LOTTO                    16/03/24 20:15\r\n"
    "\r\n"
    "          ESTRAZIONE DEL 05/03/2024\r\n"
    "\r\n"
    " BARI       12  45  67   3  88\r\n"
    " CAGLIARI    7  19  33  61  80\r\n"
    " FIRENZE     2  14  29  55  71\r\n"
    " GENOVA     40  41  42  43  44\r\n"
    " MILANO      5  15  25  35  45\r\n"
    " NAPOLI     90   1  60  30  20\r\n"
    " PALERMO     8  18  28  38  48\r\n"
    " ROMA        9  39  29  19  49\r\n"
    " TORINO     11  22  34  47  56\r\n"
    " VENEZIA    66  77  87  10  21\r\n"
    " NAZIONALE  13  24  36  46  57\r\n"
    "\r\n"
    " Prossima estrazione giovedi' 07/03\r\n";

// An HTML page: the date in lower case and followed by a word ("5/3/2024 Martedì").
const char* kHtml =
    "<!DOCTYPE html>\n<html lang=\"it\"><head><meta charset=\"utf-8\">"
    "<title>Estrazioni del Lotto - ultima estrazione</title></head>\n<body>\n"
    "<div class=\"data\">estrazione del 5/3/2024 Martedì</div>\n"
    "<table class=\"ruote\">\n<tr><th>Ruota</th><th>1°</th><th>2°</th><th>3°</th><th>4°</th><th>5°</th></tr>\n"
    "<tr><td>Bari</td><td>12</td><td>45</td><td>67</td><td>3</td><td>88</td></tr>\n"
    "<tr><td>Cagliari</td><td>7</td><td>19</td><td>33</td><td>61</td><td>80</td></tr>\n"
    "<tr><td>Firenze</td><td>2</td><td>14</td><td>29</td><td>55</td><td>71</td></tr>\n"
    "<tr><td>Genova</td><td>40</td><td>41</td><td>42</td><td>43</td><td>44</td></tr>\n"
    "<tr><td>Milano</td><td>5</td><td>15</td><td>25</td><td>35</td><td>45</td></tr>\n"
    "<tr><td>Napoli</td><td>90</td><td>1</td><td>60</td><td>30</td><td>20</td></tr>\n"
    "<tr><td>Palermo</td><td>8</td><td>18</td><td>28</td><td>38</td><td>48</td></tr>\n"
    "<tr><td>Roma</td><td>9</td><td>39</td><td>29</td><td>19</td><td>49</td></tr>\n"
    "<tr><td>Torino</td><td>11</td><td>22</td><td>34</td><td>47</td><td>56</td></tr>\n"
    "<tr><td>Venezia</td><td>66</td><td>77</td><td>87</td><td>10</td><td>21</td></tr>\n"
    "<tr><td>Nazionale</td><td>13</td><td>24</td><td>36</td><td>46</td><td>57</td></tr>\n"
    "</table>\n<p>Prossima estrazione: giovedì 7/3/2024</p>\n<p>Superenalotto: 4 8 15 16 23 42</p>\n"
    "</body></html>\n";

}  // namespace

TEST(ArchivioPagina, PagineRealistiche) {
    struct Caso {
        const char* nome;
        std::string pagina;
        Data data;
    } casi[] = {
        {"pagina solo testo", kSoloTesto, {5, 3, 2024}},
        {"html con la data seguita da una parola", kHtml, {5, 3, 2024}},
        // A later "Estrazione" disarms the date until the next "del".
        {"estrazione straordinaria",
         std::string("Estrazione del Lotto, Estrazione straordinaria 12/3/2024 annullata; estrazione DEL 16/03/2024\n") +
             kPulito,
         {16, 3, 2024}},
        // "NAZ" followed by a year is dropped; the next "NAZ" gives the national wheel.
        {"nazionale con l'anno",
         std::string("ESTRAZIONE DEL 16/03/2024\nRuota NAZIONALE anno 2024 estr. n. 33\n") + kPulito,
         {16, 3, 2024}},
        // "sabato" holds "ba": the block starts there, and the wheels still stay put.
        {"sabato prima di Bari", std::string("Estrazione del 16/03/2024 di sabato\n") + kPulito, {16, 3, 2024}},
    };
    for (const auto& c : casi) {
        const auto e = LeggiPaginaRisultati(c.pagina);
        ASSERT_TRUE(e.valido) << c.nome << ": " << e.errore;
        EXPECT_EQ(e.data, c.data) << c.nome;
        AttesoIlSolito(e.numeri);
        // The text read: from Bari to the end of the national numbers, nothing after.
        std::string minuscolo = e.testo;
        for (auto& ch : minuscolo) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(minuscolo.find("nazionale"), std::string::npos) << c.nome;
        EXPECT_EQ(minuscolo.find("superenalotto"), std::string::npos) << c.nome;
        EXPECT_EQ(minuscolo.find("prossima"), std::string::npos) << c.nome;
    }
    EXPECT_EQ(DomandaPrelievo({5, 3, 2024}), "Data estrazione : 5-3-2024\nPrelevare Estrazione ? ");
}

// The date is taken as the page writes it, not as a calendar would: the user sees it in
// the question and corrects it in the entry, whose numbers are read all the same.
TEST(ArchivioPagina, DataPresaComeLaScriveLaPagina) {
    struct Caso {
        const char* nome;
        std::string pagina;
        Data data;
        bool numeri;  // every number read
    } casi[] = {
        // The month as a word reads 0; the year takes the digits that fit in eleven characters.
        {"mese in lettere", "Estrazione del 5 marzo 2024\n" + std::string(kPulito), {5, 0, 202}, true},
        {"giorno oltre il mese", "Estrazione del 31/02/2024\n" + std::string(kPulito), {31, 2, 2024}, true},
        {"anno prima del 1871", "Estrazione del 05/03/1850\n" + std::string(kPulito), {5, 3, 1850}, true},
        // A decimal point rounds the part to the nearest whole number, halves to the even one.
        {"giorno con il punto", "Estrazione del 2.5-3-2024\n" + std::string(kPulito), {2, 3, 2024}, true},
        // After "del" the first digits start a date: here Bari's numbers, and no "BA" follows.
        {"numeri di Bari come data", "Estrazione del Lotto\n" + std::string(kPulito), {12, 45, 67}, false},
    };
    for (const auto& c : casi) {
        const auto e = LeggiPaginaRisultati(c.pagina);
        EXPECT_TRUE(e.conData) << c.nome << ": " << e.errore;
        EXPECT_EQ(e.data, c.data) << c.nome;
        EXPECT_EQ(e.valido, c.numeri) << c.nome << ": " << e.errore;
        if (c.numeri) AttesoIlSolito(e.numeri);
    }
}

TEST(ArchivioPagina, FallimentiConLaCausa) {
    struct Caso {
        const char* nome;
        std::string pagina;
        std::string errore;
    } casi[] = {
        {"vuota", "", "Nella pagina non c'è la data di un'estrazione (\"Estrazione del\" seguito da una data)"},
        // A part too large for a date field.
        {"mese troppo grande", "Estrazione del 5/123456/2024\n" + std::string(kPulito),
         "La data trovata nella pagina non è valida (5/123456/20)"},
        {"pagina d'errore", "<html><body>404 Not Found</body></html>",
         "Nella pagina non c'è la data di un'estrazione (\"Estrazione del\" seguito da una data)"},
        {"senza numeri", "Estrazione del 16/03/2024: risultati non ancora disponibili",
         "Nella pagina non ci sono i numeri dell'estrazione (manca la ruota di Bari)"},
        // A "VE" inside a word before the Venezia row closes the block after Bari.
        {"VE dentro una parola", "Estrazione del 16/03/2024 - numeri VErificati\n" + std::string(kPulito),
         "I numeri dell'estrazione nella pagina sono incompleti: Manca la ruota di Cagliari"},
    };
    for (const auto& c : casi) {
        const auto e = LeggiPaginaRisultati(c.pagina);
        EXPECT_FALSE(e.valido) << c.nome;
        EXPECT_EQ(e.errore, c.errore) << c.nome;
    }
}

// ---- Whole-archive update ----------------------------------------------------------

TEST(ArchivioAggiornamento, FileDiControllo) {
    struct Caso {
        const char* testo;
        bool valido;
        Data data;
    } casi[] = {
        {"15,3,2024,1", true, {15, 3, 2024}},
        {"15,3,2024,1\r\n", true, {15, 3, 2024}},
        {"15\r\n3\r\n2024\r\n1\r\n", true, {15, 3, 2024}},
        {" 15 , 3 , 2024", true, {15, 3, 2024}},
        {"0,3,2024,1", false, {}},
        {"", false, {}},
        {"<html><body>Not Found</body></html>", false, {}},
        {"15,marzo,2024,1", false, {}},
        // Any other date is shown in the question as the server writes it.
        {"31,2,2024,1", true, {31, 2, 2024}},
        {"15,13,2024,1", true, {15, 13, 2024}},
        {"15,3", false, {}},
    };
    for (const auto& c : casi) {
        const auto f = LeggiFileControllo(c.testo);
        ASSERT_EQ(f.has_value(), c.valido) << c.testo;
        if (f) {
            EXPECT_EQ(f->data, c.data) << c.testo;
        }
    }
    const auto f = LeggiFileControllo("15,3,2024,1");
    EXPECT_EQ(f->quarto, "1");
    EXPECT_EQ(DomandaAggiornamento(*f), "Archivio Estrazioni aggiornato al  15/3/2024\nVuoi prelevare l'aggiornamento?");
}

// The update fetches the fixed list of files the program owns, each under its name on
// the server.
TEST(ArchivioAggiornamento, NomiSulServer) {
    struct Caso {
        const char *locale, *remoto;
    } casi[] = {
        {"Ambi.dat", "Ambi.txt"},         {"Cinquine.dat", "Cinquine.txt"},   {"Lotto.dat", "Lotto.txt"},
        {"Nazionale.dat", "Nazionale.txt"}, {"Quartine.dat", "Quartine.txt"}, {"Super.txt", "Super.txt"},
        {"Terni.dat", "Terni.txt"},
    };
    ASSERT_EQ(FileAggiornati().size(), std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(FileAggiornati()[i], casi[i].locale);
        EXPECT_EQ(NomeRemoto(casi[i].locale), casi[i].remoto);
    }
    EXPECT_EQ(PercorsoRemoto("Lotto.dat"), "/Download/Archivio/Lotto.txt");
}

// Every fetched file is checked by its own format; one bad (damaged, truncated, garbled)
// file refuses the whole update.
TEST(ArchivioAggiornamento, OgniFileScaricatoVerificato) {
    const auto& f = qntest::FileArchivioReale();
    const auto& s = qntest::IstantaneaReale();
    std::vector<std::pair<std::string, std::string>> buoni{
        {"Lotto.dat", f.lotto}, {"Nazionale.dat", f.nazionale},
        {"Super.txt", [] {
             std::string t;
             for (const auto& e : ImportaSuperTesto(LeggiTutto(qntest::CartellaDati() + "/superenalotto-storico.txt")))
                 t += RigaSuper(e) + "\r\n";
             return t;
         }()}};
    for (int tipo = 0; tipo < 4; ++tipo)
        buoni.emplace_back(std::string(NomeFileTop(tipo)), START(s, tipo, QuantiGruppiTop(tipo)));
    {
        const auto e = VerificaAggiornamento(buoni);
        EXPECT_TRUE(e.valido) << e.motivo;
    }
    const std::string html = "<html>\r\n<body><h1>404 Not Found</h1></body>\r\n</html>\r\n";
    struct Caso {
        const char* file;
        std::string contenuto;  // empty: the file is missing
        const char* motivo;
    } const casi[] = {
        {"Super.txt", html, "Il file Super.txt scaricato non è un archivio del Superenalotto (riga 1)"},
        {"Super.txt", "02/01/2009 16 19 29 34 48 64 53 34\r\n31/02/2009 16 19 29 34 48 64 53 34\r\n",
         "(riga 2)"},
        {"Super.txt", "02/01/2009 16 19 29 34 48 91 53 34\r\n", "(riga 1)"},
        {"Ambi.dat", html, "Il file Ambi.txt scaricato non è un file dei ritardi (riga 1)"},
        {"Terni.dat", "12-45Rit=310\r\n", "Il file Terni.txt scaricato non è un file dei ritardi (riga 1)"},
        {"Cinquine.dat", "1-2-3-4-91Rit=5\r\n", "(riga 1)"},
        {"Quartine.dat", "1-2-3-4Rit=5x\r\n", "(riga 1)"},
        {"Ambi.dat", [] {
             std::string t;
             for (int i = 0; i < 101; ++i) t += "1-2Rit=5\r\n";
             return t;
         }(),
         "Il file Ambi.txt scaricato ha 101 righe invece di 100 al più"},
        {"Lotto.dat", html, "non è formato da estrazioni intere"},
        {"Cinquine.dat", "", "il file Cinquine.txt non è stato scaricato"},
    };
    for (const auto& c : casi) {
        auto files = buoni;
        for (auto it = files.begin(); it != files.end(); ++it)
            if (it->first == c.file) {
                if (c.contenuto.empty()) files.erase(it);
                else it->second = c.contenuto;
                break;
            }
        const auto e = VerificaAggiornamento(files);
        EXPECT_FALSE(e.valido) << c.file;
        EXPECT_NE(e.motivo.find(c.motivo), std::string::npos) << c.file << ": " << e.motivo;
    }
    // Blank lines and a blank before "Rit=" are allowed.
    auto files = buoni;
    files[3].second = "\r\n12-45 Rit=310\r\n\r\n";
    EXPECT_TRUE(VerificaAggiornamento(files).valido);
}

// The Super.txt of the whole-archive update: a damaged copy (out of order, garbled)
// refuses the whole update; a sound copy that is shorter than the local file or changes
// one of its draws passes the check, and what it would take away is told: how many local
// draws it lacks or changes, and the first of them.
TEST(ArchivioAggiornamento, SuperTxtCheAccorciaORiscriveDice) {
    const auto& f = qntest::FileArchivioReale();
    const auto& s = qntest::IstantaneaReale();
    std::string storico;
    for (const auto& e : ImportaSuperTesto(LeggiTutto(qntest::CartellaDati() + "/superenalotto-storico.txt")))
        storico += RigaSuper(e) + "\r\n";
    const auto righe = DividiRighe(storico);
    ASSERT_GT(righe.size(), 200u);
    auto unisci = [](const std::vector<std::string>& r, std::size_t quante) {
        std::string t;
        for (std::size_t i = 0; i < quante; ++i) t += r[i] + "\r\n";
        return t;
    };
    auto scambiate = righe;
    std::swap(scambiate[10], scambiate[11]);
    auto cambiata = righe;
    cambiata[4].replace(32, 2, cambiata[4].substr(32, 2) == "01" ? "02" : "01");  // another SuperStar
    std::vector<std::pair<std::string, std::string>> buoni{{"Lotto.dat", f.lotto}, {"Nazionale.dat", f.nazionale}};
    for (int tipo = 0; tipo < 4; ++tipo)
        buoni.emplace_back(std::string(NomeFileTop(tipo)), START(s, tipo, QuantiGruppiTop(tipo)));
    auto data = [&](std::size_t riga) { return LeggiRigaSuper(righe[riga])->data; };
    const auto n = static_cast<int32_t>(righe.size());

    struct Caso {
        const char* nome;
        std::string scaricato, locale;
        std::string motivo;  // empty: the copy passes the check
        PerditaCopia perdita;
    } const casi[] = {
        {"uguale", storico, storico, "", {}},
        {"più lungo", storico, unisci(righe, 100), "", {}},
        {"nessun archivio locale", storico, "", "", {}},
        {"entrambi vuoti", "", "", "", {}},
        {"più corto", unisci(righe, 100), storico, "", {n - 100, 0, data(100)}},
        {"estrazione cambiata", storico, unisci(cambiata, righe.size()), "", {0, 1, data(4)}},
        {"vuoto al posto di un archivio", "", storico, "", {n, 0, data(0)}},
        {"date in disordine", unisci(scambiate, righe.size()), storico,
         "Il file Super.txt scaricato non è un archivio del Superenalotto (riga 12): le date non sono in ordine", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto files = buoni;
        files.emplace_back("Super.txt", c.scaricato);
        const auto e = VerificaAggiornamento(files);
        EXPECT_EQ(e.valido, c.motivo.empty()) << e.motivo;
        if (!c.motivo.empty()) {
            EXPECT_NE(e.motivo.find(c.motivo), std::string::npos) << e.motivo;
            continue;
        }
        const PerditaAggiornamento p = ConfrontaAggiornamento(files, f.lotto, f.nazionale, c.locale);
        EXPECT_TRUE(p.lotto.nessuna());
        EXPECT_EQ(p.super.mancanti, c.perdita.mancanti);
        EXPECT_EQ(p.super.diverse, c.perdita.diverse);
        if (!c.perdita.nessuna()) { EXPECT_EQ(p.super.prima, c.perdita.prima); }
    }
}

TEST(ArchivioAggiornamento, VerificaDellArchivioScaricato) {
    const FileArchivio& f = qntest::FileArchivioReale();
    const int32_t n = static_cast<int32_t>(f.lotto.size() / 106);

    auto ok = VerificaArchivioScaricato(f.lotto, f.nazionale);
    ASSERT_TRUE(ok.valido) << ok.motivo;
    EXPECT_EQ(ok.estrazioni, n);
    EXPECT_EQ(ok.ultima, qntest::UltimaDataReale());

    auto conRecord = [&](int32_t k, auto cambia) {
        std::string l = f.lotto;
        RecordEstrazione r = DecodificaEstrazione(reinterpret_cast<const unsigned char*>(l.data()) + (k - 1) * 106);
        cambia(r);
        const auto b = Codifica(r);
        l.replace(std::size_t(k - 1) * 106, 106, reinterpret_cast<const char*>(b.data()), 106);
        return l;
    };
    std::string nazFuori = f.nazionale;
    nazFuori[8] = 91;  // first national number of slot 1

    // Each refusal names the downloaded file that is short or damaged, as the server names it,
    // and what it holds: the Lotto file cut to half its draws is the short one, not the
    // national file that goes on past it.
    const std::string tutte = std::to_string(n), meta = std::to_string(n / 2);
    struct Caso {
        const char* nome;
        std::string lotto, nazionale;
        std::string motivo;
    } casi[] = {
        {"vuoto", "", "", "Il file Lotto.txt scaricato è vuoto"},
        {"pagina d'errore", "<html><body>404 Not Found</body></html>", f.nazionale,
         "Il file Lotto.txt scaricato (39 byte) non è formato da estrazioni intere: il file è incompleto o non è un "
         "archivio"},
        {"troncato", f.lotto.substr(0, f.lotto.size() - 50), f.nazionale,
         "Il file Lotto.txt scaricato (1156728 byte) non è formato da estrazioni intere: il file è incompleto o non "
         "è un archivio"},
        {"Lotto a metà", f.lotto.substr(0, std::size_t(n / 2) * 106), f.nazionale,
         "Lotto.txt scaricato: " + meta + " estrazioni, ma Nazionale.txt scaricato ha la ruota Nazionale fino "
         "all'estrazione N° " + tutte + " (mancano le estrazioni dalla N° " + std::to_string(n / 2 + 1) +
             " alla N° " + tutte + ")"},
        {"Lotto senza l'ultima", f.lotto.substr(0, f.lotto.size() - 106), f.nazionale,
         "Lotto.txt scaricato: " + std::to_string(n - 1) + " estrazioni, ma Nazionale.txt scaricato ha la ruota "
         "Nazionale fino all'estrazione N° " + tutte + " (manca l'estrazione N° " + tutte + ")"},
        {"nazionale troncata", f.lotto, f.nazionale.substr(0, f.nazionale.size() - 7),
         "Il file Nazionale.txt scaricato (62525 byte) non è formato da estrazioni intere: il file è incompleto o "
         "non è un archivio"},
        {"nazionale corta", f.lotto, f.nazionale.substr(0, f.nazionale.size() - 18),
         "Nazionale.txt scaricato: 3473 estrazioni invece di 3474 (una per ogni estrazione di Lotto.txt scaricato "
         "dalla N° 7440 alla N° " + tutte + ")"},
        {"nazionale vuota", f.lotto, "",
         "Nazionale.txt scaricato: 0 estrazioni invece di " + std::to_string(n - 7439) +
             " (una per ogni estrazione di Lotto.txt scaricato dalla N° 7440 alla N° " + tutte + ")"},
        {"data non valida", conRecord(10, [](RecordEstrazione& r) { r.Mese = 13; }), f.nazionale,
         "Lotto.txt scaricato, estrazione N° 10: la data 11/13/1871 non è valida"},
        {"numero 91", conRecord(9000, [](RecordEstrazione& r) { r.Numeri[4][2] = 91; }), f.nazionale,
         "Lotto.txt scaricato, estrazione N° 9000: sulla ruota di Milano il numero 91 è fuori intervallo"},
        {"nazionale 91", f.lotto, nazFuori,
         "Nazionale.txt scaricato, estrazione N° 7440: sulla ruota Nazionale il numero 91 è fuori intervallo"},
    };
    for (const auto& c : casi) {
        const auto e = VerificaArchivioScaricato(c.lotto, c.nazionale);
        EXPECT_FALSE(e.valido) << c.nome;
        EXPECT_EQ(e.motivo, c.motivo) << c.nome;
    }
}

// What a sound copy of the Lotto pair would take from the local pair, draw by draw at the
// same place: draws it lacks at the end, draws whose wheels, date or national numbers it
// changes, and the first local draw lost. A copy that only adds draws takes nothing, and
// the pair's check never refuses it for what it takes.
TEST(ArchivioAggiornamento, StoriaDelLottoCheSiPerde) {
    const auto& f = qntest::FileArchivioReale();
    auto conRecord = [&](std::string l, int32_t k, auto cambia) {
        RecordEstrazione r = DecodificaEstrazione(reinterpret_cast<const unsigned char*>(l.data()) + (k - 1) * 106);
        cambia(r);
        const auto b = Codifica(r);
        l.replace(std::size_t(k - 1) * 106, 106, reinterpret_cast<const char*>(b.data()), 106);
        return l;
    };
    auto data = [&](int32_t k) {
        return DecodificaEstrazione(reinterpret_cast<const unsigned char*>(f.lotto.data()) + (k - 1) * 106).data();
    };
    // Another number at position `pos` of wheel `w`, one the wheel does not hold.
    auto altroNumero = [](int w, int pos) {
        return [w, pos](RecordEstrazione& r) {
            auto& ruota = r.Numeri[static_cast<std::size_t>(w)];
            for (int16_t x = 1; x <= 90; ++x)
                if (std::find(ruota.begin(), ruota.end(), x) == ruota.end()) {
                    ruota[static_cast<std::size_t>(pos)] = x;
                    return;
                }
        };
    };
    auto senzaUltime = [](const std::string& file, std::size_t quante, std::size_t record) {
        return file.substr(0, file.size() - quante * record);
    };
    const int32_t n = static_cast<int32_t>(f.lotto.size() / 106);
    // The local archive without its last draw: the server's copy adds one.
    const std::string lottoLocale = senzaUltime(f.lotto, 1, 106);
    const std::string nazLocale = senzaUltime(f.nazionale, 1, 18);
    // The national record of draw k changed by `cambia`.
    auto conNazionale = [&](int32_t k, auto cambia) {
        std::string nz = f.nazionale;
        const std::size_t slot = static_cast<std::size_t>(k - PrimaEstrazioneNazionale);
        RecordNazionale r = DecodificaNazionale(reinterpret_cast<const unsigned char*>(nz.data()) + slot * 18);
        cambia(r);
        const auto b = Codifica(r);
        nz.replace(slot * 18, 18, reinterpret_cast<const char*>(b.data()), 18);
        return nz;
    };
    const std::string nazCambiata = conNazionale(7540, [](RecordNazionale& r) {
        for (int16_t x = 1; x <= 90; ++x)
            if (std::find(r.Numeri.begin(), r.Numeri.end(), x) == r.Numeri.end()) {
                r.Numeri[0] = x;
                return;
            }
    });
    const std::string nazAltroIndice = conNazionale(7540, [](RecordNazionale& r) { r.IndiceEstrazione += 1; });
    struct Caso {
        const char* nome;
        std::string lotto, nazionale;
        PerditaCopia perdita;
    } const casi[] = {
        {"una estrazione in piu", f.lotto, f.nazionale, {}},
        {"indice della Nazionale riscritto", f.lotto, nazAltroIndice, {}},
        {"ruote 1 e 2 scambiate nell'estrazione 5001",
         conRecord(f.lotto, 5001, [](RecordEstrazione& r) { std::swap(r.Numeri[0], r.Numeri[1]); }), f.nazionale,
         {0, 1, data(5001)}},
        {"un numero dell'ultima estrazione locale",
         conRecord(f.lotto, n - 1, altroNumero(9, 4)), f.nazionale, {0, 1, data(n - 1)}},
        {"giorno spostato", conRecord(f.lotto, 3, [](RecordEstrazione& r) { r.Giorno += 1; }), f.nazionale,
         {0, 1, data(3)}},
        {"nazionale cambiata", f.lotto, nazCambiata, {0, 1, data(7540)}},
        {"copia senza le ultime 3 estrazioni locali", senzaUltime(f.lotto, 4, 106), senzaUltime(f.nazionale, 4, 18),
         {3, 0, data(n - 3)}},
        {"copia più corta e con una estrazione cambiata",
         conRecord(senzaUltime(f.lotto, 3, 106), 5001, altroNumero(4, 0)),
         senzaUltime(f.nazionale, 3, 18), {2, 1, data(5001)}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A sound copy passes its check, whatever it takes away.
        const auto v = VerificaArchivioScaricato(c.lotto, c.nazionale);
        EXPECT_TRUE(v.valido) << v.motivo;
        const PerditaCopia p = ConfrontaCopiaLotto(c.lotto, c.nazionale, lottoLocale, nazLocale);
        EXPECT_EQ(p.mancanti, c.perdita.mancanti);
        EXPECT_EQ(p.diverse, c.perdita.diverse);
        if (!c.perdita.nessuna()) { EXPECT_EQ(p.prima, c.perdita.prima); }
    }
}

// The question before a copy that loses draws: for each archive, how many draws the copy
// lacks and how many it changes (one or many), and the date of the first local draw lost.
TEST(ArchivioAggiornamento, DomandaSulleEstrazioniPerse) {
    struct Caso {
        PerditaCopia perdita;
        const char* testo;
    } const casi[] = {
        {{}, ""},
        {{0, 1, {21, 8, 2026}},
         "Archivio del Lotto: nella copia pubblicata 1 estrazione dell'archivio attuale è diversa; la prima che "
         "differisce è quella del 21/08/2026."},
        {{0, 4, {5, 1, 1990}},
         "Archivio del Lotto: nella copia pubblicata 4 estrazioni dell'archivio attuale sono diverse; la prima che "
         "differisce è quella del 05/01/1990."},
        {{1, 0, {21, 8, 2026}},
         "Archivio del Lotto: nella copia pubblicata manca 1 estrazione dell'archivio attuale; la prima che "
         "differisce è quella del 21/08/2026."},
        {{3, 1, {7, 11, 1966}},
         "Archivio del Lotto: nella copia pubblicata mancano 3 estrazioni dell'archivio attuale e 1 è diversa; la "
         "prima che differisce è quella del 07/11/1966."},
        {{2, 5, {7, 11, 1966}},
         "Archivio del Lotto: nella copia pubblicata mancano 2 estrazioni dell'archivio attuale e 5 sono diverse; "
         "la prima che differisce è quella del 07/11/1966."},
    };
    for (const auto& c : casi) EXPECT_EQ(TestoPerdita("del Lotto", c.perdita), c.testo);

    PerditaAggiornamento p;
    p.lotto = {0, 1, {21, 8, 2026}};
    p.super = {2, 0, {3, 1, 2020}};
    EXPECT_EQ(DomandaPerdita(p),
              "Attenzione: sostituendo l'archivio con la copia pubblicata alcune estrazioni andranno perse.\n\n"
              "Archivio del Lotto: nella copia pubblicata 1 estrazione dell'archivio attuale è diversa; la prima che "
              "differisce è quella del 21/08/2026.\n"
              "Archivio SuperEnalotto: nella copia pubblicata mancano 2 estrazioni dell'archivio attuale; la prima che "
              "differisce è quella del 03/01/2020.\n\n"
              "Prima della sostituzione l'archivio attuale sarà conservato in una cartella di backup, da cui si potrà "
              "ripristinare.\nSostituire comunque l'archivio?");
    // Only the archive that loses draws is named.
    p.lotto = {};
    EXPECT_EQ(DomandaPerdita(p).find("Lotto"), std::string::npos);
}

}  // namespace QN_FILE_PROVA
