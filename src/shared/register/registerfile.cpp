#include "shared/register/registerfile.h"

#include <QAnyStringView>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "shared/forms/gridcells.h"
#include "shared/forms/gridcontrol.h"
#include "shared/runtime/codepage.h"
#include "shared/runtime/recordfile.h"

namespace vantrelisk {

void SetUpRegisterGrid(GridControl& grid, const RegisterFormat& format) {
    for (int k = 0; k < format.ColumnCount(); ++k) grid.SetColWidth(k, format.Column(k).width);
    grid.SetRow(0);
    for (int k = 0; k < format.ColumnCount(); ++k) {
        grid.SetCol(k);
        grid.SetText(QString::fromLatin1(format.Column(k).header));
    }
}

namespace {

// Records moved between the file and the grid at a time.
constexpr std::size_t kBlockBytes = 1 << 18;

std::size_t BlockRecords(const RegisterFormat& format) {
    return std::max<std::size_t>(1, kBlockBytes / format.RecordLength());
}

struct Field {
    std::size_t offset;
    std::size_t length;
};

// Where each column's field lies in a record.
std::vector<Field> Fields(const RegisterFormat& format) {
    std::vector<Field> fields;
    for (int k = 0; k < format.ColumnCount(); ++k)
        fields.push_back({format.Offset(k), format.Column(k).length});
    return fields;
}

// Bytes 0x80-0x9F, which the code page and Latin-1 read differently.
bool IsHighCodePageByte(char c) {
    return (static_cast<unsigned char>(c) & 0xE0) == 0x80;
}

bool HasHighCodePageBytes(const char* bytes, std::size_t length) {
    // Eight bytes at a time: bit 7 of a byte set, bits 6 and 5 clear.
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        if ((word & ~(word << 1) & ~(word << 2) & 0x8080808080808080u) != 0) return true;
    }
    for (; i < length; ++i) {
        if (IsHighCodePageByte(bytes[i])) return true;
    }
    return false;
}

// A field's text without its leading and trailing blanks: the bytes themselves while they are
// Latin-1, else their characters decoded into `units`.
QAnyStringView FieldText(const char* field, std::size_t length, bool latin1, char16_t* units) {
    const char* begin = field;
    const char* end = field + length;
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    const auto size = static_cast<qsizetype>(end - begin);
    if (latin1 || !HasHighCodePageBytes(begin, static_cast<std::size_t>(size)))
        return QLatin1StringView(begin, size);
    for (qsizetype i = 0; i < size; ++i) units[i] = kCodePageUnits[static_cast<unsigned char>(begin[i])];
    return QStringView(units, size);
}

// Writes the text in the code page over the start of a blank field, cut at `length` characters; a
// character outside the code page is one "?".
void PutField(QAnyStringView text, char* field, std::size_t length) {
    std::size_t written = 0;
    text.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
            written = std::min(length, static_cast<std::size_t>(view.size()));
            std::copy_n(view.data(), written, field);
            if (HasHighCodePageBytes(field, written)) {
                for (std::size_t i = 0; i < written; ++i)
                    field[i] = static_cast<char>(kCodePageBytes[static_cast<unsigned char>(field[i])]);
            }
        } else {
            QString converted;
            QStringView units;
            if constexpr (std::is_same_v<decltype(view), QStringView>)
                units = view;
            else
                units = converted = view.toString();
            for (qsizetype i = 0; i < units.size() && written < length; ++i, ++written) {
                if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) ++i;
                field[written] = static_cast<char>(kCodePageBytes[units[i].unicode()]);
            }
        }
    });
}

}  // namespace

void EmptyRegister(GridControl& grid, const RegisterFormat& format) {
    grid.SetRows(2);
    grid.SetRowTexts(1, {});
    grid.SetRow(1);
    grid.SetCol(format.LastColumn());
}

void WriteRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path) {
    RecordFile file;
    file.OpenReplacing(path.toStdString(), format.RecordLength());
    const int lastRow = format.StoresTrailingRecord() ? grid.Rows() - 1 : grid.Rows() - 2;
    const std::size_t length = format.RecordLength();
    const std::size_t blockRecords = BlockRecords(format);
    std::vector<char> block(blockRecords * length);
    const std::vector<Field> fields = Fields(format);
    std::vector<QAnyStringView> texts(fields.size());
    for (int first = 1; first <= lastRow; first += static_cast<int>(blockRecords)) {
        const int count = std::min(static_cast<int>(blockRecords), lastRow - first + 1);
        for (int i = 0; i < count; ++i) {
            char* record = block.data() + static_cast<std::size_t>(i) * length;
            grid.RowTexts(first + i, texts);
            std::fill_n(record, length - 1, ' ');
            for (std::size_t k = 0; k < fields.size(); ++k)
                PutField(texts[k], record + fields[k].offset, fields[k].length);
            record[length - 1] = '\r';
        }
        file.PutRecords(first, block.data(), static_cast<std::size_t>(count));
    }
    file.Commit();
    if (lastRow >= 1) {
        grid.SetRow(lastRow);
        grid.SetCol(format.LastColumn());
    }
}

// The records are read into cells of their own, which take the grid's place only once the whole
// file has been read: a failure leaves the grid as it was.
void ReadRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path) {
    RecordFile file;
    file.OpenForReading(path.toStdString(), format.RecordLength());
    const std::size_t length = format.RecordLength();
    const std::size_t blockRecords = BlockRecords(format);
    std::vector<char> block(blockRecords * length);
    std::vector<char16_t> units(length);
    const std::vector<Field> fields = Fields(format);
    std::vector<QAnyStringView> texts(fields.size());

    GridCells cells;
    cells.SetCols(grid.Cols());
    cells.SetRows(2);
    std::vector<QAnyStringView> headers(static_cast<std::size_t>(grid.Cols()));
    grid.RowTexts(0, headers);
    cells.SetRowTexts(0, headers);
    int records = 0;
    while (!file.Eof()) {
        const std::size_t read = file.GetRecords(records + 1, block.data(), blockRecords);
        if (read == 0) break;
        cells.SetRows(records + static_cast<int>(read) + 2);
        for (std::size_t i = 0; i < read; ++i) {
            const char* record = block.data() + i * length;
            const bool latin1 = !HasHighCodePageBytes(record, length);
            for (std::size_t k = 0; k < fields.size(); ++k) {
                texts[k] = FieldText(record + fields[k].offset, fields[k].length, latin1,
                                     units.data() + fields[k].offset);
            }
            cells.SetRowTexts(++records, texts);
        }
    }
    file.Close();
    // A stored trailing blank record is the trailing blank row, whatever it holds.
    cells.SetRows(records == 0 ? 2 : format.StoresTrailingRecord() ? records + 1 : records + 2);
    grid.TakeRows(cells);
    grid.SetRow(grid.Rows() - 1);
    grid.SetCol(format.LastColumn());
}

}  // namespace vantrelisk
