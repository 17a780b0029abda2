#include "ui/predictions/PrevisioneFast.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <cmath>

#include "ui/app/FinestraFiglia.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Sessione.h"
#include "ui/predictions/AnalisiElementi.h"
#include "ui/predictions/Nostradamus.h"
#include "ui/predictions/OpzionePrevisione.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Misure.h"

namespace qnui {

namespace {
const QString VoceMenu = QStringLiteral("mnuPrevisioniFast");
const QString NomePannello = QStringLiteral("PrevisioneFast");
}  // namespace

// ---- BarraPercentuale -------------------------------------------------------------------

BarraPercentuale::BarraPercentuale(QWidget* padre) : QFrame(padre) { setAttribute(Qt::WA_OpaquePaintEvent); }

void BarraPercentuale::Pulisci() {
    disegno_ = QPixmap(size().expandedTo(QSize(1, 1)));
    disegno_.fill(palette().color(QPalette::Base));
    update();
}

void BarraPercentuale::resizeEvent(QResizeEvent*) { Pulisci(); }

void BarraPercentuale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, disegno_);
}

void BarraPercentuale::PercentBar(int parte, int tutto) {
    const int larghezza = width();
    if (parte > 0 && tutto > 0) {
        const double fine = static_cast<double>(parte) / tutto * (larghezza - 6);
        // The colour value of ForeColor (red in the low byte) raised by 2.5 × parte.
        const uint32_t bgr = static_cast<uint32_t>(ForeColor.red()) | (static_cast<uint32_t>(ForeColor.green()) << 8) |
                             (static_cast<uint32_t>(ForeColor.blue()) << 16);
        const uint32_t valore = bgr + static_cast<uint32_t>(std::lround(2.5 * parte));
        const QColor colore(static_cast<int>(valore & 0xFF), static_cast<int>((valore >> 8) & 0xFF),
                            static_cast<int>((valore >> 16) & 0xFF));
        QPainter p(&disegno_);
        int spaziatura = 10;
        for (int x = PosizioneBarra; x <= fine; ++x) {
            spaziatura += 3;
            if (spaziatura >= 8) {
                p.fillRect(QRect(x, 0, 6, height()), colore);
                spaziatura = 0;
            }
        }
        update();
    }
    PosizioneBarra = static_cast<int>(std::lround(static_cast<double>(parte) / (tutto ? tutto : 1) * (larghezza - 5)));
}

// ---- PrevisioneFast ---------------------------------------------------------------------

PrevisioneFast::PrevisioneFast(Ospite* principale) : QWidget(principale->finestra()), principale_(principale), finestraPrincipale_(principale->finestra()) {
    setObjectName(NomePannello);
    Toolbar3 = new QToolBar(principale->finestra());
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    Toolbar3->setMovable(false);
    Toolbar3->setFloatable(false);
    principale->aggiungiBarra(Toolbar3);
    Toolbar3->addWidget(this);
    Toolbar3->hide();

    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    QFont terminale(QStringLiteral("Terminal"));
    terminale.setStyleHint(QFont::TypeWriter);
    terminale.setFixedPitch(true);
    Text3->setFont(terminale);
    Text3->hide();
    Picture4 = new BarraPercentuale(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->hide();

    QFont verdana(QStringLiteral("Verdana"));
    verdana.setStyleHint(QFont::SansSerif);
    const std::array<QString, 4> testi = {QStringLiteral("Previsione"), QStringLiteral("Pausa"), QStringLiteral("Chiudi"),
                                          QStringLiteral("Salva")};
    const std::array<QString, 4> suggerimenti = {
        QStringLiteral("Elabora Previsione"), QStringLiteral("Ferma / Riavvia testo scorrevole"),
        QStringLiteral("Chiudi Finestra"), QStringLiteral("Salva previsione in Archivio Previsioni")};
    for (int i = 0; i < 4; ++i) {
        Command11[i] = Nomina(new QPushButton(testi[i], this), "Command11", i);
        Command11[i]->setToolTip(suggerimenti[i]);
        Command11[i]->setFont(verdana);
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Protetto(principale_->finestra(), [&] { Command11_Click(i); }); });
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    Combo2->setFont(arial);
    Combo2->addItem(QStringLiteral("TUTTE"));
    Combo2->addItem(QStringLiteral("RUOTE"));

    connect(&principale->timerPrevisione(), &QTimer::timeout, this, &PrevisioneFast::Timer2_Timer);
    principale->timerPrevisione().start();
    finestraPrincipale_->installEventFilter(this);
}

bool PrevisioneFast::eventFilter(QObject* o, QEvent* e) {
    // Every resize of the maximized main window lays the strip out again.
    if (o == finestraPrincipale_ && e->type() == QEvent::Resize && finestraPrincipale_->isMaximized()) VisualizzaToolbar3();
    return QWidget::eventFilter(o, e);
}

void PrevisioneFast::abilitaVoce(bool si) {
    if (auto* a = principale_->menuPrincipale()->azione(VoceMenu)) a->setEnabled(si);
}

