// The full prediction window on a real program folder, with its real timers: the balls,
// stopping a run, the highlight, the saves, the printout, the check window; and the
// Nostradamus window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <memory>

#include "Pdf.h"
#include "StampaProva.h"
#include "Supporto.h"
#include "TestiTagliati.h"
#include "predictions/Nostradamus.h"
#include "predictions/PrevisioneStatistica.h"
#include "predictions/VerificaStatistica.h"
#include "series/ArchivioSerie.h"
#include "ui/app/BarraStato.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/Sessione.h"
#include "ui/predictions/Nostradamus.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/predictions/Palline.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/predictions/VerificaPrevisioni.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/VistaRighe.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

bool Aspetta(const std::function<bool()>& condizione, int millisecondi = 60000) {
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < millisecondi) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condizione();
}

// A click where the user clicks `b`.
void Premi(QWidget* b) { ASSERT_TRUE(qntestui::CliccaComeUtente(b)) << b->objectName().toStdString(); }

// Runs `azione` on the save dialog as soon as it shows (while the caller sits in its exec).
void AlDialogo(std::function<void(OpzionePrevisione*)> azione) {
    qntestui::QuandoSiApre<OpzionePrevisione>(std::move(azione));
}

// The balls the user sees over the work area.
int PallineVisibili(QWidget* area) {
    int n = 0;
    for (auto* p : area->findChildren<Palline*>()) n += p->isVisible() ? 1 : 0;
    return n;
}

QString TestoPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    p.waitForFinished(30000);
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    testo.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return testo;
}

class PrevisioneStatistica : public qntestui::ProvaProgramma {
protected:
    // Each test changes the folder's files: a folder of its own.
    PrevisioneStatistica() : ProvaProgramma(QMessageBox::Yes, true, Cartella::PerOgniProva) {}

    QAction* Voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    const qn::Istantanea& Archivio() const { return *f_->sessione().archivio(); }
    std::string Cartella() const { return cartella().toStdString(); }

    TemplateShape* Apri() {
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuPrevisioniElabora")));
        QCoreApplication::processEvents();
        return FinestraFiglia::Trova<TemplateShape>(f_.get());
    }

    // Chooses a wheel (0..10) and runs the prediction to its last ball.
    void Esegui(TemplateShape* t, int opzione) {
        if (opzione >= 0) Premi(t->Option1[static_cast<std::size_t>(opzione)]);
        Premi(t->Command3);
        ASSERT_TRUE(t->inCorso());
        ASSERT_TRUE(Aspetta([&] { return !t->inCorso(); }));
    }

    QString UltimoMessaggio() const { return risposte_->testi.isEmpty() ? QString() : risposte_->testi.last(); }

};

TEST_F(PrevisioneStatistica, AperturaSenzaRuotaEMessaggi) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Previsioni Statistiche"));
    EXPECT_FALSE(Voce("mnuPrevisioniElabora")->isEnabled());
    for (auto* o : t->Option1) EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(t->Combo1->count(), 10);
    EXPECT_EQ(t->Combo1->itemText(0), QStringLiteral("10 Elementi"));
    EXPECT_EQ(t->Combo1->itemText(1), QStringLiteral(" 9 Elementi"));
    EXPECT_EQ(t->Combo1->itemText(9), QStringLiteral("1 Elemento"));
    EXPECT_EQ(t->Combo1->currentText(), QStringLiteral(" 5 Elementi"));
    EXPECT_FALSE(t->Combo1->isEditable());
    EXPECT_EQ(t->HScroll1->maximum(), Archivio().ultimo);
    EXPECT_EQ(t->HScroll1->value(), Archivio().ultimo);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(lun|mar|mer|gio|ven|sab|dom) \\d\\d/\\d\\d/\\d{4}$"))
                    .match(t->Label1->text())
                    .hasMatch())
        << t->Label1->text().toStdString();

    // The draw chooser sits 360 twips into the parameters band.
    EXPECT_EQ(t->Frame3->y(), px(360));

    const std::vector<std::pair<QPushButton*, const char*>> senzaRuota{
        {t->Command3, "Selezionare una Ruota"}, {t->Command6, "Selezionare una Ruota"},
        {t->Command7, "Selezionare una Ruota"}, {t->Command4, "Elaborare Previsione"},
        {t->Command5, "Elaborare Previsione"}};
    for (auto [b, testo] : senzaRuota) {
        Premi(b);
        EXPECT_EQ(UltimoMessaggio(), QString::fromUtf8(testo)) << b->objectName().toStdString();
    }
    Premi(t->Option1[7]);
    Premi(t->Command6);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Elaborare Previsioni"));
    Premi(t->Command7);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Elaborare Previsioni"));
    EXPECT_FALSE(t->inCorso());

    // "Tutte" switches the outings on one wheel off; a wheel switches it back on, unticked.
    Premi(t->Option1[10]);
    EXPECT_FALSE(t->Check1[3]->isEnabled());
    EXPECT_FALSE(t->Check1[3]->isChecked());
    Premi(t->Option1[2]);
    EXPECT_TRUE(t->Check1[3]->isEnabled());
    EXPECT_FALSE(t->Check1[3]->isChecked());
    // The presence statistics cannot be switched off.
    Premi(t->Check1[0]);
    EXPECT_TRUE(t->Check1[0]->isChecked());
    // The complete prediction disables the wheels; leaving it enables them again.
    Premi(t->Check2);
    for (auto* o : t->Option1) EXPECT_FALSE(o->isEnabled());
    Premi(t->Check2);
    for (auto* o : t->Option1) EXPECT_TRUE(o->isEnabled());
    EXPECT_TRUE(t->Option1[2]->isChecked());

    Premi(t->Command2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FinestraFiglia::Trova<TemplateShape>(f_.get()));
    EXPECT_TRUE(Voce("mnuPrevisioniElabora")->isEnabled());
}

