#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "Sintetico.h"
#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/ImportaTesto.h"
#include "common/File.h"
#include "stats/RitardiAttuali.h"
#include "stats/TopRitardi.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::EstrazioneVuota;
using qntest::ImpostaRuota;
using qntest::IstantaneaDa;

namespace {

const Istantanea& reale() { return qntest::IstantaneaReale(); }

// Reference current delays by a forward sweep over the records.
std::array<std::array<int32_t, 11>, 91> RitardiAttualiLenti(const Istantanea& s, int32_t ultima) {
    std::array<std::array<int32_t, 11>, 91> ultimaUscita;
    for (auto& r : ultimaUscita) r.fill(s.primo - 1);
    for (int32_t i = s.primo; i <= ultima; ++i)
        for (int w = 1; w <= 10; ++w)
            for (int16_t n : s.estrazione(i).Numeri[w - 1])
                if (n >= 1 && n <= 90) ultimaUscita[n][w] = i;
    for (auto& r : ultimaUscita)
        for (auto& x : r) x = ultima - x;
    return ultimaUscita;
}

// Reference pair delays by a forward sweep over the records.
std::array<std::array<int32_t, 91>, 91> RitardiAmbiLenti(const Istantanea& s, int32_t ultima) {
    std::array<std::array<int32_t, 91>, 91> ultimaUscita;
    for (auto& r : ultimaUscita) r.fill(s.primo - 1);
    for (int32_t i = s.primo; i <= ultima; ++i)
        for (const auto& ruota : s.estrazione(i).Numeri)
            for (int16_t a : ruota)
                for (int16_t b : ruota)
                    if (a != b && a >= 1 && b >= 1) ultimaUscita[a][b] = i;
    for (auto& r : ultimaUscita)
        for (auto& x : r) x = ultima - x;
    return ultimaUscita;
}

bool Meglio(const GruppoRitardo& a, const GruppoRitardo& b) {
    if (a.ritardo != b.ritardo) return a.ritardo > b.ritardo;
    return a.numeri < b.numeri;
}

// Reference top list: every k-group of 1..massimo, the delay as the minimum over its pairs.
template <class Tabella>
std::vector<GruppoRitardo> TopLento(const Tabella& d, int k, int quanti, int massimo = 90) {
    std::vector<GruppoRitardo> top;
    GruppoRitardo g;
    g.k = k;
    auto ricorri = [&](auto&& self, int livello, int da) -> void {
        if (livello == k) {
            g.ritardo = INT32_MAX;
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j) g.ritardo = std::min<int32_t>(g.ritardo, d[g.numeri[i]][g.numeri[j]]);
            if (static_cast<int>(top.size()) < quanti || Meglio(g, top.back())) {
                top.insert(std::upper_bound(top.begin(), top.end(), g, Meglio), g);
                if (static_cast<int>(top.size()) > quanti) top.pop_back();
            }
            return;
        }
        for (int n = da; n <= massimo; ++n) {
            g.numeri[livello] = static_cast<uint8_t>(n);
            self(self, livello + 1, n + 1);
        }
    };
    if (quanti > 0) ricorri(ricorri, 0, 1);
    return top;
}

std::string Descrivi(const std::vector<GruppoRitardo>& v) { return TestoTopRitardi(v); }

