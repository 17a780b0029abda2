// The formation windows on a real program folder: opening from the menu on the ambo
// table, the figures against the engine, the range refresh, the personal archive in use,
// the highlight and the sort, the threshold box and the clipboard, the cage view, the
// group hand-over to the series window and the failures of the archive in use.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

#include "Pdf.h"
#include "StampaProva.h"
#include "Scorrimenti.h"
#include "Supporto.h"
#include "archive/Istantanea.h"
#include "common/File.h"
#include "formations/MembriFormazione.h"
#include "formations/StatisticheFormazione.h"
#include "formations/TabellaFormazione.h"
#include "ui/app/BarraStato.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/series/Ricerca2.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

const QColor Giallo(255, 255, 0);
const QColor Ciano(0, 255, 255);
const QColor GrigioChiaro(224, 224, 224);
const QColor Bianco(255, 255, 255);

std::vector<qn::Maschera90> Gruppi(const qn::MembroFormazione& m) {
    std::vector<qn::Maschera90> v;
    for (const auto& voce : qn::VociListaMembro(m)) v.push_back(qn::NumeriDelGruppo(voce));
    return v;
}

// What the table must show: the engine's cells over a span of a snapshot.
qn::RiempimentoFormazione Atteso(const qn::Istantanea& s, int32_t inizio, int32_t fine, const qn::MembroFormazione& m,
                                 qn::SorteFormazione sorte) {
    const auto x = qn::CostruisciIndiceFormazioni(s);
    qn::Avanzamento av;
    return qn::RiempiTabellaFormazione(qn::CalcolaFormazione(x, inizio, fine, Gruppi(m), sorte, av));
}

// The grid's rows 3..13 against the cells, wheel rows in their natural order.
void ControllaFigure(const FlexGrid* g, const qn::RiempimentoFormazione& r) {
    ASSERT_EQ(g->cols(), r.colonne() + 1);
    for (int riga = qn::RigaTutteFormazione; riga < qn::RigheTabellaFormazione; ++riga)
        for (int c = 1; c < g->cols(); ++c) {
            const auto& cella = r.cella(riga, c);
            ASSERT_EQ(g->TextMatrix(riga, c), qs(cella.testo)) << riga << "," << c;
            ASSERT_EQ(g->cellFontBold(riga, c), cella.grassetto) << riga << "," << c;
            if (cella.sfondo == qn::CianoFormazione) {
                ASSERT_EQ(g->cellBackColor(riga, c), Ciano) << riga << "," << c;
            }
        }
}

// What the user does: a click on a button, the threshold typed, a click on a cell.
void Premi(QAbstractButton* b) {
    ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->objectName().toStdString() << (b->isEnabled() ? "" : " (spento)");
}
void Scrivi(QLineEdit* campo, const QString& testo) {
    ASSERT_TRUE(qntestui::ScriviComeUtente(campo, testo)) << testo.toStdString();
}
void Clic(FlexGrid* g, int riga, int colonna) {
    ASSERT_TRUE(qntestui::CliccaCella(g, riga, colonna)) << riga << "," << colonna;
}

class FinestreFormazione : public qntestui::ProvaProgramma {
protected:
    void Intervallo(int32_t inizio, int32_t fine) {
        auto* p = f_->pannelloRicerca();
        p->impostaFine(fine);
        p->impostaInizio(inizio);
        QCoreApplication::processEvents();
        ASSERT_EQ(f_->sessione().inizio(), inizio);
        ASSERT_EQ(f_->sessione().fine(), fine);
    }

    // The menu item of a member's window.
    QAction* Voce(const qn::MembroFormazione* m) const { return AzioneFinestra(f_.get(), qs(m->nome)); }

    // The member's window, chosen from its menu item.
    FinestraFormazione* Apri(const char* nome) {
        const auto* m = qn::TrovaMembroFormazione(nome);
        EXPECT_NE(m, nullptr);
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(m))) << nome;
        QCoreApplication::processEvents();
        return FinestraFormazione::Aperta(f_.get(), QString::fromLatin1(nome));
    }

    // A personal archive in "Impostazioni" with the draws [da, a] of the complete one.
    QString ArchivioPersonale(const QString& nome, int32_t da, int32_t a) {
        const QString percorso = cartella() + QStringLiteral("/Impostazioni/") + nome;
        const std::string lotto = qn::LeggiTutto(f_->sessione().accesso().PercorsoArchivio);
        const auto inizio = std::size_t(da - 1) * qn::DimensioneRecordEstrazione;
        qn::SostituisciFile(percorso.toStdString(),
                            lotto.substr(inizio, std::size_t(a - da + 1) * qn::DimensioneRecordEstrazione));
        return percorso;
    }

    // "Elabora Serie", with the window brought forward from under the series windows,
    // then the series window's run to its end.
    static void ElaboraSerie(FinestraFormazione* w) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(w));
        Premi(w->Command1[0]);
        EXPECT_TRUE(qntestui::AttendiFineLavoro());
    }
    // The numbers of the series windows open, oldest first.
    std::vector<std::vector<int>> SerieAperte() const {
        std::vector<std::vector<int>> v;
        for (QMdiSubWindow* s : f_->area()->subWindowList(QMdiArea::CreationOrder))
            if (auto* r = qobject_cast<Ricerca2*>(FinestraDi(s))) v.push_back(r->NumeriSerie());
        return v;
    }

    void UsaArchivio(const QString& percorso) { f_->sessione().impostaArchivioInUso(u8(percorso)); }

};

}  // namespace

