#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/AccessoEstrazioni.h"
#include "archive/ArchiviPersonali.h"
#include "archive/ImportaTesto.h"
#include "archive/Istantanea.h"
#include "common/File.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;
using qntest::CartellaTemporanea;
namespace fs = std::filesystem;

namespace {

// The real archive, built once in memory from the text data: its bytes and its snapshot.
struct Reale {
    std::string lotto;
    Istantanea archivio;
};
const Reale& reale() {
    static const Reale r = [] {
        auto f = CostruisciFileArchivio(ImportaLottoTesto(LeggiTutto(qntest::CartellaDati() + "/lotto-storico.txt")));
        const auto n = static_cast<int32_t>(f.lotto.size() / DimensioneRecordEstrazione);
        Reale x;
        x.archivio = CostruisciIstantanea(f.lotto, 1, f.nazionale, n);
        x.lotto = std::move(f.lotto);
        return x;
    }();
    return r;
}

// Weekday 0 = Monday ... 6 = Sunday, through the standard calendar.
int giornoCalendario(const RecordEstrazione& r) {
    using namespace std::chrono;
    const weekday w{sys_days{year{r.Anno} / month{unsigned(r.Mese)} / day{unsigned(r.Giorno)}}};
    return int((w.c_encoding() + 6) % 7);
}

// The filters applied the long way: for each draw, its monthly index is found by
// walking back over the in-range draws while they share its month number.
std::vector<int32_t> filtraAMano(const Istantanea& a, const FiltriArchivio& f) {
    auto inRange = [&](int32_t i) { return a.estrazione(i).Anno >= f.annoDal && a.estrazione(i).Anno <= f.annoAl; };
    std::vector<int32_t> out;
    for (int32_t i = a.primo; i <= a.ultimo; ++i) {
        if (!inRange(i)) continue;
        const auto& r = a.estrazione(i);
        int indice = 1;
        for (int32_t j = i - 1; j >= a.primo; --j) {
            if (!inRange(j)) continue;
            if (a.estrazione(j).Mese != r.Mese) break;
            ++indice;
        }
        const bool pari = r.Anno % 2 == 0;
        if ((f.parita == 1 && !pari) || (f.parita == 2 && pari)) continue;
        if (!f.tuttiIndici && (indice > 9 || !f.indici[indice - 1])) continue;
        if (!f.tuttiMesi && !f.mesi[r.Mese - 1]) continue;
        if (!f.tuttiGiorni && !f.giorni[giornoCalendario(r)]) continue;
        out.push_back(i);
    }
    return out;
}

FiltriArchivio filtri(int dal, int al) {
    FiltriArchivio f;
    f.annoDal = dal;
    f.annoAl = al;
    return f;
}

std::vector<RecordEstrazione> leggiArchivio(const std::string& percorso) {
    const auto s = CaricaIstantanea(percorso);
    return s.record;
}

// The 24 draws of the first of each month of 1990 and 1991.
FiltriArchivio primiDelMese9091() {
    auto f = filtri(1990, 1991);
    f.tuttiIndici = false;
    f.indici[0] = true;
    return f;
}

// The last year of the data, the default end of the filters' years.
int16_t ultimoAnno() { return qntest::UltimaDataReale().Anno; }

}  // namespace

