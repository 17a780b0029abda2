#pragma once
// Helpers shared by the UI tests.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QStyleOptionViewItem>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "PercorsiProva.h"
#include "../core/ArchivioReale.h"
#include "ui/app/Programma.h"
#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Cornici.h"

namespace qntestui {

// The number of draws of the real archive in data/ (tests/core/ArchivioReale.h).
using qntest::EstrazioniReali;
using qntest::UltimaDataReale;
using qntest::DopoUltimaReale;

// Copies the folder `da` with everything under it into `a` (created where missing).
inline bool CopiaCartella(const QString& da, const QString& a) {
    QDir sorgente(da);
    if (!sorgente.exists() || !QDir().mkpath(a)) return false;
    const auto voci = sorgente.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& voce : voci) {
        const QString destinazione = a + QLatin1Char('/') + voce.fileName();
        if (voce.isDir() && !voce.isSymLink()) {
            if (!CopiaCartella(voce.filePath(), destinazione)) return false;
        } else if (!QFile::copy(voce.filePath(), destinazione)) {
            return false;
        }
    }
    return true;
}

// A fresh program folder laid out by the converter from the real data. Under ctest the
// converter has laid out one model folder for the whole run (QN_CARTELLA_MODELLO) and each
// test starts on a copy of it, which is the same folder for a fraction of the time.
inline bool CreaCartellaProgramma(const QString& cartella) {
    const QString modello = qEnvironmentVariable("QN_CARTELLA_MODELLO");
    if (!modello.isEmpty() && QFileInfo::exists(modello + QStringLiteral("/Archivio"))) {
        return CopiaCartella(modello, cartella);
    }
    return QProcess::execute(QString::fromUtf8(PercorsoConverti()), {QString::fromUtf8(PercorsoDati()), cartella}) == 0;
}

// Answers every message box that opens while it lives, pressing `risposta`
// (or the box's default button), and remembers the texts, titles and icons. Given a list, it answers the
// boxes in turn with its buttons, then as with no answer given.
class RispondiMessaggi {
public:
    explicit RispondiMessaggi(QMessageBox::StandardButton risposta = QMessageBox::NoButton) : risposta_(risposta) {
        avvia();
    }
    explicit RispondiMessaggi(QList<QMessageBox::StandardButton> inSequenza)
        : risposta_(QMessageBox::NoButton), sequenza_(std::move(inSequenza)) {
        avvia();
    }
    QStringList testi;
    QStringList titoli;
    QList<QMessageBox::Icon> icone;

private:
    void avvia() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                testi.append(box->text());
                titoli.append(box->windowTitle());
                icone.append(box->icon());
                const auto risposta = sequenza_.isEmpty() ? risposta_ : sequenza_.takeFirst();
                QAbstractButton* b = risposta != QMessageBox::NoButton ? box->button(risposta) : nullptr;
                if (!b) b = box->defaultButton();
                if (b) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                else box->done(0);
            }
        });
        timer_.start();
    }

    QMessageBox::StandardButton risposta_;
    QList<QMessageBox::StandardButton> sequenza_;
    QTimer timer_;
};

// Answers the next file dialog of the program's own (not the platform's) as the user
// does: the name typed into its name box, which has the keyboard focus in the active
// dialog, then "Apri"/"Salva" clicked once the dialog takes the name; with no name,
// Escape. `risposto` tells whether the dialog came and got its answer; one that takes no
// name within about five seconds gets Escape instead, so a test fails rather than hangs.
class RispondiFile {
public:
    explicit RispondiFile(QString nome = QString()) : nome_(std::move(nome)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QFileDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
            if (!d) {
                if (visto_) timer_.stop();
                return;
            }
            visto_ = true;
            // A message of the dialog's own lies over it: its answer first.
            if (QApplication::activeModalWidget() != d) return;
            auto* casella = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* pulsanti = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* scegli = nullptr;
            if (pulsanti) scegli = pulsanti->button(QDialogButtonBox::Open) ? pulsanti->button(QDialogButtonBox::Open)
                                                                            : pulsanti->button(QDialogButtonBox::Save);
            if (nome_.isEmpty() || !casella || !scegli || ++sguardi_ > 250) {
                risposto = nome_.isEmpty();
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            // The dialog active first, as the window manager makes it (the offscreen
            // platform may lag): without the focus in its name box the dialog writes there
            // the names it selects while the user types.
            if (QApplication::activeWindow() != d) {
                d->activateWindow();
                return;
            }
            if (casella->text() != nome_) {
                QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, casella->rect().center());
                if (!casella->hasFocus()) return;
                QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(casella, nome_);
            }
            // The completion list the typing opened goes first, as with a click elsewhere.
            if (QWidget* elenco = QApplication::activePopupWidget()) elenco->hide();
            if (!scegli->isEnabled()) return;
            risposto = true;
            QTest::mouseClick(scegli, Qt::LeftButton, Qt::NoModifier, scegli->rect().center());
        });
        timer_.start();
    }
    bool risposto = false;