// Each member opens from its menu item on its ambo table over the search range, with
// its labels, its groups and its width; the item stays disabled while the window is
// open, a second choice brings the same window forward, and "Chiudi" enables it again.
TEST_F(FinestreFormazione, AperturaDaMenu) {
    struct Atteso_ {
        const char* nome;
        const char* prima;
        const char* ultima;
        QString voce0;
        int larghezza;  // twips
    };
    const std::vector<Atteso_> membri{
        {"Decine", "DEC.0", "DEC.8", QStringLiteral("1 2 3 4 5 6 7 8 9 90    S.0"), 11495},
        {"Figure", "FIG.1", "FIG.9", QStringLiteral("1 10 19 28 37 46 55 64 73 82   S.1"), 11495},
        {"Cadenze", "CAD.0", "CAD.9", QStringLiteral("10 20 30 40 50 60 70 80 90   S.0"), 11995},
        {"Controfigure", "CON.1", "CON.10", QStringLiteral("1 12 23 34 45 56 67 78 89    S.1"), 11995},
    };
    for (const auto& a : membri) {
        const auto* m = qn::TrovaMembroFormazione(a.nome);
        auto* w = Apri(a.nome);
        ASSERT_NE(w, nullptr) << a.nome;
        EXPECT_FALSE(Voce(m)->isEnabled());
        EXPECT_EQ(w->windowTitle(), qs(m->titolo));
        const FlexGrid* g = w->MSFlexGrid1;
        EXPECT_TRUE(g->isVisible());
        EXPECT_FALSE(w->MSFlexGrid2->isVisible());
        EXPECT_FALSE(w->Combo1->isVisible());
        EXPECT_FALSE(w->Combo1->isEnabled());
        EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
        EXPECT_EQ(g->TextMatrix(1, 1), QString::fromLatin1(a.prima));
        EXPECT_EQ(g->TextMatrix(1, g->cols() - 6), QString::fromLatin1(a.ultima));
        EXPECT_EQ(g->TextMatrix(1, g->cols() - 1), QStringLiteral("Per Ruota"));
        EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("Sto ="));
        EXPECT_EQ(g->TextMatrix(13, 0), QStringLiteral("VE"));
        EXPECT_EQ(w->List1->item(0)->text(), a.voce0);
        ControllaFigure(g, Atteso(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), *m, qn::SorteFormazione::Ambo));
        auto* s = CorniceDi(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width(), px(a.larghezza));
        // Its own height, or the whole window's where the fitted texts made it taller.
        EXPECT_EQ(s->height(), std::max(px(7580), MinimoFinestra(w).height() + AttornoAllaFinestra(w).height()));
        EXPECT_EQ(s->pos(), QPoint(0, 0));
        // The user cannot choose it again; a second opening by the program brings it forward.
        EXPECT_FALSE(qntestui::ScegliDalMenu(f_->menuBar(), Voce(m)));
        EXPECT_EQ(FinestraFormazione::Apri(f_.get(), *m), w);
        Premi(w->Command1[5]);
        QCoreApplication::processEvents();
        EXPECT_EQ(FinestraFormazione::Aperta(f_.get(), QString::fromLatin1(a.nome)), nullptr);
        EXPECT_TRUE(Voce(m)->isEnabled());
    }
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QStringLiteral(" | ")).toStdString();
}

// Moving the range changes the labels at once and the figures only at the next run;
// the terno and estratto buttons run their own tables over the new range.
TEST_F(FinestreFormazione, IntervalloEtichetteEFigure) {
    auto* w = Apri("Figure");
    const auto* m = qn::TrovaMembroFormazione("Figure");
    const auto prima = Atteso(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), *m, qn::SorteFormazione::Ambo);
    Intervallo(1000, 3000);
    EXPECT_EQ(w->Label2->text(), f_->pannelloRicerca()->testoInizio());
    EXPECT_EQ(w->Label3->text(), f_->pannelloRicerca()->testoFine());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Estrazioni Analizzate : 2001"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("COMPLETO"));
    ControllaFigure(w->MSFlexGrid1, prima);
    Premi(w->Command1[2]);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA TERNO"));
    ControllaFigure(w->MSFlexGrid1, Atteso(*f_->sessione().archivio(), 1000, 3000, *m, qn::SorteFormazione::Terno));
    Intervallo(3000, 3000);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Estrazioni Analizzate : 1"));
    Premi(w->Command1[3]);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA ESTRATTO"));
    ControllaFigure(w->MSFlexGrid1, Atteso(*f_->sessione().archivio(), 3000, 3000, *m, qn::SorteFormazione::Estratto));
}

// The archive kind and the range labels are as wide as their texts, at every range:
// the grey behind the first draw ends with its text, not at the frame's edge.
TEST_F(FinestreFormazione, EtichetteAllaMisuraDelTesto) {
    auto* w = Apri("Complementari");
    ASSERT_NE(w, nullptr);
    for (const auto& [inizio, fine] : {std::pair{1, 9}, std::pair{5000, 10913}, std::pair{10900, 10913}}) {
        Intervallo(inizio, fine);
        for (const QLabel* e : {w->Label1, w->Label2, w->Label3, w->Label4}) {
            EXPECT_EQ(e->width(), e->sizeHint().width()) << e->objectName().toStdString() << " " << inizio;
            EXPECT_LT(e->x() + e->width(), e->parentWidget()->width()) << e->objectName().toStdString();
        }
    }
}