// A disabled control is drawn in the greyed text of the desktop, also where the window
// paints its own colours: the outings on one wheel under "Tutte", and "Evidenzia" while
// the balls fly (the other action buttons are greyed then, and so must it be).
TEST_F(PrevisioneStatistica, IComandiSpentiSiVedonoSpenti) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    auto testoSpento = [](QWidget* w, QPalette::ColorRole ruolo) {
        return std::pair(w->palette().color(QPalette::Disabled, ruolo).name(),
                         QApplication::palette(w).color(QPalette::Disabled, ruolo).name());
    };
    Premi(t->Option1[10]);
    ASSERT_FALSE(t->Check1[3]->isEnabled());
    const auto [criterio, criterioAtteso] = testoSpento(t->Check1[3], QPalette::WindowText);
    EXPECT_EQ(criterio, criterioAtteso);

    for (bool evidenziaAccesa : {false, true}) {
        if (evidenziaAccesa) Premi(t->Command5);  // on: the next run turns it off
        Premi(t->Command3);
        ASSERT_TRUE(t->inCorso());
        EXPECT_FALSE(t->Command5->isEnabled());
        const auto [evidenzia, evidenziaAtteso] = testoSpento(t->Command5, QPalette::ButtonText);
        EXPECT_EQ(evidenzia, evidenziaAtteso) << evidenziaAccesa;
        EXPECT_EQ(t->Command5->palette().color(QPalette::Disabled, QPalette::ButtonText).name(),
                  t->Command3->palette().color(QPalette::Disabled, QPalette::ButtonText).name());
        ASSERT_TRUE(Aspetta([&] { return !t->inCorso(); }));
        ASSERT_TRUE(t->Command5->isEnabled());
    }
    // Its "on" colour stays while it can be pressed.
    Premi(t->Command5);
    EXPECT_EQ(t->Command5->palette().color(QPalette::Active, QPalette::Button), QColor(0, 255, 255));
    Premi(t->Command5);
}

