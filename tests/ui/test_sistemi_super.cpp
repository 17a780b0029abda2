// The SuperEnalotto system builder on a real program folder: builders in slots from the
// menu, condition windows that answer the builder that opened them, "Elabora" on the
// worker with its stop, and systems saved and opened again from "Archivio Sistemi
// Superenalotto".

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/ListaCartelle.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/superenalotto/SuperTabellone.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class SistemiSuperFinestra : public qntestui::ProvaProgramma {
protected:
    SistemiSuperFinestra() : ProvaProgramma(QMessageBox::Yes) {}

    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    // "Superenalotto" / "Nuovo Sistema".
    SistemiOrtogonali* Nuovo() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuSuperSistemaNew")));
        QCoreApplication::processEvents();
        auto* s = qobject_cast<SistemiOrtogonali*>(FinestraDi(f_->area()->activeSubWindow()));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // A saved-systems window chosen from its menu item.
    SistemiSalvati* Archivio(const char* voce) {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(voce)));
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<SistemiSalvati*>(FinestraDi(s)) : nullptr;
    }
    std::vector<SistemiOrtogonali*> Aperti() const {
        std::vector<SistemiOrtogonali*> v;
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<SistemiOrtogonali*>(FinestraDi(s))) v.push_back(w);
        return v;
    }
    // A click on a button, a tick or a cell of a window, brought forward first.
    static void Premi(QWidget* w) { ASSERT_TRUE(qntestui::CliccaInVista(w)) << w->objectName().toStdString(); }
    static void Cella(FlexGrid* g, int riga, int colonna) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g) && qntestui::CliccaCella(g, riga, colonna))
            << riga << "," << colonna;
    }
    // Rows of ten numbers picked with the row selectors.
    static void Righe(SistemiOrtogonali* s, std::initializer_list<int> righe) {
        for (int r : righe) Cella(s->MSFlexGrid1, r, 0);
    }
    // An item of a list window picked and "Aggiungi".
    static void Aggiungi(QListWidget* lista, QPushButton* aggiungi, int riga) {
        ASSERT_TRUE(qntestui::CliccaVoce(lista, riga)) << riga;
        Premi(aggiungi);
    }
    // "Attiva" ticked by a click.
    static void Spunta(QCheckBox* c) {
        if (!c->isChecked()) Premi(c);
        ASSERT_TRUE(c->isChecked());
    }
    static void Scegli(QComboBox* c, const QString& voce) {
        ASSERT_TRUE(qntestui::ScegliComeUtente(c, voce)) << voce.toStdString();
    }
    // A saved system opened by a double click on its name.
    static void ApriVoce(SistemiSalvati* w, int riga) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(w) && qntestui::DoppioClicVoce(w->ListView1, riga)) << riga;
    }
    // The folder `nome` of the shown one opened in the folder list.
    static void VaiA(SistemiSalvati* w, const QString& nome) {
        int riga = -1;
        for (int i = 0; i < w->Dir1->count(); ++i)
            if (w->Dir1->item(i)->text().trimmed() == nome) {
                ASSERT_LT(riga, 0) << nome.toStdString();
                riga = i;
            }
        ASSERT_GE(riga, 0) << nome.toStdString();
        ASSERT_TRUE(qntestui::AttivaComeUtente(w) && qntestui::DoppioClicVoce(w->Dir1, riga));
        QCoreApplication::processEvents();
    }
};

// A folder of its own inside the program folder, for the systems of one test.
QString Sottocartella(const QTemporaryDir& d) { return QFileInfo(d.path()).fileName(); }

