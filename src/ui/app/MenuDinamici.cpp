/*
 * Keeps the run-time entries of the main menu in step with the settings and with the user's table
 * file. nuovaVoce marks each entry it makes, so that a rebuild through togliDinamiche takes away
 * just those and leaves the fixed entries in place. Table entries get their index from the number
 * of entries already in the menu, and the same index later finds the table's name again. Web
 * entries, dynamic or fixed, end in ExecuteLink, which checks the address before it hands it to
 * the desktop.
 */
#include "ui/app/MenuDinamici.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <memory>

#include "ui/app/MenuPrincipale.h"
#include "common/Collegamenti.h"
#include "common/File.h"
#include "usertables/TabelleUtente.h"
#include "ui/widgets/Messaggi.h"

namespace qnui {

namespace {

// Name of the property that tells run-time entries from fixed ones. Object names can't do it, as
// both kinds share patterns such as "web_N" and "mnuTabella_N".
const char* const kDinamica = "qnVoceDinamica";

// The menu object is a child of the main window, which therefore serves as the owner of message
// boxes. The cast gives null if the parent is no widget.
QWidget* finestraDi(MenuPrincipale* menu) { return qobject_cast<QWidget*>(menu->parent()); }

QString daUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString daLatin1(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// A caption shown as written: "&" would otherwise mark a shortcut letter.
QString didascalia(QString testo) { return testo.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Removes the entries made at run time from `m`.
void togliDinamiche(QMenu* m) {
    // actions() returns a list of its own, so taking entries off the menu does not disturb the
    // loop.
    for (QAction* a : m->actions()) {
        if (!a->property(kDinamica).toBool()) continue;
        m->removeAction(a);
        // The entry may be the one whose command is still running, so its deletion waits for the
        // event loop. removeAction has already taken it off the menu, which keeps
        // NumeroTabelleMenu right at once.
        a->deleteLater();
    }
}

// The new entry belongs to the menu `m` but is not entered in MenuPrincipale's index of names, so
// azione() does not find it.
QAction* nuovaVoce(QMenu* m, const QString& nome, const QString& testo) {
    auto* a = new QAction(didascalia(testo), m);
    a->setObjectName(nome);
    a->setProperty(kDinamica, true);
    m->addAction(a);
    return a;
}

// Shows the wait cursor for as long as the object lives. Qt stacks override cursors, so attivo_
// makes sure that an early ripristina() and the destructor together restore it just once.
class CursoreAttesa {
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { ripristina(); }
    void ripristina() {
        if (attivo_) QApplication::restoreOverrideCursor();
        attivo_ = false;
    }

private:
    bool attivo_ = true;
};

}  // namespace

bool ExecuteLink(QWidget* padre, const QString& link) {
    // Needs a name of its own: the string_view passed to the check below points into these bytes.
    const QByteArray testo = link.toUtf8();
    const QUrl url(link, QUrl::StrictMode);
    if (!qn::IndirizzoAmmesso(std::string_view(testo.constData(), std::size_t(testo.size()))) || !url.isValid()) {
        MostraMessaggio(padre,
                        QStringLiteral("Indirizzo non valido:\n") + link +
                            QStringLiteral("\nSi possono aprire solo indirizzi web che iniziano con "
                                           "http:// oppure https://"),
                        QMessageBox::Warning);
        return false;
    }
    CursoreAttesa attesa;
    if (QDesktopServices::openUrl(url)) return true;
    // Gives the normal cursor back before the message box waits for the user.
    attesa.ripristina();
    // This message has a title of its own.
    MostraBox(padre, {.testo = QStringLiteral("Errore durante il tentativo d'accesso ad Internet.\n"
                                              "Verificare connessione o contattare l'assistenza per il supporto"),
                      .titolo = QStringLiteral("Errore di connessione!"),
                      .icona = QMessageBox::Critical});
    return false;
}

void CaricaWeb(MenuPrincipale* menu, const qn::Impostazioni& imp) {
    QMenu* m = menu->menu(QStringLiteral("mnuWeb"));
    QAction* separatore = menu->azione(QStringLiteral("web_0"));
    if (!m) return;
    togliDinamiche(m);

    const QAction* modello = menu->azione(QStringLiteral("WebQuendrix_0"));
    const QIcon icona = modello ? modello->icon() : QIcon();
    QWidget* padre = finestraDi(menu);
    // Counts from 1 because "web_0" is the fixed separator.
    int i = 0;
    for (const qn::LinkDaMostrare& l : qn::LinkVisibili(imp.LinkWeb)) {
        ++i;
        const QString link = daUtf8(l.testo);
        QAction* a = nuovaVoce(m, QStringLiteral("web_%1").arg(i), daUtf8(qn::DidascaliaLink(l.testo)));
        a->setIcon(icona);
        a->setToolTip(link);
        a->setData(l.indice);
        // The lambda keeps its own copy of the link, since `l` and the settings may be gone when
        // the entry is chosen.
        QObject::connect(a, &QAction::triggered, m, [padre, link] { ExecuteLink(padre, link); });
    }
    // Without a link the submenu shows its separator alone, and the menu keeps it
    // rather than folding it away as a leading separator.
    if (separatore) separatore->setVisible(i == 0);
    m->setSeparatorsCollapsible(false);
}

void CollegaWebQuendrix(MenuPrincipale* menu) {
    QWidget* padre = finestraDi(menu);
    menu->abilita(QStringLiteral("WebQuendrix_0"),
                  [padre] { ExecuteLink(padre, daLatin1(qn::IndirizzoSitoQuendrix)); });
    menu->abilita(QStringLiteral("WebQuendrix_1"),
                  [padre] { ExecuteLink(padre, daLatin1(qn::IndirizzoSoftwareGratuito)); });
}

void CaricaTabelle(MenuPrincipale* menu, const QString& cartellaProgramma, std::function<void(int)> apriTabella) {
    QStringList nomi;
    try {
        const QString percorso = QDir(cartellaProgramma).filePath(daLatin1(qn::FileTabelle));
        for (const std::string& nome : qn::NomiTabelle(qn::LeggiTutto(percorso.toStdString()))) nomi << daUtf8(nome);
    } catch (const std::exception&) {
        nomi.clear();  // an unreadable file simply gives no table entries
    }
    // Runs after a failed read too: the empty list then clears the entries of an earlier load.
    ImpostaVociTabelle(menu, nomi, std::move(apriTabella));
}

void ImpostaVociTabelle(MenuPrincipale* menu, const QStringList& nomi, std::function<void(int)> apriTabella) {
    QMenu* m = menu->menu(QStringLiteral("mnuTabelleUtente"));
    if (!m) return;
    togliDinamiche(m);
    // Each entry needs the callback for itself, so it is copied here and not moved.
    for (const QString& nome : nomi) AggiungiVoceTabella(menu, nome, apriTabella);
}

void AggiungiVoceTabella(MenuPrincipale* menu, const QString& nome, std::function<void(int)> apriTabella) {
    QMenu* m = menu->menu(QStringLiteral("mnuTabelleUtente"));
    if (!m) return;
    // Must be computed before the entry is added. With no table yet the index is 2 + 0 = 2; with
    // three tables the next one gets 5. Indices stay unique because togliDinamiche removes the
    // table entries together, never a single one.
    const int indice = PrimaVoceTabella + NumeroTabelleMenu(menu);
    QAction* a = nuovaVoce(m, QStringLiteral("mnuTabella_%1").arg(indice), nome);
    // The name without the doubled "&" of the caption, as NomeTabella has to give it back.
    a->setData(nome);
    QObject::connect(a, &QAction::triggered, m, [apri = std::move(apriTabella), indice] {
        if (apri) apri(indice);
    });
}

QString NomeTabella(MenuPrincipale* menu, int indice) {
    QMenu* m = menu->menu(QStringLiteral("mnuTabelleUtente"));
    // Indices 0 and 1 are the fixed entry and its separator, whose object names would match the
    // pattern below.
    if (!m || indice < 2) return {};
    for (QAction* a : m->actions())
        if (a->objectName() == QStringLiteral("mnuTabella_%1").arg(indice)) return a->data().toString();
    return {};
}

int NumeroTabelleMenu(MenuPrincipale* menu) {
    // Every entry after "Organizza Tabelle Utente" and its separator is a table.
    QMenu* m = menu->menu(QStringLiteral("mnuTabelleUtente"));
    // The 2 stands for the two fixed entries: 5 actions make 3 tables.
    return m ? std::max<int>(0, int(m->actions().size()) - 2) : 0;
}

void OrganizzaTabelle_Click(QWidget* padre, MenuPrincipale* menu, const std::function<void()>& mostraOrganizza) {
    // With tables present but an empty `mostraOrganizza`, nothing happens and no message appears.
    if (NumeroTabelleMenu(menu) > 0) {
        if (mostraOrganizza) mostraOrganizza();
        return;
    }
    MostraMessaggio(padre,
                    QStringLiteral("Non sono presenti Tabelle Utente\n"
                                   "Per aggiungere nuove tabelle accedere alla finestra <Gestione Tabelle>\n"
                                   "alla voce di menu <Personali\\Gestione Tabelle>"),
                    QMessageBox::Information);
}

}  // namespace qnui