TEST_F(PrevisioneStatistica, LePallineAtterranoConILoroColori) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    const int32_t base = Archivio().ultimo - 5;
    t->HScroll1->setValue(base);
    Esegui(t, 7);  // Roma, 5 numbers
    const auto atteso = qn::TrovaNumeri(Archivio(), base, 8, false, 5, {true, true, true});
    ASSERT_TRUE(t->previsione());
    EXPECT_EQ(t->previsione()->blocchi.front().numeri, atteso.blocchi.front().numeri);
    ASSERT_EQ(atteso.blocchi.front().numeri.size(), 5u);
    const std::array<int, 5> rossi{220, 140, 60, 0, 0};
    for (int k = 1; k <= 5; ++k) {
        const auto& s = t->slot(k);
        EXPECT_TRUE(s.visibile) << k;
        EXPECT_EQ(s.riempimento, QColor(rossi[static_cast<std::size_t>(k - 1)], 0, 0)) << k;
        EXPECT_EQ(s.testo, Palline::TestoNumero(atteso.blocchi.front().numeri[static_cast<std::size_t>(k - 1)]));
        // The number lands in 12 points, light cyan.
        EXPECT_EQ(s.punti, 12) << k;
        EXPECT_EQ(s.coloreTesto, QColor(128, 255, 255)) << k;
        if (k > 1) {
            EXPECT_GT(s.box.left(), t->slot(k - 1).box.right()) << k;
        }
    }
    EXPECT_FALSE(t->slot(6).visibile);
    EXPECT_EQ(Palline::TestoNumero(7), QStringLiteral("  7"));
    EXPECT_EQ(Palline::TestoNumero(45), QStringLiteral("45"));
    for (QPushButton* b : {t->Command3, t->Command4, t->Command5, t->Command6, t->Command7}) EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(PallineVisibili(f_->area()->viewport()), 0);

    // The highlight blinks the numbers that came out on Roma in the draw the slider shows.
    int32_t uscita = 0;
    for (int32_t d = base + 1; d <= Archivio().ultimo && !uscita; ++d)
        for (int16_t x : Archivio().estrazione(d).Numeri[7])
            for (int n : atteso.blocchi.front().numeri)
                if (x == n) uscita = d;
    if (uscita) {
        t->HScroll1->setValue(uscita);
        Premi(t->Command5);
        bool ciano = false;
        Aspetta([&] {
            for (int k = 1; k <= 5; ++k) ciano = ciano || t->slot(k).riempimento == QColor(0, 255, 255);
            return ciano;
        }, 2000);
        EXPECT_TRUE(ciano);
        Premi(t->Command5);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(t->slot(k).riempimento, QColor(rossi[static_cast<std::size_t>(k - 1)], 0, 0));
            EXPECT_EQ(t->slot(k).coloreTesto, QColor(0, 255, 255));
        }
    }
}

// The wheel's name and the title drawn on the window stay when the window is maximised
// and restored: the picture keeps what was drawn on it.
TEST_F(PrevisioneStatistica, IlDisegnoRestaAllaMassimizzazione) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    Esegui(t, 7);
    ASSERT_TRUE(t->previsione());
    // The band of the window's lettering, between the wheel buttons and the command column.
    const QRect lettering(px(1800), 0, px(7000), static_cast<int>(t->y256(95)));
    const QImage prima = t->grab(lettering).toImage();
    auto* cornice = CorniceDi(t);
    ASSERT_TRUE(cornice);
    for (bool massimizzata : {true, false}) {
        if (massimizzata) cornice->showMaximized();
        else cornice->showNormal();
        Aspetta([&] { return cornice->isMaximized() == massimizzata; }, 2000);
        QCoreApplication::processEvents();
        EXPECT_EQ(t->grab(lettering).toImage(), prima) << massimizzata;
    }
}

// The circle a landed ball is drawn as: inscribed in its box.
QRectF Cerchio(const SlotPallina& s) {
    const double d = std::min(s.box.width(), s.box.height());
    return {s.box.center().x() - d / 2, s.box.center().y() - d / 2, d, d};
}

