#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <string_view>
#include <tuple>

#include "ServerProva.h"
#include "Supporto.h"
#include "ui/app/Conferma.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include <QAction>
#include "archive/AccessoEstrazioni.h"
#include "ui/archive/AnalisiEstrazione.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/EditorEstrazione.h"
#include "ui/archive/IconaArchivio.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "series/SerieCorrente.h"
#include "stats/TopRitardi.h"
#include "usertables/Formazioni.h"
#include "usertables/TabelleUtente.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

using Comando = Archivio::Comando;
using Controllo = AnalisiEstrazione::Controllo;
using Griglia = AnalisiEstrazione::Griglia;
using Parte = EditorEstrazione::ParteData;

// The draws of the real archive, read when a test first asks (not at every start of the tests).
int32_t N() { return qntestui::EstrazioniReali(); }

// A program folder made from the real data, its main window started and the archive
// window open on it.
struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    QPointer<Archivio> a;
    std::string lotto, nazionale;

    bool avvia(const std::function<void(const QString&)>& prepara = {}) {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return false;
        if (prepara) prepara(cartella.path());
        f = CreaFinestraProgramma(cartella.path());
        {
            qntestui::RispondiMessaggi risposte;
            if (!f->MDIForm_Load()) return false;
        }
        f->show();
        // A desktop screen, larger than the test screen: the archive window fits in it.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1600, 1000);
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) return false;
        a = ApriArchivio(f.get());
        lotto = f->sessione().accesso().PercorsoArchivio;
        nazionale = f->sessione().accesso().PercorsoNazionale;
        return a != nullptr;
    }
    ~Programma() {
        qn::ImpostaPuntoGuasto(nullptr);
        chiudiConferma();
        if (f) {
            // Tool windows go before the main window.
            f->sessione().impostaOccupato(false);
            f->area()->closeAllSubWindows();
            eliminaRinviati();
        }
    }
    // The notice shown after a change of the archive; closes it through "Chiudi".
    bool chiudiConferma() {
        bool trovata = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Conferma*>(w); c && c->isVisible()) {
                EXPECT_TRUE(qntestui::CliccaComeUtente(c->findChild<QPushButton*>(QStringLiteral("Command1"))));
                trovata = true;
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return trovata;
    }
    void eliminaRinviati() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Keys sent straight to a grid, whether or not the user could reach it.
void tastiAllaGriglia(FlexGrid* g, const QString& cifre) {
    for (QChar c : cifre) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(g, &e);
    }
}

FlexGrid* griglia(Archivio* a) { return a->editor()->griglia(); }
FlexGrid* nazionale(Archivio* a) { return a->editor()->nazionale(); }
QComboBox* lista(Archivio* a, Parte parte) { return a->editor()->listaData(parte); }
FlexGrid* analisi(Archivio* a, Griglia g) { return a->analisi()->griglia(g); }
template <class T = QWidget>
T* controllo(Archivio* a, Controllo c) {
    return a->analisi()->controllo<T>(c);
}

// A click on a command of the window, on the page "Inserisci/Modifica" when it lies there.
[[nodiscard]] bool premi(Archivio* a, Comando c) {
    QPushButton* b = a->pulsante(c);
    if (!b->isVisible() && !qntestui::ScegliScheda(a->schede(), QStringLiteral("Inserisci/Modifica"))) return false;
    return qntestui::CliccaComeUtente(b);
}

// The page `pagina` of "Analisi Estrazioni" brought to the front by its tabs.
[[nodiscard]] bool scheda(Archivio* a, const QString& pagina) {
    return qntestui::ScegliScheda(a->schede(), QStringLiteral("Analisi Estrazioni")) &&
           qntestui::ScegliScheda(controllo<QTabWidget>(a, Controllo::Schede), pagina);
}

// Chooses a date in the entry's three lists as the user does: year, month, then day.
void scegliData(Archivio* a, qn::Data d) {
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Anno), QString::number(d.Anno)));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Mese), QStringLiteral("%1").arg(d.Mese, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Giorno), QString::number(d.Giorno)));
}

// Indices counted the slow way: backwards from the draw while the year (or the month
// number) stays the same.
std::pair<int, int> indiciLenti(const std::string& lotto, int32_t k) {
    const auto d = qn::LeggiRecordEstrazione(lotto, k);
    int annuale = 0, mensile = 0;
    bool mese = true;
    for (int32_t i = k; i >= 1; --i) {
        const auto e = qn::LeggiRecordEstrazione(lotto, i);
        if (e.Anno != d.Anno && !mese) break;
        if (e.Anno == d.Anno) ++annuale;
        if (mese && e.Mese == d.Mese) ++mensile;
        else mese = false;
        if (e.Anno != d.Anno) break;
    }
    return {annuale, mensile};
}

// The fifty numbers and the national five of a pasted draw: distinct within a wheel,
// repeated across wheels.
std::array<std::array<int, 5>, 10> numeriProva() {
    std::array<std::array<int, 5>, 10> r{};
    for (int w = 0; w < 10; ++w)
        for (int p = 0; p < 5; ++p) r[w][p] = (w * 7 + p * 17) % 90 + 1;
    return r;
}

QString testoAppunti(const QString& intestazione) {
    static const char* nomi[10] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                   "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
    QString t = intestazione;
    const auto n = numeriProva();
    for (int w = 0; w < 10; ++w) {
        t += QString::fromLatin1(nomi[w]);
        for (int p = 0; p < 5; ++p) t += QStringLiteral(" %1").arg(n[w][p], 2, 10, QLatin1Char('0'));
        t += QLatin1Char('\n');
    }
    return t + QStringLiteral("Nazionale 11 22 33 44 55\n");
}

// A date as a result page writes it, "dd/mm/yyyy".
QString dataPagina(qn::Data d) {
    return QStringLiteral("%1/%2/%3")
        .arg(d.Giorno, 2, 10, QLatin1Char('0'))
        .arg(d.Mese, 2, 10, QLatin1Char('0'))
        .arg(d.Anno);
}

// The last eighteen draws of a wheel mark a number only when the list is refreshed: ticking
// or unticking "Attiva" alone changes nothing, a choice of the number refreshes the list
// whether "Attiva" is ticked or not.
TEST(ArchivioFinestra, UltimeDiciottoEvidenziaAlProssimoAggiornamento) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    ASSERT_TRUE(scheda(a, QStringLiteral("Ultime 18 Estrazioni")));
    FlexGrid* ultime = analisi(a, Griglia::Ultime);
    auto* numero = a->findChild<QComboBox*>(QStringLiteral("Combo10"));
    auto* attiva = a->findChild<QCheckBox*>(QStringLiteral("Check3"));
    ASSERT_TRUE(numero && attiva);
    // Where the cells of Bari in the last eighteen draws hold `n`, read from the archive.
    auto attese = [&](int n) {
        std::set<std::pair<int, int>> celle;
        for (int r = 1; r <= 18; ++r) {
            const auto e = qn::LeggiRecordEstrazione(p.lotto, N() - (r - 1));
            for (int pos = 0; pos < 5; ++pos)
                if (e.Numeri[0][pos] == n) celle.insert({r, pos + 2});
        }
        return celle;
    };
    auto ciano = [&] {
        std::set<std::pair<int, int>> celle;
        for (int r = 1; r < 19; ++r)
            for (int c = 2; c < 7; ++c)
                if (ultime->cellBackColor(r, c) == QColor(0, 255, 255)) celle.insert({r, c});
        return celle;
    };
    const int primo = ultime->TextMatrix(1, 2).toInt();
    const int secondo = ultime->TextMatrix(1, 3).toInt();
    ASSERT_FALSE(attese(primo).empty());

    ASSERT_TRUE(qntestui::CliccaComeUtente(attiva));
    EXPECT_TRUE(ciano().empty()) << "ticking alone";
    ASSERT_TRUE(qntestui::ScegliComeUtente(numero, QString::number(primo)));
    EXPECT_EQ(ciano(), attese(primo)) << "number " << primo << " chosen";
    ASSERT_TRUE(qntestui::CliccaComeUtente(attiva));
    EXPECT_EQ(ciano(), attese(primo)) << "unticking alone";
    ASSERT_TRUE(qntestui::ScegliComeUtente(numero, QString::number(secondo)));
    EXPECT_TRUE(ciano().empty()) << "number " << secondo << " chosen with \"Attiva\" unticked";
}

}  // namespace

