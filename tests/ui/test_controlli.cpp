// The shared control helpers every window builds with: each control lands in its parent at
// the place given in twips, with its texts, and adds nothing the window did not ask for (no
// empty tooltip, no alignment over the label's own), so a window moved onto them looks as
// it did with its own copies.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "ui/widgets/Controlli.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

TEST(Controlli, OgniControlloNelPadreAlPostoDatoInTwips) {
    QWidget padre;
    const QRect posto = px(120, 300, 1815, 495);
    const Qt::Alignment predefinito = QLabel().alignment();
    struct Caso {
        const char* nome;
        std::function<QWidget*()> crea;
        QString testo, suggerimento;
        Qt::Alignment allineamento;
        QStringList voci = {};
    };
    const Caso casi[] = {
        {"pulsante", [&] { return Pulsante(&padre, QStringLiteral("Chiudi"), 120, 300, 1815, 495); },
         QStringLiteral("Chiudi"), QString(), {}},
        {"pulsante con suggerimento",
         [&] { return Pulsante(&padre, QStringLiteral("Salva"), QStringLiteral("Salva Serie"), 120, 300, 1815, 495); },
         QStringLiteral("Salva"), QStringLiteral("Salva Serie"), {}},
        {"pulsante posato dopo",
         [&] {
             QPushButton* b = Pulsante(&padre, QStringLiteral("Elabora"), QStringLiteral("Elabora Sistema"));
             Posa(b, 120, 300, 1815, 495);
             return b;
         },
         QStringLiteral("Elabora"), QStringLiteral("Elabora Sistema"), {}},
        {"pulsante d'aiuto",
         [&] { return PulsanteAiuto(&padre, QStringLiteral("Guida in Linea"), 120, 300, 1815, 495); }, QString(),
         QStringLiteral("Guida in Linea"), {}},
        {"cornice", [&] { return Cornice(&padre, QStringLiteral("Filtri"), 120, 300, 1815, 495); },
         QStringLiteral("Filtri"), QString(), {}},
        {"etichetta", [&] { return Etichetta(&padre, QStringLiteral("COMPLETO"), 120, 300, 1815, 495); },
         QStringLiteral("COMPLETO"), QString(), predefinito},
        {"etichetta allineata",
         [&] { return Etichetta(&padre, QString(), 120, 300, 1815, 495, Qt::AlignRight | Qt::AlignVCenter); },
         QString(), QString(), Qt::AlignRight | Qt::AlignVCenter},
        {"tendina",
         [&] { return Tendina(&padre, {QStringLiteral("Ambo"), QStringLiteral("Terno")}, 120, 300, 1815, 495); },
         QString(), QString(), {}, {QStringLiteral("Ambo"), QStringLiteral("Terno")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* w = c.crea();
        EXPECT_EQ(w->parentWidget(), &padre);
        EXPECT_EQ(w->geometry(), posto);
        EXPECT_EQ(w->toolTip(), c.suggerimento);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), c.testo);
            // Only the help button shows a picture.
            EXPECT_EQ(!b->icon().isNull(), c.suggerimento == QStringLiteral("Guida in Linea"));
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(g->title(), c.testo);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), c.testo);
            EXPECT_EQ(l->alignment(), c.allineamento);
        }
        if (auto* t = qobject_cast<QComboBox*>(w)) {
            QStringList voci;
            for (int i = 0; i < t->count(); ++i) voci << t->itemText(i);
            EXPECT_EQ(voci, c.voci);
        }
    }
}

