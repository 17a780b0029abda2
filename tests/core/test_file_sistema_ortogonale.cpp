// Saved SuperEnalotto systems: the lines written, the whole file checked before it is
// used, and a system that reloads to the same conditions and the same development.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Supporto.h"
#include "common/File.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "systems/FileSistema.h"
#include "systems/FileSistemaLotto.h"
#include "systems/FileSistemaOrtogonale.h"
#include "systems/StatoOrtogonale.h"
#include "tenlotto/MembroOrtogonaleDieci.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

void Scegli(StatoOrtogonale& s, std::initializer_list<int> numeri) {
    for (int n : numeri) ASSERT_EQ(s.Clic((n - 1) / 10 + 1, (n - 1) % 10 + 1), "");
}

void Esegui(StatoOrtogonale& s) {
    PreparazioneSviluppo p = s.PreparaSviluppo(nullptr);
    ASSERT_EQ(p.rifiuto, "");
    s.AvviaSviluppo();
    Avanzamento av;
    s.ConcludiSviluppo(Sviluppa(*p.richiesta, av), *p.richiesta, 50);
}

std::vector<std::string> Righe(const ColonneOrtogonali& c) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < c.Quante(); ++i) r.push_back(c.RigaReruderu(i));
    return r;
}

// The system of the file format's own example.
const char* Esempio =
    "Sistema=10 numeri sistema Integrale\r\n"
    "Lista=3 7 12 18 22 31 45 56 67 88 \r\n"
    "Presenze=3-7-\r\n"
    "PariDispari=3 -4 -\r\n"
    "Consecutivi=0-1-\r\n"
    "Somma=120 - 300\r\n"
    "Gruppi\r\n"
    "-3-7-12Punti1-2\r\n"
    "-45-56-67-88Punti0-1\r\n";

// A new builder opened on a saved system: conditions off, the file applied, "Elabora".
void Carica(StatoOrtogonale& s, std::string_view testo) {
    const LetturaSistema l = LeggiSistema(testo, MembroOrtogonaleSuper());
    ASSERT_TRUE(l.valido) << l.errore;
    s.AnnullaCondizioni();
    s.CaricaSistema(l.righe);
    Esegui(s);
}

TEST(FileSistemaSuper, EsempioScrittoERiletto) {
    StatoOrtogonale s(MembroOrtogonaleSuper());
    Scegli(s, {3, 7, 12, 18, 22, 31, 45, 56, 67, 88});
    s.SalvaPresenze({"3", "7"}, true);
    s.SalvaPariDispari({"3 - 3", "4 - 2"}, true);
    s.SalvaConsecutivi({"0 ", "1 "}, true);
    s.SalvaSomma(true, 120, 300);
    s.SalvaGruppi({{"-3-7-12", 1, 2}, {"-45-56-67-88", 0, 1}}, true);
    Esegui(s);
    ASSERT_GT(s.Colonne()->Quante(), 0u);
    const auto salvare = s.DaSalvare();
    ASSERT_TRUE(salvare);
    EXPECT_EQ(TestoSistema(*salvare), Esempio);

    StatoOrtogonale r(MembroOrtogonaleSuper());
    Carica(r, Esempio);
    EXPECT_EQ(r.Condizioni(), s.Condizioni());
    EXPECT_EQ(r.SistemaTipo(), s.SistemaTipo());
    EXPECT_EQ(Righe(*r.Colonne()), Righe(*s.Colonne()));
    EXPECT_EQ(TestoSistema(*r.DaSalvare()), Esempio);
}

