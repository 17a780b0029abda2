// Every window of the table (TabellaFinestre.cpp) opened as the user opens it and held
// against its row: a drag on a fixed border changes nothing, the title bar shows the buttons
// the row gives, Esc after a click on the title bar and after a click on an empty part of the
// window closes it where the row says so and nowhere else, a second opening makes a second
// window or brings back the one, the menu entry of the row is off while it is open, and it
// opens at the row's size (grown by no more than its texts need; a long caption never widens
// it) and where the row puts it.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <functional>

#include "ApriFinestre.h"
#include "AspettoFinestre.h"
#include "GiroMenu.h"
#include "Supporto.h"
#include "ui/app/Conferma.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/widgets/Cornici.h"
#include "ui/widgets/Misure.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;
using namespace qntestui;

namespace {

// The widget a key goes to, as the system delivers it: the focus widget of the active
// window, or that window itself.
// A click elsewhere closes an open popup, and a desktop gives the keys back to the window
// under it.
void RestituisciTasti() {
    while (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (QWidget* w = QApplication::focusWidget(); w && w->window()->windowType() == Qt::Popup) w->window()->hide();
    if (QWidget* w = QApplication::focusWidget(); w && (!w->isVisible() || w->window()->windowType() == Qt::Popup)) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->inherits("QMainWindow")) QApplication::setActiveWindow(t);
        QCoreApplication::processEvents();
    }
}

QWidget* DestinatarioTasti() {
    RestituisciTasti();
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// The farthest right and down any visible control of `w` reaches.
QPoint Portata(QWidget* w) {
    QPoint p(0, 0);
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (x->isWindow() || !x->isVisibleTo(w)) continue;
        const QRect r(x->mapTo(w, QPoint(0, 0)), x->size());
        p = QPoint(std::max(p.x(), r.right() + 1), std::max(p.y(), r.bottom() + 1));
    }
    return p;
}

// A point of `w` where no control lies, as far from its edges as can be; null when none.
std::optional<QPoint> PuntoVuoto(QWidget* w) {
    std::optional<QPoint> migliore;
    int distanza = -1;
    for (int y = 4; y < w->height() - 4; y += 6)
        for (int x = 4; x < w->width() - 4; x += 6) {
            QWidget* sotto = w->childAt(x, y);
            if (sotto && sotto != w) {
                // A plain container with nothing of its own at that point is empty too.
                const bool contenitore = QString::fromLatin1(sotto->metaObject()->className()) == QLatin1String("QWidget");
                if (!contenitore) continue;
            }
            const int d = std::min({x, y, w->width() - x, w->height() - y});
            if (d > distanza) {
                distanza = d;
                migliore = QPoint(x, y);
            }
        }
    return migliore;
}

class AspettoFinestre : public ProvaApriFinestre {
protected:
    // The window's room: the work area for a window in a frame, the screen for one of its own.
    // For a widget over the work area that is no window, the work area on the screen.
    QRect stanza(QWidget* finestra) {
        if (CorniceDi(finestra)) return f->area()->viewport()->rect();
        if (!finestra->isWindow())
            return QRect(finestra->parentWidget()->mapToGlobal(QPoint(0, 0)), finestra->parentWidget()->size());
        return finestra->screen()->availableGeometry();
    }

    // Where the window stands in its room, with its frame (on the screen, for a widget that
    // is no window).
    QRect posto(QWidget* finestra) {
        if (QMdiSubWindow* s = CorniceDi(finestra)) return s->geometry();
        if (!finestra->isWindow()) return QRect(finestra->mapToGlobal(QPoint(0, 0)), finestra->size());
        return finestra->frameGeometry();
    }