void PrevisioneFast::mnuPrevisioniFast_Click() {
    Toolbar3->show();
    VisualizzaToolbar3();
    abilitaVoce(false);
}

void PrevisioneFast::VisualizzaToolbar3() {
    const int larghezza = finestraPrincipale_->width();
    const int altezza = Text3->sizeHint().height();
    Text3->setGeometry(px(50), px(50), (larghezza - px(300)) / 2, altezza);
    Picture4->setVisible(Text3->text().isEmpty());
    Picture4->setGeometry(Text3->geometry());
    const int b = static_cast<int>(std::lround((larghezza - Text3->width() - px(1000)) / 5.0));
    int x = Text3->x() + Text3->width() + px(500);
    for (auto* c : Command11) {
        c->setGeometry(x, Text3->y(), b, altezza);
        x += b;
    }
    Combo2->setGeometry(x, Text3->y(), b, altezza);
    setFixedSize(x + b + px(50), altezza + px(100));
    Combo2->setCurrentIndex(0);
}

void PrevisioneFast::Command11_Click(int indice) {
    switch (indice) {
        case 0:
            if (!inCorso_) elabora();
            break;
        case 1:
            if (inCorso_) break;
            if (Command11[1]->text() == QStringLiteral("Pausa")) {
                Command11[1]->setText(QStringLiteral("Continua"));
                principale_->timerPrevisione().stop();
            } else {
                principale_->timerPrevisione().start();
                Command11[1]->setText(QStringLiteral("Pausa"));
            }
            break;
        case 2:
            abilitaVoce(true);
            Toolbar3->hide();
            Command11[1]->setText(QStringLiteral("Pausa"));
            principale_->timerPrevisione().stop();
            Text3->hide();
            break;
        case 3:
            if (Text3->isVisible() && !Text3->text().isEmpty() && previsione_)
                MostraOpzionePrevisione(principale_, *previsione_);
            else
                MostraMessaggio(principale_->finestra(), QStringLiteral("Elaborare Previsione"), QMessageBox::Warning);
            break;
        default:
            break;
    }
}

void PrevisioneFast::elabora() {
    // The run holds its buttons from its first instant: a second click cannot start a
    // run over this one.
    inCorso_ = true;
    Command11[0]->setEnabled(false);
    Command11[1]->setEnabled(false);
    Picture4->PosizioneBarra = 0;
    Picture4->Pulisci();
    Picture4->show();
    Text3->hide();
    Command11[1]->setText(QStringLiteral("Pausa"));
    principale_->sospendiScorrimenti();
    struct Fine {
        PrevisioneFast* p;
        ~Fine() {
            p->Picture4->hide();
            p->Picture4->Pulisci();
            p->Picture4->PosizioneBarra = 0;
            p->Text3->show();
            p->inCorso_ = false;
            p->Command11[0]->setEnabled(true);
            p->Command11[1]->setEnabled(true);
            p->principale_->riprendiScorrimenti();
            p->principale_->timerPrevisione().start();
        }
    } fine{this};
    TestoPrevisione.clear();
    Text3->clear();
    previsione_.reset();

    const int scelta = Combo2->currentIndex();
    if (scelta < 0) return;
    const auto archivio = principale_->sessione().archivio();
    const int32_t base = principale_->sessione().fine();
    if (!archivio || !archivio->contiene(base)) return;
    const bool tutte = scelta == 0;
    auto p = qn::CalcolaPrevisioneFast(*archivio, base, tutte);
    if (!tutte)
        for (int w = 1; w <= qn::NumeroRuote; ++w) Picture4->PercentBar(10 * w, 100);
    else
        Picture4->PercentBar(100, 100);
    TestoPrevisione = qs(qn::TestoPrevisioneFast(p));
    previsione_ = std::move(p);
    Text3->setText(TestoPrevisione);
}

void PrevisioneFast::Timer2_Timer() {
    if (TestoPrevisione.isEmpty()) return;
    TestoPrevisione = TestoPrevisione.mid(1) + TestoPrevisione.left(1);
    Text3->setText(TestoPrevisione);
}

void PrevisioneFast::ChiudiConFinestre() {
    if (Toolbar3->isVisible()) Toolbar3->hide();
    Command11[1]->setText(QStringLiteral("Pausa"));
    abilitaVoce(true);
}

void CollegaPrevisioni(Ospite* principale) {
    auto* pannello = new PrevisioneFast(principale);
    auto* menu = principale->menuPrincipale();
    menu->abilita(VoceMenu, [pannello] { pannello->mnuPrevisioniFast_Click(); });
    QObject::connect(menu, &MenuPrincipale::finestreChiuse, pannello, &PrevisioneFast::ChiudiConFinestre);
}

PrevisioneFast* PannelloPrevisioneFast(Ospite* principale) {
    return principale->finestra()->findChild<PrevisioneFast*>(NomePannello);
}

}  // namespace qnui