TEST(FileSistemaSuper, RegoleDelLettore) {
    const MembroOrtogonale& m = MembroOrtogonaleSuper();
    // The last line may lack its line end; empty lines and unknown lines are passed over.
    LetturaSistema l = LeggiSistema("Sistema=12 numeri ridotto n-2\r\n\r\nNota\r\nLista=1 2 3 4 5 6 7 8 9 10 11 12 \r\n"
                                    "PariDispari=3 -4 -\r\nSomma=120 - 300",
                                    m);
    ASSERT_TRUE(l.valido) << l.errore;
    ASSERT_EQ(l.righe.size(), 4u);
    EXPECT_EQ(l.righe[0].quanti, 12);
    EXPECT_EQ(l.righe[0].testo, "12 numeri ridotto n-2");
    EXPECT_EQ(l.righe[2].valori, (std::vector<int>{3, 4}));
    EXPECT_EQ(l.righe[3].minimo, 120);
    EXPECT_EQ(l.righe[3].massimo, 300);

    // Only "Sistema=" and "Lista=": developed without conditions, the entry chosen kept.
    StatoOrtogonale s(m);
    Carica(s, "Sistema=12 numeri in 6 sestine a garanzia tre con 4 estratti\r\nLista=1 2 3 4 5 6 7 8 9 10 11 12 \r\n");
    EXPECT_EQ(s.IndiceVoce(), 2);
    EXPECT_FALSE(s.Condizioni().QualcunaAttiva());
    // An entry that the size does not offer leaves its first entry.
    StatoOrtogonale t(m);
    Carica(t, "Sistema=10 numeri in 99 sestine\r\nLista=1 2 3 4 5 6 7 8 9 10 \r\n");
    EXPECT_EQ(t.IndiceVoce(), 0);
    EXPECT_EQ(t.Colonne()->Quante(), 210u);
    // Condition lines before the forecast are lost with it; a "Gruppi" line without groups
    // is an active condition that rejects nothing.
    StatoOrtogonale u(m);
    Carica(u, "Sistema=10 numeri sistema Integrale\r\nPresenze=1-\r\nLista=1 2 3 4 5 6 7 8 9 10 \r\nGruppi\r\n");
    EXPECT_FALSE(u.Condizioni().presenzeAttiva);
    EXPECT_TRUE(u.Condizioni().gruppiAttiva);
    EXPECT_EQ(u.Colonne()->Quante(), 210u);
    EXPECT_TRUE(u.Riepilogo().gruppi.empty());
    // A number given twice is left to the forecast's check, which refuses the development.
    StatoOrtogonale v(m);
    const LetturaSistema doppio = LeggiSistema("Sistema=10 numeri sistema Integrale\r\nLista=7 3 7 \r\n", m);
    ASSERT_TRUE(doppio.valido);
    v.CaricaSistema(doppio.righe);
    EXPECT_EQ(v.Pronostico().Testo(), "3 7 7 ");
    EXPECT_EQ(v.Pronostico().Quanti(), 3);
}

TEST(FileSistemaSuper, FileRifiutati) {
    std::string cinquantasei = "Lista=";
    for (int n = 1; n <= 56; ++n) cinquantasei += std::to_string(n) + " ";
    std::string novantunoFisse = "Presenze=";
    for (int i = 0; i < 91; ++i) novantunoFisse += "5-";
    std::string centounoGruppi = "Gruppi\r\n";
    for (int i = 0; i < 101; ++i) centounoGruppi += "-1-2Punti0-1\r\n";
    const std::vector<std::pair<const char*, std::string>> casi = {
        {"quantità fuori elenco", "Sistema=9 numeri sistema Integrale"},
        {"quantità non numerica", "Sistema=xx numeri"},
        {"numero oltre 90", "Lista=3 7 91 "},
        {"numero non valido", "Lista=3 a 7 "},
        {"più di 55 numeri", cinquantasei},
        {"pari oltre 6", "PariDispari=7 -"},
        {"consecutivi oltre 5", "Consecutivi=6-"},
        {"fissa zero", "Presenze=0-"},
        {"più di 90 fisse", novantunoFisse},
        {"somma senza trattino", "Somma=120"},
        {"gruppo senza Punti", "Gruppi\r\n-3-7-12"},
        {"punti rovesciati", "Gruppi\r\n-3-7Punti2-1"},
        {"numero del gruppo oltre 90", "Gruppi\r\n-3-91Punti0-1"},
        {"gruppo senza trattino iniziale", "Gruppi\r\n3-7Punti1-2"},
        {"più di 100 gruppi", centounoGruppi},
    };
    for (const auto& [nome, testo] : casi) {
        const LetturaSistema l = LeggiSistema("Sistema=10 numeri sistema Integrale\r\n" + testo + "\r\n", MembroOrtogonaleSuper());
        EXPECT_FALSE(l.valido) << nome;
        EXPECT_FALSE(l.errore.empty()) << nome;
        EXPECT_TRUE(l.righe.empty()) << nome;
    }
}

