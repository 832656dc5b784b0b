/*
 * A scrollable grid widget that keeps the counts, fixed header rows and columns, current cell and
 * column widths, while its text lives in a GridCells. The vertical scroll bar counts scrollable
 * rows and the horizontal one counts pixels. TopRow, CellRect, CellAt and SpansInView map between
 * cells and viewport pixels from those values. Setters check their arguments through CheckRow and
 * CheckCol, which throw RuntimeError, and repaint only what can be on screen. Mouse and key
 * handlers move the current cell through MoveCurrent and raise Click, DblClick and KeyDown.
 */
#include "shared/forms/gridcontrol.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVarLengthArray>
#include <algorithm>

#include "shared/forms/controls.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {

// Columns start 64 pixels wide, stored in twips like every width passed to SetColWidth.
constexpr int DefaultColWidth = ToTwips(64);
constexpr int TextPadding = 3;  // pixels between a cell's edge and its text

// Qt lays the scroll area out again, through a queued call, on every range change; only a change
// between nothing to scroll and something to scroll needs that, and a row at a time it would
// queue one call per row.
void SetMaximum(QScrollBar* bar, int maximum) {
    // Signals are blocked only when both ranges are empty, or both non-empty, and the value needs
    // no clamping. A maximum going from 50 to 49 with value 10 is silent; a maximum going from 5
    // to 0 is not.
    const bool layoutUnchanged = (bar->maximum() > 0) == (maximum > 0) && bar->value() <= maximum;
    const QSignalBlocker blocker(layoutUnchanged ? bar : nullptr);
    bar->setRange(0, maximum);
}

}  // namespace

GridControl::GridControl(QWidget* parent) : Control(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills its area itself, with cells or the Mid colour, so Qt need not clear the
    // viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    cells_.SetCols(cols_);
    cells_.SetRows(rows_);
    colWidths_.assign(cols_, DefaultColWidth);
    colAlignments_.assign(cols_, 0);
    // Row height is kept in pixels: the font's height plus 6, recomputed on a font change.
    rowHeight_ = fontMetrics().height() + 6;
    UpdateScrollBars();
}

void GridControl::CheckRow(int row) const {
    if (row < 0 || row >= rows_) throw RuntimeError(errors::InvalidRowValue);
}

void GridControl::CheckCol(int col) const {
    if (col < 0 || col >= cols_) throw RuntimeError(errors::InvalidColValue);
}

void GridControl::SetRows(int rows) {
    if (rows < 0) throw RuntimeError(errors::InvalidRowValue);
    if (rows == rows_) return;
    // This is the first row that appeared or vanished: the old count when growing, the new count
    // when shrinking.
    const int firstChanged = std::min(rows, rows_);
    cells_.SetRows(rows);
    rows_ = rows;
    fixedRows_ = std::min(fixedRows_, rows_);
    // With no rows left, the current row stays 0.
    row_ = std::max(0, std::min(row_, rows_ - 1));
    UpdateScrollBars();
    // With no fixed rows, top row 0 and 20 rows in view, growing from 100 rows adds row 100, out
    // of view. Appending rows one by one therefore repaints nothing.
    if (firstChanged < fixedRows_ || firstChanged <= TopRow() + ScrollableRowsInView()) viewport()->update();
}

void GridControl::SetCols(int cols) {
    if (cols < 0) throw RuntimeError(errors::InvalidColValue);
    if (cols == cols_) return;
    cells_.SetCols(cols);
    cols_ = cols;
    colWidths_.resize(cols_, DefaultColWidth);
    colAlignments_.resize(cols_, 0);
    fixedCols_ = std::min(fixedCols_, cols_);
    col_ = std::max(0, std::min(col_, cols_ - 1));
    UpdateScrollBars();
    viewport()->update();
}

void GridControl::SetRow(int row) {
    // Unlike MoveCurrent, this accepts fixed rows and does not scroll.
    CheckRow(row);
    if (row == row_) return;
    // Both the old and the new current cell are repainted, which moves the highlight.
    UpdateCell(row_, col_);
    row_ = row;
    UpdateCell(row_, col_);
}

void GridControl::SetCol(int col) {
    CheckCol(col);
    if (col == col_) return;
    UpdateCell(row_, col_);
    col_ = col;
    UpdateCell(row_, col_);
}

QString GridControl::Text() const {
    return TextMatrix(row_, col_);
}

void GridControl::SetText(const QString& text) {
    SetTextMatrix(row_, col_, text);
}