// Reads a top file as the program's readers do and checks every rule they rely on.
void ControllaRegoleLettori(const std::string& testo, int k, const std::vector<GruppoRitardo>& attesi) {
    ASSERT_TRUE(testo.empty() || testo.ends_with("\r\n"));
    EXPECT_EQ(testo.find("\r\n\r\n"), std::string::npos);
    const auto righe = DividiRighe(testo);
    ASSERT_EQ(righe.size(), attesi.size());
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string& r = righe[i];
        SCOPED_TRACE(r);
        EXPECT_EQ(r.find('\r'), std::string::npos);
        // The first two characters read as a number above 0 (a leading number, then anything).
        ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(r[0])));
        EXPECT_GT(std::atoi(r.substr(0, 2).c_str()), 0);
        // The first capital R is that of "Rit="; the delay runs from after "=" to the end.
        const auto R = r.find('R');
        ASSERT_NE(R, std::string::npos);
        EXPECT_EQ(r.substr(R, 4), "Rit=");
        const std::string ritardo = r.substr(R + 4);
        ASSERT_FALSE(ritardo.empty());
        EXPECT_TRUE(std::all_of(ritardo.begin(), ritardo.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
        EXPECT_LE(std::stol(ritardo), 32767);
        EXPECT_EQ(std::stol(ritardo), attesi[i].ritardo);
        // Every "-" separates two numbers, k of them, ascending, as in the group.
        std::vector<int> numeri;
        std::size_t da = 0;
        const std::string parte = r.substr(0, R);
        while (true) {
            const auto meno = parte.find('-', da);
            const std::string pezzo = parte.substr(da, meno == std::string::npos ? std::string::npos : meno - da);
            ASSERT_FALSE(pezzo.empty());
            ASSERT_TRUE(std::all_of(pezzo.begin(), pezzo.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
            ASSERT_NE(pezzo[0], '0');
            numeri.push_back(std::stoi(pezzo));
            if (meno == std::string::npos) break;
            da = meno + 1;
        }
        ASSERT_EQ(static_cast<int>(numeri.size()), k);
        for (int j = 0; j < k; ++j) {
            EXPECT_EQ(numeri[j], attesi[i].numeri[j]);
            EXPECT_TRUE(numeri[j] >= 1 && numeri[j] <= 90);
            if (j) {
                EXPECT_LT(numeri[j - 1], numeri[j]);
            }
        }
    }
}

}  // namespace

// ----------------------------------------------------------------------------------------
// Current delays

// Six draws: BA not drawn in draws 4 and 5, which still count toward its delays; a number
// never seen on a wheel gets the number of draws scanned; a later range start changes
// that count; an earlier "as of" draw ignores the draws after it.
TEST(RitardiAttuali, PiccoloArchivioConRuotaNonEstratta) {
    std::vector<RecordEstrazione> v;
    for (int i = 1; i <= 6; ++i) v.push_back(EstrazioneVuota(i));
    ImpostaRuota(v[0], 1, {1, 2, 3, 4, 5});       // draw 1, BA
    ImpostaRuota(v[2], 1, {7, 2, 8, 9, 10});      // draw 3, BA
    ImpostaRuota(v[5], 1, {11, 12, 13, 14, 15});  // draw 6, BA (4 and 5: not drawn)
    ImpostaRuota(v[4], 10, {90, 1, 2, 3, 4});     // draw 5, VE
    ImpostaRuota(v[5], 10, {5, 6, 7, 8, 9});      // draw 6, VE

    const Istantanea s = IstantaneaDa(v);
    const auto t = CalcolaRitardiAttuali(s, 6);
    struct Caso {
        int n, w, ritardo;
    };
    for (auto c : std::initializer_list<Caso>{
             {11, 1, 0}, {15, 1, 0},  // out in the last draw
             {7, 1, 3},  {2, 1, 3},   // draw 3, across the two not-drawn draws
             {1, 1, 5},               // draw 1
             {16, 1, 6}, {90, 1, 6},  // never seen on BA
             {90, 10, 1}, {5, 10, 0}, {10, 10, 6},
             {1, 2, 6},               // CA never drawn at all
         }) {
        EXPECT_EQ(t(c.n, c.w), c.ritardo) << c.n << " ruota " << c.w;
    }
    EXPECT_EQ(t.estrazioneCorrente, 0);  // not all seen: the scan went down to draw 1

    const auto prima = CalcolaRitardiAttuali(s, 4);
    EXPECT_EQ(prima(7, 1), 1);
    EXPECT_EQ(prima(1, 1), 3);
    EXPECT_EQ(prima(11, 1), 4);
    EXPECT_EQ(prima(90, 10), 4);

    // The same draws held as 101..106: never seen is still the number of draws scanned.
    const Istantanea parte = IstantaneaDa(v, 101);
    const auto tp = CalcolaRitardiAttuali(parte, 106);
    EXPECT_EQ(tp(7, 1), 3);
    EXPECT_EQ(tp(16, 1), 6);
    EXPECT_EQ(tp.estrazioneCorrente, 100);
}

// When every number is seen on every wheel the scan stops there: the draw below the
// oldest one read is "as of" minus the largest delay minus 1.
TEST(RitardiAttuali, LaScansioneSiFermaQuandoTuttiSonoVisti) {
    std::vector<RecordEstrazione> v;
    for (int i = 0; i < 3; ++i) v.push_back(EstrazioneVuota(i));  // draws 1..3, nothing drawn
    for (int k = 0; k < 18; ++k) {                                 // draws 4..21 cover 1..90 everywhere
        auto r = EstrazioneVuota(k + 4);
        for (int w = 1; w <= 10; ++w) {
            const int base = (5 * (k + w)) % 90;
            ImpostaRuota(r, w, {base + 1, base + 2, base + 3, base + 4, base + 5});
        }
        v.push_back(r);
    }
    const Istantanea s = IstantaneaDa(v);
    const auto t = CalcolaRitardiAttuali(s, 21);
    int16_t massimo = 0;
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 10; ++w) massimo = std::max(massimo, t(n, w));
    EXPECT_EQ(massimo, 17);
    EXPECT_EQ(t.estrazioneCorrente, 21 - massimo - 1);
}