// A personal archive chosen in the personal archives window reaches the formation window
// at its next refresh: its labels and span stay as they were until the user comes back to
// it. Then it says "PERSONALIZZATO" and the next run covers all the archive's records,
// whatever the search range; its label keeps the range's count. A move of the range
// refreshes it too, back on the complete archive.
TEST_F(FinestreFormazione, ArchivioPersonaleInUso) {
    auto* w = Apri("Cadenze");
    const auto* m = qn::TrovaMembroFormazione("Cadenze");
    const QString percorso = ArchivioPersonale(QStringLiteral("PROVA.arc"), 5001, 5300);
    const int32_t inizio = w->InizioArchivioInUso, fine = w->FineArchivioInUso;
    Premi(w->Command4);
    ASSERT_NE(FinestraDi(f_->area()->activeSubWindow()), w);
    UsaArchivio(percorso);  // "Carica Archivio" in the personal archives window
    EXPECT_EQ(w->Label1->text(), QStringLiteral("COMPLETO"));
    EXPECT_EQ(w->InizioArchivioInUso, inizio);
    EXPECT_EQ(w->FineArchivioInUso, fine);
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("PERSONALIZZATO"));
    EXPECT_EQ(w->InizioArchivioInUso, 1);
    EXPECT_EQ(w->FineArchivioInUso, 300);
    EXPECT_EQ(w->Label4->text(),
              QStringLiteral("Estrazioni Analizzate : ") + QString::number(f_->sessione().fine() + 1 - f_->sessione().inizio()));
    Premi(w->Command1[1]);
    const auto s = qn::CaricaIstantanea(percorso.toStdString());
    ControllaFigure(w->MSFlexGrid1, Atteso(s, 1, 300, *m, qn::SorteFormazione::Ambo));
    // The cage reads back from the personal archive's last record.
    Premi(w->Command1[6]);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("300"));
    UsaArchivio(QString::fromStdString(f_->sessione().accesso().PercorsoArchivio));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("PERSONALIZZATO"));
    Intervallo(1000, 3000);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("COMPLETO"));
    EXPECT_EQ(w->InizioArchivioInUso, 1000);
    EXPECT_EQ(w->FineArchivioInUso, 3000);
}

// An empty personal archive gives its message, leaves the grid laid out without
// figures, the main window enabled and the ticker running; a missing one names its
// file and is not created.
TEST_F(FinestreFormazione, ArchivioInUsoVuotoOMancante) {
    auto* w = Apri("Decine");
    ArchivioPersonale(QStringLiteral("VUOTO.arc"), 1, 0);
    UsaArchivio(cartella() + QStringLiteral("/Impostazioni/VUOTO.arc"));
    ASSERT_TRUE(f_->barraStato()->Timer1.isActive());
    Premi(w->Command1[2]);
    QTest::qWait(60);
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Nessuna estrazione da elaborare: l'archivio in uso è vuoto"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA TERNO"));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(4, 1), QString());
    EXPECT_TRUE(w->MSFlexGrid1->redraw());
    EXPECT_TRUE(f_->isEnabled());
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    EXPECT_TRUE(f_->barraStato()->Timer1.isActive());

    const QString mancante = cartella() + QStringLiteral("/Impostazioni/MANCANTE.arc");
    UsaArchivio(mancante);
    Premi(w->Command1[6]);
    QTest::qWait(60);
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Impossibile leggere l'archivio in uso:\nMANCANTE.arc"));
    EXPECT_FALSE(qn::EsisteFile(mancante.toStdString()));
    EXPECT_FALSE(w->MSFlexGrid2->isVisible());
    EXPECT_TRUE(f_->barraStato()->Timer1.isActive());

    // A file with more draws than the complete archive (one that grew after it was chosen)
    // is no personal archive: the message says so.
    const int32_t completo = f_->sessione().numeroEstrazioni();
    const QString grande = ArchivioPersonale(QStringLiteral("GRANDE.arc"), 1, completo);
    {
        const std::string lotto = qn::LeggiTutto(grande.toStdString());
        qn::SostituisciFile(grande.toStdString(), lotto + lotto.substr(0, qn::DimensioneRecordEstrazione));
    }
    UsaArchivio(grande);
    Premi(w->Command1[1]);
    QTest::qWait(60);
    ASSERT_EQ(risposte_->testi.size(), 3);
    EXPECT_EQ(risposte_->testi[2].toStdString(),
              QStringLiteral("Impossibile leggere l'archivio in uso:\nGRANDE.arc\nIl file contiene %1 estrazioni, più "
                             "dell'archivio completo (%2 estrazioni), e non può essere un archivio personale")
                  .arg(completo + 1)
                  .arg(completo)
                  .toStdString());
    EXPECT_TRUE(f_->barraStato()->Timer1.isActive());
}

