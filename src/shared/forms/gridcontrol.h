#pragma once

#include <QAbstractScrollArea>
#include <QAnyStringView>
#include <QString>
#include <span>
#include <vector>

#include "shared/forms/control.h"
#include "shared/forms/events.h"
#include "shared/forms/gridcells.h"

class QPainter;

namespace vantrelisk {

// A grid of text cells addressed by row and column from 0, with fixed (header) rows and columns
// kept in view and a current cell. Reading or writing a cell and appending a row cost O(1).
class GridControl : public Control<QAbstractScrollArea> {
public:
    explicit GridControl(QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    void SetRows(int rows);
    int Cols() const { return cols_; }
    void SetCols(int cols);

    // The current cell; a value outside the grid raises RuntimeError InvalidRowValue/InvalidColValue.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);

    QString Text() const;
    void SetText(const QString& text);
    // Direct cell access for code that reads by position; same range errors as Row and Col.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // A row at once, for the register files: texts[k] into column k, the later columns emptied.
    void SetRowTexts(int row, std::span<const QAnyStringView> texts);
    // The row's first out.size() cells, valid until the next change of the grid's text.
    void RowTexts(int row, std::span<QAnyStringView> out) const;
    // Every row at once: the grid takes the rows of `cells` (of the grid's column count) and
    // `cells` gets the old ones. The current cell is kept where it still lies in the grid.
    void TakeRows(GridCells& cells);

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight() const;  // twips, the same for every row
    // 1 = left-aligned and vertically centred; 0 (default) = general (left, vertically centred).
    void SetColAlignment(int col, int alignment);

    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    // Removes the row; the rows below move up one and Rows falls by one.
    void RemoveItem(int row);

    Event<> Click;
    Event<> DblClick;
    Event<int&, int> KeyDown;  // key code (keys::), shift state

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    GridCells cells_;                 // rows_ by cols_
    std::vector<int> colWidths_;      // twips
    std::vector<int> colAlignments_;  // as set; every value draws left-aligned, vertically centred
    int rows_ = 2;
    int cols_ = 2;
    int row_ = 1;
    int col_ = 1;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int rowHeight_ = 0;  // pixels
    Qt::MouseButton pressedButton_ = Qt::NoButton;

    struct Span {  // a row or column in view
        int index;
        int pos;   // viewport pixels
        int size;  // pixels
    };
    struct VisibleSpans;
    struct CellColours;

    void changeEvent(QEvent* event) override;

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    int ColPixels(int col) const { return ToPixels(colWidths_[col]); }
    int FixedWidth() const;
    int FixedHeight() const { return fixedRows_ * rowHeight_; }
    int TopRow() const;                      // first scrollable row in view
    int ScrollableRowsInView() const;        // fully visible, at least 1
    QRect CellRect(int row, int col) const;  // viewport coordinates
    void UpdateCell(int row, int col);
    void UpdateRow(int row);
    bool RowInView(int row) const;  // shown, so a change must repaint it
    bool HasCurrentCell() const { return row_ < rows_ && col_ < cols_; }
    // A move by the user: stays in the non-fixed area and scrolls the new cell into view.
    void MoveCurrent(int row, int col);
    void UpdateScrollBars();
    void EnsureCurrentVisible();
    bool CellAt(const QPoint& pos, int* row, int* col) const;
    // The cell a click makes current: on a data row, the clicked cell or, in a fixed column, the
    // row's first non-fixed cell; false on a fixed row, outside the cells or with no non-fixed column.
    bool ClickedCell(const QPoint& pos, int* row, int* col) const;
    VisibleSpans SpansInView(const QSize& area) const;
    void PaintCell(QPainter& painter, const CellColours& colours, const Span& row, const Span& col) const;
};

}  // namespace vantrelisk
