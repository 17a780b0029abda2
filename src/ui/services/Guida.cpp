#include "ui/services/Guida.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

#include "services/Guida.h"
#include "ui/app/FinestreProprie.h"
#include "ui/app/Ospite.h"
#include "ui/services/ServiziProgramma.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

constexpr int RuoloImmagine = Qt::UserRole;
constexpr int RuoloChiave = Qt::UserRole + 1;
constexpr int RuoloPosizione = Qt::UserRole + 2;

QString NomeEseguibile() {
    const QString n = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return n.isEmpty() ? QStringLiteral("quendrixnova") : n;
}

}  // namespace

QString HELP::IntestazioneSommario() {
    return NomeEseguibile() + QStringLiteral(" Ver. ") + QString::number(QN_VERSIONE_MAGGIORE) + QLatin1Char('.') +
           QString::number(QN_VERSIONE_MINORE);
}

HELP::HELP(Ospite* principale)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      principale_(principale) {
    TieniConLaPrincipale(this, principale->finestra());
    setObjectName(QStringLiteral("HELP"));
    setWindowTitle(QStringLiteral("Guida In Linea"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colori::GrigioChiaro);
    setPalette(p);

    // The controls stand on a canvas of the window's design size; the window shows it through
    // a scroll area of its own size, which scrolls it where the screen is too small for the
    // window (its frame stays on the screen, every control within reach).
    vista_ = new QScrollArea(this);
    vista_->setObjectName(QStringLiteral("vista"));
    vista_->setFrameShape(QFrame::NoFrame);
    vista_->setWidgetResizable(false);
    tela_ = new QWidget;
    tela_->setObjectName(QStringLiteral("tela"));
    vista_->setWidget(tela_);
    vista_->viewport()->setAutoFillBackground(false);

    tv = new QTreeWidget(tela_);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setHeaderHidden(true);
    Posa(tv, 120, 720, 6015, 6135);
    connect(tv, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { tv_NodeClick(n); });
    // Enter on a node does what a click does.
    connect(tv, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* n) { tv_NodeClick(n); });

    for (int i = 0; i < 2; ++i) {
        Argomento[i] = new QTextEdit(tela_);
        Nomina(Argomento[i], "Argomento", i);
        Argomento[i]->setReadOnly(true);
        Argomento[i]->setAcceptRichText(false);
    }
    // The whole guide document, never shown.
    Argomento[1]->setPlainText(qs(qn::TestoGuida()));

    Command1 = new QPushButton(QStringLiteral("Sommario"), tela_);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Chiudi"), tela_);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1, Command2}) b->resize(px(1215), px(375));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Label1 = new QLabel(tela_);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: #000080"));

    Form_Load();
    // Fitted again to the frame the window manager draws, once it has drawn it.
    AllaCorniceDelDesktop(this, [this](const QMargins&) { mostraVista(vistaArgomento_); });
}

// The guide is a window of its own, which the user can move: it opens with its frame at the
// top left corner of the screen, over whatever stands there.
void HELP::angoloSchermo() {
    QScreen* s = principale_ ? principale_->finestra()->screen() : QGuiApplication::primaryScreen();
    move(s ? s->availableGeometry().topLeft() : QPoint(0, 0));
}

void HELP::Form_Load() {

    const QIcon gruppo = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon argomento = style()->standardIcon(QStyle::SP_FileIcon);
    QHash<QString, QTreeWidgetItem*> perChiave;
    int posizione = 0;
    for (const qn::NodoGuida& n : qn::NodiGuida()) {
        const QString genitore = qs(n.genitore);
        QTreeWidgetItem* voce = genitore.isEmpty() ? new QTreeWidgetItem(tv) : new QTreeWidgetItem(perChiave.value(genitore));
        voce->setText(0, qs(n.testo));
        voce->setIcon(0, n.argomento ? argomento : gruppo);
        voce->setData(0, RuoloImmagine, n.argomento ? QStringLiteral("help2") : QStringLiteral("help"));
        voce->setData(0, RuoloChiave, qs(n.chiave));
        voce->setData(0, RuoloPosizione, ++posizione);
        perChiave.insert(qs(n.chiave), voce);
    }
    tv->collapseAll();
    tv->setCurrentItem(nullptr);
    tv->clearSelection();

    const QSize progetto(px(6270), px(7410));
    larghezzaIniziale_ = progetto.width();
    altezzaIniziale_ = progetto.height();
    Label1->setText(IntestazioneSommario());
    mostraVista(false);
    angoloSchermo();
}

