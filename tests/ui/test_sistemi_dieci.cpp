// The 10eLotto system builder on a real program folder, as a user drives it: builders in
// slots from the menu "10eLotto", the stake boxes, the condition windows answering the
// builder that opened them, "Elabora" with its stop, ".ten" files saved and opened again
// from "Archivio Sistemi 10eLotto", the checks against the derived draws, and the
// listing and the tickets printed.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Supporto.h"
#include "systems/MembroOrtogonale.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Stampante.h"

using namespace qnui;

namespace {

QString Esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Pagine(const QString& pdf) {
    for (const QString& riga : Esegui(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (riga.startsWith(QStringLiteral("Pages:"))) return riga.mid(6).trimmed().toInt();
    return -1;
}

QString TestoPagina(const QString& pdf, int pagina) {
    QString t = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                                     QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
}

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

class SistemiDieciFinestra : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cartella_ = new QTemporaryDir;
        ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella_->path()));
    }
    static void TearDownTestSuite() {
        delete cartella_;
        cartella_ = nullptr;
    }
    void SetUp() override {
        risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
        f_ = std::make_unique<MDIForm1>(cartella_->path());
        ASSERT_TRUE(f_->MDIForm_Load());
        f_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        qntestui::AttendiFineLavoro();
        f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        f_.reset();
        risposte_.reset();
    }

    SistemiOrtogonali* Nuovo() {
        f_->menuPrincipale()->azione(QStringLiteral("mnuDieciSistemi"))->trigger();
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
    void Attiva(SistemiOrtogonali* s) { f_->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget())); }
    // The numbers da..a picked one cell at a time.
    static void Numeri(SistemiOrtogonali* s, int da, int a) {
        for (int n = da; n <= a; ++n) s->MSFlexGrid1_Click((n - 1) / 10 + 1, (n - 1) % 10 + 1);
    }
    static void Elabora(SistemiOrtogonali* s) {
        s->Command4->click();
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
    }
    // "OK" of a list window with the items at `righe` chosen and "Attiva" ticked.
    static void Scegli(FiltroLista* f, std::initializer_list<int> righe) {
        for (int r : righe) {
            f->List1->setCurrentRow(r);
            f->Command1[3]->click();
        }
        f->Check1->setChecked(true);
        f->Command4->click();
    }

    static QTemporaryDir* cartella_;
    std::unique_ptr<qntestui::RispondiMessaggi> risposte_;
    std::unique_ptr<MDIForm1> f_;
};

