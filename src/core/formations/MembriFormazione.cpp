/*
 * Describes the formation windows as data: names, titles, group texts, label prefixes and display
 * options. The catalogue is built once, on first use, and then shared read-only, while the user's
 * table is a separate entry that the search by name does not reach. The remaining functions turn a
 * member's texts into what is used or shown: the group text is cut from the entry, then becomes
 * list items or a set of numbers, and labels are numbered from the member's base.
 */
#include "formations/MembriFormazione.h"

#include <utility>

#include "series/SerieCorrente.h"

namespace qn {

namespace {

// A formation grid window: no cage view, labels and list items counted from 1, the
// width of the template, "Chiudi" answering Esc unless the member says otherwise.
MembroFormazione Griglia(std::string nome, std::string titolo, std::string prefisso,
                         std::vector<std::string> voci, bool terno, int sinistraElaboraSerie, bool listaASpunte,
                         StampaFormazione stampa) {
    MembroFormazione m;
    m.nome = std::move(nome);
    m.titolo = std::move(titolo);
    m.voci = std::move(voci);
    m.prefisso = std::move(prefisso);
    m.base = 1;
    // Groups of two numbers cannot hold a terno, so the callers pass false for the pair windows
    // and true where a group has at least three numbers.
    m.sorti = terno ? std::vector<SorteFormazione>{SorteFormazione::Ambo, SorteFormazione::Terno, SorteFormazione::Estratto}
                    : std::vector<SorteFormazione>{SorteFormazione::Ambo, SorteFormazione::Estratto};
    m.sinistraElaboraSerie = sinistraElaboraSerie;
    m.listaASpunte = listaASpunte;
    m.chiudiConEsc = true;
    m.stampa = stampa;
    return m;
}

// Groups n, n + G, n + 2G, ... (K numbers) for n = 1 to G: together 1 to 90, once each.
std::vector<std::string> Progressioni(int G, int K) {
    // The groups cover 1 to 90 once each when G * K is 90, as in the calls below (30 by 3, 18 by
    // 5, 15 by 6). With G = 30 and K = 3 the first is "1 31 61" and the last "30 60 90".
    std::vector<std::string> v;
    for (int n = 1; n <= G; ++n) {
        std::string voce;
        for (int j = 0; j < K; ++j) voce += (j ? " " : "") + std::to_string(n + j * G);
        v.push_back(voce);
    }
    return v;
}

// Builds the catalogue in a fixed order. Three loops below adjust "the last three members" by
// position at the moment they run, so a member inserted or moved just before one of them changes
// which windows get its settings.
std::vector<MembroFormazione> Costruisci() {
    std::vector<MembroFormazione> v;

    MembroFormazione decine;
    decine.nome = "Decine";
    decine.titolo = "DECINE";
    // The closing S is not part of the numbers: TestoGruppo cuts the entry there and leaves the
    // blank before it. The first group takes 90 together with 1 to 9, so that the nine groups
    // cover all ninety numbers.
    decine.voci = {
        "1 2 3 4 5 6 7 8 9 90 S",
        "10 11 12 13 14 15 16 17 18 19 S",
        "20 21 22 23 24 25 26 27 28 29 S",
        "30 31 32 33 34 35 36 37 38 39 S",
        "40 41 42 43 44 45 46 47 48 49 S",
        "50 51 52 53 54 55 56 57 58 59 S",
        "60 61 62 63 64 65 66 67 68 69 S",
        "70 71 72 73 74 75 76 77 78 79 S",
        "80 81 82 83 84 85 86 87 88 89 S",
    };
    decine.prefisso = "DEC.";
    // Counting from 0 makes the label match the tens digit: the group 10 to 19 is second and reads
    // "DEC.1".
    decine.base = 0;
    decine.gabbia = true;
    decine.prefissoGabbia = "De ";
    v.push_back(decine);

    MembroFormazione figure;
    figure.nome = "Figure";
    figure.titolo = "FIGURE";
    // Each group steps by 9, and its label is its first number. These entries have no S, so
    // TestoGruppo returns them whole.
    figure.voci = {
        "1 10 19 28 37 46 55 64 73 82",
        "2 11 20 29 38 47 56 65 74 83",
        "3 12 21 30 39 48 57 66 75 84",
        "4 13 22 31 40 49 58 67 76 85",
        "5 14 23 32 41 50 59 68 77 86",
        "6 15 24 33 42 51 60 69 78 87",
        "7 16 25 34 43 52 61 70 79 88",
        "8 17 26 35 44 53 62 71 80 89",
        "9 18 27 36 45 54 63 72 81 90",
    };
    figure.prefisso = "FIG.";
    figure.base = 1;
    figure.gabbia = true;
    figure.prefissoGabbia = "Fi ";
    v.push_back(figure);

    MembroFormazione cadenze;
    cadenze.nome = "Cadenze";
    cadenze.titolo = "CADENZE";
    // The group ending in 0 comes first, so that with base 0 the label equals the last digit.
    // FormazioniClassiche puts that group after the other nine, so positions in the two lists do
    // not correspond.
    cadenze.voci = {
        "10 20 30 40 50 60 70 80 90",
        "1 11 21 31 41 51 61 71 81 ",
        "2 12 22 32 42 52 62 72 82",
        "3 13 23 33 43 53 63 73 83",
        "4 14 24 34 44 54 64 74 84",
        "5 15 25 35 45 55 65 75 85",
        "6 16 26 36 46 56 66 76 86",
        "7 17 27 37 47 57 67 77 87",
        "8 18 28 38 48 58 68 78 88",
        "9 19 29 39 49 59 69 79 89",
    };
    cadenze.prefisso = "CAD.";
    cadenze.base = 0;
    cadenze.gabbia = true;
    cadenze.prefissoGabbia = "Ca ";
    // Set on the two members with ten groups, this one and Controfigure; the members with nine
    // leave the default.
    cadenze.aggiuntaLarghezza = 580;
    v.push_back(cadenze);

    MembroFormazione contro;
    contro.nome = "Controfigure";
    contro.titolo = "CONTROFIGURE";
    // Steps of 11 from the group's number. From the third group on the ninth step would pass 90,
    // and a double takes its place: 91 becomes 11, 92 becomes 22, up to 98 and 88. This is the
    // rule NumeriFormazioneClassica computes.
    contro.voci = {
        "1 12 23 34 45 56 67 78 89 S",
        "2 13 24 35 46 57 68 79 90 S",
        "3 14 25 36 47 58 69 80 11 S",
        "4 15 26 37 48 59 70 81 22 S",
        "5 16 27 38 49 60 71 82 33 S",
        "6 17 28 39 50 61 72 83 44 S",
        "7 18 29 40 51 62 73 84 55 S",
        "8 19 30 41 52 63 74 85 66 S",
        "9 20 31 42 53 64 75 86 77 S",
        "10 21 32 43 54 65 76 87 88 S",
    };
    contro.prefisso = "CON.";
    contro.base = 1;
    contro.gabbia = true;
    contro.prefissoGabbia = "Co ";
    contro.aggiuntaLarghezza = 580;
    v.push_back(contro);

    const auto Immagine = StampaFormazione::ImmagineFinestra;
    // For k from 1 to 8 the numbers are k, 10k, 11k and 10k + 9; a ninth group would need 99.
    v.push_back(Griglia("Radicali", "RADICALI", "RAD.",
                        {
                            "1 10 11 19", "2 20 22 29", "3 30 33 39", "4 40 44 49", "5 50 55 59", "6 60 66 69", "7 70 77 79", "8 80 88 89",
                        },
                        true, 5160, false, Immagine));
    // The pairs that can be formed from the eight doubles 11 to 88: 8 * 7 / 2 = 28.
    v.push_back(Griglia("Gemelli", "AMBI GEMELLI", "GEM.",
                        {
                            "11 22", "11 33", "11 44", "11 55", "11 66", "11 77", "11 88", "22 33", "22 44", "22 55",
                            "22 66", "22 77", "22 88", "33 44", "33 55", "33 66", "33 77", "33 88", "44 55", "44 66",
                            "44 77", "44 88", "55 66", "55 77", "55 88", "66 77", "66 88", "77 88",
                        },
                        false, 6720, false, Immagine));
    // Two numbers with their digits swapped, both within 90. So 19 has no partner, as 91 does not
    // exist, and doubles are left out because they swap into themselves.
    v.push_back(Griglia("Vertibili", "AMBI VERTIBILI", "VER.",
                        {
                            "12 21", "13 31", "14 41", "15 51", "16 61", "17 71", "18 81", "23 32", "24 42", "25 52",
                            "26 62", "27 72", "28 82", "34 43", "35 53", "36 63", "37 73", "38 83", "45 54", "46 64",
                            "47 74", "48 84", "56 65", "57 75", "58 85", "67 76", "68 86", "78 87",
                        },
                        false, 6720, false, Immagine));
    // Radicali, Gemelli and Vertibili have no cancel button: Esc leaves them open.
    for (std::size_t i = v.size() - 3; i < v.size(); ++i) v[i].chiudiConEsc = false;
    v.push_back(Griglia("TerzineSim", "TERZINE SIMMETRICHE", "TER.", Progressioni(30, 3), true, 5160,
                        true, StampaFormazione::Tabellone));
    v.push_back(Griglia("CinquinePentagonali", "CINQUINE PENTAGONALI", "C.PEN.",
                        Progressioni(18, 5), true, 5160, true, StampaFormazione::Griglia));
    v.push_back(Griglia("SestineEsagonali", "SESTINE ESAGONALI", "S.ESA.", Progressioni(15, 6),
                        true, 5160, true, StampaFormazione::Griglia));
    // The three windows of number progressions write their tables in blue, and their
    // threshold box holds five characters.
    for (std::size_t i = v.size() - 3; i < v.size(); ++i) {
        v[i].grigliaBlu = true;
        v[i].caratteriSoglia = 5;
    }
    // The two numbers add up to 90. There are 44 pairs and not 45, because 45 would pair with
    // itself and 90 with 0.
    v.push_back(Griglia("Complementari", "AMBI COMPLEMENTARI", "COM.",
                        {
                            "1 89", "2 88", "3 87", "4 86", "5 85", "6 84", "7 83", "8 82", "9 81", "10 80",
                            "11 79", "12 78", "13 77", "14 76", "15 75", "16 74", "17 73", "18 72", "19 71", "20 70",
                            "21 69", "22 68", "23 67", "24 66", "25 65", "26 64", "27 63", "28 62", "29 61", "30 60",
                            "31 59", "32 58", "33 57", "34 56", "35 55", "36 54", "37 53", "38 52", "39 51", "40 50",
                            "41 49", "42 48", "43 47", "44 46",
                        },
                        false, 6720, true, Immagine));
    // The last pair, "90 1", closes the circle, so there are 90 pairs and each number stands in
    // two of them.
    v.push_back(Griglia("Consecutivi", "AMBI CONSECUTIVI", "CONS.",
                        {
                            "1 2", "2 3", "3 4", "4 5", "5 6", "6 7", "7 8", "8 9", "9 10", "10 11",
                            "11 12", "12 13", "13 14", "14 15", "15 16", "16 17", "17 18", "18 19", "19 20", "20 21",
                            "21 22", "22 23", "23 24", "24 25", "25 26", "26 27", "27 28", "28 29", "29 30", "30 31",
                            "31 32", "32 33", "33 34", "34 35", "35 36", "36 37", "37 38", "38 39", "39 40", "40 41",
                            "41 42", "42 43", "43 44", "44 45", "45 46", "46 47", "47 48", "48 49", "49 50", "50 51",
                            "51 52", "52 53", "53 54", "54 55", "55 56", "56 57", "57 58", "58 59", "59 60", "60 61",
                            "61 62", "62 63", "63 64", "64 65", "65 66", "66 67", "67 68", "68 69", "69 70", "70 71",
                            "71 72", "72 73", "73 74", "74 75", "75 76", "76 77", "77 78", "78 79", "79 80", "80 81",
                            "81 82", "82 83", "83 84", "84 85", "85 86", "86 87", "87 88", "88 89", "89 90", "90 1",
                        },
                        false, 6720, true, StampaFormazione::Griglia));
    // The two numbers lie 45 apart, half of 90, so the 45 pairs use each number once.
    v.push_back(Griglia("Simmetrici", "AMBI SIMMETRICI", "SIM.",
                        {
                            "1 46", "2 47", "3 48", "4 49", "5 50", "6 51", "7 52", "8 53", "9 54", "10 55",
                            "11 56", "12 57", "13 58", "14 59", "15 60", "16 61", "17 62", "18 63", "19 64", "20 65",
                            "21 66", "22 67", "23 68", "24 69", "25 70", "26 71", "27 72", "28 73", "29 74", "30 75",
                            "31 76", "32 77", "33 78", "34 79", "35 80", "36 81", "37 82", "38 83", "39 84", "40 85",
                            "41 86", "42 87", "43 88", "44 89", "45 90",
                        },
                        false, 6720, true, Immagine));
    // The three pair windows write their tables in blue too, and their threshold box
    // holds five characters; their lines are silver between the cells, dark grey between
    // the headings.
    for (std::size_t i = v.size() - 3; i < v.size(); ++i) {
        v[i].grigliaBlu = true;
        v[i].caratteriSoglia = 5;
        v[i].linee = ColoriCelle::Argento;
        v[i].lineeFisse = ColoriCelle::GrigioScuro;
    }

    return v;
}

}  // namespace

const std::vector<MembroFormazione>& MembriFormazione() {
    static const std::vector<MembroFormazione> membri = Costruisci();
    return membri;
}

// Sets no title and no group texts, and stands outside MembriFormazione, so TrovaMembroFormazione
// does not find it. Like the catalogue it is built on first use and lasts for the program.
const MembroFormazione& MembroTabellaUtente() {
    static const MembroFormazione m = [] {
        MembroFormazione t;
        t.nome = "TabellaUtente";
        t.prefisso = "S.";
        t.base = 1;
        t.istanzaUnica = false;
        t.fermaTicker = false;
        t.aggiornaAttivazione = false;
        t.stampa = StampaFormazione::Griglia;
        t.disposizione = DisposizioneFormazione::SottoLaGriglia;
        return t;
    }();
    return m;
}

const MembroFormazione* TrovaMembroFormazione(std::string_view nome) {
    // The name must match exactly, capitals included. The pointer leads into the static catalogue,
    // which is not changed after it is built, so it stays valid.
    for (const MembroFormazione& m : MembriFormazione())
        if (m.nome == nome) return &m;
    return nullptr;
}

std::string TestoGruppo(std::string_view voce) {
    // The first S ends the text: "1 12 23 34 45 56 67 78 89 S" keeps its numbers and the blank
    // after 89. An entry without S is returned as it is.
    const auto s = voce.find('S');
    return std::string(s == std::string_view::npos ? voce : voce.substr(0, s));
}

std::string VoceListaGruppo(std::string_view testoGruppo, int numero) {
    // The S written here is also where TestoGruppo would cut, so passing it "1 10 11 19   S.1"
    // gives the numbers back, followed by blanks.
    return std::string(testoGruppo) + "   S." + std::to_string(numero);
}

Maschera90 NumeriDelGruppo(std::string_view testo) {
    Maschera90 m;
    for (uint8_t n : caricaSerie(testo)) {
        // A zero ends the series: whatever follows is ignored, and a series that starts with 0
        // gives an empty mask.
        if (n == 0) break;
        m.aggiungi(n);
    }
    return m;
}

std::string EtichettaBlocco(std::string_view prefisso, int base, int k) {
    // k counts from 1 and base is the number shown for the first group: k = 1 gives "DEC.0" with
    // base 0 and "FIG.1" with base 1.
    return std::string(prefisso) + std::to_string(k - 1 + base);
}

std::string IntestazioneGabbia(std::string_view prefisso, int base, int k) {
    const std::string numero = std::to_string(k - 1 + base);
    std::string p(prefisso);
    // A number of two digits takes the place of the prefix's closing blank, so the headings keep
    // the same length: "Co 9" is followed by "Co10".
    if (numero.size() > 1 && !p.empty() && p.back() == ' ') p.pop_back();
    return p + numero;
}

std::vector<std::string> GruppiMembro(const MembroFormazione& m) {
    std::vector<std::string> v;
    // One text per entry in the same order, so a group's position here is also its position in
    // voci.
    for (const std::string& voce : m.voci) v.push_back(TestoGruppo(voce));
    return v;
}

std::vector<std::string> VociListaMembro(const MembroFormazione& m) {
    std::vector<std::string> v;
    int k = 0;
    // Here k counts from 0, so adding the base gives the same number that EtichettaBlocco shows
    // for the group: the first Decine item ends in "S.0", the first Figure item in "S.1".
    for (const std::string& g : GruppiMembro(m)) v.push_back(VoceListaGruppo(g, k++ + m.base));
    return v;
}

}  // namespace qn
