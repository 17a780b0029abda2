// The presence report windows, the markovian chart, the synchronous levels and the top
// lists on a real program folder: each opens from its menu item and shows what the engine
// computes for the same range; bad input gets its message and changes nothing; reports
// go to their files; the chart shifts; the click table of the ambo window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Supporto.h"
#include "common/File.h"
#include "stats/RitardiAttuali.h"
#include "stats/presence/GraficoMarkoviano.h"
#include "stats/presence/ResocontiPresenze.h"
#include "stats/top/ListeTop.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/stats/presence/GraficiMarkoviani.h"
#include "ui/stats/presence/ResocontoPresenze.h"
#include "ui/stats/top/ListeTop.h"
#include "ui/stats/top/ProspettoElementi.h"
#include "ui/stats/top/Top10inambo.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/GraficoBarre.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QColor Ciano(0, 255, 255);
const QColor Rosso(255, 0, 0);

qn::Data Oggi() {
    const QDate d = QDate::currentDate();
    return {static_cast<int16_t>(d.day()), static_cast<int16_t>(d.month()), static_cast<int16_t>(d.year())};
}

// One program folder per test: reports are written into it.
// What the user does: a click on a button, a tick, a choice in a drop-down list, a drag
// of a scroll bar, a click on a cell, each with the window brought forward first.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::CliccaInVista(b)) << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Spunta(QCheckBox* c, bool spunta) {
    if (c->isChecked() != spunta) Premi(c);
    EXPECT_EQ(c->isChecked(), spunta) << c->text().toStdString();
}
void Scegli(QComboBox* lista, int voce) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(lista) && qntestui::PortaInVista(lista));
    ASSERT_TRUE(qntestui::ScegliComeUtente(lista, lista->itemText(voce))) << lista->itemText(voce).toStdString();
}
void Trascina(QScrollBar* barra, int valore) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(barra) && qntestui::PortaInVista(barra));
    ASSERT_TRUE(qntestui::TrascinaBarra(barra, valore)) << valore;
}
void ClicCella(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}

// While alive, files are read as their permissions say, also by a test run as root: the
// thread gives up the right to read past them.
class SenzaLetturaPrivilegiata {
public:
    SenzaLetturaPrivilegiata() {
        if (syscall(SYS_capget, &testa_, prima_) != 0) return;
        __user_cap_data_struct senza[2] = {prima_[0], prima_[1]};
        senza[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        attiva_ = syscall(SYS_capset, &testa_, senza) == 0;
    }
    ~SenzaLetturaPrivilegiata() {
        if (attiva_) syscall(SYS_capset, &testa_, prima_);
    }
    SenzaLetturaPrivilegiata(const SenzaLetturaPrivilegiata&) = delete;
    SenzaLetturaPrivilegiata& operator=(const SenzaLetturaPrivilegiata&) = delete;

private:
    __user_cap_header_struct testa_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct prima_[2] = {};
    bool attiva_ = false;
};

class PresenzeTop : public qntestui::ProvaProgramma {
protected:
    // Each test changes the folder's files: a folder of its own.
    PresenzeTop() : ProvaProgramma(QMessageBox::NoButton, true, Cartella::PerOgniProva) {}

    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QElapsedTimer t;
        t.start();
        while ((f_->sessione().inizio() != inizio || f_->sessione().fine() != fine) && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(f_->sessione().inizio(), inizio);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }
    void TuttoLArchivio() { Intervallo(Archivio().primo, Archivio().ultimo); }

    const qn::Istantanea& Archivio() const { return *f_->sessione().archivio(); }
    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    QString Percorso(const char* nome) const { return QDir(cartella()).filePath(QString::fromLatin1(nome)); }

    template <class T>
    T* Apri(const char* voce) {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(voce))) << voce;
        QCoreApplication::processEvents();
        return FinestraFiglia::Trova<T>(f_.get());
    }

};

// ---------------------------------------------------------------- menu items

TEST_F(PresenzeTop, OgniVoceApreLaSuaFinestraUnaSolaVolta) {
    struct Caso {
        const char* voce;
        const char* finestra;
        QString titolo;
    };
    const Caso casi[] = {
        {"mnuStatisticaPresenze", "StatisticaPresenze", QStringLiteral("Statistiche di Presenza Teoriche")},
        {"mnuStatisticheIntegrali", "Integrali", QStringLiteral("Statistiche di Presenza Integrali")},
        {"mnuMarkoviane", "Markoviane", QStringLiteral("Statistica di Presenza Markoviane")},
        {"mnuSincroni", "Sincroni", QStringLiteral("Sincroni")},
        {"mnuTopRuota", "TopEstratti", QStringLiteral("Estratti Top per Ritardo")},
        {"mnuTopCaldi", "TopEstrattiSortiti", QStringLiteral("Estratti Top per Sortite")},
        {"mnuTop10Ambo", "Top10inambo", QStringLiteral("Estratti Top in Ambo")},
        {"mnuTopAmbi", "TopAmbi", QStringLiteral("Ambi Top per Ritardo")},
        {"mnuTopAmbiSortiti", "TopAmbiSortiti", QStringLiteral("Ambi Top per Sortite")},
        {"mnuProspetto", "ProspettoElementi", QStringLiteral("Ambi Centenari")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        QAction* a = Voce(c.voce);
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), a));
        QCoreApplication::processEvents();
        QWidget* w = f_->findChild<QWidget*>(QString::fromLatin1(c.finestra));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), c.titolo);
        EXPECT_FALSE(a->isEnabled());
        // A second trigger (the item is disabled, but a shortcut or the code may ask) shows the same one.
        a->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(f_->findChildren<QWidget*>(QString::fromLatin1(c.finestra)).size(), 1);
        auto* sotto = CorniceDi(w);
        ASSERT_TRUE(sotto);
        sotto->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QStringLiteral(" | ")).toStdString();
}