// Browsing: the draw, its weekday, its indices and the national wheel follow the bar;
// the first- and last-draw buttons reach both ends.
TEST(ArchivioFinestra, Navigazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    QScrollBar* barra = a->barra();
    QLabel* assoluto = a->indice(Archivio::Indice::Assoluto);
    QLabel* annuale = a->indice(Archivio::Indice::Annuale);
    QLabel* mensile = a->indice(Archivio::Indice::Mensile);
    FlexGrid* g = griglia(a);
    EXPECT_EQ(barra->minimum(), 1);
    EXPECT_EQ(barra->maximum(), N());
    EXPECT_EQ(barra->value(), N());
    EXPECT_EQ(assoluto->text(), QString::number(N()));
    EXPECT_FALSE(p.f->sessione().occupato());
    const auto ultima = qn::LeggiRecordEstrazione(p.lotto, N());
    EXPECT_EQ(a->windowTitle(), qs(qn::DidascaliaArchivio(ultima.data())));
    auto* azione = p.f->menuPrincipale()->azione(QStringLiteral("mnuArchivio"));
    ASSERT_NE(azione, nullptr);
    EXPECT_FALSE(azione->isEnabled());

    for (int32_t k : {1, 7439, 7440, 10000, N()}) {
        ASSERT_TRUE(qntestui::TrascinaBarra(barra, k));
        SCOPED_TRACE(k);
        const auto e = qn::LeggiRecordEstrazione(p.lotto, k);
        EXPECT_EQ(assoluto->text(), QString::number(k));
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("%1 / %2").arg(k).arg(N()));
        EXPECT_EQ(g->TextMatrix(0, 3), qs(qn::TestoDataGriglia(e.data())));
        for (int w = 0; w < 10; ++w) {
            int somma = 0;
            for (int pos = 0; pos < 5; ++pos) {
                const int n = e.Numeri[w][pos];
                EXPECT_EQ(g->TextMatrix(w + 2, pos + 1), n > 0 ? QString::number(n) : QStringLiteral("-"));
                somma += n;
            }
            EXPECT_EQ(g->TextMatrix(w + 2, 6), QString::number(somma));
        }
        const auto [annuo, mese] = indiciLenti(p.lotto, k);
        EXPECT_EQ(annuale->text(), QString::number(annuo));
        EXPECT_EQ(mensile->text(), QString::number(mese));
        EXPECT_EQ(a->riquadroModifica()->title(), QStringLiteral("Modifica Estrazione N° %1").arg(k));
        EXPECT_EQ(qntestui::VistoDallUtente(nazionale(a)), k >= 7440);
        if (k >= 7440) {
            const auto naz = qntest::LeggiRecordNazionale(p.nazionale, k - 7439);
            for (int pos = 0; pos < 5; ++pos)
                EXPECT_EQ(nazionale(a)->TextMatrix(0, pos + 1), QString::number(naz.Numeri[pos]));
        }
        // The last eighteen draws of Bari, newest first, from the draw shown.
        FlexGrid* ultime = analisi(a, Griglia::Ultime);
        EXPECT_EQ(ultime->TextMatrix(1, 1), QString::number(k));
        EXPECT_EQ(ultime->TextMatrix(2, 1), k > 1 ? QString::number(k - 1) : QString());
    }

    // Draw 1, 07/01/1871: a Saturday, indices 1 and 1, a wheel not drawn shows "-".
    ASSERT_TRUE(premi(a, Comando::Prima));
    EXPECT_EQ(barra->value(), 1);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("sab   07/01/1871"));
    EXPECT_EQ(annuale->text(), QStringLiteral("1"));
    EXPECT_EQ(mensile->text(), QStringLiteral("1"));
    ASSERT_TRUE(premi(a, Comando::Ultima));
    EXPECT_EQ(barra->value(), N());

    // Typing while browsing changes nothing: the user cannot reach a cell, and digits
    // sent to the grid anyway are not taken.
    const QString prima = g->TextMatrix(2, 1);
    EXPECT_FALSE(qntestui::CliccaCella(g, 2, 1));
    g->setCurrentCell(2, 1);
    tastiAllaGriglia(g, QStringLiteral("77"));
    EXPECT_EQ(g->TextMatrix(2, 1), prima);
}

// Minimised, the window gives way to the archive badge; the badge's double click brings
// the window back with the entry under way as it was.
TEST(ArchivioFinestra, RidottaAIcona) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    ASSERT_TRUE(premi(a, Comando::Inserisci));
    FlexGrid* g = griglia(a);
    ASSERT_TRUE(qntestui::DigitaComeUtente(g, QStringLiteral("73")));
    QMdiSubWindow* cornice = CorniceDi(a);
    ASSERT_NE(cornice, nullptr);
    const QRect posto = cornice->geometry();
    cornice->showMinimized();
    QCoreApplication::processEvents();
    const auto icone = p.f->findChildren<IconaArchivio*>();
    ASSERT_EQ(icone.size(), 1);
    EXPECT_TRUE(icone[0]->isVisible());
    EXPECT_FALSE(cornice->isVisible());

    QTest::mouseDClick(icone[0], Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    p.eliminaRinviati();
    EXPECT_TRUE(cornice->isVisible());
    EXPECT_FALSE(cornice->isMinimized());
    EXPECT_EQ(cornice->geometry(), posto);
    EXPECT_TRUE(p.f->findChildren<IconaArchivio*>().isEmpty());
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("73"));
}

// Typing an entry: two digits fill a number and move right, after the fifth number
// the next wheel, after Venezia the national wheel, which wraps to its first number.
TEST(ArchivioFinestra, DigitazioneEChiusura) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    ASSERT_TRUE(premi(a, Comando::Inserisci));
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Inserisci Estrazione"));
    EXPECT_FALSE(a->barra()->isEnabled());
    EXPECT_FALSE(a->riquadroModifica()->isEnabled());
    EXPECT_TRUE(qntestui::VistoDallUtente(lista(a, Parte::Giorno)));
    // The proposed date is the last draw's.
    const auto ultima = qn::LeggiRecordEstrazione(p.lotto, N());
    EXPECT_EQ(lista(a, Parte::Anno)->currentText().toInt(), ultima.Anno);
    EXPECT_EQ(lista(a, Parte::Mese)->currentText().toInt(), ultima.Mese);
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText().toInt(), ultima.Giorno);
    EXPECT_EQ(lista(a, Parte::Anno)->count(), 11);

    FlexGrid* g = griglia(a);
    FlexGrid* naz = nazionale(a);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), 1);
    ASSERT_TRUE(qntestui::DigitaComeUtente(g, QStringLiteral("7")));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("7"));
    EXPECT_EQ(g->col(), 1);
    ASSERT_TRUE(qntestui::DigitaComeUtente(g, QStringLiteral("3")));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("73"));
    EXPECT_EQ(g->col(), 2);
    {   // The cell being typed stands out in red.
        const auto [vista, punto] = qntestui::PuntoDellaCella(g, 2, 2);
        ASSERT_NE(vista, nullptr);
        const QColor colore = vista->grab().toImage().pixelColor(punto);
        EXPECT_TRUE(colore.red() > 200 && colore.green() < 60 && colore.blue() < 60) << colore.name().toStdString();
    }
    ASSERT_TRUE(qntestui::CliccaCella(g, 2, 5));
    ASSERT_TRUE(qntestui::DigitaComeUtente(g, QStringLiteral("12")));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), 1);
    ASSERT_TRUE(qntestui::CliccaCella(g, 11, 5));
    ASSERT_TRUE(qntestui::DigitaComeUtente(g, QStringLiteral("45")));
    EXPECT_EQ(g->TextMatrix(11, 5), QStringLiteral("45"));
    EXPECT_EQ(naz->col(), 1);
    ASSERT_TRUE(qntestui::CliccaCella(naz, 0, 5));
    ASSERT_TRUE(qntestui::DigitaComeUtente(naz, QStringLiteral("90")));
    EXPECT_EQ(naz->TextMatrix(0, 5), QStringLiteral("90"));
    EXPECT_EQ(naz->col(), 1);

    // February after day 31: the days of February, day 1 chosen.
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Mese), QStringLiteral("01")));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Giorno), QStringLiteral("31")));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Mese), QStringLiteral("02")));
    EXPECT_EQ(lista(a, Parte::Giorno)->count(), qn::GiorniDelMese(2, lista(a, Parte::Anno)->currentText().toInt()));
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText(), QStringLiteral("1"));

    // While the entry is open the main window does not close, and closing the archive
    // window asks; "No" keeps the entry.
    EXPECT_FALSE(p.f->close());
    auto* sotto = CorniceDi(a);
    ASSERT_NE(sotto, nullptr);
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        EXPECT_FALSE(sotto->close());
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersiChiusura)});
    }
    ASSERT_TRUE(p.a);
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("73"));
    EXPECT_EQ(p.f->testoAiuto(), FinestraProgramma::TestoAiutoPredefinito());

    // Cancelling asks too; "Sì" goes back to the last draw and frees the archive.
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::AnnullaInserimento));
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersi)});
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QString::number(N()));
    EXPECT_FALSE(qntestui::VistoDallUtente(lista(a, Parte::Giorno)));
    EXPECT_TRUE(a->barra()->isEnabled());

    // A new entry, then the window closed with "Sì": it closes and frees the archive.
    ASSERT_TRUE(premi(a, Comando::Inserisci));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        EXPECT_TRUE(sotto->close());
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersiChiusura)});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_TRUE(p.f->menuPrincipale()->azione(QStringLiteral("mnuArchivio"))->isEnabled());
}

