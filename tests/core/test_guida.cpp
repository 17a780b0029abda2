// The guide document, its topic search and the tables of who opens which topic.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArchivioReale.h"
#include "common/Testo.h"
#include "services/Guida.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

// The titles of the document in their order, and the node of each.
struct Titolo {
    const char* titolo;
    const char* nodo;
};
const Titolo Titoli[] = {
    {"PRESENTAZIONE", "a"},
    {"Storia del lotto", "cc2"},
    {"Regolamento del superenalotto", "cc3"},
    {"Regolamento del lotto", "cc1"},
    {"Regolamento del 10eLotto", "cc4"},
    {"Superenalotto", "b9"},
    {"Gestione archivio", "b1"},
    {"Gestione archivi personali", "b5a4"},
    {"Gestione backup", "a8"},
    {"Estratti top in ambo", "b4a2"},
    {"Ambi centenari    ", "b4a3"},
    {"Con capogioco", "b4a5"},
    {"Estratti e ambi top", "b4a1"},
    {"Formazioni", "b2"},
    {"Tabellone analitico", "b3a2"},
    {"Tabellone estratti", "b3a3"},
    {"Statistica Ambi / Estratti", "b3a4"},
    {"Capogioco con formazione", "b3a6"},
    {"Sincronismo di livello", "b3a7"},
    {"Isocroni a valenza multipla", "b3a8"},
    {"Ripetizione estratti e ambi", "b3a9"},
    {"Da estratto a cinquina", "b4a4"},
    {"Gestione serie", "b5a1"},
    {"Gestione tabelle", "b5a3"},
    {"Statistiche di presenza teoriche", "b6a2"},
    {"Statistiche di presenza integrali", "b6a3"},
    {"Statistiche di presenza markoviane", "b6a4"},
    {"Previsione completa", "b6a6"},
    {"Analisi e archivio previsioni", "b6a5"},
    {"Opzioni", "a9"},
    {"Sistemi condizionati", "a2"},
    {"Elementi comuni", "a3"},
    {"Calcolo vincita", "a4"},
    {"Contabilità", "a5"},
    {"Cerchio ciclometrico", "a7"},
    {"Progressioni di gioco", "a6"},
    {"10eLotto", "b8"},
    {"Archivio esteso", "b3a1"},
    {"Fasce ritardi", "b3a10"},
    {"Schedina", "a1"},
    {"Analisi serie", "b5a2"},
    {"Serie", "b5a5"},
    {"Tabellone dinamico", "b3a11"},
    {"Prontuario formazioni", "a10"},
    {"Prontuario Vincite", "a11"},
};

// The text of the topic with title `titolo`, cut from the document by hand.
std::string TestoDi(const std::string& titolo) {
    const std::string guida(TestoGuida());
    const std::string chiave = "$" + titolo + "\n";
    const auto p = guida.find(chiave);
    EXPECT_NE(p, std::string::npos) << titolo;
    const auto inizio = p + 1 + titolo.size();
    const auto q = guida.find('$', inizio);
    return guida.substr(inizio, q - 1 - inizio);
}

// What the guide shows when `cercato` finds `titolo`: the text runs from the end of the
// matched characters, so the rest of a longer title comes first.
std::string Mostrato(const std::string& titolo, const std::string& cercato) {
    return titolo.substr(cercato.size()) + TestoDi(titolo);
}

}  // namespace

TEST(Guida, DocumentoConITitoliNelloroOrdineEUnaChiusura) {
    const std::string guida(TestoGuida());
    std::vector<std::string> trovati;
    std::size_t dollari = 0;
    for (std::size_t p = guida.find('$'); p != std::string::npos; p = guida.find('$', p + 1)) {
        ++dollari;
        // Every "$" opens a paragraph.
        EXPECT_TRUE(p == 0 || guida[p - 1] == '\n') << p;
        const auto fine = guida.find('\n', p);
        trovati.push_back(guida.substr(p + 1, fine == std::string::npos ? std::string::npos : fine - p - 1));
    }
    ASSERT_EQ(dollari, std::size(Titoli) + 1);
    for (std::size_t i = 0; i < std::size(Titoli); ++i) EXPECT_EQ(trovati[i], Titoli[i].titolo);
    EXPECT_EQ(trovati.back(), "");  // the closing "$" stands alone
    // No topic is a placeholder: each says something of substance.
    for (const auto& t : Titoli) EXPECT_GT(TestoDi(t.titolo).size(), 300u) << t.titolo;
}