void HELP::mostraVista(bool argomento) {
    vistaArgomento_ = argomento;
    int larghezza = argomento ? 2 * larghezzaIniziale_ : larghezzaIniziale_;
    QSize finestra(larghezza, altezzaIniziale_);
    // The screen's room for the window, less the frame the window manager draws (before it has
    // drawn one, a frame in the program's style). The topic is twice as wide as the contents,
    // as far as that room holds it: the topic's text wraps within what is left. A window taller
    // than the room is as high as the room and scrolls, its scroll bar beside the controls.
    if (const QScreen* s = principale_ ? principale_->finestra()->screen() : QGuiApplication::primaryScreen()) {
        const QMargins m = CorniceDelDesktop(this);
        const QSize cornice = m.isNull() ? AttornoDellaCornice(this) : QSize(m.left() + m.right(), m.top() + m.bottom());
        const QSize stanza = (s->availableGeometry().size() - cornice).expandedTo(QSize(1, 1));
        const int barra = altezzaIniziale_ > stanza.height() ? vista_->verticalScrollBar()->sizeHint().width() : 0;
        larghezza = std::max(larghezzaIniziale_, std::min(larghezza, stanza.width() - barra));
        finestra = QSize(larghezza + barra, altezzaIniziale_).boundedTo(stanza);
    }
    tela_->setFixedSize(larghezza, altezzaIniziale_);
    // Each bar shows where the canvas is larger than the window on its side, and only there:
    // decided here with the window's size, not left to the view, which would keep a bar it
    // needed for a moment while the window changed width between the contents and a topic.
    const bool sotto = larghezza > finestra.width();
    const bool accanto =
        altezzaIniziale_ > finestra.height() - (sotto ? vista_->horizontalScrollBar()->sizeHint().height() : 0);
    vista_->setHorizontalScrollBarPolicy(sotto ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    vista_->setVerticalScrollBarPolicy(accanto ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A fixed border: the user cannot resize the window.
    setFixedSize(finestra);
    vista_->setGeometry(rect());
    Command1->setVisible(argomento);
    tv->setVisible(!argomento);
    for (QTextEdit* a : Argomento) a->setGeometry(tv->x(), tv->y(), larghezza - 2 * tv->x() - px(80), tv->height());
    Argomento[0]->setVisible(argomento);
    Argomento[1]->setVisible(false);
    Command2->move(tv->x() + px(200), tv->y() + tv->height() + px(100));
    Command1->move(Command2->x() + Command2->width() + px(200), Command2->y());
    if (!argomento) Label1->setText(IntestazioneSommario());
    centraTitolo();
}

void HELP::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vista_->setGeometry(rect());
}

void HELP::centraTitolo() {
    Label1->adjustSize();
    Label1->move(tela_->width() / 2 - Label1->width() / 2, 0);
}

bool HELP::ricerca(const QString& TestoRicerca) {
    const auto testo = qn::RicercaArgomento(qn::TestoGuida(), u8(TestoRicerca));
    if (!testo) {
        MostraMessaggio(this, QStringLiteral("Argomento non trovato"));
        close();
        return false;
    }
    QTextEdit* box = Argomento[0];
    box->setPlainText(qs(*testo));
    // The text keeps off the box's borders.
    QTextCursor c(box->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLeftMargin(px(300));
    f.setRightMargin(px(300));
    f.setBottomMargin(px(90));  // a little air between paragraphs
    c.mergeBlockFormat(f);
    box->moveCursor(QTextCursor::Start);
    mostraVista(true);
    Label1->setText(IntestazioneSommario() + QStringLiteral(" - ") + TestoRicerca);
    centraTitolo();
    return true;
}

QTreeWidgetItem* HELP::nodo(int posizione) const {
    QTreeWidgetItemIterator it(tv);
    for (; *it; ++it)
        if ((*it)->data(0, RuoloPosizione).toInt() == posizione) return *it;
    return nullptr;
}

void HELP::tv_NodeClick(QTreeWidgetItem* n) {
    if (!n) return;
    if (auto* s = ServiziProgramma::Di(principale_)) s->NodoGuida = n->data(0, RuoloPosizione).toInt();
    // A group node only opens or closes.
    if (n->data(0, RuoloImmagine).toString() == QLatin1String("help2")) ricerca(n->text(0));
    else n->setExpanded(!n->isExpanded());
}

void HELP::Command1_Click() {
    // The contents again, in a fresh window, with the node clicked last selected.
    Ospite* principale = principale_;
    const int posizione = principale ? ServiziProgramma::Di(principale)->NodoGuida : 1;
    close();
    if (!principale) return;
    HELP* nuova = ApriGuida(principale->finestra());
    if (QTreeWidgetItem* n = nuova ? nuova->nodo(posizione) : nullptr) {
        nuova->tv->setCurrentItem(n);
        nuova->tv->scrollToItem(n);
    }
}

void HELP::Command2_Click() {
    if (auto* s = ServiziProgramma::Di(principale_)) s->NodoGuida = 1;
    close();
}

HELP* GuidaAperta(Ospite* principale) {
    if (!principale) return nullptr;
    for (QWidget* w : FinestreProprie(principale->finestra()))
        if (auto* h = qobject_cast<HELP*>(w)) return h;
    return nullptr;
}

HELP* ApriGuida(QWidget* da, const QString& argomento) {
    Ospite* principale = FinestraPrincipaleDi(da);
    if (!principale) return nullptr;
    // Every opening starts from a fresh window.
    for (QWidget* w : FinestreProprie(principale->finestra(), true))
        if (auto* h = qobject_cast<HELP*>(w)) {
            h->hide();
            h->deleteLater();
        }
    auto* guida = new HELP(principale);
    // The topic view is set up before the window is first shown, so that the window
    // manager places it whole at the corner of the screen.
    if (!argomento.isEmpty() && !guida->ricerca(argomento)) return nullptr;
    guida->show();
    guida->raise();
    guida->activateWindow();
    return guida;
}

QString ArgomentoGuida(const QString& finestra, const QString& pulsante) {
    return qs(qn::ArgomentoFinestra(u8(finestra), u8(pulsante)));
}

HELP* ApriGuidaFinestra(QWidget* finestra, const QString& pulsante) {
    const QString argomento = finestra ? ArgomentoGuida(finestra->objectName(), pulsante) : QString();
    return ApriGuida(finestra, argomento);
}

}  // namespace qnui
