#include "ui/widgets/ModelloFlexGrid.h"

#include <algorithm>

namespace qnui {

ModelloFlexGrid::ModelloFlexGrid(QObject* padre) : QAbstractTableModel(padre) {}

int ModelloFlexGrid::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : righe();
}

int ModelloFlexGrid::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : colonne_;
}

QVariant ModelloFlexGrid::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= righe() || indice.column() >= colonne_) return {};
    return datoCella(celle_[indice.row()][indice.column()], indice.row(), indice.column(), ruolo);
}

CellaFlex ModelloFlexGrid::cellaUnita(int r, int c, int righe, int colonne) const {
    CellaFlex u = celle_[r][c];
    for (int i = r; i < std::min(r + righe, this->righe()); ++i)
        for (int j = c; j < std::min(c + colonne, colonne_); ++j) {
            const CellaFlex& x = celle_[i][j];
            if (!u.primoPiano.isValid()) u.primoPiano = x.primoPiano;
            if (u.grassetto < 0) u.grassetto = x.grassetto;
            if (u.dimensione <= 0) u.dimensione = x.dimensione;
            if (u.famiglia.isEmpty()) u.famiglia = x.famiglia;
            if (u.corsivo < 0) u.corsivo = x.corsivo;
        }
    return u;
}

QVariant ModelloFlexGrid::datoCella(const CellaFlex& c, int riga, int colonna, int ruolo) const {
    const QModelIndex indice = index(riga, colonna);
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.testo;
    case Qt::BackgroundRole:
        if (c.sfondo.isValid()) return c.sfondo;
        if (fissa(indice.row(), indice.column())) {
            if (sfondoFissiProprio_.isValid()) return sfondoFissiProprio_;
            if (coloreFissi_.isValid()) return coloreFissi_;
        }
        return {};
    case Qt::ForegroundRole:
        if (c.primoPiano.isValid()) return c.primoPiano;
        if (const QColor& t = fissa(indice.row(), indice.column()) ? testoFissi_ : testoAltre_; t.isValid()) return t;
        return {};
    case Qt::FontRole: {
        if (c.grassetto < 0 && c.dimensione <= 0 && c.famiglia.isEmpty() && c.corsivo < 0) return {};
        QFont f = fontBase_;
        if (!c.famiglia.isEmpty()) f.setFamily(c.famiglia);
        if (c.grassetto >= 0) f.setBold(c.grassetto > 0);
        if (c.corsivo >= 0) f.setItalic(c.corsivo > 0);
        if (c.dimensione > 0) f.setPointSizeF(c.dimensione);
        return f;
    }
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = c.allineamento;
        if (!a) a = allineamentiColonne_[indice.column()];
        if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
        return static_cast<int>(a);
    }
    default:
        return {};
    }
}

Qt::ItemFlags ModelloFlexGrid::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    if (fissa(indice.row(), indice.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModelloFlexGrid::ridimensiona(int righe, int colonne) {
    righe = std::max(righe, 0);
    colonne = std::max(colonne, 0);
    const int fisseR = righeFisse();
    const int fisseC = colonneFisse();
    // Columns first, on the rows that exist now.
    if (colonne < colonne_) {
        beginRemoveColumns(QModelIndex(), colonne, colonne_ - 1);
        for (auto& r : celle_) r.resize(colonne);
        allineamentiColonne_.resize(colonne);
        colonne_ = colonne;
        endRemoveColumns();
    } else if (colonne > colonne_) {
        beginInsertColumns(QModelIndex(), colonne_, colonne - 1);
        for (auto& r : celle_) r.resize(colonne);
        allineamentiColonne_.resize(colonne);
        colonne_ = colonne;
        endInsertColumns();
    }
    const int attuali = this->righe();
    if (righe < attuali) {
        beginRemoveRows(QModelIndex(), righe, attuali - 1);
        celle_.resize(righe);
        endRemoveRows();
    } else if (righe > attuali) {
        beginInsertRows(QModelIndex(), attuali, righe - 1);
        celle_.resize(righe, std::vector<CellaFlex>(colonne_));
        endInsertRows();
    }
    // Cells that became fixed or scrolling change background.
    if ((fisseR != righeFisse() || fisseC != colonneFisse()) && this->righe() > 0 && colonne_ > 0)
        cambiato(0, 0, this->righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::impostaFisse(int righeFisse, int colonneFisse) {
    const int primaR = this->righeFisse();
    const int primaC = this->colonneFisse();
    righeFisse_ = std::max(righeFisse, 0);
    colonneFisse_ = std::max(colonneFisse, 0);
    if (primaR == this->righeFisse() && primaC == this->colonneFisse()) return;
    if (righe() > 0 && colonne_ > 0) cambiato(0, 0, righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::impostaAllineamentoColonna(int c, Qt::Alignment a) {
    allineamentiColonne_[c] = a;
    if (righe() > 0) cambiato(0, c, righe() - 1, c);
}

void ModelloFlexGrid::impostaFontBase(const QFont& f) {
    fontBase_ = f;
    if (righe() > 0 && colonne_ > 0) cambiato(0, 0, righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::impostaColoreFissi(const QColor& c) {
    coloreFissi_ = c;
    if (righe() > 0 && colonne_ > 0) cambiato(0, 0, righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::impostaSfondoFissi(const QColor& sfondo) {
    sfondoFissiProprio_ = sfondo;
    if (righe() > 0 && colonne_ > 0) cambiato(0, 0, righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::impostaTesto(const QColor& fissi, const QColor& altre) {
    testoFissi_ = fissi;
    testoAltre_ = altre;
    if (righe() > 0 && colonne_ > 0) cambiato(0, 0, righe() - 1, colonne_ - 1);
}

void ModelloFlexGrid::pulisci(int r1, int c1, int r2, int c2) {
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, righe() - 1);
    c2 = std::min(c2, colonne_ - 1);
    if (r1 > r2 || c1 > c2) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) celle_[r][c] = CellaFlex();
    cambiato(r1, c1, r2, c2);
}

void ModelloFlexGrid::permutaRighe(int da, const std::vector<int>& ordine) {
    if (da < 0 || ordine.empty() || da + int(ordine.size()) > righe()) return;
    std::vector<std::vector<CellaFlex>> prima(celle_.begin() + da, celle_.begin() + da + int(ordine.size()));
    for (std::size_t i = 0; i < ordine.size(); ++i) celle_[std::size_t(da) + i] = std::move(prima[std::size_t(ordine[i])]);
    cambiato(da, 0, da + int(ordine.size()) - 1, std::max(colonne_ - 1, 0));
}

void ModelloFlexGrid::sospendi(bool si) {
    if (sospeso_ == si) return;
    sospeso_ = si;
    if (!si && modificato_) {
        modificato_ = false;
        if (righe() > 0 && colonne_ > 0) emit dataChanged(index(0, 0), index(righe() - 1, colonne_ - 1));
    }
}

void ModelloFlexGrid::cambiato(int r1, int c1, int r2, int c2) {
    if (sospeso_) {
        modificato_ = true;
        return;
    }
    emit dataChanged(index(r1, c1), index(r2, c2));
}

}  // namespace qnui