TEST_F(SistemiSuperFinestra, SlotTitoliEBuilderAttivo) {
    SistemiOrtogonali* a = Nuovo();
    SistemiOrtogonali* b = Nuovo();
    SistemiOrtogonali* c = Nuovo();
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Sistema Superenalotto 1"));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Sistema Superenalotto 3"));
    EXPECT_EQ(SlotFinestre::Condivise()->SistemaAttivo(FamigliaSistemi::Super), 3);
    // A new builder: page "Sistemi", empty forecast, "10" chosen, the grid's numbers.
    EXPECT_EQ(a->SSTab1->currentIndex(), 0);
    EXPECT_EQ(a->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(a->Label21->text(), QStringLiteral("0 - 0"));
    EXPECT_EQ(a->Combo2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(4, 7), QStringLiteral("37"));
    EXPECT_EQ(a->MSFlexGrid1->TextMatrix(4, 0), QStringLiteral("»"));
    // Page "Reruderu" before any development: no system type, no columns, a reduction of "0 %".
    EXPECT_EQ(a->Label7->text(), QString());
    EXPECT_EQ(a->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(a->Label8->text(), QStringLiteral("0 %"));
    // Both number grids are sized from their frames (4200 twips wide): 300 in, 900 narrower
    // than the frame and 10 taller than wide, eleven columns of 300 (the grid 11 x 308 wide)
    // and ten rows of 321.
    for (FlexGrid* g : {a->MSFlexGrid1, a->MSFlexGrid2}) {
        EXPECT_EQ(g->geometry(), px(300, 300, 3388, 3310)) << g->objectName().toStdString();
        EXPECT_EQ(g->colWidth(10), px(300));
        EXPECT_EQ(g->rowHeight(9), px(321));
    }
    // Closing the second ("Chiudi") frees its slot; the active builder is then the one the
    // main window brings forward in its place, which the board hands its numbers to.
    Premi(b->Command13[0]);
    QCoreApplication::processEvents();
    QMdiSubWindow* davanti = f_->area()->activeSubWindow();
    auto* avanti = davanti ? qobject_cast<SistemiOrtogonali*>(FinestraDi(davanti)) : nullptr;
    ASSERT_TRUE(avanti == a || avanti == c);
    EXPECT_EQ(SlotFinestre::Condivise()->SistemaAttivo(FamigliaSistemi::Super), avanti->Slot());
    SistemiOrtogonali* d = Nuovo();
    EXPECT_EQ(d->Slot(), 2);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Sistema Superenalotto 2"));
    // The board's hand-over goes to the builder activated last.
    ASSERT_TRUE(qntestui::AttivaComeUtente(a));
    EXPECT_EQ(SlotFinestre::Condivise()->SistemaAttivo(FamigliaSistemi::Super), 1);
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuSuperTabellone")));
    QCoreApplication::processEvents();
    auto* t = FinestraFiglia::Trova<SuperTabellone>(f_.get());
    ASSERT_NE(t, nullptr);
    int riga = 0, colonna = 0;
    for (int r = 1; r < t->MSFlexGrid1->rows() && !riga; ++r)
        for (int k = 1; k <= 7; ++k)
            if (t->MSFlexGrid1->TextMatrix(r, k) == QStringLiteral("45")) {
                riga = r;
                colonna = k;
                break;
            }
    ASSERT_GT(riga, 0);
    Cella(t->MSFlexGrid1, riga, colonna);
    EXPECT_EQ(a->Label1->text(), QStringLiteral("45 "));
    EXPECT_EQ(d->Label1->text(), QString());
}

// After every hand-over the board is the window in front, so the user goes on picking:
// also after the builder refused a 51st number with its message.
TEST_F(SistemiSuperFinestra, IlTabelloneTornaDavantiDopoLaConsegna) {
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1, 2, 3, 4, 5});
    ASSERT_EQ(a->Label4->text(), QStringLiteral("50"));
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuSuperTabellone")));
    QCoreApplication::processEvents();
    auto* t = FinestraFiglia::Trova<SuperTabellone>(f_.get());
    ASSERT_NE(t, nullptr);
    // A cell of the board holding a number above 50, and one holding a number up to 50.
    auto cella = [&](bool oltre) {
        for (int r = 1; r < t->MSFlexGrid1->rows(); ++r)
            for (int k = 1; k <= 7; ++k) {
                const int n = t->MSFlexGrid1->TextMatrix(r, k).toInt();
                if (n > 0 && (n > 50) == oltre) return std::pair{r, k};
            }
        return std::pair{0, 0};
    };
    const auto [rigaOltre, colonnaOltre] = cella(true);
    const auto [riga, colonna] = cella(false);
    ASSERT_GT(rigaOltre, 0);
    ASSERT_GT(riga, 0);
    // The child window in front once the message is answered and the window manager has
    // given the main window back its activation, as it does when a box closes.
    const auto davanti = [&]() -> QWidget* {
        if (QApplication::activeWindow() != f_.get()) {
            f_->activateWindow();
            if (!QTest::qWaitForWindowActive(f_.get())) return nullptr;
        }
        QTest::qWait(100);
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? FinestraDi(s) : nullptr;
    };
    risposte_->testi.clear();
    Cella(t->MSFlexGrid1, rigaOltre, colonnaOltre);
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Inserire massimo 50 elementi")});
    EXPECT_EQ(a->Label4->text(), QStringLiteral("50"));
    QWidget* w = davanti();
    EXPECT_EQ(w, t) << (w ? w->windowTitle().toStdString() : std::string());
    // A number taken out again: the board stays in front too.
    Cella(t->MSFlexGrid1, riga, colonna);
    EXPECT_EQ(a->Label4->text(), QStringLiteral("49"));
    w = davanti();
    EXPECT_EQ(w, t) << (w ? w->windowTitle().toStdString() : std::string());
}