    void controllaPosa(const FinestraAttesa& r, QWidget* w, QStringList& guasti) {
        if (r.posa == Posa::X) return;
        QMdiSubWindow* s = CorniceDi(w);
        if (r.posa == Posa::Massimizzata) {
            if (!(s ? s->isMaximized() : w->isMaximized())) guasti << QStringLiteral("non si apre ingrandita");
            return;
        }
        if (s && s->isMaximized()) {
            guasti << QStringLiteral("si apre ingrandita");
            return;
        }
        const QRect area = stanza(w);
        const QRect g = posto(w);
        auto entro = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
        QPoint attesa;
        switch (r.posa) {
            case Posa::AltoSinistra: attesa = area.topLeft(); break;
            case Posa::CentrataInAlto:
                attesa = QPoint(area.left() + (area.width() - g.width()) / 2, area.top() + px(r.alto));
                break;
            case Posa::CentrataSopra:
                attesa = QPoint(area.left() + (area.width() - g.width()) / 2 + px(r.sinistra),
                                area.top() + (area.height() - g.height()) / 2 - px(r.alto));
                break;
            case Posa::Punto: attesa = area.topLeft() + QPoint(px(r.sinistra), px(r.alto)); break;
            case Posa::SullaMadre: {
                if (!madre_) {
                    guasti << QStringLiteral("non si sa da quale finestra si apre");
                    return;
                }
                // The frame of the window it opens from, where this window's room is.
                QMdiSubWindow* m = CorniceDi(madre_);
                QRect sua = m ? QRect(m->mapToGlobal(QPoint(0, 0)), m->size()) : madre_->frameGeometry();
                if (s) sua.moveTopLeft(f->area()->viewport()->mapFromGlobal(sua.topLeft()));
                attesa = sua.topLeft() + QPoint((sua.width() - g.width()) / 2, (sua.height() - g.height()) / 2);
                break;
            }
            case Posa::InAltoADestra:
                attesa = QPoint(f->frameGeometry().right() + 1 - g.width(), w->screen()->geometry().top());
                break;
            case Posa::SchermoInAlto:
            case Posa::SchermoSopra: {
                const QSize schermo = w->screen()->geometry().size();
                attesa = QPoint(area.left() + (schermo.width() - g.width()) / 2 + px(r.sinistra),
                                r.posa == Posa::SchermoInAlto ? area.top() + px(r.alto)
                                                             : area.top() + (schermo.height() - g.height()) / 2 - px(r.alto));
                break;
            }
            default: return;
        }
        // Always wholly in sight.
        attesa = QPoint(entro(attesa.x(), area.left(), area.right() + 1 - g.width()),
                        entro(attesa.y(), area.top(), area.bottom() + 1 - g.height()));
        if (std::abs(g.x() - attesa.x()) > 2 || std::abs(g.y() - attesa.y()) > 2)
            guasti << QStringLiteral("si apre a %1,%2 invece di %3,%4").arg(g.x()).arg(g.y()).arg(attesa.x()).arg(attesa.y());
    }