// A figure in its frame: the frame where the window puts it, the label inside it within
// the frame's margins, centred, named as the window names it.
TEST(Controlli, RiquadroEIncornicia) {
    QWidget padre;
    QLabel* l = Nomina(Riquadro(&padre, QStringLiteral("Risparmio "), 4440, 2220, 3060, 675), "Label15");
    auto* cornice = qobject_cast<QGroupBox*>(l->parentWidget());
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->parentWidget(), &padre);
    EXPECT_EQ(cornice->title(), QStringLiteral("Risparmio "));
    EXPECT_EQ(cornice->geometry(), px(4440, 2220, 3060, 675));
    EXPECT_EQ(l->geometry(), px(120, 270, 3060 - 240, 675 - 360));
    EXPECT_TRUE(QRect(QPoint(), cornice->size()).contains(l->geometry()));
    EXPECT_EQ(l->alignment(), Qt::AlignCenter);
    EXPECT_EQ(l->objectName(), QStringLiteral("Label15"));

    auto* dentro = new QLabel(QStringLiteral("0"));
    QGroupBox* g = Incornicia(QStringLiteral("Estrazioni :"), dentro);
    EXPECT_EQ(g->title(), QStringLiteral("Estrazioni :"));
    EXPECT_EQ(dentro->parentWidget(), g);
    ASSERT_NE(g->layout(), nullptr);
    EXPECT_EQ(g->layout()->indexOf(dentro), 0);
    delete g;
}

// A bold caption is the frame's alone: what the frame holds keeps the font it had, bold or
// not, whether it takes it from the frame or has one of its own, in a plain frame and in one
// a style sheet colours; in the plain frame it still takes a family the frame is given later.
TEST(Controlli, TitoloGrassettoSoloDellaCornice) {
    for (const bool colorata : {false, true}) {
        SCOPED_TRACE(colorata ? "cornice colorata" : "cornice semplice");
        QWidget padre;
        QFont verdana(QStringLiteral("Verdana"));
        verdana.setPointSizeF(8.25);
        padre.setFont(verdana);
        QGroupBox* c = Cornice(&padre, QStringLiteral("Sfoglia Anni :"), 240, 480, 4335, 1095);
        if (colorata) c->setStyleSheet(QStringLiteral("QGroupBox { background-color: #e0e0e0; color: #000000; }"));
        QLabel* semplice = Etichetta(c, QStringLiteral("Anno"), 240, 480, 1000, 255);
        QLabel* propria = Etichetta(c, QStringLiteral("1-1-2000"), 2280, 480, 1815, 255);
        propria->setFont(QFont(QStringLiteral("MS Sans Serif"), 9, QFont::Bold));
        QGroupBox* dentro = Cornice(c, QStringLiteral("Ruote"), 240, 780, 2000, 255);
        QLabel* nipote = Etichetta(dentro, QStringLiteral("Bari"), 60, 60, 600, 150);
        const std::initializer_list<QWidget*> figli = {semplice, propria, dentro, nipote};
        QList<QFont> prima;
        for (QWidget* w : figli) prima << w->font();
        TitoloGrassetto(c);
        padre.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(c->font().bold());
        EXPECT_EQ(c->font().family(), QStringLiteral("Verdana"));
        qsizetype k = 0;
        for (QWidget* w : figli) {
            const QFont& f = prima[k++];
            EXPECT_EQ(w->font().family(), f.family()) << w->metaObject()->className();
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), f.pointSizeF()) << w->metaObject()->className();
            EXPECT_EQ(w->font().bold(), w == propria) << w->metaObject()->className();
        }
        if (!colorata) {
            QFont arial = c->font();
            arial.setFamily(QStringLiteral("Arial"));
            c->setFont(arial);
            QCoreApplication::processEvents();
            EXPECT_EQ(semplice->font().family(), QStringLiteral("Arial"));
            EXPECT_EQ(nipote->font().family(), QStringLiteral("Arial"));
            EXPECT_FALSE(semplice->font().bold());
            EXPECT_EQ(propria->font().family(), QStringLiteral("MS Sans Serif"));
        }
    }
}

