// The SuperEnalotto archive window as a user drives it: a draw pasted and saved, a draw
// read from a result page served on the loopback, the archive replaced from a test
// server, and every bad case leaving Super.txt whole; the board built on the real archive.

#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractSlider>
#include <QSlider>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "RipristinoBackup.h"
#include "ServerProva.h"
#include "Supporto.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "settings/Impostazioni.h"
#include "superenalotto/AnalisiColonne.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/ModificaSuper.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/archive/Archivio.h"
#include "ui/services/StampaFinestra.h"
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/widgets/Stampante.h"
#include "ui/superenalotto/SuperStatistica.h"
#include "ui/superenalotto/SuperTabellone.h"
#include "usertables/Formazioni.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// The program on a folder of its own for each test (the tests change Super.txt); the
// tests answer their own message boxes.
class ArchivioSuperFinestra : public qntestui::ProvaProgramma {
protected:
    ArchivioSuperFinestra()
        : ProvaProgramma(QMessageBox::NoButton, false, qntestui::ProvaProgramma::Cartella::PerOgniProva) {}
    // A window left in an entry asks before it closes: Yes.
    void TearDown() override {
        qntestui::RispondiMessaggi chiusura(QMessageBox::Yes);
        ProvaProgramma::TearDown();
    }

    std::string Super() const { return cartella().toStdString() + "/Archivio/Super.txt"; }
    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    // The window of a menu item, chosen by clicks (or, when open, brought forward).
    template <class W>
    W* DalMenu(const char* voce) {
        if (W* w = FinestraFiglia::Trova<W>(f_.get())) {
            EXPECT_TRUE(qntestui::AttivaComeUtente(w));
            return w;
        }
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(voce))) << voce;
        QCoreApplication::processEvents();
        return FinestraFiglia::Trova<W>(f_.get());
    }
    // "Superenalotto" / "Gestione Estrazioni".
    ArchivioSuper* Apri() {
        ArchivioSuper* a = DalMenu<ArchivioSuper>("mnuArchivioSuper");
        if (a) a->attesaMs = 3000;
        return a;
    }
    SuperTabellone* Tabellone() { return DalMenu<SuperTabellone>("mnuSuperTabellone"); }
    SuperStatistica* Statistica() { return DalMenu<SuperStatistica>("mnuStatisticaSuper"); }
    void LinkPagina(const QString& indirizzo) {
        qn::Impostazioni imp = f_->sessione().impostazioni();
        imp.LinkWeb[1] = indirizzo.toStdString();
        f_->sessione().impostaImpostazioni(imp);
    }
    void ServerAggiornamento(const QString& indirizzo) {
        qn::Impostazioni imp = f_->sessione().impostazioni();
        imp.ServerAggiornamento = indirizzo.toStdString();
        f_->sessione().impostaImpostazioni(imp);
    }
};
class SuperTabelloneFinestra : public ArchivioSuperFinestra {};
class SuperStatisticaFinestra : public ArchivioSuperFinestra {};

// The user's clicks on a button or a tick (its window and page brought forward first), on
// a cell, a list's item, and the drag of a bar.
void Premi(QWidget* w) { ASSERT_TRUE(qntestui::CliccaInVista(w)) << w->objectName().toStdString(); }
void Spunta(QCheckBox* c) {
    if (!c->isChecked()) Premi(c);
    ASSERT_TRUE(c->isChecked());
}
void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g) && qntestui::CliccaCella(g, riga, colonna))
        << riga << "," << colonna;
}
void Scegli(QComboBox* c, const QString& voce) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(c) && qntestui::PortaInVista(c) && qntestui::ScegliComeUtente(c, voce))
        << voce.toStdString();
}
void Trascina(QAbstractSlider* barra, int valore) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(barra) && qntestui::PortaInVista(barra) && qntestui::TrascinaBarra(barra, valore))
        << valore;
}
// Keys typed into cell (1, colonna) of the entry row, after a click on it.
void Digita(ArchivioSuper* a, int colonna, const QString& tasti) {
    Clic(a->MSFlexGrid3, 1, colonna);
    ASSERT_TRUE(qntestui::DigitaComeUtente(a->MSFlexGrid3, tasti));
}

// "OK" of the notice that follows a change of the archive.
void ChiudiNotizia() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Conferma2") && w->isVisible())
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("Command1"))) {
                EXPECT_TRUE(qntestui::CliccaComeUtente(b));
            }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString Cella(ArchivioSuper* a, int c) { return a->MSFlexGrid3->TextMatrix(1, c); }

}  // namespace

TEST_F(ArchivioSuperFinestra, ElencoEIncollaESalva) {
    const std::string prima = qn::LeggiTutto(Super());
    const qn::IstantaneaSuper s = qn::CostruisciIstantaneaSuper(prima);
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    const int n = s.quante();
    EXPECT_EQ(a->MSFlexGrid1->rows(), 301);
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(1, 0), QString::number(n));
    EXPECT_EQ(a->Slider1->value(), n - 299);
    EXPECT_EQ(a->Label1->text(), QString::number(n));
    EXPECT_TRUE(a->windowTitle().endsWith(qs(s.testoData(n))));
    // The row of the draw stored unsorted on 27/06/2025 keeps its order and has no pair.
    Trascina(a->Slider1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(a->MSFlexGrid1->rows(), n + 1);
    for (int r = 1; r <= n; ++r)
        if (a->MSFlexGrid1->TextMatrix(r, 2) == QStringLiteral("27/06/2025")) {
            EXPECT_EQ(a->MSFlexGrid1->TextMatrix(r, 3), QStringLiteral("54"));
            EXPECT_EQ(a->MSFlexGrid1->TextMatrix(r, 13), QStringLiteral("0"));
        }

    // Pasted with a leading date: the warning, nothing saved.
    {
        QApplication::clipboard()->setText(QStringLiteral("14/03/2013 5 12 33 45 67 89 1 7"));
        qntestui::RispondiMessaggi r;
        Premi(a->ClipB);
        EXPECT_EQ(r.testi.size(), 1);
        EXPECT_EQ(Cella(a, 3), QStringLiteral("2013"));
        Premi(a->Salva);
    }
    EXPECT_EQ(qn::LeggiTutto(Super()), prima);
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command7);  // "Annulla Inserimento"
    }

    // Pasted with dashes and letters; the date after the last draw.
    QApplication::clipboard()->setText(QStringLiteral("5-12-33-45-67-89 J1 S7"));
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->ClipB);
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join('|').toStdString();
    }
    for (int c = 1; c <= 8; ++c) EXPECT_FALSE(Cella(a, c).isEmpty());
    // The date still on the last draw's day is refused by name.
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Salva);
        ASSERT_EQ(r.testi.size(), 1);
        EXPECT_TRUE(r.testi[0].contains(qs(s.testoData(n))));
    }
    EXPECT_EQ(qn::LeggiTutto(Super()), prima);
    Scegli(a->Combo2[2], a->Combo2[2]->itemText(1));  // next year
    // The search-range panel is the main window's own: the windows close around it and it
    // stays shown, with "Impostazioni Ricerca" off, under the notice and after it.
    PannelloRicerca* pannello = f_->pannelloRicerca();
    QAction* voceRicerca = Voce("mnuIntervalloRicerca");
    const auto pannelloFermo = [&](const char* quando) {
        EXPECT_TRUE(pannello->isVisible()) << quando;
        EXPECT_FALSE(voceRicerca->isEnabled()) << quando;
    };
    pannelloFermo("prima del salvataggio");
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Salva);
    }
    const qn::IstantaneaSuper dopo = qn::CaricaIstantaneaSuper(Super());
    ASSERT_EQ(dopo.quante(), n + 1);
    EXPECT_EQ(qn::LeggiTutto(Super()).substr(0, prima.size()), prima);
    EXPECT_EQ(dopo.righe.back().substr(10), " 05 12 33 45 67 89 01 07");
    QCoreApplication::processEvents();
    EXPECT_TRUE(f_->area()->subWindowList().isEmpty());
    pannelloFermo("con la notizia Conferma2 aperta");
    ChiudiNotizia();
    // Closing the notice shows the window again, on the new file.
    QCoreApplication::processEvents();
    auto* riaperta = FinestraFiglia::Trova<ArchivioSuper>(f_.get());
    ASSERT_TRUE(riaperta);
    EXPECT_EQ(riaperta->MSFlexGrid1->TextMatrix(1, 0), QString::number(n + 1));
    pannelloFermo("dopo la notizia");
}