// ---------------------------------------------------------------- presence reports

TEST_F(PresenzeTop, IntegraliMostraIlResocontoDelMotore) {
    Intervallo(Archivio().ultimo - 3599, Archivio().ultimo);
    auto* w = Apri<Integrali>("mnuStatisticheIntegrali");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Resoconto->toPlainText().isEmpty());

    // Nothing ticked: the warning, and the report box keeps what it had.
    for (QCheckBox* c : w->Check1) Spunta(c, false);
    w->Resoconto->setPlainText(QStringLiteral("prima"));
    Premi(w->Command1[0]);
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Selezionare statistica"));
    EXPECT_EQ(w->Resoconto->toPlainText(), QStringLiteral("prima"));

    // D and B on "Tutte" with the first threshold moved: the box, the header and the test agree.
    Spunta(w->Check1[0], true);
    Spunta(w->Check1[2], true);
    Trascina(w->Barra[0], 37);
    EXPECT_EQ(w->Testo[0]->text(), QStringLiteral("0,37"));
    Scegli(w->Combo1, 10);
    Premi(w->Command1[0]);
    qn::RichiestaResoconto q;
    q.tipo = qn::TipoResoconto::Integrali;
    q.ruota = 11;
    q.spunte = {true, false, true};
    q.soglie = {37, 50, 50};
    q.oggi = Oggi();
    const auto atteso = qn::ResocontoPresenze(Archivio(), f_->sessione().intervallo(), q);
    EXPECT_EQ(w->resoconto(), atteso.testo);
    EXPECT_NE(atteso.testo.find("AD= 0,37"), std::string::npos);
    EXPECT_GE(atteso.elementi.size(), 10u);  // the counter runs past 9 across the wheels
    EXPECT_TRUE(w->Resoconto->toPlainText().startsWith(QStringLiteral(" Ruota di: Tutte")));
    EXPECT_EQ(w->Resoconto->font().pointSizeF(), 8);

    // Another wheel clears the report.
    Scegli(w->Combo1, 2);
    EXPECT_TRUE(w->resoconto().empty());
    EXPECT_TRUE(w->Resoconto->toPlainText().isEmpty());
    EXPECT_EQ(w->Command1[2]->toolTip(), QStringLiteral("Salva File di: Firenze"));
    EXPECT_EQ(w->Command1[3]->toolTip(), QStringLiteral("Apri File di Firenze"));
}

// The report boxes scroll up and down only: a line wider than the box (the list of every
// number of "Tutte", the members of every group of a level) goes on below, whole, and
// nothing is left to the right of the box.
TEST_F(PresenzeTop, IResocontiVannoACapo) {
    Intervallo(Archivio().ultimo - 199, Archivio().ultimo);
    auto* integrali = Apri<Integrali>("mnuStatisticheIntegrali");
    ASSERT_TRUE(integrali);
    Spunta(integrali->Check1[0], true);
    Trascina(integrali->Barra[0], 0);
    Scegli(integrali->Combo1, 10);
    Premi(integrali->Command1[0]);
    auto* sincroni = Apri<Sincroni>("mnuSincroni");
    ASSERT_TRUE(sincroni);
    Scegli(sincroni->Combo1, 10);
    Premi(sincroni->Command1[0]);

    for (ResocontoPresenze* w : std::initializer_list<ResocontoPresenze*>{integrali, sincroni}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_FALSE(w->resoconto().empty());
        ASSERT_TRUE(qntestui::PortaInVista(w->Resoconto));
        QPlainTextEdit* box = w->Resoconto;
        box->moveCursor(QTextCursor::End);
        box->ensureCursorVisible();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
        // The longest line is laid out on more than one line of the box.
        int piuRighe = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            if (b.layout() && b.layout()->lineCount() > 1) ++piuRighe;
        EXPECT_GT(piuRighe, 0);
        EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    }
}