QString GridControl::TextMatrix(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    return cells_.Text(row, col);
}

void GridControl::SetTextMatrix(int row, int col, const QString& text) {
    CheckRow(row);
    CheckCol(col);
    cells_.SetText(row, col, text);
    UpdateCell(row, col);
}

void GridControl::SetRowTexts(int row, std::span<const QAnyStringView> texts) {
    CheckRow(row);
    // Fewer texts than columns is allowed; the cells after them become empty.
    if (texts.size() > static_cast<size_t>(cols_)) throw RuntimeError(errors::InvalidColValue);
    cells_.SetRowTexts(row, texts);
    UpdateRow(row);
}

void GridControl::RowTexts(int row, std::span<QAnyStringView> out) const {
    CheckRow(row);
    if (out.size() > static_cast<size_t>(cols_)) throw RuntimeError(errors::InvalidColValue);
    cells_.RowViews(row, out);
}

void GridControl::TakeRows(GridCells& cells) {
    // The column counts must match. After the swap, `cells` holds the grid's previous text.
    if (cells.Cols() != cols_) throw RuntimeError(errors::InvalidColValue);
    cells_.Swap(cells);
    rows_ = cells_.Rows();
    fixedRows_ = std::min(fixedRows_, rows_);
    row_ = std::max(0, std::min(row_, rows_ - 1));
    UpdateScrollBars();
    viewport()->update();
}

int GridControl::ColWidth(int col) const {
    CheckCol(col);
    return colWidths_[col];
}

void GridControl::SetColWidth(int col, int twips) {
    CheckCol(col);
    // A negative width restores the default.
    colWidths_[col] = twips < 0 ? DefaultColWidth : twips;
    UpdateScrollBars();
    viewport()->update();
}

int GridControl::RowHeight() const {
    return ToTwips(rowHeight_);
}

void GridControl::SetColAlignment(int col, int alignment) {
    CheckCol(col);
    colAlignments_[col] = alignment;
}

void GridControl::SetFixedRows(int rows) {
    // Every row may be fixed, which leaves nothing to scroll.
    if (rows < 0 || rows > rows_) throw RuntimeError(errors::InvalidRowValue);
    fixedRows_ = rows;
    UpdateScrollBars();
    viewport()->update();
}

void GridControl::SetFixedCols(int cols) {
    if (cols < 0 || cols > cols_) throw RuntimeError(errors::InvalidColValue);
    fixedCols_ = cols;
    UpdateScrollBars();
    viewport()->update();
}

void GridControl::RemoveItem(int row) {
    CheckRow(row);
    cells_.RemoveRow(row);
    --rows_;
    fixedRows_ = std::min(fixedRows_, rows_);
    // A current row below the removed one moves up with its text. Removing the last row is handled
    // by the clamp.
    if (row_ > row) --row_;
    row_ = std::max(0, std::min(row_, rows_ - 1));
    UpdateScrollBars();
    viewport()->update();
}

int GridControl::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < fixedCols_; ++c) width += ColPixels(c);
    return width;
}

int GridControl::TopRow() const {
    // With 1 fixed row and value 5, the first scrollable row shown is row 6.
    return fixedRows_ + verticalScrollBar()->value();
}

int GridControl::ScrollableRowsInView() const {
    // Counts whole rows below the fixed rows, at least 1. A 200-pixel viewport with FixedHeight 22
    // and 22-pixel rows holds 178 / 22 = 8.
    return std::max(1, (viewport()->height() - FixedHeight()) / rowHeight_);
}

QRect GridControl::CellRect(int row, int col) const {
    // Rows scrolled past get a negative y. Fixed columns never scroll, and the others start at
    // FixedWidth minus the horizontal offset.
    const int y = row < fixedRows_ ? row * rowHeight_ : FixedHeight() + (row - TopRow()) * rowHeight_;
    int x = 0;
    int c = 0;
    if (col >= fixedCols_) {
        x = FixedWidth() - horizontalScrollBar()->value();
        c = fixedCols_;
    }
    for (; c < col; ++c) x += ColPixels(c);
    return QRect(x, y, ColPixels(col), rowHeight_);
}

bool GridControl::RowInView(int row) const {
    if (row >= rows_ || !viewport()->isVisible()) return false;
    const int top = TopRow();
    // The inclusive bound counts the partly shown row under the last whole one. A hidden viewport
    // needs no repaint.
    return row < fixedRows_ || (row >= top && row <= top + ScrollableRowsInView());
}

void GridControl::UpdateCell(int row, int col) {
    if (col < cols_ && RowInView(row)) viewport()->update(CellRect(row, col));
}