// "Inserisci Manualmente" shows the entry row under the list: 900 twips wider than the list,
// its heading row as high as the list's, its data row 100 twips lower or, where the date lists
// laid over it are taller, as high as they are; the grid as high as its two rows and 50 twips.
TEST_F(ArchivioSuperFinestra, RigaDiInserimentoSottoLElenco) {
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    Premi(a->Inserisci);
    QCoreApplication::processEvents();
    FlexGrid* e = a->MSFlexGrid3;
    const FlexGrid* elenco = a->MSFlexGrid1;
    ASSERT_TRUE(e->isVisible());
    EXPECT_NEAR(e->width(), elenco->width() + px(900), 1);
    EXPECT_EQ(e->x(), elenco->x());
    EXPECT_EQ(e->y(), elenco->y() + elenco->height());
    EXPECT_EQ(e->rowHeight(0), elenco->rowHeight(0));
    int liste = 0;
    for (const QComboBox* c : a->Combo2) {
        ASSERT_TRUE(c->isVisible());
        liste = std::max(liste, c->height());
        // Over the data row of the date column, wholly inside it.
        EXPECT_EQ(c->y(), e->rowHeight(0)) << c->objectName().toStdString();
    }
    EXPECT_NEAR(e->rowHeight(1), std::max(elenco->rowHeight(0) - px(100), liste), 1);
    EXPECT_NEAR(e->height(), e->rowHeight(0) + e->rowHeight(1) + px(50), 1);
    EXPECT_LE(a->Combo2[2]->geometry().right(), e->colWidth(0));
}

// The sums of the "Analisi Colonne" page as the user sorts them by their headings: a first
// click sorts from the largest, the next one from the smallest, a historic "--" beyond
// every number; a double click sorts from the largest; every row keeps its sum's figures.
TEST_F(ArchivioSuperFinestra, SommeOrdinateDalleIntestazioni) {
    const qn::IstantaneaSuper s = qn::CaricaIstantaneaSuper(Super());
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    const qn::AnalisiColonne analisi = qn::AnalizzaColonne(s, a->Slider1->value());
    FlexGrid* g = a->MSFlexGrid5;
    ASSERT_EQ(g->rows(), qn::SommaMassima - qn::SommaMinima + 2);
    const auto titoli = [g] {
        QStringList t;
        for (int c = 0; c < 4; ++c) t << g->TextMatrix(0, c);
        return t.join(QLatin1Char('|'));
    };
    // A column's figures top down, "--" read as `trattino`.
    const auto colonna = [g](int c, int trattino = -1) {
        std::vector<int> v;
        for (int r = 1; r < g->rows(); ++r)
            v.push_back(g->TextMatrix(r, c) == QStringLiteral("--") ? trattino : g->TextMatrix(r, c).toInt());
        return v;
    };
    const auto stesseCifre = [&] {
        for (int r = 1; r < g->rows(); ++r) {
            const int somma = g->TextMatrix(r, 0).toInt();
            ASSERT_TRUE(somma >= qn::SommaMinima && somma <= qn::SommaMassima) << r;
            const qn::ClasseAnalisi& k = analisi.somme[static_cast<std::size_t>(somma - qn::SommaMinima)];
            ASSERT_EQ(g->TextMatrix(r, 1), QString::number(k.ritardo)) << somma;
            ASSERT_EQ(g->TextMatrix(r, 2), k.sortite > 0 ? QString::number(k.storico) : QStringLiteral("--")) << somma;
            ASSERT_EQ(g->TextMatrix(r, 3), QString::number(k.sortite)) << somma;
            ASSERT_EQ(g->cellBackColor(r, 0), QColor(224, 224, 224)) << r;
        }
    };
    const auto doppioClic = [](FlexGrid* griglia, int riga, int col) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(griglia) && qntestui::PortaInVista(griglia) &&
                    qntestui::DoppioClicCella(griglia, riga, col));
    };
    constexpr int Oltre = std::numeric_limits<int>::max();

    EXPECT_EQ(titoli(), QStringLiteral("Som. =|Rit. »|Sto. =|Sor. ="));
    EXPECT_TRUE(std::ranges::is_sorted(colonna(1)));
    stesseCifre();
    Clic(g, 0, 2);
    EXPECT_EQ(titoli(), QStringLiteral("Som. =|Rit. =|Sto. «|Sor. ="));
    EXPECT_TRUE(std::ranges::is_sorted(colonna(2, Oltre), std::greater<>()));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("--"));
    Clic(g, 0, 2);
    EXPECT_EQ(titoli(), QStringLiteral("Som. =|Rit. =|Sto. »|Sor. ="));
    EXPECT_TRUE(std::ranges::is_sorted(colonna(2, Oltre)));
    EXPECT_EQ(g->TextMatrix(g->rows() - 1, 2), QStringLiteral("--"));
    stesseCifre();
    doppioClic(g, 0, 3);
    EXPECT_EQ(titoli(), QStringLiteral("Som. =|Rit. =|Sto. =|Sor. «"));
    EXPECT_TRUE(std::ranges::is_sorted(colonna(3), std::greater<>()));
    Clic(g, 0, 0);
    EXPECT_EQ(titoli(), QStringLiteral("Som. »|Rit. =|Sto. =|Sor. ="));
    for (int r = 1; r < g->rows(); ++r) ASSERT_EQ(g->TextMatrix(r, 0), QString::number(qn::SommaMinima + r - 1));
    stesseCifre();
}

TEST_F(ArchivioSuperFinestra, PaginaDeiRisultati) {
    qntestui::ServerProva server;
    server.risposte[QStringLiteral("/buona")] = {
        200, "<html><p>CONCORSO N. 99 DEL 14/03/40</p><p>Jackpot</p><p> 05 12 33 45 67 89</p>"
             "<p>.................</p><p>Jolly 01</p><p>SuperStar 07</p></html>"};
    server.risposte[QStringLiteral("/minuscola")] = {200, "<p>concorso del 14/03/2040 jackpot 5 12 33 45 67 89</p>"};
    server.risposte[QStringLiteral("/muta")] = {200, {}, -1, true};
    const std::string prima = qn::LeggiTutto(Super());
    ArchivioSuper* a = Apri();

    LinkPagina(server.base() + QStringLiteral("/buona"));
    // What the user had on the clipboard gives way to the page's three pieces.
    QApplication::clipboard()->setText(QStringLiteral("testo dell'utente"));
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->web);
        ASSERT_EQ(r.testi.size(), 1) << r.testi.join('|').toStdString();
        EXPECT_EQ(r.testi[0], QStringLiteral("Data concorso : 14/03/40</\nPrelevare Estrazione ? "));
    }
    EXPECT_EQ(a->ArchivioSuperOccupato, 1);
    EXPECT_EQ(Cella(a, 1), QStringLiteral("05"));
    EXPECT_EQ(Cella(a, 7), QStringLiteral("01"));
    EXPECT_EQ(Cella(a, 8), QStringLiteral("07"));
    EXPECT_EQ(a->Combo2[1]->currentText(), QStringLiteral("03"));
    const std::string pezzi = qn::LeggiPaginaSuper(server.risposte[QStringLiteral("/buona")].corpo.toStdString()).numeri;
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), pezzi);
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command7);  // "Annulla Inserimento"
    }

    for (const char* percorso : {"/minuscola", "/muta", "/assente"}) {
        LinkPagina(server.base() + QString::fromLatin1(percorso));
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->web);
        ASSERT_EQ(r.titoli.size(), 1) << percorso;
        EXPECT_EQ(r.titoli[0], QStringLiteral("Error in Aggiornamento da Internet!")) << percorso;
        // The same message whatever went wrong: no page, no answer, no date of a draw.
        EXPECT_EQ(r.testi[0].toStdString(), "Errore durante il tentativo dell'aggiornamento.\nVerificare connessione o "
                                            "contattare l'assistenza per il supporto,riavviare il programma")
            << percorso;
        EXPECT_EQ(r.icone[0], QMessageBox::Critical) << percorso;
        EXPECT_EQ(a->ArchivioSuperOccupato, 0) << percorso;
    }
    LinkPagina(QString());
    {
        qntestui::RispondiMessaggi r;
        Premi(a->web);
        ASSERT_EQ(r.testi.size(), 1);
        EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("La fonte web per aggiornare")));
    }
    EXPECT_EQ(qn::LeggiTutto(Super()), prima);
}

