// "Risoluzione Video" on an X display of its own (tests/ConServerX.sh, 1280x1024): the
// display's modes are those the test adds to its output, as a user's display lists the
// modes of its monitor. A mode the display lists is set, one it does not list is refused;
// the main window's layout, the magnifier and the windows that open again follow a change.

#include <gtest/gtest.h>

#if __has_include(<xcb/randr.h>)

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "Supporto.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Zoom.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/widgets/FlexGrid.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// The modes of the display's first output: those the test adds, and the display's size as
// it was, given back at the end.
class ModiDelDisplay {
public:
    ModiDelDisplay() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto* r = xcb_randr_get_screen_resources_reply(c_, xcb_randr_get_screen_resources(c_, root_), nullptr);
        if (!r) return;
        if (r->num_outputs > 0) uscita_ = xcb_randr_get_screen_resources_outputs(r)[0];
        free(r);
        inizio_ = attuale();
    }
    ~ModiDelDisplay() {
        if (!pronti()) return;
        if (attuale() != inizio_) imposta(inizio_);
        for (xcb_randr_mode_t m : creati_) {
            xcb_randr_delete_output_mode(c_, uscita_, m);
            xcb_randr_destroy_mode(c_, m);
        }
        xcb_flush(c_);
        xcb_disconnect(c_);
    }
    bool pronti() const { return c_ && !xcb_connection_has_error(c_) && uscita_ != 0; }

    // Adds a mode of `larghezza` x `altezza` pixels to the output.
    bool aggiungi(int larghezza, int altezza) {
        const std::string nome = std::to_string(larghezza) + "x" + std::to_string(altezza);
        xcb_randr_mode_info_t info;
        std::memset(&info, 0, sizeof info);
        info.width = static_cast<uint16_t>(larghezza);
        info.height = static_cast<uint16_t>(altezza);
        info.htotal = info.width;
        info.vtotal = info.height;
        info.dot_clock = uint32_t(larghezza) * uint32_t(altezza) * 60u;
        info.name_len = static_cast<uint16_t>(nome.size());
        auto* m = xcb_randr_create_mode_reply(
            c_, xcb_randr_create_mode(c_, root_, info, static_cast<uint32_t>(nome.size()), nome.data()), nullptr);
        if (!m) return false;
        const xcb_randr_mode_t modo = m->mode;
        free(m);
        creati_.push_back(modo);
        xcb_generic_error_t* e = xcb_request_check(c_, xcb_randr_add_output_mode_checked(c_, uscita_, modo));
        free(e);
        return e == nullptr;
    }

    // The display's size now, as the X server has it.
    QSize attuale() const {
        auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, root_), nullptr);
        if (!g) return {};
        const QSize s(g->width, g->height);
        free(g);
        return s;
    }

private:
    void imposta(QSize s) {
        auto* i = xcb_randr_get_screen_info_reply(c_, xcb_randr_get_screen_info(c_, root_), nullptr);
        if (!i) return;
        const xcb_randr_screen_size_t* misure = xcb_randr_get_screen_info_sizes(i);
        for (int k = 0; k < xcb_randr_get_screen_info_sizes_length(i); ++k)
            if (misure[k].width == s.width() && misure[k].height == s.height())
                free(xcb_randr_set_screen_config_reply(
                    c_, xcb_randr_set_screen_config(c_, root_, XCB_CURRENT_TIME, i->config_timestamp, uint16_t(k), i->rotation, 0),
                    nullptr));
        free(i);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_randr_output_t uscita_ = 0;
    QSize inizio_;
    std::vector<xcb_randr_mode_t> creati_;
};

class ScrivaniaRisoluzione : public qntestui::ProvaProgramma {
protected:
    ScrivaniaRisoluzione() : ProvaProgramma(QMessageBox::NoButton, false) {}
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "serve un display X con un window manager";
        ProvaProgramma::SetUp();
    }

    QAction* voce(const char* nome) const { return f_->menuPrincipale()->azione(QString::fromLatin1(nome)); }
    bool spuntata(const char* nome) const { return voce(nome)->isChecked(); }
    // The item chosen as the user does, its messages answered; their texts.
    QStringList scegli(const char* nome) {
        qntestui::RispondiMessaggi r;
        EXPECT_TRUE(qntestui::ScegliDalMenu(f_->menuBar(), voce(nome))) << nome;
        QCoreApplication::processEvents();
        return r.testi;
    }
    // The size of the screen as the program sees it, in its own pixels.
    QSize schermo() const {
        const QScreen* s = f_->screen();
        return s ? s->geometry().size() * s->devicePixelRatio() : QSize();
    }
    FinestraFormazione* formazione(const char* nome) const {
        return FinestraFormazione::Aperta(f_.get(), QString::fromLatin1(nome));
    }
};

}  // namespace

