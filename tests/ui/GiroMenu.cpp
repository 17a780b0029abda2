/*
 * Drives the main window by clicks and gathers what each step opens. The public ways in all end in
 * sorveglia, which notes the visible windows, starts a timer that answers message boxes and closes
 * dialogs, runs the action, waits for its job and returns the windows that are new. Desktop
 * addresses arrive through the URL handlers set by the constructor and join the same result, which
 * chiudi or chiudiSolo then closes. CreaCartellaConTabella prepares the program folder and has to
 * run before the program is started on it.
 */
#include "GiroMenu.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "Supporto.h"
#include "series/ArchivioSerie.h"
#include "usertables/Formazioni.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"

namespace qntestui {

namespace {
constexpr const char* Schemi[] = {"http", "https", "mailto", "file"};
}

bool CreaCartellaConTabella(const QString& cartella) {
    if (!CreaCartellaProgramma(cartella)) return false;
    // A table of wide groups: its window shows the longest series texts.
    QFile tabelle(cartella + QStringLiteral("/Impostazioni/Tabelle"));
    if (!tabelle.open(QIODevice::WriteOnly)) return false;
    tabelle.write(">Tabella\r\n 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\r\n 90 45\r\n");
    if (tabelle.error() != QFileDevice::NoError) return false;
    // The same groups as a user formation: the windows that work on a formation have one.
    qn::FormazioneUtente formazione{"Formazione", std::vector<std::string>(300)};
    formazione.serie[0] = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    formazione.serie[1] = " 90 45";
    // And a stored series of twenty numbers, the longest one there is.
    qn::RecordSerie serie{};
    for (int n = 0; n < qn::MassimoNumeriSerie; ++n) serie[std::size_t(n)] = static_cast<int16_t>(n + 1);
    // The two writers report failure by exception; it becomes false here, like the other failures.
    try {
        qn::ScriviFileFormazioni((cartella + QStringLiteral("/Impostazioni/Formazioni")).toStdString(), {formazione});
        qn::AccodaSerie((cartella + QStringLiteral("/Impostazioni/Serie")).toStdString(), serie);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

GiroMenu::GiroMenu(qnui::FinestraProgramma* principale) : f_(principale) {
    // The slot is found by its name at run time, so renaming apriIndirizzo without changing this
    // string still compiles but loses the addresses.
    for (const char* schema : Schemi) QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "apriIndirizzo");
}

// The handlers are global to the application and must not outlive this object.
GiroMenu::~GiroMenu() {
    for (const char* schema : Schemi) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
}

QList<QAction*> GiroMenu::voci() const {
    const QSet<QString> altriProgrammi{QStringLiteral("mnucalcola")};
    qnui::MenuPrincipale* menu = f_->menuPrincipale();
    const QList<QAction*>& tabella = menu->azioni();
    // Entries of the table are judged by the outer loop; this set keeps the inner one from adding
    // them a second time when they also sit in a submenu.
    const QSet<QAction*> fisse(tabella.begin(), tabella.end());
    auto sceglibile = [](QAction* a) { return !a->isSeparator() && !a->menu() && a->isVisible() && a->isEnabled(); };
    QList<QAction*> voci;
    for (QAction* a : tabella) {
        if (sceglibile(a) && menu->apreFinestra(a->objectName()) && !altriProgrammi.contains(a->objectName()))
            voci << a;
        // The entries that follow the user's files and settings (tables, web links); the
        // window list of "&File" has no names and only switches windows.
        if (a->menu())
            for (QAction* d : a->menu()->actions())
                if (!fisse.contains(d) && sceglibile(d) && !d->objectName().isEmpty()) voci << d;
    }
    return voci;
}

QString GiroMenu::finestraDi(QAction* voce) {
    // A row with an empty voce belongs to no menu entry and is skipped.
    for (const qnui::RigaFinestra& r : qnui::RigheFinestre())
        if (*r.voce && voce->objectName() == QLatin1String(r.voce)) return QString::fromLatin1(r.nome);
    return {};
}

QMenu* GiroMenu::radiceDi(QAction* voce) {
    QMenu* ricerca = f_->menuPrincipale()->menu(QStringLiteral("mnuRicerca"));
    // Only entries under mnuRicerca need the right click, which opens that menu as a side effect.
    // Call this just before the choice is made, as scegli does inside its action.
    if (PercorsoMenu(voce).first() != ricerca->menuAction()) return nullptr;
    QWidget* libera = f_->area()->viewport();
    QTest::mouseClick(libera, Qt::RightButton, Qt::NoModifier, libera->rect().center());
    return ricerca;
}

// Three sources are joined because none covers the others: top-level windows without menus,
// subwindows of the work area, and panels that are direct children of the main window. The set
// drops duplicates.
QSet<QWidget*> GiroMenu::finestreVisibili() const {
    QSet<QWidget*> viste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) viste.insert(w);
    for (QMdiSubWindow* s : f_->area()->subWindowList())
        if (s->isVisible()) viste.insert(s);
    for (QWidget* w : f_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) viste.insert(w);
    return viste;
}

GiroMenu::Aperto GiroMenu::scegli(QAction* voce, const std::function<void(QWidget*)>& vedi, bool* scelta) {
    return sorveglia([&] { return ScegliDalMenu(f_->menuBar(), voce, radiceDi(voce)); }, vedi, scelta);
}

GiroMenu::Aperto GiroMenu::premi(QAbstractButton* comando, const std::function<void(QWidget*)>& vedi, bool* premuto) {
    return sorveglia([&] { return PortaInVista(comando) && CliccaComeUtente(comando); }, vedi, premuto);
}

GiroMenu::Aperto GiroMenu::sorveglia(const std::function<bool()>& azione, const std::function<void(QWidget*)>& vedi,
                                     bool* riuscita) {
    Aperto aperto;
    indirizzi_.clear();
    // Taken before the action, since what opened is the difference between this set and the one
    // read at the end.
    const QSet<QWidget*> prima = finestreVisibili();

    // What shows up while the entry runs: messages answered, modal dialogs seen and closed.
    QTimer guardia;
    guardia.setInterval(20);
    // A modal dialog runs its own event loop inside azione, which does not return until the dialog
    // closes; the timer still fires in that loop and can close it.
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modale)) {
            aperto.messaggi << box->text();
            QAbstractButton* b = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton())
                                                      : box->escapeButton();
            if (b) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            else box->done(0);
        } else if (auto* d = qobject_cast<QDialog*>(modale)) {
            // Stopped while vedi looks at the dialog: if vedi processes events, the timer would
            // otherwise come back to the same dialog.
            guardia.stop();
            aperto.dialoghi << QString::fromLatin1(d->metaObject()->className());
            // What `vedi` does may close the dialog already.
            const QPointer<QDialog> viva(d);
            if (vedi) vedi(d);
            if (viva && viva->isVisible()) viva->reject();
            guardia.start();
        }
    });
    guardia.start();

    const bool ok = azione();
    if (riuscita) *riuscita = ok;
    // The guard runs on until the job has ended, so messages shown by the job are answered too.
    QCoreApplication::processEvents();
    AttendiFineLavoro();
    guardia.stop();

    for (QWidget* w : finestreVisibili())
        if (!prima.contains(w)) aperto.finestre << w;
    aperto.indirizzi = indirizzi_;
    // Seeing one window may destroy another, hence the null test on each QPointer.
    if (vedi)
        for (const QPointer<QWidget>& w : std::as_const(aperto.finestre))
            if (w) vedi(w);
    return aperto;
}

void GiroMenu::chiudi(const Aperto& aperto) {
    f_->sessione().impostaOccupato(false);
    f_->area()->closeAllSubWindows();
    // Subwindows were closed with the work area above; here only separate windows are closed, and
    // panels inside the main window are left.
    for (const QPointer<QWidget>& w : aperto.finestre)
        if (w && w->isWindow() && w != f_) w->close();
    QCoreApplication::processEvents();
    // Carries out deletions put off with deleteLater, so that those windows are gone on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Unlike chiudi it has no isWindow test, so subwindows and panels held by aperto are closed one by
// one and the rest of the work area is untouched.
void GiroMenu::chiudiSolo(const Aperto& aperto) {
    for (const QPointer<QWidget>& w : aperto.finestre)
        if (w && w != f_) w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qntestui
