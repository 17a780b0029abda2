#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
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
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "ServerProva.h"
#include "Supporto.h"
#include "ui/app/Conferma.h"
#include "ui/app/MDIForm1.h"
#include "ui/app/MenuPrincipale.h"
#include <QAction>
#include "archive/AccessoEstrazioni.h"
#include "ui/archive/Archivio.h"
#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "series/SerieCorrente.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stringhe.h"

using namespace qnui;

namespace {

constexpr int32_t N = 10913;  // draws of the real archive


// A program folder made from the real data, its main window started and the archive
// window open on it.
struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<MDIForm1> f;
    QPointer<Archivio> a;
    std::string lotto, nazionale;

    bool avvia(const std::function<void(const QString&)>& prepara = {}) {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return false;
        if (prepara) prepara(cartella.path());
        f = std::make_unique<MDIForm1>(cartella.path());
        {
            qntestui::RispondiMessaggi risposte;
            if (!f->MDIForm_Load()) return false;
        }
        f->show();
        // A desktop screen, larger than the test screen: the archive window fits in it.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1600, 1000);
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
                c->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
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

void digita(FlexGrid* g, const QString& cifre) {
    for (QChar c : cifre) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(g, &e);
    }
}

// Chooses a date in the entry's three lists as the user does: year, month, then day.
void scegliData(Archivio* a, qn::Data d) {
    auto scegli = [](QComboBox* c, int v) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).toInt() == v) {
                c->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(scegli(a->Combo2[2], d.Anno));
    ASSERT_TRUE(scegli(a->Combo2[1], d.Mese));
    ASSERT_TRUE(scegli(a->Combo2[0], d.Giorno));
}

qn::Data giornoDopo(qn::Data d) {
    if (d.Giorno < qn::GiorniDelMese(d.Mese, d.Anno)) return {int16_t(d.Giorno + 1), d.Mese, d.Anno};
    if (d.Mese < 12) return {1, int16_t(d.Mese + 1), d.Anno};
    return {1, 1, int16_t(d.Anno + 1)};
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

// Answers the message boxes in turn with the buttons given, remembering the texts.
class RispondiInSequenza {
public:
    explicit RispondiInSequenza(QList<QMessageBox::StandardButton> risposte) : risposte_(std::move(risposte)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                testi.append(box->text());
                const auto r = risposte_.isEmpty() ? QMessageBox::Ok : risposte_.takeFirst();
                if (QAbstractButton* b = box->button(r)) b->click();
                else box->done(0);
            }
        });
        timer_.start();
    }
    QStringList testi;

private:
    QList<QMessageBox::StandardButton> risposte_;
    QTimer timer_;
};

}  // namespace