TEST_F(PresenzeTop, TeoricheConfrontoESoglie) {
    TuttoLArchivio();
    auto* w = Apri<StatisticaPresenze>("mnuStatisticaPresenze");
    ASSERT_TRUE(w);
    // At opening: "AL" ticked, ">=", thresholds 0.5.
    EXPECT_TRUE(w->Check1[0]->isChecked());
    EXPECT_FALSE(w->Check1[1]->isChecked());
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("   >="));
    EXPECT_EQ(w->soglie(), (std::array<int, 3>{50, 50, 50}));
    EXPECT_EQ(w->Testo[1]->text(), QStringLiteral("0,5"));
    EXPECT_EQ(w->Check1[1]->toolTip(), QStringLiteral("Statistica N=50"));

    for (int confronto = 0; confronto < 3; ++confronto) {
        SCOPED_TRACE(confronto);
        Spunta(w->Check1[1], true);
        Spunta(w->Check1[2], true);
        Scegli(w->Combo2, confronto);
        Scegli(w->Combo1, 4);
        Premi(w->Command1[0]);
        qn::RichiestaResoconto q;
        q.tipo = qn::TipoResoconto::Teoriche;
        q.ruota = 5;
        q.spunte = {true, true, true};
        q.confronto = static_cast<qn::Confronto>(confronto);
        q.oggi = Oggi();
        EXPECT_EQ(w->resoconto(), qn::ResocontoPresenze(Archivio(), f_->sessione().intervallo(), q).testo);
    }
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

TEST_F(PresenzeTop, SalvaEApriFile) {
    TuttoLArchivio();
    auto* w = Apri<Integrali>("mnuStatisticheIntegrali");
    ASSERT_TRUE(w);
    // "Salva" before a report, "Apri File" before a file: their messages, no file.
    Premi(w->Command1[2]);
    Premi(w->Command1[3]);
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Elaborare Statistica"));
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Nessuna Statistica in Archivio\n   per la Ruota di:   Bari"));
    EXPECT_FALSE(QFile::exists(Percorso("StatPresIntBari")));

    // Two saves: two copies, each followed by an empty line.
    Spunta(w->Check1[0], true);
    Premi(w->Command1[0]);
    const std::string resoconto = w->resoconto();
    ASSERT_FALSE(resoconto.empty());
    ASSERT_EQ(resoconto.substr(resoconto.size() - 2), "\r\n");
    Premi(w->Command1[2]);
    Premi(w->Command1[2]);
    EXPECT_EQ(risposte_->testi.size(), 4);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("I dati sono stati Salvati con Successo"));
    EXPECT_EQ(qn::LeggiTutto(u8(Percorso("StatPresIntBari"))), resoconto + "\r\n" + resoconto + "\r\n");

    // "Apri File" shows the whole file in a new document named after it, unchanged.
    Premi(w->Command1[3]);
    QCoreApplication::processEvents();
    const auto documenti = f_->findChildren<frmNotePad*>();
    ASSERT_EQ(documenti.size(), 1);
    EXPECT_EQ(documenti[0]->windowTitle(), QStringLiteral("StatPresIntBari"));
    EXPECT_EQ(qnui::CorniceDi(documenti[0])->pos(), QPoint(0, 0));
    EXPECT_FALSE(documenti[0]->modificata());
    // Both saved copies, whole.
    EXPECT_EQ(documenti[0]->testo().count(QStringLiteral(" Ruota di: Bari")), 2);
    // The same file opened again: a second document in a slot of its own.
    Premi(w->Command1[3]);
    QCoreApplication::processEvents();
    const auto due = f_->findChildren<frmNotePad*>();
    ASSERT_EQ(due.size(), 2);
    EXPECT_NE(due[0]->slot(), due[1]->slot());
    EXPECT_EQ(due[0]->testo(), due[1]->testo());

    // "Tutte" has a file of its own.
    Scegli(w->Combo1, 10);
    Premi(w->Command1[0]);
    Premi(w->Command1[2]);
    EXPECT_TRUE(QFile::exists(Percorso("StatPresIntTutte")));

    // A save that cannot be written says so and leaves what stands there: here the
    // wheel's report name is taken by a folder.
    Scegli(w->Combo1, 1);
    Premi(w->Command1[0]);
    ASSERT_TRUE(QDir(cartella()).mkdir(QStringLiteral("StatPresIntCagliari")));
    Premi(w->Command1[2]);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Impossibile salvare o modificare il file"));
    EXPECT_TRUE(QFileInfo(Percorso("StatPresIntCagliari")).isDir());
    EXPECT_TRUE(QDir(Percorso("StatPresIntCagliari")).isEmpty());

    // A report name that stands there but cannot be read (that folder; a file the user may
    // not read) holds no report either: the same message, no document.
    ASSERT_TRUE(QFile::setPermissions(Percorso("StatPresIntBari"), QFileDevice::Permissions()));
    SenzaLetturaPrivilegiata senza;
    for (int ruota : {1, 0}) {
        Scegli(w->Combo1, ruota);
        Premi(w->Command1[3]);
        EXPECT_EQ(risposte_->testi.back(),
                  QStringLiteral("Nessuna Statistica in Archivio\n   per la Ruota di:   ") + w->Combo1->currentText());
        EXPECT_EQ(f_->findChildren<frmNotePad*>().size(), 2);
    }
}