TEST_F(SistemiSuperFinestra, LaCondizioneTornaAlSuoBuilder) {
    SistemiOrtogonali* a = Nuovo();
    SistemiOrtogonali* b = Nuovo();
    Righe(a, {1});
    Righe(b, {2});
    Premi(a->Command16);  // "Pari/Dispari" of the first builder
    auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->List1->item(4)->text(), QStringLiteral("4 - 2"));
    // Meanwhile the other builder becomes the active child (the program may do it; the
    // user, held by the modal window, cannot).
    f_->area()->setActiveSubWindow(CorniceDi(b));
    Aggiungi(f->List1, f->Command1[3], 3);  // "Aggiungi"
    Premi(f->Command1[3]);                  // again: refused
    EXPECT_EQ(f->List2->count(), 1);
    EXPECT_TRUE(risposte_->testi.contains(QStringLiteral("La voce selezionata è gia presente")));
    Spunta(f->Check1);
    Premi(f->Command4);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAmmessi[3]);
    EXPECT_FALSE(b->Stato().Condizioni().pariDispariAttiva);
    EXPECT_EQ(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));

    // The groups window: its caption and its checks.
    Premi(a->Command24);
    auto* g = qobject_cast<FiltroGruppi*>(a->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gruppi  1"));
    Premi(g->Command2);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire un Gruppo"));
    for (int i = 0; i < 3; ++i) Aggiungi(g->List1, g->Command1[3], i);
    EXPECT_EQ(g->Combo2->count(), 4);  // 0..3
    Premi(g->Command2);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Selezionare Punteggio: Min e Max"));
    Scegli(g->Combo1, g->Combo1->itemText(2));
    Scegli(g->Combo2, g->Combo2->itemText(1));
    Premi(g->Command2);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione il Punteggio Min è superiore al Max"));
    Scegli(g->Combo2, g->Combo2->itemText(3));
    Premi(g->Command2);
    EXPECT_EQ(g->List3->item(0)->text(), QStringLiteral("Gruppo_1"));
    EXPECT_EQ(g->Gruppo(0).value(0), QStringLiteral("-1-2-3"));
    Spunta(g->Check1);
    Premi(g->Command4);
    EXPECT_FALSE(g->isVisible());
    ASSERT_EQ(a->Stato().Condizioni().gruppi.size(), 1u);
    EXPECT_TRUE(a->Stato().Condizioni().gruppiAttiva);

    // The sum window refuses a minimum above the maximum while "Attiva" is ticked.
    Premi(a->Command23);
    auto* s = qobject_cast<FiltroSomma*>(a->FinestraDi(TipoCondizione::Somma));
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_EQ(s->HScroll1->minimum(), 21);
    EXPECT_EQ(s->HScroll1->maximum(), 45);
    ASSERT_TRUE(qntestui::TrascinaBarra(s->HScroll1, 40));
    ASSERT_TRUE(qntestui::TrascinaBarra(s->HScroll2, 30));
    Spunta(s->Check1);
    Premi(s->Command4);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione: il valore minimo supera il valore massimo"));
    EXPECT_TRUE(s->isVisible());
    ASSERT_TRUE(qntestui::TrascinaBarra(s->HScroll2, 41));
    Premi(s->Command4);
    EXPECT_TRUE(a->Stato().Condizioni().sommaAttiva);
    EXPECT_EQ(a->Stato().Condizioni().sommaMassimaScelta, 41);

    // Any change of the forecast takes fixed numbers, sum and groups away.
    Cella(a->MSFlexGrid1, 9, 9);
    EXPECT_FALSE(a->Stato().Condizioni().sommaAttiva || a->Stato().Condizioni().gruppiAttiva);
    EXPECT_NE(a->Command23->palette().color(QPalette::Button), QColor(0, 192, 0));
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
}