TEST(RitardiAttuali, LimitiDellArchivio) {
    const Istantanea vuota = IstantaneaDa({});
    const auto t = CalcolaRitardiAttuali(vuota, 0);
    EXPECT_EQ(t(1, 1), 0);
    EXPECT_EQ(t.estrazioneCorrente, 0);
    const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(3, 1));
    EXPECT_THROW(CalcolaRitardiAttuali(s, 4), std::out_of_range);
}

// Against a forward sweep on random archives with wheels left out (as before 1939 on
// CA and GE), at several "as of" draws.
TEST(RitardiAttuali, ComeLoSpazzamentoInAvanti) {
    for (uint32_t seme : {1u, 2u, 3u}) {
        const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(400, seme, 90, seme == 3 ? 0.6 : 0.1), 50);
        for (int32_t ultima : {50, 51, 120, 300, 449}) {
            const auto t = CalcolaRitardiAttuali(s, ultima);
            const auto lento = RitardiAttualiLenti(s, ultima);
            for (int n = 1; n <= 90; ++n)
                for (int w = 1; w <= 10; ++w)
                    ASSERT_EQ(t(n, w), lento[n][w]) << "seme " << seme << " al " << ultima << ": " << n << " ruota " << w;
        }
    }
}

TEST(RitardiAttuali, ArchivioReale) {
    const Istantanea& s = reale();
    for (int32_t ultima : {s.ultimo, 7440, 3950, 500, 1}) {
        const auto t = CalcolaRitardiAttuali(s, ultima);
        const auto lento = RitardiAttualiLenti(s, ultima);
        for (int n = 1; n <= 90; ++n)
            for (int w = 1; w <= 10; ++w) ASSERT_EQ(t(n, w), lento[n][w]) << ultima << ": " << n << " ruota " << w;
    }
    // The 53 on Venezia came out on 09/02/2005 after 182 draws of absence.
    int32_t uscita = 0;
    for (int32_t i = s.primo; i <= s.ultimo; ++i)
        if (s.data(i) == Data{9, 2, 2005}) uscita = i;
    ASSERT_GT(uscita, 0);
    EXPECT_EQ(CalcolaRitardiAttuali(s, uscita - 1)(53, 10), 182);
    EXPECT_EQ(CalcolaRitardiAttuali(s, uscita)(53, 10), 0);
}

// ----------------------------------------------------------------------------------------
// Pair delays and top groups