private:
    QString nome_;
    QTimer timer_;
    bool visto_ = false;
    int sguardi_ = 0;
};

// The scroll bars a window's frame shows when the window is larger than the work area
// and scrolls its own content in the frame.
inline QList<QScrollBar*> BarreDellaCornice(QMdiSubWindow* s) {
    QList<QScrollBar*> barre;
    if (!s) return barre;
    if (auto* c = qobject_cast<QAbstractScrollArea*>(s->widget()))
        for (QScrollBar* b : {c->horizontalScrollBar(), c->verticalScrollBar()})
            if (b->isVisible()) barre << b;
    return barre;
}

// The scroll area through which a window of its own (not one of the work area) shows all it
// holds, scrolling it where the screen is too small for the window; null when it has none.
inline QScrollArea* VistaPropria(const QWidget* w) {
    const QWidget* finestra = w ? w->window() : nullptr;
    if (!finestra) return nullptr;
    for (QScrollArea* a : finestra->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        if (a->widget()) return a;
    return nullptr;
}

inline bool TrascinaBarra(QAbstractSlider* barra, int valore);

// Scrolls the window around `w` with its frame's scroll bars (a window of its own, with those
// of its own view), as the user drags them, until the part `parte` of `w` (all of it when
// empty) is in sight; a part larger than what the frame shows needs only to fill it.
inline void ScorriCorniceFinoA(QWidget* w, QRect parte = {}) {
    QMdiSubWindow* s = nullptr;
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !s; p = p->parentWidget()) s = qobject_cast<QMdiSubWindow*>(p);
    QList<QScrollBar*> barre = BarreDellaCornice(s);
    QWidget* tela = s ? qnui::FinestraDi(s) : nullptr;
    if (QScrollArea* a = s ? nullptr : VistaPropria(w)) {
        tela = a->widget();
        for (QScrollBar* b : {a->horizontalScrollBar(), a->verticalScrollBar()})
            if (b->isVisible()) barre << b;
    }
    if (barre.isEmpty() || !tela || !tela->isAncestorOf(w)) return;
    if (parte.isEmpty()) parte = w->rect();
    const QRect r(w->mapTo(tela, parte.topLeft()), parte.size());
    for (QScrollBar* b : barre) {
        const bool orizzontale = b->orientation() == Qt::Horizontal;
        const int inizio = orizzontale ? r.left() : r.top();
        const int lungo = orizzontale ? r.width() : r.height();
        int valore = b->value();
        if (inizio + lungo > valore + b->pageStep()) valore = inizio + std::min(lungo, b->pageStep()) - b->pageStep();
        if (inizio < valore) valore = inizio;
        valore = std::clamp(valore, b->minimum(), b->maximum());
        if (valore != b->value()) TrascinaBarra(b, valore);
    }
    QCoreApplication::processEvents();
}

// True when the widget found at `punto` of `w` in its window is `w` or one of its
// children, not something laid over it.
inline bool RaggiuntoIn(QWidget* w, QPoint punto) {
    if (!w || !w->isVisible()) return false;
    QWidget* finestra = w->window();
    QWidget* trovato = finestra->childAt(w->mapTo(finestra, punto));
    return trovato == w || (trovato && w->isAncestorOf(trovato));
}

// True when a user can see and reach `w`: the widget found at its centre in its window
// is `w` or one of its children, not something laid over it.
inline bool VistoDallUtente(QWidget* w) { return w && RaggiuntoIn(w, w->rect().center()); }

