// Text documents: slots and captions, opening and its limits, saving through the safe
// replace, the save question on every close (the program's exit included), and the menu
// items that follow the active document.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <unistd.h>

#include "StampaProva.h"
#include "Supporto.h"
#include "ui/widgets/Messaggi.h"
#include "common/File.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/ServiziProgramma.h"
#include "ui/services/frmNotePad.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

QByteArray Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

void Scrivi(const QString& percorso, const QByteArray& b) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// The main window with its document commands, and the file dialogs answered by the test.
struct Documenti {
    QTemporaryDir cartella;
    const std::unique_ptr<FinestraProgramma> fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    QStringList proposti;     // names the Save dialog proposed
    QStringList risposteFile;  // answers to the next dialogs (empty text: Cancel)
    int dialoghi = 0;

    Documenti() {
        ImpostaDialogoFileTesto([this](QWidget*, bool apri, const QString& proposto, const QString& c) {
            ++dialoghi;
            EXPECT_EQ(c, cartella.path());
            if (!apri) proposti << proposto;
            return risposteFile.isEmpty() ? QString() : risposteFile.takeFirst();
        });
        f.resize(1000, 700);
        f.show();
    }
    ~Documenti() {
        ImpostaDialogoFileTesto(nullptr);
        qn::ImpostaPuntoGuasto(nullptr);
        // No question may be left for the frame's own teardown.
        for (QMdiSubWindow* s : f.area()->subWindowList())
            if (auto* d = qobject_cast<frmNotePad*>(FinestraDi(s))) d->impostaModificata(false);
    }
    QString file(const char* nome) const { return cartella.path() + QLatin1Char('/') + QString::fromLatin1(nome); }
    ServiziProgramma* servizi() { return ServiziProgramma::Di(&f); }
    // Closes the document's frame as its close box does; true when it closed.
    bool chiudi(frmNotePad* d) {
        QPointer<frmNotePad> p(d);
        auto* s = CorniceDi(d);
        s->close();
        QCoreApplication::processEvents();
        return p.isNull() || !p->isVisible();
    }
    QAction* voce(const char* n) const { return f.menuPrincipale()->azione(QString::fromLatin1(n)); }
};

}  // namespace

TEST(Documenti, SlotEDidascalie) {
    Documenti d;
    frmNotePad* a = CreaNuovoTesto(&d.f);
    frmNotePad* b = CreaNuovoTesto(&d.f);
    frmNotePad* c = CreaNuovoTesto(&d.f);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("SenzaNome:1"));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("SenzaNome:2"));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("SenzaNome:3"));
    EXPECT_EQ(b->property("Tag").toString(), QStringLiteral("2"));
    EXPECT_EQ(b->objectName(), QStringLiteral("frmNotePad"));
    // A changed document closed with No: the slot is free and its next document starts clean.
    b->text1->setPlainText(QStringLiteral("appunti"));
    EXPECT_TRUE(b->modificata());
    {
        qntestui::RispondiMessaggi no(QMessageBox::No);
        EXPECT_TRUE(d.chiudi(b));
        ASSERT_EQ(no.testi.size(), 1);
        EXPECT_EQ(no.testi[0], QStringLiteral("Il testo in [SenzaNome:2] è cambiato.\nVuoi salvare i cambiamenti?"));
        // Titled with the main window's caption (the program's name while it has none).
        EXPECT_EQ(no.titoli[0], d.f.windowTitle().isEmpty() ? TitoloApplicazione() : d.f.windowTitle());
    }
    qntestui::RispondiMessaggi risposte;
    frmNotePad* b2 = CreaNuovoTesto(&d.f);
    EXPECT_EQ(b2->windowTitle(), QStringLiteral("SenzaNome:2"));
    EXPECT_FALSE(b2->modificata());
    EXPECT_EQ(d.servizi()->Testi.Numero(), 3);
    EXPECT_EQ(d.servizi()->Testi.Lunghezza(0), 3u);
    // An unchanged document closes without a question.
    EXPECT_TRUE(d.chiudi(b2));
    EXPECT_TRUE(risposte.testi.isEmpty());
    EXPECT_TRUE(d.servizi()->Testi.Stato(2).Libera);
}

