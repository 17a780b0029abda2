// The program speaks Italian everywhere: the file dialogs and calendars it opens (Qt's
// own), with its Italian file filters, month and day names, and the captions of its
// buttons.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <memory>
#include <vector>

#include "GiroMenu.h"
#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/series/AnalisiSerie.h"
#include "ui/tools/Progressioninew.h"
#include "ui/widgets/Cornici.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qnui;

namespace {

// English words and phrases that Qt's dialogs show when its Italian texts are missing, or
// that a caption copied from elsewhere keeps (not the month abbreviations Italian shares:
// "Feb", "Mar", "Apr", "Nov").
const char* const ParoleInglesi[] = {
    "January", "February", "March", "April", "June", "July", "August", "September", "October", "November",
    "December", "Jan", "Jun", "Jul", "Aug", "Sep", "Oct", "Dec", "Mon", "Tue", "Wed",
    "Thu", "Fri", "Sat", "Sun", "Monday", "Sunday", "Text Files", "Files", "Open", "Save", "Cancel", "Look in",
    "File name", "Files of type", "Name", "Size", "Type", "Date Modified", "Back", "Forward", "Parent Directory",
    "Create New Folder", "Folder", "Drive", "Unknown", "List View", "Detail View", "Choose", "All Files", "Copy", "Paste", "Close", "Print",
    "Today"};

// Captions the program writes as they stand, English ones included: its own texts, not
// words a dialog lost in translation. By the menu entry that opens the window, the
// control's name, its caption (a button's text, a frame's title) and its tip.
struct TestoProprio {
    const char* voce;
    const char* controllo;
    const char* testo;
    const char* suggerimento;
};
const TestoProprio TestiPropri[] = {
    {"mnuMiniArchivio", "Command1", "Copy", "Copia estrazione negli Appunti di windows"},
    {"mnuSuperSistemaNew", "Command7", "Cancel", "Pulisci Schedina"},
    {"mnuDieciSistemi", "Command7", "Cancel", "Pulisci Schedina"},
    {"mnuSuperSistemaNew", "Frame24", "Condizioni", nullptr},
    {"mnuDieciSistemi", "Frame24", "Condizioni:", nullptr},
};

// True for a caption of that table, on the window its entry opens.
bool Proprio(const QString& voce, const QWidget* controllo, const QString& testo) {
    for (const TestoProprio& t : TestiPropri)
        if (voce == QLatin1String(t.voce) && controllo->objectName() == QLatin1String(t.controllo) &&
            testo == QString::fromUtf8(t.testo))
            return true;
    return false;
}

bool Inglese(const QString& parola) {
    for (const char* p : ParoleInglesi)
        if (parola == QLatin1String(p)) return true;
    return false;
}

// The English words of `testo`, and the words with a letter written three times over.
QStringList ParoleSbagliate(const QString& testo) {
    QStringList trovate;
    static const QRegularExpression separatori(QStringLiteral("[^\\p{L}]+"));
    const QStringList parole = testo.split(separatori, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parole.size(); ++i) {
        if (Inglese(parole[i])) trovate << parole[i];
        if (i + 1 < parole.size() && Inglese(parole[i] + QLatin1Char(' ') + parole[i + 1]))
            trovate << parole[i] + QLatin1Char(' ') + parole[i + 1];
        if (i + 2 < parole.size() &&
            Inglese(parole[i] + QLatin1Char(' ') + parole[i + 1] + QLatin1Char(' ') + parole[i + 2]))
            trovate << parole[i] + QLatin1Char(' ') + parole[i + 1] + QLatin1Char(' ') + parole[i + 2];
        static const QRegularExpression triple(QStringLiteral("(\\p{Ll})\\1\\1"));
        if (triple.match(parole[i]).hasMatch()) trovate << parole[i];
    }
    return trovate;
}

// The texts a dialog shows: its title, labels, buttons and their tips, lists, fields, the
// headings and first rows of its views, the entries of its menus.
QStringList TestiDi(QWidget* dialogo) {
    QStringList testi{dialogo->windowTitle()};
    for (QWidget* w : dialogo->findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) testi << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) testi << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) testi << b->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) testi << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) testi << c->itemText(i);
        if (auto* m = qobject_cast<QMenu*>(w))
            for (QAction* a : m->actions()) testi << a->text();
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                testi << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 8); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    testi << m->index(r, c, v->rootIndex()).data().toString();
        }
    }
    for (QAction* a : dialogo->findChildren<QAction*>()) testi << a->text() << a->toolTip();
    return testi;
}