// "OK" marks the current delays above the threshold in every block, "Per Ruota"
// included; the sort cycles ascending, descending, ascending, the marks and the cyan
// cells travel with their wheels, and the "Tutte" row stays where it is.
TEST_F(FinestreFormazione, EvidenziaEOrdina) {
    Intervallo(1, 500);
    // The narrowest and the widest table.
    for (const char* nome : {"Decine", "Consecutivi"}) {
        auto* w = Apri(nome);
        FlexGrid* g = w->MSFlexGrid1;
        const auto* m = qn::TrovaMembroFormazione(nome);
        const auto r = Atteso(*f_->sessione().archivio(), 1, 500, *m, qn::SorteFormazione::Ambo);
        Scrivi(w->text1, QStringLiteral("12/5"));
        Premi(w->Command3);
        for (int c = 1; c < g->cols(); c += 3)
            for (int riga = 4; riga <= 13; ++riga) {
                const bool sopra = r.cella(riga, c).valore > 12;
                EXPECT_EQ(g->cellBackColor(riga, c), sopra ? Giallo : (qn::BloccoPari(c) ? GrigioChiaro : Bianco))
                    << riga << "," << c;
            }
        // At the threshold a delay stays unmarked, one above it is marked.
        int rigaMassima = 4, colonnaMassima = 1;
        for (int c = 1; c < g->cols(); c += 3)
            for (int riga = 4; riga <= 13; ++riga)
                if (r.cella(riga, c).valore > r.cella(rigaMassima, colonnaMassima).valore) rigaMassima = riga, colonnaMassima = c;
        const int64_t massimo = *r.cella(rigaMassima, colonnaMassima).valore;
        ASSERT_GE(massimo, 1) << nome;
        for (int64_t soglia : {massimo, massimo - 1}) {
            Scrivi(w->text1, QString::number(soglia));
            Premi(w->Command3);
            EXPECT_EQ(g->cellBackColor(rigaMassima, colonnaMassima),
                      soglia < massimo ? Giallo : (qn::BloccoPari(colonnaMassima) ? GrigioChiaro : Bianco))
                << nome << " " << soglia;
        }
        // A second threshold leaves no stale mark.
        Scrivi(w->text1, QStringLiteral("99999"));
        Premi(w->Command3);
        for (int riga = 4; riga <= 13; ++riga) EXPECT_EQ(g->cellBackColor(riga, 1), Bianco);
        Scrivi(w->text1, QString());
        Premi(w->Command3);

        // The colour and the figures of each wheel, to follow them through the sorts.
        auto impronta = [&](int riga) {
            QStringList v;
            for (int c = 0; c < g->cols(); ++c) v << g->TextMatrix(riga, c) + g->cellBackColor(riga, c).name();
            return v.join(QLatin1Char('|'));
        };
        std::map<QString, QString> perRuota;
        for (int riga = 4; riga <= 13; ++riga) perRuota[g->TextMatrix(riga, 0)] = impronta(riga);
        const QString tutte = impronta(3);
        const int colonna = 5;  // "Sto =" of the second block
        auto valori = [&] {
            std::vector<int64_t> v;
            for (int riga = 4; riga <= 13; ++riga) v.push_back(g->TextMatrix(riga, colonna) == QStringLiteral("-") ? -1 : g->TextMatrix(riga, colonna).toLongLong());
            return v;
        };
        Clic(g, 7, colonna);
        EXPECT_EQ(g->TextMatrix(2, colonna), QStringLiteral("Sto \u00ab"));
        const auto crescenti = valori();
        EXPECT_TRUE(std::is_sorted(crescenti.begin(), crescenti.end()));
        Clic(g, 7, colonna);
        EXPECT_EQ(g->TextMatrix(2, colonna), QStringLiteral("Sto \u00bb"));
        auto v = valori();
        EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
        Clic(g, 7, 1);
        EXPECT_EQ(g->TextMatrix(2, colonna), QStringLiteral("Sto ="));
        EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Rit \u00ab"));
        for (int riga = 4; riga <= 13; ++riga) EXPECT_EQ(impronta(riga), perRuota[g->TextMatrix(riga, 0)]) << riga;
        EXPECT_EQ(impronta(3), tutte);
        // The wheel names and the corner are no sort key.
        const QString prima = impronta(4);
        Clic(g, 5, 0);
        Clic(g, 0, 0);
        EXPECT_EQ(impronta(4), prima);
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral(" "));
        // A new table starts from the natural order with plain headings.
        Premi(w->Command1[3]);
        EXPECT_EQ(g->TextMatrix(4, 0), QStringLiteral("BA"));
        EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Rit ="));
        Premi(w->Command1[5]);
        QCoreApplication::processEvents();
    }
}

