#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include "Supporto.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/archive/Archivio.h"
#include "ui/app/Programma.h"
#include "common/File.h"
#include "settings/Impostazioni.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {
qn::RecordEstrazione nuovaEstrazione() {
    qn::RecordEstrazione r;
    const qn::Data d = qntestui::DopoUltimaReale(4);
    r.Giorno = d.Giorno;
    r.Mese = d.Mese;
    r.Anno = d.Anno;
    for (int w = 0; w < qn::NumeroRuote; ++w)
        for (int p = 0; p < qn::NumeriPerRuota; ++p) r.Numeri[w][p] = static_cast<int16_t>((w * 7 + p * 13) % 90 + 1);
    return r;
}

qn::EsitoNuovaEstrazione esito(qn::RifiutoNuovaEstrazione rifiuto, std::array<int16_t, 5> nazionale) {
    qn::EsitoNuovaEstrazione e;
    e.rifiuto = rifiuto;
    e.estrazione = nuovaEstrazione();
    e.nazionale.Numeri = nazionale;
    return e;
}
constexpr auto Accettata = qn::RifiutoNuovaEstrazione::Nessuno;
}  // namespace

TEST(ArchiviaEstrazione, AccodaERicostruisce) {
    QTemporaryDir cartella;
    ASSERT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
    const std::string ambi = cartella.path().toStdString() + "/Archivio/Ambi.dat";
    ASSERT_TRUE(qn::EsisteFile(ambi));
    const auto fProgramma = CreaFinestraProgramma(cartella.path());
    FinestraProgramma& f = *fProgramma;
    {
        qntestui::RispondiMessaggi risposte;
        ASSERT_TRUE(f.MDIForm_Load());
    }
    f.show();
    ASSERT_TRUE(f.pannelloRicerca()->isVisible());
    const int32_t inizio = f.sessione().inizio();
    const std::string lotto = f.sessione().accesso().PercorsoArchivio;
    const auto primaLotto = qn::LeggiTutto(lotto);

    {   // "No" leaves everything as it was.
        qntestui::RispondiMessaggi risposte(QMessageBox::No);
        EXPECT_FALSE(f.ArchiviaEstrazione(esito(Accettata, {1, 2, 3, 4, 5})));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("Archiviare Estrazione ?")});
        EXPECT_EQ(qn::LeggiTutto(lotto), primaLotto);
    }
    {
        qntestui::RispondiMessaggi risposte;
        EXPECT_FALSE(f.ArchiviaEstrazione(esito(qn::RifiutoNuovaEstrazione::DatiNonConformi, {1, 2, 3, 4, 5})));
        EXPECT_EQ(risposte.testi, QStringList{QStringLiteral("I dati non sono conformi")});
    }
    const auto primaAmbi = qn::LeggiTutto(ambi);
    // The archive window, from which the draw comes, says "Attendere Elaborazione" while
    // the work runs, until it closes with the other windows.
    Archivio* archivio = ApriArchivio(&f);
    ASSERT_NE(archivio, nullptr);
    QStringList titoli;
    QObject::connect(archivio, &QWidget::windowTitleChanged, [&](const QString& t) { titoli << t; });
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(f.ArchiviaEstrazione(esito(Accettata, {11, 22, 33, 44, 55}))) << risposte.testi.join(QStringLiteral(" / ")).toStdString();
    }
    EXPECT_EQ(titoli.join(QStringLiteral(" | ")).toStdString(), "Attendere Elaborazione");
    const int32_t n = qntestui::EstrazioniReali() + 1;
    EXPECT_EQ(f.sessione().accesso().NumeroEstrazioni, n);
    EXPECT_EQ(f.sessione().accesso().EstrazioneCorrente, n);
    EXPECT_EQ(f.sessione().fine(), n);
    EXPECT_EQ(f.sessione().inizio(), inizio + 1);
    EXPECT_EQ(qn::DimensioneFile(lotto), std::uintmax_t(106 * n));
    EXPECT_EQ(qn::ContaRecord(f.sessione().accesso().PercorsoNazionale, 18), n - 7439);
    EXPECT_EQ(qntest::LeggiRecordNazionale(f.sessione().accesso().PercorsoNazionale, n - 7439).Numeri,
              (std::array<int16_t, 5>{11, 22, 33, 44, 55}));
    EXPECT_EQ(f.sessione().archivio()->quante(), n);

    qn::Impostazioni imp;
    qn::CaricaIniDaFile(f.sessione().percorsoIni(), imp);
    EXPECT_EQ(imp.InizioIntervallo, inizio + 1);
    EXPECT_NE(qn::LeggiTutto(ambi), primaAmbi);  // the new draw changes the pair delays
    EXPECT_FALSE(f.sessione().occupato());
    // The tool windows are closed; the search-range panel of the main window stays.
    EXPECT_TRUE(f.pannelloRicerca()->isVisible());

    EXPECT_TRUE(f.area()->subWindowList().isEmpty());

    // The notice keeps the main window disabled until "Chiudi", which closes it and asks
    // for the archive window: Esc and the window manager's close leave it standing.
    ASSERT_NE(f.finestraConferma(), nullptr);
    EXPECT_FALSE(f.isEnabled());
    QWidget* notizia = f.finestraConferma();
    EXPECT_FALSE(notizia->windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(notizia, Qt::Key_Escape);
    notizia->windowHandle()->close();  // what the window manager does for Alt+F4
    QCoreApplication::processEvents();
    ASSERT_EQ(f.finestraConferma(), notizia);
    EXPECT_TRUE(notizia->isVisible());
    EXPECT_FALSE(f.isEnabled());
    bool archivioRichiesto = false;
    QObject::connect(&f.sessione(), &Sessione::mostraArchivioRichiesto, [&] { archivioRichiesto = true; });
    ASSERT_TRUE(qntestui::CliccaComeUtente(f.finestraConferma()->findChild<QPushButton*>(QStringLiteral("Command1"))));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(archivioRichiesto);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.finestraConferma(), nullptr);
}

}  // namespace QN_FILE_PROVA
