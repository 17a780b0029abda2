// The user tables on a real program folder: the table manager (entry grid, saving,
// the archive commands and their answers), the export and the organiser with the menu
// "Tabelle Utente", every rewrite under a failure at each step of the safe replace, and
// the user-table windows: layout, figures against the record-by-record computation,
// slots, range refresh, the menu's tables and the printout.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>

#include "../core/RiferimentoFormazioni.h"
#include "Supporto.h"
#include "common/File.h"
#include "formations/MembriFormazione.h"
#include "formations/TabellaFormazione.h"
#include "ui/app/BarraStato.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/SlotFinestre.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/series/Ricerca2.h"
#include "ui/services/StampaFinestra.h"
#include "ui/usertables/OrganizzaTabelle.h"
#include "ui/usertables/PersonaliF.h"
#include "ui/usertables/ServiziTabelle.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/Formazioni.h"
#include "usertables/TabelleUtente.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QColor Bianco(255, 255, 255);
const QColor GrigioChiaro(224, 224, 224);
const QColor Blu(0, 0, 255);
const QColor RossoScuro(128, 0, 0);

const char* const Passi[] = {"scritto", "riserva", "giornale", "sostituzione", "sostituito", "sincronizza"};

// Answers every input box that opens while it lives with the next answer (Cancel when
// none is left) and remembers the questions.
class RispondiCaselle {
public:
    explicit RispondiCaselle(QStringList risposte) : risposte_(std::move(risposte)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QInputDialog*>(w);
                if (!d || !d->isVisible() || d->property("qnRisposta").toBool()) continue;
                d->setProperty("qnRisposta", true);
                domande.append(d->labelText());
                if (risposte_.isEmpty()) {
                    d->reject();
                    continue;
                }
                d->setTextValue(risposte_.takeFirst());
                d->accept();
            }
        });
        timer_.start();
    }
    QStringList domande;

private:
    QStringList risposte_;
    QTimer timer_;
};

// What the user does: a click on a button, on a cell, on an item, a tick, a name typed,
// each with its window brought forward and its page shown first.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(b)) << b->text().toStdString();
    ASSERT_TRUE(qntestui::PortaInVista(b)) << b->text().toStdString();
    ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->text().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(g) && qntestui::PortaInVista(g));
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}
void ClicVoce(QListWidget* l, int riga) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(l) && qntestui::PortaInVista(l));
    ASSERT_TRUE(qntestui::CliccaVoce(l, riga)) << riga;
}
void Scrivi(QLineEdit* campo, const QString& testo) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(campo) && qntestui::PortaInVista(campo));
    ASSERT_TRUE(qntestui::ScriviComeUtente(campo, testo)) << testo.toStdString();
}
void SpuntaVoce(QListWidget* l, int riga, bool spunta = true) {
    ASSERT_TRUE(qntestui::AttivaComeUtente(l) && qntestui::PortaInVista(l));
    ASSERT_TRUE(qntestui::SpuntaComeUtente(l, riga, spunta)) << riga;
}

qn::FormazioneUtente Tabella(std::string nome, std::vector<std::string> serie) {
    serie.resize(qn::SeriePerFormazione);
    return {std::move(nome), std::move(serie)};
}

std::vector<std::vector<int>> Numeri(const std::vector<std::string>& gruppi) {
    std::vector<std::vector<int>> v;
    for (const auto& g : gruppi) {
        std::vector<int> n;
        const qn::Maschera90 m = qn::NumeriDelGruppo(g);
        for (int x = 1; x <= 90; ++x)
            if (m.contiene(x)) n.push_back(x);
        v.push_back(n);
    }
    return v;
}

// The grid's rows 3..13 against the record-by-record computation.
void ControllaFigure(const FlexGrid* g, const qn::TabelleFormazione& t) {
    const auto r = qn::RiempiTabellaFormazione(t);
    ASSERT_EQ(g->cols(), r.colonne() + 1);
    for (int riga = qn::RigaTutteFormazione; riga < qn::RigheTabellaFormazione; ++riga)
        for (int c = 1; c < g->cols(); ++c) ASSERT_EQ(g->TextMatrix(riga, c), qs(r.cella(riga, c).testo)) << riga << "," << c;
}

class TabelleUtenteUI : public qntestui::ProvaProgramma {
protected:
    // Each test answers its own message boxes.
    TabelleUtenteUI() : ProvaProgramma(QMessageBox::NoButton, false) {}

    // The files of the table windows start absent (the folder serves the whole suite).
    void PreparaCartella() override {
        QFile::remove(Percorso("Formazioni"));
        QFile::remove(Percorso("Tabelle"));
    }
    void TearDown() override {
        qn::ImpostaPuntoGuasto(nullptr);
        ProvaProgramma::TearDown();
    }

    QString Percorso(const char* nome) const { return cartella() + QStringLiteral("/Impostazioni/") + QString::fromLatin1(nome); }
    std::string File(const char* nome) const { return qn::LeggiTutto(u8(Percorso(nome))); }
    void Formazioni(const std::vector<qn::FormazioneUtente>& t) const { qn::ScriviFileFormazioni(u8(Percorso("Formazioni")), t); }
    void Tabelle(const std::string& testo) const { qn::SostituisciFile(u8(Percorso("Tabelle")), testo); }

    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    // An entry of "Tabelle Utente" (the table entries are made at run time).
    QAction* VoceTabella(int indice) const {
        for (QAction* a : f_->menuPrincipale()->menu(QStringLiteral("mnuTabelleUtente"))->actions())
            if (a->objectName() == QStringLiteral("mnuTabella_%1").arg(indice)) return a;
        return nullptr;
    }
    QStringList VociTabelle() const {
        QStringList v;
        for (int i = 2; i < 2 + NumeroTabelleMenu(f_->menuPrincipale()); ++i) v << NomeTabella(f_->menuPrincipale(), i);
        return v;
    }

