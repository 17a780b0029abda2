// The SuperEnalotto system builder on a real program folder: builders in slots from the
// menu, condition windows that answer the builder that opened them, "Elabora" on the
// worker with its stop, and systems saved and opened again from "Archivio Sistemi
// Superenalotto".

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/widgets/FlexGrid.h"

using namespace qnui;

namespace {

class SistemiSuperFinestra : public qntestui::ProvaProgramma {
protected:
    SistemiSuperFinestra() : ProvaProgramma(QMessageBox::Yes) {}

    SistemiOrtogonali* Nuovo() {
        f_->menuPrincipale()->azione(QStringLiteral("mnuSuperSistemaNew"))->trigger();
        QCoreApplication::processEvents();
        auto* s = qobject_cast<SistemiOrtogonali*>(f_->area()->activeSubWindow()->widget());
        EXPECT_NE(s, nullptr);
        return s;
    }
    std::vector<SistemiOrtogonali*> Aperti() const {
        std::vector<SistemiOrtogonali*> v;
        for (QMdiSubWindow* s : f_->area()->subWindowList())
            if (auto* w = qobject_cast<SistemiOrtogonali*>(s->widget())) v.push_back(w);
        return v;
    }
    // Rows of ten numbers picked with the row selectors.
    static void Righe(SistemiOrtogonali* s, std::initializer_list<int> righe) {
        for (int r : righe) s->MSFlexGrid1_Click(r, 0);
    }
    void Attiva(SistemiOrtogonali* s) { f_->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget())); }

};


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
    // Closing the second frees its slot, and the active builder is none until one is activated.
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(SlotFinestre::Condivise()->SistemaAttivo(FamigliaSistemi::Super), 0);
    SistemiOrtogonali* d = Nuovo();
    EXPECT_EQ(d->Slot(), 2);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Sistema Superenalotto 2"));
    // The board's hand-over goes to the builder activated last.
    Attiva(a);
    EXPECT_EQ(SlotFinestre::Condivise()->SistemaAttivo(FamigliaSistemi::Super), 1);
    a->PrelevaElemento(45);
    EXPECT_EQ(a->Label1->text(), QStringLiteral("45 "));
}

TEST_F(SistemiSuperFinestra, LaCondizioneTornaAlSuoBuilder) {
    SistemiOrtogonali* a = Nuovo();
    SistemiOrtogonali* b = Nuovo();
    Righe(a, {1});
    Righe(b, {2});
    Attiva(a);
    a->Command16->click();  // "Pari/Dispari" of the first builder
    auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->List1->item(4)->text(), QStringLiteral("4 - 2"));
    // Meanwhile the other builder becomes the active child.
    Attiva(b);
    f->List1->setCurrentRow(3);
    f->Command1[3]->click();  // "Aggiungi"
    f->Command1[3]->click();  // again: refused
    EXPECT_EQ(f->List2->count(), 1);
    EXPECT_TRUE(risposte_->testi.contains(QStringLiteral("La voce selezionata è gia presente")));
    f->Check1->setChecked(true);
    f->Command4->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAmmessi[3]);
    EXPECT_FALSE(b->Stato().Condizioni().pariDispariAttiva);
    EXPECT_EQ(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));

    // The groups window: its caption and its checks.
    a->Command24->click();
    auto* g = qobject_cast<FiltroGruppi*>(a->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gruppi  1"));
    g->Command2->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire un Gruppo"));
    for (int i = 0; i < 3; ++i) {
        g->List1->setCurrentRow(i);
        g->Command1[3]->click();
    }
    EXPECT_EQ(g->Combo2->count(), 4);  // 0..3
    g->Command2->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Selezionare Punteggio: Min e Max"));
    g->Combo1->setCurrentIndex(2);
    g->Combo2->setCurrentIndex(1);
    g->Command2->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione il Punteggio Min è superiore al Max"));
    g->Combo2->setCurrentIndex(3);
    g->Command2->click();
    EXPECT_EQ(g->List3->item(0)->text(), QStringLiteral("Gruppo_1"));
    EXPECT_EQ(g->Gruppo1[0].value(0), QStringLiteral("-1-2-3"));
    g->Check1->setChecked(true);
    g->Command4->click();
    EXPECT_FALSE(g->isVisible());
    ASSERT_EQ(a->Stato().Condizioni().gruppi.size(), 1u);
    EXPECT_TRUE(a->Stato().Condizioni().gruppiAttiva);

    // The sum window refuses a minimum above the maximum while "Attiva" is ticked.
    a->Command23->click();
    auto* s = qobject_cast<FiltroSomma*>(a->FinestraDi(TipoCondizione::Somma));
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_EQ(s->HScroll1->minimum(), 21);
    EXPECT_EQ(s->HScroll1->maximum(), 45);
    s->HScroll1->setValue(40);
    s->HScroll2->setValue(30);
    s->Check1->setChecked(true);
    s->Command4->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione: il valore minimo supera il valore massimo"));
    EXPECT_TRUE(s->isVisible());
    s->HScroll2->setValue(41);
    s->Command4->click();
    EXPECT_TRUE(a->Stato().Condizioni().sommaAttiva);
    EXPECT_EQ(a->Stato().Condizioni().sommaMassimaScelta, 41);

    // Any change of the forecast takes fixed numbers, sum and groups away.
    a->MSFlexGrid1_Click(9, 9);
    EXPECT_FALSE(a->Stato().Condizioni().sommaAttiva || a->Stato().Condizioni().gruppiAttiva);
    EXPECT_NE(a->Command23->palette().color(QPalette::Button), QColor(0, 192, 0));
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
}