// What the lettering drew over the background: the box of the pixels of `dopo` that differ from
// `prima`, the same band of the window before the lettering.
QRect Scritta(const QImage& prima, const QImage& dopo) {
    QRect r;
    for (int y = 0; y < std::min(prima.height(), dopo.height()); ++y)
        for (int x = 0; x < std::min(prima.width(), dopo.width()); ++x)
            if (prima.pixel(x, y) != dopo.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// "x,y WxH" of a rectangle.
std::string Rettangolo(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// In every state of the window, as it opens, maximised and restored, its drawing keeps to its
// controls as at its own size: the title and the wheel's name lettered where they stand at that
// size, once; the balls where they land at that size: each row of the complete prediction
// beside its wheel's button, "Tutte" too, and no ball under a control ("Attivazione Parametri"
// above all).
TEST_F(PrevisioneStatistica, IlDisegnoStaAccantoAiControlliInOgniStato) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    QMdiSubWindow* cornice = CorniceDi(t);
    ASSERT_TRUE(cornice);
    ASSERT_TRUE(qntestui::ScegliComeUtente(t->Combo1, t->Combo1->itemText(9)));  // one number a wheel
    // The band of the lettering, between the wheel buttons and the command column, above the
    // parameters.
    const QRect banda(t->Option1[0]->geometry().right() + 1, 0,
                      t->Command1->x() - t->Option1[0]->geometry().right() - 1, t->Frame1->y());
    // The lettering of the wheel's choice: the title, then the wheel's name.
    const auto lettera = [&](int ruota) {
        Premi(t->Option1[static_cast<std::size_t>(ruota)]);
        const QImage sfondo = t->grab(banda).toImage();
        EXPECT_TRUE(Aspetta([&] { return !t->Timer2.isActive(); }, 10000));
        return Scritta(sfondo, t->grab(banda).toImage());
    };
    // Where the balls landed, and those lying under a control or beyond the window.
    const auto cerchi = [&] {
        std::vector<QRectF> c;
        for (int k = 1; k <= t->numeroPalline(); ++k) c.push_back(Cerchio(t->slot(k)));
        return c;
    };
    const auto coperte = [&] {
        QStringList g;
        for (int k = 1; k <= t->numeroPalline(); ++k) {
            const SlotPallina& s = t->slot(k);
            const QRectF c = Cerchio(s);
            if (!s.visibile || !QRectF(t->rect()).contains(c))
                g << QStringLiteral("pallina %1 (%2) non in vista").arg(k).arg(s.testo);
            for (QWidget* w : t->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && QRectF(w->geometry()).intersects(c))
                    g << QStringLiteral("pallina %1 (%2) a %3 sotto %4").arg(k).arg(s.testo)
                             .arg(QString::fromStdString(Rettangolo(c)), w->objectName());
        }
        return g;
    };

    const QRect titolo = lettera(0);
    ASSERT_FALSE(titolo.isEmpty());
    std::vector<QRectF> unaRuota, completa;  // as they land at the window's own size
    for (const QString& stato : {QStringLiteral("aperta"), QStringLiteral("ingrandita"), QStringLiteral("ripristinata")}) {
        SCOPED_TRACE(stato.toStdString());
        if (stato == QLatin1String("ingrandita")) cornice->showMaximized();
        if (stato == QLatin1String("ripristinata")) cornice->showNormal();
        QCoreApplication::processEvents();
        ASSERT_EQ(cornice->isMaximized(), stato == QLatin1String("ingrandita"));

        const QRect scritta = lettera(0);
        EXPECT_EQ(scritta, titolo) << "il titolo e il nome della ruota scritti a " << Rettangolo(scritta) << " invece che a "
                                   << Rettangolo(titolo);
        Esegui(t, -1);  // Bari
        ASSERT_TRUE(t->previsione());
        ASSERT_EQ(t->numeroPalline(), 1);
        QStringList g = coperte();
        EXPECT_TRUE(g.isEmpty()) << "una ruota:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
        if (unaRuota.empty()) unaRuota = cerchi();
        for (std::size_t k = 0; k < unaRuota.size() && k < cerchi().size(); ++k)
            EXPECT_EQ(cerchi()[k], unaRuota[k]) << "pallina " << k + 1 << " di una ruota a " << Rettangolo(cerchi()[k])
                                                << " invece che a " << Rettangolo(unaRuota[k]);

        Premi(t->Check2);
        Esegui(t, -1);
        ASSERT_TRUE(t->previsione());
        ASSERT_EQ(t->numeroPalline(), 11);
        for (int k = 1; k <= 11; ++k) {
            const QRadioButton* o = t->Option1[static_cast<std::size_t>(k - 1)];
            const double y = Cerchio(t->slot(k)).center().y();
            EXPECT_TRUE(y >= o->geometry().top() && y <= o->geometry().bottom())
                << "pallina " << k << " (" << t->slot(k).testo.toStdString() << ") a " << y << " accanto a "
                << o->text().toStdString() << " (" << o->geometry().top() << "-" << o->geometry().bottom() << ")";
        }
        g = coperte();
        EXPECT_TRUE(g.isEmpty()) << "completa:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
        if (completa.empty()) completa = cerchi();
        EXPECT_EQ(cerchi(), completa);
        Premi(t->Check2);
    }
}

TEST_F(PrevisioneStatistica, UnaRuotaCliccataInVoloFermaTutto) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    Premi(t->Option1[0]);
    Premi(t->Command3);
    ASSERT_TRUE(Aspetta([&] { return t->pallinaInVolo() != nullptr; }));
    QPointer<Palline> volo = t->pallinaInVolo();
    Premi(t->Option1[1]);
    QCoreApplication::processEvents();
    EXPECT_FALSE(t->inCorso());
    EXPECT_FALSE(volo);
    EXPECT_FALSE(t->previsione());
    for (int k = 1; k <= TemplateShape::SlotPalline; ++k) EXPECT_FALSE(t->slot(k).visibile);
    EXPECT_TRUE(t->Command3->isEnabled());
    // Nothing lands afterwards.
    Aspetta([] { return false; }, 300);
    EXPECT_FALSE(t->slot(1).visibile);

    // A criterion clicked in flight stops the run as well.
    Premi(t->Command3);
    ASSERT_TRUE(Aspetta([&] { return t->pallinaInVolo() != nullptr; }));
    Premi(t->Check1[2]);
    QCoreApplication::processEvents();
    EXPECT_FALSE(t->inCorso());
    EXPECT_EQ(PallineVisibili(f_->area()->viewport()), 0);
}

TEST_F(PrevisioneStatistica, ChiudereInVoloEPulito) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    Premi(t->Option1[10]);
    Premi(t->Command3);
    ASSERT_TRUE(Aspetta([&] { return t->pallinaInVolo() != nullptr; }));
    QPointer<TemplateShape> finestra = t;
    QPointer<Palline> volo = t->pallinaInVolo();
    Premi(t->Command2);
    Aspetta([&] { return finestra.isNull(); }, 2000);
    EXPECT_TRUE(finestra.isNull());
    EXPECT_TRUE(volo.isNull());
    Aspetta([] { return false; }, 200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f_->area()->viewport()->findChildren<Palline*>().isEmpty());
    EXPECT_TRUE(Voce("mnuPrevisioniElabora")->isEnabled());
}

