#include "ui/widgets/Lavoro.h"
#include "ui/widgets/Misure.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <system_error>

#include "ui/widgets/Messaggi.h"
#include "ui/widgets/MisuraEsterna.h"

namespace qnui {

namespace {

const char* const Titolo = "Loading....";
constexpr Qt::WindowFlags FlagsSenzaChiusura =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QProgressBar* NuovaBarra(QWidget* padre) {
    auto* barra = new QProgressBar(padre);
    barra->setObjectName(QStringLiteral("ProgressBar1"));
    barra->setMinimum(0);
    barra->setMaximum(0);
    barra->setValue(0);
    barra->setTextVisible(false);
    barra->setMinimumWidth(320);
    return barra;
}

int ValoreBarra(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT_MAX)); }

}  // namespace

// ---------------------------------------------------------------------------------------------

FinestraAvanzamentoLavoro::FinestraAvanzamentoLavoro(QWidget* padre, Qt::WindowFlags altri, const char* nome)
    : QDialog(padre, FlagsSenzaChiusura | altri) {
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(QString::fromLatin1(Titolo));
    // While it shows, the main window and every tool window ignore the user.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QHBoxLayout(this);
    ProgressBar1 = NuovaBarra(this);
    Command27 = new QToolButton(this);
    Command27->setObjectName(QStringLiteral("Command27"));
    Command27->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    Command27->setToolTip(QStringLiteral("Termina Elaborazione"));
    layout->addWidget(ProgressBar1, 1);
    layout->addWidget(Command27);
    connect(Command27, &QToolButton::clicked, this, &FinestraAvanzamentoLavoro::ferma);
}

void FinestraAvanzamentoLavoro::Chiudi() {
    chiusuraConsentita_ = true;
    close();
}

void FinestraAvanzamentoLavoro::ferma() {
    emit stopRichiesto();
    Chiudi();
}

void FinestraAvanzamentoLavoro::reject() {
    if (chiusuraConsentita_) QDialog::reject();
}

// ---------------------------------------------------------------------------------------------

Form41::Form41(QWidget* padre) : FinestraAvanzamentoLavoro(padre, {}, "Form41") {}