TEST(RitardiAmbi, ComeLoSpazzamentoInAvanti) {
    struct Caso {
        uint32_t seme;
        int quante, universo, primo;
        double nonEstratta;
    };
    for (auto c : std::initializer_list<Caso>{{4, 30, 90, 1, 0.2}, {5, 800, 90, 10, 0.1}, {6, 40, 14, 1, 0.5}}) {
        const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(c.quante, c.seme, c.universo, c.nonEstratta), c.primo);
        for (int32_t ultima : {s.primo, s.primo + c.quante / 2, s.ultimo}) {
            const auto r = CalcolaRitardiAmbi(s, ultima);
            const auto lento = RitardiAmbiLenti(s, ultima);
            for (int a = 1; a <= 90; ++a)
                for (int b = 1; b <= 90; ++b)
                    if (a != b) {
                        ASSERT_EQ(r(a, b), lento[a][b]) << "seme " << c.seme << " al " << ultima << ": " << a << "-" << b;
                    }
        }
    }
    const Istantanea& s = reale();
    for (int32_t ultima : {s.ultimo, 5000}) {
        const auto r = CalcolaRitardiAmbi(s, ultima);
        const auto lento = RitardiAmbiLenti(s, ultima);
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b) ASSERT_EQ(r(a, b), lento[a][b]) << ultima << ": " << a << "-" << b;
    }
}

// The selection against every group of a small universe, on random delay tables: wide
// ranges, heavy ties (delays 0..3), all equal; asking for one group, some, and more
// groups than exist.
TEST(TopGruppi, ComeLEnumerazioneCompleta) {
    std::mt19937 gen(7);
    for (int massimo : {5, 9, 14, 18}) {
        for (int ampiezza : {1, 4, 1000}) {
            RitardiAmbi d;
            std::uniform_int_distribution<int> val(0, ampiezza - 1);
            for (int a = 1; a <= 90; ++a)
                for (int b = a + 1; b <= 90; ++b) d.d[a][b] = d.d[b][a] = static_cast<int16_t>(val(gen) + 5);
            for (int k = 2; k <= 5; ++k)
                for (int quanti : {1, 7, 50, 100, 9000}) {
                    const auto veloce = TopGruppi(d, k, quanti, massimo);
                    const auto lento = TopLento(d.d, k, quanti, massimo);
                    ASSERT_EQ(veloce, lento) << "massimo " << massimo << " ampiezza " << ampiezza << " k " << k
                                             << " quanti " << quanti << "\n"
                                             << Descrivi(veloce) << "--\n"
                                             << Descrivi(lento);
                }
        }
    }
    RitardiAmbi d;
    EXPECT_TRUE(TopGruppi(d, 3, 0).empty());
    EXPECT_TRUE(TopGruppi(d, 5, 10, 4).empty());
    EXPECT_THROW(TopGruppi(d, 1, 10), std::invalid_argument);
    EXPECT_THROW(TopGruppi(d, 6, 10), std::invalid_argument);
}

// Archives drawn from the numbers 1..14 only: the pair table from the masks, then the
// groups of that universe, for every size.
TEST(TopGruppi, ArchiviDiPochiNumeri) {
    for (uint32_t seme : {11u, 12u, 13u}) {
        const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(seme == 13 ? 3 : 60, seme, 14, 0.7));
        const auto lento = RitardiAmbiLenti(s, s.ultimo);
        const auto r = CalcolaRitardiAmbi(s, s.ultimo);
        for (int k = 2; k <= 5; ++k)
            for (int quanti : {10, 100}) ASSERT_EQ(TopGruppi(r, k, quanti, 14), TopLento(lento, k, quanti, 14)) << seme << " k " << k;
    }
}

// The whole pipeline on all ninety numbers: short archives leave many pairs never seen
// (long ties), a longer one sees them all.
TEST(TopRitardiPerAmbo, ComeLEnumerazioneCompleta) {
    for (auto [quante, seme] : {std::pair{25, 21u}, std::pair{600, 22u}}) {
        const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(quante, seme, 90, 0.2));
        const auto lento = RitardiAmbiLenti(s, s.ultimo);
        for (int k = 2; k <= 4; ++k) {
            const int quanti = k == 4 ? 70 : 100;
            ASSERT_EQ(TopRitardiPerAmbo(s, s.ultimo, k, quanti), TopLento(lento, k, quanti)) << quante << " k " << k;
        }
    }
    const Istantanea& s = reale();
    for (int32_t ultima : {s.ultimo, 3000}) {
        const auto lento = RitardiAmbiLenti(s, ultima);
        for (int k = 2; k <= 3; ++k) ASSERT_EQ(TopRitardiPerAmbo(s, ultima, k, 100), TopLento(lento, k, 100)) << ultima << " k " << k;
    }
}