// A window whose own resizing stretches a panel to its edges, opened before that resizing
// first ran: fitted to a text that needs more room, it grows once, and a second fit leaves
// it as it is (it used to grow again by its first free room on every pass and every fit).
TEST(Controlli, AdattaAlTestoNonRincorreIBordi) {
    class Finestra : public QWidget {
    public:
        Finestra() {
            pannello = new QWidget(this);
            pannello->setGeometry(10, 10, 100, 50);
            etichetta = new QLabel(QStringLiteral("Un testo che chiede molto più spazio della finestra intera"), this);
            etichetta->setGeometry(10, 70, 100, 20);
            resize(250, 150);
        }
        QWidget* pannello;
        QLabel* etichetta;

    protected:
        void resizeEvent(QResizeEvent*) override {
            if (width() >= 300) pannello->setGeometry(10, 10, width() - 20, height() - 20);
        }
    };
    Finestra f;
    f.show();
    AdattaAlTesto(&f);
    const QSize dopo = f.size();
    const int testo = f.etichetta->fontMetrics().horizontalAdvance(f.etichetta->text());
    EXPECT_GE(f.etichetta->width(), testo);
    EXPECT_GE(dopo.width(), f.etichetta->x() + f.etichetta->width());
    EXPECT_LE(dopo.width(), f.etichetta->x() + f.etichetta->width() + 140);
    AdattaAlTesto(&f);
    EXPECT_EQ(f.size(), dopo);
}

// A frame grows by what its title needs and no more: the title with the indent the style
// leaves before it on both sides, not the frame's size hint; a button by its caption and bevel.
TEST(Controlli, AdattaAlTestoCresceSoloPerIlBisogno) {
    {
        QWidget f;
        f.resize(400, 200);
        auto* g = new QGroupBox(QStringLiteral("Selezione Capogioco"), &f);
        const int testo = g->fontMetrics().size(Qt::TextShowMnemonic, g->title()).width();
        g->setGeometry(10, 10, testo - 10, 60);
        f.show();
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const int rientro = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g).left();
        const int serve = MisuraPerTesto(g).width();
        EXPECT_NEAR(serve, testo + 2 * rientro, 2);
        EXPECT_LT(serve, g->minimumSizeHint().width());
        AdattaAlTesto(&f);
        EXPECT_EQ(g->width(), serve);
    }
    {
        // A button needs its caption inside its bevel, the frame the style draws on each side,
        // and no more: drawn that high it keeps its height; drawn lower, it grows to it.
        QWidget f;
        f.resize(400, 200);
        auto* alto = new QPushButton(QStringLiteral("Annulla Condizioni"), &f);
        auto* basso = new QPushButton(QStringLiteral("Annulla Condizioni"), &f);
        const int serve = alto->fontMetrics().height() + 2 * alto->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, alto);
        alto->setGeometry(10, 10, 200, serve);
        basso->setGeometry(10, 60, 200, serve - 3);
        f.show();
        EXPECT_EQ(MisuraPerTesto(alto).height(), serve);
        AdattaAlTesto(&f);
        EXPECT_EQ(alto->height(), serve);
        EXPECT_EQ(basso->height(), serve);
    }
}

// A window whose layout lets a band run past its right edge and its bottom (the window cuts it
// there): a text at the band's end that needs 20 px more grows the band by as much and the
// window by as much, and no more; the window is never made to hold the whole band.
TEST(Controlli, AdattaAlTestoLasciaLaFasciaOltreIBordi) {
    QWidget f;
    f.resize(300, 150);
    auto* fascia = new QGroupBox(QStringLiteral("Parametri"), &f);
    fascia->setGeometry(-4, 100, 320, 80);
    OltreIBordi(fascia);
    auto* l = new QLabel(QStringLiteral("Un testo in fondo alla fascia"), fascia);
    const int serve = MisuraPerTesto(l).width();
    l->setGeometry(310 - (serve - 20), 20, serve - 20, 24);
    f.show();
    AdattaAlTesto(&f);
    const auto misura = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    EXPECT_GE(l->width(), serve);
    EXPECT_EQ(fascia->geometry(), QRect(-4, 100, 340, 80));
    EXPECT_EQ(misura(f.size()), "320x150") << "la finestra";
    // Fitted again, all stays.
    AdattaAlTesto(&f);
    EXPECT_EQ(misura(f.size()), "320x150") << "la finestra adattata di nuovo";
}