    // The user's choice of an entry of the main window's menus.
    void DalMenu(QAction* voce) {
        ASSERT_NE(voce, nullptr);
        ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce)) << voce->objectName().toStdString();
        QCoreApplication::processEvents();
    }
    PersonaliF* Gestione() {
        DalMenu(Voce("mnuFormazioniPersonali"));
        return FinestraFiglia::Trova<PersonaliF>(f_.get());
    }
    OrganizzaTabelle* Organizzatore() {
        DalMenu(Voce("mnuTabella_0"));
        return FinestraFiglia::Trova<OrganizzaTabelle>(f_.get());
    }
    // The table of that name in the manager's list, selected by a click.
    static void Seleziona(PersonaliF* p, const QString& nome) {
        const auto v = p->List2->findItems(nome, Qt::MatchExactly);
        ASSERT_FALSE(v.isEmpty()) << nome.toStdString();
        ClicVoce(p->List2, p->List2->row(v.front()));
    }
    static void Spunta(PersonaliF* p, int riga) { SpuntaVoce(p->List3, riga); }
    // A series of the table being entered: its numbers marked on the grid, then
    // "Aggiungi Serie".
    static void AggiungiSerie(PersonaliF* p, std::initializer_list<int> numeri) {
        for (int n : numeri) Clic(p->MSFlexGrid1, (n - 1) / 10 + 1, (n - 1) % 10 + 1);
        Premi(p->Command4[3]);
    }

    std::vector<FinestraFormazione*> TabelleAperte() const {
        std::vector<FinestraFormazione*> v;
        for (QMdiSubWindow* s : f_->area()->subWindowList(QMdiArea::CreationOrder))
            if (auto* w = qobject_cast<FinestraFormazione*>(FinestraDi(s)); w && w->objectName() == QStringLiteral("TabellaUtente"))
                v.push_back(w);
        return v;
    }
    FinestraFormazione* Apri(const QString& nome, const std::vector<std::string>& gruppi) {
        qntestui::RispondiMessaggi r;
        auto* w = ApriTabellaUtente(f_.get(), nome, gruppi);
        messaggi_ = r.testi;
        return w;
    }
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QCoreApplication::processEvents();
    }

    QStringList messaggi_;
};

}  // namespace

// ---------------------------------------------------------------- the entry grid

// The corner marks the diagonal in order and a second click clears it; a row of ten
// with fifteen marked marks five and warns once, the label in ascending order; "Aggiungi
// Serie" takes the label and clears the marks with it.
TEST_F(TabelleUtenteUI, GrigliaDiInserimento) {
    auto* p = Gestione();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Voce("mnuFormazioniPersonali")->isEnabled());
    // The tabs 50 twips from the left and 200 from the top of the window.
    EXPECT_EQ(p->SSTab1->pos(), QPoint(px(50), px(200)));
    Clic(p->MSFlexGrid1, 0, 0);
    EXPECT_EQ(p->Label1->text(), QStringLiteral(" 1 12 23 34 45 56 67 78 89"));
    EXPECT_EQ(p->MSFlexGrid1->cellBackColor(3, 3), QColor(0, 255, 0));
    EXPECT_EQ(p->Label6->text(), QStringLiteral("9"));
    Clic(p->MSFlexGrid1, 0, 0);
    EXPECT_EQ(p->Label1->text(), QString());
    EXPECT_EQ(p->MSFlexGrid1->cellBackColor(3, 3), Bianco);
    EXPECT_EQ(p->Label6->text(), QStringLiteral("0"));

    for (int c = 1; c <= 10; ++c) Clic(p->MSFlexGrid1, 9, c);  // 81..90
    for (int c = 1; c <= 5; ++c) Clic(p->MSFlexGrid1, 1, c);   // 1..5
    {
        qntestui::RispondiMessaggi r;
        Clic(p->MSFlexGrid1, 2, 0);  // 11..20: five fit
        ASSERT_EQ(r.testi, QStringList{QStringLiteral("Inserire massimo 20 elementi")});
    }
    EXPECT_EQ(p->Label1->text(), QStringLiteral(" 1 2 3 4 5 11 12 13 14 15 81 82 83 84 85 86 87 88 89 90"));
    EXPECT_EQ(p->Label6->text(), QStringLiteral("20"));
    EXPECT_EQ(p->MSFlexGrid1->cellBackColor(2, 6), Bianco);  // 16 stays unmarked

    qntestui::RispondiMessaggi r;
    Premi(p->Command4[3]);
    EXPECT_EQ(r.testi, QStringList{QStringLiteral("Selezionare <Nuova Tabella>")});
    Premi(p->Command4[0]);
    EXPECT_TRUE(p->inserimento());
    Clic(p->MSFlexGrid1, 1, 1);
    Clic(p->MSFlexGrid1, 1, 2);
    Premi(p->Command4[3]);
    ASSERT_EQ(p->List1->count(), 1);
    EXPECT_EQ(p->List1->item(0)->text(), QStringLiteral(" 1 2"));
    EXPECT_EQ(p->Label1->text(), QString());
    EXPECT_EQ(p->griglia().InGioco(), 0);
    EXPECT_FALSE(p->griglia().Scelto(1));
    EXPECT_EQ(p->MSFlexGrid1->cellBackColor(1, 1), Bianco);
    // Clicking what was marked marks it again: count and label stay in step.
    Clic(p->MSFlexGrid1, 1, 1);
    EXPECT_EQ(p->Label1->text(), QStringLiteral(" 1"));
    Premi(p->Command4[3]);  // one number is not a series
    EXPECT_EQ(r.testi.last(), QStringLiteral("Inserire almeno Due elementi"));
    EXPECT_EQ(p->List1->count(), 1);
}

