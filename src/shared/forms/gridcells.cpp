/*
 * Stores each row's cell texts as one packed byte buffer cut from shared blocks, and reads cells
 * back as views into that buffer. A write lays the texts out in a PackedRow, takes room from
 * Allocate, and copies the row in. The replaced buffer then counts as dead, unless it was the last
 * one cut; in that case the new row slides back over it. Reads walk the headers from a row's
 * start, so reaching a cell costs time in proportion to its column. Dead bytes come back only
 * through Compact, which copies every live buffer into fresh blocks.
 */
#include "shared/forms/gridcells.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace vantrelisk {

namespace {

// A buffer starts with its number of cells; each cell is a header (length << 1 | wide) and its
// characters, wide ones on an even byte. Numbers are little-endian base-128 varints.
constexpr std::size_t VarintSize(std::size_t value) {
    // Each byte carries 7 bits. 0 to 127 take 1 byte, 300 takes 2, and 16384 takes 3.
    std::size_t size = 1;
    for (; value >= 0x80; value >>= 7) ++size;
    return size;
}

std::uint8_t* PutVarint(std::uint8_t* at, std::size_t value) {
    // Low bits come first, and every byte but the last has its high bit set, so 300 is written as
    // 0xAC then 0x02.
    for (; value >= 0x80; value >>= 7) *at++ = static_cast<std::uint8_t>(value | 0x80);
    *at++ = static_cast<std::uint8_t>(value);
    return at;
}

const std::uint8_t* GetVarint(const std::uint8_t* at, std::size_t* value) {
    std::size_t result = 0;
    int shift = 0;
    // Each byte with its high bit set adds its low 7 bits at the next position, and the first byte
    // without it ends the number. 0xAC 0x02 gives 44 + 2 × 128 = 300.
    for (; *at & 0x80; shift += 7) result |= static_cast<std::size_t>(*at++ & 0x7F) << shift;
    *value = result | static_cast<std::size_t>(*at++) << shift;
    return at;
}

// Reads the cell at `at` in the buffer that starts at `base`; returns the position after it.
const std::uint8_t* ReadCell(const std::uint8_t* base, const std::uint8_t* at, QAnyStringView* view) {
    std::size_t header = 0;
    at = GetVarint(at, &header);
    const auto length = static_cast<qsizetype>(header >> 1);
    if ((header & 1) == 0) {
        *view = QLatin1StringView(reinterpret_cast<const char*>(at), length);
        return at + length;
    }
    // Buffers start at even addresses, so an even offset keeps the char16_t view aligned. This
    // skips the pad byte that WriteTo puts there.
    if ((at - base) & 1) ++at;
    *view = QStringView(reinterpret_cast<const char16_t*>(at), length);
    return at + 2 * length;
}

bool FitsLatin1(QStringView text) {
    // UTF-16 units below 0x100 are exactly Latin-1. Surrogates and higher units fail, so such a
    // cell is stored wide.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

// A row's cells laid out for packing, and the size of their buffer: 0 when every cell is empty.
// The texts may lie in a buffer that is about to be replaced.
class PackedRow {
public:
    explicit PackedRow(std::span<const QAnyStringView> texts) {
        // Trailing empty cells are never stored, because readers treat cells past the stored count
        // as empty. {"a", "", ""} stores one cell.
        std::size_t count = texts.size();
        while (count > 0 && texts[count - 1].isEmpty()) --count;
        // With every text empty there are no cells and the size is 0, so Write stores a null row.
        if (count == 0) return;
        cells_.resize(static_cast<qsizetype>(count));
        size_ = VarintSize(count);
        for (std::size_t i = 0; i < count; ++i) {
            Cell& cell = cells_[static_cast<qsizetype>(i)];
            // UTF-8 views are converted to UTF-16 first. Any UTF-16 text whose units all fit
            // Latin-1 is still stored narrow.
            texts[i].visit([&](auto view) {
                if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
                    cell = {view.data(), static_cast<std::size_t>(view.size()), true, false};
                } else {
                    QStringView units;
                    if constexpr (std::is_same_v<decltype(view), QStringView>)
                        units = view;
                    else
                        units = converted_.emplace_back(view.toString());
                    cell = {units.utf16(), static_cast<std::size_t>(units.size()), false, !FitsLatin1(units)};
                }
            });
            // The size is counted in the order WriteTo writes, pad byte included. For {"ab", u"€"}
            // that is count 1, header 1, "ab" 2, header 1 (ending at odd offset 5), pad 1 and 2
            // bytes of UTF-16: 8 in all.
            size_ += VarintSize(cell.length << 1 | cell.wide);
            if (cell.wide)
                size_ += (size_ & 1) + 2 * cell.length;
            else
                size_ += cell.length;
        }
    }

    std::size_t Size() const { return size_; }

    // `base` has Size() bytes and an even address.
    void WriteTo(std::uint8_t* base) const {
        std::uint8_t* at = PutVarint(base, static_cast<std::size_t>(cells_.size()));
        for (const Cell& cell : cells_) {
            at = PutVarint(at, cell.length << 1 | cell.wide);
            if (cell.wide) {
                // This even-offset pad matches the (size_ & 1) term in the constructor and the
                // skip in ReadCell.
                if ((at - base) & 1) *at++ = 0;
                std::memcpy(at, cell.data, 2 * cell.length);
                at += 2 * cell.length;
            } else if (cell.latin1) {
                std::memcpy(at, cell.data, cell.length);
                at += cell.length;
            } else {
                const auto* units = static_cast<const char16_t*>(cell.data);
                // UTF-16 that fits Latin-1 is narrowed one unit per byte.
                for (std::size_t k = 0; k < cell.length; ++k) *at++ = static_cast<std::uint8_t>(units[k]);
            }
        }
    }

private:
    struct Cell {
        // Points into the caller's texts or into converted_, so they must stay alive until
        // WriteTo.
        const void* data;
        std::size_t length;
        bool latin1;  // the text is Latin-1 bytes, else UTF-16
        bool wide;    // stored as UTF-16
    };
    std::vector<QString> converted_;  // UTF-8 texts as UTF-16; moving a QString keeps its characters
    QVarLengthArray<Cell, 32> cells_;
    std::size_t size_ = 0;
};

int StoredCells(const std::uint8_t* buffer) {
    if (buffer == nullptr) return 0;
    std::size_t count = 0;
    GetVarint(buffer, &count);
    return static_cast<int>(count);
}

// The bytes a buffer takes in its block.
std::size_t BufferSize(const std::uint8_t* base) {
    // A buffer does not record its own length, so every header is walked, with the same padding
    // rule as ReadCell.
    std::size_t count = 0;
    const std::uint8_t* at = GetVarint(base, &count);
    for (; count > 0; --count) {
        std::size_t header = 0;
        at = GetVarint(at, &header);
        if (header & 1) {
            if ((at - base) & 1) ++at;
            at += 2 * (header >> 1);
        } else {
            at += header >> 1;
        }
    }
    return static_cast<std::size_t>(at - base);
}

constexpr std::size_t Even(std::size_t size) {
    // Rounds up to even, so 5 becomes 6 and 6 stays 6. This keeps the next buffer on an even
    // address.
    return (size + 1) & ~std::size_t{1};
}

// A block is 262144 bytes, and buffers over a quarter of that get a block of their own.
constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

}  // namespace