// Where the user clicks `w`: its centre; on a check box or a radio button, the middle of
// its box and text, the part that takes the click.
inline QPoint PuntoDelClic(QWidget* w) {
    // A list that also takes typed text opens at its arrow.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = true;
        return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c).center();
    }
    const bool casella = qobject_cast<QCheckBox*>(w);
    if (!casella && !qobject_cast<QRadioButton*>(w)) return w->rect().center();
    auto* b = static_cast<QAbstractButton*>(w);
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return b->style()
        ->subElementRect(casella ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &o, b)
        .center();
}

// A click where the user clicks `w`; false (and no click) when the user could not reach
// it there.
inline bool CliccaComeUtente(QWidget* w) {
    if (!w || !w->isEnabled()) return false;
    const QPoint punto = PuntoDelClic(w);
    if (!RaggiuntoIn(w, punto)) ScorriCorniceFinoA(w);
    if (!RaggiuntoIn(w, punto)) ScorriCorniceFinoA(w, QRect(punto, QSize(1, 1)));
    if (!RaggiuntoIn(w, punto)) return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto);
    return true;
}

// Runs `azione` on the first visible top-level window of class T as soon as it shows
// (while the caller sits in that dialog's exec).
template <class T, class F>
void QuandoSiApre(F azione) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, azione] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                timer->stop();
                timer->deleteLater();
                azione(d);
                return;
            }
    });
    timer->start();
}

// Lets the running job end and its result reach the window; false when it is still running.
inline bool AttendiFineLavoro(int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (qnui::Lavoro::Condiviso()->inCorso() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return !qnui::Lavoro::Condiviso()->inCorso();
}

// The program on a real program folder, for a suite of tests: the folder laid out once
// for the suite (or afresh for each test, for the tests that change its files), a main
// window loaded and shown for each test on a desktop-sized frame (every window lies whole
// in it), the message boxes answered while the test runs with `risposta` (or each box's
// default); after the test, the running job waited for and every window closed.
class ProvaProgramma : public ::testing::Test {
public:
    enum class Cartella { PerLaSerie, PerOgniProva };
    // Without a standing answerer (`rispondi` false) a test answers its own boxes.
    explicit ProvaProgramma(QMessageBox::StandardButton risposta = QMessageBox::NoButton, bool rispondi = true,
                            Cartella cartella = Cartella::PerLaSerie)
        : risposta_(risposta), rispondi_(rispondi), perOgniProva_(cartella == Cartella::PerOgniProva) {}

    static void TearDownTestSuite() {
        delete condivisa_;
        condivisa_ = nullptr;
    }

protected:
    void SetUp() override {
        if (perOgniProva_) {
            propria_ = std::make_unique<QTemporaryDir>();
            ASSERT_TRUE(CreaCartellaProgramma(propria_->path()));
        } else if (!condivisa_) {
            condivisa_ = new QTemporaryDir;
            ASSERT_TRUE(CreaCartellaProgramma(condivisa_->path()));
        }
        PreparaCartella();
        if (rispondi_) risposte_ = std::make_unique<RispondiMessaggi>(risposta_);
        f_ = qnui::CreaFinestraProgramma(cartella());
        {
            // The start-up notices, when no answerer stands for the whole test.
            std::unique_ptr<RispondiMessaggi> avvio = rispondi_ ? nullptr : std::make_unique<RispondiMessaggi>();
            ASSERT_TRUE(f_->MDIForm_Load());
        }
        f_->show();
        f_->setWindowState(Qt::WindowNoState);
        f_->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        AttendiFineLavoro(120000);
        if (f_) f_->area()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f_.reset();
        risposte_.reset();
        propria_.reset();
    }

    // What a suite puts in (or takes out of) the folder before the program starts.
    virtual void PreparaCartella() {}

    // The program folder of the running test.
    QString cartella() const { return propria_ ? propria_->path() : condivisa_->path(); }

    std::unique_ptr<RispondiMessaggi> risposte_;
    std::unique_ptr<qnui::FinestraProgramma> f_;

private:
    QMessageBox::StandardButton risposta_;
    bool rispondi_;
    bool perOgniProva_;
    std::unique_ptr<QTemporaryDir> propria_;
    static inline QTemporaryDir* condivisa_ = nullptr;
};

// The user's way to the other controls. Each acts only where the user could: on a
// control that VistoDallUtente finds and that is enabled; otherwise it does nothing and
// returns false, so a test asserts that the user could do it.

// Shows the page `testo` of `schede`: a click on its tab.
inline bool ScegliScheda(QTabWidget* schede, const QString& testo) {
    if (!schede) return false;
    QTabBar* barra = schede->tabBar();
    for (int i = 0; i < schede->count(); ++i)
        if (schede->tabText(i) == testo) {
            if (!RaggiuntoIn(barra, barra->tabRect(i).center())) ScorriCorniceFinoA(barra, barra->tabRect(i));
            if (!RaggiuntoIn(barra, barra->tabRect(i).center()) || !barra->isTabEnabled(i)) return false;
            QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
            return schede->currentIndex() == i;
        }
    return false;
}

// Brings the page that holds `w` to the front of every tab widget around it, by clicks
// on their tabs, outermost first; false when a tab is out of reach.
inline bool PortaInVista(QWidget* w) {
    QList<std::pair<QTabWidget*, int>> schede;
    for (QWidget* figlio = w; figlio && figlio->parentWidget(); figlio = figlio->parentWidget()) {
        QWidget* pila = figlio->parentWidget();
        if (auto* t = qobject_cast<QTabWidget*>(pila ? pila->parentWidget() : nullptr); t && t->indexOf(figlio) >= 0)
            schede.prepend({t, t->indexOf(figlio)});
    }
    for (const auto& [t, i] : schede)
        if (t->currentIndex() != i && !ScegliScheda(t, t->tabText(i))) return false;
    return true;
}

// Keys for the characters of `testo` to `w`; a character with no key of its own on the
// test keyboard (an accented letter) comes as the key event that carries it.
inline void Tasti(QWidget* w, const QString& testo) {
    for (const QChar c : testo) {
        if (c.unicode() < 0x80) QTest::keyClick(w, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types `tasti` into the widget that has the keyboard focus, which must be `atteso` or
// lie inside it: the keys go where the user's keys would go. When a message box or a menu
// has just gone and no shown window is active, the window under it becomes active again
// first, as a window manager does (the offscreen platform leaves the activation there).
inline bool DigitaComeUtente(QWidget* atteso, const QString& tasti) {
    if (!atteso) return false;
    if (QWidget* attiva = QApplication::activeWindow(); !attiva || !attiva->isVisible()) {
        atteso->window()->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == atteso->window(); })) return false;
    }
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || (fuoco != atteso && !atteso->isAncestorOf(fuoco))) return false;
    Tasti(fuoco, tasti);
    return true;
}