// The threshold box takes digits and "/" only, typed or pasted, as many as the member's
// box holds (the number progressions five, the others no limit of their own), and
// leaves the clipboard alone; a click empties it.
TEST_F(FinestreFormazione, SogliaEAppunti) {
    QClipboard* appunti = QGuiApplication::clipboard();
    for (const auto& [nome, atteso] : {std::pair{"Decine", "12/34567"}, std::pair{"TerzineSim", "12/34"}}) {
        auto* w = Apri(nome);
        ASSERT_NE(w, nullptr) << nome;
        appunti->setText(QStringLiteral("testo dell'utente"));
        ASSERT_TRUE(qntestui::CliccaComeUtente(w->text1));
        ASSERT_TRUE(qntestui::DigitaComeUtente(w->text1, QStringLiteral("1a.- 2/34567")));
        EXPECT_EQ(w->text1->text(), QString::fromLatin1(atteso)) << nome;
        EXPECT_EQ(appunti->text(), QStringLiteral("testo dell'utente"));
        Premi(w->Command1[5]);
        QCoreApplication::processEvents();
    }
    auto* w = Apri("Figure");
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->text1));
    EXPECT_EQ(w->text1->text(), QString());
    appunti->setText(QStringLiteral("3x"));
    ASSERT_TRUE(qntestui::PremiComeUtente(w->text1, Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(w->text1->text(), QString());
    appunti->setText(QStringLiteral("7/1"));
    ASSERT_TRUE(qntestui::PremiComeUtente(w->text1, Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(w->text1->text(), QStringLiteral("7/1"));
    ASSERT_TRUE(qntestui::CliccaComeUtente(w->text1));
    EXPECT_EQ(w->text1->text(), QString());
    EXPECT_EQ(appunti->text(), QStringLiteral("7/1"));
}

// "Colore" starts from the colour chosen last and changes nothing on cancel.
TEST_F(FinestreFormazione, Colore) {
    auto* w = Apri("Decine");
    EXPECT_EQ(w->coloreEvidenza(), Giallo);
    auto rispondi = [](bool accetta, QColor colore, QColor* iniziale) {
        QTimer::singleShot(50, [=] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QColorDialog*>(t); d && d->isVisible()) {
                    if (iniziale) *iniziale = d->currentColor();
                    if (accetta) {
                        d->setCurrentColor(colore);
                        d->accept();
                    } else {
                        d->reject();
                    }
                }
        });
    };
    rispondi(true, QColor(200, 10, 10), nullptr);
    Premi(w->Command2);
    EXPECT_EQ(w->coloreEvidenza(), QColor(200, 10, 10));
    QColor iniziale;
    rispondi(false, QColor(), &iniziale);
    Premi(w->Command2);
    EXPECT_EQ(iniziale, QColor(200, 10, 10));
    EXPECT_EQ(w->coloreEvidenza(), QColor(200, 10, 10));
    // The button wears the colour picked, its caption readable on it, dark or light.
    for (const QColor& scelto : {QColor(0, 0, 128), QColor(0, 0, 255), QColor(255, 255, 192)}) {
        qntestui::RispondiColore colore(scelto);
        Premi(w->Command2);
        ASSERT_TRUE(colore.risposto);
        const QImage img = w->Command2->grab().toImage();
        EXPECT_EQ(img.pixelColor(4, img.height() / 2), scelto);
        EXPECT_GE(qntestui::ContrastoDidascalia(w->Command2), 4.5) << scelto.name().toStdString();
    }
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// A table run and the cage view start the ticker again at their end, whatever state the
// user had left it in.
TEST_F(FinestreFormazione, FineDelleCorseRiaccendeIlTicker) {
    auto* w = Apri("Decine");
    for (const auto& [come, pulsante] : {std::pair{"tabella", w->Command1[2]}, std::pair{"gabbie", w->Command1[6]}}) {
        ASSERT_TRUE(qntestui::FermaScorrimentiComeUtente(*f_)) << come;
        Premi(pulsante);
        EXPECT_TRUE(qntestui::Scorrimenti(*f_).ticker) << come;
    }
}

// The cage view: depth 18 then 36, the headings and the wheel names; a table button
// brings the table back and hides the cage and the depth list.
TEST_F(FinestreFormazione, Gabbie) {
    auto* w = Apri("Controfigure");
    FlexGrid* c = w->MSFlexGrid2;
    Premi(w->Command1[6]);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(w->MSFlexGrid1->isVisible());
    EXPECT_TRUE(w->Combo1->isVisible());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_EQ(c->rows(), 19);
    EXPECT_EQ(c->cols(), 24);
    EXPECT_EQ(c->TextMatrix(0, 2), QStringLiteral("Co 1"));
    EXPECT_EQ(c->TextMatrix(0, 11), QStringLiteral("Co10"));
    EXPECT_EQ(c->TextMatrix(0, 23), QStringLiteral("Co10"));
    EXPECT_EQ(c->TextMatrix(0, 12), QString());
    EXPECT_EQ(c->colWidth(12), 0);
    EXPECT_EQ(c->TextMatrix(1, 13), QStringLiteral("BA"));
    EXPECT_EQ(c->TextMatrix(11, 13), QStringLiteral("Tot"));
    EXPECT_EQ(c->TextMatrix(1, 0), QString::number(f_->sessione().fine()));
    EXPECT_EQ(c->TextMatrix(18, 0), QString::number(f_->sessione().fine() - 17));
    EXPECT_EQ(c->TextMatrix(18, 1), QStringLiteral("17"));
    int somma = 0;
    for (int k = 2; k <= 11; ++k) somma += c->TextMatrix(1, k).toInt();
    EXPECT_EQ(somma, 50);
    for (int k = 14; k <= 23; ++k) {
        int colonna = 0;
        for (int r = 1; r <= 18; ++r) colonna += c->TextMatrix(r, k - 12).toInt();
        EXPECT_EQ(c->TextMatrix(11, k).toInt(), colonna) << k;
    }
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo1, QStringLiteral("36")));
    EXPECT_EQ(c->rows(), 37);
    EXPECT_EQ(c->TextMatrix(36, 1), QStringLiteral("35"));
    // Choosing the depth on show again runs the view again, over the range as it is now.
    const int32_t fine = f_->sessione().fine() - 100;
    Intervallo(fine - 10, fine);
    ASSERT_TRUE(qntestui::ScegliComeUtente(w->Combo1, QStringLiteral("36")));
    EXPECT_EQ(c->TextMatrix(1, 0).toInt(), fine);
    EXPECT_EQ(c->TextMatrix(36, 0).toInt(), fine - 35);
    // A depth chosen with the arrow keys counts as well.
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_Down);
    EXPECT_EQ(c->rows(), 55);
    EXPECT_EQ(c->TextMatrix(54, 1), QStringLiteral("53"));
    Premi(w->Command1[1]);
    EXPECT_TRUE(w->MSFlexGrid1->isVisible());
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(w->Combo1->isVisible());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
}