// "Elimina" and "Elimina  Gruppo" take away the item the user picked and nothing else: the
// list is left with no item picked, so pressing the button again removes nothing.
TEST_F(SistemiSuperFinestra, EliminaTogliesoloLaVoceScelta) {
    // The second item picked, the button pressed twice: what the list holds then.
    auto dueVolte = [](QListWidget* lista, QPushButton* elimina) {
        QStringList resta;
        EXPECT_TRUE(qntestui::CliccaVoce(lista, 1)) << lista->objectName().toStdString();
        Premi(elimina);
        Premi(elimina);
        EXPECT_TRUE(lista->selectedItems().isEmpty());
        for (int i = 0; i < lista->count(); ++i) resta << lista->item(i)->text();
        return resta.join(QLatin1Char('|')).toStdString();
    };
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1});
    Premi(a->Command17);
    auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi));
    ASSERT_TRUE(f && f->isVisible());
    for (int i : {0, 2, 4}) Aggiungi(f->List1, f->Command1[3], i);
    EXPECT_EQ(dueVolte(f->List2, f->Command1[2]), std::string("0 |4"));
    Premi(f->Annulla);

    Premi(a->Command24);
    auto* g = qobject_cast<FiltroGruppi*>(a->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    for (int gruppo = 0; gruppo < 3; ++gruppo) {
        Aggiungi(g->List1, g->Command1[3], gruppo);
        Scegli(g->Combo2, QStringLiteral("1"));
        Premi(g->Command2);
    }
    for (int i : {5, 6, 7}) Aggiungi(g->List1, g->Command1[3], i);
    EXPECT_EQ(dueVolte(g->List2, g->Command1[2]), std::string("6|8"));
    EXPECT_EQ(g->Combo1->count(), 3);  // 0 to 2, for the two numbers left
    EXPECT_EQ(dueVolte(g->List3, g->Command5), std::string("Gruppo_1|Gruppo_3"));
    EXPECT_EQ(g->Gruppo(0).join(QLatin1Char('|')).toStdString(), "-1|-3");
}

// The consecutive-pairs and even/odd windows are 4150 by 4000 twips with their frame;
// the fixed-numbers window has 4050 by 3465 twips inside its frame. Texts wider than the
// room may widen a window, never shorten it.
TEST_F(SistemiSuperFinestra, MisureDelleFinestreAElenco) {
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1});
    struct Caso {
        const char* nome;
        QPushButton* apre;
        TipoCondizione tipo;
        bool conCornice;
        int larghezza, altezza;
    };
    const Caso casi[] = {
        {"Consecutivi", a->Command17, TipoCondizione::Consecutivi, true, 4150, 4000},
        {"Pari/Dispari", a->Command16, TipoCondizione::PariDispari, true, 4150, 4000},
        {"Presenze", a->Command15, TipoCondizione::Presenze, false, 4050, 3465},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Premi(c.apre);
        auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(c.tipo));
        ASSERT_TRUE(f && f->isVisible());
        const QSize cornice = c.conCornice ? AttornoDellaCornice(f) : QSize(0, 0);
        EXPECT_EQ(f->height() + cornice.height(), px(c.altezza));
        EXPECT_GE(f->width() + cornice.width(), px(c.larghezza));
        EXPECT_EQ(f->minimumSize(), f->maximumSize());
        Premi(f->Annulla);
    }
}