void Form41::closeEvent(QCloseEvent* e) {
    // Only the job, or its stop button, closes this window.
    if (chiusuraConsentita_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

// ---------------------------------------------------------------------------------------------

Loading::Loading(QWidget* padre) : FinestraAvanzamentoLavoro(padre, Qt::WindowStaysOnTopHint, "Loading") {
    // The window manager frames the window after it shows: placed again with that frame, once
    // for each frame it reports (a user who moves the window afterwards keeps it there).
    AllaCorniceDelDesktop(this, [this](const QMargins& m) {
        if (m != posataCon_) Posiziona();
    });
}

void Loading::Posiziona() {
    QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->geometry();
    posataCon_ = CorniceDelDesktop(this);
    const QSize dentro = isVisible() ? size() : sizeHint();
    const QSize dim = dentro.grownBy(posataCon_);
    const QPoint cornice(area.x() + (area.width() - dim.width()) / 2,
                         area.y() + (area.height() - dim.height()) / 2 - px(1000));
    // The window inside its frame, at the frame's left border and under its title bar.
    setGeometry(QRect(cornice + QPoint(posataCon_.left(), posataCon_.top()), dentro));
}

void Loading::closeEvent(QCloseEvent* e) {
    if (chiusuraConsentita_) {
        QDialog::closeEvent(e);
        return;
    }
    // Closing the window by hand is the same as the stop button.
    e->ignore();
    ferma();
}

// ---------------------------------------------------------------------------------------------

struct Lavoro::Stato {
    qn::Avanzamento av;
    std::function<void(qn::Avanzamento&)> corpo;
    std::function<void(bool)> consegna;
    QPointer<QWidget> padre;
    bool conPadre = false;
    QMetaObject::Connection chiusuraPadre;
};

Lavoro::Lavoro(QObject* genitore) : QObject(genitore), timer_(new QTimer(this)) {
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &Lavoro::aggiorna);
}

Lavoro::~Lavoro() {
    if (corrente_) corrente_->av.Ferma();
    if (thread_.joinable()) thread_.join();
    if (corrente_) disconnect(corrente_->chiusuraPadre);
    delete finestra_.data();
}

Lavoro* Lavoro::Condiviso() {
    static QPointer<Lavoro> condiviso;
    if (!condiviso) condiviso = new Lavoro(QCoreApplication::instance());
    return condiviso;
}

void Lavoro::ferma() {
    if (corrente_) corrente_->av.Ferma();
}

bool Lavoro::avviaLavoro(QWidget* padre, FinestraAvanzamento tipo, std::function<void(qn::Avanzamento&)> corpo,
                         std::function<void(bool)> consegna) {
    if (corrente_) return false;
    auto stato = std::make_shared<Stato>();
    stato->corpo = std::move(corpo);
    stato->consegna = std::move(consegna);
    stato->padre = padre;
    stato->conPadre = padre != nullptr;

    // The progress window belongs to the top-level window, so it outlives the tool window
    // that started the job.
    QWidget* sopra = padre ? padre->window() : nullptr;
    FinestraAvanzamentoLavoro* finestra = nullptr;
    if (tipo == FinestraAvanzamento::Form41)
        finestra = new Form41(sopra);
    else
        finestra = new Loading(sopra);
    connect(finestra, &FinestraAvanzamentoLavoro::stopRichiesto, this, &Lavoro::ferma);
    finestra->setAttribute(Qt::WA_DeleteOnClose);

    try {
        thread_ = std::thread([this, stato] {
            stato->corpo(stato->av);
            QMetaObject::invokeMethod(this, [this, stato] { termina(stato); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        delete finestra;
        return false;
    }

    corrente_ = stato;
    finestra_ = finestra;
    if (padre) {
        // Closing the window that started the job stops the job; its result is dropped.
        std::weak_ptr<Stato> debole = stato;
        stato->chiusuraPadre = connect(padre, &QObject::destroyed, this, [this, debole] {
            if (auto s = debole.lock(); s && s == corrente_) ferma();
        });
    }
    emit iniziato();
    // A short job ends before its window would show: nothing flashes on the screen.
    QTimer::singleShot(AttesaFinestraAvanzamento, finestra, [this, finestra] {
        if (finestra == finestra_) mostraFinestra();
    });
    timer_->start();
    return true;
}

void Lavoro::mostraFinestra() {
    if (!corrente_ || !finestra_ || finestra_->isVisible()) return;
    aggiorna();
    finestra_->show();
    if (auto* loading = qobject_cast<Loading*>(finestra_.data())) loading->Posiziona();
}

void Lavoro::aggiorna() {
    if (!corrente_) return;
    const int64_t massimo = corrente_->av.massimo.load(std::memory_order_relaxed);
    const int64_t posizione = std::min(corrente_->av.posizione.load(std::memory_order_relaxed), massimo);
    if (finestra_) {
        finestra_->ProgressBar1->setMaximum(ValoreBarra(massimo));
        finestra_->ProgressBar1->setValue(ValoreBarra(posizione));
    }
    emit avanzato(posizione, massimo);
}

void Lavoro::termina(const std::shared_ptr<Stato>& stato) {
    if (stato != corrente_) return;
    if (thread_.joinable()) thread_.join();
    timer_->stop();
    aggiorna();
    if (finestra_) finestra_->Chiudi();
    finestra_ = nullptr;
    disconnect(stato->chiusuraPadre);
    corrente_.reset();
    emit finito();

    // The result goes only to a window that still exists.
    if (stato->conPadre && stato->padre.isNull()) return;
    if (stato->consegna) {
        const bool fermato = stato->av.Fermato();
        Protetto(stato->padre.data(), [&] { stato->consegna(fermato); });
    }
}

}  // namespace qnui
