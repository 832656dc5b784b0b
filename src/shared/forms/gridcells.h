#pragma once

#include <QAnyStringView>
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace vantrelisk {

// The text of a grid's cells, row by row. A written row keeps its cells packed in one buffer (per
// cell its length, then its characters: one byte each while they all fit Latin-1, else UTF-16);
// a row with no text holds no buffer, so adding rows costs a null pointer each.
class GridCells {
public:
    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return cols_; }
    // Added rows and columns are empty; the text of dropped ones is gone.
    void SetRows(int rows);
    void SetCols(int cols);

    // Addresses are within the grid. A view stays valid until its row is written or removed.
    QAnyStringView View(int row, int col) const;
    QString Text(int row, int col) const;
    void SetText(int row, int col, QAnyStringView text);
    // The first out.size() cells of a row, found in one pass.
    void RowViews(int row, std::span<QAnyStringView> out) const;
    // Writes a whole row: cell k from texts[k], the cells after them empty.
    void SetRowTexts(int row, std::span<const QAnyStringView> texts);
    // The rows below move up one.
    void RemoveRow(int row);

private:
    // Allocated as UTF-16 units, so that wide characters are aligned; read byte by byte.
    using Buffer = std::unique_ptr<char16_t[]>;
    std::vector<Buffer> rows_;
    int cols_ = 0;

    static int StoredCells(const char16_t* buffer);
};

}  // namespace vantrelisk
