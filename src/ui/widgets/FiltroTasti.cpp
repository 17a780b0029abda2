#include "ui/widgets/FiltroTasti.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace qnui {

namespace {

class Filtro : public QObject {
public:
    Filtro(QObject* padre, QString ammessi, bool cancella) : QObject(padre), ammessi_(std::move(ammessi)), cancella_(cancella) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return !cancella_;
        if (k->matches(QKeySequence::Paste)) return false;  // the validator checks the text
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint()) return false;  // arrows, Tab, Enter ...
        for (QChar c : t)
            if (!ammessi_.contains(c)) return true;
        return false;
    }

private:
    QString ammessi_;
    bool cancella_;
};

}  // namespace

void FiltraTasti(QLineEdit* box, const QString& ammessi, bool cancella) {
    box->installEventFilter(new Filtro(box, ammessi, cancella));
    const QString classe = QStringLiteral("[") + QRegularExpression::escape(ammessi) + QStringLiteral("]*");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(classe), box));
}

}  // namespace qnui
