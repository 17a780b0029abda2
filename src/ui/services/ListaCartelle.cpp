/*
 * Shows a folder as an indented list and lets the user walk through the tree. aggiorna() rebuilds
 * the rows from cartella_, storing in each row its full path and whether it is a subfolder; the
 * selection methods read this data, not the indented text. Opening a row goes through
 * impostaCartella(), so the list is already rebuilt when cartellaCambiata is emitted. A rebuild
 * deletes the items, so no item pointer may be kept across it.
 */
#include "ui/services/ListaCartelle.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyle>

namespace qnui {

namespace {

constexpr int RuoloPercorso = Qt::UserRole;
constexpr int RuoloSotto = Qt::UserRole + 1;

}  // namespace

ListaCartelle::ListaCartelle(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* v) {
        // Copied out first, because the rebuild in impostaCartella() deletes v.
        const QString p = v->data(RuoloPercorso).toString();
        if (p != cartella_) {
            impostaCartella(p);
            emit cartellaCambiata(cartella_);
        }
    });
}

void ListaCartelle::impostaCartella(const QString& cartella) {
    cartella_ = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    aggiorna();
}

void ListaCartelle::aggiorna() {
    clear();
    sottocartelle_.clear();
    const QIcon aperta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon chiusa = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The path from the root down to the current folder.
    QStringList livelli;
    // Climbs until cdUp() fails, at the root; prepending puts the root first.
    for (QDir d(cartella_);; ) {
        livelli.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int rientro = 0;
    for (const QString& l : livelli) {
        // A root has no file name, so its whole path is shown. For /a/b the rows are "/", "a"
        // after 2 spaces and "b" after 4; subfolders of b get 6.
        const QString nome = QFileInfo(l).fileName().isEmpty() ? l : QFileInfo(l).fileName();
        auto* v = new QListWidgetItem(aperta, QString(rientro * 2, QLatin1Char(' ')) + nome, this);
        v->setData(RuoloPercorso, l);
        v->setData(RuoloSotto, false);
        ++rientro;
    }
    const QFileInfoList sotto = QDir(cartella_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& s : sotto) {
        // Hidden leftovers of an interrupted write are not shown.
        if (s.fileName().startsWith(QLatin1Char('.'))) continue;
        auto* v = new QListWidgetItem(chiusa, QString(rientro * 2, QLatin1Char(' ')) + s.fileName(), this);
        v->setData(RuoloPercorso, s.absoluteFilePath());
        v->setData(RuoloSotto, true);
        sottocartelle_ << s.absoluteFilePath();
    }
}

QString ListaCartelle::selezionata() const {
    const QListWidgetItem* v = currentItem();
    return v && v->isSelected() ? v->data(RuoloPercorso).toString() : cartella_;
}

bool ListaCartelle::voceSottocartella() const {
    const QListWidgetItem* v = currentItem();
    return v && v->isSelected() && v->data(RuoloSotto).toBool();
}

bool ListaCartelle::seleziona(const QString& percorso) {
    for (int i = 0; i < count(); ++i) {
        // The comparison is exact text, so percorso must be written as absoluteFilePath() gives
        // it. Rows of the path down to the current folder never match.
        if (item(i)->data(RuoloSotto).toBool() && item(i)->data(RuoloPercorso).toString() == percorso) {
            setCurrentRow(i);
            item(i)->setSelected(true);
            return true;
        }
    }
    return false;
}

void ListaCartelle::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        if (QListWidgetItem* v = itemAt(e->position().toPoint())) {
            setCurrentItem(v);
            v->setSelected(true);
        }
        // Emitted on empty space too, where the earlier selection stays in force.
        emit pressioneDestra();
        return;
    }
    QListWidget::mousePressEvent(e);
}

}  // namespace qnui