// The filter engine agrees with the long-hand filter on the real archive, for the
// settings of the window's examples and for many random combinations.
TEST(ArchiviPersonali, FiltriComeIlCalcoloAMano) {
    qn::Avanzamento av;
    const auto& a = reale().archivio;
    const int32_t n = qntest::EstrazioniReali();
    ASSERT_EQ(a.quante(), n);

    // Defaults: the whole archive.
    const auto tutte = EstrazioniFiltrate(a, filtri(1871, ultimoAnno()), av);
    ASSERT_EQ(tutte.size(), std::size_t(n));
    EXPECT_EQ(tutte.front(), 1);
    EXPECT_EQ(tutte.back(), n);

    // First draw of each month of 1990 and 1991.
    const auto primi = EstrazioniFiltrate(a, primiDelMese9091(), av);
    ASSERT_EQ(primi.size(), 24u);
    for (std::size_t k = 0; k < primi.size(); ++k) {
        const auto& r = a.estrazione(primi[k]);
        EXPECT_EQ(r.Mese, int(k % 12) + 1);
        EXPECT_EQ(r.Anno, k < 12 ? 1990 : 1991);
        EXPECT_NE(a.estrazione(primi[k] - 1).Mese, r.Mese);
    }

    // "Pari" on 1990-1991: the draws of 1990 only.
    auto pari = filtri(1990, 1991);
    pari.parita = 1;
    const auto p = EstrazioniFiltrate(a, pari, av);
    ASSERT_FALSE(p.empty());
    for (int32_t i : p) EXPECT_EQ(a.estrazione(i).Anno, 1990);
    EXPECT_EQ(p, filtraAMano(a, pari));

    // December Saturdays, in date order.
    auto dicSab = filtri(1871, ultimoAnno());
    dicSab.tuttiMesi = false;
    dicSab.mesi[11] = true;
    dicSab.tuttiGiorni = false;
    dicSab.giorni[5] = true;
    const auto ds = EstrazioniFiltrate(a, dicSab, av);
    ASSERT_FALSE(ds.empty());
    for (int32_t i : ds) {
        EXPECT_EQ(a.estrazione(i).Mese, 12);
        EXPECT_EQ(giornoCalendario(a.estrazione(i)), 5);
    }
    EXPECT_EQ(ds, filtraAMano(a, dicSab));

    // Random combinations against the long-hand filter.
    std::mt19937 g(20240611);
    for (int caso = 0; caso < 150; ++caso) {
        FiltriArchivio f;
        f.annoDal = 1871 + int(g() % 160);
        f.annoAl = f.annoDal + 1 + int(g() % 40);
        f.parita = int(g() % 3);
        f.tuttiIndici = g() % 3 == 0;
        for (auto& b : f.indici) b = g() % 3 == 0;
        f.tuttiMesi = g() % 3 == 0;
        for (auto& b : f.mesi) b = g() % 2 == 0;
        f.tuttiGiorni = g() % 3 == 0;
        for (auto& b : f.giorni) b = g() % 2 == 0;
        ASSERT_EQ(EstrazioniFiltrate(a, f, av), filtraAMano(a, f))
            << "caso " << caso << " anni " << f.annoDal << "-" << f.annoAl << " parita " << f.parita;
    }
}

// Names typed for a new archive: only a safe set of characters, 1 to 15 of them, and
// no name already in the list, whatever its case.
TEST(ArchiviPersonali, ControlloDelNome) {
    const std::vector<VoceArchivio> elenco = {
        {"COMPLETO", "/p/Archivio/Lotto.dat", true},
        {"ESTATE", "/p/Impostazioni/estate.arc", false},
    };
    const std::string ok;
    const std::string vuoto(MessaggioNomeVuoto), esiste(MessaggioNomeEsistente), errato(MessaggioNomeNonValido);
    const std::pair<std::string, std::string> casi[] = {
        {"Inverno", ok},
        {"A", ok},
        {"estate 2024", ok},
        {"ab-cd_EF 12", ok},
        {"ABCDEFGHIJKLMNO", ok},  // 15 characters
        {"", vuoto},
        {"   ", vuoto},
        {"completo", esiste},
        {"Completo", esiste},
        {"Estate", esiste},
        {"ESTATE", esiste},
        {"ABCDEFGHIJKLMNOP", errato},  // 16 characters
        {"../x", errato},
        {"..", errato},
        {"a/b", errato},
        {"a\\b", errato},
        {"a?", errato},
        {"a.b", errato},
        {"a:b", errato},
        {" inizio", errato},
        {"fine ", errato},
        {"citt\xc3\xa0", errato},
    };
    for (const auto& [nome, atteso] : casi) {
        EXPECT_EQ(ControllaNomeArchivio(nome, elenco), atteso) << "[" << nome << "]";
        EXPECT_EQ(NomeArchivioValido(nome), atteso.empty() || atteso == esiste) << "[" << nome << "]";
    }
    EXPECT_EQ(PercorsoNuovoArchivio("/p/Impostazioni", "Estate 2"), "/p/Impostazioni/ESTATE 2.arc");

    const std::pair<std::string, std::pair<std::string, std::string>> percorsi[] = {
        {"/p/Impostazioni/ESTATE.arc", {"ESTATE.arc", "ESTATE"}},
        {"C:\\q\\Archivio\\Lotto.dat", {"Lotto.dat", "Lotto"}},
        {"nome", {"nome", "nome"}},
        {"C:\\x\\.profilo", {".profilo", ".profilo"}},
        {"/p/.arc", {".arc", ".arc"}},
        {"/p/a.b.arc", {"a.b.arc", "a.b"}},
    };
    for (const auto& [p, atteso] : percorsi) {
        EXPECT_EQ(NomeFile(p), atteso.first) << p;
        EXPECT_EQ(NomeFileSenzaEstensione(p), atteso.second) << p;
    }
}