// A new draw from the clipboard: the numbers after "BA" fill the wheels in order; a
// heading whose weekday holds "ba" does not move the numbers; the untouched date is
// refused; a later date is archived on "Sì".
TEST(ArchivioFinestra, NuovaEstrazioneDagliAppunti) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto numeri = numeriProva();

    {   // Only the first wheel named and fewer than fifty numbers: the numbers fill the
        // wheels in order and stay in the grids with the warning; the entry stays open.
        QString t = QStringLiteral("BA");
        for (int k = 0; k < 47; ++k) t += QStringLiteral(" %1").arg(numeri[k / 5][k % 5]);
        QGuiApplication::clipboard()->setText(t + QStringLiteral(" naz 11 22 33 44 55"));
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        ASSERT_TRUE(premi(a, Comando::DaAppunti));
        EXPECT_EQ(risposte.testi.join(QLatin1Char('|')).toStdString(), qn::TestoAppuntiNonValidi);
        EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(griglia(a)->TextMatrix(k / 5 + 2, k % 5 + 1).toStdString(),
                      k < 47 ? std::to_string(numeri[k / 5][k % 5]) : std::string())
                << k;
        EXPECT_EQ(nazionale(a)->TextMatrix(0, 1), QStringLiteral("11"));
    }

    QGuiApplication::clipboard()->setText(testoAppunti(QStringLiteral("Estrazione del lotto di sabato 16 marzo 2024\n")));
    {   // Starting again during an entry asks first.
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::DaAppunti));
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersi)});
    }
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            ASSERT_EQ(griglia(a)->TextMatrix(w + 2, pos + 1), QString::number(numeri[w][pos])) << w << " " << pos;
    EXPECT_EQ(nazionale(a)->TextMatrix(0, 1), QStringLiteral("11"));
    EXPECT_EQ(nazionale(a)->TextMatrix(0, 5), QStringLiteral("55"));

    const auto primaLotto = qn::LeggiTutto(p.lotto);
    {   // The proposed date is the last draw's: refused, nothing written.
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        ASSERT_TRUE(premi(a, Comando::SalvaEstrazione));
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(risposte.testi[0].contains(QStringLiteral("già in archivio"))) << risposte.testi[0].toStdString();
        EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
        EXPECT_TRUE(p.f->sessione().occupato());
    }
    // The next year: the day goes back to 1.
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Anno), lista(a, Parte::Anno)->itemText(1)));
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText(), QStringLiteral("1"));
    const qn::Data data{1, int16_t(lista(a, Parte::Mese)->currentText().toInt()),
                        int16_t(lista(a, Parte::Anno)->currentText().toInt())};
    {   // "No" to the question keeps the entry.
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        ASSERT_TRUE(premi(a, Comando::SalvaEstrazione));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
        EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
        EXPECT_TRUE(p.a);
        EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    }
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::SalvaEstrazione));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);  // closed with every tool window
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), N() + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), N() + 1 - 7439);
    const auto nuova = qn::LeggiRecordEstrazione(p.lotto, N() + 1);
    EXPECT_EQ(nuova.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(nuova.Numeri[w][pos], numeri[w][pos]);
    EXPECT_EQ(qntest::LeggiRecordNazionale(p.nazionale, N() + 1 - 7439).Numeri, (std::array<int16_t, 5>{11, 22, 33, 44, 55}));
    EXPECT_EQ(qn::LeggiTutto(p.lotto).substr(0, primaLotto.size()), primaLotto);
}

// Correcting draw 1 (1871, wheels not drawn): the empty wheels stay zeros, only that
// record changes, the national archive is untouched. A refused check keeps the change open.
TEST(ArchivioFinestra, CorrezioneConRuoteNonEstratte) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    const auto primaNaz = qn::LeggiTutto(p.nazionale);
    const auto vecchia = qn::LeggiRecordEstrazione(p.lotto, 1);
    int estratta = -1, vuote = 0;
    for (int w = 0; w < 10; ++w) {
        if (vecchia.Numeri[w][0] == 0) ++vuote;
        else if (estratta < 0) estratta = w;
    }
    ASSERT_GT(vuote, 0);
    ASSERT_GE(estratta, 0);
    int nuovo = 1;
    while (std::find(vecchia.Numeri[estratta].begin(), vecchia.Numeri[estratta].end(), nuovo) !=
           vecchia.Numeri[estratta].end())
        ++nuovo;

    ASSERT_TRUE(premi(a, Comando::Prima));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Modifica));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Modificare Estrazione Visualizzata N° 1")});
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_FALSE(a->pulsante(Comando::Inserisci)->isEnabled());
    EXPECT_FALSE(qntestui::VistoDallUtente(nazionale(a)));
    EXPECT_EQ(lista(a, Parte::Anno)->currentText(), QStringLiteral("1871"));

    // The same number twice on one wheel: refused, the change stays open as typed.
    ASSERT_TRUE(qntestui::CliccaCella(griglia(a), estratta + 2, 1));
    ASSERT_TRUE(qntestui::DigitaComeUtente(
        griglia(a), QString::number(vecchia.Numeri[estratta][1]).rightJustified(2, QLatin1Char('0'))));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::SalvaModifica));
        EXPECT_EQ(risposte.testi, (QStringList{QStringLiteral("Vuoi Salvare la Modifica ?"), qs(qn::TestoDatiNonConformi)}));
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    ASSERT_TRUE(qntestui::CliccaCella(griglia(a), estratta + 2, 1));
    ASSERT_TRUE(qntestui::DigitaComeUtente(griglia(a), QString::number(nuovo).rightJustified(2, QLatin1Char('0'))));
    bool archivioRichiesto = false;
    QObject::connect(&p.f->sessione(), &Sessione::mostraArchivioRichiesto, [&] { archivioRichiesto = true; });
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::SalvaModifica));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Vuoi Salvare la Modifica ?")});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);
    EXPECT_FALSE(p.f->sessione().occupato());
    auto atteso = vecchia;
    atteso.Numeri[estratta][0] = int16_t(nuovo);
    EXPECT_EQ(qn::LeggiRecordEstrazione(p.lotto, 1), atteso);
    const auto dopo = qn::LeggiTutto(p.lotto);
    ASSERT_EQ(dopo.size(), primaLotto.size());
    EXPECT_EQ(dopo.substr(106), primaLotto.substr(106));
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    EXPECT_EQ(p.f->sessione().accesso().NumeroEstrazioni, N());
    EXPECT_EQ(p.f->sessione().archivio()->estrazione(1), atteso);
    // The notice follows; closing it asks for the archive window again.
    EXPECT_TRUE(p.chiudiConferma());
    EXPECT_TRUE(archivioRichiesto);
}

// Inserting a missing draw after 7440, typed number by number: both archives shift
// one slot from there on.
TEST(ArchivioFinestra, InserimentoEstrazioneMancante) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto d7440 = qn::LeggiRecordEstrazione(p.lotto, 7440);
    const auto d7441 = qn::LeggiRecordEstrazione(p.lotto, 7441);
    const auto naz2 = qntest::LeggiRecordNazionale(p.nazionale, 2);
    const qn::Data data = qntest::GiornoDopo(d7440.data());
    ASSERT_LT(data, d7441.data());

    {   // Not before draw 7440.
        ASSERT_TRUE(qntestui::TrascinaBarra(a->barra(), 7439));
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Mancante));
        EXPECT_EQ(risposte.testi.last(), qs(qn::TestoNoInserimento));
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }
    ASSERT_TRUE(qntestui::TrascinaBarra(a->barra(), 7440));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Mancante));
    }
    ASSERT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(griglia(a)->TextMatrix(2, 1).isEmpty());
    scegliData(a, data);
    const auto numeri = numeriProva();
    QString cifre;
    for (const auto& ruota : numeri)
        for (int n : ruota) cifre += QString::number(n).rightJustified(2, QLatin1Char('0'));
    ASSERT_TRUE(qntestui::CliccaCella(griglia(a), 2, 1));
    ASSERT_TRUE(qntestui::DigitaComeUtente(griglia(a), cifre));  // the cursor runs wheel by wheel
    ASSERT_TRUE(qntestui::DigitaComeUtente(nazionale(a), QStringLiteral("0102030405")));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::SalvaModifica));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Vuoi Salvare la Modifica ?")});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), N() + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), N() + 1 - 7439);
    const auto inserita = qn::LeggiRecordEstrazione(p.lotto, 7441);
    EXPECT_EQ(inserita.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(inserita.Numeri[w][pos], numeri[w][pos]);
    EXPECT_EQ(qn::LeggiRecordEstrazione(p.lotto, 7440), d7440);
    EXPECT_EQ(qn::LeggiRecordEstrazione(p.lotto, 7442), d7441);
    EXPECT_EQ(qntest::LeggiRecordNazionale(p.nazionale, 2).Numeri, (std::array<int16_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(qntest::LeggiRecordNazionale(p.nazionale, 3), naz2);
}

// Deleting: refused up to draw 7439; "No" keeps the draw; "Sì" removes the last draw
// from both archives and rewrites the four top-delay files for the new archive. A failure
// while the files are replaced leaves the archives and the top-delay files as they were
// and frees the archive.
TEST(ArchivioFinestra, Eliminazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    const auto primaNaz = qn::LeggiTutto(p.nazionale);
    const std::string cartellaArchivio = QFileInfo(QString::fromStdString(p.lotto)).absolutePath().toStdString();
    auto fileTop = [&] {
        std::vector<std::string> t;
        for (int tipo = 0; tipo < 4; ++tipo)
            t.push_back(qn::LeggiTutto(cartellaArchivio + "/" + std::string(qn::NomeFileTop(tipo))));
        return t;
    };
    const auto primaTop = fileTop();

    ASSERT_TRUE(qntestui::TrascinaBarra(a->barra(), 100));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Elimina));
        EXPECT_EQ(risposte.testi,
                  (QStringList{QStringLiteral("Eliminare estrazione N° 100"), qs(qn::TestoNoEliminazione)}));
    }
    ASSERT_TRUE(premi(a, Comando::Ultima));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        ASSERT_TRUE(premi(a, Comando::Elimina));
    }
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituito") throw qn::ErroreFile("disco pieno");
    });
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Elimina));
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("disco pieno")));
    }
    qn::ImpostaPuntoGuasto(nullptr);
    ASSERT_TRUE(p.a);
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    EXPECT_TRUE(fileTop() == primaTop) << "i file dei ritardi top sono cambiati";
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);

    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Elimina));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Eliminare estrazione N° %1").arg(N())});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto.substr(0, std::size_t(N() - 1) * 106));
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz.substr(0, std::size_t(N() - 1 - 7439) * 18));
    EXPECT_EQ(p.f->sessione().accesso().NumeroEstrazioni, N() - 1);
    EXPECT_EQ(p.f->sessione().fine(), N() - 1);
    const qn::Istantanea nuovo = qn::CaricaIstantanea(p.lotto);
    const auto dopoTop = fileTop();
    for (int tipo = 0; tipo < 4; ++tipo)
        EXPECT_TRUE(dopoTop[std::size_t(tipo)] == qn::START(nuovo, tipo, qn::QuantiGruppiTop(tipo)))
            << qn::NomeFileTop(tipo) << " non è quello dell'archivio nuovo";
    EXPECT_TRUE(dopoTop != primaTop) << "i file dei ritardi top non sono cambiati";
}