// One key (with its modifiers) to the widget that has the keyboard focus, which must be
// `atteso` or lie inside it, as DigitaComeUtente.
inline bool PremiComeUtente(QWidget* atteso, Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    if (!DigitaComeUtente(atteso, QString())) return false;
    QTest::keyClick(QApplication::focusWidget(), tasto, modificatori);
    return true;
}

// Replaces the text of `campo`: a click into it, everything selected, the new text typed.
inline bool ScriviComeUtente(QLineEdit* campo, const QString& testo) {
    if (!CliccaComeUtente(campo)) return false;
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    if (!testo.isEmpty()) Tasti(campo, testo);
    else QTest::keyClick(campo, Qt::Key_Delete);
    return campo->text() == testo;
}

// Chooses the item `testo` of `lista`: a click opens the list, the arrow keys reach the
// item and Enter takes it.
inline bool ScegliComeUtente(QComboBox* lista, const QString& testo) {
    if (!lista) return false;
    const int voce = lista->findText(testo);
    if (voce < 0 || !CliccaComeUtente(lista)) return false;
    QAbstractItemView* elenco = lista->view();
    if (!elenco->isVisible()) return false;
    int attuale = elenco->currentIndex().isValid() ? elenco->currentIndex().row() : lista->currentIndex();
    for (; attuale < voce; ++attuale) QTest::keyClick(elenco, Qt::Key_Down);
    for (; attuale > voce; --attuale) QTest::keyClick(elenco, Qt::Key_Up);
    QTest::keyClick(elenco, Qt::Key_Return);
    // A desktop gives the keys back to the list once its popup closes.
    if (QWidget* f = QApplication::focusWidget(); !elenco->isVisible() && f && !f->isVisible()) {
        QApplication::setActiveWindow(lista->window());
        lista->setFocus(Qt::PopupFocusReason);
        QCoreApplication::processEvents();
    }
    return lista->currentIndex() == voce && !elenco->isVisible();
}

