#include "ui/systems/ModelloSviluppo.h"

#include "ui/widgets/Stringhe.h"

namespace qnui {

ModelloSviluppo::ModelloSviluppo(QObject* padre) : QAbstractListModel(padre) {}

int ModelloSviluppo::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || !colonne_) return 0;
    // A list view counts its rows in an int; no development comes near that.
    return static_cast<int>(colonne_->Quante());
}

QVariant ModelloSviluppo::data(const QModelIndex& indice, int ruolo) const {
    if (!colonne_ || !indice.isValid() || indice.row() < 0 || static_cast<std::size_t>(indice.row()) >= colonne_->Quante())
        return {};
    if (ruolo != Qt::DisplayRole) return {};
    return qs(colonne_->RigaReruderu(static_cast<std::size_t>(indice.row())));
}

void ModelloSviluppo::Imposta(std::shared_ptr<const qn::ColonneOrtogonali> colonne) {
    beginResetModel();
    colonne_ = std::move(colonne);
    endResetModel();
}

}  // namespace qnui