    // The row's size against the window's: the design size, grown by no more than what its
    // texts need (the margin beyond its farthest control is never larger than the design's).
    // A row measured with the frame gives the inside as the design size less the frame: the
    // frame drawn here, or the one the design was drawn with (a title bar and two borders, 34
    // px high and 8 px wide); smaller by the larger of the two at least, larger by the
    // smaller of the two at most.
    struct Cresciuta {
        int lato, voluta, adattata, portata;
    };
    // The sides grown beyond the design go in `cresciute`, to be measured again without
    // fitting once the window is closed.
    void controllaMisura(const FinestraAttesa& r, QWidget* w, QStringList& guasti, QList<Cresciuta>& cresciute) {
        if (r.misura == Misura::X || (!r.larghezza && !r.altezza)) return;
        QMdiSubWindow* s = CorniceDi(w);
        if (s && s->isMaximized()) return;
        QSize dentro = s ? MinimoFinestra(w).expandedTo(w->size()) : w->size();
        // What the frame can scroll into view: a window larger than the work area has its
        // boxes end where the frame's scrolling does.
        QAbstractScrollArea* a = nullptr;
        for (QWidget* p = w->parentWidget(); p && p != s && !a; p = p->parentWidget()) a = qobject_cast<QAbstractScrollArea*>(p);
        if (a)
            dentro = dentro.boundedTo(QSize(a->viewport()->width() + a->horizontalScrollBar()->maximum(),
                                            a->viewport()->height() + a->verticalScrollBar()->maximum()));
        // The frame around the window's room: title bar and borders.
        const QSize attorno = s ? AttornoAllaFinestra(w) : w->frameGeometry().size() - w->size();
        const QSize disegno(px(r.larghezza), px(r.altezza));
        const QPoint portata = Portata(w);
        for (int lato = 0; lato < 2; ++lato) {
            const int voluto = lato ? disegno.height() : disegno.width();
            if (!voluto) continue;
            const int d = lato ? dentro.height() : dentro.width();
            const int cornice = lato ? attorno.height() : attorno.width();
            const int desktop = lato ? 34 : 8;
            const char* nome = lato ? "alta" : "larga";
            const bool esterna = r.misura == Misura::Esterna;
            const int minimo = esterna ? voluto - std::max(cornice, desktop) : voluto;
            const int massimo = esterna ? voluto - std::min(cornice, desktop) : voluto;
            const QString conCornice = esterna ? QStringLiteral(" (%1 px con la cornice)").arg(voluto) : QString();
            if (d < minimo - 2)
                guasti << QStringLiteral("%1 %2 px dentro invece di %3%4").arg(QString::fromLatin1(nome)).arg(d).arg(minimo).arg(conCornice);
            // Grown: only as far as the farthest control moved.
            if (d > massimo + 2) cresciute << Cresciuta{lato, massimo, d, lato ? portata.y() : portata.x()};
        }
    }

    // Opens the window again with no text fitted and compares the margins beyond its
    // farthest controls: fitted, the margin may not be larger.
    void misuraSenzaAdattare(const FinestraAttesa& r, QStringList& guasti, int lato, int voluto, int adattata,
                             int portataAdattata) {
        QStringList altri;
        int d0 = 0, p0 = 0, l0 = 0;
        {
            SenzaAdattamento senza;
            chiudiTutto();
            QWidget* w = apri(r, [&](QWidget* d) {
                d0 = lato ? d->height() : d->width();
                p0 = lato ? Portata(d).y() : Portata(d).x();
            }, altri);
            if (w) {
                const QSize dentro = CorniceDi(w) ? MinimoFinestra(w).expandedTo(w->size()) : w->size();
                d0 = lato ? dentro.height() : dentro.width();
                p0 = lato ? Portata(w).y() : Portata(w).x();
                // A window laid out by a layout opens as large as its controls' texts ask.
                if (w->layout()) l0 = lato ? w->layout()->sizeHint().height() : w->layout()->sizeHint().width();
            }
            chiudiTutto();
        }
        const char* nome = lato ? "alta" : "larga";
        if (!d0) return;
        // A window sized from its grid takes the grid's frame and scroll bar as this desktop
        // draws them, a few pixels more than the design's.
        if (d0 > std::max(voluto, l0) + 12)
            guasti << QStringLiteral("%1 %2 px dentro, senza i testi adattati, invece di %3").arg(QString::fromLatin1(nome)).arg(d0).arg(voluto);
        // A window drawn too small for its own controls grows to show them, with a margin.
        const int margine = std::max(d0 - p0, px(180)), margineAdattato = adattata - portataAdattata;
        if (margineAdattato > margine + 2)
            guasti << QStringLiteral("%1 %2 px: cresciuta più dei suoi testi (margine %3 px invece di %4)")
                          .arg(QString::fromLatin1(nome))
                          .arg(adattata)
                          .arg(margineAdattato)
                          .arg(margine);
    }