// An archive whose file is named in small letters is listed in capitals but keeps its
// own file: the panel, the deletion check and the deletion act on that file, and no
// empty file with the capitalised name appears.
TEST(ArchiviPersonali, NomeMostratoENomeReale) {
    qn::Avanzamento av;
    CartellaTemporanea c;
    const std::string imp = c / "Impostazioni";
    fs::create_directories(imp);
    fs::create_directories(c / "Archivio");
    const std::string lotto = c / "Archivio/Lotto.dat";
    SostituisciFile(lotto, reale().lotto);
    GeneratoreCasuale g(1);
    ASSERT_EQ(CreaArchivioPersonale(imp + "/estate.arc", reale().archivio, primiDelMese9091(), false, g, av), 24);
    ASSERT_EQ(CreaArchivioPersonale(imp + "/Inverno.ARC", reale().archivio, primiDelMese9091(), false, g, av), 24);
    SostituisciFile(imp + "/.arc", "x");
    SostituisciFile(imp + "/Quendrix.ini", "x");
    fs::create_directories(imp + "/cartella.arc");

    const auto elenco = ElencoArchivi(imp, lotto);
    ASSERT_EQ(elenco.size(), 3u);
    EXPECT_EQ(elenco[0], (VoceArchivio{"COMPLETO", lotto, true}));
    // In the order of the names shown, whatever the case on disk.
    EXPECT_EQ(elenco[1], (VoceArchivio{"ESTATE", imp + "/estate.arc", false}));
    EXPECT_EQ(elenco[2], (VoceArchivio{"INVERNO", imp + "/Inverno.ARC", false}));

    // The complete archive in use.
    auto d = DescriviArchivioInUso(lotto, lotto);
    EXPECT_EQ(d.tipo, "COMPLETO");
    EXPECT_EQ(d.nome, "NOME : completo");
    EXPECT_EQ(d.estrazioni, "Estrazioni: " + std::to_string(qntest::EstrazioniReali()));
    EXPECT_EQ(d.periodo, "Dal 7/1/1871 Al " + TestoData(qntest::UltimaDataReale()));

    // ESTATE in use: its own file, listed name and file name apart.
    const std::string inUso = elenco[1].percorso;
    ASSERT_TRUE(ArchivioUtilizzabile(inUso));
    d = DescriviArchivioInUso(inUso, lotto);
    EXPECT_EQ(d.tipo, "PERSONALIZZATO");
    EXPECT_EQ(d.nome, "NOME : estate");
    EXPECT_EQ(d.estrazioni, "Estrazioni: 24");
    EXPECT_EQ(DimensioneFile(inUso), 24u * 106u);
    EXPECT_FALSE(EsisteFile(imp + "/ESTATE.arc"));
    EXPECT_FALSE(ArchivioUtilizzabile(imp + "/ESTATE.arc"));
    EXPECT_FALSE(EsisteFile(imp + "/ESTATE.arc"));

    // Deletion: never the complete archive, never the archive in use (however its path
    // is spelt), otherwise the listed file itself.
    EXPECT_EQ(ControllaEliminazione(elenco[0], lotto, lotto), MessaggioEliminaCompleto);
    EXPECT_EQ(ControllaEliminazione(elenco[0], lotto, inUso), MessaggioEliminaCompleto);
    EXPECT_EQ(ControllaEliminazione(elenco[1], lotto, inUso), MessaggioEliminaInUso);
    EXPECT_EQ(ControllaEliminazione(elenco[1], lotto, imp + "/../Impostazioni/./estate.arc"), MessaggioEliminaInUso);
    EXPECT_THROW(EliminaArchivioPersonale(elenco[1], lotto, inUso), ErroreArchivio);
    EXPECT_THROW(EliminaArchivioPersonale(elenco[0], lotto, inUso), ErroreArchivio);
    EXPECT_TRUE(EsisteFile(inUso));
    EXPECT_TRUE(EsisteFile(lotto));

    EXPECT_EQ(ControllaEliminazione(elenco[2], lotto, inUso), "");
    EliminaArchivioPersonale(elenco[2], lotto, inUso);
    EXPECT_FALSE(EsisteFile(imp + "/Inverno.ARC"));
    EXPECT_EQ(ControllaEliminazione(elenco[1], lotto, lotto), "");
    EliminaArchivioPersonale(elenco[1], lotto, lotto);
    EXPECT_FALSE(EsisteFile(inUso));
    EXPECT_EQ(ElencoArchivi(imp, lotto).size(), 1u);
    EXPECT_EQ(ElencoArchivi(c / "manca", lotto).size(), 1u);
}

