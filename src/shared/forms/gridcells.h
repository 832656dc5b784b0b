#pragma once

#include <QAnyStringView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vantrelisk {

// The text of a grid's cells, row by row. A written row keeps its cells packed in one buffer (per
// cell its length, then its characters: one byte each while they all fit Latin-1, else UTF-16);
// a row with no text holds no buffer, so adding rows costs a null pointer each. The buffers are cut
// from large blocks; a rewritten row takes a new buffer, and the blocks are compacted once the
// space of old buffers outweighs half the live text.
class GridCells {
public:
    GridCells() = default;
    GridCells(const GridCells&) = delete;
    GridCells& operator=(const GridCells&) = delete;

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return cols_; }
    // Added rows and columns are empty; the text of dropped ones is gone.
    void SetRows(int rows);
    void SetCols(int cols);

    // Addresses are within the grid. A view stays valid until the next change of the cells.
    QAnyStringView View(int row, int col) const;
    QString Text(int row, int col) const;
    void SetText(int row, int col, QAnyStringView text);
    // The first out.size() cells of a row, found in one pass.
    void RowViews(int row, std::span<QAnyStringView> out) const;
    // Writes a whole row: cell k from texts[k], the cells after them empty. The texts may be views
    // of these cells.
    void SetRowTexts(int row, std::span<const QAnyStringView> texts);
    // The rows below move up one.
    void RemoveRow(int row);
    // Exchanges the cells of the two, so a table filled aside can take a grid's place at once.
    void Swap(GridCells& other) noexcept;

private:
    using Block = std::unique_ptr<std::uint8_t[]>;
    std::vector<std::uint8_t*> rows_;  // each row's buffer, null for a row without text
    std::vector<Block> blocks_;
    std::uint8_t* free_ = nullptr;  // the unused end of the last block
    std::size_t room_ = 0;          // its bytes
    std::size_t live_ = 0;          // bytes of the rows' buffers
    std::size_t dead_ = 0;          // bytes of replaced and dropped buffers, not yet reclaimed
    int cols_ = 0;

    // Room for a buffer of `size` bytes, at an even address.
    std::uint8_t* Allocate(std::size_t size);
    void Write(std::size_t row, std::span<const QAnyStringView> texts);
    void Release(const std::uint8_t* buffer);
    void CompactIfWasteful();
    // Copies every row's buffer into new blocks and frees the old ones.
    void Compact();
};

}  // namespace vantrelisk
