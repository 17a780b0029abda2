#include "ui/systems/SchedineVincenti.h"

#include <QListView>
#include <QPointer>
#include <QKeyEvent>

#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

void ModelloVincenti::Imposta(const qn::MembroSpoglio* membro,
                              std::shared_ptr<const std::vector<qn::VincitaColonna>> righe) {
    beginResetModel();
    membro_ = membro;
    righe_ = std::move(righe);
    endResetModel();
}

int ModelloVincenti::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || !righe_) return 0;
    return static_cast<int>(righe_->size());
}

QVariant ModelloVincenti::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !righe_ || !membro_ || indice.row() < 0 ||
        static_cast<std::size_t>(indice.row()) >= righe_->size())
        return {};
    return qs(qn::RigaVincente(*membro_, (*righe_)[static_cast<std::size_t>(indice.row())]));
}

SchedineV::SchedineV(QWidget* principale) : QWidget(principale, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("SchedineV"));
    setWindowTitle(QStringLiteral("Elenco schedine vincenti"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(px(5940), px(3915));
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modello_ = new ModelloVincenti(this);
    List1->setModel(modello_);
    // The window sees the keys before its list: Esc closes it wherever the focus is.
    List1->installEventFilter(this);
}

bool SchedineV::eventFilter(QObject* oggetto, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(oggetto, e);
}

void SchedineV::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

SchedineV* SchedineV::Condivisa(QWidget* principale) {
    if (auto* w = principale->findChild<SchedineV*>(QStringLiteral("SchedineV"), Qt::FindDirectChildrenOnly)) return w;
    return new SchedineV(principale);
}

void SchedineV::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    List1->setGeometry(rect());
}

void SchedineV::Svuota() { modello_->Imposta(nullptr, nullptr); }

void SchedineV::Riempi(const qn::MembroSpoglio& membro, std::shared_ptr<const std::vector<qn::VincitaColonna>> righe) {
    modello_->Imposta(&membro, std::move(righe));
}

int SchedineV::Righe() const { return modello_->rowCount(); }
QString SchedineV::Riga(int i) const { return modello_->data(modello_->index(i), Qt::DisplayRole).toString(); }

}  // namespace qnui
