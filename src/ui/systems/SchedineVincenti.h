#pragma once
// "Elenco schedine vincenti": the one list of winning columns that every system builder
// fills after a check with "Schedine Vincenti". It stays above the other windows and
// closes on Esc. A check of a large development can list hundreds of thousands of
// columns, so the list is a model that makes each line when it is shown.

#include <QAbstractListModel>
#include <QWidget>
#include <memory>
#include <vector>

#include "systems/SpoglioOrtogonale.h"

class QListView;

namespace qnui {

class ModelloVincenti : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void Imposta(const qn::MembroSpoglio* membro, std::shared_ptr<const std::vector<qn::VincitaColonna>> righe);
    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

private:
    const qn::MembroSpoglio* membro_ = nullptr;
    std::shared_ptr<const std::vector<qn::VincitaColonna>> righe_;
};

class SchedineV : public QWidget {
    Q_OBJECT
public:
    // The window, created hidden on first use, owned by the main window `principale`.
    static SchedineV* Condivisa(QWidget* principale);
    // Empties the list (the window stays as it is).
    void Svuota();
    // The list of a check.
    void Riempi(const qn::MembroSpoglio& membro, std::shared_ptr<const std::vector<qn::VincitaColonna>> righe);
    int Righe() const;
    QString Riga(int i) const;

    QListView* List1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    explicit SchedineV(QWidget* principale);
    ModelloVincenti* modello_ = nullptr;
};

}  // namespace qnui