// On a desktop (an X display with its window manager) the list windows measure their size
// with the frame the window manager draws, whatever its title bar takes.
class ScrivaniaSistemiSuper : public SistemiSuperFinestra {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
        SistemiSuperFinestra::SetUp();
    }
};

TEST_F(ScrivaniaSistemiSuper, FinestreAElencoConLaCorniceDelDesktop) {
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1});
    const std::pair<QPushButton*, TipoCondizione> casi[] = {{a->Command17, TipoCondizione::Consecutivi},
                                                            {a->Command16, TipoCondizione::PariDispari}};
    for (const auto& [apre, tipo] : casi) {
        SCOPED_TRACE(apre->objectName().toStdString());
        Premi(apre);
        auto* lista = qobject_cast<FiltroLista*>(a->FinestraDi(tipo));
        ASSERT_TRUE(lista && lista->isVisible());
        // The frame as the window system tells it: what the window manager drew, whenever it drew it.
        const auto conCornice = [&] { return RettangoloConCornice(lista).size(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !CorniceDelDesktop(lista).isNull(); }, 15000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return conCornice().height() == px(4000); }, 10000))
            << conCornice().height() << " invece di " << px(4000);
        EXPECT_GE(conCornice().width(), px(4150));
        EXPECT_EQ(lista->minimumSize(), lista->maximumSize());
        Premi(lista->Annulla);
    }
}

TEST_F(SistemiSuperFinestra, ElaboraEFerma) {
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1, 2, 3});
    for (int c = 1; c <= 5; ++c) Cella(a->MSFlexGrid1, 5, c);
    ASSERT_EQ(a->Label4->text(), QStringLiteral("35"));
    EXPECT_EQ(a->Label13[1]->text(), QStringLiteral("1.623.160"));
    Premi(a->Command4);
    EXPECT_FALSE(f_->area()->isEnabled());
    ASSERT_TRUE(qntestui::FermaComeUtente());
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(a->Label7->text(), QStringLiteral("Elaborazione Interrotta"));
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_TRUE(f_->area()->isEnabled());
    EXPECT_TRUE(a->SSTab1->isEnabled());
    // Nothing to save after a stopped run.
    Premi(a->Command14);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Elaborare Sistema"));

    // The same run to its end: every column in the view at once, costs and summary.
    Premi(a->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(a->Testo->model()->rowCount(), 1623160);
    EXPECT_EQ(a->Testo->model()->index(1623159, 0).data().toString(), QStringLiteral("1623160\t>   30-41-42-43-44-45"));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("1.623.160"));
    EXPECT_EQ(a->Label8->text(), QStringLiteral("0,00 %"));
    EXPECT_EQ(a->Label17->text(), QStringLiteral("324632"));
    EXPECT_EQ(a->SSTab1->currentIndex(), 1);
    EXPECT_FALSE(a->Label19->isVisible());
}

