// The catalogue of Lotto reduced systems, checked from the tables the program ships:
// every table has the shape its description states, keeps the guarantee it sells, and
// has the properties its documentation states (best hit for 2 to 5 drawn, sets that
// no column holds more of, multiplicities of pairs, triples and quadruples, how many
// columns hold each position). A failure here is a slip in the data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "systems/CatalogoSistemiLotto.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

using Insieme = uint64_t;  // positions 1..N as bits 0..N-1

Insieme Bit(int p) { return Insieme{1} << (p - 1); }

std::vector<Insieme> Maschere(const SistemaRidotto& s) {
    std::vector<Insieme> m;
    for (int c = 0; c < s.colonne; ++c) {
        Insieme x = 0;
        for (uint8_t p : s.Colonna(c)) x |= Bit(p);
        m.push_back(x);
    }
    return m;
}

// Calls f on every set of t of the positions 1..n.
template <class F>
void PerOgniSottoinsieme(int n, int t, F&& f) {
    if (t > n) return;
    Insieme s = (Insieme{1} << t) - 1;
    const Insieme limite = Insieme{1} << n;
    while (s < limite) {
        f(s);
        const Insieme c = s & -s, r = s + c;
        s = (((r ^ s) >> 2) / c) | r;
    }
}

// The least, over every choice of m drawn positions, of the most of them one column holds.
int MiglioreColpo(const std::vector<Insieme>& colonne, int n, int m) {
    int migliore = m;
    PerOgniSottoinsieme(n, m, [&](Insieme s) {
        int massimo = 0;
        for (Insieme c : colonne)
            if ((massimo = std::max(massimo, std::popcount(c & s))) >= migliore) return;
        migliore = massimo;
    });
    return migliore;
}

// Multiplicity -> how many t-sets of positions lie in that many columns (0 left out).
std::map<int, int> Molteplicita(const std::vector<Insieme>& colonne, int n, int t) {
    std::map<int, int> h;
    PerOgniSottoinsieme(n, t, [&](Insieme s) {
        int volte = 0;
        for (Insieme c : colonne) volte += (c & s) == s;
        if (volte > 0) ++h[volte];
    });
    return h;
}

std::map<int, int> Occorrenze(const std::vector<Insieme>& colonne, int n) {
    std::map<int, int> h;
    for (int p = 1; p <= n; ++p) {
        int volte = 0;
        for (Insieme c : colonne) volte += (c & Bit(p)) != 0;
        ++h[volte];
    }
    return h;
}

// "2:5 3:1" -> {2: 5, 3: 1}
std::map<int, int> Istogramma(const std::string& testo) {
    std::map<int, int> h;
    std::istringstream in(testo);
    std::string voce;
    while (in >> voce) {
        const auto due = voce.find(':');
        h[std::stoi(voce.substr(0, due))] = std::stoi(voce.substr(due + 1));
    }
    return h;
}

// What the description sells: "... a garanzia <premio> con <E> estratti".
struct Descrizione {
    int quanti = 0, colonne = 0, dimensione = 0, premio = 0, estratti = 0;
};

Descrizione Leggi(std::string_view d) {
    static const std::map<std::string, int> gruppi = {{"terzine", 3}, {"quartine", 4}, {"cinquine", 5},
                                                      {"sestine", 6}, {"settine", 7},  {"novine", 9}};
    static const std::map<std::string, int> premi = {{"ambo", 2}, {"terno", 3}, {"quaterna", 4}};
    std::istringstream in{std::string(d)};
    std::string numeri, in_, gruppo, a, garanzia, premio, con, estratti;
    Descrizione r;
    in >> r.quanti >> numeri >> in_ >> r.colonne >> gruppo >> a >> garanzia >> premio >> con >> r.estratti >> estratti;
    EXPECT_TRUE(numeri == "numeri" && in_ == "in" && a == "a" && garanzia == "garanzia" && con == "con" &&
                estratti == "estratti" && in.eof())
        << d;
    r.dimensione = gruppi.count(gruppo) ? gruppi.at(gruppo) : 0;
    r.premio = premi.count(premio) ? premi.at(premio) : 0;
    return r;
}

