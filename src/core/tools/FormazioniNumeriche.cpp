/*
 * Builds the texts of the reference card, one function per formation, each returning its
 * introduction, its rows of numbers and in some cases a closing count of pairs.
 * TestoFormazioneNumerica picks the function by list index. Decine, figure, cadenze, controfigure,
 * radicali and gemelli take their numbers from the shared table of classic formations, while the
 * others compute them from the row and column. No state is kept between calls: each text is built
 * anew.
 */
#include "tools/FormazioniNumeriche.h"

#include <cstdio>

#include "formations/FormazioniClassiche.h"
#include "tools/ElementiComuni.h"

namespace qn {

// The position of a name here is the index that TestoFormazioneNumerica switches on, so a name and
// its case must move together.
const std::array<std::string_view, 13> NomiFormazioniNumeriche{
    "Decine",  "Figure",   "Cadenze",        "Controfigure",     "Consecutivi",
    "Cinquine Pentagonali", "Sestine Esagonali", "Gemelli", "Radicali", "Ambi Vertibili",
    "Ambi Simmetrici", "Ambi Complementari", "Terzine Simmetriche"};

std::string UnisciNumeri(const std::vector<int>& numeri) {
    std::string s;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (i) s += '-';
        s += std::to_string(numeri[i]);
    }
    return s;
}