// The questions before a new draw is saved, before a missing draw is inserted and before
// the result page's draw is taken show no icon; answered No, they change nothing.
TEST_F(ArchivioSuperFinestra, DomandeSenzaIcona) {
    qntestui::ServerProva server;
    server.risposte[QStringLiteral("/pagina")] = {200, "CONCORSO DEL 14/03/2040 JACKPOT 05 12 33 45 67 89 JOLLY 01 SUPERSTAR 07"};
    const std::string prima = qn::LeggiTutto(Super());
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    LinkPagina(server.base() + QStringLiteral("/pagina"));
    struct Caso {
        const char* domanda;
        std::function<void()> prepara;
        QPushButton* pulsante;
    };
    const Caso casi[] = {
        {"Salvare estrazione inserita?",
         [&] {
             Premi(a->Inserisci);
             Digita(a, 1, QStringLiteral("0512334567890107"));
             Scegli(a->Combo2[2], a->Combo2[2]->itemText(1));
         },
         a->Salva},
        {"Inserire estrazione mancante dopo l'estrazione visualizzata N° ", [&] { Clic(a->MSFlexGrid1, 2, 1); }, a->Command5},
        {"Data concorso : 14/03/2040\nPrelevare Estrazione ? ", [] {}, a->web},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.domanda);
        c.prepara();
        {
            qntestui::RispondiMessaggi r(QMessageBox::No);
            Premi(c.pulsante);
            ASSERT_EQ(r.testi.size(), 1) << r.testi.join('|').toStdString();
            EXPECT_TRUE(r.testi[0].startsWith(QString::fromUtf8(c.domanda))) << r.testi[0].toStdString();
            EXPECT_EQ(r.icone[0], QMessageBox::NoIcon);
        }
        EXPECT_EQ(qn::LeggiTutto(Super()), prima);
        if (a->ArchivioSuperOccupato == 1) {
            qntestui::RispondiMessaggi annulla(QMessageBox::Yes);
            Premi(a->Command7);
        }
    }
}

TEST_F(ArchivioSuperFinestra, ArchivioDalServer) {
    qntestui::ServerProva server;
    ServerAggiornamento(server.base());
    const std::string prima = qn::LeggiTutto(Super());
    const auto righe = qn::DividiRighe(prima);
    const QByteArray buona = QByteArray::fromStdString(prima + "05/01/2040 01 02 03 04 05 06 07 08\r\n");
    const QString file = qs(qn::PercorsoRemoto("Super.txt"));
    const QString controllo = qs(qn::PercorsoFileControllo);

    struct Caso {
        const char* nome;
        QByteArray controllo;
        qntestui::ServerProva::Risposta archivio;
    };
    const Caso casi[] = {
        {"giorno 0", "0,3,2040,x", {200, buona}},
        {"controllo vuoto", "", {200, buona}},
        {"pagina di errore", "5,1,2040,x", {200, "<html><body>404</body></html>"}},
        {"troncato", "5,1,2040,x", {200, buona, static_cast<int>(buona.size()) - 20}},
        {"nessuna risposta", "5,1,2040,x", {200, {}, -1, true}},
        {"stato HTTP", "5,1,2040,x", {500, "guasto"}},
    };
    for (const Caso& c : casi) {
        server.risposte[controllo] = {200, c.controllo};
        server.risposte[file] = c.archivio;
        ArchivioSuper* a = Apri();
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command2);
        EXPECT_EQ(qn::LeggiTutto(Super()), prima) << c.nome;
        ASSERT_FALSE(r.titoli.isEmpty()) << c.nome;
        EXPECT_EQ(r.titoli.last(), QStringLiteral("Error in Aggiornamento da Internet!")) << c.nome;
        EXPECT_FALSE(r.testi.contains(QStringLiteral("Aggiornamento Eseguito"))) << c.nome;
    }

    server.risposte[controllo] = {200, "15,3,2013,x"};
    server.risposte[file] = {200, buona};
    ArchivioSuper* a = Apri();
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command2);
        ASSERT_FALSE(r.testi.isEmpty());
        EXPECT_EQ(r.testi[0], QStringLiteral("Archivio Estrazioni aggiornato al  15/3/2013\nVuoi prelevare l'aggiornamento?"));
        EXPECT_EQ(r.titoli[0], QStringLiteral("Aggiornamento Disponibile!"));
    }
    EXPECT_EQ(QByteArray::fromStdString(qn::LeggiTutto(Super())), buona);
    ChiudiNotizia();
}

// With no update server set, the server's check file cannot be read: "Preleva Archivio"
// ends in the download's failure message, which names the setting, and the archive stays.
TEST_F(ArchivioSuperFinestra, ArchivioSenzaServer) {
    ServerAggiornamento(QString());
    const std::string prima = qn::LeggiTutto(Super());
    ArchivioSuper* a = Apri();
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    Premi(a->Command2);
    ASSERT_EQ(r.testi.size(), 1) << r.testi.join('|').toStdString();
    EXPECT_EQ(r.titoli[0], QStringLiteral("Error in Aggiornamento da Internet!"));
    EXPECT_EQ(r.icone[0], QMessageBox::Critical);
    EXPECT_TRUE(r.testi[0].startsWith(qs(qn::TestoErroreAggiornamento))) << r.testi[0].toStdString();
    EXPECT_TRUE(r.testi[0].contains(QStringLiteral("ServerAggiornamento"))) << r.testi[0].toStdString();
    EXPECT_EQ(qn::LeggiTutto(Super()), prima);
}