// Creation: a record-for-record copy with the default filters; no file at all when no
// draw passes; an old file of the same name is replaced whole, and only when the new
// content is complete.
TEST(ArchiviPersonali, Creazione) {
    qn::Avanzamento av;
    CartellaTemporanea c;
    const std::string imp = c / "Impostazioni";
    GeneratoreCasuale g(7);

    const std::string copia = PercorsoNuovoArchivio(imp, "Copia");
    EXPECT_EQ(CreaArchivioPersonale(copia, reale().archivio, filtri(1871, ultimoAnno()), false, g, av),
              qntest::EstrazioniReali());
    EXPECT_EQ(LeggiTutto(copia), reale().lotto);

    // Sundays of 1990-1999: the archive holds none, so nothing is written.
    auto domeniche = filtri(1990, 1999);
    domeniche.tuttiGiorni = false;
    domeniche.giorni[6] = true;
    ASSERT_TRUE(filtraAMano(reale().archivio, domeniche).empty());
    const std::string vuoto = PercorsoNuovoArchivio(imp, "Vuoto");
    EXPECT_EQ(CreaArchivioPersonale(vuoto, reale().archivio, domeniche, false, g, av), 0);
    EXPECT_FALSE(EsisteFile(vuoto));

    // A longer stale file of the same name leaves no tail behind.
    const std::string estate = PercorsoNuovoArchivio(imp, "estate");
    SostituisciFile(estate, std::string(50 * 106, '\x07'));
    ASSERT_EQ(CreaArchivioPersonale(estate, reale().archivio, primiDelMese9091(), false, g, av), 24);
    const std::string vecchio = LeggiTutto(estate);
    ASSERT_EQ(vecchio.size(), 24u * 106u);
    const auto primi = EstrazioniFiltrate(reale().archivio, primiDelMese9091(), av);
    const auto letti = leggiArchivio(estate);
    ASSERT_EQ(letti.size(), 24u);
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(letti[k], reale().archivio.estrazione(primi[k]));

    // A failure while the new file is being put in place keeps the old archive whole.
    for (const char* passo : {"scritto"}) {
        ImpostaPuntoGuasto([passo](std::string_view p) {
            if (p == passo) throw ErroreFile("guasto simulato");
        });
        EXPECT_THROW(CreaArchivioPersonale(estate, reale().archivio, filtri(1871, ultimoAnno()), true, g, av),
                     ErroreFile);
        ImpostaPuntoGuasto(nullptr);
        EXPECT_EQ(LeggiTutto(estate), vecchio) << passo;
    }
    for (const auto& e : fs::directory_iterator(imp))
        EXPECT_EQ(e.path().extension(), ".arc") << "file lasciato: " << e.path();
}

// Random archives: the dates and the undrawn wheels of the real draws, five distinct
// numbers 1..90 on every drawn wheel; the same seed gives the same archive.
TEST(ArchiviPersonali, ArchivioCasuale) {
    qn::Avanzamento av;
    CartellaTemporanea c;
    const auto& a = reale().archivio;
    // 1871-1900: many wheels were not drawn then.
    const auto f = filtri(1871, 1900);
    const auto indici = EstrazioniFiltrate(a, f, av);

    auto crea = [&](const std::string& nome, uint64_t seme) {
        GeneratoreCasuale g(seme);
        const std::string p = c / nome;
        EXPECT_EQ(CreaArchivioPersonale(p, a, f, true, g, av), int32_t(indici.size()));
        return p;
    };
    const std::string uno = crea("UNO.arc", 42), due = crea("DUE.arc", 42), tre = crea("TRE.arc", 43);
    EXPECT_EQ(LeggiTutto(uno), LeggiTutto(due));
    EXPECT_NE(LeggiTutto(uno), LeggiTutto(tre));

    int nonEstratte = 0, uguali = 0, totali = 0;
    for (const std::string& p : {uno, tre}) {
        const auto letti = leggiArchivio(p);
        ASSERT_EQ(letti.size(), indici.size());
        for (std::size_t k = 0; k < letti.size(); ++k) {
            const auto& vero = a.estrazione(indici[k]);
            const auto& r = letti[k];
            ASSERT_EQ(r.data(), vero.data());
            for (int w = 0; w < NumeroRuote; ++w) {
                if (!vero.ruotaEstratta(w)) {
                    ++nonEstratte;
                    EXPECT_EQ(r.Numeri[w], vero.Numeri[w]);
                    continue;
                }
                std::set<int> visti;
                for (int n : r.Numeri[w]) {
                    EXPECT_GE(n, 1);
                    EXPECT_LE(n, 90);
                    visti.insert(n);
                }
                EXPECT_EQ(visti.size(), 5u) << "estrazione " << indici[k] << " ruota " << w;
                ++totali;
                if (r.Numeri[w] == vero.Numeri[w]) ++uguali;
            }
        }
    }
    EXPECT_GT(nonEstratte, 0);
    EXPECT_LT(uguali, 2) << "su " << totali;

    // Every number 1..90 comes up, nothing outside.
    GeneratoreCasuale g;
    std::array<int, 91> conteggi{};
    for (int i = 0; i < 90000; ++i) {
        const int n = g.numero();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 90);
        ++conteggi[n];
    }
    for (int n = 1; n <= 90; ++n) EXPECT_GT(conteggi[n], 700) << n;
}