// A click on item `riga` of `lista`.
inline bool CliccaVoce(QListWidget* lista, int riga) {
    if (!lista || riga < 0 || riga >= lista->count() || !VistoDallUtente(lista) || !lista->isEnabled()) return false;
    lista->scrollToItem(lista->item(riga));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lista->visualItemRect(lista->item(riga)).center());
    return lista->currentRow() == riga;
}

// A double click on item `riga` of `lista`, which opens it.
inline bool DoppioClicVoce(QListWidget* lista, int riga) {
    if (!CliccaVoce(lista, riga)) return false;  // the first click of the two
    const QPoint punto = lista->visualItemRect(lista->item(riga)).center();
    QTest::mousePress(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    return true;
}

// Clears the selection of `lista` as the user does: a Ctrl+click on each selected item.
inline bool DeselezionaComeUtente(QListWidget* lista) {
    if (!lista || !VistoDallUtente(lista) || !lista->isEnabled()) return false;
    for (QListWidgetItem* voce : lista->selectedItems()) {
        lista->scrollToItem(voce);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier, lista->visualItemRect(voce).center());
    }
    return lista->selectedItems().isEmpty();
}

// Ticks (or unticks) item `riga` of `lista` as the user does, by a click on its check
// box; nothing when it already stands so. False when the user cannot reach it.
inline bool SpuntaComeUtente(QListWidget* lista, int riga, bool spunta = true) {
    if (!lista || riga < 0 || riga >= lista->count() || !VistoDallUtente(lista) || !lista->isEnabled()) return false;
    QListWidgetItem* voce = lista->item(riga);
    if ((voce->checkState() == Qt::Checked) == spunta) return true;
    lista->scrollToItem(voce);
    QStyleOptionViewItem o;
    o.initFrom(lista->viewport());
    o.rect = lista->visualItemRect(voce);
    o.text = voce->text();
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    o.checkState = voce->checkState();
    const QRect casella = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, lista);
    if (casella.isEmpty()) return false;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, casella.center());
    return true;
}

// A click of the right button on item `riga` of `lista`.
inline bool ClicDestroVoce(QListWidget* lista, int riga) {
    if (!lista || riga < 0 || riga >= lista->count() || !VistoDallUtente(lista) || !lista->isEnabled()) return false;
    lista->scrollToItem(lista->item(riga));
    QTest::mouseClick(lista->viewport(), Qt::RightButton, Qt::NoModifier,
                      lista->visualItemRect(lista->item(riga)).center());
    return true;
}

// Where the user clicks cell (riga, colonna) of `griglia`, scrolled into view first: the
// widget under the middle of the cell's visible part (the grid's own viewport, or a strip
// of fixed cells laid over it) and the point in it. Null when the cell is out of view or
// something else lies over it there.
inline std::pair<QWidget*, QPoint> PuntoDellaCella(QTableView* griglia, int riga, int colonna) {
    if (griglia && !VistoDallUtente(griglia)) ScorriCorniceFinoA(griglia, QRect(griglia->rect().center(), QSize(1, 1)));
    if (!griglia || !VistoDallUtente(griglia) || !griglia->isEnabled()) return {nullptr, {}};
    const QModelIndex indice = griglia->model()->index(riga, colonna);
    griglia->scrollTo(indice);
    // The cell itself, not the merged cell that may hold it: the user points at its row
    // and column, scrolling on until it is whole in view when a merge is taller than the view.
    auto propria = [&] {
        return QRect(griglia->columnViewportPosition(colonna), griglia->rowViewportPosition(riga),
                     griglia->columnWidth(colonna), griglia->rowHeight(riga));
    };
    const QRect area = griglia->viewport()->rect();
    if (QScrollBar* s = griglia->verticalScrollBar(); propria().bottom() > area.bottom())
        s->setValue(s->value() + propria().bottom() - area.bottom());
    if (QScrollBar* s = griglia->horizontalScrollBar(); propria().right() > area.right())
        s->setValue(s->value() + propria().right() - area.right());
    // The window scrolled in its frame until the cell is in sight, as the user does.
    ScorriCorniceFinoA(griglia->viewport(), propria().intersected(area));
    const QRect visibile = propria().intersected(area);
    if (visibile.isEmpty()) return {nullptr, {}};
    QWidget* finestra = griglia->window();
    const QPoint inFinestra = griglia->viewport()->mapTo(finestra, visibile.center());
    QWidget* bersaglio = finestra->childAt(inFinestra);
    if (!bersaglio || !griglia->isAncestorOf(bersaglio)) return {nullptr, {}};
    // The view under the point must show this cell there (or the merged cell holding it).
    auto* vista = qobject_cast<QTableView*>(bersaglio->parentWidget());
    if (!vista || vista->viewport() != bersaglio) return {nullptr, {}};
    const QPoint punto = bersaglio->mapFrom(finestra, inFinestra);
    const QModelIndex trovato = vista->indexAt(punto);
    if (!trovato.isValid() || riga < trovato.row() || colonna < trovato.column() ||
        riga >= trovato.row() + vista->rowSpan(trovato.row(), trovato.column()) ||
        colonna >= trovato.column() + vista->columnSpan(trovato.row(), trovato.column()))
        return {nullptr, {}};
    return {bersaglio, punto};
}