    // Title-bar buttons and border.
    void controllaCornice(const FinestraAttesa& r, QWidget* w, QStringList& guasti) {
        QMdiSubWindow* s = CorniceDi(w);
        auto confronta = [&](Detto atteso, bool c, const char* cosa) {
            if (atteso == Detto::X) return;
            if ((atteso == Detto::Si) != c)
                guasti << QStringLiteral("%1 %2").arg(QString::fromLatin1(c ? "ha" : "non ha"), QString::fromLatin1(cosa));
        };
        if (s) {
            const bool era = s->isMaximized();
            if (era) s->showNormal();
            confronta(r.massimizza, !ParteTitolo(s, QStyle::SC_TitleBarMaxButton).isEmpty(), "il pulsante ingrandisci");
            confronta(r.riduci, !ParteTitolo(s, QStyle::SC_TitleBarMinButton).isEmpty(), "il pulsante riduci");
            if (r.bordoFisso != Detto::X) {
                // The user drags the lower right corner out, and in.
                const QRect prima = s->geometry();
                bool cambiata = false;
                for (int verso : {-1, 1}) {
                    const QPoint angolo(s->width() - 2, s->height() - 2);
                    // In from the middle of the window, as a hand comes to the corner.
                    QTest::mouseMove(s, QPoint(s->width() / 2, s->height() / 2));
                    QTest::mouseMove(s, angolo);
                    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, angolo);
                    for (int i = 1; i <= 4; ++i) QTest::mouseMove(s, angolo + QPoint(8 * i * verso, 8 * i * verso));
                    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, angolo + QPoint(32 * verso, 32 * verso));
                    QCoreApplication::processEvents();
                    cambiata = cambiata || s->geometry() != prima;
                    s->setGeometry(prima);
                    QCoreApplication::processEvents();
                }
                const int prima_ = guasti.size();
                confronta(r.bordoFisso == Detto::Si ? Detto::No : Detto::Si, cambiata, "il bordo che si trascina");
                if (guasti.size() > prima_)
                    guasti.last() += QStringLiteral(" (cornice %1x%2, minima %3x%4, area %5x%6)")
                                         .arg(prima.width()).arg(prima.height())
                                         .arg(s->minimumSize().width()).arg(s->minimumSize().height())
                                         .arg(f->area()->viewport()->width()).arg(f->area()->viewport()->height());
            }
            if (era) s->showMaximized();
        } else {
            // A widget that is no window has no title bar.
            const Qt::WindowFlags fl = w->isWindow() ? w->windowFlags() : Qt::WindowFlags();
            confronta(r.massimizza, fl.testFlag(Qt::WindowMaximizeButtonHint), "il pulsante ingrandisci");
            confronta(r.riduci, fl.testFlag(Qt::WindowMinimizeButtonHint), "il pulsante riduci");
            // A widget that is no window has no border to drag.
            const bool fisso = !w->isWindow() || w->minimumSize() == w->maximumSize() ||
                               fl.testFlag(Qt::MSWindowsFixedSizeDialogHint);
            confronta(r.bordoFisso == Detto::X ? Detto::X : (r.bordoFisso == Detto::Si ? Detto::No : Detto::Si), !fisso,
                      "il bordo che si trascina");
        }
        // A long caption never widens the window.
        const QSize prima = s ? s->size() : w->size();
        const QString titolo = w->windowTitle();
        w->setWindowTitle(titolo + QStringLiteral(" — ") + QString(120, QLatin1Char('W')));
        QCoreApplication::processEvents();
        const QSize dopo = s ? s->size() : w->size();
        w->setWindowTitle(titolo);
        QCoreApplication::processEvents();
        if (dopo.width() > prima.width()) guasti << QStringLiteral("una didascalia lunga la allarga");
    }

    // Esc pressed after `clic`: true when it closed the window.
    QString destinatario_;  // what took the last Esc
    bool escChiude(QWidget* w, const std::function<void()>& clic) {
        QPointer<QWidget> viva(w);
        QMdiSubWindow* s = CorniceDi(w);
        QPointer<QMdiSubWindow> cornice(s);
        RestituisciTasti();
        clic();
        QCoreApplication::processEvents();
        QWidget* t = DestinatarioTasti();
        // A popup left behind by the offscreen platform keeps no keys on a desktop: they go to
        // the window just clicked.
        if (t && s && (t->window()->windowType() == Qt::Popup || !t->isVisible()))
            t = s->focusWidget() ? s->focusWidget() : s;
        if (t) {
            destinatario_ = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(t->metaObject()->className()), t->objectName());
            QTest::keyClick(t, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cornice) return !cornice->isVisible();
        return !viva || !viva->isVisible();
    }

    void controllaEsc(const FinestraAttesa& r, QWidget*& w, QStringList& guasti) {
        if (r.esc == Detto::X) return;
        QMdiSubWindow* s = CorniceDi(w);
        const std::pair<const char*, std::function<void(QWidget*)>> clic[] = {
            {"dopo un clic sulla barra del titolo",
             [](QWidget* x) {
                 QMdiSubWindow* c = CorniceDi(x);
                 if (!c) return;
                 const QRect t = ParteTitolo(c, QStyle::SC_TitleBarLabel);
                 QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, t.center());
             }},
            {"dopo un clic su una parte vuota della finestra",
             [](QWidget* x) {
                 if (const auto p = PuntoVuoto(x)) QTest::mouseClick(x, Qt::LeftButton, Qt::NoModifier, *p);
             }},
        };
        for (const auto& [come, fai] : clic) {
            if (!s && come == clic[0].first) continue;
            if (!w) {
                w = apri(r, {}, guasti);
                if (!w) return;
            }
            QWidget* x = w;
            const bool chiusa = escChiude(x, [&] { fai(x); });
            if (chiusa) w = nullptr;
            if (chiusa != (r.esc == Detto::Si))
                guasti << QStringLiteral("Esc %1 %2 (il tasto va a %3)")
                              .arg(QString::fromLatin1(chiusa ? "la chiude" : "non la chiude"), QString::fromLatin1(come),
                                   destinatario_);
        }
    }

    // A second opening, and the menu entry turned off while the window is open.
    void controllaIstanze(const FinestraAttesa& r, QWidget*& w, QStringList& guasti) {
        if (r.spenta && *r.spenta) {
            QAction* a = azione(r.spenta);
            if (!a) guasti << QStringLiteral("nessuna voce %1").arg(QString::fromLatin1(r.spenta));
            else if (a->isEnabled()) guasti << QStringLiteral("la voce %1 resta attiva").arg(QString::fromLatin1(r.spenta));
        }
        if (r.spenta && !*r.spenta && !DaMadre(r)) {
            QAction* a = azione(r.voce);
            if (a && !a->isEnabled()) guasti << QStringLiteral("la voce %1 si spegne").arg(QString::fromLatin1(r.voce));
        }
        if (r.molte != Detto::X && w && !(qobject_cast<QDialog*>(w) && static_cast<QDialog*>(w)->isModal())) {
            const int prima = static_cast<int>(Aperte(f.get(), Nome(r)).size());
            QAction* a = azione(r.voce);
            const bool si = a && a->isEnabled();
            if (si) {
                QStringList altri;
                if (DaMadre(r)) {
                    // From the window it opens from, brought to the front.
                } else {
                    apri(r, {}, altri);
                }
            }
            const int dopo = static_cast<int>(Aperte(f.get(), Nome(r)).size());
            if (r.molte == Detto::Si && si && !DaMadre(r) && dopo != prima + 1)
                guasti << QStringLiteral("una seconda apertura dà %1 finestre").arg(dopo);
            if (r.molte == Detto::No && dopo != 1) guasti << QStringLiteral("%1 finestre aperte insieme").arg(dopo);
        }
        chiudiTutto();
        if (r.spenta && *r.spenta)
            if (QAction* a = azione(r.spenta); a && !a->isEnabled())
                guasti << QStringLiteral("la voce %1 resta spenta dopo la chiusura").arg(QString::fromLatin1(r.spenta));
    }