QTemporaryDir* SistemiDieciFinestra::cartella_ = nullptr;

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
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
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
    s->Check2[5]->click();  // 1 + 5
    s->Check2[4]->click();  // 10: accepted
    EXPECT_EQ(s->Label18->text(), QStringLiteral("10"));
    s->Check2[0]->click();  // 10,50: refused, unticked again
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione,l'importo totale colonna non deve essere superiore a 10 euro"));
    EXPECT_FALSE(s->Check2[0]->isChecked());
    EXPECT_EQ(s->Importo().Centesimi(), 1000);
    for (int i : {1, 4, 5}) s->Check2[i]->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Attenzione,impostare importo colonna"));
    EXPECT_TRUE(s->Check2[5]->isChecked());
    EXPECT_EQ(s->Label18->text(), QStringLiteral("5"));
    s->Check2[0]->click();
    s->Check2[5]->click();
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
        p->click();
        EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire Pronostico")) << p->text().toStdString();
    }
    Numeri(a, 1, 10);
    a->Command16->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire almeno 11 elementi nel pronostico"));
    Numeri(a, 11, 14);
    Numeri(b, 21, 34);

    // Even/odd: eleven items; Annulla keeps nothing, OK reaches builder a.
    Attiva(a);
    a->Command16->click();
    auto* pd = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari));
    ASSERT_TRUE(pd && pd->isVisible());
    EXPECT_EQ(pd->List1->count(), 11);
    EXPECT_EQ(pd->List1->item(10)->text(), QStringLiteral("10 - 0"));
    pd->List1->setCurrentRow(5);
    pd->Command1[3]->click();
    pd->Annulla->click();
    EXPECT_FALSE(a->Stato().Condizioni().pariDispariAttiva);
    a->Command16->click();
    Attiva(b);
    Scegli(pd, {4, 5, 6});
    EXPECT_TRUE(a->Stato().Condizioni().pariDispariAttiva);
    EXPECT_FALSE(b->Stato().Condizioni().pariDispariAttiva);
    EXPECT_EQ(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));

    // Consecutive: "0" to "9".
    a->Command17->click();
    auto* co = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Consecutivi));
    ASSERT_TRUE(co && co->isVisible());
    EXPECT_EQ(co->List1->count(), 10);
    EXPECT_EQ(co->List1->item(9)->text(), QStringLiteral("9"));
    Scegli(co, {0, 1, 9});
    EXPECT_TRUE(a->Stato().Condizioni().consecutiviAttiva);

    // Fixed numbers: the forecast offered.
    a->Command15->click();
    auto* fi = qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Presenze));
    ASSERT_TRUE(fi && fi->isVisible());
    EXPECT_EQ(fi->List1->count(), 14);
    Scegli(fi, {2});
    EXPECT_EQ(a->Stato().Condizioni().numeriFissi, (std::vector<int>{3}));

    // The sum of each builder is its own: both open, each OK reaches its opener.
    a->Command23->click();
    b->Command23->click();
    auto* sa = qobject_cast<FiltroSomma*>(a->FinestraDi(TipoCondizione::Somma));
    auto* sb = qobject_cast<FiltroSomma*>(b->FinestraDi(TipoCondizione::Somma));
    ASSERT_TRUE(sa && sb && sa != sb);
    EXPECT_EQ(sa->HScroll1->minimum(), 55);
    EXPECT_EQ(sa->HScroll2->maximum(), 95);
    Attiva(b);
    sa->HScroll1->setValue(60);
    sa->Check1->setChecked(true);
    sa->Command4->click();
    EXPECT_TRUE(a->Stato().Condizioni().sommaAttiva);
    EXPECT_EQ(a->Stato().Condizioni().sommaMinimaScelta, 60);
    EXPECT_FALSE(b->Stato().Condizioni().sommaAttiva);
    sb->Annulla->click();
    EXPECT_FALSE(b->Stato().Condizioni().sommaAttiva);

    // Groups: scores offered up to 6; a group made and kept.
    a->Command24->click();
    auto* g = qobject_cast<FiltroGruppi*>(a->FinestraDi(TipoCondizione::Gruppi));
    ASSERT_TRUE(g && g->isVisible());
    for (int i = 0; i < 8; ++i) {
        g->List1->setCurrentRow(i);
        g->Command1[3]->click();
    }
    EXPECT_EQ(g->Combo2->count(), 7);  // 0..6
    g->Combo1->setCurrentIndex(1);
    g->Combo2->setCurrentIndex(6);
    g->Command2->click();
    g->Check1->setChecked(true);
    g->Command4->click();
    ASSERT_EQ(a->Stato().Condizioni().gruppi.size(), 1u);
    EXPECT_TRUE(a->Stato().Condizioni().QualcunaAttiva());

    // The panel after a run, and "Annulla Condizioni".
    Elabora(a);
    EXPECT_EQ(a->Combo3[1]->itemText(0), QStringLiteral("4 - 6"));
    EXPECT_EQ(a->Combo3[3]->count(), 3);
    EXPECT_EQ(a->List4->item(0)->text(), QStringLiteral("Gr_1  Punti: 1 - 6"));
    a->Command1->click();
    EXPECT_FALSE(a->Stato().Condizioni().QualcunaAttiva());

    // Any change of the forecast clears all five.
    a->Command15->click();
    Scegli(qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::Presenze)), {0});
    a->Command16->click();
    Scegli(qobject_cast<FiltroLista*>(a->FinestraDi(TipoCondizione::PariDispari)), {5});
    a->MSFlexGrid1_Click(9, 9);
    EXPECT_FALSE(a->Stato().Condizioni().QualcunaAttiva());
    EXPECT_NE(a->Command16->palette().color(QPalette::Button), QColor(0, 192, 0));
}