std::uint8_t* GridCells::Allocate(std::size_t size) {
    size = Even(size);
    live_ += size;
    // A large buffer gets a block of its own, leaving the last block's room for the next rows.
    if (size > kBlockBytes / 4)
        return blocks_.emplace_back(std::make_unique_for_overwrite<std::uint8_t[]>(size)).get();
    // Room left at the end of the previous block is abandoned and counted neither live nor dead.
    if (size > room_) {
        free_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBytes)).get();
        room_ = kBlockBytes;
    }
    std::uint8_t* const at = free_;
    free_ += size;
    room_ -= size;
    return at;
}

void GridCells::Release(const std::uint8_t* buffer) {
    if (buffer == nullptr) return;
    // Only the counts change here; the bytes stay in their block until Compact frees it.
    const std::size_t size = Even(BufferSize(buffer));
    live_ -= size;
    dead_ += size;
}

void GridCells::CompactIfWasteful() {
    // Compaction needs both conditions. With 1 MiB live, 300 KiB dead exceeds a block but not half
    // the live bytes, so nothing is copied yet.
    if (dead_ > kBlockBytes && dead_ > live_ / 2) Compact();
}

void GridCells::Compact() {
    // The old blocks stay alive in `old` while every row is copied out of them. They are freed on
    // return, which ends every earlier view.
    const std::vector<Block> old = std::exchange(blocks_, {});
    free_ = nullptr;
    room_ = 0;
    live_ = 0;
    dead_ = 0;
    for (std::uint8_t*& buffer : rows_) {
        if (buffer == nullptr) continue;
        const std::size_t size = BufferSize(buffer);
        buffer = static_cast<std::uint8_t*>(std::memcpy(Allocate(size), buffer, size));
    }
}