TEST_F(PrevisioneStatistica, SalvaConservaLEstrazioneDellaCorsa) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    const int32_t base = Archivio().ultimo - 30;
    t->HScroll1->setValue(base);
    Esegui(t, 7);
    t->HScroll1->setValue(base + 10);  // browsing the later draws for the highlight
    AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(1)); });
    Premi(t->Command4);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Previsione salvata in Archivio Previsioni"));
    const auto archivio = qn::LeggiPrevisioni(qn::PercorsoArchivioPrevisioni(Cartella()));
    ASSERT_EQ(archivio.size(), 1u);
    EXPECT_EQ(archivio[0].IndiceEstrazione, base);
    EXPECT_EQ(archivio[0].data(), Archivio().data(base));

    // The check starts from the run's base draw too.
    Premi(t->Command6);
    QCoreApplication::processEvents();
    auto* v = f_->findChild<VerificaPrevisioni*>();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->HScroll1->value(), base);
    v->close();
}

TEST_F(PrevisioneStatistica, RecordSalvati) {
    struct Caso {
        const char* nome;
        int opzione;  // -1: complete
        int conteggio;
        std::vector<int> ruote;
    };
    const std::vector<Caso> casi{{"Roma", 7, 5, {8}},
                                 {"Tutte", 10, 5, {11}},
                                 {"completa", -1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    auto* t = Apri();
    ASSERT_TRUE(t);
    const std::string statistica = qn::PercorsoArchivioPrevisioni(Cartella());
    const std::string serie = qn::PercorsoArchivioSerie(Cartella());
    for (const auto& c : casi) {
        const auto primaP = qn::LeggiPrevisioni(statistica).size();
        const auto primaS = qn::LeggiArchivioSerie(serie).record.size();
        ASSERT_TRUE(qntestui::ScegliComeUtente(t->Combo1, t->Combo1->itemText(10 - c.conteggio)));
        if (c.opzione < 0) {
            if (!t->Check2->isChecked()) Premi(t->Check2);
            Esegui(t, -1);
        } else {
            if (t->Check2->isChecked()) Premi(t->Check2);
            Esegui(t, c.opzione);
        }
        ASSERT_TRUE(t->previsione()) << c.nome;
        AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(1)); });
        Premi(t->Command4);
        AlDialogo([](OpzionePrevisione* d) { Premi(d->Command1(0)); });
        Premi(t->Command4);
        EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Previsione salvata in Archivio Serie"));
        AlDialogo([&c](OpzionePrevisione* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("OpzionePrevisione2"));
            // One column of three buttons, 1935 x 735 twips each, at left 240 and tops 120,
            // 960, 1800; each wider only by what its own text needs.
            for (int i = 0; i < 3; ++i) {
                const QPushButton* b = d->Command1(i);
                const int serve = std::max(px(1935), MisuraPerTesto(b).width());
                const QRect g = b->geometry();
                EXPECT_EQ(g, QRect(px(240), px(120 + 840 * i), serve, px(735)))
                    << c.nome << " " << i << ": " << g.width() << " x " << g.height() << " at " << g.x() << ", " << g.y();
            }
            const QStringList tagliati = qntestui::TestiTagliati(d);
            EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QLatin1Char('\n')).toStdString();
            Premi(d->Command1(2));  // "Annulla"
        });
        Premi(t->Command4);

        const auto p = qn::LeggiPrevisioni(statistica);
        const auto s = qn::LeggiArchivioSerie(serie).record;
        ASSERT_EQ(p.size(), primaP + c.ruote.size()) << c.nome;
        ASSERT_EQ(s.size(), primaS + c.ruote.size()) << c.nome;
        for (std::size_t i = 0; i < c.ruote.size(); ++i) {
            const auto& r = p[primaP + i];
            EXPECT_EQ(r.Ruota, c.ruote[i]) << c.nome;
            EXPECT_EQ(r.IndiceEstrazione, Archivio().ultimo);
            EXPECT_EQ(r.NumeroRecord, static_cast<int16_t>(primaP + i + 1));
            const auto& blocco = t->previsione()->blocchi[i].numeri;
            ASSERT_EQ(blocco.size(), static_cast<std::size_t>(c.conteggio)) << c.nome;
            for (int k = 0; k < 90; ++k)
                EXPECT_EQ(r.Numeri[static_cast<std::size_t>(k)], k < c.conteggio ? blocco[static_cast<std::size_t>(k)] : 0);
            EXPECT_EQ(qn::NumeriRecordSerie(s[primaS + i]), blocco) << c.nome;
        }
    }
}

