// The formations file and the exported tables file: the slot codec at its limits, the
// changes of the table manager, the answers of the input boxes, the export and the
// organiser, and every rewrite under a failure at each step of the safe replace.

#include <gtest/gtest.h>

#include <filesystem>

#include "Supporto.h"
#include "common/File.h"
#include "usertables/Formazioni.h"
#include "usertables/TabelleUtente.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

std::string Testo(std::string_view t) {
    std::string b;
    b.push_back(static_cast<char>(t.size() & 0xFF));
    b.push_back(static_cast<char>(t.size() >> 8));
    return b.append(t);
}
// A slot written byte by byte as the file holds it.
std::string Slot(std::string_view nome, std::string_view prima) {
    std::string s = Testo(nome) + Testo(prima);
    for (int i = 1; i < SeriePerFormazione; ++i) s += Testo("");
    s.resize(DimensioneRecordFormazione, '\0');
    return s;
}

FormazioneUtente Tabella(std::string nome, std::vector<std::string> serie) {
    serie.resize(SeriePerFormazione);
    return {std::move(nome), std::move(serie)};
}

// Ten series of twenty two-digit numbers: 600 characters.
std::vector<std::string> DieciSerieDaVenti() {
    std::vector<std::string> v;
    for (int s = 0; s < 10; ++s) {
        std::vector<int> n;
        for (int i = 0; i < 20; ++i) n.push_back(10 + (s * 7 + i * 3) % 80);
        v.push_back(TestoSerieFormazione(n));
    }
    return v;
}

const char* const Passi[] = {"scritto", "riserva", "giornale", "sostituzione", "sostituito", "sincronizza"};

}  // namespace

TEST(Formazioni, SlotLettiEDanneggiati) {
    bool danneggiato = true;
    auto f = DecodificaFormazioni(Slot("Decine", " 1 2 3") + Slot("Citt\xe0", ""), &danneggiato);
    EXPECT_FALSE(danneggiato);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].nome, "Decine");
    EXPECT_EQ(f[0].serie.size(), 300u);
    EXPECT_EQ(f[0].serie[0], " 1 2 3");
    EXPECT_EQ(f[1].nome, "Città");

    // A last slot cut short, and a length running past its slot: the slots before it.
    for (std::string rotto : {Slot("A", "x").substr(0, 700), Slot("A", "x")}) {
        if (rotto.size() == std::size_t(DimensioneRecordFormazione)) {
            rotto[0] = static_cast<char>(0xFF);  // a name of 32767 bytes
            rotto[1] = static_cast<char>(0x7F);
        }
        f = DecodificaFormazioni(Slot("Buona", "") + rotto, &danneggiato);
        EXPECT_TRUE(danneggiato);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].nome, "Buona");
    }
    // The last series may end exactly at the slot's end.
    std::string pieno = Testo(std::string(600, 'n'));
    for (int i = 0; i < SeriePerFormazione; ++i) pieno += Testo(i == 299 ? "12" : "");
    ASSERT_EQ(pieno.size(), std::size_t(DimensioneRecordFormazione));
    f = DecodificaFormazioni(pieno, &danneggiato);
    EXPECT_FALSE(danneggiato);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].serie[299], "12");

    EXPECT_TRUE(LeggiFormazioni("/percorso/che/non/esiste/Formazioni", &danneggiato).empty());
    EXPECT_FALSE(danneggiato);
    EXPECT_EQ(NumeroTabelle(DecodificaFormazioni(Slot("A", "") + Slot("", "") + Slot("B", ""))), 1);
}