void GridCells::Write(std::size_t row, std::span<const QAnyStringView> texts) {
    // The texts may be views of this very row, so they are packed into fresh room before the old
    // buffer is given up.
    const PackedRow packed(texts);
    std::uint8_t* const old = rows_[row];
    const std::size_t oldSize = old == nullptr ? 0 : Even(BufferSize(old));
    // A row written again right after its last write, as a new record is filled cell by cell,
    // goes back over its old buffer.
    const bool last = old != nullptr && old + oldSize == free_;
    std::uint8_t* buffer = nullptr;
    if (packed.Size() > 0) {
        std::uint8_t* const before = free_;
        buffer = Allocate(packed.Size());
        packed.WriteTo(buffer);
        // Here the new buffer landed right after the old one, and memmove handles the overlap. For
        // example, an old 10-byte buffer at offset 100 with free_ at 110: a 12-byte row goes to
        // 110, then moves to 100.
        if (last && buffer == before) {
            std::memmove(old, buffer, packed.Size());
            buffer = old;
        }
    }
    rows_[row] = buffer;
    live_ -= oldSize;
    // In that example free_ becomes 112, and room_ gains 10 after Allocate took 12. A cleared row
    // hands back its whole buffer.
    if (last && (buffer == nullptr || buffer == old)) {
        free_ = buffer == nullptr ? old : old + Even(packed.Size());
        room_ += oldSize;
        return;
    }
    dead_ += oldSize;
    CompactIfWasteful();
}

void GridCells::SetRows(int rows) {
    const auto kept = static_cast<std::size_t>(rows);
    if (kept >= rows_.size()) {
        rows_.resize(kept);
        return;
    }
    // Whichever is less work: copying the rows kept, or measuring the rows dropped.
    if (kept < rows_.size() - kept) {
        // Cutting 1000 rows to 100 copies the 100 rows kept. Cutting to 600 releases the 400
        // dropped rows instead.
        rows_.resize(kept);
        Compact();
        return;
    }
    for (std::size_t r = kept; r < rows_.size(); ++r) Release(rows_[r]);
    rows_.resize(kept);
    CompactIfWasteful();
}

void GridCells::Swap(GridCells& other) noexcept {
    // Blocks move with the row pointers and nothing is freed, so views taken from either object
    // keep their bytes.
    std::swap(rows_, other.rows_);
    std::swap(blocks_, other.blocks_);
    std::swap(free_, other.free_);
    std::swap(room_, other.room_);
    std::swap(live_, other.live_);
    std::swap(dead_, other.dead_);
    std::swap(cols_, other.cols_);
}

void GridCells::SetCols(int cols) {
    // Growing needs nothing, since columns past a row's stored count read as empty. Shrinking
    // rewrites each row storing more cells than cols from views of its own buffer.
    if (cols < cols_) {
        QVarLengthArray<QAnyStringView, 32> cells(cols);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (StoredCells(rows_[r]) <= cols) continue;
            RowViews(static_cast<int>(r), cells);
            Write(r, cells);
        }
    }
    cols_ = cols;
}

QAnyStringView GridCells::View(int row, int col) const {
    const std::uint8_t* const base = rows_[static_cast<std::size_t>(row)];
    if (col >= StoredCells(base)) return {};
    std::size_t count = 0;
    const std::uint8_t* at = GetVarint(base, &count);
    QAnyStringView view;
    // Cells vary in length, so reaching col means reading every cell before it.
    for (int c = 0; c <= col; ++c) at = ReadCell(base, at, &view);
    return view;
}

QString GridCells::Text(int row, int col) const {
    const QAnyStringView view = View(row, col);
    return view.isEmpty() ? QString() : view.toString();
}

void GridCells::RowViews(int row, std::span<QAnyStringView> out) const {
    const std::uint8_t* const base = rows_[static_cast<std::size_t>(row)];
    const auto stored = std::min(static_cast<std::size_t>(StoredCells(base)), out.size());
    // Cells past what the row stores are cleared, so out never keeps earlier views.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(stored), out.end(), QAnyStringView());
    if (stored == 0) return;
    std::size_t count = 0;
    const std::uint8_t* at = GetVarint(base, &count);
    for (std::size_t c = 0; c < stored; ++c) at = ReadCell(base, at, &out[c]);
}

void GridCells::SetText(int row, int col, QAnyStringView text) {
    // Sized to keep every stored cell and to reach col. Writing column 5 of a row storing 2 cells
    // fills columns 2 to 4 with empty views.
    QVarLengthArray<QAnyStringView, 32> cells(
        std::max(StoredCells(rows_[static_cast<std::size_t>(row)]), col + 1));
    RowViews(row, cells);
    cells[col] = text;
    Write(static_cast<std::size_t>(row), cells);
}

void GridCells::SetRowTexts(int row, std::span<const QAnyStringView> texts) {
    Write(static_cast<std::size_t>(row), texts);
}

void GridCells::RemoveRow(int row) {
    // Only row pointers shift up; the buffers of the rows below stay where they are.
    Release(rows_[static_cast<std::size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    CompactIfWasteful();
}

}  // namespace vantrelisk