public:
    QStringList controlla(const FinestraAttesa& r) {
        QStringList guasti;
        bool vista = false;
        // A modal dialog is looked at while it is shown.
        QList<Cresciuta> cresciute;
        auto vedi = [&](QWidget* d) {
            vista = true;
            controllaMisura(r, d, guasti, cresciute);
            controllaPosa(r, d, guasti);
            controllaCornice(r, d, guasti);
            if (r.esc != Detto::X) {
                const bool chiusa = escChiude(d, [] {});
                if (chiusa != (r.esc == Detto::Si))
                    guasti << QStringLiteral("Esc %1").arg(QString::fromLatin1(chiusa ? "la chiude" : "non la chiude"));
            }
        };
        QPointer<QWidget> aperta = apri(r, vedi, guasti);
        if (!vista) {
            if (!aperta) {
                if (guasti.isEmpty()) guasti << QStringLiteral("non si apre");
                chiudiTutto();
                return guasti;
            }
            controllaPosa(r, aperta, guasti);
            controllaCornice(r, aperta, guasti);
            QWidget* w = aperta;
            controllaEsc(r, w, guasti);
            if (!w) w = apri(r, {}, guasti);
            if (w) controllaIstanze(r, w, guasti);
            // Last, since it may open the window again without its texts fitted.
            chiudiTutto();
            if (r.misura != Misura::X && (r.larghezza || r.altezza))
                if (QWidget* m = apri(r, {}, guasti)) controllaMisura(r, m, guasti, cresciute);
        }
        chiudiTutto();
        for (const Cresciuta& c : cresciute) misuraSenzaAdattare(r, guasti, c.lato, c.voluta, c.adattata, c.portata);
        chiudiTutto();
        return guasti;
    }
};

