#pragma once
// A folder list: the path down to the current folder, one entry per level, then the
// current folder's subfolders, indented. A double click (or Enter) opens an entry; a click
// selects it. A right-button press selects the entry under the mouse and reports it.

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace qnui {

class ListaCartelle : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCartelle(QWidget* padre = nullptr);

    void impostaCartella(const QString& cartella);
    const QString& cartella() const { return cartella_; }
    // The subfolders of the current folder, full paths in name order.
    const QStringList& sottocartelle() const { return sottocartelle_; }
    // The selected entry's folder: a subfolder, or the current folder (also when nothing
    // is selected). voceSottocartella() says whether a subfolder entry is selected.
    QString selezionata() const;
    bool voceSottocartella() const;
    // Selects the subfolder entry of `percorso`; false when the list has none.
    bool seleziona(const QString& percorso);
    // Reads the folder again.
    void aggiorna();

signals:
    void cartellaCambiata(const QString& cartella);
    void pressioneDestra();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString cartella_;
    QStringList sottocartelle_;
};

}  // namespace qnui