QStringList Sbagliate(QWidget* dialogo) {
    QStringList sbagliate;
    // A file dialog's filters name the program's files as the program writes them.
    // The folders and files it lists, and their paths, are the user's names, not its texts.
    QStringList filtri, nomi;
    if (auto* d = qobject_cast<QFileDialog*>(dialogo)) {
        filtri = d->nameFilters();
        nomi = d->directory().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        nomi += d->directory().absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    }
    for (const QString& t : TestiDi(dialogo))
        if (!filtri.contains(t) && !nomi.contains(t) && !t.startsWith(QLatin1Char('/'))) sbagliate += ParoleSbagliate(t);
    sbagliate.removeDuplicates();
    return sbagliate;
}

// The headings of the detail view narrower than their column needs, by Qt's own measure.
QStringList IntestazioniTagliate(QFileDialog* d) {
    QStringList tagliate;
    for (QTreeView* vista : d->findChildren<QTreeView*>()) {
        const QHeaderView* h = vista->header();
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(i) && h->sectionSize(i) < h->sectionSizeHint(i))
                tagliate << QStringLiteral("%1 (%2 < %3)")
                                .arg(h->model()->headerData(i, Qt::Horizontal).toString())
                                .arg(h->sectionSize(i))
                                .arg(h->sectionSizeHint(i));
    }
    return tagliate;
}

// Waits for the file dialog that `apri` opens, looks at it in its detail view once its
// folder is read, and closes it. Its words, its filters and its cut headings go to `parole`,
// `filtri` and `tagliate`.
bool VediDialogoFile(const std::function<void()>& apri, QStringList& parole, QStringList& filtri,
                     QStringList& tagliate) {
    bool visto = false;
    qntestui::QuandoSiApre<QFileDialog>([&](QFileDialog* d) {
        visto = true;
        // The detail view shows the dates of the files.
        if (auto* dettagli = d->findChild<QToolButton*>(QStringLiteral("detailModeButton")))
            QTest::mouseClick(dettagli, Qt::LeftButton);
        QTest::qWait(200);
        parole = Sbagliate(d);
        filtri = d->nameFilters();
        tagliate = IntestazioniTagliate(d);
        d->reject();
    });
    apri();
    QTest::qWait(50);
    return visto;
}

class Italiano : public qntestui::ProvaGiroMenu {};