// A sound published copy that would drop or change local draws: after the offer a second
// question, with the critical icon, says what would be lost and defaults to "No". "No" or
// the default answer leave Super.txt and the backups as they were; "Sì" keeps the archive
// as a backup first, replaces the file, and the notice says where the old one is; the
// backup window lists that backup and puts the old file back.
TEST_F(ArchivioSuperFinestra, ArchivioDalServerCheTogliEstrazioni) {
    qntestui::ServerProva server;
    const std::string prima = qn::LeggiTutto(Super());
    std::vector<std::string> righe = qn::DividiRighe(prima);
    while (!righe.empty() && righe.back().empty()) righe.pop_back();
    ASSERT_GT(righe.size(), 10u);
    auto unisci = [](const std::vector<std::string>& r) {
        std::string t;
        for (const auto& riga : r) t += riga + "\r\n";
        return QByteArray::fromStdString(t);
    };
    auto cambiata = righe;
    cambiata[4].replace(32, 2, cambiata[4].substr(32, 2) == "01" ? "02" : "01");  // another SuperStar
    const QString backup = cartella() + QStringLiteral("/Backup");
    auto cartelleBackup = [&] { return QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); };
    auto nota = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Conferma2") && w->isVisible())
                if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label2")); l && l->isVisible()) return l->text();
        return QString();
    };
    struct Caso {
        const char* nome;
        QByteArray copia;
        QString perdita;
    } const casi[] = {
        {"senza l'ultima estrazione", unisci({righe.begin(), righe.end() - 1}),
         QStringLiteral("Archivio SuperEnalotto: nella copia pubblicata manca 1 estrazione dell'archivio attuale; la "
                        "prima che differisce è quella del ") +
             qs(righe.back().substr(0, 10)) + QLatin1Char('.')},
        {"un'estrazione cambiata", unisci(cambiata),
         QStringLiteral("Archivio SuperEnalotto: nella copia pubblicata 1 estrazione dell'archivio attuale è diversa; "
                        "la prima che differisce è quella del ") +
             qs(righe[4].substr(0, 10)) + QLatin1Char('.')},
    };
    // Each case by itself: a failed step ends its case only.
    auto prova = [&](const Caso& c) {
        const QStringList backupPrima = cartelleBackup();
        // (A restore reads the settings file again.)
        ServerAggiornamento(server.base());
        server.risposte[qs(qn::PercorsoFileControllo)] = {200, "15,3,2013,x"};
        server.risposte[qs(qn::PercorsoRemoto("Super.txt"))] = {200, c.copia};
        for (const QMessageBox::StandardButton seconda : {QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes}) {
            SCOPED_TRACE(seconda == QMessageBox::Yes ? "Sì" : seconda == QMessageBox::No ? "No" : "risposta predefinita");
            ArchivioSuper* a = Apri();
            ASSERT_TRUE(a);
            qntestui::RispondiMessaggi r(QList<QMessageBox::StandardButton>{QMessageBox::Yes, seconda});
            Premi(a->Command2);
            ASSERT_EQ(r.testi.size(), 2) << r.testi.join('|').toStdString();
            EXPECT_EQ(r.testi[0], QStringLiteral("Archivio Estrazioni aggiornato al  15/3/2013\nVuoi prelevare l'aggiornamento?"));
            EXPECT_TRUE(r.testi[1].contains(c.perdita)) << c.perdita.toStdString() << " in: " << r.testi[1].toStdString();
            EXPECT_FALSE(r.testi[1].contains(QStringLiteral("Lotto")));
            EXPECT_EQ(r.icone[1], QMessageBox::Critical);
            if (seconda != QMessageBox::Yes) {
                EXPECT_EQ(qn::LeggiTutto(Super()), prima);
                EXPECT_EQ(cartelleBackup(), backupPrima);
                EXPECT_TRUE(nota().isEmpty());
            }
        }
        EXPECT_EQ(QByteArray::fromStdString(qn::LeggiTutto(Super())), c.copia);
        const QString nome = QStringLiteral("21_8_2026_BK");
        // The backup of the archive as it was; one that holds it already is used again.
        QStringList attese = backupPrima;
        if (!attese.contains(nome)) attese << nome;
        attese.sort();
        EXPECT_EQ(cartelleBackup(), attese);
        EXPECT_EQ(qn::LeggiTutto(u8(backup + QStringLiteral("/") + nome + QStringLiteral("/Archivio/Super.txt"))), prima);
        EXPECT_TRUE(nota().contains(QStringLiteral("Backup/") + nome)) << nota().toStdString();
        ChiudiNotizia();
        const QStringList ripristino = qntestui::RipristinaDallaFinestraBackup(*f_, nome);
        ASSERT_EQ(ripristino.size(), 2) << ripristino.join('|').toStdString();
        EXPECT_EQ(qn::LeggiTutto(Super()), prima);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova(c);
    }
}

TEST_F(ArchivioSuperFinestra, ModificaEdEliminazione) {
    const qn::IstantaneaSuper s = qn::CaricaIstantaneaSuper(Super());
    const int n = s.quante();
    ArchivioSuper* a = Apri();
    // Draw n - 1 shown (row 2), its SuperStar changed by typing.
    Clic(a->MSFlexGrid1, 2, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(a->Label1->text(), QString::number(n - 1));
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command3);
    }
    Digita(a, 8, QStringLiteral("9x0"));
    EXPECT_EQ(Cella(a, 8), QStringLiteral("90"));
    // A date later than the next draw's is taken: the draw keeps its line.
    Scegli(a->Combo2[2], a->Combo2[2]->itemText(1));
    Scegli(a->Combo2[1], QStringLiteral("12"));
    const qn::Data nuova = a->MSFlexGrid3->dataScelta();
    ASSERT_TRUE(s.estrazione(n).data < nuova);
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command6);
        EXPECT_TRUE(r.testi.size() == 1) << r.testi.join('|').toStdString();
    }
    const qn::IstantaneaSuper m = qn::CaricaIstantaneaSuper(Super());
    ASSERT_EQ(m.quante(), n);
    EXPECT_EQ(m.estrazione(n - 1).superstar, 90);
    EXPECT_EQ(m.estrazione(n - 1).data, nuova);
    EXPECT_EQ(m.righe[static_cast<std::size_t>(n - 1)], s.righe[static_cast<std::size_t>(n - 1)]);
    ChiudiNotizia();

    a = FinestraFiglia::Trova<ArchivioSuper>(f_.get());
    ASSERT_TRUE(a);
    Clic(a->MSFlexGrid1, 2, 1);
    QCoreApplication::processEvents();
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command8);
    }
    const qn::IstantaneaSuper e = qn::CaricaIstantaneaSuper(Super());
    ASSERT_EQ(e.quante(), n - 1);
    EXPECT_EQ(e.righe.back(), s.righe.back());
    ChiudiNotizia();
}

TEST_F(SuperTabelloneFinestra, TabelloneDellUltimaEstrazione) {
    SuperTabellone* t = Tabellone();
    QCoreApplication::processEvents();
    // The board opens with its ten columns equally wide, the "Star" column included.
    for (int c = 1; c < 10; ++c) EXPECT_EQ(t->MSFlexGrid1->colWidth(c), t->MSFlexGrid1->colWidth(0)) << "column " << c;
    const qn::IstantaneaSuper s = qn::CaricaIstantaneaSuper(Super());
    const auto& ultima = s.estrazione(s.quante());
    std::vector<int> sei(ultima.numeri.begin(), ultima.numeri.end());
    std::sort(sei.begin(), sei.end());
    for (int c = 0; c < 6; ++c) EXPECT_EQ(t->MSFlexGrid1->TextMatrix(1, c + 1), QString::number(sei[static_cast<std::size_t>(c)]));
    EXPECT_EQ(t->MSFlexGrid1->TextMatrix(1, 8), QString::number(ultima.superstar));
    EXPECT_EQ(t->MSFlexGrid1->TextMatrix(1, 9), QStringLiteral("6"));
    EXPECT_TRUE(t->Label4->text() == QStringLiteral("Estrazione N° ") + QString::number(s.quante()));
    // The headings in Verdana: 8 points over the delays, 10 over the other columns.
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(t->MSFlexGrid1->cellFontName(0, c).toStdString(), "Verdana") << "column " << c;
        EXPECT_EQ(t->MSFlexGrid1->cellFontSize(0, c), c == 0 ? 8 : 10) << "column " << c;
    }
    // Browse to draw 1 and rebuild: the draw's six numbers, a blue empty row for delay 1.
    Trascina(t->HScroll1, 1);
    Spunta(t->Check4);
    Premi(t->Command1[1]);  // "Aggiorna"
    EXPECT_EQ(t->MSFlexGrid1->rows(), 3);
    EXPECT_EQ(t->MSFlexGrid1->cellBackColor(2, 0), QColor(0, 0, 255));
    // The header toggle of the delay column.
    // "<<" sits centred in its cell, ">>" at the middle of the cell's top edge.
    Clic(t->MSFlexGrid1, 0, 0);
    EXPECT_EQ(t->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("Rit <<"));
    EXPECT_EQ(int(t->MSFlexGrid1->cellAlignment(0, 0)), int(Qt::AlignCenter));
    Clic(t->MSFlexGrid1, 2, 0);
    EXPECT_EQ(t->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("Rit >>"));
    EXPECT_EQ(int(t->MSFlexGrid1->cellAlignment(0, 0)), int(Qt::AlignHCenter | Qt::AlignTop));
}