TEST(Formazioni, IRecordTornanoComeErano) {
    const std::vector<std::string> dieci = DieciSerieDaVenti();
    const std::vector<FormazioneUtente> tabelle = {
        Tabella("Semplice", {" 1 2", " 90 45 3"}),
        Tabella("Città à è", {" 5 6 7"}),
        Tabella("Nove", {dieci.begin(), dieci.end() - 1}),
        Tabella("Xy", dieci),  // ten series of twenty and a name of two: exactly 602 characters
    };
    ASSERT_EQ(CaratteriPerFormazione, 602);  // what the last table fills
    const std::string dati = CodificaFormazioni(tabelle);
    ASSERT_EQ(dati.size(), tabelle.size() * DimensioneRecordFormazione);
    // The accented name is stored in one byte per letter.
    EXPECT_EQ(dati.substr(DimensioneRecordFormazione, 11), Testo("Citt\xe0 \xe0 \xe8"));
    bool danneggiato = true;
    EXPECT_EQ(DecodificaFormazioni(dati, &danneggiato), tabelle);
    EXPECT_FALSE(danneggiato);

    // One character more does not fit: nothing is encoded.
    const FormazioneUtente troppo = Tabella(std::string(3, 'x'), DieciSerieDaVenti());
    EXPECT_FALSE(CodificaFormazione(troppo));
    EXPECT_THROW(CodificaFormazioni({tabelle[0], troppo}), ErroreFormazioni);
    std::vector<std::string> serie(301, " 1 2");
    EXPECT_FALSE(CodificaFormazione({"Troppe", serie}));
}

TEST(Formazioni, CambiDelGestore) {
    using Slots = std::vector<FormazioneUtente>;
    const Slots file = {Tabella("Uno", {" 1 2", " 3 4"}), Tabella("Due", {" 5 6"}), Tabella("Uno", {" 7 8"}),
                        Tabella("", {}), Tabella("Dopo", {" 9 10"})};

    // A new table goes into the first empty-named slot: the file keeps its length.
    Slots s = ConNuovaTabella(file, "Tre", {" 11 12"});
    ASSERT_EQ(s.size(), file.size());
    EXPECT_EQ(s[3].nome, "Tre");
    EXPECT_EQ(NumeroTabelle(s), 5);
    s = ConNuovaTabella(Slots{file[0]}, "Tre", {" 11 12"});
    ASSERT_EQ(s.size(), 2u);  // past the end: a new slot
    EXPECT_EQ(s[1].serie[0], " 11 12");
    EXPECT_EQ(s[1].serie.size(), 300u);

    // Names: ">" refused, a name present refused whatever its letter case.
    const auto avviso = [](auto&& f, std::string_view atteso) {
        try {
            f();
            ADD_FAILURE() << "accettato";
        } catch (const ErroreFormazioni& e) {
            EXPECT_EQ(e.tipo(), ErroreFormazioni::Tipo::Avviso);
            EXPECT_EQ(e.what(), std::string(atteso));
        }
    };
    avviso([&] { ConNuovaTabella(file, "a>b", {" 1 2"}); }, MessaggioNomeConMaggiore);
    avviso([&] { ConNuovaTabella(file, "DUE", {" 1 2"}); }, MessaggioNomePresente);
    avviso([&] { ConNuovaTabella(file, "dopo", {" 1 2"}); }, MessaggioNomePresente);
    avviso([&] { ConNomeCambiato(file, "Due", "uno"); }, MessaggioNomePresente);
    avviso([&] { ConNomeCambiato(file, "Due", ">Due"); }, MessaggioNomeConMaggiore);
    EXPECT_TRUE(StessoNome("Città", "CITTÀ"));
    EXPECT_FALSE(StessoNome("Citta", "Città"));
    EXPECT_THROW(ConNuovaTabella(file, "Grande", std::vector<std::string>(11, std::string(59, '1'))), ErroreFormazioni);

    // A rename gives every slot of the name the new one; the table's own name in
    // another letter case is no conflict.
    s = ConNomeCambiato(file, "Uno", "UNO");
    EXPECT_EQ(s[0].nome, "UNO");
    EXPECT_EQ(s[2].nome, "UNO");
    EXPECT_EQ(CodificaFormazioni(s).size(), CodificaFormazioni(file).size());
    EXPECT_EQ(ConNomeCambiato(file, "Uno", ""), file);

    // An added series takes the first free place of every slot of the name.
    s = ConSerieAggiunta(file, "Uno", " 5 17");
    EXPECT_EQ(s[0].serie[2], " 5 17");
    EXPECT_EQ(s[2].serie[1], " 5 17");
    EXPECT_EQ(s[1], file[1]);

    // A series taken out of a table of two slots: every slot of the name holds the
    // series left, packed from place 1.
    s = ConSerieTolta(file, "Uno", 1);
    EXPECT_EQ(SerieDellaFormazione(s[0]), (std::vector<std::string>{" 1 2", " 7 8"}));
    EXPECT_EQ(SerieDellaFormazione(s[2]), (std::vector<std::string>{" 1 2", " 7 8"}));
    s = ConSerieTolta(file, "Due", 0);
    EXPECT_TRUE(SerieDellaFormazione(s[1]).empty());
    EXPECT_THROW(ConSerieTolta(file, "Due", 1), ErroreFormazioni);

    // Deleting a table drops every slot of its name.
    s = SenzaTabella(file, "Uno");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].nome, "Due");
    EXPECT_EQ(s[2].nome, "Dopo");
}