TEST_F(PresenzeTop, MarkovianeResocontoEGrafico) {
    TuttoLArchivio();
    auto* w = Apri<Markoviane>("mnuMarkoviane");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Combo1->count(), 10);  // no "Tutte"
    EXPECT_EQ(w->VScroll1->value(), 36);
    EXPECT_EQ(w->text1->text(), QStringLiteral("36"));
    EXPECT_FALSE(w->Command2->isEnabled());  // "Tutti" has no chart
    // The chart button is a picture with no caption, its tool tip says what it does.
    EXPECT_TRUE(w->Command2->text().isEmpty());
    EXPECT_FALSE(w->Command2->icon().isNull());
    EXPECT_EQ(w->Command2->toolTip(), QStringLiteral("Costruisci Grafico"));

    // "Salva" with no report says nothing and writes nothing.
    Premi(w->Command1[2]);
    EXPECT_TRUE(risposte_->testi.isEmpty());
    EXPECT_FALSE(QFile::exists(Percorso("StatMarkBari")));

    Scegli(w->Combo1, 1);
    Premi(w->Command1[0]);
    EXPECT_EQ(w->resoconto(), qn::ResocontoMarkoviano(Archivio(), f_->sessione().intervallo(), 2, 0, Oggi()));
    Scegli(w->Combo2, 2);
    Premi(w->Command1[0]);
    EXPECT_EQ(w->resoconto(), qn::ResocontoMarkoviano(Archivio(), f_->sessione().intervallo(), 2, 2, Oggi()));

    // The draws box: letters are dropped; past the archive it stops at the number of draws.
    w->text1->setFocus();
    w->text1->selectAll();
    QTest::keyClicks(w->text1, QStringLiteral("5a5"));
    EXPECT_EQ(w->text1->text(), QStringLiteral("55"));
    EXPECT_EQ(w->VScroll1->value(), 55);
    // Backspace is dropped too; the keys that carry no character (Delete, the arrows, End)
    // work in the box; Tab leaves it.
    struct Tasto {
        Qt::Key tasto;
        QString testo;  // the box's text after it
    };
    for (const Tasto& t : {Tasto{Qt::Key_Backspace, QStringLiteral("55")}, Tasto{Qt::Key_Left, QStringLiteral("55")},
                           Tasto{Qt::Key_4, QStringLiteral("545")}, Tasto{Qt::Key_Delete, QStringLiteral("54")},
                           Tasto{Qt::Key_End, QStringLiteral("54")}, Tasto{Qt::Key_Backspace, QStringLiteral("54")},
                           Tasto{Qt::Key_8, QStringLiteral("548")}}) {
        QTest::keyClick(w->text1, t.tasto);
        EXPECT_EQ(w->text1->text(), t.testo) << QKeySequence(t.tasto).toString().toStdString();
    }
    EXPECT_EQ(w->VScroll1->value(), 548);
    ASSERT_TRUE(w->text1->hasFocus());
    QTest::keyClick(w->text1, Qt::Key_Tab);
    EXPECT_FALSE(w->text1->hasFocus());
    w->text1->setText(QStringLiteral("99999"));
    EXPECT_EQ(w->VScroll1->value(), Archivio().quante());

    // A chart of 55 points on Cagliari, level 2, ending at the range's end.
    Trascina(w->VScroll1, 55);
    ASSERT_TRUE(w->Command2->isEnabled());
    Premi(w->Command2);
    QCoreApplication::processEvents();
    GraficiMarkoviani* g = w->ultimoGrafico();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Cagliari ---> sincroni di Livello 2"));
    const auto atteso = qn::GraficoMarkoviano::Costruisci(Archivio(), 2, 2, 55, Archivio().ultimo);
    ASSERT_TRUE(atteso);
    ASSERT_EQ(g->Graph1->quante(), 55);
    for (int i = 0; i < 55; ++i) {
        EXPECT_DOUBLE_EQ(g->Graph1->valore(i), atteso->centesimi()[static_cast<std::size_t>(i)] / 100.0);
        EXPECT_EQ(g->Graph1->etichetta(i), qs(atteso->Etichetta(i)));
    }
    EXPECT_EQ(g->Graph1->titolo(), qs(atteso->Titolo(Archivio())));

    // Shift back then on: the run moves one draw each way; on at the archive's end does nothing.
    const std::vector<int> primi = g->grafico().centesimi();
    Premi(g->Command1);
    EXPECT_EQ(g->grafico().ultima(), Archivio().ultimo - 1);
    EXPECT_EQ(std::vector<int>(g->grafico().centesimi().begin() + 1, g->grafico().centesimi().end()),
              std::vector<int>(primi.begin(), primi.end() - 1));
    Premi(g->Command2);
    Premi(g->Command2);
    EXPECT_EQ(g->grafico().ultima(), Archivio().ultimo);
    EXPECT_EQ(g->grafico().centesimi(), primi);
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // A second "Grafico" opens one more window; Esc closes a chart.
    Premi(w->Command2);
    QCoreApplication::processEvents();
    EXPECT_EQ(f_->findChildren<GraficiMarkoviani*>().size(), 2);
    // The chart is the active window, the keys go to it.
    ASSERT_TRUE(qntestui::AttivaComeUtente(g));
    QApplication::setActiveWindow(g->window());
    CorniceDi(g)->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f_->findChildren<GraficiMarkoviani*>().size(), 1);
}

