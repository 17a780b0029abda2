#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sintetico.h"
#include "archive/ArchivioStampa.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

namespace {

constexpr int32_t H = 190;  // line height of the test printer
constexpr int32_t W = 16000;

ParametriStampa Parametri() {
    ParametriStampa p;
    p.altezzaRiga = H;
    p.larghezzaPagina = W;
    p.oggi = {3, 2, 2024};
    p.azienda = "Ditta";
    p.sitoWeb = "www.esempio.it";
    return p;
}

// Draws 1..n starting on 07/01/1871 (a Saturday), one a day.
Istantanea Archivio(int n) {
    auto v = qntest::EstrazioniCasuali(n, 7);
    for (int i = 0; i < n; ++i) {
        v[i].Giorno = static_cast<int16_t>(7 + i % 20);
        v[i].Mese = 1;
        v[i].Anno = static_cast<int16_t>(1871 + i / 20);
    }
    return qntest::IstantaneaDa(v);
}

std::vector<ElementoStampa> Testi(const PaginaStampa& p, const std::string& inizio) {
    std::vector<ElementoStampa> v;
    for (const auto& e : p.elementi)
        if (!e.linea && e.testo.rfind(inizio, 0) == 0) v.push_back(e);
    return v;
}

const ElementoStampa* Trova(const PaginaStampa& p, const std::string& testo) {
    for (const auto& e : p.elementi)
        if (!e.linea && e.testo == testo) return &e;
    return nullptr;
}

// Rows of draws on a page of the column layout: the texts printed at x = 50.
int RigheColonnare(const PaginaStampa& p) {
    int n = 0;
    for (const auto& e : p.elementi) n += !e.linea && e.x == 50;
    return n;
}

}  // namespace