TEST_F(SistemiDieciFinestra, IntegraleDi24FermatoECompletato) {
    SistemiOrtogonali* a = Nuovo();
    Numeri(a, 1, 24);
    EXPECT_EQ(a->Label13[1]->text(), QStringLiteral("1.961.256"));
    a->Command4->click();
    Lavoro::Condiviso()->ferma();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(a->Label7->text(), QStringLiteral("Elaborazione Interrotta"));
    EXPECT_EQ(a->Testo->model()->rowCount(), 0);
    EXPECT_TRUE(f_->area()->isEnabled());
    Elabora(a);
    EXPECT_EQ(a->Testo->model()->rowCount(), 1961256);
    EXPECT_EQ(a->Testo->model()->index(0, 0).data().toString(), QStringLiteral("1\t>   1-2-3-4-5-6-7-8-9-10"));
    EXPECT_EQ(a->Testo->model()->index(1961255, 0).data().toString(),
              QStringLiteral("1961256\t>   15-16-17-18-19-20-21-22-23-24"));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("1.961.256"));
    EXPECT_EQ(a->Label14->text(), QStringLiteral("1.961.256,00   €"));
    EXPECT_EQ(a->Label17->text(), QStringLiteral("1961256"));
    EXPECT_EQ(a->Label3->text(), a->Label1->text());
    EXPECT_EQ(a->SSTab1->currentIndex(), 1);
}

TEST_F(SistemiDieciFinestra, SalvaERiapriDallArchivio) {
    QTemporaryDir sistemi;
    SistemiOrtogonali* a = Nuovo();
    Numeri(a, 1, 13);
    a->Command17->click();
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
    a->Command14->click();
    SistemiOrtogonali::ScegliFile = scegli;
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
    a->MSFlexGrid1_Click(9, 9);  // a later change of the forecast does not touch what is saved
    risposte_.reset();
    {
        qntestui::RispondiMessaggi no(QMessageBox::No);
        EXPECT_FALSE(a->SalvaSistema(prova));
        ASSERT_FALSE(no.testi.isEmpty());
        EXPECT_EQ(no.testi.back(), QStringLiteral("Attenzione: Vuoi sovrascivere il file prova.ten ?"));
    }
    risposte_ = std::make_unique<qntestui::RispondiMessaggi>(QMessageBox::Yes);
    ASSERT_TRUE(a->SalvaSistema(prova));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), byte);
    letto.close();

    // A folder that cannot be written: the message, and the old file whole.
    QFile::setPermissions(sistemi.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool scritto = a->SalvaSistema(prova);
    QFile::setPermissions(sistemi.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_FALSE(scritto);
        EXPECT_TRUE(risposte_->testi.back().startsWith(QStringLiteral("Errore nel salvataggio sistema")));
    }
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), byte);
    letto.close();

    QFile rotto(QDir(sistemi.path()).filePath(QStringLiteral("rotto.ten")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("Sistema=13 numeri sistema Integrale\r\nLista=1 2 3 \r\n");
    rotto.close();

    f_->menuPrincipale()->azione(QStringLiteral("mnuDieciArchivioSistemi"))->trigger();
    QCoreApplication::processEvents();
    SistemiSalvati* w = ApriSistemiSalvati(f_.get(), RigaSistemi10eLotto());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Archivio Sistemi 10eLotto"));
    w->ImpostaCartella(sistemi.path());
    ASSERT_EQ(w->ListView1->count(), 2);
    EXPECT_EQ(w->ListView1->item(0)->text(), QStringLiteral("prova.ten"));
    w->ListView1->setCurrentRow(0);
    w->ListView1_DblClick();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    std::vector<SistemiOrtogonali*> aperti = Aperti();
    ASSERT_EQ(aperti.size(), 2u);
    SistemiOrtogonali* r = aperti[1];
    EXPECT_EQ(r->Slot(), 2);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("prova.ten"));
    EXPECT_EQ(r->Testo->model()->rowCount(), colonne);
    EXPECT_EQ(r->Testo->model()->index(colonne - 1, 0).data(), a->Testo->model()->index(colonne - 1, 0).data());
    EXPECT_TRUE(r->Stato().Condizioni().consecutiviAttiva);
    // A damaged file leaves no builder and its slot free.
    w->ListView1->setCurrentRow(1);
    w->ListView1_DblClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Errore nel caricamento sistema"));
    EXPECT_EQ(Aperti().size(), 2u);
    EXPECT_EQ(Nuovo()->Slot(), 3);
}

