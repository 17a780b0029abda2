#pragma once
// A read-only view of a long text, one row per line: the text is kept once and only the
// lines on screen are laid out, so a report of millions of lines opens at once and
// scrolls without stalls.

#include <QAbstractListModel>
#include <QListView>
#include <memory>
#include <string>
#include <vector>

namespace qnui {

class ModelloRighe : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // The text (UTF-8, lines ended by "\n"); nullptr empties the view.
    void imposta(std::shared_ptr<const std::string> testo);
    int rowCount(const QModelIndex& genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QString riga(int i) const;
    const std::string& testo() const;
    // The size of every row: one line of the font high, and as wide as the longest line of
    // the text (no narrower than 130 characters, a report's usual line), so that the view
    // scrolls sideways to the end of any line.
    QSize misura;
    qreal carattere = 0;  // the width of one character of the view's fixed-pitch font
    int minima = 0;     // the width of 130 of them

private:
    std::shared_ptr<const std::string> testo_;
    std::vector<std::size_t> inizi_;  // where each line starts
};

class VistaRighe : public QListView {
    Q_OBJECT
public:
    explicit VistaRighe(QWidget* padre = nullptr);
    void imposta(std::shared_ptr<const std::string> testo);
    void svuota() { imposta(nullptr); }
    int righe() const { return modello_->rowCount(); }
    QString riga(int i) const { return modello_->riga(i); }
    const std::string& testo() const { return modello_->testo(); }

private:
    ModelloRighe* modello_;
};

}  // namespace qnui
