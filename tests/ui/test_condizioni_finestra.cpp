// "Sistemi Ridotti Lotto" beyond the development: the condition dialogs and their life
// cycle, the check against numbers marked by hand and by wheel (on a small program
// folder of its own and on the real archive), and saving and loading ".zqv" systems
// through the real dialogs.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "Supporto.h"
#include "archive/Record.h"
#include "common/File.h"
#include "systems/SpoglioLotto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/CondizionatiRuote.h"
#include "ui/systems/FiltriCondizioni.h"
#include "ui/services/Guida.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QString D7 = QStringLiteral("7 numeri in 7 terzine a garanzia ambo con 2 estratti");
const QColor Verde(0, 192, 0);

bool Scrivi(const QString& percorso, const std::string& testo) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(testo.data(), qint64(testo.size())) == qint64(testo.size());
}

QByteArray Byte(const qn::BytesEstrazione& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

class CondizioniFinestra : public ::testing::Test {
protected:
    // `archivio`: the draws the program folder holds; all of the real archive when empty.
    void Avvia(const std::vector<qn::RecordEstrazione>& archivio = {}) {
        cartella_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella_->path()));
        if (!archivio.empty()) {
            QFile lotto(cartella_->path() + QStringLiteral("/Archivio/Lotto.dat"));
            ASSERT_TRUE(lotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const auto& r : archivio) lotto.write(Byte(qn::Codifica(r)));
            lotto.close();
            QFile nazionale(cartella_->path() + QStringLiteral("/Archivio/Nazionale.dat"));
            ASSERT_TRUE(nazionale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        risposte_ = std::make_unique<qntestui::RispondiMessaggi>();
        f_ = CreaFinestraProgramma(cartella_->path());
        ASSERT_TRUE(f_->MDIForm_Load());
        f_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        qn::ImpostaPuntoGuasto({});
        if (f_) {
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
        }
        f_.reset();
    }

    Condizionati* Aperta() const { return f_ ? FinestraFiglia::Trova<Condizionati>(f_.get()) : nullptr; }
    Condizionati* Apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnusistem"))));
        QCoreApplication::processEvents();
        return Aperta();
    }
    void Chiudi(Condizionati* w) {
        ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
        ASSERT_TRUE(qntestui::CliccaComeUtente(w->Command1));
        QCoreApplication::processEvents();
        ASSERT_EQ(Aperta(), nullptr);
    }

    static void Clicca(FlexGrid* g, int riga, int colonna) {
        ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
    }
    static void Segna(FlexGrid* g, std::initializer_list<int> numeri) {
        for (int n : numeri) Clicca(g, (n - 1) / 10 + 1, (n - 1) % 10 + 1);
    }
    // Ticks a check box by a click, when it is not ticked yet.
    static bool Spunta(QAbstractButton* casella) {
        if (!casella->isChecked() && !Clic(casella)) return false;
        return casella->isChecked();
    }
    static bool Clic(QWidget* w) {
        const bool fatto = qntestui::CliccaComeUtente(w);
        QCoreApplication::processEvents();
        return fatto;
    }

    static QStringList Colonne(Condizionati* w) {
        QStringList l;
        const QAbstractItemModel* m = w->List1->model();
        for (int r = 0; r < m->rowCount(); ++r) l << m->index(r, 0).data().toString();
        return l;
    }
    static QStringList Voci(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    static bool Verde(QPushButton* b) { return b->palette().color(QPalette::Button) == QN_FILE_PROVA::Verde; }
    static bool Rosso(QPushButton* b) { return b->palette().color(QPalette::Button) == QColor(255, 0, 0); }
    // Counters as shown: "ESTRATTI" ... "SESTINE", then "Elementi Indovinati".
    static QStringList Contatori(Condizionati* w) {
        QStringList l;
        for (std::size_t i : {4, 0, 1, 2, 3, 5}) l << w->Label6[i]->text();
        l << w->Label9->text();
        return l;
    }

    // The dialog open over the builder: shown, with the main window disabled.
    template <class D>
    D* DialogoAperto(Condizionati* w) const {
        auto* d = qobject_cast<D*>(w->Dialogo());
        if (d && d->isVisible() && !f_->isEnabled()) return d;
        return nullptr;
    }

    Condizionati* ConSette() {
        Condizionati* w = Apri();
        if (w) Segna(w->MSFlexGrid1, {5, 12, 23, 34, 45, 67, 89});
        return w;
    }

    std::unique_ptr<QTemporaryDir> cartella_;
    std::unique_ptr<qntestui::RispondiMessaggi> risposte_;
    std::unique_ptr<FinestraProgramma> f_;
};

// ---- Conditions ----

TEST_F(CondizioniFinestra, PresenzeDalDialogo) {
    Avvia();
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    // No chosen number: no dialog.
    ASSERT_TRUE(Clic(w->Filtri[0]));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Inserire Elementi Sistema")});
    EXPECT_EQ(w->Dialogo(), nullptr);

    Segna(w->MSFlexGrid1, {89, 5, 45, 12, 67, 23, 34});
    ASSERT_TRUE(Clic(w->Filtri[0]));
    FiltroPresenze* d = DialogoAperto<FiltroPresenze>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Presenze"));
    EXPECT_EQ(d->MSFlexGrid1->cols(), 8);
    EXPECT_EQ(d->MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("Elementi :"));
    EXPECT_EQ(d->MSFlexGrid1->TextMatrix(0, 2), QStringLiteral("12"));
    // The grid at the top left, one row of numbers, as wide as the dialog less 100 twips.
    EXPECT_EQ(d->MSFlexGrid1->geometry(), QRect(px(10), px(50), d->width() - px(100), px(800)));
    EXPECT_EQ(d->MSFlexGrid1->rowHeight(0), px(500));
    EXPECT_FALSE(d->Check1->isChecked());
    // Not modal: the main window disabled (DialogoAperto) keeps the user in it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    Clicca(d->MSFlexGrid1, 0, 2);  // 12
    Clicca(d->MSFlexGrid1, 0, 0);  // the heading: the first number, 5
    Clicca(d->MSFlexGrid1, 0, 1);  // 5 again: off
    ASSERT_TRUE(Spunta(d->Check1));
    ASSERT_TRUE(Clic(d->Command1));
    EXPECT_EQ(w->Dialogo(), nullptr);
    EXPECT_TRUE(Verde(w->Filtri[0]));

    ASSERT_TRUE(Clic(w->Command4));
    EXPECT_EQ(Colonne(w), (QStringList{QStringLiteral("5-12-23"), QStringLiteral("12-34-67"), QStringLiteral("12-45-89")}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("3"));
    ASSERT_TRUE(qntestui::PortaInVista(w->Combo3[0]));
    EXPECT_TRUE(qntestui::VistoDallUtente(w->Combo3[0]));
    EXPECT_EQ(Voci(w->Combo3[0]), QStringList{QStringLiteral("12")});
    EXPECT_EQ(w->Combo3[0]->currentIndex(), 0);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(qntestui::VistoDallUtente(w->Combo3[i]));

    // An OK with "Attiva" ticked and nothing chosen is refused and unticks it; the next
    // OK clears the condition.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[0]));
    d = DialogoAperto<FiltroPresenze>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_EQ(d->Scelti(), std::vector<uint8_t>{12});
    Clicca(d->MSFlexGrid1, 0, 2);
    ASSERT_TRUE(Clic(d->Command1));
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare Preferenze"));
    EXPECT_EQ(DialogoAperto<FiltroPresenze>(w), d);
    EXPECT_FALSE(d->Check1->isChecked());
    ASSERT_TRUE(Clic(d->Command1));
    EXPECT_EQ(w->Dialogo(), nullptr);
    EXPECT_FALSE(Verde(w->Filtri[0]));
    ASSERT_TRUE(Clic(w->Command4));
    EXPECT_EQ(Colonne(w).size(), 7);
    ASSERT_TRUE(qntestui::PortaInVista(w->Combo3[0]));
    EXPECT_FALSE(qntestui::VistoDallUtente(w->Combo3[0]));
}

TEST_F(CondizioniFinestra, PariDispariEConsecutiviNelTempo) {
    Avvia();
    Condizionati* w = ConSette();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Clic(w->Filtri[1]));
    FiltroPariDispari* pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    // "Attiva" sits to the right of the buttons, its foot on theirs.
    EXPECT_EQ(pd->Check1->pos(), QPoint(px(2640), px(1920)));
    ASSERT_TRUE(Clic(pd->Conteggi[0][1]));  // PARI 1
    ASSERT_TRUE(Clic(pd->Conteggi[1][2]));  // DISPARI 2
    EXPECT_TRUE(Rosso(pd->Conteggi[0][1]));
    ASSERT_TRUE(Clic(pd->Command4));        // "Attiva" unticked: nothing set, the choice remembered
    EXPECT_FALSE(Verde(w->Filtri[1]));

    ASSERT_TRUE(Clic(w->Filtri[1]));
    pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    EXPECT_TRUE(pd->Scelto(0, 1) && pd->Scelto(1, 2));
    EXPECT_FALSE(pd->Check1->isChecked());
    ASSERT_TRUE(Spunta(pd->Check1));
    ASSERT_TRUE(Clic(pd->Command4));
    EXPECT_TRUE(Verde(w->Filtri[1]));

    ASSERT_TRUE(Clic(w->Filtri[2]));
    FiltroConsecutivi* co = DialogoAperto<FiltroConsecutivi>(w);
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->windowTitle(), QStringLiteral("Consecutivi"));
    EXPECT_EQ(co->Check1->pos(), QPoint(px(2520), px(1440)));
    ASSERT_TRUE(Spunta(co->Check1));
    ASSERT_TRUE(Clic(co->Command4));  // nothing chosen
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Selezionare Consecutivi"));
    ASSERT_EQ(DialogoAperto<FiltroConsecutivi>(w), co);
    ASSERT_TRUE(Clic(co->Conteggi[0][0]));
    ASSERT_TRUE(Spunta(co->Check1));
    ASSERT_TRUE(Clic(co->Command4));
    EXPECT_TRUE(Verde(w->Filtri[2]));

    ASSERT_TRUE(Clic(w->Command4));
    // One even and two odd numbers, no two consecutive.
    EXPECT_EQ(Colonne(w), (QStringList{QStringLiteral("5-12-23"), QStringLiteral("5-34-45"),
                                       QStringLiteral("12-45-89"), QStringLiteral("23-34-89")}));
    EXPECT_EQ(Voci(w->Combo3[1]), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Voci(w->Combo3[2]), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Voci(w->Combo3[3]), QStringList{QStringLiteral("0")});

    // "Annulla Condizioni": the buttons lose their colour, the lists and columns stay,
    // a dialog opened again shows the values with "Attiva" unticked.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[3]));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Verde(w->Filtri[std::size_t(i)]));
    EXPECT_EQ(Colonne(w).size(), 4);
    EXPECT_EQ(Voci(w->Combo3[1]), QStringList{QStringLiteral("1")});
    ASSERT_TRUE(Clic(w->Filtri[2]));
    co = DialogoAperto<FiltroConsecutivi>(w);
    ASSERT_NE(co, nullptr);
    EXPECT_TRUE(co->Scelto(0, 0));
    EXPECT_FALSE(co->Check1->isChecked());
    ASSERT_TRUE(Clic(co->Command3));  // "Annulla"
    EXPECT_EQ(w->Dialogo(), nullptr);

    // Closed and opened again: nothing set; the even/odd dialog still shows its counts.
    ASSERT_TRUE(Clic(w->Filtri[1]));
    pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_TRUE(Spunta(pd->Check1));
    ASSERT_TRUE(Clic(pd->Command4));
    EXPECT_TRUE(Verde(w->Filtri[1]));
    Chiudi(w);
    w = ConSette();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Verde(w->Filtri[std::size_t(i)]));
    ASSERT_TRUE(Clic(w->Command4));
    EXPECT_EQ(Colonne(w).size(), 7);
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[1]));
    pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    EXPECT_FALSE(pd->Check1->isChecked());
    EXPECT_TRUE(pd->Scelto(0, 1) && pd->Scelto(1, 2));
    ASSERT_TRUE(Clic(pd->Command3));
    ASSERT_TRUE(Clic(w->Filtri[0]));
    FiltroPresenze* pr = DialogoAperto<FiltroPresenze>(w);
    ASSERT_NE(pr, nullptr);
    EXPECT_TRUE(pr->Scelti().empty());
    pr->close();  // closing otherwise is "Annulla"
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Dialogo(), nullptr);

    // "Deseleziona" on the numbers also switches every condition off.
    ASSERT_TRUE(Clic(w->Filtri[2]));
    co = DialogoAperto<FiltroConsecutivi>(w);
    ASSERT_TRUE(Spunta(co->Check1));
    ASSERT_TRUE(Clic(co->Command4));
    ASSERT_TRUE(Verde(w->Filtri[2]));
    ASSERT_TRUE(Clic(w->Command2));
    EXPECT_FALSE(Verde(w->Filtri[2]));
}