// A printer whose document cannot be sent.
class StampanteGuasta : public StampanteRegistrata {
public:
    void fineDocumento() override { throw std::runtime_error("stampante guasta"); }
};

TEST_F(PrevisioneStatistica, StampaEVerificaSuPdf) {
    auto* t = Apri();
    ASSERT_TRUE(t);
    const int32_t base = Archivio().ultimo - 40;
    t->HScroll1->setValue(base);
    Esegui(t, 7);
    const QString pdf = QDir(cartella()).filePath(QStringLiteral("previsione.pdf"));
    {
        auto st = Stampante::Pdf(pdf);
        t->StampaSu(*st);
    }
    const QString testo = TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Previsione per la ruota di: Roma"))) << testo.toStdString();
    QString riga = QStringLiteral("Roma ---->");
    for (int n : t->previsione()->blocchi.front().numeri) riga += QStringLiteral(" %1 -").arg(n);
    EXPECT_TRUE(testo.contains(riga)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral(" Quendrixnova ")));

    // A failed printout drops its job.
    auto registrata = std::make_unique<StampanteGuasta>();
    auto* superficie = registrata.get();
    Stampante guasta(std::move(registrata));
    EXPECT_THROW(t->StampaSu(guasta), std::runtime_error);
    EXPECT_FALSE(superficie->di(StampanteRegistrata::Tipo::AnnullaDocumento).empty());

    // The check window: its report, and that report printed.
    Premi(t->Command6);
    QCoreApplication::processEvents();
    auto* v = f_->findChild<VerificaPrevisioni*>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isModal());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Verifica Previsione"));
    Premi(v->Command3);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Elaborare Verifica"));
    EXPECT_EQ(v->HScroll2->value(), Archivio().ultimo);
    EXPECT_EQ(v->Label4->text(), QString::number(Archivio().ultimo - base));
    // The bars move together.
    v->HScroll2->setValue(base - 3);
    EXPECT_EQ(v->HScroll1->value(), base - 3);
    Premi(v->Command2);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Cambiare intervallo delle estrazioni"));
    v->HScroll1->setValue(base);
    EXPECT_EQ(v->HScroll2->value(), base);
    v->HScroll2->setValue(base + 25);
    Premi(v->Command2);
    const auto atteso = qn::VerificaPrevisioneStatistica(Archivio(), *t->previsione(), base, base + 25);
    EXPECT_EQ(v->resoconto(), atteso.testo);
    const QString pdfVerifica = QDir(cartella()).filePath(QStringLiteral("verifica.pdf"));
    {
        auto st = Stampante::Pdf(pdfVerifica);
        v->StampaSu(*st);
    }
    // "Stampa" prints the report on the default printer, with no dialog.
    {
        const QString predefinita = QDir(cartella()).filePath(QStringLiteral("verifica-predefinita.pdf"));
        EXPECT_EQ(qntestui::StampaSullaPredefinita(predefinita, [&] {
            Premi(v->Command3);
        }), 0);
        EXPECT_TRUE(TestoPdf(predefinita).contains(QStringLiteral("Previsione per la ruota di Roma")));
    }
    const QString resoconto = TestoPdf(pdfVerifica);
    EXPECT_TRUE(resoconto.contains(QStringLiteral("Elaborazione terminata : elaborate 25 Estrazioni")));
    EXPECT_TRUE(resoconto.contains(QStringLiteral("Previsione per la ruota di Roma")));
    EXPECT_TRUE(resoconto.contains(QStringLiteral("Cinquina")));
    v->close();
}