// Browsing: the draw, its weekday, its indices and the national wheel follow the bar;
// the first- and last-draw buttons reach both ends.
TEST(ArchivioFinestra, Navigazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    EXPECT_EQ(a->VScroll1->minimum(), 1);
    EXPECT_EQ(a->VScroll1->maximum(), N);
    EXPECT_EQ(a->VScroll1->value(), N);
    EXPECT_EQ(a->Label1->text(), QString::number(N));
    EXPECT_FALSE(p.f->sessione().occupato());
    const auto ultima = qn::LeggiRecordEstrazione(p.lotto, N);
    EXPECT_EQ(a->windowTitle(), qs(qn::DidascaliaArchivio(ultima.data())));
    auto* azione = p.f->menuPrincipale()->azione(QStringLiteral("mnuArchivio"));
    ASSERT_NE(azione, nullptr);
    EXPECT_FALSE(azione->isEnabled());

    for (int32_t k : {1, 7439, 7440, 10000, N}) {
        a->VScroll1->setValue(k);
        SCOPED_TRACE(k);
        const auto e = qn::LeggiRecordEstrazione(p.lotto, k);
        EXPECT_EQ(a->Label1->text(), QString::number(k));
        EXPECT_EQ(a->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("%1 / %2").arg(k).arg(N));
        EXPECT_EQ(a->MSFlexGrid1->TextMatrix(0, 3), qs(qn::TestoDataGriglia(e.data())));
        for (int w = 0; w < 10; ++w) {
            int somma = 0;
            for (int pos = 0; pos < 5; ++pos) {
                const int n = e.Numeri[w][pos];
                EXPECT_EQ(a->MSFlexGrid1->TextMatrix(w + 2, pos + 1), n > 0 ? QString::number(n) : QStringLiteral("-"));
                somma += n;
            }
            EXPECT_EQ(a->MSFlexGrid1->TextMatrix(w + 2, 6), QString::number(somma));
        }
        const auto [annuale, mensile] = indiciLenti(p.lotto, k);
        EXPECT_EQ(a->Label3->text(), QString::number(annuale));
        EXPECT_EQ(a->Label4->text(), QString::number(mensile));
        EXPECT_EQ(a->Frame3->title(), QStringLiteral("Modifica Estrazione N° %1").arg(k));
        EXPECT_EQ(a->MSFlexGrid3->isVisibleTo(a), k >= 7440);
        if (k >= 7440) {
            const auto naz = qn::LeggiRecordNazionale(p.nazionale, k - 7439);
            for (int pos = 0; pos < 5; ++pos)
                EXPECT_EQ(a->MSFlexGrid3->TextMatrix(0, pos + 1), QString::number(naz.Numeri[pos]));
        }
        // The last eighteen draws of Bari, newest first, from the draw shown.
        EXPECT_EQ(a->MSFlexGrid4->TextMatrix(1, 1), QString::number(k));
        EXPECT_EQ(a->MSFlexGrid4->TextMatrix(2, 1), k > 1 ? QString::number(k - 1) : QString());
    }

    // Draw 1, 07/01/1871: a Saturday, indices 1 and 1, a wheel not drawn shows "-".
    a->Command1_Click();
    EXPECT_EQ(a->VScroll1->value(), 1);
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("sab   07/01/1871"));
    EXPECT_EQ(a->Label3->text(), QStringLiteral("1"));
    EXPECT_EQ(a->Label4->text(), QStringLiteral("1"));
    a->Ultima_Click();
    EXPECT_EQ(a->VScroll1->value(), N);

    // Typing while browsing changes nothing.
    const QString prima = a->MSFlexGrid1->TextMatrix(2, 1);
    a->MSFlexGrid1->setCurrentCell(2, 1);
    digita(a->MSFlexGrid1, QStringLiteral("77"));
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(2, 1), prima);
}

// Typing an entry: two digits fill a number and move right, after the fifth number
// the next wheel, after Venezia the national wheel, which wraps to its first number.
TEST(ArchivioFinestra, DigitazioneEChiusura) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    a->Inserisci_Click();
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Inserisci Estrazione"));
    EXPECT_FALSE(a->VScroll1->isEnabled());
    EXPECT_FALSE(a->Frame3->isEnabled());
    EXPECT_TRUE(a->Combo2[0]->isVisibleTo(a));
    // The proposed date is the last draw's.
    const auto ultima = qn::LeggiRecordEstrazione(p.lotto, N);
    EXPECT_EQ(a->Combo2[2]->currentText().toInt(), ultima.Anno);
    EXPECT_EQ(a->Combo2[1]->currentText().toInt(), ultima.Mese);
    EXPECT_EQ(a->Combo2[0]->currentText().toInt(), ultima.Giorno);
    EXPECT_EQ(a->Combo2[2]->count(), 11);

    FlexGrid* g = a->MSFlexGrid1;
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), 1);
    digita(g, QStringLiteral("7"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("7"));
    EXPECT_EQ(g->col(), 1);
    digita(g, QStringLiteral("3"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("73"));
    EXPECT_EQ(g->col(), 2);
    g->setCurrentCell(2, 5);
    digita(g, QStringLiteral("12"));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), 1);
    g->setCurrentCell(11, 5);
    digita(g, QStringLiteral("45"));
    EXPECT_EQ(g->TextMatrix(11, 5), QStringLiteral("45"));
    EXPECT_EQ(a->MSFlexGrid3->col(), 1);
    a->MSFlexGrid3->setCurrentCell(0, 5);
    digita(a->MSFlexGrid3, QStringLiteral("90"));
    EXPECT_EQ(a->MSFlexGrid3->TextMatrix(0, 5), QStringLiteral("90"));
    EXPECT_EQ(a->MSFlexGrid3->col(), 1);

    // February after day 31: the days of February, day 1 chosen.
    a->Combo2[1]->setCurrentIndex(0);
    a->Combo2[0]->setCurrentIndex(30);
    a->Combo2[1]->setCurrentIndex(1);
    EXPECT_EQ(a->Combo2[0]->count(), qn::GiorniDelMese(2, a->Combo2[2]->currentText().toInt()));
    EXPECT_EQ(a->Combo2[0]->currentText(), QStringLiteral("1"));

    // While the entry is open the main window does not close, and closing the archive
    // window asks; "No" keeps the entry.
    EXPECT_FALSE(p.f->close());
    auto* sotto = qobject_cast<QMdiSubWindow*>(a->parentWidget());
    ASSERT_NE(sotto, nullptr);
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        EXPECT_FALSE(sotto->close());
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersiChiusura)});
    }
    ASSERT_TRUE(p.a);
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("73"));
    EXPECT_EQ(p.f->testoAiuto(), MDIForm1::TestoAiutoPredefinito());

    // Cancelling asks too; "Sì" goes back to the last draw and frees the archive.
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command7_Click();
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersi)});
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(a->Label1->text(), QString::number(N));
    EXPECT_FALSE(a->Combo2[0]->isVisibleTo(a));
    EXPECT_TRUE(a->VScroll1->isEnabled());

    // A new entry, then the window closed with "Sì": it closes and frees the archive.
    a->Inserisci_Click();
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

