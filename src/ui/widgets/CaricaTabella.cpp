#include "ui/widgets/CaricaTabella.h"

#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Misure.h"

#include <algorithm>

#include <QString>
#include <QVariant>

namespace qnui {

namespace {

Qt::Alignment Allineamento(qn::AllineamentoColonna a) {
    switch (a) {
        case qn::AllineamentoColonna::Sinistra: return Qt::AlignLeft | Qt::AlignVCenter;
        case qn::AllineamentoColonna::Centro: return Qt::AlignCenter;
        case qn::AllineamentoColonna::Destra: return Qt::AlignRight | Qt::AlignVCenter;
        case qn::AllineamentoColonna::Predefinito: break;
    }
    return {};
}

Qt::Alignment Allineamento(const qn::AllineamentoCella& a) {
    Qt::Alignment o;
    switch (a.orizzontale) {
        case qn::AllineamentoColonna::Sinistra: o = Qt::AlignLeft; break;
        case qn::AllineamentoColonna::Centro: o = Qt::AlignHCenter; break;
        case qn::AllineamentoColonna::Destra: o = Qt::AlignRight; break;
        case qn::AllineamentoColonna::Predefinito: break;
    }
    switch (a.verticale) {
        case qn::AllineamentoCella::Verticale::Centro: return o | Qt::AlignVCenter;
        case qn::AllineamentoCella::Verticale::Alto: return o | Qt::AlignTop;
        case qn::AllineamentoCella::Verticale::Basso: return o | Qt::AlignBottom;
    }
    return o;
}

// Redraw off while a table goes in, back as it was after.
class SenzaRidisegno {
public:
    explicit SenzaRidisegno(FlexGrid& g) : g_(g), prima_(g.redraw()) { g_.setRedraw(false); }
    ~SenzaRidisegno() { g_.setRedraw(prima_); }
    SenzaRidisegno(const SenzaRidisegno&) = delete;
    SenzaRidisegno& operator=(const SenzaRidisegno&) = delete;

private:
    FlexGrid& g_;
    bool prima_;
};

bool Segnata(const std::vector<bool>& flag, int i) { return std::size_t(i) < flag.size() && flag[std::size_t(i)]; }

}  // namespace

QColor ColoreQt(const qn::ColoreRGB& c) { return QColor(c.r, c.g, c.b); }

qn::ColoreRGB ColoreDaQt(const QColor& c) {
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

void MisureSenzaScarti(FlexGrid& g, const qn::TabellaCelle& t) {
    int twips = 0;
    for (std::size_t c = 0; c < t.larghezze.size() && c < std::size_t(t.colonne); ++c) {
        if (t.larghezze[c] <= 0) continue;
        g.setColWidth(int(c), px(twips + t.larghezze[c]) - px(twips));
        twips += t.larghezze[c];
    }
    twips = 0;
    for (std::size_t r = 0; r < t.altezze.size() && r < std::size_t(t.righe); ++r) {
        if (t.altezze[r] <= 0) continue;
        g.setRowHeight(int(r), px(twips + t.altezze[r]) - px(twips));
        twips += t.altezze[r];
    }
}

void CaricaCella(FlexGrid& g, int riga, int colonna, const qn::CellaTabella& cella) {
    g.setTextMatrix(riga, colonna, QString::fromStdString(cella.testo));
    if (cella.valore) g.setValue(riga, colonna, QVariant::fromValue<qlonglong>(*cella.valore));
    if (cella.decimale) g.setValue(riga, colonna, *cella.decimale);
    g.setCellBackColor(riga, colonna, cella.sfondo ? ColoreQt(*cella.sfondo) : QColor());
    g.setCellForeColor(riga, colonna, cella.colore ? ColoreQt(*cella.colore) : QColor());
    if (g.cellFontBold(riga, colonna) != cella.grassetto) g.setCellFontBold(riga, colonna, cella.grassetto);
    g.setCellFontSize(riga, colonna, cella.punti);
    g.setCellFontName(riga, colonna, QString::fromStdString(cella.carattere));
    if (cella.allineamento) g.setCellAlignment(riga, colonna, Allineamento(*cella.allineamento));
}

void CaricaCelle(FlexGrid& g, const qn::TabellaCelle& t, int riga, int colonna) {
    SenzaRidisegno fermo(g);
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c) CaricaCella(g, riga + r, colonna + c, t.at(r, c));
}

void CaricaRighe(FlexGrid& g, const qn::TabellaCelle& t, int da, int a) {
    SenzaRidisegno fermo(g);
    for (int r = std::max(da, 0); r <= a && r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c) CaricaCella(g, r, c, t.at(r, c));
}

void CaricaTabella(FlexGrid& g, const qn::TabellaCelle& t) {
    SenzaRidisegno fermo(g);
    g.Clear();
    g.setRows(t.righe);
    g.setCols(t.colonne);
    g.setFixedRows(t.righeFisse);
    g.setFixedCols(t.colonneFisse);
    g.setMergeCells(t.unisci);
    for (int r = 0; r < t.righe; ++r) g.setMergeRow(r, Segnata(t.unisciRighe, r));
    for (int c = 0; c < t.colonne; ++c) g.setMergeCol(c, Segnata(t.unisciColonne, c));
    for (std::size_t c = 0; c < t.allineamenti.size() && c < std::size_t(t.colonne); ++c)
        g.setColAlignment(int(c), Allineamento(t.allineamenti[c]));
    for (std::size_t c = 0; c < t.larghezze.size() && c < std::size_t(t.colonne); ++c)
        g.setColWidth(int(c), px(t.larghezze[c]));
    for (std::size_t r = 0; r < t.altezze.size() && r < std::size_t(t.righe); ++r)
        if (t.altezze[r] >= 0) g.setRowHeight(int(r), px(t.altezze[r]));
    // The grid was just emptied: only what a cell sets needs writing.
    for (int r = 0; r < t.righe; ++r)
        for (int c = 0; c < t.colonne; ++c) {
            const qn::CellaTabella& cella = t.at(r, c);
            if (!cella.testo.empty()) g.setTextMatrix(r, c, QString::fromStdString(cella.testo));
            if (cella.valore) g.setValue(r, c, QVariant::fromValue<qlonglong>(*cella.valore));
            if (cella.decimale) g.setValue(r, c, *cella.decimale);
            if (cella.sfondo) g.setCellBackColor(r, c, ColoreQt(*cella.sfondo));
            if (cella.colore) g.setCellForeColor(r, c, ColoreQt(*cella.colore));
            if (cella.grassetto != g.cellFontBold(r, c)) g.setCellFontBold(r, c, cella.grassetto);
            if (cella.punti > 0) g.setCellFontSize(r, c, cella.punti);
            if (!cella.carattere.empty()) g.setCellFontName(r, c, QString::fromStdString(cella.carattere));
            if (cella.allineamento) g.setCellAlignment(r, c, Allineamento(*cella.allineamento));
        }
}

}  // namespace qnui