// A deletion asked for while a correction is open takes the correction's buttons before
// the data-loss question: answered "No", the correction stays open without them, and
// "Annulla Modifica" gives them back.
TEST(ArchivioFinestra, EliminazioneDuranteUnaCorrezione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    ASSERT_TRUE(premi(a, Comando::Ultima));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::Modifica));
    }
    ASSERT_EQ(a->stato(), Archivio::Stato::Modifica);
    {
        qntestui::RispondiMessaggi risposte({QMessageBox::Yes, QMessageBox::No});
        ASSERT_TRUE(premi(a, Comando::Elimina));
        EXPECT_EQ(risposte.testi, (QStringList{QStringLiteral("Eliminare estrazione N° %1").arg(N()), qs(qn::TestoDatiPersi)}));
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_FALSE(a->pulsante(Comando::Modifica)->isEnabled());
    EXPECT_FALSE(a->pulsante(Comando::Elimina)->isEnabled());
    EXPECT_TRUE(a->pulsante(Comando::SalvaModifica)->isEnabled());
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    ASSERT_TRUE(premi(a, Comando::AnnullaModifica));
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    EXPECT_TRUE(a->pulsante(Comando::Modifica)->isEnabled());
    EXPECT_TRUE(a->pulsante(Comando::Elimina)->isEnabled());
}

// A double fault while a deletion replaces the files: the second rename fails and so does
// putting the first file back. The window says that the old files were not restored
// (never that the archive is unchanged), and the next start restores them.
TEST(ArchivioFinestra, GuastoDoppioNonDettoInvariato) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    const auto primaNaz = qn::LeggiTutto(p.nazionale);
    int rinomine = 0;
    qn::ImpostaPuntoGuasto([&](std::string_view passo) {
        if ((passo == "sostituzione" && ++rinomine == 2) || passo == "ripristino") throw qn::ErroreFile("disco guasto");
    });
    ASSERT_TRUE(premi(p.a, Comando::Ultima));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(p.a, Comando::Elimina));
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("non sono stati ripristinati"))) << risposte.testi[1].toStdString();
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("saranno ripristinati i file precedenti")));
        EXPECT_FALSE(risposte.testi[1].contains(QStringLiteral("invariato")));
    }
    qn::ImpostaPuntoGuasto(nullptr);
    EXPECT_NE(qn::LeggiTutto(p.lotto), primaLotto);  // out of step until the next start

    const auto riavvioProgramma = CreaFinestraProgramma(p.cartella.path());
    FinestraProgramma& riavvio = *riavvioProgramma;
    {
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(riavvio.MDIForm_Load());
    }
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    EXPECT_EQ(riavvio.sessione().accesso().NumeroEstrazioni, N());
    for (const auto& nome : QDir(p.cartella.path() + QStringLiteral("/Archivio")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(qn::NomeTemporaneo(nome.toStdString())) << nome.toStdString();
}

namespace {

// The texts of the critical boxes among those answered.
QStringList Critici(const qntestui::RispondiMessaggi& r) {
    QStringList t;
    for (qsizetype i = 0; i < r.testi.size(); ++i)
        if (r.icone[i] == QMessageBox::Critical) t << r.testi[i];
    return t;
}

}  // namespace

// Each change the archive window writes (a new draw, a correction, a missing draw inserted,
// a deletion) on a disk where the archive's journal can never be removed once the new files
// are in place: the change is done and said to be done, the notice comes with the warning
// of what is left to tidy up, and the program goes on, though the re-reading after the
// change cannot remove the journal either; so does a change made while the journal of the
// one before is still there. The start after them, on the same disk, says only that the
// work files were not removed; on a disk mended, it removes them and says nothing: no
// change was interrupted.
TEST(ArchivioFinestra, PuliziaMancataDettaConLaModifica) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    const QString cartella = QFileInfo(QString::fromStdString(p.lotto)).absolutePath();
    const QString giornale = cartella + QStringLiteral("/.qn-giornale");
    const std::string errore = "Impossibile rimuovere " + giornale.toStdString() + ": Input/output error";
    // Every removal of the archive's journal fails, as long as the disk is not mended. The
    // step names no file: it is the archive's journal that goes when no other folder of the
    // program holds one.
    auto guasto = std::make_shared<bool>(true);
    auto fallite = std::make_shared<int>(0);
    const QString programma = p.cartella.path();
    qn::ImpostaPuntoGuasto([guasto, fallite, giornale, errore, programma](std::string_view passo) {
        if (passo == "pulizia" && *guasto && QFile::exists(giornale) &&
            !QFile::exists(programma + QStringLiteral("/Impostazioni/.qn-giornale")) &&
            !QFile::exists(programma + QStringLiteral("/Backup/.qn-giornale"))) {
            ++*fallite;
            throw qn::ErroreFile(errore);
        }
    });
    auto nota = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Conferma*>(w); c && c->isVisible())
                if (auto* l = c->findChild<QLabel*>(QStringLiteral("Label2")); l && l->isVisible()) return l->text();
        return QString();
    };
    const auto numeri = numeriProva();
    const int32_t n = N();
    struct Modifica {
        const char* nome;
        // Makes the change, answering every question "Sì"; the texts of the critical boxes shown.
        std::function<QStringList(Archivio*)> esegui;
        int32_t estrazioni;  // the draws after it
    };
    const Modifica modifiche[] = {
        {"nuova estrazione",
         [](Archivio* a) {
             QGuiApplication::clipboard()->setText(testoAppunti(QString()));
             EXPECT_TRUE(premi(a, Comando::DaAppunti));
             EXPECT_TRUE(qntestui::ScegliComeUtente(lista(a, Parte::Anno), lista(a, Parte::Anno)->itemText(1)));
             qntestui::RispondiMessaggi si(QMessageBox::Yes);
             EXPECT_TRUE(premi(a, Comando::SalvaEstrazione));
             return Critici(si);
         },
         n + 1},
        {"correzione",
         [](Archivio* a) {
             EXPECT_TRUE(premi(a, Comando::Ultima));
             qntestui::RispondiMessaggi si(QMessageBox::Yes);
             EXPECT_TRUE(premi(a, Comando::Modifica));
             // Bari becomes 90 89 88 87 86, the cursor running along the wheel.
             EXPECT_TRUE(qntestui::CliccaCella(griglia(a), 2, 1));
             EXPECT_TRUE(qntestui::DigitaComeUtente(griglia(a), QStringLiteral("9089888786")));
             EXPECT_TRUE(premi(a, Comando::SalvaModifica));
             return Critici(si);
         },
         n + 1},
        {"inserimento",
         [&](Archivio* a) {
             EXPECT_TRUE(qntestui::TrascinaBarra(a->barra(), 7440));
             qntestui::RispondiMessaggi si(QMessageBox::Yes);
             EXPECT_TRUE(premi(a, Comando::Mancante));
             scegliData(a, qntest::GiornoDopo(qn::LeggiRecordEstrazione(p.lotto, 7440).data()));
             QString cifre;
             for (const auto& ruota : numeri)
                 for (int k : ruota) cifre += QString::number(k).rightJustified(2, QLatin1Char('0'));
             EXPECT_TRUE(qntestui::CliccaCella(griglia(a), 2, 1));
             EXPECT_TRUE(qntestui::DigitaComeUtente(griglia(a), cifre));
             EXPECT_TRUE(qntestui::DigitaComeUtente(nazionale(a), QStringLiteral("0102030405")));
             EXPECT_TRUE(premi(a, Comando::SalvaModifica));
             return Critici(si);
         },
         n + 2},
        {"eliminazione",
         [](Archivio* a) {
             EXPECT_TRUE(premi(a, Comando::Ultima));
             qntestui::RispondiMessaggi si(QMessageBox::Yes);
             EXPECT_TRUE(premi(a, Comando::Elimina));
             return Critici(si);
         },
         n + 1},
    };
    const QString avvisoAtteso = QStringLiteral("La modifica è stata eseguita, ma i file di lavoro non sono stati rimossi:\n") +
                                 QString::fromStdString(errore) +
                                 QStringLiteral("\nLa pulizia sarà completata al prossimo avvio.");
    // Each change on a folder settled first, then a new draw over the journal the last one
    // left.
    std::vector<const Modifica*> sequenza;
    for (const Modifica& m : modifiche) sequenza.push_back(&m);
    sequenza.push_back(&modifiche[0]);
    for (std::size_t k = 0; k < sequenza.size(); ++k) {
        const Modifica& m = *sequenza[k];
        SCOPED_TRACE(m.nome);
        if (k + 1 < sequenza.size()) {
            *guasto = false;
            qn::RecuperaCartella(cartella.toStdString());
            ASSERT_FALSE(QFile::exists(giornale));
            *guasto = true;
        } else {
            ASSERT_TRUE(QFile::exists(giornale));
        }
        if (!p.a) p.a = ApriArchivio(p.f.get());
        ASSERT_TRUE(p.a);
        const int primaFallite = *fallite;
        const QStringList critici = m.esegui(p.a);
        p.eliminaRinviati();
        EXPECT_GT(*fallite, primaFallite) << "il giornale è stato rimosso";
        // No error, and the program goes on.
        EXPECT_EQ(critici.join(QLatin1Char('|')).toStdString(), "");
        ASSERT_FALSE(p.f->sessione().fineForzata()) << "il programma è terminato";
        EXPECT_TRUE(p.f->isVisible());
        EXPECT_FALSE(p.a);
        EXPECT_FALSE(p.f->sessione().occupato());
        const int32_t estrazioni = m.estrazioni + (k + 1 == sequenza.size() ? 1 : 0);
        EXPECT_EQ(qn::ContaRecord(p.lotto, 106), estrazioni);
        EXPECT_EQ(p.f->sessione().accesso().NumeroEstrazioni, estrazioni);
        EXPECT_EQ(nota().toStdString(), avvisoAtteso.toStdString());
        EXPECT_TRUE(p.chiudiConferma());
    }
    const std::string lotto = qn::LeggiTutto(p.lotto), nazionale = qn::LeggiTutto(p.nazionale);
    ASSERT_TRUE(QFile::exists(giornale));

    // A start on the same disk: the journal still cannot go, and that is all it says.
    for (const bool riparato : {false, true}) {
        SCOPED_TRACE(riparato ? "disco riparato" : "disco guasto");
        *guasto = !riparato;
        const auto riavvio = CreaFinestraProgramma(p.cartella.path());
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(riavvio->MDIForm_Load());
        if (riparato) {
            EXPECT_EQ(risposte.testi, QStringList()) << risposte.testi.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_EQ(risposte.testi,
                      QStringList{QStringLiteral("I file di lavoro rimasti nella cartella Archivio non sono stati "
                                                 "rimossi:\n") +
                                  QString::fromStdString(errore) +
                                  QStringLiteral("\nLa pulizia sarà completata al prossimo avvio.")});
        }
        EXPECT_EQ(QFile::exists(giornale), !riparato);
        EXPECT_EQ(qn::LeggiTutto(p.lotto), lotto);
        EXPECT_EQ(qn::LeggiTutto(p.nazionale), nazionale);
        EXPECT_EQ(riavvio->sessione().accesso().NumeroEstrazioni, n + 2);
    }
    for (const auto& nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_FALSE(qn::NomeTemporaneo(nome.toStdString())) << nome.toStdString();
}