void GridControl::UpdateRow(int row) {
    // Repaints a strip as wide as the viewport at the row's y, covering every column.
    if (cols_ > 0 && RowInView(row))
        viewport()->update(0, CellRect(row, 0).top(), viewport()->width(), rowHeight_);
}

bool GridControl::CellAt(const QPoint& pos, int* row, int* col) const {
    if (pos.x() < 0 || pos.y() < 0) return false;
    const int fixedHeight = FixedHeight();
    const int r =
        pos.y() < fixedHeight ? pos.y() / rowHeight_ : TopRow() + (pos.y() - fixedHeight) / rowHeight_;
    if (r >= rows_) return false;
    const int fixedWidth = FixedWidth();
    int x = 0;
    int c = 0;
    int end = fixedCols_;
    // Left of FixedWidth only the fixed columns are searched, since they hide any column scrolled
    // under them.
    if (pos.x() >= fixedWidth) {
        x = fixedWidth - horizontalScrollBar()->value();
        c = fixedCols_;
        end = cols_;
    }
    for (; c < end; ++c) {
        x += ColPixels(c);
        if (pos.x() < x) {
            *row = r;
            *col = c;
            return true;
        }
    }
    return false;
}

bool GridControl::ClickedCell(const QPoint& pos, int* row, int* col) const {
    // Fixed rows never become current. A click in a fixed column picks the first scrollable one,
    // so (5, 0) becomes (5, 1) with one fixed column.
    if (!CellAt(pos, row, col) || *row < fixedRows_ || fixedCols_ >= cols_) return false;
    *col = std::max(*col, fixedCols_);
    return true;
}

void GridControl::UpdateScrollBars() {
    const int rowsInView = ScrollableRowsInView();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(rowsInView);
    // 100 rows with 1 fixed and 20 in view give a maximum of 79, which shows rows 80 to 99.
    SetMaximum(vertical, std::max(0, rows_ - fixedRows_ - rowsInView));

    int width = 0;
    for (int c = fixedCols_; c < cols_; ++c) width += ColPixels(c);
    const int widthInView = std::max(0, viewport()->width() - FixedWidth());
    QScrollBar* horizontal = horizontalScrollBar();
    // One arrow step moves a row's height in pixels.
    horizontal->setSingleStep(rowHeight_);
    horizontal->setPageStep(std::max(1, widthInView));
    SetMaximum(horizontal, std::max(0, width - widthInView));
}

void GridControl::EnsureCurrentVisible() {
    if (!HasCurrentCell()) return;
    if (row_ >= fixedRows_) {
        QScrollBar* bar = verticalScrollBar();
        const int first = row_ - fixedRows_;
        const int rowsInView = ScrollableRowsInView();
        if (first < bar->value()) {
            bar->setValue(first);
        } else if (first >= bar->value() + rowsInView) {
            // A row below the view becomes the last whole one. Row 30 with no fixed rows and 20 in
            // view sets the value to 11, showing rows 11 to 30.
            bar->setValue(first - rowsInView + 1);
        }
    }
    if (col_ >= fixedCols_) {
        QScrollBar* bar = horizontalScrollBar();
        int left = 0;
        for (int c = fixedCols_; c < col_; ++c) left += ColPixels(c);
        const int right = left + ColPixels(col_);
        const int widthInView = std::max(0, viewport()->width() - FixedWidth());
        if (left < bar->value()) {
            bar->setValue(left);
        } else if (right > bar->value() + widthInView) {
            // This aligns the right edge, but a column wider than the view is aligned by its left
            // edge.
            bar->setValue(std::min(left, right - widthInView));
        }
    }
}

void GridControl::MoveCurrent(int row, int col) {
    // The clamps keep the current cell off the fixed rows and columns. Down on the last row leaves
    // row_ as it is and only scrolls.
    if (rows_ > fixedRows_) row = std::clamp(row, fixedRows_, rows_ - 1);
    if (cols_ > fixedCols_) col = std::clamp(col, fixedCols_, cols_ - 1);
    if (row != row_ || col != col_) {
        UpdateCell(row_, col_);
        row_ = row;
        col_ = col;
        UpdateCell(row_, col_);
    }
    EnsureCurrentVisible();
}

// The rows and columns in view, in viewport pixels.
struct GridControl::VisibleSpans {
    // Each Span holds an index plus a start and size in pixels.
    QVarLengthArray<Span, 32> cols;  // the fixed columns, then the scrollable ones
    qsizetype fixedCols = 0;         // how many of cols are fixed
    QVarLengthArray<Span, 64> rows;  // the fixed rows, then the scrollable ones
};