TEST(Formazioni, RisposteDelleCaselle) {
    struct Caso {
        const char* risposta;
        std::optional<int> numero;
        std::string_view messaggio;
    };
    const std::vector<int> presenti = {7, 12};
    const Caso numeri[] = {
        {"5", 5, {}},       {"05", 5, {}},       {" 90 ", 90, {}},  {"1", 1, {}},
        {"5.5", {}, MessaggioValoreValido},      {"1e1", {}, MessaggioValoreValido},
        {"0", {}, MessaggioValoreValido},        {"91", {}, MessaggioValoreValido},
        {"abc", {}, MessaggioValoreValido},      {"-3", {}, MessaggioValoreValido},
        {"1 2", {}, MessaggioValoreValido},      {"12", {}, MessaggioNumeroRipetuto},
    };
    for (const Caso& c : numeri) {
        const auto r = LeggiNumeroSerie(c.risposta, presenti);
        EXPECT_EQ(r.valore, c.numero) << c.risposta;
        EXPECT_EQ(r.messaggio, c.messaggio) << c.risposta;
    }
    const Caso quanti[] = {
        {"3", 3, {}}, {"20", 20, {}}, {"0", 0, {}}, {"21", {}, MessaggioMassimo20Numeri},
        {"2,5", {}, MessaggioValoreNumerico}, {"tre", {}, MessaggioValoreNumerico},
    };
    for (const Caso& c : quanti) {
        const auto r = LeggiQuantiNumeri(c.risposta);
        EXPECT_EQ(r.valore, c.numero) << c.risposta;
        EXPECT_EQ(r.messaggio, c.messaggio) << c.risposta;
    }
    // What the boxes give is stored in plain digits.
    EXPECT_EQ(TestoSerieFormazione({5, 7}), " 5 7");
}