// Saving: the checks in order, the question, the file holding the new table, the list
// on the archive tab with the new table selected; names refused with their messages and
// a table that does not fit refused with the entry left on screen.
TEST_F(TabelleUtenteUI, NuovaTabella) {
    auto* p = Gestione();
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    Premi(p->Command4[1]);
    Premi(p->Command4[0]);
    Premi(p->Command4[1]);
    Scrivi(p->Text1, QStringLiteral("Città"));
    Premi(p->Command4[1]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Selezionare <Nuova Tabella>"),
                                    QStringLiteral("Identificare la Nuova Tabella con un nominativo"),
                                    QStringLiteral("Inserire almeno una Serie")}));
    EXPECT_FALSE(QFile::exists(Percorso("Formazioni")));  // nothing written yet
    r.testi.clear();
    AggiungiSerie(p, {3, 33, 63});
    AggiungiSerie(p, {7, 8});
    Premi(p->Command4[1]);
    EXPECT_EQ(r.testi, QStringList{QStringLiteral("Salvare la Tabella :  Città ?")});
    auto slot = qn::CaricaFileFormazioni(u8(Percorso("Formazioni")));
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0].nome, "Città");
    EXPECT_EQ(qn::SerieDellaFormazione(slot[0]), (std::vector<std::string>{" 3 33 63", " 7 8"}));
    EXPECT_FALSE(p->inserimento());
    EXPECT_EQ(p->SSTab1->currentIndex(), 1);
    EXPECT_EQ(p->List2->currentItem()->text(), QStringLiteral("Città"));
    EXPECT_EQ(p->List3->count(), 2);
    EXPECT_EQ(p->List3->item(1)->text(), QStringLiteral(" 7 8   S.2"));

    const std::string salvato = File("Formazioni");
    struct Caso {
        QString nome;
        int serie;
        QString messaggio;
    };
    const Caso casi[] = {
        {QStringLiteral("CITTÀ"), 1, QStringLiteral("Attenzione: Il nominativo inserito\nè gia presente in Archivio")},
        {QStringLiteral("A>B"), 1, QStringLiteral("Il nominativo non può contenere il carattere >")},
        {QStringLiteral("Grande"), 11, QStringLiteral("Errore nel salvataggio dei dati")},
    };
    for (const Caso& c : casi) {
        r.testi.clear();
        Premi(p->Command4[0]);
        Scrivi(p->Text1, c.nome);
        for (int i = 0; i < c.serie; ++i)
            AggiungiSerie(p, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
        Premi(p->Command4[1]);
        EXPECT_EQ(r.testi, QStringList{c.messaggio}) << c.nome.toStdString();
        EXPECT_EQ(File("Formazioni"), salvato);
        // The entry stays as typed.
        EXPECT_TRUE(p->inserimento());
        EXPECT_EQ(p->Text1->text(), c.nome);
        EXPECT_EQ(p->List1->count(), c.serie);
        Premi(p->Command4[2]);
        EXPECT_FALSE(p->inserimento());
        EXPECT_EQ(p->List1->count(), 0);
    }
    Premi(p->Command1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Voce("mnuFormazioniPersonali")->isEnabled());
}

// ---------------------------------------------------------------- the archive tab

// Rename, series added by input boxes, series and table deleted: the file after each,
// the answers refused and asked again, the selection kept.
TEST_F(TabelleUtenteUI, ComandiDellArchivio) {
    Formazioni({Tabella("Uno", {" 1 2", " 3 4"}), Tabella("Due", {" 5 6"}), Tabella("Tre", {" 7 8 9"})});
    auto* p = Gestione();
    EXPECT_EQ(p->List2->count(), 3);
    EXPECT_EQ(p->List2->currentItem()->text(), QStringLiteral("Tre"));
    const auto lunghezza = File("Formazioni").size();
    qntestui::RispondiMessaggi r(QMessageBox::Yes);

    Seleziona(p, QStringLiteral("Due"));
    {
        RispondiCaselle c({QStringLiteral("uno")});
        Premi(p->Command6[6]);
        EXPECT_EQ(c.domande, QStringList{QStringLiteral(" Inserisci nome tabella")});
    }
    EXPECT_EQ(r.testi.last(), QStringLiteral("Attenzione: Il nominativo inserito\nè gia presente in Archivio"));
    {
        RispondiCaselle c({QStringLiteral("Seconda")});
        Premi(p->Command6[6]);
    }
    auto slot = qn::CaricaFileFormazioni(u8(Percorso("Formazioni")));
    EXPECT_EQ(slot[1].nome, "Seconda");
    EXPECT_EQ(File("Formazioni").size(), lunghezza);  // a rename keeps the length
    EXPECT_EQ(p->List2->currentItem()->text(), QStringLiteral("Tre"));

    // "3" numbers: "05" stored as 5, "5" already there, "abc", "5.5", "1e1", "0", "91" refused.
    Seleziona(p, QStringLiteral("Uno"));
    r.testi.clear();
    {
        RispondiCaselle c({QStringLiteral("tre"), QStringLiteral("3"), QStringLiteral("05"), QStringLiteral("5"),
                           QStringLiteral("abc"), QStringLiteral("5.5"), QStringLiteral("1e1"), QStringLiteral("0"),
                           QStringLiteral("91"), QStringLiteral("90"), QStringLiteral("7")});
        Premi(p->Command6[7]);
        EXPECT_EQ(c.domande.first(), QStringLiteral("Di quanti numeri è composta la serie?"));
        EXPECT_EQ(c.domande.last(), QStringLiteral("Inserisci elemento N° 3"));
    }
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Aggiungere una Serie alla Tabella Uno ?"),
                                    QStringLiteral("Inserire un valore numerico"),
                                    QStringLiteral("Numero già inserito nella serie"),
                                    QStringLiteral("Inserire un valore numerico valido"),
                                    QStringLiteral("Inserire un valore numerico valido"),
                                    QStringLiteral("Inserire un valore numerico valido"),
                                    QStringLiteral("Inserire un valore numerico valido"),
                                    QStringLiteral("Inserire un valore numerico valido")}));
    slot = qn::CaricaFileFormazioni(u8(Percorso("Formazioni")));
    EXPECT_EQ(qn::SerieDellaFormazione(slot[0]), (std::vector<std::string>{" 1 2", " 3 4", " 5 90 7"}));
    EXPECT_EQ(p->List2->currentItem()->text(), QStringLiteral("Uno"));  // the edited table stays selected
    // Cancelling an element stores nothing.
    {
        RispondiCaselle c({QStringLiteral("2"), QStringLiteral("44")});
        Premi(p->Command6[7]);
    }
    EXPECT_EQ(qn::SerieDellaFormazione(qn::CaricaFileFormazioni(u8(Percorso("Formazioni")))[0]).size(), 3u);

    // "Elabora Serie" opens the ticked series in a series window.
    Spunta(p, 1);
    Spunta(p, 0);  // one tick at a time: the last one
    EXPECT_EQ(p->List3->item(1)->checkState(), Qt::Unchecked);
    Premi(p->Command6[2]);
    EXPECT_TRUE(qntestui::AttendiFineLavoro());
    Ricerca2* serie = nullptr;
    for (QMdiSubWindow* sw : f_->area()->subWindowList())
        if (auto* x = qobject_cast<Ricerca2*>(FinestraDi(sw))) serie = x;
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(serie->NumeriSerie(), (std::vector<int>{1, 2}));
    SpuntaVoce(p->List3, 0, false);

    // A series ticked and deleted.
    r.testi.clear();
    Premi(p->Command6[4]);
    EXPECT_EQ(r.testi, QStringList{QStringLiteral("Selezionare una Serie dal Listato")});
    Spunta(p, 1);
    Premi(p->Command6[4]);
    slot = qn::CaricaFileFormazioni(u8(Percorso("Formazioni")));
    EXPECT_EQ(qn::SerieDellaFormazione(slot[0]), (std::vector<std::string>{" 1 2", " 5 90 7"}));
    EXPECT_EQ(p->List2->currentItem()->text(), QStringLiteral("Uno"));
    EXPECT_EQ(p->List3->item(1)->text(), QStringLiteral(" 5 90 7   S.2"));

    // Deleting a table: one slot shorter.
    Premi(p->Command6[5]);
    EXPECT_EQ(File("Formazioni").size(), lunghezza - qn::DimensioneRecordFormazione);
    EXPECT_EQ(p->List2->count(), 2);
    EXPECT_EQ(p->List2->item(0)->text(), QStringLiteral("Seconda"));

    // The only series of a table deleted: the table opens nothing.
    Seleziona(p, QStringLiteral("Seconda"));
    Spunta(p, 0);
    Premi(p->Command6[4]);
    r.testi.clear();
    Premi(p->Command6[3]);
    Premi(p->Command6[4]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("La Tabella selezionata non contiene Serie"),
                                    QStringLiteral("La Tabella selezionata\nnon contiene alcuna Serie")}));
    EXPECT_TRUE(TabelleAperte().empty());
}

