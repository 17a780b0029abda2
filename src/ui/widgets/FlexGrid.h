#pragma once
// FlexGrid: the data grid of the statistics windows. A table of rows x columns of
// text cells, addressed by (row, column) from (0, 0), whose first rows and columns
// may be "fixed": headings drawn on the heading background that never scroll. The grid
// does not sort: a window sorts its result rows with the engine and shows them again.
//
// How the fixed area stays put: every cell, fixed or not, lives in one model shown by
// this view; the view's own headers are hidden. Three borderless views of the same
// model lie over the top-left corner of the viewport: one for the fixed rows (it
// follows the horizontal scrolling), one for the fixed columns (it follows the
// vertical scrolling) and one for the corner where they cross (it never scrolls).
// Scrolling is per pixel, so at rest the overlays cover exactly the fixed cells of
// the view below them; wheel events over an overlay go to the grid. Row heights,
// column widths and merged spans are kept the same in all four views.
//
// Merging: with merging on (setMergeCells), neighbouring cells of equal text join
// along a row whose merge flag is on, and down a column whose merge flag is on (a run
// already joined along a row joins the identical run below it when every column it
// covers is flagged). Merges never cross the border between fixed and scrolling
// cells. Spans are worked out after the event loop regains control, or at once by
// setRedraw(true), and given to the views again whenever rows or columns came or went or
// the fixed counts changed: a grid emptied and refilled with the same table joins its cells
// as before.
//
// A disabled grid keeps its colours: disabling it only stops the user's input.
//
// A merged cell taller or wider than the view shows its text in the part of its span
// that is in view, so a run of thousands of equal values still reads.
//
// Merging only joins the text: a click inside a merged cell reports the cell under the
// pointer and makes it the current cell, as on a grid without merging.
//
// Widgets laid over the grid by its users (children of the grid added after it was
// built, such as the date lists of a draw entry) always stay above the three overlays:
// every pass that raises the overlays raises them after, in their own order.
//
// A column is never narrower than its widest cell: the width a window gives it is where
// it starts, and a cell whose text (in the cell's font, as wide as it is drawn to the whole
// pixel, with the style's margins each side; a heading, or any cell of a grid with narrow
// margins, down to MargineMinimoIntestazione)
// needs more widens it. Cells merged along a
// row are left to their span; a column given width 0 stays hidden. The widths follow the
// texts once the event loop regains control, at setRedraw(true), and at once for a column
// a window sets or reads.
//
// Cell access out of the grid throws std::out_of_range, which a handler wrapped in
// qnui::Protetto turns into a message.

#include <QColor>
#include <QString>
#include <QTableView>
#include <QVariant>

#include <array>
#include <utility>
#include <vector>