TEST_F(SistemiSuperFinestra, RifiutiDiElabora) {
    SistemiOrtogonali* a = Nuovo();
    Premi(a->Command4);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire almeno 10 elementi nel pronostico"));
    Premi(a->Command15);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire Pronostico"));
    Righe(a, {1});
    Scegli(a->Combo2, QStringLiteral("12"));
    Premi(a->Command4);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("La quantità d'elementi inseriti non è conforme"));
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    // An immediate entry whose data file is missing: the run fails whole.
    Scegli(a->Combo2, QStringLiteral("10"));
    Scegli(a->Combo1, QStringLiteral("10 numeri in 10 sestine a garanzia tre con 3 estratti"));
    QFile::rename(QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati")),
                  QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati.via")));
    Premi(a->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QFile::rename(QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati.via")),
                  QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati")));
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Errore nel carticamento sistema"));
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_TRUE(f_->area()->isEnabled());
    // The chosen entry survives the check of "Elabora".
    EXPECT_EQ(a->Combo1->currentText(), QStringLiteral("10 numeri in 10 sestine a garanzia tre con 3 estratti"));
}

TEST_F(SistemiSuperFinestra, SalvaERiapriDallArchivio) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {3});
    Premi(a->Command17);
    auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi));
    ASSERT_NE(f, nullptr);
    Aggiungi(f->List1, f->Command1[3], 1);
    Spunta(f->Check1);
    Premi(f->Command4);
    Premi(a->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    const int colonne = a->Testo->model()->rowCount();
    ASSERT_GT(colonne, 0);
    ASSERT_LT(colonne, 210);
    const QString prova = QDir(sistemi.path()).filePath(QStringLiteral("prova.sup"));
    // "Salva": the dialog opens on the program folder with the builder's filter.
    QString cartellaDialogo, filtroDialogo;
    const auto scegli = SistemiOrtogonali::ScegliFile;
    SistemiOrtogonali::ScegliFile = [&](QWidget*, const QString& c, const QString& f) {
        cartellaDialogo = c;
        filtroDialogo = f;
        return prova;
    };
    Premi(a->Command14);
    EXPECT_EQ(filtroDialogo, QStringLiteral("Sistemi Files (*.sup)"));
    EXPECT_EQ(QDir(cartellaDialogo), QDir(cartella()));
    ASSERT_TRUE(QFile::exists(prova));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("prova"));
    // Saving over it asks first; the answer Yes replaces it whole.
    const int domande = risposte_->testi.size();
    ASSERT_TRUE(QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("nota.txt"))));
    ASSERT_TRUE(QFile::resize(prova, 0));
    Premi(a->Command14);
    EXPECT_EQ(risposte_->testi.value(domande), QStringLiteral("Attenzione: Vuoi sovrascivere il file prova.sup ?"));
    // A name typed without extension gets ".sup", so that the saved systems list it.
    const QString senza = QDir(sistemi.path()).filePath(QStringLiteral("senza"));
    SistemiOrtogonali::ScegliFile = [&](QWidget*, const QString&, const QString&) { return senza; };
    Premi(a->Command14);
    SistemiOrtogonali::ScegliFile = scegli;
    EXPECT_TRUE(QFile::exists(senza + QStringLiteral(".sup")));
    EXPECT_FALSE(QFile::exists(senza));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("senza"));
    {
        QFile p(prova), n(QDir(sistemi.path()).filePath(QStringLiteral("nota.txt")));
        ASSERT_TRUE(p.open(QIODevice::ReadOnly) && n.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.readAll(), n.readAll());
    }
    QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("COPIA.SUP")));
    {
        QFile rotto(QDir(sistemi.path()).filePath(QStringLiteral("rotto.sup")));
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
        rotto.write("Sistema=10 numeri sistema Integrale\r\nLista=3 7 99 \r\n");
    }
    QDir(sistemi.path()).mkdir(QStringLiteral("sotto"));
    QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("sotto/altro.sup")));

    SistemiSalvati* w = Archivio("mnuSupercaricaSistema");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi Superenalotto"));
    EXPECT_FALSE(Voce("mnuSupercaricaSistema")->isEnabled());
    EXPECT_EQ(w->Cartella(), QDir(cartella()).absolutePath());
    VaiA(w, Sottocartella(sistemi));
    EXPECT_EQ(w->Cartella(), QDir(sistemi.path()).absolutePath());
    QStringList nomi;
    for (int i = 0; i < w->ListView1->count(); ++i) nomi << w->ListView1->item(i)->text();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("COPIA.SUP"), QStringLiteral("prova.sup"), QStringLiteral("rotto.sup"),
                                 QStringLiteral("senza.sup")}));
    EXPECT_FALSE(w->Command1[1]->isEnabled());
    EXPECT_FALSE(w->Command1[2]->isEnabled());

    // Two openings of one file: two builders, the lowest free slots, captioned with its name.
    ApriVoce(w, 1);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_TRUE(qntestui::AttivaComeUtente(w) && qntestui::CliccaVoce(w->ListView1, 1));
    Premi(w->Command1[2]);  // "Visualizza Sistema", answered Yes
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 3u);
    for (SistemiOrtogonali* s : {aperti[1], aperti[2]}) {
        EXPECT_EQ(s->windowTitle(), QStringLiteral("prova.sup"));
        EXPECT_EQ(s->Testo->model()->rowCount(), colonne);
        EXPECT_TRUE(s->Stato().Condizioni().consecutiviAttiva);
        EXPECT_EQ(s->Testo->model()->index(colonne - 1, 0).data(), a->Testo->model()->index(colonne - 1, 0).data());
    }
    EXPECT_EQ(aperti[1]->Slot(), 2);
    EXPECT_EQ(aperti[2]->Slot(), 3);

    // A damaged file: the message, and the builder made for it stays open in its slot,
    // captioned with the file's name, with nothing of the file loaded.
    ApriVoce(w, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Errore nel caricamento sistema"));
    aperti = Aperti();
    ASSERT_EQ(aperti.size(), 4u);
    EXPECT_EQ(aperti[3]->Slot(), 4);
    EXPECT_EQ(aperti[3]->windowTitle(), QStringLiteral("rotto.sup"));
    EXPECT_EQ(aperti[3]->Testo->model()->rowCount(), 0);
    EXPECT_EQ(Nuovo()->Slot(), 5);

    // "Svuota Archivio": the listed files only.
    Premi(w->Command1[0]);
    EXPECT_EQ(w->ListView1->count(), 0);
    EXPECT_TRUE(QFile::exists(QDir(sistemi.path()).filePath(QStringLiteral("sotto/altro.sup"))));
    EXPECT_TRUE(QFile::exists(QDir(sistemi.path()).filePath(QStringLiteral("nota.txt"))));
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    Premi(w->Command1[3]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Voce("mnuSupercaricaSistema")->isEnabled());
}