// With no table chosen in the list its series list is empty: "Esporta" answers as for a
// table without series, and "Elimina Tabella" asks about the chosen table and, answered
// Yes, deletes no table.
TEST_F(TabelleUtenteUI, NessunaTabellaScelta) {
    Formazioni({Tabella("Uno", {" 1 2"}), Tabella("Due", {" 5 6"})});
    auto* p = Gestione();
    const std::string prima = File("Formazioni");
    ASSERT_TRUE(qntestui::ScegliScheda(p->SSTab1, QStringLiteral("Archivio Tabelle")));
    ASSERT_TRUE(qntestui::AttivaComeUtente(p->List2) && qntestui::DeselezionaComeUtente(p->List2));
    ASSERT_EQ(p->List3->count(), 0);
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    Premi(p->Command5);
    Premi(p->Command6[5]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("La Tabella selezionata non contiene Serie"),
                                    QStringLiteral(" Eliminare Tabella selezionata  ?")}));
    EXPECT_FALSE(QFile::exists(Percorso("Tabelle")));
    EXPECT_EQ(File("Formazioni"), prima);
    EXPECT_EQ(p->List2->count(), 2);
}

// A damaged file is reported, listed as far as it reads, and never rewritten.
TEST_F(TabelleUtenteUI, FileDanneggiato) {
    Formazioni({Tabella("Uno", {" 1 2"}), Tabella("Due", {" 3 4"})});
    const std::string rotto = File("Formazioni") + std::string(100, '\0');
    qn::SostituisciFile(u8(Percorso("Formazioni")), rotto);
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    auto* p = Gestione();
    EXPECT_EQ(r.testi, QStringList{QStringLiteral("Il file delle formazioni è mancante oppure è stato danneggiato")});
    EXPECT_EQ(p->List2->count(), 2);
    r.testi.clear();
    {
        RispondiCaselle c({QStringLiteral("Nuovo")});
        Premi(p->Command6[6]);
    }
    Premi(p->Command6[5]);
    Premi(p->Command4[0]);
    Scrivi(p->Text1, QStringLiteral("Tre"));
    AggiungiSerie(p, {1, 2});
    Premi(p->Command4[1]);
    EXPECT_EQ(r.testi.count(QStringLiteral("Il file delle formazioni è mancante oppure è stato danneggiato")), 3);
    EXPECT_EQ(File("Formazioni"), rotto);
}

// Every rewrite of the manager and of the organiser, with a failure at each step of
// the safe replace: the old file whole, the lists and the menu as they were.
TEST_F(TabelleUtenteUI, OgniRiscritturaGuasta) {
    Formazioni({Tabella("Uno", {" 1 2", " 3 4"}), Tabella("Due", {" 5 6"})});
    Tabelle(">Due\r\n 5 6\r\n>Uno\r\n 1 2\r\n 3 4\r\n");
    CaricaMenuTabelle(f_.get());
    auto* p = Gestione();
    auto* o = Organizzatore();
    ASSERT_NE(o, nullptr);
    const std::string formazioni = File("Formazioni");
    const std::string tabelle = File("Tabelle");
    const QStringList menu = VociTabelle();
    ASSERT_EQ(menu, (QStringList{QStringLiteral("Due"), QStringLiteral("Uno")}));

    // The manager's failures show their fixed text alone; the organiser's says why.
    const QString salvataggio = QStringLiteral("Errore nel salvataggio dei dati");
    struct Operazione {
        const char* nome;
        QStringList caselle;
        std::function<void()> esegui;
        QString messaggio;   // the failure's message, whole or (with "\n") its start
    };
    const std::vector<Operazione> operazioni = {
        {"salva", {}, [&] {
             Premi(p->Command4[0]);
             Scrivi(p->Text1, QStringLiteral("Tre"));
             AggiungiSerie(p, {7, 8});
             Premi(p->Command4[1]);
             Premi(p->Command4[2]);
         }, salvataggio},
        {"rinomina", {QStringLiteral("Primo")}, [&] { Seleziona(p, QStringLiteral("Uno")); Premi(p->Command6[6]); },
         salvataggio},
        {"aggiungi", {QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("10")}, [&] {
             Seleziona(p, QStringLiteral("Uno"));
             Premi(p->Command6[7]);
         }, salvataggio},
        {"togli", {}, [&] { Seleziona(p, QStringLiteral("Uno")); Spunta(p, 0); Premi(p->Command6[4]); }, salvataggio},
        {"elimina", {}, [&] { Seleziona(p, QStringLiteral("Uno")); Premi(p->Command6[5]); }, salvataggio},
        {"esporta", {}, [&] { Seleziona(p, QStringLiteral("Uno")); Premi(p->Command5); },
         QStringLiteral("Impossibile esportare tabella")},
        {"organizza", {}, [&] {
             Premi(o->Command[4]);
             ClicVoce(o->List1, 1);
             Premi(o->Command[5]);
             Premi(o->Command[3]);
         }, QStringLiteral("Impossibile salvare le tabelle organizzate\n")},
    };
    for (const Operazione& op : operazioni)
        for (const char* passo : Passi) {
            qn::ImpostaPuntoGuasto([q = std::string(passo)](std::string_view x) {
                if (x == q) throw qn::ErroreFile("disco guasto");
            });
            qntestui::RispondiMessaggi r(QMessageBox::Yes);
            RispondiCaselle c(op.caselle);
            op.esegui();
            qn::ImpostaPuntoGuasto(nullptr);
            const std::string caso = std::string(op.nome) + " " + passo;
            EXPECT_EQ(File("Formazioni"), formazioni) << caso;
            EXPECT_EQ(File("Tabelle"), tabelle) << caso;
            EXPECT_EQ(VociTabelle(), menu) << caso;
            EXPECT_EQ(p->List2->count(), 2) << caso;
            ASSERT_FALSE(r.testi.isEmpty()) << caso;
            if (op.messaggio.endsWith(QLatin1Char('\n'))) {
                EXPECT_TRUE(r.testi.last().startsWith(op.messaggio)) << caso << ": " << r.testi.last().toStdString();
                EXPECT_TRUE(r.testi.last().contains(QStringLiteral("disco guasto"))) << caso;
            } else {
                EXPECT_EQ(r.testi.last().toStdString(), op.messaggio.toStdString()) << caso;
            }
        }
}

