#include "ui/widgets/TestoPreparato.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QThread>

namespace qnui {

TestoPreparato::TestoPreparato(const QString& testo, const QFont& carattere) {
    auto* d = new QTextDocument;
    d->setDocumentLayout(new QPlainTextDocumentLayout(d));
    d->setDefaultFont(carattere);
    d->setPlainText(testo);
    d->setModified(false);
    righe_ = d->blockCount();
    if (QCoreApplication* app = QCoreApplication::instance()) d->moveToThread(app->thread());
    documento_ = d;
}

TestoPreparato::~TestoPreparato() {
    if (documento_) documento_->deleteLater();
}

void TestoPreparato::mettiIn(QPlainTextEdit* editor) {
    if (!documento_) return;
    // The editor deletes its own first document as it takes another.
    const QPointer<QTextDocument> prima = editor->document();
    editor->setDocument(documento_);
    documento_->setParent(editor);
    documento_ = nullptr;
    // One given by this class before is ours to delete.
    if (prima && prima->parent() == editor) prima->deleteLater();
}

}  // namespace qnui