// Each colour button of the settings page is drawn in the very colour its pass paints
// with, so what the user picks is what the board shows.
TEST_F(SuperTabelloneFinestra, PulsantiColoratiComeIlLoroColore) {
    SuperTabellone* t = Tabellone();
    QCoreApplication::processEvents();
    const std::pair<QPushButton*, QColor> casi[] = {
        {t->Command3[0], QColor(192, 255, 192)}, {t->Command3[1], QColor(192, 255, 255)},
        {t->Command3[2], QColor(192, 192, 255)}, {t->Command3[3], QColor(128, 128, 255)},
        {t->Command3[4], QColor(0, 0, 255)},     {t->Command3[5], QColor(0, 0, 192)},
        {t->Command3[6], QColor(0, 0, 64)},      {t->Command4, QColor(255, 128, 0)},
        {t->Command2, QColor(0, 128, 128)}};
    for (const auto& [b, c] : casi) {
        const QImage img = b->grab().toImage();
        // Left of the caption, half way down.
        EXPECT_EQ(img.pixelColor(4, img.height() / 2).name().toStdString(), c.name().toStdString())
            << b->text().toStdString() << " at y " << b->y();
    }
}

// The caption of every colour button reads against its face (a contrast of 4.5 at least):
// on the colours the buttons open with, level 5 pure blue among them, and on each colour the
// user picks, light or dark.
TEST_F(SuperTabelloneFinestra, DidascalieLeggibiliSulLoroColore) {
    SuperTabellone* t = Tabellone();
    QCoreApplication::processEvents();
    std::vector<QPushButton*> pulsanti(t->Command3.begin(), t->Command3.end());
    pulsanti.push_back(t->Command4);
    pulsanti.push_back(t->Command2);
    for (QPushButton* b : pulsanti)
        EXPECT_GE(qntestui::ContrastoDidascalia(b), 4.5) << b->text().toStdString() << " at y " << b->y();
    for (const QColor& scelto : {QColor(0, 0, 255), QColor(255, 255, 192), QColor(0, 0, 128), QColor(255, 0, 0)})
        for (QPushButton* b : {t->Command3[0], t->Command3[6], t->Command4}) {
            SCOPED_TRACE(scelto.name().toStdString() + " " + b->text().toStdString() + " at y " + std::to_string(b->y()));
            qntestui::RispondiColore colore(scelto);
            ASSERT_TRUE(qntestui::CliccaInVista(b));
            ASSERT_TRUE(colore.risposto);
            const QImage img = b->grab().toImage();
            ASSERT_EQ(img.pixelColor(4, img.height() / 2), scelto);
            EXPECT_GE(qntestui::ContrastoDidascalia(b), 4.5);
        }
}

TEST_F(SuperStatisticaFinestra, IntervalloTabelleEOrdinamento) {
    // A formation of 12 series with an empty place between the first two.
    qn::FormazioneUtente f{"Prova", std::vector<std::string>(300)};
    f.serie[0] = " 1 2 3";
    for (int k = 2; k <= 12; ++k) f.serie[static_cast<std::size_t>(k)] = " " + std::to_string(k * 7) + " " + std::to_string(k);
    qn::ScriviFileFormazioni(cartella().toStdString() + "/Impostazioni/Formazioni", {f});
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.IntervalloRicercaSuper = 180;
    f_->sessione().impostaImpostazioni(imp);
    SuperStatistica* w = Statistica();
    QCoreApplication::processEvents();
    const qn::IstantaneaSuper s = qn::CaricaIstantaneaSuper(Super());
    const int n = s.quante();
    EXPECT_EQ(w->InizioSuper, n - 179);
    EXPECT_EQ(w->FineSuper, n);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni elaborate : 180"));
    EXPECT_TRUE(w->Label1->text().startsWith(QStringLiteral("Inizio : ")));
    EXPECT_TRUE(w->Label1->text().endsWith(QStringLiteral(" (") + QString::number(n - 179) + QStringLiteral(")")));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("DECINE"));
    EXPECT_EQ(w->MSFlexGrid1->rows(), 12);
    // A group table does not sort on a click.
    const QString prima = w->MSFlexGrid1->TextMatrix(3, 1);
    Clic(w->MSFlexGrid1, 1, 1);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(3, 1), prima);

    // The late extracts: three clicks on the delay column.
    Premi(w->Option1[4]);
    EXPECT_EQ(w->MSFlexGrid1->rows(), 4008);
    EXPECT_EQ(w->MSFlexGrid2->rows(), 93);
    const char* attesi[] = {">>", "<<", ">>"};
    for (const char* m : attesi) {
        Clic(w->MSFlexGrid2, 2, 0);
        EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), QString::fromLatin1(m));
        EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), QStringLiteral("=="));
        const int a = w->MSFlexGrid2->TextMatrix(3, 0).toInt(), b = w->MSFlexGrid2->TextMatrix(92, 0).toInt();
        if (QString::fromLatin1(m) == QStringLiteral(">>")) EXPECT_GE(a, b);
        else EXPECT_LE(a, b);
    }
    // A range of one draw: the pairs of its numbers (with the Jolly) out once, the rest "Mai Uscito".
    Trascina(w->HScroll1, n);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni elaborate : 1"));
    Premi(w->Command1[0]);  // "Aggiorna"
    int uscite = 0;
    for (int r = 3; r < w->MSFlexGrid1->rows(); ++r) {
        if (w->MSFlexGrid1->TextMatrix(r, 2) == QStringLiteral("1")) {
            ++uscite;
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, 0), QStringLiteral("0"));
        } else {
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r, 0), QStringLiteral("Mai Uscito"));
        }
    }
    EXPECT_EQ(uscite, 21);
    // Head number 7: 89 rows, "07-.." each.
    Scegli(w->Combo2, w->Combo2->itemText(6));
    Premi(w->Option1[5]);
    EXPECT_EQ(w->MSFlexGrid1->rows(), 92);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("7"));

    // The formation page: 12 series, 15 rows, row 5 selects item 2.
    EXPECT_EQ(w->List4->count(), 12);
    EXPECT_TRUE(w->List4->item(1)->text().endsWith(QStringLiteral("    S.2")));
    EXPECT_EQ(w->MSFlexGrid4->rows(), 15);
    EXPECT_EQ(w->MSFlexGrid4->TextMatrix(14, 0), QStringLiteral("S. 12"));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, w->SSTab1->tabText(1)));
    // Computed at the opening, behind the tables page, and as wide as its columns.
    int colonne = 0;
    for (int c = 0; c < w->MSFlexGrid4->cols(); ++c) colonne += w->MSFlexGrid4->colWidth(c);
    EXPECT_GE(w->MSFlexGrid4->width(), colonne);
    Clic(w->MSFlexGrid4, 5, 1);
    EXPECT_EQ(w->List3->currentRow(), 2);
}