// "Elabora Serie": its messages; each press opens a series window on the selected
// group's numbers, in the group's order.
TEST_F(FinestreFormazione, ElaboraSerie) {
    auto* w = Apri("Controfigure");
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    Premi(w->Command1[0]);
    QTest::qWait(60);
    ASSERT_EQ(risposte_->testi.size(), 1);
    EXPECT_EQ(risposte_->testi[0], QStringLiteral("Selezionare una Serie dal Listato"));
    EXPECT_TRUE(SerieAperte().empty());

    ASSERT_TRUE(qntestui::CliccaVoce(w->List1, 2));
    // A Ctrl+click on the chosen group keeps it chosen.
    const QRect voce = w->List1->visualItemRect(w->List1->item(2));
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, Qt::ControlModifier, voce.center());
    EXPECT_EQ(w->List1->selectedItems().size(), 1);
    ElaboraSerie(w);
    ElaboraSerie(w);
    const std::vector<int> gruppo{3, 14, 25, 36, 47, 58, 69, 80, 11};
    EXPECT_EQ(SerieAperte(), (std::vector<std::vector<int>>{gruppo, gruppo}));
    EXPECT_EQ(f_->sessione().serieCorrente(), QStringLiteral("3 14 25 36 47 58 69 80 11    S.3"));
    ASSERT_EQ(risposte_->testi.size(), 1);
    // No member has an empty list: the window's guard is reached by emptying it.
    w->List1->clear();
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    Premi(w->Command1[0]);
    QTest::qWait(60);
    ASSERT_EQ(risposte_->testi.size(), 2);
    EXPECT_EQ(risposte_->testi[1], QStringLiteral("Non ci sono serie da elaborare"));
}

// The table grid follows the window's width: less twice its left and 150 twips in a
// normal window, less its left and 400 maximised, never below nothing.
TEST_F(FinestreFormazione, Ridimensiona) {
    auto* w = Apri("Decine");
    auto* s = CorniceDi(w);
    ASSERT_NE(s, nullptr);
    const int sinistra = w->MSFlexGrid1->x();
    // The frame's width around the window: the grid stays inside the window also while the
    // window scrolls in its frame, or stands narrower than the frame's room.
    const auto cornice = [&] { return w->width() + s->width() - s->contentsRect().width(); };
    EXPECT_EQ(w->MSFlexGrid1->width(), cornice() - 2 * sinistra - px(150));
    EXPECT_LE(w->MSFlexGrid1->x() + w->MSFlexGrid1->width(), w->width());
    s->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->MSFlexGrid1->width(), s->width() - sinistra - px(400));
    s->showNormal();
    s->resize(60, 300);
    QCoreApplication::processEvents();
    // Cut to the part in sight, where its own scroll bar shows; never wider than its rule.
    EXPECT_LE(w->MSFlexGrid1->width(), std::max(0, cornice() - 2 * sinistra - px(150)));
    EXPECT_LE(w->MSFlexGrid1->x() + w->MSFlexGrid1->width(), w->width());
    EXPECT_GE(w->MSFlexGrid1->width(), 0);

    // Minimised, a resize leaves the grid alone, and a run laid out meanwhile (started from
    // the window's code: the user cannot reach its buttons) makes it as wide as its columns;
    // the window's rule holds again once it is back.
    s->resize(px(11495), px(7580));
    QCoreApplication::processEvents();
    const int normale = w->MSFlexGrid1->width();
    s->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->MSFlexGrid1->width(), normale);
    for (const int indice : {3, 1}) {
        w->Command1[indice]->click();
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        int colonne = 0;
        for (int c = 0; c < w->MSFlexGrid1->cols(); ++c) colonne += w->MSFlexGrid1->larghezzaData(c);
        EXPECT_EQ(w->MSFlexGrid1->width(), colonne) << indice;
    }
    s->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->MSFlexGrid1->width(), cornice() - 2 * sinistra - px(150));
}