// What the documentation of each table states beyond its description. Fields left
// empty state nothing. migliore: best hit for 2, 3, 4, 5 drawn; coppie, terne,
// quaterne: "multiplicity:sets" for every multiplicity from 1 up; occorrenze:
// "columns:positions"; limiti: "positions:most" sets of which no column holds more.
struct Attese {
    const char* generatore;
    const char* migliore;
    const char* coppie;
    const char* terne;
    const char* quaterne;
    const char* occorrenze;
    const char* limiti;
};

const Attese Tabella[] = {
    {"Sviluppa7", "2 2 2 3", "1:21", "", "", "3:7", ""},
    {"Sviluppa8", "2 2 2 2", "1:23 2:5", "", "", "5:1 4:7", ""},
    {"Sviluppa8a", "2 3 3 4", "3:28", "1:56", "", "7:8", ""},
    {"Sviluppa9", "2 2 2 3", "1:36", "", "", "4:9", ""},
    {"Sviluppa10a", "2 3 3 3", "4:45", "1:120", "", "12:10", ""},
    {"Sviluppa10b", "2 3 4 4", "6:15 7:30", "3:90 4:20 5:10", "1:135 2:60 3:15", "12:10", ""},
    {"Sviluppa10c", "2 2 2 2", "1:38 2:6 4:1", "", "", "6:4 5:6", ""},
    {"Sviluppa10d", "2 3 3 3", "3:36 4:4 5:4 6:1", "1:64 2:32 3:24", "", "6:10", ""},
    {"Sviluppa10e", "2 2 2 3", "1:40 2:2 3:2 4:1", "", "", "4:6 3:4", ""},
    {"Sviluppa10f", "1 2 2 2", "1:30", "", "", "4:3 3:4 2:3", ""},
    {"Sviluppa11", "2 2 2 2", "1:53 5:2", "", "", "7:4 5:7", ""},
    {"Sviluppa11a", "2 2 2 3", "1:42 2:9 3:4", "", "", "5:1 7:1 4:9", ""},
    {"Sviluppa11b", "2 3 3 3", "", "1:120 2:39 3:6", "", "", ""},
    {"Sviluppa12", "2 2 2 2", "1:55 2:10 3:1", "", "", "9:1 7:3 6:8", ""},
    {"Sviluppa12a", "2 2 2 3", "1:55 2:10 3:1", "", "", "7:1 5:1 4:10", ""},
    {"Sviluppa12b", "2 3 3 3", "", "1:134 2:65 3:19 4:1 5:1", "", "17:1 14:5 13:6", ""},
    {"Sviluppa12c", "2 2 2 3", "1:43 2:16 3:4 4:2 5:1", "", "", "6:1 5:3 4:5 3:3", ""},
    {"Sviluppa12d", "2 3 3 3", "", "1:84 2:60 3:44 4:17 5:14 6:1", "", "8:1 10:1 11:2 12:3 13:2 14:3", ""},
    {"Sviluppa13", "2 2 2 2", "1:78", "1:26", "", "6:13", ""},
    {"Sviluppa13a", "2 2 2 3", "1:78", "", "", "4:13", ""},
    {"Sviluppa13b", "2 2 2 3", "1:65 2:8 3:1 4:4", "", "", "3:2 4:11", ""},
    {"Sviluppa13c", "2 3 3 3", "", "1:179 2:80 3:27", "", "18:2 17:3 16:5 15:2 13:1", ""},
    {"Sviluppa14", "2 2 2 2", "1:83 2:8", "", "", "8:1 7:13", ""},
    {"Sviluppa14a", "2 2 2 2", "1:75 2:15 3:1", "", "", "6:2 5:12", ""},
    {"Sviluppa14b", "2 2 2 3", "1:63 2:16 3:8 4:4", "", "", "5:1 3:3 4:10", ""},
    {"Sviluppa14c", "2 2 2 2", "1:69 2:17 3:3 4:2", "", "", "5:4 4:10", ""},
    {"Sviluppa14d", "2 3 3 3", "", "1:271 2:73 3:12 4:4 5:3 6:1", "", "20:1 19:3 18:3 17:4 16:2 14:1", ""},
    {"Sviluppa15", "2 2 2 2", "1:105", "1:35", "", "7:15", ""},
    {"Sviluppa15a", "2 2 2 2", "1:86 2:17 3:2", "", "", "7:1 6:7 5:7", ""},
    {"Sviluppa15b", "2 3 3 3", "", "1:291 2:125 3:22 4:13 5:3 6:1", "", "16:1 15:2 14:3 13:8 12:1", ""},
    {"Sviluppa15c", "2 3 3 3", "3:105", "1:420 3:35", "", "7:15", ""},
    {"Sviluppa16", "", "1:111 2:9", "", "", "9:1 8:15", ""},
    {"Sviluppa16a", "", "1:120", "1:80", "", "5:16", ""},
    {"Sviluppa16b", "", "1:81 2:31 3:6 4:1 5:1", "", "", "7:2 6:3 5:9 4:2", ""},
    {"Sviluppa16c", "", "4:17 5:55 6:36 7:10 8:2", "1:334 2:171 3:38 4:15 5:2", "", "18:1 17:5 16:6 15:3 14:1", ""},
    {"Sviluppa17", "", "1:135 3:1", "", "", "9:2 8:15", ""},
    {"Sviluppa17a", "", "1:116 2:20", "1:104", "", "7:2 6:15", ""},
    {"Sviluppa17b", "", "1:108 2:26 5:2", "1:166 2:2", "", "6:1 5:15 4:1", ""},
    {"Sviluppa17c", "", "5:37 6:60 7:33 8:5 9:1", "1:360 2:235 3:72 4:11 5:2", "", "20:9 19:6 18:2", ""},
    {"Sviluppa18", "2 2 2 2", "", "", "", "7:8 6:10", ""},
    {"Sviluppa18a", "2 2 2 2", "", "", "", "7:2 6:6 5:10", ""},
    {"Sviluppa18b", "2 3 3 3", "", "", "", "17:6 16:12", ""},
    {"Sviluppa18c", "2 2 2 3", "", "", "", "4:18", ""},
    {"Sviluppa18d", "2 2 2 2", "", "", "", "9:18", ""},
    {"Sviluppa19", "", "1:145 2:25 3:1", "1:130 2:1", "", "8:1 7:16 6:2", "1-2-5:2"},
    {"Sviluppa19a", "", "1:142 2:20 3:8 4:1", "1:208 2:1", "", "10:1 7:1 6:3 5:14", "1-2-6:2"},
    {"Sviluppa19b", "", "5:91 6:71 7:8 8:1", "1:720 2:226 3:14 4:1 5:6 6:2", "", "21:1 20:15 19:3", "1-2-3-19:3"},
    {"Sviluppa19c", "", "1:171", "1:57", "", "9:19", "1-2-4:2"},
    {"Sviluppa21", "", "1:210", "1:210", "", "5:21", "1-2-6-11-17:2"},
    {"Sviluppa21a", "", "1:210", "1:70", "", "10:21", "1-2-4-7-8:2"},
    {"Sviluppa21b", "", "4:38 5:91 6:62 7:15 8:4", "1:464 2:540 3:252 4:66 5:8", "", "15:1 14:7 13:10 12:3",
     "1-2-3-10:3 1-2-3-11-17:3"},
    {"Sviluppa22", "", "1:224 2:5 3:2", "1:156 2:2", "", "8:6 7:16", "1-2-3:2"},
    {"Sviluppa22a", "", "1:195 2:33 3:3", "1:247 2:10 3:1", "", "7:3 6:19", "1-2-6:2"},
    {"Sviluppa22b", "", "5:231", "1:1540", "1:1155", "21:22", "1-2-3-7:3"},
    {"Sviluppa22c", "", "4:16 5:110 6:91 7:13 9:1", "1:1128 2:335 3:40 4:4 5:32 6:1", "1:1984 2:58",
     "21:2 20:4 19:10 18:6", "1-2-3-4:3"},
    {"Sviluppa23", "", "1:216 2:33 3:4", "1:196", "", "10:2 9:8 8:13", "1-2-5:2"},
    {"Sviluppa23a", "", "1:231 2:21 7:1", "1:272 2:4", "", "7:2 6:21", "1-2-6:2"},
    {"Sviluppa23b", "", "5:138 6:79 7:26 8:8 9:2", "1:1356 2:310 3:57 4:12 5:31 6:5", "",
     "25:1 24:1 23:1 21:7 20:10 19:3", "1-2-3-4:3"},
    {"Sviluppa30", "2 2 2 2", "1:375 2:57 3:3", "", "", "", "1-2-5:2 1-2-5-9-14:2"},
    {"Sviluppa31", "2 2 2 2", "1:465", "", "", "6:31", "1-2-3:2 1-2-3-4-6:2"},
    {"Sviluppa34", "2 2 2 2", "1:521 2:34 3:3 5:2 7:1", "", "", "7:29 8:3 9:1 10:1", "1-2-7:2 1-2-7-11-13:2"},
};

