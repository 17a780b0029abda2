// Every control of every window held against its row of the controls' table
// (ControlliAttesi.h): each window opened as the user opens it, in each state its rows ask
// for, once as the user sees it (the texts fitted to the fonts the tests pin) and once with
// no text fitted, where every control stands at its design place.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <functional>
#include <map>

#include "ApriFinestre.h"
#include "ControlliAttesi.h"
#include "StatiControlli.h"
#include "Supporto.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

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
        EXPECT_TRUE(f.finestra == qnui::FinestraProgramma::NomeFinestra() || qntestui::RigaFinestra(f.finestra))
            << f.finestra.toStdString() << ": nessuna riga nella tabella delle finestre";
        for (const ControlloAtteso& r : f.righe)
            if (!r.stato.isEmpty()) {
                EXPECT_TRUE(StatoControlli(r.stato) != nullptr)
                    << r.file.toStdString() << ":" << r.riga << ": stato \"" << r.stato.toStdString() << "\" sconosciuto";
            }
    }
    std::cout << righe << " controlli in " << finestre.size() << " finestre\n";
}

// The reason of a row kept for the text fitting, held in a small window built here: each case
// gives the controls as the design draws them and as the fitting left them, and the row's
// reason; the check says what is wrong, or nothing when the reason holds.
TEST(RagioneControlli, SoloQuantoChiedonoITestiNominati) {
    // A row: its control's name, its design place and its fitted place in pixels (turned into
    // twips, 15 to the pixel), and the texts it names ("" for its own).
    const auto riga = [](const QString& nome, QRect disegno, QRect adattato,
                         const QList<ControlloAtteso::Serve>& servono = {}) {
        ControlloAtteso r;
        r.file = QStringLiteral("prova.tsv");
        r.nome = nome;
        const auto twips = [](QRect p) {
            PostoTwips t;
            t.v[0] = p.x() * 15;
            t.v[1] = p.y() * 15;
            t.v[2] = p.width() * 15;
            t.v[3] = p.height() * 15;
            return t;
        };
        r.posto = twips(disegno);
        r.adattato = twips(adattato);
        r.servono = servono;
        return r;
    };
    const auto nomina = [](QWidget* w, const char* nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    struct Caso {
        const char* nome;
        // Builds the controls in the window and returns the rows; the last is the one checked.
        std::function<QList<ControlloAtteso>(QWidget*)> prepara;
        const char* guasto;  // a part of what the check says; nullptr: it holds
    };
    // A frame holding three options drawn 3 px lower than their captions need: each grows by
    // 3 px and pushes the ones below it, and the frame grows by the 9 px of the three.
    const auto opzioni = [&](QWidget* f, const QList<ControlloAtteso::Serve>& ragione) {
        auto* cornice = static_cast<QGroupBox*>(nomina(new QGroupBox(QStringLiteral("Ruote"), f), "Cornice"));
        QList<ControlloAtteso> righe;
        const char* testi[] = {"Bari", "Cagliari", "Firenze"};
        int alto = 0;
        for (int i = 0; i < 3; ++i) {
            auto* o = new QRadioButton(QString::fromLatin1(testi[i]), cornice);
            o->setObjectName(QStringLiteral("Opzione%1").arg(i));
            alto = o->fontMetrics().height();
            o->setGeometry(10, 20 + i * (alto - 3), 80, alto);
            righe << riga(o->objectName(), QRect(10, 20 + i * (alto - 3), 80, alto - 3), o->geometry());
            righe.back().servono = {{QString(), o->text(), false}};
        }
        const QRect disegno(10, 10, 200, 20 + 3 * (alto - 3) + 20);
        cornice->setGeometry(disegno.adjusted(0, 0, 0, 9));
        righe << riga(QStringLiteral("Cornice"), disegno, cornice->geometry(), ragione);
        return righe;
    };
    // A label 10 px short of its text and a button beside it, moved by `spinta` px.
    const auto spinta = [&](QWidget* f, int spostamento) {
        auto* l = static_cast<QLabel*>(nomina(new QLabel(QStringLiteral("Ritardo Ambo con Intera Formazione"), f), "Etichetta"));
        const int serve = l->fontMetrics().size(Qt::TextShowMnemonic, l->text()).width();
        l->setGeometry(10, 10, serve, 20);
        auto* b = nomina(new QPushButton(QStringLiteral("Chiudi"), f), "Bottone");
        const QRect disegno(10 + serve - 10 + 6, 10, 80, 24);
        b->setGeometry(disegno.translated(spostamento, 0));
        return QList<ControlloAtteso>{
            riga(QStringLiteral("Etichetta"), QRect(10, 10, serve - 10, 20), l->geometry(), {{QString(), l->text(), false}}),
            riga(QStringLiteral("Bottone"), disegno, b->geometry(), {{QStringLiteral("Etichetta"), l->text(), false}})};
    };
    // A button drawn 3 px lower than its caption and bevel need, grown to `piu` px past them.
    const auto pulsante = [&](QWidget* f, int piu) {
        auto* b = static_cast<QPushButton*>(nomina(new QPushButton(QStringLiteral("Annulla Condizioni"), f), "Bottone"));
        const int serve = b->fontMetrics().height() + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        b->setGeometry(10, 10, 200, serve + piu);
        return QList<ControlloAtteso>{riga(QStringLiteral("Bottone"), QRect(10, 10, 200, serve - 3), b->geometry(),
                                           {{QString(), b->text(), false}})};
    };
    // A button drawn 40 px wide, too narrow for its caption, and 30 px high, more than its
    // caption and bevel need: it grows across to its caption, and down by `piu` px.
    const auto largo = [&](QWidget* f, int piu) {
        auto* b = static_cast<QPushButton*>(nomina(new QPushButton(QStringLiteral("Annulla Condizioni"), f), "Bottone"));
        const auto metrica = [b](QStyle::PixelMetric m) { return b->style()->pixelMetric(m, nullptr, b); };
        const int serve = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + metrica(QStyle::PM_ButtonMargin) +
                          2 * metrica(QStyle::PM_DefaultFrameWidth);
        b->setGeometry(10, 10, serve, 30 + piu);
        return QList<ControlloAtteso>{riga(QStringLiteral("Bottone"), QRect(10, 10, 40, 30), b->geometry(),
                                           {{QString(), b->text(), false}})};
    };
    // A grid of two columns with a vertical scroll bar, drawn as wide as its columns (the bar
    // covers the end of the second), grown by frame and bar; `testo` names one of its texts.
    const auto griglia = [&](QWidget* f, const QString& testo) {
        auto* g = static_cast<qnui::FlexGrid*>(nomina(new qnui::FlexGrid(f), "Griglia"));
        g->setRows(40);
        g->setCols(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setColWidth(0, 32);
        // The second column as wide as its longest text with the cells' margins.
        const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        const int lungo = g->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("10-11-14-15-18")).width() + margini;
        g->setColWidth(1, lungo);
        for (int r = 1; r < 40; ++r) g->setTextMatrix(r, 1, r == 7 ? QStringLiteral("10-11-14-15-18") : QStringLiteral("1-4"));
        const QRect disegno(10, 10, 32 + lungo, 200);
        const int attorno = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
        g->setGeometry(disegno.adjusted(0, 0, attorno, 0));
        return QList<ControlloAtteso>{riga(QStringLiteral("Griglia"), disegno, g->geometry(), {{QString(), testo, false}})};
    };
    const Caso casi[] = {
        // A frame that grew for what it holds names what it holds; its title fits.
        {"cornice, le opzioni che la fanno crescere",
         [&](QWidget* f) {
             return opzioni(f, {{QStringLiteral("Opzione0"), QStringLiteral("Bari"), false},
                                {QStringLiteral("Opzione1"), QStringLiteral("Cagliari"), false},
                                {QStringLiteral("Opzione2"), QStringLiteral("Firenze"), false}});
         },
         nullptr},
        {"cornice cresciuta per le opzioni che cita il titolo",
         [&](QWidget* f) { return opzioni(f, {{QString(), QStringLiteral("Ruote"), false}}); }, "non sarebbe tagliato"},
        {"cornice che nomina solo una delle opzioni",
         [&](QWidget* f) { return opzioni(f, {{QStringLiteral("Opzione0"), QStringLiteral("Bari"), false}}); },
         "dove i testi che chiede ne vogliono al più"},
        {"pulsante alto quanto testo e bordo", [&](QWidget* f) { return pulsante(f, 0); }, nullptr},
        {"pulsante 2 px più alto del testo e del bordo", [&](QWidget* f) { return pulsante(f, 2); },
         "dove i testi che chiede ne vogliono al più"},
        {"pulsante cresciuto in largo per il testo, alto quanto il disegno", [&](QWidget* f) { return largo(f, 0); }, nullptr},
        {"pulsante cresciuto in largo per il testo, 2 px più alto del disegno", [&](QWidget* f) { return largo(f, 2); },
         "dove i testi che chiede ne vogliono al più"},
        {"spostato quanto il testo che lo spinge", [&](QWidget* f) { return spinta(f, 10); }, nullptr},
        {"spostato 20 px più di quanto cresce ciò che lo spinge", [&](QWidget* f) { return spinta(f, 30); },
         "spostato di 30,0 px, dove i testi che lo spingono ne chiedono al più 10,0"},
        {"griglia, il testo che non sta accanto alla barra",
         [&](QWidget* f) { return griglia(f, QStringLiteral("10-11-14-15-18")); }, nullptr},
        {"griglia, un testo che sta accanto alla barra", [&](QWidget* f) { return griglia(f, QStringLiteral("1-4")); },
         "non sarebbe tagliato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget f;
        f.resize(600, 400);
        const QList<ControlloAtteso> righe = c.prepara(&f);
        f.show();
        QCoreApplication::processEvents();
        const QString detto = ControllaRagione(&f, righe.back(), righe).join(QLatin1Char('\n'));
        if (c.guasto)
            EXPECT_TRUE(detto.contains(QString::fromUtf8(c.guasto))) << "detto: \"" << detto.toStdString() << "\"";
        else
            EXPECT_TRUE(detto.isEmpty()) << detto.toStdString();
    }
}

// The window's name, as the files and the window table give it.
class ControlliFinestra : public ProvaApriFinestre, public ::testing::WithParamInterface<std::string> {
protected:
    QString finestra() const { return QString::fromStdString(GetParam()); }
    // Each control's place with no text fitted, for the reasons of the fitted places.
    QHash<QString, QRect> senzaTesti_;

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
                    if (const auto p = PostoNelContenitore(w, r)) senzaTesti_.insert(ChiaveSenzaTesti(r), *p);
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
        const FinestraAttesa* r = qntestui::RigaFinestra(nome);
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

}  // namespace QN_FILE_PROVA