// The colours of one paint, from the palette of the grid's state.
struct GridControl::CellColours {
    explicit CellColours(const QWidget& grid) {
        // Disabled takes precedence, and the Active group is used only while the grid has focus.
        const QPalette::ColorGroup group = !grid.isEnabled() ? QPalette::Disabled
                                           : grid.hasFocus() ? QPalette::Active
                                                             : QPalette::Inactive;
        const QPalette& palette = grid.palette();
        base = palette.color(group, QPalette::Base);
        text = palette.color(group, QPalette::Text);
        button = palette.color(group, QPalette::Button);
        buttonText = palette.color(group, QPalette::ButtonText);
        light = palette.color(group, QPalette::Light);
        dark = palette.color(group, QPalette::Dark);
        highlight = palette.color(group, QPalette::Highlight);
        highlightedText = palette.color(group, QPalette::HighlightedText);
    }

    QColor base, text, button, buttonText, light, dark, highlight, highlightedText;
    // Ordinary cells get this fixed grey, not a palette colour.
    QColor gridLine{0xC0, 0xC0, 0xC0};
};

GridControl::VisibleSpans GridControl::SpansInView(const QSize& area) const {
    VisibleSpans spans;
    int x = 0;
    // Zero-width columns are skipped, and columns stop once one starts past the right edge.
    for (int c = 0; c < fixedCols_ && x < area.width(); ++c) {
        const int width = ColPixels(c);
        if (width > 0) spans.cols.append({c, x, width});
        x += width;
    }
    spans.fixedCols = spans.cols.size();
    const int fixedWidth = FixedWidth();
    x = fixedWidth - horizontalScrollBar()->value();
    for (int c = fixedCols_; c < cols_ && x < area.width(); ++c) {
        const int width = ColPixels(c);
        // Columns wholly under the fixed columns are skipped; a column partly under them is kept
        // and clipped when painted.
        if (width > 0 && x + width > fixedWidth) spans.cols.append({c, x, width});
        x += width;
    }
    for (int r = 0; r < fixedRows_ && r * rowHeight_ < area.height(); ++r)
        spans.rows.append({r, r * rowHeight_, rowHeight_});
    // Scrollable rows run from TopRow down, including a partly shown last row.
    for (int r = TopRow(), y = FixedHeight(); r < rows_ && y < area.height(); ++r, y += rowHeight_)
        spans.rows.append({r, y, rowHeight_});
    return spans;
}

void GridControl::PaintCell(QPainter& painter, const CellColours& colours, const Span& row,
                            const Span& col) const {
    const QRect cell(col.pos, row.pos, col.size, row.size);
    // Fixed cells use the button colours and are never drawn as current.
    const bool fixed = row.index < fixedRows_ || col.index < fixedCols_;
    const bool current = !fixed && row.index == row_ && col.index == col_;
    painter.fillRect(cell, fixed ? colours.button : current ? colours.highlight : colours.base);
    if (fixed) {
        // Light top and left edges over dark right and bottom lines draw a fixed cell as raised.
        painter.setPen(colours.light);
        painter.drawLine(cell.left(), cell.top(), cell.right() - 1, cell.top());
        painter.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom() - 1);
        painter.setPen(colours.dark);
    } else {
        painter.setPen(colours.gridLine);
    }
    painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    const QAnyStringView value = cells_.View(row.index, col.index);
    if (!value.isEmpty()) {
        // Text is drawn left-aligned on one line, centred vertically, with 3 pixels of padding on
        // each side.
        constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter.setPen(fixed ? colours.buttonText : current ? colours.highlightedText : colours.text);
        painter.drawText(cell.adjusted(TextPadding, 0, -TextPadding - 1, -1), textFlags, value.toString());
    }
    // The focus rectangle depends on focus, which is why the focus events repaint the current
    // cell.
    if (current && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cell.adjusted(1, 1, -2, -2);
        option.backgroundColor = colours.highlight;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void GridControl::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const int fixedWidth = FixedWidth();
    const VisibleSpans spans = SpansInView(area.size());

    const auto& cols = spans.cols;
    // The right edge of the drawn cells, never left of the fixed columns.
    const int right = cols.isEmpty() ? 0 : std::max(fixedWidth, cols.back().pos + cols.back().size);
    const int bottom = spans.rows.isEmpty() ? 0 : spans.rows.back().pos + rowHeight_;
    const QColor empty = palette().color(QPalette::Mid);
    // The second fill stops at right, because the first fill already covered everything to its
    // right.
    if (right < area.width()) painter.fillRect(QRect(right, 0, area.width() - right, area.height()), empty);
    if (bottom < area.height()) painter.fillRect(QRect(0, bottom, right, area.height() - bottom), empty);

    const CellColours colours(*this);
    const QRect dirty = event->rect();
    const auto paintColumns = [&](qsizetype first, qsizetype end) {
        for (const Span& row : spans.rows) {
            for (qsizetype i = first; i < end; ++i) {
                // Only cells meeting the dirty rectangle are painted, so updating one cell redraws
                // one cell.
                if (QRect(cols[i].pos, row.pos, cols[i].size, row.size).intersects(dirty))
                    PaintCell(painter, colours, row, cols[i]);
            }
        }
    };
    // Scrollable columns first, clipped off the fixed columns, which are then drawn over the rest.
    painter.setClipRect(QRect(fixedWidth, 0, area.width() - fixedWidth, area.height()));
    paintColumns(spans.fixedCols, cols.size());
    painter.setClipping(false);
    paintColumns(0, spans.fixedCols);
}

