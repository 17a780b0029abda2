#pragma once
// The data behind a FlexGrid: a plain rows x columns table of cells, each with its
// shown text, an optional stored value and its own formatting. Only FlexGrid uses this
// class.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace qnui {

struct CellaFlex {
    QString testo;
    QVariant valore;          // the value behind the text (a number as computed); invalid = none
    QColor sfondo;            // invalid = default
    QColor primoPiano;        // invalid = default
    qint8 grassetto = -1;     // -1 = default, 0 = normal, 1 = bold
    double dimensione = 0;    // points; 0 = default
    QString famiglia;         // font family; empty = default
    qint8 corsivo = -1;       // -1 = default, 0 = upright, 1 = italic
    Qt::Alignment allineamento;  // empty = column alignment
};

class ModelloFlexGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloFlexGrid(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    int righe() const { return static_cast<int>(celle_.size()); }
    int colonne() const { return colonne_; }
    void ridimensiona(int righe, int colonne);
    // The fixed counts asked for; those in force never exceed the rows and columns
    // there are, and grow back as the table grows.
    void impostaFisse(int righeFisse, int colonneFisse);
    int righeFisse() const { return std::min(righeFisse_, righe()); }
    int colonneFisse() const { return std::min(colonneFisse_, colonne_); }

    const CellaFlex& cella(int r, int c) const { return celle_[r][c]; }
    // The cell that stands for the joined cells `righe` x `colonne` from (r, c): the first
    // cell, each mark of its text it leaves to the grid (text colour, boldness, size, family,
    // italic) taken from the next cell of the join, row by row, that sets it. The fill is the
    // first cell's.
    CellaFlex cellaUnita(int r, int c, int righe, int colonne) const;
    // The data of role `ruolo` that cell (r, c) would give were it `cella`.
    QVariant datoCella(const CellaFlex& cella, int r, int c, int ruolo) const;
    // Changes a cell in place and tells the views (unless suspended).
    template <class F>
    void modifica(int r, int c, F&& f) {
        f(celle_[r][c]);
        cambiato(r, c, r, c);
    }

    Qt::Alignment allineamentoColonna(int c) const { return allineamentiColonne_[c]; }
    void impostaAllineamentoColonna(int c, Qt::Alignment a);

    void impostaFontBase(const QFont& f);
    void impostaColoreFissi(const QColor& c);
    // The ground of the fixed cells without one of their own, in place of the palette's
    // (invalid: the palette's).
    void impostaSfondoFissi(const QColor& sfondo);
    // Text colour of the fixed cells and of the others where a cell has none of its own
    // (invalid: the palette's).
    void impostaTesto(const QColor& fissi, const QColor& altre);
    QColor testoFissi() const { return testoFissi_; }
    QColor testoAltre() const { return testoAltre_; }

    // Empties text, value and formatting of the cells in the rectangle (inclusive).
    void pulisci(int r1, int c1, int r2, int c2);
    // Rows da, da + 1, ... take the cells of rows da + ordine[0], da + ordine[1], ...
    void permutaRighe(int da, const std::vector<int>& ordine);

    // While suspended, changes of content do not notify the views; resuming sends
    // one notification for the whole table when anything changed.
    void sospendi(bool si);

    // Column widths, kept here for the grid: the width its user gave each column (pixels,
    // 0 hides it), and the columns whose widest cell must be measured again before the
    // grid shows the larger of the two. What each column's cells were last measured to
    // need is kept until one of them changes, with the font, text margin and wrapping it
    // was measured with: the widest cell standing alone (-1: not measured), and the row and
    // width of each cell merged with its neighbours (its share depends on their widths).
    struct Bisogno {
        int solo = -1;
        std::vector<std::pair<int, int>> unite;
    };
    struct Larghezze {
        std::vector<int> date;
        std::vector<char> sporche;
        std::vector<Bisogno> bisogni;
        QFont fontMisurato;
        int margineMisurato = -1;
        bool aCapoMisurato = false;
        bool programmate = false;
    };
    Larghezze larghezze;

private:
    void cambiato(int r1, int c1, int r2, int c2);
    bool fissa(int r, int c) const { return r < righeFisse() || c < colonneFisse(); }

    std::vector<std::vector<CellaFlex>> celle_;
    std::vector<Qt::Alignment> allineamentiColonne_;
    int colonne_ = 0;
    int righeFisse_ = 0;
    int colonneFisse_ = 0;
    QFont fontBase_;
    QColor coloreFissi_;
    QColor testoFissi_;
    QColor testoAltre_;
    bool sospeso_ = false;
    bool modificato_ = false;
    QColor sfondoFissiProprio_;
};

}  // namespace qnui