TEST(FileSistemaSuper, FileSuDisco) {
    qntest::CartellaTemporanea cartella;
    const std::string prova = cartella / "prova.sup";
    SistemaDaSalvare lungo;
    lungo.sistema = "10 numeri sistema Integrale";
    for (int n = 1; n <= 10; ++n) lungo.lista.push_back(static_cast<uint8_t>(n));
    lungo.presenze = std::vector<std::string>{"1", "2"};
    lungo.gruppi = true;
    lungo.elencoGruppi = {{"-1-2", 0, 1}, {"-3-4", 0, 2}};
    ScriviSistema(prova, lungo);
    // Saving over it leaves only the new system, whole.
    SistemaDaSalvare corto;
    corto.sistema = "10 numeri sistema Integrale";
    corto.lista = lungo.lista;
    ScriviSistema(prova, corto);
    EXPECT_EQ(LeggiTutto(prova), "Sistema=10 numeri sistema Integrale\r\nLista=1 2 3 4 5 6 7 8 9 10 \r\n");
    // A name in another letter case is another file on this system.
    ScriviSistema(cartella / "PROVA.SUP", lungo);
    const LetturaSistema l = CaricaSistemaDaFile(cartella / "PROVA.SUP", MembroOrtogonaleSuper());
    ASSERT_TRUE(l.valido);
    EXPECT_EQ(l.righe.back().testo, "-3-4");
    EXPECT_EQ(LeggiTutto(prova), TestoSistema(corto));
    // A folder that does not exist: the write fails and nothing appears.
    EXPECT_ANY_THROW(ScriviSistema(cartella / "manca/prova.sup", corto));
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
    EXPECT_FALSE(CaricaSistemaDaFile(cartella / "nessuno.sup", MembroOrtogonaleSuper()).valido);
}