TEST(Documenti, AperturaELimiti) {
    Documenti d;
    qntestui::RispondiMessaggi risposte;
    Scrivi(d.file("limite.txt"), QByteArray(65000, 'a'));
    Scrivi(d.file("oltre.txt"), QByteArray(65001, 'a'));
    d.risposteFile = {d.file("limite.txt"), d.file("oltre.txt")};
    frmNotePad* f = ApriFileTesto(&d.f);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->testo().size(), 65000);
    EXPECT_EQ(f->windowTitle(), d.file("limite.txt").toUpper());
    EXPECT_EQ(f->percorso(), d.file("limite.txt"));
    EXPECT_FALSE(f->modificata());
    EXPECT_EQ(ApriFileTesto(&d.f), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Il File è troppo grande,usare un'altro programma di testo")});
    // Cancel in the dialog does nothing.
    EXPECT_EQ(ApriFileTesto(&d.f), nullptr);
    // A file that cannot be read takes no slot.
    const int prima = d.servizi()->Testi.Numero();
    EXPECT_EQ(CaricaFileTesto(&d.f, d.file("manca.txt")), nullptr);
    EXPECT_EQ(risposte.testi.last(), QStringLiteral("Impossibile Aprire il File: ") + d.file("manca.txt"));
    EXPECT_EQ(d.servizi()->Testi.Numero(), prima);
    // Closing the document just opened asks nothing.
    EXPECT_TRUE(d.chiudi(f));
    EXPECT_EQ(risposte.testi.size(), 2);

    // A stored report: caption as the path, no changed mark.
    Scrivi(d.file("Report1"), "Resoconto\r\n");
    frmNotePad* r = ApriReportInDocumento(&d.f, d.file("Report1"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), d.file("Report1"));
    EXPECT_EQ(r->testo(), QStringLiteral("Resoconto\n"));
    EXPECT_FALSE(r->modificata());
}

TEST(Documenti, SalvareERiaprire) {
    Documenti d;
    qntestui::RispondiMessaggi risposte;
    frmNotePad* f = CreaNuovoTesto(&d.f);
    f->text1->setPlainText(QStringLiteral("prima riga\nseconda riga"));
    d.risposteFile = {d.file("nota.txt")};
    ASSERT_TRUE(SalvaComeTesto(&d.f));
    EXPECT_EQ(d.proposti, QStringList{QStringLiteral("SenzaNome.txt")});
    EXPECT_EQ(f->windowTitle(), d.file("nota.txt").toUpper());
    EXPECT_FALSE(f->modificata());
    // A new document is written with CR LF line ends, and one at the end.
    const QByteArray salvato = Leggi(d.file("nota.txt"));
    EXPECT_EQ(salvato, QByteArray("prima riga\r\nseconda riga\r\n"));
    // Save-and-reopen cycles keep the size.
    for (int giro = 0; giro < 3; ++giro) {
        d.chiudi(f);
        f = CaricaFileTesto(&d.f, d.file("nota.txt"));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(SalvaFileTesto(&d.f, d.file("nota.txt")));
        EXPECT_EQ(Leggi(d.file("nota.txt")), salvato) << giro;
    }
    // "Salva Come..." of a titled document proposes its own file.
    d.risposteFile = {QString()};
    EXPECT_FALSE(SalvaComeTesto(&d.f));
    EXPECT_EQ(d.proposti.last(), d.file("nota.txt"));

    // A Windows-1252 file round-trips byte for byte, non-breaking spaces and all.
    QByteArray w1252;
    for (int b = 0x20; b <= 0xFF; ++b) w1252 += char(b);
    w1252 += "\r\nultima \xa0riga\r\n";
    Scrivi(d.file("vecchio.txt"), w1252);
    frmNotePad* v = CaricaFileTesto(&d.f, d.file("vecchio.txt"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->testo().contains(QStringLiteral("ultima \u00a0riga")));
    ASSERT_TRUE(SalvaFileTesto(&d.f, d.file("vecchio.txt")));
    EXPECT_EQ(Leggi(d.file("vecchio.txt")), w1252);
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QLatin1Char('|')).toStdString();
}

// The real Open and Save dialogs offer the text and the data files, under the program's
// own names for them, starting in the program folder.
TEST(Documenti, FiltriDeiDialoghi) {
    Documenti d;
    ImpostaDialogoFileTesto(nullptr);
    struct Visto {
        QStringList filtri;
        QString cartella;
    };
    Visto apri, salva;
    Visto* visto = &apri;
    // Looks for the dialog until it shows, reads it and cancels it.
    QTimer cerca;
    QObject::connect(&cerca, &QTimer::timeout, [&visto] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) {
                *visto = {f->nameFilters(), f->directory().path()};
                f->reject();
            }
    });
    cerca.start(20);
    EXPECT_EQ(ApriFileTesto(&d.f), nullptr);
    visto = &salva;
    EXPECT_TRUE(ChiediNomeFile(&d.f, QStringLiteral("SenzaNome.txt")).isEmpty());
    cerca.stop();
    for (const Visto* v : {&apri, &salva}) {
        EXPECT_EQ(v->filtri.join(QLatin1Char('|')).toStdString(), "Text Files (*.txt)|Dat Files (*.dat)");
        EXPECT_EQ(QDir(v->cartella), QDir(d.cartella.path()));
    }
}