// A chart whose run would start before the archive's first draw is built all the same: its
// points before draw 1 are 0, the others are the engine's; only the shifts refuse, each with
// its message.
TEST_F(PresenzeTop, MarkovianeGraficoPrimaDellaPrimaEstrazione) {
    Intervallo(Archivio().primo, 36);
    auto* w = Apri<Markoviane>("mnuMarkoviane");
    ASSERT_TRUE(w);
    Scegli(w->Combo1, 2);  // Firenze
    Scegli(w->Combo2, 1);  // "Livello 1"
    w->text1->setFocus();
    w->text1->selectAll();
    QTest::keyClicks(w->text1, QStringLiteral("50"));
    ASSERT_EQ(w->VScroll1->value(), 50);
    Premi(w->Command2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QLatin1Char('\n')).toStdString();
    GraficiMarkoviani* g = w->ultimoGrafico();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Firenze ---> sincroni di Livello 1"));
    ASSERT_EQ(g->Graph1->quante(), 50);
    EXPECT_EQ(g->grafico().ultima(), 36);
    const std::vector<int> valori = qn::CentesimiMarkoviani(Archivio(), 3, 1, 1, 36);
    for (int i = 0; i < 50; ++i) {
        const int atteso = i < 14 ? 0 : valori[static_cast<std::size_t>(i - 14)];
        EXPECT_DOUBLE_EQ(g->Graph1->valore(i), atteso / 100.0) << i;
    }
    EXPECT_EQ(g->Graph1->etichetta(0), QStringLiteral("0,00"));
    EXPECT_EQ(g->Graph1->titolo(), qs(g->grafico().Titolo(Archivio())));

    // Both shifts refuse with the message and leave the chart as it was.
    const std::vector<int> prima = g->grafico().centesimi();
    for (QPushButton* b : {g->Command1, g->Command2}) {
        risposte_->testi.clear();
        Premi(b);
        ASSERT_EQ(risposte_->testi.size(), 1) << b->objectName().toStdString();
        EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Impossibile generare Grafico ! \nCambiare Impostazioni di ricerca"));
        EXPECT_EQ(g->grafico().ultima(), 36);
        EXPECT_EQ(g->grafico().centesimi(), prima);
    }
}

TEST_F(PresenzeTop, SincroniComeIlMotore) {
    const int32_t fine = Archivio().ultimo - 500;
    Intervallo(fine - 2000, fine);
    auto* w = Apri<Sincroni>("mnuSincroni");
    ASSERT_TRUE(w);
    for (QCheckBox* c : w->Check3) EXPECT_TRUE(c->isChecked());

    Scegli(w->Combo1, 10);
    Spunta(w->Check3[1], false);
    Premi(w->Command1[0]);
    EXPECT_EQ(w->resoconto(),
              qn::ResocontoSincroni(Archivio(), f_->sessione().intervallo(), 11, {true, false, true, true, true}, Oggi()));
    EXPECT_NE(w->resoconto().find("  VE\r\n"), std::string::npos);

    // A long run then a short one: the short one is what the engine gives for it alone.
    Intervallo(fine - 3, fine);
    Premi(w->Command1[0]);
    EXPECT_EQ(w->resoconto(),
              qn::ResocontoSincroni(Archivio(), f_->sessione().intervallo(), 11, {true, false, true, true, true}, Oggi()));
    EXPECT_EQ(w->resoconto().find("Rit.=-1"), std::string::npos);

    // "Deseleziona" then "Elabora": the message, the report stays.
    const QString prima = w->Resoconto->toPlainText();
    Premi(w->Command2);
    for (QCheckBox* c : w->Check3) EXPECT_FALSE(c->isChecked());
    Premi(w->Command1[0]);
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Selezionare Sincroni"));
    EXPECT_EQ(w->Resoconto->toPlainText(), prima);
}

// ---------------------------------------------------------------- top lists

// The group k of a top grid as (value, entry) texts, rank 1 first.
std::vector<std::pair<QString, QString>> Gruppo(const FlexGrid* g, int k) {
    std::vector<std::pair<QString, QString>> v;
    for (int r = 3; r < 13; ++r) v.emplace_back(g->TextMatrix(r, 2 * (k - 1)), g->TextMatrix(r, 2 * (k - 1) + 1));
    return v;
}
std::vector<std::pair<QString, QString>> Atteso(const std::vector<qn::VoceTop>& voci) {
    std::vector<std::pair<QString, QString>> v;
    for (const auto& x : voci) v.emplace_back(x.vuota ? QString() : QString::number(x.valore), qs(qn::TestoVoce(x)));
    v.resize(10);
    return v;
}

