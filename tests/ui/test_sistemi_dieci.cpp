// The 10eLotto system builder on a real program folder, as a user drives it: builders in
// slots from the menu "10eLotto", the stake boxes, the condition windows answering the
// builder that opened them, "Elabora" with its stop, ".ten" files saved and opened again
// from "Archivio Sistemi 10eLotto", the checks against the derived draws, and the
// listing and the tickets printed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QScreen>

#include <functional>
#include <memory>

#include "Pdf.h"
#include "Supporto.h"
#include "TestiTagliati.h"
#include "systems/MembroOrtogonale.h"
#include "ui/services/ListaCartelle.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Urna.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/MisuraEsterna.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// A printer that records what it is asked to draw.
struct Registrata {
    StampanteRegistrata* reg = nullptr;
    std::shared_ptr<Stampante> st;
    Registrata() {
        auto r = std::make_unique<StampanteRegistrata>();
        reg = r.get();
        st = std::make_shared<Stampante>(std::move(r));
    }
};

class SistemiDieciFinestra : public qntestui::ProvaProgramma {
protected:
    SistemiDieciFinestra() : ProvaProgramma(QMessageBox::Yes) {}

    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    // "10eLotto" / "Nuovo Sistema".
    SistemiOrtogonali* Nuovo() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuDieciSistemi")));
        QCoreApplication::processEvents();
        auto* s = qobject_cast<SistemiOrtogonali*>(FinestraDi(f_->area()->activeSubWindow()));
        EXPECT_NE(s, nullptr);
        return s;
    }
    std::vector<SistemiOrtogonali*> Aperti() const {
        std::vector<SistemiOrtogonali*> v;
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<SistemiOrtogonali*>(FinestraDi(s))) v.push_back(w);
        return v;
    }
    // The program makes another builder the active child while a modal condition window
    // is up (the user, held by that window, cannot).
    void AttivaDalProgramma(SistemiOrtogonali* s) {
        f_->area()->setActiveSubWindow(CorniceDi(s));
    }
    // A click on a button, a tick or a cell of a window, brought forward first with its page.
    static void Premi(QWidget* w) { ASSERT_TRUE(qntestui::CliccaInVista(w)) << w->objectName().toStdString(); }
    static void Cella(FlexGrid* g, int riga, int colonna) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g) && qntestui::CliccaCella(g, riga, colonna))
            << riga << "," << colonna;
    }
    // A list's item chosen; a list of a builder is brought forward with its page first.
    static void Scegli(QComboBox* c, int voce) {
        const bool costruttore = qobject_cast<FinestraCondizione*>(c->window()) == nullptr;
        ASSERT_TRUE((!costruttore || (qntestui::AttivaComeUtente(c) && qntestui::PortaInVista(c))) &&
                    qntestui::ScegliComeUtente(c, c->itemText(voce)))
            << voce;
    }
    static void Spunta(QCheckBox* c, bool si = true) {
        if (c->isChecked() != si) Premi(c);
        ASSERT_EQ(c->isChecked(), si);
    }
    // The numbers da..a picked one cell at a time, on the forecast grid (or the drawn one).
    static void Numeri(SistemiOrtogonali* s, int da, int a) { Numeri(s->MSFlexGrid1, da, a); }
    static void Numeri(FlexGrid* g, int da, int a) {
        for (int n = da; n <= a; ++n) Cella(g, (n - 1) / 10 + 1, (n - 1) % 10 + 1);
    }
    static void Elabora(SistemiOrtogonali* s) {
        Premi(s->Command4);
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
    }
    // An item of a list window picked and "Aggiungi".
    static void Aggiungi(QListWidget* lista, QPushButton* aggiungi, int riga) {
        ASSERT_TRUE(qntestui::CliccaVoce(lista, riga)) << riga;
        Premi(aggiungi);
    }
    // "OK" of a list window with the items at `righe` chosen and "Attiva" ticked.
    static void Scegli(FiltroLista* f, std::initializer_list<int> righe) {
        ASSERT_NE(f, nullptr);
        for (int r : righe) Aggiungi(f->List1, f->Command1[3], r);
        Spunta(f->Check1);
        Premi(f->Command4);
    }
    // A saved-systems window chosen from its menu item.
    SistemiSalvati* Archivio(const char* voce) {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(voce)));
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? qobject_cast<SistemiSalvati*>(FinestraDi(s)) : nullptr;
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
    // Moves the search range with the sliders of the range panel, end first, and waits
    // until the session has it.
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        ASSERT_TRUE(qntestui::TrascinaBarra(p->HScroll2(), fine));
        ASSERT_TRUE(qntestui::TrascinaBarra(p->HScroll1(), inizio));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f_->sessione().inizio() == inizio && f_->sessione().fine() == fine; }, 5000));
    }
    // Escape on the winning-slips list, after a click into it (a click into a window
    // makes it the active one, as the window manager does).
    static void ChiudiConEsc(SchedineV* v) {
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        ASSERT_TRUE(qntestui::CliccaComeUtente(v->List1));
        ASSERT_TRUE(qntestui::PremiComeUtente(v->List1, Qt::Key_Escape));
        EXPECT_FALSE(v->isVisible());
    }
};


}  // namespace