// A new draw from the clipboard: a heading whose weekday holds "ba" does not move the
// numbers; the untouched date is refused; a later date is archived on "Sì".
TEST(ArchivioFinestra, NuovaEstrazioneDagliAppunti) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto numeri = numeriProva();

    {   // A text without the national wheel: the warning, the entry stays open.
        QGuiApplication::clipboard()->setText(QStringLiteral("Bari 1 2 3 4 5"));
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        a->ClipB_Click();
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(risposte.testi[0].startsWith(qs(qn::TestoAppuntiNonValidi))) << risposte.testi[0].toStdString();
        EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    }

    QGuiApplication::clipboard()->setText(testoAppunti(QStringLiteral("Estrazione del lotto di sabato 16 marzo 2024\n")));
    {   // Starting again during an entry asks first.
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->ClipB_Click();
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoDatiPersi)});
    }
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            ASSERT_EQ(a->MSFlexGrid1->TextMatrix(w + 2, pos + 1), QString::number(numeri[w][pos])) << w << " " << pos;
    EXPECT_EQ(a->MSFlexGrid3->TextMatrix(0, 1), QStringLiteral("11"));
    EXPECT_EQ(a->MSFlexGrid3->TextMatrix(0, 5), QStringLiteral("55"));

    const auto primaLotto = qn::LeggiTutto(p.lotto);
    {   // The proposed date is the last draw's: refused, nothing written.
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        a->Salva_Click();
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(risposte.testi[0].contains(QStringLiteral("già in archivio"))) << risposte.testi[0].toStdString();
        EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
        EXPECT_TRUE(p.f->sessione().occupato());
    }
    // The next year: the day goes back to 1.
    a->Combo2[2]->setCurrentIndex(1);
    EXPECT_EQ(a->Combo2[0]->currentText(), QStringLiteral("1"));
    const qn::Data data{1, int16_t(a->Combo2[1]->currentText().toInt()), int16_t(a->Combo2[2]->currentText().toInt())};
    {   // "No" to the question keeps the entry.
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        a->Salva_Click();
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
        EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
        EXPECT_TRUE(p.a);
        EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    }
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Salva_Click();
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);  // closed with every tool window
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), N + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), N + 1 - 7439);
    const auto nuova = qn::LeggiRecordEstrazione(p.lotto, N + 1);
    EXPECT_EQ(nuova.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(nuova.Numeri[w][pos], numeri[w][pos]);
    EXPECT_EQ(qn::LeggiRecordNazionale(p.nazionale, N + 1 - 7439).Numeri, (std::array<int16_t, 5>{11, 22, 33, 44, 55}));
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

    a->Command1_Click();
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command3_Click();
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Modificare Estrazione Visualizzata N° 1")});
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_FALSE(a->Frame1->isEnabled());
    EXPECT_FALSE(a->MSFlexGrid3->isVisibleTo(a));
    EXPECT_EQ(a->Combo2[2]->currentText(), QStringLiteral("1871"));

    // The same number twice on one wheel: refused, the change stays open as typed.
    a->MSFlexGrid1->setCurrentCell(estratta + 2, 1);
    digita(a->MSFlexGrid1, QString::number(vecchia.Numeri[estratta][1]).rightJustified(2, QLatin1Char('0')));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command6_Click();
        EXPECT_EQ(risposte.testi, (QStringList{QStringLiteral("Vuoi Salvare la Modifica ?"), qs(qn::TestoDatiNonConformi)}));
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(p.f->sessione().occupato());
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    a->MSFlexGrid1->setCurrentCell(estratta + 2, 1);
    digita(a->MSFlexGrid1, QString::number(nuovo).rightJustified(2, QLatin1Char('0')));
    bool archivioRichiesto = false;
    QObject::connect(p.f.get(), &MDIForm1::mostraArchivioRichiesto, [&] { archivioRichiesto = true; });
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command6_Click();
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
    EXPECT_EQ(p.f->sessione().accesso().NumeroEstrazioni, N);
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
    const auto naz2 = qn::LeggiRecordNazionale(p.nazionale, 2);
    const qn::Data data = giornoDopo(d7440.data());
    ASSERT_LT(data, d7441.data());

    {   // Not before draw 7440.
        a->VScroll1->setValue(7439);
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command5_Click();
        EXPECT_EQ(risposte.testi.last(), qs(qn::TestoNoInserimento));
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }
    a->VScroll1->setValue(7440);
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command5_Click();
    }
    ASSERT_EQ(a->stato(), Archivio::Stato::Modifica);
    EXPECT_TRUE(a->MSFlexGrid1->TextMatrix(2, 1).isEmpty());
    scegliData(a, data);
    const auto numeri = numeriProva();
    QString cifre;
    for (const auto& ruota : numeri)
        for (int n : ruota) cifre += QString::number(n).rightJustified(2, QLatin1Char('0'));
    a->MSFlexGrid1->setCurrentCell(2, 1);
    digita(a->MSFlexGrid1, cifre);  // the cursor runs wheel by wheel
    digita(a->MSFlexGrid3, QStringLiteral("0102030405"));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command6_Click();
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Vuoi Salvare la Modifica ?")});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), N + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), N + 1 - 7439);
    const auto inserita = qn::LeggiRecordEstrazione(p.lotto, 7441);
    EXPECT_EQ(inserita.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(inserita.Numeri[w][pos], numeri[w][pos]);
    EXPECT_EQ(qn::LeggiRecordEstrazione(p.lotto, 7440), d7440);
    EXPECT_EQ(qn::LeggiRecordEstrazione(p.lotto, 7442), d7441);
    EXPECT_EQ(qn::LeggiRecordNazionale(p.nazionale, 2).Numeri, (std::array<int16_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(qn::LeggiRecordNazionale(p.nazionale, 3), naz2);
}

// Deleting: refused up to draw 7439; "No" keeps the draw; "Sì" removes the last draw
// from both archives. A failure while the files are replaced leaves both as they were
// and frees the archive.
TEST(ArchivioFinestra, Eliminazione) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    const auto primaLotto = qn::LeggiTutto(p.lotto);
    const auto primaNaz = qn::LeggiTutto(p.nazionale);

    a->VScroll1->setValue(100);
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command8_Click();
        EXPECT_EQ(risposte.testi,
                  (QStringList{QStringLiteral("Eliminare estrazione N° 100"), qs(qn::TestoNoEliminazione)}));
    }
    a->Ultima_Click();
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        a->Command8_Click();
    }
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);

    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituito") throw qn::ErroreFile("disco pieno");
    });
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command8_Click();
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("disco pieno")));
    }
    qn::ImpostaPuntoGuasto(nullptr);
    ASSERT_TRUE(p.a);
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);

    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        a->Command8_Click();
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Eliminare estrazione N° %1").arg(N)});
    }
    p.eliminaRinviati();
    EXPECT_FALSE(p.a);
    EXPECT_FALSE(p.f->sessione().occupato());
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto.substr(0, std::size_t(N - 1) * 106));
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz.substr(0, std::size_t(N - 1 - 7439) * 18));
    EXPECT_EQ(p.f->sessione().accesso().NumeroEstrazioni, N - 1);
    EXPECT_EQ(p.f->sessione().fine(), N - 1);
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
    p.a->Ultima_Click();
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        p.a->Command8_Click();
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("non sono stati ripristinati"))) << risposte.testi[1].toStdString();
        EXPECT_TRUE(risposte.testi[1].contains(QStringLiteral("saranno ripristinati i file precedenti")));
        EXPECT_FALSE(risposte.testi[1].contains(QStringLiteral("invariato")));
    }
    qn::ImpostaPuntoGuasto(nullptr);
    EXPECT_NE(qn::LeggiTutto(p.lotto), primaLotto);  // out of step until the next start

    MDIForm1 riavvio(p.cartella.path());
    {
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(riavvio.MDIForm_Load());
    }
    EXPECT_EQ(qn::LeggiTutto(p.lotto), primaLotto);
    EXPECT_EQ(qn::LeggiTutto(p.nazionale), primaNaz);
    EXPECT_EQ(riavvio.sessione().accesso().NumeroEstrazioni, N);
    for (const auto& nome : QDir(p.cartella.path() + QStringLiteral("/Archivio")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(qn::NomeTemporaneo(nome.toStdString())) << nome.toStdString();
}

// The search tab: by date, by absolute and by annual index.
TEST(ArchivioFinestra, Ricerca) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    a->Text1->setText(QStringLiteral("7-1-1871"));
    a->Command11_Click();
    EXPECT_EQ(a->VScroll2->value(), 1);
    EXPECT_EQ(a->MSFlexGrid9->TextMatrix(0, 1), QStringLiteral("sabato, 7 gennaio 1871"));
    EXPECT_EQ(a->MSFlexGrid9->TextMatrix(1, 1), QStringLiteral("1/%1").arg(N));
    EXPECT_EQ(a->MSFlexGrid9->TextMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(a->MSFlexGrid9->TextMatrix(3, 1), QStringLiteral("1"));
    EXPECT_EQ(a->VScroll1->value(), N);  // the main browser does not move

    const auto e = qn::LeggiRecordEstrazione(p.lotto, 5000);
    a->Text1->setText(QStringLiteral("%1/%2/%3").arg(e.Giorno).arg(e.Mese).arg(e.Anno));
    a->Command11_Click();
    EXPECT_EQ(a->VScroll2->value(), 5000);
    for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(a->MSFlexGrid8->TextMatrix(1, pos + 1), qs(qn::TestoCella(e.Numeri[0][pos])));

    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        a->Text1->setText(QStringLiteral("7/1//1871"));
        a->Command11_Click();
        a->Text2->setText(QStringLiteral("0"));
        a->Command10_Click();
        EXPECT_EQ(risposte.testi, (QStringList{qs(qn::TestoNessunaEstrazione),
                                               QStringLiteral("Inserire indice compreso tra 1 e %1").arg(N)}));
    }
    EXPECT_EQ(a->VScroll2->value(), 5000);
    a->Text2->setText(QStringLiteral("1234"));
    a->Command10_Click();
    EXPECT_EQ(a->VScroll2->value(), 1234);

    // Annual index 1: the first draw of every year.
    a->Option2[1]->click();
    a->Text2->setText(QStringLiteral("1"));
    a->Command10_Click();
    std::set<int> anni;
    for (const auto& r : p.f->sessione().archivio()->record) anni.insert(r.Anno);
    EXPECT_EQ(a->List3->count(), int(anni.size()));
    a->List3->setCurrentRow(1);
    a->List3_Click();
    EXPECT_TRUE(a->List3->item(1)->text().startsWith(QString::number(a->VScroll2->value()) + QStringLiteral("  --->  ")));
    EXPECT_EQ(a->MSFlexGrid9->TextMatrix(2, 1), QStringLiteral("1"));
    a->Option2[2]->click();
    EXPECT_EQ(a->List3->count(), 0);
}