const Attese* AtteseDi(std::string_view generatore) {
    for (const auto& a : Tabella)
        if (generatore == a.generatore) return &a;
    return nullptr;
}

TEST(CatalogoSistemiLotto, OgniTabellaHaLaFormaLaGaranziaEleProprietaDichiarate) {
    std::set<std::string_view> generatori, descrizioni;
    int colonneTotali = 0;
    for (const SistemaRidotto& s : CatalogoSistemiLotto()) {
        SCOPED_TRACE(std::string(s.generatore));
        EXPECT_TRUE(generatori.insert(s.generatore).second);
        EXPECT_TRUE(descrizioni.insert(s.descrizione).second);
        colonneTotali += s.colonne;

        // The shape the description states.
        const Descrizione d = Leggi(s.descrizione);
        EXPECT_EQ(d.quanti, s.quanti);
        EXPECT_EQ(d.colonne, s.colonne);
        EXPECT_EQ(d.dimensione, s.dimensione);
        ASSERT_GT(d.premio, 0);

        // Positions ascending within 1..N, every position used, no column twice.
        // (The columns seen are kept as sets of positions: with positions ascending, two
        // columns are equal exactly when their sets are.)
        std::set<Insieme> viste;
        Insieme usate = 0;
        for (int c = 0; c < s.colonne; ++c) {
            const auto col = s.Colonna(c);
            const std::vector<uint8_t> v(col.begin(), col.end());
            EXPECT_EQ(std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()), v.end())
                << "colonna " << c + 1 << " non crescente";
            EXPECT_GE(v.front(), 1);
            EXPECT_LE(v.back(), s.quanti);
            Insieme colonna = 0;
            for (uint8_t p : v) colonna |= Bit(p);
            EXPECT_TRUE(viste.insert(colonna).second) << "colonna " << c + 1 << " ripetuta";
            usate |= colonna;
        }
        EXPECT_EQ(usate, (Insieme{1} << s.quanti) - 1);

        const auto colonne = Maschere(s);
        // The guarantee sold: any E drawn of the N have `premio` of them in one column.
        EXPECT_GE(MiglioreColpo(colonne, s.quanti, d.estratti), d.premio) << s.descrizione;

        const Attese* a = AtteseDi(s.generatore);
        ASSERT_NE(a, nullptr) << "nessuna attesa per il sistema";
        if (*a->migliore) {
            std::istringstream in(a->migliore);
            for (int m = 2; m <= 5; ++m) {
                int atteso = 0;
                in >> atteso;
                EXPECT_EQ(MiglioreColpo(colonne, s.quanti, m), atteso) << m << " estratti";
            }
        }
        const std::pair<const char*, int> molteplicita[] = {{a->coppie, 2}, {a->terne, 3}, {a->quaterne, 4}};
        for (const auto& [testo, t] : molteplicita)
            if (*testo) {
                EXPECT_EQ(Molteplicita(colonne, s.quanti, t), Istogramma(testo)) << "insiemi di " << t;
            }
        if (*a->occorrenze) {
            EXPECT_EQ(Occorrenze(colonne, s.quanti), Istogramma(a->occorrenze));
        }

        std::istringstream limiti(a->limiti);
        std::string limite;
        while (limiti >> limite) {
            const auto due = limite.find(':');
            Insieme insieme = 0;
            std::istringstream posizioni(limite.substr(0, due));
            std::string p;
            while (std::getline(posizioni, p, '-')) insieme |= Bit(std::stoi(p));
            int massimo = 0;
            for (Insieme c : colonne) massimo = std::max(massimo, std::popcount(c & insieme));
            EXPECT_EQ(massimo, std::stoi(limite.substr(due + 1))) << limite;
        }
    }
    EXPECT_EQ(generatori.size(), 61u);
    EXPECT_EQ(colonneTotali, 1882);
    for (const auto& a : Tabella) EXPECT_NE(SistemaDelGeneratore(a.generatore), nullptr) << a.generatore;
}

}  // namespace

}  // namespace QN_FILE_PROVA