TEST(Guida, OgniNodoEOgniChiamanteTrovaIlSuoArgomento) {
    std::map<std::string, std::string> titoloDelNodo;
    for (const auto& t : Titoli) titoloDelNodo[t.nodo] = t.titolo;

    std::map<std::string, std::string> titoloDelTesto;  // node text -> its title
    int argomenti = 0;
    for (const NodoGuida& n : NodiGuida()) {
        if (!n.argomento) continue;  // a group shows no text
        ++argomenti;
        const std::string titolo = titoloDelNodo.at(std::string(n.chiave));
        const auto t = RicercaArgomento(TestoGuida(), n.testo);
        ASSERT_TRUE(t.has_value()) << n.testo;
        EXPECT_EQ(*t, Mostrato(titolo, std::string(n.testo))) << n.testo;
        titoloDelTesto[MinuscoloItaliano(n.testo)] = titolo;
    }
    EXPECT_EQ(argomenti, 45);

    // Every caller's text is a node's text (other capitals allowed) and opens that topic.
    for (const ArgomentoChiamante& c : ArgomentiChiamanti()) {
        const auto it = titoloDelTesto.find(MinuscoloItaliano(c.argomento));
        ASSERT_NE(it, titoloDelTesto.end()) << c.finestra << " " << c.argomento;
        const auto t = RicercaArgomento(TestoGuida(), c.argomento);
        ASSERT_TRUE(t.has_value()) << c.finestra;
        EXPECT_EQ(*t, Mostrato(it->second, std::string(c.argomento))) << c.finestra;
    }
}

TEST(Guida, Ricerca) {
    const std::string_view g = TestoGuida();
    struct Caso {
        const char* cercato;
        const char* titolo;  // nullptr: not found
    } casi[] = {
        {"Gestione archivio", "Gestione archivio"},
        {"Gestione archivi", "Gestione archivio"},  // the first title it begins wins
        {"Gestione archivi personali", "Gestione archivi personali"},
        {"presentazione", "PRESENTAZIONE"},
        {"STORIA DEL LOTTO", "Storia del lotto"},
        {"CONTABILITÀ", "Contabilità"},
        {"Statistica ambi / estratti", "Statistica Ambi / Estratti"},
        {"Prontuario vincite", "Prontuario Vincite"},
        {"Serie", "Serie"},
        {"Argomento che non c'è", nullptr},
        {"Gestione archivio personale", nullptr},
    };
    for (const auto& c : casi) {
        const auto t = RicercaArgomento(g, c.cercato);
        if (!c.titolo) {
            EXPECT_FALSE(t.has_value()) << c.cercato;
            continue;
        }
        ASSERT_TRUE(t.has_value()) << c.cercato;
        EXPECT_EQ(*t, Mostrato(c.titolo, c.cercato)) << c.cercato;
    }
    // A text shorter than its title shows the rest of the title line: the blanks after
    // "Ambi centenari".
    const auto ambi = RicercaArgomento(g, "Ambi centenari");
    ASSERT_TRUE(ambi.has_value());
    EXPECT_EQ(ambi->substr(0, 5), "    \n");

    // On a small document: the character before the next "$" is left out, whatever it is,
    // and a topic may be empty.
    EXPECT_EQ(RicercaArgomento("$Uno\nabc\n$Due\nxyzè$", "due"), "\nxyz");
    EXPECT_EQ(RicercaArgomento("$Uno\n$", "Uno"), "");
    EXPECT_EQ(RicercaArgomento("$Uno$", "Uno"), "");
}

TEST(Guida, MinuscoleAccentate) {
    EXPECT_EQ(MinuscoloItaliano("ÀÈÉÌÒÙ Perché ÇÑ ×"), "àèéìòù perché çñ ×");
    EXPECT_EQ(MinuscoloItaliano("ABCxyz 10eLotto"), "abcxyz 10elotto");
}