TEST_F(SistemiSuperFinestra, ElaboraEFerma) {
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {1, 2, 3});
    for (int c = 1; c <= 5; ++c) a->MSFlexGrid1_Click(5, c);
    ASSERT_EQ(a->Label4->text(), QStringLiteral("35"));
    EXPECT_EQ(a->Label13[1]->text(), QStringLiteral("1.623.160"));
    a->Command4->click();
    EXPECT_FALSE(f_->area()->isEnabled());
    Lavoro::Condiviso()->ferma();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(a->Label7->text(), QStringLiteral("Elaborazione Interrotta"));
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_TRUE(f_->area()->isEnabled());
    EXPECT_TRUE(a->SSTab1->isEnabled());
    // Nothing to save after a stopped run.
    a->Command14->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Elaborare Sistema"));

    // The same run to its end: every column in the view at once, costs and summary.
    a->Command4->click();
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
    a->Command4->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire almeno 10 elementi nel pronostico"));
    a->Command15->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire Pronostico"));
    Righe(a, {1});
    a->SelezionaQuanti(QStringLiteral("12"));
    a->Command4->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("La quantità d'elementi inseriti non è conforme"));
    EXPECT_FALSE(Lavoro::Condiviso()->inCorso());
    // An immediate entry whose data file is missing: the run fails whole.
    a->SelezionaQuanti(QStringLiteral("10"));
    ASSERT_TRUE(a->SelezionaSistema(QStringLiteral("10 numeri in 10 sestine a garanzia tre con 3 estratti")));
    QFile::rename(QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati")),
                  QDir(cartella()).filePath(QStringLiteral("Impostazioni/Immediati.via")));
    a->Command4->click();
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
    QTemporaryDir sistemi;
    SistemiOrtogonali* a = Nuovo();
    Righe(a, {3});
    a->Command17->click();
    auto* f = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi));
    f->List1->setCurrentRow(1);
    f->Command1[3]->click();
    f->Check1->setChecked(true);
    f->Command4->click();
    a->Command4->click();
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
    a->Command14->click();
    SistemiOrtogonali::ScegliFile = scegli;
    EXPECT_EQ(filtroDialogo, QStringLiteral("Sistemi Files (*.sup)"));
    EXPECT_EQ(QDir(cartellaDialogo), QDir(cartella()));
    ASSERT_TRUE(QFile::exists(prova));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("prova"));
    // Saving over it asks first; the answer Yes replaces it whole.
    const int domande = risposte_->testi.size();
    ASSERT_TRUE(a->SalvaSistema(prova));
    EXPECT_EQ(risposte_->testi.value(domande), QStringLiteral("Attenzione: Vuoi sovrascivere il file prova.sup ?"));
    QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("COPIA.SUP")));
    {
        QFile rotto(QDir(sistemi.path()).filePath(QStringLiteral("rotto.sup")));
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
        rotto.write("Sistema=10 numeri sistema Integrale\r\nLista=3 7 99 \r\n");
    }
    QDir(sistemi.path()).mkdir(QStringLiteral("sotto"));
    QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("sotto/altro.sup")));
    QFile::copy(prova, QDir(sistemi.path()).filePath(QStringLiteral("nota.txt")));

    f_->menuPrincipale()->azione(QStringLiteral("mnuSupercaricaSistema"))->trigger();
    QCoreApplication::processEvents();
    SistemiSalvati* w = ApriSistemiSalvati(f_.get(), RigaSistemiSuper());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi Superenalotto"));
    EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuSupercaricaSistema"))->isEnabled());
    EXPECT_EQ(w->Cartella(), QDir(cartella()).absolutePath());
    w->ImpostaCartella(sistemi.path());
    QStringList nomi;
    for (int i = 0; i < w->ListView1->count(); ++i) nomi << w->ListView1->item(i)->text();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("COPIA.SUP"), QStringLiteral("prova.sup"), QStringLiteral("rotto.sup")}));
    EXPECT_FALSE(w->Command1[1]->isEnabled());
    EXPECT_FALSE(w->Command1[2]->isEnabled());

    // Two openings of one file: two builders, the lowest free slots, captioned with its name.
    w->ListView1->setCurrentRow(1);
    w->ListView1_DblClick();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    w->Command1_Click(2);  // "Visualizza Sistema", answered Yes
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

    // A damaged file leaves no builder behind, and its slot free.
    w->ListView1->setCurrentRow(2);
    w->ListView1_DblClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Errore nel caricamento sistema"));
    EXPECT_EQ(Aperti().size(), 3u);
    EXPECT_EQ(Nuovo()->Slot(), 4);

    // "Svuota Archivio": the listed files only.
    w->Command1_Click(0);
    EXPECT_EQ(w->ListView1->count(), 0);
    EXPECT_TRUE(QFile::exists(QDir(sistemi.path()).filePath(QStringLiteral("sotto/altro.sup"))));
    EXPECT_TRUE(QFile::exists(QDir(sistemi.path()).filePath(QStringLiteral("nota.txt"))));
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    w->Command1_Click(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f_->menuPrincipale()->azione(QStringLiteral("mnuSupercaricaSistema"))->isEnabled());
}