TEST(Formazioni, OgniRiscritturaGuastaLasciaIlFileIntero) {
    qntest::CartellaTemporanea dir;
    std::filesystem::create_directories(dir / "Impostazioni");
    const std::string percorso = dir / "Impostazioni/Formazioni";
    const std::vector<FormazioneUtente> iniziali = {Tabella("Uno", {" 1 2", " 3 4"}), Tabella("Due", {" 5 6"})};
    ScriviFileFormazioni(percorso, iniziali);
    const std::string prima = LeggiTutto(percorso);

    using Cambio = std::function<std::vector<FormazioneUtente>(std::vector<FormazioneUtente>)>;
    const std::pair<const char*, Cambio> cambi[] = {
        {"salva", [](auto s) { return ConNuovaTabella(std::move(s), "Tre", {" 7 8"}); }},
        {"rinomina", [](auto s) { return ConNomeCambiato(std::move(s), "Uno", "Primo"); }},
        {"aggiungi", [](auto s) { return ConSerieAggiunta(std::move(s), "Due", " 9 10"); }},
        {"togli", [](auto s) { return ConSerieTolta(std::move(s), "Uno", 0); }},
        {"elimina", [](auto s) { return SenzaTabella(std::move(s), "Uno"); }},
    };
    for (const auto& [nome, cambio] : cambi)
        for (const char* passo : Passi) {
            ImpostaPuntoGuasto([p = std::string(passo)](std::string_view q) {
                if (q == p) throw ErroreFile("disco guasto");
            });
            EXPECT_THROW(ScriviFileFormazioni(percorso, cambio(CaricaFileFormazioni(percorso))), ErroreFile)
                << nome << " " << passo;
            ImpostaPuntoGuasto(nullptr);
            ASSERT_EQ(LeggiTutto(percorso), prima) << nome << " " << passo;
        }

    // A temporary file left by a crash never reaches the result, and goes.
    const std::string avanzo = dir / "Impostazioni/.Formazioni.qn-nuovo-ABC123";
    {
        std::FILE* f = std::fopen(avanzo.c_str(), "wb");
        const std::string vecchio = CodificaFormazioni({Tabella("Fantasma", {" 1"}), Tabella("A", {}), Tabella("B", {})});
        std::fwrite(vecchio.data(), 1, vecchio.size(), f);
        std::fclose(f);
    }
    ScriviFileFormazioni(percorso, SenzaTabella(CaricaFileFormazioni(percorso), "Uno"));
    EXPECT_FALSE(std::filesystem::exists(avanzo));
    const auto dopo = CaricaFileFormazioni(percorso);
    ASSERT_EQ(dopo.size(), 1u);  // one slot shorter, no stale slot
    EXPECT_EQ(dopo[0].nome, "Due");

    // A record that does not fit: nothing is written.
    const std::string ora = LeggiTutto(percorso);
    EXPECT_THROW(ScriviFileFormazioni(percorso, ConNomeCambiato(dopo, "Due", std::string(700, 'x'))), ErroreFormazioni);
    EXPECT_EQ(LeggiTutto(percorso), ora);

    // A damaged file is reported and never read as tables.
    SostituisciFile(percorso, ora + ora.substr(0, 10));
    try {
        CaricaFileFormazioni(percorso);
        ADD_FAILURE() << "letto";
    } catch (const ErroreFormazioni& e) {
        EXPECT_EQ(e.tipo(), ErroreFormazioni::Tipo::Danneggiato);
        EXPECT_EQ(e.what(), std::string(MessaggioFormazioniDanneggiate));
    }
    // A missing file holds no table and is not created by reading.
    EXPECT_TRUE(CaricaFileFormazioni(dir / "Impostazioni/Nessuno").empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Impostazioni/Nessuno"));
}

// ---- the exported tables

TEST(TabelleUtente, EsportazioneEOrganizzazione) {
    const FormazioneUtente cinque = Tabella("Cinque", {" 1 2", "", " 3 4", " 5 6", " 7 8", " 9 10"});
    std::string t = ConTabellaEsportata("", cinque);
    EXPECT_EQ(t, ">Cinque\r\n 1 2\r\n 3 4\r\n 5 6\r\n 7 8\r\n 9 10\r\n");
    // Twice: two blocks of one name; the first is the one that opens.
    t = ConTabellaEsportata(t, Tabella("Città", {" 11 12"}));
    t = ConTabellaEsportata(t, cinque);
    EXPECT_EQ(NomiTabelle(t), (std::vector<std::string>{"Cinque", "Città", "Cinque"}));
    EXPECT_NE(t.find(">Citt\xe0\r\n"), std::string::npos);
    EXPECT_EQ(GruppiTabella(t, "Città"), std::vector<std::string>{" 11 12"});
    // A file whose last line has no ending: the block still starts its own line.
    EXPECT_EQ(ConTabellaEsportata(">A\r\n 1 2", Tabella("B", {" 3"})), ">A\r\n 1 2\r\n>B\r\n 3\r\n");

    // B then A: B's block first; a name listed twice gives its first block twice;
    // tables left out are gone.
    const std::string file = ">A\r\n 1 2\r\n>B\n 3 4\n 5 6\r\n>C\r\n 7 8\r\n";
    auto r = RiorganizzaTabelle(file, {"B", "A"});
    EXPECT_EQ(r.testo, ">B\r\n 3 4\r\n 5 6\r\n>A\r\n 1 2\r\n");
    EXPECT_TRUE(r.mancanti.empty());
    r = RiorganizzaTabelle(file, {"C", "C"});
    EXPECT_EQ(r.testo, ">C\r\n 7 8\r\n>C\r\n 7 8\r\n");
    r = RiorganizzaTabelle(file, {"A", "Sparita", " 1 2"});
    EXPECT_EQ(r.mancanti, (std::vector<std::string>{"Sparita", " 1 2"}));  // a series line is no header

    // Every line of a table, and at most 300 handed over.
    std::string grande = ">G\r\n";
    for (int i = 1; i <= 301; ++i) grande += " " + std::to_string(i % 90 + 1) + "\r\n";
    EXPECT_EQ(RigheTabella(grande, "G")->size(), 301u);
    EXPECT_EQ(GruppiTabella(grande, "G")->size(), 300u);
}

}  // namespace QN_FILE_PROVA