// The "Jolly" box acts at the next load only: unchecking it leaves the table on screen as it
// is; "Aggiorna" then loads the draw whose Jolly is 00 with its six numbers and the Jolly no
// longer counts as drawn. The count under the range is its lines, whatever a load takes.
TEST_F(SuperStatisticaFinestra, JollyContaDalProssimoCaricamento) {
    qn::SostituisciFile(Super(), "03/01/2023 01 02 03 04 05 06 07 08\r\n"
                                 "05/01/2023 11 12 13 14 15 16 00 18\r\n"
                                 "07/01/2023 21 22 23 24 25 26 27 28\r\n");
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.IntervalloRicercaSuper = 3;
    f_->sessione().impostaImpostazioni(imp);
    SuperStatistica* w = Statistica();
    ASSERT_TRUE(w);
    Premi(w->Option1[4]);
    // Delay and outings of a number in the extract table.
    auto estratto = [w](int n) {
        for (int r = 3; r < w->MSFlexGrid2->rows(); ++r)
            if (w->MSFlexGrid2->TextMatrix(r, 1) == QString::number(n))
                return (w->MSFlexGrid2->TextMatrix(r, 0) + QLatin1Char('/') + w->MSFlexGrid2->TextMatrix(r, 2)).toStdString();
        return std::string();
    };
    const std::string tre = "Estrazioni elaborate : 3";
    EXPECT_EQ(w->Label3->text().toStdString(), tre);
    EXPECT_EQ(estratto(7), "1/1");
    EXPECT_EQ(estratto(11), "2/0");
    Premi(w->Check1);
    ASSERT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->Label3->text().toStdString(), tre);
    EXPECT_EQ(estratto(7), "1/1");
    Premi(w->Command1[0]);  // "Aggiorna"
    EXPECT_EQ(w->Label3->text().toStdString(), tre);
    EXPECT_EQ(estratto(7), "3/0");
    EXPECT_EQ(estratto(11), "1/1");
}

// A damaged line inside the range: the range labels count and name lines, the damaged one
// too (a blank line names no date, a line with a date and broken numbers its date), while
// the tables leave the damaged lines out.
TEST_F(SuperStatisticaFinestra, RigaDanneggiataNellIntervallo) {
    qn::SostituisciFile(Super(), "03/01/2023 01 02 03 04 05 06 07 08\r\n"
                                 "\r\n"
                                 "07/01/2023 21 22 23\r\n"
                                 "10/01/2023 31 32 33 34 35 36 37 38\r\n"
                                 "12/01/2023 41 42 43 44 45 46 47 48\r\n");
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.IntervalloRicercaSuper = 5;
    f_->sessione().impostaImpostazioni(imp);
    SuperStatistica* w = nullptr;
    {
        qntestui::RispondiMessaggi avviso(QMessageBox::Ok);
        w = Statistica();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !avviso.testi.isEmpty(); }));
        EXPECT_EQ(avviso.testi, QStringList{QStringLiteral("Impossibile Trovare colonna del SuperEnalotto\nRiga 2")});
    }
    EXPECT_EQ(w->Label1->text().toStdString(), "Inizio : mar 03/01/2023 (1)");
    EXPECT_EQ(w->Label2->text().toStdString(), "Fine : gio 12/01/2023 (5)");
    EXPECT_EQ(w->Label3->text().toStdString(), "Estrazioni elaborate : 5");
    struct Passo {
        int inizio;
        const char* label1;
        const char* label3;
    } const passi[] = {
        {2, "Inizio :  (2)", "Estrazioni elaborate : 4"},
        {3, "Inizio : sab 07/01/2023 (3)", "Estrazioni elaborate : 3"},
        {4, "Inizio : mar 10/01/2023 (4)", "Estrazioni elaborate : 2"},
        {3, "Inizio : sab 07/01/2023 (3)", "Estrazioni elaborate : 3"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.inizio);
        Trascina(w->HScroll1, p.inizio);
        EXPECT_EQ(w->Label1->text().toStdString(), p.label1);
        EXPECT_EQ(w->Label3->text().toStdString(), p.label3);
        EXPECT_EQ(w->Label2->text().toStdString(), "Fine : gio 12/01/2023 (5)");
    }
    // Lines 3 to 5 give the tables two draws: a number never drawn is two draws late.
    Premi(w->Option1[4]);
    Premi(w->Command1[0]);  // "Aggiorna"
    auto estratto = [w](int n) {
        for (int r = 3; r < w->MSFlexGrid2->rows(); ++r)
            if (w->MSFlexGrid2->TextMatrix(r, 1) == QString::number(n))
                return (w->MSFlexGrid2->TextMatrix(r, 0) + QLatin1Char('/') + w->MSFlexGrid2->TextMatrix(r, 2)).toStdString();
        return std::string();
    };
    EXPECT_EQ(estratto(1), "2/0");
    EXPECT_EQ(estratto(21), "2/0");
    EXPECT_EQ(estratto(31), "1/1");
    EXPECT_EQ(w->Label3->text().toStdString(), "Estrazioni elaborate : 3");
}

// While a range bar's thumb is dragged the range follows it and pushes the other bar (whose
// labels follow at once); the dragged bar's own label waits until the thumb is let go.
TEST_F(SuperStatisticaFinestra, TrascinamentoDelleBarre) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.IntervalloRicercaSuper = 180;
    f_->sessione().impostaImpostazioni(imp);
    SuperStatistica* w = Statistica();
    ASSERT_TRUE(w);
    const int n = w->TotaleEstrazioniSuper;
    auto riga = [](QLabel* l) {
        const QString t = l->text();
        return t.mid(t.lastIndexOf(QLatin1Char('(')) + 1).chopped(1).toInt();
    };
    ASSERT_TRUE(qntestui::TrascinaBarra(w->HScroll2, n - 50));
    struct Passo {
        const char* nome;
        bool inizio;  // the start bar dragged, else the end bar
        int valore;
        int inizioAtteso, fineAtteso;     // the range while the thumb is held
        int label1, label2, elaborate;    // the labels while it is held
    } const passi[] = {
        {"start inside the range", true, n - 60, n - 60, n - 50, n - 179, n - 50, 130},
        {"start past the end", true, n - 20, n - 20, n - 20, n - 60, n - 20, 1},
        {"end before the start", false, n - 30, n - 30, n - 30, n - 30, n - 20, 1},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        QScrollBar* b = p.inizio ? w->HScroll1 : w->HScroll2;
        b->setSliderDown(true);
        b->setSliderPosition(p.valore);
        EXPECT_EQ(w->InizioSuper, p.inizioAtteso);
        EXPECT_EQ(w->FineSuper, p.fineAtteso);
        EXPECT_EQ(riga(w->Label1), p.label1);
        EXPECT_EQ(riga(w->Label2), p.label2);
        EXPECT_EQ(w->Label3->text().toStdString(), "Estrazioni elaborate : " + std::to_string(p.elaborate));
        b->setSliderDown(false);
        EXPECT_EQ(riga(p.inizio ? w->Label1 : w->Label2), p.valore);
        EXPECT_EQ(w->InizioSuper, p.inizioAtteso);
        EXPECT_EQ(w->FineSuper, p.fineAtteso);
    }
}