// A double click anywhere on the list opens the selected system, also below the names;
// on an empty list it does nothing and asks nothing, and neither does "Svuota Archivio",
// which stays there to be pressed.
TEST_F(SistemiSuperFinestra, DoppioClicSullaListaApreIlSelezionato) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    QTemporaryDir vuota(QDir(cartella()).filePath(QStringLiteral("vuota-XXXXXX")));
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1});
    Premi(a->Command4);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    const auto scegli = SistemiOrtogonali::ScegliFile;
    SistemiOrtogonali::ScegliFile = [&](QWidget*, const QString&, const QString&) {
        return QDir(sistemi.path()).filePath(QStringLiteral("prova.sup"));
    };
    Premi(a->Command14);
    SistemiOrtogonali::ScegliFile = scegli;
    SistemiSalvati* w = Archivio("mnuSupercaricaSistema");
    ASSERT_NE(w, nullptr);
    const auto libero = [w] {
        QWidget* v = w->ListView1->viewport();
        return QPoint(v->width() - 5, v->height() - 5);
    };
    VaiA(w, Sottocartella(vuota));
    ASSERT_EQ(w->ListView1->count(), 0);
    const int domande = risposte_->testi.size();
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, libero());
    QCoreApplication::processEvents();
    EXPECT_EQ(Aperti().size(), 1u);
    EXPECT_EQ(risposte_->testi.size(), domande);
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    EXPECT_TRUE(qntestui::CliccaInVista(w->Command1[0]));
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.size(), domande);
    EXPECT_EQ(w->ListView1->count(), 0);

    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    VaiA(w, QFileInfo(QDir(cartella()).absolutePath()).fileName());
    VaiA(w, Sottocartella(sistemi));
    ASSERT_EQ(w->ListView1->count(), 1);
    ASSERT_TRUE(qntestui::AttivaComeUtente(w) && qntestui::CliccaVoce(w->ListView1, 0));
    ASSERT_EQ(w->ListView1->itemAt(libero()), nullptr);
    QTest::mouseDClick(w->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, libero());
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    QCoreApplication::processEvents();
    const std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(aperti[1]->windowTitle(), QStringLiteral("prova.sup"));
    EXPECT_EQ(risposte_->testi.size(), domande);
}