// The toolbar's "save": a document with a file is written where it stands, with no
// question; an untitled one asks for a name, proposing "SenzaNome.txt", and Cancel saves
// nothing.
TEST(Documenti, PulsanteSalvaDellaBarra) {
    Documenti d;
    qntestui::RispondiMessaggi risposte;
    MenuPrincipale* menu = d.f.menuPrincipale();
    auto salva = [&] { return qntestui::CliccaNellaBarra(menu->barraStrumenti(), menu->pulsante(QStringLiteral("save"))); };

    Scrivi(d.file("appunti.txt"), "vecchio\n");
    frmNotePad* f = CaricaFileTesto(&d.f, d.file("appunti.txt"));
    ASSERT_NE(f, nullptr);
    f->text1->setPlainText(QStringLiteral("nuovo"));
    QCoreApplication::processEvents();
    d.risposteFile = {d.file("altrove.txt")};  // a dialog would save elsewhere
    ASSERT_TRUE(salva());
    EXPECT_EQ(d.dialoghi, 0);
    EXPECT_EQ(Leggi(d.file("appunti.txt")), QByteArray("nuovo\n"));
    EXPECT_FALSE(QFile::exists(d.file("altrove.txt")));
    EXPECT_FALSE(f->modificata());

    frmNotePad* n = CreaNuovoTesto(&d.f);
    ASSERT_NE(n, nullptr);
    n->text1->setPlainText(QStringLiteral("senza nome"));
    QCoreApplication::processEvents();
    d.risposteFile = {QString()};  // Cancel
    ASSERT_TRUE(salva());
    EXPECT_EQ(d.proposti, QStringList{QStringLiteral("SenzaNome.txt")});
    EXPECT_TRUE(n->modificata());
    EXPECT_EQ(QDir(d.cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("appunti.txt")});
    EXPECT_TRUE(risposte.testi.isEmpty()) << risposte.testi.join(QLatin1Char('|')).toStdString();
}

TEST(Documenti, SalvataggioCheFallisceNonPerdeNulla) {
    Documenti d;
    Scrivi(d.file("diario.txt"), "vecchio testo\n");
    frmNotePad* f = CaricaFileTesto(&d.f, d.file("diario.txt"));
    ASSERT_NE(f, nullptr);
    f->text1->setPlainText(QStringLiteral("testo nuovo da non perdere"));
    // The new file cannot take the old one's place (a read-only folder, a full disk ...).
    qn::ImpostaPuntoGuasto([](std::string_view passo) {
        if (passo == "scritto") throw qn::ErroreFile("Permesso negato");
    });
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        EXPECT_FALSE(d.chiudi(f));  // Yes: the save fails, the window stays
        ASSERT_EQ(si.testi.size(), 2);
        EXPECT_EQ(si.testi[1].toStdString(), "Impossibile salvare o modificare il file");
    }
    EXPECT_EQ(Leggi(d.file("diario.txt")), QByteArray("vecchio testo\n"));
    EXPECT_EQ(f->testo(), QStringLiteral("testo nuovo da non perdere"));
    EXPECT_TRUE(f->modificata());
    EXPECT_EQ(f->windowTitle(), d.file("diario.txt").toUpper());
    qn::ImpostaPuntoGuasto(nullptr);
    // A titled document saves to its file on Yes, without any dialog.
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        EXPECT_TRUE(d.chiudi(f));
    }
    EXPECT_EQ(d.dialoghi, 0);
    EXPECT_EQ(Leggi(d.file("diario.txt")), QByteArray("testo nuovo da non perdere\n"));

    // An untitled document: Yes and a cancelled dialog keep the window and its text.
    frmNotePad* n = CreaNuovoTesto(&d.f);
    n->text1->setPlainText(QStringLiteral("bozza"));
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        EXPECT_FALSE(d.chiudi(n));
    }
    EXPECT_EQ(d.proposti, QStringList{QStringLiteral("Senzanome.txt")});
    EXPECT_EQ(n->testo(), QStringLiteral("bozza"));
    // Cancel keeps it too; Esc asks the same question.
    {
        qntestui::RispondiMessaggi annulla(QMessageBox::Cancel);
        QTest::keyClick(n->text1, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(annulla.testi.size(), 1);
    }
    EXPECT_TRUE(n->isVisible());
}