// ---------------------------------------------------------------- export and organiser

// An export of five series appends six lines and one menu item; twice gives two blocks
// and two items; organising B then A writes B first and orders the menu so; a name the
// file lacks adds nothing to the file, and a file that lacks every name is left whole with
// the message; an empty list answered Yes leaves the two
// fixed items only.
TEST_F(TabelleUtenteUI, EsportazioneEOrganizzatore) {
    Formazioni({Tabella("A", {" 1 2", " 3 4", " 5 6", " 7 8", " 9 10"}), Tabella("B", {" 11 12"})});
    auto* p = Gestione();
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    Seleziona(p, QStringLiteral("A"));
    Premi(p->Command5);
    EXPECT_EQ(r.testi.first(), QStringLiteral("Esportare la Tabella :  A\n alla voce di menu <Personali/Tabelle Utente> ?"));
    EXPECT_EQ(File("Tabelle"), ">A\r\n 1 2\r\n 3 4\r\n 5 6\r\n 7 8\r\n 9 10\r\n");
    EXPECT_EQ(VociTabelle(), QStringList{QStringLiteral("A")});
    Seleziona(p, QStringLiteral("B"));
    Premi(p->Command5);
    Premi(p->Command5);
    EXPECT_EQ(qn::NomiTabelle(File("Tabelle")), (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(VociTabelle(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")}));

    // A table deleted from the formations file stays in the menu.
    Premi(p->Command6[5]);
    EXPECT_EQ(VociTabelle().size(), 3);

    auto* o = Organizzatore();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(Voce("mnuTabella_0")->isEnabled());
    ASSERT_EQ(o->List1->count(), 3);
    r.testi.clear();
    ASSERT_TRUE(qntestui::AttivaComeUtente(o->List1) && qntestui::DeselezionaComeUtente(o->List1));
    Premi(o->Command[5]);
    Premi(o->Command[6]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Selezionare una tabella dal listato Tabelle attive"),
                                    QStringLiteral("Non sono presenti tabelle da rimuovere nel listato Organizza Tabelle")}));
    ClicVoce(o->List1, 1);  // B
    Premi(o->Command[5]);
    ClicVoce(o->List1, 0);  // A
    Premi(o->Command[5]);
    EXPECT_EQ(o->List1->count(), 1);
    r.testi.clear();
    Premi(o->Command[3]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Vuoi organizzare le tabelle in\nbase al listato Organizza Tabelle?"),
                                    QStringLiteral("Le tabelle sono state organizzate")}));
    EXPECT_EQ(File("Tabelle"), ">B\r\n 11 12\r\n>A\r\n 1 2\r\n 3 4\r\n 5 6\r\n 7 8\r\n 9 10\r\n");
    EXPECT_EQ(VociTabelle(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));

    // The file changed behind the window: a listed table it no longer holds adds nothing to
    // it, the others are written; the menu holds the list as it stands.
    Tabelle(">A\r\n 1 2\r\n>C\r\n 5 6\r\n");
    r.testi.clear();
    Premi(o->Command[3]);
    EXPECT_EQ(r.testi, (QStringList{QStringLiteral("Vuoi organizzare le tabelle in\nbase al listato Organizza Tabelle?"),
                                    QStringLiteral("Le tabelle sono state organizzate")}));
    EXPECT_EQ(File("Tabelle"), ">A\r\n 1 2\r\n");
    EXPECT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), "B|A");
    // None of them left: the file stays whole.
    Tabelle(">C\r\n 5 6\r\n");
    const std::string prima = File("Tabelle");
    r.testi.clear();
    Premi(o->Command[3]);
    ASSERT_EQ(r.testi.size(), 2);
    EXPECT_TRUE(r.testi[1].startsWith(QStringLiteral("Impossibile salvare le tabelle organizzate")));
    EXPECT_EQ(File("Tabelle"), prima);

    // Everything back to "Tabelle Attive", then "Salva": the file goes with the items.
    Premi(o->Command[4]);
    EXPECT_EQ(o->List2->count(), 0);
    Premi(o->Command[3]);
    EXPECT_FALSE(QFile::exists(Percorso("Tabelle")));
    EXPECT_EQ(f_->menuPrincipale()->menu(QStringLiteral("mnuTabelleUtente"))->actions().size(), 2);
    EXPECT_EQ(r.testi.last(), QStringLiteral("Tutte le Tabelle sono state eliminate"));
    Premi(o->Command[1]);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Voce("mnuTabella_0")->isEnabled());
    r.testi.clear();
    DalMenu(Voce("mnuTabella_0"));
    ASSERT_EQ(r.testi.size(), 1);
    EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("Non sono presenti Tabelle Utente")));
}