// The main window's print command prints the board through the grid printout.
TEST_F(SuperTabelloneFinestra, StampaSuPdf) {
    SuperTabellone* t = Tabellone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(qntestui::AttivaComeUtente(t));
    const QString pdf = QDir(cartella()).filePath(QStringLiteral("tabellone.pdf"));
    {
        auto st = Stampante::Pdf(pdf);
        StampaFinestraAttiva(f_.get(), *st);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    EXPECT_TRUE(testo.contains(QStringLiteral("Super - Tabellone Analitico"))) << testo.left(400).toStdString();
    // The first row: delay 0, the six numbers of the last draw ascending, its SuperStar, 6.
    QString riga = QStringLiteral("0");
    for (int c = 1; c <= 6; ++c) riga += QLatin1Char(' ') + t->MSFlexGrid1->TextMatrix(1, c);
    EXPECT_TRUE(testo.contains(riga)) << riga.toStdString() << "\n" << testo.left(800).toStdString();
}

// The Lotto archive window's "Aggiorna Superenalotto" opens the SuperEnalotto archive window.
TEST_F(ArchivioSuperFinestra, DallArchivioLotto) {
    Archivio* lotto = DalMenu<Archivio>("mnuArchivio");
    ASSERT_TRUE(lotto);
    QCoreApplication::processEvents();
    auto* aggiorna = lotto->pulsante(Archivio::Comando::Superenalotto);
    ASSERT_TRUE(aggiorna->isEnabled());
    ASSERT_TRUE(qntestui::PortaInVista(aggiorna));
    ASSERT_TRUE(qntestui::CliccaComeUtente(aggiorna));
    QCoreApplication::processEvents();
    auto* a = FinestraFiglia::Trova<ArchivioSuper>(f_.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->EstrazioniCaricate, qn::CaricaIstantaneaSuper(Super()).quante());
}

// A small archive of its own: fewer than 300 draws, a line whose first number is 00 and a
// damaged line. Every draw is listed with the slider at 1; the 00 line has no analysis;
// the damaged line is reported once, with its number, and changes nothing.
TEST_F(ArchivioSuperFinestra, ArchivioPiccoloConRigheDanneggiate) {
    qn::SostituisciFile(Super(), "03/01/2023 01 02 03 04 05 06 07 08\r\n"
                                 "05/01/2023 00 12 13 14 15 16 17 18\r\n"
                                 "07/01/2023 21 22 2\r\n"
                                 "10/01/2023 31 32 33 34 35 36 37 38\r\n");
        ArchivioSuper* a = nullptr;
    QStringList testi;
    {
        qntestui::RispondiMessaggi r;
        a = Apri();
        testi = r.testi;
    }
    ASSERT_TRUE(a);
    ASSERT_EQ(testi.size(), 1);
    EXPECT_EQ(testi[0], QStringLiteral("Impossibile Trovare colonna del SuperEnalotto\nRiga 3"));
    EXPECT_EQ(a->MSFlexGrid1->rows(), 5);
    EXPECT_EQ(a->Slider1->value(), 1);
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(3, 2), QStringLiteral("05/01/2023"));
    EXPECT_TRUE(a->MSFlexGrid1->TextMatrix(3, 11).isEmpty());
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(1, 11), QStringLiteral("201"));
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("4"));   // fourth draw of 2023
    // Two analysed draws: the even/odd split 3 - 3 hit twice, last in the newest draw.
    EXPECT_EQ(a->MSFlexGrid2->TextMatrix(4, 1), QStringLiteral("0"));
    EXPECT_EQ(a->MSFlexGrid2->TextMatrix(4, 3), QStringLiteral("2"));

    // The board counts only the two draws; its labels name the board's draw.
    SuperTabellone* t = nullptr;
    {
        qntestui::RispondiMessaggi r;
        t = Tabellone();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.testi.size(), 1);
    }
    ASSERT_TRUE(t);
    EXPECT_EQ(t->HScroll1->maximum(), 2);
    EXPECT_EQ(t->Label4->text(), QStringLiteral("Estrazione N° 2"));
    EXPECT_TRUE(t->Label1->text().endsWith(QStringLiteral("10/01/2023")));
    Trascina(t->HScroll1, 1);
    EXPECT_TRUE(t->Label1->text().endsWith(QStringLiteral("3/01/2023")));
    // Level 6: the rows of delay 0 and 1 hold six numbers each; the empty row of the
    // numbers never drawn (delay 2) stays uncoloured.
    Trascina(t->HScroll1, 2);
    Spunta(t->Check3[5]);
    Premi(t->Command1[1]);  // "Aggiorna"
    ASSERT_EQ(t->MSFlexGrid1->rows(), 4);
    EXPECT_EQ(t->MSFlexGrid1->TextMatrix(2, 9), QStringLiteral("6"));
    EXPECT_EQ(t->MSFlexGrid1->cellBackColor(1, 1), QColor(0, 0, 192));
    EXPECT_EQ(t->MSFlexGrid1->cellBackColor(2, 6), QColor(0, 0, 192));
    EXPECT_NE(t->MSFlexGrid1->cellBackColor(3, 1), QColor(0, 0, 192));
    EXPECT_EQ(t->MSFlexGrid1->cellBackColor(3, 0), QColor(0, 0, 255));   // the blue marker
}

// Without Super.txt the three windows open on an empty archive and create no file; the
// board alone says that its archive is missing.
TEST_F(ArchivioSuperFinestra, ArchivioMancante) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Super())));
    qntestui::RispondiMessaggi r;
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->MSFlexGrid1->rows(), 1);
    SuperTabellone* t = Tabellone();
    SuperStatistica* w = Statistica();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t);
    ASSERT_TRUE(w);
    Premi(w->Option1[4]);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, 0), QStringLiteral("Mai Uscito"));
    Premi(t->Command1[1]);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Super())));
    EXPECT_EQ(r.testi.join('|').toStdString(), "Impossibile Trovare colonna del SuperEnalotto");
}

// The board and the builder activated last: a click toggles a number in its forecast
// (never from the "Star" column), and the prediction pass colours the chosen numbers.
TEST_F(SuperTabelloneFinestra, NumeriAlCostruttore) {
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuSuperSistemaNew")));
    QCoreApplication::processEvents();
    auto* b = FinestraFiglia::Trova<SistemiOrtogonali>(f_.get());
    ASSERT_TRUE(b);
    SuperTabellone* t = Tabellone();
    QCoreApplication::processEvents();
    FlexGrid* g = t->MSFlexGrid1;
    const int n = g->TextMatrix(1, 1).toInt();
    Clic(g, 1, 1);
    EXPECT_EQ(b->Pronostico(), std::vector<uint8_t>{static_cast<uint8_t>(n)});
    EXPECT_EQ(FinestraDi(f_->area()->activeSubWindow()), t);   // the board stays in front
    Clic(g, 1, 8);   // the SuperStar hands nothing over
    Clic(g, 0, 3);   // nor does the header
    Clic(g, 2, 9);   // nor "Somma"
    EXPECT_EQ(b->Pronostico().size(), 1u);
    // The prediction pass colours the chosen number on the board.
    Premi(t->Command1[1]);
    EXPECT_EQ(g->cellBackColor(1, 1), QColor(0, 128, 128));
    EXPECT_NE(g->cellBackColor(1, 2), QColor(0, 128, 128));
    Clic(g, 1, 1);
    EXPECT_TRUE(b->Pronostico().empty());

    // With the builder closed no builder is active: a click changes nothing anywhere.
    Premi(b->Command13[0]);  // "Chiudi"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Clic(g, 1, 1);
    Premi(t->Command1[1]);
    EXPECT_NE(g->cellBackColor(1, 1), QColor(0, 128, 128));
}

