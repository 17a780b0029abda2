/*
 * Supplies the names of the fixed number groups and, for a position in that list, the numbers of
 * the group. The two functions spell out the same order independently, one by appending names and
 * the other by index ranges, so a change to one must be matched in the other and in
 * NumeroFormazioniClassiche.
 */
#include "formations/FormazioniClassiche.h"

namespace qn {

const std::vector<std::string>& FormazioniClassiche() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> nomi = [] {
        std::vector<std::string> v{"Combinazioni"};
        for (int k = 1; k <= 8; ++k) v.push_back("Radicale " + std::to_string(k));
        v.push_back("Gemelli");
        for (int k = 0; k <= 8; ++k) v.push_back("Decina " + std::to_string(k));
        for (int k = 1; k <= 9; ++k) v.push_back("Figura " + std::to_string(k));
        for (int k = 1; k <= 9; ++k) v.push_back("Cadenza " + std::to_string(k));
        v.push_back("Cadenza 0");
        for (int k = 1; k <= 10; ++k) v.push_back("Controfigura " + std::to_string(k));
        for (const char* t : {"Pari", "Dispari", "da 1 a 30", "da 31 a 60", "da 61 a 90"}) v.push_back(t);
        return v;
    }();
    return nomi;
}

std::vector<int> NumeriFormazioneClassica(int i) {
    std::vector<int> n;
    auto intervallo = [&](int da, int a, int passo = 1) {
        for (int x = da; x <= a; x += passo) n.push_back(x);
    };
    if (i <= 0 || i >= NumeroFormazioniClassiche) return n;
    if (i <= 8) return {i, 10 * i, 11 * i, 10 * i + 9};        // Radicale i
    if (i == 9) {                                               // Gemelli
        intervallo(11, 88, 11);
        return n;
    }
    if (i <= 18) {                                              // Decina i - 10
        const int k = i - 10;
        if (k == 0) {
            intervallo(1, 9);
            n.push_back(90);
        } else {
            intervallo(10 * k, 10 * k + 9);
        }
        return n;
    }
    if (i <= 27) {                                              // Figura i - 18
        intervallo(i - 18, 90, 9);
        return n;
    }
    if (i <= 37) {                                              // Cadenza 1..9, then 0
        // Indexes 28 to 36 give 1 to 9 and index 37 gives 0. Ending 0 starts from 10, since 0 is
        // not one of the numbers.
        const int c = (i - 27) % 10;
        intervallo(c == 0 ? 10 : c, 90, 10);
        return n;
    }
    if (i <= 47) {                                              // Controfigura i - 37
        for (int j = 0; j <= 8; ++j) {
            const int v = (i - 37) + 11 * j;
            // Just the last step, j = 8, can pass 90, and does so from Controfigura 3 on: 3 + 88 =
            // 91 becomes 1001 - 990 = 11, and 98 becomes 88.
            n.push_back(v > 90 ? v * 11 - 990 : v);
        }
        return n;
    }
    switch (i) {
        case 48: intervallo(2, 90, 2); break;                   // Pari
        case 49: intervallo(1, 89, 2); break;                   // Dispari
        case 50: intervallo(1, 30); break;
        case 51: intervallo(31, 60); break;
        default: intervallo(61, 90); break;
    }
    return n;
}

}  // namespace qn