namespace qnui {

class ModelloFlexGrid;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* padre = nullptr);
    ~FlexGrid() override;

    // A heading too wide for the style's margins in its cell keeps this many pixels
    // each side, the text drawn over the rest of the margin.
    static constexpr int MargineMinimoIntestazione = 1;
    // On: every cell, not the headings only, is drawn over its margins down to
    // MargineMinimoIntestazione a side before its column widens (a grid whose window spreads
    // narrow columns over its width). Off on a new grid.
    void setMarginiStretti(bool si);
    bool marginiStretti() const { return marginiStretti_; }

    // Size; a new grid has 2 rows and 2 columns, the first of each fixed. The fixed
    // counts in force never exceed the rows and columns there are: a count set larger
    // (or a grid shrunk below it) takes full effect again as the grid grows.
    void setRows(int righe);
    int rows() const;
    void setCols(int colonne);
    int cols() const;
    void setFixedRows(int righe);
    int fixedRows() const;
    void setFixedCols(int colonne);
    int fixedCols() const;

    // Text. Writing the text drops the cell's stored value: set the value after the text.
    QString TextMatrix(int riga, int colonna) const;
    void setTextMatrix(int riga, int colonna, const QString& testo);
    // The value kept beside the shown text (the number a window formatted, a date).
    void setValue(int riga, int colonna, const QVariant& valore);
    QVariant value(int riga, int colonna) const;

    // Cell formatting; an invalid colour, a negative size and an empty alignment
    // bring the default back.
    void setCellBackColor(int riga, int colonna, const QColor& colore);
    QColor cellBackColor(int riga, int colonna) const;
    void setCellForeColor(int riga, int colonna, const QColor& colore);
    // Text colour of the fixed cells and of the other cells, where a cell has none of its own;
    // kept through Clear() and any change of rows and columns (invalid: the palette's).
    void setForeColorFixed(const QColor& colore);
    QColor foreColorFixed() const;
    void setForeColor(const QColor& colore);
    QColor foreColor() const;
    QColor cellForeColor(int riga, int colonna) const;
    // The ground of the fixed cells that have none of their own (invalid: the palette's
    // button face).
    void setBackColorFixed(const QColor& colore);
    void setCellFontBold(int riga, int colonna, bool grassetto);
    bool cellFontBold(int riga, int colonna) const;
    void setCellFontSize(int riga, int colonna, double punti);
    double cellFontSize(int riga, int colonna) const;  // the grid's font size when not set
    // Font family and italic of a cell; an empty family and a negative italic bring the
    // grid's own back.
    void setCellFontName(int riga, int colonna, const QString& famiglia);
    QString cellFontName(int riga, int colonna) const;  // the grid's family when not set
    // Every font setting of the cell back to the grid's font.
    void resetCellFont(int riga, int colonna);
    void setCellAlignment(int riga, int colonna, Qt::Alignment allineamento);
    Qt::Alignment cellAlignment(int riga, int colonna) const;  // empty when not set

    // Column alignment: every cell of the column, fixed ones included, without an
    // alignment of its own. Without either, text sits left and vertically centred.
    void setColAlignment(int colonna, Qt::Alignment allineamento);
    Qt::Alignment colAlignment(int colonna) const;
    // Sizes in pixels; 0 hides the column or row. colWidth is the width shown, which a
    // wider cell may have taken past the width given.
    void setColWidth(int colonna, int pixel);
    int colWidth(int colonna) const;
    // The width the window gave the column, before a wider cell took it wider.
    int larghezzaData(int colonna) const;
    // The width a column needs to show the text of cell (riga, colonna) whole, in the
    // cell's font, with the style's margins each side.
    int larghezzaTesto(int riga, int colonna) const;
    // The width a column needs to show its widest text whole (a merged cell, its share of
    // what the merged columns lack), whatever width the window gave it.
    int larghezzaTesti(int colonna) const;
    void setRowHeight(int riga, int pixel);
    int rowHeight(int riga) const;

    // The colour of the lines between the ordinary cells and of those between the fixed
    // cells (invalid: the style's).
    void setGridColor(const QColor& colore);
    QColor gridColor() const { return coloreLinee_; }
    void setGridColorFixed(const QColor& colore);
    QColor gridColorFixed() const { return coloreLineeFisse_; }

    void setMergeCells(bool si);
    bool mergeCells() const;
    void setMergeRow(int riga, bool si);
    bool mergeRow(int riga) const;
    void setMergeCol(int colonna, bool si);
    bool mergeCol(int colonna) const;

    // Off: changes are neither painted nor announced to the views until it is
    // switched on again, which refreshes the grid once.
    void setRedraw(bool si);
    bool redraw() const;

    // Rows da, da + 1, ... take, whole (text, value and formatting), the rows da + ordine[0],
    // da + ordine[1], ... had: `ordine` is a permutation of 0 .. its size - 1 (a core sort's
    // result). Row heights stay with their places.
    void permutaRighe(int da, const std::vector<int>& ordine);

    // Empties text, stored value and formatting of every cell; size, widths, heights,
    // column alignments and merge flags stay.
    void Clear();
    // The same for the cells of rows r1..r2 and columns c1..c2 (inclusive).
    void ClearRange(int riga1, int colonna1, int riga2, int colonna2);

    // Current cell; (fixedRows(), fixedCols()) until one is chosen.
    int row() const;
    int col() const;
    void setCurrentCell(int riga, int colonna);

signals:
    // Grid coordinates of the cell clicked (fixed cells included: a click on a
    // fixed cell also makes it the current cell).
    void clicked(int riga, int colonna);
    void doubleClicked(int riga, int colonna);
    // The current cell changed.
    void rowColChange(int riga, int colonna);

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void scrollTo(const QModelIndex& indice, ScrollHint hint = EnsureVisible) override;
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;

private:
    struct Unione {
        int riga, colonna, righe, colonne;
        bool operator==(const Unione&) const = default;
    };

    QTableView* creaSovrapposta();
    std::array<QTableView*, 4> viste() const;
    void controlla(int riga, int colonna) const;
    void controllaRiga(int riga) const;
    void controllaColonna(int colonna) const;
    void dopoCambioTesto(int riga, int colonna);
    void segnaUnioni();
    void aggiornaUnioni();
    std::vector<Unione> calcolaUnioni() const;
    void posizionaSovrapposte();
    void rialzaSovrappostiEsterni();
    int altezzaFissa() const;
    int larghezzaFissa() const;
    void aggiornaAltezzaPredefinita();
    void uniformaTavolozza();
    void aggiornaLinee();
    // The cell under the pointer where a view of the grid was pressed, and the cell a
    // click reports: that cell, even inside a merged cell (merging only joins the text).
    void segnaCellaPremuta(const QTableView* vista, QPoint punto);
    std::pair<int, int> cellaCliccata(const QModelIndex& indice) const;
    // The grid's clicked/doubleClicked for the clicks on `vista` (the grid or an overlay).
    void inoltraClic(QTableView* vista);

    friend class DelegatoFlex;

    ModelloFlexGrid* modello_ = nullptr;
    QTableView* sopra_ = nullptr;     // fixed rows
    QTableView* sinistra_ = nullptr;  // fixed columns
    QTableView* angolo_ = nullptr;    // where they cross
    std::vector<bool> mergeRighe_;
    std::vector<bool> mergeColonne_;
    std::vector<Unione> unioni_;       // the spans the views were given
    bool unioniAlterate_ = false;      // the views' spans may differ from unioni_
    std::vector<const QObject*> interni_;  // the grid's own child widgets
    bool merge_ = false;
    bool ridisegno_ = true;
    bool unioniSporche_ = false;
    bool unioniProgrammate_ = false;
    bool inTavolozza_ = false;
    std::pair<int, int> cellaPremuta_{-1, -1};  // row, column
    QColor coloreLinee_;
    QColor coloreLineeFisse_;
    bool marginiStretti_ = false;
};

}  // namespace qnui