// A click on cell (riga, colonna) of `griglia`, where the user sees it.
inline bool CliccaCella(QTableView* griglia, int riga, int colonna) {
    const auto [bersaglio, punto] = PuntoDellaCella(griglia, riga, colonna);
    if (!bersaglio) return false;
    QTest::mouseClick(bersaglio, Qt::LeftButton, Qt::NoModifier, punto);
    return true;
}

// A double click on cell (riga, colonna) of `griglia`.
inline bool DoppioClicCella(QTableView* griglia, int riga, int colonna) {
    const auto [bersaglio, punto] = PuntoDellaCella(griglia, riga, colonna);
    if (!bersaglio) return false;
    // What the window system delivers: a click, then a press that is also a double click.
    QTest::mouseClick(bersaglio, Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mousePress(bersaglio, Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(bersaglio, Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseRelease(bersaglio, Qt::LeftButton, Qt::NoModifier, punto);
    return true;
}

// "Stop" on the progress window of the running job, as the user presses it once that
// window shows. The job's short wait before its window shows is passed over: a job
// that a test stops is stopped before it can end, whatever the machine's speed. False
// when no job runs.
inline bool FermaComeUtente() {
    QPointer<qnui::FinestraAvanzamentoLavoro> finestra = qnui::Lavoro::Condiviso()->finestra();
    if (!finestra || !qnui::Lavoro::Condiviso()->inCorso()) return false;
    if (!finestra->isVisible()) finestra->show();
    return CliccaComeUtente(finestra->Command27);
}

// Drags the thumb of `barra` (a scroll bar or a slider) to `valore`. (A drag cannot be
// aimed at one of thousands of values to the pixel; the test puts the thumb where the
// user's drag would end.)
inline bool TrascinaBarra(QAbstractSlider* barra, int valore) {
    if (!barra || !VistoDallUtente(barra) || !barra->isEnabled()) return false;
    if (valore < barra->minimum() || valore > barra->maximum()) return false;
    barra->setSliderDown(true);
    barra->setSliderPosition(valore);
    barra->setSliderDown(false);
    return barra->value() == valore;
}

// The menus from the menu bar (or from a menu of its own) down to `voce`, outermost
// first, with the entry that opens each: [(title in the bar, its menu), (submenu entry,
// its submenu), ...]. Empty when `voce` lies in no menu.
inline QList<QAction*> PercorsoMenu(QAction* voce) {
    QList<QAction*> percorso{voce};
    for (QAction* a = voce;;) {
        // A title of the menu bar stops the climb (the bar's overflow menu holds it too).
        QMenu* contenitore = nullptr;
        bool nellaBarra = false;
        for (QObject* o : a->associatedObjects()) {
            if (qobject_cast<QMenuBar*>(o)) nellaBarra = true;
            else if (auto* m = qobject_cast<QMenu*>(o)) contenitore = m;
        }
        if (nellaBarra || !contenitore) break;
        a = contenitore->menuAction();
        percorso.prepend(a);
    }
    return percorso;
}

// Opens, by clicks, the menus on the way to `voce`: its title in `barra` (or, for an
// entry of a menu of its own, `radice`, which the caller has shown), then each submenu.
// Returns where `voce` is shown, the open menu or the bar itself, or null when some step
// is hidden, disabled or out of reach.
inline QWidget* ApriMenuFino(QMenuBar* barra, QAction* voce, QMenu* radice = nullptr) {
    QList<QAction*> percorso = PercorsoMenu(voce);
    QWidget* dove = barra;
    if (radice) {
        if (percorso.isEmpty() || percorso.first() != radice->menuAction() || !radice->isVisible()) return nullptr;
        percorso.removeFirst();
        dove = radice;
    } else if (!barra->actions().contains(percorso.first())) {
        return nullptr;
    } else if (percorso.size() == 1) {
        return voce->isVisible() && !barra->actionGeometry(voce).isEmpty() ? barra : nullptr;
    }
    for (int i = 0; i + 1 < percorso.size(); ++i) {
        QAction* entrata = percorso[i];
        if (!entrata->isVisible() || !entrata->isEnabled() || !entrata->menu()) return nullptr;
        const QRect r = dove == barra ? barra->actionGeometry(entrata) : static_cast<QMenu*>(dove)->actionGeometry(entrata);
        if (r.isEmpty()) return nullptr;
        QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, r.center());
        QMenu* aperto = entrata->menu();
        for (int attesa = 0; attesa < 50 && !aperto->isVisible(); ++attesa) QTest::qWait(10);
        if (!aperto->isVisible()) return nullptr;
        dove = aperto;
    }
    auto* menu = static_cast<QMenu*>(dove);
    if (!voce->isVisible() || menu->actionGeometry(voce).isEmpty()) return nullptr;
    return menu;
}

// Closes every open menu, as the Escape key does one level at a time.
inline void ChiudiMenu() {
    for (int i = 0; i < 20 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
}

// Chooses `voce` as the user does: the menus opened by clicks, then a click on it.
inline bool ScegliDalMenu(QMenuBar* barra, QAction* voce, QMenu* radice = nullptr) {
    QWidget* dove = ApriMenuFino(barra, voce, radice);
    if (!dove || !voce->isEnabled()) {
        ChiudiMenu();
        return false;
    }
    const QRect r = dove == barra ? barra->actionGeometry(voce) : static_cast<QMenu*>(dove)->actionGeometry(voce);
    QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, r.center());
    // On a desktop a menu never takes the activation from its window; the offscreen
    // platform gives it to the menu and leaves it with the closed one: back to the window.
    QCoreApplication::processEvents();
    if (QWidget* attiva = QApplication::activeWindow(); attiva && !attiva->isVisible() && barra) {
        (void)QTest::qWaitFor([&] {
            barra->window()->activateWindow();
            return QApplication::activeWindow() != attiva;
        }, 1000);
    }
    return true;
}

// Where a part of the frame's title bar (its caption, one of its buttons) lies in the frame.
inline QRect ParteTitolo(QMdiSubWindow* s, QStyle::SubControl parte) {
    QStyleOptionTitleBar o;
    o.initFrom(s);
    o.rect = QRect(0, 0, s->width(), s->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, s));
    o.text = s->windowTitle();
    o.titleBarFlags = s->windowFlags();
    o.titleBarState = s->windowState();
    o.subControls = QStyle::SC_All;
    return s->style()->subControlRect(QStyle::CC_TitleBar, &o, parte, s);
}

// A click on the minimise button of the frame's title bar, as the user does. False when
// the frame has no such button or stays as it was.
inline bool RiduciComeUtente(QMdiSubWindow* s) {
    const QRect pulsante = ParteTitolo(s, QStyle::SC_TitleBarMinButton);
    if (pulsante.isEmpty()) return false;
    // The frame picks the button the pointer stands on as it moves.
    QTest::mouseMove(s, pulsante.center());
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, pulsante.center());
    QCoreApplication::processEvents();
    return s->isMinimized();
}