TEST_F(SistemiDieciFinestra, SpoglioSuColonnaDellArchivioECasuale) {
    SistemiOrtogonali* s = Nuovo();
    for (int n = 1; n <= 21; ++n) s->MSFlexGrid2_Click((n - 1) / 10 + 1, (n - 1) % 10 + 1);
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Inserire massimo 20 elementi"));
    EXPECT_EQ(s->Sortiti().Lista().size(), 20u);

    // The last draw of the range, derived from the Lotto archive.
    const auto dieci = f_->sessione().archivio10eLotto();
    ASSERT_TRUE(dieci);
    const int32_t fine = f_->sessione().fine();
    ASSERT_TRUE(dieci->completa(fine));
    s->Command25->click();
    QString atteso;
    for (uint8_t n : dieci->estrazione(fine).numeri) atteso += QString::number(n) + QLatin1Char(' ');
    EXPECT_EQ(s->Label5->text(), atteso);
    // A range ending on a draw without all ten wheels: the message, nothing marked.
    int32_t incompleta = 0;
    for (int32_t i = dieci->primo; i <= dieci->ultimo && !incompleta; ++i)
        if (!dieci->completa(i)) incompleta = i;
    ASSERT_GT(incompleta, 0);
    f_->sessione().impostaIntervallo(1, incompleta);
    s->Command25->click();
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Impossibile richiamare colonna,verificare intervallo estrazioni"));
    EXPECT_TRUE(s->Sortiti().Vuota());
    s->Command26->click();
    EXPECT_EQ(s->Sortiti().Lista().size(), 20u);

    // The check: the integral of 1..11 against 1..20 drawn: every column holds ten of them.
    Numeri(s, 1, 11);
    Elabora(s);
    s->Command10->click();
    for (int n = 1; n <= 20; ++n) s->MSFlexGrid2_Click((n - 1) / 10 + 1, (n - 1) % 10 + 1);
    s->Command12->click();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(s->Label6[6]->text(), QStringLiteral("11"));
    EXPECT_EQ(s->Label6[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Label9->text(), QStringLiteral("11"));
    s->Command22->click();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    SchedineV* elenco = SchedineV::Condivisa(f_.get());
    ASSERT_EQ(elenco->List1->model()->rowCount(), 11);
    EXPECT_EQ(elenco->List1->model()->index(2, 0).data().toString(), QStringLiteral("\tPunti 10       Schedina N° 3"));
    elenco->close();
}

TEST_F(SistemiDieciFinestra, SpoglioDaArchivio) {
    SistemiOrtogonali* s = Nuovo();
    Numeri(s, 1, 11);
    Elabora(s);
    QString titolo, testa3, testa9, colonna, data;
    int righe = 0, colonneGriglia = 0;
    QTimer lettore;
    lettore.setInterval(20);
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SpoglioArchivioFinestra*>(w); d && d->isVisible()) {
                titolo = d->windowTitle();
                righe = d->MSFlexGrid2->rows();
                colonneGriglia = d->MSFlexGrid2->cols();
                testa3 = d->MSFlexGrid2->TextMatrix(0, 3);
                testa9 = d->MSFlexGrid2->TextMatrix(0, 9);
                colonna = d->MSFlexGrid2->TextMatrix(14, 2);
                data = d->MSFlexGrid2->TextMatrix(14, 1);
                d->Command1->click();
            }
    });
    lettore.start();
    s->Command21->click();
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    for (int i = 0; i < 50 && titolo.isEmpty(); ++i) QTest::qWait(20);
    EXPECT_EQ(titolo, QStringLiteral("Spoglio ultime 14 colonne vincenti 10eLotto"));
    EXPECT_EQ(righe, 15);
    EXPECT_EQ(colonneGriglia, 10);
    EXPECT_EQ(testa3, QStringLiteral("Punti 10"));
    EXPECT_EQ(testa9, QStringLiteral("Punti 0"));
    EXPECT_EQ(colonna.count(QLatin1Char('-')), 20);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$")).match(data).hasMatch()) << data.toStdString();
}