// What a text that needs more room moves, and how far: only what it reaches, keeping the
// spacing drawn; a frame does not carry along a frame beyond the buttons between them; a
// column drawn at one left edge stays one; a control pushed by two stands where the
// farther of them puts it.
TEST(Controlli, AdattaAlTestoSpostaSoloQuantoServe) {
    // A label `manca` pixels short of its text, at (x, y).
    const auto corta = [](QWidget* padre, const QString& testo, int x, int y, int manca) {
        auto* l = new QLabel(testo, padre);
        l->setGeometry(x, y, MisuraPerTesto(l).width() - manca, 20);
        return l;
    };
    {
        // A frame 10 px short of its title, a column of buttons 20 px beside it, a frame
        // beyond them: the first frame grows into the free room and nothing else moves.
        QWidget f;
        auto* a = new QGroupBox(QStringLiteral("Un titolo che vuole spazio"), &f);
        a->setGeometry(10, 10, MisuraPerTesto(a).width() - 10, 100);
        auto* b1 = new QPushButton(QStringLiteral("Ok"), &f);
        auto* b2 = new QPushButton(QStringLiteral("No"), &f);
        b1->setGeometry(a->geometry().right() + 21, 10, 60, 30);
        b2->setGeometry(b1->x(), 50, 60, 30);
        auto* c = new QGroupBox(QStringLiteral("C"), &f);
        c->setGeometry(b1->geometry().right() + 21, 10, 100, 100);
        f.resize(c->geometry().right() + 20, 140);
        const QRect pb1 = b1->geometry(), pc = c->geometry();
        AdattaAlTesto(&f);
        EXPECT_GE(a->width(), MisuraPerTesto(a).width());
        EXPECT_EQ(b1->geometry(), pb1);
        EXPECT_EQ(c->geometry(), pc);
    }
    {
        // A label 10 px short pushes the list beside it; the button drawn under the list
        // moves with it, and what stands beside the button keeps its spacing to it.
        QWidget f;
        auto* l = corta(&f, QStringLiteral("Un testo lungo"), 10, 10, 10);
        auto* lista = new QComboBox(&f);
        lista->setGeometry(l->geometry().right() + 6, 10, 80, 22);
        auto* sotto = new QPushButton(QStringLiteral("Color"), &f);
        sotto->setGeometry(lista->x(), 50, 80, 22);
        auto* accanto = new QPushButton(QStringLiteral("Color"), &f);
        accanto->setGeometry(sotto->geometry().right() + 11, 50, 80, 22);
        f.resize(accanto->geometry().right() + 20, 100);
        const int prima = lista->x();
        AdattaAlTesto(&f);
        EXPECT_EQ(lista->x(), l->geometry().right() + 6);
        EXPECT_GT(lista->x(), prima);
        EXPECT_EQ(sotto->x(), lista->x());
        EXPECT_EQ(accanto->x(), sotto->geometry().right() + 11);
    }
    {
        // Two labels ending at one edge, short by 10 and 20 px, beside one tall frame: the
        // frame moves 20 px.
        QWidget f;
        auto* l1 = corta(&f, QStringLiteral("Prima riga"), 0, 10, 10);
        auto* l2 = corta(&f, QStringLiteral("Seconda riga"), 0, 50, 20);
        const int bordo = std::max(l1->width(), l2->width()) + 10;
        l1->move(bordo - l1->width(), l1->y());
        l2->move(bordo - l2->width(), l2->y());
        auto* c = new QGroupBox(QStringLiteral("C"), &f);
        c->setGeometry(bordo + 6, 10, 100, 80);
        f.resize(c->geometry().right() + 20, 110);
        AdattaAlTesto(&f);
        EXPECT_EQ(l2->geometry().right(), bordo + 19);
        EXPECT_EQ(c->x(), bordo + 26);
    }
}

