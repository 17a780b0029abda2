// Every window of the program shows its texts whole, at the desktop's font and at a
// larger one: a text wider than its box is cut for the user, whatever the layout says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "GiroMenu.h"
#include "Supporto.h"
#include "ui/app/BarraStato.h"
#include "ui/app/Conferma.h"
#include "ui/app/MDIForm1.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/PannelloRicerca.h"
#include "ui/archive/AnalisiEstrazione.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/IconaArchivio.h"
#include "ui/widgets/Avanzamento.h"
#include "ui/widgets/Caratteri.h"
#include "ui/widgets/FlexGrid.h"

using namespace qnui;

namespace {

QString Descrivi(const QWidget* w, const QString& testo) {
    QString nome = w->objectName();
    for (const QWidget* p = w->parentWidget(); nome.isEmpty() && p; p = p->parentWidget()) nome = p->objectName();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), nome, testo);
}

int LarghezzaTesto(const QWidget* w, const QString& testo) {
    int massimo = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        massimo = std::max(massimo, w->fontMetrics().size(Qt::TextShowMnemonic, riga).width());
    return massimo;
}

// The texts of `radice` the user sees cut: for each, what it is and how much is missing.
QStringList TestiTagliati(QWidget* radice) {
    QStringList tagliati;
    const auto controlla = [&](const QWidget* w, const QString& testo, int serve, int spazio) {
        if (serve > spazio) tagliati << Descrivi(w, testo) + QStringLiteral(": %1 px su %2").arg(serve).arg(spazio);
    };
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(radice->window()) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
            int serve = LarghezzaTesto(l, l->text());
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
                QTextDocument d;
                d.setDefaultFont(l->font());
                d.setDocumentMargin(0);
                d.setHtml(l->text());
                serve = qCeil(d.idealWidth());
            }
            const int margine = 2 * l->margin() + std::max(0, l->indent());
            controlla(l, l->text(), serve, l->contentsRect().width() - margine);
            controlla(l, l->text(), l->fontMetrics().ascent() + l->fontMetrics().descent(), l->contentsRect().height() + 1);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.icon = b->icon();
            o.iconSize = b->iconSize();
            if (b->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
            if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            controlla(b, b->text(), LarghezzaTesto(b, b->text()) + icona, dentro.width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool casella = qobject_cast<QCheckBox*>(w);
            const QRect dentro = b->style()->subElementRect(
                casella ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
            controlla(b, b->text(), LarghezzaTesto(b, b->text()), dentro.width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() || c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            controlla(c, c->currentText(), LarghezzaTesto(c, c->currentText()), campo.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            controlla(g, g->title(), titolo.left() + LarghezzaTesto(g, g->title()), g->width());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            QStringList schede;
            for (int i = 0; i < t->count(); ++i) schede << t->tabText(i);
            controlla(t, schede.join(QLatin1Char('|')), t->sizeHint().width(), t->width());
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (l->count() == 0) continue;
            QString piuLungo;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().size() > piuLungo.size()) piuLungo = l->item(i)->text();
            controlla(l, piuLungo, l->sizeHintForColumn(0), l->viewport()->width());
        } else {
            continue;
        }
        if (!CarattereDiTesto(w->font())) tagliati << Descrivi(w, QStringLiteral("carattere ") + QFontInfo(w->font()).family());
    }
    return tagliati;
}

// Runs `controlla` with every page of every tab of `radice` shown in turn.
void OgniScheda(QWidget* radice, const std::function<void()>& controlla) {
    QTabWidget* schede = nullptr;
    for (QTabWidget* t : radice->findChildren<QTabWidget*>())
        if (t->isVisibleTo(radice->window()) && t->count() > 1) {
            schede = t;
            break;
        }
    if (!schede) {
        controlla();
        return;
    }
    const int prima = schede->currentIndex();
    for (int i = 0; i < schede->count(); ++i) {
        schede->setCurrentIndex(i);
        QCoreApplication::processEvents();
        OgniScheda(schede->widget(i), controlla);
    }
    schede->setCurrentIndex(prima);
}

class TestiInteri : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        predefinito_ = QApplication::font();
        if (GetParam() > 0) {
            QFont f = predefinito_;
            f.setPointSize(GetParam());
            QApplication::setFont(f);
        }
        ASSERT_TRUE(qntestui::CreaCartellaConTabella(cartella_.path()));
        f_ = std::make_unique<MDIForm1>(cartella_.path());
        {
            qntestui::RispondiMessaggi risposte;
            ASSERT_TRUE(f_->MDIForm_Load());
        }
        f_->show();
        f_->setWindowState(Qt::WindowNoState);
        f_->resize(1600, 1000);
    }
    void TearDown() override {
        if (f_) {
            f_->sessione().impostaOccupato(false);
            f_->area()->closeAllSubWindows();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f_.reset();
        }
        QApplication::setFont(predefinito_);
    }

    // Every text of `finestra`, on every tab, after the events of its opening.
    void verifica(QWidget* finestra, const QString& nome) {
        ASSERT_NE(finestra, nullptr) << nome.toStdString();
        QCoreApplication::processEvents();
        QStringList tagliati;
        OgniScheda(finestra, [&] { tagliati += TestiTagliati(finestra); });
        tagliati.removeDuplicates();
        EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << ":\n  " << tagliati.join(QStringLiteral("\n  ")).toStdString();
    }

    QWidget* apri(const char* voce) {
        QAction* a = f_->menuPrincipale()->azione(QString::fromLatin1(voce));
        if (!a || !a->isEnabled() || !qntestui::ScegliDalMenu(f_->menuBar(), a)) return nullptr;
        QCoreApplication::processEvents();
        QMdiSubWindow* s = f_->area()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    QTemporaryDir cartella_;
    std::unique_ptr<MDIForm1> f_;
    QFont predefinito_;
};