// ----------------------------------------------------------------------------------------
// Top files

TEST(FileTop, FormatoDellaRiga) {
    GruppoRitardo a{{12, 45}, 2, 310};
    GruppoRitardo b{{3, 17, 60, 88}, 4, 45};
    GruppoRitardo c{{1, 2, 3, 4, 90}, 5, 0};
    EXPECT_EQ(TestoTopRitardi({a, b, c}), "12-45Rit=310\r\n3-17-60-88Rit=45\r\n1-2-3-4-90Rit=0\r\n");
    EXPECT_EQ(TestoTopRitardi({}), "");
    const char* nomi[] = {"Ambi.dat", "Terni.dat", "Quartine.dat", "Cinquine.dat"};
    const int quanti[] = {100, 100, 70, 50};
    for (int tipo = 0; tipo < 4; ++tipo) {
        EXPECT_EQ(NomeFileTop(tipo), nomi[tipo]);
        EXPECT_EQ(QuantiGruppiTop(tipo), quanti[tipo]);
    }
    EXPECT_THROW(NomeFileTop(4), std::invalid_argument);
}

// The four files of the real archive as the readers see them.
TEST(FileTop, ArchivioRealeRispettaLeRegoleDeiLettori) {
    const Istantanea& s = reale();
    for (int tipo = 0; tipo < 4; ++tipo) {
        SCOPED_TRACE(tipo);
        const int k = tipo + 2;
        const auto gruppi = TopRitardiPerAmbo(s, s.ultimo, k, QuantiGruppiTop(tipo));
        ASSERT_EQ(static_cast<int>(gruppi.size()), QuantiGruppiTop(tipo));
        EXPECT_TRUE(std::is_sorted(gruppi.begin(), gruppi.end(), Meglio));
        const std::string testo = START(s, tipo, QuantiGruppiTop(tipo));
        EXPECT_EQ(testo, TestoTopRitardi(gruppi));
        EXPECT_EQ(testo, START(s, tipo, QuantiGruppiTop(tipo), s.ultimo));
        ControllaRegoleLettori(testo, k, gruppi);
    }
}

// Written into a folder with no old files (no error), then over the old ones; nothing but
// the four files is left behind.
TEST(FileTop, ScriveIQuattroFile) {
    qntest::CartellaTemporanea cartella;
    const Istantanea s = IstantaneaDa(qntest::EstrazioniCasuali(300, 31, 90, 0.1));
    ScriviFileTop(cartella.str(), s, 250);
    for (int tipo = 0; tipo < 4; ++tipo)
        EXPECT_EQ(LeggiTutto(cartella / std::string(NomeFileTop(tipo))), START(s, tipo, QuantiGruppiTop(tipo), 250));

    ScriviFileTop(cartella.str(), s, 0);
    std::set<std::string> presenti;
    for (const auto& e : std::filesystem::directory_iterator(cartella.str())) presenti.insert(e.path().filename().string());
    EXPECT_EQ(presenti, (std::set<std::string>{"Ambi.dat", "Terni.dat", "Quartine.dat", "Cinquine.dat"}));
    for (int tipo = 0; tipo < 4; ++tipo)
        EXPECT_EQ(LeggiTutto(cartella / std::string(NomeFileTop(tipo))), START(s, tipo, QuantiGruppiTop(tipo)));

    // An empty archive gives empty files, which the readers take as an empty list.
    ScriviFileTop(cartella.str(), IstantaneaDa({}));
    for (int tipo = 0; tipo < 4; ++tipo) EXPECT_EQ(LeggiTutto(cartella / std::string(NomeFileTop(tipo))), "");
}

}  // namespace QN_FILE_PROVA
