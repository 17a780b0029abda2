// Every grid of every window held against its rows of the grids' table (GriglieAttese.h):
// each window opened as the user opens it, once for each state its rows ask for, every grid
// of it compared from that one opening.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <map>

#include "ApriFinestre.h"
#include "GriglieAttese.h"
#include "StatiControlli.h"
#include "Supporto.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qntestui;

namespace {

// The states of a row: "scheda=Statistiche + elabora ambi" is two, brought in order.
QStringList Passi(const QString& stato) {
    QStringList l;
    for (const QString& p : stato.split(QStringLiteral(" + "), Qt::SkipEmptyParts)) l << p.trimmed();
    return l;
}

// Every file reads, every state is known, every window is one the tests can open.
TEST(TabellaGriglie, OgniRigaSiLegge) {
    QStringList errori;
    const QList<FinestraGriglie> finestre = LeggiGriglie(&errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
    int righe = 0;
    QSet<QString> griglie;
    for (const FinestraGriglie& f : finestre) {
        righe += int(f.righe.size());
        EXPECT_TRUE(f.finestra == qnui::FinestraProgramma::NomeFinestra() || qntestui::RigaFinestra(f.finestra))
            << f.finestra.toStdString() << ": nessuna riga nella tabella delle finestre";
        for (const GrigliaAttesa& r : f.righe) {
            griglie.insert(f.finestra + QLatin1Char('/') + r.contenitore + QLatin1Char('/') + r.chi());
            for (const QString& p : Passi(r.stato))
                EXPECT_TRUE(StatoControlli(p) != nullptr)
                    << r.file.toStdString() << ":" << r.riga << ": stato \"" << p.toStdString() << "\" sconosciuto";
        }
    }
    std::cout << righe << " valori di " << griglie.size() << " griglie in " << finestre.size() << " finestre\n";
}

class GriglieFinestra : public ProvaApriFinestre, public ::testing::WithParamInterface<std::string> {
protected:
    QString finestra() const { return QString::fromStdString(GetParam()); }

    // The differences of every row of `righe`, the window opened and brought to `stato`.
    QStringList controlla(const QList<GrigliaAttesa>& righe, const QString& stato) {
        QStringList guasti;
        auto confronta = [&](QWidget* w) {
            for (const QString& p : Passi(stato)) {
                const auto porta = StatoControlli(p);
                if (!porta || !porta(w)) {
                    guasti << QStringLiteral("[%1] non si è potuto portare la finestra allo stato %2").arg(stato, p);
                    return;
                }
                QCoreApplication::processEvents();
            }
            // Merged spans and widths follow the texts once the event loop regains control.
            QCoreApplication::processEvents();
            for (const GrigliaAttesa& r : righe)
                for (const QString& g : ConfrontaGriglia(w, r))
                    guasti << (stato.isEmpty() ? g : QStringLiteral("[%1] %2").arg(stato, g));
        };
        if (finestra() == qnui::FinestraProgramma::NomeFinestra()) {
            confronta(f.get());
            Dimensiona();
            return guasti;
        }
        const FinestraAttesa* r = RigaFinestra(finestra());
        if (!r) return {QStringLiteral("nessuna riga nella tabella delle finestre")};
        RispondiMessaggi risposte(QMessageBox::Yes);
        bool vista = false;
        QPointer<QWidget> w = apri(*r, [&](QWidget* d) {
            vista = true;
            confronta(d);
        }, guasti);
        if (!vista) {
            if (!w) {
                if (guasti.isEmpty()) guasti << QStringLiteral("non si apre");
            } else {
                confronta(w);
            }
        }
        chiudiTutto();
        // The main window back at its size, for the next state.
        Dimensiona();
        QCoreApplication::processEvents();
        return guasti;
    }
};

TEST_P(GriglieFinestra, ComeIlDisegno) {
    QStringList errori;
    QList<GrigliaAttesa> righe;
    for (const FinestraGriglie& f : LeggiGriglie(&errori))
        if (f.finestra == finestra()) righe = f.righe;
    ASSERT_FALSE(righe.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
    QStringList stati;
    std::map<QString, QList<GrigliaAttesa>> perStato;
    for (const GrigliaAttesa& r : righe) {
        if (!perStato.count(r.stato)) stati << r.stato;
        perStato[r.stato] << r;
    }
    QStringList guasti;
    for (const QString& stato : stati) guasti << controlla(perStato[stato], stato);
    EXPECT_TRUE(guasti.isEmpty()) << GetParam() << ", " << guasti.size() << " differenze:\n  "
                                  << guasti.join(QStringLiteral("\n  ")).toStdString();
}

std::vector<std::string> Finestre() {
    std::vector<std::string> l;
    for (const QString& f : FinestreConGriglie()) l.push_back(f.toStdString());
    return l;
}

INSTANTIATE_TEST_SUITE_P(Finestre, GriglieFinestra, ::testing::ValuesIn(Finestre()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace

}  // namespace QN_FILE_PROVA