// Highlights: a stored series marks its numbers in red on the draw shown, read from the
// series archive itself (no working copy left in the settings folder); a chosen decina
// colours its cells.
TEST(ArchivioFinestra, EvidenziaSerieEClassi) {
    Programma p;
    qn::RecordSerie serie{};
    ASSERT_TRUE(p.avvia([&](const QString& cartella) {
        const auto ultima = qn::LeggiRecordEstrazione(cartella.toStdString() + "/Archivio/Lotto.dat", N);
        serie[0] = ultima.Numeri[0][0];
        serie[1] = ultima.Numeri[5][2];
        qn::AccodaSerie(cartella.toStdString() + "/Impostazioni/Serie", serie);
    }));
    Archivio* a = p.a;
    const QString voce = qs(qn::VoceSerie(serie));
    const int i = a->Combo6->findText(voce);
    ASSERT_GT(i, 0) << voce.toStdString();
    a->Combo6->setCurrentIndex(i);
    a->Combo6_Click();
    const auto e = qn::LeggiRecordEstrazione(p.lotto, N);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            const int n = e.Numeri[w][pos];
            const bool marcato = n == serie[0] || n == serie[1];
            EXPECT_EQ(a->MSFlexGrid1->cellBackColor(w + 2, pos + 1), marcato ? QColor(255, 0, 0) : QColor(255, 255, 255))
                << w << " " << pos;
        }
    EXPECT_FALSE(qn::EsisteFile(p.cartella.path().toStdString() + "/Impostazioni/Serie2"));

    // The marks follow the draw shown.
    a->VScroll1->setValue(N - 1);
    const auto e2 = qn::LeggiRecordEstrazione(p.lotto, N - 1);
    for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(a->MSFlexGrid1->cellBackColor(2, pos + 1) == QColor(255, 0, 0),
                  e2.Numeri[0][pos] == serie[0] || e2.Numeri[0][pos] == serie[1]);

    // Decina 3 in blue on the class grid.
    a->Combo3->setCurrentIndex(4);  // "3"
    a->VisualizzaDati();
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            const int n = e2.Numeri[w][pos];
            EXPECT_EQ(a->MSFlexGrid5->cellBackColor(w + 1, pos + 1) == QColor(0, 0, 255), n >= 30 && n <= 39);
        }
}