TEST_F(PresenzeTop, EstrattiTopSeguonoLIntervalloSoloSuAggiorna) {
    TuttoLArchivio();
    auto* w = Apri<TopEstratti>("mnuTopRuota");
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid1;
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("I Dieci Estratti più ritardati per Ruota e per Tutte"));
    EXPECT_EQ(g->TextMatrix(1, 20), QStringLiteral("Tutte"));
    // The bundled archive: 67 on Bari at 152 heads the list, 36 heads "Tutte" at 7.
    EXPECT_EQ(Gruppo(g, 1)[0], std::make_pair(QStringLiteral("152"), QStringLiteral("67")));
    EXPECT_EQ(Gruppo(g, 11)[0], std::make_pair(QStringLiteral("7"), QStringLiteral("36")));
    const auto lista = qn::TopEstratti(Archivio(), Archivio().primo, Archivio().ultimo);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(Gruppo(g, k), Atteso(lista.gruppi[static_cast<std::size_t>(k)])) << k;
    // Highlights: 100 and more cyan, 80..99 red, the rest keeps its shading.
    for (int k = 1; k <= 11; ++k)
        for (int r = 3; r < 13; ++r) {
            const int v = g->TextMatrix(r, 2 * (k - 1)).toInt();
            const QColor c = g->cellBackColor(r, 2 * (k - 1));
            if (v >= 100) EXPECT_EQ(c, Ciano) << k << " " << r;
            else if (v >= 80) EXPECT_EQ(c, Rosso) << k << " " << r;
            else EXPECT_TRUE(c != Ciano && c != Rosso) << k << " " << r;
        }

    // A new range moves the labels, not the list; "Aggiorna" recomputes.
    const auto prima = Gruppo(g, 3);
    Intervallo(Archivio().ultimo - 49, Archivio().ultimo);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 50"));
    EXPECT_EQ(Gruppo(g, 3), prima);
    Premi(w->Command3);
    const auto corta = qn::TopEstratti(Archivio(), Archivio().ultimo - 49, Archivio().ultimo);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(Gruppo(g, k), Atteso(corta.gruppi[static_cast<std::size_t>(k)])) << k;
    // No cell over a range of 50 draws reaches 80: every highlight is gone.
    for (int r = 3; r < 13; ++r) EXPECT_NE(g->cellBackColor(r, 0), Ciano);
}

TEST_F(PresenzeTop, EstrattiTopPerSortite) {
    Intervallo(Archivio().ultimo, Archivio().ultimo);
    auto* w = Apri<TopEstrattiSortiti>("mnuTopCaldi");
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid1;
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("Sor."));
    const auto lista = qn::TopEstrattiSortiti(Archivio(), Archivio().ultimo, Archivio().ultimo);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(Gruppo(g, k), Atteso(lista.gruppi[static_cast<std::size_t>(k)])) << k;
    // A single draw: its five numbers with 1 hit head each drawn wheel.
    EXPECT_EQ(Gruppo(g, 1)[0].first, QStringLiteral("1"));
    EXPECT_EQ(Gruppo(g, 1)[5].first, QStringLiteral("0"));
    EXPECT_EQ(g->cellForeColor(3, 0), QColor(192, 0, 0));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 1"));

    // Over the whole archive the "Tutte" counts take four digits and their columns widen:
    // the grid and the window grow with them, so that every rank and heading shows whole
    // without scroll bars.
    TuttoLArchivio();
    Premi(w->Command3);
    QCoreApplication::processEvents();
    ASSERT_GE(g->TextMatrix(3, 20).size(), 4);
    int larghezza = 0;
    for (int c = 0; c < g->cols(); ++c) larghezza += g->colWidth(c);
    int altezza = 0;
    for (int r = 0; r < g->rows(); ++r) altezza += g->rowHeight(r);
    EXPECT_GE(g->width(), larghezza + 2 * g->frameWidth());
    EXPECT_GE(g->height(), altezza + 2 * g->frameWidth());
    EXPECT_GE(w->width(), g->x() + g->width());
    EXPECT_GE(w->height(), w->Command2->y() + w->Command2->height());
}

TEST_F(PresenzeTop, AmbiTopConESenzaIlFileDeiRitardi) {
    {
        auto* w = Apri<TopAmbi>("mnuTopAmbi");
        ASSERT_TRUE(w);
        FlexGrid* g = w->MSFlexGrid1;
        const auto lista = qn::TopAmbi(Archivio(), qn::LeggiTutto(u8(Percorso("Archivio/Ambi.dat"))));
        ASSERT_TRUE(lista.fileTutte);
        for (int k = 1; k <= 11; ++k) EXPECT_EQ(Gruppo(g, k), Atteso(lista.gruppi[static_cast<std::size_t>(k)])) << k;
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, j), QString::number(lista.topTen[static_cast<std::size_t>(j)].valore));
            EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, j),
                      qs(qn::NomiRuoteEstesi()[static_cast<std::size_t>(lista.topTen[static_cast<std::size_t>(j)].ruota)]));
        }
        // The pairs of each wheel's most delayed number, and only those, are cyan.
        const auto attuali = qn::CalcolaRitardiAttuali(Archivio(), Archivio().ultimo);
        for (int w8 = 1; w8 <= 10; ++w8) {
            const int n = qn::NumeroPiuRitardato(attuali, w8);
            for (int i = 0; i < 10; ++i) {
                const auto& v = lista.gruppi[static_cast<std::size_t>(w8)][static_cast<std::size_t>(i)];
                EXPECT_EQ(g->cellBackColor(i + 3, 2 * w8 - 1) == Ciano, qn::VoceConNumero(v, n)) << w8 << " " << i;
            }
        }
        EXPECT_TRUE(risposte_->testi.isEmpty());
        CorniceDi(w)->close();
        QCoreApplication::processEvents();
    }
    // Without the file: the wheel lists as before, "Tutte" empty, and the message.
    ASSERT_TRUE(QFile::remove(Percorso("Archivio/Ambi.dat")));
    auto* w = Apri<TopAmbi>("mnuTopAmbi");
    ASSERT_TRUE(w);
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi.back(), TestoAmbiDatMancante());
    EXPECT_EQ(Gruppo(w->MSFlexGrid1, 11)[0], std::make_pair(QString(), QString()));
    EXPECT_FALSE(w->MSFlexGrid1->TextMatrix(3, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(Percorso("Archivio/Ambi.dat")));
}