void GridControl::mousePressEvent(QMouseEvent* event) {
    // Cleared on every press, so a release raises Click only after a press that made a cell
    // current.
    pressedButton_ = Qt::NoButton;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    int row = 0;
    int col = 0;
    if (!ClickedCell(event->position().toPoint(), &row, &col)) return;
    MoveCurrent(row, col);
    pressedButton_ = Qt::LeftButton;
}

void GridControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Cleared so the release ending a double click raises no Click.
    pressedButton_ = Qt::NoButton;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    int row = 0;
    int col = 0;
    if (!ClickedCell(event->position().toPoint(), &row, &col)) return;
    MoveCurrent(row, col);
    DblClick();
}

bool GridControl::viewportEvent(QEvent* event) {
    // Click follows the release of a press that made a cell current; a double click ends without one.
    if (event->type() == QEvent::MouseButtonRelease && pressedButton_ != Qt::NoButton &&
        static_cast<QMouseEvent*>(event)->button() == pressedButton_) {
        // The release is consumed here and does not reach the scroll area.
        pressedButton_ = Qt::NoButton;
        Click();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    int code = KeyCode(event->key());
    // Keys with no code are ignored so they reach the parent.
    if (code == 0) {
        event->ignore();
        return;
    }
    const int shift = ShiftState(event->modifiers());
    // KeyDown is raised for every mapped key, before any move, including keys that are then passed
    // on.
    KeyDown(code, shift);
    const bool control = (shift & 2) != 0;
    const int page = ScrollableRowsInView();
    switch (code) {
        case keys::Left:
            MoveCurrent(row_, col_ - 1);
            break;
        case keys::Right:
            MoveCurrent(row_, col_ + 1);
            break;
        case keys::Up:
            MoveCurrent(row_ - 1, col_);
            break;
        case keys::Down:
            MoveCurrent(row_ + 1, col_);
            break;
        case keys::PageUp:
            // Page keys move by the rows in view, and MoveCurrent clamps them at the ends.
            MoveCurrent(row_ - page, col_);
            break;
        case keys::PageDown:
            MoveCurrent(row_ + page, col_);
            break;
        case keys::Home:
            // With the bit-2 Control state, Home also goes to the first scrollable row and End to
            // the last row.
            MoveCurrent(control ? fixedRows_ : row_, fixedCols_);
            break;
        case keys::End:
            MoveCurrent(control ? rows_ - 1 : row_, cols_ - 1);
            break;
        default:
            // Left to the form, so that a default or cancel button still answers Enter and Escape.
            event->ignore();
            return;
    }
    event->accept();
}

void GridControl::focusInEvent(QFocusEvent* event) {
    UpdateCell(row_, col_);
    Control<QAbstractScrollArea>::focusInEvent(event);
}

void GridControl::focusOutEvent(QFocusEvent* event) {
    UpdateCell(row_, col_);
    Control<QAbstractScrollArea>::focusOutEvent(event);
}

void GridControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the rows and width in view, and so both scroll ranges.
    UpdateScrollBars();
}

void GridControl::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // Same formula as the constructor; the new height moves every cell and changes the rows in
    // view.
    rowHeight_ = fontMetrics().height() + 6;
    UpdateScrollBars();
    viewport()->update();
}

}  // namespace vantrelisk