TEST_F(SistemiDieciFinestra, ElencoESchedineStampati) {
    qn::Impostazioni imp = f_->sessione().impostazioni();
    imp.MargineSinistroDieci = 0;
    imp.MargineSuperioreDieci = "0";
    imp.PuntoSchedinaDieci = "4";
    f_->sessione().impostaImpostazioni(imp);
    SistemiOrtogonali* s = Nuovo();
    // Marks alone: number 1 where the ticket's transform puts it.
    s->Command9_Click(0);
    Registrata segni;
    ASSERT_TRUE(s->StampaSchedine(segni.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    auto punti = segni.reg->di(StampanteRegistrata::Tipo::Punto);
    ASSERT_EQ(punti.size(), 1u);
    EXPECT_NEAR(punti[0].x1, 384.2, 1e-6);
    EXPECT_NEAR(punti[0].y1, 1151.656, 1e-6);
    EXPECT_EQ(punti[0].spessore, 12);
    s->Command7->click();

    // Three columns (11 numbers with the sum condition keeping three).
    Numeri(s, 1, 11);
    s->Command23->click();
    auto* so = qobject_cast<FiltroSomma*>(s->FinestraDi(TipoCondizione::Somma));
    so->HScroll1->setValue(63);
    so->Check1->setChecked(true);
    so->Command4->click();
    Elabora(s);
    ASSERT_EQ(s->Testo->model()->rowCount(), 3);

    QTemporaryDir dir;
    const QString elenco = dir.filePath(QStringLiteral("elenco.pdf"));
    ASSERT_TRUE(s->StampaSviluppo(std::shared_ptr<Stampante>(Stampante::Pdf(elenco))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    ASSERT_EQ(Pagine(elenco), 1);
    const QString t = TestoPagina(elenco, 1);
    for (const char* atteso : {"Pagina: 1", " Nome Sistema : Sistema 10eLotto 1", "11 numeri sistema Integrale Condizionato",
                               "Somma: 63 - 65", "Costo sistema: 3,00 €", "RERUDERU", "3 > 2-3-4-5-6-7-8-9-10-11"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso;

    s->VisualizzaSelezioneSchede();
    EXPECT_EQ(s->Combo6->count(), 4);
    EXPECT_EQ(s->Combo6->itemText(3), QStringLiteral("Scheda N° 3"));
    s->Combo6->setCurrentIndex(2);
    s->Combo6_Click(2);
    EXPECT_EQ(s->Picture1->Punti().size(), 10u);

    // A range from 3 to 2 is refused; 2 to 2 prints one page numbered 2 in one document.
    s->Check1->setChecked(true);
    s->Combo7[0]->setCurrentIndex(2);
    s->Combo7[1]->setCurrentIndex(1);
    Registrata no;
    EXPECT_FALSE(s->StampaSchedine(no.st));
    EXPECT_EQ(risposte_->testi.back(), QStringLiteral("Cambiare l'intervallo di stampa"));
    s->Combo7[0]->setCurrentIndex(0);
    s->Combo7[1]->setCurrentIndex(2);
    Registrata r;
    ASSERT_TRUE(s->StampaSchedine(r.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(r.reg->di(StampanteRegistrata::Tipo::FineDocumento).size(), 1u);
    EXPECT_EQ(r.reg->testi(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(r.reg->di(StampanteRegistrata::Tipo::Punto).size(), 30u);
    const QString uno = dir.filePath(QStringLiteral("uno.pdf"));
    s->Combo7[0]->setCurrentIndex(1);
    s->Combo7[1]->setCurrentIndex(1);
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(uno))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(Pagine(uno), 1);
    EXPECT_TRUE(TestoPagina(uno, 1).contains(QStringLiteral("2")));

    // "TUTTE": three ticket pages, without the marks made by hand, then the summary.
    s->Check1->setChecked(false);
    s->Combo6->setCurrentIndex(0);
    s->Combo6_Click(0);
    s->Command9_Click(89);
    Registrata tutte;
    ASSERT_TRUE(s->StampaSchedine(tutte.st));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(tutte.reg->di(StampanteRegistrata::Tipo::Punto).size(), 30u);
    const QString pdf = dir.filePath(QStringLiteral("tutte.pdf"));
    ASSERT_TRUE(s->StampaSchedine(std::shared_ptr<Stampante>(Stampante::Pdf(pdf))));
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(Pagine(pdf), 4);
    const QString riepilogo = TestoPagina(pdf, 4);
    for (const char* t2 : {"Quendrixnova", "Numeri in gioco:", "1-2-3-4-5", "6-7-8-9-10", "Costo sistema: 3,00"})
        EXPECT_TRUE(riepilogo.contains(QString::fromUtf8(t2))) << t2;
}