// A real read-only folder (the superuser writes anywhere, so there the failure is
// simulated above).
TEST(Documenti, CartellaDiSolaLettura) {
    if (::geteuid() == 0) GTEST_SKIP() << "l'amministratore scrive anche nelle cartelle di sola lettura";
    Documenti d;
    QDir().mkpath(d.file("chiusa"));
    const QString percorso = d.file("chiusa") + QStringLiteral("/nota.txt");
    Scrivi(percorso, "vecchio\n");
    QFile::setPermissions(d.file("chiusa"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    frmNotePad* f = CaricaFileTesto(&d.f, percorso);
    ASSERT_NE(f, nullptr);
    f->text1->setPlainText(QStringLiteral("nuovo"));
    {
        qntestui::RispondiMessaggi si(QMessageBox::Yes);
        EXPECT_FALSE(d.chiudi(f));
    }
    QFile::setPermissions(d.file("chiusa"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Leggi(percorso), QByteArray("vecchio\n"));
    EXPECT_EQ(f->testo(), QStringLiteral("nuovo"));
}

TEST(Documenti, UscitaDalProgramma) {
    Documenti d;
    frmNotePad* n = CreaNuovoTesto(&d.f);
    n->text1->setPlainText(QStringLiteral("da salvare"));
    {
        qntestui::RispondiMessaggi annulla(QMessageBox::Cancel);
        EXPECT_FALSE(d.f.close());
        EXPECT_EQ(annulla.testi.size(), 1);
    }
    EXPECT_TRUE(d.f.isVisible());
    EXPECT_TRUE(n->isVisible());
    {
        qntestui::RispondiMessaggi no(QMessageBox::No);
        EXPECT_TRUE(d.f.close());
    }
}

TEST(Documenti, VociDelMenu) {
    Documenti d;
    auto* salva = d.voce("mnuFileItem_2");
    auto* stampa = d.voce("mnustampa");
    auto* pulsanteSalva = d.f.menuPrincipale()->pulsante(QStringLiteral("save"));
    auto* pulsanteStampa = d.f.menuPrincipale()->pulsante(QStringLiteral("stampa"));
    // At start "Salva Come..." and the print item are off; another window that comes and
    // goes before any document turns neither on.
    EXPECT_FALSE(salva->isEnabled());
    EXPECT_FALSE(stampa->isEnabled());
    EXPECT_TRUE(pulsanteStampa->isEnabled());  // it prints any window
    auto* altra = new QWidget;
    altra->setObjectName(QStringLiteral("Altra"));
    QMdiSubWindow* s = d.f.area()->addSubWindow(altra);
    altra->show();
    d.f.area()->setActiveSubWindow(s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(salva->isEnabled());
    EXPECT_FALSE(stampa->isEnabled());

    // A document switches both on while it is active, off when another window takes over.
    ASSERT_TRUE(qntestui::ScegliDalMenu(d.f.menuBar(), d.voce("mnuFileItem_0")));
    QCoreApplication::processEvents();
    QMdiSubWindow* documento = d.f.area()->activeSubWindow();
    ASSERT_TRUE(documento && qobject_cast<frmNotePad*>(FinestraDi(documento)));
    EXPECT_TRUE(salva->isEnabled());
    EXPECT_TRUE(stampa->isEnabled());
    EXPECT_TRUE(pulsanteSalva->isEnabled());
    // Ctrl+S, typed in the document, prints it.
    EXPECT_EQ(stampa->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    {
        auto* n = qobject_cast<frmNotePad*>(FinestraDi(documento));
        n->text1->setPlainText(QStringLiteral("da stampare"));
        d.f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.f));
        n->text1->setFocus();
        QSignalSpy scelte(stampa, &QAction::triggered);
        QTemporaryDir uscita;
        const QString pdf = uscita.path() + QStringLiteral("/testo.pdf");
        const int dialoghi = qntestui::StampaSullaPredefinita(
            pdf, [&] { QTest::keyClick(n->text1, Qt::Key_S, Qt::ControlModifier); });
        EXPECT_EQ(scelte.count(), 1);
        EXPECT_TRUE(QFile::exists(pdf) || dialoghi == 1);
        EXPECT_EQ(n->text1->toPlainText(), QStringLiteral("da stampare"));
        n->impostaModificata(false);
    }
    d.f.area()->setActiveSubWindow(s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(salva->isEnabled());
    EXPECT_FALSE(stampa->isEnabled());
    EXPECT_FALSE(pulsanteSalva->isEnabled());
    EXPECT_TRUE(pulsanteStampa->isEnabled());

    // Active again, then closed: off with it.
    d.f.area()->setActiveSubWindow(documento);
    QCoreApplication::processEvents();
    EXPECT_TRUE(salva->isEnabled());
    EXPECT_TRUE(stampa->isEnabled());
    ASSERT_TRUE(d.chiudi(qobject_cast<frmNotePad*>(FinestraDi(documento))));
    QCoreApplication::processEvents();
    EXPECT_FALSE(salva->isEnabled());
    EXPECT_FALSE(stampa->isEnabled());
}

}  // namespace QN_FILE_PROVA
