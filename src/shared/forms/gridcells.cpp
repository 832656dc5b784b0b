#include "shared/forms/gridcells.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <deque>
#include <type_traits>

namespace vantrelisk {

namespace {

// A buffer starts with its number of cells; each cell is a header (length << 1 | wide) and its
// characters, wide ones on an even byte. Numbers are little-endian base-128 varints.
constexpr std::size_t VarintSize(std::size_t value) {
    std::size_t size = 1;
    for (; value >= 0x80; value >>= 7) ++size;
    return size;
}

std::uint8_t* PutVarint(std::uint8_t* at, std::size_t value) {
    for (; value >= 0x80; value >>= 7) *at++ = static_cast<std::uint8_t>(value | 0x80);
    *at++ = static_cast<std::uint8_t>(value);
    return at;
}

const std::uint8_t* GetVarint(const std::uint8_t* at, std::size_t* value) {
    std::size_t result = 0;
    int shift = 0;
    for (; *at & 0x80; shift += 7) result |= static_cast<std::size_t>(*at++ & 0x7F) << shift;
    *value = result | static_cast<std::size_t>(*at++) << shift;
    return at;
}

const std::uint8_t* Bytes(const std::unique_ptr<char16_t[]>& buffer) {
    return reinterpret_cast<const std::uint8_t*>(buffer.get());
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
    if ((at - base) & 1) ++at;
    *view = QStringView(reinterpret_cast<const char16_t*>(at), length);
    return at + 2 * length;
}

bool FitsLatin1(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

// Packs cells into a new buffer; none when every cell is empty. The texts may lie in a buffer
// that is about to be replaced.
std::unique_ptr<char16_t[]> Pack(std::span<const QAnyStringView> texts) {
    std::size_t count = texts.size();
    while (count > 0 && texts[count - 1].isEmpty()) --count;
    if (count == 0) return nullptr;

    struct Cell {
        const void* data;
        std::size_t length;
        bool latin1;  // the text is Latin-1 bytes, else UTF-16
        bool wide;    // stored as UTF-16
    };
    std::deque<QString> converted;  // UTF-8 texts as UTF-16, kept while they are copied
    QVarLengthArray<Cell, 32> cells(static_cast<qsizetype>(count));
    std::size_t size = VarintSize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Cell& cell = cells[static_cast<qsizetype>(i)];
        texts[i].visit([&](auto view) {
            if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
                cell = {view.data(), static_cast<std::size_t>(view.size()), true, false};
            } else {
                QStringView units;
                if constexpr (std::is_same_v<decltype(view), QStringView>)
                    units = view;
                else
                    units = converted.emplace_back(view.toString());
                cell = {units.utf16(), static_cast<std::size_t>(units.size()), false, !FitsLatin1(units)};
            }
        });
        size += VarintSize(cell.length << 1 | cell.wide);
        if (cell.wide)
            size += (size & 1) + 2 * cell.length;
        else
            size += cell.length;
    }

    auto buffer = std::make_unique_for_overwrite<char16_t[]>((size + 1) / 2);
    auto* const base = reinterpret_cast<std::uint8_t*>(buffer.get());
    std::uint8_t* at = PutVarint(base, count);
    for (const Cell& cell : cells) {
        at = PutVarint(at, cell.length << 1 | cell.wide);
        if (cell.wide) {
            if ((at - base) & 1) *at++ = 0;
            std::memcpy(at, cell.data, 2 * cell.length);
            at += 2 * cell.length;
        } else if (cell.latin1) {
            std::memcpy(at, cell.data, cell.length);
            at += cell.length;
        } else {
            const auto* units = static_cast<const char16_t*>(cell.data);
            for (std::size_t k = 0; k < cell.length; ++k) *at++ = static_cast<std::uint8_t>(units[k]);
        }
    }
    return buffer;
}

}  // namespace

int GridCells::StoredCells(const char16_t* buffer) {
    if (buffer == nullptr) return 0;
    std::size_t count = 0;
    GetVarint(reinterpret_cast<const std::uint8_t*>(buffer), &count);
    return static_cast<int>(count);
}

void GridCells::SetRows(int rows) {
    rows_.resize(static_cast<std::size_t>(rows));
}

void GridCells::SetCols(int cols) {
    if (cols < cols_) {
        QVarLengthArray<QAnyStringView, 32> cells(cols);
        for (Buffer& row : rows_) {
            if (StoredCells(row.get()) <= cols) continue;
            RowViews(static_cast<int>(&row - rows_.data()), cells);
            row = Pack(cells);
        }
    }
    cols_ = cols;
}

QAnyStringView GridCells::View(int row, int col) const {
    const Buffer& buffer = rows_[static_cast<std::size_t>(row)];
    if (col >= StoredCells(buffer.get())) return {};
    const std::uint8_t* const base = Bytes(buffer);
    std::size_t count = 0;
    const std::uint8_t* at = GetVarint(base, &count);
    QAnyStringView view;
    for (int c = 0; c <= col; ++c) at = ReadCell(base, at, &view);
    return view;
}

QString GridCells::Text(int row, int col) const {
    const QAnyStringView view = View(row, col);
    return view.isEmpty() ? QString() : view.toString();
}

void GridCells::RowViews(int row, std::span<QAnyStringView> out) const {
    const Buffer& buffer = rows_[static_cast<std::size_t>(row)];
    const auto stored = std::min(static_cast<std::size_t>(StoredCells(buffer.get())), out.size());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(stored), out.end(), QAnyStringView());
    if (stored == 0) return;
    const std::uint8_t* const base = Bytes(buffer);
    std::size_t count = 0;
    const std::uint8_t* at = GetVarint(base, &count);
    for (std::size_t c = 0; c < stored; ++c) at = ReadCell(base, at, &out[c]);
}

void GridCells::SetText(int row, int col, QAnyStringView text) {
    Buffer& buffer = rows_[static_cast<std::size_t>(row)];
    QVarLengthArray<QAnyStringView, 32> cells(std::max(StoredCells(buffer.get()), col + 1));
    RowViews(row, cells);
    cells[col] = text;
    buffer = Pack(cells);
}

void GridCells::SetRowTexts(int row, std::span<const QAnyStringView> texts) {
    rows_[static_cast<std::size_t>(row)] = Pack(texts);
}

void GridCells::RemoveRow(int row) {
    rows_.erase(rows_.begin() + row);
}

}  // namespace vantrelisk