// The search tab: by date, by absolute and by annual index.
TEST(ArchivioFinestra, Ricerca) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    ASSERT_TRUE(scheda(a, QStringLiteral("Ricerca Estrazione")));
    auto* data = controllo<QLineEdit>(a, Controllo::DataCercata);
    auto* indice = controllo<QLineEdit>(a, Controllo::IndiceCercato);
    auto* barra = controllo<QScrollBar>(a, Controllo::BarraRicerca);
    auto* trovate = controllo<QListWidget>(a, Controllo::Trovate);
    FlexGrid* fatti = analisi(a, Griglia::FattiRicercata);
    auto cerca = [&](QLineEdit* campo, const QString& testo, Controllo trova) {
        ASSERT_TRUE(qntestui::ScriviComeUtente(campo, testo));
        ASSERT_TRUE(qntestui::CliccaComeUtente(controllo(a, trova)));
    };

    cerca(data, QStringLiteral("7-1-1871"), Controllo::TrovaData);
    EXPECT_EQ(barra->value(), 1);
    EXPECT_EQ(fatti->TextMatrix(0, 1), QStringLiteral("sabato, 7 gennaio 1871"));
    EXPECT_EQ(fatti->TextMatrix(1, 1), QStringLiteral("1/%1").arg(N()));
    EXPECT_EQ(fatti->TextMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(fatti->TextMatrix(3, 1), QStringLiteral("1"));
    EXPECT_EQ(a->barra()->value(), N());  // the main browser does not move
    // The same draw found again: the search writes it itself, with the short date.
    cerca(data, QStringLiteral("07/01/1871"), Controllo::TrovaData);
    EXPECT_EQ(barra->value(), 1);
    EXPECT_EQ(fatti->TextMatrix(0, 1), QStringLiteral("sab,7 gennaio 1871"));
    EXPECT_EQ(fatti->TextMatrix(1, 1), QStringLiteral("1/%1").arg(N()));
    EXPECT_EQ(fatti->TextMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(fatti->TextMatrix(3, 1), QStringLiteral("1"));
    EXPECT_EQ(analisi(a, Griglia::Ricercata)->TextMatrix(3, 6), QStringLiteral("249"));

    const auto e = qn::LeggiRecordEstrazione(p.lotto, 5000);
    cerca(data, QStringLiteral("%1/%2/%3").arg(e.Giorno).arg(e.Mese).arg(e.Anno), Controllo::TrovaData);
    EXPECT_EQ(barra->value(), 5000);
    for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(analisi(a, Griglia::Ricercata)->TextMatrix(1, pos + 1), qs(qn::TestoCella(e.Numeri[0][pos])));

    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        cerca(data, QStringLiteral("7/1//1871"), Controllo::TrovaData);
        cerca(indice, QStringLiteral("0"), Controllo::TrovaIndice);
        EXPECT_EQ(risposte.testi, (QStringList{qs(qn::TestoNessunaEstrazione),
                                               QStringLiteral("Inserire indice compreso tra 1 e %1").arg(N())}));
    }
    EXPECT_EQ(barra->value(), 5000);
    cerca(indice, QStringLiteral("1234"), Controllo::TrovaIndice);
    EXPECT_EQ(barra->value(), 1234);

    // Annual index 1: the first draw of every year.
    ASSERT_TRUE(qntestui::CliccaComeUtente(controllo(a, Controllo::IndiceAnnuale)));
    cerca(indice, QStringLiteral("1"), Controllo::TrovaIndice);
    std::set<int> anni;
    for (const auto& r : p.f->sessione().archivio()->record) anni.insert(r.Anno);
    EXPECT_EQ(trovate->count(), int(anni.size()));
    ASSERT_TRUE(qntestui::CliccaVoce(trovate, 1));
    EXPECT_TRUE(trovate->item(1)->text().startsWith(QString::number(barra->value()) + QStringLiteral("  --->  ")));
    EXPECT_EQ(fatti->TextMatrix(2, 1), QStringLiteral("1"));
    {
        // A negative annual index passes the check, runs and finds nothing.
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        cerca(indice, QStringLiteral("-3"), Controllo::TrovaIndice);
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoNessunaEstrazione)});
        EXPECT_EQ(trovate->count(), 0);
    }
    ASSERT_TRUE(qntestui::CliccaComeUtente(controllo(a, Controllo::IndiceMensile)));
    EXPECT_EQ(trovate->count(), 0);
}

// Highlights: a stored series marks its numbers in red on the draw shown, read from the
// series archive itself (no working copy left in the settings folder); a chosen decina
// colours its cells.
TEST(ArchivioFinestra, EvidenziaSerieEClassi) {
    Programma p;
    qn::RecordSerie serie{};
    ASSERT_TRUE(p.avvia([&](const QString& cartella) {
        const auto ultima = qn::LeggiRecordEstrazione(cartella.toStdString() + "/Archivio/Lotto.dat", N());
        serie[0] = ultima.Numeri[0][0];
        serie[1] = ultima.Numeri[5][2];
        qn::AccodaSerie(cartella.toStdString() + "/Impostazioni/Serie", serie);
    }));
    Archivio* a = p.a;
    const QString voce = qs(qn::VoceSerie(serie));
    ASSERT_GT(controllo<QComboBox>(a, Controllo::Serie)->findText(voce), 0) << voce.toStdString();
    ASSERT_TRUE(scheda(a, QStringLiteral("Personali")));
    ASSERT_TRUE(qntestui::ScegliComeUtente(controllo<QComboBox>(a, Controllo::Serie), voce));
    const auto e = qn::LeggiRecordEstrazione(p.lotto, N());
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            const int n = e.Numeri[w][pos];
            const bool marcato = n == serie[0] || n == serie[1];
            EXPECT_EQ(griglia(a)->cellBackColor(w + 2, pos + 1), marcato ? QColor(255, 0, 0) : QColor(255, 255, 255))
                << w << " " << pos;
        }
    EXPECT_FALSE(qn::EsisteFile(p.cartella.path().toStdString() + "/Impostazioni/Serie2"));

    // The marks follow the draw shown.
    ASSERT_TRUE(qntestui::TrascinaBarra(a->barra(), N() - 1));
    const auto e2 = qn::LeggiRecordEstrazione(p.lotto, N() - 1);
    for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(griglia(a)->cellBackColor(2, pos + 1) == QColor(255, 0, 0),
                  e2.Numeri[0][pos] == serie[0] || e2.Numeri[0][pos] == serie[1]);

    // Decina 3 in blue on the class grid.
    ASSERT_TRUE(scheda(a, QStringLiteral("Dec/Cad/Fig")));
    ASSERT_TRUE(qntestui::ScegliComeUtente(controllo<QComboBox>(a, Controllo::Decina), QStringLiteral("3")));
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            const int n = e2.Numeri[w][pos];
            EXPECT_EQ(analisi(a, Griglia::Decine)->cellBackColor(w + 1, pos + 1) == QColor(0, 0, 255), n >= 30 && n <= 39);
        }
}

