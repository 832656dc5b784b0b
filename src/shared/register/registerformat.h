#pragma once

#include <array>
#include <cstddef>

namespace vantrelisk {

// One column of a register grid and its fixed field in the register file's records.
struct RegisterColumn {
    const char* header;  // the text of row 0
    int width;           // twips
    std::size_t length;  // characters of the field
};

// The record of a register file: one fixed field per grid column in column order, then a
// carriage return. Declare it constexpr and static_assert its RecordLength, so that the widths
// are checked against the file format when the program is compiled.
class RegisterFormat {
public:
    // `columns` must outlive the format (a constexpr array at namespace scope). With
    // `storesTrailingRecord` the file also holds the grid's trailing blank row as its last record.
    template <std::size_t N>
    constexpr RegisterFormat(const std::array<RegisterColumn, N>& columns, bool storesTrailingRecord)
        : columns_(columns.data()),
          count_(static_cast<int>(N)),
          storesTrailingRecord_(storesTrailingRecord) {}

    constexpr int ColumnCount() const { return count_; }
    constexpr int LastColumn() const { return count_ - 1; }
    constexpr const RegisterColumn& Column(int k) const { return columns_[k]; }
    // Where column k's field starts within the record.
    constexpr std::size_t Offset(int k) const {
        std::size_t offset = 0;
        for (int i = 0; i < k; ++i) offset += columns_[i].length;
        return offset;
    }
    // The fields and the carriage return.
    constexpr std::size_t RecordLength() const { return Offset(count_) + 1; }
    constexpr bool StoresTrailingRecord() const { return storesTrailingRecord_; }

private:
    const RegisterColumn* columns_;
    int count_;
    bool storesTrailingRecord_;
};

}  // namespace vantrelisk