TEST_F(SistemiDieciFinestra, SlotTitoloEFinestraNuova) {
    SistemiOrtogonali* a = Nuovo();
    SistemiOrtogonali* b = Nuovo();
    SistemiOrtogonali* c = Nuovo();
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Sistema 10eLotto 1"));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Sistema 10eLotto 3"));
    // A new builder: "11" chosen, its one integral entry, "1" ticked, seven counters.
    EXPECT_EQ(a->Combo2->currentText(), QStringLiteral("11"));
    EXPECT_EQ(a->Combo2->count(), 20);
    EXPECT_EQ(a->Combo2->itemText(19), QStringLiteral("30"));
    EXPECT_EQ(a->Combo1->currentText(), QStringLiteral("11 numeri sistema Integrale"));
    EXPECT_EQ(a->Frame2->title(), QStringLiteral("Sistemi disponibili con 11 numeri"));
    EXPECT_TRUE(a->Check2[1]->isChecked());
    EXPECT_EQ(a->Label18->text(), QStringLiteral("1"));
    EXPECT_TRUE(a->Label22->text().startsWith(QStringLiteral("Selezionare col mouse almeno 11 numeri")));
    ASSERT_EQ(a->Label6.size(), 7u);
    EXPECT_EQ(qobject_cast<QGroupBox*>(a->Label6[6]->parentWidget())->title(), QStringLiteral("DIECI"));
    EXPECT_TRUE(qntestui::VistoDallUtente(c->Check2[5]));
    EXPECT_TRUE(qntestui::VistoDallUtente(c->Label18));
    // Closing the second frees its slot for the next "Nuovo Sistema".
    Premi(b->Command13[0]);  // "Chiudi"
    QCoreApplication::processEvents();
    SistemiOrtogonali* d = Nuovo();
    EXPECT_EQ(d->Slot(), 2);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Sistema 10eLotto 2"));
    // Sizes 26, 28 and 29 offer no system.
    Numeri(a, 1, 26);
    EXPECT_EQ(a->Combo1->count(), 1);
    EXPECT_EQ(a->Combo1->currentText(), QStringLiteral("Nessun sistema disponibile"));
    // A 31st number is refused.
    Numeri(a, 27, 31);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire massimo 30 elementi"));
    EXPECT_EQ(a->Label4->text(), QStringLiteral("30"));
}

TEST_F(SistemiDieciFinestra, CaselleDellImporto) {
    SistemiOrtogonali* s = Nuovo();
    Premi(s->Check2[5]);  // 1 + 5
    Premi(s->Check2[4]);  // 10: accepted
    EXPECT_EQ(s->Label18->text(), QStringLiteral("10"));
    // A refused click: while its message is up the box shows as clicked, with the total
    // it would make (none when no box is left); then the box goes back.
    const auto rifiutato = [&](int casella) {
        risposte_.reset();
        QString visto;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && visto.isEmpty()) {
                    visto = box->text() + QStringLiteral(" | ") + QString::number(s->Check2[std::size_t(casella)]->isChecked()) +
                            QLatin1Char(' ') + s->Label18->text();
                    box->done(0);
                }
        });
        t.start(10);
        Premi(s->Check2[std::size_t(casella)]);
        risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
        return visto.toStdString();
    };
    EXPECT_EQ(rifiutato(0), "Attenzione,l'importo totale colonna non deve essere superiore a 10 euro | 1 10,5");
    EXPECT_FALSE(s->Check2[0]->isChecked());
    EXPECT_EQ(s->Label18->text(), QStringLiteral("10"));
    EXPECT_EQ(s->Importo().Centesimi(), 1000);
    for (int i : {1, 4}) Premi(s->Check2[i]);
    EXPECT_EQ(rifiutato(5), "Attenzione,impostare importo colonna | 0 5");
    EXPECT_TRUE(s->Check2[5]->isChecked());
    EXPECT_EQ(s->Label18->text(), QStringLiteral("5"));
    Premi(s->Check2[0]);
    Premi(s->Check2[5]);
    EXPECT_EQ(s->Label18->text(), QStringLiteral("0,5"));
    // The stake prices the next development.
    Numeri(s, 1, 12);
    Elabora(s);
    EXPECT_EQ(s->Label2->text(), QStringLiteral("66"));
    EXPECT_EQ(s->Label10->text(), QStringLiteral("33,00   €"));
    EXPECT_EQ(s->Label17->text(), QStringLiteral("66"));
    EXPECT_EQ(s->Label8->text(), QStringLiteral("0,00 %"));
}