// How many draws go on each page, in both layouts, for ranges around the page sizes.
TEST(ArchivioStampa, Impaginazione) {
    const Istantanea s = Archivio(100);
    struct Caso {
        int n;
        std::vector<int> colonnare;
        std::vector<int> singola;
    };
    const std::vector<Caso> casi = {
        {1, {1}, {1}},          {2, {2}, {2}},         {3, {3}, {3}},          {15, {15}, {15}},
        {16, {16}, {15, 1}},    {17, {17}, {15, 2}},   {18, {18}, {15, 3}},    {31, {31}, {15, 15, 1}},
        {45, {45}, {15, 15, 15}}, {46, {45, 1}, {15, 15, 15, 1}}, {91, {45, 45, 1}, {15, 15, 15, 15, 15, 15, 1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("draws " + std::to_string(c.n));
        const int32_t primo = 5;
        const auto col = StampaColonnare(s, primo, primo + c.n - 1, Parametri());
        EXPECT_EQ(col.orientamento, 2);
        std::vector<int> perPagina;
        for (const auto& p : col.pagine) perPagina.push_back(RigheColonnare(p));
        EXPECT_EQ(perPagina, c.colonnare);

        const auto sin = StampaSingola(s, primo, primo + c.n - 1, Parametri());
        EXPECT_EQ(sin.orientamento, 1);
        perPagina.clear();
        for (const auto& p : sin.pagine) perPagina.push_back(static_cast<int>(Testi(p, "Estrazione del ").size()));
        EXPECT_EQ(perPagina, c.singola);

        // Every page begins with its heading, numbered.
        for (const auto* doc : {&col, &sin})
            for (size_t k = 0; k < doc->pagine.size(); ++k) {
                ASSERT_FALSE(doc->pagine[k].elementi.empty());
                EXPECT_EQ(doc->pagine[k].elementi.front().testo, "Pagina:  " + std::to_string(k + 1) + " ");
            }
    }
}

// The heading: page number, date and banner, the rule 40 twips below, the range with
// weekdays.
TEST(ArchivioStampa, Intestazione) {
    const Istantanea s = Archivio(30);
    const auto doc = StampaColonnare(s, 1, 3, Parametri());
    const auto& e = doc.pagine[0].elementi;
    ASSERT_GE(e.size(), 6u);
    EXPECT_EQ(e[0], (ElementoStampa{false, 0, 0, 0, 0, "Pagina:  1 "}));
    EXPECT_EQ(e[1], (ElementoStampa{false, 0, H, 0, 0, "03/02/2024   Quendrixdie    Ditta   <www.esempio.it>"}));
    EXPECT_EQ(e[2], (ElementoStampa{true, 0, 2 * H + 40, W, 2 * H + 40, ""}));
    // The empty line after the rule prints nothing but moves one line down.
    EXPECT_EQ(e[3], (ElementoStampa{false, 0, 3 * H + 40, 0, 0, "Estrazioni dal 07/01/1871 sab al 09/01/1871 lun"}));
    EXPECT_EQ(e[4].testo, " ");
    EXPECT_EQ(e[5].testo, " ");
    EXPECT_EQ(e[5].y, 5 * H + 40);
}

// Column layout: wheel header, its rule, rows 200 twips apart, the heading again on a
// new page; an undrawn wheel prints " 0".
TEST(ArchivioStampa, PosizioniColonnare) {
    auto v = qntest::EstrazioniCasuali(46, 3);
    qntest::ImpostaRuota(v[0], 1, {5, 12, 0, 0, 0});
    v[0].Numeri[1] = {};
    v[0].Giorno = 7, v[0].Mese = 1, v[0].Anno = 1871;
    const Istantanea s = qntest::IstantaneaDa(v);
    const auto doc = StampaColonnare(s, 1, 46, Parametri());
    ASSERT_EQ(doc.pagine.size(), 2u);

    for (const auto& pagina : doc.pagine) {
        const int32_t y0 = 6 * H + 40;  // below the heading
        const auto* bari = Trova(pagina, "Bari");
        const auto* venezia = Trova(pagina, "Venezia");
        ASSERT_NE(bari, nullptr);
        ASSERT_NE(venezia, nullptr);
        EXPECT_EQ(bari->x, 900);
        EXPECT_EQ(bari->y, y0);
        EXPECT_EQ(venezia->x, 900 + 1520 * 9);
        EXPECT_EQ(venezia->y, y0);
        const int32_t regola = y0 + H + 40;
        bool trovata = false;
        for (const auto& e : pagina.elementi)
            if (e.linea && e.y == regola) trovata = e.x == 0 && e.x2 == W && e.y2 == regola;
        EXPECT_TRUE(trovata);
    }
    const int32_t primaRiga = 6 * H + 40 + H + 40 + 200;
    const auto& p1 = doc.pagine[0];
    const auto* data = Trova(p1, "07/01/1871");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->x, 50);
    EXPECT_EQ(data->y, primaRiga);
    const auto* ba = Trova(p1, " 5 12  0  0  0 |");
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(ba->x, 900);
    EXPECT_EQ(ba->y, primaRiga);
    const auto* ca = Trova(p1, " 0  0  0  0  0 |");
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->x, 900 + 1520);
    // Row 45 is the last of page 1; page 2 holds draw 46 on its first row.
    int32_t ultimaY = 0;
    for (const auto& e : p1.elementi)
        if (!e.linea && e.x == 50) ultimaY = e.y;
    EXPECT_EQ(ultimaY, primaRiga + 44 * 200);
    const auto& p2 = doc.pagine[1];
    ASSERT_EQ(RigheColonnare(p2), 1);
    for (const auto& e : p2.elementi) {
        if (!e.linea && e.x == 50) {
            EXPECT_EQ(e.testo, TestoDataBreve(s.data(46)));
        }
    }
}

