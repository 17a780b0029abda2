#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "Scorrimenti.h"
#include "Supporto.h"
#include "ui/app/Programma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/archive/GestioneArchiviPersonali.h"
#include "common/File.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// Runs the event loop until no job is running any more.
bool AttendiLavoro(int ms = 60000) {
    QElapsedTimer t;
    t.start();
    QCoreApplication::processEvents();
    while (Lavoro::Condiviso()->inCorso()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

int riga(const QListWidget* l, const QString& testo) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == testo) return i;
    return -1;
}

// The user's ticks, typing, choices and commands.
void spunta(QListWidget* l, int i, bool su = true) { ASSERT_TRUE(qntestui::SpuntaComeUtente(l, i, su)) << i; }
void scrivi(QLineEdit* campo, const QString& testo) { ASSERT_TRUE(qntestui::ScriviComeUtente(campo, testo)); }
void scegli(QComboBox* lista, const QString& voce) { ASSERT_TRUE(qntestui::ScegliComeUtente(lista, voce)) << voce.toStdString(); }
void premi(QWidget* b) { ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->objectName().toStdString(); }

QStringList spuntate(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
    return r;
}

struct Programma {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    qntestui::RispondiMessaggi risposte{QMessageBox::Yes};
    bool avviato = false;
    Programma() {
        if (!qntestui::CreaCartellaProgramma(cartella.path())) return;
        f = CreaFinestraProgramma(cartella.path());
        if (!f->MDIForm_Load()) return;
        f->show();
        // A desktop screen: the window lies whole in the frame.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1600, 1000);
        risposte.testi.clear();
        avviato = true;
    }
    QString impostazioni(const QString& nome) const { return cartella.path() + QStringLiteral("/Impostazioni/") + nome; }
};

}  // namespace

// "Genera" starts the ticker again once the archive is written and said so, whatever state
// the user had left it in.
TEST(GestioneArchiviPersonali, GeneraRiaccendeIlTicker) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    auto* w = ApriGestioneArchiviPersonali(p.f.get());
    QCoreApplication::processEvents();
    scegli(w->Combo1, QStringLiteral("1990"));
    scegli(w->Combo2, QStringLiteral("1991"));
    scrivi(w->Text1, QStringLiteral("Ticker"));
    ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*p.f));
    premi(w->Command1[1]);
    ASSERT_TRUE(AttendiLavoro());
    EXPECT_EQ(p.risposte.testi, QStringList{QStringLiteral("Archivio Estrazioni personale Creato")});
    EXPECT_TRUE(qntestui::Scorrimenti(*p.f).ticker);
}