TEST_F(SistemiDieciFinestra, CondizioniOkAnnullaEBuilderGiusto) {
    SistemiOrtogonali* a = Nuovo();
    SistemiOrtogonali* b = Nuovo();
    // Every condition button checks the forecast first.
    for (QPushButton* p : {a->Command15, a->Command16, a->Command17, a->Command23, a->Command24}) {
        Premi(p);
        EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire Pronostico")) << p->text().toStdString();
    }
    Numeri(a, 1, 10);
    Premi(a->Command16);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire almeno 11 elementi nel pronostico"));
    Numeri(a, 11, 14);
    Numeri(b, 21, 34);

    // Even/odd: eleven items; Annulla keeps nothing, OK reaches builder a.
    ASSERT_TRUE(qntestui::AttivaComeUtente(a));
    Premi(a->Command16);
    auto* pd = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari));
    ASSERT_TRUE(pd && pd->isVisible());
    EXPECT_EQ(pd->List1->count(), 11);
    EXPECT_EQ(pd->List1->item(10)->text(), QStringLiteral("10 - 0"));
    Aggiungi(pd->List1, pd->Command1[3], 5);
    Premi(pd->Annulla);
    EXPECT_FALSE(a->Stato().Condizioni().pariDispariAttiva);
    Premi(a->Command16);
    AttivaDalProgramma(b);
    Scegli(pd, {4, 5, 6});
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
    EXPECT_FALSE(b->Stato().Condizioni().pariDispariAttiva);
    EXPECT_EQ(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));

    // Consecutive: "0" to "9".
    Premi(a->Command17);
    auto* co = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi));
    ASSERT_TRUE(co && co->isVisible());
    EXPECT_EQ(co->List1->count(), 10);
    EXPECT_EQ(co->List1->item(9)->text(), QStringLiteral("9"));
    Scegli(co, {0, 1, 9});
    EXPECT_TRUE(a->Stato().Condizioni().consecutiviAttiva);

    // Fixed numbers: the forecast offered.
    Premi(a->Command15);
    auto* fi = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Presenze));
    ASSERT_TRUE(fi && fi->isVisible());
    EXPECT_EQ(fi->List1->count(), 14);
    Scegli(fi, {2});
    EXPECT_EQ(a->Stato().Condizioni().numeriFissi, (std::vector<int>{3}));

    // The sum of each builder is its own: each OK reaches its opener.
    ASSERT_TRUE(qntestui::AttivaComeUtente(a));
    Premi(a->Command23);
    auto* sa = qobject_cast<FiltroSomma*>(a->FinestraDi(TipoCondizione::Somma));
    ASSERT_TRUE(sa && sa->isVisible());
    EXPECT_EQ(sa->HScroll1->minimum(), 55);
    EXPECT_EQ(sa->HScroll2->maximum(), 95);
    AttivaDalProgramma(b);
    ASSERT_TRUE(qntestui::TrascinaBarra(sa->HScroll1, 60));
    Spunta(sa->Check1);
    Premi(sa->Command4);
    EXPECT_TRUE(a->Stato().Condizioni().sommaAttiva);
    EXPECT_EQ(a->Stato().Condizioni().sommaMinimaScelta, 60);
    EXPECT_FALSE(b->Stato().Condizioni().sommaAttiva);
    Premi(b->Command23);
    auto* sb = qobject_cast<FiltroSomma*>(b->FinestraDi(TipoCondizione::Somma));
    ASSERT_TRUE(sb && sb->isVisible() && sa != sb);
    Premi(sb->Annulla);
    EXPECT_FALSE(b->Stato().Condizioni().sommaAttiva);

    // Groups: scores offered up to 6; a group made and kept.
    ASSERT_TRUE(qntestui::AttivaComeUtente(a));
    Premi(a->Command24);
    auto* g = qobject_cast<FiltroGruppi*>(a->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    for (int i = 0; i < 8; ++i) Aggiungi(g->List1, g->Command1[3], i);
    EXPECT_EQ(g->Combo2->count(), 7);  // 0..6
    Scegli(g->Combo1, 1);
    Scegli(g->Combo2, 6);
    Premi(g->Command2);
    Spunta(g->Check1);
    Premi(g->Command4);
    ASSERT_EQ(a->Stato().Condizioni().gruppi.size(), 1u);
    EXPECT_TRUE(a->Stato().Condizioni().QualcunaAttiva());

    // The panel after a run, and "Annulla Condizioni".
    Elabora(a);
    EXPECT_EQ(a->Combo3[1]->itemText(0), QStringLiteral("4 - 6"));
    EXPECT_EQ(a->Combo3[3]->count(), 3);
    EXPECT_EQ(a->List4->item(0)->text(), QStringLiteral("Gr_1  Punti: 1 - 6"));
    Premi(a->Command1);
    EXPECT_FALSE(a->Stato().Condizioni().QualcunaAttiva());

    // Any change of the forecast clears all five.
    Premi(a->Command15);
    Scegli(qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Presenze)), {0});
    Premi(a->Command16);
    Scegli(qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari)), {5});
    Cella(a->MSFlexGrid1, 9, 9);
    EXPECT_FALSE(a->Stato().Condizioni().QualcunaAttiva());
    EXPECT_NE(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));
}

// The blocks of 16 numbers in 76, 19 in 83 and 20 in 105 develop to their columns, priced
// by the column count at the stake of 1 euro.
TEST_F(SistemiDieciFinestra, BlocchiImmediatiSviluppati) {
    struct Caso {
        int numeri;
        const char* voce;
        int colonne;
        const char* prima;
    };
    for (const Caso& c : {Caso{16, "16 numeri in 76 decine a garanzia 6 con 6 estratti", 76, "1-2-3-4-5-6-11-12-13-16"},
                          Caso{19, "19 numeri in 83 decine a garanzia 5 con 5 estratti", 83, "1-2-3-4-5-6-7-15-17-19"},
                          Caso{20, "20 numeri in 105 decine a garanzia 5 con 5 estratti", 105, "1-2-3-4-5-6-7-16-18-19"}}) {
        SCOPED_TRACE(c.voce);
        SistemiOrtogonali* a = Nuovo();
        Numeri(a, 1, c.numeri);
        const int voce = a->Combo1->findText(QString::fromUtf8(c.voce));
        ASSERT_GE(voce, 0);
        Scegli(a->Combo1, voce);
        Elabora(a);
        EXPECT_EQ(a->Testo->model()->rowCount(), c.colonne);
        EXPECT_EQ(a->Label2->text(), QString::number(c.colonne));
        EXPECT_EQ(a->Label10->text(), QString::number(c.colonne) + QStringLiteral(",00   €"));
        EXPECT_EQ(a->Testo->model()->index(0, 0).data().toString(), QStringLiteral("1\t>   ") + QString::fromLatin1(c.prima));
        Premi(a->Command13[0]);  // "Chiudi"
        QCoreApplication::processEvents();
    }
}