// A member that is only a row of data: groups of different sizes, no terno, no cage, a
// tick list. The same window serves it: its table against the engine, only the runs it
// offers, one tick at a time and the ticked group handed on.
TEST_F(FinestreFormazione, MembroDiSoliDati) {
    qn::MembroFormazione m;
    m.nome = "Prova";
    m.titolo = "PROVA";
    m.voci = {"1 2", "3 4 5 6 7", "88 89 90 1"};
    m.prefisso = "PR.";
    m.sorti = {qn::SorteFormazione::Ambo, qn::SorteFormazione::Estratto};
    m.sinistraElaboraSerie = 6720;
    m.listaASpunte = true;
    auto* w = FinestraFormazione::Apri(f_.get(), m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFlexGrid1->cols(), 13);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 7), QStringLiteral("PR.3"));
    ControllaFigure(w->MSFlexGrid1, Atteso(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), m, qn::SorteFormazione::Ambo));
    // No terno and no cage: the user finds neither button.
    EXPECT_FALSE(qntestui::CliccaComeUtente(w->Command1[2]));
    EXPECT_FALSE(qntestui::CliccaComeUtente(w->Command1[6]));
    EXPECT_EQ(w->Command1[0]->x(), px(6720));
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
    EXPECT_EQ(w->MSFlexGrid2, nullptr);
    EXPECT_EQ(w->Combo1, nullptr);
    Premi(w->Command1[3]);
    ControllaFigure(w->MSFlexGrid1,
                    Atteso(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), m, qn::SorteFormazione::Estratto));

    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->List1->item(i)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(qntestui::SpuntaComeUtente(w->List1, 0));
    ASSERT_TRUE(qntestui::SpuntaComeUtente(w->List1, 2));
    EXPECT_EQ(w->List1->item(0)->checkState(), Qt::Unchecked);
    ElaboraSerie(w);
    EXPECT_EQ(SerieAperte(), (std::vector<std::vector<int>>{{88, 89, 90, 1}}));
}

// The nine windows without the cage view open from their menu items on their ambo
// table, with only their own item disabled; they show "Elabora Terno" where they offer
// it and never the cage button, whose index, like any unknown one, does nothing; the
// threshold box of the progression and pair windows takes five characters; Esc closes them.
TEST_F(FinestreFormazione, FinestreAGrigliaDaMenu) {
    std::vector<const qn::MembroFormazione*> griglie;
    for (const auto& m : qn::MembriFormazione())
        if (!m.gabbia) griglie.push_back(&m);
    ASSERT_FALSE(griglie.empty());
    for (const qn::MembroFormazione* m : griglie) {
        const char* nome = m->nome.c_str();
        auto* w = Apri(nome);
        ASSERT_NE(w, nullptr) << nome;
        for (const qn::MembroFormazione* altro : griglie) EXPECT_EQ(Voce(altro)->isEnabled(), altro != m) << nome;
        EXPECT_EQ(w->windowTitle(), qs(m->titolo));
        const int G = static_cast<int>(m->voci.size());
        const FlexGrid* g = w->MSFlexGrid1;
        ASSERT_EQ(g->cols(), qn::ColonneTabellaFormazione(G)) << nome;
        // The windows of the progressions (groups n, n + G, ...) and the pair windows write
        // their tables in blue.
        const bool coppie = m->nome == "Complementari" || m->nome == "Consecutivi" || m->nome == "Simmetrici";
        const bool blu = coppie || m->nome == "TerzineSim" || m->nome == "CinquinePentagonali" ||
                         m->nome == "SestineEsagonali";
        EXPECT_EQ(g->palette().color(QPalette::Text) == QColor(0, 0, 255), blu) << nome;
        EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
        EXPECT_EQ(g->TextMatrix(1, 1), qs(m->prefisso) + QStringLiteral("1"));
        EXPECT_EQ(g->TextMatrix(1, g->cols() - 4), qs(m->prefisso) + QString::number(G));
        EXPECT_EQ(g->TextMatrix(1, g->cols() - 1), QStringLiteral("Per Ruota"));
        ControllaFigure(g, Atteso(*f_->sessione().archivio(), f_->sessione().inizio(), f_->sessione().fine(), *m,
                                  qn::SorteFormazione::Ambo));
        ASSERT_EQ(w->List1->count(), G);
        EXPECT_EQ(w->List1->item(0)->text(), qs(qn::VociListaMembro(*m).front()));
        // A tick box on every item, none ticked, or no box at all.
        for (int i = 0; i < G; ++i) {
            const QVariant spunta = w->List1->item(i)->data(Qt::CheckStateRole);
            EXPECT_EQ(spunta.isValid(), m->listaASpunte) << nome << " " << i;
            if (spunta.isValid()) {
                EXPECT_EQ(spunta.value<Qt::CheckState>(), Qt::Unchecked) << nome << " " << i;
            }
        }
        const bool terno = std::find(m->sorti.begin(), m->sorti.end(), qn::SorteFormazione::Terno) != m->sorti.end();
        EXPECT_EQ(qntestui::VistoDallUtente(w->Command1[2]), terno) << nome;
        EXPECT_FALSE(qntestui::VistoDallUtente(w->Command1[6])) << nome;
        EXPECT_EQ(w->Command1[6]->text(), QStringLiteral("Gabbie"));
        EXPECT_EQ(w->Command1[0]->x(), px(m->sinistraElaboraSerie)) << nome;
        EXPECT_EQ(w->MSFlexGrid2, nullptr);
        EXPECT_EQ(w->Combo1, nullptr);
        // The buttons the member hides take no click.
        EXPECT_FALSE(qntestui::CliccaComeUtente(w->Command1[6])) << nome;
        if (!terno) {
            EXPECT_FALSE(qntestui::CliccaComeUtente(w->Command1[2])) << nome;
        }
        EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO")) << nome;
        EXPECT_TRUE(g->isVisible());
        auto* s = CorniceDi(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width(), px(11495)) << nome;
        EXPECT_EQ(s->height(), std::max(px(7580), MinimoFinestra(w).height() + AttornoAllaFinestra(w).height()));
        ASSERT_TRUE(qntestui::CliccaComeUtente(w->text1));
        ASSERT_TRUE(qntestui::DigitaComeUtente(w->text1, QStringLiteral("123456")));
        // The progression and pair windows hold five characters; the others take them all.
        const bool cinque = blu;
        EXPECT_EQ(w->text1->text(), cinque ? QStringLiteral("12345") : QStringLiteral("123456")) << nome;

        ASSERT_TRUE(qntestui::CliccaVoce(w->List1, 0));
        ASSERT_TRUE(qntestui::PremiComeUtente(w->List1, Qt::Key_Escape));
        QCoreApplication::processEvents();
        if (!m->chiudiConEsc) {
            // A window without a cancel button stays; its "Chiudi" closes it.
            ASSERT_EQ(FinestraFormazione::Aperta(f_.get(), qs(m->nome)), w) << nome;
            Premi(w->Command1[5]);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(FinestraFormazione::Aperta(f_.get(), qs(m->nome)), nullptr) << nome;
        EXPECT_TRUE(Voce(m)->isEnabled()) << nome;
    }
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QStringLiteral(" | ")).toStdString();
}