// Create an archive from the window, make it the archive in use, refuse to delete it
// while in use, go back to the complete archive, then delete it after the question.
TEST(GestioneArchiviPersonali, ArchivioInUsoEAritorno) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    FinestraProgramma& f = *p.f;
    auto* voce = f.menuPrincipale()->azione(QStringLiteral("mnuGestioneArchivi"));
    ASSERT_NE(voce, nullptr);

    auto* w = ApriGestioneArchiviPersonali(&f);
    EXPECT_EQ(ApriGestioneArchiviPersonali(&f), w);
    QCoreApplication::processEvents();
    EXPECT_FALSE(voce->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Archivio Estrazioni Personale"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("COMPLETO"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("NOME : completo"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Estrazioni: %1").arg(qntestui::EstrazioniReali()));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Dal 7/1/1871 Al ") + qnui::qs(qn::TestoData(qntestui::UltimaDataReale())));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("1871"));
    EXPECT_EQ(spuntate(w->List2), QStringList{QStringLiteral("Tutti")});
    EXPECT_EQ(spuntate(w->List4), QStringList{QStringLiteral("Pari & Dispari")});
    EXPECT_TRUE(w->Option1[0]->isChecked());
    ASSERT_GE(w->List3->count(), 1);
    EXPECT_EQ(w->List3->item(0)->text(), QStringLiteral("COMPLETO"));

    // Loading with nothing ticked, and a name already taken.
    premi(w->Command3[1]);
    scrivi(w->Text1, QStringLiteral("Completo"));
    premi(w->Command1[1]);
    scrivi(w->Text1, QStringLiteral("../fuori"));
    premi(w->Command1[1]);
    ASSERT_EQ(p.risposte.testi.size(), 3);
    EXPECT_EQ(p.risposte.testi[0], QStringLiteral("Selezionare un Archivio dall'Elenco Archivi"));
    EXPECT_EQ(p.risposte.testi[1], QStringLiteral("Nominativo già esistente"));
    EXPECT_TRUE(p.risposte.testi[2].startsWith(QStringLiteral("Nominativo non valido")));
    EXPECT_FALSE(QFile::exists(p.cartella.path() + QStringLiteral("/FUORI.arc")));
    p.risposte.testi.clear();

    // 1990-1991, first draw of each month.
    scegli(w->Combo1, QStringLiteral("1990"));
    scegli(w->Combo2, QStringLiteral("1991"));
    spunta(w->List2, 0);
    EXPECT_EQ(spuntate(w->List2), QStringList{QStringLiteral("1")});
    scrivi(w->Text1, QStringLiteral("Estate"));
    premi(w->Command1[1]);
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_EQ(p.risposte.testi, QStringList{QStringLiteral("Archivio Estrazioni personale Creato")});
    p.risposte.testi.clear();
    const QString estate = p.impostazioni(QStringLiteral("ESTATE.arc"));
    EXPECT_EQ(QFile(estate).size(), 24 * 106);

    // A second archive whose tidying up fails once its file is in place: created, and said
    // so with the warning.
    qn::ImpostaPuntoGuasto([guasti = std::make_shared<int>(0)](std::string_view passo) {
        if (passo == "pulizia" && (*guasti)++ == 0) throw qn::ErroreFile("disco occupato");
    });
    scrivi(w->Text1, QStringLiteral("Inverno"));
    premi(w->Command1[1]);
    ASSERT_TRUE(AttendiLavoro());
    qn::ImpostaPuntoGuasto(nullptr);
    ASSERT_EQ(p.risposte.testi.size(), 1);
    EXPECT_EQ(p.risposte.testi[0].toStdString(),
              (QStringLiteral("Archivio Estrazioni personale Creato\n") + TestoPuliziaRimandata("disco occupato")).toStdString());
    p.risposte.testi.clear();
    EXPECT_EQ(QFile(p.impostazioni(QStringLiteral("INVERNO.arc"))).size(), 24 * 106);

    const int r = riga(w->List3, QStringLiteral("ESTATE"));
    ASSERT_GT(r, 0);
    // created, not loaded
    EXPECT_EQ(f.sessione().accesso().PercorsoArchivioInUso, f.sessione().accesso().PercorsoArchivio);

    // Load it: the archive in use is now the personal file.
    spunta(w->List3, r);
    premi(w->Command3[1]);
    EXPECT_EQ(QString::fromStdString(f.sessione().accesso().PercorsoArchivioInUso), estate);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("PERSONALIZZATO"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("NOME : ESTATE"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Estrazioni: 24"));
    EXPECT_TRUE(w->Label2->text().startsWith(QStringLiteral("Dal ")));
    EXPECT_TRUE(w->Label2->text().endsWith(QStringLiteral("/12/1991")));
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniInUso, 24);

    // The details report of the ticked archive.
    premi(w->Command1[2]);
    ASSERT_TRUE(AttendiLavoro());
    const QStringList righe = w->RichTextBox1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(righe[0], QStringLiteral("Estrazioni :"));
    EXPECT_EQ(righe[1], QStringLiteral(" 24"));
    EXPECT_EQ(righe.last(), QStringLiteral("Indice_9 = 0"));
    EXPECT_TRUE(righe.contains(QStringLiteral("Indice_1 = 24")));

    // The archive in use cannot be deleted.
    premi(w->Command3[2]);
    EXPECT_EQ(p.risposte.testi, QStringList{QStringLiteral("Impossibile eliminare l'archivio in uso")});
    EXPECT_TRUE(QFile::exists(estate));
    p.risposte.testi.clear();

    // Back to the complete archive; the complete archive cannot be deleted.
    spunta(w->List3, 0);
    EXPECT_EQ(spuntate(w->List3), QStringList{QStringLiteral("COMPLETO")});
    premi(w->Command3[1]);
    EXPECT_EQ(f.sessione().accesso().PercorsoArchivioInUso, f.sessione().accesso().PercorsoArchivio);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("COMPLETO"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Estrazioni: %1").arg(qntestui::EstrazioniReali()));
    premi(w->Command3[2]);
    EXPECT_EQ(p.risposte.testi, QStringList{QStringLiteral("Impossibile eliminare l'Archivio COMPLETO")});
    p.risposte.testi.clear();

    // Now ESTATE can go, after the question.
    spunta(w->List3, riga(w->List3, QStringLiteral("ESTATE")));
    premi(w->Command3[2]);
    ASSERT_EQ(p.risposte.testi.size(), 2);
    EXPECT_EQ(p.risposte.testi[0], QStringLiteral("Eliminare l'archivio ESTATE?"));
    EXPECT_EQ(p.risposte.testi[1], QStringLiteral("Archivio Eliminato"));
    EXPECT_FALSE(QFile::exists(estate));
    EXPECT_EQ(riga(w->List3, QStringLiteral("ESTATE")), -1);

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(voce->isEnabled());
}

// A hand-placed file in small letters is listed in capitals and loads its own file;
// filters that no draw satisfies create nothing and say so; the tick rules hold.
TEST(GestioneArchiviPersonali, NomeRealeFiltriVuotiESpunte) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    FinestraProgramma& f = *p.f;
    const QString minuscolo = p.impostazioni(QStringLiteral("inverno.arc"));
    {
        const std::string lotto = qn::LeggiTutto(f.sessione().accesso().PercorsoArchivio);
        qn::SostituisciFile(minuscolo.toStdString(), lotto.substr(0, 5 * 106));
    }
    auto* w = ApriGestioneArchiviPersonali(&f);
    const int r = riga(w->List3, QStringLiteral("INVERNO"));
    ASSERT_GT(r, 0);
    spunta(w->List3, r);
    premi(w->Command3[1]);
    EXPECT_TRUE(p.risposte.testi.isEmpty()) << p.risposte.testi.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(QString::fromStdString(f.sessione().accesso().PercorsoArchivioInUso), minuscolo);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Estrazioni: 5"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("NOME : inverno"));
    EXPECT_FALSE(QFile::exists(p.impostazioni(QStringLiteral("INVERNO.arc"))));

    // Tick rules.
    const int mar = riga(w->List6, QStringLiteral("MAR"));
    spunta(w->List6, mar);
    EXPECT_EQ(spuntate(w->List6), QStringList{QStringLiteral("MAR")});
    spunta(w->List6, mar, false);
    EXPECT_EQ(spuntate(w->List6), QStringList{QStringLiteral("Tutti")});
    spunta(w->List6, mar);
    const int tutti = riga(w->List6, QStringLiteral("Tutti"));
    spunta(w->List6, tutti);
    EXPECT_EQ(spuntate(w->List6), QStringList{QStringLiteral("Tutti")});
    spunta(w->List6, tutti, false);  // "Tutti" cannot be unticked
    EXPECT_EQ(spuntate(w->List6), QStringList{QStringLiteral("Tutti")});
    spunta(w->List4, 2);
    EXPECT_EQ(spuntate(w->List4), QStringList{QStringLiteral("Dispari")});
    spunta(w->List4, 2, false);
    EXPECT_EQ(spuntate(w->List4), QStringList{QStringLiteral("Dispari")});
    scegli(w->Combo2, QStringLiteral("1950"));
    scegli(w->Combo1, QStringLiteral("1960"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("1961"));
    scegli(w->Combo2, QStringLiteral("1940"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("1939"));

    // Sundays of 1990-1999: no draw, no archive.
    scegli(w->Combo1, QStringLiteral("1990"));
    scegli(w->Combo2, QStringLiteral("1999"));
    spunta(w->List5, riga(w->List5, QStringLiteral("DOM")));
    premi(w->Option1[1]);
    const int prima = w->List3->count();
    scrivi(w->Text1, QStringLiteral("Domeniche"));
    premi(w->Command1[1]);
    ASSERT_TRUE(AttendiLavoro());
    ASSERT_EQ(p.risposte.testi.size(), 1);
    EXPECT_EQ(p.risposte.testi[0],
              QStringLiteral("Nessuna estrazione soddisfa i filtri impostati: l'archivio non è stato creato"));
    EXPECT_EQ(w->List3->count(), prima);
    EXPECT_FALSE(QFile::exists(p.impostazioni(QStringLiteral("DOMENICHE.arc"))));
    EXPECT_EQ(QString::fromStdString(f.sessione().accesso().PercorsoArchivioInUso), minuscolo);

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

// Archives placed by hand in any case: listed in capitals when the window loads and as
// stored once a deletion has rebuilt the list; whatever the name shown, the archive in
// use is never deleted and each item deletes its own file.
TEST(GestioneArchiviPersonali, ElencoDopoEliminazione) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    FinestraProgramma& f = *p.f;
    const std::string lotto = qn::LeggiTutto(f.sessione().accesso().PercorsoArchivio);
    for (const char* nome : {"estate.arc", "Mare.arc", "NEVE.arc"})
        qn::SostituisciFile(p.impostazioni(QString::fromLatin1(nome)).toStdString(), lotto.substr(0, 3 * 106));
    auto* w = ApriGestioneArchiviPersonali(&f);
    const auto voci = [w] {
        QStringList r;
        for (int i = 0; i < w->List3->count(); ++i) r << w->List3->item(i)->text();
        return r;
    };
    EXPECT_EQ(voci(), (QStringList{"COMPLETO", "ESTATE", "MARE", "NEVE"}));

    spunta(w->List3, riga(w->List3, QStringLiteral("ESTATE")));
    premi(w->Command3[1]);
    const QString estate = p.impostazioni(QStringLiteral("estate.arc"));
    ASSERT_EQ(QString::fromStdString(f.sessione().accesso().PercorsoArchivioInUso), estate);

    spunta(w->List3, riga(w->List3, QStringLiteral("NEVE")));
    premi(w->Command3[2]);
    EXPECT_EQ(p.risposte.testi, (QStringList{"Eliminare l'archivio NEVE?", "Archivio Eliminato"}));
    EXPECT_FALSE(QFile::exists(p.impostazioni(QStringLiteral("NEVE.arc"))));
    EXPECT_EQ(voci(), (QStringList{"COMPLETO", "estate", "Mare"}));
    p.risposte.testi.clear();

    // Shown in small letters now, it is still the archive in use.
    const int r = riga(w->List3, QStringLiteral("estate"));
    ASSERT_GT(r, 0);
    spunta(w->List3, r);
    premi(w->Command3[2]);
    EXPECT_EQ(p.risposte.testi, QStringList{QStringLiteral("Impossibile eliminare l'archivio in uso")});
    EXPECT_TRUE(QFile::exists(estate));
    p.risposte.testi.clear();

    spunta(w->List3, 0);
    premi(w->Command3[1]);
    spunta(w->List3, riga(w->List3, QStringLiteral("Mare")));
    premi(w->Command3[2]);
    EXPECT_EQ(p.risposte.testi, (QStringList{"Eliminare l'archivio Mare?", "Archivio Eliminato"}));
    EXPECT_FALSE(QFile::exists(p.impostazioni(QStringLiteral("Mare.arc"))));
    EXPECT_TRUE(QFile::exists(estate));
    EXPECT_EQ(voci(), (QStringList{"COMPLETO", "estate"}));

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

// A file with more draws than the complete archive is no personal archive: it is refused
// where it is chosen, saying why, and the archive in use, its panel and the file stay as
// they were; one with all the draws of the complete archive is a personal archive.
TEST(GestioneArchiviPersonali, ArchivioPiuGrandeDelCompletoRifiutatoQuandoScelto) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    FinestraProgramma& f = *p.f;
    const std::string lotto = qn::LeggiTutto(f.sessione().accesso().PercorsoArchivio);
    const int32_t completo = qntestui::EstrazioniReali();
    ASSERT_EQ(lotto.size(), std::size_t(completo) * qn::DimensioneRecordEstrazione);
    auto record = [&](int32_t n) {
        std::string r;
        while (r.size() < std::size_t(n) * qn::DimensioneRecordEstrazione) r += lotto;
        return r.substr(0, std::size_t(n) * qn::DimensioneRecordEstrazione);
    };
    struct Caso {
        const char* nome;
        int32_t estrazioni;
        bool accettato;
    } const casi[] = {
        {"TUTTE", completo, true},
        {"GRANDE", completo + 1, false},
        {"ENORME", 32000, false},
    };
    qn::SostituisciFile(p.impostazioni(QStringLiteral("INVERNO.arc")).toStdString(), record(5));
    for (const auto& c : casi)
        qn::SostituisciFile(p.impostazioni(QString::fromLatin1(c.nome) + QStringLiteral(".arc")).toStdString(),
                            record(c.estrazioni));
    auto* w = ApriGestioneArchiviPersonali(&f);
    const QString inverno = p.impostazioni(QStringLiteral("INVERNO.arc"));
    spunta(w->List3, riga(w->List3, QStringLiteral("INVERNO")));
    premi(w->Command3[1]);
    ASSERT_EQ(QString::fromStdString(f.sessione().accesso().PercorsoArchivioInUso), inverno);
    p.risposte.testi.clear();

    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.nome);
        const QString percorso = p.impostazioni(nome + QStringLiteral(".arc"));
        const std::string inUso = f.sessione().accesso().PercorsoArchivioInUso;
        auto pannello = [w] {
            return QStringList{w->Label4->text(), w->Label6->text(), w->Label1->text(), w->Label2->text()}
                .join(QStringLiteral(" | "))
                .toStdString();
        };
        const std::string prima = pannello();
        spunta(w->List3, riga(w->List3, nome));
        premi(w->Command3[1]);
        const std::string detti = p.risposte.testi.join(QStringLiteral(" | ")).toStdString();
        p.risposte.testi.clear();
        if (c.accettato) {
            EXPECT_EQ(detti, "");
            EXPECT_EQ(f.sessione().accesso().PercorsoArchivioInUso, percorso.toStdString());
            EXPECT_EQ(w->Label1->text().toStdString(), QStringLiteral("Estrazioni: %1").arg(c.estrazioni).toStdString());
            EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniInUso, c.estrazioni);
            // Back to the small one, so that each refusal below leaves it in use.
            spunta(w->List3, riga(w->List3, QStringLiteral("INVERNO")));
            premi(w->Command3[1]);
            continue;
        }
        EXPECT_EQ(detti, QStringLiteral("Impossibile caricare l'archivio %1: contiene %2 estrazioni, più dell'archivio "
                                        "completo (%3 estrazioni), e non può essere un archivio personale")
                             .arg(nome)
                             .arg(c.estrazioni)
                             .arg(completo)
                             .toStdString());
        EXPECT_EQ(f.sessione().accesso().PercorsoArchivioInUso, inUso);
        EXPECT_EQ(f.sessione().accesso().NumeroEstrazioniInUso, 5);
        EXPECT_EQ(pannello(), prima);
        EXPECT_EQ(QFile(percorso).size(), qint64(c.estrazioni) * qn::DimensioneRecordEstrazione);
    }

    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