// Column layout with the places and font the printer found for the rows: the wheel header
// and the rows print there, in that font and with its line height, on every page; the page
// heading keeps the printout's own.
TEST(ArchivioStampa, ColonnareAlPostoDatoDallaStampante) {
    const Istantanea s = Archivio(46);
    ParametriStampa p = Parametri();
    p.puntiRighe = 7.3;
    p.altezzaRigaRighe = 170;
    for (int k = 0; k <= NumeroRuote; ++k) p.colonne.push_back(60 + 1500 * k);
    const auto doc = StampaColonnare(s, 1, 46, p);
    ASSERT_EQ(doc.pagine.size(), 2u);
    for (const auto& pagina : doc.pagine) {
        const int32_t y0 = 6 * H + 40;  // below the heading
        const auto* venezia = Trova(pagina, "Venezia");
        ASSERT_NE(venezia, nullptr);
        EXPECT_EQ(venezia->x, 60 + 1500 * 10);
        EXPECT_EQ(venezia->y, y0);
        EXPECT_EQ(venezia->punti, 7.3);
        // The rule under the header, one line of the rows' font lower.
        bool trovata = false;
        for (const auto& e : pagina.elementi) trovata = trovata || (e.linea && e.y == y0 + 170 + 40);
        EXPECT_TRUE(trovata);
        for (const auto& e : pagina.elementi) {
            if (e.linea) continue;
            const bool intestazione = e.y < y0;
            EXPECT_EQ(e.punti, intestazione ? 0 : 7.3) << e.testo;
        }
    }
    const std::vector<std::string> riga = RigaColonnare(s.estrazione(1));
    ASSERT_EQ(riga.size(), 11u);
    for (std::size_t k = 0; k < riga.size(); ++k) {
        const auto* e = Trova(doc.pagine[0], riga[k]);
        ASSERT_NE(e, nullptr) << riga[k];
        EXPECT_EQ(e->x, 60 + 1500 * static_cast<int32_t>(k));
        EXPECT_EQ(e->y, 6 * H + 40 + 170 + 40 + 200);
    }
    EXPECT_EQ(ColonneColonnare(), (std::vector<int32_t>{50, 900, 2420, 3940, 5460, 6980, 8500, 10020, 11540, 13060, 14580}));
}

// Single layout: three blocks side by side, wheel rows 200 twips apart, the next group
// 400 twips below, the partial group on the line below the last row.
TEST(ArchivioStampa, PosizioniSingola) {
    auto v = qntest::EstrazioniCasuali(20, 11);
    v[3].Numeri[9] = {};  // draw 4: Venezia not drawn
    v[3].Giorno = 5, v[3].Mese = 3, v[3].Anno = 1990;
    const Istantanea s = qntest::IstantaneaDa(v);
    const auto doc = StampaSingola(s, 1, 4, Parametri());
    ASSERT_EQ(doc.pagine.size(), 1u);
    const auto& p = doc.pagine[0];
    const auto intestazioni = Testi(p, "Estrazione del ");
    ASSERT_EQ(intestazioni.size(), 4u);
    const int32_t y0 = 6 * H + 40;
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(intestazioni[j].x, 500 + 3900 * j);
        EXPECT_EQ(intestazioni[j].y, y0);
    }
    // Wheel rows of the first group.
    const auto bari = Testi(p, "Bari");
    const auto venezia = Testi(p, "Venezia");
    ASSERT_EQ(bari.size(), 4u);
    EXPECT_EQ(bari[0].y, y0 + H + 200);
    EXPECT_EQ(bari[2].x, 500 + 3900 * 2);
    const int32_t ultimaRiga = y0 + H + 2000;
    EXPECT_EQ(venezia[0].y, ultimaRiga);
    // The partial group (draw 4) starts on the line below the last row.
    EXPECT_EQ(intestazioni[3].x, 500);
    EXPECT_EQ(intestazioni[3].y, ultimaRiga + H);
    EXPECT_EQ(intestazioni[3].testo, "Estrazione del 5-3-1990");
    // Its Venezia row: the name, then five " 0" each followed by two blanks.
    EXPECT_EQ(venezia[3].y, ultimaRiga + H + H + 2000);
    const auto* zeri = Trova(p, " 0   0   0   0   0  ");
    ASSERT_NE(zeri, nullptr);
    EXPECT_EQ(zeri->x, 1500);
    EXPECT_EQ(zeri->y, venezia[3].y);

    // Full groups follow each other 400 twips below the last row.
    const auto sei = StampaSingola(s, 1, 6, Parametri());
    const auto seconde = Testi(sei.pagine[0], "Estrazione del ");
    ASSERT_EQ(seconde.size(), 6u);
    EXPECT_EQ(seconde[3].y, ultimaRiga + 400);
    EXPECT_EQ(seconde[5].x, 500 + 3900 * 2);

    // Sixteen draws: page 2 holds one block, right below its heading.
    const auto sedici = StampaSingola(s, 1, 16, Parametri());
    ASSERT_EQ(sedici.pagine.size(), 2u);
    const auto ultima = Testi(sedici.pagine[1], "Estrazione del ");
    ASSERT_EQ(ultima.size(), 1u);
    EXPECT_EQ(ultima[0].x, 500);
    EXPECT_EQ(ultima[0].y, y0);
}