// From 1280 x 1024: "1024 x 768", which the display does not list, is refused and changes
// nothing, though the item's command still takes the check marks off the other items;
// "800 x 600" is set: the layout of the new width, the magnifier closed, "Terzine
// Simmetriche" opened again as new, "Cinquine Pentagonali" left as it was; the item of the
// resolution found at start brings the display back.
TEST_F(ScrivaniaRisoluzione, CambiaLaRisoluzioneDelloSchermo) {
    ModiDelDisplay modi;
    ASSERT_TRUE(modi.pronti());
    const QSize inizio = modi.attuale();
    ASSERT_EQ(inizio, QSize(1280, 1024)) << "la prova gira su tests/ConServerX.sh 1280x1024";
    ASSERT_TRUE(modi.aggiungi(800, 600));

    for (const char* nome : {"mnu_640x480", "mnu_800x600", "mnu_1024x768", "mnuRisAltre"})
        ASSERT_TRUE(voce(nome)->isEnabled()) << nome;
    EXPECT_EQ(voce("mnuRisAltre")->text(), QStringLiteral("1280 x 1024"));
    EXPECT_TRUE(spuntata("mnuRisAltre"));

    // The windows a change touches, each showing something of its own.
    ASSERT_NE(ApriFinestraPerNome(f_.get(), QStringLiteral("TerzineSim")), nullptr);
    ASSERT_NE(ApriFinestraPerNome(f_.get(), QStringLiteral("CinquinePentagonali")), nullptr);
    QPointer<FinestraFormazione> terzine = formazione("TerzineSim");
    QPointer<FinestraFormazione> cinquine = formazione("CinquinePentagonali");
    ASSERT_TRUE(terzine && cinquine);
    for (FinestraFormazione* w : {terzine.data(), cinquine.data()}) {
        ASSERT_TRUE(qntestui::AttivaComeUtente(w) && qntestui::CliccaComeUtente(w->Command1[3]));
        ASSERT_TRUE(qntestui::AttendiFineLavoro());
        ASSERT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA ESTRATTO"));
    }
    QPointer<Zoom> lente = Zoom::Mostra(f_.get());
    ASSERT_TRUE(lente && lente->isVisible());

    // Refused: the display as it was, the main window shown again.
    EXPECT_EQ(scegli("mnu_1024x768"), QStringList{QStringLiteral("Risoluzione video non supportata")});
    EXPECT_EQ(modi.attuale(), inizio);
    EXPECT_TRUE(f_->isVisible());
    EXPECT_FALSE(spuntata("mnuRisAltre"));
    EXPECT_FALSE(spuntata("mnu_800x600"));
    EXPECT_FALSE(spuntata("mnu_640x480"));
    EXPECT_TRUE(terzine && cinquine && lente);

    // Set.
    EXPECT_EQ(scegli("mnu_800x600"), QStringList{QStringLiteral("Cambiamento Risoluzione Avvenuto")});
    EXPECT_EQ(modi.attuale(), QSize(800, 600));
    EXPECT_TRUE(QTest::qWaitFor([&] { return schermo() == QSize(800, 600); }, 10000)) << schermo().width();
    EXPECT_TRUE(f_->isVisible());
    EXPECT_TRUE(spuntata("mnu_800x600"));
    EXPECT_FALSE(spuntata("mnu_640x480") || spuntata("mnu_1024x768") || spuntata("mnuRisAltre"));
    EXPECT_TRUE(voce("mnuRisAltre")->isVisible());
    EXPECT_EQ(voce("mnuRisAltre")->text(), QStringLiteral("1280 x 1024"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lente.isNull() || !lente->isVisible());
    FinestraFormazione* nuova = formazione("TerzineSim");
    ASSERT_NE(nuova, nullptr);
    EXPECT_TRUE(terzine.isNull() || terzine.data() != nuova);
    ASSERT_TRUE(qntestui::AttendiFineLavoro());
    EXPECT_EQ(nuova->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA AMBO"));
    ASSERT_FALSE(cinquine.isNull());
    EXPECT_EQ(formazione("CinquinePentagonali"), cinquine.data());
    EXPECT_EQ(cinquine->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("STATISTICA ESTRATTO"));

    // The resolution found at start, back.
    EXPECT_EQ(scegli("mnuRisAltre"), QStringList{QStringLiteral("Cambiamento Risoluzione Avvenuto")});
    EXPECT_EQ(modi.attuale(), inizio);
    EXPECT_TRUE(QTest::qWaitFor([&] { return schermo() == inizio; }, 10000)) << schermo().width();
    EXPECT_TRUE(spuntata("mnuRisAltre"));
    EXPECT_FALSE(spuntata("mnu_640x480") || spuntata("mnu_800x600") || spuntata("mnu_1024x768"));
    EXPECT_TRUE(f_->isVisible());
}

#endif  // xcb/randr.h

}  // namespace QN_FILE_PROVA
