#include "shared/register/registerfile.h"

#include <QAnyStringView>
#include <algorithm>
#include <type_traits>
#include <vector>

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

// A field's text without its leading and trailing blanks: the bytes themselves while they are
// Latin-1, else their characters decoded into `units`.
QAnyStringView FieldText(const char* field, std::size_t length, char16_t* units) {
    const char* begin = field;
    const char* end = field + length;
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    const auto size = static_cast<qsizetype>(end - begin);
    const bool latin1 = std::none_of(begin, end, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte < 0xA0;
    });
    if (latin1) return QLatin1StringView(begin, size);
    for (qsizetype i = 0; i < size; ++i) units[i] = kCodePageUnits[static_cast<unsigned char>(begin[i])];
    return QStringView(units, size);
}

// The field's bytes: the text in the code page, left-aligned, padded with blanks, cut at `length`
// characters; a character outside the code page is one "?".
void PutField(QAnyStringView text, char* field, std::size_t length) {
    std::size_t written = 0;
    text.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
            for (const auto n = std::min(length, static_cast<std::size_t>(view.size())); written < n;
                 ++written)
                field[written] =
                    static_cast<char>(kCodePageBytes[static_cast<unsigned char>(view[written].toLatin1())]);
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
    std::fill(field + written, field + length, ' ');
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
    std::vector<QAnyStringView> texts(static_cast<std::size_t>(format.ColumnCount()));
    for (int first = 1; first <= lastRow; first += static_cast<int>(blockRecords)) {
        const int count = std::min(static_cast<int>(blockRecords), lastRow - first + 1);
        for (int i = 0; i < count; ++i) {
            char* record = block.data() + static_cast<std::size_t>(i) * length;
            grid.RowTexts(first + i, texts);
            for (int k = 0; k < format.ColumnCount(); ++k)
                PutField(texts[static_cast<std::size_t>(k)], record + format.Offset(k),
                         format.Column(k).length);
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

void ReadRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path) {
    RecordFile file;
    file.Open(path.toStdString(), format.RecordLength());
    const std::size_t length = format.RecordLength();
    const std::size_t blockRecords = BlockRecords(format);
    std::vector<char> block(blockRecords * length);
    std::vector<char16_t> units(length);
    std::vector<QAnyStringView> texts(static_cast<std::size_t>(format.ColumnCount()));
    grid.SetRows(2);
    int records = 0;
    while (!file.Eof()) {
        const std::size_t read = file.GetRecords(records + 1, block.data(), blockRecords);
        if (read == 0) break;
        grid.SetRows(records + static_cast<int>(read) + 2);
        for (std::size_t i = 0; i < read; ++i) {
            const char* record = block.data() + i * length;
            for (int k = 0; k < format.ColumnCount(); ++k) {
                texts[static_cast<std::size_t>(k)] = FieldText(
                    record + format.Offset(k), format.Column(k).length, units.data() + format.Offset(k));
            }
            grid.SetRowTexts(++records, texts);
        }
    }
    file.Close();
    // A stored trailing blank record is the trailing blank row, whatever it holds.
    if (records == 0) {
        EmptyRegister(grid, format);
    } else {
        grid.SetRows(format.StoresTrailingRecord() ? records + 1 : records + 2);
        grid.SetRow(grid.Rows() - 1);
        grid.SetCol(format.LastColumn());
    }
}

}  // namespace vantrelisk