// Brings the window in the frame that holds `w` to the front as the user does: a click on
// a visible part of its title bar or, when other windows cover it, its entry in the list
// of open windows at the foot of the main window's first menu. False when neither is in
// reach.
inline bool AttivaComeUtente(QWidget* w) {
    QMdiSubWindow* s = nullptr;
    for (QWidget* p = w; p && !s; p = p->parentWidget()) s = qobject_cast<QMdiSubWindow*>(p);
    if (!s || !s->isVisible() || !s->mdiArea()) return false;
    QMdiArea* area = s->mdiArea();
    if (area->activeSubWindow() == s) return true;
    // A click into the main window makes it the active window first, as the window
    // manager does (the offscreen platform leaves it to the program).
    if (QApplication::activeWindow() != area->window()) {
        area->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(area->window())) return false;
    }
    // The caption's part of the title bar, away from its buttons.
    const QRect didascalia = ParteTitolo(s, QStyle::SC_TitleBarLabel);
    for (int x = didascalia.left() + 2; x < didascalia.right() - 2; x += 8) {
        const QPoint punto(x, didascalia.center().y());
        if (RaggiuntoIn(s, punto)) {
            QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, punto);
            QCoreApplication::processEvents();
            return area->activeSubWindow() == s;
        }
    }
    auto* barra = area->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    QAction* titoloMenu = nullptr;
    for (QAction* a : barra ? barra->actions() : QList<QAction*>())
        if (a->menu() && a->isVisible()) {
            titoloMenu = a;
            break;
        }
    if (!titoloMenu || !titoloMenu->isEnabled()) return false;
    // The list is written when the menu opens.
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->actionGeometry(titoloMenu).center());
    QMenu* menu = titoloMenu->menu();
    for (int attesa = 0; attesa < 50 && !menu->isVisible(); ++attesa) QTest::qWait(10);
    QString voce = s->windowTitle();
    voce.replace(QLatin1Char('&'), QLatin1String("&&"));
    for (QAction* a : menu->actions())
        if (a->isCheckable() && a->text().endsWith(QLatin1Char(' ') + voce) && !menu->actionGeometry(a).isEmpty()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            QCoreApplication::processEvents();
            return area->activeSubWindow() == s;
        }
    ChiudiMenu();
    return false;
}