// A saved system file the user opens is refused at once when it is far larger than any
// system (its size is checked before a byte is read), a bad line is quoted in at most 80
// characters, and an empty file is no SuperEnalotto or Lotto system; an empty 10eLotto file
// (blank lines at most) is read as a system of no lines, one with any other text is refused.
TEST(FileSistemi, GrandiOstiliOVuotiRifiutati) {
    qntest::CartellaTemporanea cartella;
    // `quante` copies of `riga` after `testa`, written in blocks.
    auto scrivi = [&](const std::string& nome, const std::string& testa, const std::string& riga, std::size_t quante) {
        const std::string percorso = cartella / nome;
        std::ofstream f(percorso, std::ios::binary);
        f << testa;
        if (!riga.empty()) {
            const std::size_t perBlocco = std::max<std::size_t>(1, (1u << 20) / riga.size());
            std::string blocco;
            blocco.reserve(perBlocco * riga.size());
            for (std::size_t i = 0; i < perBlocco; ++i) blocco += riga;
            for (std::size_t i = 0; i < quante / perBlocco; ++i) f.write(blocco.data(), std::streamsize(blocco.size()));
            for (std::size_t i = 0; i < quante % perBlocco; ++i) f.write(riga.data(), std::streamsize(riga.size()));
        }
        return percorso;
    };
    using Lettore = std::function<std::string(const std::string&)>;  // the refusal, empty when read
    const Lettore zqv = [](const std::string& p) { return CaricaSistemaLotto(p).errore; };
    const Lettore sup = [](const std::string& p) { return CaricaSistemaDaFile(p, MembroOrtogonaleSuper()).errore; };
    const Lettore ten = [](const std::string& p) { return CaricaSistemaDaFile(p, MembroOrtogonaleDieci()).errore; };
    constexpr std::size_t cento = 100u << 20;
    const std::string lunga(200000, 'x');  // a line of 200,000 characters, within the size limit
    struct Caso {
        const char* nome;
        std::string percorso;
        Lettore leggi;
        std::string motivo;  // a part of the refusal
    };
    const std::string fineRiga = scrivi("a", "", "\r\n", cento / 2);
    const std::string numeri7 = scrivi("b", "", "Numeri=7\r\n", cento / 10);
    const Caso casi[] = {
        {"100 MB di fine riga (.sup)", fineRiga, sup, "è troppo grande: 104857600 byte, al più 262144"},
        {"100 MB di fine riga (.zqv)", fineRiga, zqv, "è troppo grande"},
        {"100 MB di Numeri=7 (.zqv)", numeri7, zqv, "è troppo grande: 104857600 byte"},
        {"100 MB di Numeri=7 (.ten)", numeri7, ten, "è troppo grande"},
        {"un byte oltre il limite", scrivi("c.sup", "Sistema=10 numeri sistema Integrale\r\n", " ",
                                           LimiteFileSistema + 1 - 37), sup, "al più 262144"},
        {"riga Lista= lunghissima (.sup)", scrivi("d.sup", "Sistema=10 numeri sistema Integrale\r\nLista=", lunga, 1),
         sup, "non numerico: \"" + lunga.substr(0, 80) + "...\""},
        {"riga Numeri= lunghissima (.zqv)", scrivi("d.zqv", "Numeri=", lunga, 1), zqv, "\"" + lunga.substr(0, 80) + "...\""},
        {"gruppo lunghissimo (.sup)",
         scrivi("d2.sup", "Sistema=10 numeri sistema Integrale\r\nLista=1 2 3 4 5 6 7 8 9 10 \r\nGruppi\r\n-", lunga, 1),
         sup, "gruppo senza \"Punti\": -" + lunga.substr(0, 79) + "..."},
        {"file vuoto (.sup)", scrivi("e.sup", "", "", 0), sup, "riga \"Sistema=\" mancante"},
        {"righe sconosciute (.ten)", scrivi("e.ten", "Prova\r\n", "", 0), ten, "riga \"Sistema=\" mancante"},
        {"solo righe vuote (.sup)", scrivi("f.sup", "", "\r\n", 1000), sup, "riga \"Sistema=\" mancante"},
        {"senza Lista= (.sup)", scrivi("g.sup", "Sistema=10 numeri sistema Integrale\r\n", "", 0), sup,
         "riga \"Lista=\" mancante"},
        {"file vuoto (.zqv)", scrivi("e.zqv", "", "", 0), zqv, "Manca la riga \"Numeri=\""},
        {"una cartella (.sup)", [&] {
             std::filesystem::create_directory(cartella / "h.sup");
             return cartella / "h.sup";
         }(), sup, "non è un file"},
    };
    for (const auto& c : casi) {
        const auto inizio = std::chrono::steady_clock::now();
        const std::string errore = c.leggi(c.percorso);
        const auto durata = std::chrono::steady_clock::now() - inizio;
        EXPECT_NE(errore.find(c.motivo), std::string::npos) << c.nome << ": " << errore.substr(0, 300);
        EXPECT_LT(errore.size(), 400u) << c.nome;
        EXPECT_LT(durata, std::chrono::seconds(2)) << c.nome;
    }
    for (const std::string& vuoto : {scrivi("v.ten", "", "", 0), scrivi("w.ten", " \r\n", "\r\n", 3)}) {
        const LetturaSistema l = CaricaSistemaDaFile(vuoto, MembroOrtogonaleDieci());
        EXPECT_TRUE(l.valido) << vuoto << ": " << l.errore;
        EXPECT_TRUE(l.righe.empty()) << vuoto;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
