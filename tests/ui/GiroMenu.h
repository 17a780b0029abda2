#pragma once
// A walk through the main window's menus as the user makes it: every entry that opens a
// window, chosen by clicks, and what it opened gathered (windows in the frame, windows
// and dialogs of their own, panels of the main window, messages, addresses handed to the
// desktop), then closed again. The menu guarantees and the whole-text check both walk
// the program this way, so a window added to the menu is covered by both as it comes.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/widgets/Cornici.h"

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace qnui {
class FinestraProgramma;
}

namespace qntestui {

// A program folder from the real data, with one exported user table beside it, so the
// table entries of "Tabelle Utente" have something to open, one user formation of the
// same groups and one stored series of twenty numbers.
bool CreaCartellaConTabella(const QString& cartella);

class GiroMenu : public QObject {
    Q_OBJECT
public:
    // What one entry opened.
    struct Aperto {
        QList<QPointer<QWidget>> finestre;  // windows and panels that showed up and stayed
        QStringList dialoghi;               // class names of the modal dialogs (closed at once)
        QStringList messaggi;               // texts of the message boxes (answered at once)
        QList<QUrl> indirizzi;              // addresses handed to the desktop
        bool qualcosa() const { return !finestre.isEmpty() || !dialoghi.isEmpty() || !indirizzi.isEmpty(); }
    };

    // Takes over the desktop's addresses while it lives.
    explicit GiroMenu(qnui::FinestraProgramma* principale);
    ~GiroMenu() override;

    // The entries to walk: shown, enabled, opening a window of this program (the
    // desktop's calculator is a program of its own, started by name, and left out).
    QList<QAction*> voci() const;

    // The window the program's table of windows says `voce` opens; empty for an entry
    // that opens no window of the table (a dialog, a page, a command of its own).
    static QString finestraDi(QAction* voce);

    // Chooses `voce` as the user does (an entry of the range menu after a right click on
    // the free area of the frame), lets the job it starts end, and gathers what opened.
    // `vedi` sees every window that opened: a modal dialog while it is shown, before it is
    // closed; the others once the job has ended. False in `scelta` when the user could not
    // reach the entry.
    Aperto scegli(QAction* voce, const std::function<void(QWidget*)>& vedi = {}, bool* scelta = nullptr);

    // Presses `comando` (a button of a window that is open) as the user does, lets the job
    // it starts end, and gathers what it opened, seen by `vedi` as with scegli. False in
    // `premuto` when the user could not reach the button.
    Aperto premi(QAbstractButton* comando, const std::function<void(QWidget*)>& vedi = {}, bool* premuto = nullptr);

    // Runs `azione`, something else the user does (a click on a grid, a button of the
    // toolbar, the minimise button of a frame), and gathers what it opened as premi does.
    // False in `riuscita` when `azione` says the user could not do it.
    Aperto fai(const std::function<bool()>& azione, const std::function<void(QWidget*)>& vedi = {},
               bool* riuscita = nullptr) {
        return sorveglia(azione, vedi, riuscita);
    }

    // Back to the bare main window: what `aperto` holds closed, the frame emptied.
    void chiudi(const Aperto& aperto);
    // Closes only what `aperto` holds: the windows opened before it stay.
    void chiudiSolo(const Aperto& aperto);

    // The menu of its own that `voce` lies in, opened as the user opens it; null for an
    // entry of the menu bar.
    QMenu* radiceDi(QAction* voce);

public slots:
    void apriIndirizzo(const QUrl& indirizzo) { indirizzi_ << indirizzo; }

private:
    QSet<QWidget*> finestreVisibili() const;
    // Runs `azione` (a choice or a press of the user's) with the messages answered and the
    // modal dialogs seen and closed while it runs, then gathers what it opened.
    Aperto sorveglia(const std::function<bool()>& azione, const std::function<void(QWidget*)>& vedi, bool* riuscita);

    qnui::FinestraProgramma* f_;
    QList<QUrl> indirizzi_;
};

// The program started on a folder with one user table, shown, active, 1600x1000, and a
// menu walk over it: the fixture of the tests that walk every menu entry.
class ProvaGiroMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreaCartellaConTabella(cartella.path()));
        f = qnui::CreaFinestraProgramma(cartella.path());
        {
            RispondiMessaggi risposte;
            ASSERT_TRUE(f->MDIForm_Load());
        }
        Mostra();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        giro = std::make_unique<GiroMenu>(f.get());
    }
    void TearDown() override {
        ChiudiMenu();
        giro.reset();
        if (f) {
            f->sessione().impostaOccupato(false);
            // A window left with an entry under way asks before it closes.
            RispondiMessaggi risposte(QMessageBox::Yes);
            f->area()->closeAllSubWindows();
            for (int i = 0; i < 4; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            f.reset();
        }
    }

    // The main window shown, restored from the maximised state it starts in, and sized for
    // the desktop the suite stands for.
    virtual void Mostra() {
        f->show();
        f->setWindowState(Qt::WindowNoState);
        Dimensiona();
    }
    // The main window's size on the desktop the suite stands for.
    virtual void Dimensiona() { f->resize(1600, 1000); }

    // The window the menu entry `voce` opens in the work area, chosen as the user does
    // and with its job ended; null when the entry is off or opens none there.
    template <class T = QWidget>
    T* apri(const char* voce) {
        QAction* a = f->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !a->isEnabled() || !ScegliDalMenu(f->menuBar(), a)) return nullptr;
        AttendiFineLavoro();
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f->area()->activeSubWindow();
        return s ? qobject_cast<T*>(qnui::FinestraDi(s)) : nullptr;
    }

    QTemporaryDir cartella;
    std::unique_ptr<qnui::FinestraProgramma> f;
    std::unique_ptr<GiroMenu> giro;
};

}  // namespace qntestui