// A tick list: none ticked at opening; a click on group 3 then on group 5 leaves only 5
// ticked, and neither a second click nor its box unticks it; the arrow keys move the tick
// with the current group; each "Elabora Serie" opens a series window on the ticked group,
// the ring's last pair as 90 and 1.
TEST_F(FinestreFormazione, SpuntaEConsegna) {
    auto* w = Apri("Consecutivi");
    ASSERT_NE(w, nullptr);
    QListWidget* l = w->List1;
    // The series windows open over the list: the window comes forward first.
    auto clic = [&](int riga) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(w));
        ASSERT_TRUE(qntestui::CliccaVoce(l, riga)) << riga;
    };
    auto spuntate = [&] {
        std::vector<int> v;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) v.push_back(i);
        return v;
    };
    EXPECT_TRUE(spuntate().empty());
    // The list taking the focus from the keyboard chooses nothing.
    ASSERT_TRUE(qntestui::AttivaComeUtente(w));
    l->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(spuntate().empty());
    clic(2);
    EXPECT_EQ(spuntate(), std::vector<int>{2});
    clic(4);
    EXPECT_EQ(spuntate(), std::vector<int>{4});
    clic(4);
    ASSERT_TRUE(qntestui::SpuntaComeUtente(l, 4, false));  // a click on its box
    EXPECT_EQ(spuntate(), std::vector<int>{4});
    // The arrow keys move the tick with the current group.
    for (Qt::Key tasto : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        ASSERT_TRUE(qntestui::PremiComeUtente(l, tasto));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(l->currentRow(), 5);
    EXPECT_EQ(spuntate(), std::vector<int>{5});
    ElaboraSerie(w);
    ElaboraSerie(w);
    clic(89);
    ElaboraSerie(w);
    EXPECT_EQ(SerieAperte(), (std::vector<std::vector<int>>{{6, 7}, {6, 7}, {90, 1}}));
    EXPECT_EQ(f_->sessione().serieCorrente(), QStringLiteral("90 1   S.90"));
    EXPECT_TRUE(risposte_->testi.isEmpty());
}

// The toolbar's print button on a pair window goes straight to the default printer:
// "Ambi Consecutivi" prints its table under the page heading with its caption, the other
// two pair windows print their image, with no heading.
TEST_F(FinestreFormazione, StampaSullaPredefinita) {
    QTemporaryDir d;
    struct Caso {
        const char* nome;
        bool griglia;  // the table cell by cell, else the window's image
    };
    const Caso casi[] = {{"Consecutivi", true}, {"Complementari", false}, {"Simmetrici", false}};
    QAction* stampa = f_->menuPrincipale()->pulsante(QStringLiteral("stampa"));
    ASSERT_NE(stampa, nullptr);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto* w = Apri(caso.nome);
        ASSERT_NE(w, nullptr);
        const QString pdf = d.path() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(caso.nome));
        const int dialoghi = qntestui::StampaSullaPredefinita(pdf, [&] {
            stampa->trigger();
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(dialoghi, 0);
        ASSERT_TRUE(QFile::exists(pdf));
        const QString testo = qntestui::TestoPdf(pdf, 1);
        const QString testata = QStringLiteral("**** ") + w->windowTitle() + QStringLiteral(" ****");
        EXPECT_EQ(testo.contains(testata), caso.griglia) << testo.left(200).toStdString();
        if (caso.griglia) {
            EXPECT_TRUE(testo.contains(w->MSFlexGrid1->TextMatrix(1, 1))) << testo.left(200).toStdString();
        } else {
            EXPECT_GE(qntestui::ImmaginiPdf(pdf), 1);
        }
        Premi(w->Command1[5]);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(risposte_->testi.isEmpty()) << risposte_->testi.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace QN_FILE_PROVA