// An archive of fewer than twelve draws opens on its first draw and prints whole;
// ranges outside the archive are refused.
TEST(ArchivioStampa, ArchivioPiccoloEIntervalli) {
    for (auto [n, atteso] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 1}, {5, 1}, {11, 1}, {12, 1},
                                                                     {13, 2}, {10913, 10902}})
        EXPECT_EQ(PrimaEstrazioneStampa(n), atteso) << n;

    const Istantanea s = Archivio(5);
    const int32_t primo = PrimaEstrazioneStampa(5);
    EXPECT_EQ(RigheColonnare(StampaColonnare(s, primo, 5, Parametri()).pagine[0]), 5);
    EXPECT_EQ(Testi(StampaSingola(s, primo, 5, Parametri()).pagine[0], "Estrazione del ").size(), 5u);

    EXPECT_THROW(StampaColonnare(s, 0, 3, Parametri()), std::out_of_range);
    EXPECT_THROW(StampaSingola(s, 3, 6, Parametri()), std::out_of_range);
    EXPECT_THROW(StampaSingola(s, 4, 3, Parametri()), std::out_of_range);
}

TEST(ArchivioStampa, TestiNumeriEDate) {
    for (auto [n, t] : std::vector<std::pair<int, std::string>>{{0, " 0"}, {1, " 1"}, {9, " 9"}, {10, "10"}, {90, "90"}})
        EXPECT_EQ(TestoNumeroStampa(n), t);
    EXPECT_EQ(TestoDataBreve({7, 1, 1871}), "07/01/1871");
    EXPECT_EQ(TestoDataStampa({16, 3, 2024}), "16/03/2024 sab");
    EXPECT_EQ(TestoDataStampa({18, 3, 2024}), "18/03/2024 lun");
}

// The compact viewer: the draw line, the cells and the clipboard text around the
// first draw with a national wheel.
TEST(ArchivioStampa, TestiVisore) {
    EXPECT_EQ(RigaVisoreEstrazione(1, 10913, {7, 1, 1871}), "  1/10913  sab  7/1/1871");
    EXPECT_EQ(CellaVisore(0), " -- ");
    EXPECT_EQ(CellaVisore(-1), " -- ");
    EXPECT_EQ(CellaVisore(7), "7");

    auto v = qntest::EstrazioniCasuali(2, 5);
    v[0].Giorno = 12, v[0].Mese = 5, v[0].Anno = 2001;
    v[1].Giorno = 15, v[1].Mese = 5, v[1].Anno = 2001;
    for (auto* r : {&v[0], &v[1]}) {
        for (int w = 1; w <= NumeroRuote; ++w) qntest::ImpostaRuota(*r, w, {w, 20 + w, 30, 40, 90});
        r->Numeri[2] = {};  // Firenze not drawn
    }
    RecordNazionale naz;
    naz.Numeri = {3, 14, 15, 92 % 90, 65};
    const auto b = Codifica(naz);
    std::string lotto;
    for (const auto& r : v) {
        auto bl = Codifica(r);
        lotto.append(reinterpret_cast<const char*>(bl.data()), bl.size());
    }
    const Istantanea s = CostruisciIstantanea(lotto, 7439, std::string(reinterpret_cast<const char*>(b.data()), b.size()), 7440);

    const std::string corpo =
        "BA     1  21  30  40  90  \r\nCA     2  22  30  40  90  \r\nFI     0  0  0  0  0  \r\n"
        "GE     4  24  30  40  90  \r\nMI     5  25  30  40  90  \r\nNA     6  26  30  40  90  \r\n"
        "PA     7  27  30  40  90  \r\nRO     8  28  30  40  90  \r\nTO     9  29  30  40  90  \r\n"
        "VE     10  30  30  40  90  \r\n";
    EXPECT_EQ(TestoAppuntiEstrazione(s, 7439), "Estrazione del 12/5/2001\r\n\r\n" + corpo);
    EXPECT_EQ(TestoAppuntiEstrazione(s, 7440),
              "Estrazione del 15/5/2001\r\n\r\n" + corpo + "NAZ     3  14  15  2  65  \r\n");
}

}  // namespace QN_FILE_PROVA