// Becoming the active window again brings it back to its normal state, whether it was
// left maximised or as an icon; maximised while it stays active, it stays maximised.
TEST(GestioneArchiviPersonali, NormaleQuandoTornaAttiva) {
    Programma p;
    ASSERT_TRUE(p.avviato);
    FinestraProgramma& f = *p.f;
    auto* w = ApriGestioneArchiviPersonali(&f);
    QMdiSubWindow* cornice = CorniceDi(w);
    ASSERT_NE(cornice, nullptr);
    QCoreApplication::processEvents();
    auto* altra = f.area()->addSubWindow(new QWidget);
    altra->resize(300, 200);
    altra->show();

    struct Caso {
        const char* nome;
        void (QMdiSubWindow::*lascia)();
    };
    for (const Caso& c : {Caso{"massimizzata", &QMdiSubWindow::showMaximized}, Caso{"a icona", &QMdiSubWindow::showMinimized}}) {
        SCOPED_TRACE(c.nome);
        f.area()->setActiveSubWindow(cornice);
        (cornice->*c.lascia)();
        QCoreApplication::processEvents();
        EXPECT_TRUE(cornice->isMaximized() || cornice->isMinimized());  // the user's choice holds while active
        f.area()->setActiveSubWindow(altra);
        QCoreApplication::processEvents();
        f.area()->setActiveSubWindow(cornice);
        QCoreApplication::processEvents();
        EXPECT_FALSE(cornice->isMaximized());
        EXPECT_FALSE(cornice->isMinimized());
        EXPECT_TRUE(cornice->isVisible());
    }
    altra->close();
    f.area()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

}  // namespace QN_FILE_PROVA