TEST_F(PresenzeTop, AmbiTopPerSortite) {
    auto* w = Apri<TopAmbiSortiti>("mnuTopAmbiSortiti");
    ASSERT_TRUE(w);
    const auto lista = qn::TopAmbiSortiti(Archivio());
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(Gruppo(w->MSFlexGrid1, k), Atteso(lista.gruppi[static_cast<std::size_t>(k)])) << k;
    // The "Tutte" group is ranked but stays out of the Top Ten.
    for (int j = 0; j < 10; ++j) EXPECT_NE(w->MSFlexGrid2->TextMatrix(3, j), QStringLiteral("Tutte"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), qs(qn::TestoVoce(lista.topTen[0])));
}

// ---------------------------------------------------------------- Top10inambo

TEST_F(PresenzeTop, Top10inamboScelteColMouse) {
    TuttoLArchivio();
    auto* w = Apri<Top10inambo>("mnuTop10Ambo");
    ASSERT_TRUE(w);
    // At opening: the first "Top Ten" entry (67 on Bari) and the first "Tutte" one (36).
    ASSERT_TRUE(w->capogioco(0));
    ASSERT_TRUE(w->capogioco(1));
    EXPECT_EQ(*w->capogioco(0), (qn::Capogioco{67, 1}));
    EXPECT_EQ(*w->capogioco(1), (qn::Capogioco{36, 11}));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(20, 1), QStringLiteral("36"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(21, 1), QStringLiteral("7"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(22, 1), QStringLiteral("67"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(23, 1), QStringLiteral("152"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(24, 1), QStringLiteral("Ba"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(0, 1), QStringLiteral("Bari"));
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(0, 1), QStringLiteral("Tutte"));

    auto elenco = [](const FlexGrid* a) {
        std::vector<std::pair<QString, QString>> v;
        for (int r = 2; r < a->rows(); ++r) v.emplace_back(a->TextMatrix(r, 0), a->TextMatrix(r, 1));
        return v;
    };
    auto atteso = [this](int capo, int ruota) {
        std::vector<std::pair<QString, QString>> v;
        for (const auto& x : qn::AmbiDelCapogioco(Archivio(), f_->sessione().inizio(), f_->sessione().fine(), capo, ruota))
            v.emplace_back(QString::number(x.valore), qs(qn::TestoVoce(x, "  ")));
        return v;
    };
    EXPECT_EQ(elenco(w->MSFlexGrid2), atteso(67, 1));
    EXPECT_EQ(elenco(w->MSFlexGrid3), atteso(36, 11));

    // Clicks choose the heads, the first grid then the second and again the first; a click
    // in column 0 changes nothing. Lists change only on "Elabora Ambi".
    struct Clic {
        int riga, colonna;
        int griglia;  // which grid takes the head, -1: none
        qn::Capogioco capo;
    };
    const auto& t = w->tabella();
    const Clic clic[] = {
        {2, 3, 0, {t.gruppi[2][2].primo, 2}},                       // Cagliari, rank 3, number row
        {5, 1, 1, {t.gruppi[3][0].primo, 3}},                       // Firenze, rank 1, delay row
        {21, 4, 0, {t.gruppi[11][3].primo, 11}},                    // "Tutte", delay row
        {24, 2, 1, {t.gruppi[12][1].primo, t.gruppi[12][1].ruota}},  // "Top Ten", wheel row
        {7, 0, -1, {}},
    };
    for (const Clic& c : clic) {
        SCOPED_TRACE(c.riga * 100 + c.colonna);
        const auto prima0 = w->capogioco(0), prima1 = w->capogioco(1);
        ClicCella(w->MSFlexGrid1, c.riga, c.colonna);
        if (c.griglia < 0) {
            EXPECT_EQ(w->capogioco(0), prima0);
            EXPECT_EQ(w->capogioco(1), prima1);
            continue;
        }
        EXPECT_EQ(w->capogioco(c.griglia), c.capo);
        EXPECT_EQ(w->capogioco(1 - c.griglia), c.griglia == 0 ? prima1 : prima0);
    }
    const auto capo0 = *w->capogioco(0), capo1 = *w->capogioco(1);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(0, 0), QString::number(capo0.numero));
    EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(2, 0).isEmpty());
    Intervallo(Archivio().ultimo - 999, Archivio().ultimo);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Estrazioni Analizzate : 1000"));
    Premi(w->Command1[0]);
    EXPECT_EQ(elenco(w->MSFlexGrid2), atteso(capo0.numero, capo0.ruota));
    EXPECT_EQ(elenco(w->MSFlexGrid3), atteso(capo1.numero, capo1.ruota));
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// ---------------------------------------------------------------- ProspettoElementi

TEST_F(PresenzeTop, ProspettoCentenariEGrafico) {
    auto* w = Apri<ProspettoElementi>("mnuProspetto");
    ASSERT_TRUE(w);
    FlexGrid* g = w->MSFlexGrid1;
    const auto p = qn::CalcolaProspettoCentenari(Archivio());
    // The bundled archive: element 20 has the longest list, 18 pairs, so 21 rows.
    EXPECT_EQ(g->rows(), 21);
    EXPECT_EQ(g->cols(), 181);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("Pos"));
    EXPECT_EQ(g->TextMatrix(20, 0), QStringLiteral("18"));
    int pieni = 0;
    for (int e = 1; e <= 90; ++e) {
        const auto& elenco = p.elenchi[static_cast<std::size_t>(e)];
        for (int r = 3; r < g->rows(); ++r) {
            const auto i = static_cast<std::size_t>(r - 3);
            const QString atteso = i < elenco.size() ? QString::number(elenco[i].valore) : QString();
            ASSERT_EQ(g->TextMatrix(r, 2 * e - 1), atteso) << e << " " << r;
            if (i < elenco.size()) {
                ++pieni;
                EXPECT_EQ(g->TextMatrix(r, 2 * e), qs(qn::TestoVoce(elenco[i], "-")));
            }
        }
    }
    EXPECT_EQ(pieni, 2 * 345);
    EXPECT_EQ(g->cellForeColor(3, 1), QColor(0, 0, 255));
    EXPECT_EQ(g->cellForeColor(3, 2), QColor(128, 0, 0));
    EXPECT_TRUE(f_->testoAiuto().trimmed().startsWith(QStringLiteral("Questo è il prospetto di tutti gli Ambi")));

    // "Grafico" lays the counts over the grid; "Chiudi" takes it away; again counts anew.
    Premi(w->Command3);
    EXPECT_TRUE(w->Graph1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Chiudi"));
    ASSERT_EQ(w->Graph1->quante(), 90);
    EXPECT_EQ(w->Graph1->valore(19), 18.0);
    EXPECT_EQ(w->Graph1->titolo(), qs(qn::TitoloGraficoCentenari(p)));
    EXPECT_TRUE(w->Graph1->titolo().startsWith(QStringLiteral(".Ritardo Max: 18 Min.: ")));
    Premi(w->Command3);
    EXPECT_FALSE(w->Graph1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Grafico"));
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// The grid follows the window's width: maximised it takes the room it gets, 180 twips of the
// frame's width short of the right margin, and restored it comes back to ten elements. The
// chart is laid over the grid, as wide as it; once the window is resized it is as wide as the
// window, maximised and restored alike.
TEST_F(PresenzeTop, ProspettoCentenariSegueLaLarghezza) {
    auto* w = Apri<ProspettoElementi>("mnuProspetto");
    ASSERT_TRUE(w);
    QMdiSubWindow* cornice = CorniceDi(w);
    ASSERT_TRUE(cornice);
    FlexGrid* g = w->MSFlexGrid1;
    const int iniziale = g->width();
    auto attesa = [&] { return w->width() - 2 * g->x() - std::max(0, px(180) - AttornoDellaCornice(w).width()); };
    for (const bool grafico : {false, true}) {
        SCOPED_TRACE(grafico ? "col grafico" : "senza grafico");
        if (grafico) {
            Premi(w->Command3);
            ASSERT_TRUE(w->Graph1->isVisible());
            EXPECT_EQ(w->Graph1->geometry().topLeft(), g->geometry().topLeft());
            EXPECT_EQ(w->Graph1->width(), g->width());
        }
        cornice->showMaximized();
        QCoreApplication::processEvents();
        ASSERT_GT(w->width(), iniziale + px(2000));
        EXPECT_EQ(g->width(), attesa());
        if (grafico) {
            EXPECT_EQ(w->Graph1->width(), w->width()) << "ingrandita";
        }
        cornice->showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(g->width(), attesa());
        EXPECT_EQ(g->width(), iniziale);
        if (grafico) {
            EXPECT_EQ(w->Graph1->width(), w->width()) << "ripristinata";
        }
    }
    // "Grafico" again lays the chart over the grid, as wide as it.
    Premi(w->Command3);
    Premi(w->Command3);
    EXPECT_EQ(w->Graph1->width(), g->width());
}


}  // namespace

}  // namespace QN_FILE_PROVA