// An entry whose columns the program does not have completes with no column and a plain
// notice; "Nessun sistema disponibile" (26 numbers, the count named in its frame)
// completes with no column and no message.
TEST_F(SistemiDieciFinestra, SistemaSenzaColonne) {
    SistemiOrtogonali* a = Nuovo();
    Numeri(a, 1, 25);
    const QString voce = QStringLiteral("25 numeri in 45 decine a garanzia 6 con 10 estratti");
    const int indice = a->Combo1->findText(voce);
    ASSERT_GE(indice, 0);
    Scegli(a->Combo1, indice);
    EXPECT_EQ(a->Frame2->title().toStdString(), "Sistemi disponibili con 25 numeri");
    risposte_->testi.clear();
    risposte_->icone.clear();
    Elabora(a);
    EXPECT_EQ(risposte_->testi.join(QLatin1Char('|')).toStdString(), "Le colonne di questo sistema non sono disponibili");
    EXPECT_EQ(risposte_->icone, QList<QMessageBox::Icon>{QMessageBox::Information});
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_EQ(a->Label7->text().toStdString(), voce.toStdString());
    EXPECT_EQ(a->Label2->text().toStdString(), "0");
    EXPECT_EQ(a->Label17->text().toStdString(), "0");
    EXPECT_EQ(a->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f_->area()->isEnabled());

    Numeri(a, 26, 26);
    EXPECT_EQ(a->Combo1->currentText().toStdString(), "Nessun sistema disponibile");
    EXPECT_EQ(a->Frame2->title().toStdString(), "Sistemi disponibili con 26 numeri");
    risposte_->testi.clear();
    Elabora(a);
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_EQ(a->Label7->text().toStdString(), "Nessun sistema disponibile");
    EXPECT_EQ(a->SSTab1->currentIndex(), 1);
}

TEST_F(SistemiDieciFinestra, IntegraleDi24FermatoECompletato) {
    SistemiOrtogonali* a = Nuovo();
    Numeri(a, 1, 24);
    EXPECT_EQ(a->Label13[1]->text(), QStringLiteral("1.961.256"));
    Premi(a->Command4);
    ASSERT_TRUE(qntestui::FermaComeUtente());
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(a->Label7->text(), QStringLiteral("Elaborazione Interrotta"));
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_TRUE(f_->area()->isEnabled());
    Elabora(a);
    EXPECT_EQ(a->Testo->model()->rowCount(), 1961256);
    EXPECT_EQ(a->Testo->model()->index(0, 0).data().toString(), QStringLiteral("1\t>   1-2-3-4-5-6-7-8-9-10"));
    EXPECT_EQ(a->Testo->model()->index(1961255, 0).data().toString(),
              QStringLiteral("1961256\t>   15-16-17-18-19-20-21-22-23-24"));
    // The longest line reads whole in the box, without scrolling sideways.
    EXPECT_LE(a->Testo->sizeHintForIndex(a->Testo->model()->index(1961255, 0)).width(), a->Testo->viewport()->width());
    EXPECT_EQ(a->Label2->text(), QStringLiteral("1.961.256"));
    EXPECT_EQ(a->Label14->text(), QStringLiteral("1.961.256,00   €"));
    EXPECT_EQ(a->Label17->text(), QStringLiteral("1961256"));
    EXPECT_EQ(a->Label3->text(), a->Label1->text());
    EXPECT_EQ(a->SSTab1->currentIndex(), 1);
}

TEST_F(SistemiDieciFinestra, SalvaERiapriDallArchivio) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    SistemiOrtogonali* a = Nuovo();
    Numeri(a, 1, 13);
    Premi(a->Command17);
    Scegli(qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi)), {8, 9});
    Elabora(a);
    const int colonne = a->Testo->model()->rowCount();
    ASSERT_GT(colonne, 0);
    ASSERT_LT(colonne, 286);
    // A name typed without extension gets ".ten"; the caption becomes the name.
    const QString senza = QDir(sistemi.path()).filePath(QStringLiteral("prova"));
    const QString prova = senza + QStringLiteral(".ten");
    QString filtro;
    const auto scegli = SistemiOrtogonali::ScegliFile;
    SistemiOrtogonali::ScegliFile = [&](QWidget*, const QString&, const QString& f) {
        filtro = f;
        return senza;
    };
    Premi(a->Command14);
    EXPECT_EQ(filtro, QStringLiteral("Sistemi Files (*.ten)"));
    ASSERT_TRUE(QFile::exists(prova));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("prova"));
    QFile letto(prova);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray byte = letto.readAll();
    letto.close();
    EXPECT_TRUE(byte.startsWith("Sistema=13 numeri sistema Integrale\r\nLista=1 2 3 4 5 6 7 8 9 10 11 12 13 \r\n"));
    EXPECT_TRUE(byte.contains("Consecutivi=8-9-\r\n"));

    // Over an existing file: No keeps it, Yes replaces it.
    Cella(a->MSFlexGrid1, 9, 9);  // a later change of the forecast does not touch what is saved
    SistemiOrtogonali::ScegliFile = [&](QWidget*, const QString&, const QString&) { return prova; };
    risposte_.reset();
    {
        qntestui::RispondiMessaggi no(QMessageBox::No);
        ASSERT_TRUE(QFile::resize(prova, 1));
        Premi(a->Command14);
        ASSERT_FALSE(no.testi.isEmpty());
        EXPECT_EQ(no.testi.back(), QStringLiteral("Attenzione: Vuoi sovrascivere il file prova.ten ?"));
        EXPECT_EQ(QFileInfo(prova).size(), 1);
    }
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
    Premi(a->Command14);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), byte);
    letto.close();

    // A folder that cannot be written: the message, and the old file whole.
    QFile::setPermissions(sistemi.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Premi(a->Command14);
    SistemiOrtogonali::ScegliFile = scegli;
    QFile::setPermissions(sistemi.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_TRUE(risposte_->testi.back().startsWith(QStringLiteral("Errore nel salvataggio sistema")));
    }
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), byte);
    letto.close();

    QFile rotto(QDir(sistemi.path()).filePath(QStringLiteral("rotto.ten")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("Sistema=10 numeri sistema Integrale\r\nLista=1 2 3 \r\n");
    rotto.close();

    SistemiSalvati* w = Archivio("mnuDieciArchivioSistemi");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi 10eLotto"));
    VaiA(w, QFileInfo(sistemi.path()).fileName());
    ASSERT_EQ(w->ListView1->count(), 2);
    EXPECT_EQ(w->ListView1->item(0)->text(), QStringLiteral("prova.ten"));
    ApriVoce(w, 0);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 2u);
    SistemiOrtogonali* r = aperti[1];
    EXPECT_EQ(r->Slot(), 2);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("prova.ten"));
    EXPECT_EQ(r->Testo->model()->rowCount(), colonne);
    EXPECT_EQ(r->Testo->model()->index(colonne - 1, 0).data(), a->Testo->model()->index(colonne - 1, 0).data());
    EXPECT_TRUE(r->Stato().Condizioni().consecutiviAttiva);
    // A damaged file: the message, and the builder made for it stays open in its slot,
    // captioned with the file's name, with nothing of the file loaded.
    ApriVoce(w, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Errore nel caricamento sistema"));
    aperti = Aperti();
    ASSERT_EQ(aperti.size(), 3u);
    EXPECT_EQ(aperti[2]->Slot(), 3);
    EXPECT_EQ(aperti[2]->windowTitle(), QStringLiteral("rotto.ten"));
    EXPECT_EQ(aperti[2]->Testo->model()->rowCount(), 0);
    EXPECT_EQ(Nuovo()->Slot(), 4);
}