// The folder list of "Cambia Cartella" holds the path from the root down to the shown
// folder, a folder an entry, then the shown folder's subfolders: a double click on any of
// them shows that folder and its systems. The list is all the frame holds.
TEST_F(SistemiSuperFinestra, CartelleDallaRadiceAlleSottocartelle) {
    QTemporaryDir sotto(QDir(cartella()).filePath(QStringLiteral("sotto-XXXXXX")));
    const QString programma = QDir(cartella()).absolutePath();
    const QString sopra = QFileInfo(programma).absolutePath();
    {
        QFile f(QDir(sopra).filePath(QStringLiteral("sopra-%1.sup").arg(Sottocartella(sotto))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SistemiSalvati* w = Archivio("mnuSupercaricaSistema");
    ASSERT_NE(w, nullptr);
    const auto voci = [w] {
        QStringList v;
        for (int i = 0; i < w->Dir1->count(); ++i) v << w->Dir1->item(i)->text().trimmed();
        return v;
    };
    QStringList attese;
    for (QDir d(programma);;) {
        attese.prepend(d.isRoot() ? d.absolutePath() : d.dirName());
        if (!d.cdUp()) break;
    }
    for (const QString& s : QDir(programma).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!s.startsWith(QLatin1Char('.'))) attese << s;
    EXPECT_EQ(voci(), attese);
    EXPECT_TRUE(voci().contains(Sottocartella(sotto)));
    const QWidget* cambia = w->Dir1->parentWidget();
    for (const QLabel* l : cambia->findChildren<QLabel*>()) EXPECT_FALSE(l->isVisible()) << l->text().toStdString();

    VaiA(w, QFileInfo(sopra).fileName());
    EXPECT_EQ(w->Cartella(), sopra);
    EXPECT_EQ(w->ListView1->findItems(QStringLiteral("sopra-%1.sup").arg(Sottocartella(sotto)), Qt::MatchExactly).size(), 1);
    VaiA(w, QFileInfo(programma).fileName());
    EXPECT_EQ(w->Cartella(), programma);
    QFile::remove(QDir(sopra).filePath(QStringLiteral("sopra-%1.sup").arg(Sottocartella(sotto))));
}

// Opened from its menu item, the window shows its list and its four buttons whole.
TEST_F(SistemiSuperFinestra, ArchivioApertoDalMenuSiVede) {
    SistemiSalvati* w = Archivio("mnuSupercaricaSistema");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(qnui::CorniceDi(w)->pos(), QPoint(0, 0));
    EXPECT_GT(w->ListView1->height(), 0);
    for (QPushButton* b : w->Command1) EXPECT_TRUE(qntestui::VistoDallUtente(b)) << b->text().toStdString();
}

// The Lotto row lists ".zqv" files and hands one, from any folder, to the Lotto builder.
TEST_F(SistemiSuperFinestra, RigaLotto) {
    QTemporaryDir altrove(QDir(cartella()).filePath(QStringLiteral("altrove-XXXXXX")));
    {
        QFile f(QDir(altrove.path()).filePath(QStringLiteral("Lotto.ZQV")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Numeri=7\r\nSistema=7 numeri in 7 terzine a garanzia ambo con 2 estratti\r\nLista= 5 12 23 34 45 67 89\r\n");
    }
    QFile::copy(QDir(altrove.path()).filePath(QStringLiteral("Lotto.ZQV")), QDir(altrove.path()).filePath(QStringLiteral("s.sup")));
    SistemiSalvati* w = Archivio("mnuArchivioSistemiLotto");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi Lotto"));
    EXPECT_FALSE(Voce("mnuArchivioSistemiLotto")->isEnabled());
    VaiA(w, Sottocartella(altrove));
    ASSERT_EQ(w->ListView1->count(), 1);
    ApriVoce(w, 0);
    QCoreApplication::processEvents();
    Condizionati* c = FinestraFiglia::Trova<Condizionati>(f_.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Label1->text(), QStringLiteral(" 5 12 23 34 45 67 89"));
    EXPECT_TRUE(Aperti().empty());
}

}  // namespace

}  // namespace QN_FILE_PROVA