// Every window the menus open, whole: tool windows in the frame, windows and dialogs of
// their own, panels, the user tables of the menu.
TEST_P(TestiInteri, OgniFinestraDeiMenu) {
    qntestui::GiroMenu giro(f_.get());
    for (QAction* voce : giro.voci()) {
        const QString nome = voce->objectName();
        const auto aperto = giro.scegli(voce, [&](QWidget* w) {
            // The platform's own dialogs (files, colours, printer) are laid out by it;
            // on a desktop they are usually its native ones.
            if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) ||
                qobject_cast<QAbstractPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w))
                return;
            auto* s = qobject_cast<QMdiSubWindow*>(w);
            QWidget* finestra = s && s->widget() ? s->widget() : w;
            verifica(finestra, nome + QLatin1Char(' ') + QString::fromLatin1(finestra->metaObject()->className()));
        });
        giro.chiudi(aperto);
    }
}

TEST_P(TestiInteri, RuotaNazionale) {
    verifica(apri("mnuNazionale"), QStringLiteral("mnuNazionale"));
}

TEST_P(TestiInteri, ArchivioFinestraPrincipaleEAvvisi) {
    auto* a = qobject_cast<Archivio*>(apri("mnuArchivio"));
    ASSERT_NE(a, nullptr);
    verifica(a, QStringLiteral("Archivio"));
    // The searched draw's date, the longest that a date can be.
    using Controllo = AnalisiEstrazione::Controllo;
    ASSERT_TRUE(qntestui::ScegliScheda(a->schede(), QStringLiteral("Analisi Estrazioni")));
    ASSERT_TRUE(qntestui::ScegliScheda(a->analisi()->controllo<QTabWidget>(Controllo::Schede),
                                       QStringLiteral("Ricerca Estrazione")));
    ASSERT_TRUE(qntestui::ScriviComeUtente(a->analisi()->controllo<QLineEdit>(Controllo::DataCercata),
                                           QStringLiteral("29/9/2021")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(a->analisi()->controllo(Controllo::TrovaData)));
    FlexGrid* fatti = a->analisi()->griglia(AnalisiEstrazione::Griglia::FattiRicercata);
    const QString data = fatti->TextMatrix(0, 1);
    EXPECT_FALSE(data.isEmpty());
    EXPECT_LE(QFontMetrics(fatti->font()).horizontalAdvance(data) + 6, fatti->colWidth(1)) << data.toStdString();
    // An entry: the date lists over the grid.
    ASSERT_TRUE(qntestui::ScegliScheda(a->schede(), QStringLiteral("Inserisci/Modifica")));
    ASSERT_TRUE(qntestui::CliccaComeUtente(a->pulsante(Archivio::Comando::Inserisci)));
    verifica(a, QStringLiteral("Archivio, inserimento"));
    {
        qntestui::RispondiMessaggi risposte(QMessageBox::Yes);
        ASSERT_TRUE(qntestui::CliccaComeUtente(a->pulsante(Archivio::Comando::AnnullaInserimento)));
    }

    verifica(f_->pannelloRicerca(), QStringLiteral("Impostazioni Ricerca"));
    verifica(f_->barraStato(), QStringLiteral("barra di stato"));

    Conferma conferma(f_.get());
    conferma.show();
    verifica(&conferma, QStringLiteral("Conferma"));
    conferma.hide();

    Loading avanzamento(f_.get());
    avanzamento.show();
    verifica(&avanzamento, QStringLiteral("Avanzamento"));
    avanzamento.Chiudi();
}

INSTANTIATE_TEST_SUITE_P(Caratteri, TestiInteri, ::testing::Values(0, 11),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == 0 ? std::string("Predefinito") : "Punti" + std::to_string(i.param);
                         });

}  // namespace