// The archive lists the systems of its folder as it opens, and reads the folder again each time
// it becomes the active window again: a system written meanwhile shows then, not before.
TEST_F(SistemiDieciFinestra, ArchivioRilettoQuandoTornaAttivo) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    const auto scrivi = [&](const char* nome) {
        QFile f(QDir(sistemi.path()).filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::WriteOnly) && f.write("Sistema=3 numeri sistema Integrale\r\nLista=1 2 3 \r\n") > 0;
    };
    const auto nomi = [](const SistemiSalvati* w) {
        QStringList n;
        for (int i = 0; i < w->ListView1->count(); ++i) n << w->ListView1->item(i)->text();
        return n;
    };
    QDir programma(cartella());
    programma.setNameFilters({QStringLiteral("*.ten")});
    const QStringList presenti = programma.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);

    SistemiSalvati* w = Archivio("mnuDieciArchivioSistemi");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(nomi(w), presenti);
    ASSERT_TRUE(scrivi("a.ten"));
    VaiA(w, QFileInfo(sistemi.path()).fileName());
    EXPECT_EQ(nomi(w), QStringList{QStringLiteral("a.ten")});

    ASSERT_TRUE(scrivi("b.ten"));
    SistemiOrtogonali* altra = Nuovo();
    ASSERT_NE(altra, nullptr);
    EXPECT_EQ(nomi(w), QStringList{QStringLiteral("a.ten")});
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    QCoreApplication::processEvents();
    EXPECT_EQ(nomi(w), (QStringList{QStringLiteral("a.ten"), QStringLiteral("b.ten")}));
}

// An empty ".ten" file opens a builder with nothing loaded, captioned with the file's name;
// the development pressed at the end of the loading asks for the forecast.
TEST_F(SistemiDieciFinestra, UnFileVuotoApreUnSistemaSenzaNulla) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    QFile vuoto(QDir(sistemi.path()).filePath(QStringLiteral("vuoto.ten")));
    ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
    vuoto.close();
    SistemiSalvati* w = Archivio("mnuDieciArchivioSistemi");
    ASSERT_NE(w, nullptr);
    VaiA(w, QFileInfo(sistemi.path()).fileName());
    ASSERT_EQ(w->ListView1->count(), 1);
    ApriVoce(w, 0);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_FALSE(risposte_->testi.contains(QStringLiteral("Errore nel caricamento sistema")));
    ASSERT_FALSE(risposte_->testi.isEmpty());
    EXPECT_EQ(risposte_->testi.back().toStdString(), "Inserire almeno 11 elementi nel pronostico");
    const std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 1u);
    SistemiOrtogonali* s = aperti[0];
    EXPECT_EQ(s->windowTitle(), QStringLiteral("vuoto.ten"));
    EXPECT_TRUE(s->Label1->text().isEmpty());
    EXPECT_EQ(s->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Combo2->currentText(), QStringLiteral("11"));
    EXPECT_TRUE(!s->Stato().Colonne() || s->Stato().Colonne()->Quante() == 0);
}