// Every measure of a text follows what it depends on: a control changed to stand as its twin
// does (a larger font, a longer caption, a group box made checkable) measures as its
// twin measures, not as it measured before; where Qt tells the size itself, it is Qt's.
TEST(Controlli, MisurePerTestoSeguonoCarattereETesto) {
    QWidget padre;
    QFont grande = padre.font();
    grande.setPointSizeF(grande.pointSizeF() * 2);
    const QString lungo = QStringLiteral("Un testo assai più lungo del primo");
    struct Caso {
        const char* nome;
        std::function<QWidget*()> crea;
        std::function<void(QWidget*)> cambia;
        std::function<int(QWidget*)> larghezza;  // what the control measures across
        std::function<int(QWidget*)> qt = {};    // Qt's own size for it, where Qt tells it
    };
    const auto misura = [](QWidget* w) { return MisuraPerTesto(w).width(); };
    const auto titolo = [](QWidget* w) { return PostoTitolo(static_cast<QGroupBox*>(w)).width(); };
    const auto carattere = [&](QWidget* w) { w->setFont(grande); };
    const auto suggerito = [](QWidget* w) { return w->sizeHint().width(); };
    const auto gruppo = [&] { return new QGroupBox(QStringLiteral("Filtri"), &padre); };
    const Caso casi[] = {
        {"etichetta, carattere", [&] { return new QLabel(QStringLiteral("Estratti"), &padre); }, carattere, misura,
         [](QWidget* w) { return w->fontMetrics().size(Qt::TextShowMnemonic, static_cast<QLabel*>(w)->text()).width(); }},
        {"etichetta, testo", [&] { return new QLabel(QStringLiteral("Estratti"), &padre); },
         [&](QWidget* w) { static_cast<QLabel*>(w)->setText(lungo); }, misura},
        {"etichetta ricca, carattere", [&] { return new QLabel(QStringLiteral("<b>Ritardo</b> attuale"), &padre); },
         carattere, misura},
        {"pulsante, carattere", [&] { return new QPushButton(QStringLiteral("Elabora"), &padre); }, carattere, misura},
        {"casella, testo", [&] { return new QCheckBox(QStringLiteral("Attiva"), &padre); },
         [&](QWidget* w) { static_cast<QCheckBox*>(w)->setText(lungo); }, misura, suggerito},
        {"opzione, carattere", [&] { return new QRadioButton(QStringLiteral("Bari"), &padre); }, carattere, misura,
         suggerito},
        {"tendina, voce", [&] { return Tendina(&padre, {QStringLiteral("Ambo")}, 0, 0, 600, 300); },
         [&](QWidget* w) { static_cast<QComboBox*>(w)->addItem(lungo); }, misura},
        {"cornice, carattere", gruppo, carattere, misura},
        {"cornice, casella", gruppo, [](QWidget* w) { static_cast<QGroupBox*>(w)->setCheckable(true); }, misura},
        {"cornice, titolo", gruppo, [&](QWidget* w) { static_cast<QGroupBox*>(w)->setTitle(lungo); }, misura},
        {"posto del titolo, carattere", gruppo, carattere, titolo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* prima = c.crea();
        QWidget* gemello = c.crea();
        prima->resize(300, 60);
        gemello->resize(300, 60);
        const int primaMisura = c.larghezza(prima);
        c.cambia(gemello);
        const int dopo = c.larghezza(gemello);
        EXPECT_NE(dopo, primaMisura);
        if (c.qt) {
            EXPECT_EQ(dopo, c.qt(gemello));
        }
        c.cambia(prima);
        EXPECT_EQ(c.larghezza(prima), dopo);
        if (c.qt) {
            EXPECT_EQ(c.larghezza(prima), c.qt(prima));
        }
    }
}

}  // namespace QN_FILE_PROVA
