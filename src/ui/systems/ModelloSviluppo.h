#pragma once
// The development box of a SuperEnalotto or 10eLotto builder: a read-only view of the
// builder's columns, one line per column in the development's own text ("1", a tab,
// ">   ", the numbers joined by "-"). Lines are made only for the rows on screen, so a
// development of 1.6 million columns shows at once.

#include <QAbstractListModel>

#include <memory>

#include "systems/ColonneOrtogonali.h"

namespace qnui {

class ModelloSviluppo : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelloSviluppo(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    // Shows these columns (none: an empty box).
    void Imposta(std::shared_ptr<const qn::ColonneOrtogonali> colonne);
    const std::shared_ptr<const qn::ColonneOrtogonali>& Colonne() const { return colonne_; }

private:
    std::shared_ptr<const qn::ColonneOrtogonali> colonne_;
};

}  // namespace qnui