// A file whose fixed number and group number are not among its forecast, with a group score
// above 10, loads and develops as written: the fixed number leaves no column, no loading
// error is shown, and the condition windows show what was loaded.
TEST_F(SistemiDieciFinestra, FissoFuoriPronosticoSviluppaSenzaColonne) {
    QTemporaryDir sistemi(QDir(cartella()).filePath(QStringLiteral("sistemi-XXXXXX")));
    QFile file(QDir(sistemi.path()).filePath(QStringLiteral("fisso.ten")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Sistema=13 numeri in 4 decine a garanzia 5 con 6 estratti\r\n"
               "Lista=3 7 12 18 25 33 41 47 52 60 66 71 88 \r\n"
               "Presenze=90-\r\n"
               "Gruppi\r\n"
               "-3-89Punti0-11\r\n");
    file.close();
    SistemiSalvati* w = Archivio("mnuDieciArchivioSistemi");
    ASSERT_NE(w, nullptr);
    VaiA(w, QFileInfo(sistemi.path()).fileName());
    ASSERT_EQ(w->ListView1->count(), 1);
    ApriVoce(w, 0);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_FALSE(risposte_->testi.contains(QStringLiteral("Errore nel caricamento sistema")))
        << risposte_->testi.join(QLatin1Char('|')).toStdString();
    const std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 1u);
    SistemiOrtogonali* s = aperti[0];
    EXPECT_EQ(s->windowTitle(), QStringLiteral("fisso.ten"));
    EXPECT_EQ(s->Label1->text().toStdString(), "3 7 12 18 25 33 41 47 52 60 66 71 88 ");
    EXPECT_EQ(s->Label7->text().toStdString(), "13 numeri in 4 decine a garanzia 5 con 6 estratti");
    EXPECT_EQ(s->Testo->model()->rowCount(), 0);
    EXPECT_EQ(s->Stato().Condizioni().numeriFissi, std::vector<int>{90});
    // The condition windows open on what was loaded.
    ASSERT_TRUE(qntestui::AttivaComeUtente(s));
    Premi(s->Command15);
    auto* fi = qobject_cast<FiltroLista*>(s->FinestraDi(TipoCondizione::Presenze));
    ASSERT_TRUE(fi && fi->isVisible());
    EXPECT_EQ(fi->List1->count(), 13);
    ASSERT_EQ(fi->List2->count(), 1);
    EXPECT_EQ(fi->List2->item(0)->text(), QStringLiteral("90"));
    Premi(fi->Annulla);
    Premi(s->Command24);
    auto* g = qobject_cast<FiltroGruppi*>(s->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_EQ(g->Gruppo(0), QStringList{QStringLiteral("-3-89")});
    EXPECT_EQ(g->Gruppo(2), QStringList{QStringLiteral("11")});
    Premi(g->Annulla);
}

TEST_F(SistemiDieciFinestra, SpoglioSuColonnaDellArchivioECasuale) {
    SistemiOrtogonali* s = Nuovo();
    Numeri(s->MSFlexGrid2, 1, 21);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire massimo 20 elementi"));
    EXPECT_EQ(s->Sortiti().Lista().size(), 20u);

    // The last draw of the range, derived from the Lotto archive.
    const auto dieci = f_->sessione().archivio10eLotto();
    ASSERT_TRUE(dieci);
    const int32_t fine = f_->sessione().fine();
    ASSERT_TRUE(dieci->completa(fine));
    Premi(s->Command25);
    QString atteso;
    for (uint8_t n : dieci->estrazione(fine).numeri) atteso += QString::number(n) + QLatin1Char(' ');
    EXPECT_EQ(s->Label5->text(), atteso);
    // All twenty numbers in sight.
    const QRect serve = s->Label5->fontMetrics().boundingRect(QRect(0, 0, s->Label5->contentsRect().width(), 10000),
                                                               Qt::TextWordWrap, atteso);
    EXPECT_LE(serve.height(), s->Label5->contentsRect().height()) << atteso.toStdString();
    // A range ending on a draw without all ten wheels: the message, nothing marked.
    int32_t incompleta = 0;
    for (int32_t i = dieci->primo; i <= dieci->ultimo && !incompleta; ++i)
        if (!dieci->completa(i)) incompleta = i;
    ASSERT_GT(incompleta, 0);
    Intervallo(1, incompleta);
    Premi(s->Command25);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Impossibile richiamare colonna,verificare intervallo estrazioni"));
    EXPECT_TRUE(s->Sortiti().Vuota());
    Premi(s->Command26);
    EXPECT_EQ(s->Sortiti().Lista().size(), 20u);

    // The check: the integral of 1..11 against 1..20 drawn: every column holds ten of them.
    Numeri(s, 1, 11);
    Elabora(s);
    Premi(s->Command10);
    Numeri(s->MSFlexGrid2, 1, 20);
    Premi(s->Command12);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(s->Label6[6]->text(), QStringLiteral("11"));
    EXPECT_EQ(s->Label6[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Label9->text(), QStringLiteral("11"));
    Premi(s->Command22);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    SchedineV* elenco = SchedineV::Condivisa(f_.get());
    ASSERT_EQ(elenco->List1->model()->rowCount(), 11);
    EXPECT_EQ(elenco->List1->model()->index(2, 0).data().toString(), QStringLiteral("\tPunti 10       Schedina N° 3"));
    ChiudiConEsc(elenco);
}

// The check counts the numbers of the last development ("Lista Elementi Sistema"), not a
// forecast chosen after it and taken by a condition window.
TEST_F(SistemiDieciFinestra, SpoglioDaArchivio) {
    SistemiOrtogonali* s = Nuovo();
    Numeri(s, 1, 11);
    Elabora(s);
    Premi(s->Command2);
    Numeri(s, 71, 71);
    Numeri(s, 81, 90);
    Premi(s->Command15);
    auto* fisse = qobject_cast<FiltroLista*>(s->FinestraDi(TipoCondizione::Presenze));
    ASSERT_TRUE(fisse && fisse->isVisible());
    Premi(fisse->Annulla);
    ASSERT_EQ(s->Label3->text(), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 "));
    QString titolo, testa3, testa9, colonna, data;
    QStringList tagliati;
    int righe = 0, colonneGriglia = 0;
    // Per row of "Spoglio Pronostico": the drawn column and the class cells (Punti 10 .. 0).
    std::vector<QString> colonne;
    std::vector<QStringList> classi;
    QTimer lettore;
    lettore.setInterval(20);
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SpoglioArchivioFinestra*>(w); d && d->isVisible()) {
                lettore.stop();
                titolo = d->windowTitle();
                righe = d->MSFlexGrid2->rows();
                colonneGriglia = d->MSFlexGrid2->cols();
                testa3 = d->MSFlexGrid2->TextMatrix(0, 3);
                testa9 = d->MSFlexGrid2->TextMatrix(0, 9);
                colonna = d->MSFlexGrid2->TextMatrix(14, 2);
                data = d->MSFlexGrid2->TextMatrix(14, 1);
                for (int r = 1; r < d->MSFlexGrid1->rows(); ++r) {
                    colonne.push_back(d->MSFlexGrid1->TextMatrix(r, 2));
                    QStringList c;
                    for (int k = 3; k <= 9; ++k) c << d->MSFlexGrid1->TextMatrix(r, k);
                    classi.push_back(c);
                }
                // Dates, the twenty numbers of a column and the headings whole on both pages.
                qntestui::OgniScheda(d, [&] { tagliati += qntestui::TestiTagliati(d); });
                EXPECT_TRUE(qntestui::CliccaComeUtente(d->Command1));
            }
    });
    lettore.start();
    Premi(s->Command21);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (int i = 0; i < 50 && titolo.isEmpty(); ++i) QTest::qWait(20);
    EXPECT_EQ(titolo, QStringLiteral("Spoglio ultime 14 colonne vincenti 10eLotto"));
    EXPECT_EQ(righe, 15);
    EXPECT_EQ(colonneGriglia, 10);
    EXPECT_EQ(testa3, QStringLiteral("Punti 10"));
    EXPECT_EQ(testa9, QStringLiteral("Punti 0"));
    EXPECT_EQ(colonna.count(QLatin1Char('-')), 20);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$")).match(data).hasMatch()) << data.toStdString();
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QLatin1Char('\n')).toStdString();

    // Each row: the hits of the system among the twenty numbers drawn; 0 and 5 to 10 hits
    // fill their class with 1, any other count fills none.
    ASSERT_EQ(colonne.size(), 14u);
    auto attese = [](const QString& colonna, const std::function<bool(int)>& delSistema) {
        int presi = 0;
        for (const QString& n : colonna.split(QLatin1Char('-'), Qt::SkipEmptyParts)) presi += delSistema(n.toInt());
        QStringList celle;
        for (int punti : {10, 9, 8, 7, 6, 5, 0}) celle << (punti == presi ? QStringLiteral("1") : QString());
        return celle;
    };
    int diverse = 0;
    for (std::size_t r = 0; r < colonne.size(); ++r) {
        ASSERT_EQ(colonne[r].count(QLatin1Char('-')), 20) << colonne[r].toStdString();
        EXPECT_EQ(classi[r], attese(colonne[r], [](int n) { return n >= 1 && n <= 11; }))
            << "riga " << r + 1 << ": " << colonne[r].toStdString();
        diverse += attese(colonne[r], [](int n) { return n == 71 || n >= 81; }) != classi[r];
    }
    // The draws checked tell the two sets apart.
    EXPECT_GT(diverse, 0);
}