// "Archivio Tabelle" lists the user's tables as the table manager keeps them, exported or
// not, and a group marks its numbers in red on the draw shown. The exported file does not
// count: its table of the same name holds other groups.
TEST(ArchivioFinestra, EvidenziaGruppiDelleTabelle) {
    Programma p;
    std::vector<int> primo, secondo;
    ASSERT_TRUE(p.avvia([&](const QString& cartella) {
        const std::string c = cartella.toStdString();
        const auto ultima = qn::LeggiRecordEstrazione(c + "/Archivio/Lotto.dat", N());
        primo = {ultima.Numeri[0][0], ultima.Numeri[4][2]};
        secondo = {ultima.Numeri[9][4]};
        std::vector<std::string> gruppi(300);
        gruppi[0] = qn::TestoSerieFormazione(primo);
        gruppi[2] = qn::TestoSerieFormazione(secondo);  // after an empty place
        qn::ScriviFileFormazioni(c + "/Impostazioni/Formazioni",
                                 {{"TabT", std::vector<std::string>(300)}, {"TabF", gruppi}});
        // "TabT" exported once with a group of its own since taken away.
        qn::FormazioneUtente esportata{"TabT", {" 1 2 3"}};
        qn::SostituisciFile(c + "/" + std::string(qn::FileTabelle), qn::BloccoTabella(esportata));
    }));
    Archivio* a = p.a;
    ASSERT_TRUE(scheda(a, QStringLiteral("Personali")));
    // "Archivio Tabelle": the tables, their reload and the groups of the table chosen.
    auto* tabelle = a->analisi()->findChild<QComboBox*>(QStringLiteral("Combo7"));
    auto* ricarica = a->analisi()->findChild<QPushButton*>(QStringLiteral("Command9"));
    auto* gruppi = a->analisi()->findChild<QListWidget*>(QStringLiteral("List4"));
    ASSERT_TRUE(tabelle && ricarica && gruppi);
    QStringList voci;
    for (int i = 0; i < tabelle->count(); ++i) voci << tabelle->itemText(i);
    EXPECT_EQ(voci, (QStringList{QStringLiteral("Formazioni Personali"), QStringLiteral("TabT"), QStringLiteral("TabF")}));

    // A table whose groups are all empty lists none; the groups of "TabF" by their ordinal.
    ASSERT_TRUE(qntestui::ScegliComeUtente(tabelle, QStringLiteral("TabT")));
    EXPECT_EQ(gruppi->count(), 0);
    ASSERT_TRUE(qntestui::ScegliComeUtente(tabelle, QStringLiteral("TabF")));
    ASSERT_EQ(gruppi->count(), 2);
    EXPECT_EQ(gruppi->item(0)->text(), qs(qn::TestoSerieFormazione(primo)) + QStringLiteral("    S.1"));
    EXPECT_EQ(gruppi->item(1)->text(), qs(qn::TestoSerieFormazione(secondo)) + QStringLiteral("    S.2"));
    ASSERT_TRUE(qntestui::CliccaVoce(gruppi, 0));
    const auto e = qn::LeggiRecordEstrazione(p.lotto, N());
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            const int n = e.Numeri[w][pos];
            const bool marcato = std::find(primo.begin(), primo.end(), n) != primo.end();
            EXPECT_EQ(griglia(a)->cellBackColor(w + 2, pos + 1), marcato ? QColor(255, 0, 0) : QColor(255, 255, 255))
                << w << " " << pos;
        }
    EXPECT_FALSE(qn::EsisteFile(p.cartella.path().toStdString() + "/Impostazioni/Formazioni2"));

    // A table made while the window is open shows after the reload.
    const std::string formazioni = p.cartella.path().toStdString() + "/Impostazioni/Formazioni";
    qn::ScriviFileFormazioni(formazioni, qn::ConNuovaTabella(qn::LeggiFormazioni(formazioni), "TabG", {" 7 8"}));
    EXPECT_EQ(tabelle->findText(QStringLiteral("TabG")), -1);
    ASSERT_TRUE(qntestui::CliccaComeUtente(ricarica));
    EXPECT_EQ(tabelle->findText(QStringLiteral("TabG")), 3);
    EXPECT_EQ(gruppi->count(), 0);
}

// "Evidenzia:" marks the chosen or typed value in cyan wherever the pair table holds it; another
// kind of table starts with nothing marked.
TEST(ArchivioFinestra, EvidenziaUnValoreNellaTabellaDelleCoppie) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    ASSERT_TRUE(scheda(a, QStringLiteral("Som/Dis/Dif")));
    FlexGrid* t = analisi(a, Griglia::Tabella);
    const QColor ciano(0, 255, 255);
    const QString valore = t->TextMatrix(1, 1);
    ASSERT_TRUE(qntestui::ScegliComeUtente(controllo<QComboBox>(a, Controllo::Evidenzia), valore));
    int marcate = 0;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            const bool uguale = t->TextMatrix(r, c) == valore;
            marcate += uguale;
            EXPECT_EQ(t->cellBackColor(r, c) == ciano, uguale) << r << " " << c;
        }
    EXPECT_GE(marcate, 1);

    // A value typed in the box is marked as it is typed.
    auto* evidenzia = controllo<QComboBox>(a, Controllo::Evidenzia);
    ASSERT_NE(evidenzia->lineEdit(), nullptr);
    auto soloIlValore = [&](const QString& v) {
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                EXPECT_EQ(t->cellBackColor(r, c) == ciano, t->TextMatrix(r, c) == v) << v.toStdString() << " " << r << " " << c;
    };
    const QString scritto = t->TextMatrix(10, 10);
    ASSERT_TRUE(qntestui::ScriviComeUtente(evidenzia->lineEdit(), scritto));
    soloIlValore(scritto);

    // Another draw: the texts change, the marks stay on the same cells.
    auto stato = [&] {
        std::pair<QStringList, std::vector<bool>> s;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                s.first << t->TextMatrix(r, c);
                s.second.push_back(t->cellBackColor(r, c) == ciano);
            }
        return s;
    };
    const auto prima = stato();
    ASSERT_TRUE(qntestui::TrascinaBarra(a->barra(), a->barra()->value() - 1));
    const auto dopo = stato();
    EXPECT_NE(dopo.first, prima.first);
    EXPECT_EQ(dopo.second, prima.second);

    ASSERT_TRUE(qntestui::CliccaComeUtente(controllo(a, Controllo::Distanze)));
    EXPECT_EQ(controllo<QComboBox>(a, Controllo::Evidenzia)->currentIndex(), 0);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) EXPECT_NE(t->cellBackColor(r, c), ciano) << r << " " << c;
}

// The latest draw from the result page: the date is asked and chosen in the lists, the
// page's regional and national blocks go on the clipboard and fill the grids from there;
// "No" to losing an entry under way keeps it. An empty page address is reported.
TEST(ArchivioFinestra, PrelievoDalWeb) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        qn::Impostazioni imp = p.f->sessione().impostazioni();
        imp.LinkWeb[0].clear();
        p.f->sessione().impostaImpostazioni(imp);
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoFonteWebAssente)});
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }

    // The page gives a draw a few days after the last one.
    const qn::Data giorno = qntestui::DopoUltimaReale(4);
    qntestui::ServerProva server;
    const QByteArray paginaLotto = (QStringLiteral("<p>Estrazione del %1</p>\n").arg(dataPagina(giorno)) +
                                    testoAppunti(QString()).replace(QLatin1Char('\n'), QStringLiteral("<br>\n")))
                                       .toUtf8();
    server.risposte.insert(QStringLiteral("/lotto"), {200, paginaLotto});
    qn::Impostazioni imp = p.f->sessione().impostazioni();
    imp.LinkWeb[0] = (server.base() + QStringLiteral("/lotto")).toStdString();
    p.f->sessione().impostaImpostazioni(imp);
    QGuiApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));

    // An entry under way, then "Sì" to the draw and "No" to losing the entry: kept.
    ASSERT_TRUE(premi(a, Comando::Inserisci));
    ASSERT_TRUE(qntestui::DigitaComeUtente(griglia(a), QStringLiteral("42")));
    {
        qntestui::RispondiMessaggi risposte(QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No});
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_EQ(risposte.testi[0], qs(qn::DomandaPrelievo(giorno)));
        EXPECT_EQ(risposte.testi[1], qs(qn::TestoDatiPersi));
    }
    EXPECT_EQ(griglia(a)->TextMatrix(2, 1), QStringLiteral("42"));

    {
        qntestui::RispondiMessaggi risposte(QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Yes});
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        EXPECT_EQ(risposte.testi.size(), 2);
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText(), QString::number(giorno.Giorno));
    EXPECT_EQ(lista(a, Parte::Mese)->currentText(), QStringLiteral("%1").arg(giorno.Mese, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(lista(a, Parte::Anno)->currentText(), QString::number(giorno.Anno));
    const auto numeri = numeriProva();
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(griglia(a)->TextMatrix(w + 2, pos + 1), QString::number(numeri[w][pos]));
    EXPECT_EQ(nazionale(a)->TextMatrix(0, 3), QStringLiteral("33"));
    // The clipboard keeps the page's two blocks, the regional one first.
    const std::string blocchi = qn::LeggiPaginaRisultati(paginaLotto.toStdString()).testo;
    ASSERT_FALSE(blocchi.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), blocchi);
}