// The latest draw from the result page: the date is asked and chosen in the lists, the
// numbers fill the grids without touching the clipboard; "No" to losing an entry under
// way keeps it. An empty page address is reported.
TEST(ArchivioFinestra, PrelievoDalWeb) {
    Programma p;
    ASSERT_TRUE(p.avvia());
    Archivio* a = p.a;
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Ok);
        qn::Impostazioni imp = p.f->sessione().impostazioni();
        imp.LinkWeb[0].clear();
        p.f->sessione().impostaImpostazioni(imp);
        a->web_Click();
        EXPECT_EQ(risposte.testi, QStringList{qs(qn::TestoFonteWebAssente)});
        EXPECT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }

    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"),
                           {200, ("<p>Estrazione del 25/08/2026</p>\n" +
                                  testoAppunti(QString()).replace(QLatin1Char('\n'), QStringLiteral("<br>\n")))
                                     .toUtf8()});
    qn::Impostazioni imp = p.f->sessione().impostazioni();
    imp.LinkWeb[0] = (server.base() + QStringLiteral("/lotto")).toStdString();
    p.f->sessione().impostaImpostazioni(imp);
    QGuiApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));

    // An entry under way, then "Sì" to the draw and "No" to losing the entry: kept.
    a->Inserisci_Click();
    digita(a->MSFlexGrid1, QStringLiteral("42"));
    {
        RispondiInSequenza risposte({QMessageBox::Yes, QMessageBox::No});
        a->web_Click();
        ASSERT_EQ(risposte.testi.size(), 2);
        EXPECT_EQ(risposte.testi[0], qs(qn::DomandaPrelievo({25, 8, 2026})));
        EXPECT_EQ(risposte.testi[1], qs(qn::TestoDatiPersi));
    }
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("42"));

    {
        RispondiInSequenza risposte({QMessageBox::Yes, QMessageBox::Yes});
        a->web_Click();
        EXPECT_EQ(risposte.testi.size(), 2);
    }
    EXPECT_EQ(a->stato(), Archivio::Stato::Inserimento);
    EXPECT_EQ(a->Combo2[0]->currentText(), QStringLiteral("25"));
    EXPECT_EQ(a->Combo2[1]->currentText(), QStringLiteral("08"));
    EXPECT_EQ(a->Combo2[2]->currentText(), QStringLiteral("2026"));
    const auto numeri = numeriProva();
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(a->MSFlexGrid1->TextMatrix(w + 2, pos + 1), QString::number(numeri[w][pos]));
    EXPECT_EQ(a->MSFlexGrid3->TextMatrix(0, 3), QStringLiteral("33"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));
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
    EXPECT_TRUE(a->Command13->isEnabled());

    qntestui::ServerProva server;
    server.risposte.insert(QStringLiteral("/lotto"),
                           {200, ("<p>Estrazione del 25/08/2026</p>\n" + testoAppunti(QString())).toUtf8()});
    qn::Impostazioni conPagina = p.f->sessione().impostazioni();
    conPagina.LinkWeb[0] = (server.base() + QStringLiteral("/lotto")).toStdString();
    p.f->sessione().impostaImpostazioni(conPagina);
    QGuiApplication::clipboard()->setText(testoAppunti(QString()));

    const std::vector<std::pair<const char*, QPushButton*>> vie = {
        {"a mano", a->Inserisci}, {"appunti", a->ClipB}, {"web", a->web}};
    for (const auto& [nome, pulsante] : vie) {
        SCOPED_TRACE(nome);
        {
            qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
            ASSERT_TRUE(qntestui::CliccaComeUtente(pulsante));
        }
        p.eliminaRinviati();
        ASSERT_EQ(a->stato(), Archivio::Stato::Inserimento);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(qntestui::VistoDallUtente(a->Combo2[i])) << "lista " << i;
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaComeUtente(a->Command7));  // "Annulla Inserimento"
        ASSERT_EQ(a->stato(), Archivio::Stato::Navigazione);
    }

    // The whole entry by hand.
    ASSERT_TRUE(qntestui::CliccaComeUtente(a->Inserisci));
    p.eliminaRinviati();
    const qn::Data data = giornoDopo(ultima.data());
    scegliData(a, data);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(qntestui::VistoDallUtente(a->Combo2[i])) << "lista " << i;
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(0, 5), qs(qn::TestoDataGriglia(data)).left(3) + QLatin1Char(' '));
    std::array<std::array<int, 5>, 10> numeri{};
    QString cifre;
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) {
            numeri[w][pos] = (w * 11 + pos * 13) % 90 + 1;
            cifre += QStringLiteral("%1").arg(numeri[w][pos], 2, 10, QLatin1Char('0'));
        }
    digita(a->MSFlexGrid1, cifre);
    EXPECT_EQ(a->MSFlexGrid3->col(), 1);  // after Venezia the national wheel
    digita(a->MSFlexGrid3, QStringLiteral("0509134490"));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaComeUtente(a->Salva));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
    }
    p.eliminaRinviati();
    EXPECT_EQ(qn::ContaRecord(p.lotto, 106), n + 1);
    EXPECT_EQ(qn::ContaRecord(p.nazionale, 18), n + 1 - 7439);
    const auto nuova = qn::LeggiRecordEstrazione(p.lotto, n + 1);
    EXPECT_EQ(nuova.data(), data);
    for (int w = 0; w < 10; ++w)
        for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(nuova.Numeri[w][pos], numeri[w][pos]) << w << " " << pos;
    EXPECT_EQ(qn::LeggiRecordNazionale(p.nazionale, n + 1 - 7439).Numeri, (std::array<int16_t, 5>{5, 9, 13, 44, 90}));
}
