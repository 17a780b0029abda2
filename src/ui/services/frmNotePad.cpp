#include "ui/services/frmNotePad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "common/File.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/Ospite.h"
#include "ui/app/SlotFinestre.h"
#include "ui/services/ServiziProgramma.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

// The question holds a line feed and a carriage return, one line break where its text is
// written as it stands; a Qt box breaks the line at each of them, so it is shown with one
// break and reads on two lines.
QString TestoAUnaRiga(QString testo) { return testo.replace(QStringLiteral("\n\r"), QStringLiteral("\n")); }

}  // namespace

namespace {

DialogoFileTesto& Dialogo() {
    static DialogoFileTesto d;
    return d;
}

QString MostraDialogo(QWidget* padre, bool apri, const QString& proposto, const QString& cartella) {
    if (Dialogo()) return Dialogo()(padre, apri, proposto, cartella);
    // The dialog works on full paths: the program's current folder never changes.
    const QString filtro = QStringLiteral("Text Files (*.txt);;Dat Files (*.dat)");
    if (apri) return QFileDialog::getOpenFileName(padre, QStringLiteral("Apri File di Testo"), cartella, filtro);
    return QFileDialog::getSaveFileName(padre, QStringLiteral("Salva Come..."),
                                        QDir(cartella).filePath(proposto), filtro);
}

struct CursoreAttesa {
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

// The document window at slot `slot`, created, tagged, put in the frame and recorded.
frmNotePad* NuovaFinestra(Ospite* principale, int slot) {
    auto* f = new frmNotePad(principale);
    ImpostaTag(f, slot);
    ServiziProgramma::Di(principale)->Testi.Finestra(0, slot) = f;
    QMdiSubWindow* s = FinestraFiglia::AggiungiAllArea(principale->area(), f);
    s->setAttribute(Qt::WA_DeleteOnClose);
    // The document's room is 5685 x 4335 twips inside the frame.
    const QSize attorno = s->sizeHint() - s->widget()->sizeHint();
    s->resize(s->sizeHint().expandedTo(QSize(px(5685), px(4335)) + attorno));
    return f;
}

void Mostra(Ospite* principale, frmNotePad* f) {
    auto* s = CorniceDi(f);
    f->show();
    if (s) {
        s->show();
        principale->area()->setActiveSubWindow(s);
    }
}

frmNotePad* DocumentoAttivo(Ospite* principale) {
    QMdiSubWindow* s = principale->area()->activeSubWindow();
    return s ? qobject_cast<frmNotePad*>(FinestraDi(s)) : nullptr;
}

// Reads a file for a document window; a message and nullopt when it cannot be read.
std::optional<qn::DocumentoTesto> LeggiFile(Ospite* principale, const QString& percorso) {
    QFile file(percorso);
    if (QFileInfo(percorso).isDir() || !file.open(QIODevice::ReadOnly)) {
        MostraMessaggio(principale->finestra(), qs(qn::TestoImpossibileAprire) + percorso);
        return std::nullopt;
    }
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        MostraMessaggio(principale->finestra(), qs(qn::TestoImpossibileAprire) + percorso);
        return std::nullopt;
    }
    return qn::LeggiDocumento(std::string_view(byte.constData(), static_cast<std::size_t>(byte.size())));
}

frmNotePad* Carica(Ospite* principale, const QString& percorso, const QString& didascalia) {
    const auto documento = LeggiFile(principale, percorso);
    if (!documento) return nullptr;
    CursoreAttesa attesa;
    const int slot = TrovaTestoLibero(principale);
    frmNotePad* f = NuovaFinestra(principale, slot);
    f->codifica = documento->codifica;
    f->fineRiga = documento->fineRiga;
    f->impostaTesto(qs(documento->testo));
    f->impostaFile(percorso, didascalia);
    // Putting the text in counted as a change: the mark is cleared after it.
    f->impostaModificata(false);
    Mostra(principale, f);
    if (auto* s = CorniceDi(f))
        s->move(std::max(0, principale->area()->width() / 2 - s->width() / 2), px(200));
    return f;
}

}  // namespace