// A result page short of two of Venezia's numbers still gives its draw: the question, the
// entry filled as far as the page goes and the warning of an incomplete paste, the rest left
// to the user; the page's year, before the last draw's, is not in the year list, which stays
// at its last item. A page without a date and a refused connection end in the program's
// error box under its own title, with no entry.
TEST(ArchivioFinestra, PrelievoDalWebPaginaIncompletaEGuasti) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    QString pagina = QStringLiteral("<h1>Estrazione del 05/03/2024</h1>\n") + testoAppunti(QString()).toUpper();
    const auto numeri = numeriProva();
    const QString venezia = QStringLiteral("VENEZIA %1 %2 %3 %4 %5")
                                .arg(numeri[9][0], 2, 10, QLatin1Char('0')).arg(numeri[9][1], 2, 10, QLatin1Char('0'))
                                .arg(numeri[9][2], 2, 10, QLatin1Char('0')).arg(numeri[9][3], 2, 10, QLatin1Char('0'))
                                .arg(numeri[9][4], 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(pagina.contains(venezia));
    pagina.replace(venezia, venezia.left(venezia.size() - 6));
    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"), {200, pagina.toUtf8()});
    server.risposte.insert(QStringLiteral("/senzadata"), {200, "<p>Estrazione del Lotto: risultati in arrivo</p>"});
    auto indirizzo = [&](const QString& percorso) {
        qn::Impostazioni imp = p.f->sessione().impostazioni();
        imp.LinkWeb[0] = percorso.toStdString();
        p.f->sessione().impostaImpostazioni(imp);
    };

    const QString titolo = qs(qn::TitoloErroreAggiornamento);
    for (const QString& guasto : {server.base() + QStringLiteral("/senzadata"), QStringLiteral("http://127.0.0.1:1/lotto")}) {
        SCOPED_TRACE(guasto.toStdString());
        indirizzo(guasto);
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(risposte.testi[0].startsWith(qs(qn::TestoErroreAggiornamento))) << risposte.testi[0].toStdString();
        EXPECT_EQ(risposte.titoli, QStringList{titolo});
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }

    indirizzo(server.base() + QStringLiteral("/lotto"));
    {
        qntestui::RispondiMessaggi risposte(QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Ok});
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        ASSERT_EQ(risposte.testi.size(), 2) << risposte.testi.join('|').toStdString();
        EXPECT_EQ(risposte.testi[0], qs(qn::DomandaPrelievo({5, 3, 2024})));
        EXPECT_TRUE(risposte.testi[1].startsWith(qs(qn::TestoAppuntiNonValidi))) << risposte.testi[1].toStdString();
    }
    ASSERT_EQ(a->stato(), Archivio::Stato::Inserimento);
    QComboBox* anni = lista(a, Parte::Anno);
    EXPECT_GT(p.f->sessione().accesso().DatiEstrazione.Anno, 2024);
    EXPECT_EQ(anni->currentIndex(), anni->count() - 1);
    EXPECT_EQ(lista(a, Parte::Mese)->currentText(), QStringLiteral("03"));
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText(), QStringLiteral("5"));
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(griglia(a)->TextMatrix(w + 2, pos + 1).toStdString(),
                      w < 9 || pos < 3 ? std::to_string(numeri[w][pos]) : std::string())
                << w << " " << pos;
    for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(nazionale(a)->TextMatrix(0, pos + 1), QString::number(11 * (pos + 1)));
    // What was taken from the page stays on the clipboard, short as it is.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), qn::LeggiPaginaRisultati(pagina.toUtf8().toStdString()).testo);
}

// A page that writes the month as a word: the question shows the date as read (month 0,
// the year cut to the digits that fit), the entry opens with the year and month lists at
// their last items and the day chosen, and the numbers fill the grids.
TEST(ArchivioFinestra, PrelievoDalWebMeseInLettere) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"),
                           {200, (QStringLiteral("<p>Estrazione del 5 marzo 2024</p>\n") + testoAppunti(QString())).toUtf8()});
    qn::Impostazioni imp = p.f->sessione().impostazioni();
    imp.LinkWeb[0] = (server.base() + QStringLiteral("/lotto")).toStdString();
    p.f->sessione().impostaImpostazioni(imp);
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::DaInternet));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Data estrazione : 5-0-202\nPrelevare Estrazione ? ")});
    }
    ASSERT_EQ(a->stato(), Archivio::Stato::Inserimento);
    QComboBox* anni = lista(a, Parte::Anno);
    EXPECT_EQ(anni->currentIndex(), anni->count() - 1);
    EXPECT_EQ(lista(a, Parte::Mese)->currentText(), QStringLiteral("12"));
    EXPECT_EQ(lista(a, Parte::Giorno)->currentText(), QStringLiteral("5"));
    const auto numeri = numeriProva();
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(griglia(a)->TextMatrix(w + 2, pos + 1), QString::number(numeri[w][pos])) << w << " " << pos;
    EXPECT_EQ(nazionale(a)->TextMatrix(0, 3), QStringLiteral("33"));
}

// The machine's own address, as the connection test reads it: the first IPv4 address other
// than the loopback, else an IPv6 address that reaches past the link; 127.0.0.1 when there
// is none.
TEST(ArchivioFinestra, IndirizzoProprioDellaMacchina) {
    auto indirizzi = [](std::initializer_list<const char*> testi) {
        QList<QHostAddress> l;
        for (const char* t : testi) l << QHostAddress(QString::fromLatin1(t));
        return l;
    };
    const struct {
        QList<QHostAddress> indirizzi;
        const char* proprio;
    } casi[] = {
        {{}, "127.0.0.1"},
        {indirizzi({"127.0.0.1", "::1"}), "127.0.0.1"},
        {indirizzi({"127.0.0.1", "::1", "fe80::2c0:ffff:fe00:1"}), "127.0.0.1"},
        {indirizzi({"127.0.0.1", "192.168.1.5", "10.0.0.7"}), "192.168.1.5"},
        {indirizzi({"::1", "fe80::1", "2001:db8::5", "10.0.0.7"}), "10.0.0.7"},
        {indirizzi({"::1", "fe80::1", "2001:db8::5"}), "2001:db8::5"},
    };
    for (const auto& c : casi) {
        qntestui::IndirizziMacchina macchina(c.indirizzi);
        EXPECT_EQ(IndirizzoProprio().toStdString(), c.proprio);
        EXPECT_EQ(SenzaConnessione(), std::string_view(c.proprio) == "127.0.0.1") << c.proprio;
    }
}

// With no network address of its own the machine has no connection: "Preleva da Internet"
// and "Preleva Archivio dal Web" each end in the error box under its title before anything
// else, a missing page address included, and ask no server anything; the window stays as
// it was and the archive too. With an address, the same page is read.
TEST(ArchivioFinestra, SenzaConnessioneNessunPrelievo) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"),
                           {200, (QStringLiteral("<p>Estrazione del 5/3/2024</p>\n") + testoAppunti(QString())).toUtf8()});
    server.risposte.insert(qs(qn::PercorsoFileControllo), {200, "5,3,2099,1\r\n"});
    const std::string lotto = qn::LeggiTutto(p.lotto);
    auto imposta = [&](const QString& pagina) {
        qn::Impostazioni imp = p.f->sessione().impostazioni();
        imp.LinkWeb[0] = pagina.toStdString();
        imp.ServerAggiornamento = server.base().toStdString();
        p.f->sessione().impostaImpostazioni(imp);
    };
    {
        qntestui::IndirizziMacchina macchina({QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("::1")),
                                              QHostAddress(QStringLiteral("fe80::2c0:ffff:fe00:1"))});
        for (const auto& [nome, comando, pagina] :
             {std::tuple{"pagina", Comando::DaInternet, server.base() + QStringLiteral("/lotto")},
              std::tuple{"nessuna pagina", Comando::DaInternet, QString()},
              std::tuple{"archivio", Comando::ArchivioDalWeb, server.base() + QStringLiteral("/lotto")}}) {
            SCOPED_TRACE(nome);
            imposta(pagina);
            qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
            ASSERT_TRUE(premi(a, comando));
            EXPECT_EQ(risposte.testi.join(" | ").toStdString(), qn::TestoErroreAggiornamento);
            EXPECT_EQ(risposte.titoli.join(" | ").toStdString(), qn::TitoloErroreAggiornamento);
            EXPECT_EQ(risposte.icone, QList<QMessageBox::Icon>{QMessageBox::Critical});
            EXPECT_EQ(server.richieste.join(" | ").toStdString(), "");
            ASSERT_TRUE(a);
            EXPECT_TRUE(a->stato() == Archivio::Stato::Navigazione);
        }
    }
    EXPECT_EQ(qn::LeggiTutto(p.lotto), lotto);

    imposta(server.base() + QStringLiteral("/lotto"));
    qntestui::RispondiMessaggi risposte(QMessageBox::No);
    ASSERT_TRUE(premi(a, Comando::DaInternet));
    EXPECT_EQ(risposte.testi.join(" | ").toStdString(), qn::DomandaPrelievo({5, 3, 2024}));
    EXPECT_EQ(server.richieste.size(), 1);
}