// A click on `w` after bringing its frame window forward and its page to the front, as
// the user does first when another window or page hides it.
inline bool CliccaInVista(QWidget* w) {
    if (!w) return false;
    bool inCornice = false;
    for (QWidget* p = w; p && !inCornice; p = p->parentWidget()) inCornice = qobject_cast<QMdiSubWindow*>(p);
    if (inCornice && !AttivaComeUtente(w)) return false;
    return PortaInVista(w) && CliccaComeUtente(w);
}

// A click on `voce` of `albero`, scrolled into view.
inline bool CliccaNodo(QTreeWidget* albero, QTreeWidgetItem* voce) {
    if (!albero || !voce || !VistoDallUtente(albero) || !albero->isEnabled()) return false;
    albero->scrollToItem(voce);
    const QRect r = albero->visualItemRect(voce);
    if (r.isEmpty()) return false;
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    return albero->currentItem() == voce;
}

// A click on the button of `barra` that carries `azione`.
inline bool CliccaNellaBarra(QToolBar* barra, QAction* azione) {
    return barra && azione && CliccaComeUtente(barra->widgetForAction(azione));
}

// How well a reader tells a button's caption from its face, as the button is drawn: the
// face's colour left of the caption, half way down, against the pixel inside the button that
// stands furthest from it, as the ratio of their relative luminances (each plus 0.05): 1 when
// nothing stands out, 21 for black on white. Text reads well from 4.5.
inline double ContrastoDidascalia(QWidget* pulsante) {
    const QImage figura = pulsante->grab().toImage();
    auto luminanza = [](const QColor& c) {
        auto lineare = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
    };
    const double faccia = luminanza(figura.pixelColor(4, figura.height() / 2));
    double contrasto = 1;
    // Inside the border and the bevel.
    for (int y = 3; y < figura.height() - 3; ++y)
        for (int x = 3; x < figura.width() - 3; ++x) {
            const double l = luminanza(figura.pixelColor(x, y));
            contrasto = std::max(contrasto, (std::max(l, faccia) + 0.05) / (std::min(l, faccia) + 0.05));
        }
    return contrasto;
}

// Picks `colore` in the program's colour dialog once it shows, and confirms it, as the user
// does; `risposto` tells whether a dialog came.
class RispondiColore {
public:
    explicit RispondiColore(QColor colore) : colore_(colore) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            timer_.stop();
            d->setCurrentColor(colore_);
            d->accept();
            risposto = true;
        });
        timer_.start();
    }
    bool risposto = false;

private:
    QColor colore_;
    QTimer timer_;
};

}  // namespace qntestui