TEST_F(AspettoFinestre, OgniFinestraComeLaTabella) {
    // QN_FINESTRA=name,name... looks at those windows only.
    const QList<QByteArray> sole = qgetenv("QN_FINESTRA").split(',');
    for (const FinestraAttesa& r : TabellaFinestre()) {
        if (!sole.value(0).isEmpty() && !sole.contains(QByteArray(r.nome))) continue;
        const QStringList g = controlla(r);
        EXPECT_TRUE(g.isEmpty()) << r.nome << ":\n  " << g.join(QStringLiteral("\n  ")).toStdString();
    }
}

// A window that opens at the top left corner of the work area, or at a point of it, opens
// there also when another window stands at that corner: the work area does not put it in
// a free spot instead.
TEST_F(AspettoFinestre, AlSuoPostoAncheConAltreFinestreAperte) {
    for (const FinestraAttesa& r : TabellaFinestre()) {
        if ((r.posa != Posa::AltoSinistra && r.posa != Posa::Punto) || r.comando || r.prepara) continue;
        RispondiMessaggi risposte(QMessageBox::Yes);
        QWidget* prima = ProvaGiroMenu::apri("mnuStatAmbi");
        ASSERT_NE(prima, nullptr);
        CorniceDi(prima)->move(0, 0);
        QWidget* w = ProvaGiroMenu::apri(r.voce);
        // Top-level windows and the entries of the window already open have their own rows.
        if (QMdiSubWindow* s = w && w != prima && w->objectName() == QLatin1String(r.nome) ? CorniceDi(w) : nullptr) {
            QCoreApplication::processEvents();
            const QPoint atteso = r.posa == Posa::Punto ? QPoint(px(r.sinistra), px(r.alto)) : QPoint(0, 0);
            if (!s->isMaximized()) {
                EXPECT_EQ(s->pos(), atteso) << r.nome;
            }
        }
        f->area()->closeAllSubWindows();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