// The file dialogs the windows open from their buttons: no English word but the filters
// that name the program's files as it writes them, and the headings of the detail view whole.
TEST_F(Italiano, DialoghiDeiFile) {
    struct Caso {
        const char* nome;
        std::function<void()> apri;
    };
    Progressioninew* progressioni = apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(progressioni, nullptr);
    // A progression computed: "Salva" has something to save.
    ASSERT_TRUE(qntestui::CliccaComeUtente(progressioni->Command4));
    const Caso casi[] = {
        {"Progressioni, Salva", [&] { qntestui::CliccaComeUtente(progressioni->Command6[0]); }},
        {"Progressioni, Archivio", [&] { qntestui::CliccaComeUtente(progressioni->Command6[1]); }},
        {"Analisi Serie, File di Testo",
         [&] {
             qntestui::RispondiMessaggi risposte;
             if (auto* analisi = apri<AnalisiSerie>("mnuSerieAnalisi")) qntestui::CliccaComeUtente(analisi->Option2[5]);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QStringList parole, filtri, tagliate;
        ASSERT_TRUE(VediDialogoFile(c.apri, parole, filtri, tagliate));
        EXPECT_TRUE(parole.isEmpty()) << parole.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(QStringLiteral(", ")).toStdString();
        EXPECT_FALSE(filtri.isEmpty());
    }
}

// The calendars of the date fields: Italian month and day names.
TEST_F(Italiano, Calendari) {
    Progressioninew* progressioni = apri<Progressioninew>("mnuProgressioni");
    ASSERT_NE(progressioni, nullptr);
    OpzionePrevisione previsione(f.get(), {{2, QStringLiteral("Annulla"), {}}}, true);
    previsione.show();
    struct Caso {
        const char* nome;
        QDateEdit* campo;
    };
    const Caso casi[] = {{"Progressioni", progressioni->text1}, {"Salva In Previsioni", previsione.text1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.campo, nullptr);
        c.campo->setDate(QDate(2026, 12, 14));  // a Monday in December
        // A click on the field's arrow opens its calendar.
        QTest::mouseClick(c.campo, Qt::LeftButton, Qt::NoModifier, QPoint(c.campo->width() - 6, c.campo->height() / 2));
        QCalendarWidget* calendario = c.campo->calendarWidget();
        ASSERT_NE(calendario, nullptr);
        EXPECT_TRUE(calendario->isVisible());
        const QStringList parole = Sbagliate(calendario);
        EXPECT_TRUE(parole.isEmpty()) << parole.join(QStringLiteral(", ")).toStdString();
        const QString testi = TestiDi(calendario).join(QLatin1Char(' '));
        EXPECT_TRUE(testi.contains(QStringLiteral("dicembre"))) << testi.toStdString();
        EXPECT_TRUE(testi.contains(QStringLiteral("lun"))) << testi.toStdString();
        QTest::keyClick(calendario, Qt::Key_Escape);
    }
    previsione.reject();
}

// Every window and dialog the menus open: Italian captions, spelled as meant; the file
// dialogs they open as well.
TEST_F(Italiano, OgniFinestraDeiMenu) {
    for (QAction* voce : giro->voci()) {
        const QString nome = voce->objectName();
        const auto aperto = giro->scegli(voce, [&](QWidget* w) {
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && FinestraDi(s) ? FinestraDi(s) : w;
            QStringList parole;
            // The colour dialog's "Sat:" is its Italian text too (saturation).
            if (qobject_cast<QColorDialog*>(finestra)) return;
            if (qobject_cast<QFileDialog*>(finestra)) {
                parole = Sbagliate(finestra);
            } else {
                for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>())
                    if (!Proprio(nome, b, b->text())) parole += ParoleSbagliate(b->text());
                for (QLabel* l : finestra->findChildren<QLabel*>()) parole += ParoleSbagliate(l->text());
            }
            parole.removeDuplicates();
            EXPECT_TRUE(parole.isEmpty()) << nome.toStdString() << " " << finestra->metaObject()->className() << ": "
                                          << parole.join(QStringLiteral(", ")).toStdString();
        });
        giro->chiudi(aperto);
    }
}

// The program's own captions read as written, on the windows their entries open.
TEST_F(Italiano, TestiPropri) {
    for (const TestoProprio& t : TestiPropri) {
        SCOPED_TRACE(std::string(t.voce) + " " + t.controllo);
        QAction* voce = f->menuPrincipale()->azione(QString::fromLatin1(t.voce));
        ASSERT_NE(voce, nullptr);
        QWidget* controllo = nullptr;
        QString testo, suggerimento;
        const auto aperto = giro->scegli(voce, [&](QWidget* w) {
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && FinestraDi(s) ? FinestraDi(s) : w;
            if (controllo) return;
            controllo = finestra->findChild<QWidget*>(QString::fromLatin1(t.controllo));
            if (auto* b = qobject_cast<QAbstractButton*>(controllo)) testo = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(controllo)) testo = g->title();
            if (controllo) suggerimento = controllo->toolTip();
        });
        EXPECT_NE(controllo, nullptr);
        EXPECT_EQ(testo, QString::fromUtf8(t.testo));
        if (t.suggerimento) {
            EXPECT_EQ(suggerimento, QString::fromUtf8(t.suggerimento));
        }
        giro->chiudi(aperto);
    }
}

TEST(ParoleSbagliate, IngleseELettereTriple) {
    struct Caso {
        const char* testo;
        std::vector<const char*> attese;
    };
    const Caso casi[] = {
        {"Copy", {"Copy"}},
        {"Text Files (*.txt)", {"Text Files", "Files"}},
        {"Annullla", {"Annullla"}},
        {"File di Testo (*.txt)", {}},
        {"Salva In Archivio Previsioni", {}},
        {"lun 14 dicembre 2026", {}},
        {"Look in:", {"Look in"}},
    };
    for (const Caso& c : casi) {
        QStringList attese;
        for (const char* a : c.attese) attese << QString::fromLatin1(a);
        EXPECT_EQ(ParoleSbagliate(QString::fromUtf8(c.testo)), attese) << c.testo;
    }
}

}  // namespace

}  // namespace QN_FILE_PROVA