TEST_F(PrevisioneStatistica, StampaSullaStampantePredefinitaSenzaDialogo) {
    // "Stampa" prints straight to the default printer; only a system with no default
    // printer gets the print dialog, so that the prediction can still be printed.
    auto* t = Apri();
    ASSERT_TRUE(t);
    t->HScroll1->setValue(Archivio().ultimo - 40);
    Esegui(t, 7);
    struct Caso {
        const char* nome;
        bool predefinita;  // the system has a default printer
    };
    for (const Caso& c : {Caso{"stampante predefinita", true}, Caso{"nessuna stampante predefinita", false}}) {
        SCOPED_TRACE(c.nome);
        const QString suPredefinita = QDir(cartella()).filePath(QStringLiteral("predefinita.pdf"));
        const QString suDialogo = QDir(cartella()).filePath(QStringLiteral("dialogo.pdf"));
        QFile::remove(suPredefinita);
        QFile::remove(suDialogo);
        int dialoghi = 0;
        Stampante::SostituisciPredefinita([&](QWidget*) -> std::unique_ptr<Stampante> {
            return c.predefinita ? Stampante::Pdf(suPredefinita) : nullptr;
        });
        Stampante::SostituisciScelta([&](QWidget*) {
            ++dialoghi;
            return Stampante::Pdf(suDialogo);
        });
        Premi(t->Command7);
        Stampante::SostituisciScelta({});
        Stampante::SostituisciPredefinita({});
        EXPECT_EQ(dialoghi, c.predefinita ? 0 : 1);
        const QString stampato = c.predefinita ? suPredefinita : suDialogo;
        ASSERT_TRUE(QFile::exists(stampato)) << stampato.toStdString();
        EXPECT_FALSE(QFile::exists(c.predefinita ? suDialogo : suPredefinita));
        EXPECT_TRUE(TestoPdf(stampato).contains(QStringLiteral("Previsione per la ruota di: Roma")));
    }
}