// What the user sees when an entry starts: the three date lists lie over the top row of
// the draw grid and nothing covers them, whichever of the three commands started it.
// Then a whole entry by hand, as the user makes it, saves the day after the last draw
// into both archive files.
TEST(ArchivioFinestra, ListeDateInVistaEInserimentoAMano) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const int32_t n = p.f->sessione().archivio()->ultimo;
    const auto ultima = qn::LeggiRecordEstrazione(p.lotto, n);
    // The button "Aggiorna Superenalotto" is live: the SuperEnalotto archive window exists.
    EXPECT_TRUE(a->pulsante(Comando::Superenalotto)->isEnabled());

    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"),
                           {200, (QStringLiteral("<p>Estrazione del %1</p>\n").arg(dataPagina(qntestui::DopoUltimaReale(4))) +
                                  testoAppunti(QString()))
                                     .toUtf8()});
    qn::Impostazioni conPagina = p.f->sessione().impostazioni();
    conPagina.LinkWeb[0] = (server.base() + QStringLiteral("/lotto")).toStdString();
    p.f->sessione().impostaImpostazioni(conPagina);
    QGuiApplication::clipboard()->setText(testoAppunti(QString()));

    const std::vector<std::pair<const char*, Comando>> vie = {
        {"a mano", Comando::Inserisci}, {"appunti", Comando::DaAppunti}, {"web", Comando::DaInternet}};
    for (const auto& [nome, comando] : vie) {
        SCOPED_TRACE(nome);
        {
            qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
            ASSERT_TRUE(premi(a, comando));
        }
        p.eliminaRinviati();
        ASSERT_EQ(a->stato(), Archivio::Stato::Inserimento);
        for (Parte parte : {Parte::Giorno, Parte::Mese, Parte::Anno})
            EXPECT_TRUE(qntestui::VistoDallUtente(lista(a, parte))) << "lista " << int(parte);
        // The draw bar, disabled, stands at the first draw while the entry is open; a
        // cancel brings it back to the last.
        EXPECT_EQ(a->barra()->value(), 1);
        EXPECT_FALSE(a->barra()->isEnabled());
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::AnnullaInserimento));
        ASSERT_EQ(a->stato(), Archivio::Stato::Navigazione);
        EXPECT_EQ(a->barra()->value(), N());
    }

    // The whole entry by hand.
    ASSERT_TRUE(premi(a, Comando::Inserisci));
    p.eliminaRinviati();
    const qn::Data data = qntest::GiornoDopo(ultima.data());
    scegliData(a, data);
    for (Parte parte : {Parte::Giorno, Parte::Mese, Parte::Anno})
        ASSERT_TRUE(qntestui::VistoDallUtente(lista(a, parte))) << "lista " << int(parte);
    EXPECT_EQ(griglia(a)->TextMatrix(0, 5), qs(qn::TestoDataGriglia(data)).left(3) + QLatin1Char(' '));
    std::array<std::array<int, 5>, 10> numeri{};
    QString cifre;
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            numeri[w][pos] = (w * 11 + pos * 13) % 90 + 1;
            cifre += QStringLiteral("%1").arg(numeri[w][pos], 2, 10, QLatin1Char('0'));
        }
    ASSERT_TRUE(qntestui::CliccaCella(griglia(a), 2, 1));  // back from the lists to the first number
    ASSERT_TRUE(qntestui::DigitaComeUtente(griglia(a), cifre));
    EXPECT_EQ(nazionale(a)->col(), 1);  // after Venezia the national wheel
    ASSERT_TRUE(qntestui::DigitaComeUtente(nazionale(a), QStringLiteral("0509134490")));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(premi(a, Comando::SalvaEstrazione));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
    }
    p.eliminaRinviati();
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), n + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), n + 1 - 7439);
    const auto nuova = qn::LeggiRecordEstrazione(p.lotto, n + 1);
    EXPECT_EQ(nuova.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(nuova.Numeri[w][pos], numeri[w][pos]) << w << " " << pos;
    EXPECT_EQ(qntest::LeggiRecordNazionale(p.nazionale, n + 1 - 7439).Numeri, (std::array<int16_t, 5>{5, 9, 13, 44, 90}));
}

// "Aggiorna Superenalotto" shows the SuperEnalotto archive window, and brings it to the
// front when it is already open.
TEST(ArchivioFinestra, AggiornaSuperenalottoMostraLaSuaFinestra) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    auto aperte = [&] {
        int n = 0;
        for (QMdiSubWindow* s : p.f->area()->subWindowList())
            if (FinestraDi(s) && FinestraDi(s)->inherits("qnui::ArchivioSuper")) ++n;
        return n;
    };
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        ASSERT_TRUE(qntestui::AttivaComeUtente(a));
        ASSERT_TRUE(premi(a, Comando::Superenalotto));
        p.eliminaRinviati();
        EXPECT_EQ(aperte(), 1);
        QMdiSubWindow* attiva = p.f->area()->activeSubWindow();
        ASSERT_NE(attiva, nullptr);
        EXPECT_TRUE(FinestraDi(attiva) && FinestraDi(attiva)->inherits("qnui::ArchivioSuper"));
    }
}

// Minimised, the window gives way to the badge, whose caption names the archive's span; a
// double click on the badge brings the window back and takes the badge away, every time.
TEST(ArchivioFinestra, IconaQuandoRidotta) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    QMdiSubWindow* s = CorniceDi(p.a);
    ASSERT_NE(s, nullptr);
    auto icona = [&]() -> IconaArchivio* {
        for (IconaArchivio* i : p.f->findChildren<IconaArchivio*>())
            if (i->isVisible()) return i;
        return nullptr;
    };
    ASSERT_EQ(icona(), nullptr);
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        ASSERT_TRUE(qntestui::RiduciComeUtente(s));
        IconaArchivio* b = icona();
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Archivio Estrazioni dal 07/01/1871 al ") +
                                        qs(qn::TestoData(qntestui::UltimaDataReale())));
        QTest::mouseDClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        p.eliminaRinviati();
        EXPECT_EQ(icona(), nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(s->isMinimized());
        EXPECT_TRUE(p.a->isVisible());
    }
}

// While browsing the buttons of a new draw stay live: "Salva Estrazione" has nothing to
// save and does nothing; "Annulla Inserimento" asks nothing and brings back the last draw.
TEST(ArchivioFinestra, PulsantiDelNuovoInserimentoDuranteLaNavigazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const QString didascalia = a->windowTitle();
    ASSERT_TRUE(premi(a, Comando::Prima));
    ASSERT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QStringLiteral("1"));
    const auto primaLotto = qn::LeggiTutto(p.lotto);

    ASSERT_TRUE(a->pulsante(Comando::SalvaEstrazione)->isEnabled());
    {
        qntestui::RispondiMessaggi r;
        ASSERT_TRUE(premi(a, Comando::SalvaEstrazione));
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    EXPECT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QStringLiteral("1"));
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    ASSERT_TRUE(a->pulsante(Comando::AnnullaInserimento)->isEnabled());
    {
        qntestui::RispondiMessaggi r;
        ASSERT_TRUE(premi(a, Comando::AnnullaInserimento));
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    EXPECT_EQ(a->barra()->value(), N());
    EXPECT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QString::number(N()));
    EXPECT_EQ(a->windowTitle(), didascalia);
    EXPECT_TRUE(a->barra()->isEnabled());
}

// While browsing "Salva Modifica" and "Annulla Modifica" stay live with no change open:
// pressed, each does nothing at all (no question, no message, the draw shown stays).
TEST(ArchivioFinestra, PulsantiDellaModificaDuranteLaNavigazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const QString didascalia = a->windowTitle();
    ASSERT_TRUE(premi(a, Comando::Prima));
    ASSERT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QStringLiteral("1"));
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    const auto primaNaz = qn::LeggiTutto(p.nazionale);

    for (const Comando c : {Comando::SalvaModifica, Comando::AnnullaModifica}) {
        SCOPED_TRACE(a->pulsante(c)->text().toStdString());
        ASSERT_TRUE(a->pulsante(c)->isEnabled());
        {
            qntestui::RispondiMessaggi r(QMessageBox::Yes);
            ASSERT_TRUE(premi(a, c));
            EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
        EXPECT_EQ(a->barra()->value(), 1);
        EXPECT_EQ(a->indice(Archivio::Indice::Assoluto)->text(), QStringLiteral("1"));
        EXPECT_EQ(a->windowTitle(), didascalia);
        EXPECT_TRUE(a->barra()->isEnabled());
        EXPECT_FALSE(p.f->sessione().occupato());
        EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
        EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    }
}

}  // namespace QN_FILE_PROVA