// The condition dialogs and the wheels' window stand over the builder without being modal:
// while one is open the main window, and with it the builder, is disabled, and the program's
// windows of their own (the guide here) stay usable. Every way of closing one (its button,
// Esc, the frame) gives the main window back, one of them stands at a time, and one left
// open goes with the builder and with the program.
TEST_F(CondizioniFinestra, DialoghiSullaFinestraPrincipaleDisabilitata) {
    Avvia();
    Condizionati* w = ConSette();
    ASSERT_NE(w, nullptr);
    // The guide's contents, open before.
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), f_->menuPrincipale()->azione(QStringLiteral("mnuGuida"))));
    QCoreApplication::processEvents();
    HELP* guida = GuidaAperta(f_.get());
    ASSERT_NE(guida, nullptr);
    // A group of the contents, which a click opens or closes.
    QTreeWidgetItem* gruppo = nullptr;
    for (int i = 0; i < guida->tv->topLevelItemCount() && !gruppo; ++i)
        if (guida->tv->topLevelItem(i)->childCount() > 0) gruppo = guida->tv->topLevelItem(i);
    ASSERT_NE(gruppo, nullptr);

    struct Caso {
        const char* nome;
        std::function<bool()> apri;
        std::function<QAbstractButton*(QDialog*)> chiude;  // its button that closes it unchanged
    };
    const auto ruota = [&] {
        if (!qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Spoglio"))) return false;
        if (w->Option1[1]->isChecked() && !Clic(w->Option1[0])) return false;
        return Clic(w->Option1[1]);
    };
    const Caso casi[] = {
        {"Presenze", [&] { return qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")) && Clic(w->Filtri[0]); },
         [](QDialog* d) { return static_cast<FiltroPresenze*>(d)->Command2; }},
        {"Pari/Dispari", [&] { return qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")) && Clic(w->Filtri[1]); },
         [](QDialog* d) { return static_cast<FiltroPariDispari*>(d)->Command3; }},
        {"Consecutivi", [&] { return qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")) && Clic(w->Filtri[2]); },
         [](QDialog* d) { return static_cast<FiltroConsecutivi*>(d)->Command3; }},
        {"Spoglio Ruote", ruota, [](QDialog* d) { return static_cast<CondizionatiRuote*>(d)->Annulla; }},
    };
    enum class Via { Pulsante, Esc, Cornice };
    for (const Caso& c : casi)
        for (Via via : {Via::Pulsante, Via::Esc, Via::Cornice}) {
            SCOPED_TRACE(std::string(c.nome) + (via == Via::Pulsante ? " pulsante" : via == Via::Esc ? " Esc" : " cornice"));
            ASSERT_TRUE(c.apri());
            QPointer<QDialog> d = w->Dialogo();
            ASSERT_TRUE(d && d->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_FALSE(f_->isEnabled());
            EXPECT_FALSE(w->isEnabled());
            EXPECT_TRUE(d->isEnabled());
            // The guide answers the user meanwhile.
            EXPECT_TRUE(guida->isEnabled());
            const bool aperto = gruppo->isExpanded();
            EXPECT_TRUE(qntestui::CliccaNodo(guida->tv, gruppo));
            EXPECT_NE(gruppo->isExpanded(), aperto);
            // Asked again, the one open stays the only one.
            d->activateWindow();
            if (std::string(c.nome) == "Spoglio Ruote") w->CaricaRuote();
            else if (std::string(c.nome) == "Presenze") w->Command15_Click();
            else if (std::string(c.nome) == "Pari/Dispari") w->Command16_Click();
            else w->Command17_Click();
            QCoreApplication::processEvents();
            EXPECT_EQ(w->Dialogo(), d.data());
            int stessi = 0;
            for (QWidget* t : QApplication::topLevelWidgets())
                stessi += t->isVisible() && t->metaObject() == d->metaObject();
            EXPECT_EQ(stessi, 1);

            d->activateWindow();
            switch (via) {
            case Via::Pulsante:
                ASSERT_TRUE(Clic(c.chiude(d)));
                break;
            case Via::Esc:
                ASSERT_TRUE(qntestui::PremiComeUtente(d, Qt::Key_Escape));
                break;
            case Via::Cornice:
                ASSERT_TRUE(d->windowHandle());
                d->windowHandle()->close();  // what the window manager does
                break;
            }
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(d.isNull() || !d->isVisible());
            EXPECT_EQ(w->Dialogo(), nullptr);
            EXPECT_TRUE(f_->isEnabled());
            EXPECT_TRUE(w->isEnabled());
        }

    // A dialog left open goes with its builder, the main window enabled again ...
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[1]));
    QPointer<QDialog> d = w->Dialogo();
    ASSERT_TRUE(d);
    f_->area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(f_->isEnabled());
    // ... and with the program.
    w = ConSette();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Clic(w->Filtri[2]));
    d = w->Dialogo();
    ASSERT_TRUE(d);
    f_->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    f_.reset();
    EXPECT_TRUE(d.isNull());
}

// ---- Check against drawn numbers ----

TEST_F(CondizioniFinestra, SpoglioManuale) {
    Avvia();
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Spoglio")));
    ASSERT_TRUE(Clic(w->Command12));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Elaborare Sistema")});

    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    Segna(w->MSFlexGrid1, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(Clic(w->Command4));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Spoglio")));
    ASSERT_TRUE(Clic(w->Command12));
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Inserire Elementi Sortiti"));

    Clicca(w->MSFlexGrid2, 0, 3);  // headings do nothing
    Clicca(w->MSFlexGrid2, 2, 0);
    Segna(w->MSFlexGrid2, {7, 40, 3});
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 3 7 40"));
    EXPECT_EQ(w->MSFlexGrid2->cellBackColor(1, 7), QColor(255, 0, 0));
    Segna(w->MSFlexGrid2, {7});
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 3 40"));
    Segna(w->MSFlexGrid2, {1, 2, 5, 9, 11});
    EXPECT_EQ(risposte_->testi.size(), 2);
    Segna(w->MSFlexGrid2, {12});
    EXPECT_EQ(risposte_->testi.last(), QStringLiteral("Inserire massimo 7 elementi"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 1 2 3 5 9 11 40"));

    ASSERT_TRUE(Clic(w->Command12));
    // The seven columns of 1..7 against 1 2 3 5 9 11 40: 1-2-3 a terno, 1-4-5, 2-5-7
    // and 3-5-6 an ambo, the other three one number each.
    EXPECT_EQ(Contatori(w), (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1"),
                                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                         QStringLiteral("4")}));
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 1 2 3 5 9 11 40"));  // the marks stay
    // "Manuale" chosen again while it is the source changes nothing.
    ASSERT_TRUE(w->Option1[0]->isChecked());
    ASSERT_TRUE(Clic(w->Option1[0]));
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 1 2 3 5 9 11 40"));
    EXPECT_EQ(w->MSFlexGrid2->cellBackColor(1, 1), QColor(255, 0, 0));
    ASSERT_TRUE(Clic(w->Command10));
    EXPECT_EQ(w->Label5->text(), QString());
    EXPECT_EQ(w->MSFlexGrid2->cellBackColor(1, 1), QColor(Qt::white));
}

std::array<int16_t, 5> Cinque(int a, int b, int c, int d, int e) {
    return {int16_t(a), int16_t(b), int16_t(c), int16_t(d), int16_t(e)};
}

qn::RecordEstrazione Estrazione(int giorno, const std::array<int16_t, 5>& ba, const std::array<int16_t, 5>& ca) {
    qn::RecordEstrazione r;
    r.Giorno = int16_t(giorno);
    r.Mese = 3;
    r.Anno = 2021;
    for (auto& ruota : r.Numeri) ruota = Cinque(80, 81, 82, 83, 84);
    r.Numeri[0] = ba;
    r.Numeri[1] = ca;
    return r;
}

TEST_F(CondizioniFinestra, SpoglioPerRuotaSullUltimaEstrazioneDellIntervallo) {
    // (A record holding a number twice never gets this far: the start refuses the
    // archive. The engine's handling of it is tested on a snapshot of its own.)
    Avvia({Estrazione(1, Cinque(1, 2, 3, 4, 5), Cinque(1, 2, 40, 41, 42)),
           Estrazione(2, Cinque(1, 2, 3, 4, 5), Cinque(0, 0, 0, 0, 0))});
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    Segna(w->MSFlexGrid1, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(Clic(w->Command4));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Spoglio")));
    Segna(w->MSFlexGrid2, {60, 61});

    // "Ruota": the wheel window, every wheel ticked at first; the marks are gone.
    ASSERT_TRUE(Clic(w->Option1[1]));
    CondizionatiRuote* r = DialogoAperto<CondizionatiRuote>(w);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Spoglio Ruote"));
    EXPECT_EQ(w->Label5->text(), QString());
    for (QCheckBox* c : r->Check2) EXPECT_TRUE(c->isChecked());
    ASSERT_TRUE(Clic(r->Command2[1]));  // "Nessuna"
    ASSERT_TRUE(Clic(r->Ok));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Selezionare almeno una Ruota")});
    ASSERT_EQ(DialogoAperto<CondizionatiRuote>(w), r);
    ASSERT_TRUE(Spunta(r->Check2[0]));
    ASSERT_TRUE(Spunta(r->Check2[1]));
    ASSERT_TRUE(Clic(r->Ok));
    EXPECT_EQ(w->Dialogo(), nullptr);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    // "Ruota" chosen again while it is the source changes nothing: no wheel window, the
    // marks stay.
    Segna(w->MSFlexGrid2, {60});
    ASSERT_TRUE(Clic(w->Option1[1]));
    EXPECT_EQ(w->Dialogo(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 60"));
    Segna(w->MSFlexGrid2, {60});  // off again

    struct Caso {
        int fine;
        QStringList contatori;
        QStringList messaggi;
    };
    const QString zero = QStringLiteral("0");
    const Caso casi[] = {
        // BA: the columns of 1..7 against 1 2 3 4 5; CA: against 1 2 40 41 42.
        {1, {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("2"), zero, zero, zero, QStringLiteral("7")}, {}},
        // CA was not drawn.
        {2, {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), zero, zero, zero, QStringLiteral("5")}, {}},
        // Beyond the archive: said, and nothing counted.
        {3, {zero, zero, zero, zero, zero, zero, zero}, {QStringLiteral("estrazione n. 3")}},
    };
    for (const Caso& c : casi) {
        f_->sessione().impostaIntervallo(1, c.fine);
        if (!w->Option1[1]->isChecked()) {
            ASSERT_TRUE(Clic(w->Option1[1]));
            r = DialogoAperto<CondizionatiRuote>(w);
            ASSERT_NE(r, nullptr);
            // The choice of the last "Ok" is kept.
            EXPECT_TRUE(r->Check2[0]->isChecked() && r->Check2[1]->isChecked() && !r->Check2[2]->isChecked());
            ASSERT_TRUE(Clic(r->Ok));
        }
        risposte_->testi.clear();
        ASSERT_TRUE(Clic(w->Command12));
        EXPECT_EQ(Contatori(w), c.contatori) << c.fine;
        ASSERT_EQ(risposte_->testi.size(), c.messaggi.size()) << c.fine;
        for (qsizetype i = 0; i < c.messaggi.size(); ++i)
            EXPECT_TRUE(risposte_->testi[i].contains(c.messaggi[i])) << risposte_->testi[i].toStdString();
        // Afterwards the check is by hand again, with nothing marked.
        EXPECT_TRUE(w->Option1[0]->isChecked()) << c.fine;
        EXPECT_EQ(w->Label5->text(), QString());
    }

    // "Annulla" in the wheel window: the choice stays, the check goes back to the hand.
    ASSERT_TRUE(Clic(w->Option1[1]));
    r = DialogoAperto<CondizionatiRuote>(w);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(Clic(r->Command2[0]));  // "Tutte"
    ASSERT_TRUE(Clic(r->Annulla));
    EXPECT_TRUE(w->Option1[0]->isChecked());
    ASSERT_TRUE(Clic(w->Option1[1]));
    r = DialogoAperto<CondizionatiRuote>(w);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Check2[2]->isChecked());
    // Closed by its frame the window only goes: the check stays by wheel, on
    // the wheels chosen before, whatever was ticked meanwhile.
    ASSERT_TRUE(Clic(r->Command2[0]));  // "Tutte"
    r->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Dialogo(), nullptr);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_FALSE(w->Stato().RuoteSpoglio[2]);
}

TEST_F(CondizioniFinestra, SpoglioPerRuotaSullArchivioReale) {
    Avvia();
    Condizionati* w = Apri();
    ASSERT_NE(w, nullptr);
    Segna(w->MSFlexGrid1, {3, 14, 25, 36, 47, 58, 69, 80, 90, 11});
    ASSERT_TRUE(w->SelezionaQuanti(QStringLiteral("10")));
    ASSERT_TRUE(Clic(w->Command4));
    ASSERT_EQ(Colonne(w).size(), 30);
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Spoglio")));
    std::array<bool, 10> tutte{};
    tutte.fill(true);
    const auto archivio = f_->sessione().archivio();
    // Moving the end of the range moves the draw read.
    for (int32_t fine : {archivio->ultimo, archivio->ultimo - 7, 5000}) {
        f_->sessione().impostaIntervallo(1, fine);
        ASSERT_TRUE(Clic(w->Option1[1]));
        auto* r = DialogoAperto<CondizionatiRuote>(w);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(Clic(r->Ok));
        ASSERT_TRUE(Clic(w->Command12));
        const auto atteso = qn::SpoglioRuote(qn::IndiceVincite(w->Stato().colonne.Colonne()),
                                             w->Stato().MascheraElementi(), *archivio, fine, tutte);
        QStringList contatori;
        for (std::size_t h : {1, 2, 3, 4, 5, 6}) contatori << QString::number(atteso.contatori.classi[h]);
        contatori << QString::number(atteso.contatori.indovinati);
        EXPECT_EQ(Contatori(w), contatori) << fine;
    }
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// ---- Saved systems ----

// Answers the next file dialog with `nome` (or cancels it); `filtri`, when given, takes
// the filters the dialog offered.
void RispondiFile(const QString& nome, bool annulla = false, QStringList* filtri = nullptr) {
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, nome, annulla, filtri] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        t->stop();
        t->deleteLater();
        if (filtri) *filtri = d->nameFilters();
        if (annulla) return d->reject();
        // The name typed into the dialog's own box, as a user does.
        if (auto* casella = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) casella->setText(nome);
        QMetaObject::invokeMethod(d, "accept");
    });
    t->start();
}

TEST_F(CondizioniFinestra, SalvaECaricaUnSistema) {
    Avvia();
    Condizionati* w = ConSette();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Reruderu")));
    ASSERT_TRUE(Clic(w->Command14));
    EXPECT_EQ(risposte_->testi, QStringList{QStringLiteral("Elaborare Sistema")});

    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[1]));
    auto* pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    for (int k : {1, 2}) {
        ASSERT_TRUE(Clic(pd->Conteggi[0][std::size_t(k)]));
        ASSERT_TRUE(Clic(pd->Conteggi[1][std::size_t(k)]));
    }
    ASSERT_TRUE(Spunta(pd->Check1));
    ASSERT_TRUE(Clic(pd->Command4));
    ASSERT_TRUE(Clic(w->Command4));
    const QStringList sviluppo = Colonne(w);
    ASSERT_FALSE(sviluppo.isEmpty());

    // A name without extension gets ".zqv", in the program folder.
    const QString percorso = cartella_->path() + QStringLiteral("/prova.zqv");
    QStringList filtri;
    RispondiFile(QStringLiteral("prova"), false, &filtri);
    ASSERT_TRUE(Clic(w->Command14));
    EXPECT_EQ(filtri, QStringList{QStringLiteral("Sistemi Files (*.zqv)")});
    const std::string atteso =
        "Numeri=7\r\nSistema=7 numeri in 7 terzine a garanzia ambo con 2 estratti\r\nLista= 5 12 23 34 45 67 89\r\n"
        "Pari=1-2-\r\nDispari=1-2-\r\n";
    EXPECT_EQ(qn::LeggiTutto(percorso.toStdString()), atteso);

    // A change since the run: refused.
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[3]));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Reruderu")));
    ASSERT_TRUE(Clic(w->Command14));
    EXPECT_EQ(risposte_->testi.last(),
              QStringLiteral("Il sistema è stato modificato dopo l'ultima elaborazione: premere Elabora prima di salvare"));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Command4));  // now without conditions

    // Over an existing file: asked first; "No" leaves it, "Sì" replaces it whole.
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::No);
    RispondiFile(QStringLiteral("prova.zqv"));
    ASSERT_TRUE(Clic(w->Command14));
    EXPECT_TRUE(risposte_->testi.value(0).contains(QStringLiteral("esiste già")));
    EXPECT_EQ(qn::LeggiTutto(percorso.toStdString()), atteso);
    // A failure inside the replace: said, and the old file stays whole.
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "sostituzione") throw std::runtime_error("disco pieno");
    });
    RispondiFile(QStringLiteral("prova.zqv"));
    ASSERT_TRUE(Clic(w->Command14));
    qn::ImpostaPuntoGuasto({});
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_TRUE(risposte_->testi[1].contains(QStringLiteral("Il sistema non è stato salvato")));
    EXPECT_EQ(qn::LeggiTutto(percorso.toStdString()), atteso);
    EXPECT_EQ(QDir(cartella_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("prova.zqv")});
    RispondiFile(QStringLiteral("prova.zqv"));
    ASSERT_TRUE(Clic(w->Command14));
    EXPECT_EQ(qn::LeggiTutto(percorso.toStdString()),
              "Numeri=7\r\nSistema=" + D7.toStdString() + "\r\nLista= 5 12 23 34 45 67 89\r\n");
    // A cancelled dialog writes nothing.
    RispondiFile(QString(), true);
    ASSERT_TRUE(Clic(w->Command14));

    // Loading: back to the saved system, with its conditions, whatever the window held.
    ASSERT_TRUE(Scrivi(percorso, atteso));
    Chiudi(w);
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>();
    ASSERT_TRUE(CaricaSistemaLotto(f_.get(), percorso));
    w = Aperta();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Colonne(w), sviluppo);
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("7"));
    EXPECT_EQ(w->Combo1->currentText(), D7);
    EXPECT_EQ(w->Label1->text(), QStringLiteral(" 5 12 23 34 45 67 89"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("7"));
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(2, 2), QColor(0, 255, 0));  // 12
    EXPECT_EQ(w->MSFlexGrid1->cellBackColor(1, 1), QColor(Qt::white));
    EXPECT_TRUE(Verde(w->Filtri[1]));
    EXPECT_FALSE(Verde(w->Filtri[0]));
    EXPECT_EQ(Voci(w->Combo3[1]), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(risposte_->testi.isEmpty());

    // A faulty file is refused and changes nothing.
    const QString difettoso = cartella_->path() + QStringLiteral("/difettoso.zqv");
    ASSERT_TRUE(Scrivi(difettoso, "Numeri=28\r\nSistema=x\r\nLista= 1\r\n"));
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    Segna(w->MSFlexGrid1, {1});
    EXPECT_FALSE(CaricaSistemaLotto(f_.get(), difettoso));
    EXPECT_EQ(risposte_->testi.size(), 1);
    EXPECT_TRUE(risposte_->testi.value(0).contains(QStringLiteral("difettoso.zqv")));
    EXPECT_EQ(Colonne(w), sviluppo);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("8"));
    EXPECT_TRUE(Verde(w->Filtri[1]));
    // ... and opens nothing when the window is closed.
    Chiudi(w);
    EXPECT_FALSE(CaricaSistemaLotto(f_.get(), cartella_->path() + QStringLiteral("/manca.zqv")));
    EXPECT_EQ(Aperta(), nullptr);
    EXPECT_EQ(risposte_->testi.size(), 2);
}