// The menu's entries follow what the user did, not a new reading of the file: an exported
// table is one entry captioned with its name, a ">" in it included (a name is cut at its
// ">" only when the next start reads the file), and "Salva" gives one entry per item of
// the organised list, a name listed twice twice and a name the file lacks too.
TEST_F(TabelleUtenteUI, VociDelMenuDopoEsportazioneESalva) {
    Formazioni({Tabella("A>B", {" 1 2", " 3 4"})});
    auto* p = Gestione();
    qntestui::RispondiMessaggi r(QMessageBox::Yes);
    Seleziona(p, QStringLiteral("A>B"));
    Premi(p->Command5);
    EXPECT_EQ(File("Tabelle"), ">A>B\r\n 1 2\r\n 3 4\r\n");
    EXPECT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), "A>B");
    ASSERT_NE(VoceTabella(2), nullptr);
    EXPECT_EQ(VoceTabella(2)->text(), QStringLiteral("A>B"));
    EXPECT_EQ(VoceTabella(3), nullptr) << VoceTabella(3)->text().toStdString();
    // The entry opens the table.
    DalMenu(VoceTabella(2));
    ASSERT_EQ(TabelleAperte().size(), 1u);
    EXPECT_EQ(TabelleAperte().back()->windowTitle(), QStringLiteral("A>B"));
    EXPECT_EQ(TabelleAperte().back()->List1->count(), 2);
    // The next start reads the file: the header's second ">" gives an entry of its own.
    CaricaMenuTabelle(f_.get());
    EXPECT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), "A>B|B");

    Tabelle(">Alfa\r\n 1 2\r\n>Beta\r\n 3 4\r\n>Alfa\r\n 5 6\r\n>A>B\r\n 7 8\r\n");
    CaricaMenuTabelle(f_.get());
    ASSERT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), "Alfa|Beta|Alfa|A>B|B");
    auto* o = Organizzatore();
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->List1->count(), 5);
    for (int riga : {1, 0, 0, 1}) {  // Beta, Alfa, Alfa, B
        ClicVoce(o->List1, riga);
        Premi(o->Command[5]);
    }
    const QStringList lista{QStringLiteral("Beta"), QStringLiteral("Alfa"), QStringLiteral("Alfa"), QStringLiteral("B")};
    QStringList organizzate;
    for (int i = 0; i < o->List2->count(); ++i) organizzate << o->List2->item(i)->text();
    ASSERT_EQ(organizzate.join(QLatin1Char('|')).toStdString(), lista.join(QLatin1Char('|')).toStdString());
    r.testi.clear();
    Premi(o->Command[3]);
    EXPECT_EQ(r.testi.last(), QStringLiteral("Le tabelle sono state organizzate"));
    EXPECT_EQ(File("Tabelle"), ">Beta\r\n 3 4\r\n>Alfa\r\n 1 2\r\n>Alfa\r\n 1 2\r\n");
    EXPECT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), lista.join(QLatin1Char('|')).toStdString());
    for (int i = 0; i < lista.size(); ++i) {
        ASSERT_NE(VoceTabella(2 + i), nullptr) << i;
        EXPECT_EQ(VoceTabella(2 + i)->text(), lista[i]) << i;
    }
    // A second "Alfa" opens the first table of that name; "B" opens nothing.
    DalMenu(VoceTabella(4));
    ASSERT_EQ(TabelleAperte().size(), 2u);
    EXPECT_EQ(TabelleAperte().back()->List1->item(0)->text(), QStringLiteral(" 1 2   S.1"));
    DalMenu(VoceTabella(5));
    EXPECT_EQ(TabelleAperte().size(), 2u);
}

// After an export the new menu item opens a window with exactly the file's groups; a
// block of more than 300 series opens its first 300, saying nothing; a block without
// series opens a window with none.
TEST_F(TabelleUtenteUI, TabelleDalMenu) {
    Formazioni({Tabella("Città", {" 3 33 63", "", " 7 8", " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"})});
    auto* p = Gestione();
    {
        qntestui::RispondiMessaggi r(QMessageBox::Yes);
        Premi(p->Command5);
    }
    QAction* voce = VoceTabella(2);
    ASSERT_NE(voce, nullptr);
    DalMenu(voce);
    ASSERT_EQ(TabelleAperte().size(), 1u);
    FinestraFormazione* w = TabelleAperte().front();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Città"));
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral(" 3 33 63   S.1"));
    EXPECT_EQ(w->List1->item(2)->text(), QStringLiteral(" 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20   S.3"));

    std::string grande = ">Grande\r\n";
    for (int i = 0; i < 302; ++i) grande += " " + std::to_string(i % 89 + 1) + " " + std::to_string(i % 89 + 2) + "\r\n";
    Tabelle(grande + ">Vuota\r\n\r\n>Senza\r\n>A>B\r\n 5 6\r\n");
    CaricaMenuTabelle(f_.get());
    // A header holding a second ">" gives two entries; the second names no table.
    EXPECT_EQ(VociTabelle().join(QLatin1Char('|')).toStdString(), "Grande|Vuota|Senza|A>B|B");
    {
        qntestui::RispondiMessaggi r;
        DalMenu(VoceTabella(2));
        EXPECT_EQ(r.testi.join(QStringLiteral(" | ")).toStdString(), "");
    }
    ASSERT_EQ(TabelleAperte().size(), 2u);
    EXPECT_EQ(TabelleAperte().back()->List1->count(), 300);
    EXPECT_EQ(TabelleAperte().back()->MSFlexGrid1->cols(), 904);
    // A table without series, and one whose header is followed by another header, open a
    // window with an empty list.
    for (int voce : {3, 4}) {
        qntestui::RispondiMessaggi r;
        DalMenu(VoceTabella(voce));
        EXPECT_TRUE(r.testi.isEmpty()) << voce << ": " << r.testi.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(TabelleAperte().size(), std::size_t(voce)) << voce;
        EXPECT_EQ(TabelleAperte().back()->windowTitle(), VociTabelle()[voce - 2]);
        EXPECT_EQ(TabelleAperte().back()->List1->count(), 0);
    }
    DalMenu(VoceTabella(5));
    ASSERT_EQ(TabelleAperte().size(), 5u);
    EXPECT_EQ(TabelleAperte().back()->windowTitle(), QStringLiteral("A>B"));
    ASSERT_EQ(TabelleAperte().back()->List1->count(), 1);
    EXPECT_EQ(TabelleAperte().back()->List1->item(0)->text(), QStringLiteral(" 5 6   S.1"));
    {   // "B" heads no table of the file: nothing more happens, no window and no message.
        qntestui::RispondiMessaggi r;
        DalMenu(VoceTabella(6));
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(TabelleAperte().size(), 5u);
    }
}