TEST_F(PrevisioneStatistica, ResocontoVerificaStampatoEntroIMargini) {
    // The summary lines of a check are some ninety characters long, and longer with big
    // counters and percentages (all wheels: "[ 221 ]", "552,500  %"): every line must
    // print whole, inside the margins, whatever the counters.
    struct Caso {
        const char* nome;
        int ruota;  // 11: all wheels
        int quanti;
        int32_t estrazioni;
    };
    const std::vector<Caso> casi{{"Roma", 8, 5, 25}, {"Tutte", 11, 10, 40}, {"Tutte, lunga", 11, 10, 1500}};
    for (const auto& c : casi) {
        qn::PrevisioneStatistica p;
        p.base = Archivio().ultimo - c.estrazioni;
        p.elementi = c.quanti;
        qn::BloccoPrevisione b;
        b.ruota = c.ruota;
        for (int n = 1; n <= c.quanti; ++n) b.numeri.push_back(n * 9);
        p.blocchi.push_back(b);
        const auto r = qn::VerificaPrevisioneStatistica(Archivio(), p, p.base, Archivio().ultimo);
        const QString pdf = QDir(cartella()).filePath(QStringLiteral("verifica-%1.pdf").arg(c.ruota));
        QStringList testi;
        std::vector<qntestui::TestoDisegnato> disegnati;
        {
            Stampante st{std::make_unique<qntestui::PdfConTesti>(pdf, &testi, &disegnati)};
            StampaRigheResoconto(st, QString::fromStdString(r.testo));
        }
        const QStringList oltre = qntestui::TestiOltreIlMargine(disegnati);
        EXPECT_TRUE(oltre.isEmpty()) << c.nome << ": " << oltre.join(QLatin1Char('\n')).toStdString();
        const QStringList fuori = qntestui::LeggiPdf(pdf, testi).fuoriPagina;
        EXPECT_TRUE(fuori.isEmpty()) << c.nome << ": " << fuori.join(QLatin1Char('\n')).toStdString();
        // Every line of the report that has text went to the printer, whole.
        const QStringList righe = QString::fromStdString(r.testo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(testi == righe) << c.nome;
    }
}

TEST_F(PrevisioneStatistica, CompletaSenzaRuoteMaiEstratte) {
    // At draw 3,000 Cagliari and Genova had never been drawn: their rows stay empty and
    // every other row sits beside its own wheel.
    auto* t = Apri();
    ASSERT_TRUE(t);
    Premi(t->Option1[0]);
    Premi(t->Check2);
    ASSERT_TRUE(qntestui::ScegliComeUtente(t->Combo1, t->Combo1->itemText(9)));  // one number per block
    t->HScroll1->setValue(3000);
    Esegui(t, -1);
    ASSERT_TRUE(t->previsione());
    EXPECT_EQ(t->numeroPalline(), 9);
    int k = 0;
    for (int r = 1; r <= 11; ++r) {
        if (r == 2 || r == 4) continue;
        const auto& s = t->slot(++k);
        EXPECT_TRUE(s.visibile);
        const QRadioButton* o = t->Option1[static_cast<std::size_t>(r - 1)];
        EXPECT_NEAR(s.box.center().y(), o->geometry().center().y(), o->height()) << r;
    }
    // Cagliari on its own gets the notice and nothing to save.
    Premi(t->Check2);
    Premi(t->Option1[1]);
    Premi(t->Command3);
    ASSERT_TRUE(Aspetta([&] { return !t->inCorso(); }));
    EXPECT_FALSE(t->previsione());
    EXPECT_TRUE(t->Command3->isEnabled());
    Premi(t->Command4);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Elaborare Previsione"));
}

TEST_F(PrevisioneStatistica, Nostradamus) {
    ASSERT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), Voce("mnuMet_nostradamus")));
    QCoreApplication::processEvents();
    auto* n = FinestraFiglia::Trova<qnui::Nostradamus>(f_.get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Metodo Nostradamus"));
    EXPECT_TRUE(Voce("mnuMet_nostradamus")->isEnabled());
    EXPECT_TRUE(n->Option1[0]->isChecked());

    const int32_t fine = Archivio().ultimo;
    f_->pannelloRicerca()->impostaInizio(fine - 26);
    Aspetta([&] { return f_->sessione().inizio() == fine - 26; }, 5000);
    Premi(n->Command1);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Impostare estrazione iniziale con almeno 28 estrazioni retroattive"));
    EXPECT_TRUE(n->NostradamusTXT->toPlainText().isEmpty());

    f_->pannelloRicerca()->impostaInizio(fine - 27);
    Aspetta([&] { return f_->sessione().inizio() == fine - 27; }, 5000);
    // The panes of the last draw and of the number of draws (the first two are the clock).
    const QStringList stato = {f_->barraStato()->testoPannello(3), f_->barraStato()->testoPannello(4)};
    for (int ruota = 1; ruota <= 10; ++ruota) {
        Premi(n->Option1[static_cast<std::size_t>(ruota - 1)]);
        const int prima = risposte_->testi.size();
        const QString precedente = n->NostradamusTXT->toPlainText();
        Premi(n->Command1);
        const auto e = qn::MetodoNostradamus(Archivio(), fine - 27, fine, ruota);
        if (e.messaggio.empty()) {
            EXPECT_EQ(n->NostradamusTXT->toPlainText(), QString::fromStdString(e.testo));
        } else {
            ASSERT_EQ(risposte_->testi.size(), prima + 1);
            EXPECT_EQ(UltimoMessaggio(), QString::fromStdString(e.messaggio));
            EXPECT_EQ(n->NostradamusTXT->toPlainText(), precedente);
        }
    }
    // The run leaves the session as it was.
    EXPECT_EQ(f_->sessione().fine(), fine);
    EXPECT_EQ(f_->sessione().numeroEstrazioni(), fine);
    const QStringList dopo = {f_->barraStato()->testoPannello(3), f_->barraStato()->testoPannello(4)};
    EXPECT_EQ(dopo, stato);
}

}  // namespace

}  // namespace QN_FILE_PROVA