// The date selectors of an entry: eleven years from the last draw's, and the days of the
// month chosen; two digits typed into a cell move the cursor on.
TEST_F(ArchivioSuperFinestra, SelettoriDataEDigitazione) {
    ArchivioSuper* a = Apri();
    Premi(a->Inserisci);
    QComboBox* giorno = a->Combo2[0];
    QComboBox* mese = a->Combo2[1];
    QComboBox* anno = a->Combo2[2];
    ASSERT_EQ(anno->count(), 11);
    const int primo = anno->itemText(0).toInt();
    struct Caso {
        int anno;
        const char* mese;
        int giorni;
    };
    for (const Caso& c : {Caso{2028, "02", 29}, Caso{2027, "02", 28}, Caso{2027, "04", 30}, Caso{2027, "12", 31}}) {
        if (c.anno < primo || c.anno > primo + 10) continue;
        Scegli(anno, QString::number(c.anno));
        Scegli(mese, QString::fromLatin1(c.mese));
        EXPECT_EQ(giorno->count(), c.giorni) << c.anno << " " << c.mese;
        EXPECT_EQ(giorno->itemText(0), QStringLiteral("01"));
    }
    // "1" and "2" in column III write 12 there and move to IV; a letter changes nothing.
    Digita(a, 3, QStringLiteral("1a2"));
    EXPECT_EQ(Cella(a, 3), QStringLiteral("12"));
    EXPECT_EQ(a->MSFlexGrid3->col(), 4);
    // From "Star" the cursor wraps to "I".
    Digita(a, 8, QStringLiteral("07"));
    EXPECT_EQ(a->MSFlexGrid3->col(), 1);
    // Closing during the entry asks first; No keeps the window and the entry.
    {
        qntestui::RispondiMessaggi r(QMessageBox::No);
        Premi(a->Esc);
        ASSERT_EQ(r.testi.size(), 1);
        EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("Gestione Archivio: i dati che hai inserito andranno persi !")));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraFiglia::Trova<ArchivioSuper>(f_.get()), a);
    EXPECT_EQ(a->ArchivioSuperOccupato, 1);
}

// The list is 22 of the grid's own rows tall and 30 twips; the tab beside it starts 100
// twips lower and ends with it; "Chiudi" and the guide stand level with the slider. The
// entry row's date lists fill the date cell side by side, day and month a third of it less
// 100 twips, the year a third and 200 twips, none over another; on "Analisi Colonne" the
// splits and the pair counts are as tall as their rows and 100 twips, the sums as wide as
// their columns and 300 twips.
TEST_F(ArchivioSuperFinestra, MisureDellaFinestra) {
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    const QRect elenco = a->MSFlexGrid1->geometry();
    EXPECT_EQ(elenco.height(), a->MSFlexGrid1->verticalHeader()->defaultSectionSize() * 22 + px(30));
    EXPECT_EQ(a->SSTab1->y(), elenco.y() + px(100));
    EXPECT_EQ(a->SSTab1->geometry().bottom(), elenco.bottom());
    EXPECT_EQ(a->Slider1->y(), elenco.bottom() + 1 + px(100));
    EXPECT_EQ(a->Esc->y(), a->Slider1->y());
    EXPECT_EQ(a->Guida->y(), a->Slider1->y());
    EXPECT_EQ(a->Guida->x(), a->Esc->geometry().right() + 1 + px(100));
    Premi(a->Inserisci);
    const std::array<QRect, 3> d = {a->Combo2[0]->geometry(), a->Combo2[1]->geometry(), a->Combo2[2]->geometry()};
    EXPECT_EQ(d[0].x(), 0);
    EXPECT_EQ(d[0].width(), px(2445 / 3 - 100));
    EXPECT_EQ(d[1].width(), px(2445 / 3 - 100));
    EXPECT_EQ(d[2].width(), px(2445 / 3 + 200));
    EXPECT_EQ(d[1].x(), d[0].x() + d[0].width());
    EXPECT_EQ(d[2].x(), d[1].x() + d[1].width());
    for (FlexGrid* g : {a->MSFlexGrid2, a->MSFlexGrid4})
        EXPECT_EQ(g->height(), g->rowHeight(1) * g->rows() + px(100)) << g->rows();
    int larghezza = px(300);
    for (int c = 0; c < a->MSFlexGrid5->cols(); ++c) larghezza += a->MSFlexGrid5->colWidth(c);
    EXPECT_EQ(a->MSFlexGrid5->width(), larghezza);
}

// Every command of the page is live while browsing: "Salva Estrazione" and "Salva Modifica"
// with nothing open do nothing, the two cancels only close an entry row that is not there.
// During a new draw the edit frame is out of reach, during a change the new-draw frame.
TEST_F(ArchivioSuperFinestra, SalvaEAnnullaSenzaVoceNonFannoNulla) {
    const std::string prima = qn::LeggiTutto(Super());
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    const auto utilizzabili = [&] {
        return std::array<bool, 4>{a->Salva->isEnabled(), a->Command7->isEnabled(), a->Command6->isEnabled(),
                                    a->Command4->isEnabled()};
    };
    using Attesi = std::array<bool, 4>;
    EXPECT_EQ(utilizzabili(), (Attesi{true, true, true, true}));
    for (QPushButton* b : {a->Salva, a->Command7, a->Command6, a->Command4}) {
        SCOPED_TRACE(b->text().toStdString());
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(b);
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join('|').toStdString();
        EXPECT_EQ(a->ArchivioSuperOccupato, 0);
        EXPECT_EQ(a->ModificaInCorso, 0);
        EXPECT_FALSE(a->MSFlexGrid3->isVisible());
        EXPECT_TRUE(a->Slider1->isVisible());
    }
    EXPECT_EQ(qn::LeggiTutto(Super()), prima);
    Premi(a->Inserisci);
    EXPECT_EQ(utilizzabili(), (Attesi{true, true, false, false}));
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command7);
    }
    EXPECT_EQ(utilizzabili(), (Attesi{true, true, true, true}));
    Clic(a->MSFlexGrid1, 2, 1);
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(a->Command3);
    }
    EXPECT_EQ(utilizzabili(), (Attesi{false, false, true, true}));
    Premi(a->Command4);
    EXPECT_EQ(utilizzabili(), (Attesi{true, true, true, true}));
}

// The commands of the page "Inserisci/Modifica" and the window's own buttons: each in its
// frame, with the caption and the tooltip the user reads.
TEST_F(ArchivioSuperFinestra, ComandiNelleCorniciConISuggerimenti) {
    ArchivioSuper* a = Apri();
    ASSERT_TRUE(a);
    struct Caso {
        QPushButton* pulsante;
        QWidget* cornice;
        const char* testo;
        const char* suggerimento;
    };
    const Caso casi[] = {
        {a->Inserisci, a->Frame1, "Inserisci Manualmente", "Inserisci estrazione manualmente"},
        {a->ClipB, a->Frame1, "Inserisci da Appunti", "Inserisce estrazione prelevandola dagli appunti di windows"},
        {a->web, a->Frame1, "Preleva da Internet", "Preleva ultima estrazione da internet"},
        {a->Salva, a->Frame1, "Salva Estrazione", "Salva estrazione inserita"},
        {a->Command7, a->Frame1, "Annulla Inserimento", "Annulla Inserimento"},
        {a->Command2, a->Frame2, "Preleva Archivio", "Preleva Archivio Esrazioni dal Web"},
        {a->Command3, a->Frame3, "Modifica Estrazione", "Modifica estrazione visualizzata"},
        {a->Command6, a->Frame3, "Salva Modifica", "Salva modifiche apportate"},
        {a->Command4, a->Frame3, "Annulla Modifica", "Annulla Modifica"},
        {a->Command5, a->Frame3, "Inserisci Estrazione Mancante", "Inserisce estrazione mancante"},
        {a->Command8, a->Frame3, "Elimina Estrazione", "Elimina estrazione selezionata"},
        {a->Esc, a, "Chiudi", "Chiudi Finestra"},
        {a->Guida, a, "", "Guida in Linea"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(c.pulsante->text(), QString::fromUtf8(c.testo));
        EXPECT_EQ(c.pulsante->toolTip(), QString::fromUtf8(c.suggerimento));
        EXPECT_TRUE(c.cornice->isAncestorOf(c.pulsante));
    }
    EXPECT_EQ(a->Frame1->title(), QStringLiteral("Inserisci Ultima  Estrazione"));
    EXPECT_EQ(a->Frame2->title(), QStringLiteral("Aggiorna Archivio dal Web"));
}

}  // namespace QN_FILE_PROVA