// An entry whose table has left the tables file since the menu was built (renamed, or
// the file gone) finds no table: nothing more happens, no window and no message.
TEST_F(TabelleUtenteUI, VoceDiUnaTabellaScomparsa) {
    Tabelle(">Prima\r\n 1 2\r\n>Seconda\r\n 3 4\r\n");
    CaricaMenuTabelle(f_.get());
    ASSERT_EQ(VociTabelle(), (QStringList{QStringLiteral("Prima"), QStringLiteral("Seconda")}));
    const std::function<void()> cambi[] = {
        [this] { Tabelle(">Prima\r\n 1 2\r\n>Altra\r\n 3 4\r\n"); },
        [this] { ASSERT_TRUE(QFile::remove(Percorso("Tabelle"))); },
    };
    for (std::size_t i = 0; i < std::size(cambi); ++i) {
        cambi[i]();
        qntestui::RispondiMessaggi r;
        DalMenu(VoceTabella(3));
        EXPECT_TRUE(r.testi.isEmpty()) << i << ": " << r.testi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TabelleAperte().empty()) << i;
    }
    // Nothing was written back: the file stays gone.
    EXPECT_FALSE(QFile::exists(Percorso("Tabelle")));
}

// ---------------------------------------------------------------- the window

// One group: 7 columns, block 1 white with a blue "Tutte" row, "Per Ruota" grey with
// dark red; two groups: the third block white and blue again. The window's values: its
// caption, its slot, no menu item disabled, its place and size, the frames under the
// grid, the ticker left running, the figures against the record-by-record computation.
TEST_F(TabelleUtenteUI, DisposizioneEColori) {
    auto* w = Apri(QStringLiteral("Una"), {" 5 17 44"});
    ASSERT_NE(w, nullptr);
    const FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->cols(), 7);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("S.1"));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("Per Ruota"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Rit ="));
    EXPECT_EQ(g->cellForeColor(3, 1), Blu);
    EXPECT_EQ(g->cellBackColor(4, 1), Bianco);
    EXPECT_EQ(g->cellForeColor(3, 4), RossoScuro);
    EXPECT_EQ(g->cellBackColor(4, 4), GrigioChiaro);
    EXPECT_EQ(g->colWidth(3), px(800));
    EXPECT_EQ(g->colWidth(2), px(500));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Una"));
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral(" 5 17 44   S.1"));
    EXPECT_EQ(TagFinestra(w), w->property("Tag").toString().toInt());
    EXPECT_GT(TagFinestra(w), 0);
    EXPECT_EQ(SlotFinestre::Condivise()->Tabella(TagFinestra(w)), w);
    for (const char* voce : {"mnuFormazioniPersonali", "mnuTabella_0", "mnuConsecutivi", "mnuDecine"})
        EXPECT_TRUE(Voce(voce)->isEnabled()) << voce;

    auto* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pos(), QPoint(0, 0));
    EXPECT_GE(s->width(), px(10060));
    EXPECT_EQ(s->height(), px(7800));
    EXPECT_EQ(g->pos(), QPoint(0, 0));
    EXPECT_EQ(g->width(), px(9980));
    EXPECT_EQ(w->Frame2->y(), g->y() + g->height() + px(50));
    EXPECT_EQ(w->Frame4->y(), w->Frame2->y());
    EXPECT_EQ(w->Frame1->y(), w->Frame2->y() + w->Frame2->height());
    EXPECT_EQ(w->Frame7->y(), w->Frame4->y() + w->Frame4->height());
    EXPECT_EQ(w->Frame1->height(), w->Frame7->height() + w->Frame4->height());
    EXPECT_EQ(w->Frame3->title(), QStringLiteral("Archivio in uso"));
    EXPECT_EQ(w->Command1[5]->geometry().bottom(), w->Frame3->geometry().bottom() - px(130));
    for (QWidget* c : {static_cast<QWidget*>(w->Frame1), static_cast<QWidget*>(w->Frame3), static_cast<QWidget*>(w->Frame7)})
        EXPECT_TRUE(qntestui::VistoDallUtente(c)) << c->objectName().toStdString();
    // Maximised the grid follows the window; back in the normal state it is 9980 again.
    s->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->width(), s->width() - px(80));
    s->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->width(), px(9980));

    // The runs leave the ticker running.
    QTimer& ticker = f_->barraStato()->Timer1;
    ticker.start();
    std::vector<bool> tickerDuranteLaCorsa;
    auto& motore = FinestraFormazione::Motore();
    const auto originale = motore;
    motore = [&](const qn::Istantanea& a, const qn::IndiceFormazioni& x, int32_t i, int32_t f, std::span<const qn::Maschera90> g,
                 qn::SorteFormazione s, qn::Avanzamento& av) {
        tickerDuranteLaCorsa.push_back(ticker.isActive());
        return originale(a, x, i, f, g, s, av);
    };
    auto* w2 = Apri(QStringLiteral("Due"), {" 1 2", " 3 4 5 6 7 8"});
    const FlexGrid* g2 = w2->MSFlexGrid1;
    ASSERT_EQ(g2->cols(), 10);
    EXPECT_EQ(g2->cellBackColor(5, 4), GrigioChiaro);
    EXPECT_EQ(g2->cellForeColor(3, 4), RossoScuro);
    EXPECT_EQ(g2->cellBackColor(5, 7), Bianco);
    EXPECT_EQ(g2->cellForeColor(3, 7), Blu);
    Premi(w2->Command1[2]);
    motore = originale;
    EXPECT_EQ(tickerDuranteLaCorsa, (std::vector<bool>{true, true}));
    EXPECT_EQ(g2->TextMatrix(0, 1), QStringLiteral("STATISTICA TERNO"));
    // A group of two numbers never scores a terno.
    for (int r = 4; r <= 13; ++r) EXPECT_EQ(g2->TextMatrix(r, 2), QStringLiteral("-")) << r;
    // The first window keeps its own table.
    EXPECT_EQ(w->MSFlexGrid1->cols(), 7);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
}