// What a condition dialog shows: "Attiva" and the values chosen.
struct Mostrato {
    bool attiva;
    std::vector<uint8_t> scelti;
    friend bool operator==(const Mostrato&, const Mostrato&) = default;
    friend void PrintTo(const Mostrato& m, std::ostream* o) {
        *o << (m.attiva ? "Attiva" : "non attiva") << " {";
        for (uint8_t v : m.scelti) *o << ' ' << int(v);
        *o << " }";
    }
};

// After a load every condition dialog opens on exactly what the file set, whatever the
// user chose before it and whatever the system loaded before: nothing of an earlier
// choice shows red, and "OK" at once keeps the loaded conditions.
TEST_F(CondizioniFinestra, UnSistemaCaricatoPortaSoloLeSueCondizioni) {
    Avvia();
    Condizionati* w = ConSette();
    ASSERT_NE(w, nullptr);
    // The user's own conditions: presences 12 and 23, even 1 or 2 with odd 1 or 2,
    // none or one consecutive pair; all set, and developed.
    ASSERT_TRUE(Clic(w->Filtri[0]));
    auto* pr = DialogoAperto<FiltroPresenze>(w);
    ASSERT_NE(pr, nullptr);
    Clicca(pr->MSFlexGrid1, 0, 2);
    Clicca(pr->MSFlexGrid1, 0, 3);
    ASSERT_TRUE(Spunta(pr->Check1));
    ASSERT_TRUE(Clic(pr->Command1));
    ASSERT_TRUE(Clic(w->Filtri[1]));
    auto* pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    for (int k : {1, 2}) {
        ASSERT_TRUE(Clic(pd->Conteggi[0][std::size_t(k)]));
        ASSERT_TRUE(Clic(pd->Conteggi[1][std::size_t(k)]));
    }
    ASSERT_TRUE(Spunta(pd->Check1));
    ASSERT_TRUE(Clic(pd->Command4));
    ASSERT_TRUE(Clic(w->Filtri[2]));
    auto* co = DialogoAperto<FiltroConsecutivi>(w);
    ASSERT_NE(co, nullptr);
    for (int k : {0, 1}) ASSERT_TRUE(Clic(co->Conteggi[0][std::size_t(k)]));
    ASSERT_TRUE(Spunta(co->Check1));
    ASSERT_TRUE(Clic(co->Command4));
    ASSERT_TRUE(Clic(w->Command4));
    ASSERT_FALSE(Colonne(w).isEmpty());
    ASSERT_TRUE(risposte_->testi.isEmpty());

    auto conteggi = [](const FiltroConteggi* d, int riga) {
        std::vector<uint8_t> v;
        for (int k = 0; k < qn::ConteggiCondizione; ++k)
            if (d->Scelto(riga, k)) v.push_back(uint8_t(k));
        return v;
    };
    struct Caso {
        const char* condizioni;  // the file's lines after "Lista="
        Mostrato presenze, pari, dispari, consecutivi;
    };
    const Caso casi[] = {
        {"Pari=1-\r\nDispari=2-\r\nConsecutivi=0-\r\n", {false, {}}, {true, {1}}, {true, {2}}, {true, {0}}},
        {"", {false, {}}, {false, {}}, {false, {}}, {false, {}}},
        {"Presenze=5-89-\r\n", {true, {5, 89}}, {false, {}}, {false, {}}, {false, {}}},
        {"Pari=\r\nDispari=3-\r\n", {false, {}}, {true, {}}, {true, {3}}, {false, {}}},
    };
    const QString percorso = cartella_->path() + QStringLiteral("/caricato.zqv");
    for (const Caso& c : casi) {
        const std::string testo =
            "Numeri=7\r\nSistema=" + D7.toStdString() + "\r\nLista= 5 12 23 34 45 67 89\r\n" + c.condizioni;
        ASSERT_TRUE(Scrivi(percorso, testo));
        ASSERT_TRUE(CaricaSistemaLotto(f_.get(), percorso)) << c.condizioni;
        ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
        EXPECT_EQ(Verde(w->Filtri[0]), c.presenze.attiva) << c.condizioni;
        EXPECT_EQ(Verde(w->Filtri[1]), c.pari.attiva) << c.condizioni;
        EXPECT_EQ(Verde(w->Filtri[2]), c.consecutivi.attiva) << c.condizioni;

        ASSERT_TRUE(Clic(w->Filtri[0]));
        pr = DialogoAperto<FiltroPresenze>(w);
        ASSERT_NE(pr, nullptr);
        EXPECT_EQ((Mostrato{pr->Check1->isChecked(), pr->Scelti()}), c.presenze) << c.condizioni;
        ASSERT_TRUE(Clic(pr->Command2));
        ASSERT_TRUE(Clic(w->Filtri[1]));
        pd = DialogoAperto<FiltroPariDispari>(w);
        ASSERT_NE(pd, nullptr);
        EXPECT_EQ((Mostrato{pd->Check1->isChecked(), conteggi(pd, 0)}), c.pari) << c.condizioni;
        EXPECT_EQ((Mostrato{pd->Check1->isChecked(), conteggi(pd, 1)}), c.dispari) << c.condizioni;
        ASSERT_TRUE(Clic(pd->Command3));
        ASSERT_TRUE(Clic(w->Filtri[2]));
        co = DialogoAperto<FiltroConsecutivi>(w);
        ASSERT_NE(co, nullptr);
        EXPECT_EQ((Mostrato{co->Check1->isChecked(), conteggi(co, 0)}), c.consecutivi) << c.condizioni;
        ASSERT_TRUE(Clic(co->Command3));
        EXPECT_EQ(w->Dialogo(), nullptr);
    }

    // "OK" straight after a load keeps what the file set.
    const std::string caricato = "Numeri=7\r\nSistema=" + D7.toStdString() +
                                 "\r\nLista= 5 12 23 34 45 67 89\r\nPari=1-\r\nDispari=2-\r\n";
    ASSERT_TRUE(Scrivi(percorso, caricato));
    ASSERT_TRUE(CaricaSistemaLotto(f_.get(), percorso));
    const QStringList sviluppo = Colonne(w);
    ASSERT_TRUE(qntestui::ScegliScheda(w->SSTab1, QStringLiteral("Sistemi")));
    ASSERT_TRUE(Clic(w->Filtri[1]));
    pd = DialogoAperto<FiltroPariDispari>(w);
    ASSERT_NE(pd, nullptr);
    ASSERT_TRUE(Clic(pd->Command4));
    ASSERT_TRUE(Clic(w->Command4));
    EXPECT_EQ(Colonne(w), sviluppo);
    EXPECT_EQ(risposte_->testi, QStringList{});
}

}  // namespace

}  // namespace QN_FILE_PROVA
