#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Supporto.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/Programma.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/app/Sessione.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

class FinestraProva : public FinestraFiglia {
public:
    explicit FinestraProva(Ospite* p) : FinestraFiglia(p, QStringLiteral("mnuruota"), QString()) {}
    void PrelevaDate(int inizio, int fine) override { ricevuti.emplace_back(inizio, fine); }
    std::vector<std::pair<int, int>> ricevuti;
};

struct Avviato {
    QTemporaryDir cartella;
    std::unique_ptr<FinestraProgramma> f;
    qntestui::RispondiMessaggi risposte;
    Avviato() {
        EXPECT_TRUE(qntestui::CreaCartellaProgramma(cartella.path()));
        f = CreaFinestraProgramma(cartella.path());
        EXPECT_TRUE(f->MDIForm_Load());
        QCoreApplication::processEvents();
    }
};

}  // namespace

// A range set on the session shows on the panel and reaches the open windows once; the
// same range again changes nothing.
TEST(Sessione, IntervalloImpostatoArrivaAlPannelloEAlleFinestre) {
    Avviato a;
    Sessione& s = a.f->sessione();
    auto* w = FinestraFiglia::Mostra<FinestraProva>(a.f.get());
    QCoreApplication::processEvents();
    w->ricevuti.clear();
    QSignalSpy cambi(&s, &Sessione::intervalloCambiato);

    const int32_t n = s.numeroEstrazioni();
    for (const qn::Intervallo r : {qn::Intervallo{100, 200}, qn::Intervallo{n - 10, n}, qn::Intervallo{5, 5}}) {
        w->ricevuti.clear();
        cambi.clear();
        s.impostaIntervallo(r.inizio, r.fine);
        QCoreApplication::processEvents();
        EXPECT_EQ(a.f->pannelloRicerca()->intervallo(), r);
        EXPECT_EQ(s.intervallo(), r);
        EXPECT_EQ(cambi.count(), 1) << r.inizio << "-" << r.fine;
        EXPECT_EQ(w->ricevuti, (std::vector<std::pair<int, int>>{{r.inizio, r.fine}})) << r.inizio << "-" << r.fine;
    }
    cambi.clear();
    s.impostaIntervallo(5, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(cambi.count(), 0);
}

// A window names the ends of the range from the session as the range panel names them;
// outside the archive, or before it is read, the name is empty.
TEST(Sessione, TestoEstrazioneComeNelPannello) {
    Avviato a;
    Sessione& s = a.f->sessione();
    const int32_t n = s.numeroEstrazioni();
    for (const qn::Intervallo r : {qn::Intervallo{1, 1}, qn::Intervallo{100, 200}, qn::Intervallo{n - 1, n}}) {
        s.impostaIntervallo(r.inizio, r.fine);
        QCoreApplication::processEvents();
        EXPECT_EQ(QStringLiteral("Inizio: ") + s.testoEstrazione(r.inizio), a.f->pannelloRicerca()->testoInizio());
        EXPECT_EQ(QStringLiteral("Fine: ") + s.testoEstrazione(r.fine), a.f->pannelloRicerca()->testoFine());
        EXPECT_FALSE(s.testoEstrazione(r.inizio).isEmpty());
    }
    for (const int32_t fuori : {0, -1, n + 1}) EXPECT_TRUE(s.testoEstrazione(fuori).isEmpty()) << fuori;
    EXPECT_TRUE(Sessione(a.cartella.path()).testoEstrazione(1).isEmpty());
}

// The program never depends on, nor changes, the current folder: it starts, rereads and
// writes its files from a different one.
TEST(Sessione, PercorsiDallaCartellaDelProgramma) {
    QTemporaryDir altrove;
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(altrove.path()));
    {
        Avviato a;
        Sessione& s = a.f->sessione();
        EXPECT_EQ(QDir::currentPath(), QDir(altrove.path()).canonicalPath());
        EXPECT_GT(s.numeroEstrazioni(), 0);
        EXPECT_EQ(s.percorso(u"Impostazioni/Serie"),
                  QDir(a.cartella.path()).absolutePath() + QStringLiteral("/Impostazioni/Serie"));
        EXPECT_EQ(QString::fromStdString(s.percorsoIni()), s.percorso(u"Impostazioni/Quendrix.ini"));
        a.f->sessione().impostaIntervallo(s.fine() - 9, s.fine());
        a.f->DecrementaRicerca();
        qn::Impostazioni letto;
        ASSERT_EQ(qn::CaricaIniDaFile(s.percorsoIni(), letto).errori, 0);
        EXPECT_EQ(letto.InizioIntervallo, s.fine() - 9);
        EXPECT_EQ(s.impostazioni().InizioIntervallo, s.fine() - 9);
        EXPECT_TRUE(QDir(altrove.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    QDir::setCurrent(prima);
}

// A reread that fails leaves the archive as it was; the archive in use is counted and
// announced when it changes; settings and the busy flag are announced only when they
// change.
TEST(Sessione, ArchivioEImpostazioni) {
    Avviato a;
    Sessione& s = a.f->sessione();
    const auto istantanea = s.archivio();
    const int32_t n = s.numeroEstrazioni();
    QSignalSpy archivio(&s, &Sessione::archivioCambiato);

    const QString lotto = QString::fromStdString(s.accesso().PercorsoArchivio);
    const QString spostato = lotto + QStringLiteral(".via");
    ASSERT_TRUE(QFile::rename(lotto, spostato));
    EXPECT_ANY_THROW(s.caricaArchivio());
    EXPECT_EQ(s.archivio(), istantanea);
    EXPECT_EQ(s.numeroEstrazioni(), n);
    EXPECT_EQ(archivio.count(), 0);
    ASSERT_TRUE(QFile::rename(spostato, lotto));
    s.caricaArchivio();
    EXPECT_EQ(archivio.count(), 1);
    EXPECT_NE(s.archivio(), istantanea);
    EXPECT_EQ(s.archivio()->quante(), n);

    // A personal archive of three draws.
    const std::string personale = s.percorsoFile("Impostazioni/TRE.arc");
    {
        QFile da(lotto);
        ASSERT_TRUE(da.open(QIODevice::ReadOnly));
        QFile a3(QString::fromStdString(personale));
        ASSERT_TRUE(a3.open(QIODevice::WriteOnly));
        a3.write(da.read(3 * qn::DimensioneRecordEstrazione));
    }
    archivio.clear();
    s.impostaArchivioInUso(personale);
    EXPECT_EQ(s.accesso().PercorsoArchivioInUso, personale);
    EXPECT_EQ(s.accesso().NumeroEstrazioniInUso, 3);
    s.impostaArchivioInUso(personale);
    EXPECT_EQ(archivio.count(), 1);

    QSignalSpy impostazioni(&s, &Sessione::impostazioniCambiate);
    qn::Impostazioni imp = s.impostazioni();
    s.impostaImpostazioni(imp);
    EXPECT_EQ(impostazioni.count(), 0);
    imp.NomeRicevitoria = "Bar Sport";
    s.impostaImpostazioni(imp);
    EXPECT_EQ(impostazioni.count(), 1);
    EXPECT_EQ(s.impostazioni().NomeRicevitoria, "Bar Sport");

    QSignalSpy occupato(&s, &Sessione::occupatoCambiato);
    s.impostaOccupato(true);
    s.impostaOccupato(true);
    s.impostaOccupato(false);
    EXPECT_EQ(occupato.count(), 2);
}

}  // namespace QN_FILE_PROVA
