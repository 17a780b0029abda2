// Every control of every window held against its row of the controls' table
// (ControlliAttesi.h): each window opened as the user opens it, in each state its rows ask
// for, once as the user sees it (the texts fitted to the fonts the tests pin) and once with
// no text fitted, where every control stands at its design place.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <map>

#include "ApriFinestre.h"
#include "ControlliAttesi.h"
#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/widgets/Misure.h"

using namespace qnui;
using namespace qntestui;

namespace {

// Every file reads, and every window it names is one the tests can open.
TEST(TabellaControlli, OgniRigaSiLegge) {
    QStringList errori;
    const QList<FinestraControlli> finestre = LeggiControlli(&errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(StatiRegistratiDueVolte().isEmpty())
        << "stati con lo stesso nome: " << StatiRegistratiDueVolte().join(QStringLiteral(", ")).toStdString();
    int righe = 0;
    for (const FinestraControlli& f : finestre) {
        righe += int(f.righe.size());
        EXPECT_TRUE(f.finestra == qnui::FinestraProgramma::NomeFinestra() || RigaFinestra(f.finestra))
            << f.finestra.toStdString() << ": nessuna riga nella tabella delle finestre";
        for (const ControlloAtteso& r : f.righe)
            if (!r.stato.isEmpty()) {
                EXPECT_TRUE(StatoControlli(r.stato) != nullptr)
                    << r.file.toStdString() << ":" << r.riga << ": stato \"" << r.stato.toStdString() << "\" sconosciuto";
            }
    }
    std::cout << righe << " controlli in " << finestre.size() << " finestre\n";
}

// The window's name, as the files and the window table give it.
class ControlliFinestra : public ProvaApriFinestre, public ::testing::WithParamInterface<std::string> {
protected:
    QString finestra() const { return QString::fromStdString(GetParam()); }
    // Each control's size with no text fitted, for the reasons of the fitted places.
    QHash<QString, QSize> senzaTesti_;

    // The differences of every row of `righe` in one state of the window, texts fitted or not.
    QStringList controlla(const QList<ControlloAtteso>& righe, const QString& stato, bool adattati,
                          const QList<ControlloAtteso>& tutte = {}) {
        QStringList guasti;
        const QString nome = finestra();
        auto confronta = [&](QWidget* w) {
            if (!stato.isEmpty()) {
                const auto porta = StatoControlli(stato);
                if (!porta || !porta(w)) {
                    guasti << QStringLiteral("[%1] non si è potuto portare la finestra allo stato").arg(stato);
                    return;
                }
                QCoreApplication::processEvents();
            }
            for (const ControlloAtteso& r : righe) {
                if (!adattati) {
                    QString e;
                    if (QWidget* c = TrovaControllo(w, r, &e)) senzaTesti_.insert(ChiaveSenzaTesti(r), c->size());
                }
                for (const QString& g : ConfrontaControllo(w, r, adattati) +
                                            (adattati ? ControllaRagione(w, r, tutte, senzaTesti_) : QStringList()))
                    guasti << (stato.isEmpty() ? g : QStringLiteral("[%1] %2").arg(stato, g));
            }
        };
        if (nome == qnui::FinestraProgramma::NomeFinestra()) {
            confronta(f.get());
            Dimensiona();
            return guasti;
        }
        const FinestraAttesa* r = RigaFinestra(nome);
        if (!r) return {QStringLiteral("nessuna riga nella tabella delle finestre")};
        RispondiMessaggi risposte(QMessageBox::Yes);
        bool vista = false;
        // A modal dialog is looked at while it is shown.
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

TEST_P(ControlliFinestra, ComeIlDisegno) {
    QStringList errori;
    QList<ControlloAtteso> righe;
    for (const FinestraControlli& f : LeggiControlli(&errori))
        if (f.finestra == finestra()) righe = f.righe;
    ASSERT_FALSE(righe.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
    // The rows by state, in the order they first come.
    QStringList stati;
    std::map<QString, QList<ControlloAtteso>> perStato;
    for (const ControlloAtteso& r : righe) {
        if (!perStato.count(r.stato)) stati << r.stato;
        perStato[r.stato] << r;
    }
    QStringList guasti;
    // With no text fitted first: those sizes stand for the design's where a row gives none.
    for (const QString& stato : stati) {
        SenzaAdattamento senza;
        guasti << controlla(perStato[stato], stato, false);
    }
    for (const QString& stato : stati)
        for (const QString& g : controlla(perStato[stato], stato, true, righe))
            if (!guasti.contains(g)) guasti << g;
    EXPECT_TRUE(guasti.isEmpty()) << GetParam() << ", " << guasti.size() << " differenze:\n  "
                                  << guasti.join(QStringLiteral("\n  ")).toStdString();
}

std::vector<std::string> Finestre() {
    std::vector<std::string> l;
    for (const QString& f : FinestreConControlli()) l.push_back(f.toStdString());
    return l;
}

INSTANTIATE_TEST_SUITE_P(Finestre, ControlliFinestra, ::testing::ValuesIn(Finestre()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