namespace {

using Righe = std::vector<std::string>;
// Blank lines are not empty strings: they hold one blank, or two under the introduction of the
// first four texts.
const std::string Vuota = " ";
const std::string Vuota2 = "  ";

// Indices of the groups in the shared table of classic formations.
constexpr int PrimoRadicale = 1, Gemelli = 9, PrimaDecina = 10, PrimaFigura = 19, PrimaCadenza = 28,
              CadenzaZero = 37, PrimaControfigura = 38;

// "Nome_k --> a-b-c".
std::string Nominata(const std::string& nome, int k, std::vector<int> numeri) {
    // With k = 3 and nome "Figura" the line starts "Figura_3 --> ".
    return nome + "_" + std::to_string(k) + " --> " + UnisciNumeri(numeri);
}

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw. Callers that subtract a pair's length from a column width rely on the pair being
// the shorter.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Due(int n) {
    char b[8];
    // Pads to two digits, so 1 gives "01"; the values passed are 1 to 90.
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string Serie(int n, int passo, int quanti) {
    std::vector<int> v;
    // An arithmetic series: n = 1, passo = 18, quanti = 5 gives "1-19-37-55-73".
    for (int j = 0; j < quanti; ++j) v.push_back(n + passo * j);
    return UnisciNumeri(v);
}

Righe Decine() {
    Righe r{"Nove serie numeriche costituite da 10 elementi", "consecutivi", Vuota2};
    for (int k = 0; k <= 8; ++k) {
        // Goes through ElementiGruppo rather than the table itself to get the order with 90 first;
        // that function returns long long, hence the conversion back to int below.
        const std::vector<long long> g = ElementiGruppo(PrimaDecina + k);  // decina 0 reads 90 first
        r.push_back(Nominata("Decina", k, std::vector<int>(g.begin(), g.end())));
    }
    // Ten numbers make 10 * 9 / 2 = 45 pairs.
    r.insert(r.end(), {Vuota, "Ogni singola decina genera 45 Ambi"});
    return r;
}

Righe Figure() {
    Righe r{"Nove serie numeriche costituite da 10 elementi", "equidistanti in ragione di nove unità", Vuota2};
    for (int k = 1; k <= 9; ++k) r.push_back(Nominata("Figura", k, NumeriFormazioneClassica(PrimaFigura + k - 1)));
    r.insert(r.end(), {Vuota, "Ogni singola figura genera 45 Ambi"});
    return r;
}

Righe Cadenze() {
    Righe r{"Dieci serie numeriche costituite da 9 elementi", "equidistanti in ragione di dieci unità", Vuota2};
    for (int k = 1; k <= 9; ++k) r.push_back(Nominata("Cadenza", k, NumeriFormazioneClassica(PrimaCadenza + k - 1)));
    // Cadenza 0 has its own index after the other nine and is listed last.
    r.push_back(Nominata("Cadenza", 0, NumeriFormazioneClassica(CadenzaZero)));
    r.insert(r.end(), {Vuota, "Ogni singola cadenza genera 36 Ambi"});
    return r;
}

Righe Controfigure() {
    Righe r{"Dieci serie numeriche costituite da 9 elementi", "equidistanti in ragione di undici unità", Vuota2};
    for (int k = 1; k <= 10; ++k)
        r.push_back(Nominata("Controfigura", k, NumeriFormazioneClassica(PrimaControfigura + k - 1)));
    r.insert(r.end(), {Vuota, "Ogni singola controfigura genera 36 Ambi"});
    return r;
}

Righe Consecutivi() {
    Righe r{"Si tratta di una formazione numerica costituita da 90",
            "ambi singoli che hanno la caratteristica comune di",
            "essere formati da elementi che sono successivi", Vuota, Vuota};
    // The blanks before columns 2 to 5; the gaps narrow towards the right.
    const int spazi[4] = {8, 8, 7, 6};
    for (int blocco = 0; blocco < 2; ++blocco) {
        if (blocco) r.push_back(Vuota);
        for (int riga = 1; riga <= 9; ++riga) {
            std::string s;
            for (int c = 0; c < 5; ++c) {
                // The numbers run down the columns: block 0 covers 1 to 45 and block 1 covers 46
                // to 90. Row 1 of block 0 starts its pairs at 1, 10, 19, 28 and 37.
                const int n = 45 * blocco + riga + 9 * c;
                if (c) s += Blanks(spazi[c - 1]);
                // The series closes on itself: 90 is paired with 1 and shows as "90-01".
                s += Due(n) + "-" + Due(n == 90 ? 1 : n + 1);
            }
            r.push_back(s);
        }
    }
    return r;
}

Righe CinquineP() {
    Righe r{"Le Cinquine Pentagonali sono costituite da 18 cinquine",
            "I 5 elementi che le compongono hanno la caratteristica",
            "di essere equidistanti in ragione di 18 unità e quindi", "di appartenere alla stessa Figura", Vuota,
            Vuota};
    // Six rows of three columns start at 1 to 18, and the last term adds 4 * 18 = 72, so the
    // highest number is 90 and each number from 1 to 90 appears once.
    for (int riga = 1; riga <= 6; ++riga) {
        std::string s = "  " + Serie(riga, 18, 5);
        for (int c = 1; c <= 2; ++c) {
            const int n = riga + 6 * c;
            std::string g = Serie(n, 18, 5);
            if (c == 1 && n < 10) g.insert(2, " ");  // "7- 25-43-61-79"
            // Only rows 1 to 3 of the middle column start with one digit (7, 8, 9); they get a
            // fifth blank in the gap besides the one inserted after the dash. The third column
            // starts at 13 to 18 and never needs it.
            s += Blanks(c == 1 && n < 10 ? 5 : 4) + g;
        }
        r.push_back(s);
    }
    return r;
}

Righe SestineE() {
    Righe r{"Le Sestine Esagonali sono costituite da 15 sestine",
            "I 6 elementi che le compongono hanno la caratteristica",
            "di essere equidistanti in ragione di 15 unità.", Vuota, Vuota};
    for (int riga = 1; riga <= 8; ++riga) {
        std::string s = "  " + Serie(riga, 15, 6);
        // Fifteen series over two columns: 1 to 8 on the left, 9 to 15 on the right, so the eighth
        // row has a left half only. The last term adds 5 * 15 = 75, which brings 15 to 90.
        if (riga <= 7) {
            const int n = riga + 8;
            std::string g = Serie(n, 15, 6);
            if (n < 10) g.insert(2, " ");  // "9- 24-39-54-69-84"
            s += Blanks(riga == 1 ? 5 : 4) + g;
        }
        r.push_back(s);
    }
    return r;
}

Righe GemelliT() {
    return {"I Gemelli sono costituiti da un'unica serie numerica",
            "composta dai seguenti otto elementi:",
            Vuota,
            "Gemelli --> " + UnisciNumeri(NumeriFormazioneClassica(Gemelli)),
            Vuota,
            "Gli elementi hanno la caratteristica comune di essere",
            "equidistanti in ragione di 11 unita e di essere composti",
            "da due numeri che sono tra loro identici",
            "Tutta la serie genera 28 Ambi"};
}

Righe Radicali() {
    Righe r{"I Radicali sono composti da  otto quartine ognuna delle",
            "quali é formata col Numeretto,lo Zerato,il Gemello e la", "Cadenza Nove della stessa unità", Vuota};
    for (int k = 1; k <= 8; ++k) r.push_back(Nominata("Radicale", k, NumeriFormazioneClassica(PrimoRadicale + k - 1)));
    r.insert(r.end(), {Vuota, "Ogni quartina genera 6 Ambi e quindi tutta la serie", "di 8 quartine è composta da 48 Ambi"});
    return r;
}

Righe Vertibili() {
    Righe r{"I Vertibili sono una serie di 28 ambi che hanno la",
            "caratteristica comune di essere formati da due elementi", "che sono tra loro vertibili", Vuota, Vuota};
    // Every pair of digits a < b from 1 to 8 gives one entry, such as 12-21. Digit 9 is left out
    // because its reversed partner would pass 90 (19 gives 91), and equal digits have no distinct
    // reverse. That makes 7 + 6 + ... + 1 = 28 pairs.
    std::vector<std::string> coppie;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            coppie.push_back(std::to_string(10 * a + b) + "-" + std::to_string(10 * b + a));
    // Four rows of seven use exactly the 28 entries; another digit range above would need another
    // grid here, since the index is not checked.
    for (std::size_t riga = 0; riga < 4; ++riga) {
        std::string s = "    ";
        for (std::size_t c = 0; c < 7; ++c) {
            if (c) s += "   ";
            s += coppie[riga * 7 + c];
        }
        r.push_back(s);
    }
    return r;
}

Righe AmbiS() {
    Righe r{"Si tratta di una formazione numerica costituita da 45 ambi",
            "singoli che hanno la caratteristica comune d'avere i due",
            "elementi distanti l'uno dall'altro di 45 unità ", Vuota, Vuota};
    for (int riga = 1; riga <= 9; ++riga) {
        std::string s;
        for (int c = 0; c < 5; ++c) {
            // The first elements 1 to 45 run down the columns, so n + 45 never passes 90.
            const int n = riga + 9 * c;
            const std::string coppia = std::to_string(n) + "-" + std::to_string(n + 45);
            // Pairs set to the right of fixed-width columns.
            const int larghezza = c == 4 ? 9 : (c == 0 ? 10 : 12);
            // The width counts the gap and the pair together: "1-46" in the first column gets 6
            // blanks, "10-55" in the second gets 7, and "37-82" in the last gets 4.
            s += Blanks(larghezza - static_cast<int>(coppia.size())) + coppia;
        }
        r.push_back(s + "   ");
    }
    return r;
}

Righe AmbiC() {
    Righe r{"Si tratta di una formazione numerica costituita da 44 ambi",
            "singoli che hanno la caratteristica comune data dal fatto",
            "che la somma dei due elementi che li compongono dia", "sempre come risultato la cifra novanta.", Vuota,
            Vuota};
    for (int riga = 1; riga <= 9; ++riga) {
        std::string s;
        for (int c = 0; c < 5; ++c) {
            const int n = riga + 9 * c;
            // 45 would be paired with itself, so it is skipped. This leaves 44 pairs, and the
            // ninth row has four columns.
            if (n == 45) continue;
            const std::string coppia = std::to_string(n) + "-" + std::to_string(90 - n);
            s += Blanks((c == 0 ? 10 : 12) - static_cast<int>(coppia.size())) + coppia;
        }
        r.push_back(s);
    }
    return r;
}

Righe TerzineS() {
    Righe r{"Le Terzine Simmetriche sono costituite da 30 terzine",
            "I tre elementi che le compongono hanno la caratteristica",
            "di essere equidistanti di trenta unità. Ogni terzina è ",
            "pertanto formata da tre elementi appartenenti alla stessa", "cadenza. ", Vuota, Vuota};
    for (int riga = 1; riga <= 6; ++riga) {
        std::string s = "    ";
        // Row riga holds the five series that start at 5 * riga - 4 to 5 * riga: 1 to 5 in the
        // first row, 26 to 30 in the sixth. Each adds 30 twice, as in "1-31-61".
        for (int n = 5 * riga - 4; n <= 5 * riga; ++n) {
            if (n > 5 * riga - 4) s += "   ";
            s += Serie(n, 30, 3);
        }
        r.push_back(s);
    }
    r.insert(r.end(), {Vuota, "Tutte e 30 le terzine generano 90 Ambi"});
    return r;
}

}  // namespace

std::vector<std::string> TestoFormazioneNumerica(int indice) {
    // The cases follow the order of NomiFormazioniNumeriche; any other index, negative ones
    // included, gives an empty vector.
    switch (indice) {
        case 0: return Decine();
        case 1: return Figure();
        case 2: return Cadenze();
        case 3: return Controfigure();
        case 4: return Consecutivi();
        case 5: return CinquineP();
        case 6: return SestineE();
        case 7: return GemelliT();
        case 8: return Radicali();
        case 9: return Vertibili();
        case 10: return AmbiS();
        case 11: return AmbiC();
        case 12: return TerzineS();
        default: return {};
    }
}

}  // namespace qn