void ImpostaDialogoFileTesto(DialogoFileTesto dialogo) { Dialogo() = std::move(dialogo); }

// ---- frmNotePad ------------------------------------------------------------------------

frmNotePad::frmNotePad(Ospite* principale) : principale_(principale) {
    setObjectName(QStringLiteral("frmNotePad"));
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowIcon(principale->finestra()->windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    text1 = new QPlainTextEdit(this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(text1);
    // Keys reach the window first: Esc closes it from inside the text.
    text1->installEventFilter(this);
    connect(text1, &QPlainTextEdit::textChanged, this, [this] { impostaModificata(true); });
    servizi_ = ServiziProgramma::Di(principale);
}

frmNotePad::~frmNotePad() {
    // When the window goes, its slot is free again.
    if (servizi_ && servizi_->Testi.valido(slot())) servizi_->Testi.Libera(slot());
}

QString frmNotePad::testo() const {
    QString t = text1->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

void frmNotePad::impostaTesto(const QString& t) { text1->setPlainText(t); }

int frmNotePad::slot() const { return TagFinestra(this); }

bool frmNotePad::modificata() const {
    auto* s = ServiziProgramma::Di(principale_);
    return s->Testi.valido(slot()) && s->Testi.Stato(slot()).Modificata;
}

void frmNotePad::impostaModificata(bool si) {
    auto* s = ServiziProgramma::Di(principale_);
    if (s->Testi.valido(slot())) s->Testi.Stato(slot()).Modificata = si;
}

void frmNotePad::impostaFile(const QString& percorso, const QString& didascalia) {
    percorso_ = percorso;
    setWindowTitle(didascalia);
}

bool frmNotePad::eventFilter(QObject* o, QEvent* e) {
    if (o == text1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        if (auto* s = CorniceDi(this)) s->close();
        else close();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void frmNotePad::closeEvent(QCloseEvent* e) {
    // The window being closed is the active one from here on.
    if (auto* s = CorniceDi(this)) principale_->area()->setActiveSubWindow(s);
    if (!modificata()) {
        e->accept();
        return;
    }
    // When the program must end (its files can no longer be read) the text can be saved
    // or not, but the window cannot stay. A text that could not be saved there would go with
    // the window: the user is told so and asked again, and may choose another file or "No".
    const bool fine = principale_->sessione().fineForzata();
    bool altroFile = false;  // a save failed: the next one asks where, even for a named text
    for (;;) {
        const auto risposta =
            MostraBox(this, {TestoAUnaRiga(qs(qn::DomandaTestoCambiato(u8(windowTitle())))), principale_->finestra()->windowTitle(),
                             QMessageBox::Warning,
                             fine ? QMessageBox::Yes | QMessageBox::No
                                  : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                             QMessageBox::Yes});
        if (risposta == QMessageBox::No || (fine && risposta != QMessageBox::Yes)) {
            e->accept();
            return;
        }
        if (risposta != QMessageBox::Yes) {
            // Cancel: the window stays, and so does a program exit that asked for the close.
            e->ignore();
            return;
        }
        const bool senzaNome = qn::TestoSenzaNome(u8(windowTitle()));
        const QString destinazione =
            senzaNome || altroFile ? ChiediNomeFile(principale_, senzaNome ? qs(qn::NomePropostoChiusura) : percorso_)
                                   : percorso_;
        if (destinazione.isEmpty()) {
            // A cancelled file dialog keeps the window open with its text, unless the program
            // is ending: then the user has chosen not to save it.
            if (fine) e->accept();
            else e->ignore();
            return;
        }
        if (SalvaFileTesto(principale_, destinazione)) {
            e->accept();
            return;
        }
        // A failed save keeps the window open with its text, unless the program is ending.
        if (!fine) {
            e->ignore();
            return;
        }
        MostraMessaggio(this, qs(qn::TestoNonSalvatoFineForzata), QMessageBox::Warning);
        altroFile = true;
    }
}

// ---- Procedures -------------------------------------------------------------------------

int TrovaTestoLibero(Ospite* principale) { return ServiziProgramma::Di(principale)->Testi.TrovaLibero(); }

frmNotePad* CreaNuovoTesto(Ospite* principale) {
    const int slot = TrovaTestoLibero(principale);
    frmNotePad* f = NuovaFinestra(principale, slot);
    f->impostaFile(QString(), qs(qn::DidascaliaNuovoTesto(slot)));
    f->impostaModificata(false);
    Mostra(principale, f);
    if (auto* s = CorniceDi(f)) s->move(0, 0);
    return f;
}

frmNotePad* ApriFileTesto(Ospite* principale) {
    const QString percorso = MostraDialogo(principale->finestra(), true, QString(), principale->sessione().cartella());
    if (percorso.isEmpty()) return nullptr;
    if (QFileInfo(percorso).size() > static_cast<qint64>(qn::LimiteFileTesto)) {
        MostraMessaggio(principale->finestra(), qs(qn::TestoFileTroppoGrande));
        return nullptr;
    }
    return CaricaFileTesto(principale, percorso);
}

frmNotePad* CaricaFileTesto(Ospite* principale, const QString& percorso) {
    return Carica(principale, percorso, percorso.toUpper());
}

frmNotePad* ApriReportInDocumento(Ospite* principale, const QString& percorso) {
    return Carica(principale, percorso, percorso);
}

QString ChiediNomeFile(Ospite* principale, const QString& proposto) {
    return MostraDialogo(principale->finestra(), false, proposto, principale->sessione().cartella());
}

bool SalvaFileTesto(Ospite* principale, const QString& percorso) {
    frmNotePad* f = DocumentoAttivo(principale);
    if (!f) {
        MostraMessaggio(principale->finestra(), qs(qn::TestoImpossibileSalvare), QMessageBox::Warning);
        return false;
    }
    // The whole text is in hand before anything is opened; the old file is replaced only
    // when the new one is whole on disk.
    qn::CodificaTesto codifica = f->codifica;
    const std::string byte = qn::ScriviDocumento(u8(f->testo()), codifica, f->fineRiga);
    std::string avviso;
    try {
        CursoreAttesa attesa;
        avviso = qn::SostituisciFile(u8(percorso), byte).avviso;
    } catch (const std::exception& e) {
        MostraMessaggio(principale->finestra(), TestoFissoScritturaFallita(e, qs(qn::TestoImpossibileSalvare)),
                        QMessageBox::Warning);
        return false;
    }
    f->codifica = codifica;
    f->impostaFile(percorso, percorso.toUpper());
    f->impostaModificata(false);
    // The text is saved; what was left to tidy up is a warning.
    AvvisaPuliziaRimandata(principale->finestra(), avviso);
    return true;
}

bool SalvaComeTesto(Ospite* principale) {
    frmNotePad* f = DocumentoAttivo(principale);
    if (!f) return false;  // only a document's text is saved
    const bool senzaNome = qn::TestoSenzaNome(u8(f->windowTitle()));
    const QString proposto = senzaNome ? qs(qn::NomePropostoSalvaCome) : f->percorso();
    const QString scelto = ChiediNomeFile(principale, proposto);
    if (scelto.isEmpty()) return false;
    return SalvaFileTesto(principale, scelto);
}

bool SalvaTesto(Ospite* principale) {
    frmNotePad* f = DocumentoAttivo(principale);
    if (!f) return false;
    if (qn::TestoSenzaNome(u8(f->windowTitle())) || f->percorso().isEmpty()) return SalvaComeTesto(principale);
    return SalvaFileTesto(principale, f->percorso());
}

}  // namespace qnui