// Opened from its menu item, the window shows its list and its four buttons whole.
TEST_F(SistemiSuperFinestra, ArchivioApertoDalMenuSiVede) {
    f_->menuPrincipale()->azione(QStringLiteral("mnuSupercaricaSistema"))->trigger();
    QCoreApplication::processEvents();
    auto* s = f_->area()->activeSubWindow();
    ASSERT_NE(s, nullptr);
    auto* w = qobject_cast<SistemiSalvati*>(s->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(s->pos(), QPoint(0, 0));
    EXPECT_GT(w->ListView1->height(), 0);
    for (QPushButton* b : w->Command1) EXPECT_TRUE(qntestui::VistoDallUtente(b)) << b->text().toStdString();
}

// The Lotto row lists ".zqv" files and hands one, from any folder, to the Lotto builder.
TEST_F(SistemiSuperFinestra, RigaLotto) {
    QTemporaryDir altrove;
    {
        QFile f(QDir(altrove.path()).filePath(QStringLiteral("Lotto.ZQV")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Numeri=7\r\nSistema=7 numeri in 7 terzine a garanzia ambo con 2 estratti\r\nLista= 5 12 23 34 45 67 89\r\n");
    }
    QFile::copy(QDir(altrove.path()).filePath(QStringLiteral("Lotto.ZQV")), QDir(altrove.path()).filePath(QStringLiteral("s.sup")));
    f_->menuPrincipale()->azione(QStringLiteral("mnuArchivioSistemiLotto"))->trigger();
    QCoreApplication::processEvents();
    SistemiSalvati* w = ApriSistemiSalvati(f_.get(), RigaSistemiLotto());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi Lotto"));
    EXPECT_FALSE(f_->menuPrincipale()->azione(QStringLiteral("mnuArchivioSistemiLotto"))->isEnabled());
    w->ImpostaCartella(altrove.path());
    ASSERT_EQ(w->ListView1->count(), 1);
    w->ListView1->setCurrentRow(0);
    w->ListView1_DblClick();
    QCoreApplication::processEvents();
    Condizionati* c = FinestraFiglia::Trova<Condizionati>(f_.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Label1->text(), QStringLiteral(" 5 12 23 34 45 67 89"));
    EXPECT_TRUE(Aperti().empty());
}

}  // namespace