// The details report, line by line.
TEST(ArchiviPersonali, Dettagli) {
    qn::Avanzamento av;
    const auto& a = reale().archivio;
    auto sottoinsieme = [&](const FiltriArchivio& f) {
        std::string byte;
        for (int32_t i : EstrazioniFiltrate(a, f, av)) {
            auto b = Codifica(a.estrazione(i));
            byte.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
        return CostruisciIstantanea(byte, 1, {}, int32_t(byte.size() / 106));
    };

    // First draw of each month of 1990 and 1991.
    const auto s = sottoinsieme(primiDelMese9091());
    std::array<int, 7> giorni{};
    for (const auto& r : s.record) ++giorni[giornoCalendario(r)];
    const char* nomi[] = {"lun", "mar", "mer", "gio", "ven", "sab", "dom"};
    std::string atteso = "Estrazioni :\n 24\n------------------\nDal " + std::to_string(s.record[0].Giorno) +
                         "/1/1990\nAl " + std::to_string(s.record[23].Giorno) +
                         "/12/1991\nAnni = 2\n------------------\nANNI PAR / DIS\nPari = 1\nDispari = 1\n"
                         "------------------\nMESI :\nTutti\n------------------\nGIORNI :\n";
    for (int g = 0; g < 7; ++g) atteso += std::string(nomi[g]) + " = " + std::to_string(giorni[g]) + "\n";
    atteso += "------------------\nINDICI MENSILI :\nIndice_1 = 24\n";
    for (int k = 2; k <= 9; ++k) atteso += "Indice_" + std::to_string(k) + " = 0\n";
    EXPECT_EQ(DettagliArchivio(s, av), atteso);
    EXPECT_EQ(giorni[6], 0);  // the Sunday line is there with its 0

    // January only, 1990-1999: one month listed; the monthly index runs on across the
    // years, so indices 1 to 9 count one draw each.
    auto gennaio = filtri(1990, 1999);
    gennaio.tuttiMesi = false;
    gennaio.mesi[0] = true;
    const auto righe = DividiRighe(DettagliArchivio(sottoinsieme(gennaio), av));
    auto dopo = [&](const std::string& riga) {
        auto it = std::find(righe.begin(), righe.end(), riga);
        EXPECT_NE(it, righe.end()) << riga;
        return it == righe.end() ? std::string() : *(it + 1);
    };
    EXPECT_EQ(dopo("MESI :"), "gen");
    EXPECT_EQ(dopo("gen"), "------------------");
    EXPECT_EQ(dopo("ANNI PAR / DIS"), "Pari = 5");
    for (int k = 1; k <= 9; ++k)
        EXPECT_NE(std::find(righe.begin(), righe.end(), "Indice_" + std::to_string(k) + " = 1"), righe.end()) << k;

    // The complete archive ends with its last draw; an empty archive still reports.
    const auto completo = DividiRighe(DettagliArchivio(a, av));
    ASSERT_GE(completo.size(), 5u);
    EXPECT_EQ(completo[1], " " + std::to_string(qntest::EstrazioniReali()));
    EXPECT_EQ(completo[4], "Al " + TestoData(qntest::UltimaDataReale()));
    const auto nessuno = DividiRighe(DettagliArchivio(Istantanea{}, av));
    EXPECT_EQ(nessuno[1], " 0");
    EXPECT_EQ(nessuno.back(), "Indice_9 = 0");
}

}  // namespace QN_FILE_PROVA
