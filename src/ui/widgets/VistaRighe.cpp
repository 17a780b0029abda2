#include "ui/widgets/VistaRighe.h"

#include "ui/widgets/Misure.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace qnui {

void ModelloRighe::imposta(std::shared_ptr<const std::string> testo) {
    beginResetModel();
    testo_ = std::move(testo);
    inizi_.clear();
    std::size_t piuLunga = 0;  // in characters: one of several bytes counts once
    if (testo_ && !testo_->empty()) {
        inizi_.push_back(0);
        std::size_t caratteri = 0;
        for (std::size_t i = 0; i < testo_->size(); ++i) {
            const char c = (*testo_)[i];
            if (c == '\n') {
                piuLunga = std::max(piuLunga, caratteri);
                caratteri = 0;
                if (i + 1 < testo_->size()) inizi_.push_back(i + 1);
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++caratteri;
            }
        }
        piuLunga = std::max(piuLunga, caratteri);
    }
    const auto caratteri = static_cast<qreal>(std::min<std::size_t>(piuLunga + 1, 1 << 20));
    misura.setWidth(std::max(minima, static_cast<int>(std::ceil(carattere * caratteri))));
    endResetModel();
}

int ModelloRighe::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(inizi_.size());
}

QString ModelloRighe::riga(int i) const {
    if (i < 0 || i >= static_cast<int>(inizi_.size())) return {};
    const std::size_t da = inizi_[static_cast<std::size_t>(i)];
    std::size_t a = testo_->find('\n', da);
    if (a == std::string::npos) a = testo_->size();
    return QString::fromUtf8(testo_->data() + da, static_cast<qsizetype>(a - da));
}

QVariant ModelloRighe::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    if (ruolo == Qt::SizeHintRole) return misura;
    if (ruolo != Qt::DisplayRole) return {};
    return riga(indice.row());
}

const std::string& ModelloRighe::testo() const {
    static const std::string vuoto;
    return testo_ ? *testo_ : vuoto;
}

VistaRighe::VistaRighe(QWidget* padre) : QListView(padre), modello_(new ModelloRighe(this)) {
    setModel(modello_);
    setUniformItemSizes(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    RigheScorrevoli(this);
    setTextElideMode(Qt::ElideNone);
    const QFontMetrics m(font());
    modello_->carattere = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
    modello_->minima = m.horizontalAdvance(QString(130, QLatin1Char('0')));
    modello_->misura = QSize(modello_->minima, m.height());
}

void VistaRighe::imposta(std::shared_ptr<const std::string> testo) { modello_->imposta(std::move(testo)); }

}  // namespace qnui