TEST(Guida, AlberoDelSommario) {
    const auto nodi = NodiGuida();
    ASSERT_EQ(nodi.size(), 52u);
    auto posizione = [&](std::string_view testo) {
        for (std::size_t i = 0; i < nodi.size(); ++i)
            if (nodi[i].testo == testo) return static_cast<int>(i + 1);
        return 0;
    };
    EXPECT_EQ(posizione("Presentazione"), 1);
    EXPECT_EQ(posizione("Regolamento"), 2);
    EXPECT_EQ(posizione("Finestre"), 7);
    EXPECT_EQ(posizione("Utilità"), 39);
    EXPECT_EQ(posizione("Superenalotto"), 52);
    std::set<std::string_view> visti;
    int gruppi = 0;
    for (const NodoGuida& n : nodi) {
        // A parent is always created before its children, and is a group.
        if (!n.genitore.empty()) {
            EXPECT_TRUE(visti.count(n.genitore)) << n.chiave;
            for (const NodoGuida& g : nodi) {
                if (g.chiave == n.genitore) {
                    EXPECT_FALSE(g.argomento) << n.chiave;
                }
            }
        }
        EXPECT_TRUE(visti.insert(n.chiave).second) << n.chiave;
        if (!n.argomento) ++gruppi;
    }
    EXPECT_EQ(gruppi, 7);
}

TEST(Guida, ArgomentiDelleFinestre) {
    EXPECT_EQ(ArgomentoFinestra("Tabellone", "Command7"), "Tabellone analitico");
    EXPECT_EQ(ArgomentoFinestra("Tabellone", "Command9"), "Fasce ritardi");
    EXPECT_EQ(ArgomentoFinestra("Tabellone"), "Tabellone analitico");
    // A button of a control array is found by its array's name.
    EXPECT_EQ(ArgomentoFinestra("Tabellone", "Command9_0"), "Fasce ritardi");
    EXPECT_EQ(ArgomentoFinestra("Tabellone", "Command9_"), "");
    EXPECT_EQ(ArgomentoFinestra("PersonaliF", "Command6_1"), "Gestione tabelle");
    EXPECT_EQ(ArgomentoFinestra("Consecutivi"), "Formazioni");
    EXPECT_EQ(ArgomentoFinestra("Archivio"), "Gestione archivio");
    EXPECT_EQ(ArgomentoFinestra("Ricerca2"), "Serie");
    EXPECT_EQ(ArgomentoFinestra("Zoom"), "");
    EXPECT_EQ(ArgomentoMenu("mnuRegolamento_10elotto"), "Regolamento del 10eLotto");
    EXPECT_EQ(ArgomentoMenu("mnuLottoStory"), "Storia del Lotto");
    EXPECT_EQ(ArgomentoMenu("Archivio"), "");
}

// The history topic names the wheels of the archive's first draw and the first draw of
// each wheel that came later, as the archive has them.
TEST(Guida, StoriaDelLottoSecondoLArchivio) {
    const std::string storia = TestoDi("Storia del lotto");
    const qn::Istantanea& a = qntest::IstantaneaReale();
    const qn::Data prima = a.data(a.primo);
    ASSERT_EQ(prima, (qn::Data{7, 1, 1871}));
    // "... comincia con l'estrazione del 7 gennaio 1871, quando le estrazioni si tenevano
    // sulle ruote di <the wheels>."
    const std::string apertura = "7 gennaio 1871, quando le estrazioni si tenevano sulle ruote di ";
    const auto p = storia.find(apertura);
    ASSERT_NE(p, std::string::npos);
    const std::string elenco = storia.substr(p + apertura.size(), storia.find('.', p) - p - apertura.size());
    for (int r = 1; r <= qn::NumeroRuote; ++r) {
        const std::string& nome = qn::NomiRuoteEstesi()[static_cast<std::size_t>(r)];
        SCOPED_TRACE(nome);
        EXPECT_EQ(elenco.find(nome) != std::string::npos, a.ruotaEstratta(a.primo, r)) << elenco;
        if (a.ruotaEstratta(a.primo, r)) continue;
        int32_t i = a.primo;
        while (a.contiene(i) && !a.ruotaEstratta(i, r)) ++i;
        ASSERT_TRUE(a.contiene(i));
        const qn::Data d = a.data(i);
        // A wheel of the 1939 pair is named with its year; any other with its first draw.
        const std::string quando = d.Anno == 1939 ? std::to_string(d.Anno)
                                                  : std::to_string(d.Giorno) + " " +
                                                        std::string(qn::NomeMese(d.Mese)) + " " + std::to_string(d.Anno);
        EXPECT_NE(storia.find(quando), std::string::npos) << quando;
    }
}

}  // namespace QN_FILE_PROVA