// Groups of 3, 6 and 2 numbers against the record-by-record computation for each run;
// a range move changes the labels and not the figures until the next run.
TEST_F(TabelleUtenteUI, FigureEIntervallo) {
    const std::vector<std::string> gruppi = {" 1 2 3", " 10 20 30 40 50 60", " 88 89"};
    Intervallo(9000, 10000);
    auto* w = Apri(QStringLiteral("Miste"), gruppi);
    ASSERT_NE(w, nullptr);
    const auto& s = *f_->sessione().archivio();
    ControllaFigure(w->MSFlexGrid1, qntest::RiferimentoFormazione(s, 9000, 10000, Numeri(gruppi), qn::SorteFormazione::Ambo));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Estrazioni Analizzate : 1001"));

    Intervallo(5000, 5500);
    EXPECT_EQ(w->Label2->text(), f_->pannelloRicerca()->testoInizio());
    EXPECT_EQ(w->Label3->text(), f_->pannelloRicerca()->testoFine());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Estrazioni Analizzate : 501"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("COMPLETO"));
    ControllaFigure(w->MSFlexGrid1, qntest::RiferimentoFormazione(s, 9000, 10000, Numeri(gruppi), qn::SorteFormazione::Ambo));
    Premi(w->Command1[2]);
    ControllaFigure(w->MSFlexGrid1, qntest::RiferimentoFormazione(s, 5000, 5500, Numeri(gruppi), qn::SorteFormazione::Terno));
    Premi(w->Command1[3]);
    ControllaFigure(w->MSFlexGrid1, qntest::RiferimentoFormazione(s, 5000, 5500, Numeri(gruppi), qn::SorteFormazione::Estratto));
    Premi(w->Command1[1]);
    ControllaFigure(w->MSFlexGrid1, qntest::RiferimentoFormazione(s, 5000, 5500, Numeri(gruppi), qn::SorteFormazione::Ambo));

    // "Elabora Serie" hands the selected group over; the numbers only.
    qntestui::RispondiMessaggi r;
    Premi(w->Command1[0]);
    EXPECT_EQ(r.testi, QStringList{QStringLiteral("Selezionare una Serie dal Listato")});
    ClicVoce(w->List1, 1);
    Premi(w->Command1[0]);
    EXPECT_TRUE(qntestui::AttendiFineLavoro());
    Ricerca2* serie = nullptr;
    for (QMdiSubWindow* sw : f_->area()->subWindowList())
        if (auto* x = qobject_cast<Ricerca2*>(FinestraDi(sw))) serie = x;
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(serie->NumeriSerie(), (std::vector<int>{10, 20, 30, 40, 50, 60}));
}

// 300 groups of twenty give 904 columns with the ambo table computed; two windows of one
// table live in two slots, closing the first frees its slot for the next opening; the
// slots go on past 255.
TEST_F(TabelleUtenteUI, SlotEGrandiTabelle) {
    std::vector<std::string> trecento;
    for (int g = 0; g < 300; ++g) {
        std::vector<int> n;
        for (int i = 0; i < 20; ++i) n.push_back((g * 7 + i * 4) % 90 + 1);
        trecento.push_back(qn::TestoSerieFormazione(n));
    }
    Intervallo(10000, f_->sessione().fine());
    auto* grande = Apri(QStringLiteral("Trecento"), trecento);
    ASSERT_NE(grande, nullptr);
    ASSERT_EQ(grande->MSFlexGrid1->cols(), 904);
    const auto& s = *f_->sessione().archivio();
    ControllaFigure(grande->MSFlexGrid1, qntest::RiferimentoFormazione(s, f_->sessione().inizio(), f_->sessione().fine(),
                                                                      Numeri(trecento), qn::SorteFormazione::Ambo));
    Premi(grande->Command1[5]);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* a = Apri(QStringLiteral("Stessa"), {" 1 2"});
    auto* b = Apri(QStringLiteral("Stessa"), {" 1 2"});
    const int slotA = TagFinestra(a);
    const int slotB = TagFinestra(b);
    EXPECT_NE(slotA, slotB);
    EXPECT_EQ(a->windowTitle(), b->windowTitle());
    Premi(a->Command1[5]);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SlotFinestre::Condivise()->Tabella(slotA), nullptr);
    auto* c = Apri(QStringLiteral("Terza"), {" 3 4"});
    EXPECT_EQ(TagFinestra(c), slotA);
    EXPECT_EQ(SlotFinestre::Condivise()->Tabella(slotB), b);

    // Up to the 256th window at once and beyond.
    Intervallo(f_->sessione().fine(), f_->sessione().fine());
    int massimo = 0;
    for (int i = 0; i < 256; ++i) {
        auto* w = Apri(QStringLiteral("T%1").arg(i), {" 1 2"});
        ASSERT_NE(w, nullptr) << i;
        massimo = std::max(massimo, TagFinestra(w));
    }
    EXPECT_GE(massimo, 256);
    EXPECT_GE(TabelleAperte().size(), 256u);
}

// The print command prints the active user table: its name in the heading and the
// figures of its grid on the pages.
TEST_F(TabelleUtenteUI, Stampa) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) non installato";
    auto* w = Apri(QStringLiteral("Tabella da stampare"), {" 1 2 3", " 45 67"});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabella.pdf"));
    {
        auto st = Stampante::Pdf(pdf);
        ASSERT_NE(st, nullptr);
        qntestui::RispondiMessaggi r;
        StampaFinestraAttiva(f_.get(), *st);
        EXPECT_TRUE(r.testi.isEmpty()) << r.testi.join(QStringLiteral(" | ")).toStdString();
    }
    QProcess pt;
    pt.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pt.waitForFinished(30000));
    const QString testo = QString::fromUtf8(pt.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(QStringLiteral("**** Tabella da stampare ****"))) << testo.left(400).toStdString();
    const FlexGrid* g = w->MSFlexGrid1;
    for (int c = 1; c < g->cols(); ++c) EXPECT_TRUE(testo.contains(g->TextMatrix(3, c))) << c;
    EXPECT_TRUE(testo.contains(QStringLiteral("Per Ruota")));
}

}  // namespace QN_FILE_PROVA