TEST_F(SistemiDieciFinestra, ElencoESchedineStampati) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.MargineSinistroDieci = 0;
    imp.MargineSuperioreDieci = "0";
    imp.PuntoSchedinaDieci = "4";
    f_->sessione().impostaImpostazioni(imp);
    SistemiOrtogonali* s = Nuovo();
    // Marks alone: number 1 where the ticket's transform puts it.
    Premi(s->Command9[0]);
    Registrata segni;
    ASSERT_TRUE(s->StampaSchedine(segni.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    auto punti = segni.reg->di(StampanteRegistrata::Tipo::Punto);
    ASSERT_EQ(punti.size(), 1u);
    EXPECT_NEAR(punti[0].x1, 384.2, 1e-6);
    EXPECT_NEAR(punti[0].y1, 1151.656, 1e-6);
    EXPECT_EQ(punti[0].spessore, 12);
    Premi(s->Command7);

    // Three columns (11 numbers with the sum condition keeping three).
    Numeri(s, 1, 11);
    Premi(s->Command23);
    auto* so = qobject_cast<FiltroSomma*>(s->FinestraDi(TipoCondizione::Somma));
    ASSERT_NE(so, nullptr);
    ASSERT_TRUE(qntestui::TrascinaBarra(so->HScroll1, 63));
    Spunta(so->Check1);
    Premi(so->Command4);
    Elabora(s);
    ASSERT_EQ(s->Testo->model()->rowCount(), 3);

    // The page number of the heading stands after a blank, as a number printed alone does.
    Registrata intestazione;
    ASSERT_TRUE(s->StampaSviluppo(intestazione.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_FALSE(intestazione.reg->testi().isEmpty());
    EXPECT_EQ(intestazione.reg->testi().front(), QStringLiteral("Pagina:  1"));

    QTemporaryDir dir;
    const QString elenco = dir.filePath(QStringLiteral("elenco.pdf"));
    ASSERT_TRUE(s->StampaSviluppo(std::shared_ptr<Stampante>(Stampante::Pdf(elenco))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(qntestui::PaginePdf(elenco), 1);
    const QString t = qntestui::TestoPdf(elenco, 1);
    for (const char* atteso : {"Pagina: 1", " Nome Sistema : Sistema 10eLotto 1", "11 numeri sistema Integrale Condizionato",
                               "Somma: 63 - 65", "Costo sistema: 3,00 €", "RERUDERU", "3 > 2-3-4-5-6-7-8-9-10-11"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso;

    Premi(s->Command5);  // "Gioca Sistema", confirmed
    EXPECT_EQ(s->Combo6->count(), 4);
    EXPECT_EQ(s->Combo6->itemText(3), QStringLiteral("Scheda N° 3"));
    Scegli(s->Combo6, 2);
    EXPECT_EQ(s->Picture1->Punti().size(), 10u);

    // A range from 3 to 2 is refused; 2 to 2 prints one page numbered 2 in one document.
    Spunta(s->Check1);
    Scegli(s->Combo7[0], 2);
    Scegli(s->Combo7[1], 1);
    Registrata no;
    EXPECT_FALSE(s->StampaSchedine(no.st));
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Cambiare l'intervallo di stampa"));
    Scegli(s->Combo7[0], 0);
    Scegli(s->Combo7[1], 2);
    Registrata r;
    ASSERT_TRUE(s->StampaSchedine(r.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(r.reg->di(StampanteRegistrata::Tipo::FineDocumento).size(), 1u);
    // Each ticket's number after a blank.
    EXPECT_EQ(r.reg->testi(), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3")}));
    EXPECT_EQ(r.reg->di(StampanteRegistrata::Tipo::Punto).size(), 30u);
    const QString uno = dir.filePath(QStringLiteral("uno.pdf"));
    Scegli(s->Combo7[0], 1);
    Scegli(s->Combo7[1], 1);
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(uno))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(qntestui::PaginePdf(uno), 1);
    EXPECT_TRUE(qntestui::TestoPdf(uno, 1).contains(QStringLiteral("2")));

    // "TUTTE": three ticket pages, without the marks made by hand, then the summary.
    Spunta(s->Check1, false);
    Scegli(s->Combo6, 0);
    Premi(s->Command9[89]);
    Registrata tutte;
    ASSERT_TRUE(s->StampaSchedine(tutte.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(tutte.reg->di(StampanteRegistrata::Tipo::Punto).size(), 30u);
    const QString pdf = dir.filePath(QStringLiteral("tutte.pdf"));
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(qntestui::PaginePdf(pdf), 4);
    const QString riepilogo = qntestui::TestoPdf(pdf, 4);
    for (const char* t2 : {"Quendrixnova", "Numeri in gioco:", "1-2-3-4-5", "6-7-8-9-10", "Costo sistema: 3,00"})
        EXPECT_TRUE(riepilogo.contains(QString::fromUtf8(t2))) << t2;
}

// "Spoglio" and "Schedine Vincenti" ask for the drawn numbers first, then for the
// development; "Spoglio da Archivio" needs no drawn numbers, only the development.
TEST_F(SistemiDieciFinestra, SpoglioSortitiPrimaDelloSviluppo) {
    SistemiOrtogonali* s = Nuovo();
    const std::string sortiti = "Inserire Elementi Sortiti";
    const std::string elaborare = "Elaborare Sistema";
    auto risposta = [&](QPushButton* p) {
        risposte_->testi.clear();
        risposte_->icone.clear();
        Premi(p);
        EXPECT_EQ(risposte_->icone, QList<QMessageBox::Icon>{QMessageBox::Warning});
        return risposte_->testi.join(QLatin1Char('|')).toStdString();
    };
    // Neither drawn numbers nor a development.
    EXPECT_EQ(risposta(s->Command12), sortiti);
    EXPECT_EQ(risposta(s->Command22), sortiti);
    EXPECT_EQ(risposta(s->Command21), elaborare);
    // Drawn numbers, no development.
    Numeri(s->MSFlexGrid2, 1, 5);
    EXPECT_EQ(risposta(s->Command12), elaborare);
    EXPECT_EQ(risposta(s->Command22), elaborare);
    // A development, no drawn numbers.
    Numeri(s, 1, 11);
    Elabora(s);
    Premi(s->Command10);
    EXPECT_EQ(risposta(s->Command12), sortiti);
    EXPECT_EQ(risposta(s->Command22), sortiti);
}

// On a desktop (an X display with its window manager) a condition window opened again and
// again, by the user's own sequence, shows its frame whole on the screen each time: the
// title bar never above the screen's top, where the window could be neither read nor moved.
class ScrivaniaSistemiDieci : public SistemiDieciFinestra {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
        SistemiDieciFinestra::SetUp();
    }
};

TEST_F(ScrivaniaSistemiDieci, FinestreDelleCondizioniConLaCorniceNelloSchermo) {
    SistemiOrtogonali* s = Nuovo();
    Numeri(s, 1, 13);
    struct Passo {
        QPushButton* apre;
        TipoCondizione tipo;
        const char* nome;
    };
    // "Fisse" and "Annulla" twice, "Consecutivi" and "Annulla", then "Pari/Dispari".
    const Passo passi[] = {{s->Command15, TipoCondizione::Presenze, "Fisse"},
                           {s->Command15, TipoCondizione::Presenze, "Fisse"},
                           {s->Command17, TipoCondizione::Consecutivi, "Consecutivi"},
                           {s->Command16, TipoCondizione::PariDispari, "Pari/Dispari"}};
    QStringList fuori;
    int aperture = 0;
    // With the main window as it opened (larger than a small screen) and maximised.
    for (const bool massima : {false, true}) {
        if (massima) {
            f_->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return f_->windowHandle()->isExposed() && f_->isMaximized(); }, 15000));
        }
        for (int giro = 0; giro < 8; ++giro)
            for (const Passo& p : passi) {
                Premi(p.apre);
                FinestraCondizione* f = s->FinestraDi(p.tipo);
                ASSERT_TRUE(f && f->isVisible()) << p.nome;
                ++aperture;
                // Once the window manager has framed and shown it, the frame stands whole on the screen.
                const QRect schermo = f->screen()->availableGeometry();
                const auto intera = [&] {
                    return !CorniceDelDesktop(f).isNull() && f->windowHandle()->isExposed() &&
                           schermo.contains(RettangoloConCornice(f));
                };
                if (!QTest::qWaitFor(intera, 5000)) {
                    const QRect c = RettangoloConCornice(f);
                    fuori << QStringLiteral("%1%2, giro %3, %4: cornice %5,%6 %7x%8 nello schermo %9x%10")
                                 .arg(QString::fromLatin1(massima ? "ingrandita" : "come aperta"))
                                 .arg(QString()).arg(giro).arg(QString::fromLatin1(p.nome)).arg(c.x()).arg(c.y())
                                 .arg(c.width()).arg(c.height()).arg(schermo.width()).arg(schermo.height());
                }
                Premi(f->Annulla);
            }
    }
    EXPECT_TRUE(fuori.isEmpty()) << fuori.size() << " aperture su " << aperture << " fuori dallo schermo:\n"
                                 << fuori.join(QLatin1Char('\n')).toStdString();
}

}  // namespace QN_FILE_PROVA
